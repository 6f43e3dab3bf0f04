#pragma once
// The statements of pallet and grouped-lot reading and weighing, in one place. Every value a
// label or the station brings in travels as a parameter; lists of lots travel as one array
// parameter (:LOTES, a bigint[] literal), never as text written into a statement.

#include <QString>

namespace weighing::pallets::sql {

// Q_Pallet: the pallet's boxes not weighed yet with their products, by product code and lot
// (:ID_PALLET, :ID_FAMILIA).
QString Q_Pallet();
// Q_ValidaPalletTendal: how many of the pallet's boxes are of a hanging-rail product line
// (:ID_PALLET).
QString Q_ValidaPalletTendal();
// Q_PalletAgrupadoPorLote: the unshipped, live boxes of a plan table ("OP") or a reception
// ("RP") and a product (:TIPO, :ID_CHAVE, :CODIGO_PRODUTO, :ID_RASTREIO_ORIGEM).
QString Q_PalletAgrupadoPorLote();

// A plain pallet recorded as a whole: one weighing per unweighed box (:P_ID_PALLET,
// :P_ID_TABELA_PCP, :P_ID_TIPIFICACAO_GADO, :P_ID_ESPECIE_GADO, :P_ID_QUALIDADE_CARCACA,
// :P_ID_ENDERECO, :P_NOME_TERMINAL, :P_TARA).
QString incluirRegistrosPallet();

// The order of a grouped lot's plan table for the box's product (:ID_TABELA_PCP,
// :SEQUENCIAL_PRODUTO).
QString ordemDoGrupo();

// DesmontarPallet: every box leaves the pallet (:ID_PALLET).
QString desmontarPallet();

// Lot split. The listed lots, highest id first, locked, with the plan table's line (:LOTES).
QString lotesDoGrupo();
// The first stock movement of a lot (:ID_LOTE_ENTRADA).
QString movimentoDoLote();
// The distinct weighings linked to the listed lots (:LOTES).
QString pesagensDoGrupo();
// A new lot modelled on a listed one, with its link to a weighing and its copy of a stock
// movement (:ID_NOVO, null: the next lot id; :ID_MODELO, :ID_LINHA_PRODUCAO, :PESO,
// :ID_PESAGEM_DESOSSA, :SEQUENCIAL_CONTA_CORRENTE; either null: none). Returns the new lot.
QString novoLoteDoGrupo();
// The listed lots' links, then the lots themselves (:LOTES).
QString excluiVinculosDoGrupo();
QString excluiLotesDoGrupo();

// Reception split. The reception items of the listed lots, highest lot id first, locked, with
// their reception's company and type and the lot's order-lot item (:LOTES).
QString itensDoGrupo();
// A new reception item modelled on a listed one (:ID_NOVO, null: the next item id; :ID_MODELO,
// :CODIGO_EMPRESA, :PESO). Returns the new item's id.
QString novoItemDoGrupo();
// The stock lot the database gave a new reception item, with its copy of a stock movement
// (:ID_ITEM_RECEPCAO_PRODUTO, :SEQUENCIAL_CONTA_CORRENTE, null: none).
QString loteDoNovoItem();
// An export reception's order-lot item goes, and its order item is brought up to date
// (:ID_ITEM_PEDIDO_LOTE; :SEQUENCIAL_ITEM_PEDIDO).
QString excluiItemPedidoLote();
QString atualizaItemPedido();
// A listed reception item goes (its unused stock lot with it) (:ID_ITEM_RECEPCAO_PRODUTO).
QString excluiItemRecepcao();

// Q_NovaLoteEntrada: the lot that came out of a split (:ID_NOVO, :TIPO).
QString Q_NovaLoteEntrada();

} // namespace weighing::pallets::sql
