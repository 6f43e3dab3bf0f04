/*
 * Seeds the rows a plant test starts from and wraps the board's order list query. SetUp keeps the
 * company, product and line in members that later helpers put into their SQL, so it has to run
 * before them. lista binds a BoardFilter to the query; ordens and campo each run it afresh and
 * walk the rows, so they see data added since the last call.
 */
#include "support/PlantFixture.h"

#include "weighing/board/BoardStatements.h"

void PlantTest::SetUp()
{
    DatabaseTest::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so without this check
    // the fixtures would be built on a database that may not be ready.
    if (HasFatalFailure())
        return;
    erp = std::make_unique<erp::Fixtures>(db());
    empresa = erp->company(1);
    produto = erp->product(empresa);
    linha = erp->line(empresa, "D");
    // The company number in the call is the one given to company() above; the two have to stay the
    // same.
    exec("INSERT INTO kolva.config_kolva (versao_controle_estoque, utiliza_rendimento) VALUES (1, "
         "0);"
         "CALL kolva.pkg_kolva__set_empresa(1)");
}

void PlantTest::criaPapeisDeLiberacao()
{
    // Both name members stay empty until this has run.
    supervisor = createLogin("sup", senhaSupervisor, {"kolva_supervisor"});
    operador = createLogin("op", senhaOperador, {"kolva_operador"});
}

void PlantTest::acessoDoLogin(const QString &login)
{
    // One arg(login) fills both places of %1, so the two rows get the same user; the company and
    // the line then go to %2 and %3.
    exec(QString("INSERT INTO kolva.usuario_empresa (usuario, codigo_empresa) VALUES ('%1', %2);"
                 "INSERT INTO kolva_pcp.usuario_linha_producao (usuario, id_linha_producao)"
                 " VALUES ('%1', %3)")
             .arg(login)
             .arg(empresa.codigo)
             .arg(linha));
}

db::Query PlantTest::lista(const BoardFilter &filtro)
{
    db::Query q(db(), weighing::board::Q_PesagemDesossa());
    // A filter line of 0 stands for the fixture's own line; the other filter values are bound just
    // as they are.
    q.setParam("ID_LINHA_PRODUCAO", filtro.linha ? filtro.linha : linha);
    q.setParam("DATA_DESOSSA", filtro.data);
    q.setParam("ID_LOCAL_PRODUCAO", filtro.local);
    q.setParam("TERMINAL", filtro.terminal);
    q.setParam("CONTROLA_PRODUCAO_TERMINAL", filtro.controlaTerminal);
    q.setParam("ID_PROCESSO", filtro.processo);
    q.setParam("FILTRA_SITUACAO", filtro.filtraSituacao);
    q.setParam("PROGRAMADA", filtro.programada);
    q.setParam("ATIVA", filtro.ativa);
    q.setParam("DESATIVADA", filtro.desativada);
    q.open();
    return q;
}

QList<qint64> PlantTest::ordens(const BoardFilter &filtro)
{
    db::Query q = lista(filtro);
    QList<qint64> ids;
    // Testing eof before the first read makes an empty list give an empty result.
    for (; !q.eof(); q.next())
        ids.append(q.field("ID_ORDEM_PRODUCAO").asInteger());
    return ids;
}

// Tells three outcomes apart: nullopt for an order not listed, a null QString for SQL NULL, and
// otherwise the text. A null QString equals "" in a comparison, so a test that cares about NULL
// must use isNull().
std::optional<QString> PlantTest::campo(const BoardFilter &filtro, qint64 ordem,
                                        const QString &nome)
{
    db::Query q = lista(filtro);
    for (; !q.eof(); q.next())
        if (q.field("ID_ORDEM_PRODUCAO").asInteger() == ordem)
            return q.field(nome).isNull() ? QString() : q.field(nome).asString();
    return std::nullopt;
}

void PlantTest::historico(qint64 tabela, const QString &letra)
{
    // The open row is closed before the new one goes in, so the new letter is the only row left
    // with data_fim NULL. Times have whole seconds, so two calls within one second can give equal
    // data_inicio values.
    exec(QString("UPDATE kolva_pcp.historico_horas_tabela_pcp SET data_fim = localtimestamp(0)"
                 " WHERE id_tabela_pcp = %1 AND data_fim IS NULL;"
                 "INSERT INTO kolva_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, "
                 "data_inicio)"
                 " VALUES (%1, '%2', localtimestamp(0))")
             .arg(tabela)
             .arg(letra));
}

void PlantTest::ligaTerminal(qint64 ordem, qint64 estacao)
{
    exec(QString("INSERT INTO kolva_pcp.ordem_producao_terminal (id_ordem_producao, "
                 "id_parametro_balanca)"
                 " VALUES (%1, %2)")
             .arg(ordem)
             .arg(estacao));
}

qint64 PlantTest::pesagemNoLocal(qint64 ordem, const QString &pesoKg, qint64 local)
{
    const qint64 id = erp->weighing(ordem, produto, pesoKg);
    exec(QString("UPDATE kolva_pec.pesagem_desossa SET id_local_producao = %1 WHERE "
                 "id_pesagem_desossa = %2")
             .arg(local)
             .arg(id));
    return id;
}

qint64 PlantTest::localProducao(qint64 id, bool doUsuario)
{
    exec(
        QString("INSERT INTO kolva_pcp.local_producao (id_local_producao, id_parametros, descricao)"
                " VALUES (%1, %2, 'Local %1')")
            .arg(id)
            .arg(empresa.codigo));
    // current_user is resolved by the server, so the place goes to the role exec runs under, not
    // to a login made by criaPapeisDeLiberacao.
    if (doUsuario)
        exec(QString("INSERT INTO kolva_pcp.local_producao_usuario (id_parametros, usuario, "
                     "id_local_producao)"
                     " VALUES (%1, current_user, %2)")
                 .arg(empresa.codigo)
                 .arg(id));
    return id;
}
