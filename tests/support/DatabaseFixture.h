#pragma once
// Database tests: each test gets its own database, cloned from the template that ./test loads
// from db/, and a connected db::Database on it.

#include "db/Database.h"
#include "db/Query.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

class DatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The test's own connection (owned, not adopted).
    db::Database &db() { return *m_db; }
    const QString &databaseName() const { return m_name; }

    // A further session on the same database, for tests with two stations or two hosts.
    std::unique_ptr<db::Database> connectAgain();
    // A session of a login (from createLogin) on the test database: what that login may do.
    std::unique_ptr<db::Database> connectAs(const QString &login, const QString &password);
    // libpq keyword/value parameter lines for the test database, as BDE-style lines.
    QStringList connectionParams() const;
    // A raw libpq connection to the test database, for tests that play the host.
    struct pg_conn *openRawConnection();
    // The module's database on a host connection whose server process has been ended: every
    // statement finds the link lost. Kept (and the connection finished) until the test ends.
    db::Database &lostLink();

    // Roles belong to the whole server, not to one database, and tests run side by side: every
    // role a test needs comes from here, named after the test's own database, and is dropped
    // after the test's database. createRole makes a group without login; createLogin a login
    // with a password. Both return the role's full name.
    QString createRole(const QString &suffix, const QStringList &memberOf = {});
    QString createLogin(const QString &suffix, const QString &password,
                        const QStringList &memberOf = {});
    // A role that the test had a script create under a name of the test's own: dropped with the
    // others.
    void dropRoleAfterTest(const QString &name) { m_roles.append(name); }

    // Runs statement text (several statements allowed) on the test's connection.
    void exec(const QString &sql);
    // The first column of the first row, or a null QVariant without rows.
    QVariant scalar(const QString &sql);

private:
    QString createRoleNamed(const QString &suffix, const QString &options,
                            const QStringList &memberOf);

    QString m_name;
    std::unique_ptr<db::Database> m_db;
    QStringList m_roles;
    std::unique_ptr<db::Database> m_lost;
    struct pg_conn *m_lostHost = nullptr;
};

// Server connection settings from the environment that ./test exports (PGHOST, PGPORT,
// PGUSER, PGPASSWORD, ERP_TEMPLATE); fails the test with a clear message when they are absent.
namespace testenv {
QString templateName();
bool serverConfigured();
} // namespace testenv
