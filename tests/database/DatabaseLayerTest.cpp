// The database layer against the real server: transactions, statement-level atomicity, typed
// parameters, errors and the prepared-statement cache.
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/Query.h"
#include "support/DatabaseFixture.h"

#include <libpq-fe.h>
#include <thread>

using db::Query;

// Runs the database layer against a live PostgreSQL server and checks what its callers rely on.
// Tests start from a newly created pesagem table, act through Query objects, guards or data sets,
// and then read the rows back to see what the server kept. Those about adoption or lost sessions
// open a further connection, so they can act on a session from outside or look at it once the
// layer has let go. Failures are told apart by exception class and, in places, by SQLSTATE.
class DatabaseLayer : public DatabaseTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first and leave a database without pesagem, because the
        // plain CREATE TABLE fails if the table is already there.
        DatabaseTest::SetUp();
        exec("CREATE TABLE pesagem (id integer PRIMARY KEY, peso numeric(12,3), nome varchar(40),"
             " momento timestamp(0))");
    }
    qint64 count() { return scalar("select count(*) from pesagem").toLongLong(); }
    // Leaves nome and momento null. Repeating an id breaks the primary key, which is how the tests
    // provoke a UniqueViolation.
    void insert(int id, const db::Value &peso = 1.0)
    {
        Query q(db(), "insert into pesagem (id, peso) values (:id, :peso)");
        q.setParam("id", id);
        q.setParam("peso", peso);
        q.execSql();
    }
};

TEST_F(DatabaseLayer, FailedStatementUndoesOnlyItselfInsideATransaction)
{
    db().startTransaction();
    insert(1);
    insert(2);
    // PostgreSQL refuses further statements in a transaction after an error, so insert(3) can
    // succeed only if the layer undoes the failed statement on its own. Rows 1, 2 and 3 then make
    // the final count 3.
    EXPECT_THROW(insert(1), db::UniqueViolation);
    EXPECT_THROW(Query(db(), "select * from tabela_que_nao_existe").open(), db::StatementError);
    insert(3); // the transaction goes on
    EXPECT_TRUE(db().inTransaction());
    db().commit();
    EXPECT_EQ(count(), 3);
}

TEST_F(DatabaseLayer, CommitAnsweredWithRollbackIsAnError)
{
    db().startTransaction();
    insert(1);
    EXPECT_ANY_THROW(db().executeScript("select 1/0")); // a raw script fails the whole block
    // The server answers COMMIT in a failed block with a successful ROLLBACK reply, not an error.
    // The layer must notice this, or the caller would believe row 1 was stored.
    EXPECT_THROW(db().commit(), db::TransactionRolledBack);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(count(), 0);
}

TEST_F(DatabaseLayer, TransactionGuardRollsBackUnlessCommitted)
{
    {
        // No commit before the scope ends, so the guard's destructor has to roll row 1 back.
        db::Transaction t(db());
        insert(1);
    }
    EXPECT_EQ(count(), 0);
    {
        db::Transaction t(db());
        insert(2);
        t.commit();
    }
    EXPECT_EQ(count(), 1);
}

TEST_F(DatabaseLayer, ErrorsKeepTheServerMessageAndSqlState)
{
    insert(1);
    try {
        insert(1);
        // FAIL returns from the test, so a missing exception cannot slip past the checks in the
        // handler.
        FAIL() << "duplicate key accepted";
    } catch (const db::UniqueViolation &e) {
        // 23505 is the SQLSTATE for a unique violation; pesagem_pkey is the name PostgreSQL gives
        // the table's primary key by default.
        EXPECT_EQ(e.sqlState(), "23505");
        EXPECT_TRUE(e.message().contains("pesagem_pkey")) << e.message().toStdString();
    }
    try {
        Query(db(), "select 1/0").open();
        FAIL();
    } catch (const db::DatabaseError &e) {
        // 22012 is division by zero. It is caught through the base class, so the state must be
        // there without a special exception type.
        EXPECT_EQ(e.sqlState(), "22012");
    }
    Query unbound(db(), "select :faltando");
    EXPECT_THROW(unbound.open(), db::StatementError);
}

