/*
 * Keeps a refused weight on screen until the operator cancels or a supervisor's login releases it.
 * The outcome is the flag Cancelou: FormShow clears it, closing the window sets it, and
 * B_ContinuarClick clears it again as it finishes. The base class only lays out the screen, while
 * the derived one connects the buttons and runs the login, a function held once and shared by all
 * windows. GravaLog is optional and is tested before each call.
 */
#include "forms/TF_MensagensPesagemDesossa.h"

#include "forms/AlarmPlayer.h"
#include "forms/FormParts.h"
#include "forms/KeyConsumer.h"
#include "shared/Guard.h"

#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace forms {
namespace {

// Created on the first call, so the login can be installed at any point of the start-up, even from
// a static initialiser elsewhere. An empty function means that none is installed.
TF_MensagensPesagemDesossa::LoginLiberacao &loginInstalado()
{
    static TF_MensagensPesagemDesossa::LoginLiberacao login;
    return login;
}

} // namespace

TCF_MensagensPesagemDesossa::TCF_MensagensPesagemDesossa(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("CF_MensagensPesagemDesossa"));
    setWindowTitle(tr("Mensagem"));
    Panel_ToolBar->hide();
    resize(760, 300);

    auto *layout = new QVBoxLayout(clientArea());
    Label1 = new QLabel(clientArea());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    QPalette vermelho = Label1->palette();
    vermelho.setColor(QPalette::WindowText, QColor(191, 0, 0));
    Label1->setPalette(vermelho);
    QFont f = Label1->font();
    f.setPointSize(28);
    f.setBold(true);
    Label1->setFont(f);
    layout->addWidget(Label1, 1);

    auto *botoes = new QHBoxLayout();
    botoes->addStretch(1);
    B_Continuar = criaBotaoRapido(clientArea(), QStringLiteral("B_Continuar"), tr("&Continuar"),
                                  tr("Liberação para Aceitar o Peso"));
    B_Cancelar = criaBotaoRapido(clientArea(), QStringLiteral("B_Cancelar"), tr("Cancela&r"),
                                 tr("Fecha a Janela"));
    // The bold font of the message is used again, smaller, for the two buttons.
    f.setPointSize(18);
    for (QToolButton *b : {B_Continuar, B_Cancelar}) {
        b->setFont(f);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumSize(200, 48);
        botoes->addWidget(b);
    }
    botoes->addStretch(1);
    layout->addLayout(botoes);
    PlayerErro = new AlarmPlayer(this);
}

void TCF_MensagensPesagemDesossa::Sair1Click()
{
    // Esc does nothing here: the operator answers with one of the buttons.
}

void TCF_MensagensPesagemDesossa::SomErro()
{
    PlayerErro->play();
}

TF_MensagensPesagemDesossa::TF_MensagensPesagemDesossa(QWidget *parent)
    : TCF_MensagensPesagemDesossa(parent)
{
    setObjectName(QStringLiteral("F_MensagensPesagemDesossa"));
    shared::connectGuarded(B_Continuar, &QToolButton::clicked, this,
                           [this](auto &&...) { B_ContinuarClick(); });
    shared::connectGuarded(B_Cancelar, &QToolButton::clicked, this,
                           [this](auto &&...) { B_CancelarClick(); });
    // A refusal without a release (no "&Continuar") is acknowledged with Enter or F5 as well; the
    // key is spent on it and never reaches the station below.
    for (int tecla : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_F5)}) {
        // Return on the main keyboard and Enter on the keypad are different keys to Qt, so each
        // gets its own action. Without auto-repeat, holding the key down does not trigger it
        // again.
        auto *reconhece = new QAction(this);
        reconhece->setShortcut(QKeySequence(tecla));
        reconhece->setAutoRepeat(false);
        addAction(reconhece);
        shared::connectGuarded(reconhece, &QAction::triggered, this, [this, tecla] {
            // isHidden() is true only if the button itself was hidden, so these keys answer just
            // when the caller has hidden B_Continuar. While a release is on offer they do nothing.
            if (!B_Continuar->isHidden())
                return;
            consumeRestOfKey(tecla);
            B_Cancelar->click();
        });
    }
}

void TF_MensagensPesagemDesossa::setLoginLiberacao(LoginLiberacao login)
{
    // Replaces any login installed before, for windows already created as well; passing an empty
    // function removes it.
    loginInstalado() = std::move(login);
}

bool TF_MensagensPesagemDesossa::temLoginLiberacao()
{
    return bool(loginInstalado());
}

std::optional<QString> TF_MensagensPesagemDesossa::executaLoginLiberacao()
{
    // Works on a copy, so that installing another login while this one is on screen does not
    // destroy the function being run.
    const LoginLiberacao login = loginInstalado();
    if (!login) {
        qWarning("pesagemdesossa: the release login is not installed; the weight stays refused");
        return std::nullopt;
    }
    return login(this);
}

void TF_MensagensPesagemDesossa::FormShow()
{
    TCF_MensagensPesagemDesossa::FormShow();
    // The same window can be shown again, and an earlier refusal must not carry over to the next
    // weight.
    Cancelou = false;
}

void TF_MensagensPesagemDesossa::B_ContinuarClick()
{
    // Its destructor runs last, and the order matters: close() calls closeEvent, which sets
    // Cancelou to true, and only then does the guard set it back to false. A released weight
    // therefore ends with false.
    struct Libera
    {
        TF_MensagensPesagemDesossa *janela;
        ~Libera() { janela->Cancelou = false; } // also after a refused login
    } libera{this};
    if (const std::optional<QString> supervisor = executaLoginLiberacao()) {
        if (GravaLog)
            GravaLog(*supervisor);
        close();
    }
}

void TF_MensagensPesagemDesossa::B_CancelarClick()
{
    Cancelou = true;
    close();
    if (GravaLog)
        GravaLog(QString());
}

void TF_MensagensPesagemDesossa::closeEvent(QCloseEvent *event)
{
    // Makes refusal the default for any way of closing, not just the Cancelar button; only the
    // guard in B_ContinuarClick undoes it.
    Cancelou = true;
    TCF_MensagensPesagemDesossa::closeEvent(event);
}

} // namespace forms
