// The port dialogs with their INI files in a private folder.
#include "labels/PortDialogs.h"
#include "labels/PortaImpressora.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace labels;

// Checks that a port choice survives in the INI files by reading it back, mostly through a second
// dialog opened on the same temporary folder. The station dialog stores its choice when closed,
// the graphics dialog in B_OKClick, and neither may disturb the other's.
TEST(PortDialogsTest, StationDialogKeepsTheChoiceInPortIni)
{
    QTemporaryDir pasta;
    {
        TF_PesagemQuarteioImpressora dialogo(nullptr, pasta.path());
        EXPECT_EQ(dialogo.windowTitle(), "Impressora");
        EXPECT_EQ(dialogo.findChild<QComboBox *>("ComboBox1")->count(), 8);
        EXPECT_EQ(dialogo.porta(), "PRN"); // no file: the first item
        // The blanks around the typed text must be gone when the port is read back as "LPT2".
        dialogo.ComboBox1->setEditText(" LPT2 ");
        dialogo.close();
    }
    TF_PesagemQuarteioImpressora outro(nullptr, pasta.path());
    EXPECT_EQ(outro.porta(), "LPT2");
    gravarPortaImpressora(pasta.path(), "F_PesagemDesossaDetalhe", "COM3");
    outro.lerPortaDaTela("F_PesagemDesossaDetalhe");
    EXPECT_EQ(outro.porta(), "COM3");
    // A screen with no stored port falls back to PRN and does not keep the COM3 just read.
    outro.lerPortaDaTela("F_Outra");
    EXPECT_EQ(outro.porta(), "PRN");
}

TEST(PortDialogsTest, GraphicsPortDialogRefusesAnEmptyChoiceAndWritesItsLine)
{
    QTemporaryDir pasta;
    TF_PortaImpressao dialogo(nullptr, pasta.path());
    EXPECT_EQ(dialogo.windowTitle(), "Porta Impressão");
    EXPECT_EQ(dialogo.B_OK->toolTip(), "Confirma a Porta de Impressão");
    dialogo.show();
    EXPECT_EQ(dialogo.ComboBox1->currentText(), "");
    try {
        // Called directly, not through a button click, so that the exception reaches this catch
        // without crossing Qt's event handling.
        dialogo.B_OKClick();
        ADD_FAILURE() << "an empty choice was accepted";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), kMsgPortaNaoSelecionada);
    }
    EXPECT_FALSE(QFile::exists(pasta.filePath("PORTAGRF.INI")));
    // Stored before the graphics choice, so that an overwritten station port would show up in the
    // check below.
    gravarPortaEstacao(pasta.path(), "LPT2");
    dialogo.ComboBox1->setEditText("GENERIC");
    dialogo.B_OKClick();
    EXPECT_EQ(lerPortaGraficos(pasta.path()), "GENERIC");
    EXPECT_EQ(TF_PesagemQuarteioImpressora(nullptr, pasta.path()).porta(), "LPT2")
        << "choosing the graphics port changed the station's printer";

    TF_PortaImpressao outro(nullptr, pasta.path());
    outro.show();
    EXPECT_EQ(outro.ComboBox1->currentText(), "GENERIC");
}