TEST_F(DatabaseLayer, TypedParametersRoundTrip)
{
    // Without a column list the values follow the table's column order: id, peso, nome, momento.
    Query q(db(), "insert into pesagem values (:id, :peso, :nome, :momento)");
    // Parameter names match without regard to case: "ID" fills :id and "Peso" fills :peso.
    q.setParam("ID", 7);
    // 10501 grams is stored as 10.501 in numeric(12,3), so no digit is lost on the way back.
    q.setParam("Peso", db::Value::grams(10501));
    q.setParam("nome", QString::fromUtf8("Contra-filé 'especial'"));
    q.setParam("momento", QDateTime(QDate(2026, 12, 15), QTime(5, 59, 0)));
    EXPECT_EQ(q.execSql(), 1);

    // a key sent as text is converted where the statement expects a number
    Query r(db(), "select * from pesagem where id = :id and nome is not null and :nada is null");
    r.setParam("id", QStringLiteral("7"));
    // ":nada is null" gives the server no column to infer a type from, so the null carries its
    // own.
    r.setParam("nada", db::Value::null(db::Value::Type::Text));
    r.open();
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.field("PESO").asGrams(), 10501);
    EXPECT_EQ(r.field("peso").asString(), "10.501");
    EXPECT_EQ(r.field("NOME").asString(), QString::fromUtf8("Contra-filé 'especial'"));
    EXPECT_EQ(r.field("MOMENTO").asDateTime(), QDateTime(QDate(2026, 12, 15), QTime(5, 59)));
    EXPECT_EQ(r.field("momento").asString(), "15/12/2026 05:59:00");
    EXPECT_EQ(r.field("id").asInteger(), 7);
    EXPECT_THROW(r.field("inexistente"), db::StatementError);
    r.next();
    EXPECT_TRUE(r.eof());

    // The parser must take :x and :d as parameters and leave the :: casts after them alone.
    Query f(db(), "select :x::float8 * 2 as dobro, :d::date as dia");
    f.setParam("x", 0.1);
    f.setParam("d", QDate(2026, 1, 31));
    f.open();
    EXPECT_DOUBLE_EQ(f.field("dobro").asFloat(), 0.2);
    EXPECT_EQ(f.field("dia").asDate(), QDate(2026, 1, 31));
}

TEST_F(DatabaseLayer, ReopeningTheSameStatementReusesItsPreparation)
{
    for (int id = 1; id <= 5; ++id)
        insert(id, id * 1.5);
    // Taken after the inserts, so their statement is already counted and only the select below can
    // add to the number.
    const int prepared = db().cachedStatementCount();
    for (int id = 1; id <= 5; ++id) {
        Query q(db(), "select peso from pesagem where id = :id");
        q.setParam("id", id);
        q.open();
        // For id 3 the stored weight is 4.5, read back as 4500 grams.
        EXPECT_EQ(q.field(0).asGrams(), id * 1500);
    }
    // Five separate Query objects with the same text add one cached statement, because the cache
    // belongs to the connection and not to the query.
    EXPECT_EQ(db().cachedStatementCount(), prepared + 1);
}

TEST_F(DatabaseLayer, AdoptedConnectionIsNeverClosed)
{
    PGconn *host = openRawConnection();
    ASSERT_NE(host, nullptr);
    {
        // The inner scope destroys module before the checks, so they show what its destructor did
        // to the adopted handle.
        db::Database module;
        module.adopt(host);
        EXPECT_TRUE(module.isAdopted());
        Query(module, "insert into pesagem (id) values (1)").execSql();
    }
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    PGresult *r = PQexec(host, "select count(*) from pesagem");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "1");
    PQclear(r);
    // Adoption does not pass ownership on, so whoever opened the connection finishes it.
    PQfinish(host);
}

TEST_F(DatabaseLayer, OwnConnectionRunsItsAfterConnectStep)
{
    db::Database own;
    own.setParams(connectionParams() << "USER NAME=postgres"
                                     << "ROWSET SIZE=20");
    int ran = 0;
    // The hook must be set before the first statement, which triggers the login. It runs a query
    // itself, and ran staying at 1 shows that this does not start a second login.
    own.afterConnect = [&](db::Database &d) {
        ++ran;
        Query(d, "set application_name = 'depois_de_conectar'").execSql();
    };
    // a statement issued before anything is attached makes it log in by itself
    Query q(own, "select current_setting('application_name') app");
    q.open();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(q.field("app").asString(), "depois_de_conectar");
    EXPECT_FALSE(own.isAdopted());

    // With neither parameters nor an adopted handle there is nothing to log in with.
    db::Database empty;
    EXPECT_THROW(Query(empty, "select 1").open(), db::ConnectionError);
}

