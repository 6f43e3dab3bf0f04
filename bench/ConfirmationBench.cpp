// One confirmation of one piece that consumes its raw-material lot, recorded and committed on a
// real server: latency (median, p99) and the statements and round trips it costs; then the same
// with the line's entry label (a small export layout) written to a file port before the commit,
// as the station does.
#include "BenchDatabase.h"
#include "db/Query.h"
#include "labels/SaidaEtiquetaLayoutExp.h"
#include "weighing/confirmation/ConfirmationRecording.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <vector>

namespace {

using namespace weighing::station;

// Both benchmarks of this program share this one database. Rows committed by the first are still
// there when the second runs, so the tables grow from one to the next.
BenchDatabase &bench()
{
    // The label benchmark depends on layout 1 at the end of this script. Its 'C' fields carry
    // literal text, while its 'V' fields name a column of the layout's SELECT, whose aliases are
    // quoted to keep their upper case. For order 1 the second record is "Ordem: " followed by 1 in
    // the format 0000000, that is 0000001, which the check after the run expects.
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
            " VALUES (1, 1, 1, current_date, 1, 1);"
            // the entry label: a title, the order in a fixed record, the product and the date
            "INSERT INTO kolva_ven.layout_exp (id_layout_exp, descricao, tipo, ativo, sql)"
            " VALUES (1, 'Entrada', 'E', 1, 'SELECT op.id_ordem_producao AS \"ID_ORDEM_PRODUCAO\","
            " p.codigo_produto AS \"CODIGO_PRODUTO\", p.descricao AS \"DESCRICAO\","
            " op.data AS \"DATA\" FROM kolva_pcp.ordem_producao op JOIN kolva_ven.produto p"
            " ON p.sequencial_produto = op.sequencial_produto"
            " WHERE op.id_ordem_producao = :ID_ORDEM_PRODUCAO');"
            "INSERT INTO kolva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp,"
            " ordem, fixo) VALUES (1, 1, 1, 0), (2, 1, 2, 1), (3, 1, 3, 0);"
            "INSERT INTO kolva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro,"
            " ordem, tipo, formato, tamanho, conteudo) VALUES"
            " (1, 1, 1, 'C', NULL, NULL, 'ENTRADA DESOSSA'),"
            " (2, 2, 1, 'C', NULL, 7, 'Ordem: '), (3, 2, 2, 'V', '0000000', 8, "
            "'ID_ORDEM_PRODUCAO'),"
            " (4, 3, 1, 'V', '00000', 6, 'CODIGO_PRODUTO'), (5, 3, 2, 'C', NULL, NULL, ' - '),"
            " (6, 3, 3, 'V', NULL, 40, 'DESCRICAO'), (7, 3, 4, 'C', NULL, NULL, ' '),"
            " (8, 3, 5, 'V', 'DD/MM/YYYY', 10, 'DATA')"));
    return instance;
}

qint64 novoLote(db::Database &db)
{
    // Each lot is of product 1, the product of order 1, and lies in warehouse 11, not in the
    // line's production warehouse 10. The sequence gives every lot its own box number.
    db::Query q(db, "INSERT INTO kolva_pcp.lote_entrada (numero_caixa, sequencial_produto, peso,"
                    " codigo_almoxarifado) VALUES (lpad(nextval('kolva_pcp.sq_numero_caixa')::text,"
                    " 8, '0'), 1, 20, 11) RETURNING id_lote_entrada");
    q.open();
    return q.field(0).asInteger();
}

// Builds what all confirmations of a run have in common; idLoteEntrada is left for the callback to
// set, as each iteration has its own lot. The movement time is taken once, so all the weighings of
// a run carry the same one. The product goes by its code, 100, not by its key, 1.
WeighingData umaPeca()
{
    WeighingData d;
    d.formaEntrada = Leitor;
    d.dataMovimento = QDateTime::currentDateTime();
    d.usuario = QStringLiteral("BENCH");
    d.nomeTerminal = QStringLiteral("ESTACAO1");
    d.codigoEmpresa = 1;
    d.idLinhaProducao = 1;
    d.codigoAlmoxarifadoProducao = 10;
    RecordedPiece peca;
    peca.peso = 19875;
    peca.idOrdemProducao = 1;
    peca.codigoProduto = QStringLiteral("100");
    d.pecas = {peca};
    return d;
}

