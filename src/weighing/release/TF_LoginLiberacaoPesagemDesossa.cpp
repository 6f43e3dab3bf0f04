/*
 * Runs one login attempt per showing and turns it into a release or a refusal with its reason.
 * Showing the dialog fills in the current user; Enter leads to B_OkClick, which tries the login on
 * the second session and closes the dialog whatever the result. Conected, Username and Recusa
 * carry that result to pedeLiberacao, which shows the reason once the dialog has closed.
 */
#include "weighing/release/TF_LoginLiberacaoPesagemDesossa.h"

#include "forms/FormParts.h"
#include "forms/MessageBoxes.h"
#include "shared/Guard.h"
#include "shared/SharedRoutines.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QShowEvent>

namespace weighing {

TF_LoginLiberacaoPesagemDesossa::TF_LoginLiberacaoPesagemDesossa(QWidget *parent)
    : TF_LoginLiberacaoPesagemDesossa(forms::baseDeDados(nullptr), parent)
{
}

TF_LoginLiberacaoPesagemDesossa::TF_LoginLiberacaoPesagemDesossa(db::Database &main,
                                                                 QWidget *parent)
    : TCF_Login(main, parent)
{
    setObjectName(QStringLiteral("F_LoginLiberacaoPesagemDesossa"));
    setWindowTitle(tr("Login para Liberação"));
}

void TF_LoginLiberacaoPesagemDesossa::showEvent(QShowEvent *event)
{
    TCF_Login::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore after minimising; skipping
    // them keeps a half-typed password.
    if (!event->spontaneous())
        shared::guarded([this] { FormActivate(); });
}

void TF_LoginLiberacaoPesagemDesossa::FormActivate()
{
    Edit1->setText(shared::UsuarioAtual(m_main));
    Edit2->clear();
    Edit2->setFocus();
}

bool TF_LoginLiberacaoPesagemDesossa::FormKeyPress(QWidget *, QKeyEvent *tecla)
{
    // Shift and the keypad flag are not in this mask, so Enter on the keypad still logs in.
    if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        B_OkClick();
        return true;
    case Qt::Key_Escape:
        B_CancelClick();
        return true;
    default:
        return false;
    }
}

// Releases only for a user who logs in with the right password and holds the release right.
void TF_LoginLiberacaoPesagemDesossa::B_OkClick()
{
    Conected = false;
    Recusa.clear();
    Database_Login.close();
    const ReleaseLogin login = Database_Login.login(m_main, Edit1->text(), Edit2->text());
    Edit2->clear(); // the password goes no further than the connection request
    if (login.connected && login.mayRelease) {
        Conected = true;
        Username = login.username;
        UserCode = login.userCode;
        done(forms::mrOk);
        return;
    }
    Database_Login.close();
    // A refusal and a cancel both end in mrCancel; a filled Recusa is what tells them apart.
    Recusa = releaseRefusal(login);
    done(forms::mrCancel); // closes without a word: the caller says why nothing was released
}

void TF_LoginLiberacaoPesagemDesossa::B_CancelClick()
{
    Recusa.clear();
    Database_Login.close();
    done(forms::mrCancel);
}

std::optional<QString> pedeLiberacao(db::Database &main, QWidget *dono)
{
    // Each request gets a new dialog, so Conected starts false and no earlier release can carry
    // over.
    TF_LoginLiberacaoPesagemDesossa login(main, dono);
    login.exec();
    if (login.Conected)
        return login.Username;
    if (!login.Recusa.isEmpty())
        forms::showWarning(dono, login.Recusa);
    return std::nullopt;
}

} // namespace weighing
