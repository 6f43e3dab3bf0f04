// The fixed routine's frame formats, read the way the station reads them.
#include "devices/LeituraFixa.h"

#include <gtest/gtest.h>

using namespace devices;

namespace {

// One table row: the routine's parameters, the raw text as read and the expected result. start and
// end are character codes (2 STX, 3 ETX, 13 CR), and the two positions and tamanho are nonzero
// only in the DIGITRON rows.
struct Case
{
    const char *name;
    const char *model;
    int start, end, posEstab, posPeso, tamanho, decimais;
    QString frame;
    // When false, estab and grams are fillers that the test does not compare.
    bool usable;
    const char *estab;
    qint64 grams; // -1: no valid weight
};

// Turns each byte into one character, so control codes and positions survive. It stops at the
// first NUL, so a frame here cannot contain one.
QString L(const char *s)
{
    return QString::fromLatin1(s);
}

// Worked rows: DIGITRON "E0012345" has its state at position 1 and 7 characters from position 2,
// "0012345", which with 3 decimals is 12.345 kg or 12345 g. A start character counts as position 1
// and moves both positions up by one. LIDER "1234" with 2 decimals is 12.34 kg, 12340 g.
const Case kCases[] = {
    {"ToledoStable", "TOLEDO", 2, 13, 0, 0, 0, 3, L("\002100012345000000\r"), true, "0", 12345},
    {"ToledoInMotionAfterNoise", "TOLEDO", 2, 13, 0, 0, 0, 3, L("xx\002180000500000000\r"), true,
     "8", 500},
    {"ToledoWithoutStartIsUnusable", "TOLEDO", 2, 13, 0, 0, 0, 3, L("100012345000000\r"), false, "",
     -1},
    {"ToledoCutBeforeItsEndIsUnusable", "TOLEDO", 2, 13, 0, 0, 0, 3, L("\0021001234"), false, "",
     -1},
    {"LiderOneFrame", "LIDER", 2, 3, 0, 0, 0, 0, L("\002  12,345E\003"), true, "E", 12345},
    {"LiderSeveralFramesTakesTheLastComplete", "LIDER", 2, 3, 0, 0, 0, 0,
     L("\002  11,000O\003\002  12,345E\003\002  13,0"), true, "E", 12345},
    {"LiderDecimalsOfTheRow", "LIDER", 2, 3, 0, 0, 0, 2, L("\002   1234E\003"), true, "E", 12340},
    // The usable test looks at the first start and end of the whole text.
    {"LiderReadStartingInsideAFrame", "LIDER", 2, 3, 0, 0, 0, 0, L("5E\003\002  12,345E\003"),
     false, "", -1},
    {"DigitronWithoutStartCharacter", "DIGITRON", 0, 13, 1, 2, 7, 3, L("E0012345\r"), true, "E",
     12345},
    {"DigitronInMotion", "DIGITRON", 0, 13, 1, 2, 7, 3, L("O0000500\r"), true, "O", 500},
    {"DigitronWithStartCharacter", "DIGITRON", 2, 13, 2, 3, 7, 3, L("\002E 012345\r"), true, "E",
     12345},
    {"DigitronWithoutEndIsUnusable", "DIGITRON", 0, 13, 1, 2, 7, 3, L("E0012345"), false, "", -1},
    {"UnknownModelGivesNoWeight", "OUTRA", 2, 3, 0, 0, 0, 3, L("\002E 12.345\003"), true, "", -1},
};

class LeituraFixaCases : public ::testing::TestWithParam<Case>
{
};

} // namespace

TEST_P(LeituraFixaCases, FrameGivesWeightAndStability)
{
    const Case &c = GetParam();
    ParametrosLeituraFixa p;
    p.balanca = QString::fromLatin1(c.model);
    p.inicioString = c.start;
    p.fimString = c.end;
    p.posicoesEstab = c.posEstab;
    p.posicoesPeso = c.posPeso;
    p.tamanhoString = c.tamanho;
    p.numeroDecimais = c.decimais;
    // The std::string makes this a comparison of text; two const char pointers would compare
    // addresses.
    p.caracterEstab = c.model == std::string("TOLEDO") ? QStringLiteral("0") : QStringLiteral("E");
    const QuadroFixo q = interpretarQuadroFixo(c.frame, p);
    EXPECT_EQ(q.utilizavel, c.usable);
    if (!c.usable)
        return;
    EXPECT_EQ(q.caracterEstab, QString::fromLatin1(c.estab));
    EXPECT_EQ(q.estavel, q.caracterEstab == p.caracterEstab);
    EXPECT_EQ(q.pesoValido, c.grams >= 0) << q.textoPeso.toStdString();
    if (c.grams >= 0) {
        EXPECT_EQ(q.pesoGramas, c.grams);
    }
}

// Row names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(LeituraFixa, LeituraFixaCases, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The result is the text between the delimiters, without them. An end with no start of its own is
// passed over, and a second start discards what the first one began.
TEST(LeituraFixa, LastCompleteFrame)
{
    const QChar stx(2), etx(3);
    EXPECT_EQ(extrairUltimoQuadro(L(""), stx, etx), "");
    EXPECT_EQ(extrairUltimoQuadro(L("\002a\003\002b\003"), stx, etx), "b");
    EXPECT_EQ(extrairUltimoQuadro(L("\002a\003\002b"), stx, etx), "a");
    EXPECT_EQ(extrairUltimoQuadro(L("x\003\002a\003y\003"), stx, etx), "a");
    EXPECT_EQ(extrairUltimoQuadro(L("a\003"), stx, etx), "");
    EXPECT_EQ(extrairUltimoQuadro(L("\002cut\002a\003"), stx, etx), "a");
}

// The decimal separator is a point; a comma, an inner space or a lone sign makes the text no
// number.
TEST(LeituraFixa, TestaReal)
{
    for (const char *good : {"12.5", "-3", "+0.25", "1e3", ".5", "7."})
        EXPECT_TRUE(TestaReal(L(good))) << good;
    for (const char *bad : {"", "1,5", "abc", "1.2.3", "-", "12 5"})
        EXPECT_FALSE(TestaReal(L(bad))) << bad;
}
