#pragma once
// The statements of the weighing report of an order, kept in one place.

#include <QString>

namespace labels::relatorio {

// The order's detail lines: one per species, product and (broken down) carcass quality.
extern const QString kRelatorio;
// The weights of one detail line.
extern const QString kPeso;
// The synthetic report's lines: pieces and weight per species, product and quality.
extern const QString kRelatorioSintetico;
// Totals of a product of a species, of a species, of the whole order.
extern const QString kSomaProduto;
extern const QString kSomaEspecie;
extern const QString kSomaTotal;

} // namespace labels::relatorio
