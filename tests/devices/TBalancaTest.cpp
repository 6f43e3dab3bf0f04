// The generic routine's frame interpreter: weights at fixed positions, stability by character
// or by repeated weights, and the frames it must not take: a rejected frame is never stable,
// restarts the repetitions and leaves the last readable weight where it was.
#include "devices/TBalanca.h"
#include "support/DeviceTestSupport.h"

#include <gtest/gtest.h>
#include <vector>

using devices::TBalanca;

namespace {

struct Reading
{
    qint64 grams;
    bool stable;
    bool processed = true;
};

struct Case
{
    const char *name;
    // settings
    int posEstab, posPeso, tamPeso, decimais, utilizaEstab, verificacoes;
    bool sobDemanda;
    std::vector<QVariant> frames;
    std::vector<Reading> expected;
};

// "E" stable / "O" in motion at position 1, the weight in the 7 characters after it.
QVariant f(const char *text)
{
    return QString::fromLatin1(text);
}
// A frame handed over as text that may hold any script.
QVariant u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

const Case kCases[] = {
    {"RepetitionNeedsThreeRepeats",
     1,
     2,
     7,
     2,
     0,
     3,
     false,
     {f("O   1000"), f("O   1000"), f("O   1000"), f("O   1000"), f("O   1000")},
     {{10000, false}, {10000, false}, {10000, false}, {10000, true}, {10000, true}}},
    {"RepetitionStartsAgainOnAChange",
     1,
     2,
     7,
     2,
     0,
     2,
     false,
     {f("O   1000"), f("O   1000"), f("O   1000"), f("O   1002"), f("O   1002"), f("O   1002")},
     {{10000, false},
      {10000, false},
      {10000, true},
      {10020, false},
      {10020, false},
      {10020, true}}},
    {"BothMethodsOffIsNeverStable",
     1,
     2,
     7,
     2,
     0,
     0,
     false,
     {f("E   1000"), f("E   1000"), f("E   1000")},
     {{10000, false}, {10000, false}, {10000, false}}},
    {"OnDemandIsAlwaysStable",
     1,
     2,
     7,
     2,
     0,
     0,
     true,
     {f("O   1000"), f("O   2000")},
     {{10000, true}, {20000, true}}},
    {"StabilityCharacterDecides",
     1,
     2,
     7,
     3,
     1,
     0,
     false,
     {f("E 12.345"), f("O 12.345"), f("E  7.500")},
     {{12345, true}, {12345, false}, {7500, true}}},
    // A sign, an overload mark or text in the weight field: the scale says nothing readable.
    {"RejectedFieldIsNeverStable",
     1,
     2,
     7,
     3,
     1,
     0,
     false,
     {f("E 12.345"), f("E-12.345"), f("O -0.500"), f("E     OL"), f("E 12.345")},
     {{12345, true},
      {12345, false, false},
      {12345, false, false},
      {12345, false, false},
      {12345, true}}},
    // Three rejected frames after one 10.000 are no repeats of it.
    {"RejectedFramesRestartTheRepetitions",
     1,
     2,
     7,
     3,
     0,
     3,
     false,
     {f("O 10.000"), f("O     OL"), f("O     OL"), f("O     OL"), f("O 10.000"), f("O 10.000"),
      f("O 10.000"), f("O 10.000")},
     {{10000, false},
      {10000, false, false},
      {10000, false, false},
      {10000, false, false},
      {10000, false},
      {10000, false},
      {10000, false},
      {10000, true}}},
    {"OnDemandRejectedFrameIsNotStable",
     1,
     2,
     7,
     3,
     0,
     0,
     true,
     {f("E 12.345"), f("E-00.500")},
     {{12345, true}, {12345, false, false}}},
    // Weights are ASCII digits: Arabic-Indic, full-width and superscript digits are not.
    {"OnlyAsciiDigitsAreAWeight",
     1,
     2,
     7,
     3,
     1,
     0,
     false,
     {f("E  1.000"), u("E ١٢.٣٤٥"), u("E １２.３４５"), QVariant(QByteArray("E  \xb2.000")),
      u("E 1.000")},
     {{1000, true},
      {1000, false, false},
      {1000, false, false},
      {1000, false, false},
      {1000, true}}},
    {"SpaceThen1234WithTwoDecimals", 1, 2, 5, 2, 1, 0, false, {f("E 1234")}, {{12340, true}}},
    {"CommaAndPointAreDropped",
     1,
     2,
     7,
     3,
     1,
     0,
     false,
     {f("E  1,234"), f("E12.345,")},
     {{1234, true}, {12345, true}}},
    // The stability position counts CR and LF, the weight position does not.
    {"CrLfCountForTheCharacterNotForTheWeight",
     3,
     2,
     7,
     3,
     1,
     0,
     false,
     {f("\r\nE 12.345"), f("E 12.345\r\n")},
     {{12345, true}, {12345, false}}},
    {"StabilityPositionAfterTheStartCharacter",
     2,
     3,
     7,
     3,
     1,
     0,
     false,
     {f("\002E 12.345\r\n"), f("\002O 12.000\r\n")},
     {{12345, true}, {12000, false}}},
    {"ShortOrEmptyFieldIsRejected",
     1,
     2,
     7,
     3,
     1,
     0,
     false,
     {f("E  2.000"), f("E"), f("E 12 345")},
     {{2000, true}, {2000, false, false}, {2000, false, false}}},
    {"BytesAreReadAsLatin1",
     1,
     2,
     7,
     3,
     1,
     0,
     false,
     {QVariant(QByteArray("E  3.250\r\n"))},
     {{3250, true}}},
    // A frame that is not text is rejected like an unreadable one.
    {"NonTextFrameIsNotProcessed",
     1,
     2,
     7,
     3,
     1,
     0,
     false,
     {f("E  4.000"), QVariant(), QVariant(12)},
     {{4000, true}, {4000, false, false}, {4000, false, false}}},
};

class TBalancaCases : public ::testing::TestWithParam<Case>
{
};

} // namespace

