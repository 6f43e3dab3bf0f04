#pragma once
// Proves a supervisor's authority: a second, separate session on the main connection's server,
// opened with the typed user and password under the main connection's security settings, for
// which the server really checked the password, and whose user the database itself names as
// one who may release (kolva.usuario_supervisor). Nothing on the station decides the right.

#include "db/Database.h"

#include <QString>

namespace weighing {

struct ReleaseLogin
{
    bool connected = false;  // the server checked the typed password and opened a session
    bool mayRelease = false; // and the database gives that login the release right
    QString username;        // the login the server opened the session for
    qint64 userCode = 0;     // that role's id
};

class ReleaseAuthorisation
{
public:
    // Opens the second session on the server of main. The password only travels in the
    // connection request, under main's TLS settings; it is neither kept nor logged. An empty
    // password never logs in, and a session the server opened without asking for the password
    // (trust, peer or ident rules) is refused like a wrong password.
    ReleaseLogin login(const db::Database &main, const QString &user, const QString &password);
    // The session stays open until the dialog that asked for it is released.
    void close() { m_session.close(); }
    bool isOpen() const { return m_session.isConnected(); }

private:
    db::Database m_session;
};

// What the supervisor is told after a login that released nothing: a login that proved its
// password but has no release right, or anything else (wrong password, unknown or locked user,
// a server rule that asks no password, an unreachable server). Empty after a release.
QString releaseRefusal(const ReleaseLogin &login);

inline const QString kMsgSemPermissaoLiberacao =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Usuário sem permissão para liberação!"));
inline const QString kMsgSenhaIncorreta =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Senha incorreta ou usuário sem permissão."));

} // namespace weighing
