// The spooler printer choice and the INI files of the port dialogs (plain rules and real files,
// no printer).
#include "labels/PortaImpressora.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace labels;

TEST(PortaImpressoraTest, SpoolerTakesFirstPrinterContainingTheNameAndReportsAMissingOne)
{
    const QStringList instaladas{"Office", "zebra_generic_text", "Generic-ZPL"};
    EXPECT_EQ(escolherImpressora(instaladas, "Generic"), "zebra_generic_text");
    EXPECT_EQ(escolherImpressora(instaladas, "GENERIC"), "zebra_generic_text");
    // no printer of that name: none, never the current printer in its place
    EXPECT_EQ(escolherImpressora({"Office", "Laser"}, "Generic"), "");
    EXPECT_EQ(escolherImpressora(instaladas, ""), "") << "an empty name matches no printer";
    EXPECT_EQ(escolherImpressora({}, "Generic"), "");
}

TEST(PortaImpressoraTest, StationDialogIniRoundTripAndGraphicsLineFile)
{
    QTemporaryDir pasta;
    EXPECT_EQ(lerPortaEstacao(pasta.path(), "PRN"), "PRN"); // no file: the default
    gravarPortaEstacao(pasta.path(), "LPT2");
    EXPECT_EQ(lerPortaEstacao(pasta.path(), "PRN"), "LPT2");

    // the graphics screen keeps its one line in a file of its own, rewritten each time
    EXPECT_EQ(lerPortaGraficos(pasta.path()), ""); // no file yet
    gravarPortaGraficos(pasta.path(), "COM4");
    gravarPortaGraficos(pasta.path(), "GENERIC");
    QFile arquivo(pasta.filePath("PORTAGRF.INI"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), "[PORTA] GENERIC\n");
    EXPECT_EQ(lerPortaGraficos(pasta.path()), "GENERIC");
    // and the station's printer stays the one the operator chose
    EXPECT_EQ(lerPortaEstacao(pasta.path(), "PRN"), "LPT2");

    EXPECT_EQ(lerPortaImpressora(pasta.path(), "F_PesagemDesossaDetalhe", "PRN"), "PRN");
    gravarPortaImpressora(pasta.path(), "F_PesagemDesossaDetalhe", "COM3");
    gravarPortaImpressora(pasta.path(), "F_Devolucao", "LPT1");
    EXPECT_EQ(lerPortaImpressora(pasta.path(), "F_PesagemDesossaDetalhe", "PRN"), "COM3");
}
