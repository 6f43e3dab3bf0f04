#pragma once
// The station's entry modes, which the screen, the scale side, the confirmation and the
// destination checks all go by: their codes, the mode a station opens in and the rights it needs.

#include <QString>

namespace weighing::station {

// Index of the entry-mode selector; the code of each is stored in FORMA_ENTRADA.
enum EntryMode : int { Balanca = 0, Manual = 1, Leitor = 2, LeitorBalanca = 3 };

// "B", "M", "L", "A" for the selector's index; "B" for an index out of range.
QString codigoFormaEntrada(int indice);
// The grid's text of a stored code; a missing or unknown code counts as "Balança".
QString descricaoFormaEntrada(const QString &codigo);
// The mode the station opens in, from the line's default and whether the order has a
// slaughter date (a dated order is always read from labels unless the line reads and weighs).
int formaEntradaInicial(const QString &formaEntradaPadrao, bool temDataAbate);
// Manual entry needs both operator rights; without them a Manual mode becomes "Balança".
int formaEntradaPermitida(int forma, bool permitePesagemManual, bool pesagemManual);
// The storage-address panel is for the modes without a label (0 and 1).
bool mostraEnderecamento(int forma);
// The modes that read the scale (0 and 3) and those that read raw-material labels (2 and 3).
inline bool modoComBalanca(int forma)
{
    return forma == Balanca || forma == LeitorBalanca;
}
inline bool modoComLeitor(int forma)
{
    return forma == Leitor || forma == LeitorBalanca;
}

} // namespace weighing::station
