// Release logins against a server that checks passwords: only a supervisor's correct password
// releases an action. Who may release is decided by the database; nothing at the station (an
// environment variable, a settings file) widens it, and a login the server let in without a
// password proves nothing.
#include "weighing/release/ReleaseAuthorisation.h"
#include "support/DatabaseFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <libpq-fe.h>

using weighing::ReleaseAuthorisation;
using weighing::ReleaseLogin;

namespace {

// The station's settings point the release right at the operators' own role, as a station
// whose user edited them would: the environment variable and the file in the home folder.
class StationSettingsNamingTheOperatorsRole
{
public:
    StationSettingsNamingTheOperatorsRole()
    {
        oldHome = qgetenv("HOME");
        QDir(home.path()).mkpath(".config/kolva");
        QFile ini(home.filePath(".config/kolva/pesagemdesossa.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write("release_role=kolva_operador\n");
        ini.close();
        qputenv("HOME", home.path().toUtf8());
        qputenv("PESAGEMDESOSSA_RELEASE_ROLE", "kolva_operador");
    }
    ~StationSettingsNamingTheOperatorsRole()
    {
        qputenv("HOME", oldHome);
        qunsetenv("PESAGEMDESOSSA_RELEASE_ROLE");
    }

private:
    QTemporaryDir home;
    QByteArray oldHome;
};

} // namespace

class ReleaseLogins : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        supervisor = createLogin("sup", "Senha-Sup-1", {"kolva_supervisor"});
        operador = createLogin("op", "senha-op", {"kolva_operador"});
    }
    void TearDown() override
    {
        release.close();
        DatabaseTest::TearDown();
    }
    qint64 oid(const QString &papel)
    {
        return scalar(QString("select oid from pg_roles where rolname = '%1'").arg(papel))
            .toLongLong();
    }

    QString supervisor, operador;
    ReleaseAuthorisation release;
};

TEST_F(ReleaseLogins, OnlyASupervisorsCheckedPasswordReleases)
{
    // The login under the server's "trust" rule that ./test writes: it holds the release right,
    // and the server lets it in with any password at all.
    const QString semSenha = qEnvironmentVariable("ERP_TRUST_LOGIN");
    ASSERT_FALSE(semSenha.isEmpty()) << "run through ./test, which sets up the trust rule";
    {
        const QByteArray info = "dbname=" + databaseName().toUtf8() + " user=" + semSenha.toUtf8() +
                                " password=qualquer passfile=/dev/null";
        PGconn *raw = PQconnectdb(info.constData());
        ASSERT_EQ(PQstatus(raw), CONNECTION_OK) << PQerrorMessage(raw);
        EXPECT_EQ(PQconnectionUsedPassword(raw), 0); // nothing was checked
        PQfinish(raw);
        ASSERT_EQ(scalar(QString("select kolva.usuario_supervisor('%1')").arg(semSenha)).toInt(),
                  1);
    }

    struct Caso
    {
        const char *nome;
        QString usuario, senha;
        bool conectado, libera;
        QString recusa; // what the supervisor is told
    };
    const Caso casos[] = {
        {"supervisor, correct password", supervisor, "Senha-Sup-1", true, true, {}},
        {"operator's own login", operador, "senha-op", true, false,
         "Usuário sem permissão para liberação!"},
        {"wrong password", supervisor, "senha-errada", false, false,
         "Senha incorreta ou usuário sem permissão."},
        {"password in another case", supervisor, "senha-sup-1", false, false,
         "Senha incorreta ou usuário sem permissão."},
        {"user name in another case", supervisor.toUpper(), "Senha-Sup-1", false, false,
         "Senha incorreta ou usuário sem permissão."},
        {"server asks no password", semSenha, "qualquer", false, false,
         "Senha incorreta ou usuário sem permissão."},
        // an empty password never falls back to one stored in the environment
        {"empty password", supervisor, "", false, false,
         "Senha incorreta ou usuário sem permissão."},
        {"empty user", "", "Senha-Sup-1", false, false,
         "Senha incorreta ou usuário sem permissão."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const ReleaseLogin login = release.login(db(), c.usuario, c.senha);
        EXPECT_EQ(login.connected, c.conectado);
        EXPECT_EQ(login.mayRelease, c.libera);
        EXPECT_EQ(weighing::releaseRefusal(login), c.recusa);
        EXPECT_EQ(release.isOpen(), c.conectado); // until the dialog is released
        if (c.libera) {
            EXPECT_EQ(login.username, supervisor);
            EXPECT_EQ(login.userCode, oid(supervisor));
        }
        release.close();
    }
}

TEST_F(ReleaseLogins, NoStationSettingWidensTheRight)
{
    StationSettingsNamingTheOperatorsRole settings;
    const ReleaseLogin login = release.login(db(), operador, "senha-op");
    EXPECT_TRUE(login.connected);
    EXPECT_FALSE(login.mayRelease);
    EXPECT_EQ(weighing::releaseRefusal(login), "Usuário sem permissão para liberação!");
    EXPECT_TRUE(release.login(db(), supervisor, "Senha-Sup-1").mayRelease);
}

TEST_F(ReleaseLogins, TheSecondSessionKeepsTheMainConnectionsSecuritySettings)
{
    // The main connection insists on the server's operating-system user (requirepeer); the
    // station's environment names another one. The supervisor's password goes only where the
    // main connection would go: the session follows the main connection's setting.
    const QString socket =
        QString("%1/.s.PGSQL.%2")
            .arg(qEnvironmentVariable("PGHOST"), qEnvironmentVariable("PGPORT", "5432"));
    const QString donoDoServidor = QFileInfo(socket).owner();
    ASSERT_FALSE(donoDoServidor.isEmpty()) << socket.toStdString();
    PGconn *host = PQconnectdb(QString("dbname=%1 requirepeer=%2")
                                   .arg(databaseName(), donoDoServidor)
                                   .toUtf8()
                                   .constData());
    ASSERT_EQ(PQstatus(host), CONNECTION_OK) << PQerrorMessage(host);
    db::Database main;
    main.adopt(host);
    db::Database semExigencia;
    semExigencia.setParams(connectionParams());
    semExigencia.open();

    qputenv("PGREQUIREPEER", "um_servidor_impostor");
    EXPECT_TRUE(release.login(main, supervisor, "Senha-Sup-1").mayRelease);
    release.close();
    // and a main connection that asks nothing of the server leaves it to the environment, as
    // libpq does for every other connection of the station
    EXPECT_FALSE(release.login(semExigencia, supervisor, "Senha-Sup-1").connected);
    qunsetenv("PGREQUIREPEER");
    main.close();
    PQfinish(host);
}
