#pragma once
// What one label brings in: the boxes of a hanging-rail pallet (cdsPalletTendal) or of a group
// of lots by plan table or reception (cdsPalletAgrupadoPorLote), read from the database.

#include "db/Database.h"

#include <QList>
#include <QString>
#include <optional>

namespace weighing::pallets {

// One box of a loaded pallet or group, weights in grams.
struct PalletRow
{
    qint64 idEtiqueta = 0;  // ID_ETIQUETA: the box's stock lot
    QString codbarEtiqueta; // CODBAR_ETIQUETA: its box number
    QString codigoProduto;
    qint64 pesoLoteEntrada = 0;
    qint64 pesoTotal = 0;       // over the pallet or the group
    qint64 idPallet = 0;        // the pallet, or the reception of an "RP" group
    qint64 pesoTotalPallet = 0; // grouped rows: over the row's pallet or reception
};

// A row of Q_Pallet: the pallet's unweighed box as the feeding sees it.
struct PalletBox
{
    PalletRow linha;
    bool bloqueado = false;        // some box of the pallet is blocked
    bool produtoDaFamilia = false; // EXISTE_PRODUTO_RENDIMENTO = 1
};

// Q_Pallet for a pallet and the weighing row's family, in product and lot order.
QList<PalletBox> lerPallet(db::Database &db, qint64 idPallet, qint64 idFamilia);
// Q_ValidaPalletTendal: the pallet's boxes of a hanging-rail product line.
qint64 caixasTendal(db::Database &db, qint64 idPallet);
// A rail pallet: every unweighed box of a hanging-rail line (an empty or mixed pallet is not).
bool ehPalletTendal(const QList<PalletBox> &caixas, qint64 caixasDeTendal);

// A grouped-lot label: "OP" or "RP", the plan table or reception (characters 3 to 11) and the
// product (characters 12 to 19). nullopt for any other code.
struct GroupedLabel
{
    QString tipo;
    qint64 idChave = 0;
    qint64 codigoProduto = 0;
};
std::optional<GroupedLabel> lerEtiquetaAgrupada(const QString &codigo);
// Q_PalletAgrupadoPorLote: the group's live boxes by production date, pallet and lot
// (idRastreioOrigem 0: any trace).
QList<PalletRow> lerGrupo(db::Database &db, const GroupedLabel &etiqueta, qint64 idRastreioOrigem);

} // namespace weighing::pallets
