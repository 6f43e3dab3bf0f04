#pragma once
// "Login": the user name and password of a user who holds the release right, checked on a
// second session of the main connection's server. A wrong password may be typed again.
// Callers show it modally and read Conectou (and the user from Usuario).

#include "db/Query.h"
#include "forms/TFilter5.h"
#include "weighing/release/ReleaseAuthorisation.h"

class QLabel;
class QLineEdit;

namespace weighing {

class TF_VerificaSenha : public forms::TFilter5
{
    Q_OBJECT
public:
    // On the module's database (the host's connection).
    explicit TF_VerificaSenha(QWidget *parent = nullptr);
    explicit TF_VerificaSenha(db::Database &main, QWidget *parent = nullptr);

    QLabel *Image1;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLineEdit *Usuario;
    QLineEdit *Senha; // shown as "*"
    ReleaseAuthorisation Database_Login;
    db::Query Query1; // makes sure the main connection is open

    bool Conectou = false;
    bool encerra_item = false; // for the caller's use

    void FormCreate();
    void FormShow();
    void UsuarioExit();
    void SpeedButton2Click() override;

protected:
    void showEvent(QShowEvent *event) override;
    // UsuarioKeyDown and SenhaKeyDown
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    db::Database &m_main;
};

inline const QString kMsgSenhaNaoConfere =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Senha e usuário não combinam !"));

} // namespace weighing
