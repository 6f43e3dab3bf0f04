/*
 * Holds the SQL texts of the weighing report as constants. One column list and one joined,
 * filtered source are shared by the detail and the synthetic statement, so both split an order
 * into the same lines. The weights and the three sums read the weighings table directly, narrowed
 * by keys that a detail line carries. The shared fragments must stay above the statements
 * concatenated from them, because constants of one source file are initialised in the order they
 * are defined.
 */
#include "labels/WeighingReportStatements.h"

namespace labels::relatorio {
namespace {

// The order's weighings with their product, order, origin, species and quality. A weighing
// without a species reads as species 0.
const QString kOrigem = QStringLiteral(
    "  FROM KOLVA_PEC.PESAGEM_DESOSSA PESD\n"
    "  JOIN KOLVA_VEN.PRODUTO PROD ON PROD.SEQUENCIAL_PRODUTO = PESD.SEQUENCIAL_PRODUTO\n"
    "  JOIN KOLVA_PCP.ORDEM_PRODUCAO ORDP ON ORDP.ID_ORDEM_PRODUCAO = PESD.ID_ORDEM_PRODUCAO\n"
    "  JOIN KOLVA_PCP.PROCEDENCIA PROC ON PROC.ID_PROCEDENCIA = ORDP.ID_PROCEDENCIA\n"
    "  LEFT JOIN KOLVA_PEC.ESPECIE_GADO ESP ON ESP.ID_ESPECIE_GADO = PESD.ID_ESPECIE_GADO\n"
    "  LEFT JOIN KOLVA_PEC.QUALIDADE_CARCACA QUAL\n"
    "         ON QUAL.ID_QUALIDADE_CARCACA = PESD.ID_QUALIDADE_CARCACA\n"
    " WHERE ORDP.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND ORDP.DATA = CAST(:DATA_DESOSSA AS date)\n"
    "   AND ORDP.ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO\n");

// Without the quality break both quality columns collapse to 0 and '', so weighings that differ in
// nothing but quality fall into one line: a product weighed with qualities 1 and 2 gives two lines
// when :QUEBRA_QUALIDADE is 1 and one line when it is 0. Both must collapse together, or the
// description would still split the line.
const QString kColunas = QStringLiteral(
    "       ORDP.ID_ORDEM_PRODUCAO, ORDP.ID_PROCEDENCIA, ORDP.CODIGO_EMPRESA, ORDP.QUANTIDADE,\n"
    "       ORDP.PLACA, ORDP.NUMERO_CERTIFICADO, PROD.CODIGO_PRODUTO,\n"
    "       PROD.DESCRICAO DESCRICAO_PRODUTO, PROC.DESCRICAO DESCRICAO_PROCEDENCIA,\n"
    "       COALESCE(ESP.DESCRICAO, '') DESCRICAO_ESPECIE_GADO,\n"
    "       COALESCE(PESD.ID_ESPECIE_GADO, 0) ID_ESPECIE_GADO, PESD.SEQUENCIAL_PRODUTO,\n"
    "       CAST(:DATA_DESOSSA AS date) DATA,\n"
    "       CASE WHEN :QUEBRA_QUALIDADE = 1 THEN COALESCE(PESD.ID_QUALIDADE_CARCACA, 0)\n"
    "            ELSE 0 END ID_QUALIDADE_CARCACA,\n"
    "       CASE WHEN :QUEBRA_QUALIDADE = 1 THEN COALESCE(QUAL.DESCRICAO, '')\n"
    "            ELSE '' END DESCRICAO_QUALIDADE_CARCACA\n");

} // namespace

// The two tare columns stay out of the DISTINCT: with them, weighings of one product that
// differ in those tares would list the product's weights once per pair of tares.
const QString kRelatorio = QStringLiteral("SELECT DISTINCT /*PRG# 5108*/\n") + kColunas + kOrigem +
                           QStringLiteral(" ORDER BY ID_ESPECIE_GADO, CODIGO_PRODUTO,"
                                          " ID_QUALIDADE_CARCACA");

// Quality 0 lists every weight of the product when the report is not broken down by quality,
// and the weighings without a quality when it is.
const QString kPeso =
    QStringLiteral("SELECT /*PRG# 5108*/ PESD.PESO\n"
                   "  FROM KOLVA_PEC.PESAGEM_DESOSSA PESD\n"
                   " WHERE PESD.ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO\n"
                   "   AND COALESCE(PESD.ID_ESPECIE_GADO, 0) = :ID_ESPECIE_GADO\n"
                   "   AND PESD.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"
                   "   AND (:QUEBRA_QUALIDADE = 0\n"
                   "        OR COALESCE(PESD.ID_QUALIDADE_CARCACA, 0) = :ID_QUALIDADE_CARCACA)\n"
                   " ORDER BY PESD.NUMERO");

// Positions 14 and 15 in the GROUP BY are the two quality CASE columns, counted from the start of
// kColunas; a column added or removed before them there means renumbering here. The two aggregates
// follow the shared columns, as 16 and 17. COUNT(PESD.PESO) leaves out weighings whose weight is
// null.
const QString kRelatorioSintetico =
    QStringLiteral("SELECT /*PRG# 5108*/\n") + kColunas +
    QStringLiteral(",      COUNT(PESD.PESO) TOTAL_PECAS, SUM(PESD.PESO) TOTAL_PESO\n") + kOrigem +
    QStringLiteral(" GROUP BY ORDP.ID_ORDEM_PRODUCAO, ORDP.ID_PROCEDENCIA, ORDP.CODIGO_EMPRESA,\n"
                   "          ORDP.QUANTIDADE, ORDP.PLACA, ORDP.NUMERO_CERTIFICADO,\n"
                   "          PROD.CODIGO_PRODUTO, PROD.DESCRICAO, PROC.DESCRICAO,\n"
                   "          COALESCE(ESP.DESCRICAO, ''), COALESCE(PESD.ID_ESPECIE_GADO, 0),\n"
                   "          PESD.SEQUENCIAL_PRODUTO, 14, 15\n"
                   " ORDER BY ID_ESPECIE_GADO, CODIGO_PRODUTO, ID_QUALIDADE_CARCACA");

// The average tare adds the three tares of a weighing, a missing one as 0, and divides by the
// number of weighings: tares of 1.5 + 0.5 + 0 and 2 + 1 + 0.25 give 5.25 / 2 = 2.625. Quality is
// not filtered, so the sums cover the product across its qualities.
const QString kSomaProduto = QStringLiteral(
    "SELECT /*PRG# 5108*/ SUM(PESD.PESO) PESO, COUNT(*) QUANTIDADE,\n"
    "       ROUND(SUM(COALESCE(PESD.TARA_GANCHEIRA, 0) + COALESCE(PESD.TARA_CARRETILHA, 0)\n"
    "                 + COALESCE(PESD.TARA_BALANCIM, 0)) / COUNT(*), 3) TARA_MEDIA\n"
    "  FROM KOLVA_PEC.PESAGEM_DESOSSA PESD\n"
    " WHERE PESD.ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO\n"
    "   AND COALESCE(PESD.ID_ESPECIE_GADO, 0) = :ID_ESPECIE_GADO\n"
    "   AND PESD.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO");

// The species is compared through the same COALESCE as in the detail lines, which carry 0 for a
// weighing without one; a plain comparison with the null column would match none of those.
const QString kSomaEspecie =
    QStringLiteral("SELECT /*PRG# 5108*/ SUM(PESD.PESO) PESO, COUNT(*) QUANTIDADE\n"
                   "  FROM KOLVA_PEC.PESAGEM_DESOSSA PESD\n"
                   " WHERE PESD.ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO\n"
                   "   AND COALESCE(PESD.ID_ESPECIE_GADO, 0) = :ID_ESPECIE_GADO");

// An aggregate without GROUP BY gives one row even when the order has no weighings, with a count
// of 0 and a null weight.
const QString kSomaTotal =
    QStringLiteral("SELECT /*PRG# 5108*/ SUM(PESD.PESO) PESO, COUNT(*) QUANTIDADE\n"
                   "  FROM KOLVA_PEC.PESAGEM_DESOSSA PESD\n"
                   " WHERE PESD.ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO");

} // namespace labels::relatorio
