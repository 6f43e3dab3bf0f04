/*
 * Shows one large modal message in either of two layouts: Panel1 carries it as its caption above
 * Sim, Não or Ok, while pnlMsgLinhas wraps a longer text above an Ok of its own. For the first, a
 * caller uses setMensagem, then mostraOk or mostraSimNao, and then shows the dialog; Panel1's
 * buttons start hidden, so the second step is needed. ExibeMensagem carries out the second layout
 * from start to end. The caption decides between them at show time: if it is not blank, showEvent
 * takes the wrapped text away.
 */
#include "forms/TF_Mensagem.h"

#include "forms/KeyConsumer.h"

#include "forms/AlarmPlayer.h"
#include "forms/FormParts.h"
#include "shared/Guard.h"
#include "shared/Translation.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QShowEvent>
#include <QVBoxLayout>
#include <memory>

namespace forms {

// Does not own the window, which belongs to the ExibeMensagem call that set the pointer, so it
// must not be deleted through it or kept beyond that call.
TF_Mensagem *F_Mensagem = nullptr;

namespace {

const QColor kVermelho(191, 0, 0);

// Starts from the widget's current font, so the family and other attributes stay and only size and
// weight change.
void fonte(QWidget *w, int pontos, bool negrito = true)
{
    QFont f = w->font();
    f.setPointSize(pontos);
    f.setBold(negrito);
    w->setFont(f);
}

// Works on a copy of the widget's palette so the other roles survive; Panel1 keeps the Window
// colour given to it just before this is called.
void corTexto(QWidget *w, const QColor &cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, cor);
    w->setPalette(p);
}

} // namespace

TF_Mensagem::TF_Mensagem(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Mensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    resize(760, 222);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    QPalette menu = Panel1->palette();
    menu.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    Panel1->setPalette(menu);
    corTexto(Panel1, kVermelho);
    fonte(Panel1, 20);
    Panel1->setCaptionBottomMargin(44);
    auto *painel = new QVBoxLayout(Panel1);
    auto *dados = new QGridLayout();
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->hide();
    painel->addWidget(Label1);
    const QStringList rotulos{tr("Produto:"), tr("Número Caixa:"), tr("Peso Bruto:"), tr("Tara:"),
                              tr("Peso Líquido:")};
    // Addresses of the fields, so that the loop can create each label and store it in its member.
    // The three lists run in parallel: i = 3 pairs "Tara:" with Label9 and the object name
    // "Label9". A new row needs an entry in each list and a higher loop limit.
    QLabel **valores[] = {&Label5, &Label6, &Label7, &Label9, &Label11};
    const char *nomes[] = {"Label5", "Label6", "Label7", "Label9", "Label11"};
    for (int i = 0; i < 5; ++i) {
        auto *rotulo = new QLabel(rotulos.at(i), Panel1);
        // The heading label is stored in no field; Panel1 owns it, and showEvent reaches it
        // through findChildren.
        rotulo->hide();
        *valores[i] = new QLabel(Panel1);
        (*valores[i])->setObjectName(QString::fromLatin1(nomes[i]));
        corTexto(*valores[i], Qt::darkBlue);
        (*valores[i])->hide();
        dados->addWidget(rotulo, i, 0);
        dados->addWidget(*valores[i], i, 1);
    }
    painel->addLayout(dados);
    painel->addStretch(1);
    auto *botoes = new QHBoxLayout();
    botoes->addStretch(1);
    SpeedButton2 = criaBotaoRapido(Panel1, QStringLiteral("SpeedButton2"), tr("&Sim"));
    SpeedButton1 = criaBotaoRapido(Panel1, QStringLiteral("SpeedButton1"), tr("&Ok <F5>"));
    SpeedButton3 = criaBotaoRapido(Panel1, QStringLiteral("SpeedButton3"), tr("&Não"));
    for (QToolButton *b : {SpeedButton2, SpeedButton1, SpeedButton3}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumSize(120, 36);
        b->hide();
        botoes->addWidget(b);
    }
    botoes->addStretch(1);
    painel->addLayout(botoes);
    PlayerErro = new AlarmPlayer(this);

    pnlMsgLinhas = new QWidget(this);
    pnlMsgLinhas->setObjectName(QStringLiteral("pnlMsgLinhas"));
    auto *linhas = new QVBoxLayout(pnlMsgLinhas);
    lblPnlMsg = new QLabel(pnlMsgLinhas);
    lblPnlMsg->setObjectName(QStringLiteral("lblPnlMsg"));
    lblPnlMsg->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    lblPnlMsg->setWordWrap(true);
    corTexto(lblPnlMsg, kVermelho);
    fonte(lblPnlMsg, 20);
    btnOkMsg = criaBotaoRapido(pnlMsgLinhas, QStringLiteral("btnOkMsg"), tr("&Ok <F5>"));
    btnOkMsg->setToolButtonStyle(Qt::ToolButtonTextOnly);
    btnOkMsg->setMinimumSize(120, 36);
    linhas->addWidget(lblPnlMsg, 1);
    linhas->addWidget(btnOkMsg, 0, Qt::AlignHCenter);
    pnlMsgLinhas->hide();

    layout->addWidget(Panel1);
    layout->addWidget(pnlMsgLinhas);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // kept out of the menu (hidden) but bound to Esc, so that Esc does nothing
    Nao1 = criaItemMenu(this, nullptr, QStringLiteral("Nao1"), tr("&Não"),
                        QKeySequence(Qt::Key_Escape));
    auto *f5 = new QAction(this);
    f5->setShortcut(QKeySequence(Qt::Key_F5));
    addAction(f5);
    connect(f5, &QAction::triggered, this, [this] {
        consumeRestOfKey(Qt::Key_F5); // the F5 that answers never reaches the window below
        // click() works on a hidden button as long as it is enabled, so F5 also closes the wrapped
        // layout, where Panel1 and its buttons are not visible. Both Ok handlers end with mrOk, so
        // the result is the same.
        SpeedButton1->click();
    });

    shared::connectGuarded(SpeedButton1, &QToolButton::clicked, this,
                           [this](auto &&...) { SpeedButton1Click(); });
    shared::connectGuarded(SpeedButton2, &QToolButton::clicked, this,
                           [this](auto &&...) { SpeedButton2Click(); });
    shared::connectGuarded(SpeedButton3, &QToolButton::clicked, this,
                           [this](auto &&...) { SpeedButton3Click(); });
    shared::connectGuarded(btnOkMsg, &QToolButton::clicked, this,
                           [this](auto &&...) { btnOkMsgClick(); });
}

