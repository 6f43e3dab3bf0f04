// Stations confirming at once on one server: each station is a process of its own (the database
// layer holds one lock per process) with its own session, confirming a fixed number of pieces
// that each consume a lot of their own, either on an order of its own or all on one order (the
// worst case for the order's lock). Reports throughput, latency and the two faults that must
// never happen: two weighings of an order with the same NUMERO, and a confirmation reported as
// recorded whose row is missing.
#include "BenchDatabase.h"
#include "db/Query.h"
#include "weighing/confirmation/ConfirmationRecording.h"

#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace weighing::station;

constexpr int kMaxEstacoes = 8;
constexpr int kConfirmacoesPorEstacao = 100;

BenchDatabase &bench()
{
    static BenchDatabase instance(
        QStringLiteral("bench_estacoes"),
        QStringLiteral(
            "INSERT INTO kolva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Bench');"
            "INSERT INTO kolva_mat.almoxarifado VALUES (10, 1, 'Produção', 0), (11, 1, 'Estoque',"
            " 0);"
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
            " SELECT g, 1, 1, current_date, 1, 1 FROM generate_series(1, 8) g"));
    return instance;
}

qint64 contagem(db::Database &db, const char *sql)
{
    db::Query q(db, QString::fromLatin1(sql));
    q.open();
    return q.field(0).asInteger();
}

WeighingData confirmacao(qint64 ordem, int estacao)
{
    WeighingData d;
    d.formaEntrada = Leitor;
    d.dataMovimento = QDateTime::currentDateTime();
    d.usuario = QStringLiteral("BENCH");
    d.nomeTerminal = QStringLiteral("ESTACAO%1").arg(estacao);
    d.codigoEmpresa = 1;
    d.idLinhaProducao = 1;
    d.codigoAlmoxarifadoProducao = 10;
    RecordedPiece peca;
    peca.peso = 19875;
    peca.idOrdemProducao = ordem;
    peca.codigoProduto = QStringLiteral("100");
    d.pecas = {peca};
    return d;
}

// One station's life in the child: connect, make its lots, say so on `pronto`, wait for the
// start, confirm, and write back for every recorded confirmation its latency and the time from
// just before the order lock's round trip to the end of the commit (microseconds; with one
// station, what the lock is held at most) to `saida`. Exits 0 when all were recorded.
[[noreturn]] void estacao(int numero, qint64 ordem, int pronto, int largada, int saida)
{
    int status = 2;
    char c = 1;
    bool avisou = false; // a station that fails before the start still says so, or all would wait
    try {
        db::Database db;
        db.setParams({QStringLiteral("DATABASE NAME=") + bench().name});
        db.open();
        WeighingData d = confirmacao(ordem, numero);
        std::vector<qint64> lotes;
        for (int i = 0; i < kConfirmacoesPorEstacao; ++i) {
            db::Query q(db, "INSERT INTO kolva_pcp.lote_entrada (numero_caixa, sequencial_produto,"
                            " peso, codigo_almoxarifado) VALUES (lpad(nextval("
                            "'kolva_pcp.sq_numero_caixa')::text, 8, '0'), 1, 20, 11)"
                            " RETURNING id_lote_entrada");
            q.open();
            lotes.push_back(q.field(0).asInteger());
        }
        avisou = write(pronto, &c, 1) == 1;
        if (!avisou)
            _exit(2);
        while (read(largada, &c, 1) > 0) {
        }
        std::vector<double> latencias;
        for (qint64 lote : lotes) {
            d.pecas[0].idLoteEntrada = lote;
            QElapsedTimer relogio;
            relogio.start();
            qint64 antesDaTrava = 0;
            ConfirmationRecording gravacao(db);
            // the piece's checks run right before the round trip that locks the order
            gravacao.antesDaPeca = [&](const RecordedPiece &, int) {
                antesDaTrava = relogio.nsecsElapsed();
            };
            gravacao.gravar(d);
            gravacao.commit();
            const qint64 fim = relogio.nsecsElapsed();
            latencias.push_back(double(fim) / 1000.0);
            latencias.push_back(double(fim - antesDaTrava) / 1000.0);
        }
        const auto bytes = ssize_t(latencias.size() * sizeof(double));
        status = write(saida, latencias.data(), size_t(bytes)) == bytes ? 0 : 2;
    } catch (...) {
        if (!avisou) {
            [[maybe_unused]] const ssize_t n = write(pronto, &c, 1);
        }
    }
    _exit(status);
}

