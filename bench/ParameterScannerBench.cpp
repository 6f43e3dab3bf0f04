// How long the scanner takes to number the parameters of a screen-sized statement.
#include "db/ParameterScanner.h"

#include <benchmark/benchmark.h>

static void BM_ScanOrderListStatement(benchmark::State &state)
{
    QString sql;
    for (int i = 0; i < 40; ++i)
        sql += QStringLiteral(
                   "SELECT a.col%1, 'text :not_a_param' AS t, b.x::numeric /* :none */\n"
                   "  FROM kolva_pec.tabela%1 a WHERE a.empresa = :EMPRESA AND a.data = :data\n")
                   .arg(i);
    for (auto _ : state)
        benchmark::DoNotOptimize(db::scanParameters(sql));
    state.SetBytesProcessed(state.iterations() * sql.size() * 2);
}
BENCHMARK(BM_ScanOrderListStatement);
