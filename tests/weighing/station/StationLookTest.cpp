// How the station reads on the floor (offscreen, opened from a real board on the real server, as
// an operator): a disabled key looks different from an enabled one, every visible key either acts
// or says why not, every key reads whole at the station's window sizes, and the F5 that answers a
// refusal is spent on it, never confirming again.
#include "support/StationFixture.h"

#include "forms/TF_Mensagem.h"
#include "support/ModalHelpers.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace boardtest;
using namespace weighing;

namespace {

class StationLook : public StationScreen
{
protected:
    QImage imagem(QWidget *w) { return w->grab().toImage(); }
    QString motivo() const
    {
        return estacao->lblMotivoTecla->isVisibleTo(estacao.get()) ? estacao->lblMotivoTecla->text()
                                                                   : QString();
    }
};

} // namespace

TEST_F(StationLook, DisabledKeysLookDisabled)
{
    linhaEOperador("B");
    TF_PesagemDesossaDetalhe &e = abre(novaOrdem());
    // F1 with its own colours, and two plain keys of the station.
    for (QToolButton *b : {e.SpeedButton10, e.B_Confirma, e.SpeedButton11}) {
        SCOPED_TRACE(b->objectName().toStdString());
        b->setEnabled(true);
        const QImage habilitada = imagem(b);
        b->setEnabled(false);
        EXPECT_NE(imagem(b), habilitada) << "a disabled key must not look like an enabled one";
    }
    // The base forms' buttons too: the board's "&Imprime".
    QToolButton *imprime = board->findChild<QToolButton *>(QStringLiteral("b_imprime"));
    ASSERT_NE(imprime, nullptr);
    imprime->setEnabled(true);
    const QImage habilitado = imagem(imprime);
    imprime->setEnabled(false);
    EXPECT_NE(imagem(imprime), habilitado);
}

TEST_F(StationLook, EveryVisibleKeyActsOrSaysWhyNot)
{
    linhaEOperador("B");
    TF_PesagemDesossaDetalhe &e = abre(novaOrdem());
    int indisponiveis = 0;
    for (QToolButton *b : e.ToolBar1->findChildren<QToolButton *>()) {
        if (!b->isVisibleTo(&e) || b->isEnabled())
            continue;
        ++indisponiveis;
        EXPECT_FALSE(b->toolTip().trimmed().isEmpty())
            << b->objectName().toStdString() << " is disabled and does not say why";
    }
    EXPECT_GE(indisponiveis, 2); // at least F5 and F10 at show

    // The key pressed on a disabled function says why on the status line.
    ASSERT_FALSE(e.SpeedButton11->isEnabled()); // an order without weighings
    tecla(Qt::Key_F10);
    EXPECT_EQ(motivo(), "A ordem ainda não tem pesagens para estornar.");
    ASSERT_FALSE(e.B_Confirma->isEnabled());
    tecla(Qt::Key_F5);
    EXPECT_EQ(motivo(), "Não há peso novo para confirmar: espere o peso estável da peça.");
    EXPECT_EQ(e.B_Confirma->toolTip(), motivo());
    // A key that acts clears it.
    tecla(Qt::Key_F7);
    EXPECT_EQ(QApplication::focusWidget(), e.Edit2);
    EXPECT_EQ(motivo(), QString());

    // Enabled again, a key drops its reason.
    e.B_Confirma->setEnabled(true);
    EXPECT_EQ(e.B_Confirma->toolTip(), QString());
}

