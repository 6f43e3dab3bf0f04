#include "support/DatabaseFixture.h"

#include "db/DatabaseError.h"
#include "db/ParameterScanner.h"

#include <QCoreApplication>
#include <atomic>
#include <libpq-fe.h>
#include <unistd.h>

namespace testenv {

QString templateName()
{
    const QByteArray name = qgetenv("ERP_TEMPLATE");
    return name.isEmpty() ? QStringLiteral("erp_template") : QString::fromUtf8(name);
}

bool serverConfigured()
{
    return !qgetenv("PGHOST").isEmpty();
}

} // namespace testenv

namespace {

// Runs one statement on the maintenance database (CREATE/DROP DATABASE cannot run elsewhere).
void maintenance(const QString &sql)
{
    db::Database admin;
    admin.setParams({QStringLiteral("DATABASE NAME=postgres")});
    admin.open();
    admin.executeScript(sql);
}

} // namespace

void DatabaseTest::SetUp()
{
    ASSERT_TRUE(testenv::serverConfigured())
        << "No database server: run the tests through ./test, which starts one.";
    static std::atomic<int> counter{0};
    m_name = QStringLiteral("t_%1_%2").arg(getpid()).arg(++counter);
    maintenance(
        QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(m_name, testenv::templateName()));
    m_db = std::make_unique<db::Database>();
    m_db->setParams(connectionParams());
    m_db->open();
}

void DatabaseTest::TearDown()
{
    m_lost.reset();
    if (m_lostHost)
        PQfinish(m_lostHost);
    m_lostHost = nullptr;
    m_db.reset();
    if (!m_name.isEmpty())
        maintenance(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
    // After the database: its grants to these roles went with it.
    if (!m_roles.isEmpty())
        maintenance(QStringLiteral("DROP ROLE IF EXISTS ") + m_roles.join(QStringLiteral(", ")));
    m_roles.clear();
}

QString DatabaseTest::createRole(const QString &suffix, const QStringList &memberOf)
{
    return createRoleNamed(suffix, QStringLiteral("NOLOGIN"), memberOf);
}

QString DatabaseTest::createLogin(const QString &suffix, const QString &password,
                                  const QStringList &memberOf)
{
    QString literal = password;
    literal.replace(QLatin1Char('\''), QStringLiteral("''"));
    return createRoleNamed(suffix, QStringLiteral("LOGIN PASSWORD '%1'").arg(literal), memberOf);
}

QString DatabaseTest::createRoleNamed(const QString &suffix, const QString &options,
                                      const QStringList &memberOf)
{
    const QString name = m_name + QLatin1Char('_') + suffix;
    const QString groups =
        memberOf.isEmpty() ? QString() : QStringLiteral(" IN ROLE ") + memberOf.join(u", ");
    exec(QStringLiteral("CREATE ROLE %1 %2%3").arg(name, options, groups));
    m_roles.append(name);
    return name;
}

QStringList DatabaseTest::connectionParams() const
{
    return {QStringLiteral("DATABASE NAME=") + m_name};
}

std::unique_ptr<db::Database> DatabaseTest::connectAgain()
{
    auto other = std::make_unique<db::Database>();
    other->setParams(connectionParams());
    other->open();
    return other;
}

std::unique_ptr<db::Database> DatabaseTest::connectAs(const QString &login, const QString &password)
{
    auto other = std::make_unique<db::Database>();
    other->setParams(connectionParams() << QStringLiteral("USER NAME=") + login);
    other->open({{"password", password.toUtf8()}, {"passfile", "/dev/null"}});
    return other;
}

pg_conn *DatabaseTest::openRawConnection()
{
    const QByteArray info = "dbname=" + m_name.toUtf8();
    PGconn *conn = PQconnectdb(info.constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        ADD_FAILURE() << PQerrorMessage(conn);
        PQfinish(conn);
        return nullptr;
    }
    return conn;
}

db::Database &DatabaseTest::lostLink()
{
    if (!m_lost) {
        m_lostHost = openRawConnection();
        m_lost = std::make_unique<db::Database>();
        m_lost->adopt(m_lostHost);
        db::Query kill(*m_db, QStringLiteral("SELECT pg_terminate_backend(:PID, 5000)"));
        kill.setParam(QStringLiteral("PID"), PQbackendPID(m_lostHost));
        kill.open();
    }
    return *m_lost;
}

void DatabaseTest::exec(const QString &sql)
{
    m_db->executeScript(sql);
}

QVariant DatabaseTest::scalar(const QString &sql)
{
    db::Query q(*m_db, sql);
    q.open();
    return q.eof() ? QVariant() : q.field(0).value();
}
