// One confirmation of one piece that consumes its raw-material lot, recorded and committed on a
// real server: latency (median, p99) and the statements and round trips it costs.
#include "BenchDatabase.h"
#include "db/Query.h"
#include "weighing/ConfirmacaoGravacao.h"

#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace weighing::station;

// The first call clones and fills the database, and it is dropped at exit. The benchmark makes
// that call before its loop, so none of the setup is timed.
BenchDatabase &bench()
{
    static BenchDatabase instance(
        QStringLiteral("bench_confirmacao"),
        QStringLiteral(
            "INSERT INTO kolva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Bench');"
            "INSERT INTO kolva_mat.almoxarifado VALUES (10, 1, 'Produção', 0), (11, 1, 'Estoque', "
            "0);"
            "INSERT INTO kolva_pcp.parametros (id_parametros, codigo_empresa) VALUES (1, 1);"
            "INSERT INTO kolva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao,"
            " tipo_processo, codigo_almoxarifado_producao) VALUES (1, 1, 'Linha', 'D', 10);"
            "INSERT INTO kolva_pcp.tabela_pcp (id_tabela_pcp, origem, id_linha_producao,"
            " data_programacao) VALUES (1, 'P', 1, current_date);"
            "INSERT INTO kolva_pcp.procedencia VALUES (1, 'Procedência');"
            "INSERT INTO kolva_mat.material (codigo_material, descricao) VALUES (1, 'Traseiro');"
            "INSERT INTO kolva_ven.produto (sequencial_produto, codigo_produto, descricao,"
            " codigo_material, peso_bruto) VALUES (1, 100, 'Traseiro', 1, 20);"
            "INSERT INTO kolva_pcp.ordem_producao (id_ordem_producao, id_procedencia,"
            " codigo_empresa, data, id_tabela_pcp, sequencial_produto)"
            " VALUES (1, 1, 1, current_date, 1, 1)"));
    return instance;
}

qint64 novoLote(db::Database &db)
{
    // The box number comes from a sequence, so repeated calls differ, and is padded to eight
    // digits: 42 becomes 00000042. RETURNING yields a row, hence open() and a field read.
    db::Query q(db, "INSERT INTO kolva_pcp.lote_entrada (numero_caixa, sequencial_produto, peso,"
                    " codigo_almoxarifado) VALUES (lpad(nextval('kolva_pcp.sq_numero_caixa')::text,"
                    " 8, '0'), 1, 20, 11) RETURNING id_lote_entrada");
    q.open();
    return q.field(0).asInteger();
}

void BM_ConfirmacaoUmaPecaComConsumoDeLote(benchmark::State &state)
{
    db::Database &db = bench().db;
    DadosPesagem d;
    d.formaEntrada = Leitor;
    d.dataMovimento = QDateTime::currentDateTime();
    d.usuario = QStringLiteral("BENCH");
    d.nomeTerminal = QStringLiteral("ESTACAO1");
    d.codigoEmpresa = 1;
    d.idLinhaProducao = 1;
    d.codigoAlmoxarifadoProducao = 10;
    PecaGravacao peca;
    peca.peso = 19875;
    peca.idOrdemProducao = 1;
    peca.codigoProduto = QStringLiteral("100");
    d.pecas = {peca};

    std::vector<double> latencias;
    quint64 comandos = 0, idasEVoltas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        d.pecas[0].idLoteEntrada = novoLote(db);
        // Read after novoLote, so that the lot's own INSERT stays out of the totals just as the
        // pause keeps it out of the library's time.
        const quint64 comandosAntes = db.statementsSent(), idasAntes = db.roundTrips();
        state.ResumeTiming();
        // A stopwatch beside the library's timer, because percentiles need one sample per
        // confirmation and not an average. It is read after commit but before gravacao is
        // destroyed.
        QElapsedTimer relogio;
        relogio.start();
        GravacaoPesagem gravacao(db);
        benchmark::DoNotOptimize(gravacao.gravar(d));
        gravacao.commit();
        latencias.push_back(double(relogio.nsecsElapsed()) / 1000.0);
        comandos += db.statementsSent() - comandosAntes;
        idasEVoltas += db.roundTrips() - idasAntes;
    }
    // Without samples, size() - 1 below would wrap around and the averages would divide by zero.
    if (latencias.empty())
        return;
    std::sort(latencias.begin(), latencias.end());
    // Picks index p * size of the sorted samples: of 2000, index 1000 for 0.5 and 1980 for 0.99.
    // The min keeps p = 1 inside the vector.
    const auto percentil = [&](double p) {
        return latencias[std::min(latencias.size() - 1, size_t(p * double(latencias.size())))];
    };
    const double n = double(latencias.size());
    state.counters["median_us"] = percentil(0.5);
    state.counters["p99_us"] = percentil(0.99);
    state.counters["statements"] = double(comandos) / n;
    state.counters["round_trips"] = double(idasEVoltas) / n;
}
BENCHMARK(BM_ConfirmacaoUmaPecaComConsumoDeLote)->UseRealTime()->Iterations(2000);

} // namespace