TEST_F(DatabaseLayer, CachedChangesApplyThroughGivenStatementsAndSurviveAFailure)
{
    insert(1, 1.0);
    insert(2, 2.0);
    Query q(db(), "select id, peso from pesagem order by id");
    q.open();
    db::DataSet ds;
    ds.load(q);
    ASSERT_EQ(ds.rowCount(), 2);
    // :OLD_ID stands for the key as loaded and :ID for the current one, so an update can still
    // find its row after the key was edited.
    const db::UpdateStatements statements{
        "insert into pesagem (id, peso) values (:ID, :PESO)",
        "update pesagem set id = :ID, peso = :PESO where id = :OLD_ID",
        "delete from pesagem where id = :OLD_ID"};

    ds.setRow(0);
    ds.setValue("PESO", 9.5);
    ds.append();
    ds.setValue("ID", 2); // duplicate key: the apply fails
    ds.setValue("PESO", 3.0);
    ds.post();
    db().startTransaction();
    EXPECT_THROW(ds.applyUpdates(db(), statements), db::UniqueViolation);
    // Takes back whatever the failed apply had already sent, so row 1 is still 1.0 in the table
    // while 9.5 stays in the cache.
    db().rollback();
    EXPECT_TRUE(ds.isModified()); // nothing lost: the user's values are still cached
    EXPECT_EQ(scalar("select peso from pesagem where id = 1").toDouble(), 1.0);

    // Index 2 is the appended row. Its key becomes 3, and the loaded row with id 2, at index 1, is
    // removed.
    ds.setRow(2);
    ds.setValue("ID", 3);
    ds.setRow(1);
    ds.remove();
    db().startTransaction();
    ds.applyUpdates(db(), statements);
    EXPECT_TRUE(ds.isModified()); // cached until the commit went through
    db().commit();
    ds.commitUpdates();
    EXPECT_FALSE(ds.isModified());
    // Row 1 was updated, 2 deleted and 3 inserted; numeric(12,3) prints three decimals.
    EXPECT_EQ(
        scalar("select string_agg(id || '=' || peso, ',' order by id) from pesagem").toString(),
        "1=9.500,3=3.000");
}

TEST_F(DatabaseLayer, AnotherThreadUsesTheSharedConnectionOneStatementAtATime)
{
    // The worker adds ids 100 to 149 and the main thread 1 to 49, which is 50 + 49 = 99 rows. A
    // libpq connection cannot serve two threads at once, so the layer has to serialise them.
    std::thread worker([&] {
        for (int id = 100; id < 150; ++id)
            insert(id);
    });
    for (int id = 1; id < 50; ++id)
        insert(id);
    worker.join();
    EXPECT_EQ(count(), 99);
}

// Pieces 1, 2 and 3 in one transaction, the link lost after the second: none may be recorded.
// Nothing may run on a new session as if it were the old transaction: the third piece and the
// commit fail until the caller rolls back; outside a transaction the own connection comes back.
TEST_F(DatabaseLayer, LostOwnConnectionFailsEveryStatementUntilTheTransactionIsRolledBack)
{
    // The kill has to come from a separate session, which must also survive to count the rows
    // afterwards.
    auto killer = connectAgain();
    const int pid = db().backendPid();
    db().startTransaction();
    insert(1);
    insert(2);
    Query kill(*killer, "select pg_terminate_backend(:pid)");
    kill.setParam("pid", pid);
    kill.open();
    EXPECT_THROW(insert(3), db::ConnectionError);
    EXPECT_TRUE(db().inTransaction()) << "the caller still has a transaction to end";
    EXPECT_THROW(insert(3), db::ConnectionError) << "no new session inside the transaction";
    EXPECT_THROW(db().commit(), db::ConnectionError);
    EXPECT_THROW(db().startTransaction(), db::ConnectionError);
    Query rows(*killer, "select count(*) from pesagem");
    rows.open();
    EXPECT_EQ(rows.field(0).asInteger(), 0) << "pieces 1 and 2 went with the lost session";
    db().rollback();
    EXPECT_FALSE(db().inTransaction());
    insert(4); // outside a transaction: a new session
    // A different backend pid proves that insert(4) ran on a new session.
    EXPECT_NE(db().backendPid(), pid);
    EXPECT_EQ(scalar("select string_agg(id::text, ',') from pesagem").toString(), "4");

    // lost outside a transaction: the statement that finds it fails, the next one reconnects
    Query again(*killer, "select pg_terminate_backend(:pid)");
    // The pid is read again because the session was replaced after the first kill.
    again.setParam("pid", db().backendPid());
    again.open();
    EXPECT_THROW(insert(5), db::ConnectionError);
    EXPECT_FALSE(db().inTransaction());
    insert(6);
    EXPECT_EQ(scalar("select string_agg(id::text, ',' order by id) from pesagem").toString(),
              "4,6");
}

