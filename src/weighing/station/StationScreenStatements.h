#pragma once
// The statement texts of the weighing station screen, kept in one place: its datasets (orders,
// weighings, totals, lookups, parameters, containers), the lot and product lookups and the
// small reads of its handlers. Values always travel as bound parameters; the lookup dialog's
// statements, which cannot carry parameters, receive only integers written by the program.

#include <QString>
#include <QStringList>

namespace weighing::station::sql {

// Started orders the station may weigh: ID_LINHA_PRODUCAO, DATA_DESOSSA, TERMINAL,
// CONTROLA_PRODUCAO_TERMINAL, ID_PROCESSO (0: any).
QStringList Q_OrdemProducao();
// Weighings of an order (ID_ORDEM_PRODUCAO) at a production site (ID_LOCAL_PRODUCAO, 0: any).
QStringList Q_Principal();
// Registered and remaining quantities and weights of the order, the product and the day:
// ID_TABELA_PCP, CODIGO_PRODUTO, CODIGO_PRODUTO_PRINCIPAL (0: any), TIPO_LINHA, DATA_PRODUCAO.
QStringList Q_Total();
// Species the user (USUARIO) may weigh for the company (CODIGO_EMPRESA), the order's family
// (FAMILIA) and origin (ORIGEM).
QStringList Q_Especie();
QStringList Q_SiglaTipificacao();
QStringList Q_QualidadeCarcaca();
// Weighing rights of the employee whose login equals USUARIO.
QStringList Q_Funcionario();
// Weighing parameters of the company (CODIGO_EMPRESA).
QStringList Q_Parametros();
QStringList Q_ParametrosVendas();
QStringList Q_ParametroNumeroEtiqueta();
// Storage addresses of a warehouse (CODIGO_ALMOXARIFADO).
QStringList Q_Enderecamento();
QStringList Q_RecipienteIndustrial();

// A lot by company and number (CODIGO_EMPRESA, NUMERO_LOTE): ID_PARAMETRO_LOTE, DESCRICAO.
QStringList LotePorNumero();
// The same, only when the lot belongs to the family ID_FAMILIA.
QStringList LoteDaFamilia();
// The lot lookup (SpeedButton12): lots of the company granted to the connected role and
// allowing the species; with a family (> 0), only the family's lots.
QString Q_Lote(qint64 codigoEmpresa, qint64 idEspecie, qint64 idFamilia);

// The company's fixed tares (CODIGO_EMPRESA).
QStringList TarasFixas();
// A product's tares and container settings (CODIGO_PRODUTO).
QStringList ProdutoTaras();
// The container and rods of the most recent weighing of the product (CODIGO_PRODUTO) on the
// line (ID_LINHA_PRODUCAO) from today on.
QStringList UltimoRecipiente();
// The active hanging-rail production table of the company (CODIGO_EMPRESA): ID_TABELA_PCP.
QStringList OpTendalAtiva();
// Dismantles every box of a pallet (ID_PALLET).
QStringList DesmontarPallet();
// The description of a product (CODIGO_PRODUTO); with ID_FAMILIA > 0 only a family material.
QStringList DescricaoProduto();

// What the product lookup's statement depends on.
struct ProductFilter
{
    bool filtroPesquisa = true; // the lookup dialog's two columns
    int versaoControleEstoque = 1;
    int utilizaRendimento = 0;
    int exigeMateriaPrimaOP = 0;
    int reclasProdutos = 0;        // RECLAS_PRODUTOS_ENTR_DESOSSA
    int permitirSubstituicao = 0;  // the line's PERMITIR_SUBST_MP_ENT_PROD
    qint64 idTabelaPcp = 0;        // the current order's PCP table
    qint64 codigoProdutoOrdem = 0; // the current order's product
    qint64 idFamilia = 0;          // the board's family (0: unknown)
};
// sqlBuscaProduto: the product statement, or the empty text when no branch applies.
QString buscaProduto(const ProductFilter &f);

} // namespace weighing::station::sql
