#pragma once
// Statements of the weighing station that need no widget: the next piece number of an order,
// the approval log, and the company parameters the station reads one at a time.

#include "db/Database.h"

#include <QDate>
#include <QString>

namespace weighing::station {

// The number the next weighing of the order gets: the order's greatest NUMERO + 1 across
// stations and production sites, 1 for an order without weighings (AtualizaNumeroCarcaca).
qint64 numeroCarcaca(db::Database &db, qint64 idOrdemProducao);

// One approval row of PESAGEM_DESOSSA_LOG (GravaLog): the weighing it concerns (0: none, as
// for a weight that was refused and never recorded: stored as null), the local date, the
// operator's login, the supervisor's login when one released the weight, the station, the
// warning text (at most 250 characters), the order, and the weight with the limits it broke
// (grams; limits of 0 when the refusal was not about limits, stored as null). Always a
// release row; the server stamps its own time.
struct ApprovalLogEntry
{
    qint64 idPesagemDesossa = 0;
    QDate data;
    QString usuario;
    QString liberadoPor;
    QString terminal;
    QString mensagem;
    qint64 idOrdemProducao = 0;
    qint64 peso = 0;
    qint64 pesoMinimo = 0;
    qint64 pesoMaximo = 0;
};
qint64 gravaLog(db::Database &db, const ApprovalLogEntry &log);

// One column of KOLVA_PCP.PARAMETROS of the company as a number (LerParametroPcp); 0 when
// the company has no row, the value is empty, or the table has no such column (the name is not
// a plain column name, or the server answers 42703). Every other error reaches the caller.
double lerParametroPcp(db::Database &db, qint64 codigoEmpresa, const QString &coluna);

// The company's KOLVA_PEC.PARAMETROS.habilitado_ue is 1 (verifica_habilitado_ue).
bool habilitadoUE(db::Database &db, qint64 codigoEmpresa);

} // namespace weighing::station
