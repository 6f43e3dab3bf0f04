#pragma once
// The database questions of a confirmation: each runs one statement in the caller's transaction
// context and returns the refusal to show, or the data the confirmation goes on with.

#include "db/Database.h"
#include "weighing/confirmation/ConfirmationValues.h"

#include <QDate>
#include <QString>
#include <optional>

namespace db {
class Query;
}

namespace weighing::station {

// ChecarProdutoRecepcao: an order tied to receptions accepts only products they received (as
// a material or as a product); the reception ids never leave the server.
std::optional<Refusal> checarProdutoRecepcao(db::Database &db, const QString &codigoProduto,
                                             qint64 idOrdemProducao, qint64 idTabelaPcp);

// ChecarProdutoFamilia: with stock control version 1, when yield is used and the order has a
// family, or when the order of the plan table for this product is not a leftover (SOBRA), the
// product's material must belong to the order's family.
struct OrderFamily
{
    int versaoControleEstoque = 1;
    int utilizaRendimento = 0;
    qint64 idFamilia = 0;
    QString descricaoFamilia;
    qint64 idTabelaPcp = 0;
};
std::optional<Refusal> checarProdutoFamilia(db::Database &db, const QString &codigoProduto,
                                            const OrderFamily &ordem);

// A concluded plan table ("C") takes no more weighings.
std::optional<Refusal> checarTabelaPcp(db::Database &db, qint64 idTabelaPcp);

// Q_Lote: a lot parameter of the company granted to the user that allows the species, equal to
// idParametroLote (any when 0) and, with yield, in the order's family.
struct LotQuery
{
    qint64 codigoEmpresa = 0;
    QString usuario;
    qint64 idEspecie = 0;
    qint64 idParametroLote = 0;
    int utilizaRendimento = 0;
    qint64 idFamilia = 0;
};
bool loteLiberado(db::Database &db, const LotQuery &consulta);

// Q_Familia: the product's material is a raw material of the family.
bool produtoNaFamilia(db::Database &db, const QString &codigoProduto, qint64 idFamilia);
// Q_ParametroRendimento: the product's material belongs to the yield family of the piece type
// (9 counts as 2).
bool produtoNaFamiliaRendimento(db::Database &db, const QString &codigoProduto, int tipoPeca);

// A piece of the carcass side already shipped: a live quartering of the slaughter record, side
// and piece type in a warehouse of the company whose box is shipped and not consumed; with
// idLoteEntrada (reader modes) only that box counts.
bool pecaExpedida(db::Database &db, qint64 idRegistroAbate, int banda, int tipoPeca,
                  qint64 codigoEmpresa, qint64 idLoteEntrada);

// Q_PesoBruto: the product's average weight (PESO_BRUTO), 0 when unknown.
qint64 pesoMedioProduto(db::Database &db, const QString &codigoProduto);

// The product as the recording needs it: key, shelf life, automatic quartering and Q_Tara.
struct RecordedProduct
{
    qint64 sequencialProduto = 0;
    int diasValidade = 0;
    bool quarteioAutomatico = false;
    qint64 taraTotal = 0;     // peso_bruto_produto(product, 0, 1 piece, 1 box)
    qint64 taraEmbalagem = 0; // collective + individual × pieces
    qint64 taraCaixa = 0;     // weight of the product's packaging
};
// Q_VerificaQuarteioAutomatico only counts when the configuration's GERAR_ESTOQUE_ABATE is
// "X". Returns nothing for an unknown product code.
std::optional<RecordedProduct> produtoGravacao(db::Database &db, const QString &codigoProduto,
                                               int pecas, const QString &gerarEstoqueAbate);
// Its statement (:CODIGO_PRODUTO, :PECAS, :GERAR_ESTOQUE_ABATE) and the reading of its row, for
// statements that combine it with other work.
extern const char *const kSelectProdutoGravacao;
RecordedProduct lerProdutoGravacao(const db::Query &q);

// Q_RegistroQuarteio: the box of a live quartering of the slaughter record, piece type and side
// (or of the box number, for a piece without type) that is neither shipped nor consumed.
struct QuarteringFound
{
    QString codBarra;
    qint64 idLoteEntrada = 0;
};
std::optional<QuarteringFound> registroQuarteio(db::Database &db, qint64 idRegistroAbate, int banda,
                                                int tipoPeca, const QString &codBarra);
// The same look-up as a query to send with others (db::Batch), and its reading once run.
db::Query consultaRegistroQuarteio(db::Database &db, qint64 idRegistroAbate, int banda,
                                   int tipoPeca, const QString &codBarra);
std::optional<QuarteringFound> lerRegistroQuarteio(const db::Query &q);

// A new box number as an SQL expression over :CODIGO_EMPRESA and :ID_LINHA_PRODUCAO: the next
// SQ_NUMERO_CAIXA in the company's format ("00000000" without one), followed by the line id as
// "000" when the company prints it.
extern const char *const kExpressaoNumeroCaixa;

// TestaNumeracaoPecas: the order goes into production ("P") once per station opening, at the
// first confirmation that leaves product weight remaining.
inline bool deveAtualizarOrdem(double restantes, bool atualizouOrdem)
{
    return restantes != 0 && !atualizouOrdem;
}
// Q_AtualizaOrdemProducao.
void atualizaOrdemProducao(db::Database &db, qint64 idOrdemProducao,
                           const QString &situacao = QStringLiteral("P"));

} // namespace weighing::station
