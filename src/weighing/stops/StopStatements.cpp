/*
 * Supplies the SQL of the stop control, one function per statement, each returning its text as a
 * list of lines. StopRecording.cpp binds the parameters by name and reads the columns by name,
 * except for the alias query, which it reads by position; a renamed column or parameter must
 * change there as well. The casts with ::date and clock_timestamp() are PostgreSQL syntax.
 */
#include "weighing/stops/StopStatements.h"

namespace weighing::stops::sql {

// The LEFT JOIN keeps a stop whose line is null; its line description and alias are then null too,
// as the alias is matched through the line's company. MAX reduces several scale rows of one
// station to a single value, which a subquery in the select list requires. The key in the ORDER BY
// settles stops with the same start.
QStringList Q_ControleParadaProducao()
{
    return {
        QStringLiteral("SELECT CPP.ID_CONTROLE_PARADA_PRODUCAO, CPP.ID_LINHA_PRODUCAO,"),
        QStringLiteral("       CPP.ID_TABELA_PCP, CPP.ESTACAO_TRABALHO, CPP.DATA_HORA_INICIO,"),
        QStringLiteral("       CPP.OPERADOR, CPP.ORIGEM_PARADA, CPP.DATA_HORA_FINAL,"),
        QStringLiteral("       CPP.ID_CATEGORIA_PARADA_MOTIVO,"),
        QStringLiteral("       LP.DESCRICAO DESCRICAO_LINHA_PRODUCAO,"),
        QStringLiteral("       (SELECT MAX(NOME_ALIAS)"),
        QStringLiteral("          FROM KOLVA_PCP.PARAMETRO_BALANCA PB"),
        QStringLiteral("         WHERE PB.ESTACAO = CPP.ESTACAO_TRABALHO"),
        QStringLiteral("           AND PB.CODIGO_EMPRESA = LP.CODIGO_EMPRESA)"),
        QStringLiteral("       DESCRICAO_ESTACAO_TRABALHO"),
        QStringLiteral("  FROM KOLVA_PCP.CONTROLE_PARADA_PRODUCAO CPP"),
        QStringLiteral("  LEFT JOIN KOLVA_PCP.LINHA_PRODUCAO LP"),
        QStringLiteral("         ON LP.ID_LINHA_PRODUCAO = CPP.ID_LINHA_PRODUCAO"),
        QStringLiteral(" WHERE CPP.ESTACAO_TRABALHO = :ESTACAO_TRABALHO"),
        QStringLiteral("   AND CPP.DATA_HORA_FINAL IS NULL"),
        QStringLiteral(" ORDER BY CPP.DATA_HORA_INICIO, CPP.ID_CONTROLE_PARADA_PRODUCAO"),
    };
}

// Leaves out the end and the motive, the two columns that AlteraParada fills in later.
QStringList InsereParada()
{
    return {
        QStringLiteral("insert into kolva_pcp.controle_parada_producao"),
        QStringLiteral("  (ID_CONTROLE_PARADA_PRODUCAO, ID_LINHA_PRODUCAO, ID_TABELA_PCP,"),
        QStringLiteral("   ESTACAO_TRABALHO, DATA_HORA_INICIO, OPERADOR, ORIGEM_PARADA)"),
        QStringLiteral("values"),
        QStringLiteral("  (:ID_CONTROLE_PARADA_PRODUCAO, :ID_LINHA_PRODUCAO, :ID_TABELA_PCP,"),
        QStringLiteral("   :ESTACAO_TRABALHO, :DATA_HORA_INICIO, :OPERADOR, :ORIGEM_PARADA)"),
    };
}

// Sets all three columns on each run, so a parameter bound to null erases what was stored. The
// OLD_ parameter only locates the row; the key itself never changes.
QStringList AlteraParada()
{
    return {
        QStringLiteral("update kolva_pcp.controle_parada_producao"),
        QStringLiteral("   set OPERADOR = :OPERADOR,"),
        QStringLiteral("       DATA_HORA_FINAL = :DATA_HORA_FINAL,"),
        QStringLiteral("       ID_CATEGORIA_PARADA_MOTIVO = :ID_CATEGORIA_PARADA_MOTIVO"),
        QStringLiteral(" where ID_CONTROLE_PARADA_PRODUCAO = :OLD_ID_CONTROLE_PARADA_PRODUCAO"),
    };
}

QStringList Q_CategoriaParada()
{
    return {
        QStringLiteral("SELECT cp.id_categoria_parada, cp.descricao"),
        QStringLiteral("  FROM kolva_pcp.categoria_parada cp"),
        QStringLiteral(" ORDER BY cp.descricao"),
    };
}

// razoes reads just the key and the description; the constant column selecionado is not used
// there.
QStringList Q_CategoriaParadaMotivo()
{
    return {
        QStringLiteral("SELECT 0 selecionado, cpm.id_categoria_parada_motivo, cpm.descricao"),
        QStringLiteral("  FROM kolva_pcp.categoria_parada_motivo cpm"),
        QStringLiteral(" WHERE cpm.id_categoria_parada = :id_categoria_parada"),
        QStringLiteral(" ORDER BY cpm.descricao"),
    };
}

// Yields no row for a company without parameters, a case that lerIntervaloOcioso handles.
QStringList Q_Parametros()
{
    return {
        QStringLiteral("SELECT P.TEMPO_OCIOSO_CTRL_PARADAS"),
        QStringLiteral("  FROM KOLVA_PCP.PARAMETROS P"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
}

// Unlike the subquery in Q_ControleParadaProducao, this takes the company as a parameter and has
// no MAX, so it can return several rows, of which insereParada reads the first.
QStringList AliasEstacao()
{
    return {
        QStringLiteral("SELECT NOME_ALIAS                    "),
        QStringLiteral("  FROM KOLVA_PCP.PARAMETRO_BALANCA   "),
        QStringLiteral(" WHERE ESTACAO = :ESTACAO_TRABALHO   "),
        QStringLiteral("  AND CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    };
}

// Finds the plan table through the station's weighings and their production orders; the inner
// joins drop a weighing that lacks either. The parameter :id_tabela_pcp selects the branch: 0
// accepts any plan table weighed today, while 15 accepts only table 15, on whatever day. The cast
// to date removes the time of day for the comparison with today, but the sort uses the full value,
// so LIMIT 1 keeps the latest weighing.
QStringList Q_PesquisaOPAtivaEntradaProducao()
{
    return {
        QStringLiteral("SELECT LP.CODIGO_EMPRESA, LP.ID_LINHA_PRODUCAO, T.ID_TABELA_PCP,"),
        QStringLiteral("       LP.DESCRICAO DESCRICAO_LINHA_PRODUCAO"),
        QStringLiteral("  FROM KOLVA_PEC.PESAGEM_DESOSSA PD"),
        QStringLiteral(
            "  JOIN KOLVA_PCP.ORDEM_PRODUCAO OP ON OP.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO"),
        QStringLiteral("  JOIN KOLVA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = OP.ID_TABELA_PCP"),
        QStringLiteral(
            "  JOIN KOLVA_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO"),
        QStringLiteral(" WHERE PD.NOME_TERMINAL = :NOME_TERMINAL"),
        QStringLiteral("   AND ((:id_tabela_pcp = 0 AND (PD.DATA_MOVIMENTO::date = "
                       "clock_timestamp()::date)) OR"),
        QStringLiteral("        ((:id_tabela_pcp > 0) AND t.id_tabela_pcp = :id_tabela_pcp))"),
        QStringLiteral("   AND T.DATA_ENCERRAMENTO IS NULL"),
        QStringLiteral("   AND LP.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"),
        QStringLiteral(" ORDER BY PD.DATA_MOVIMENTO DESC"),
        QStringLiteral(" LIMIT 1"),
    };
}

// The exit's counterpart, with the same two branches on :id_tabela_pcp. Entry lots name their plan
// table and line themselves, so no production order is joined. DATA_PRODUCAO is compared with
// today without a cast, so a value with a time of day would not match. The column names must stay
// equal to those of the entry statement, because planoAtivo reads both with the same code.
QStringList Q_PesquisaOPAtivaSaidaProducao()
{
    return {
        QStringLiteral("SELECT LP.CODIGO_EMPRESA, LP.ID_LINHA_PRODUCAO, T.ID_TABELA_PCP,"),
        QStringLiteral("       LP.DESCRICAO DESCRICAO_LINHA_PRODUCAO"),
        QStringLiteral("  FROM KOLVA_PCP.LOTE_ENTRADA LE"),
        QStringLiteral("  JOIN KOLVA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = LE.ID_TABELA_PCP"),
        QStringLiteral(
            "  JOIN KOLVA_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = LE.ID_LINHA_PRODUCAO"),
        QStringLiteral(" WHERE LE.NOME_TERMINAL = :NOME_TERMINAL"),
        QStringLiteral(
            "   AND ((:id_tabela_pcp = 0 AND (LE.DATA_PRODUCAO = clock_timestamp()::date)) OR"),
        QStringLiteral("        ((:id_tabela_pcp > 0) AND le.id_tabela_pcp = :id_tabela_pcp))"),
        QStringLiteral("   AND T.DATA_ENCERRAMENTO IS NULL"),
        QStringLiteral("   AND LE.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"),
        QStringLiteral(" ORDER BY LE.DATA_PRODUCAO DESC"),
        QStringLiteral(" LIMIT 1"),
    };
}

} // namespace weighing::stops::sql
