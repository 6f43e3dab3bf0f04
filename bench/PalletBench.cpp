// A hanging-rail pallet of 1 000 boxes weighed at once on a real server: the time from the
// confirmation to the commit (every box recorded with its share and consumed, the pallet
// dismantled), and the process's resident set over several pallets.
#include "BenchDatabase.h"
#include "db/Query.h"
#include "weighing/pallets/PalletRows.h"
#include "weighing/pallets/PalletWeighing.h"

#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

namespace {

using namespace weighing::pallets;
using namespace weighing::station;

// This count both feeds generate_series in novoPallet and is compared with the size of the
// recorded list, so changing it keeps the two in step.
constexpr int kCaixas = 1000;

BenchDatabase &bench()
{
    static BenchDatabase instance(
        QStringLiteral("bench_pallet"),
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
            "INSERT INTO kolva_ven.linha (sequencial_linha, descricao, origem)"
            " VALUES (1, 'Tendal', 'T');"
            "INSERT INTO kolva_ven.produto (sequencial_produto, codigo_produto, descricao,"
            " codigo_material, peso_bruto, sequencial_linha)"
            " VALUES (1, 100, 'Traseiro', 1, 20, 1);"
            "INSERT INTO kolva_pcp.ordem_producao (id_ordem_producao, id_procedencia,"
            " codigo_empresa, data, id_tabela_pcp, sequencial_produto)"
            " VALUES (1, 1, 1, current_date, 1, 1);"));
    return instance;
}

// A pallet of kCaixas boxes of 20 kg in stock, read as the station reads it.
QList<PalletRow> novoPallet(db::Database &db)
{
    // RETURNING makes the insert produce a row, hence open() and a field read here, where the box
    // insert below uses execSql().
    db::Query pallet(db, "INSERT INTO kolva_pcp.pallet (codigo_empresa, data_montagem)"
                         " VALUES (1, localtimestamp(0)) RETURNING id_pallet");
    pallet.open();
    const qint64 id = pallet.field(0).asInteger();
    // One statement inserts the whole pallet. Box numbers come from a sequence, so successive
    // pallets do not repeat them, and lpad brings them to eight characters: 123 becomes 00000123.
    db::Query caixas(db, "INSERT INTO kolva_pcp.lote_entrada (numero_caixa, sequencial_produto,"
                         " peso, codigo_almoxarifado, id_pallet)"
                         " SELECT lpad(nextval('kolva_pcp.sq_numero_caixa')::text, 8, '0'), 1, 20,"
                         " 11, :ID_PALLET FROM generate_series(1, :CAIXAS)");
    caixas.setParam("ID_PALLET", id);
    caixas.setParam("CAIXAS", kCaixas);
    caixas.execSql();
    QList<PalletRow> linhas;
    for (const PalletBox &b : lerPallet(db, id, 0))
        linhas.append(b.linha);
    return linhas;
}

// Each id here must exist in the seed of bench(). Change one there and it has to change here too.
WeighingData modelo()
{
    WeighingData d;
    d.formaEntrada = LeitorBalanca;
    d.dataMovimento = QDateTime::currentDateTime();
    d.usuario = QStringLiteral("BENCH");
    d.nomeTerminal = QStringLiteral("ESTACAO1");
    d.codigoEmpresa = 1;
    d.idLinhaProducao = 1;
    d.codigoAlmoxarifadoProducao = 10;
    RecordedPiece peca;
    peca.idOrdemProducao = 1;
    d.pecas = {peca};
    return d;
}

// The second field of statm is the resident set in pages, so 5 000 pages of 4 096 bytes give 20
// 000 kB. An unreadable file or a missing field gives 0.
qint64 residenteKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> campos = statm.readAll().split(' ');
    return campos.size() > 1 ? campos[1].toLongLong() * sysconf(_SC_PAGESIZE) / 1024 : 0;
}

void BM_PalletTendalDeMilCaixas(benchmark::State &state)
{
    db::Database &db = bench().db;
    double ms = 0;
    int pallets = 0;
    // The first reading is the baseline and the last one is overwritten by each later pallet, so
    // the growth figure needs at least two iterations to mean anything.
    qint64 rssPrimeiro = 0, rssUltimo = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Weighing consumes the boxes, so each iteration needs a fresh pallet, built while the
        // benchmark's clock is paused.
        const QList<PalletRow> caixas = novoPallet(db);
        // Read after novoPallet, so the round trips that build the pallet stay out of the count.
        const quint64 idasAntes = db.roundTrips();
        state.ResumeTiming();
        QElapsedTimer relogio;
        relogio.start();
        // The total does not divide evenly among the boxes: 19 876 for each of 1 000 leaves 543
        // over, so equal whole shares cannot add up to it. The callback hands free heap back to
        // the system, and its cost falls inside the measured time.
        const auto gravadas = PalletWeighing(db).PesarPalletTendal(
            caixas, 19'876'543, modelo(), {}, [](int, int) { malloc_trim(0); });
        ms += double(relogio.nsecsElapsed()) / 1e6;
        state.PauseTiming();
        if (gravadas.size() != kCaixas)
            state.SkipWithError("not every box of the pallet was recorded");
        // Assigned, not added up: the counter ends with the round trips of the last pallet.
        state.counters["round_trips"] = double(db.roundTrips() - idasAntes);
        // Trimming first keeps freed heap pages out of the resident set, so the readings compare
        // memory still in use.
        malloc_trim(0);
        (pallets == 0 ? rssPrimeiro : rssUltimo) = residenteKb();
        ++pallets;
        state.ResumeTiming();
    }
    state.counters["ms_per_pallet"] = ms / pallets;
    state.counters["rss_1000_kb"] = double(rssPrimeiro);
    state.counters["rss_growth_kb"] = double(rssUltimo - rssPrimeiro);
}
// Six iterations give one baseline pallet and five more over which growth can show.
BENCHMARK(BM_PalletTendalDeMilCaixas)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(6);

} // namespace
