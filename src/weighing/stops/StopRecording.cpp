/*
 * Runs the stop control's statements and turns their rows into plain structs. A stop is open while
 * its DATA_HORA_FINAL is null: insereParada creates it so, paradaAberta finds it again,
 * assumeParada changes its operator and encerraParada gives it an end. The last two share
 * alteraParada, which rewrites operator, end and motive together. Key 0 in memory stands for null
 * in the optional key columns.
 */
#include "weighing/stops/StopRecording.h"

#include "db/Query.h"
#include "shared/SharedRoutines.h"
#include "weighing/stops/StopStatements.h"

#include <stdexcept>

#include <QCoreApplication>

namespace weighing::stops {

namespace {

db::Value chaveOuNulo(qint64 chave)
{
    // The null keeps an Integer type, so the parameter is typed the same with or without a key.
    return chave != 0 ? db::Value(chave) : db::Value::null(db::Value::Type::Integer);
}

QList<Reason> razoes(db::Query &q, const QString &chave)
{
    QList<Reason> lista;
    // Keeps the order of the rows, which the statements sort by description. The query's
    // parameters must be set before the call, since it is opened here; no rows give an empty list.
    for (q.open(); !q.eof(); q.next())
        lista.append({q.field(chave).asInteger(), q.field(QStringLiteral("descricao")).asString()});
    return lista;
}

// Writes the stop's operator, end and motive (the update of the stop by its key).
void alteraParada(db::Database &db, qint64 id, const QString &operador, const QDateTime &fim,
                  qint64 motivo)
{
    db::Transaction transacao(db, db::Transaction::stepMode(db));
    db::Query q(db, sql::AlteraParada());
    q.setParam(QStringLiteral("OPERADOR"), operador);
    // An invalid time is written as null, which keeps the stop open for paradaAberta.
    q.setParam(QStringLiteral("DATA_HORA_FINAL"),
               fim.isValid() ? db::Value(fim) : db::Value::null(db::Value::Type::DateTime));
    q.setParam(QStringLiteral("ID_CATEGORIA_PARADA_MOTIVO"), chaveOuNulo(motivo));
    q.setParam(QStringLiteral("OLD_ID_CONTROLE_PARADA_PRODUCAO"), id);
    // The update goes by the stop's key, so exactly one row is expected. Any other count throws
    // before the commit below is reached.
    if (q.execSql() != 1)
        throw std::runtime_error(QCoreApplication::translate("weighing::stops::StopRecording",
                                                             "Parada %1 não encontrada.")
                                     .arg(id)
                                     .toStdString());
    transacao.commit();
}

} // namespace

int lerIntervaloOcioso(db::Database &db, const QVariant &codigoEmpresa)
{
    db::Query q(db, sql::Q_Parametros());
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), db::Value::fromVariant(codigoEmpresa));
    q.open();
    // A missing row passes an invalid QVariant, which isNull() reports as null, so intervaloOcioso
    // answers with its 30 s default.
    return intervaloOcioso(q.eof() ? QVariant()
                                   : q.field(QStringLiteral("TEMPO_OCIOSO_CTRL_PARADAS")).value());
}

std::optional<StopRow> paradaAberta(db::Database &db, const QString &estacao)
{
    db::Query q(db, sql::Q_ControleParadaProducao());
    q.setParam(QStringLiteral("ESTACAO_TRABALHO"), estacao);
    q.open();
    // Only the first row is read; the statement's ORDER BY makes it the oldest, so further open
    // stops of the station stay unseen until this one is closed.
    if (q.eof())
        return std::nullopt;
    StopRow p;
    p.id = q.field(QStringLiteral("ID_CONTROLE_PARADA_PRODUCAO")).asInteger();
    p.linha = q.field(QStringLiteral("ID_LINHA_PRODUCAO")).asInteger();
    p.tabelaPcp = q.field(QStringLiteral("ID_TABELA_PCP")).asInteger();
    p.estacao = q.field(QStringLiteral("ESTACAO_TRABALHO")).asString();
    p.inicio = q.field(QStringLiteral("DATA_HORA_INICIO")).asDateTime();
    p.operador = q.field(QStringLiteral("OPERADOR")).asString();
    // Only 1 means the production exit; any other number reads as the production entry.
    p.origem = q.field(QStringLiteral("ORIGEM_PARADA")).asInteger() == 1
                   ? TPrograma::SaidaProducao
                   : TPrograma::EntradaProducao;
    p.descricaoLinha = q.field(QStringLiteral("DESCRICAO_LINHA_PRODUCAO")).asString();
    p.descricaoEstacao = q.field(QStringLiteral("DESCRICAO_ESTACAO_TRABALHO")).asString();
    return p;
}

