#pragma once
// The statements of the reversals, in one place. Every value travels as a parameter.

#include <QString>

namespace weighing::reversals::sql {

// Q_UltimoPeso: the weighing with the highest NUMERO of an order at a production place
// (:ID_ORDEM_PRODUCAO, :ID_LOCAL_PRODUCAO; a null place reads as 0), with its quartering and its
// lot's box number.
QString Q_UltimoPeso();
// A weighing's raw-material lot by its own id (:ID_LOTE_ENTRADA), consumed or not: a recorded
// weighing has consumed it, so a look-up among the lots in stock would never find it.
QString loteDaPesagem();
// The lot of a box of a hook rack (:ID_GANCHEIRA, :NUMERO_CAIXA), consumed or not.
QString loteDaGancheira();
// Q_VerificaEtqGancheira: the hook rack a box hangs on (:NUMERO_CAIXA).
QString Q_VerificaEtqGancheira();
// Q_EtiquetasGancheira: the box numbers of a hook rack (:ID_GANCHEIRA).
QString Q_EtiquetasGancheira();
// Q_pesagemDesossaLotes: the label weighings of a lot (:ID_LOTE_ENTRADA) and their count.
QString Q_pesagemDesossaLotes();
// A composed product's lot back into stock: unconsumed, and its entry movement.
QString devolveLoteComposto();
QString entradaLoteComposto();
// The weighings' stock movement links cleared (:IDS, a bigint array literal).
QString soltaMovimentos();
// The weighings' stock movements of one operation (:IDS, :OPERACAO).
QString excluiMovimentos();
// The weighing (:ID_PESAGEM_DESOSSA) and every weighing of its lot (:ID_LOTE_ENTRADA, 0: none)
// deleted, each with its row in the log (:NOME_TERMINAL); returns the weighings deleted.
QString excluiPesagens();
// The lot back in stock (:ID_LOTE_ENTRADA).
QString recolocaLote();
// Q_VerificaQuarteioAutomatico by product code (:CODIGO_PRODUTO): 1 when the product quarters
// automatically (slaughter stock on).
QString quarteioAutomaticoDoProduto();
// The quartering row stamped as reversed, unless its origin keeps it (:ID_QUARTEIO).
QString marcaQuarteioEstornado();
// The side's stamped quarterings undone (:ID_REGISTRO_ABATE, :BANDA).
QString estornarQuarteioAutomatico();

} // namespace weighing::reversals::sql

namespace weighing::reversals::sql {

// Q_Etiqueta: the order's weighing of a label (:TIPO_ETIQUETA "R": by its traceability label;
// else by its lot's box number; :ETIQUETA, :ID_ORDEM_PRODUCAO), with its lot, product and the
// details the dialog shows. Consumed lots count: the weighing consumed them.
QString Q_Etiqueta();
// Q_EtiquetaGancheira: a hook rack with its product and its boxes' totals (:ETIQUETA_GANCHEIRA).
QString Q_EtiquetaGancheira();
// The company's label numbering: whether the factory code is printed in the box number
// (:CODIGO_EMPRESA).
QString imprimeEmpresa();

} // namespace weighing::reversals::sql
