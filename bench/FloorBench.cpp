// What the database itself can do on this machine, measured beside the module's benchmarks so
// that every run says how far the module is from it: one round trip (SELECT 1), one committed
// one-row insert (autocommit, one round trip), and committed inserts from 1 and 8 clients at
// once (each a process with its own session, as stations are). Plain libpq: no module code.
#include "BenchDatabase.h"

#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kInsercoesPorCliente = 2000;

BenchDatabase &bench()
{
    static BenchDatabase instance(
        QStringLiteral("bench_floor"),
        QStringLiteral("CREATE TABLE piso (id bigserial PRIMARY KEY, valor integer NOT NULL)"));
    return instance;
}

PGconn *conecta()
{
    const QByteArray info = "dbname=" + bench().name.toUtf8();
    PGconn *conn = PQconnectdb(info.constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        PQfinish(conn);
        return nullptr;
    }
    return conn;
}

bool executa(PGconn *conn, const char *sql)
{
    PGresult *r = PQexec(conn, sql);
    const ExecStatusType s = PQresultStatus(r);
    PQclear(r);
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
}

void mediana(benchmark::State &state, std::vector<double> &latencias)
{
    if (latencias.empty())
        return;
    std::sort(latencias.begin(), latencias.end());
    const auto percentil = [&](double p) {
        return latencias[std::min(latencias.size() - 1, size_t(p * double(latencias.size())))];
    };
    state.counters["median_us"] = percentil(0.5);
    state.counters["p99_us"] = percentil(0.99);
}

// state.range(0): 0 for SELECT 1, 1 for a committed one-row insert.
void BM_PisoUmCliente(benchmark::State &state)
{
    bench();
    PGconn *conn = conecta();
    if (!conn)
        return state.SkipWithError("no connection");
    const char *sql = state.range(0) == 0 ? "SELECT 1" : "INSERT INTO piso (valor) VALUES (1)";
    std::vector<double> latencias;
    QElapsedTimer total;
    total.start();
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        if (!executa(conn, sql)) {
            state.SkipWithError(PQerrorMessage(conn));
            break;
        }
        latencias.push_back(double(relogio.nsecsElapsed()) / 1000.0);
    }
    const double segundos = double(total.nsecsElapsed()) / 1e9;
    PQfinish(conn);
    mediana(state, latencias);
    // every benchmark of a program reports the same counters (the csv output asks for it)
    state.counters["inserts_per_s"] = segundos > 0 ? double(latencias.size()) / segundos : 0;
}
BENCHMARK(BM_PisoUmCliente)->ArgName("insert")->Arg(0)->Arg(1)->UseRealTime()->Iterations(5000);

// Committed one-row inserts from state.range(0) clients started together: inserts per second of
// wall time (the ceiling of what stations at once can reach here).
void BM_PisoClientes(benchmark::State &state)
{
    bench();
    const int clientes = int(state.range(0));
    double tempo = 0;
    qint64 feitas = 0, falhas = 0;
    for (auto _ : state) {
        int largada[2], pronto[2];
        if (pipe(largada) != 0 || pipe(pronto) != 0)
            return state.SkipWithError("pipe failed");
        std::vector<pid_t> filhos;
        for (int i = 0; i < clientes; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                close(largada[1]);
                close(pronto[0]);
                PGconn *conn = conecta();
                char c = 1;
                [[maybe_unused]] const ssize_t avisou = write(pronto[1], &c, 1);
                while (read(largada[0], &c, 1) > 0) {
                }
                int status = conn ? 0 : 2;
                for (int n = 0; conn && n < kInsercoesPorCliente && status == 0; ++n)
                    status = executa(conn, "INSERT INTO piso (valor) VALUES (1)") ? 0 : 2;
                PQfinish(conn);
                _exit(status);
            }
            if (pid < 0)
                ++falhas;
            else
                filhos.push_back(pid);
        }
        close(largada[0]);
        close(pronto[1]);
        char c;
        for (size_t i = 0; i < filhos.size() && read(pronto[0], &c, 1) == 1; ++i) {
        }
        close(pronto[0]);
        QElapsedTimer relogio;
        relogio.start();
        close(largada[1]);
        for (pid_t pid : filhos) {
            int status = 0;
            waitpid(pid, &status, 0);
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                feitas += kInsercoesPorCliente;
            else
                ++falhas;
        }
        const double segundos = double(relogio.nsecsElapsed()) / 1e9;
        state.SetIterationTime(segundos);
        tempo += segundos;
    }
    state.counters["inserts_per_s"] = tempo > 0 ? double(feitas) / tempo : 0;
    if (falhas > 0)
        state.SkipWithError("a client failed to insert");
}
BENCHMARK(BM_PisoClientes)
    ->ArgName("clients")
    ->Arg(1)
    ->Arg(8)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
