/*
 * Resets a reversal record to its defaults and tells traceability labels by their leading capital
 * R.
 */
#include "weighing/reversals/ReversalLabel.h"

namespace weighing::reversals {

void LimparEtiqueta(TEtiqueta &etiqueta)
{
    etiqueta = TEtiqueta{};
}

bool etiquetaRastreabilidade(const TEtiqueta &etiqueta)
{
    return etiqueta.CodigoBarras.startsWith(u'R');
}

} // namespace weighing::reversals
