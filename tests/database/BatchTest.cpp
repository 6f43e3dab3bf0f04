// Statements sent together in one round trip (db::Batch) against the real server: all or
// nothing whatever frames them, typed errors, a link lost in the middle, and prepared
// statements dropped or outdated by others.
#include "db/Batch.h"
#include "db/DatabaseError.h"
#include "db/Query.h"
#include "support/DatabaseFixture.h"

#include <libpq-fe.h>

using db::BatchOutcome;
using db::Query;

class Batch : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE pesagem (id integer PRIMARY KEY, nome varchar(40));"
             "INSERT INTO pesagem VALUES (9, 'antes')");
    }
    static Query insert(db::Database &on, int id)
    {
        Query q(on, "insert into pesagem (id, nome) values (:id, 'lote')");
        q.setParam("id", id);
        return q;
    }
    QString ids()
    {
        return scalar("select string_agg(id::text, ',' order by id) from pesagem").toString();
    }
};

// How the batch is framed: alone (the pipeline's own implicit transaction), beginning and
// committing its transaction, beginning one that is committed later, or inside the module's
// transaction begun before it.
enum class Frame { Alone, BeginAndCommit, BeginOnly, InsideTransaction };

TEST_F(Batch, CommitsAllOrNothingWhateverFramesIt)
{
    struct Failure
    {
        const char *sql;
        std::function<bool(const db::DatabaseError &)> typed;
    };
    const Failure failures[] = {
        {"insert into pesagem (id) values (9)", // runs, and meets the row already there
         [](const db::DatabaseError &e) { return dynamic_cast<const db::UniqueViolation *>(&e); }},
        {"insert into tabela_que_nao_existe values (1)", // refused as it is prepared
         [](const db::DatabaseError &e) { return dynamic_cast<const db::StatementError *>(&e); }},
    };
    for (Frame frame :
         {Frame::Alone, Frame::BeginAndCommit, Frame::BeginOnly, Frame::InsideTransaction}) {
        for (const Failure &failure : failures) {
            SCOPED_TRACE(int(frame));
            SCOPED_TRACE(failure.sql);
            exec("DELETE FROM pesagem WHERE id <> 9");
            db::BatchFrame how;
            how.begin = frame == Frame::BeginAndCommit || frame == Frame::BeginOnly;
            how.commit = frame == Frame::BeginAndCommit;
            if (frame == Frame::InsideTransaction) {
                db().startTransaction();
                insert(db(), 5).execSql(); // before the batch: kept
            }
            Query first = insert(db(), 1), failing(db(), failure.sql), after = insert(db(), 2);
            db::Batch batch(db());
            batch.add(first);
            batch.add(failing);
            batch.add(after);
            try {
                batch.run(how);
                ADD_FAILURE() << "the batch did not fail";
            } catch (const db::DatabaseError &e) {
                EXPECT_TRUE(failure.typed(e)) << e.sqlState().toStdString();
            }
            EXPECT_EQ(batch.outcome(0), BatchOutcome::Done);
            EXPECT_EQ(batch.outcome(1), BatchOutcome::Failed);
            EXPECT_EQ(batch.outcome(2), BatchOutcome::NotRun);
            EXPECT_EQ(db().inTransaction(), frame == Frame::InsideTransaction)
                << "a transaction the batch began ends undone";
            if (frame == Frame::InsideTransaction)
                db().commit();
            EXPECT_EQ(ids(), frame == Frame::InsideTransaction ? "5,9" : "9")
                << "no row of a failed batch";

            // The same frame without the failure: every row, and a later statement of the
            // batch sees what the earlier ones wrote.
            exec("DELETE FROM pesagem WHERE id <> 9");
            if (frame == Frame::InsideTransaction)
                db().startTransaction();
            Query a = insert(db(), 1), b = insert(db(), 2),
                  seen(db(), "select count(*) from pesagem");
            db::Batch good(db());
            good.add(a);
            good.add(b);
            good.add(seen);
            good.run(how);
            EXPECT_EQ(seen.field(0).asInteger(), 3);
            EXPECT_EQ(db().inTransaction(),
                      frame != Frame::Alone && frame != Frame::BeginAndCommit);
            if (db().inTransaction())
                db().commit();
            EXPECT_EQ(ids(), "1,2,9");
        }
    }
}

TEST_F(Batch, BeginRefusesATransactionTheModuleDidNotOpen)
{
    db().executeScript("BEGIN"); // as a host would
    Query q = insert(db(), 1);
    db::Batch batch(db());
    batch.add(q);
    db::BatchFrame how;
    how.begin = true;
    EXPECT_THROW(batch.run(how), db::ForeignTransaction);
    EXPECT_EQ(batch.outcome(0), BatchOutcome::NotRun);
    db().rollback();
    EXPECT_EQ(ids(), "9");
}

