/*
 * Supplies the PostgreSQL text for checking labels: settings, open lots, quarterings, slaughter
 * records, hooks, orders and permitted origins. The functions take no arguments and keep no state;
 * they only return text, and the caller binds the named parameters and reads columns by name, so
 * renaming a parameter or alias breaks its caller. A missing setting is mostly turned into 0 by
 * coalesce, but a missing row stays missing, so callers must be ready for an empty result. Where
 * LIMIT 1 follows an ORDER BY, the order decides which row wins.
 */
#include "weighing/labelreading/LabelStatements.h"

namespace weighing::labelreading::sql {

// Starts from a one-row subquery and reaches the settings through left joins, so a company or line
// without any settings still gives a row, with the coalesced flags at 0. Starting from one of the
// parameter tables would lose that row.
QString configuracaoLeitura()
{
    // processo_etiqueta is on unless the setting is exactly 0: null gives 1, 2 gives 1, 0 gives 0.
    // If the configuration table is empty, the subquery gives null, since no coalesce surrounds
    // it. The description of the return warehouse can be null as well.
    return QStringLiteral(
        "SELECT coalesce(p.pecas_maxima_gancheira, 0) AS pecas_maxima_gancheira,"
        " coalesce(p.utiliza_quebra_frio_desossa, 0) AS utiliza_quebra_frio_desossa,"
        " coalesce(p.data_abate_mercado_destino, 0) AS data_abate_mercado_destino,"
        " coalesce(p.utiliza_controle_producao, 0) AS utiliza_controle_producao,"
        " coalesce(v.almoxarifado_devolucao, 0) AS almoxarifado_devolucao,"
        " a.descricao AS descricao_devolucao, coalesce(a.devolucao, 0) AS devolucao,"
        " coalesce(l.bloqueia_materia_prima_vencida, 0) AS bloqueia_materia_prima_vencida,"
        " coalesce(l.ativar_validacao_procedencia, 0) AS ativar_validacao_procedencia,"
        " coalesce(n.imprime_empresa, 0) AS imprime_empresa,"
        " (SELECT CASE WHEN c.imprimir_etq_quarteio IS NULL OR c.imprimir_etq_quarteio <> 0"
        "   THEN 1 ELSE 0 END FROM kolva.config_kolva c LIMIT 1) AS processo_etiqueta"
        " FROM (SELECT 1) um"
        " LEFT JOIN kolva_pcp.parametros p ON p.codigo_empresa = :CODIGO_EMPRESA"
        " LEFT JOIN kolva_ven.parametros v ON v.codigo_empresa = :CODIGO_EMPRESA"
        " LEFT JOIN kolva_mat.almoxarifado a ON a.codigo_almoxarifado = v.almoxarifado_devolucao"
        " LEFT JOIN kolva_pcp.linha_producao l ON l.id_linha_producao = :ID_LINHA_PRODUCAO"
        " LEFT JOIN kolva_pcp.parametro_numero_etiqueta n ON n.codigo_empresa = :CODIGO_EMPRESA");
}

// A null COLUNA_RELACIONADA returns the items of all columns under the key; a value narrows them
// to that column. The cast gives the parameter a type, which PostgreSQL needs for a bare IS NULL
// test.
QString Q_ParametoCodigoBarras()
{
    return QStringLiteral(
        "SELECT i.*, p.campo_chave FROM kolva_pcp.item_parametro_codigo_barras i"
        " JOIN kolva_pcp.parametro_codigo_barras p"
        "   ON p.id_parametro_codigo_barras = i.id_parametro_codigo_barras"
        " WHERE p.campo_chave = :CAMPO_CHAVE"
        "   AND (CAST(:COLUNA_RELACIONADA AS text) IS NULL"
        "        OR i.coluna_relacionada = :COLUNA_RELACIONADA)"
        " ORDER BY p.id_parametro_codigo_barras, i.id_item_parametro_codigo_barras");
}

// Finds the open lots of a box in one company: not cancelled, not shipped and not tied to an order
// item. The company is known only through the warehouse, so that join must stay. A lot with
// several quarterings comes back once for each, and the newest lot with its newest quartering
// comes first.
QString Q_LoteEntrada()
{
    // The quantity counts only for products whose apuracao_quantidade_expedida is 1: a lot of 12
    // gives 12 with the flag at 1, and 1 with the flag at 0 or null. data_servidor is the
    // database's date, so comparing data_validade with it does not depend on the terminal's clock.
    return QStringLiteral(
        "SELECT l.id_lote_entrada, l.numero_caixa, l.sequencial_produto, l.peso,"
        " l.especie_movimento, l.data_validade,"
        " CASE WHEN p.apuracao_quantidade_expedida = 1 THEN l.quantidade ELSE 1 END AS quantidade,"
        " coalesce(p.apuracao_quantidade_expedida, 0) AS apuracao_quantidade_expedida,"
        " l.liberado, l.codigo_almoxarifado, l.id_endereco_almoxarifado, l.id_item_tabela_pcp,"
        " l.id_item_recepcao_produto, l.cancelado, coalesce(l.bloqueado, 0) AS bloqueado,"
        " l.data_abate, l.codigo_sif, l.expedido, p.tipo_classificacao, p.codigo_produto,"
        " p.descricao AS desc_produto,"
        " CASE WHEN irp.sequencial_produto_origem IS NOT NULL THEN 1 ELSE 0 END"
        "   AS produto_composto,"
        " q.id_quarteio, coalesce(pa.desmontar_automatico, 0) AS desmontar_automatico,"
        " l.id_pallet, irp.id_recepcao_produto, l.id_rastreio_origem, p.forma_movimentacao,"
        " p.movimentacao_producao, l.tipo_movimento, l.id_parametro_lote, l.id_linha_producao,"
        " clock_timestamp()::date AS data_servidor"
        " FROM kolva_pcp.lote_entrada l"
        " JOIN kolva_ven.produto p ON p.sequencial_produto = l.sequencial_produto"
        " LEFT JOIN kolva_ven.item_recepcao_produto irp"
        "   ON irp.id_item_recepcao_produto = l.id_item_recepcao_produto"
        " LEFT JOIN kolva_pcp.quarteio q ON q.id_lote_entrada = l.id_lote_entrada"
        " LEFT JOIN kolva_pcp.pallet pa ON pa.id_pallet = l.id_pallet"
        " JOIN kolva_mat.almoxarifado a ON a.codigo_almoxarifado = l.codigo_almoxarifado"
        " WHERE a.codigo_empresa = :CODIGO_EMPRESA AND l.numero_caixa = :NUMERO_CAIXA"
        "   AND l.cancelado = 0 AND l.expedido = 0 AND l.id_item_pedido_lote IS NULL"
        " ORDER BY l.expedido, l.id_lote_entrada DESC, q.id_quarteio DESC");
}

// Takes the newest lot of the box that has a hook, even if a newer lot without one exists.
// Cancelled and shipped lots count here too, and the company is not checked.
QString Q_VerificaEtqGancheira()
{
    return QStringLiteral("SELECT id_gancheira FROM kolva_pcp.lote_entrada"
                          " WHERE numero_caixa = :NUMERO_CAIXA AND id_gancheira IS NOT NULL"
                          " ORDER BY id_lote_entrada DESC LIMIT 1");
}

// Both ids must agree: an order that belongs to another plan table gives no row, not the SIF of
// that order.
QString sifDaOrdem()
{
    return QStringLiteral("SELECT lmp.sif AS codigo_sif FROM kolva_pcp.ordem_producao lmp"
                          " JOIN kolva_pcp.tabela_pcp op ON op.id_tabela_pcp = lmp.id_tabela_pcp"
                          " WHERE lmp.id_ordem_producao = :ID_ORDEM_PRODUCAO"
                          "   AND op.id_tabela_pcp = :ID_TABELA_PCP");
}

// Only tells whether the lot has been weighed at all. With several weighings, which id comes back
// is not defined.
QString Q_VerificaPesagem()
{
    return QStringLiteral("SELECT id_pesagem_desossa FROM kolva_pec.pesagem_desossa"
                          " WHERE id_lote_entrada = :ID_LOTE_ENTRADA LIMIT 1");
}

// Returns the full history of the lot, oldest entry first, so the latest block is the last row.
QString Q_HistoricoBloqueioLoteEntrada()
{
    return QStringLiteral("SELECT mensagem_erro, mensagem_erro_pallet"
                          " FROM kolva_pcp.v_hist_bloqueio_lote_entrada"
                          " WHERE id_lote_entrada = :ID_LOTE_ENTRADA"
                          " ORDER BY id_historico_bloqueio");
}

// Applies the same conditions for an open lot as Q_LoteEntrada but returns a single row, the
// newest lot with its newest quartering. Without a quartering id_carcaca_pesagem is 0 while banda
// stays null.
QString quarteioDaCaixa()
{
    return QStringLiteral(
        "SELECT l.id_lote_entrada, l.id_endereco_almoxarifado,"
        " coalesce(q.id_carcaca_pesagem, 0) AS id_carcaca_pesagem, q.banda,"
        " coalesce(p.sobra_producao, 0) AS sobra_producao"
        " FROM kolva_pcp.lote_entrada l"
        " JOIN kolva_mat.almoxarifado a ON a.codigo_almoxarifado = l.codigo_almoxarifado"
        " LEFT JOIN kolva_pcp.quarteio q ON q.id_lote_entrada = l.id_lote_entrada"
        " LEFT JOIN kolva_pcp.parametro_lote p ON p.id_parametro_lote = l.id_parametro_lote"
        " WHERE a.codigo_empresa = :CODIGO_EMPRESA AND l.numero_caixa = :NUMERO_CAIXA"
        "   AND l.cancelado = 0 AND l.expedido = 0 AND l.id_item_pedido_lote IS NULL"
        " ORDER BY l.id_lote_entrada DESC, q.id_quarteio DESC LIMIT 1");
}

// Gives a row when the product is raw material of an order for that date, on a plan table of the
// line with situation 'A'.
QString materiaPrimaDeOrdemAtiva()
{
    // Any control value other than 1 satisfies the last condition by itself. With 1, the table
    // must also be 'Iniciada' and its history state 'A' or 'E'. A null parameter does not switch
    // the check off, because null <> 1 is not true in SQL.
    return QStringLiteral(
        "SELECT 1 FROM kolva_pcp.ordem_producao op"
        " JOIN kolva_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp"
        " JOIN kolva_ven.produto pr ON pr.sequencial_produto = op.sequencial_produto"
        " WHERE t.id_linha_producao = :ID_LINHA_PRODUCAO AND t.situacao = 'A'"
        "   AND op.data = :DATA_PRODUCAO AND pr.codigo_produto = :CODIGO_PRODUTO"
        "   AND (:UTILIZA_CONTROLE_PRODUCAO <> 1 OR"
        "        (kolva_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(t.id_tabela_pcp)"
        "           = 'Iniciada' AND"
        "         kolva_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(t.id_tabela_pcp)"
        "           IN ('A', 'E')))"
        " LIMIT 1");
}

// When the product occurs in several orders of the plan table, the one with the lowest id decides.
// The coalesce covers a null sobra only; a product without an order gives no row.
QString sobraDaOrdem()
{
    return QStringLiteral(
        "SELECT coalesce(op.sobra, 0) AS sobra FROM kolva_pcp.ordem_producao op"
        " JOIN kolva_ven.produto p ON p.sequencial_produto = op.sequencial_produto"
        " WHERE op.id_tabela_pcp = :ID_TABELA_PCP AND p.codigo_produto = :CODIGO_PRODUTO"
        " ORDER BY op.id_ordem_producao LIMIT 1");
}

// All joins are inner joins, so a lot that did not come from a tracked reception gives no row.
// validaPecaImpressa replaces an empty reception type with "X".
QString tipoRecepcao()
{
    return QStringLiteral(
        "SELECT re.tipo_recepcao FROM kolva_pcp.lote_entrada e"
        " JOIN kolva_ven.item_recepcao_produto i"
        "   ON i.id_item_recepcao_produto = e.id_item_recepcao_produto"
        " JOIN kolva_pcp.recepcao_item_rastreado r"
        "   ON r.id_recepcao_item_rastreado = i.id_recepcao_item_rastreado"
        " JOIN kolva_ven.recepcao_produto re ON re.id_recepcao_produto = r.id_recepcao_produto"
        " WHERE e.id_lote_entrada = :ID_LOTE_ENTRADA LIMIT 1");
}

// Looks for the quartered piece by record, side and piece type, and also for a box with the given
// number that has no quartering. The first half takes the product from the quartering, the second
// from the lot.
QString Q_BuscaProdutoQuarteio()
{
    // A lot cannot come from both halves, because the second excludes lots that have a quartering,
    // so UNION ALL needs no duplicate removal. Reversed quarterings are dropped from the first
    // half but still count in that exclusion. The row order is not defined.
    return QStringLiteral(
        "SELECT p.codigo_produto, q.id_lote_entrada FROM kolva_pcp.quarteio q"
        " JOIN kolva_pcp.lote_entrada l ON l.id_lote_entrada = q.id_lote_entrada"
        " JOIN kolva_ven.produto p ON p.sequencial_produto = q.sequencial_produto"
        " JOIN kolva_mat.almoxarifado a ON a.codigo_almoxarifado = l.codigo_almoxarifado"
        " WHERE q.data_estorno IS NULL AND q.id_registro_abate = :ID_REGISTRO_ABATE"
        "   AND q.banda = :BANDA AND q.tipo_peca = :TIPO_PECA"
        "   AND l.cancelado = 0 AND l.expedido = 0 AND a.codigo_empresa = :CODIGO_EMPRESA"
        " UNION ALL"
        " SELECT p.codigo_produto, l.id_lote_entrada FROM kolva_pcp.lote_entrada l"
        " JOIN kolva_ven.produto p ON p.sequencial_produto = l.sequencial_produto"
        " JOIN kolva_mat.almoxarifado a ON a.codigo_almoxarifado = l.codigo_almoxarifado"
        " WHERE l.numero_caixa = :NUMERO_CAIXA AND l.cancelado = 0 AND l.expedido = 0"
        "   AND a.codigo_empresa = :CODIGO_EMPRESA"
        "   AND NOT EXISTS (SELECT 1 FROM kolva_pcp.quarteio q"
        "                   WHERE q.id_lote_entrada = l.id_lote_entrada)");
}

// With 'B2' the row is found only if column b2 is 1. Any other text makes the CASE null, the
// comparison is then not true, and the result is the same as for a piece not yet read.
QString Q_VerificaRegistroAbate()
{
    // The flag's column is chosen here from the bound text, never written into the statement.
    return QStringLiteral("SELECT 1 FROM kolva_pec.registro_abate"
                          " WHERE id_registro_abate = :ID_REGISTRO_ABATE"
                          "   AND CASE CAST(:CAMPO AS text) WHEN 'A1' THEN a1 WHEN 'A2' THEN a2"
                          "       WHEN 'A3' THEN a3 WHEN 'B1' THEN b1 WHEN 'B2' THEN b2"
                          "       WHEN 'B3' THEN b3 END = 1");
}

// Lists the piece references of the families of a product's components, without the piece just
// read and without duplicates. A component with several families would otherwise repeat a
// reference. Null references fall out as well, because null <> :TIPO_PECA is not true.
QString Q_VerificaComposicao()
{
    return QStringLiteral(
        "SELECT DISTINCT f.referencia_rastreabilidade"
        " FROM kolva_ven.composicao_rastreabilidade c"
        " JOIN kolva_ven.produto pp ON pp.sequencial_produto = c.sequencial_produto"
        " JOIN kolva_ven.produto pc ON pc.sequencial_produto = c.sequencial_produto_componente"
        " JOIN kolva_mat.material m ON m.codigo_material = pc.codigo_material"
        " JOIN kolva_pcp.familia_materia_prima fm ON fm.codigo_material = m.codigo_material"
        " JOIN kolva_pcp.familia f ON f.id_familia = fm.id_familia"
        " WHERE pp.codigo_produto = :CODIGO_PRODUTO"
        "   AND f.referencia_rastreabilidade <> :TIPO_PECA"
        " ORDER BY 1");
}

// The age range is optional: without it both limits are 0. The carcass weighing id is not
// coalesced, so it comes back null when the record has none.
QString registroAbateEtiqueta()
{
    return QStringLiteral(
        "SELECT r.id_carcaca_pesagem, r.id_endereco_almoxarifado, r.data_abate, r.id_especie,"
        " r.id_tipificacao, r.id_qualidade,"
        " coalesce(r.resultado_classificacao, 'AA') AS resultado_classificacao,"
        " coalesce(i.meses_inicio, 0) AS idade_minima, coalesce(i.meses_fim, 0) AS idade_maxima"
        " FROM kolva_pec.registro_abate r"
        " LEFT JOIN kolva_pec.idade i ON i.id_idade = r.id_idade"
        " WHERE r.id_registro_abate = :ID_REGISTRO_ABATE");
}

// The search is limited to one order, so a weighing of the same label in another order is not
// found.
QString pesagemDaEtiqueta()
{
    return QStringLiteral("SELECT id_pesagem_desossa FROM kolva_pec.pesagem_desossa"
                          " WHERE etiqueta_rastreabilidade = :ETIQUETA_RASTREABILIDADE"
                          "   AND id_ordem_producao = :ID_ORDEM_PRODUCAO LIMIT 1");
}

// There is no condition on the dismantling, so a dismantled hook still gives a row and the caller
// can tell it from a hook that does not exist.
QString Q_VerificaGancheira()
{
    return QStringLiteral("SELECT data_desmontagem, usuario_desmontagem FROM kolva_pcp.gancheira"
                          " WHERE id_gancheira = :ID_GANCHEIRA");
}

// Grouping gives each box number once, even when several lots on the hook share it, and the
// ordering keeps the sequence stable between calls.
QString Q_EtiquetasGancheira()
{
    return QStringLiteral("SELECT numero_caixa FROM kolva_pcp.lote_entrada"
                          " WHERE id_gancheira = :ID_GANCHEIRA"
                          " GROUP BY numero_caixa ORDER BY numero_caixa");
}

// Several destinations may be internal with type 'D'; the lowest id is the one used. If there is
// none, the result is empty and the coalesce does not supply a 0.
QString destinoInternoPadrao()
{
    return QStringLiteral("SELECT coalesce(data_abate, 0) AS data_abate"
                          " FROM kolva_pec.destino_abate"
                          " WHERE mercado_interno = 1 AND tipo_destino = 'D'"
                          " ORDER BY id_destino_abate LIMIT 1");
}

// A record without a date gives a row holding null, while an unknown record gives no row.
QString dataAbateRegistro()
{
    return QStringLiteral("SELECT data_abate FROM kolva_pec.registro_abate"
                          " WHERE id_registro_abate = :ID_REGISTRO_ABATE");
}

// Both numbers are cast to text, so the caller receives strings. A record without a slaughter lot
// gives no row because of the inner join.
QString loteAbateDoRegistro()
{
    return QStringLiteral(
        "SELECT la.numero_lote::text AS numero_lote, la.sequencia::text AS sequencia"
        " FROM kolva_pec.lote_abate la"
        " JOIN kolva_pec.registro_abate ra ON ra.id_lote_abate = la.id_lote_abate"
        " WHERE ra.id_registro_abate = :ID_REGISTRO_ABATE");
}

// Goes from the slaughter record to its slaughter lot and from there to an order of that product
// and day. If several orders share the lot, the lowest order id wins.
QString ordemDoLoteAbate()
{
    // The terminal matters only when CONTROLA_PRODUCAO_TERMINAL is 1; the order must then be
    // assigned to a scale whose estacao equals TERMINAL. With 0, an order without any terminal is
    // accepted as well.
    return QStringLiteral(
        "SELECT ordp.id_ordem_producao, ordp.id_tabela_pcp, pr.codigo_produto"
        " FROM kolva_pcp.ordem_producao_lote opl"
        " JOIN kolva_pcp.ordem_producao ordp ON opl.id_ordem_producao = ordp.id_ordem_producao"
        " JOIN kolva_pec.registro_abate ra ON opl.id_lote_abate = ra.id_lote_abate"
        " LEFT JOIN kolva_ven.produto pr ON pr.sequencial_produto = ordp.sequencial_produto"
        " WHERE ra.id_registro_abate = :ID_REGISTRO_ABATE"
        "   AND ordp.sequencial_produto = :SEQUENCIAL_PRODUTO"
        "   AND ordp.data = :DATA_PRODUCAO"
        "   AND (:CONTROLA_PRODUCAO_TERMINAL <> 1 OR EXISTS ("
        "        SELECT 1 FROM kolva_pcp.ordem_producao_terminal opt"
        "        JOIN kolva_pcp.parametro_balanca pb"
        "          ON pb.id_parametro_balanca = opt.id_parametro_balanca"
        "        WHERE opt.id_ordem_producao = ordp.id_ordem_producao"
        "          AND pb.estacao = CAST(:TERMINAL AS varchar)))"
        " ORDER BY ordp.id_ordem_producao LIMIT 1");
}

// Has no LIMIT, so several orders may come back, in order of id. Unlike in
// materiaPrimaDeOrdemAtiva, the started state and the history state are required here in any case.
QString ordensDaMateriaPrima()
{
    // Joining text with null gives null in PostgreSQL, so both descriptions are coalesced to keep
    // the line. Table 15 "Corte" without a product description gives "O.P: 15 - Corte,
    // Matéria-Prima: ".
    return QStringLiteral(
        "SELECT op.id_ordem_producao, op.id_tabela_pcp, pr.codigo_produto,"
        " 'O.P: ' || op.id_tabela_pcp || ' - ' || coalesce(t.descricao, '')"
        "   || ', Matéria-Prima: ' || coalesce(pr.descricao, '') AS descricao"
        " FROM kolva_pcp.ordem_producao op"
        " JOIN kolva_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp"
        " LEFT JOIN kolva_ven.produto pr ON pr.sequencial_produto = op.sequencial_produto"
        " WHERE t.id_linha_producao = :ID_LINHA_PRODUCAO AND op.data = :DATA_PRODUCAO"
        "   AND op.sequencial_produto = :SEQUENCIAL_PRODUTO"
        "   AND kolva_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(op.id_tabela_pcp)"
        "     = 'Iniciada'"
        "   AND kolva_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(op.id_tabela_pcp)"
        "     IN ('A', 'E')"
        " ORDER BY op.id_ordem_producao");
}

// A row means that the destination is listed for the order. An order with nothing listed gives the
// same empty result as one that lists only other destinations.
QString procedenciaPermitida()
{
    return QStringLiteral("SELECT 1 FROM KOLVA_PCP.ORDEM_PRODUCAO_PROCEDENCIA"
                          " WHERE ID_DESTINO_ABATE = :ID_DESTINO_ABATE"
                          " AND ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO");
}

// Trimmed so that padding blanks do not reach a comparison or a message; procedenciasDaOrdem trims
// the same column.
QString siglaDestino()
{
    return QStringLiteral("SELECT TRIM(SIGLA) SIGLA FROM KOLVA_PEC.DESTINO_ABATE"
                          " WHERE ID_DESTINO_ABATE = :ID_DESTINO_ABATE");
}

// Returns all destinations listed for an order with their abbreviations, in order of id. It is
// empty when the order lists none.
QString procedenciasDaOrdem()
{
    return QStringLiteral(
        "SELECT PP.ID_DESTINO_ABATE, TRIM(DA.SIGLA) SIGLA"
        " FROM KOLVA_PCP.ORDEM_PRODUCAO_PROCEDENCIA PP, KOLVA_PEC.DESTINO_ABATE DA"
        " WHERE DA.ID_DESTINO_ABATE = PP.ID_DESTINO_ABATE"
        " AND PP.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO"
        " ORDER BY PP.ID_DESTINO_ABATE");
}

// Gives exactly one row with a boolean, so the answer is in the value and not in whether a row
// exists. It is true as well for a box number that is in no lot, and quarterings without a
// slaughter record do not count.
QString caixaSemQuarteio()
{
    return QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM kolva_pcp.quarteio q"
                          " JOIN kolva_pcp.lote_entrada l ON l.id_lote_entrada = q.id_lote_entrada"
                          " WHERE q.id_registro_abate IS NOT NULL"
                          "   AND l.numero_caixa = :NUMERO_CAIXA) AS sem_quarteio");
}

