// How long the production-order board takes to open, and its order list to be read, on a
// database of 10 000 orders and 100 000 weighings, ten weighings an order: four deboning lines
// with one plan table a day each over 200 days and ten orders a plan table, and a fifth line
// whose plan table of today holds the other 2 000 orders (a busy day).
#include "BenchDatabase.h"
#include "db/Query.h"
#include "weighing/board/BoardStatements.h"
#include "weighing/board/TF_PesagemDesossa.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>

#include <benchmark/benchmark.h>

namespace {

const char *const kFill = R"SQL(
SET session_replication_role = replica; -- bulk rows: no stock triggers, keys are consistent
INSERT INTO kolva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa 1');
INSERT INTO kolva.usuario_empresa (usuario, codigo_empresa) VALUES (current_user, 1);
INSERT INTO kolva_pcp.parametros (id_parametros, codigo_empresa) VALUES (1, 1);
INSERT INTO kolva.config_kolva (versao_controle_estoque, utiliza_rendimento) VALUES (1, 0);
INSERT INTO kolva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa)
  SELECT g, 1, 'Linha ' || g, 'D', 1 FROM generate_series(1, 5) g;
INSERT INTO kolva_pcp.usuario_linha_producao (usuario, id_linha_producao)
  SELECT current_user, g FROM generate_series(1, 5) g;
INSERT INTO kolva_pcp.procedencia (id_procedencia, descricao)
  SELECT g, 'Procedência ' || g FROM generate_series(1, 20) g;
INSERT INTO kolva_ven.produto (sequencial_produto, codigo_produto, descricao)
  SELECT g, 1000 + g, 'Produto ' || g FROM generate_series(1, 100) g;
INSERT INTO kolva_pcp.tabela_pcp (id_tabela_pcp, descricao, operacao, origem, id_linha_producao,
  data_programacao, situacao, prioridade)
  SELECT g, 'O.P. ' || g, 'D', 'P', (g - 1) % 4 + 1, current_date - (g - 1) / 4, 'A', 0
  FROM generate_series(1, 800) g
  UNION ALL SELECT 801, 'O.P. 801', 'D', 'P', 5, current_date, 'A', 0;
INSERT INTO kolva_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio)
  SELECT g, 'A', localtimestamp(0) FROM generate_series(1, 801) g;
INSERT INTO kolva_pcp.ordem_producao (id_ordem_producao, id_procedencia, codigo_empresa, data,
  quantidade, situacao, codigo_unidade_medida, id_tabela_pcp, sequencial_produto)
  SELECT g, g % 20 + 1, 1, current_date, 100, 'P', CASE WHEN g % 2 = 0 THEN 'KG' ELSE 'UN' END,
         least((g - 1) / 10 + 1, 801), g % 100 + 1
  FROM generate_series(1, 10000) g;
INSERT INTO kolva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao,
  sequencial_produto, data_movimento)
  SELECT g, (g - 1) % 10 + 1, 10 + (g % 7) * 0.125, (g - 1) / 10 + 1, 1, localtimestamp(0)
  FROM generate_series(1, 100000) g;
SET session_replication_role = DEFAULT;
ANALYZE;
CALL kolva.pkg_kolva__set_empresa(1);
)SQL";

BenchDatabase &bench()
{
    static BenchDatabase instance(QStringLiteral("bench_board"), QString::fromUtf8(kFill));
    return instance;
}

// The whole opening: lines, default line, parameters, the first search and the grid.
void BM_BoardOpens(benchmark::State &state)
{
    db::Database &db = bench().db;
    int ordens = 0;
    for (auto _ : state) {
        weighing::TF_PesagemDesossa board(db);
        board.show();
        QApplication::processEvents();
        ordens = board.Q_PesagemDesossa.isOpen() ? board.Q_PesagemDesossa.rowCount() : -1;
        board.close();
    }
    state.counters["orders_listed"] = ordens;
    if (ordens != 10)
        state.SkipWithError("the board did not list the day's ten orders");
}
BENCHMARK(BM_BoardOpens)->UseRealTime()->Unit(benchmark::kMillisecond);

// A search on the busy day: the line chosen in the combo, its 2 000 orders read and shown.
void BM_BusyDaySearch(benchmark::State &state)
{
    weighing::TF_PesagemDesossa board(bench().db);
    board.show();
    QApplication::processEvents();
    const int linha = board.DBLookupComboBox2->findData(qint64(5));
    for (auto _ : state) {
        board.DBLookupComboBox2->setCurrentIndex(linha);
        emit board.DBLookupComboBox2->activated(linha);
    }
    state.counters["orders_listed"] = board.Q_PesagemDesossa.rowCount();
    if (board.Q_PesagemDesossa.rowCount() != 2000)
        state.SkipWithError("the busy day did not list its 2 000 orders");
}
BENCHMARK(BM_BusyDaySearch)->UseRealTime()->Unit(benchmark::kMillisecond);

// The order list alone, as each search reads it (state.range(0): the line).
void BM_OrderList(benchmark::State &state)
{
    db::Database &db = bench().db;
    db::Query q(db, weighing::board::Q_PesagemDesossa());
    q.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), qint64(state.range(0)));
    q.setParam(QStringLiteral("DATA_DESOSSA"), QDate::currentDate());
    q.setParam(QStringLiteral("ID_LOCAL_PRODUCAO"), 0);
    q.setParam(QStringLiteral("TERMINAL"), QStringLiteral("ESTACAO"));
    q.setParam(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"), 0);
    q.setParam(QStringLiteral("ID_PROCESSO"), 0);
    q.setParam(QStringLiteral("FILTRA_SITUACAO"), 0);
    for (const char *nome : {"PROGRAMADA", "ATIVA", "DESATIVADA"})
        q.setParam(QString::fromLatin1(nome), QStringLiteral("X"));
    for (auto _ : state) {
        q.open();
        benchmark::DoNotOptimize(q.rowCount());
    }
}
BENCHMARK(BM_OrderList)->Arg(1)->Arg(5)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
