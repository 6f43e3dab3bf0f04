// The shared routines that need no server: station name, text replacement, hex text, clocks.
#include "shared/SharedRoutines.h"

#include <gtest/gtest.h>

using namespace shared;

// Pins down four independent routines with tables and edge values: the choice between client and
// server name, text replacement, the decoding of hex text, and the comparison of two clocks. The
// tests share no state and can run in any order.
TEST(StationName, UsesTheClientNameOnlyWhenItIsUsable)
{
    struct Case
    {
        QString client;
        QString expected;
    };
    // The result is in upper case whichever name is chosen, so the fallback "servidor-ts" is
    // expected as "SERVIDOR-TS".
    const Case cases[] = {
        {"", "SERVIDOR-TS"},
        {"   ", "SERVIDOR-TS"},
        {"abc", "SERVIDOR-TS"}, // shorter than 4
        {"Console", "SERVIDOR-TS"},
        {"MS Sans Serif", "SERVIDOR-TS"},
        {"bal?nca01", "SERVIDOR-TS"},
        {QString::fromUtf8("balançaÿ"), "SERVIDOR-TS"},
        {"balanca0001", "BALANCA0001"},
        {"desossa 4 ", "DESOSSA 4 "}, // as read, not trimmed
    };
    for (const Case &c : cases)
        EXPECT_EQ(nomeTerminal(c.client, "servidor-ts"), c.expected) << c.client.toStdString();
}

TEST(TextReplacement, NeverRescansAndIgnoresAnEmptyPattern)
{
    // The pairs at 0 and 2 each become "a", giving "aa"; a second scan over the result would
    // shrink it to "a".
    EXPECT_EQ(SubstituiTexto("aaaa", "aa", "a"), "aa");
    EXPECT_EQ(SubstituiTexto("10,5", ",", "."), "10.5");
    EXPECT_EQ(SubstituiTexto("abc", "", "x"), "abc");
    EXPECT_EQ(SubstituiTexto("Abc", "a", "x"), "Abc"); // case-sensitive
}

TEST(HexText, ReadsUtf16LittleEndian)
{
    EXPECT_EQ(HexParaTexto("41004200"), "AB");
    EXPECT_EQ(HexParaTexto("e700"), QString::fromUtf8("ç"));
    EXPECT_EQ(HexParaTexto("410042"), "A"); // a byte without a partner is ignored
    // Twelve digits make three characters: the length is kept, and the valid "43" after "zz" is
    // not read.
    EXPECT_EQ(HexParaTexto("4100zz004300"), QString("A") + QChar(0) + QChar(0)); // stops at "zz"
    EXPECT_EQ(HexParaTexto("4"), "");
}

TEST(Clocks, AgreeWithinAnEighthOfADayInclusive)
{
    const QDateTime local(QDate(2026, 12, 15), QTime(12, 0));
    EXPECT_TRUE(relogiosConferem(local.addSecs(2 * 3600 + 59 * 60), local));
    EXPECT_TRUE(relogiosConferem(local.addSecs(3 * 3600), local));
    EXPECT_TRUE(relogiosConferem(local.addSecs(-3 * 3600), local));
    // An eighth of a day is three hours, so one minute more fails in either direction.
    EXPECT_FALSE(relogiosConferem(local.addSecs(3 * 3600 + 60), local));
    EXPECT_FALSE(relogiosConferem(local.addSecs(-(3 * 3600 + 60)), local));
}
