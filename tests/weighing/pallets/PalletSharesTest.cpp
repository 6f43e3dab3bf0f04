// The net weight of a rail pallet shared over its boxes in whole grams.
#include "weighing/pallets/PalletShares.h"

#include <gtest/gtest.h>

using weighing::pallets::partilhaPallet;

namespace {

struct ShareCase
{
    const char *caso;
    QList<qint64> pesos; // stock weights, grams
    qint64 liquido;      // net weight, grams
    QList<qint64> esperadas;
};

} // namespace

TEST(PalletShares, SharesFollowTheStockWeightsAndTheLastBoxTakesTheRemainder)
{
    const ShareCase casos[] = {
        {"three boxes of 10 kg at 10.000", {10000, 10000, 10000}, 10000, {3333, 3333, 3334}},
        {"unequal boxes", {10000, 30000}, 20000, {5000, 15000}},
        {"one box takes it all", {5000}, 4321, {4321}},
        {"a heavier pallet than its labels", {12000, 8000}, 21000, {12600, 8400}},
        {"a tie rounds down to even", {1000, 3000}, 2002, {500, 1502}},
        {"a tie rounds up to even", {1000, 3000}, 2006, {502, 1504}},
        {"boxes without stock weight share equally", {0, 0}, 1000, {500, 500}},
        {"a net weight too small for every box", {1000, 1000, 1000}, 2, {1, 1, 0}},
    };
    for (const ShareCase &c : casos)
        EXPECT_EQ(partilhaPallet(c.pesos, c.liquido), c.esperadas) << c.caso;
    EXPECT_TRUE(partilhaPallet({}, 5000).isEmpty());
}

TEST(PalletShares, EveryBoxStaysWithinAGramOfItsShareAndTheSharesAddUpExactly)
{
    // A thousand boxes of 1 kg weighed at 999.5 kg: rounding each share (0.9995 to 1.000) would
    // leave the last box 0.500 kg; every box must get 999 or 1000 g instead.
    const struct
    {
        const char *caso;
        QList<qint64> pesos;
        qint64 liquido;
    } casos[] = {
        {"1 000 boxes of 1 kg at 999.5 kg", QList<qint64>(1000, 1000), 999500},
        {"1 000 boxes of 1 kg at 1 000.5 kg", QList<qint64>(1000, 1000), 1000500},
        {"mixed boxes", {12345, 6789, 10001, 333, 25000, 7}, 54321},
        {"three boxes of 10 kg at 10.000", {10000, 10000, 10000}, 10000},
    };
    for (const auto &c : casos) {
        const QList<qint64> partes = partilhaPallet(c.pesos, c.liquido);
        ASSERT_EQ(partes.size(), c.pesos.size()) << c.caso;
        qint64 total = 0, soma = 0;
        for (qint64 p : c.pesos)
            total += p;
        for (int i = 0; i < partes.size(); ++i) {
            soma += partes[i];
            const double exata = double(c.pesos[i]) * double(c.liquido) / double(total);
            EXPECT_LT(std::abs(double(partes[i]) - exata), 1.0) << c.caso << ", box " << i;
        }
        EXPECT_EQ(soma, c.liquido) << c.caso;
    }
}
