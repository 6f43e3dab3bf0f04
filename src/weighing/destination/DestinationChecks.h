#pragma once
// The destination-market checks of a carcass piece (ValidarMercadoDestino) as a function over
// the rows the station reads: the order's strictest requirements, the carcass record, its
// origin rules, cold-room readings and disqualifications. The screen reads the rows, shows the
// refusal and plays the sound.

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace weighing::station {

// One row of Q_VerificaDestino: the strictest requirements of the order's destinations.
struct DestinationRequirements
{
    bool dataAbate = false;
    bool ph = false;
    bool tempoMaturacao = false;
    bool classificadoAbate = false;
    bool exigenciaCronologia = false;
    double qtdeTempoMaturacao = 0; // hours (quantidade_tempo may hold a fraction)
    int modeloRastreabilidade = 1;
    int mesMinimoCronologia = 0;
    int mesMaximoCronologia = 99;
    double minimoPh = 0, maximoPh = 99;
    double minimoPhMaturado = 0, maximoPhMaturado = 99;
};

// The raw-material lot just read (Q_LoteEntrada).
struct DestinationLotRead
{
    bool deItem = false; // ID_ITEM_TABELA_PCP or ID_ITEM_RECEPCAO_PRODUTO set
    QString numeroCaixa;
    bool temQuarteio = false;
};

struct DestinationSlaughterRecord
{
    QDate dataAbate;
    QString sequenciaAbate;
    QString classificacaoChileA, classificacaoChileB;
};

struct DestinationOriginRule
{
    QString siglaProcedencia, siglaDestino, descricaoDestino, descricaoProcedencia;
    bool permitir = true;
    bool exigeClassificacaoChile = false;
    QString classificacoesPermitidas; // ";"-separated
};

struct DestinationPhReading
{
    int maturacao = 0;
    qint64 horas = 0;
    double valorPh = 0;
    QString resultadoClassificacao;
    QString camara;
};

struct DestinationDowngrade
{
    QString siglaMercado, motivo;
};

// Everything the checks look at for one piece.
struct DestinationPiece
{
    QString lado; // "1", "2" or as read
    QString operacao, formaMovimentacao;
    std::optional<DestinationLotRead> lote;
    qint64 idCarcacaPesagem = 0; // after the look-up through the quartering; 0 = none
    std::optional<DestinationSlaughterRecord> registro;
    QString desclassificacaoLote; // kolva_pec.desclassifica_destino_abate
    QList<DestinationOriginRule> procedencias;
    std::optional<QDate> dataAbateOrdem;
    QList<DestinationPhReading> leiturasPh;
    QList<DestinationDowngrade> desclassificacoes;
    int minimoMesesCronologia = 0, maximoMesesCronologia = 0;
    bool habilitadoUE = false;
    bool lendoGancheira = false; // a hook rack is being read
};

struct DestinationRefusal
{
    QString mensagem;
    int tamanho = 18;
    bool caixaMensagem = false; // TF_Mensagem (OK only) instead of the large message box
    bool somErro = false;
    bool erroEtqGancheira = false; // the hook-rack read failed too
};

// "1" → "A", "2" → "B", anything else as it is.
QString letraDoLado(const QString &lado);
// Whether the checks need the carcass at all (step before the carcass look-up).
bool exigeCarcaca(const DestinationRequirements &e);
// The first refusal, or nothing when the piece may be used.
std::optional<DestinationRefusal> validarMercadoDestino(const DestinationRequirements &e,
                                                        const DestinationPiece &p);

// The same checks one step at a time, in the order validarMercadoDestino runs them, for a caller
// that reads each step's rows only when the step is reached. Each looks only at its own rows.
namespace passo {
// Reprocessing orders, "S" movement and received boxes that were never quartered.
bool isenta(const DestinationPiece &p);
// A destination that needs the carcass, and none was found.
std::optional<DestinationRefusal> semCarcaca(const DestinationRequirements &e,
                                             const DestinationPiece &p);
std::optional<DestinationRefusal> loteDesclassificado(const DestinationPiece &p);
// Origin rules; a piece without a carcass record has none to break.
std::optional<DestinationRefusal> procedencias(const DestinationPiece &p);
std::optional<DestinationRefusal> dataAbate(const DestinationRequirements &e,
                                            const DestinationPiece &p);
std::optional<DestinationRefusal> phMaturacao(const DestinationRequirements &e,
                                              const DestinationPiece &p);
std::optional<DestinationRefusal> desclassificacao(const DestinationRequirements &e,
                                                   const DestinationPiece &p);
std::optional<DestinationRefusal> cronologia(const DestinationRequirements &e,
                                             const DestinationPiece &p);
} // namespace passo

} // namespace weighing::station