// Times `confirma` (given the lot to consume) once per iteration, each on a new lot, and reports
// median, p99, statements and round trips per confirmation.
void mede(benchmark::State &state, const std::function<void(qint64 lote)> &confirma)
{
    // Taken before the loop, so that a first call, which clones and fills the database, is not
    // timed.
    db::Database &db = bench().db;
    std::vector<double> latencias;
    quint64 comandos = 0, idasEVoltas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 lote = novoLote(db);
        // The counters belong to the connection and keep running, so each confirmation is the
        // difference between two readings. The first comes after novoLote, to leave out the lot's
        // INSERT.
        const quint64 comandosAntes = db.statementsSent(), idasAntes = db.roundTrips();
        state.ResumeTiming();
        QElapsedTimer relogio;
        relogio.start();
        // The callback has to do the whole confirmation, commit included, and use bench().db, or
        // its statements would not be counted. Objects local to it are destroyed before the
        // stopwatch is read, so their cleanup is part of the latency.
        confirma(lote);
        latencias.push_back(double(relogio.nsecsElapsed()) / 1000.0);
        comandos += db.statementsSent() - comandosAntes;
        idasEVoltas += db.roundTrips() - idasAntes;
    }
    // Leaves before the code below, which needs at least one sample: size() - 1 would wrap around
    // on an empty vector.
    if (latencias.empty())
        return;
    std::sort(latencias.begin(), latencias.end());
    // With the 2000 samples of a full run, 0.5 reads index 1000 and 0.99 reads index 1980, leaving
    // 19 slower samples above it.
    const auto percentil = [&](double p) {
        return latencias[std::min(latencias.size() - 1, size_t(p * double(latencias.size())))];
    };
    const double n = double(latencias.size());
    state.counters["median_us"] = percentil(0.5);
    state.counters["p99_us"] = percentil(0.99);
    state.counters["statements"] = double(comandos) / n;
    state.counters["round_trips"] = double(idasEVoltas) / n;
}

void BM_ConfirmacaoUmaPecaComConsumoDeLote(benchmark::State &state)
{
    WeighingData d = umaPeca();
    mede(state, [&](qint64 lote) {
        // Overwrites the lot in the one piece that is reused, so building the data is not
        // measured.
        d.pecas[0].idLoteEntrada = lote;
        ConfirmationRecording gravacao(bench().db);
        benchmark::DoNotOptimize(gravacao.gravar(d));
        gravacao.commit();
    });
}
// The fixed count keeps p99 on the same number of samples in every run. Real time is used because
// waiting for the server costs this process almost no CPU time.
BENCHMARK(BM_ConfirmacaoUmaPecaComConsumoDeLote)->UseRealTime()->Iterations(2000);

// The station's order: record, print the entry label to the file port, commit.
void BM_ConfirmacaoComEtiquetaEmArquivo(benchmark::State &state)
{
    // Removed with the label file when the function returns, so the check below has to read the
    // file before that.
    QTemporaryDir pasta;
    const QString porta = pasta.filePath(QStringLiteral("etiqueta.txt"));
    labels::EtiquetaEntrada etiqueta;
    etiqueta.layout = 1;
    etiqueta.idOrdemProducao = 1;
    WeighingData d = umaPeca();
    QString mensagem;
    mede(state, [&](qint64 lote) {
        d.pecas[0].idLoteEntrada = lote;
        ConfirmationRecording gravacao(bench().db);
        benchmark::DoNotOptimize(gravacao.gravar(d));
        // Comes between gravar and commit, so the label's time is in the latency and whatever it
        // sends through this connection is in the counts. Each pass replaces the message, so only
        // the last one is checked.
        mensagem = labels::ImprimirEtiquetaEntrada(bench().db, porta, etiqueta);
        gravacao.commit();
    });
    // Checked once, after the loop, so reading the file is not timed. An empty message stands for
    // success. The comparison stops after the order number because the third record holds the
    // current date, which changes from day to day.
    QFile impressa(porta);
    if (!mensagem.isEmpty() || !impressa.open(QIODevice::ReadOnly) ||
        !impressa.readAll().startsWith("ENTRADA DESOSSA\nOrdem: 0000001"))
        state.SkipWithError("the entry label was not printed as laid out");
}
BENCHMARK(BM_ConfirmacaoComEtiquetaEmArquivo)->UseRealTime()->Iterations(2000);

} // namespace
