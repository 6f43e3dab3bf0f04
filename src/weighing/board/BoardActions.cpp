#include "weighing/board/BoardActions.h"

#include "db/DatabaseError.h"
#include "db/Query.h"
#include "weighing/board/BoardRules.h"
#include "weighing/board/BoardStatements.h"

namespace weighing::board {

bool producaoPorLocal(db::Database &db, qint64 codigoEmpresa)
{
    try {
        db::Query q(db, ProducaoPorLocal());
        q.setParam(QStringLiteral("codigo_empresa"), codigoEmpresa);
        q.open();
        return !q.eof() && q.field(QStringLiteral("producao_por_local")).asInteger() == 1;
    } catch (const db::DatabaseError &) {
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
    } catch (const db::DatabaseError &) {
        return -1;
    }
}

OrderClosing encerraOrdemManual(db::Database &db, qint64 idOrdemProducao, const QString &usuario,
                                const QDateTime &momento)
{
    const bool propria = !db.inTransaction();
    if (propria)
        db.startTransaction();
    try {
        db::Query situacao(db, SituacaoOrdemParaEncerrar());
        situacao.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
        situacao.open();
        if (situacao.eof())
            throw db::DatabaseError(
                QStringLiteral("Ordem de produção %1 não encontrada.").arg(idOrdemProducao));
        const QString anterior = situacao.field(QStringLiteral("SITUACAO")).asString();
        if (anterior == u"A") {
            if (propria)
                db.rollback();
            return OrderClosing::AlreadyClosed;
        }

        db::Query log(db, Q_GravaLogEncerramento());
        log.setParam(QStringLiteral("ID_PESAGEM_DESOSSA"), 0);
        log.setParam(QStringLiteral("DATA"), momento);
        log.setParam(QStringLiteral("USERNAME"), usuario);
        log.setParam(QStringLiteral("DESCRICAO"), textoLogEncerramento(anterior));
        log.setParam(QStringLiteral("LIBERACAO"), 0);
        log.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
        log.execSql();

        db::Query encerra(db, Q_Encerramento());
        encerra.setParam(QStringLiteral("SITUACAO"), QStringLiteral("A"));
        encerra.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
        encerra.execSql();
        if (propria)
            db.commit();
        return OrderClosing::Closed;
    } catch (...) {
        if (propria && db.inTransaction()) {
            try {
                db.rollback();
            } catch (...) { // the first error is the one to report
            }
        }
        throw;
    }
}

QString confereSituacaoOP(db::Database &db, qint64 idTabelaPcp)
{
    db::Query q(db, ConfereSituacaoOP());
    q.setParam(QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
    q.open();
    return q.eof() ? QString() : q.field(QStringLiteral("SITUACAO_TABELA_PCP")).asString();
}

void finalizaEntradaProducao(db::Database &db, qint64 idTabelaPcp)
{
    db::Query q(db, FinalizaEntradaProducao());
    q.setParam(QStringLiteral("p_id_tabela_pcp"), idTabelaPcp);
    q.setParam(QStringLiteral("p_motivo_parada"), kMotivoFinalizacao);
    q.execSql();
    if (db.inTransaction())
        db.commit(); // the block ends with COMMIT on the shared session
}

} // namespace weighing::board
