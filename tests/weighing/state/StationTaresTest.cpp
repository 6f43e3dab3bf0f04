// Tare arithmetic of the weighing station, in grams.
#include "weighing/state/StationTares.h"

#include <gtest/gtest.h>

using namespace weighing::station;

TEST(StationTares, TotalTareAndDisplays)
{
    // Gross 103.000 with trolley 3.3 and no hook rack: tare -3.300, net 99.700.
    Tares t;
    // Only the trolley is set, so the expected -3.300 also requires the other tares to start at
    // zero.
    t.carretilha = 3300;
    EXPECT_EQ(textoTara(taraTotal(t)), QStringLiteral("-3.300"));
    EXPECT_EQ(pesoLiquido(103000, taraTotal(t)), 99700);

    t.gancheira = 1250;
    t.balancim = 5;
    t.recipienteTotal = 15500;
    // The sum is 20055 g. The container enters through recipienteTotal, which already includes its
    // rods.
    EXPECT_EQ(taraTotal(t), 3300 + 1250 + 5 + 15500);
    // The minus sign is part of the display format, so it appears even for a zero tare.
    EXPECT_EQ(textoTara(0), QStringLiteral("-0.000"));
    EXPECT_EQ(pesoLiquido(1000, 3300), -2300); // an empty scale shows a negative net
}

TEST(StationTares, ContainerWithRods)
{
    // Four rods at 750 g weigh 3000 g; added to the 12500 g container they give 15500 g.
    const ContainerTare r = taraRecipiente(12500, 4, 750);
    EXPECT_EQ(r.peso, 12500);
    EXPECT_EQ(r.varas, 3000);
    EXPECT_EQ(r.total, 15500);
    EXPECT_EQ(taraRecipiente(0, 0, 750).total, 0);
}

TEST(StationTares, ProductAndFixedTares)
{
    EXPECT_EQ(taraDoProduto(2100, true, 3000, 3300), 2100); // the product's own first
    EXPECT_EQ(taraDoProduto(0, true, 3000, 3300), 3000);    // then the fixed parameter
    EXPECT_EQ(taraDoProduto(0, false, 3000, 3300), 3300);   // else the field keeps its value
    // A negative product tare counts as not registered, just like zero.
    EXPECT_EQ(taraDoProduto(-5, false, 3000, 3300), 3300);

    // Without parameters the current trolley tare is kept and the fields stay editable.
    FixedTares f = tarasFixas(std::nullopt, 3300, 0);
    EXPECT_EQ(f.carretilha, 3300);
    EXPECT_FALSE(f.fixa);
    EXPECT_TRUE(f.editaveis);
    f = tarasFixas(TareParameters{true, 2800, 900}, 3300, 0);
    EXPECT_EQ(f.carretilha, 2800);
    EXPECT_EQ(f.gancheira, 900);
    EXPECT_TRUE(f.fixa);
    EXPECT_FALSE(f.editaveis);
    // With the flag off, the 2800 in the parameters is ignored and the current 3300 stays.
    f = tarasFixas(TareParameters{false, 2800, 900}, 3300, 0);
    EXPECT_EQ(f.carretilha, 3300);
    EXPECT_TRUE(f.editaveis);
}

TEST(StationTares, HookRackBeamAndNegativeGuards)
{
    // The product's own 1500 g wins over the fixed 900 g, and the notice names which source was
    // used.
    EXPECT_EQ(taraAoMarcarGancheira(1500, true, true, 900).tara, 1500);
    EXPECT_EQ(taraAoMarcarGancheira(1500, true, true, 900).aviso, kMsgGancheiraProduto);
    EXPECT_EQ(taraAoMarcarGancheira(0, true, true, 900).tara, 900);
    EXPECT_EQ(taraAoMarcarGancheira(0, true, true, 900).aviso, kMsgGancheiraFixa);
    EXPECT_EQ(taraAoMarcarGancheira(0, true, false, 900).tara, 0); // at show: no fixed tare
    EXPECT_TRUE(taraAoMarcarGancheira(0, false, true, 900).aviso.isEmpty());

    // The missing product is refused even though a beam tare of 500 is given.
    EXPECT_EQ(marcarBalancim(QString(), 500).recusa,
              QStringLiteral("É Necessário informar o produto!"));
    const BeamTare semTara = marcarBalancim(QStringLiteral("1001"), 0);
    EXPECT_FALSE(semTara.marcado);
    EXPECT_EQ(semTara.tara, 0);
    EXPECT_EQ(semTara.recusa, QStringLiteral("Produto não possui tara balancim cadastrada!"));
    EXPECT_EQ(marcarBalancim(QStringLiteral("1001"), 500).tara, 500);

    // Each argument has its own message, and zero is accepted because only values below it are
    // refused.
    EXPECT_EQ(recusaTaraNegativa(-1, 0),
              QStringLiteral("Valor da tara carretilha não pode ser menor que zero!"));
    EXPECT_EQ(recusaTaraNegativa(0, -1),
              QStringLiteral("Valor da tara gancheira não pode ser menor que zero!"));
    EXPECT_TRUE(recusaTaraNegativa(0, 0).isEmpty());
}
