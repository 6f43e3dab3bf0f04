#pragma once
// Weighing a loaded pallet or group as a whole, all or nothing in one transaction.
//
// A hanging-rail pallet: the net weight is shared out over its boxes (PalletShares), each box
// is checked again and recorded with its share (its stock lot consumed), and the pallet is
// dismantled. A refused box undoes every weighing of the pallet and leaves it assembled.
//
// A grouped lot: the lots are taken in their order until they reach the weighed weight; the
// lots taken are replaced by a lot of exactly that weight and, when they weighed more, a new
// box of the rest that stays in stock ("OP": stock lots; "RP": reception items, whose stock lots
// the database makes); one weighing then consumes the weighed lot. A lot of exactly the weighed
// weight is used whole.

#include "db/Database.h"
#include "weighing/confirmation/ConfirmationRecording.h"
#include "weighing/pallets/PalletRows.h"

#include <functional>
#include <optional>

namespace weighing::pallets {

inline constexpr int kFontePesoGrupo = 20;

// Checks one box before it is recorded, inside the transaction: the box's re-validation and,
// for a rail pallet, its share's weight limits. Throws station::ConfirmationRefused to refuse.
using BoxCheck = std::function<void(const PalletRow &caixa, qint64 peso)>;
// Called as the route goes through the boxes (progress, pending events, memory): before each
// box after the first, and once all are recorded.
using BoxDone = std::function<void(int feitas, int total)>;

class PalletWeighing
{
public:
    explicit PalletWeighing(db::Database &db) : m_db(db) {}

    // PesarPalletTendal: the boxes with their shares of `liquido` (grams) recorded with the
    // values of `modelo` (its first piece gives the per-piece values; its pieces are replaced);
    // the pallet dismantled. A box whose share is 0 is not recorded. Nothing recorded: nothing
    // dismantled. A refusal or an error undoes everything and is thrown.
    QList<station::RecordedWeighing> PesarPalletTendal(const QList<PalletRow> &caixas,
                                                       qint64 liquido,
                                                       const station::WeighingData &modelo,
                                                       const BoxCheck &confere,
                                                       const BoxDone &feita = {});

    struct GroupOutcome
    {
        // A refusal before anything was written ("O Peso deve ser maior que zero!", the group
        // lighter than the weight): the group stays loaded.
        std::optional<station::Refusal> recusaAntes;
        qint64 idLoteEntrada = 0; // the lot weighed (new when split)
        QString numeroCaixa;
        bool dividido = false;
        QList<qint64> palletsDesmontados;
        std::optional<station::RecordedWeighing> gravada; // none when grava was false
    };
    // PesarPalletAgrupadoPorLote: `tipo` "OP" (or empty) or "RP"; `peso` in grams; `modelo` as
    // above. With grava false the split is committed and nothing is weighed. A refusal inside
    // the transaction (no new lot: "Falha na geração da nova pesagem!", a box refused) or an
    // error undoes everything and is thrown.
    GroupOutcome PesarPalletAgrupadoPorLote(const QList<PalletRow> &linhas, const QString &tipo,
                                            qint64 peso, const station::WeighingData &modelo,
                                            const BoxCheck &confere, bool grava = true);

private:
    // The split of the listed lots into `peso` under `idNovo` and the rest.
    void dividirLotes(const QList<qint64> &lotes, qint64 peso, qint64 idNovo);
    void dividirItens(const QList<qint64> &lotes, qint64 peso, qint64 idNovo);
    void desmontar(qint64 idPallet);
    qint64 proximo(const char *sequencia);

    db::Database &m_db;
};

// Which lots a weighed weight takes: the one lot of exactly that weight, else the lots in their
// order until their running total reaches it, with the pallets they use up on the way.
struct GroupChoice
{
    std::optional<PalletRow> inteira; // a lot of exactly the weight, used whole
    QList<qint64> lotes;              // otherwise the lots to split, in order
    QList<qint64> palletsUsados;
};
GroupChoice escolherLotes(const QList<PalletRow> &linhas, qint64 peso);
// The literal of a bigint[] parameter.
QString listaDeLotes(const QList<qint64> &ids);

} // namespace weighing::pallets
