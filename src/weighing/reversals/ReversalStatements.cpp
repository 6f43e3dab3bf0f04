/*
 * Holds the PostgreSQL statements behind the look-ups and the reversal, each returned as text with
 * named parameters that the callers bind. The parameter names and column aliases are a contract:
 * the callers set and read them by name, so a rename here must be matched there. The reading
 * statements pick one row where joins or repeated weighings could give several. The writing ones
 * open no transaction and rely on the caller to run them in order inside one.
 */
#include "weighing/reversals/ReversalStatements.h"

namespace weighing::reversals::sql {

namespace {

// Shared head of the two lot queries, which append their own WHERE. The left join keeps lots
// without a reception item and gives them produto_composto 0; a missing quantity counts as 1.
const char *const kColunasLote =
    "SELECT l.id_lote_entrada, l.numero_caixa, l.especie_movimento,"
    " l.tipo_movimento::text AS tipo_movimento, l.peso, l.id_parametro_lote,"
    " coalesce(l.quantidade, 1) AS quantidade, l.id_linha_producao, l.codigo_almoxarifado,"
    " l.sequencial_produto, coalesce(l.desossa, 0) AS desossa,"
    " CASE WHEN irp.sequencial_produto_origem IS NOT NULL THEN 1 ELSE 0 END AS produto_composto"
    " FROM kolva_pcp.lote_entrada l"
    " LEFT JOIN kolva_ven.item_recepcao_produto irp"
    "   ON irp.id_item_recepcao_produto = l.id_item_recepcao_produto";

} // namespace

// Place 0 also stands for weighings stored without a place. A lot quartered more than once would
// repeat the weighing, so the newest quartering wins: weighing 5 with quarterings 31 and 40
// returns 40. Without weighings max() is NULL, the comparison matches nothing and no row comes
// back.
QString Q_UltimoPeso()
{
    return QStringLiteral(
        "SELECT p.*, q.id_quarteio, le.numero_caixa"
        " FROM kolva_pec.pesagem_desossa p"
        " LEFT JOIN kolva_pcp.lote_entrada le ON le.id_lote_entrada = p.id_lote_entrada"
        " LEFT JOIN kolva_pcp.quarteio q ON q.id_lote_entrada = p.id_lote_entrada"
        " WHERE p.id_ordem_producao = :ID_ORDEM_PRODUCAO"
        "   AND coalesce(p.id_local_producao, 0) = :ID_LOCAL_PRODUCAO"
        "   AND p.numero = (SELECT max(x.numero) FROM kolva_pec.pesagem_desossa x"
        "                   WHERE x.id_ordem_producao = :ID_ORDEM_PRODUCAO"
        "                     AND coalesce(x.id_local_producao, 0) = :ID_LOCAL_PRODUCAO)"
        " ORDER BY q.id_quarteio DESC NULLS LAST LIMIT 1");
}

QString loteDaPesagem()
{
    return QString::fromLatin1(kColunasLote) +
           QStringLiteral(" WHERE l.id_lote_entrada = :ID_LOTE_ENTRADA");
}

// The same box number can sit on several lots of the rack; the one with the highest id is taken.
QString loteDaGancheira()
{
    return QString::fromLatin1(kColunasLote) +
           QStringLiteral(" WHERE l.id_gancheira = :ID_GANCHEIRA"
                          "   AND l.numero_caixa = :NUMERO_CAIXA"
                          " ORDER BY l.id_lote_entrada DESC LIMIT 1");
}

// Lots without a rack are dropped before the ordering, so an older lot's rack is still found when
// the newest lot has none.
QString Q_VerificaEtqGancheira()
{
    return QStringLiteral("SELECT id_gancheira FROM kolva_pcp.lote_entrada"
                          " WHERE numero_caixa = :NUMERO_CAIXA AND id_gancheira IS NOT NULL"
                          " ORDER BY id_lote_entrada DESC LIMIT 1");
}

// Grouped so that a box with several lots appears once and yields one reversal record.
QString Q_EtiquetasGancheira()
{
    return QStringLiteral("SELECT numero_caixa FROM kolva_pcp.lote_entrada"
                          " WHERE id_gancheira = :ID_GANCHEIRA"
                          " GROUP BY numero_caixa ORDER BY numero_caixa");
}

// The window count puts the total on each row, so the caller learns it from the first: three label
// weighings carry 3, 3 and 3. Other entry forms are not counted.
QString Q_pesagemDesossaLotes()
{
    return QStringLiteral("SELECT p.id_pesagem_desossa, COUNT(1) OVER () AS total_registros"
                          " FROM kolva_pec.pesagem_desossa p"
                          " WHERE p.id_lote_entrada = :ID_LOTE_ENTRADA AND p.forma_entrada = 'L'"
                          " ORDER BY p.id_pesagem_desossa");
}

// Clears only the flag; the cancellation date and user are cleared later by recolocaLote.
QString devolveLoteComposto()
{
    return QStringLiteral("UPDATE kolva_pcp.lote_entrada SET cancelado = 0"
                          " WHERE id_lote_entrada = :ID_LOTE_ENTRADA_COMPOSICAO");
}

// clock_timestamp() moves on within a transaction, so each movement carries its own time, rounded
// to the second. The type arrives as text, and nullif makes '' NULL because the cast to numeric
// would fail on it.
QString entradaLoteComposto()
{
    return QStringLiteral(
        "CALL kolva_pcp.pkg_lote_entrada__incluir_conta_corrente(clock_timestamp()::timestamp(0),"
        " :ESPECIE_MOVIMENTO_COMPOSICAO, :ID_LOTE_ENTRADA_COMPOSICAO, :PESO_COMPOSICAO,"
        " :SEQUENCIAL_PRODUTO, CAST(nullif(CAST(:TIPO_MOVIMENTO_COMPOSICAO AS text), '') AS "
        "numeric),"
        " :NUMERO_CAIXA_COMPOSICAO, 0, 0, 0, kolva.pkg_kolva__get_empresa(),"
        " :ID_PARAMETRO_LOTE_COMPOSICAO, :QUANTIDADE_COMPOSICAO, :ID_LINHA_PRODUCAO_COMPOSICAO,"
        " :CODIGO_ALMOXARIFADO_COMPOSICAO, 0, 0, 'E', null)");
}

// The last condition spares rows whose links are already empty from a needless update.
QString soltaMovimentos()
{
    return QStringLiteral(
        "UPDATE kolva_pec.pesagem_desossa"
        " SET sq_conta_corrente_entrada = NULL, sq_conta_corrente_saida = NULL"
        " WHERE id_pesagem_desossa = ANY (CAST(:IDS AS bigint[]))"
        "   AND (sq_conta_corrente_entrada IS NOT NULL OR sq_conta_corrente_saida IS NOT NULL)");
}

// Deletes one operation letter per call, for the whole id list.
QString excluiMovimentos()
{
    return QStringLiteral("DELETE FROM kolva_ven.conta_corrente_produto"
                          " WHERE id_pesagem_desossa = ANY (CAST(:IDS AS bigint[]))"
                          "   AND operacao = :OPERACAO");
}

// One statement deletes, logs and reports, so the log is written from the very rows removed. With
// weighing 7 and lot 3, which also holds weighing 9, both go and two log rows appear. Lot 0 means
// no lot: the guard keeps it from matching rows stored with 0. The final ORDER BY sets the order
// in which the caller lists them.
QString excluiPesagens()
{
    return QStringLiteral(
        "WITH excluidas AS ("
        "  DELETE FROM kolva_pec.pesagem_desossa"
        "  WHERE id_pesagem_desossa = :ID_PESAGEM_DESOSSA"
        "     OR (:ID_LOTE_ENTRADA <> 0 AND id_lote_entrada = :ID_LOTE_ENTRADA)"
        "  RETURNING id_pesagem_desossa, numero, peso, id_ordem_producao),"
        " registro AS ("
        "  INSERT INTO kolva_pec.pesagem_desossa_log (id_pesagem_desossa_log,"
        "    id_pesagem_desossa, data, username, descricao, liberacao, id_ordem_producao,"
        "    nome_terminal, peso, numero)"
        "  SELECT nextval('kolva_pec.sq_pesagem_desossa_log'), e.id_pesagem_desossa,"
        "    clock_timestamp()::timestamp(0), current_user, 'ESTORNO DA PESAGEM ' || e.numero, 0,"
        "    e.id_ordem_producao, :NOME_TERMINAL, e.peso, e.numero"
        "  FROM excluidas e RETURNING id_pesagem_desossa)"
        " SELECT e.id_pesagem_desossa, e.numero, e.peso, e.id_ordem_producao,"
        "   (SELECT count(*) FROM registro) AS registros"
        " FROM excluidas e ORDER BY e.numero");
}

// Flag, date and user are cleared together, so the lot keeps no trace of a cancellation.
QString recolocaLote()
{
    return QStringLiteral("UPDATE kolva_pcp.lote_entrada SET cancelado = 0,"
                          " data_cancelamento = NULL, usuario_cancelamento = NULL"
                          " WHERE id_lote_entrada = :ID_LOTE_ENTRADA");
}

// The cross join works as a switch: unless the configuration has 'X' there is no row, which the
// caller reads as false. Codes are compared as text, so "007" does not match "7".
QString quarteioAutomaticoDoProduto()
{
    return QStringLiteral(
        "SELECT kolva_pcp.pkg_regra_quarteio_automatico__produto_quarteio_automatico("
        "   p.sequencial_produto) AS quarteio_automatico"
        " FROM kolva_ven.produto p CROSS JOIN kolva.config_kolva c"
        " WHERE p.codigo_produto::text = CAST(:CODIGO_PRODUTO AS text)"
        "   AND c.gerar_estoque_abate = 'X'"
        " LIMIT 1");
}

// Quarterings of origin H, A or P are not stamped. A missing origin counts as 'D'; without the
// coalesce, NOT IN would yield NULL and skip that row.
QString marcaQuarteioEstornado()
{
    return QStringLiteral("UPDATE kolva_pcp.quarteio"
                          " SET data_estorno = clock_timestamp()::timestamp(0),"
                          "   usuario_estorno = current_user"
                          " WHERE id_quarteio = :ID_QUARTEIO"
                          "   AND coalesce(origem, 'D') NOT IN ('H', 'A', 'P')");
}

// The slaughter record is cut from the label as text, and the cast drops its leading zeros:
// '0000000001234' becomes 1234. A non-digit in it makes the call fail.
QString estornarQuarteioAutomatico()
{
    return QStringLiteral("CALL kolva_pcp.pkg_quarteio__estornar_quarteio_automatico("
                          "CAST(:ID_REGISTRO_ABATE AS numeric), CAST(:BANDA AS text))");
}

} // namespace weighing::reversals::sql

