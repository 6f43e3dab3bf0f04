// The module's entry as the host drives it: DBSync on the host's connection, the board with its
// clock check, and LibExit.
#include "db/Query.h"
#include "entry/ModuleObjects.h"
#include "shared/DataModuleLibrary.h"
#include "support/DatabaseFixture.h"
#include "weighing/board/TF_PesagemDesossa.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <libpq-fe.h>

using namespace entry;
using namespace shared;

class ModuleEntry : public DatabaseTest
{
protected:
    // The host's link is a bare libpq connection, as a host program would hold it. moduleLoaded
    // creates the module's objects but does not connect them; each test decides whether DBSync
    // follows.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        host = openRawConnection();
        ASSERT_NE(host, nullptr);
        moduleLoaded();
    }
    void TearDown() override
    {
        // Comes before PQfinish because the module may still be using the host's connection. It
        // also runs after the test that has already called LibExit, so a second call must do no
        // harm.
        LibExit();
        // The replaced clock is global and would otherwise carry over into the next test.
        setLocalClock({});
        if (host)
            PQfinish(host);
        DatabaseTest::TearDown();
    }
    void hostWrites(const char *sql)
    {
        PGresult *r = PQexec(host, sql);
        ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        PQclear(r);
    }
    QStringList params() { return DataModule_Library->Database1.params(); }
    int language() { return DataModule_Library->siLangDispatcher_Main->activeLanguage(); }

    // Answers the next modal window and reports its text and which window it was.
    void answerNextModal(QString *text, QString *name)
    {
        // Queued before the window exists; it fires once the modal window runs its own event loop.
        // The pointers are copied, so the strings they point to must live until that window
        // closes. Only a message box fills in the text.
        QTimer::singleShot(0, [=] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w)
                return;
            *name = w->objectName();
            if (auto *box = qobject_cast<QMessageBox *>(w))
                *text = box->text();
            // Ends the modal loop, so that the call which opened the window can return.
            w->close();
        });
    }

    PGconn *host = nullptr;
};

TEST_F(ModuleEntry, DBSyncConsumesTheBdeRowsInOrderAndSetsTheLanguage)
{
    // Inserted as 2, 1, 3 so that the expected list shows the sorting by n_value: SERVER NAME,
    // USER NAME, LANGUAGE. The row without the *BDE* prefix is not a parameter.
    hostWrites("insert into kolva.kolva_session (name, c_value, n_value) values "
               "('*BDE*USER NAME', 'operador', 2), ('*BDE*SERVER NAME', 'srv', 1), "
               "('*BDE*LANGUAGE', '3', 3), ('OUTRA', 'fica', 9)");
    DBSync(host);
    EXPECT_EQ(params(), (QStringList{"SERVER NAME=srv", "USER NAME=operador", "LANGUAGE=3"}));
    EXPECT_EQ(language(), 3);
    EXPECT_TRUE(DataModule_Library->Database1.isAdopted());
    // The three *BDE* rows are gone after being read, which is why the second DBSync below finds
    // none.
    EXPECT_EQ(scalar("select count(*) from kolva.kolva_session_dados").toInt(), 1); // OUTRA stays

    // a second DBSync without new rows empties the list: language 1
    DBSync(host);
    EXPECT_TRUE(params().isEmpty());
    EXPECT_EQ(language(), 1);
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
}

TEST_F(ModuleEntry, LanguageThatIsNotANumberIsPortuguese)
{
    // A word, an empty text and 7, a number that is not accepted as a language, all end at 1. Each
    // DBSync consumes its row, so no value is left over for the next round.
    for (const char *value : {"'inglês'", "''", "'7'"}) {
        hostWrites(QByteArray("insert into kolva.kolva_session values ('*BDE*LANGUAGE', ") + value +
                   ", 1)");
        DBSync(host);
        EXPECT_EQ(language(), 1) << value;
    }
}

