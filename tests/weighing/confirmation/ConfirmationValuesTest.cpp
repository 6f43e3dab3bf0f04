// The working values of a confirmation: piece split, weight limits, movement date, lot and
// address rules.
#include "weighing/confirmation/ConfirmationValues.h"
#include "weighing/station/StationRules.h"

#include <gtest/gtest.h>
#include <numeric>

using namespace weighing::station;

// All pieces but the last get the rounded average and the last gets what is left: 10000 g over 3
// rounds 3333.33 to 3333 twice and leaves 3334.
TEST(ConfirmationValues, WeightIsSplitHalfToEvenAndTheLastPieceTakesTheRemainder)
{
    struct Caso
    {
        qint64 peso;
        int pecas;
        QList<qint64> esperado;
    } casos[] = {
        {10001, 3, {3334, 3334, 3333}},
        {10000, 3, {3333, 3333, 3334}},
        {5, 2, {2, 3}}, // 2.5 g rounds to the even 2
        {7, 2, {4, 3}}, // 3.5 g rounds to the even 4
        {20000, 1, {20000}},
        {9, 0, {9}}, // no pieces counts as one
    };
    for (const Caso &c : casos) {
        const QList<qint64> pesos = pesosDasPecas(c.peso, c.pecas);
        EXPECT_EQ(pesos, c.esperado) << c.peso << " / " << c.pecas;
        // The parts must add up to the weighed total to the gram, whatever the rounding did.
        EXPECT_EQ(std::accumulate(pesos.begin(), pesos.end(), qint64(0)), c.peso);
    }
}

TEST(ConfirmationValues, PiecesComeFromTheHookRackOrTheManualQuantity)
{
    // With a hook rack its own piece count is taken and the entry mode plays no part.
    EXPECT_EQ(quantidadePecas(true, 4, Balanca, false, 0), 4);
    // A fractional quantity is cut, not rounded (3.7 gives 3), and a quantity of 0 still means one
    // piece. The typed quantity counts only in manual mode with the fourth argument true; the last
    // two cases each miss one of these conditions and give 1.
    EXPECT_EQ(quantidadePecas(false, 4, Manual, true, 3.7), 3);
    EXPECT_EQ(quantidadePecas(false, 4, Manual, true, 0), 1);
    EXPECT_EQ(quantidadePecas(false, 4, Manual, false, 5), 1);
    EXPECT_EQ(quantidadePecas(false, 4, Balanca, true, 5), 1);
}

TEST(ConfirmationValues, LimitsAreInclusiveAndOnlyScaleModesCheckThem)
{
    // Percentages come in thousandths. The minimum is a share of the weight, 20000 x 0.80 = 16000,
    // while the maximum is added on top of it, 20000 x 1.25 = 25000.
    const WeightLimits l = limitesPeso(20000, 80000, 25000); // 20 kg, 80 %, 25 %
    EXPECT_EQ(l.minimo, 16000);
    EXPECT_EQ(l.maximo, 25000);
    struct Caso
    {
        int forma;
        bool gancheira;
        int pecas;
        qint64 peso;
        bool grava;
    } casos[] = {
        {Balanca, false, 1, 16000, true},
        {Balanca, false, 1, 25000, true},
        {Balanca, false, 1, 15999, false},
        {Balanca, false, 1, 25001, false},
        {LeitorBalanca, false, 1, 15999, false},
        {Manual, false, 1, 15999, true},
        {Leitor, false, 1, 30000, true},
        {Balanca, true, 3, 1000, true},  // a hook rack of several pieces skips the limits
        {Balanca, true, 1, 1000, false}, // a hook rack of one piece does not
    };
    // The trailing 7 and 3 are the weighing id and number for the log text and have no part in the
    // decision.
    for (const Caso &c : casos)
        EXPECT_EQ(checarLimitesPeso(c.forma, c.gancheira, c.pecas, c.peso, l, 7, 3).permiteGravar,
                  c.grava)
            << c.forma << " " << c.peso;
}

