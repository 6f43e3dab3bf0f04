#pragma once
// The working values of one confirmation that need neither widgets nor the database: the piece
// count, the split of the weight over the pieces, the weight limits and their warning, the
// movement date, the lot and storage address a weighing records, and the refusal texts with
// the font size of the message window that shows them. Weights are in grams.

#include <QDateTime>
#include <QList>
#include <QString>

namespace weighing::station {

// A refusal: the text and the font size of the large message window (or dialog) showing it.
struct Refusal
{
    QString texto;
    int tamanhoFonte = 27;
};

// Font sizes of the message windows.
inline constexpr int kFonteMensagemGrande = 27;
inline constexpr int kFonteRecepcao = 18;
inline constexpr int kFonteCaixaMensagem = 20; // TF_Mensagem boxes
inline constexpr int kFonteLoteInexistente = 12;
inline constexpr int kFonteFamilia = 12;
inline constexpr int kFonteRendimento = 14;
inline constexpr int kFontePesoInvalido = 16;
inline constexpr int kFontePesoDigitadoInvalido = 24;

inline const QString kMsgAbrirPesagem =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "É Necessário abrir a pesagem! "));
inline const QString kMsgOrdemConcluida = QStringLiteral(
    QT_TRANSLATE_NOOP("Messages", "Operação não Permitida! Ordem de Produção já conclúida! "));
inline const QString kMsgLerEtiquetaAntes = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages",
    "Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! "));
inline const QString kMsgRastreabilidadeObrigatoria = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "É necessário informar o codigo de barras de rastreabilidade para a forma "
                "entrada Leitor/Balança!"));
inline const QString kMsgProdutoCompostoForaLeitorBalanca = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "É necessário informar a forma entrada Leitor/Balança para ler uma etiqueta de "
                "terceiro com produto composto!"));
inline const QString kMsgProdutoNaoInformado =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "É necessário informar o produto!"));
inline const QString kMsgInformeFormaEntrada = QStringLiteral(
    QT_TRANSLATE_NOOP("Messages", "Informe a \"Forma de Entrada\" para continuar !"));
inline const QString kMsgPecasEsgotadas = QStringLiteral(
    QT_TRANSLATE_NOOP("Messages", "Operação não Permitida! Quantidade de peças esgotada! "));
inline const QString kMsgInformeLote =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "É necessário informar o Lote!!!"));
inline const QString kMsgLoteInexistente = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "Lote Inexistente ou não permitido para o usuário ou Espécie de Gado. Checar "
                "Cadastro de Lote!!!"));
inline const QString kMsgTaraProdutoNegativa = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages",
    "Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do produto as "
    "embalagens cadastradas, embalagem individual e coletiva!"));
inline const QString kMsgEtiquetaExpedida =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Esta etiqueta ja foi expedida no sistema!!"));
inline const QString kMsgPesoConfirmado =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Peso Confirmado!"));
// A typed weight that is no weight, or none above zero.
inline const QString kMsgPesoDigitadoInvalido =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Peso Zerado(0)!\rPeso Inválido!!"));
inline const QString kTituloErro = QStringLiteral(QT_TRANSLATE_NOOP("Messages", ".:: Erro ::."));
inline const QString kMsgProcessoCancelado = QStringLiteral(
    QT_TRANSLATE_NOOP("Messages", "Problemas ao confirmar processo. Processo cancelado!"));

// The transaction and outcome of the recording.
inline const QString kMsgTransacaoAberta = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "Existe uma transação aberta nesta conexão. Conclua-a antes de pesar."));
inline const QString kMsgOrdemOcupada = QStringLiteral(
    QT_TRANSLATE_NOOP("Messages", "Ordem de produção ocupada por outra estação. Tente novamente."));
inline const QString kMsgResultadoIncerto = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages",
    "Conexão perdida ao gravar: não é possível saber se a pesagem foi gravada. Confira a lista "
    "antes de pesar de novo."));
inline const QString kMsgEtiquetaSemPesagem = QStringLiteral(
    QT_TRANSLATE_NOOP("Messages", "Etiqueta impressa, mas a pesagem não foi gravada!"));
inline const QString kPrefixoPesagemGravada =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Pesagem gravada, mas "));

// How long a confirmation waits for a row another station holds (the order row above all)
// before it gives up with kMsgOrdemOcupada: the setting "confirmacao_lock_timeout_ms"
// (PESAGEMDESOSSA_CONFIRMACAO_LOCK_TIMEOUT_MS); 0 or less keeps the session's own lock_timeout.
// The default outlasts the printer's deadline for a confirmation's labels (5 s each, printed
// while the order row is held), so a slow but working printer never makes a neighbour give up.
inline constexpr int kLockTimeoutConfirmacaoPadraoMs = 15000;
int lockTimeoutConfirmacaoMs();

// The refusal of a stock lot that another weighing consumed in the meantime.
QString msgLoteConsumido(const QString &numeroCaixa);
// "Produto não permitido!\r..." of an order tied to receptions that did not receive the product.
QString msgProdutoNaoRecepcionado(qint64 idOrdemProducao, qint64 idTabelaPcp,
                                  const QString &recepcoes);
