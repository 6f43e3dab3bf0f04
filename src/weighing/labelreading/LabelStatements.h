#pragma once
// The statements of raw-material label reading, in one place. Every value a label or the
// station brings in travels as a parameter; none is written into a text.

#include <QString>

namespace weighing::labelreading::sql {

// The company's settings a read goes by (:CODIGO_EMPRESA, :ID_LINHA_PRODUCAO).
QString configuracaoLeitura();
// LocalizaParametros: the layout items for a code length (:CAMPO_CHAVE) and a column
// (:COLUNA_RELACIONADA; null: every item).
QString Q_ParametoCodigoBarras();
// Q_LoteEntrada: the live box of a number in the company's warehouses (:CODIGO_EMPRESA,
// :NUMERO_CAIXA), newest first.
QString Q_LoteEntrada();
// Q_VerificaEtqGancheira: the hook rack a box hangs on (:NUMERO_CAIXA).
QString Q_VerificaEtqGancheira();
// The SIF of the selected order (:ID_ORDEM_PRODUCAO, :ID_TABELA_PCP).
QString sifDaOrdem();
// Q_VerificaPesagem: a weighing of the lot (:ID_LOTE_ENTRADA).
QString Q_VerificaPesagem();
// Q_HistoricoBloqueioLoteEntrada: the lot's open blocks with their texts (:ID_LOTE_ENTRADA).
QString Q_HistoricoBloqueioLoteEntrada();
// The box's quartering and lot parameter (:CODIGO_EMPRESA, :NUMERO_CAIXA).
QString quarteioDaCaixa();
// A started order of the line and day that takes the product as raw material (:ID_LINHA_PRODUCAO,
// :DATA_PRODUCAO, :CODIGO_PRODUTO, :UTILIZA_CONTROLE_PRODUCAO).
QString materiaPrimaDeOrdemAtiva();
// SOBRA of the plan table's order for the product (:ID_TABELA_PCP, :CODIGO_PRODUTO).
QString sobraDaOrdem();
// The reception type of the traced reception item the lot came from (:ID_LOTE_ENTRADA).
QString tipoRecepcao();
// Q_BuscaProdutoQuarteio (:ID_REGISTRO_ABATE, :BANDA, :TIPO_PECA, :NUMERO_CAIXA,
// :CODIGO_EMPRESA).
QString Q_BuscaProdutoQuarteio();
// Q_VerificaRegistroAbate: the carcass piece flag :CAMPO ("A1" … "B3") is set
// (:ID_REGISTRO_ABATE).
QString Q_VerificaRegistroAbate();
// Q_VerificaComposicao: the traceability references of the components of the product
// (:CODIGO_PRODUTO) other than the piece type (:TIPO_PECA).
QString Q_VerificaComposicao();
// The slaughter record of a traceability label (:ID_REGISTRO_ABATE).
QString registroAbateEtiqueta();
// A weighing of the order that recorded the label (:ETIQUETA_RASTREABILIDADE,
// :ID_ORDEM_PRODUCAO).
QString pesagemDaEtiqueta();
// Q_VerificaGancheira (:ID_GANCHEIRA) and Q_EtiquetasGancheira (:ID_GANCHEIRA).
QString Q_VerificaGancheira();
QString Q_EtiquetasGancheira();
// The domestic default destination's slaughter-date flag.
QString destinoInternoPadrao();
// DataAbateRegistro and the slaughter lot of a record (:ID_REGISTRO_ABATE).
QString dataAbateRegistro();
QString loteAbateDoRegistro();
// The order that consumes the record's slaughter lot for the product (:ID_REGISTRO_ABATE,
// :SEQUENCIAL_PRODUTO, :DATA_PRODUCAO, :CONTROLA_PRODUCAO_TERMINAL, :TERMINAL).
QString ordemDoLoteAbate();
// The started orders of the line and day whose raw material is the product (:ID_LINHA_PRODUCAO,
// :DATA_PRODUCAO, :SEQUENCIAL_PRODUTO).
QString ordensDaMateriaPrima();
// ValidarProcedencia's statements.
QString procedenciaPermitida();
QString siglaDestino();
QString procedenciasDaOrdem();
// CaixaSemQuarteio (:NUMERO_CAIXA).
QString caixaSemQuarteio();
// Q_VerificaQuarteioAutomatico on the selected order's product (:SEQUENCIAL_PRODUTO).
QString Q_VerificaQuarteioAutomatico();
// btnOp's list of the open lots of a product (:CODIGO_PRODUTO), grouped by plan table or
// reception and production day.
QString lotesPorProduto();

} // namespace weighing::labelreading::sql
