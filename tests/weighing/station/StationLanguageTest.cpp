// The board, the station, the raw-material return screen with its reversal dialog and the
// second-copy dialog in Spanish and English: every caption, hint, title and column header they
// show is translated (or, where the word is the same in both languages, has its entry), and the
// station's messages reach the operator in the chosen language.
#include "forms/TF_Mensagem.h"
#include "forms/TNumEdit.h"
#include "labels/secondcopy/TF_Impressao2Via.h"
#include "shared/LanguageDispatcher.h"
#include "support/ModalHelpers.h"
#include "support/StationFixture.h"
#include "support/TranslationFiles.h"
#include "weighing/returns/TF_PesagemDesossaRetorno.h"
#include "weighing/returns/TF_PesagemDesossaRetornoEstorno.h"
#include "weighing/station/TF_PesagemDesossaDetalhe.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QToolButton>

using namespace boardtest;
using namespace weighing;

namespace {

// Labels that show the plant's data (names, numbers, descriptions, units), not captions.
bool mostraDados(const QString &nome)
{
    static const QSet<QString> dados = {QStringLiteral("txtTerminal"),
                                        QStringLiteral("txtOrdemProducao"),
                                        QStringLiteral("Label13"), QStringLiteral("Label16"),
                                        QStringLiteral("lblDescricaoProduto")};
    return dados.contains(nome) || nome.startsWith(u"lblUnidade") || nome.startsWith(u"lblKg");
}

// A widget's place in its window, the same each time the window is built.
QString caminho(const QWidget *w, const QWidget *janela)
{
    QStringList partes;
    for (const QWidget *p = w; p && p != janela; p = p->parentWidget()) {
        const QWidget *pai = p->parentWidget();
        const int indice = pai ? int(pai->children().indexOf(const_cast<QWidget *>(p))) : 0;
        partes.prepend(p->objectName().isEmpty()
                           ? QString::fromLatin1(p->metaObject()->className()) + u'#' +
                                 QString::number(indice)
                           : p->objectName());
    }
    return partes.join(u'/');
}

// Every text the window shows: its title, and of each visible widget its caption, group title,
// hint and (of a grid) its visible column headers.
QMap<QString, QString> textosVisiveis(const QWidget *janela)
{
    QMap<QString, QString> textos;
    textos.insert(QStringLiteral("title"), janela->windowTitle());
    for (const QWidget *w : janela->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(janela) || mostraDados(w->objectName()))
            continue;
        const QString onde = caminho(w, janela);
        if (auto *l = qobject_cast<const QLabel *>(w))
            textos.insert(onde, l->text());
        if (auto *b = qobject_cast<const QAbstractButton *>(w))
            textos.insert(onde, b->text());
        if (auto *g = qobject_cast<const QGroupBox *>(w))
            textos.insert(onde + QStringLiteral(":title"), g->title());
        if (!w->toolTip().isEmpty())
            textos.insert(onde + QStringLiteral(":hint"), w->toolTip());
        if (auto *v = qobject_cast<const QTableView *>(w); v && v->model())
            for (int c = 0; c < v->model()->columnCount(); ++c)
                if (!v->isColumnHidden(c))
                    textos.insert(onde + QStringLiteral(":column") + QString::number(c),
                                  v->model()->headerData(c, Qt::Horizontal).toString());
    }
    return textos;
}

} // namespace

class StationLanguage : public StationScreen
{
protected:
    void TearDown() override
    {
        estacao.reset();
        board.reset();
        idioma(1);
        StationScreen::TearDown();
    }
    void idioma(int lingua)
    {
        dispatcher.setActiveLanguage(lingua);
        QCoreApplication::sendPostedEvents();
    }
    static void junta(QMap<QString, QString> &textos, const QString &tela, const QWidget *janela)
    {
        const QMap<QString, QString> daJanela = textosVisiveis(janela);
        for (auto it = daJanela.cbegin(); it != daJanela.cend(); ++it)
            textos.insert(tela + u'/' + it.key(), it.value());
    }
    // The texts of the board, the station, the return screen (closed, then with its weighing
    // open) with its reversal dialog, and the second-copy dialog, opened afresh in the active
    // language.
    QMap<QString, QString> textosDasTelas(qint64 ordem)
    {
        abre(ordem);
        QMap<QString, QString> textos;
        junta(textos, QStringLiteral("board"), board.get());
        junta(textos, QStringLiteral("station"), estacao.get());
        quandoModal([&](QWidget *w) {
            auto *tela = qobject_cast<returns::TF_PesagemDesossaRetorno *>(w);
            ASSERT_NE(tela, nullptr) << w->objectName().toStdString();
            junta(textos, QStringLiteral("return"), tela);
            // The order has no weighing yet: its product is not offered, and the operator is told.
            QString aviso;
            respondeMensagem(&aviso, QMessageBox::Ok, tela);
            tela->btnAbrirPesagem->click();
            textos.insert(QStringLiteral("return-open/warning"), aviso);
            junta(textos, QStringLiteral("return-open"), tela);
            returns::TF_PesagemDesossaRetornoEstorno estorno(*tela);
            junta(textos, QStringLiteral("return-reversal"), &estorno);
            tela->B_Sair->click();
        });
        estacao->btnRetornarMateriaPrima->click();
        labels::TF_Impressao2Via segundaVia(estacao.get(), login.get());
        junta(textos, QStringLiteral("second-copy"), &segundaVia);
        return textos;
    }
    // A line that weighs raw material back: the station offers its return screen.
    void comRetorno()
    {
        exec(QString("UPDATE kolva_pcp.linha_producao SET utiliza_retorno_materia_prima = 1"
                     " WHERE id_linha_producao = %1")
                 .arg(linha));
    }
    shared::LanguageDispatcher dispatcher;
};

