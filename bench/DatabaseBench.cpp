// Round trips of the database layer on a real server: a screen reopening one statement with new
// values, and a statement inside a transaction with its statement-level savepoint.
#include "BenchDatabase.h"
#include "db/Query.h"

#include <benchmark/benchmark.h>

namespace {

BenchDatabase &bench()
{
    static BenchDatabase instance(
        QStringLiteral("bench_db"),
        QStringLiteral("create table medida (id integer primary key, peso numeric(12,3));"
                       "insert into medida select g, g / 10.0 from generate_series(1, 1000) g"));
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
