#pragma once
// What a read code says by itself, before the database is asked: its kind by prefix, whether it
// can be a label at all, the slices a barcode layout cuts from it, and the parts of a carcass
// piece's traceability label. Nothing here reads past the end of a code.

#include <QString>
#include <QStringView>
#include <optional>

namespace weighing::labelreading {

enum class LabelKind {
    Pallet,       // "P" + pallet number
    HookRack,     // "G" + hook-rack identifier
    GroupedLot,   // "OP" or "RP" + 9-digit table or reception + 8-digit product
    Traceability, // "R" (not "RP"): one carcass quarter
    Box,          // anything else: a stock box number
};

// The code with every blank and control character cut from both ends (what a reader frames a
// code with: STX, CR, LF).
QString aparado(QStringView codigo);
// The kind of a trimmed code by its first characters.
LabelKind tipoEtiqueta(QStringView codigo);

// The longest code the station takes: what a weighing keeps of a label (40 characters).
inline constexpr int kTamanhoMaximoCodigo = 40;
// Why a trimmed code cannot be a label (a control character inside it, or more characters than
// any label has); empty when it can.
QString codigoIlegivel(QStringView codigo);

// The characters from `posicao` (counted from 1) on, at most `quantidade` of them, cut to what
// the code holds: empty when the position lies outside the code.
QString fatia(QStringView codigo, int posicao, int quantidade);

// One item of a barcode layout: where a column's slice lies.
struct LayoutSlice
{
    int posicao = 0;
    int quantidade = 0;
};
// The box number a layout cuts from a code, and the length it must have: the "NUMERO_CAIXA"
// slice, longer by the factory code's digits when the company prints its factory code inside
// the box number. Without a slice the number is empty and must be empty.
struct BoxNumber
{
    QString numero;
    int tamanhoEsperado = 0;
    bool completo() const { return numero.size() == tamanhoEsperado; }
};
BoxNumber numeroCaixa(QStringView codigo, const std::optional<LayoutSlice> &caixa,
                      int digitosFabrica);

// Traceability label, 16 characters: "R", the slaughter record (13 digits), the band ("A"/"1"
// or "B"/"2") and the piece type ("1" to "3").
inline constexpr int kTamanhoEtiquetaRastreabilidade = 16;
// The code with a band letter at position 15 rewritten to its digit ("A" → "1", "B" → "2").
QString normalizaBanda(QStringView codigo);
// The character at `posicao` (from 1), or a null character outside the code.
QChar caractere(QStringView codigo, int posicao);
// A digit's value, or -1 for any other character.
int digito(QChar c);
// Positions 2 to 14: the slaughter record number as printed.
QString textoRegistroAbate(QStringView codigo);
// The slaughter record's flag of a carcass piece ("A1" … "B3"); empty outside bands 1–2 and
// piece types 1–3.
QString campoPeca(int banda, int tipoPeca);

// The hook-rack identifier of a "G" label: positions 2 to 16, trimmed.
QString idGancheira(QStringView codigo);

// A grouped-lot label: "OP" or "RP", the table or reception number in 9 digits and the product
// code in 8, with leading zeros.
QString rotuloLoteAgrupado(QStringView prefixo, qint64 numero, qint64 codigoProduto);

} // namespace weighing::labelreading
