// Each label request of the return screen starts empty and carries its own label only: a
// second copy's mark, lot and reason never travel into the next return's label, and the label
// speaks the lot's language, else the plan table's.
#include "weighing/returns/ReturnLabel.h"

#include <gtest/gtest.h>

using namespace weighing::returns;

TEST(ReturnLabelRequest, EachRequestCarriesItsOwnLabelOnly)
{
    const LabelTarget destino{QStringLiteral("ESTACAO-1"), QStringLiteral(" /dev/ttyS1 "), 7};
    ReturnLabelRow linha;
    linha.idLoteEntrada = 41;
    linha.numeroCaixa = QStringLiteral(" 00000041 ");
    linha.idLayoutExp = qint64(5);
    linha.idIdioma = qint64(2);
    const labels::TEtiqueta copia = etiquetaSegundaVia(linha, 3, true, destino);
    EXPECT_TRUE(copia.seta2ViaImpressa);
    EXPECT_EQ(copia.idMotivoSegundaVia.toLongLong(), 3);
    EXPECT_EQ(copia.idLoteEntrada.toLongLong(), 41);
    EXPECT_EQ(copia.numeroCaixa, "00000041");
    EXPECT_EQ(copia.idIdioma.toLongLong(), 2);

    ReadBox caixa;
    caixa.idLayoutExp = qint64(6);
    caixa.idIdiomaPcp = qint64(9); // the lot has no language of its own
    const RecordedReturn retorno{1, 77, QStringLiteral("00000077")};
    const labels::TEtiqueta etq = etiquetaDoRetorno(caixa, retorno, false, destino);
    EXPECT_FALSE(etq.seta2ViaImpressa);
    EXPECT_TRUE(etq.idMotivoSegundaVia.isNull()) << "no reason left from the second copy";
    EXPECT_EQ(etq.idLoteEntrada.toLongLong(), 77) << "the new lot, not the copied one";
    EXPECT_EQ(etq.numeroCaixa, "00000077");
    EXPECT_EQ(etq.idLayoutImpressao, 6);
    EXPECT_EQ(etq.idIdioma.toLongLong(), 9);
    EXPECT_FALSE(etq.imprimeTesteira);
    EXPECT_FALSE(etq.geraLoteEntrada) << "the lot exists already";
    EXPECT_EQ(etq.qtdEtiquetas, 1);
    EXPECT_EQ(etq.portaImpressora, "/dev/ttyS1");
    EXPECT_EQ(etq.nomeTerminal, "ESTACAO-1");
    EXPECT_EQ(etq.codigoEmpresa.toLongLong(), 7);
}
