#pragma once
// The weighing report of a production order, without widgets: its two designs as data (analytic,
// every weight listed; synthetic, totals only), and the rows each one prints, read from the
// order's weighings with their totals by product, species and order.

#include "forms/ReportDesign.h"

#include <QDate>

namespace db {
class Database;
}

namespace labels::relatorio {

using forms::report::Desenho;
using forms::report::Linha;

struct Parametros
{
    qint64 codigoEmpresa = 0;
    QDate dataDesossa;
    qint64 ordemProducao = 0;
    bool quebraQualidade = true; // break the report down by carcass quality
};

inline const QString kMsgNadaAImprimir =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Não há nada a ser impresso!!!"));

// The analytic report's lines: one per species, product and (broken down) quality, each with
// PESOS (its weights, " 12,345 -" each), SUB_PECAS and SUB_PESO; the product's, the species'
// and the order's totals (PRODUTO_PECAS, PRODUTO_PESO, TARA_MEDIA, ESPECIE_PECAS,
// ESPECIE_PESO, TOTAL_PECAS, TOTAL_PESO) from their own statements over all the order's
// weighings. The module's number format writes the weights.
QList<Linha> linhasAnaliticas(db::Database &db, const Parametros &p);
// The synthetic report's lines, with the sums of pieces and weight over each product
// (PRODUTO_SOMA_PECAS, PRODUTO_SOMA_PESO), species (ESPECIE_SOMA_...) and the whole report
// (GERAL_SOMA_...).
QList<Linha> linhasSinteticas(db::Database &db, const Parametros &p);

Desenho desenhoAnalitico(bool quebraQualidade);
Desenho desenhoSintetico(bool quebraQualidade);

} // namespace labels::relatorio
