#pragma once
// The product typed or chosen at the station: whether the order takes it, and what the station
// then needs of it (description, movement kind, tares).

#include "db/Database.h"
#include "weighing/station/StationScreenStatements.h"

#include <QString>
#include <optional>

namespace weighing::station {

// A product the order takes, with its tares in grams (0 when the product has none).
struct AcceptedProduct
{
    QString codigo;
    QString descricao;
    QString formaMovimentacao; // FORMA_MOVIMENTACAO: "L" moves by lot, "S" without labels
    qint64 taraCarretilha = 0;
    qint64 taraGancheira = 0;
    qint64 taraBalancim = 0;
};

// Why the product field was refused, and how the station resets.
struct ProductRefusal
{
    QString texto;
    int tamanhoFonte = 20;
    // The label entry is reset too (a product missing from the order's raw materials); otherwise
    // only the product field is cleared and focused.
    bool limpaEntrada = false;
};

struct ProductCheck
{
    std::optional<AcceptedProduct> produto;
    std::optional<ProductRefusal> recusa; // neither: the field holds no product ("" or "0")
};

inline const QString kMsgProdutoNaoLocalizado =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Produto não Localizado!"));

// The product of the field checked against the station's product search (the order's raw
// materials, the family's materials, compositions and substitutes, as the filter says). With
// no search for the installation any registered product is taken. erroUSB: the last read on a
// keyboard reader failed, which silences the message for an order without raw materials.
ProductCheck checaProduto(db::Database &db, const sql::ProductFilter &filtro, const QString &codigo,
                          const QString &descricaoFamilia, bool erroUSB);

} // namespace weighing::station
