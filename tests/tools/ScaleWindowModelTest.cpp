// The scale window's weight box and switches give the frames the command-line simulator sends.
#include "scale-sim-window/ScaleWindowModel.h"
#include "support/DeviceTestSupport.h"
#include "weighing/scale/ScaleReading.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <gtest/gtest.h>

using scalesim::ScaleProtocol;
using scalesim::ScaleWindowModel;

TEST(ScaleWindowModel, WeightBoxTakesKilogramsWithPointDecimals)
{
    struct Case
    {
        const char *text;
        bool ok;
        qint64 grams;
    };
    const Case cases[] = {
        {"12.345", true, 12345}, {" 7 ", true, 7000},   {"0.5", true, 500},
        {"-1.25", true, -1250},  {"0.001", true, 1},    {"4.", true, 4000},
        {"12,345", false, 0},    {"1.2345", false, 0},  {"", false, 0},
        {"abc", false, 0},       {"1e3", false, 0},     {"1,234.5", false, 0},
        {".5", false, 0},        {"1234567", false, 0},
    };
    for (const Case &c : cases) {
        qint64 grams = -99;
        EXPECT_EQ(ScaleWindowModel::parseWeightBox(QString::fromUtf8(c.text), &grams), c.ok)
            << c.text;
        if (c.ok) {
            EXPECT_EQ(grams, c.grams) << c.text;
        }
    }
    ScaleWindowModel model;
    ASSERT_TRUE(model.setWeightText(QStringLiteral("3.200")));
    EXPECT_FALSE(model.setWeightText(QStringLiteral("3,5"))); // refused: the weight stays
    EXPECT_EQ(model.grams(), 3200);
    EXPECT_EQ(ScaleWindowModel::weightText(-1250), "-1.250");
    EXPECT_EQ(ScaleWindowModel::visibleFrame("E 12.345\r\n"), "E 12.345<CR><LF>");
}

// The command-line simulator on demand: a weight line on its input, then one read command on
// its TCP port gives the frame it sends for that weight.
TEST(ScaleWindowModel, FramesMatchTheCommandLineSimulator)
{
    for (const char *format : {"generic", "toledo", "lider"}) {
        QProcess sim;
        sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        sim.start(QStringLiteral(SCALE_SIM_PATH),
                  {"--tcp", "0", "--on-demand", "5", "--format", format});
        ASSERT_TRUE(sim.waitForStarted(5000));
        ASSERT_TRUE(devtest::waitUntil([&] { return sim.canReadLine(); }));
        const auto port = QRegularExpression(QStringLiteral(":(\\d+)"))
                              .match(QString::fromUtf8(sim.readLine()))
                              .captured(1)
                              .toUShort();
        QTcpSocket scale;
        scale.connectToHost(QStringLiteral("127.0.0.1"), port);
        ASSERT_TRUE(scale.waitForConnected(3000));

        scalesim::Config config;
        ASSERT_TRUE(ScaleProtocol::parseFormat(QString::fromLatin1(format), &config.format));
        ScaleWindowModel model(config);
        model.setOnDemand(true, 5);
        for (const char *weight : {"0", "12.345", "0.005", "-1.250", "150.4"}) {
            for (bool stable : {true, false}) {
                ASSERT_TRUE(model.setWeightText(QString::fromLatin1(weight)));
                model.setStable(stable);

                sim.write(QByteArray(weight) + (stable ? " stable\n" : " unstable\n"));
                ASSERT_TRUE(devtest::waitUntil([&] { return sim.canReadLine(); }));
                sim.readLine(); // "weight ...": the line is taken
                scale.write("\005");
                QByteArray frame;
                devtest::waitUntil([&] {
                    frame += scale.readAll();
                    return frame.size() >= model.frame().size();
                });
                EXPECT_EQ(frame, model.frame()) << format << ' ' << weight << ' ' << stable;
                EXPECT_EQ(model.protocol().answer("\005"), model.frame());
            }
        }
        sim.write("quit\n");
        EXPECT_TRUE(sim.waitForFinished(3000));
    }
}

TEST(ScaleWindowModel, ContinuousModeAnswersNoCommand)
{
    ScaleWindowModel model;
    ASSERT_TRUE(model.setWeightText(QStringLiteral("2.5")));
    model.setOnDemand(true, 0x05);
    model.setOnDemand(false, 0x05);
    EXPECT_FALSE(model.onDemand());
    EXPECT_EQ(model.protocol().answer("\005"), "");
    EXPECT_EQ(model.grams(), 2500); // switching modes keeps the weight
    EXPECT_EQ(model.commandChar(), 0x05);
}

// "Lift piece" takes the piece off as a real scale does: the weight falls in motion, the empty
// scale settles at zero. Read by the station, the recorded piece waits to come off, the lift
// goes through motion to zero, and the second piece of the README's walk is offered.
TEST(ScaleWindowModel, LiftPieceGoesThroughMotionToZeroSoTheNextPieceIsOffered)
{
    const QList<scalesim::ScaleStep> passos = ScaleWindowModel::liftPiece(12345);
    ASSERT_GE(passos.size(), 2);
    qint64 antes = 12345;
    for (qsizetype i = 0; i + 1 < passos.size(); ++i) {
        EXPECT_FALSE(passos[i].stable) << i;
        EXPECT_LE(passos[i].grams, antes) << i;
        antes = passos[i].grams;
    }
    EXPECT_EQ(passos.last().grams, 0);
    EXPECT_TRUE(passos.last().stable);

    namespace st = weighing::station;
    st::StationState estado;
    estado.Pesando = estado.Nova_Pesagem = true;
    st::ScaleReading leitura(estado);
    devices::TParametrizacaoPeriferico balanca; // the window's frames: "E  9.045\r\n"
    balanca.PosicoesInicioEstab = 1;
    balanca.CaracterEstab = QStringLiteral("E");
    balanca.PosicoesInicioPeso = 2;
    balanca.TamanhoString = 7;
    balanca.NumeroDecimais = 3;
    balanca.UtilizaEstabilizacaoBalanca = 1;
    leitura.configurar(balanca);
    st::ReadingInput e;
    e.taraTotal = e.taraExibida = 3300; // the demo's trolley
    ScaleWindowModel janela;
    const auto le = [&](qint64 gramas, bool estavel) {
        janela.setWeight(gramas, estavel);
        return leitura.leituraGenerica(QString::fromLatin1(janela.frame()), e);
    };

    ASSERT_EQ(le(12345, true).pesoOferecido, std::optional<QString>(QStringLiteral("9.045")));
    estado.Nova_Pesagem = false; // recorded
    EXPECT_EQ(st::textoEstadoBalanca(*le(12345, true).estadoBalanca),
              QStringLiteral("⇧ Retire a peça"));
    st::ReadingOutput s;
    for (const scalesim::ScaleStep &p : passos)
        s = le(p.grams, p.stable);
    EXPECT_EQ(st::textoEstadoBalanca(*s.estadoBalanca), QStringLiteral("→0← Zero"));
    EXPECT_EQ(le(11000, true).pesoOferecido, std::optional<QString>(QStringLiteral("7.700")));
}
