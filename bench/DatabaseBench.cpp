// Round trips of the database layer on a real server: a screen reopening one statement with new
// values, and a statement inside a transaction with its statement-level savepoint.
#include "db/Database.h"
#include "db/Query.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

// A database of its own, cloned from the template that bench/run loads, dropped at exit.
class BenchDatabase
{
public:
    BenchDatabase()
    {
        name = QStringLiteral("bench_db_%1").arg(getpid());
        admin(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2")
                  .arg(name, qEnvironmentVariable("ERP_TEMPLATE", QStringLiteral("erp_template"))));
        db.setParams({QStringLiteral("DATABASE NAME=") + name});
        db.open();
        db.executeScript(QStringLiteral(
            "create table medida (id integer primary key, peso numeric(12,3));"
            "insert into medida select g, g / 10.0 from generate_series(1, 1000) g"));
    }
    ~BenchDatabase()
    {
        db.close();
        admin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    }
    static void admin(const QString &sql)
    {
        db::Database a;
        a.setParams({QStringLiteral("DATABASE NAME=postgres")});
        a.open();
        a.executeScript(sql);
    }

    QString name;
    db::Database db;
};

BenchDatabase &bench()
{
    static BenchDatabase instance;
    return instance;
}

void BM_ReopenQueryWithNewValue(benchmark::State &state)
{
    db::Database &db = bench().db;
    int id = 0;
    for (auto _ : state) {
        db::Query q(db, QStringLiteral("select peso from medida where id = :id"));
        q.setParam(QStringLiteral("id"), id++ % 1000 + 1);
        q.open();
        benchmark::DoNotOptimize(q.field(0).asGrams());
    }
}
BENCHMARK(BM_ReopenQueryWithNewValue)->UseRealTime();

void BM_UpdateInsideTransaction(benchmark::State &state)
{
    db::Database &db = bench().db;
    db.startTransaction();
    int id = 0;
    for (auto _ : state) {
        db::Query q(db, QStringLiteral("update medida set peso = peso + 0.001 where id = :id"));
        q.setParam(QStringLiteral("id"), id++ % 1000 + 1);
        q.execSql();
    }
    db.rollback();
}
BENCHMARK(BM_UpdateInsideTransaction)->UseRealTime();

} // namespace
