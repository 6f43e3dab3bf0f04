// Port texts and their routes, the spooler printer choice, and the INI files of the port
// dialogs (plain rules and real files, no printer).
#include "labels/PortaImpressora.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace labels;

TEST(PortaImpressoraTest, PortTextPicksTheRoute)
{
    struct Caso
    {
        const char *porta;
        RotaImpressao bruto, arquivo;
    };
    const Caso casos[] = {
        {"GENERIC", RotaImpressao::Spooler, RotaImpressao::Spooler},
        {"generic", RotaImpressao::Spooler, RotaImpressao::Spooler},
        {"TSPRN", RotaImpressao::ObjetoImpressora, RotaImpressao::ObjetoImpressora},
        {"tsprn", RotaImpressao::Arquivo, RotaImpressao::Arquivo}, // a file of that name
        {"PRN", RotaImpressao::Arquivo, RotaImpressao::ObjetoImpressora},
        {"/dev/usb/lp0", RotaImpressao::Arquivo, RotaImpressao::Arquivo},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(rotaTextoBruto(c.porta), c.bruto) << c.porta;
        EXPECT_EQ(rotaArquivoImpressao(c.porta), c.arquivo) << c.porta;
    }
}

TEST(PortaImpressoraTest, SpoolerTakesFirstPrinterContainingTheNameElseTheCurrentOne)
{
    const QStringList instaladas{"Office", "zebra_generic_text", "Generic-ZPL"};
    EXPECT_EQ(escolherImpressora(instaladas, "Generic", "Office"), "zebra_generic_text");
    EXPECT_EQ(escolherImpressora(instaladas, "GENERIC", "Office"), "zebra_generic_text");
    EXPECT_EQ(escolherImpressora({"Office", "Laser"}, "Generic", "Laser"), "Laser");
    EXPECT_EQ(escolherImpressora({}, "Generic", ""), "");
}

TEST(PortaImpressoraTest, StationDialogIniRoundTripAndGraphicsLineFile)
{
    QTemporaryDir pasta;
    EXPECT_EQ(lerPortaEstacao(pasta.path(), "PRN"), "PRN"); // no file: the default
    gravarPortaEstacao(pasta.path(), "LPT2");
    EXPECT_EQ(lerPortaEstacao(pasta.path(), "PRN"), "LPT2");

    // the graphics screen replaces the file with its one line
    gravarPortaGraficos(pasta.path(), "GENERIC");
    QFile arquivo(pasta.filePath("PORT.INI"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), "[PORTA] GENERIC\n");
    EXPECT_EQ(lerPortaGraficos(pasta.path()), "GENERIC");
    // read by the station dialog, that file has no key PORT: the default
    EXPECT_EQ(lerPortaEstacao(pasta.path(), "PRN"), "PRN");

    EXPECT_EQ(lerPortaImpressora(pasta.path(), "F_PesagemDesossaDetalhe", "PRN"), "PRN");
    gravarPortaImpressora(pasta.path(), "F_PesagemDesossaDetalhe", "COM3");
    gravarPortaImpressora(pasta.path(), "F_Devolucao", "LPT1");
    EXPECT_EQ(lerPortaImpressora(pasta.path(), "F_PesagemDesossaDetalhe", "PRN"), "COM3");
}
