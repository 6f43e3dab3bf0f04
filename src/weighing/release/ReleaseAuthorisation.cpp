#include "weighing/release/ReleaseAuthorisation.h"

#include "db/Query.h"
#include "shared/Translation.h"

namespace weighing {

namespace {

// Run on the supervisor's own session: the server says who logged in and whether the database
// gives that login the release right. No typed text takes part.
const char *const kQuemLibera = "SELECT current_user AS usuario, r.oid AS id,"
                                "       kolva.usuario_supervisor(current_user) AS libera"
                                "  FROM pg_roles r WHERE r.rolname = current_user";

} // namespace

ReleaseLogin ReleaseAuthorisation::login(const db::Database &main, const QString &user,
                                         const QString &password)
{
    ReleaseLogin result;
    m_session.close();
    if (user.isEmpty() || password.isEmpty())
        return result; // libpq would fall back to a stored password
    auto keywords = main.serverKeywords();
    if (keywords.empty())
        return result;
    keywords.emplace_back("user", user.toUtf8());
    keywords.emplace_back("password", password.toUtf8());
    keywords.emplace_back("passfile", "/dev/null");
    keywords.emplace_back("application_name", "pesagemdesossa-liberacao");
    try {
        m_session.setParams({});
        m_session.open(keywords);
    } catch (const std::exception &) {
        return result; // a wrong password is not an error here: the action stays locked
    }
    if (!m_session.usedPassword()) {
        m_session.close(); // the server let anyone in under this name: nothing was proven
        return result;
    }
    result.connected = true;
    try {
        db::Query quem(m_session, kQuemLibera);
        quem.open();
        result.username = quem.field(QStringLiteral("USUARIO")).asString();
        result.userCode = quem.field(QStringLiteral("ID")).asInteger();
        result.mayRelease = quem.field(QStringLiteral("LIBERA")).asInteger() == 1;
    } catch (const std::exception &) {
        result.mayRelease = false;
    }
    return result;
}

QString releaseRefusal(const ReleaseLogin &login)
{
    if (login.connected && login.mayRelease)
        return {};
    return shared::translatedMessage(login.connected ? kMsgSemPermissaoLiberacao
                                                     : kMsgSenhaIncorreta);
}

} // namespace weighing
