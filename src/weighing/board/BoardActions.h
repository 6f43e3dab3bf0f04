#pragma once
// The board's database actions that need no widget: production places, the manual closing of
// an order, and the end of a plan table's production entry.

#include "db/Database.h"

#include <QDateTime>
#include <QString>

namespace weighing::board {

// The company records production per production place; no parameters row, or no such column,
// counts as no. Any other error (a lost connection) reaches the caller.
bool producaoPorLocal(db::Database &db, qint64 codigoEmpresa);
// The connected user's production place in the company, or -1 (no row, or no such column); any
// other error reaches the caller.
qint64 localProducaoUsuario(db::Database &db, qint64 codigoEmpresa);

enum class OrderClosing { Closed, AlreadyClosed };
// Who closes an order by hand, as its log row records it.
struct ClosingRelease
{
    QString operador;   // the module's login (USERNAME)
    QString supervisor; // the login that released the closing (USUARIO_LIBERACAO)
    QString terminal;   // the station (NOME_TERMINAL)
    QDateTime momento;  // the station's clock (DATA); the server stamps its own time as well
};
// Closes an order by hand: one log row (weighing 0, no release flag) and the order's situation
// "A", both or neither. The situation is read from the database under a lock, so an order that
// another station or an earlier click has closed gives AlreadyClosed and no log row.
// Runs in a transaction of its own (or a savepoint of the module's own open transaction) and
// refuses a transaction the module did not open.
OrderClosing encerraOrdemManual(db::Database &db, qint64 idOrdemProducao,
                                const ClosingRelease &liberacao);

// The plan table's situation as the board shows it, read again from the database.
QString confereSituacaoOP(db::Database &db, qint64 idTabelaPcp);
// Records the end of the plan table's production entry and commits, in a transaction of its
// own (a transaction the module did not open is refused).
void finalizaEntradaProducao(db::Database &db, qint64 idTabelaPcp);

} // namespace weighing::board
