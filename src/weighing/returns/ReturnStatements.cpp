/*
 * Holds the PostgreSQL texts for reading, recording and reversing returns; nothing is executed
 * here, and callers bind the named parameters. Recording chains its statements: the box number
 * goes into the new lot, and the lot's returned id goes into the return row. The peso_retorno
 * values of those rows are then summed per read lot to tell what a box has already given back.
 * Reversal locks the lot, then deletes the return row and the lot.
 */
#include "weighing/returns/ReturnStatements.h"

namespace weighing::returns::sql {

namespace {

// The lowest language of a plan table's items: the label language of a lot without its own.
#define IDIOMA_PCP(tabela)                                                                         \
    "(SELECT min(itp.id_idioma) FROM kolva_pcp.item_tabela_pcp itp"                                \
    " WHERE itp.id_tabela_pcp = " tabela ")"

} // namespace

QString pesagemRetorno()
{
    // The lot joined here is the one the return created, not the box that was read. Material is a
    // LEFT JOIN, so a return whose product has no material is still listed, with a null
    // id_layout_exp. IDIOMA_PCP is pasted in as adjacent string literals, so its argument must
    // itself be a literal and not a variable.
    return QStringLiteral(
        "SELECT e.id_entrada_desossa_retorno, e.id_ordem_producao, e.id_lote_entrada_lido,"
        " e.peso_retorno, e.qtde_pecas_retorno, e.id_lote_entrada_retorno,"
        " le.id_item_recepcao_produto, pr.descricao, pr.codigo_produto, le.numero_caixa, le.peso,"
        " le.data_producao, le.data_validade, le.quantidade, le.segunda_via, le.id_idioma,"
        " m.id_layout_exp, le.id_lote_entrada, " IDIOMA_PCP(
            "le.id_tabela_pcp") " AS id_idioma_pcp"
                                " FROM kolva_pec.entrada_desossa_retorno e"
                                " JOIN kolva_pcp.lote_entrada le ON le.id_lote_entrada = "
                                "e.id_lote_entrada_retorno"
                                " JOIN kolva_ven.produto pr ON pr.sequencial_produto = "
                                "le.sequencial_produto"
                                " LEFT JOIN kolva_mat.material m ON m.codigo_material = "
                                "pr.codigo_material"
                                " WHERE e.id_ordem_producao = :ID_ORDEM_PRODUCAO"
                                " ORDER BY e.id_entrada_desossa_retorno DESC");
}

QString dadosEtiqueta()
{
    // The inner join to pesagem_desossa limits the result to boxes weighed into the given order,
    // and peso_desossa is the weight of that weighing, not the lot's own. A box that was itself
    // created by an earlier return may have no reception item on its lot; coalesce then takes the
    // one kept on that return's row. The number alone is not assumed to be unique, hence the
    // newest lot first.
    return QStringLiteral(
        "SELECT l.id_lote_entrada, l.sequencial_produto, l.data_validade, l.data_producao,"
        " l.tipo_embalagem, l.origem,"
        " coalesce(l.id_item_recepcao_produto, edr.id_item_recepcao_produto)"
        "   AS id_item_recepcao_produto,"
        " l.id_idioma, pr.descricao, pr.codigo_produto, pr.sexo, m.id_layout_exp,"
        " li.descricao AS descricao_linha, t.data_programacao, pd.peso AS peso_desossa,"
        " t.id_tabela_pcp AS id_tabela_pcp_producao, " IDIOMA_PCP(
            "t.id_tabela_pcp") " AS id_idioma_pcp, l.codigo_sif, l.data_impressa"
                               " FROM kolva_pcp.lote_entrada l"
                               " LEFT JOIN kolva_pec.entrada_desossa_retorno edr"
                               "   ON edr.id_lote_entrada_retorno = l.id_lote_entrada"
                               " JOIN kolva_ven.produto pr ON pr.sequencial_produto = "
                               "l.sequencial_produto"
                               " LEFT JOIN kolva_mat.material m ON m.codigo_material = "
                               "pr.codigo_material"
                               " JOIN kolva_pec.pesagem_desossa pd ON pd.id_lote_entrada = "
                               "l.id_lote_entrada"
                               " JOIN kolva_pcp.ordem_producao odp ON odp.id_ordem_producao = "
                               "pd.id_ordem_producao"
                               " JOIN kolva_pcp.tabela_pcp t ON t.id_tabela_pcp = odp.id_tabela_pcp"
                               " JOIN kolva_pcp.linha_producao li ON li.id_linha_producao = "
                               "t.id_linha_producao"
                               " WHERE l.numero_caixa = :NUMERO_CAIXA AND pd.id_ordem_producao = "
                               ":ID_ORDEM_PRODUCAO"
                               " ORDER BY l.id_lote_entrada DESC");
}

QString tabelaAtiva()
{
    // A row comes back only while the table has a history entry in one of the two states with no
    // end date. DISTINCT folds several open entries into one row, so the result is one row or
    // none.
    return QStringLiteral("SELECT DISTINCT h.id_tabela_pcp"
                          " FROM kolva_pcp.historico_horas_tabela_pcp h"
                          " JOIN kolva_pcp.tabela_pcp t ON t.id_tabela_pcp = h.id_tabela_pcp"
                          " WHERE h.situacao IN ('A', 'E') AND h.data_fim IS NULL"
                          "   AND h.id_tabela_pcp = :ID_TABELA_PCP");
}

// The sum is 0, not null, for a box without returns, so it can be added to directly. NO KEY UPDATE
// makes a second such lock on the lot wait, but still admits the key-share locks that foreign key
// checks take. The lock ends with the transaction, so the inserts must belong to the same one.
QString travaLoteLido()
{
    // Two stations returning from one box wait for each other here, so that their returns
    // together never exceed the box.
    return QStringLiteral(
        "SELECT l.id_lote_entrada,"
        " (SELECT coalesce(sum(e.peso_retorno), 0) FROM kolva_pec.entrada_desossa_retorno e"
        "  WHERE e.id_lote_entrada_lido = l.id_lote_entrada) AS peso_retorno"
        " FROM kolva_pcp.lote_entrada l WHERE l.id_lote_entrada = :ID_LOTE_ENTRADA"
        " FOR NO KEY UPDATE");
}

QString novoNumeroCaixa()
{
    // A sequence does not roll back, so a recording that fails after this point leaves a gap in
    // the box numbers and its number is not handed out again. The settings are scalar subqueries:
    // a company without a parameter row passes nulls to the function, while more than one row
    // would be an error. The factory code is bound as text, and the cast fails the statement when
    // it is not a number.
    return QStringLiteral(
        "SELECT kolva_pcp.formata_numero_caixa(nextval('kolva_pcp.sq_numero_caixa'),"
        " (SELECT p.formato_numero_caixa FROM kolva_pcp.parametro_numero_etiqueta p"
        "  JOIN kolva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa"
        "  WHERE e.codigo_empresa = :CODIGO_EMPRESA),"
        " (SELECT p.imprime_empresa FROM kolva_pcp.parametro_numero_etiqueta p"
        "  JOIN kolva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa"
        "  WHERE e.codigo_empresa = :CODIGO_EMPRESA),"
        " CAST(:CODIGO_FABRICA AS numeric)) AS numero_caixa");
}

QString gravaLote()
{
    // The values are matched to the columns by position. The literals after :TARA_TOTAL give 0 to
    // tara_embalagem, tara_caixa and reimpressao, 1 to producao, 0 to reprocessamento, and 1 to
    // quarteio and desossa; a new column has to be added at the same place in both lists.
    // clock_timestamp() gives the moment of the insert, where now() would give the start of the
    // transaction. expedido and cancelado are left to the table, and a later reversal needs both
    // to be 0.
    return QStringLiteral(
        "/*PRG#5107*/ INSERT INTO kolva_pcp.lote_entrada (id_lote_entrada, numero_caixa,"
        " data_producao, data_validade, sequencial_produto, peso, tipo_movimento,"
        " especie_movimento, quantidade, tipo_embalagem, tara_total, tara_embalagem, tara_caixa,"
        " reimpressao, producao, reprocessamento, quarteio, desossa, data_impressa, codigo_sif,"
        " codigo_almoxarifado, id_endereco_almoxarifado, origem, data_etiqueta, nome_terminal,"
        " id_tabela_pcp, id_item_recepcao_produto)"
        " VALUES (nextval('kolva_pcp.sq_lote_entrada'), :NUMERO_CAIXA, :DATA_PRODUCAO,"
        " date_trunc('day', CAST(:DATA_VALIDADE AS timestamp))::date, :SEQUENCIAL_PRODUTO, :PESO,"
        " :TIPO_MOVIMENTO, :ESPECIE_MOVIMENTO, :QUANTIDADE, :TIPO_EMBALAGEM, :TARA_TOTAL, 0, 0,"
        " 0, 1, 0, 1, 1, :DATA_IMPRESSA, :CODIGO_SIF, :CODIGO_ALMOXARIFADO,"
        " :ID_ENDERECO_ALMOXARIFADO, :ORIGEM, clock_timestamp()::timestamp(0), :NOME_TERMINAL,"
        " :ID_TABELA_PCP, :ID_ITEM_RECEPCAO_PRODUTO)"
        " RETURNING id_lote_entrada");
}

QString gravaRetorno()
{
    // The row ties two lots together: ID_LOTE_ENTRADA_LIDO is the box that gave the weight, by
    // which travaLoteLido sums, and ID_LOTE_ENTRADA_RETORNO is the new lot, which a reversal
    // deletes. The latter comes from gravaLote, so that insert has to run first.
    return QStringLiteral(
        "INSERT INTO kolva_pec.entrada_desossa_retorno (id_entrada_desossa_retorno,"
        " id_ordem_producao, id_lote_entrada_lido, peso_retorno, qtde_pecas_retorno,"
        " id_lote_entrada_retorno, id_item_recepcao_produto)"
        " VALUES (nextval('kolva_pec.sq_entrada_desossa_retorno'), :ID_ORDEM_PRODUCAO,"
        " :ID_LOTE_ENTRADA_LIDO, :PESO_RETORNO, :QTDE_PECAS_RETORNO, :ID_LOTE_ENTRADA_RETORNO,"
        " :ID_ITEM_RECEPCAO_PRODUTO)"
        " RETURNING id_entrada_desossa_retorno");
}

QString retornosParaEstorno()
{
    // Shipped and cancelled lots are listed too, with their flags, rather than filtered out. The
    // joined description is null when either the code or the description is null, and is cut at
    // 250 characters.
    return QStringLiteral(
        "SELECT e.id_entrada_desossa_retorno, e.id_ordem_producao, e.peso_retorno,"
        " e.qtde_pecas_retorno, e.id_lote_entrada_retorno,"
        " substr(pr.codigo_produto || ' - ' || pr.descricao, 1, 250) AS descricao_produto,"
        " le.numero_caixa, le.peso, le.data_producao, le.data_validade, le.quantidade,"
        " le.expedido, le.cancelado"
        " FROM kolva_pec.entrada_desossa_retorno e"
        " JOIN kolva_pcp.lote_entrada le ON le.id_lote_entrada = e.id_lote_entrada_retorno"
        " JOIN kolva_ven.produto pr ON pr.sequencial_produto = le.sequencial_produto"
        " WHERE e.id_ordem_producao = :ID_ORDEM_PRODUCAO"
        " ORDER BY e.id_entrada_desossa_retorno DESC");
}

QString travaRetorno()
{
    // OF le locks the lot alone, not the return row. When two stations reverse the same return,
    // the second waits here; once the first has committed, the lot is gone and, at PostgreSQL's
    // default isolation level, the second gets no row.
    return QStringLiteral(
        "SELECT e.id_entrada_desossa_retorno, e.id_lote_entrada_retorno, le.expedido,"
        " le.cancelado"
        " FROM kolva_pec.entrada_desossa_retorno e"
        " JOIN kolva_pcp.lote_entrada le ON le.id_lote_entrada = e.id_lote_entrada_retorno"
        " WHERE e.id_entrada_desossa_retorno = :ID_ENTRADA_DESOSSA_RETORNO"
        " FOR UPDATE OF le");
}

QString setaEmpresa()
{
    // The last argument, false, makes the setting last for the session instead of the transaction.
    // After a commit it therefore stays on the connection until it is set again.
    return QStringLiteral(
        "SELECT set_config('pkg_kolva.empresa', CAST(:CODIGO_EMPRESA AS text), false)");
}

QString excluiRetorno()
{
    // Removing this row also takes its weight out of the sum for the read box, which makes that
    // weight available for another return.
    return QStringLiteral("DELETE FROM kolva_pec.entrada_desossa_retorno c"
                          " WHERE c.id_entrada_desossa_retorno = :ID_ENTRADA_DESOSSA_RETORNO");
}

QString excluiLoteRetorno()
{
    // A lot shipped or consumed meanwhile stays: the reversal then fails as a whole.
    return QStringLiteral("DELETE FROM kolva_pcp.lote_entrada e"
                          " WHERE e.id_lote_entrada = :ID_LOTE_ENTRADA"
                          "   AND e.expedido = 0 AND e.cancelado = 0");
}

// An unknown user yields no row rather than a 0, so the caller has to tell an empty result from a
// value.
QString permiteSegundaVia()
{
    return QStringLiteral("/*PRG #6312*/ SELECT permite_impressao_2_via FROM kolva_rh.funcionario"
                          " WHERE username = :USUARIO");
}

QString imprimirEtiqueta()
{
    return QStringLiteral("SELECT imprimir_etiqueta_producao FROM kolva_ven.produto"
                          " WHERE codigo_produto = :CODIGO_PRODUTO");
}

QString produtosDaTabela()
{
    // Covers the weighings of all orders of the plan table; DISTINCT leaves one row for a product
    // weighed in many boxes. The quoted aliases keep their capitals and accents, so fields must be
    // read by exactly these names.
    return QStringLiteral(
        "SELECT DISTINCT pr.codigo_produto AS \"Código\","
        " pr.descricao AS \"Descrição\""
        " FROM kolva_pec.pesagem_desossa pd"
        " JOIN kolva_ven.produto pr ON pr.sequencial_produto = pd.sequencial_produto"
        " JOIN kolva_pcp.ordem_producao op"
        "   ON op.id_ordem_producao = pd.id_ordem_producao"
        " WHERE op.id_tabela_pcp = :ID_TABELA_PCP");
}

QString produtoDaTabela()
{
    // The order id is part of the DISTINCT row, so a product weighed into two orders of the table
    // gives two rows, the lower order id first.
    return QStringLiteral(
        "SELECT DISTINCT pr.codigo_produto, pr.descricao, pd.id_ordem_producao"
        " FROM kolva_pec.pesagem_desossa pd"
        " JOIN kolva_ven.produto pr ON pr.sequencial_produto = pd.sequencial_produto"
        " JOIN kolva_pcp.ordem_producao op"
        "   ON op.id_ordem_producao = pd.id_ordem_producao"
        " WHERE op.id_tabela_pcp = :ID_TABELA_PCP"
        "   AND pr.codigo_produto = :CODIGO_PRODUTO"
        " ORDER BY pd.id_ordem_producao");
}

QString caixasDaOrdem()
{
    // The returned weight is a subquery and not a join, so a box stays on one row however many
    // returns it has: with returns of 3 and 2 it shows 5, and with none 0. "Peso" is the weight at
    // the weighing into the order, the same column dadosEtiqueta reads as peso_desossa.
    return QStringLiteral(
        "SELECT le.numero_caixa AS \"Serial\", le.data_producao AS \"Data Produção\","
        " le.data_validade AS \"Data Validade\", pd.peso AS \"Peso\","
        " coalesce((SELECT sum(r.peso_retorno) FROM kolva_pec.entrada_desossa_retorno r"
        "   WHERE r.id_lote_entrada_lido = le.id_lote_entrada), 0) AS \"Peso Retornado\""
        " FROM kolva_pcp.lote_entrada le"
        " JOIN kolva_pec.pesagem_desossa pd ON pd.id_lote_entrada = le.id_lote_entrada"
        " JOIN kolva_ven.produto pr ON pr.sequencial_produto = pd.sequencial_produto"
        " WHERE pd.id_ordem_producao = :ID_ORDEM_PRODUCAO"
        "   AND pr.codigo_produto = :CODIGO_PRODUTO");
}

} // namespace weighing::returns::sql
