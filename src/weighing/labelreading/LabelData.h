#pragma once
// The database questions of label reading: each runs one statement of LabelStatements with its
// values bound and returns what the checks look at.

#include "db/Database.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace weighing::labelreading {

// The company's settings a read goes by, read afresh for every read.
struct ReadSettings
{
    int pecasMaximaGancheira = 0;
    int utilizaQuebraFrioDesossa = 0;
    int dataAbateMercadoDestino = 0;
    int utilizaControleProducao = 0;
    qint64 almoxarifadoDevolucao = 0;
    QString descricaoDevolucao;
    int devolucao = 0; // the return warehouse is marked as one
    int bloqueiaMateriaPrimaVencida = 0;
    int ativarValidacaoProcedencia = 0;
    int imprimeEmpresa = 0;
    bool processoEtiqueta = true; // quartering labels are printed (imprimir_etq_quarteio)
};
ReadSettings lerConfiguracao(db::Database &db, qint64 codigoEmpresa, qint64 idLinhaProducao);

// One item of a barcode layout.
struct LayoutItem
{
    QString colunaRelacionada;
    int posicao = 0;
    int qtdDigitos = 0;
};
// LocalizaParametros: the items of the layout for codes of `campoChave` characters; an empty
// column gives every item.
QList<LayoutItem> localizaParametros(db::Database &db, int campoChave, const QString &coluna);

// One row of Q_LoteEntrada. Weights in grams.
struct StockLot
{
    qint64 idLoteEntrada = 0;
    QString numeroCaixa;
    qint64 sequencialProduto = 0;
    qint64 peso = 0;
    QString especieMovimento;
    QDate dataValidade;
    int quantidade = 1;
    int apuracaoQuantidadeExpedida = 0;
    int liberado = 0;
    qint64 codigoAlmoxarifado = 0;
    qint64 idEnderecoAlmoxarifado = 0;
    qint64 idItemTabelaPcp = 0;
    qint64 idItemRecepcaoProduto = 0;
    int bloqueado = 0;
    QDate dataAbate;
    QString codigoSif; // empty when null
    QString tipoClassificacao;
    QString codigoProduto;
    QString descProduto;
    bool produtoComposto = false;
    qint64 idQuarteio = 0;
    int desmontarAutomatico = 0;
    qint64 idPallet = 0;
    qint64 idRecepcaoProduto = 0;
    qint64 idRastreioOrigem = 0;
    QString formaMovimentacao;
    QString movimentacaoProducao;
    qint64 tipoMovimento = 0;
    qint64 idParametroLote = 0;
    qint64 idLinhaProducao = 0;
    QDate dataServidor; // the server's date when the lot was read
};
std::optional<StockLot> loteEntrada(db::Database &db, qint64 codigoEmpresa,
                                    const QString &numeroCaixa);

std::optional<QString> gancheiraDaCaixa(db::Database &db, const QString &numeroCaixa);
// The selected order's SIF; empty when it has none.
QString sifDaOrdem(db::Database &db, qint64 idOrdemProducao, qint64 idTabelaPcp);
bool lotePesado(db::Database &db, qint64 idLoteEntrada);
// The first open block of the lot with its two texts (a single box, a box inside a pallet).
struct LotBlock
{
    QString mensagemErro, mensagemErroPallet;
};
std::optional<LotBlock> bloqueioDoLote(db::Database &db, qint64 idLoteEntrada);

struct BoxQuartering
{
    qint64 idLoteEntrada = 0;
    qint64 idEnderecoAlmoxarifado = 0;
    qint64 idCarcacaPesagem = 0;
    int banda = 0;
    int sobraProducao = 0;
};
std::optional<BoxQuartering> quarteioDaCaixa(db::Database &db, qint64 codigoEmpresa,
                                             const QString &numeroCaixa);

bool materiaPrimaDeOrdemAtiva(db::Database &db, qint64 idLinhaProducao, const QDate &dataProducao,
                              const QString &codigoProduto, int utilizaControleProducao);
int sobraDaOrdem(db::Database &db, qint64 idTabelaPcp, const QString &codigoProduto);
// Empty when the lot came from no traced reception item.
QString tipoRecepcao(db::Database &db, qint64 idLoteEntrada);

struct QuarterProduct
{
    QString codigoProduto;
    qint64 idLoteEntrada = 0;
};
std::optional<QuarterProduct> buscaProdutoQuarteio(db::Database &db, qint64 idRegistroAbate,
                                                   int banda, int tipoPeca,
                                                   const QString &numeroCaixa,
                                                   qint64 codigoEmpresa);
// The slaughter record's flag of the piece ("A1" … "B3") is set.
bool pecaJaLida(db::Database &db, qint64 idRegistroAbate, const QString &campo);
// The traceability references of the product's components other than the piece type.
QList<int> referenciasDaComposicao(db::Database &db, const QString &codigoProduto, int tipoPeca);

struct TraceRecord
{
    qint64 idCarcacaPesagem = 0;
    qint64 idEnderecoAlmoxarifado = 0;
    QDate dataAbate;
    qint64 idEspecie = 0, idTipificacao = 0, idQualidade = 0;
    QString resultadoClassificacao;
    int idadeMinima = 0, idadeMaxima = 0;
};
std::optional<TraceRecord> registroAbateEtiqueta(db::Database &db, qint64 idRegistroAbate);
bool etiquetaPesadaNaOrdem(db::Database &db, const QString &etiqueta, qint64 idOrdemProducao);

struct HookRack
{
    QDateTime dataDesmontagem; // invalid while the rack is assembled
    QString usuarioDesmontagem;
};
std::optional<HookRack> gancheira(db::Database &db, const QString &idGancheira);
QStringList caixasDaGancheira(db::Database &db, const QString &idGancheira);

// The domestic default destination's slaughter-date flag; nothing without such a destination.
std::optional<bool> destinoInternoExigeDataAbate(db::Database &db);
// DataAbateRegistro: invalid when there is no record or it has no date.
QDate dataAbateRegistro(db::Database &db, qint64 idRegistroAbate);
struct SlaughterLot
{
    QString numeroLote, sequencia;
};
SlaughterLot loteAbateDoRegistro(db::Database &db, qint64 idRegistroAbate);

struct OrderFound
{
    qint64 idOrdemProducao = 0;
    qint64 idTabelaPcp = 0;
    QString codigoProduto;
    QString descricao;
};
std::optional<OrderFound> ordemDoLoteAbate(db::Database &db, qint64 idRegistroAbate,
                                           qint64 sequencialProduto, const QDate &dataProducao,
                                           int controlaProducaoTerminal, const QString &terminal);
QList<OrderFound> ordensDaMateriaPrima(db::Database &db, qint64 idLinhaProducao,
                                       const QDate &dataProducao, qint64 sequencialProduto);

bool procedenciaPermitida(db::Database &db, qint64 idDestinoAbate, qint64 idOrdemProducao);
QString siglaDestino(db::Database &db, qint64 idDestinoAbate);
QStringList procedenciasDaOrdem(db::Database &db, qint64 idOrdemProducao);

bool caixaSemQuarteio(db::Database &db, const QString &numeroCaixa);

struct AutoQuartering
{
    qint64 sequencialProduto = 0;
    QString codigoProduto;
};
// The selected order's product when it quarters automatically (and the installation makes
// stock at slaughter).
std::optional<AutoQuartering> quarteioAutomatico(db::Database &db, qint64 sequencialProduto);

} // namespace weighing::labelreading
