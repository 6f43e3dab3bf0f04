// The translated forms follow the language dispatcher: the compiled Spanish and English texts
// are in the module, a form already open re-translates its captions, hints and message texts,
// a form created later starts in the active language, and Qt's own texts follow too.
#include "forms/FormTestSupport.h"
#include "forms/TF_DetailGrid5.h"
#include "forms/TF_Print_Form5.h"
#include "shared/LanguageDispatcher.h"

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

using namespace forms;

namespace {

QString ids(TF_DetailGrid5 &form, const char *key)
{
    return form.siLang_F_DetailGrid5->text(key);
}

QString yesText()
{
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text();
}

} // namespace

class Translation : public ::testing::Test
{
protected:
    void switchTo(int language)
    {
        dispatcher.setActiveLanguage(language);
        QCoreApplication::sendPostedEvents(); // the language change reaches every window
    }
    void TearDown() override { switchTo(1); }
    shared::LanguageDispatcher dispatcher;
};

TEST_F(Translation, TheModuleCarriesItsSpanishAndEnglishTexts)
{
    EXPECT_TRUE(QFile::exists(":/i18n/pesagemdesossa_es.qm"));
    EXPECT_TRUE(QFile::exists(":/i18n/pesagemdesossa_en.qm"));
}

TEST_F(Translation, LanguageThreeShowsTheEnglishTextsOfAnOpenForm)
{
    TF_DetailGrid5 form;
    form.show();
    EXPECT_EQ(form.B_Novo->text(), "&Novo");
    EXPECT_EQ(ids(form, "IDS_0"), "Deseja excluir registro?");

    switchTo(3);
    EXPECT_EQ(form.B_Novo->text(), "&New");
    EXPECT_EQ(form.B_Grava->toolTip(), "Save and close the screen");
    EXPECT_EQ(form.Sair1->text(), "E&xit");
    EXPECT_EQ(ids(form, "IDS_0"), "Do you delete record?");
    EXPECT_EQ(ids(form, "IDS_1"), "Do you save record?");

    TF_DetailGrid5 later; // created after the switch
    EXPECT_EQ(later.B_Grava->text(), "&Save");

    switchTo(1);
    EXPECT_EQ(form.B_Novo->text(), "&Novo");
    EXPECT_EQ(ids(form, "IDS_1"), "Dados alterados. Deseja gravar o registro?");
}

TEST_F(Translation, SpanishReachesTheFormsAndQtsOwnTexts)
{
    TF_DetailGrid5 form; // hidden forms follow as well
    switchTo(2);
    EXPECT_EQ(form.B_Novo->text(), "&Nuevo");
    EXPECT_EQ(form.B_Sair->toolTip(), "Cerrar la ventana");
    EXPECT_EQ(ids(form, "IDS_1"), "Desea gravar el registro?");
    EXPECT_EQ(yesText(), "&Sí");
}

TEST_F(Translation, ThePrintingFormFollowsTheLanguage)
{
    TF_Print_Form5 form;
    switchTo(2);
    EXPECT_EQ(form.B_Visualiza->text(), "&Ver");
    EXPECT_EQ(form.B_Sair->text(), "&Salir");
    switchTo(3);
    EXPECT_EQ(form.B_Visualiza->text(), "&View");
    EXPECT_EQ(form.B_Imprime->text(), "&Print");
    EXPECT_EQ(form.B_Envia->text(), "&Send");
    EXPECT_EQ(form.B_Sair->text(), "E&xit");
    switchTo(1);
    EXPECT_EQ(form.B_Visualiza->toolTip(), "Exibir o relatório em vídeo");
}
