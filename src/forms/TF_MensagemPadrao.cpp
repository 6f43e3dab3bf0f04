/*
 * Shows a modal message with ordinary push buttons and gives the answer as the result of exec():
 * mrOk, mrYes or mrNo. MostraMensagemPadrao is the ready-made route: it builds the window on the
 * stack, fills it, leaves only Ok and blocks until it is closed. Text, font and DisparaSomErro
 * have to be set before exec(), because showEvent reads the flag as the window appears. That
 * function returns nothing, so a question with Sim and Não has to use the class directly and read
 * the result.
 */
#include "forms/TF_MensagemPadrao.h"

#include "forms/AlarmPlayer.h"
#include "forms/FormParts.h"
#include "shared/Translation.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace forms {

TF_MensagemPadrao::TF_MensagemPadrao(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_MensagemPadrao"));
    setWindowTitle(tr("Mensagem"));
    // CustomizeWindowHint with only the title hint gives a title bar without a close button, which
    // leaves the buttons below as the way to answer.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    setModal(true);
    resize(710, 295);
    auto *layout = new QVBoxLayout(this);
    pnlMsg = new QFrame(this);
    pnlMsg->setObjectName(QStringLiteral("pnlMsg"));
    auto *painel = new QVBoxLayout(pnlMsg);
    lblMsg = new QLabel(pnlMsg);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    painel->addWidget(lblMsg);
    layout->addWidget(pnlMsg, 1);

    auto *botoes = new QHBoxLayout();
    botoes->addStretch(1);
    btnOk = new QPushButton(tr("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnSim = new QPushButton(tr("&Sim"), this);
    btnSim->setObjectName(QStringLiteral("btnSim"));
    btnNao = new QPushButton(tr("&Não"), this);
    btnNao->setObjectName(QStringLiteral("btnNao"));
    for (QPushButton *b : {btnOk, btnSim, btnNao})
        botoes->addWidget(b);
    botoes->addStretch(1);
    layout->addLayout(botoes);
    PlayerErro = new AlarmPlayer(this);

    connect(btnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(btnSim, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(btnNao, &QPushButton::clicked, this, [this] { done(mrNo); });
}

void TF_MensagemPadrao::SomErro()
{
    PlayerErro->play();
}

void TF_MensagemPadrao::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (DisparaSomErro)
        SomErro();
    // Handles the events already queued, such as paints, while the show is still in progress.
    QCoreApplication::processEvents();
}

void TF_MensagemPadrao::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel))
        return; // no cancel button: Esc answers nothing
    // The remaining keys keep QDialog's behaviour, so Enter presses the default push button.
    QDialog::keyPressEvent(event);
}

void MostraMensagemPadrao(const QString &texto, int tamanhoFonte, bool disparaSomErro)
{
    TF_MensagemPadrao janela;
    QFont f = janela.lblMsg->font();
    f.setPointSize(tamanhoFonte);
    janela.lblMsg->setFont(f);
    // A fixed text is translated as it is written (its entry keeps its spaces and line breaks),
    // else trimmed; the window shows it trimmed.
    const QString traduzido = shared::translatedMessage(texto);
    // An unchanged result is taken to mean that the exact text has no entry. For " Erro " without
    // one, "Erro" is looked up instead; if " Erro " does have an entry, that entry is used. The
    // outer trim applies to both cases.
    janela.lblMsg->setText(
        (traduzido != texto ? traduzido : shared::translatedMessage(texto.trimmed())).trimmed());
    janela.DisparaSomErro = disparaSomErro;
    janela.btnOk->show();
    janela.btnSim->hide();
    janela.btnNao->hide();
    janela.exec();
}

} // namespace forms
