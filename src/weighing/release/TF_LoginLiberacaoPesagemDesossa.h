#pragma once
// "Login para Liberação": a supervisor proves, with the user name and password of a database
// user who holds the release right, that an action may go ahead. Callers show it modally and
// read Conected; the dialog itself says nothing when the login releases nothing, and the caller
// tells the supervisor why (Recusa).

#include "weighing/release/TCF_Login.h"

#include <optional>

namespace weighing {

class TF_LoginLiberacaoPesagemDesossa : public TCF_Login
{
    Q_OBJECT
public:
    // On the module's database (the host's connection).
    explicit TF_LoginLiberacaoPesagemDesossa(QWidget *parent = nullptr);
    explicit TF_LoginLiberacaoPesagemDesossa(db::Database &main, QWidget *parent = nullptr);

    bool Conected = false; // a user with the release right logged in
    QString Username;      // that user, as the server names the login
    qint64 UserCode = 0;   // that user's role id
    // Why the last login released nothing (releaseRefusal); empty after a release or a cancel.
    QString Recusa;

    void FormActivate();
    void B_OkClick();
    void B_CancelClick();

    void SpeedButton2Click() override { B_OkClick(); }
    void SpeedButton1Click() override { B_CancelClick(); }

protected:
    // FormKeyDown: Enter logs in, Esc cancels.
    bool FormKeyPress(QWidget *alvo, QKeyEvent *tecla) override;
    void showEvent(QShowEvent *event) override;
};

// The release as its callers ask for it (the manual closing, the weight-release message): the
// login shown modally on `main`, owned by `dono`. Returns the login of the supervisor who
// released; after a refused login the supervisor is told why, after a cancel nothing is said.
std::optional<QString> pedeLiberacao(db::Database &main, QWidget *dono);

} // namespace weighing
