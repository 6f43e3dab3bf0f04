/*
 * Returns the SQL of the graphics upload as lists of text lines; running them is left to the
 * callers. The work goes in stages: find the order's layouts, list the packages and the ones those
 * layouts need, list the files of the chosen packages, read one file's text and record its upload.
 * IDs pass between stages through KOLVA.CLAUSULA_IN, so key 99 or key 1 must be filled before a
 * statement that reads it is opened; an empty key gives no rows. The keys are literals in the
 * texts and have to match kChaveLayouts and kChavePacotes.
 */
#include "labels/graphics/GraphicsStatements.h"

namespace labels::graphics::sql {

// Many weighings can lead through the joins to the same material, and DISTINCT folds their
// repeated layouts into one row each.
QStringList Q_EtiquetasMaterial()
{
    return {
        QStringLiteral("SELECT DISTINCT M.ID_LAYOUT_EXP"),
        QStringLiteral("  FROM KOLVA_PCP.LOTE_ENTRADA L"),
        QStringLiteral(
            "  JOIN KOLVA_PEC.PESAGEM_DESOSSA PD ON PD.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA"),
        QStringLiteral(
            "  JOIN KOLVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  JOIN KOLVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL"),
        QStringLiteral(" WHERE PD.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO"),
        QStringLiteral("   AND M.ID_LAYOUT_EXP IS NOT NULL"),
        QStringLiteral(" ORDER BY M.ID_LAYOUT_EXP"),
    };
}

QStringList Q_Grf()
{
    return {
        QStringLiteral("SELECT 0 AS SELECIONADO, P.*"),
        QStringLiteral("  FROM KOLVA_PCP.PACOTE_GRF P"),
        QStringLiteral(" ORDER BY P.ID_PACOTE_GRF"),
    };
}

QStringList Q_Layout()
{
    return {
        QStringLiteral("SELECT L.ID_LAYOUT_EXP, L.DESCRICAO"),
        QStringLiteral("  FROM KOLVA_VEN.LAYOUT_EXP L"),
        QStringLiteral(" WHERE L.ID_LAYOUT_EXP IN (SELECT C.NUMERO FROM KOLVA.CLAUSULA_IN C"),
        QStringLiteral("                            WHERE C.CHAVE = 99)"),
        QStringLiteral(" ORDER BY L.ID_LAYOUT_EXP"),
    };
}

// There is no DISTINCT: when two layouts need package 7, it comes back twice, so callers must
// accept repeated IDs.
QStringList Q_ExpGRF()
{
    return {
        QStringLiteral("SELECT E.ID_PACOTE_GRF"),
        QStringLiteral("  FROM KOLVA_VEN.LAYOUT_EXP_GRF E"),
        QStringLiteral(" WHERE E.ID_LAYOUT_EXP IN (SELECT C.NUMERO FROM KOLVA.CLAUSULA_IN C"),
        QStringLiteral("                            WHERE C.CHAVE = 99)"),
        QStringLiteral(" ORDER BY E.ID_PACOTE_GRF"),
    };
}

// SELECIONADO and STATUS are no table columns; they exist so that the upload can keep each file's
// mark and result in the cached row.
QStringList Q_GrfItem()
{
    return {
        QStringLiteral("SELECT 1 AS SELECIONADO, G.ID_ARQUIVOS_GRF, G.NOME_ARQUIVO,"),
        QStringLiteral("       LPAD(' ', 254) AS STATUS, P.DESCRICAO AS DESCRICAO_PACOTE"),
        QStringLiteral("  FROM KOLVA_PCP.ARQUIVOS_GRF G"),
        QStringLiteral("  JOIN KOLVA_PCP.PACOTE_GRF P ON P.ID_PACOTE_GRF = G.ID_PACOTE_GRF"),
        QStringLiteral(" WHERE G.ID_PACOTE_GRF IN (SELECT C.NUMERO FROM KOLVA.CLAUSULA_IN C"),
        QStringLiteral("                            WHERE C.CHAVE = 1)"),
        // the file's key keeps the files of one package in a steady order
        QStringLiteral(" ORDER BY G.ID_PACOTE_GRF, G.ID_ARQUIVOS_GRF"),
    };
}

QStringList Q_ArqGRF()
{
    return {
        QStringLiteral("SELECT G.ARQUIVO"),
        QStringLiteral("  FROM KOLVA_PCP.ARQUIVOS_GRF G"),
        QStringLiteral(" WHERE G.ID_ARQUIVOS_GRF = :ID_ARQUIVOS_GRF"),
    };
}

// clock_timestamp() gives the moment the statement runs, where now() would give the start of the
// transaction; the cast to timestamp(0) rounds it to whole seconds.
QStringList InsereHistorico()
{
    return {
        QStringLiteral("insert into kolva_pcp.arquivos_grf_impressao"),
        QStringLiteral("  (id_arquivos_grf_impressao, id_arquivos_grf, descricao_pacote,"),
        QStringLiteral("   nome_arquivo, data_impressao, usuario_impressao, estacao_trabalho,"),
        QStringLiteral("   porta_impressao)"),
        QStringLiteral("values"),
        QStringLiteral("  (nextval('kolva_pcp.sq_arquivos_grf_impressao'), :ID_ARQUIVOS_GRF,"),
        QStringLiteral("   :DESCRICAO_PACOTE, :NOME_ARQUIVO, clock_timestamp()::timestamp(0),"),
        QStringLiteral("   trim(current_user), :ESTACAO_TRABALHO, :PORTA_IMPRESSAO)"),
    };
}

} // namespace labels::graphics::sql
