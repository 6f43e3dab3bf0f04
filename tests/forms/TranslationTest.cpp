// The translated forms follow the language dispatcher: the compiled Spanish and English texts
// are in the module, a form already open re-translates its captions, hints and message texts,
// a form created later starts in the active language, and Qt's own texts follow too. Every text
// the sources hand to translation has a finished Spanish and English entry.
#include "forms/FormTestSupport.h"
#include "forms/TF_DetailGrid5.h"
#include "forms/TF_Print_Form5.h"
#include "shared/LanguageDispatcher.h"
#include "support/TranslationFiles.h"

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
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

// The .ts files are the source of truth: every message of both is finished, both carry the same
// messages, and every literal text the sources hand to tr(), QT_TR_NOOP, translate() or
// QT_TRANSLATE_NOOP has its entry (in the context the call names, where it names one).
TEST(TranslationFiles, EveryTextTheSourcesTranslateHasAFinishedSpanishAndEnglishEntry)
{
    using namespace translationtest;
    QSet<QString> chaves[2], fontes[2];
    const QString linguas[] = {QStringLiteral("es"), QStringLiteral("en")};
    for (int l = 0; l < 2; ++l) {
        const QList<TsMessage> mensagens = leTs(arquivoTs(linguas[l]));
        ASSERT_GT(mensagens.size(), 300) << linguas[l].toStdString();
        for (const TsMessage &m : mensagens) {
            EXPECT_TRUE(m.type.isEmpty() && !m.translation.trimmed().isEmpty())
                << linguas[l].toStdString() << " " << m.context.toStdString() << ": \""
                << m.source.toStdString() << "\" is " << m.type.toStdString() << " \""
                << m.translation.toStdString() << "\"";
            chaves[l].insert(m.context + u'\n' + m.source);
            fontes[l].insert(m.source);
        }
    }
    EXPECT_EQ(chaves[0], chaves[1]) << "Spanish and English carry different messages";

    const QList<TextoTraduzivel> textos = textosDasFontes(QStringLiteral(TRANSLATION_SOURCES_DIR));
    ASSERT_GT(textos.size(), 300) << "the scan of the sources finds the translated texts";
    for (const TextoTraduzivel &t : textos) {
        const bool achou = t.context.isEmpty() ? fontes[0].contains(t.source)
                                               : chaves[0].contains(t.context + u'\n' + t.source);
        EXPECT_TRUE(achou) << t.arquivo.toStdString() << ": no entry for "
                           << t.context.toStdString() << " \"" << t.source.toStdString() << "\"";
    }
}
