// The one place where the board hands over to the weighing station. The station screen
// (TF_PesagemDesossaDetalhe) is not part of the module yet: until it is, the operator is told
// so plainly and nothing is weighed.
#include "weighing/BoardMessages.h"
#include "weighing/TF_PesagemDesossa.h"

namespace weighing {

void TF_PesagemDesossa::abrirEstacao()
{
    board::informacao(this, QStringLiteral("A estação de pesagem ainda não está disponível "
                                           "nesta versão do módulo. Nenhuma pesagem foi aberta."));
}

} // namespace weighing
