/*
 * Asks a question in a frameless modal window with three answers on one red-lettered panel, and
 * sounds an alarm as it appears. An answer leaves by two routes: the click stores its code in
 * resultado and then ends the dialog through done(). Sim and OK both end with mrOk, so only
 * resultado tells them apart. Neither the question text nor the choice of buttons is made in this
 * code, so both have to be set on Label1 and the buttons before the window is shown.
 */
#include "forms/TF_ImpressaoEtiquetasMensagem.h"

#include "forms/AlarmPlayer.h"
#include "forms/FormParts.h"
#include "shared/Guard.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QShowEvent>
#include <QVBoxLayout>

namespace forms {

TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasMensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    resize(896, 130);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    QPalette cores = Panel1->palette();
    // The background takes the application's button colour instead of a fixed one, while the red
    // WindowText is the colour for text on the panel.
    cores.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    cores.setColor(QPalette::WindowText, QColor(191, 0, 0));
    Panel1->setPalette(cores);
    QFont f = Panel1->font();
    f.setPointSize(16);
    f.setBold(true);
    Panel1->setFont(f);
    auto *painel = new QVBoxLayout(Panel1);
    painel->setContentsMargins(10, 10, 10, 6);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    Label1->setWordWrap(true);
    // The same font object is used again, so Label1 is also bold, at 18 points, while the panel
    // itself stays at 16.
    f.setPointSize(18);
    Label1->setFont(f);
    painel->addWidget(Label1, 1);
    auto *botoes = new QHBoxLayout();
    botoes->addStretch(1);
    SpeedButton2 = criaBotaoRapido(Panel1, QStringLiteral("SpeedButton2"), tr("&Sim"));
    SpeedButton3 = criaBotaoRapido(Panel1, QStringLiteral("SpeedButton3"), tr("&Não"));
    SpeedButton1 = criaBotaoRapido(Panel1, QStringLiteral("SpeedButton1"), tr("&OK"));
    for (QToolButton *b : {SpeedButton2, SpeedButton3, SpeedButton1}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumSize(100, 30);
        botoes->addWidget(b);
    }
    botoes->addStretch(1);
    painel->addLayout(botoes);
    layout->addWidget(Panel1);
    PlayerErro = new AlarmPlayer(this);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Nao1 = criaItemMenu(this, nullptr, QStringLiteral("Nao1"), tr("&Não"),
                        QKeySequence(Qt::Key_Escape));

    shared::connectGuarded(SpeedButton2, &QToolButton::clicked, this,
                           [this](auto &&...) { SpeedButton2Click(); });
    shared::connectGuarded(SpeedButton3, &QToolButton::clicked, this,
                           [this](auto &&...) { SpeedButton3Click(); });
    shared::connectGuarded(SpeedButton1, &QToolButton::clicked, this,
                           [this](auto &&...) { SpeedButton1Click(); });
    // Esc runs the same handler as the No button and so leaves mrNo in resultado; QDialog's own
    // handling of Esc would reject the window without touching resultado.
    shared::connectGuarded(Nao1, &QAction::triggered, this,
                           [this](auto &&...) { SpeedButton3Click(); });
}

void TF_ImpressaoEtiquetasMensagem::SomErro()
{
    PlayerErro->play();
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton2Click()
{
    // A control that holds the focus loses it, and handles that loss, before the dialog ends.
    // There may be no such control, hence the test.
    if (QWidget *foco = focusWidget())
        foco->clearFocus();
    // Stored before done(), because done() makes exec() return and the answer must be in place by
    // then.
    resultado = mrYes;
    done(mrOk);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton3Click()
{
    if (QWidget *foco = focusWidget())
        foco->clearFocus();
    resultado = mrNo;
    done(mrCancel);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton1Click()
{
    resultado = mrOk;
    done(mrOk);
}

void TF_ImpressaoEtiquetasMensagem::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; only a show requested by the program sounds the alarm.
    if (!event->spontaneous())
        SomErro();
}

} // namespace forms
