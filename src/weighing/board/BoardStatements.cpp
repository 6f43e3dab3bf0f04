/*
 * Supplies the board's SQL for PostgreSQL, each statement as a list of text lines with its values
 * left as named parameters. Nothing is run here; the caller binds every parameter and executes the
 * result. One group reads the setup: lines, processes, scales and the user's production place.
 * Q_PesagemDesossa then lists the orders, and its column names are what the grid looks up. A
 * manual closing uses the locking read, the log insert and the update, in that order within one
 * transaction.
 */
#include "weighing/board/BoardStatements.h"

namespace weighing::board {

// A line is listed only if it is active and linked to the database user of the session, since the
// join to USUARIO_LINHA_PRODUCAO is an inner one. Label layout and movement type are optional, so
// their left joins leave nulls. With VERSAO_CONTROLE_ESTOQUE 1 the entry form does not matter;
// with 2, lines with 'M' drop out; other values give no lines. The COALESCE to 'X' keeps lines
// without an entry form, because a null compared with 'M' would not be true.
QStringList Q_Linha()
{
    return {
        QStringLiteral("SELECT L.ID_LINHA_PRODUCAO, L.CODIGO_EMPRESA, L.DESCRICAO,"),
        QStringLiteral("       L.CODIGO_ALMOXARIFADO_PRODUCAO, L.ID_ENDERECO_ALMOXARIFADO,"),
        QStringLiteral(
            "       L.FORMA_ENTRADA_PADRAO, L.CODIGO_FABRICA, L.UTILIZA_RETORNO_MATERIA_PRIMA,"),
        QStringLiteral("       L.TP_MOV_ENTRADA_RETORNO_DES, TM.ESPECIE_RELACIONADA,"),
        QStringLiteral("       L.POSSUI_ETAPAS_PRODUCAO, L.LOCALIZA_OP_SAID_PROD_CODBARRA,"),
        QStringLiteral("       L.ID_LAYOUT_ETQ_ENTRADA_DESOSSA, LE.DESCRICAO DESCRICAO_ETIQUETA,"),
        QStringLiteral("       LE.ATIVO ETIQUETA_ATIVA, L.GERA_MATERIA_PRIMA_PRODUTO,"),
        QStringLiteral(
            "       L.EXIBIR_QNTD_PROG_ENT_PROD, L.PERMITIR_SUBST_MP_ENT_PROD, L.TIPO_PROCESSO,"),
        QStringLiteral("       L.BLOQUEIA_MATERIA_PRIMA_VENCIDA"),
        QStringLiteral("  FROM KOLVA_PCP.LINHA_PRODUCAO L"),
        QStringLiteral("  JOIN KOLVA_FIS.EMPRESA E ON L.CODIGO_EMPRESA = E.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN KOLVA_PCP.USUARIO_LINHA_PRODUCAO U ON L.ID_LINHA_PRODUCAO = "
                       "U.ID_LINHA_PRODUCAO"),
        QStringLiteral("  LEFT JOIN KOLVA_VEN.LAYOUT_EXP LE ON LE.ID_LAYOUT_EXP = "
                       "L.ID_LAYOUT_ETQ_ENTRADA_DESOSSA"),
        QStringLiteral("  LEFT JOIN KOLVA_MAT.TIPO_MOVIMENTACAO TM"),
        QStringLiteral("         ON L.TP_MOV_ENTRADA_RETORNO_DES = TM.CODIGO_TIPO_MOVIMENTACAO"),
        QStringLiteral(" WHERE KOLVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"),
        QStringLiteral("   AND L.TIPO_PROCESSO IN ('D', 'T', 'I', 'M')"),
        QStringLiteral("   AND L.ATIVA = 1"),
        QStringLiteral("   AND U.USUARIO = BTRIM(CURRENT_USER)"),
        QStringLiteral(
            "   AND ((:VERSAO_CONTROLE_ESTOQUE = 1) OR ((:VERSAO_CONTROLE_ESTOQUE = 2) AND"),
        QStringLiteral("        (COALESCE(L.FORMA_ENTRADA_PADRAO, 'X') <> 'M')))"),
        QStringLiteral(" ORDER BY L.DESCRICAO"),
    };
}

// Several lines can match, and the ascending order puts the lowest id first. The filter looks at
// company, permission and process type 'D' only, not at ATIVA or at the user's own lines as
// Q_Linha does.
QStringList Q_LinhaPadrao()
{
    return {
        QStringLiteral("select l.id_linha_producao"),
        QStringLiteral("  from kolva_pcp.linha_producao l"),
        QStringLiteral(" where KOLVA.PERMISSAO_EMPRESA( l.codigo_empresa) = 1"),
        QStringLiteral("   and l.codigo_empresa = :codigo_empresa"),
        QStringLiteral("   and l.tipo_processo = 'D'"),
        QStringLiteral(" order by l.id_linha_producao"),
    };
}

// A company without a row in parametros gives an empty result rather than default values, so the
// caller must handle both cases.
QStringList Q_Parametros()
{
    return {
        QStringLiteral(
            "SELECT /*PRG# 4814*/ c.controla_producao_terminal, RECLAS_PRODUTOS_ENTR_DESOSSA,"),
        QStringLiteral("       c.LOCALIZA_MATERIA_PRIMA_DESOSSA, c.utiliza_controle_paradas"),
        QStringLiteral("  FROM kolva_pcp.parametros c"),
        QStringLiteral(" WHERE c.codigo_empresa = :codigo_empresa"),
    };
}

// Only 'A' is described as 'Automática'; every other code, null included, reads 'Manual'. The rows
// come in the line's own SEQUENCIA, so the caller can walk through them as the order of the steps.
QStringList Q_Processo()
{
    return {
        QStringLiteral(
            "SELECT LP.ID_LINHA_PRODUCAO_PROCESSO, LP.ID_LINHA_PRODUCAO, P.ID_PROCESSO,"),
        QStringLiteral("       P.DESCRICAO DESCRICAO_PROCESSO, LP.SEQUENCIA, LP.PESAGEM_ENTRADA,"),
        QStringLiteral("       CASE LP.PESAGEM_ENTRADA WHEN 'A' THEN 'Automática' ELSE 'Manual' "
                       "END DESCRICAO_ENTRADA,"),
        QStringLiteral("       LP.PESAGEM_SAIDA,"),
        QStringLiteral("       CASE LP.PESAGEM_SAIDA WHEN 'A' THEN 'Automática' ELSE 'Manual' END "
                       "DESCRICAO_SAIDA,"),
        QStringLiteral("       LP.AGRUPAR, LP.IMPRIMIR_ETIQUETA"),
        QStringLiteral("  FROM KOLVA_PCP.PROCESSO P"),
        QStringLiteral(
            "  JOIN KOLVA_PCP.LINHA_PRODUCAO_PROCESSO LP ON P.ID_PROCESSO = LP.ID_PROCESSO"),
        QStringLiteral(" WHERE LP.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"),
        QStringLiteral(" ORDER BY LP.SEQUENCIA"),
    };
}

// The PADRAO test stands in the WHERE clause, after the left join. A station without items has
// null there, which counts as 1, so its row stays, with item id 0 and ROTINA 'F'. An item whose
// PADRAO is null also counts as a default, and a station with two default items gives two rows.
QStringList Q_Parametro_Balanca()
{
    // A station whose items have no default scale has no row, as one without items has one.
    return {
        QStringLiteral(
            "SELECT /*PRG# 4814*/ P.*, B.NOME_MODELO_BALANCA, COALESCE(B.ROTINA, 'F') ROTINA,"),
        QStringLiteral(
            "       COALESCE(PBI.ID_PARAMETRO_BALANCA_ITEM, 0) ID_PARAMETRO_BALANCA_ITEM"),
        QStringLiteral("  FROM KOLVA_PCP.PARAMETRO_BALANCA P"),
        QStringLiteral("  LEFT JOIN KOLVA_PCP.PARAMETRO_BALANCA_ITEM PBI"),
        QStringLiteral("         ON PBI.ID_PARAMETRO_BALANCA = P.ID_PARAMETRO_BALANCA"),
        QStringLiteral("  LEFT JOIN KOLVA_PCP.BALANCA B ON B.ID_BALANCA = PBI.ID_BALANCA"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND P.ESTACAO = :ESTACAO"),
        QStringLiteral("   AND COALESCE(PBI.PADRAO, 1) = 1"),
    };
}

// Rows pass through three levels. The inner one finds the orders of a line and date, the middle
// one derives the shown situations, and the outer one filters and sorts. The line and date
// conditions stand both in SIT and in the inner level; because SIT is joined with an inner join,
// changing one alone would make orders disappear. For history 'S' and raw 'Iniciada',
// SITUACAO_TABELA_PCP becomes 'Programada' and SITUACAO_OP 'Desativada'. A null history leaves the
// raw text in both. ConfereSituacaoOP repeats the first CASE and must change with it.
QStringList Q_PesagemDesossa()
{
    // PESADAS is the summed weight for 'KG' and the number of weighings otherwise: 10.5 and 12.25
    // give 22.75 or 2. The lateral sum has no GROUP BY, so an order without weighings still gets
    // its row. ID_LOCAL_PRODUCAO must not be null, or no weighing would be counted. ID_PROCESSO 0
    // means all processes. CONTROLA_PRODUCAO_TERMINAL 1 keeps the orders assigned to the terminal,
    // 0 keeps all. With FILTRA_SITUACAO 1, an unchecked box sends kSemFiltro, which matches no
    // situation. Product codes are sorted as numbers, 9 before 10, so a code that is not numeric
    // makes the statement fail.
    return {
        // The plan tables of the line and date, with their situation and shift read once
        // each rather than once for every order.
        QStringLiteral("WITH SIT AS MATERIALIZED ("),
        QStringLiteral("SELECT T.ID_TABELA_PCP,"),
        QStringLiteral(
            "       SUBSTR(KOLVA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP__SITUACAO_TABELA_PCP("),
        QStringLiteral("                  T.ID_TABELA_PCP), 1, 30) D_SITUACAO_TABELA_PCP,"),
        QStringLiteral(
            "       SUBSTR(KOLVA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP__SITUACAO_HISTORICO("),
        QStringLiteral("                  T.ID_TABELA_PCP), 1, 1) SITUACAO_HISTORICO,"),
        QStringLiteral("       KOLVA_PCP.PKG_LINHA_PRODUCAO__VISUALIZAOPTURNO("),
        QStringLiteral("           T.ID_TABELA_PCP, T.ID_LINHA_PRODUCAO, 'M') VISUALIZA_TURNO"),
        QStringLiteral("  FROM KOLVA_PCP.TABELA_PCP T"),
        QStringLiteral(" WHERE T.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"),
        QStringLiteral("   AND T.DATA_PROGRAMACAO = :DATA_DESOSSA)"),
        // Outer level: the situation filter of lines of type "I".
        QStringLiteral("SELECT X.*"),
        QStringLiteral("  FROM ("),
        // Middle level: the plan table's situation as the board shows it.
        QStringLiteral("SELECT TMP.*,"),
        QStringLiteral("       CASE WHEN (TMP.D_SITUACAO_TABELA_PCP = 'Iniciada') AND"),
        QStringLiteral(
            "                 (NOT TMP.SITUACAO_HISTORICO IN ('A', 'E')) THEN 'Programada'"),
        QStringLiteral("            ELSE TMP.D_SITUACAO_TABELA_PCP END SITUACAO_TABELA_PCP,"),
        QStringLiteral("       CASE WHEN (TMP.D_SITUACAO_TABELA_PCP = 'Programada') AND"),
        QStringLiteral(
            "                 (NOT TMP.SITUACAO_HISTORICO IN ('A', 'E', 'S')) THEN 'Programada'"),
        QStringLiteral("            WHEN TMP.SITUACAO_HISTORICO IN ('A', 'E') THEN 'Ativa'"),
        QStringLiteral("            WHEN TMP.SITUACAO_HISTORICO IS NOT NULL THEN 'Desativada'"),
        QStringLiteral("            ELSE TMP.D_SITUACAO_TABELA_PCP END SITUACAO_OP"),
        QStringLiteral("  FROM ("),
        // Inner level: one row per order with its weighings summed.
        QStringLiteral("SELECT /*PRG #4814*/"),
        QStringLiteral("       CASE COALESCE(ORDP.CODIGO_UNIDADE_MEDIDA, 'UN')"),
        QStringLiteral("         WHEN 'KG' THEN COALESCE(PESD.PESO, 0)"),
        QStringLiteral("         ELSE PESD.PESAGENS"),
        QStringLiteral("       END PESADAS,"),
        QStringLiteral("       :ID_LOCAL_PRODUCAO ID_LOCAL_PRODUCAO,"),
        QStringLiteral("       CASE WHEN COALESCE(P.PRODUCAO_POR_LOCAL, 0) = 1 THEN"),
        QStringLiteral("              (SELECT LPR.ID_LOCAL_PRODUCAO || ' - ' || LPR.DESCRICAO"),
        QStringLiteral("                 FROM KOLVA_PCP.LOCAL_PRODUCAO LPR"),
        QStringLiteral("                WHERE LPR.ID_LOCAL_PRODUCAO = :ID_LOCAL_PRODUCAO)"),
        QStringLiteral("            ELSE PROC.DESCRICAO END DESCRICAO_LOCAL,"),
        QStringLiteral(
            "       ORDP.ID_ORDEM_PRODUCAO, ORDP.ID_PROCEDENCIA, ORDP.CODIGO_EMPRESA, ORDP.DATA,"),
        QStringLiteral("       ORDP.DATA_ABATE, ORDP.QUANTIDADE, ORDP.SITUACAO, ORDP.PLACA,"),
        QStringLiteral(
            "       ORDP.CODIGO_UNIDADE_MEDIDA, ORDP.OBSERVACAO OBSERVACAO_ORDEM_PRODUCAO,"),
        QStringLiteral("       PROC.DESCRICAO DESCRICAO_PROCEDENCIA, ORDP.ID_TABELA_PCP,"),
        QStringLiteral("       SIT.D_SITUACAO_TABELA_PCP, SIT.SITUACAO_HISTORICO,"),
        QStringLiteral(
            "       T.ID_FAMILIA, F.DESCRICAO DESC_FAMILIA, T.DESCRICAO DESCRICAO_TABELA_PCP,"),
        QStringLiteral("       TP.OPERACAO,"),
        // the items with a sales order, once for each weighing row of the order (at least one)
        QStringLiteral("       (SELECT COUNT(*) FROM KOLVA_PCP.ITEM_TABELA_PCP ITP"),
        QStringLiteral("         WHERE ITP.ID_TABELA_PCP = ORDP.ID_TABELA_PCP"),
        QStringLiteral("           AND ITP.ID_ORDEM_VENDA IS NOT NULL) * GREATEST(PESD.PESAGENS, "
                       "1) OP_EXPORTACAO,"),
        QStringLiteral(
            "       PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO, PR.FORMA_MOVIMENTACAO,"),
        QStringLiteral("       PL.NUMERO_LOTE, PL.DESCRICAO DESCRICAO_LOTE, PL.ID_PARAMETRO_LOTE,"),
        QStringLiteral("       T.ORIGEM, T.PRIORIDADE, CAST(NULL AS NUMERIC) LOTE_ABATE,"),
        QStringLiteral("       TP.LOTE_ABATE_ETIQUETA,"),
        QStringLiteral("       ORDP.ID_TABELA_PCP || ' - ' || T.DESCRICAO DESC_QUEBRA"),
        QStringLiteral("  FROM KOLVA_PCP.ORDEM_PRODUCAO ORDP"),
        QStringLiteral(
            "  JOIN KOLVA_PCP.PROCEDENCIA PROC ON ORDP.ID_PROCEDENCIA = PROC.ID_PROCEDENCIA"),
        QStringLiteral(
            "  LEFT JOIN KOLVA_PEC.LOTE_ABATE LO ON ORDP.ID_LOTE_ABATE = LO.ID_LOTE_ABATE"),
        // The order's weighings, summed per order. The place rule: weighings recorded for
        // another production place are not counted, and their order is listed all the same.
        QStringLiteral("  CROSS JOIN LATERAL"),
        QStringLiteral("       (SELECT SUM(PD.PESO) PESO, COUNT(*) PESAGENS"),
        QStringLiteral("          FROM KOLVA_PEC.PESAGEM_DESOSSA PD"),
        QStringLiteral("         WHERE PD.ID_ORDEM_PRODUCAO = ORDP.ID_ORDEM_PRODUCAO"),
        QStringLiteral("           AND COALESCE(PD.ID_LOCAL_PRODUCAO, :ID_LOCAL_PRODUCAO) = "
                       ":ID_LOCAL_PRODUCAO) PESD"),
        QStringLiteral(
            "  LEFT JOIN KOLVA_PCP.TABELA_PCP T ON ORDP.ID_TABELA_PCP = T.ID_TABELA_PCP"),
        QStringLiteral("  LEFT JOIN KOLVA_PCP.FAMILIA F ON T.ID_FAMILIA = F.ID_FAMILIA"),
        QStringLiteral(
            "  LEFT JOIN KOLVA_PCP.PARAMETROS P ON ORDP.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN KOLVA_PCP.TABELA_PCP TP ON ORDP.ID_TABELA_PCP = TP.ID_TABELA_PCP"),
        QStringLiteral(
            "  LEFT JOIN KOLVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = ORDP.SEQUENCIAL_PRODUTO"),
        QStringLiteral(
            "  JOIN KOLVA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = TP.ID_LINHA_PRODUCAO"),
        QStringLiteral("  LEFT JOIN KOLVA_PCP.PARAMETRO_LOTE PL ON ORDP.ID_PARAMETRO_LOTE = "
                       "PL.ID_PARAMETRO_LOTE"),
        QStringLiteral("  JOIN SIT ON SIT.ID_TABELA_PCP = ORDP.ID_TABELA_PCP"),
        QStringLiteral(" WHERE ( ( (L.TIPO_PROCESSO = 'T') AND (TP.OPERACAO = 'R') ) OR"),
        QStringLiteral("         ( (L.TIPO_PROCESSO = 'M') AND (TP.OPERACAO IN ('R', 'C') ) ) OR"),
        QStringLiteral("         (L.TIPO_PROCESSO <> 'T') )"),
        QStringLiteral("   AND TP.ID_LINHA_PRODUCAO   = :ID_LINHA_PRODUCAO"),
        QStringLiteral("   AND T.DATA_PROGRAMACAO     = :DATA_DESOSSA"),
        QStringLiteral("   AND COALESCE(ORDP.ID_PROCESSO, 0) ="),
        QStringLiteral("       CASE WHEN :ID_PROCESSO = 0 THEN COALESCE(ORDP.ID_PROCESSO, 0) ELSE "
                       ":ID_PROCESSO END"),
        QStringLiteral("   AND COALESCE(SIT.VISUALIZA_TURNO, 1) = 1"),
        QStringLiteral("   AND EXISTS (SELECT 1"),
        QStringLiteral("                 FROM KOLVA_PCP.ORDEM_PRODUCAO_TERMINAL OPT,"),
        QStringLiteral("                      KOLVA_PCP.PARAMETRO_BALANCA PB"),
        QStringLiteral("                WHERE OPT.ID_ORDEM_PRODUCAO = ORDP.ID_ORDEM_PRODUCAO"),
        QStringLiteral("                  AND OPT.ID_PARAMETRO_BALANCA = PB.ID_PARAMETRO_BALANCA"),
        QStringLiteral("                  AND PB.ESTACAO = :TERMINAL"),
        QStringLiteral("                  AND :CONTROLA_PRODUCAO_TERMINAL = 1"),
        QStringLiteral("               UNION"),
        QStringLiteral("               SELECT 1"),
        QStringLiteral("                WHERE :CONTROLA_PRODUCAO_TERMINAL = 0 )"),
        QStringLiteral("       ) TMP"),
        QStringLiteral("       ) X"),
        QStringLiteral(" WHERE ((:FILTRA_SITUACAO = 0) OR"),
        QStringLiteral("        ((:FILTRA_SITUACAO = 1) AND"),
        QStringLiteral("         (X.SITUACAO_OP IN (:PROGRAMADA, :ATIVA, :DESATIVADA))))"),
        QStringLiteral(
            " ORDER BY X.PRIORIDADE, X.ID_TABELA_PCP, CAST(X.CODIGO_PRODUTO AS NUMERIC),"),
        QStringLiteral("          X.ID_ORDEM_PRODUCAO"),
    };
}

// A null flag reads as 0, but a company without parameters gives no row at all. Q_PesagemDesossa
// tests the same flag itself when it chooses between the place and the origin for DESCRICAO_LOCAL.
QStringList ProducaoPorLocal()
{
    return {
        QStringLiteral("select coalesce(p.producao_por_local, 0) producao_por_local"),
        QStringLiteral("  from kolva_pcp.parametros p"),
        QStringLiteral(" where p.codigo_empresa = :codigo_empresa"),
    };
}

// Places hang on the company's parameter row, so the same user can have different places in
// different companies. Without a LIMIT or an order, a user with several places gets several rows
// in no fixed sequence. An empty result is the case that mensagemSemLocalProducao words.
QStringList LocalProducaoUsuario()
{
    return {
        QStringLiteral("select t.id_local_producao"),
        QStringLiteral("  from kolva_pcp.parametros p, kolva_pcp.local_producao_usuario t"),
        QStringLiteral(" where p.id_parametros = t.id_parametros"),
        QStringLiteral("   and p.codigo_empresa = :codigo_empresa"),
        QStringLiteral("   and t.usuario = current_user"),
    };
}

// FOR UPDATE holds the order's row until the transaction ends, so no other session can change the
// situation between this read and Q_Encerramento. It has to run first, because the update
// overwrites the previous situation that textoLogEncerramento needs.
QStringList SituacaoOrdemParaEncerrar()
{
    return {
        QStringLiteral("SELECT SITUACAO FROM KOLVA_PCP.ORDEM_PRODUCAO"),
        QStringLiteral(" WHERE ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO"),
        QStringLiteral("   FOR UPDATE"),
    };
}

// Columns and values are matched by position, so a new column needs its value at the same place in
// the second list. The key comes from the sequence, which does not go back on a rollback, so gaps
// in the log ids are normal.
QStringList Q_GravaLogEncerramento()
{
    return {
        QStringLiteral("INSERT INTO KOLVA_PEC.PESAGEM_DESOSSA_LOG"),
        QStringLiteral("  (ID_PESAGEM_DESOSSA_LOG, ID_PESAGEM_DESOSSA, DATA, USERNAME, DESCRICAO,"),
        QStringLiteral("   LIBERACAO, ID_ORDEM_PRODUCAO, USUARIO_LIBERACAO, NOME_TERMINAL)"),
        QStringLiteral("VALUES"),
        QStringLiteral(
            "  (nextval('KOLVA_PEC.SQ_PESAGEM_DESOSSA_LOG'), :ID_PESAGEM_DESOSSA, :DATA,"),
        QStringLiteral("   :USERNAME, :DESCRICAO, :LIBERACAO, :ID_ORDEM_PRODUCAO,"),
        QStringLiteral("   :USUARIO_LIBERACAO, :NOME_TERMINAL)"),
    };
}

// The update does not test the old situation and overwrites whatever is there; any check belongs
// after the locking read. An unknown id changes no row and raises no error.
QStringList Q_Encerramento()
{
    return {
        QStringLiteral("UPDATE KOLVA_PCP.ORDEM_PRODUCAO"),
        QStringLiteral("   SET SITUACAO = :SITUACAO"),
        QStringLiteral(" WHERE ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO"),
    };
}

// Reads one plan table's situation afresh, with the same rule as the board list, so that the two
// can be compared. 'Iniciada' with history 'S' gives 'Programada'; with 'A', 'E' or null it stays
// 'Iniciada'. The inner select reads no table, so the answer rests on the two functions alone. The
// id parameter appears in upper and in lower case, and both must receive the same value.
QStringList ConfereSituacaoOP()
{
    return {
        QStringLiteral("SELECT CASE WHEN (TMP.D_SITUACAO_TABELA_PCP = 'Iniciada') AND (NOT "
                       "TMP.SITUACAO_HISTORICO IN ('A', 'E')) THEN 'Programada'"),
        QStringLiteral("       ELSE TMP.D_SITUACAO_TABELA_PCP END SITUACAO_TABELA_PCP"),
        QStringLiteral("  FROM("),
        QStringLiteral("SELECT "
                       "SUBSTR(KOLVA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP__SITUACAO_TABELA_PCP(:ID_"
                       "TABELA_PCP), 1, 30) D_SITUACAO_TABELA_PCP,"),
        QStringLiteral("       "
                       "SUBSTR(KOLVA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP__SITUACAO_HISTORICO(:id_"
                       "tabela_pcp), 1, 1) SITUACAO_HISTORICO"),
        QStringLiteral(")tmp"),
    };
}

// PostgreSQL accepts CALL for procedures only, so the target cannot be turned into a function
// without changing this text. The last argument is fixed as 'E', and only the plan table and the
// reason are left to the caller.
QStringList FinalizaEntradaProducao()
{
    return {
        QStringLiteral(
            "CALL /*PRG# 7994*/ kolva_pcp.pkg_historico_horas_tabela_pcp__ativa_desativa("),
        QStringLiteral("    :p_id_tabela_pcp, :p_motivo_parada, 'E')"),
    };
}

} // namespace weighing::board