namespace weighing::reversals::sql {

// The inner joins set what can be reversed: the lot must be unshipped and free of an order item,
// and its product and material must exist. A cancelled lot still qualifies. A box weighed on the
// order as numbers 3 and 8 returns number 8, with its newest quartering. The warehouse falls back
// to the material's when the lot has none.
QString Q_Etiqueta()
{
    return QStringLiteral(
        "SELECT l.numero_caixa, pd.etiqueta_rastreabilidade,"
        " CASE WHEN irp.sequencial_produto_origem IS NOT NULL THEN 1 ELSE 0 END"
        "   AS produto_composto,"
        " l.id_lote_entrada, l.especie_movimento, l.tipo_movimento::text AS tipo_movimento, l.peso,"
        " l.id_parametro_lote, coalesce(l.quantidade, 1) AS quantidade, l.id_linha_producao,"
        " coalesce(l.codigo_almoxarifado, m.codigo_almoxarifado) AS codigo_almoxarifado,"
        " l.sequencial_produto, coalesce(l.desossa, 0) AS desossa, q.id_quarteio,"
        " pd.id_pesagem_desossa, p.codigo_produto::text AS codigo_produto,"
        " p.descricao AS descricao_produto,"
        " coalesce(pl.numero_lote, l.numero_lote)::text AS numero_lote, l.data_producao,"
        " l.data_validade, l.peso + coalesce(l.tara_total, 0) AS peso_bruto,"
        " coalesce(l.tara_total, 0) AS tara_total, l.id_gancheira"
        " FROM kolva_pec.pesagem_desossa pd"
        " JOIN kolva_pcp.lote_entrada l ON l.id_lote_entrada = pd.id_lote_entrada"
        "   AND l.expedido = 0 AND l.id_item_pedido_lote IS NULL"
        " JOIN kolva_ven.produto p ON p.sequencial_produto = l.sequencial_produto"
        " JOIN kolva_mat.material m ON m.codigo_material = p.codigo_material"
        " LEFT JOIN kolva_pcp.parametro_lote pl ON pl.id_parametro_lote = l.id_parametro_lote"
        " LEFT JOIN kolva_pcp.quarteio q ON q.id_lote_entrada = l.id_lote_entrada"
        " LEFT JOIN kolva_ven.item_recepcao_produto irp"
        "   ON irp.id_item_recepcao_produto = l.id_item_recepcao_produto"
        " WHERE pd.id_ordem_producao = :ID_ORDEM_PRODUCAO"
        "   AND CASE WHEN CAST(:TIPO_ETIQUETA AS text) = 'R'"
        "       THEN pd.etiqueta_rastreabilidade = CAST(:ETIQUETA AS text)"
        "       ELSE l.numero_caixa = CAST(:ETIQUETA AS text) END"
        " ORDER BY pd.numero DESC, q.id_quarteio DESC NULLS LAST LIMIT 1");
}

// The lot conditions stand in the join and not in WHERE, so a rack without eligible boxes still
// returns a row, with sums of 0. The box number is formatted from the rack id by position, leaving
// out the ninth character: 12345678901 becomes 12.345.678-001.
QString Q_EtiquetaGancheira()
{
    return QStringLiteral(
        "SELECT g.id_gancheira, p.codigo_produto::text AS codigo_produto, p.descricao,"
        " g.data_criacao, coalesce(sum(l.quantidade), 0) AS quantidade,"
        " lpad(substr(g.id_gancheira, 1, 2), 2, '0') || '.' || lpad(substr(g.id_gancheira, 3, 3),"
        "   3, '0') || '.' || lpad(substr(g.id_gancheira, 6, 3), 3, '0') || '-'"
        "   || lpad(substr(g.id_gancheira, 10, 2), 3, '0') AS numero_caixa,"
        " coalesce(sum(l.peso), 0) + coalesce(sum(l.tara_total), 0) AS peso_bruto,"
        " coalesce(sum(l.tara_total), 0) AS tara_total,"
        " coalesce(sum(l.peso), 0) AS peso_liquido, g.usuario_criacao, g.id_idioma"
        " FROM kolva_pcp.gancheira g"
        " LEFT JOIN kolva_ven.produto p ON p.sequencial_produto = g.sequencial_produto"
        " LEFT JOIN kolva_pcp.lote_entrada l ON l.id_gancheira = g.id_gancheira"
        "   AND l.expedido = 0 AND l.id_item_pedido_lote IS NULL"
        " WHERE g.id_gancheira = :ETIQUETA_GANCHEIRA"
        " GROUP BY g.id_gancheira, p.codigo_produto, p.descricao, g.data_criacao,"
        "   g.usuario_criacao, g.id_idioma");
}

// max() over no rows is NULL and becomes 0, so there is one row to read in each case.
QString imprimeEmpresa()
{
    return QStringLiteral("SELECT coalesce(max(imprime_empresa), 0) AS imprime_empresa"
                          " FROM kolva_pcp.parametro_numero_etiqueta"
                          " WHERE codigo_empresa = :CODIGO_EMPRESA");
}

} // namespace weighing::reversals::sql
