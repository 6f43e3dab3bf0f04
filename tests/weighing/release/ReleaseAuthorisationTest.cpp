// Release logins against a server that checks passwords: only a supervisor's correct password
// releases an action.
#include "weighing/release/ReleaseAuthorisation.h"
#include "support/DatabaseFixture.h"

using weighing::ReleaseAuthorisation;

class ReleaseLogins : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        role = createRole("liberacao");
        supervisor = createLogin("sup", "senha-sup", {role});
        operador = createLogin("op", "senha-op");
        qputenv("PESAGEMDESOSSA_RELEASE_ROLE", role.toUtf8());
    }
    void TearDown() override
    {
        release.close();
        qunsetenv("PESAGEMDESOSSA_RELEASE_ROLE");
        DatabaseTest::TearDown();
    }

    QString role, supervisor, operador;
    ReleaseAuthorisation release;
};

TEST_F(ReleaseLogins, OnlyASupervisorsCorrectPasswordReleases)
{
    const weighing::ReleaseLogin ok = release.login(db(), supervisor, "senha-sup");
    EXPECT_TRUE(ok.connected);
    EXPECT_TRUE(ok.mayRelease);
    EXPECT_EQ(ok.username, supervisor);
    EXPECT_EQ(ok.userCode,
              scalar(QString("select oid from pg_roles where rolname = '%1'").arg(supervisor))
                  .toLongLong());
    EXPECT_TRUE(release.isOpen()); // stays open until the dialog is released

    const weighing::ReleaseLogin wrong = release.login(db(), supervisor, "senha-errada");
    EXPECT_FALSE(wrong.connected);
    EXPECT_FALSE(wrong.mayRelease);
    EXPECT_FALSE(release.isOpen());

    // a valid login without the right proves the password but releases nothing
    const weighing::ReleaseLogin noRight = release.login(db(), operador, "senha-op");
    EXPECT_TRUE(noRight.connected);
    EXPECT_FALSE(noRight.mayRelease);

    // an empty password never falls back to a password stored in the environment
    EXPECT_FALSE(release.login(db(), supervisor, "").connected);
    EXPECT_FALSE(release.login(db(), "", "senha-sup").connected);
}
