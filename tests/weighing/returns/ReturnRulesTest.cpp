// A typed box number is filled up to a return label's 16 characters unless a barcode layout
// reads codes of its length as they are; codes as long as a label, and the pallet prefix, stay
// as typed.
#include "weighing/returns/ReturnRules.h"

#include <gtest/gtest.h>

using weighing::returns::completaCodigoDigitado;

TEST(ReturnCodePadding, TypedCodesAreFilledUpToALabelUnlessALayoutReadsThem)
{
    struct Caso
    {
        const char *digitado;
        std::optional<int> digitosLayout; // the layout of the code's length, if any
        const char *lido;
    };
    const Caso casos[] = {
        {"123", std::nullopt, "R000000000000123"}, // "R", twelve zeros, 123
        {"A12", std::nullopt, "A000000000000012"}, // "A", thirteen zeros, 12
        {"R55", std::nullopt, "R000000000000055"}, // an "R" stays the letter
        {"PA1", std::nullopt, "R000000000000PA1"}, // only "PA" alone is left alone
        {"7", std::nullopt, "R000000000000007"},
        {"123", 5, "R000000000000123"}, // a layout that cuts another width pads too
        {"12345678", 8, "12345678"},    // a layout for this width reads it as typed
        {"PA", std::nullopt, "PA"},     // the pallet prefix
        {"R000000000000123", std::nullopt, "R000000000000123"},   // a label's length
        {"12345678901234567", std::nullopt, "12345678901234567"}, // longer
    };
    for (const Caso &c : casos)
        EXPECT_EQ(
            completaCodigoDigitado(QString::fromLatin1(c.digitado), c.digitosLayout).toStdString(),
            c.lido)
            << c.digitado << " with a layout of " << c.digitosLayout.value_or(0);
}