// With every optional key shown (production stops, raw-material returns, a serial reader) and F1
// in either caption, each key is at least as wide as its whole caption needs, inside the window
// (which the keys do not widen past the screen) and clear of the others.
TEST_F(StationLook, EveryKeyShowsItsWholeCaptionAtTheStationsSizes)
{
    linhaEOperador("B");
    exec(QString("UPDATE kolva_pcp.linha_producao SET utiliza_retorno_materia_prima = 1"
                 " WHERE id_linha_producao = %1")
             .arg(linha));
    exec("UPDATE kolva_pcp.parametros SET utiliza_controle_paradas = 1");
    TF_PesagemDesossaDetalhe &e = abre(novaOrdem());
    e.btnLeitor->show();
    ASSERT_TRUE(e.b_parar->isVisibleTo(&e));
    ASSERT_TRUE(e.btnRetornarMateriaPrima->isVisibleTo(&e));

    const QSize tamanhos[] = {{1280, 1024}, {1366, 768}, {1920, 1080}};
    for (const QSize &tamanho : tamanhos) {
        for (const char *f1 : {"F1-&Abrir", "F1-E&ncerrar"}) {
            SCOPED_TRACE(QString("%1x%2, %3")
                             .arg(tamanho.width())
                             .arg(tamanho.height())
                             .arg(f1)
                             .toStdString());
            e.SpeedButton10->setText(QString::fromUtf8(f1));
            e.setWindowState(Qt::WindowNoState);
            e.resize(tamanho);
            QApplication::processEvents();
            ASSERT_EQ(e.width(), tamanho.width()) << "the keys need a window wider than the screen";
            ASSERT_EQ(e.height(), tamanho.height());
            QList<QRect> ocupados;
            int teclas = 0;
            for (QToolButton *b : e.ToolBar1->findChildren<QToolButton *>()) {
                if (!b->isVisibleTo(&e))
                    continue;
                ++teclas;
                const QString legenda = b->text().remove(u'&');
                const QRect lugar(b->mapTo(&e, QPoint(0, 0)), b->size());
                EXPECT_GE(b->width(), b->sizeHint().width()) << legenda.toStdString() << " is cut";
                EXPECT_GT(b->width(), b->fontMetrics().horizontalAdvance(legenda))
                    << legenda.toStdString() << " is cut";
                EXPECT_TRUE(e.rect().contains(lugar))
                    << legenda.toStdString() << " lies outside the window";
                for (const QRect &outro : std::as_const(ocupados))
                    EXPECT_FALSE(outro.intersects(lugar))
                        << legenda.toStdString() << " lies over another key";
                ocupados.append(lugar);
            }
            EXPECT_EQ(teclas, 19); // F1 to F11, Alt+F10, Alt+F12, five tools and "Sair"
        }
    }
}

// A held F5 that acknowledges a refusal is spent on it: its repeats reach no confirmation, and
// only a new press confirms again.
TEST_F(StationLook, TheF5ThatClosesARefusalDoesNotConfirm)
{
    linhaEOperador("M");
    const qint64 ordem = novaOrdem();
    exec("UPDATE kolva_pcp.ordem_producao SET sobra = 1"); // any product will do
    TF_PesagemDesossaDetalhe &e = abre(ordem);
    e.Edit3->setText(QString::number(produto.code));
    e.SpeedButton10->setEnabled(true);
    e.SpeedButton10->click(); // manual entry
    ASSERT_TRUE(e.B_Confirma->isEnabled());
    e.Edit2->setText(QStringLiteral("20.000"));
    exec(QString("UPDATE kolva_pcp.tabela_pcp SET situacao = 'C' WHERE id_tabela_pcp = %1")
             .arg(tabela));

    int recusas = 0;
    QString texto;
    const auto repeticao = [](QWidget *alvo, QEvent::Type tipo) {
        QKeyEvent ev(tipo, Qt::Key_F5, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(alvo, &ev);
    };
    quandoModal([&](QWidget *w) {
        auto *m = qobject_cast<forms::TF_Mensagem *>(w);
        ASSERT_NE(m, nullptr);
        ++recusas;
        texto = m->Panel1->caption();
        // The window the operator sees on top is the active one, where its F5 acts.
        QApplication::setActiveWindow(m);
        ASSERT_TRUE(QTest::qWaitForWindowActive(m));
        QTest::keyPress(m, Qt::Key_F5); // pressed and held
    });
    tecla(Qt::Key_F5);
    ASSERT_EQ(recusas, 1);
    EXPECT_EQ(texto, "Operação não Permitida! Ordem de Produção já conclúida! ");
    // The key is still down: its repeats reach the station, then it goes up.
    QWidget *alvo = QApplication::focusWidget() ? QApplication::focusWidget() : estacao.get();
    for (int i = 0; i < 3; ++i) {
        repeticao(alvo, QEvent::KeyRelease);
        repeticao(alvo, QEvent::KeyPress);
    }
    QTest::keyRelease(alvo, Qt::Key_F5);
    QApplication::processEvents();
    EXPECT_EQ(recusas, 1) << "the F5 that closed the refusal confirmed again";

    // A new press is a new confirmation, refused again; Enter acknowledges it as well.
    quandoModal([&](QWidget *w) {
        ++recusas;
        QTest::keyClick(w, Qt::Key_Return);
    });
    tecla(Qt::Key_F5);
    EXPECT_EQ(recusas, 2);
    EXPECT_EQ(scalar(QString("SELECT count(*) FROM kolva_pec.pesagem_desossa"
                             " WHERE id_ordem_producao = %1")
                         .arg(ordem))
                  .toLongLong(),
              0);
}
