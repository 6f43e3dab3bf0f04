// The one place where the board hands over to the weighing station: shown modally for the
// chosen order and destroyed when it closes.
#include "weighing/board/TF_PesagemDesossa.h"
#include "weighing/station/TF_PesagemDesossaDetalhe.h"

#include <memory>

namespace weighing {

void TF_PesagemDesossa::abrirEstacao()
{
    auto estacao = std::make_unique<TF_PesagemDesossaDetalhe>(*this, this);
    estacao->exec();
}

} // namespace weighing
