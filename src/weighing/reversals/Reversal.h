#pragma once
// The reversal itself: for each confirmed record, the weighing and every label weighing of its
// lot lose their stock movements and are deleted, each with a row in the log, and the lot goes
// back into stock (a composed product's lot with an entry movement of its own). All records of
// one call share ONE transaction that the reversal begins and ends: a hook rack is reversed
// whole or not at all, and a failure leaves everything as it was.

#include "db/Database.h"
#include "weighing/reversals/ReversalLabel.h"

#include <QList>
#include <QString>
#include <stdexcept>

namespace weighing::reversals {

// A reversal never joins a transaction it did not begin (a hook rack or a pallet held open, or
// the host's): it would commit their work with its own.
inline const QString kMsgTransacaoAbertaEstorno = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "Existe uma transação aberta nesta conexão. Conclua-a antes de estornar."));

// A reversal that must not run, with the operator's text; nothing was changed.
class ReversalRefused : public std::runtime_error
{
public:
    explicit ReversalRefused(const QString &texto)
        : std::runtime_error(texto.toStdString()), m_texto(texto)
    {
    }
    const QString &texto() const { return m_texto; }

private:
    QString m_texto;
};

struct ReversedWeighing
{
    qint64 idPesagemDesossa = 0;
    qint64 numero = 0;
    qint64 peso = 0; // grams
    qint64 idOrdemProducao = 0;
};

// Reverses the confirmed records in one transaction and returns the weighings deleted, in the
// order they went. Unconfirmed records are skipped; with none confirmed nothing runs. The log
// rows name the station (nomeTerminal), the login and the server's time. With stock-control
// version 1, a traceability label of a product that quarters automatically also undoes the
// piece's automatic quartering (its box leaves stock, the carcass piece is free again).
// ReversalRefused when a transaction is already open; database errors propagate after the
// rollback.
QList<ReversedWeighing> estornar(db::Database &db, const QList<TEtiqueta> &etiquetas,
                                 const QString &nomeTerminal, int versaoControleEstoque = 1);

// The product (by code) quarters automatically; false for an empty code.
bool quarteioAutomatico(db::Database &db, const QString &codigoProduto);

} // namespace weighing::reversals
