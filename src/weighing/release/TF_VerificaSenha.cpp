/*
 * Asks for a user name and password and stays open for another try when they release nothing. Each
 * showing refills the name and resets Conectou; key presses in the two boxes pass through
 * eventFilter, which moves the focus on or clicks SpeedButton2. SpeedButton2Click then logs in on
 * the second session and either closes the dialog with Conectou set or tells the user why not.
 */
#include "weighing/release/TF_VerificaSenha.h"

#include "forms/FormParts.h"
#include "forms/MessageBoxes.h"
#include "shared/Guard.h"
#include "shared/SharedRoutines.h"
#include "weighing/release/TF_LoginLiberacaoPesagemDesossa.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>

namespace weighing {

TF_VerificaSenha::TF_VerificaSenha(QWidget *parent)
    : TF_VerificaSenha(forms::baseDeDados(nullptr), parent)
{
}

// Query1 is built from the parameter `main`, not from m_main: m_main is declared after it in the
// class, so that reference is not bound yet when Query1 is initialised.
TF_VerificaSenha::TF_VerificaSenha(db::Database &main, QWidget *parent)
    : forms::TFilter5(parent), Query1(main, QStringLiteral("SELECT /*PRG #4760*/ 'X' DUMMY")),
      m_main(main)
{
    setObjectName(QStringLiteral("F_VerificaSenha"));
    setWindowTitle(tr("Login"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setKeyPreview(false);

    auto *grade = new QGridLayout(clientArea());
    grade->setContentsMargins(12, 12, 12, 12);
    Image1 = new QLabel(clientArea());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));
    Label1 = new QLabel(tr("Digite o nome do usuário e a senha"), clientArea());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(tr("Usuário"), clientArea());
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(tr("Senha"), clientArea());
    Label3->setObjectName(QStringLiteral("Label3"));
    Usuario = new QLineEdit(clientArea());
    Usuario->setObjectName(QStringLiteral("Usuario"));
    Senha = new QLineEdit(clientArea());
    Senha->setObjectName(tr("Senha"));
    Senha->setEchoMode(QLineEdit::Password);
    grade->addWidget(Image1, 0, 0, 3, 1, Qt::AlignTop);
    grade->addWidget(Label1, 0, 1, 1, 2);
    grade->addWidget(Label2, 1, 1);
    grade->addWidget(Usuario, 1, 2);
    grade->addWidget(Label3, 2, 1);
    grade->addWidget(Senha, 2, 2);
    resize(360, 170);

    // Without these filters the boxes would handle Enter and Esc themselves and eventFilter would
    // not see their keys.
    Usuario->installEventFilter(this);
    Senha->installEventFilter(this);
    shared::connectGuarded(Usuario, &QLineEdit::editingFinished, this, [this] { UsuarioExit(); });
    FormCreate();
}

void TF_VerificaSenha::FormCreate()
{
    encerra_item = false;
}

void TF_VerificaSenha::showEvent(QShowEvent *event)
{
    forms::TFilter5::showEvent(event);
    // A restore by the window system is spontaneous and must not overwrite the typed name or reset
    // Conectou.
    if (!event->spontaneous())
        shared::guarded([this] { FormShow(); });
}

void TF_VerificaSenha::FormShow()
{
    Usuario->setText(shared::UsuarioAtual(m_main));
    Conectou = false;
    if (Senha->isEnabled())
        Senha->setFocus();
}

// Database role names are case-sensitive: the name stays as typed.
void TF_VerificaSenha::UsuarioExit() {}

bool TF_VerificaSenha::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == Usuario || watched == Senha) && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        // Enter in the name box only moves on to the password; returning true keeps the key from
        // going any further.
        if (enter && watched == Usuario) {
            Senha->setFocus();
            return true;
        }
        if (enter || tecla == Qt::Key_Escape) { // Esc in either box tries the login too
            SpeedButton2->click();
            return true;
        }
    }
    return forms::TFilter5::eventFilter(watched, event);
}

void TF_VerificaSenha::SpeedButton2Click()
{
    ReleaseLogin login;
    try {
        // The one-row result is not used: running the query is what exercises the main connection.
        // It stands inside the try, so a failure here ends like a failed login.
        Query1.open();
        Query1.close();
        Database_Login.close();
        login = Database_Login.login(m_main, Usuario->text(), Senha->text());
    } catch (const std::exception &) {
        login = ReleaseLogin(); // not reported here: the user is told the login failed
    }
    if (login.connected && login.mayRelease) {
        Conectou = true;
        done(forms::mrOk);
        return;
    }
    // A login that is connected but lacks the right has left its session open, so it is closed
    // before the message box waits for the user.
    Database_Login.close();
    Conectou = false;
    // Connected without the right gets the permission warning; everything else, an exception
    // included, gets the mismatch error.
    if (login.connected)
        forms::showWarning(this, kMsgSemPermissaoLiberacao);
    else
        forms::showError(this, kMsgSenhaNaoConfere);
    Senha->setFocus();
}

} // namespace weighing