// The cross join makes the configuration act as a switch: unless gerar_estoque_abate is 'X' there
// is no row at all. An empty result therefore differs from a row whose quarteio_automatico says
// no.
QString Q_VerificaQuarteioAutomatico()
{
    return QStringLiteral(
        "SELECT kolva_pcp.pkg_regra_quarteio_automatico__produto_quarteio_automatico("
        "   p.sequencial_produto) AS quarteio_automatico,"
        " p.sequencial_produto, p.codigo_produto"
        " FROM kolva_ven.produto p CROSS JOIN kolva.config_kolva c"
        " WHERE p.sequencial_produto = :SEQUENCIAL_PRODUTO AND c.gerar_estoque_abate = 'X'"
        " LIMIT 1");
}

// The label pads the key to 9 places and the product code to 8: table 123 with product 4567 gives
// "OP00000012300004567". lpad also cuts longer values to that width. Weights are summed per
// production day, but the label holds no day, so two days of one table give two rows with the same
// label. A lot with both a plan table and a reception counts in both halves.
QString lotesPorProduto()
{
    // The open lots of the product that no weighing took yet: per plan table ("OP") or
    // reception ("RP") and production day.
    return QStringLiteral(
        "SELECT \"OP/RP\", \"Data Produção\", \"Peso\", \"Etiqueta\" FROM ("
        " SELECT 'OP ' || l.id_tabela_pcp AS \"OP/RP\", l.data_producao AS \"Data Produção\","
        "  to_char(sum(l.peso), 'FM999G999D000') AS \"Peso\","
        "  'OP' || lpad(l.id_tabela_pcp::text, 9, '0')"
        "       || lpad(p.codigo_produto::text, 8, '0') AS \"Etiqueta\""
        " FROM kolva_pcp.lote_entrada l"
        " JOIN kolva_ven.produto p ON p.sequencial_produto = l.sequencial_produto"
        " WHERE p.codigo_produto = :CODIGO_PRODUTO AND l.id_tabela_pcp IS NOT NULL"
        "   AND l.id_item_pedido_lote IS NULL AND l.cancelado = 0 AND l.expedido = 0"
        "   AND p.forma_movimentacao = 'L'"
        "   AND NOT EXISTS (SELECT 1 FROM kolva_pec.pesagem_desossa pd"
        "                   WHERE pd.id_lote_entrada = l.id_lote_entrada)"
        " GROUP BY l.id_tabela_pcp, p.codigo_produto, l.data_producao"
        " UNION ALL"
        " SELECT 'RP ' || irp.id_recepcao_produto, l.data_producao,"
        "  to_char(sum(l.peso), 'FM999G999D000'),"
        "  'RP' || lpad(irp.id_recepcao_produto::text, 9, '0')"
        "       || lpad(p.codigo_produto::text, 8, '0')"
        " FROM kolva_pcp.lote_entrada l"
        " JOIN kolva_ven.produto p ON p.sequencial_produto = l.sequencial_produto"
        " JOIN kolva_ven.item_recepcao_produto irp"
        "   ON irp.id_item_recepcao_produto = l.id_item_recepcao_produto"
        " WHERE p.codigo_produto = :CODIGO_PRODUTO"
        "   AND l.id_item_pedido_lote IS NULL AND l.cancelado = 0 AND l.expedido = 0"
        "   AND p.forma_movimentacao = 'L'"
        "   AND NOT EXISTS (SELECT 1 FROM kolva_pec.pesagem_desossa pd"
        "                   WHERE pd.id_lote_entrada = l.id_lote_entrada)"
        " GROUP BY irp.id_recepcao_produto, p.codigo_produto, l.data_producao"
        " ORDER BY 1, 2) lotes");
}

} // namespace weighing::labelreading::sql
