/*
 * Builds the PostgreSQL texts that read a station's device settings, list its scales and ports,
 * and store a port. Each function returns its statement as a list of lines with named placeholders
 * and runs nothing. Every line after the first begins with a space, so words stay apart however
 * the lines are joined. balancas() and portasBalancas() belong together: both take the port text
 * from kTextoPorta, filter by the same station and company and sort in the same collation, so that
 * their INDICE values agree. A change to any of these must be made in both.
 */
#include "devices/DeviceStatements.h"

namespace devices::sql {
namespace {

// A scale's port text: its serial port, else its address and TCP port.
const char *const kTextoPorta =
    "COALESCE(NULLIF(PBI.PORTA, ''), PBI.IP || COALESCE(':' || PBI.IP_PORTA::text, ''))";

} // namespace

// Starts from the station row and reaches the item and its model by LEFT JOIN, so a station
// without items still gives a row when the default is asked for. The PBI and B columns are then
// null: the shared columns fall back to P, ROTINA becomes 'G' and TAMANHO_BUFFER 0.
QStringList parametrizacaoPeriferico(bool itemPadrao)
{
    // COALESCE alone replaces only a null, so an empty FIM_STRING or a 0 in SLEEP on the item
    // still overrides the station's value. Where NULLIF is added, as for PARIDADE and PORTA, an
    // empty item text counts as missing too: an empty PORTA on the item and 'ttyS0' on the station
    // give 'ttyS0'.
    QStringList s{
        QStringLiteral("SELECT /*ROTINASBALANCA*/"),
        // the scale: item columns over the station's
        QStringLiteral("       COALESCE(PBI.ARMAZENA_BUFFER, P.ARMAZENA_BUFFER) ARMAZENA_BUFFER,"),
        QStringLiteral("       COALESCE(PBI.BITS_DADOS, P.BITS_DADOS) BITS_DADOS,"),
        QStringLiteral("       COALESCE(PBI.BITS_PARADA, P.BITS_PARADA) BITS_PARADA,"),
        QStringLiteral("       COALESCE(PBI.BITS_SEGUNDOS, P.BITS_SEGUNDOS) BITS_SEGUNDOS,"),
        QStringLiteral(
            "       COALESCE(NULLIF(PBI.CARACTER_ESTAB, ''), P.CARACTER_ESTAB) CARACTER_ESTAB,"),
        QStringLiteral(
            "       COALESCE(NULLIF(PBI.CARACTER_ZERADA, ''), P.CARACTER_ZERADA) CARACTER_ZERADA,"),
        QStringLiteral(
            "       COALESCE(PBI.CASAS_DECIMAIS_ARREDONDA_PESO, P.CASAS_DECIMAIS_ARREDONDA_PESO) "
            "CASAS_DECIMAIS_ARREDONDA_PESO,"),
        QStringLiteral(
            "       COALESCE(NULLIF(PBI.CONTROLE_FLUXO, ''), P.CONTROLE_FLUXO) CONTROLE_FLUXO,"),
        QStringLiteral("       COALESCE(PBI.FIM_STRING, P.FIM_STRING) FIM_STRING,"),
        QStringLiteral("       COALESCE(PBI.INICIO_STRING, P.INICIO_STRING) INICIO_STRING,"),
        QStringLiteral("       COALESCE(PBI.INTERVALO_PESO, P.INTERVALO_PESO) INTERVALO_PESO,"),
        QStringLiteral(
            "       COALESCE(NULLIF(PBI.MASCARA_STRING_PESO, ''), P.MASCARA_STRING_PESO) "
            "MASCARA_STRING_PESO,"),
        QStringLiteral("       COALESCE(PBI.NUMERO_DECIMAIS, P.NUMERO_DECIMAIS) NUMERO_DECIMAIS,"),
        QStringLiteral("       COALESCE(NULLIF(PBI.PARIDADE, ''), P.PARIDADE) PARIDADE,"),
        QStringLiteral("       COALESCE(NULLIF(PBI.PORTA, ''), P.PORTA) PORTA,"),
        QStringLiteral("       COALESCE(PBI.POSICOES_ESTAB, P.POSICOES_ESTAB) POSICOES_ESTAB,"),
        QStringLiteral("       COALESCE(PBI.POSICOES_PESO, P.POSICOES_PESO) POSICOES_PESO,"),
        QStringLiteral(
            "       COALESCE(PBI.QUANTIDADE_VERIFICACAO_PESO, P.QUANTIDADE_VERIFICACAO_PESO) "
            "QUANTIDADE_VERIFICACAO_PESO,"),
        QStringLiteral("       COALESCE(PBI.SLEEP, P.SLEEP) SLEEP,"),
        QStringLiteral("       COALESCE(PBI.TAMANHO_STRING, P.TAMANHO_STRING) TAMANHO_STRING,"),
        QStringLiteral(
            "       COALESCE(PBI.UTILIZA_ESTABILIZACAO_BALANCA, P.UTILIZA_ESTABILIZACAO_BALANCA) "
            "UTILIZA_ESTABILIZACAO_BALANCA,"),
        QStringLiteral(
            "       COALESCE(PBI.VARIACAO_VERIFICACAO_PESO, P.VARIACAO_VERIFICACAO_PESO) "
            "VARIACAO_VERIFICACAO_PESO,"),
        // the model
        QStringLiteral("       COALESCE(B.NOME_MODELO_BALANCA, P.BALANCA) NOME_MODELO_BALANCA,"),
        QStringLiteral("       COALESCE(B.ROTINA, 'G') ROTINA,"),
        QStringLiteral("       COALESCE(PBI.TAMANHO_BUFFER, 0) TAMANHO_BUFFER,"),
        QStringLiteral(
            "       COALESCE(PBI.FORMA_ENVIO_PESO, B.FORMA_ENVIO_PESO) FORMA_ENVIO_PESO,"),
        QStringLiteral(
            "       COALESCE(PBI.POSICAO_INICIO_SEQ_PESAGEM, B.POSICAO_INICIO_SEQ_PESAGEM) "
            "POSICAO_INICIO_SEQ_PESAGEM,"),
        QStringLiteral(
            "       COALESCE(PBI.TAMANHO_SEQ_PESAGEM, B.TAMANHO_SEQ_PESAGEM) TAMANHO_SEQ_PESAGEM,"),
        // the item alone
        QStringLiteral(
            "       PBI.COMANDO_LEITURA_BALANCA, PBI.PROTOCOLO_CAPTURA_PESO, PBI.COMUNICACAO,"),
        QStringLiteral("       PBI.ID_PARAMETRO_BALANCA_ITEM, PBI.DETECTAR_PORTA_SERIAL, PBI.IP, "
                       "PBI.IP_PORTA,"),
        // the station row alone
        QStringLiteral(
            "       P.UTILIZA_ESTABILIZACAO_BALANCAO, P.TERMINAL_DIF, P.ID_PARAMETRO_BALANCA,"),
        QStringLiteral(
            "       P.PORTA_LEITOR, P.TIPO_LEITOR, P.STRING_INICIO_LEITOR, P.STRING_FIM_LEITOR,"),
        QStringLiteral("       P.BITS_SEGUNDOS_LEITOR, P.BITS_DADOS_LEITOR, P.BITS_PARADA_LEITOR,"),
        QStringLiteral(
            "       P.PARIDADE_LEITOR, P.CONTROLE_FLUXO_LEITOR, P.ENVIAR_FEEDBACK_LEITOR_SERIAL,"),
        QStringLiteral("       P.ATIVA_LEITOR_2, P.PORTA_LEITOR_2, P.TIPO_LEITOR_2, "
                       "P.STRING_INICIO_LEITOR_2,"),
        QStringLiteral(
            "       P.STRING_FIM_LEITOR_2, P.BITS_SEGUNDOS_LEITOR_2, P.BITS_DADOS_LEITOR_2,"),
        QStringLiteral(
            "       P.BITS_PARADA_LEITOR_2, P.PARIDADE_LEITOR_2, P.CONTROLE_FLUXO_LEITOR_2,"),
        QStringLiteral("       P.ENV_FEEDBACK_LEITOR_SERIAL_2, P.TAMANHO_STRING_LEITOR_2,"),
        QStringLiteral("       P.PORTA_LEITOR_PH, P.TIPO_LEITOR_PH, P.BITS_SEGUNDOS_LEITOR_PH,"),
        QStringLiteral(
            "       P.BITS_DADOS_LEITOR_PH, P.BITS_PARADA_LEITOR_PH, P.PARIDADE_LEITOR_PH,"),
        QStringLiteral(
            "       P.CONTROLE_FLUXO_LEITOR_PH, P.UTILIZA_LEITOR_PH, P.STRING_INICIO_LEITOR_PH,"),
        QStringLiteral(
            "       P.STRING_FIM_LEITOR_PH, P.TAMANHO_MEDICAO_PH, P.POSICAO_INICIO_MEDICAO_PH,"),
        QStringLiteral("       P.NUMERO_DECIMAIS_MEDICAO_PH, P.TAMANHO_STRING_LEITOR_PH,"),
        QStringLiteral(
            "       P.USA_SPOOL_IMPRESSAO_ETIQUETA, P.TERMINAL_SEM_PORTA_SERIAL, P.UTILIZA_RFID,"),
        QStringLiteral("       P.EQUIP_CLAS_CONFIRMACAO_AUTO, P.EQUIP_CLAS_CARC_INI_STR, "
                       "P.EQUIP_CLAS_CARC_FIM_STR,"),
        QStringLiteral(
            "       P.EQUIP_CLAS_PORTA, P.EQUIP_CLAS_BITS_SEGUNDOS, P.EQUIP_CLAS_BITS_DADOS,"),
        QStringLiteral(
            "       P.EQUIP_CLAS_BITS_PARADA, P.EQUIP_CLAS_PARIDADE, P.EQUIP_CLAS_CONTROLE_FLUXO,"),
        QStringLiteral("       P.EQUIP_CLAS_INICIO_TOUCINHO, P.EQUIP_CLAS_TAMANHO_TOUCINHO,"),
        QStringLiteral("       P.EQUIP_CLAS_INICIO_LOMBO, P.EQUIP_CLAS_TAMANHO_LOMBO,"),
        QStringLiteral("       P.EQUIP_CLAS_INICIO_PCM, P.EQUIP_CLAS_TAMANHO_PCM,"),
        QStringLiteral(
            "       P.TROCAR_PROD_BALANCA_ZERADA, P.PORTA_IMPRESSORA_1, P.PORTA_IMPRESSORA_2"),
        QStringLiteral("  FROM KOLVA_PCP.PARAMETRO_BALANCA P"),
        QStringLiteral("  LEFT JOIN KOLVA_PCP.PARAMETRO_BALANCA_ITEM PBI"),
        QStringLiteral("    ON P.ID_PARAMETRO_BALANCA = PBI.ID_PARAMETRO_BALANCA"),
        QStringLiteral("  LEFT JOIN KOLVA_PCP.BALANCA B ON PBI.ID_BALANCA = B.ID_BALANCA"),
        QStringLiteral(" WHERE P.ESTACAO = :NOME_ESTACAO"),
        QStringLiteral("   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
    if (itemPadrao) {
        // A null PADRAO counts as default, which also lets through the row of a station without
        // items. The second condition is there to keep :ITEM_BALANCA in the text, so both forms
        // take the same three parameters. The value bound to it must not be null: NULL = NULL is
        // not true in SQL, and no row would come back.
        s << QStringLiteral("   AND COALESCE(PBI.PADRAO, 1) = 1")
          << QStringLiteral("   AND :ITEM_BALANCA = :ITEM_BALANCA");
    } else {
        // A condition on a PBI column drops the rows that the LEFT JOIN filled with nulls, so an
        // unknown item key gives no row rather than the station's values alone.
        s << QStringLiteral("   AND PBI.ID_PARAMETRO_BALANCA_ITEM = :ITEM_BALANCA");
    }
    return s;
}

// DENSE_RANK gives equal port texts the same number and leaves no gaps, and - 1 makes it start at
// 0: items on ttyS0, ttyS0 and ttyUSB0 get 0, 0 and 1. The rank is taken in the inner query,
// before the join to BALANCA drops items without a model; taken later, it could differ from
// portasBalancas(), which counts those items.
QStringList balancas()
{
    // INDICE ranks the port texts of all the station's items, the same list portasBalancas()
    // numbers, so that INDICE names the port component of the item's port.
    return {
        QStringLiteral(
            "SELECT TMP.DESCRICAO_BALANCA, TMP.ID_BALANCA, TMP.ID_PARAMETRO_BALANCA_ITEM,"),
        QStringLiteral("       TMP.PORTA, TMP.ID_PARAMETRO_BALANCA, TMP.PADRAO, TMP.INDICE"),
        QStringLiteral(
            "  FROM (SELECT PBI.DESCRICAO_BALANCA, PBI.ID_BALANCA, PBI.ID_PARAMETRO_BALANCA_ITEM,"),
        QStringLiteral("               ") + QLatin1String(kTextoPorta) + QStringLiteral(" PORTA,"),
        QStringLiteral("               PBI.ID_PARAMETRO_BALANCA, PBI.PADRAO,"),
        QStringLiteral("               DENSE_RANK() OVER (ORDER BY ") + QLatin1String(kTextoPorta) +
            QStringLiteral(" COLLATE \"C\") - 1 INDICE"),
        QStringLiteral("          FROM KOLVA_PCP.PARAMETRO_BALANCA_ITEM PBI"),
        QStringLiteral("          JOIN KOLVA_PCP.PARAMETRO_BALANCA PB"),
        QStringLiteral("            ON PB.ID_PARAMETRO_BALANCA = PBI.ID_PARAMETRO_BALANCA"),
        QStringLiteral("         WHERE PB.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("           AND PB.ESTACAO = :NOME_ESTACAO) TMP"),
        QStringLiteral("  JOIN KOLVA_PCP.BALANCA B ON B.ID_BALANCA = TMP.ID_BALANCA"),
        QStringLiteral(" ORDER BY TMP.PADRAO DESC, TMP.ID_PARAMETRO_BALANCA_ITEM"),
    };
}

// Items are reduced to one row per port text before numbering, so ROW_NUMBER here equals the
// DENSE_RANK of balancas(): items 7 and 4 on ttyS0 and item 9 on ttyUSB0 give (0, ttyS0, 4) and
// (1, ttyUSB0, 9). Items with neither port nor address have a null text and form one group, sorted
// last in both statements.
QStringList portasBalancas()
{
    // GROUP BY 1 means the computed text; GROUP BY PORTA would mean the table's own column, which
    // PostgreSQL prefers to an alias there. COLLATE "C" compares bytes, so the order does not
    // depend on the database's locale.
    return {
        QStringLiteral("SELECT ROW_NUMBER() OVER (ORDER BY TMP.PORTA COLLATE \"C\") - 1 INDICE,"),
        QStringLiteral("       TMP.PORTA, TMP.ID_PARAMETRO_BALANCA_ITEM"),
        QStringLiteral("  FROM (SELECT ") + QLatin1String(kTextoPorta) + QStringLiteral(" PORTA,"),
        QStringLiteral(
            "               MIN(PBI.ID_PARAMETRO_BALANCA_ITEM) ID_PARAMETRO_BALANCA_ITEM"),
        QStringLiteral("          FROM KOLVA_PCP.PARAMETRO_BALANCA_ITEM PBI"),
        QStringLiteral("          JOIN KOLVA_PCP.PARAMETRO_BALANCA PB"),
        QStringLiteral("            ON PB.ID_PARAMETRO_BALANCA = PBI.ID_PARAMETRO_BALANCA"),
        QStringLiteral("         WHERE PB.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("           AND PB.ESTACAO = :NOME_ESTACAO"),
        QStringLiteral("         GROUP BY 1) TMP"),
        QStringLiteral(" ORDER BY TMP.PORTA COLLATE \"C\""),
    };
}

// The first parameter is an item key, which balancas() and portasBalancas() both return, not the
// INDICE of a port.
QStringList setarPortaSerialBalanca()
{
    return {
        QStringLiteral("CALL kolva_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca("),
        QStringLiteral("    :p_id_parametro_balanca_item, :p_porta)")};
}

} // namespace devices::sql
