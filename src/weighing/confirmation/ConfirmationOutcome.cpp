/*
 * Takes one ConfirmationRecording from gravar to commit and turns the ways it can end into a
 * ConfirmationResult, with the operator's text built here. confirmar works in two stages: an error
 * before the commit cancels the recording, while a link lost during the commit leaves the outcome
 * unknown. For an unknown outcome, the ids kept in gravadas can go to relerPesagens, and its
 * answer to msgConferencia.
 */
#include "weighing/confirmation/ConfirmationOutcome.h"

#include "db/DatabaseError.h"
#include "db/Query.h"
#include "shared/ErrorText.h"
#include "shared/Guard.h"
#include "shared/Translation.h"

#include <QLocale>

namespace weighing::station {

namespace {

// Grams to kilograms with three decimals, so 12345 gives "12.345"; QString::number writes a point
// whatever the locale.
QString quilos(qint64 gramas)
{
    return QString::number(double(gramas) / 1000.0, 'f', 3);
}

// Starts from a new result, so a cancelled confirmation carries the label count but no weighings,
// even when gravar had already returned some.
ConfirmationResult cancelado(db::Database &db, const std::exception &e, int etiquetas)
{
    ConfirmationResult r;
    r.desfecho = RecordingOutcome::Cancelled;
    r.erro = shared::mensagemTecnica(e);
    r.mensagem = msgCancelado(db, e, etiquetas);
    r.etiquetasImpressas = etiquetas;
    return r;
}

} // namespace

QString msgCancelado(db::Database &db, const std::exception &erro, int etiquetasImpressas)
{
    // A lock timeout is told apart by the exception's type; other errors get their text from
    // mensagemLegivel.
    const QString texto = dynamic_cast<const db::LockNotAvailable *>(&erro)
                              ? kMsgOrdemOcupada
                              : shared::mensagemLegivel(db, erro);
    return texto + u'\n' +
           (etiquetasImpressas > 0 ? kMsgEtiquetaSemPesagem : kMsgProcessoCancelado);
}

ConfirmationResult confirmar(db::Database &db, const WeighingData &dados,
                             const ConfirmationSteps &passos)
{
    ConfirmationResult r;
    ConfirmationRecording gravacao(db, passos.modo, passos.lockTimeoutMs);
    gravacao.antesDaPeca = passos.antesDaPeca;
    try {
        r.gravadas = gravacao.gravar(dados);
        if (passos.dentroDaTransacao)
            passos.dentroDaTransacao(r.gravadas, r.etiquetasImpressas);
    } catch (const ConfirmationRefused &e) {
        r.desfecho = RecordingOutcome::Refused;
        r.recusa = e.recusa();
        return r;
    } catch (const shared::SilentAbort &) {
        throw; // the recording's guard rolls back on the way out
    } catch (const std::exception &e) {
        // Rolled back here and not left to the destructor, because cancelado uses the same
        // connection to find the error's text and needs the transaction closed by then.
        gravacao.rollback();
        return cancelado(db, e, r.etiquetasImpressas);
    }
    try {
        // A commit that throws has already dropped its guard, so both handlers below find no
        // recording open. The unknown outcome is caught first because the general handler would
        // report the weighing as not recorded.
        gravacao.commit();
        r.desfecho = RecordingOutcome::Recorded;
    } catch (const db::CommitOutcomeUnknown &e) {
        r.desfecho = RecordingOutcome::Unknown;
        r.erro = shared::mensagemTecnica(e);
        r.mensagem = kMsgResultadoIncerto;
    } catch (const std::exception &e) {
        return cancelado(db, e, r.etiquetasImpressas);
    }
    return r;
}

std::optional<QList<RecordedWeighing>> relerPesagens(db::Database &db, const QList<qint64> &ids)
{
    // Ids 41 and 42 become the array text "{41,42}"; an empty list becomes "{}", which matches no
    // row.
    QStringList chaves;
    for (qint64 id : ids)
        chaves << QString::number(id);
    try {
        db::Query q(db, QStringLiteral("SELECT id_pesagem_desossa, numero, peso, id_lote_entrada"
                                       " FROM kolva_pec.pesagem_desossa"
                                       " WHERE id_pesagem_desossa = ANY (CAST(:IDS AS bigint[]))"
                                       " ORDER BY numero"));
        q.setParam(QStringLiteral("IDS"), QStringLiteral("{%1}").arg(chaves.join(u',')));
        q.open();
        QList<RecordedWeighing> encontradas;
        for (; !q.eof(); q.next()) {
            RecordedWeighing g;
            g.idPesagemDesossa = q.field(QStringLiteral("ID_PESAGEM_DESOSSA")).asInteger();
            g.numero = q.field(QStringLiteral("NUMERO")).asInteger();
            g.peso = q.field(QStringLiteral("PESO")).asGrams();
            g.idLoteEntrada = q.field(QStringLiteral("ID_LOTE_ENTRADA")).asInteger();
            encontradas << g;
        }
        return encontradas;
    } catch (const db::ConnectionError &) {
        // Only a connection error gives nullopt; other errors go on to the caller, and an empty
        // list means the server answered and has none of the ids.
        return std::nullopt;
    }
}

QString msgConferencia(const QList<RecordedWeighing> &encontradas, int etiquetasImpressas)
{
    if (encontradas.isEmpty())
        return QCoreApplication::translate("weighing::station::ConfirmationOutcome",
                                           "Conexão restabelecida: a pesagem não foi gravada.") +
               (etiquetasImpressas > 0 ? u'\n' + shared::translatedMessage(kMsgEtiquetaSemPesagem)
                                       : QString());
    // Piece number 7 with 12345 g reads "número 7, 12.345 kg".
    QStringList pecas;
    for (const RecordedWeighing &g : encontradas)
        pecas << QCoreApplication::translate("weighing::station::ConfirmationOutcome",
                                             "número %1, %2 kg")
                     .arg(g.numero)
                     .arg(quilos(g.peso));
    return QCoreApplication::translate("weighing::station::ConfirmationOutcome",
                                       "Conexão restabelecida: a pesagem foi gravada (%1).")
        .arg(pecas.join(QStringLiteral("; ")));
}

QString msgPesagemGravadaMas(const QString &oQueFalhou, const QString &erro)
{
    return shared::translatedMessage(kPrefixoPesagemGravada) + oQueFalhou + QStringLiteral(": ") +
           erro;
}

} // namespace weighing::station
