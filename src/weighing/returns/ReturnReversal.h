#pragma once
// The reversal of a return: the return row and the lot it created go together, in one
// transaction, so that its weight may be returned again; a lot already shipped or consumed
// stays.
#include "db/Database.h"

#include <QDate>
#include <QList>
#include <QString>

namespace weighing::returns {

// One row of the reversal dialog. Weights in grams.
struct ReturnRow
{
    qint64 idRetorno = 0;
    qint64 idLoteRetorno = 0;
    qint64 pesoRetorno = 0;
    qint64 pecas = 0;
    QString descricaoProduto;
    QString numeroCaixa;
    QDate dataProducao, dataValidade;
    bool expedido = false, cancelado = false;
};

// The order's returns, newest first.
QList<ReturnRow> retornosDaOrdem(db::Database &db, qint64 idOrdemProducao);

enum class ReversalOutcome { Reversed, Shipped, Cancelled, NotFound };

// Deletes the return row and its lot in one transaction, after checking under the lot's lock
// that the lot has been neither shipped nor consumed. Database failures raise and leave both.
ReversalOutcome estornarRetorno(db::Database &db, qint64 idRetorno, qint64 codigoEmpresa);

inline const char *const kMsgEtiquetaInexistente = QT_TRANSLATE_NOOP(
    "Messages", "Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !");
inline const char *const kMsgEtiquetaNaoInformada =
    QT_TRANSLATE_NOOP("Messages", "Operação não permitida! Etiqueta não informada!");
inline const char *const kMsgEtiquetaExpedida = QT_TRANSLATE_NOOP(
    "Messages", "Operação não permitida! Esta Etiqueta já foi baixada no estoque!");
inline const char *const kMsgEtiquetaCancelada = QT_TRANSLATE_NOOP(
    "Messages",
    "Operação não permitida! Esta Etiqueta foi Cancelada ou Utilizada na Entada Desossa!");
inline const char *const kMsgEstornoRealizado =
    QT_TRANSLATE_NOOP("Messages", "Estorno realizado com sucesso!");

} // namespace weighing::returns