// A transaction whose BEGIN waits for its first statement: a batch carries it in its own round
// trip; a batch that fails leaves the transaction as it was, and a single statement sends the
// BEGIN before it.
TEST_F(Batch, ABeginThatWaitsTravelsWithTheFirstBatch)
{
    db::TransactionSettings later;
    later.beginWithFirstStatement = true;
    {
        db::Transaction t(db(), db::TransactionMode::Begin, later);
        EXPECT_TRUE(db().ownsTransaction());
        const quint64 before = db().roundTrips();
        Query one = insert(db(), 1), twice = insert(db(), 9);
        db::Batch failing(db());
        failing.add(one);
        failing.add(twice);
        EXPECT_THROW(failing.run(), db::UniqueViolation);
        EXPECT_TRUE(db().ownsTransaction()) << "still the module's, nothing of it sent";
        Query two = insert(db(), 2);
        db::Batch batch(db());
        batch.add(two);
        batch.run();
        EXPECT_EQ(db().roundTrips() - before, 3u) << "each batch with its BEGIN, one ROLLBACK";
        t.commit();
    }
    EXPECT_EQ(ids(), "2,9");
    {
        db::Transaction t(db(), db::TransactionMode::Begin, later);
        insert(db(), 3).execSql();
        EXPECT_EQ(scalar("select count(*) from pesagem").toInt(), 3);
    } // undone
    EXPECT_EQ(ids(), "2,9");
    const quint64 before = db().roundTrips();
    db::Transaction(db(), db::TransactionMode::Begin, later).commit();
    EXPECT_EQ(db().roundTrips(), before) << "nothing begun, nothing sent";
}

// The server ends the session in the middle of the batch: the statements after it never run,
// the caller hears of it (not knowing whether a COMMIT sent with it went through), and nothing
// of the batch is written.
TEST_F(Batch, LinkLostInTheMiddleFailsTheRest)
{
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit);
        auto station = connectAgain();
        Query first = insert(*station, 1), last = insert(*station, 2);
        Query dies(*station, "select pg_terminate_backend(pg_backend_pid())");
        db::Batch batch(*station);
        batch.add(first);
        batch.add(dies);
        batch.add(last);
        db::BatchFrame how;
        how.begin = true;
        how.commit = commit;
        if (commit)
            EXPECT_THROW(batch.run(how), db::CommitOutcomeUnknown);
        else
            EXPECT_THROW(batch.run(how), db::ConnectionError);
        EXPECT_EQ(batch.outcome(2), BatchOutcome::NotRun);
        station->rollback(); // the caller's end of it
        EXPECT_EQ(ids(), "9");
        EXPECT_EQ(Query(*station, "select 1").execSql(), 1) << "reconnected outside the batch";
    }
}

// Another client drops the session's prepared statements (the host's DEALLOCATE ALL or DISCARD
// ALL on an adopted session), or a column changes type under a cached plan: the batch prepares
// again and runs once more, alone, framed or inside a transaction, and nothing stays twice.
TEST_F(Batch, StalePreparedStatementsArePreparedAgain)
{
    PGconn *host = openRawConnection();
    ASSERT_NE(host, nullptr);
    {
        db::Database module;
        module.adopt(host);
        int next = 100;
        const auto run = [&](const db::BatchFrame &how) {
            Query write = insert(module, ++next);
            Query read(module, "select nome from pesagem where id = :id");
            read.setParam("id", next);
            db::Batch batch(module);
            batch.add(write);
            batch.add(read);
            batch.run(how);
            return read.field(0).asString();
        };
        db::BatchFrame alone, framed;
        framed.begin = framed.commit = true;
        EXPECT_EQ(run(alone), "lote");
        PQclear(PQexec(host, "DEALLOCATE ALL"));
        EXPECT_EQ(run(alone), "lote");
        PQclear(PQexec(host, "DISCARD ALL"));
        EXPECT_EQ(run(framed), "lote");
        exec("ALTER TABLE pesagem ALTER COLUMN nome TYPE text");
        {
            db::Transaction t(module);
            EXPECT_EQ(run(alone), "lote") << "inside the module's transaction";
            t.commit();
        }
        exec("ALTER TABLE pesagem ALTER COLUMN nome TYPE varchar(60)");
        Query single(module, "select nome from pesagem where id = 101");
        single.open();
        single.open(); // statement alone, outdated below
        exec("ALTER TABLE pesagem ALTER COLUMN nome TYPE text");
        single.open();
        EXPECT_EQ(single.field(0).asString(), "lote");
        EXPECT_EQ(ids(), "9,101,102,103,104");
        PGresult *r = PQexec(
            host, "select count(*) from pg_prepared_statements where name like 'pesagemdesossa%'");
        EXPECT_EQ(QByteArray(PQgetvalue(r, 0, 0)).toInt(), module.cachedStatementCount());
        PQclear(r);
    }
    PQfinish(host);
}
