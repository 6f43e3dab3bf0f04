// The simulator's frames read back by the module's own parsers, for every format, and its
// input lines.
#include "devices/LeituraFixa.h"
#include "devices/TBalanca.h"
#include "scale-sim/ScaleProtocol.h"

#include <gtest/gtest.h>

using scalesim::Format;
using scalesim::ScaleProtocol;

// The parser's positions match the simulator's default frame: state at 1, then 7 characters of
// weight from 2, with 3 decimals. A change to either side's layout must be made on both.
TEST(ScaleSimulator, GenericFramesReadByTBalanca)
{
    ScaleProtocol sim;
    devices::TBalanca b;
    b.setPosicaoCaracterEstabilizacao(1);
    b.setCaracterPesoEstavel(QStringLiteral("E"));
    b.setPosicaoInicioPeso(2);
    b.setTamanhoPeso(7);
    b.setCasasDecimaisPeso(3);
    b.setUtilizaEstabilizacaoBalanca(1);
    // One parser reads all the frames, so each must fully replace the weight and state of the one
    // before.
    for (qint64 grams : {0, 5, 12345, 999999}) {
        for (bool stable : {true, false}) {
            sim.setWeight(grams, stable);
            b.processarString(QString::fromLatin1(sim.frame()));
            EXPECT_EQ(b.PesoGramas(), grams) << sim.frame().toStdString();
            EXPECT_EQ(b.PesoEstavel(), stable);
        }
    }
    EXPECT_EQ(sim.frame().right(2), "\r\n");
}

// The same weight is sent stable and unstable, so an unstable frame must still give a valid weight
// and differ only in its state.
TEST(ScaleSimulator, FixedRoutineFramesReadBack)
{
    struct Model
    {
        Format format;
        const char *name;
        int start, end, posEstab, posPeso, tamanho, decimais;
    };
    // The settings are those of the rows in LeituraFixaTest.cpp. LIDER has 0 decimals because its
    // weight text carries its own separator.
    const Model models[] = {
        {Format::Toledo, "TOLEDO", 2, 13, 0, 0, 0, 3},
        {Format::Lider, "LIDER", 2, 3, 0, 0, 0, 0},
        {Format::Digitron, "DIGITRON", 0, 13, 1, 2, 7, 3},
    };
    for (const Model &m : models) {
        scalesim::Config config;
        config.format = m.format;
        ScaleProtocol sim(config);
        devices::ParametrosLeituraFixa p;
        p.balanca = QString::fromLatin1(m.name);
        p.inicioString = m.start;
        p.fimString = m.end;
        p.posicoesEstab = m.posEstab;
        p.posicoesPeso = m.posPeso;
        p.tamanhoString = m.tamanho;
        p.numeroDecimais = m.decimais;
        // Taken from the simulator because the stable character depends on the format.
        p.caracterEstab = QString(QChar(sim.stableChar()));
        for (bool stable : {true, false}) {
            sim.setWeight(12345, stable);
            const auto q = devices::interpretarQuadroFixo(QString::fromLatin1(sim.frame()), p);
            EXPECT_TRUE(q.utilizavel) << m.name;
            EXPECT_TRUE(q.pesoValido) << m.name;
            EXPECT_EQ(q.pesoGramas, 12345) << m.name;
            EXPECT_EQ(q.estavel, stable) << m.name;
        }
    }
}

// Other bytes get no answer, and each command byte gets its own frame, so two commands in one read
// give two frames.
TEST(ScaleSimulator, OnDemandAnswersEachReadCommand)
{
    scalesim::Config config;
    // The code 5 is the byte written as "\005" below.
    config.commandChar = 5;
    ScaleProtocol sim(config);
    sim.setWeight(2500, true);
    EXPECT_EQ(sim.answer("x"), "");
    EXPECT_EQ(sim.answer("\005"), sim.frame());
    EXPECT_EQ(sim.answer("\005\005"), sim.frame() + sim.frame());
    EXPECT_EQ(ScaleProtocol().answer("\005"), ""); // a continuous scale ignores commands
}

// A line is a weight in kilograms with a decimal point, then optionally stable or unstable; extra
// spaces are accepted. 0.5 becomes 500 g.
TEST(ScaleSimulator, InputLines)
{
    qint64 grams = 0;
    bool stable = false;
    EXPECT_TRUE(ScaleProtocol::parseWeightLine("12.345 stable", &grams, &stable));
    EXPECT_EQ(grams, 12345);
    EXPECT_TRUE(stable);
    EXPECT_TRUE(ScaleProtocol::parseWeightLine(" 0.5   unstable ", &grams, &stable));
    EXPECT_EQ(grams, 500);
    EXPECT_FALSE(stable);
    EXPECT_TRUE(ScaleProtocol::parseWeightLine("7", &grams, &stable));
    // The call before left this false, so the parser itself sets it to true when the word is
    // missing.
    EXPECT_TRUE(stable);
    // A comma, an unknown word or a third word rejects the whole line.
    for (const char *bad : {"", "12,5", "abc stable", "1 maybe", "1 stable extra"})
        EXPECT_FALSE(ScaleProtocol::parseWeightLine(bad, &grams, &stable)) << bad;
}
