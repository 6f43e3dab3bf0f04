// The station screen's plain rules: which totals an origin shows and the number formats of the
// weighing list and the totals, and the success sound's file.
#include "weighing/station/StationScreenRules.h"

#include <gtest/gtest.h>

using namespace weighing::station;

TEST(StationScreenRules, TotalsVisibilityByOrigin)
{
    const TotalsVisibility interna = visibilidadeTotais("I");
    EXPECT_FALSE(interna.op);
    EXPECT_FALSE(interna.dia);
    EXPECT_FALSE(interna.quantidadesProduto);
    EXPECT_TRUE(interna.unidadeDoProduto);
    const TotalsVisibility programada = visibilidadeTotais("P");
    EXPECT_TRUE(programada.op && programada.dia && programada.quantidadesProduto);
    EXPECT_FALSE(programada.unidadeDoProduto);
    const TotalsVisibility outra = visibilidadeTotais("T");
    EXPECT_TRUE(outra.op);
    EXPECT_FALSE(outra.dia);
}

TEST(StationScreenRules, NumberFormats)
{
    struct Caso
    {
        qint64 gramas;
        const char *grade;
    };
    const Caso casos[] = {
        {0, "0.000"},
        {99700, "99.700"},
        {1234567, "1,234.567"},
        {12345678005, "12,345,678.005"},
        {-3300, "-3.300"},
        {-4, "-0.004"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(formataPesoGrade(c.gramas), c.grade) << c.gramas;
    }
    EXPECT_EQ(formataQuatroDigitos(7), "0007");
    EXPECT_EQ(formataQuatroDigitos(12.6), "0013");
    EXPECT_EQ(formataQuatroDigitos(-3), "-0003");
}

// The success sound: the module setting, else the station's own "c:\work\ok.wav", else the one
// shipped with the module, so a station without sound files still hears its OK.
TEST(StationScreenRules, SuccessSoundFile)
{
    qunsetenv("PESAGEMDESOSSA_SOM_OK");
    EXPECT_EQ(arquivoSomOk(), ":/sounds/ok.wav");
    qputenv("PESAGEMDESOSSA_SOM_OK", "/opt/sons/ok.wav");
    EXPECT_EQ(arquivoSomOk(), "/opt/sons/ok.wav");
    qunsetenv("PESAGEMDESOSSA_SOM_OK");
}
