#include "weighing/release/ReleaseAuthorisation.h"

#include "db/Query.h"
#include "shared/ModuleSettings.h"

namespace weighing {

QString ReleaseAuthorisation::releaseRole()
{
    return shared::moduleSetting(QStringLiteral("release_role"), QStringLiteral("kolva_supervisor"))
        .toString();
}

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
    result.connected = true;
    result.username = user;
    try {
        db::Query code(m_session, QStringList{QStringLiteral(" SELECT oid ID FROM pg_roles "),
                                              QStringLiteral("  WHERE rolname = :USUARIO ")});
        code.setParam(QStringLiteral("USUARIO"), user);
        code.open();
        result.userCode = code.eof() ? 0 : code.field(QStringLiteral("ID")).asInteger();

        db::Query right(m_session,
                        QStringLiteral("SELECT pg_has_role(current_user, r.oid, 'MEMBER') libera "
                                       "FROM pg_roles r WHERE r.rolname = :papel"));
        right.setParam(QStringLiteral("papel"), releaseRole());
        right.open();
        result.mayRelease = !right.eof() && right.field(0).asBool();
    } catch (const std::exception &) {
        result.mayRelease = false;
    }
    return result;
}

} // namespace weighing
