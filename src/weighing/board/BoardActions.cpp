/*
 * Reads the board's production-place settings, closes orders by hand and ends a plan table's
 * production entry. The two setting lookups take a column that does not exist as "not configured"
 * and rethrow every other database error. The two writing actions open a db::Transaction before
 * their first statement and commit after the last one. Closing an order also reads its situation
 * inside that transaction, and the result decides whether anything is written.
 */
#include "weighing/board/BoardActions.h"

#include "db/DatabaseError.h"
#include "db/Query.h"
#include "weighing/board/BoardRules.h"
#include "weighing/board/BoardStatements.h"

#include <QCoreApplication>

namespace weighing::board {

namespace {

// A column the ERP's parameters do not have: the setting is off.
bool colunaInexistente(const db::DatabaseError &e)
{
    // 42703 is PostgreSQL's SQLSTATE for an undefined column; a missing table has another code and
    // is rethrown by the callers.
    return e.sqlState() == QLatin1String("42703");
}

} // namespace

bool producaoPorLocal(db::Database &db, qint64 codigoEmpresa)
{
    try {
        db::Query q(db, ProducaoPorLocal());
        q.setParam(QStringLiteral("codigo_empresa"), codigoEmpresa);
        q.open();
        // Only the value 1 turns the setting on. The eof() test comes first, so the field is not
        // read when there is no row.
        return !q.eof() && q.field(QStringLiteral("producao_por_local")).asInteger() == 1;
    } catch (const db::DatabaseError &e) {
        if (!colunaInexistente(e))
            throw; // a lost link must not show every place's orders
        return false;
    }
}

qint64 localProducaoUsuario(db::Database &db, qint64 codigoEmpresa)
{
    try {
        db::Query q(db, LocalProducaoUsuario());
        q.setParam(QStringLiteral("codigo_empresa"), codigoEmpresa);
        q.open();
        return q.eof() ? -1 : q.field(QStringLiteral("id_local_producao")).asInteger();
    } catch (const db::DatabaseError &e) {
        if (!colunaInexistente(e))
            throw; // not "no production place of the user" when the read itself failed
        return -1;
    }
}

OrderClosing encerraOrdemManual(db::Database &db, qint64 idOrdemProducao,
                                const ClosingRelease &liberacao)
{
    // Its own transaction, or a step of the module's open one; never the host's.
    db::Transaction transacao(db, db::Transaction::stepMode(db));
    // Read after the transaction is opened, so that the lock taken with the situation lasts until
    // the commit or rollback. A second station closing the same order then waits and finds "A".
    db::Query situacao(db, SituacaoOrdemParaEncerrar());
    situacao.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
    situacao.open();
    if (situacao.eof())
        throw db::DatabaseError(QCoreApplication::translate("weighing::board::BoardActions",
                                                            "Ordem de produção %1 não encontrada.")
                                    .arg(idOrdemProducao));
    const QString anterior = situacao.field(QStringLiteral("SITUACAO")).asString();
    // Nothing has been written at this point, so the rollback only ends the transaction or step.
    // Any situation other than "A" goes on to be closed.
    if (anterior == u"A") {
        transacao.rollback();
        return OrderClosing::AlreadyClosed;
    }

    // The log text is built from anterior, the situation read before the update, because
    // afterwards the order row holds only "A". An exception in either write skips the commit
    // below.
    db::Query log(db, Q_GravaLogEncerramento());
    log.setParam(QStringLiteral("ID_PESAGEM_DESOSSA"), 0);
    log.setParam(QStringLiteral("DATA"), liberacao.momento);
    log.setParam(QStringLiteral("USERNAME"), liberacao.operador);
    log.setParam(QStringLiteral("USUARIO_LIBERACAO"), liberacao.supervisor);
    log.setParam(QStringLiteral("NOME_TERMINAL"), liberacao.terminal);
    log.setParam(QStringLiteral("DESCRICAO"), textoLogEncerramento(anterior));
    log.setParam(QStringLiteral("LIBERACAO"), 0);
    log.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
    log.execSql();

    db::Query encerra(db, Q_Encerramento());
    encerra.setParam(QStringLiteral("SITUACAO"), QStringLiteral("A"));
    encerra.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
    encerra.execSql();
    transacao.commit();
    return OrderClosing::Closed;
}

// An empty text means that the plan table was not found.
QString confereSituacaoOP(db::Database &db, qint64 idTabelaPcp)
{
    db::Query q(db, ConfereSituacaoOP());
    q.setParam(QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
    q.open();
    return q.eof() ? QString() : q.field(QStringLiteral("SITUACAO_TABELA_PCP")).asString();
}

void finalizaEntradaProducao(db::Database &db, qint64 idTabelaPcp)
{
    // The block ends with COMMIT: the module's own transaction, committed by its owner.
    db::Transaction transacao(db);
    db::Query q(db, FinalizaEntradaProducao());
    q.setParam(QStringLiteral("p_id_tabela_pcp"), idTabelaPcp);
    // The stop reason is the fixed text kMotivoFinalizacao, not something the operator enters.
    q.setParam(QStringLiteral("p_motivo_parada"), kMotivoFinalizacao);
    q.execSql();
    transacao.commit();
}

} // namespace weighing::board
