/*
 * Builds the SQL text for reading pallets and groups, recording a pallet and splitting lots.
 * Nothing is executed here: the caller binds the named parameters and runs the statement. A split
 * reads and locks the listed lots first, then copies new rows from one of the old ones, and
 * deletes the old rows last, because the copies select from rows that the deletes remove. The lot
 * split and the reception split share one text for copying a stock movement, which is completed
 * with the name of the CTE that holds the new lot.
 */
#include "weighing/pallets/PalletStatements.h"

namespace weighing::pallets::sql {

// The window functions run after the WHERE clause, so peso_total and bloqueado cover the unweighed
// boxes alone and repeat on each row. Boxes of 10 and 12 kg both carry a total of 22 kg, and one
// blocked box marks them all. existe_produto_rendimento is 1 for all products unless the
// configuration holds 1; an empty configuration table counts as 0. With 1 configured, the
// product's material must belong to :ID_FAMILIA, otherwise the column is null.
QString Q_Pallet()
{
    return QStringLiteral(
        "SELECT le.numero_caixa, le.id_pallet, le.id_lote_entrada,"
        "  max(coalesce(le.bloqueado, 0)) OVER () AS bloqueado,"
        "  pr.codigo_produto,"
        "  CASE WHEN coalesce((SELECT max(utiliza_rendimento) FROM kolva.config_kolva), 0) <> 1"
        "         OR EXISTS (SELECT 1 FROM kolva_pcp.familia_materia_prima f"
        "                    WHERE f.id_familia = :ID_FAMILIA"
        "                      AND f.codigo_material = pr.codigo_material)"
        "       THEN 1 END AS existe_produto_rendimento,"
        "  sum(le.peso) OVER () AS peso_total, le.peso"
        " FROM kolva_pcp.lote_entrada le"
        " JOIN kolva_ven.produto pr ON pr.sequencial_produto = le.sequencial_produto"
        " WHERE le.id_pallet = :ID_PALLET"
        "   AND NOT EXISTS (SELECT 1 FROM kolva_pec.pesagem_desossa pd"
        "                   WHERE pd.id_lote_entrada = le.id_lote_entrada)"
        " ORDER BY pr.codigo_produto, le.id_lote_entrada");
}

// An aggregate without GROUP BY returns exactly one row, with 0 for an unknown or empty pallet.
// caixasTendal relies on this when it reads QTDE without testing for an empty result.
QString Q_ValidaPalletTendal()
{
    return QStringLiteral(
        "SELECT count(1) AS qtde"
        " FROM kolva_pcp.pallet p"
        " JOIN kolva_pcp.lote_entrada le ON le.id_pallet = p.id_pallet"
        " JOIN kolva_ven.produto pr ON pr.sequencial_produto = le.sequencial_produto"
        " JOIN kolva_ven.linha l ON l.sequencial_linha = pr.sequencial_linha"
        " WHERE p.id_pallet = :ID_PALLET AND l.origem = 'T'");
}

// Both halves of the union test :TIPO, so one of them at most returns rows, and a type other than
// "OP" or "RP" gives none. The "RP" half puts the reception id in the id_pallet column, so there
// the partition total is the reception's and equals peso_total. The sums cover the rows left by
// the filters, not everything standing on a pallet. With :ID_RASTREIO_ORIGEM at 0 the trace is not
// tested; with another value, a lot without a trace counts as 0 and drops out. The final order
// decides which lots escolherLotes takes first: the oldest production date.
QString Q_PalletAgrupadoPorLote()
{
    return QStringLiteral(
        "SELECT g.*, sum(g.peso) OVER (PARTITION BY g.id_pallet) AS peso_total_pallet,"
        "  sum(g.peso) OVER () AS peso_total"
        " FROM (SELECT 'OP' AS tipo, le.numero_caixa, le.data_producao, le.id_pallet,"
        "         le.id_lote_entrada, pr.codigo_produto, le.peso"
        "       FROM kolva_pcp.lote_entrada le"
        "       JOIN kolva_ven.produto pr ON pr.sequencial_produto = le.sequencial_produto"
        "       WHERE :TIPO = 'OP' AND le.id_tabela_pcp = :ID_CHAVE"
        "         AND pr.codigo_produto = :CODIGO_PRODUTO"
        "         AND le.expedido = 0 AND le.cancelado = 0"
        "         AND (:ID_RASTREIO_ORIGEM = 0"
        "              OR coalesce(le.id_rastreio_origem, 0) = :ID_RASTREIO_ORIGEM)"
        "       UNION ALL"
        "       SELECT 'RP', le.numero_caixa, le.data_producao, irp.id_recepcao_produto,"
        "         le.id_lote_entrada, pr.codigo_produto, le.peso"
        "       FROM kolva_pcp.lote_entrada le"
        "       JOIN kolva_ven.item_recepcao_produto irp"
        "         ON irp.id_item_recepcao_produto = le.id_item_recepcao_produto"
        "       JOIN kolva_ven.produto pr ON pr.sequencial_produto = le.sequencial_produto"
        "       WHERE :TIPO = 'RP' AND irp.id_recepcao_produto = :ID_CHAVE"
        "         AND pr.codigo_produto = :CODIGO_PRODUTO"
        "         AND le.expedido = 0 AND le.cancelado = 0"
        "         AND (:ID_RASTREIO_ORIGEM = 0"
        "              OR coalesce(le.id_rastreio_origem, 0) = :ID_RASTREIO_ORIGEM)) g"
        " ORDER BY g.data_producao, g.id_pallet, g.id_lote_entrada");
}

// The arguments are passed by name, so a renamed parameter in the procedure breaks this call,
// while a changed order of its parameters does not.
QString incluirRegistrosPallet()
{
    return QStringLiteral(
        "CALL kolva_pec.pkg_pesagem_desossa__incluir_registros_pallet("
        "p_id_pallet => :P_ID_PALLET, p_id_tabela_pcp => :P_ID_TABELA_PCP,"
        " p_id_tipificacao_gado => :P_ID_TIPIFICACAO_GADO,"
        " p_id_especie_gado => :P_ID_ESPECIE_GADO,"
        " p_id_qualidade_carcaca => :P_ID_QUALIDADE_CARCACA, p_id_endereco => :P_ID_ENDERECO,"
        " p_nome_terminal => :P_NOME_TERMINAL, p_tara => :P_TARA)");
}

// min() picks the lowest order id when several match. With no match it still returns one row,
// holding null, so an empty result cannot serve as the test for a missing order.
QString ordemDoGrupo()
{
    return QStringLiteral("SELECT min(id_ordem_producao) AS id_ordem_producao"
                          " FROM kolva_pcp.ordem_producao"
                          " WHERE id_tabela_pcp = :ID_TABELA_PCP"
                          "   AND sequencial_produto = :SEQUENCIAL_PRODUTO");
}

// Reached through PalletWeighing::desmontar: after the boxes are recorded for a rail pallet, but
// before the lots are split for a group.
QString desmontarPallet()
{
    return QStringLiteral("CALL kolva_pcp.pkg_pallet__desmontar_pallet(:ID_PALLET, 1)");
}

// The descending order is part of the contract: dividirLotes takes the first row, the highest lot,
// as its model. The LEFT JOIN keeps lots that have no plan table. FOR UPDATE names le alone
// because PostgreSQL refuses to lock the nullable side of an outer join; the lots stay locked
// until the transaction ends, so their weights cannot change during the split.
QString lotesDoGrupo()
{
    return QStringLiteral("SELECT le.id_lote_entrada, le.peso, t.id_linha_producao"
                          " FROM kolva_pcp.lote_entrada le"
                          " LEFT JOIN kolva_pcp.tabela_pcp t ON t.id_tabela_pcp = le.id_tabela_pcp"
                          " WHERE le.id_lote_entrada = ANY (CAST(:LOTES AS bigint[]))"
                          " ORDER BY le.id_lote_entrada DESC"
                          " FOR UPDATE OF le");
}

// Returns no row for a lot without movements. The callers then bind a null sequence and the new
// lots get no movement copy.
QString movimentoDoLote()
{
    return QStringLiteral("SELECT sequencial_conta_corrente FROM kolva_ven.conta_corrente_produto"
                          " WHERE id_lote_entrada = :ID_LOTE_ENTRADA"
                          " ORDER BY sequencial_conta_corrente LIMIT 1");
}

// DISTINCT keeps a weighing linked to several of the lots from appearing twice, since dividirLotes
// hands the weighings out by position. It has to run before excluiVinculosDoGrupo, which removes
// the links it reads.
QString pesagensDoGrupo()
{
    return QStringLiteral("SELECT DISTINCT pd.id_pesagem_desossa"
                          " FROM kolva_pec.pesagem_desossa pd"
                          " JOIN kolva_pec.pesagem_desossa_saida_auto s"
                          "   ON s.id_pesagem_desossa = pd.id_pesagem_desossa"
                          " WHERE s.id_lote_entrada = ANY (CAST(:LOTES AS bigint[]))"
                          " ORDER BY pd.id_pesagem_desossa");
}

namespace {

// The columns a new lot takes over from its model lot.
const char *const kColunasCopiadas =
    "data_producao, sequencial_produto, tipo_movimento, especie_movimento, id_item_pedido_lote,"
    " data_validade, tipo_embalagem, tara_total, exclui_estoque, estorno, segunda_via,"
    " reprocessamento, reimpressao, producao, liberado, codigo_almoxarifado,"
    " id_endereco_almoxarifado, id_parametro_lote, tara_embalagem, tara_caixa, id_tabela_pcp,"
    " id_pallet, id_item_recepcao_produto, data_etiqueta, id_idioma, id_item_tabela_pcp,"
    " data_impressa, data_montagem_pallet, id_camara, id_lote_anterior, cancelado, data_abate,"
    " data_congelamento, sexo, codigo_sif, tipo_documento, numero_documento, id_local_producao,"
    " id_linha_producao, data_cancelamento, usuario_cancelamento, quarteio,"
    " id_requisicao_produto_item, expedido, usuario_conferencia_pallet, data_conferencia_pallet,"
    " id_motivo_estorno, id_ordem_venda, id_item_lote_devolucao, corte_menor, desossa,"
    " item_pedido_lote_armazenagem, expedicao, quarteio_sem_corte_menor, origem, numero_lote,"
    " id_gancheira, liberado_saida, origem_entrada_estoque, origem_saida_estoque,"
    " peso_expedido, quantidade_gancheira, id_pallet_expedicao, nome_terminal,"
    " data_movimentacao_saida, peso_padrao_real, id_rastreio_origem";

// A copy of a stock movement for a new lot: its weight, one piece, the new lot and box number.
const char *const kCopiaMovimento =
    "INSERT INTO kolva_ven.conta_corrente_produto (codigo_empresa, sequencial_lote,"
    "  codigo_almoxarifado, sequencial_produto, data_saldo, valor_unitario, valor_total, especie,"
    "  documento, operacao, data_digitacao, codigo_tipo_movimentacao, id_lote_validade,"
    "  codigo_objeto_custo, id_endereco_almoxarifado, origem, id_carcaca_pesagem, banda_carcaca,"
    "  id_item_pedido_lote, id_abate_sanitario, id_pesagem_produto, id_tabela_pcp,"
    "  id_linha_producao, quebra, nome_terminal, id_quarteio, id_pesagem_desossa, quantidade,"
    "  quantidade2, usuario, id_lote_entrada, historico)"
    " SELECT c.codigo_empresa, c.sequencial_lote, c.codigo_almoxarifado, c.sequencial_produto,"
    "  c.data_saldo, c.valor_unitario, c.valor_total, c.especie, c.documento, c.operacao,"
    "  c.data_digitacao, c.codigo_tipo_movimentacao, c.id_lote_validade, c.codigo_objeto_custo,"
    "  c.id_endereco_almoxarifado, c.origem, c.id_carcaca_pesagem, c.banda_carcaca,"
    "  c.id_item_pedido_lote, c.id_abate_sanitario, c.id_pesagem_produto, c.id_tabela_pcp,"
    "  c.id_linha_producao, c.quebra, c.nome_terminal, c.id_quarteio, c.id_pesagem_desossa,"
    "  %1.peso, 1, current_user, %1.id_lote_entrada, %1.numero_caixa"
    " FROM kolva_ven.conta_corrente_produto c, %1"
    " WHERE c.sequencial_conta_corrente = CAST(:SEQUENCIAL_CONTA_CORRENTE AS bigint)";

} // namespace

// One statement inserts the lot, its link and its movement. PostgreSQL runs data-modifying CTEs to
// completion even if the final SELECT does not read them, so vinculo and movimento take effect
// too. All parts see the same snapshot, in which the new lot is not yet in its table; that is why
// they take its id, weight and box number from novo. A null weighing is stopped by the IS NOT NULL
// test, and a null movement sequence matches no row to copy.
QString novoLoteDoGrupo()
{
    const QString colunas = QString::fromLatin1(kColunasCopiadas);
    QString copiadas = colunas;
    // Turns "data_producao, tipo_movimento" into "m.data_producao, m.tipo_movimento". The
    // separator must stay a comma and one space throughout the constant, also where its literals
    // join, or a column misses its prefix. Deriving both lists from one constant keeps the INSERT
    // and SELECT columns in the same order.
    copiadas.replace(QLatin1String(", "), QLatin1String(", m.")).prepend(QLatin1String("m."));
    return QStringLiteral(
               "WITH novo AS ("
               "  INSERT INTO kolva_pcp.lote_entrada (id_lote_entrada, numero_caixa, peso,"
               "    quantidade, usuario_criacao, %1)"
               "  SELECT coalesce(CAST(:ID_NOVO AS bigint), nextval('kolva_pcp.sq_lote_entrada')),"
               "    kolva_pcp.pkg_lote_entrada__gera_numero_caixa(:ID_LINHA_PRODUCAO), :PESO, 1,"
               "    current_user, %2"
               "  FROM kolva_pcp.lote_entrada m WHERE m.id_lote_entrada = :ID_MODELO"
               "  RETURNING id_lote_entrada, numero_caixa, peso),"
               " vinculo AS ("
               "  INSERT INTO kolva_pec.pesagem_desossa_saida_auto (id_pesagem_desossa,"
               "    id_lote_entrada)"
               "  SELECT CAST(:ID_PESAGEM_DESOSSA AS bigint), novo.id_lote_entrada FROM novo"
               "  WHERE CAST(:ID_PESAGEM_DESOSSA AS bigint) IS NOT NULL),"
               " movimento AS (%3)"
               " SELECT id_lote_entrada, numero_caixa FROM novo")
        .arg(colunas, copiadas, QString::fromLatin1(kCopiaMovimento).arg(QLatin1String("novo")));
}

// Runs once pesagensDoGrupo has read the links, and before the new lots add links of their own.
QString excluiVinculosDoGrupo()
{
    return QStringLiteral("DELETE FROM kolva_pec.pesagem_desossa_saida_auto"
                          " WHERE id_lote_entrada = ANY (CAST(:LOTES AS bigint[]))");
}

// Comes last in a lot split, because the model that novoLoteDoGrupo copies is itself one of the
// listed lots.
QString excluiLotesDoGrupo()
{
    return QStringLiteral("DELETE FROM kolva_pcp.lote_entrada"
                          " WHERE id_lote_entrada = ANY (CAST(:LOTES AS bigint[]))");
}

// The inner joins drop lots that have no reception item, and the weight returned is the item's,
// not the lot's. dividirItens depends on the descending order at both ends: the first row names
// the lot whose movement is copied, the last row the item used as model. The lock is on the lots;
// the reception items themselves are not locked.
QString itensDoGrupo()
{
    return QStringLiteral(
        "SELECT irp.id_item_recepcao_produto, le.id_lote_entrada, irp.peso, r.codigo_empresa,"
        "  r.tipo_recepcao, ipl.id_item_pedido_lote, ipl.sequencial_item_pedido"
        " FROM kolva_pcp.lote_entrada le"
        " JOIN kolva_ven.item_recepcao_produto irp"
        "   ON irp.id_item_recepcao_produto = le.id_item_recepcao_produto"
        " JOIN kolva_ven.recepcao_produto r ON r.id_recepcao_produto = irp.id_recepcao_produto"
        " LEFT JOIN kolva_ven.item_pedido_lote ipl"
        "   ON ipl.id_item_pedido_lote = le.id_item_pedido_lote"
        " WHERE le.id_lote_entrada = ANY (CAST(:LOTES AS bigint[]))"
        " ORDER BY le.id_lote_entrada DESC"
        " FOR UPDATE OF le");
}

// :PESO fills both the net and the gross weight, while the tares and the quantity come from the
// model. The id has to be returned because the remainder's item takes its number from the sequence
// inside this statement, and the caller needs it to find the item's lot. A model id that does not
// exist inserts nothing and returns no row.
QString novoItemDoGrupo()
{
    return QStringLiteral(
        "INSERT INTO kolva_ven.item_recepcao_produto (id_item_recepcao_produto, numero_caixa,"
        "  peso, peso_bruto, usuario, id_recepcao_produto, sequencial_produto,"
        "  codigo_almoxarifado, quantidade, forma_entrada, data_producao,"
        "  id_destino_recepcao_produto, tara_total, tara_embalagem, tara_caixa, id_idioma,"
        "  sequencia_rastreabilidade, banda, id_recepcao_item_rastreado,"
        "  sequencial_produto_origem, data_abate, data_validade, numero_lote, id_gancheira, sif,"
        "  quantidade_gancheira, etiqueta_fornecedor, id_ordem_transferencia_item, id_pallet,"
        "  numero_nota_entrada, nome_terminal)"
        " SELECT coalesce(CAST(:ID_NOVO AS bigint), nextval('kolva_ven.sq_item_recepcao_produto')),"
        "  kolva_ven.pkg_item_recepcao_produto__gera_numero_caixa(:CODIGO_EMPRESA), :PESO, :PESO,"
        "  current_user, i.id_recepcao_produto, i.sequencial_produto, i.codigo_almoxarifado,"
        "  i.quantidade, i.forma_entrada, i.data_producao, i.id_destino_recepcao_produto,"
        "  i.tara_total, i.tara_embalagem, i.tara_caixa, i.id_idioma,"
        "  i.sequencia_rastreabilidade, i.banda, i.id_recepcao_item_rastreado,"
        "  i.sequencial_produto_origem, i.data_abate, i.data_validade, i.numero_lote,"
        "  i.id_gancheira, i.sif, i.quantidade_gancheira, i.etiqueta_fornecedor,"
        "  i.id_ordem_transferencia_item, i.id_pallet, i.numero_nota_entrada, i.nome_terminal"
        " FROM kolva_ven.item_recepcao_produto i WHERE i.id_item_recepcao_produto = :ID_MODELO"
        " RETURNING id_item_recepcao_produto");
}

// Here novo is a plain read of a lot that already exists, named as in novoLoteDoGrupo so that both
// fill the movement copy in the same way. LIMIT 1 keeps the join in that copy from producing more
// than one movement. If the item has no lot, novo is empty and no movement is inserted either.
QString loteDoNovoItem()
{
    return QStringLiteral("WITH novo AS ("
                          "  SELECT id_lote_entrada, numero_caixa, peso"
                          "  FROM kolva_pcp.lote_entrada"
                          "  WHERE id_item_recepcao_produto = :ID_ITEM_RECEPCAO_PRODUTO"
                          "  ORDER BY id_lote_entrada LIMIT 1),"
                          " movimento AS (%1)"
                          " SELECT id_lote_entrada, numero_caixa FROM novo")
        .arg(QString::fromLatin1(kCopiaMovimento).arg(QLatin1String("novo")));
}

// dividirItens runs this for receptions of type "X" whose lot has an order-lot item.
QString excluiItemPedidoLote()
{
    return QStringLiteral("DELETE FROM kolva_ven.item_pedido_lote"
                          " WHERE id_item_pedido_lote = :ID_ITEM_PEDIDO_LOTE");
}

// Called after the order-lot item has been deleted, so the procedure works on what remains of the
// order item.
QString atualizaItemPedido()
{
    return QStringLiteral(
        "CALL kolva_ven.pkg_item_pedido_lote__atualiza_item_pedido(:SEQUENCIAL_ITEM_PEDIDO)");
}

// Takes a single id because dividirItens handles the order-lot item of each reception item just
// before removing it. It must follow the inserts, which copy from one of these items.
QString excluiItemRecepcao()
{
    return QStringLiteral("DELETE FROM kolva_ven.item_recepcao_produto"
                          " WHERE id_item_recepcao_produto = :ID_ITEM_RECEPCAO_PRODUTO");
}

// :ID_NOVO has two meanings: a lot id for "OP" and a reception item id for "RP". With 500 and "RP"
// the result is the lot belonging to item 500, even if a lot numbered 500 exists. LIMIT 1 applies
// to the whole union. An empty result tells the caller that the split produced no lot.
QString Q_NovaLoteEntrada()
{
    return QStringLiteral("SELECT numero_caixa, id_lote_entrada FROM kolva_pcp.lote_entrada"
                          " WHERE id_lote_entrada = :ID_NOVO AND :TIPO = 'OP'"
                          " UNION ALL"
                          " SELECT numero_caixa, id_lote_entrada FROM kolva_pcp.lote_entrada"
                          " WHERE id_item_recepcao_produto = :ID_NOVO AND :TIPO = 'RP'"
                          " LIMIT 1");
}

} // namespace weighing::pallets::sql