// Changes the font of Panel1 only, and makes it bold again through the default argument of fonte.
// The caption it sets is what makes showEvent choose the Panel1 layout.
void TF_Mensagem::setMensagem(const QString &texto, int tamanhoFonte)
{
    fonte(Panel1, tamanhoFonte);
    Panel1->setCaption(shared::translatedMessage(texto));
}

// Sets the state of all three buttons, as mostraSimNao does, so the two can be called in turn on
// one window without a button left over from the earlier call.
void TF_Mensagem::mostraOk()
{
    SpeedButton1->show();
    SpeedButton2->hide();
    SpeedButton3->hide();
}

void TF_Mensagem::mostraSimNao()
{
    SpeedButton1->hide();
    SpeedButton2->show();
    SpeedButton3->show();
}

void TF_Mensagem::SomErro()
{
    PlayerErro->play();
}

void TF_Mensagem::SpeedButton1Click()
{
    done(mrOk);
}

void TF_Mensagem::SpeedButton2Click()
{
    if (QWidget *foco = focusWidget())
        foco->clearFocus();
    done(mrOk);
}

void TF_Mensagem::SpeedButton3Click()
{
    if (QWidget *foco = focusWidget())
        foco->clearFocus();
    done(mrCancel);
}

void TF_Mensagem::btnOkMsgClick()
{
    done(mrOk);
}

void TF_Mensagem::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // A caption of spaces counts as none. With a real caption, the wrapped panel and every label
    // below Panel1 are hidden, leaving the caption and the chosen buttons. lblPnlMsg belongs to
    // pnlMsgLinhas, so this search does not touch it.
    if (!Panel1->caption().trimmed().isEmpty()) {
        pnlMsgLinhas->hide();
        for (QLabel *rotulo : Panel1->findChildren<QLabel *>())
            rotulo->hide();
    }
    SomErro();
}

void TF_Mensagem::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel))
        return; // the hidden "&Não" item takes Esc and does nothing
    // Enter answers a message that only has "&Ok <F5>", as F5 and the mouse do (never a
    // question: Sim and Não want the operator's choice).
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Repeats of a held Enter are left out, so a key still down from the screen before cannot
    // answer the message unread.
    if (enter && !event->isAutoRepeat()) {
        // The wrapped layout is tested first, since its Ok is the one in view there. For a
        // question both tests fail and ok stays null; Enter then goes to QDialog, which presses
        // only a default QPushButton, and these buttons are QToolButtons.
        QToolButton *ok = pnlMsgLinhas->isVisibleTo(this) ? btnOkMsg
                          : !SpeedButton1->isHidden()     ? SpeedButton1
                                                          : nullptr;
        if (ok) {
            // Called before the click, because the click ends the dialog and the rest of the key
            // stroke would come after that.
            consumeRestOfKey(event->key());
            ok->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void ExibeMensagem(const QString &texto, int tamanhoFonte)
{
    auto janela = std::make_unique<TF_Mensagem>();
    F_Mensagem = janela.get();
    // Clears F_Mensagem on every way out, exceptions included. It is declared after janela and so
    // destroyed before it, which means the pointer never refers to a deleted window. The
    // comparison matters when a second message opens during this one: F_Mensagem then no longer
    // points to this window, and the guard leaves it alone.
    struct Libera
    {
        TF_Mensagem *propria;
        ~Libera()
        {
            if (F_Mensagem == propria)
                F_Mensagem = nullptr;
        }
    } libera{janela.get()};
    // The caption must be empty, or showEvent would hide pnlMsgLinhas and with it the text set
    // below.
    janela->Panel1->setCaption({});
    janela->Panel1->hide();
    janela->pnlMsgLinhas->show();
    // Only the size is replaced; the bold weight set in the constructor stays.
    QFont f = janela->lblPnlMsg->font();
    f.setPointSize(tamanhoFonte);
    janela->lblPnlMsg->setFont(f);
    janela->lblPnlMsg->setText(shared::translatedMessage(texto));
    QCoreApplication::processEvents();
    janela->exec();
}

} // namespace forms