TEST(ConfirmationValues, OutOfLimitWarningAndLogTextShowTheNumbers)
{
    // The limits become 1600000 g and 2500000 g, large enough to show the thousands separator.
    const WeightLimits l = limitesPeso(2000000, 80000, 25000); // 2,000 kg
    const WeightCheck baixo = checarLimitesPeso(Balanca, false, 1, 1500500, l, 41, 12);
    EXPECT_EQ(baixo.aviso, "Peso Inválido !!! 1,500.50 abaixo do peso mínimo 1,600.00");
    // The log text writes the weight plainly, 1500.5, without the grouping and fixed two decimals
    // of the operator's warning.
    EXPECT_EQ(baixo.mensagem, "PESO INVÁLIDO - ID_PESAGEM: 41 NÚMERO: 12 PESO: 1500.5 ");
    // Only 5 g too much: 2500.005 kg is shown as 2,500.01, so the warning does not display the
    // same figure as the limit.
    EXPECT_EQ(checarLimitesPeso(Balanca, false, 1, 2500005, l, 1, 1).aviso,
              "Peso Inválido !!! 2,500.01 acima do peso máximo 2,500.00");
    EXPECT_TRUE(checarLimitesPeso(Balanca, false, 1, 2000000, l, 1, 1).aviso.isEmpty());
}

TEST(ConfirmationValues, MovementDateGoesBackADayBeforeTheDayStartOnlyWithYield)
{
    const QDateTime servidor(QDate(2024, 5, 2), QTime(5, 59));
    const QDateTime ontem = servidor.addDays(-1);
    // 05:59 is before the 06:00 day start, so the movement belongs to May 1 and keeps its time of
    // day.
    EXPECT_EQ(dataMovimento(servidor, 1, "06:00", "05:59"), ontem);
    // The day start itself already belongs to the new day, so 06:00 leaves the date alone.
    EXPECT_EQ(dataMovimento(servidor.addSecs(60), 1, "06:00", "06:00"), servidor.addSecs(60));
    EXPECT_EQ(dataMovimento(servidor, 0, "06:00", "05:59"), servidor);
    EXPECT_EQ(dataMovimento(servidor, 1, "", "05:59"), servidor);
}

TEST(ConfirmationValues, LotAndAddressFollowTheEntryMode)
{
    // idLoteEntradaGravado(mode, read, quartering found, quartering created)
    EXPECT_EQ(idLoteEntradaGravado(Leitor, 10, 0, 0), 10);
    EXPECT_EQ(idLoteEntradaGravado(LeitorBalanca, 10, 0, 30), 10); // the read lot wins
    EXPECT_EQ(idLoteEntradaGravado(LeitorBalanca, 0, 20, 0), 20);
    EXPECT_EQ(idLoteEntradaGravado(Balanca, 0, 0, 30), 30);
    EXPECT_EQ(idLoteEntradaGravado(Manual, 10, 0, 30), 30); // outside reader modes the new lot
    EXPECT_EQ(idLoteEntradaGravado(Balanca, 0, 0, 0), 0);

    // The scale mode keeps the first address, 5. The reader mode takes the second, 9, unless it is
    // 0, and with the flag set the last one, 7, goes before both.
    EXPECT_EQ(idEnderecoGravado(Balanca, 5, 9, false, 7), 5);
    EXPECT_EQ(idEnderecoGravado(Leitor, 5, 9, false, 7), 9);
    EXPECT_EQ(idEnderecoGravado(Leitor, 5, 0, false, 7), 5);
    EXPECT_EQ(idEnderecoGravado(Leitor, 5, 9, true, 7), 7);

    // A slaughter record is kept in the mode with a reader and dropped in the plain scale mode.
    EXPECT_EQ(idRegistroAbateGravado(Balanca, 88), 0);
    EXPECT_EQ(idRegistroAbateGravado(LeitorBalanca, 88), 88);
    EXPECT_EQ(bandaGravada(3), 0);
    // The rack's tare follows the same remainder rule as the weights: 333 twice, then 1000 - 666 =
    // 334.
    EXPECT_EQ(tarasGancheiraDasPecas(1000, 3), (QList<qint64>{333, 333, 334}));
}

TEST(ConfirmationValues, PiecesRunOutOnlyWhereTheRawMaterialIsControlled)
{
    // For "P" the first number is compared with the fourth: 1 is less than 2 and runs out, 2 is
    // enough, and a 0 in the fifth place turns the check off.
    EXPECT_TRUE(pecasEsgotadas("P", 1, 5, 2, 1, 1));
    EXPECT_FALSE(pecasEsgotadas("P", 2, 5, 2, 1, 1));
    EXPECT_FALSE(pecasEsgotadas("P", 1, 5, 2, 0, 1));
    // For "I" the third number decides: 0 has run out despite the 100 before it, while 0.5 has
    // not, even though it is below the 1 asked for.
    EXPECT_TRUE(pecasEsgotadas("I", 100, 0, 1, 0, 2));
    EXPECT_FALSE(pecasEsgotadas("I", 0, 0.5, 1, 0, 2));
}
