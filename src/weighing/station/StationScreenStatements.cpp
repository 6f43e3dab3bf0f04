/*
 * Supplies the SQL text behind the station's screen; nothing is executed here. Most statements are
 * fixed texts returned as lists of lines, with named parameters that the caller must bind. The lot
 * and product searches are instead assembled as one string from numeric ids, because their
 * conditions change with the installation's settings. Column names and aliases are the contract
 * with the code that reads the rows, so renaming one means changing its readers. The SQL is
 * PostgreSQL, with LATERAL joins and CLOCK_TIMESTAMP.
 */
#include "weighing/station/StationScreenStatements.h"

namespace weighing::station::sql {

namespace {

// Splits at the line breaks written in the literal, not at the source lines: adjacent pieces
// without "\n" between them form one SQL line. UTF-8 decoding is needed for accented aliases such
// as "Espécie".
QStringList linhas(const char *texto)
{
    return QString::fromUtf8(texto).split(u'\n');
}

// The eight product columns every branch of the product statement selects.
const char *const kColunasProduto =
    "P.FORMA_MOVIMENTACAO, P.SEQUENCIAL_PRODUTO, P.DESCRICAO, P.CODIGO_PRODUTO,"
    " P.TARA_CARRETILHA, P.TARA_GANCHEIRA, P.APURACAO_QUANTIDADE_EXPEDIDA, P.TARA_BALANCIM";

} // namespace

// Lists the started orders of one production line and day. ID_PROCESSO 0 means every process. With
// CONTROLA_PRODUCAO_TERMINAL at 1 an order must also be assigned to a scale of this terminal;
// EXISTS does that without repeating an order assigned to several scales.
QStringList Q_OrdemProducao()
{
    // The situation is computed in the inner query so that the outer WHERE can filter by its
    // alias. A table reported as 'Iniciada' whose history is neither 'A' nor 'E' becomes
    // 'Programada' and drops out. The COALESCE matters: with a null history NOT IN would yield
    // null, and the CASE would fall to ELSE and keep 'Iniciada'. The LATERAL part gives both
    // function results a name, so they can be used several times in the CASE.
    return linhas(
        "SELECT X.* FROM (\n"
        " SELECT SUBSTR('OP: ' || T.ID_TABELA_PCP || ' - ' ||\n"
        "        CASE WHEN P.SEQUENCIAL_PRODUTO IS NULL THEN COALESCE(T.DESCRICAO, '')\n"
        "             ELSE ' Produto: ' || P.CODIGO_PRODUTO || ' - ' ||\n"
        "                  COALESCE(P.DESCRICAO, T.DESCRICAO, '') END, 1, 200) DESCRICAO_OP,\n"
        "        O.ID_TABELA_PCP, O.SEQUENCIAL_PRODUTO, O.ID_ORDEM_PRODUCAO, P.CODIGO_PRODUTO,\n"
        "        O.ID_RECEPCAO_PRODUTO, O.CODIGO_UNIDADE_MEDIDA, P.FORMA_MOVIMENTACAO,\n"
        "        O.IGNORA_LEITURA_ETIQUETA, O.ID_RECEPCAO_ITEM_RASTREADO,\n"
        "        CASE WHEN S.SITUACAO = 'Iniciada' AND COALESCE(S.HISTORICO, ' ') NOT IN ('A', "
        "'E')\n"
        "             THEN 'Programada' ELSE S.SITUACAO END SITUACAO_TABELA_PCP\n"
        "   FROM KOLVA_PCP.ORDEM_PRODUCAO O\n"
        "   JOIN KOLVA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = O.ID_TABELA_PCP\n"
        "   JOIN KOLVA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO\n"
        "   LEFT JOIN KOLVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO\n"
        "   CROSS JOIN LATERAL (SELECT "
        "SUBSTR(KOLVA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP__SITUACAO_TABELA_PCP(\n"
        "                                  O.ID_TABELA_PCP), 1, 30) SITUACAO,\n"
        "                              "
        "SUBSTR(KOLVA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP__SITUACAO_HISTORICO(\n"
        "                                  O.ID_TABELA_PCP), 1, 1) HISTORICO) S\n"
        "  WHERE T.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO\n"
        "    AND O.DATA = :DATA_DESOSSA\n"
        "    AND (:ID_PROCESSO = 0 OR COALESCE(O.ID_PROCESSO, 0) = :ID_PROCESSO)\n"
        "    AND (L.TIPO_PROCESSO <> 'T' OR T.OPERACAO = 'R')\n"
        "    AND (:CONTROLA_PRODUCAO_TERMINAL <> 1 OR EXISTS (\n"
        "         SELECT 1 FROM KOLVA_PCP.ORDEM_PRODUCAO_TERMINAL OPT\n"
        "           JOIN KOLVA_PCP.PARAMETRO_BALANCA PB\n"
        "             ON PB.ID_PARAMETRO_BALANCA = OPT.ID_PARAMETRO_BALANCA\n"
        "          WHERE OPT.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO\n"
        "            AND PB.ESTACAO = CAST(:TERMINAL AS VARCHAR)))\n"
        ") X\n"
        " WHERE X.SITUACAO_TABELA_PCP = 'Iniciada'\n"
        " ORDER BY X.ID_ORDEM_PRODUCAO");
}

// The weighing list of one order, highest NUMERO first. ID_LOCAL_PRODUCAO 0 shows every place;
// with another value, weighings without a place are left out, because their null counts as 0.
QStringList Q_Principal()
{
    // Species, lot, grading and quality are LEFT JOINs, so a piece weighed without them still
    // appears; the product is required. Quoted aliases keep their case and accents, and a reader
    // has to ask for exactly "Espécie" or "Peso".
    return linhas(
        "SELECT E.DESCRICAO \"Espécie\", PD.NUMERO, PD.PESO \"Peso\", TG.SIGLA,\n"
        "       TG.DESCRICAO \"Tipificação\", QC.DESCRICAO \"Qualidade\", PD.ID_LOCAL_PRODUCAO,\n"
        "       PD.ID_PESAGEM_DESOSSA, PD.ID_ORDEM_PRODUCAO, PD.ID_QUALIDADE_CARCACA,\n"
        "       PD.ID_TIPIFICACAO_GADO, PD.ID_ESPECIE_GADO, PD.USUARIO, PD.SEQUENCIAL_PRODUTO,\n"
        "       P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO, PD.ID_PARAMETRO_LOTE,\n"
        "       PL.NUMERO_LOTE, PL.DESCRICAO DESCRICAO_LOTE, PD.DATA_MOVIMENTO, PD.FORMA_ENTRADA,\n"
        "       PD.ETIQUETA_RASTREABILIDADE, PD.ID_RECIPIENTE_INDUSTRIAL, PD.PESO_RECIPIENTE,\n"
        "       PD.QTDE_VARA, PD.TARA_TOTAL_VARA, PD.TARA_BALANCIM\n"
        "  FROM KOLVA_PEC.PESAGEM_DESOSSA PD\n"
        "  JOIN KOLVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = PD.SEQUENCIAL_PRODUTO\n"
        "  LEFT JOIN KOLVA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = PD.ID_ESPECIE_GADO\n"
        "  LEFT JOIN KOLVA_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = PD.ID_PARAMETRO_LOTE\n"
        "  LEFT JOIN KOLVA_PEC.TIPIFICACAO_GADO TG ON TG.ID_TIPIFICACAO_GADO = "
        "PD.ID_TIPIFICACAO_GADO\n"
        "  LEFT JOIN KOLVA_PEC.QUALIDADE_CARCACA QC ON QC.ID_QUALIDADE_CARCACA = "
        "PD.ID_QUALIDADE_CARCACA\n"
        " WHERE PD.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO\n"
        "   AND (:ID_LOCAL_PRODUCAO = 0 OR COALESCE(PD.ID_LOCAL_PRODUCAO, 0) = "
        ":ID_LOCAL_PRODUCAO)\n"
        " ORDER BY PD.NUMERO DESC");
}

// Computes planned, registered and remaining amounts for the order's table, the product and the
// day in one pass. The result has one row per unit found in the product block, with the table and
// day figures repeated on each, so those must not be added up across rows. BASE guarantees at
// least one row, with zeros and 'PC', when no block has data. Remaining amounts can be negative:
// 200 planned and 230 registered gives -30.
QStringList Q_Total()
{
    // TABELAS uses UNION so that the current table is not counted twice when it is also one of the
    // day's. Weighings are summed per order in the LATERAL part before any other sum, which keeps
    // planned quantities from being multiplied by the number of pieces. CALCULO brings units
    // together: with a gross weight of 20, an order of 500 KG is 500 kg and 25 pieces, and one of
    // 10 UN is 200 kg and 10 pieces. NULLIF turns a zero gross weight into null instead of a
    // division error, and each HAVING removes a block with nothing planned.
    return linhas(
        "WITH TABELAS AS (\n"
        "  SELECT ID_TABELA_PCP FROM KOLVA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = :ID_TABELA_PCP\n"
        "  UNION\n"
        "  SELECT ID_TABELA_PCP FROM KOLVA_PCP.TABELA_PCP\n"
        "   WHERE ORIGEM = 'P' AND DATA_PROGRAMACAO = :DATA_PRODUCAO\n"
        "), ORDENS AS (\n"
        "  SELECT O.ID_ORDEM_PRODUCAO, O.ID_TABELA_PCP, T.ORIGEM, T.DATA_PROGRAMACAO,\n"
        "         COALESCE(L.PERMITIR_SUBST_MP_ENT_PROD, 0) SUBSTITUI, P.CODIGO_PRODUTO,\n"
        "         COALESCE(O.CODIGO_UNIDADE_MEDIDA, 'UN') UNIDADE,\n"
        "         COALESCE(O.QUANTIDADE, 0) QUANTIDADE, COALESCE(P.PESO_BRUTO, 1) PESO_BRUTO,\n"
        "         R.QTDE_REGISTRADA, R.PESO_REGISTRADO\n"
        "    FROM TABELAS X\n"
        "    JOIN KOLVA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = X.ID_TABELA_PCP\n"
        "    JOIN KOLVA_PCP.ORDEM_PRODUCAO O ON O.ID_TABELA_PCP = T.ID_TABELA_PCP\n"
        "    LEFT JOIN KOLVA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO\n"
        "    LEFT JOIN KOLVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO\n"
        "    CROSS JOIN LATERAL (\n"
        "      SELECT COUNT(*) QTDE_REGISTRADA, COALESCE(SUM(PD.PESO), 0) PESO_REGISTRADO\n"
        "        FROM KOLVA_PEC.PESAGEM_DESOSSA PD\n"
        "       WHERE PD.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO) R\n"
        "), CALCULO AS (\n"
        "  SELECT C.*,\n"
        "         ROUND(CASE WHEN C.UNIDADE = 'KG' THEN C.QUANTIDADE\n"
        "                    ELSE C.QUANTIDADE * C.PESO_BRUTO END, 3) PESO_A_PRODUZIR,\n"
        "         ROUND(CASE WHEN C.UNIDADE = 'KG' THEN C.QUANTIDADE / NULLIF(C.PESO_BRUTO, 0)\n"
        "                    ELSE C.QUANTIDADE END, 3) QTDE_A_PRODUZIR\n"
        "    FROM ORDENS C\n"
        "), OP AS (\n"
        "  SELECT SUM(QTDE_REGISTRADA) QTDE_REG, SUM(PESO_REGISTRADO) PESO_REG,\n"
        "         SUM(QTDE_A_PRODUZIR) QTDE_PROD, SUM(PESO_A_PRODUZIR) PESO_PROD\n"
        "    FROM CALCULO\n"
        "   WHERE ID_TABELA_PCP = :ID_TABELA_PCP AND COALESCE(ORIGEM, ' ') <> 'I'\n"
        "  HAVING SUM(QTDE_A_PRODUZIR) > 0\n"
        "), PRODUTO AS (\n"
        "  SELECT UPPER(UNIDADE) UNIDADE, SUM(QTDE_REGISTRADA) QTDE_REG,\n"
        "         SUM(PESO_REGISTRADO) PESO_REG,\n"
        "         SUM(CASE WHEN ORIGEM = 'I' THEN 0 ELSE QTDE_A_PRODUZIR END) QTDE_PROD,\n"
        "         SUM(CASE WHEN ORIGEM = 'I' THEN QUANTIDADE ELSE PESO_A_PRODUZIR END) PESO_PROD\n"
        "    FROM CALCULO\n"
        "   WHERE ID_TABELA_PCP = :ID_TABELA_PCP\n"
        "     AND ((SUBSTITUI = 0 AND CODIGO_PRODUTO = :CODIGO_PRODUTO)\n"
        "       OR (SUBSTITUI = 1 AND (:CODIGO_PRODUTO_PRINCIPAL = 0\n"
        "                              OR CODIGO_PRODUTO = :CODIGO_PRODUTO_PRINCIPAL)))\n"
        "   GROUP BY UPPER(UNIDADE)\n"
        "  HAVING SUM(CASE WHEN ORIGEM = 'I' THEN QUANTIDADE ELSE PESO_A_PRODUZIR END) > 0\n"
        "), DIA AS (\n"
        "  SELECT SUM(QTDE_REGISTRADA) QTDE_REG, SUM(PESO_REGISTRADO) PESO_REG,\n"
        "         SUM(QTDE_A_PRODUZIR) QTDE_PROD, SUM(PESO_A_PRODUZIR) PESO_PROD\n"
        "    FROM CALCULO\n"
        "   WHERE ORIGEM = 'P' AND DATA_PROGRAMACAO = :DATA_PRODUCAO\n"
        "     AND COALESCE(CAST(:TIPO_LINHA AS VARCHAR), ' ') <> 'I'\n"
        "  HAVING SUM(PESO_A_PRODUZIR) > 0\n"
        ")\n"
        "SELECT COALESCE(OP.QTDE_REG, 0) QTDE_REGISTRADA_OP, COALESCE(OP.PESO_REG, 0) "
        "PESO_REGISTRADO_OP,\n"
        "       COALESCE(OP.QTDE_PROD, 0) QTDE_A_PRODUZIR_OP, COALESCE(OP.PESO_PROD, 0) "
        "PESO_A_PRODUZIR_OP,\n"
        "       COALESCE(OP.QTDE_PROD, 0) - COALESCE(OP.QTDE_REG, 0) QTDE_RESTANTE_OP,\n"
        "       COALESCE(OP.PESO_PROD, 0) - COALESCE(OP.PESO_REG, 0) PESO_RESTANTE_OP,\n"
        "       'PC' UNIDADE_REGISTRADA_OP,\n"
        "       COALESCE(PR.QTDE_REG, 0) QTDE_REGISTRADA_PRODUTO,\n"
        "       COALESCE(PR.PESO_REG, 0) PESO_REGISTRADO_PRODUTO,\n"
        "       COALESCE(PR.QTDE_PROD, 0) QTDE_A_PRODUZIR_PRODUTO,\n"
        "       COALESCE(PR.PESO_PROD, 0) PESO_A_PRODUZIR_PRODUTO,\n"
        "       COALESCE(PR.QTDE_PROD, 0) - COALESCE(PR.QTDE_REG, 0) QTDE_RESTANTE_PRODUTO,\n"
        "       COALESCE(PR.PESO_PROD, 0) - COALESCE(PR.PESO_REG, 0) PESO_RESTANTE_PRODUTO,\n"
        "       COALESCE(PR.UNIDADE, 'PC') UNIDADE_REGISTRADA_PRODUTO,\n"
        "       COALESCE(DIA.QTDE_REG, 0) QTDE_REGISTRADA_DIA, COALESCE(DIA.PESO_REG, 0) "
        "PESO_REGISTRADO_DIA,\n"
        "       COALESCE(DIA.QTDE_PROD, 0) QTDE_A_PRODUZIR_DIA, COALESCE(DIA.PESO_PROD, 0) "
        "PESO_A_PRODUZIR_DIA,\n"
        "       COALESCE(DIA.QTDE_PROD, 0) - COALESCE(DIA.QTDE_REG, 0) QTDE_RESTANTE_DIA,\n"
        "       COALESCE(DIA.PESO_PROD, 0) - COALESCE(DIA.PESO_REG, 0) PESO_RESTANTE_DIA,\n"
        "       'PC' UNIDADE_REGISTRADA_DIA,\n"
        "       COALESCE(PR.PESO_PROD, 0) - COALESCE(PR.PESO_REG, 0) RESTANTES\n"
        "  FROM (SELECT 1 UM) BASE\n"
        "  LEFT JOIN OP ON TRUE\n"
        "  LEFT JOIN PRODUTO PR ON TRUE\n"
        "  LEFT JOIN DIA ON TRUE\n"
        " ORDER BY PR.UNIDADE");
}

// Lists the species the user may weigh, reached through the lots: some lot of the company must be
// linked to both the user and the species. The lot must also belong to the order's family, unless
// UTILIZA_RENDIMENTO is off or the origin is 'T'. EXISTS keeps a species to one row however many
// lots lead to it.
QStringList Q_Especie()
{
    return linhas(
        "SELECT E.ID_ESPECIE_GADO, E.DESCRICAO\n"
        "  FROM KOLVA_PEC.ESPECIE_GADO E\n"
        " WHERE EXISTS (\n"
        "   SELECT 1 FROM KOLVA_PCP.PARAMETRO_LOTE PL\n"
        "     JOIN KOLVA_PCP.PARAMETRO_LOTE_USUARIO PLU ON PLU.ID_PARAMETRO_LOTE = "
        "PL.ID_PARAMETRO_LOTE\n"
        "     JOIN KOLVA_PCP.PARAMETRO_LOTE_ESPECIE PLE ON PLE.ID_PARAMETRO_LOTE = "
        "PL.ID_PARAMETRO_LOTE\n"
        "    WHERE PLE.ID_ESPECIE_GADO = E.ID_ESPECIE_GADO\n"
        "      AND PLU.USUARIO = TRIM(CAST(:USUARIO AS VARCHAR))\n"
        "      AND PL.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "      AND (EXISTS (SELECT 1 FROM KOLVA_PCP.FAMILIA_LOTE FL\n"
        "                    WHERE FL.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE\n"
        "                      AND FL.ID_FAMILIA = :FAMILIA)\n"
        "           OR COALESCE((SELECT C.UTILIZA_RENDIMENTO FROM KOLVA.CONFIG_KOLVA C), 0) = 0\n"
        "           OR CAST(:ORIGEM AS VARCHAR) = 'T'))\n"
        " ORDER BY E.DESCRICAO");
}

QStringList Q_SiglaTipificacao()
{
    return linhas("SELECT ID_TIPIFICACAO_GADO, DESCRICAO, DESCONTO, SIGLA\n"
                  "  FROM KOLVA_PEC.TIPIFICACAO_GADO ORDER BY DESCRICAO");
}

QStringList Q_QualidadeCarcaca()
{
    return linhas("SELECT ID_QUALIDADE_CARCACA, DESCRICAO\n"
                  "  FROM KOLVA_PEC.QUALIDADE_CARCACA ORDER BY DESCRICAO");
}

// Null permissions come back as 0, meaning not granted. A user without an employee record gives no
// row at all, which the caller has to handle apart from a row of zeros.
QStringList Q_Funcionario()
{
    return linhas(
        "SELECT COALESCE(F.PERMITE_PESAGEM_DESOSSA_MANUAL, 0) PERMITE_PESAGEM_DESOSSA_MANUAL,\n"
        "       COALESCE(F.PERMITIR_PESAGEM_DESOSSA_AUT, 0) PERMITIR_PESAGEM_DESOSSA_AUT,\n"
        "       COALESCE(F.PESAGEM_DESOSSA_MANUAL, 0) PESAGEM_DESOSSA_MANUAL,\n"
        "       COALESCE(F.PESAGEM_DESOSSA_LEITOR, 0) PESAGEM_DESOSSA_LEITOR\n"
        "  FROM KOLVA_RH.FUNCIONARIO F\n"
        " WHERE F.USERNAME = TRIM(CAST(:USUARIO AS VARCHAR))");
}

// Both times are zero-padded "HH24:MI" text, so comparing them as text follows the clock: '05:30'
// comes before '14:05'. CLOCK_TIMESTAMP gives the real time on the server even inside a long
// transaction, where NOW() would stay at its start. The LEFT JOIN keeps the parameters when no
// quartering movement is set.
QStringList Q_Parametros()
{
    return linhas(
        "SELECT TO_CHAR(C.HORA_INICIO_DIA, 'HH24:MI') HORA_INICIO_DIA,\n"
        "       TO_CHAR(CLOCK_TIMESTAMP(), 'HH24:MI') HORA_TRANSACAO,\n"
        "       C.LIMITE_PESO_MINIMO, C.LIMITE_PESO_MAXIMO, C.PECAS_MAXIMA_GANCHEIRA,\n"
        "       C.TIPO_MOV_QUARTEIO_ENTRADA, TM.ESPECIE_RELACIONADA ESPECIE_RELACIONADA_QUARTEIO,\n"
        "       C.UTILIZA_QUEBRA_FRIO_DESOSSA, C.DATA_ABATE_MERCADO_DESTINO,\n"
        "       C.EXIGE_PRODUTO_MATERIA_PRIMA_OP\n"
        "  FROM KOLVA_PCP.PARAMETROS C\n"
        "  LEFT JOIN KOLVA_MAT.TIPO_MOVIMENTACAO TM\n"
        "    ON TM.CODIGO_TIPO_MOVIMENTACAO = C.TIPO_MOV_QUARTEIO_ENTRADA\n"
        " WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// The LEFT JOIN returns the company's row even when no return warehouse is configured; the
// warehouse columns are then null.
QStringList Q_ParametrosVendas()
{
    return linhas("SELECT PV.ALMOXARIFADO_DEVOLUCAO, A.DESCRICAO, A.DEVOLUCAO\n"
                  "  FROM KOLVA_VEN.PARAMETROS PV\n"
                  "  LEFT JOIN KOLVA_MAT.ALMOXARIFADO A\n"
                  "    ON A.CODIGO_ALMOXARIFADO = PV.ALMOXARIFADO_DEVOLUCAO\n"
                  " WHERE PV.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// Takes every column of the label-number parameters, so a column added to that table reaches the
// caller without a change here. SIF comes from the company and may be null.
QStringList Q_ParametroNumeroEtiqueta()
{
    return linhas("SELECT PNE.*, E.SIF\n"
                  "  FROM KOLVA_PCP.PARAMETRO_NUMERO_ETIQUETA PNE\n"
                  "  LEFT JOIN KOLVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = PNE.CODIGO_EMPRESA\n"
                  " WHERE PNE.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// An address whose ATIVO is null counts as active; an explicit value other than 1 hides it.
QStringList Q_Enderecamento()
{
    return linhas("SELECT ID_ENDERECO_ALMOXARIFADO, DESCRICAO\n"
                  "  FROM KOLVA_MAT.ENDERECO_ALMOXARIFADO\n"
                  " WHERE CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO AND COALESCE(ATIVO, 1) = 1\n"
                  " ORDER BY DESCRICAO");
}

QStringList Q_RecipienteIndustrial()
{
    return linhas("SELECT CODIGO, DESCRICAO, PESO, ID_RECIPIENTE_INDUSTRIAL\n"
                  "  FROM KOLVA_PCP.RECIPIENTE_INDUSTRIAL ORDER BY CODIGO");
}

// Finds a lot by its number within the company, without looking at the user, species or family.
// LoteDaFamilia returns the same two columns, so a caller can switch between them and read the row
// the same way.
QStringList LotePorNumero()
{
    return linhas("SELECT ID_PARAMETRO_LOTE, DESCRICAO FROM KOLVA_PCP.PARAMETRO_LOTE\n"
                  " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND NUMERO_LOTE = :NUMERO_LOTE");
}

// The same lookup limited to lots tied to the family. No row can mean an unknown number or a lot
// of another family; the statement does not tell which.
QStringList LoteDaFamilia()
{
    return linhas("SELECT PL.ID_PARAMETRO_LOTE, PL.DESCRICAO FROM KOLVA_PCP.PARAMETRO_LOTE PL\n"
                  " WHERE PL.CODIGO_EMPRESA = :CODIGO_EMPRESA AND PL.NUMERO_LOTE = :NUMERO_LOTE\n"
                  "   AND EXISTS (SELECT 1 FROM KOLVA_PCP.FAMILIA_LOTE FL\n"
                  "                WHERE FL.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE\n"
                  "                  AND FL.ID_FAMILIA = :ID_FAMILIA)");
}

// Builds the lot search with the ids written into the text, so nothing is left to bind. The user
// is the database session's CURRENT_USER, whereas Q_Especie receives its user as a parameter. The
// species condition is unconditional: there is no value that means any species.
QString Q_Lote(qint64 codigoEmpresa, qint64 idEspecie, qint64 idFamilia)
{
    QString texto =
        QStringLiteral(
            "SELECT PL.NUMERO_LOTE \"Número Lote\", PL.DESCRICAO \"Descrição\",\n"
            "       PL.CODIGO_EMPRESA \"Empresa\", PL.ORIGEM \"Origem\", PL.OPERACAO \"Operação\"\n"
            "  FROM KOLVA_PCP.PARAMETRO_LOTE PL\n"
            " WHERE PL.CODIGO_EMPRESA = %1\n"
            "   AND EXISTS (SELECT 1 FROM KOLVA_PCP.PARAMETRO_LOTE_USUARIO U\n"
            "                WHERE U.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE\n"
            "                  AND U.USUARIO = TRIM(CURRENT_USER))\n"
            "   AND EXISTS (SELECT 1 FROM KOLVA_PCP.PARAMETRO_LOTE_ESPECIE E\n"
            "                WHERE E.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE\n"
            "                  AND E.ID_ESPECIE_GADO = %2)")
            .arg(codigoEmpresa)
            .arg(idEspecie);
    // A family of 0 or less means no family limit. The condition can simply be appended because
    // the base text ends inside its WHERE clause.
    if (idFamilia > 0)
        texto +=
            QStringLiteral("\n   AND EXISTS (SELECT 1 FROM KOLVA_PCP.FAMILIA_LOTE FL\n"
                           "                WHERE FL.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE\n"
                           "                  AND FL.ID_FAMILIA = %1)")
                .arg(idFamilia);
    return texto;
}

// The company's tares come as stored and may be null, unlike those of ProdutoTaras.
QStringList TarasFixas()
{
    return linhas("SELECT TARA_FIXA_DESOSSA, TARA_CARRETILHA, TARA_GANCHEIRA\n"
                  "  FROM KOLVA_PCP.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// Missing tares are returned as 0, so the caller can add them without testing for null. An unknown
// product still gives no row.
QStringList ProdutoTaras()
{
    return linhas(
        "SELECT COALESCE(UTILIZA_RECIPIENTE_INDUSTRIAL, 0) UTILIZA_RECIPIENTE_INDUSTRIAL,\n"
        "       COALESCE(TARA_VARA, 0) TARA_VARA, COALESCE(TARA_GANCHEIRA, 0) TARA_GANCHEIRA,\n"
        "       COALESCE(TARA_BALANCIM, 0) TARA_BALANCIM,\n"
        "       COALESCE(TARA_CARRETILHA, 0) TARA_CARRETILHA\n"
        "  FROM KOLVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO");
}

// Finds the container and rod count of the latest weighing of this product today, to be offered
// again. It looks across the orders of the whole line, not just the current one. "Today" starts at
// midnight on the database server, and the highest id counts as the latest.
QStringList UltimoRecipiente()
{
    return linhas(
        "SELECT PD.ID_RECIPIENTE_INDUSTRIAL, PD.QTDE_VARA\n"
        "  FROM KOLVA_PEC.PESAGEM_DESOSSA PD\n"
        "  JOIN KOLVA_PCP.ORDEM_PRODUCAO O ON O.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO\n"
        "  JOIN KOLVA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = O.ID_TABELA_PCP\n"
        "  JOIN KOLVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = PD.SEQUENCIAL_PRODUTO\n"
        " WHERE PD.DATA_MOVIMENTO >= CLOCK_TIMESTAMP()::DATE\n"
        "   AND T.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO\n"
        "   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
        " ORDER BY PD.ID_PESAGEM_DESOSSA DESC LIMIT 1");
}

// MAX without GROUP BY returns one row even when nothing matches, so the caller must test
// ID_TABELA_PCP for null, not for an empty result. An active table is one with an 'A' history
// entry still without an end; if there are several, the highest id wins.
QStringList OpTendalAtiva()
{
    return linhas("SELECT MAX(H.ID_TABELA_PCP) ID_TABELA_PCP\n"
                  "  FROM KOLVA_PCP.HISTORICO_HORAS_TABELA_PCP H\n"
                  "  JOIN KOLVA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = H.ID_TABELA_PCP\n"
                  "  JOIN KOLVA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO\n"
                  " WHERE H.SITUACAO = 'A' AND H.DATA_FIM IS NULL AND T.ORIGEM = 'T'\n"
                  "   AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// A procedure call, so there are no rows to read. The pallet is the one bound value; the second
// argument is fixed in the text.
QStringList DesmontarPallet()
{
    return linhas("CALL KOLVA_PCP.PKG_PALLET__DESMONTAR_PALLET(:ID_PALLET, 1)");
}

// ID_FAMILIA 0 switches the family test off. With a family given, an empty result covers both an
// unknown code and a product outside the family.
QStringList DescricaoProduto()
{
    return linhas("SELECT P.DESCRICAO FROM KOLVA_VEN.PRODUTO P\n"
                  " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
                  "   AND (:ID_FAMILIA = 0 OR P.CODIGO_MATERIAL IN (\n"
                  "        SELECT FM.CODIGO_MATERIAL FROM KOLVA_PCP.FAMILIA_MATERIA_PRIMA FM\n"
                  "         WHERE FM.ID_FAMILIA = :ID_FAMILIA))");
}

// Builds the search for the products an order accepts as a UNION of branches chosen by the filter.
// The building blocks are prepared first and then combined by the stock-control version. An empty
// string means that this installation has no search; checaProduto then accepts any registered
// product.
QString buscaProduto(const ProductFilter &f)
{
    const QString tabela = QString::number(f.idTabelaPcp);
    const QString produtoOrdem = QString::number(f.codigoProdutoOrdem);
    const QString familia = QString::number(f.idFamilia);
    // Every branch starts from this text, because UNION needs the same columns in the same order.
    // It ends at WHERE, so each branch must supply a condition.
    const QString base = QStringLiteral("SELECT %1 FROM KOLVA_VEN.PRODUTO P WHERE ")
                             .arg(QLatin1String(kColunasProduto));
    const QString daFamilia =
        QStringLiteral("P.CODIGO_MATERIAL IN (SELECT FM.CODIGO_MATERIAL"
                       " FROM KOLVA_PCP.FAMILIA_MATERIA_PRIMA FM WHERE FM.ID_FAMILIA = %1)")
            .arg(familia);
    // A condition without its SELECT, so it can stand alone or be added to the family condition.
    // The product must be the order's chosen one and also belong to an order of this table.
    const QString produtoDaOp =
        QStringLiteral(
            "P.CODIGO_PRODUTO = %1 AND EXISTS (SELECT 1 FROM KOLVA_PCP.ORDEM_PRODUCAO O"
            " WHERE O.ID_TABELA_PCP = %2 AND O.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)")
            .arg(produtoOrdem, tabela);
    // Accepts a product made of exactly one component when that component is what the table
    // produces. The count excludes products with several components, and those flagged
    // ROMANEIO_COMPOSICAO are left out.
    const QString composicao =
        base +
        QStringLiteral(
            "(SELECT COUNT(*) FROM KOLVA_VEN.COMPOSICAO C"
            " WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO) = 1"
            " AND COALESCE(P.ROMANEIO_COMPOSICAO, 0) = 0"
            " AND EXISTS (SELECT 1 FROM KOLVA_VEN.COMPOSICAO C"
            " JOIN KOLVA_PCP.ORDEM_PRODUCAO O ON O.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO"
            " WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND O.ID_TABELA_PCP = %1)")
            .arg(tabela);
    // Follows the technical sheets of the table's products to the items that allow a change in
    // production, keeps the item whose material is that of the order's product, and accepts
    // products of the materials listed as its substitutes.
    const QString substituto =
        base +
        QStringLiteral(
            "P.CODIGO_MATERIAL IN (SELECT S.CODIGO_MATERIAL"
            " FROM KOLVA_PCP.FICHA_TECNICA_ITEM_SUB S"
            " JOIN KOLVA_PCP.FICHA_TECNICA_ITEM I ON I.ID_FICHA_TECNICA_ITEM = "
            "S.ID_FICHA_TECNICA_ITEM"
            " JOIN KOLVA_PCP.FICHA_TECNICA F ON F.ID_FICHA_TECNICA = I.ID_FICHA_TECNICA"
            " JOIN KOLVA_PCP.ITEM_TABELA_PCP IT ON IT.SEQUENCIAL_PRODUTO = F.SEQUENCIAL_PRODUTO"
            " JOIN KOLVA_VEN.PRODUTO PO ON PO.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
            " WHERE I.ALTERACAO_PRODUCAO = 1 AND IT.ID_TABELA_PCP = %1"
            " AND PO.CODIGO_PRODUTO = %2)")
            .arg(tabela, produtoOrdem);

    QStringList ramos;
    if (f.versaoControleEstoque == 2) {
        // Version 2 takes the products of the table's own orders and looks neither at the family
        // nor at the substitution settings.
        ramos << base +
                     QStringLiteral("P.SEQUENCIAL_PRODUTO IN (SELECT O.SEQUENCIAL_PRODUTO"
                                    " FROM KOLVA_PCP.ORDEM_PRODUCAO O WHERE O.ID_TABELA_PCP = %1)")
                         .arg(tabela);
        if (f.reclasProdutos == 1)
            ramos << composicao;
    } else if (f.versaoControleEstoque == 1 && f.utilizaRendimento == 1 && f.idFamilia > 0) {
        // The family decides here. When the order's raw material is required, the added condition
        // narrows the family to that one product.
        ramos << base + daFamilia +
                     (f.exigeMateriaPrimaOP == 1 ? QStringLiteral(" AND ") + produtoDaOp
                                                 : QString());
        if (f.reclasProdutos == 1)
            ramos << composicao;
        // Substitutes are added just when the raw material is required; without that rule the
        // first branch already admits the whole family.
        if (f.exigeMateriaPrimaOP == 1 && f.permitirSubstituicao == 1)
            ramos << substituto;
    } else if (f.versaoControleEstoque == 1 && f.exigeMateriaPrimaOP == 1) {
        // Reached when the raw material is required but yield control is off or the order has no
        // family. The order's product is then accepted without a family test.
        ramos << base + produtoDaOp;
        if (f.reclasProdutos == 1)
            ramos << composicao;
        // Unlike the branch above, a substitute must also belong to the family here. The condition
        // can be appended because substituto ends with a complete WHERE condition.
        if (f.permitirSubstituicao == 1)
            ramos << substituto + QStringLiteral(" AND ") + daFamilia;
    }
    // Happens for a version other than 1 or 2, or for version 1 with neither a usable family nor a
    // required raw material. Joining no branches would give an invalid statement.
    if (ramos.isEmpty())
        return QString();
    // The search window gets two columns with readable headings, while a check by code gets the
    // full set under the real column names.
    const QString lista =
        f.filtroPesquisa
            ? QStringLiteral("TMP.CODIGO_PRODUTO \"Código\", TMP.DESCRICAO \"Descrição\"")
            : QStringLiteral("TMP.*");
    // UNION already drops rows equal in all eight columns. DISTINCT is still needed for the
    // two-column form, where products differing in a hidden column could otherwise show as
    // repeated lines.
    return QStringLiteral("SELECT DISTINCT %1 FROM (\n%2\n) TMP")
        .arg(lista, ramos.join(QStringLiteral("\nUNION\n")));
}

} // namespace weighing::station::sql