TEST_F(ModuleEntry, ModalBoardChecksTheClocks)
{
    DBSync(host);
    struct Case
    {
        qint64 localBehindSeconds;
        bool opens;
    };
    // The exact boundary is the rule's own test (Clocks); here the server's clock moves on
    // between the two readings, so the cases stay a minute clear of it.
    for (const Case c : {Case{2 * 3600 + 59 * 60, true}, Case{-(2 * 3600 + 59 * 60), true},
                         Case{3 * 3600 + 60, false}, Case{-(3 * 3600 + 60), false}}) {
        // Read once per case, so the local clock stands still at a fixed distance: 2 h 59 min is
        // 10740 s and opens the board, 3 h 1 min is 10860 s and does not. The negative cases put
        // the local clock ahead.
        const QDateTime server = QDateTime::currentDateTime();
        setLocalClock([=] { return server.addSecs(-c.localBehindSeconds); });
        QString text, name;
        answerNextModal(&text, &name);
        // Returns after answerNextModal has closed the board or the warning.
        Ex_F_PesagemDesossa(true);
        if (c.opens) {
            EXPECT_EQ(name, "F_PesagemDesossa") << c.localBehindSeconds;
        } else {
            EXPECT_EQ(name, "AvisoRelogio") << c.localBehindSeconds;
            EXPECT_EQ(text, QString::fromUtf8(
                                "Data/hora do servidor é muito diferente do computador local."));
        }
        EXPECT_EQ(F_PesagemDesossa, nullptr); // freed before returning
    }
}

TEST_F(ModuleEntry, NonModalBoardOpensWithoutAClockCheck)
{
    DBSync(host);
    // Ten hours behind, far more than the modal call accepts, so the board can only appear if the
    // clocks are not compared.
    setLocalClock([] { return QDateTime::currentDateTime().addSecs(-10 * 3600); });
    Ex_F_PesagemDesossa(false);
    ASSERT_NE(F_PesagemDesossa, nullptr);
    EXPECT_TRUE(F_PesagemDesossa->isVisible());
    EXPECT_EQ(F_PesagemDesossa->windowTitle(), QString::fromUtf8("Entrada Produção"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ModuleEntry, DBSyncFailureKeepsTheOldParametersAndLanguage)
{
    hostWrites("insert into kolva.kolva_session values ('*BDE*LANGUAGE', '2', 1)");
    DBSync(host);
    ASSERT_EQ(language(), 2);
    // With the view renamed, reading the rows fails. The old parameters and language may be
    // replaced only after a successful read, so the values of the first DBSync must still be
    // there.
    hostWrites("alter view kolva.kolva_session rename to kolva_session_fora");
    EXPECT_ANY_THROW(DBSync(host));
    EXPECT_EQ(language(), 2);
    EXPECT_EQ(params(), QStringList{"LANGUAGE=2"});
}

TEST_F(ModuleEntry, LibExitFreesTheModuleObjects)
{
    DBSync(host);
    Ex_F_PesagemDesossa(false);
    LibExit();
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_EQ(F_PesagemDesossa, nullptr);
    // LibExit drops its use of the adopted connection without closing it; TearDown still has to
    // finish it.
    EXPECT_EQ(PQstatus(host), CONNECTION_OK); // the host's connection is the host's
}

TEST_F(ModuleEntry, StatementBeforeDBSyncLogsInWithItsOwnParameters)
{
    // No DBSync here, so nothing is adopted: the first statement makes the database open a
    // connection from its own parameters.
    db::Database &database = DataModule_Library->Database1;
    database.setParams(connectionParams() << "DEFAULT COMPANY=7"
                                          << "LANGUAGE=1");
    db::Query q(database, "select kolva.pkg_kolva__get_empresa() empresa, "
                          "current_setting('datestyle') estilo");
    q.open();
    EXPECT_FALSE(database.isAdopted());
    EXPECT_EQ(q.field("empresa").asInteger(), 7);
    EXPECT_EQ(q.field("estilo").asString(), "ISO, DMY");

    database.setParams(connectionParams() << "DEFAULT COMPANY=sete");
    // The company is set at login, so the link is closed to make the next open log in with the new
    // parameters.
    database.close();
    q.open();
    EXPECT_EQ(q.field("empresa").asInteger(), 1); // not a number: company 1
}
