#pragma once
// One confirmation's recording from its transaction to what the operator is told: the pieces
// and the labels inside one transaction guard, then the commit, and the outcome sorted into
// recorded, refused, cancelled (nothing stays) and unknown (the link was lost after COMMIT was
// sent). An unknown outcome is settled later by reading the weighings again by their ids.

#include "weighing/confirmation/ConfirmationRecording.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace weighing::station {

enum class RecordingOutcome { Recorded, Refused, Cancelled, Unknown };

struct ConfirmationSteps
{
    db::TransactionMode modo = db::TransactionMode::Begin;
    int lockTimeoutMs = lockTimeoutConfirmacaoMs();
    // The per-piece checks (ConfirmationRecording::antesDaPeca).
    std::function<void(const RecordedPiece &peca, int indice)> antesDaPeca;
    // Runs inside the transaction after every piece: the labels. It counts the labels it has
    // printed, so that a later failure can say a label is out for a weighing that is not there.
    // Any exception rolls the recording back.
    std::function<void(const QList<RecordedWeighing> &gravadas, int &etiquetasImpressas)>
        dentroDaTransacao;
};

struct ConfirmationResult
{
    RecordingOutcome desfecho = RecordingOutcome::Cancelled;
    // Recorded: the weighings; Unknown: the weighings the lost COMMIT would have recorded.
    QList<RecordedWeighing> gravadas;
    std::optional<Refusal> recusa; // Refused
    QString mensagem;              // Cancelled, Unknown: the text for ".:: Erro ::."
    QString erro;                  // Cancelled, Unknown: the error's raw text, for support
    int etiquetasImpressas = 0;
};

// Records one confirmation. Refusals (ConfirmationRefused, a transaction the module did not
// open) and errors come back in the result; only shared::SilentAbort passes through (after the
// rollback). Nothing of a refused, cancelled or unknown confirmation is left open on the
// connection.
ConfirmationResult confirmar(db::Database &db, const WeighingData &dados,
                             const ConfirmationSteps &passos);

// The error's readable text (shared::mensagemLegivel, asked after the rollback) + "\n" +
// "Problemas ao confirmar processo. Processo cancelado!", or with a label already printed
// "Etiqueta impressa, mas a pesagem não foi gravada!"; a lock that was not granted in time reads
// as kMsgOrdemOcupada.
QString msgCancelado(db::Database &db, const std::exception &erro, int etiquetasImpressas);

// The weighings of an unknown outcome read again by their ids: what the server has of them
// (all or none, as they were one transaction), or nullopt while the link is still down.
std::optional<QList<RecordedWeighing>> relerPesagens(db::Database &db, const QList<qint64> &ids);
// What the operator is told once the unknown outcome is settled.
QString msgConferencia(const QList<RecordedWeighing> &encontradas, int etiquetasImpressas);

// "Pesagem gravada, mas " + what failed after the commit + ": " + the error.
QString msgPesagemGravadaMas(const QString &oQueFalhou, const QString &erro);

} // namespace weighing::station
