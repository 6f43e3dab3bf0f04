#pragma once
// Proves a supervisor's authority: a second, separate session on the main connection's server
// opened with the typed user and password, and the release right held by that user.

#include "db/Database.h"

#include <QString>

namespace weighing {

struct ReleaseLogin
{
    bool connected = false;  // the user and password opened a session
    bool mayRelease = false; // and that user holds the release right
    QString username;
    qint64 userCode = 0; // the role's id, 0 when no role has exactly that name
};

class ReleaseAuthorisation
{
public:
    // The role whose members may release actions (setting "release_role").
    static QString releaseRole();

    // Opens the second session on the server of main. The password only travels in the
    // connection request; it is neither kept nor logged. An empty password never logs in.
    ReleaseLogin login(const db::Database &main, const QString &user, const QString &password);
    // The session stays open until the dialog that asked for it is released.
    void close() { m_session.close(); }
    bool isOpen() const { return m_session.isConnected(); }

private:
    db::Database m_session;
};

} // namespace weighing
