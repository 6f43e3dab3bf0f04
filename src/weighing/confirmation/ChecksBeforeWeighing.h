#pragma once
// The station's checks before a confirmation looks at the weight, sent together: the product's
// reception for the order, its family and the plan table's state in one round trip.

#include "db/Database.h"
#include "weighing/confirmation/ConfirmationChecks.h"

#include <optional>

namespace weighing::station {

// Each refusal is the one its check alone gives (checarProdutoRecepcao, checarProdutoFamilia,
// checarTabelaPcp); the station judges them in that order.
struct ChecksBeforeWeighing
{
    std::optional<Refusal> recepcao;
    std::optional<Refusal> familia;
    std::optional<Refusal> tabelaPcp;
};

// The order's plan table is ordem.idTabelaPcp.
ChecksBeforeWeighing checarAntesDaPesagem(db::Database &db, const QString &codigoProduto,
                                          qint64 idOrdemProducao, const OrderFamily &ordem);

} // namespace weighing::station
