// The numeric edit box's number reading and display, without the widget.
#include "forms/NumEditRules.h"

#include <gtest/gtest.h>

using namespace forms::numedit;

// Checks in tables how typed text becomes a number and how a number becomes text, fixed or with
// thousands separators. The separators are passed in as arguments, so both the comma and the point
// styles are covered.
TEST(NumEditRules, ReadsTheNumberFromAnyText)
{
    struct Case
    {
        QString texto;
        QChar decimal;
        double valor;
        // The same number as text with a point: a 0 goes before the digits and typed decimals
        // stay, so "1.234,50" gives "01234.50", not "01234.5".
        QString exato;
    };
    const Case cases[] = {
        {"1.234,50", u',', 1234.5, "01234.50"}, // thousands separators are skipped
        {"1,234.50", u'.', 1234.5, "01234.50"},
        {"", u',', 0, "0"}, // no digits
        {"abc", u',', 0, "0"},
        {"-12,5", u',', -12.5, "-012.5"},
        {"1,2,3", u',', 1.23, "01.23"}, // only the first separator counts
        {"R$ 7", u',', 7, "07"},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(lerValor(c.texto, c.decimal), c.valor) << c.texto.toStdString();
        EXPECT_EQ(decimalComPonto(c.texto, c.decimal), c.exato) << c.texto.toStdString();
    }
}

TEST(NumEditRules, FixedAndDisplayTexts)
{
    const Separadores pt{u',', u'.'};
    EXPECT_EQ(textoFixo(1234.5, 2, u','), "1234,50");
    EXPECT_EQ(textoFixo(-0.001, 2, u','), "0,00"); // no negative zero
    EXPECT_EQ(textoFixo(7, 0, u','), "7");
    EXPECT_EQ(textoExibicao(1234.5, 2, true, pt), "1.234,50");
    EXPECT_EQ(textoExibicao(-1234567, 3, true, pt), "-1.234.567,000");
    EXPECT_EQ(textoExibicao(123, 2, true, pt), "123,00");
    EXPECT_EQ(textoExibicao(1234.5, 2, false, pt), "1234,50");
    // Rounding to one decimal carries into a seventh digit, so grouping must follow it.
    EXPECT_EQ(textoExibicao(999999.999, 1, true, {u'.', u','}), "1,000,000.0");
}
