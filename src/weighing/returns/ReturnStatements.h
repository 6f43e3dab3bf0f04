#pragma once
// The statements of raw-material returns, in one place.
#include <QString>

namespace weighing::returns::sql {

// The returns of an order (:ID_ORDEM_PRODUCAO), newest first, with the lots they created.
QString pesagemRetorno();
// The box read (:NUMERO_CAIXA) as it was weighed into the order (:ID_ORDEM_PRODUCAO), newest
// lot first.
QString dadosEtiqueta();
// Whether a plan table (:ID_TABELA_PCP) is active in production control.
QString tabelaAtiva();
// The read lot (:ID_LOTE_ENTRADA) locked for this return, and what has been returned of it.
QString travaLoteLido();
// A new box number of the company (:CODIGO_EMPRESA) and factory (:CODIGO_FABRICA); the
// numbering raises an error when the number does not fit the company's format.
QString novoNumeroCaixa();
// The lot a return creates (RETURNING ID_LOTE_ENTRADA).
QString gravaLote();
// The return row (RETURNING ID_ENTRADA_DESOSSA_RETORNO).
QString gravaRetorno();
// The reversal dialog's rows of an order (:ID_ORDEM_PRODUCAO), newest first.
QString retornosParaEstorno();
// One return (:ID_ENTRADA_DESOSSA_RETORNO) and its lot, the lot locked for the reversal.
QString travaRetorno();
QString setaEmpresa();
QString excluiRetorno();
QString excluiLoteRetorno();
// PERMITE_IMPRESSAO_2_VIA of the employee who logs in as :USUARIO.
QString permiteSegundaVia();
// IMPRIMIR_ETIQUETA_PRODUCAO of a product (:CODIGO_PRODUTO).
QString imprimirEtiqueta();
// Products weighed in the orders of a plan table (:ID_TABELA_PCP), for the product lookup.
QString produtosDaTabela();
// One product (:CODIGO_PRODUTO) weighed in the plan table (:ID_TABELA_PCP), with its order.
QString produtoDaTabela();
// The boxes weighed into the order (:ID_ORDEM_PRODUCAO) with a product (:CODIGO_PRODUTO), with
// what has been returned of each, for the label lookup.
QString caixasDaOrdem();

} // namespace weighing::returns::sql