// Begin owns what it begins and refuses what it did not; Savepoint is a step of the module's own
// transaction; every transaction the module begins is READ COMMITTED with its lock_timeout.
TEST_F(DatabaseLayer, TransactionGuardModesOwnTheirTransactionOnly)
{
    // someone else's transaction (the host's, begun outside the module's guard) is never joined
    db().executeScript("BEGIN");
    insert(1);
    EXPECT_FALSE(db().ownsTransaction());
    try {
        // The last argument becomes the message of the ForeignTransaction, as the handler checks.
        db::Transaction t(db(), db::TransactionMode::Begin, {}, "recusado");
        FAIL() << "joined a transaction it did not open";
    } catch (const db::ForeignTransaction &e) {
        EXPECT_EQ(e.message(), "recusado");
    }
    EXPECT_THROW(db::Transaction(db(), db::TransactionMode::Savepoint), db::ForeignTransaction);
    EXPECT_TRUE(db().inTransaction()) << "nor ended";
    db().executeScript("ROLLBACK");
    EXPECT_EQ(count(), 0);

    // a step inside the module's own transaction: undone alone, or kept for the owner
    exec("SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL REPEATABLE READ");
    {
        db::TransactionSettings settings;
        // 1234 is not a whole number of seconds, so the server shows it as "1234ms". The session
        // default was set to REPEATABLE READ above, so "read committed" below can only come from
        // the guard.
        settings.lockTimeoutMs = 1234;
        db::Transaction owner(db(), db::TransactionMode::Begin, settings);
        EXPECT_TRUE(db().ownsTransaction());
        EXPECT_EQ(scalar("show transaction_isolation").toString(), "read committed");
        EXPECT_EQ(scalar("show lock_timeout").toString(), "1234ms");
        insert(1);
        EXPECT_EQ(db::Transaction::stepMode(db()), db::TransactionMode::Savepoint);
        {
            db::Transaction step(db(), db::TransactionMode::Savepoint);
            insert(2);
        } // undone alone
        {
            db::Transaction step(db(), db::TransactionMode::Savepoint);
            insert(3);
            step.commit();
        }
        EXPECT_THROW(db::Transaction(db(), db::TransactionMode::Begin), db::ForeignTransaction);
        EXPECT_TRUE(db().inTransaction());
        owner.commit();
    }
    EXPECT_EQ(scalar("select string_agg(id::text, ',' order by id) from pesagem").toString(),
              "1,3");
    EXPECT_EQ(scalar("show lock_timeout").toString(), "0") << "SET LOCAL ends with the transaction";
    EXPECT_EQ(db::Transaction::stepMode(db()), db::TransactionMode::Begin);
    // With no transaction open there is nothing to set a savepoint in, which is reported as a
    // logic_error.
    EXPECT_THROW(db::Transaction(db(), db::TransactionMode::Savepoint), std::logic_error);
}