TEST_F(StationLanguage, EveryCaptionOfTheBoardTheStationAndTheirDialogsIsSpanishOrEnglish)
{
    using namespace translationtest;
    static const QRegularExpression letra(QStringLiteral("\\p{L}"));
    linhaEOperador("B");
    comRetorno();
    const qint64 ordem = novaOrdem();
    const QMap<QString, QString> portugues = textosDasTelas(ordem);
    ASSERT_GT(portugues.size(), 60) << "the board and the station show their captions";
    // The caption of the one widget whose place matches `padrao`.
    const auto legenda = [&portugues](const char *padrao) {
        const QStringList achados = portugues.keys().filter(QRegularExpression(padrao));
        return achados.size() == 1 ? portugues.value(achados.first()) : achados.join(u',');
    };
    EXPECT_EQ(legenda("^station/.*B_Confirma$"), "F5 - &Confirma");
    EXPECT_EQ(legenda("^return-open/.*btnAbrirPesagem$"), "F1-E&ncerrar Pesagem");
    EXPECT_EQ(legenda("^return-reversal/title$"), "Estorno Pesagem");
    EXPECT_EQ(legenda("^second-copy/title$"), "Impressão Segunda Via ");
    const std::pair<int, QString> linguas[] = {{2, QStringLiteral("es")},
                                               {3, QStringLiteral("en")}};
    for (const auto &[lingua, codigo] : linguas) {
        SCOPED_TRACE(codigo.toStdString());
        // Words the same in both languages ("Manual", "Terminal") count where their entry exists.
        QSet<QString> iguais;
        for (const TsMessage &m : leTs(arquivoTs(codigo)))
            if (m.type.isEmpty() && m.translation == m.source)
                iguais.insert(m.source);
        idioma(lingua);
        const QMap<QString, QString> traduzidos = textosDasTelas(ordem);
        EXPECT_EQ(traduzidos.keys(), portugues.keys()) << "the same widgets show in every language";
        int traduzidas = 0;
        for (auto it = portugues.cbegin(); it != portugues.cend(); ++it) {
            const QString &fonte = it.value();
            if (!fonte.contains(letra))
                continue; // numbers and weights
            const QString texto = traduzidos.value(it.key());
            if (texto != fonte)
                ++traduzidas;
            else
                EXPECT_TRUE(iguais.contains(fonte))
                    << it.key().toStdString() << " still reads \"" << fonte.toStdString() << "\"";
        }
        EXPECT_GT(traduzidas, 40);
        idioma(1);
    }
}

// In English the operator reads the station's messages, questions, notices and keys in English.
TEST_F(StationLanguage, InEnglishTheStationSpeaksEnglish)
{
    linhaEOperador("B");
    const qint64 ordem = novaOrdem();
    idioma(3);
    TF_PesagemDesossaDetalhe &e = abre(ordem);
    EXPECT_EQ(e.windowTitle(), "Production Entry Details");
    EXPECT_EQ(e.B_Confirma->text(), "F5 - &Confirm");
    EXPECT_EQ(board->windowTitle(), "Production Entry");

    // A refusal in the large message window.
    QString mensagem;
    respondeMensagemGrande(&mensagem);
    e.NumEdit1->setValue(-1);
    e.NumEdit1Exit();
    EXPECT_EQ(mensagem, "The trolley tare cannot be less than zero!");

    // F10 asks before reversing; a second F10 meanwhile is told, with the reversal named.
    QString pergunta, titulo, ocupada;
    quandoModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr);
        pergunta = box->text();
        titulo = box->windowTitle();
        e.SpeedButton11Click();
        ocupada = e.lblOcupada->text();
        box->button(QMessageBox::No)->click();
    });
    e.SpeedButton11Click();
    EXPECT_EQ(pergunta, "Do you want to reverse the last weighing?");
    EXPECT_EQ(titulo, "Confirmation");
    EXPECT_EQ(ocupada, "Please wait: the reversal is still in progress.");
    // F1's caption is the key's state: in English it still opens and closes the weighing.
    EXPECT_TRUE(e.SpeedButton10->text() == "F1-&Open" || e.SpeedButton10->text() == "F1-Clos&e")
        << e.SpeedButton10->text().toStdString();
}