QString msgProdutoForaDaFamilia(const QString &codigoProduto, const QString &descricaoFamilia);
QString msgProdutoForaDaFamiliaLote(const QString &descricaoFamilia);
// The yield-family refusal of a piece type (1 hind, 2 "PA", 3 fore quarter; 9 counts as 2).
QString msgProdutoForaDaFamiliaRendimento(const QString &codigoProduto,
                                          const QString &descricaoProduto, int tipoPeca);
QString msgLoteEspecieNaoPermitida(qint64 idEspecie);

// Pieces of one confirmation: the hook-rack counter when the box is checked; in manual mode
// with the quantity panel visible, the whole part of the quantity (1 when 0 or less, 0 when
// above kMaximoPecasManual: each piece is a row written under the order's lock); else 1.
inline constexpr int kMaximoPecasManual = 999;
inline const QString kMsgQuantidadePecasInvalida = QStringLiteral(
    QT_TRANSLATE_NOOP("Messages", "Quantidade de peças inválida! Informe de 1 a 999 peças."));
int quantidadePecas(bool gancheiraMarcada, int spinGancheira, int formaEntrada,
                    bool quantidadeManualVisivel, double quantidadeManual);

// The weight of one piece: weight ÷ pieces rounded to the gram, half to even.
qint64 pesoDaPeca(qint64 pesoGravar, int pecas);
// The weight of every piece: each gets the rounded share, the last the remainder, so that the
// pieces add up exactly to the weight.
QList<qint64> pesosDasPecas(qint64 pesoGravar, int pecas);

// Weight limits from the product's average weight and the company's percentages (given in
// thousandths of a percent, as numeric(7,3) reads exactly): minimum = min% of the average,
// maximum = average + max% of the average; both inclusive.
struct WeightLimits
{
    qint64 medio = 0;
    qint64 minimo = 0;
    qint64 maximo = 0;
};
WeightLimits limitesPeso(qint64 pesoMedio, qint64 limiteMinimoMilesimos,
                         qint64 limiteMaximoMilesimos);

// The weight-limit decision. Manual and reader modes record without limits; scale modes check
// the piece weight unless a hook rack of more than one piece is weighed. Out of limits: the
// warning (without release) and the text kept for the approval log.
struct WeightCheck
{
    bool permiteGravar = true;
    QString aviso;    // "Peso Inválido !!! ..." at kFontePesoInvalido; empty within limits
    QString mensagem; // "PESO INVÁLIDO - ID_PESAGEM: ..."
};
WeightCheck checarLimitesPeso(int formaEntrada, bool gancheiraMarcada, int pecas, qint64 pesoPeca,
                              const WeightLimits &limites, qint64 idPesagem, qint64 numeroCarcaca);
// " ID_PESAGEM: <id> NÚMERO: <n> PESO: <peso> " of the lot warnings.
QString mensagemPesagem(qint64 idPesagem, qint64 numeroCarcaca, qint64 pesoPeca);

// "##,##0.00" with "," for thousands and "." for decimals, rounded half away from zero.
QString formatoPesoAviso(qint64 gramas);
// A weight in plain decimal form: "15.5", "16", "0.005".
QString pesoDecimal(qint64 gramas);

// The pieces-exhausted refusal (check 15): by remaining product pieces, or, for orders of
// origin "I", by remaining weight; only when the raw material must be the order's or the stock
// control is version 2.
bool pecasEsgotadas(const QString &origemOrdem, double qtdeRestanteProduto, double restantes,
                    int pecas, int exigeMateriaPrimaOP, int versaoControleEstoque);

// DATA_MOVIMENTO: the server's moment, or one day before it when the installation uses yield,
// the company's day start ("HH24:MI") is set and the server time ("HH24:MI") sorts before it.
QDateTime dataMovimento(const QDateTime &servidor, int utilizaRendimento,
                        const QString &horaInicioDia, const QString &horaTransacao);

// ID_LOTE_ENTRADA (0 = null): the lot read, or when none the lot of the piece's live
// quartering; in reader modes that lot comes first, otherwise the lot of a quartering created
// now comes first.
qint64 idLoteEntradaGravado(int formaEntrada, qint64 idLoteLido, qint64 idLoteQuarteioAchado,
                            qint64 idLoteQuarteioNovo);
// ID_ENDERECO_ALMOXARIFADO (0 = null): the chosen address in modes 0 and 1, the label's address
// (else the chosen one) in modes 2 and 3; the line's address for automatic-quartering products.
qint64 idEnderecoGravado(int formaEntrada, qint64 enderecoEscolhido, qint64 enderecoLido,
                         bool produtoQuarteioAutomatico, qint64 enderecoLinha);
// ID_REGISTRO_ABATE (0 = null): only in reader modes.
qint64 idRegistroAbateGravado(int formaEntrada, qint64 idRegistroAbate);
// ETIQUETA_RASTREABILIDADE: the label field in reader modes, empty (null) otherwise.
QString etiquetaGravada(int formaEntrada, const QString &campoEtiqueta);
// BANDA: 1 or 2, else 0 (null).
int bandaGravada(int banda);
// TARA_GANCHEIRA of every piece: the whole tare for one piece, else split as the weight is, so
// that the pieces' tares add up to the hook-rack tare.
QList<qint64> tarasGancheiraDasPecas(qint64 taraGancheira, int pecas);

} // namespace weighing::station
