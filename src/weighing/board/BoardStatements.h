#pragma once
// The statement texts of the production-order board, kept in one place: the lines, the company
// and station parameters, the stages, the order list, and the closing actions.

#include <QStringList>

namespace weighing::board {

// The lines the connected user may work on (:VERSAO_CONTROLE_ESTOQUE), by description.
QStringList Q_Linha();
// The first deboning line of a company (:codigo_empresa).
QStringList Q_LinhaPadrao();
// Company parameters of the chosen line's company (:codigo_empresa).
QStringList Q_Parametros();
// The stages of a line with stages (:ID_LINHA_PRODUCAO), in sequence.
QStringList Q_Processo();
// This station's scale parameters with its default scale (:CODIGO_EMPRESA, :ESTACAO).
QStringList Q_Parametro_Balanca();
// The order list with what each order has done so far. Parameters: ID_LINHA_PRODUCAO,
// DATA_DESOSSA, ID_LOCAL_PRODUCAO, TERMINAL, CONTROLA_PRODUCAO_TERMINAL, ID_PROCESSO,
// FILTRA_SITUACAO, PROGRAMADA, ATIVA, DESATIVADA.
QStringList Q_PesagemDesossa();

// The company records production per production place (:codigo_empresa).
QStringList ProducaoPorLocal();
// The connected user's production place in a company (:codigo_empresa).
QStringList LocalProducaoUsuario();

// The order's situation, locked for the closing that reads it (:ID_ORDEM_PRODUCAO).
QStringList SituacaoOrdemParaEncerrar();
QStringList Q_GravaLogEncerramento();
QStringList Q_Encerramento();

// The plan table's situation read again (:ID_TABELA_PCP).
QStringList ConfereSituacaoOP();
// Ends the production entry of a plan table (:p_id_tabela_pcp, :p_motivo_parada).
QStringList FinalizaEntradaProducao();

} // namespace weighing::board
