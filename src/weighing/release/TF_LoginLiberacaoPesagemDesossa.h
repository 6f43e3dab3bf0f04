#pragma once
// "Login para Liberação": a supervisor proves, with the user name and password of a database
// user who holds the release right, that an action may go ahead. Callers show it modally and
// read Conected.

#include "weighing/release/TCF_Login.h"

namespace weighing {

class TF_LoginLiberacaoPesagemDesossa : public TCF_Login
{
    Q_OBJECT
public:
    // On the module's database (the host's connection).
    explicit TF_LoginLiberacaoPesagemDesossa(QWidget *parent = nullptr);
    explicit TF_LoginLiberacaoPesagemDesossa(db::Database &main, QWidget *parent = nullptr);

    bool Conected = false; // a user with the release right logged in
    QString Username;      // that user
    qint64 UserCode = 0;   // that user's role id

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

inline const QString kMsgSemPermissaoLiberacao =
    QStringLiteral("Usuário sem permissão para liberação!");

} // namespace weighing