// state.range(0): stations; state.range(1): 1 when every station confirms on the same order.
void BM_EstacoesAoMesmoTempo(benchmark::State &state)
{
    db::Database &db = bench().db;
    const int estacoes = int(state.range(0));
    const bool mesmaOrdem = state.range(1) == 1;
    std::vector<double> latencias, travas;
    qint64 falhas = 0;
    double tempo = 0; // seconds from the start to the last station's end, all iterations
    const qint64 antes = contagem(db, "SELECT count(*) FROM kolva_pec.pesagem_desossa");
    for (auto _ : state) {
        int largada[2], pronto[2];
        if (pipe(largada) != 0 || pipe(pronto) != 0)
            return state.SkipWithError("pipe failed");
        std::vector<std::pair<pid_t, int>> filhos;
        for (int i = 0; i < estacoes; ++i) {
            int saida[2];
            if (pipe(saida) != 0)
                return state.SkipWithError("pipe failed");
            const pid_t pid = fork();
            if (pid == 0) {
                close(largada[1]);
                close(pronto[0]);
                close(saida[0]);
                estacao(i + 1, mesmaOrdem ? 1 : i + 1, pronto[1], largada[0], saida[1]);
            }
            close(saida[1]);
            if (pid < 0) {
                close(saida[0]);
                ++falhas;
                continue;
            }
            filhos.emplace_back(pid, saida[0]);
        }
        close(largada[0]);
        close(pronto[1]);
        char c;
        for (size_t i = 0; i < filhos.size() && read(pronto[0], &c, 1) == 1; ++i) {
        } // every station connected and holding its lots (or gone)
        close(pronto[0]);
        QElapsedTimer relogio;
        relogio.start();
        close(largada[1]); // every station starts now
        for (const auto &[pid, saida] : filhos) {
            std::vector<double> suas(2 * kConfirmacoesPorEstacao);
            const ssize_t lidos = read(saida, suas.data(), suas.size() * sizeof(double));
            close(saida);
            int status = 0;
            waitpid(pid, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || lidos <= 0) {
                ++falhas;
                continue;
            }
            suas.resize(size_t(lidos) / sizeof(double));
            for (size_t k = 0; k + 1 < suas.size(); k += 2) {
                latencias.push_back(suas[k]);
                travas.push_back(suas[k + 1]);
            }
        }
        const double segundos = double(relogio.nsecsElapsed()) / 1e9;
        state.SetIterationTime(segundos);
        tempo += segundos;
    }
    const auto esperadas = qint64(latencias.size()); // reported recorded by the stations
    const qint64 presentes = contagem(db, "SELECT count(*) FROM kolva_pec.pesagem_desossa") - antes;
    std::sort(latencias.begin(), latencias.end());
    std::sort(travas.begin(), travas.end());
    const auto percentil = [](const std::vector<double> &v, double p) {
        return v.empty() ? 0.0 : v[std::min(v.size() - 1, size_t(p * double(v.size())))];
    };
    state.counters["confirmations_per_s"] = tempo > 0 ? double(esperadas) / tempo : 0;
    state.counters["median_us"] = percentil(latencias, 0.5);
    state.counters["p99_us"] = percentil(latencias, 0.99);
    state.counters["lock_to_commit_us"] = percentil(travas, 0.5);
    state.counters["failed_stations"] = double(falhas);
    state.counters["duplicates"] =
        double(contagem(db, "SELECT count(*) FROM (SELECT id_ordem_producao, numero"
                            " FROM kolva_pec.pesagem_desossa GROUP BY id_ordem_producao, numero"
                            " HAVING count(*) > 1) d"));
    state.counters["lost"] = double(esperadas - presentes);
    if (falhas > 0)
        state.SkipWithError("a station failed to record its confirmations");
}
BENCHMARK(BM_EstacoesAoMesmoTempo)
    ->ArgNames({"stations", "one_order"})
    ->ArgsProduct({{1, 2, 4, kMaxEstacoes}, {0, 1}})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
