#pragma once
// The station's "&Retornar Matéria-Prima" wired to the return screen.
namespace weighing {
class TF_PesagemDesossaDetalhe;
// Called once the station is built: the button opens the return screen on the order.
void ligaRetornoMateriaPrima(TF_PesagemDesossaDetalhe &estacao);
} // namespace weighing