std::optional<ActivePlan> planoAtivo(db::Database &db, TPrograma programa, const QString &terminal,
                                     qint64 linha, qint64 idTabelaPcp)
{
    // Both statements take the same parameters and return the same column names, so the code below
    // serves either. With idTabelaPcp 0 they look at today's work, above 0 at that plan table
    // alone, and a negative value finds nothing.
    db::Query q(db, programa == TPrograma::EntradaProducao ? sql::Q_PesquisaOPAtivaEntradaProducao()
                                                           : sql::Q_PesquisaOPAtivaSaidaProducao());
    q.setParam(QStringLiteral("NOME_TERMINAL"), terminal);
    q.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), linha);
    q.setParam(QStringLiteral("id_tabela_pcp"), idTabelaPcp);
    q.open();
    if (q.eof())
        return std::nullopt;
    return ActivePlan{q.field(QStringLiteral("CODIGO_EMPRESA")).asInteger(),
                      q.field(QStringLiteral("ID_LINHA_PRODUCAO")).asInteger(),
                      q.field(QStringLiteral("ID_TABELA_PCP")).asInteger(),
                      q.field(QStringLiteral("DESCRICAO_LINHA_PRODUCAO")).asString()};
}

StopRow insereParada(db::Database &db, const ActivePlan &plano, TPrograma programa,
                     const QString &estacao, const QDateTime &inicio, const QString &operador,
                     const QVariant &empresaAtual)
{
    // The returned row is put together from the arguments instead of being read back, so it needs
    // no second query after the insert.
    StopRow p;
    p.linha = plano.linha;
    p.tabelaPcp = plano.tabelaPcp;
    p.estacao = estacao;
    p.inicio = inicio;
    p.operador = operador;
    p.origem = programa;
    p.descricaoLinha = plano.descricaoLinha;

    db::Query alias(db, sql::AliasEstacao());
    alias.setParam(QStringLiteral("ESTACAO_TRABALHO"), estacao);
    alias.setParam(QStringLiteral("CODIGO_EMPRESA"), db::Value::fromVariant(empresaAtual));
    alias.open();
    // A station without an alias row gets an empty text, and the stop is still recorded. The alias
    // is looked up in empresaAtual, while paradaAberta uses the company of the stop's line, so the
    // two texts can differ.
    p.descricaoEstacao = alias.eof() ? QString() : alias.field(0).asString();

    db::Transaction transacao(db, db::Transaction::stepMode(db));
    // The key is drawn before the insert because the caller needs it in the returned row:
    // assumeParada and encerraParada find the stop by it.
    p.id = qint64(
        shared::ProximoSequencial(db, QStringLiteral("KOLVA_PCP.SQ_CONTROLE_PARADA_PRODUCAO")));
    db::Query q(db, sql::InsereParada());
    q.setParam(QStringLiteral("ID_CONTROLE_PARADA_PRODUCAO"), p.id);
    q.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), chaveOuNulo(p.linha));
    q.setParam(QStringLiteral("ID_TABELA_PCP"), chaveOuNulo(p.tabelaPcp));
    q.setParam(QStringLiteral("ESTACAO_TRABALHO"), estacao);
    q.setParam(QStringLiteral("DATA_HORA_INICIO"), inicio);
    q.setParam(QStringLiteral("OPERADOR"), operador);
    // Stored as the enum's number, 0 or 1, which paradaAberta turns back into TPrograma;
    // renumbering the enum would change the meaning of existing rows.
    q.setParam(QStringLiteral("ORIGEM_PARADA"), int(programa));
    q.execSql();
    transacao.commit();
    return p;
}

void assumeParada(db::Database &db, StopRow &parada, const QString &operador)
{
    // The invalid time and motive 0 are both written as null, so the stop remains open. The struct
    // changes only after the update has succeeded, because a failure throws first and leaves the
    // old operator in memory.
    alteraParada(db, parada.id, operador, QDateTime(), 0);
    parada.operador = operador;
}

void encerraParada(db::Database &db, const StopRow &parada, const QDateTime &fim, qint64 motivo,
                   const QString &operador)
{
    // The end has to be a valid time, otherwise null is written and the stop stays open. The
    // caller's StopRow is left as it was.
    alteraParada(db, parada.id, operador, fim, motivo);
}

QList<Reason> categorias(db::Database &db)
{
    db::Query q(db, sql::Q_CategoriaParada());
    return razoes(q, QStringLiteral("id_categoria_parada"));
}

QList<Reason> motivos(db::Database &db, qint64 categoria)
{
    db::Query q(db, sql::Q_CategoriaParadaMotivo());
    q.setParam(QStringLiteral("id_categoria_parada"), categoria);
    return razoes(q, QStringLiteral("id_categoria_parada_motivo"));
}

} // namespace weighing::stops