// The host runs DEALLOCATE ALL or DISCARD ALL on its own session between two of the module's
// statements: the module prepares again without an error, outside and inside its transactions.
TEST_F(DatabaseLayer, HostDroppingThePreparedStatementsIsRecoveredFrom)
{
    PGconn *host = openRawConnection();
    ASSERT_NE(host, nullptr);
    {
        db::Database module;
        module.adopt(host);
        const auto read = [&](int id) {
            Query q(module, "select count(*) from pesagem where id <= :id");
            q.setParam("id", id);
            q.open();
            return q.field(0).asInteger();
        };
        const auto write = [&](int id) {
            Query q(module, "insert into pesagem (id) values (:id)");
            q.setParam("id", id);
            q.execSql();
        };
        write(1);
        EXPECT_EQ(read(9), 1);
        // Sent straight through libpq, so the module is not told that its prepared statements are
        // gone.
        PQclear(PQexec(host, "DEALLOCATE ALL"));
        EXPECT_EQ(read(9), 1) << "prepared again outside a transaction";
        write(2);
        PQclear(PQexec(host, "DISCARD ALL"));
        {
            db::Transaction t(module); // the cache is checked as the transaction begins
            write(3);
            EXPECT_EQ(read(9), 3);
            t.commit();
        }
        PQclear(PQexec(host, "DEALLOCATE ALL"));
        {
            db::Transaction t(module);
            write(4);
            t.commit();
        }
        EXPECT_EQ(read(9), 4);
        PGresult *r = PQexec(
            host, "select count(*) from pg_prepared_statements where name like 'pesagemdesossa%'");
        // Equal numbers show that the cache kept no entry for a statement the server had dropped.
        EXPECT_EQ(QByteArray(PQgetvalue(r, 0, 0)).toInt(), module.cachedStatementCount());
        PQclear(r);
    }
    PQfinish(host);
}

TEST_F(DatabaseLayer, LostAdoptedConnectionIsReportedNotReplaced)
{
    PGconn *host = openRawConnection();
    ASSERT_NE(host, nullptr);
    db::Database module;
    module.adopt(host);
    auto killer = connectAgain();
    Query kill(*killer, "select pg_terminate_backend(:pid)");
    kill.setParam("pid", PQbackendPID(host));
    kill.open();
    EXPECT_THROW(Query(module, "select 1").open(), db::ConnectionError);
    // The second attempt fails too: the module does not log in again in place of the host.
    EXPECT_THROW(Query(module, "select 1").open(), db::ConnectionError);
    EXPECT_EQ(module.handle(), host);
    // module outlives the PQfinish below, so it has to let go of the handle first.
    module.close();
    PQfinish(host);
}

TEST_F(DatabaseLayer, ParametersFindTheirTypesWhereTheStatementNeedsThem)
{
    // substr from position 2 for 3 characters gives "bcd", and for 1 character gives "b".
    Query q(db(), "select substr('abcdef', :inicio, :n) parte, :nada is null vazio, "
                  ":texto is null preenchido");
    q.setParam("inicio", 2); // integer arguments of integer-only functions
    q.setParam("n", 3);
    q.setParam("nada", db::Value());
    q.setParam("texto", "x");
    q.open();
    EXPECT_EQ(q.field("parte").asString(), "bcd");
    EXPECT_TRUE(q.field("vazio").asBool());
    EXPECT_FALSE(q.field("preenchido").asBool());
    const int prepared = db().cachedStatementCount();
    q.setParam("n", 1);
    q.open(); // the settled types are reused
    EXPECT_EQ(q.field("parte").asString(), "b");
    EXPECT_EQ(db().cachedStatementCount(), prepared);
}

TEST_F(DatabaseLayer, PreparedStatementCacheStaysBoundedAndSparesTheHostsOwn)
{
    exec("PREPARE do_host AS select 1");
    // 450 different texts exceed the limit of 400, so older entries must be evicted.
    for (int i = 0; i < 450; ++i)
        Query(db(), QString("select %1").arg(i)).open();
    EXPECT_LE(db().cachedStatementCount(), 400);
    EXPECT_EQ(scalar("select count(*) from pg_prepared_statements where name = 'do_host'").toInt(),
              1);
    const int onServer =
        scalar("select count(*) from pg_prepared_statements where name like 'pesagemdesossa_%'")
            .toInt();
    // Evicted statements must also be deallocated on the server, or it would hold more than the
    // cache knows.
    EXPECT_EQ(onServer, db().cachedStatementCount());
}
