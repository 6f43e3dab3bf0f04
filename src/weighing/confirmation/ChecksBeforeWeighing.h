#pragma once
// The station's checks before a confirmation looks at the weight, sent together: the product's
// reception for the order, its family and the plan table's state in one round trip, with the
// values the confirmation reads next (the product's average weight, the server's clock and the
// configuration's GERAR_ESTOQUE_ABATE), so that they cost no round trip of their own.

#include "db/Database.h"
#include "weighing/confirmation/ConfirmationChecks.h"

#include <QDateTime>
#include <optional>

namespace weighing::station {

// Each refusal is the one its check alone gives (checarProdutoRecepcao, checarProdutoFamilia,
// checarTabelaPcp); the station judges them in that order.
struct ChecksBeforeWeighing
{
    std::optional<Refusal> recepcao;
    std::optional<Refusal> familia;
    std::optional<Refusal> tabelaPcp;

    QString codigoProduto;       // the product these values belong to
    qint64 pesoMedioProduto = 0; // as pesoMedioProduto()
    QDateTime servidor;          // the server's clock, as shared::DataHoraServidor()
    QString gerarEstoqueAbate;   // as shared::LeConfig("GERAR_ESTOQUE_ABATE")
};

// The order's plan table is ordem.idTabelaPcp.
ChecksBeforeWeighing checarAntesDaPesagem(db::Database &db, const QString &codigoProduto,
                                          qint64 idOrdemProducao, const OrderFamily &ordem);

} // namespace weighing::station
