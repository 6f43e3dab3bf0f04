#pragma once
// The stop control's database work without widgets: the company's idle time, the station's open
// stop, the plan table a station is working on, recording a stop and closing it, and the
// reasons to choose from. Every write runs in a transaction of its own (or a step of the
// module's own open transaction) and refuses one the module did not open.

#include "db/Database.h"
#include "weighing/stops/StopRules.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace weighing::stops {

// A stop as the screen shows it.
struct StopRow
{
    qint64 id = 0;
    qint64 linha = 0;
    qint64 tabelaPcp = 0;
    QString estacao;
    QDateTime inicio;
    QString operador;
    TPrograma origem = TPrograma::EntradaProducao;
    QString descricaoLinha;
    QString descricaoEstacao; // the station's alias
};

// The plan table a station is working on.
struct ActivePlan
{
    qint64 codigoEmpresa = 0;
    qint64 linha = 0;
    qint64 tabelaPcp = 0;
    QString descricaoLinha;
};

struct Reason
{
    qint64 id = 0;
    QString descricao;
};

// The company's idle time in milliseconds (no parameters row counts as a null idle time).
int lerIntervaloOcioso(db::Database &db, const QVariant &codigoEmpresa);

// The oldest open stop of the station, if any.
std::optional<StopRow> paradaAberta(db::Database &db, const QString &estacao);

// The plan table of the station's work on the line: the given one (idTabelaPcp > 0) when the
// station has worked on it, else the newest the station worked on today; only plan tables that
// are not closed.
std::optional<ActivePlan> planoAtivo(db::Database &db, TPrograma programa, const QString &terminal,
                                     qint64 linha, qint64 idTabelaPcp);

// Records a new open stop of the station on the plan table and returns it as the screen shows
// it (the alias is the station's in the current company).
StopRow insereParada(db::Database &db, const ActivePlan &plano, TPrograma programa,
                     const QString &estacao, const QDateTime &inicio, const QString &operador,
                     const QVariant &empresaAtual);

// The stop is now the operator's (an open stop taken over at start).
void assumeParada(db::Database &db, StopRow &parada, const QString &operador);
// Closes the stop at the given moment with its motive; the operator is the one closing it.
void encerraParada(db::Database &db, const StopRow &parada, const QDateTime &fim, qint64 motivo,
                   const QString &operador);

QList<Reason> categorias(db::Database &db);
QList<Reason> motivos(db::Database &db, qint64 categoria);

} // namespace weighing::stops