TEST_P(TBalancaCases, FramesGiveWeightAndVerdict)
{
    const Case &c = GetParam();
    TBalanca b;
    b.setPosicaoCaracterEstabilizacao(qint16(c.posEstab));
    b.setCaracterPesoEstavel(QStringLiteral("E"));
    b.setPosicaoInicioPeso(qint16(c.posPeso));
    b.setTamanhoPeso(qint16(c.tamPeso));
    b.setCasasDecimaisPeso(qint16(c.decimais));
    b.setUtilizaEstabilizacaoBalanca(qint16(c.utilizaEstab));
    b.setQuantidadeVerificacoesPeso(qint16(c.verificacoes));
    b.setUtilizaProtocoloPrt1(c.sobDemanda);
    ASSERT_EQ(c.frames.size(), c.expected.size());
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        b.processarString(c.frames[i]);
        EXPECT_EQ(b.PesoGramas(), c.expected[i].grams) << "frame " << i;
        EXPECT_EQ(b.PesoEstavel(), c.expected[i].stable) << "frame " << i;
        EXPECT_EQ(b.StringProcessada(), c.expected[i].processed) << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(TBalanca, TBalancaCases, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TBalanca, StationSettingsAndKilograms)
{
    devices::TParametrizacaoPeriferico p = devtest::balancaGenerica();
    p.protocoloBalancaPrix = 0;
    TBalanca b;
    devices::configurarBalanca(b, p);
    b.processarString(QStringLiteral("E 12.345\r\n"));
    EXPECT_EQ(b.PesoGramas(), 12345);
    EXPECT_DOUBLE_EQ(b.Peso(), 12.345);
    EXPECT_TRUE(b.PesoEstavel());
    EXPECT_FALSE(b.UtilizaProtocoloPrt1());
    p.protocoloBalancaPrix = 1;
    devices::configurarBalanca(b, p);
    EXPECT_TRUE(b.UtilizaProtocoloPrt1());
}
