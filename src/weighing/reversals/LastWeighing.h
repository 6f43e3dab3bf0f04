#pragma once
// F10 without widgets: the last weighing of an order at a production place, the hook rack its
// label hangs on, and the records that reverse it. The lots are read by the weighing's own lot
// (or by the rack and box number), consumed or not: the weighing has consumed them.

#include "db/Database.h"
#include "weighing/reversals/ReversalLabel.h"

#include <QList>
#include <QString>
#include <optional>

namespace weighing::reversals {

struct LastWeighing
{
    qint64 idPesagemDesossa = 0;
    qint64 numero = 0;
    qint64 peso = 0; // grams
    qint64 idLoteEntrada = 0;
    qint64 idQuarteio = 0;
    QString etiqueta; // ETIQUETA_RASTREABILIDADE
    QString numeroCaixa;
};

// The weighing with the highest number of the order at the place (0: none); nullopt when the
// order has none there.
std::optional<LastWeighing> ultimaPesagem(db::Database &db, qint64 idOrdemProducao,
                                          qint64 idLocalProducao);
// The hook rack a box number hangs on; empty when none (or no label).
QString gancheiraDaEtiqueta(db::Database &db, const QString &numeroCaixa);

// The confirmed records that reverse the last weighing: one per box of the rack (each against
// the weighing), or one for the weighing and its own lot. ReversalRefused when a lot cannot be
// found: nothing is reversed then.
QList<TEtiqueta> etiquetasDaUltimaPesagem(db::Database &db, const LastWeighing &pesagem,
                                          const QString &gancheira);

// "O lote de matéria-prima da pesagem <n> não foi encontrado. Nada foi estornado."
QString msgLoteNaoEncontrado(qint64 numeroPesagem);
// "A caixa <box> da gancheira <rack> não foi encontrada. Nada foi estornado."
QString msgCaixaNaoEncontrada(const QString &numeroCaixa, const QString &gancheira);

} // namespace weighing::reversals
