/*
 * Lists the returns of an order for the reversal dialog and undoes one of them. The list is read
 * without a lock, so the reversal reads the lot's flags again under a row lock before it deletes
 * anything. The refusing outcomes leave before the first deletion, and the two deletions become
 * final only at the commit.
 */
#include "weighing/returns/ReturnReversal.h"

#include "db/DatabaseError.h"
#include "db/Query.h"
#include "weighing/returns/ReturnStatements.h"

namespace weighing::returns {

namespace {

const QString kMsgTransacaoAberta = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages",
    "Existe uma transação aberta nesta conexão. Conclua-a antes de estornar o retorno."));

} // namespace

QList<ReturnRow> retornosDaOrdem(db::Database &db, qint64 idOrdemProducao)
{
    db::Query q(db, sql::retornosParaEstorno());
    q.setParam("ID_ORDEM_PRODUCAO", idOrdemProducao);
    q.open();
    QList<ReturnRow> linhas;
    for (; !q.eof(); q.next()) {
        ReturnRow r;
        r.idRetorno = q.field("ID_ENTRADA_DESOSSA_RETORNO").asInteger();
        r.idLoteRetorno = q.field("ID_LOTE_ENTRADA_RETORNO").asInteger();
        r.pesoRetorno = q.field("PESO_RETORNO").asGrams();
        r.pecas = q.field("QTDE_PECAS_RETORNO").asInteger();
        r.descricaoProduto = q.field("DESCRICAO_PRODUTO").asString();
        r.numeroCaixa = q.field("NUMERO_CAIXA").asString();
        r.dataProducao = q.field("DATA_PRODUCAO").asDate();
        r.dataValidade = q.field("DATA_VALIDADE").asDate();
        r.expedido = q.field("EXPEDIDO").asInteger() == 1;
        r.cancelado = q.field("CANCELADO").asInteger() == 1;
        linhas.append(r);
    }
    return linhas;
}

ReversalOutcome estornarRetorno(db::Database &db, qint64 idRetorno, qint64 codigoEmpresa)
{
    db::Transaction transacao(db, db::TransactionMode::Begin, {}, kMsgTransacaoAberta);
    db::Query trava(db, sql::travaRetorno());
    trava.setParam("ID_ENTRADA_DESOSSA_RETORNO", idRetorno);
    trava.open();
    // The query joins the return to its lot, so no row means that either is gone, as when another
    // station reversed the same return first.
    if (trava.isEmpty())
        return ReversalOutcome::NotFound;
    // Checked under the lock: a lot shipped or consumed since the dialog read it stays.
    if (trava.field("EXPEDIDO").asInteger() == 1)
        return ReversalOutcome::Shipped;
    if (trava.field("CANCELADO").asInteger() == 1)
        return ReversalOutcome::Cancelled;
    const qint64 idLote = trava.field("ID_LOTE_ENTRADA_RETORNO").asInteger();

    // Runs on the same connection ahead of both deletions, so that the company setting is in place
    // when they execute.
    db::Query empresa(db, sql::setaEmpresa());
    empresa.setParam("CODIGO_EMPRESA", codigoEmpresa);
    empresa.open();
    db::Query retorno(db, sql::excluiRetorno());
    retorno.setParam("ID_ENTRADA_DESOSSA_RETORNO", idRetorno);
    retorno.execSql();
    db::Query lote(db, sql::excluiLoteRetorno());
    // The statement deletes only a lot whose two flags are 0. A flag of 2, say, passes both checks
    // above yet matches no row here; the exception then skips the commit, so the return row's
    // deletion is not kept without its lot's.
    lote.setParam("ID_LOTE_ENTRADA", idLote);
    if (lote.execSql() != 1)
        throw db::DatabaseError(QStringLiteral("O lote do retorno não pôde ser excluído."));
    transacao.commit();
    return ReversalOutcome::Reversed;
}

} // namespace weighing::returns
