// The station's memory over a shift: the real station (offscreen) opened from the board,
// confirming 10 000 typed weights with B_Confirma, each one recorded, its list and totals
// refreshed. The board moves to the next order every 100 confirmations (the station follows the
// board's current order), so the list stays at most 100 rows and any growth of the resident set
// between the 1 000th and the 10 000th confirmation is the station keeping what it should not.
#include "BenchDatabase.h"
#include "db/Query.h"
#include "shared/Guard.h"
#include "support/ErpFixtures.h"
#include "weighing/board/TF_PesagemDesossa.h"
#include "weighing/station/TF_PesagemDesossaDetalhe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr int kOrdens = 100;
constexpr int kPorOrdem = 100;

// Resident set of this process, in kB.
double residenteKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> campos = statm.readAll().split(' ');
    return campos.size() > 1 ? campos[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1024.0 : 0;
}

// A plant whose line opens the station in manual entry for an operator with the manual rights,
// and today's plan table with kOrdens orders that take any product without a piece limit.
struct Planta
{
    BenchDatabase banco{QStringLiteral("bench_station"), QStringLiteral("SELECT 1")};
    qint64 produtoCodigo = 0;

    Planta()
    {
        erp::Fixtures erp(banco.db);
        const erp::Company empresa = erp.company(1);
        const erp::Product produto = erp.product(empresa);
        produtoCodigo = produto.code;
        const qint64 linha = erp.line(empresa, QStringLiteral("D"));
        const qint64 tabela = erp.planTable(linha);
        erp::OrderSpec spec;
        spec.quantity = QStringLiteral("100000");
        for (int i = 0; i < kOrdens; ++i)
            erp.order(empresa, tabela, produto, spec);
        banco.db.executeScript(QStringLiteral(
            "INSERT INTO kolva.config_kolva (versao_controle_estoque, utiliza_rendimento)"
            " VALUES (1, 0);"
            "CALL kolva.pkg_kolva__set_empresa(1);"
            "UPDATE kolva_pcp.ordem_producao SET sobra = 1;"
            "UPDATE kolva_pcp.linha_producao SET forma_entrada_padrao = 'M';"
            "INSERT INTO kolva_rh.funcionario (id_funcionario, nome, username,"
            " permite_pesagem_desossa_manual, pesagem_desossa_manual)"
            " VALUES (1, 'Operador', current_user, 1, 1)"));
    }
};

qint64 pesagens(db::Database &db)
{
    db::Query q(db, QStringLiteral("SELECT count(*) FROM kolva_pec.pesagem_desossa"));
    q.open();
    return q.field(0).asInteger();
}

void BM_MemoriaDaEstacao10000Confirmacoes(benchmark::State &state)
{
    qputenv("ClientName", "Estacao-Bench");
    Planta planta;
    QStringList erros;
    shared::setExceptionHandler([&](const std::exception &e) { erros.append(e.what()); });
    double kb1000 = 0, kb10000 = 0, ms = 0;
    quint64 idas = 0;
    for (auto _ : state) {
        weighing::TF_PesagemDesossa board(planta.banco.db);
        board.show();
        QApplication::processEvents();
        db::Query &lista = board.Q_PesagemDesossa;
        if (lista.rowCount() != kOrdens)
            return state.SkipWithError("the board did not list the plan table's orders");
        lista.setRow(0);
        weighing::TF_PesagemDesossaDetalhe estacao(board);
        estacao.show();
        QApplication::processEvents();
        estacao.Edit3->setText(QString::number(planta.produtoCodigo));
        estacao.SpeedButton10->click(); // opens the manual weighing
        const quint64 idasAntes = planta.banco.db.roundTrips();
        QElapsedTimer relogio;
        relogio.start();
        for (int i = 1; i <= kOrdens * kPorOrdem && erros.isEmpty(); ++i) {
            estacao.Edit2->setText(QStringLiteral("12.345"));
            estacao.B_Confirma->click();
            QApplication::processEvents();
            if (i == 1000)
                kb1000 = residenteKb();
            if (i % kPorOrdem == 0 && i < kOrdens * kPorOrdem)
                lista.setRow(i / kPorOrdem);
        }
        kb10000 = residenteKb();
        ms = double(relogio.nsecsElapsed()) / 1e6;
        idas = planta.banco.db.roundTrips() - idasAntes;
    }
    shared::setExceptionHandler({});
    state.counters["rss_1000_kb"] = kb1000;
    state.counters["rss_10000_kb"] = kb10000;
    state.counters["rss_growth_kb"] = kb10000 - kb1000;
    const double n = kOrdens * kPorOrdem;
    state.counters["ms_per_confirmation"] = ms / n;
    state.counters["round_trips"] = double(idas) / n;
    const qint64 gravadas = pesagens(planta.banco.db);
    state.counters["recorded"] = double(gravadas);
    if (!erros.isEmpty())
        state.SkipWithError(erros.first().toStdString().c_str());
    else if (gravadas != kOrdens * kPorOrdem)
        state.SkipWithError("not every confirmation was recorded");
}
BENCHMARK(BM_MemoriaDaEstacao10000Confirmacoes)
    ->UseRealTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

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
