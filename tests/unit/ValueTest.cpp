// Weights and values as they travel to and from the server.
#include "db/Value.h"

#include <QPointF>
#include <gtest/gtest.h>

// Checks the conversions between text and typed values: weights held as whole grams in a qint64,
// and the wire text of numbers, dates and grams. The first test goes from text to grams and back,
// the second from db::Value to its text and type.
TEST(Weights, ParseAndFormatExactly)
{
    struct Case
    {
        const char *text;
        bool ok;
        qint64 grams;
    };
    // The fourth decimal rounds: "3.3335" gives 3334 and "3.3334" gives 3333. Outer blanks are
    // accepted, a decimal comma is not.
    const Case cases[] = {
        {"10.5", true, 10500},   {"12", true, 12000},    {"0.001", true, 1},
        {"-3.250", true, -3250}, {"3.3335", true, 3334}, {"3.3334", true, 3333},
        {" 7.000 ", true, 7000}, {"1,5", false, 0},      {"", false, 0},
        {"abc", false, 0},       {".5", true, 500},      {"-", false, 0},
    };
    for (const Case &c : cases) {
        // No accepted case expects -1, so a parse that reports success without storing a result is
        // caught.
        qint64 grams = -1;
        EXPECT_EQ(db::parseGrams(QString::fromLatin1(c.text), &grams), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(grams, c.grams) << c.text;
        }
    }
    EXPECT_EQ(db::formatGrams(10500), "10.500");
    EXPECT_EQ(db::formatGrams(-5), "-0.005");
    EXPECT_EQ(db::formatGrams(0), "0.000");
}

TEST(Values, TravelWithTheirServerTypes)
{
    EXPECT_EQ(db::Value(0.1).wireText(), "0.1"); // shortest text, never 0.10000000000000001
    EXPECT_EQ(db::Value(15).wireText(), "15");
    EXPECT_EQ(db::Value(QDate(2026, 12, 5)).wireText(), "2026-12-05");
    EXPECT_EQ(db::Value(QDateTime(QDate(2026, 12, 5), QTime(6, 0))).wireText(),
              "2026-12-05 06:00:00");
    EXPECT_EQ(db::Value::grams(22500).wireText(), "22.500");
    EXPECT_TRUE(db::Value().isNull());
    EXPECT_EQ(db::Value(QStringLiteral("x")).typeOid(), 0u); // text lets the server infer the type
    EXPECT_THROW(db::Value::fromVariant(QVariant::fromValue(QPointF())), std::invalid_argument);
}
