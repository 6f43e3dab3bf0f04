#pragma once
// The statements behind the destination-market checks of a carcass piece and the routine that
// runs the checks against the database (ValidarMercadoDestino): each step reads its rows only
// when it is reached. The screen shows the refusal, plays the sound and sets its flags.

#include "db/Database.h"
#include "weighing/destination/DestinationChecks.h"
#include "weighing/state/StationEntryModes.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace weighing::station {

struct StationState;

// Q_VerificaDestino: the strictest requirements over every destination of the order's sales
// orders, and the destination label's layout.
struct DestinationOrder
{
    DestinationRequirements exigencias;
    qint64 layout = 0; // LAYOUT: 0 when no destination names one
    bool imprimeEtiqueta = false;
    bool ativo = false; // the layout is active
    QDate dataAbateOp;  // 01/01/1900 when the order has no destination
    int ordemExportacao = 0;
};
DestinationOrder verificaDestino(db::Database &db, qint64 idOrdemProducao);

// The columns of the raw-material lot (Q_LoteEntrada) that the checks look at.
struct DestinationInputLot
{
    qint64 idLoteEntrada = 0;
    qint64 idItemTabelaPcp = 0;
    qint64 idItemRecepcaoProduto = 0;
    QString numeroCaixa;
    qint64 idQuarteio = 0;
};
// The live box of that number in the company's warehouses (the newest when there are several).
std::optional<DestinationInputLot> loteEntradaDestino(db::Database &db, qint64 codigoEmpresa,
                                                      const QString &numeroCaixa);

// The carcass whose quartering made the boxes of this number.
struct DestinationQuarterCarcass
{
    qint64 idRegistroAbate = 0;
    qint64 idCarcacaPesagem = 0;
};
std::optional<DestinationQuarterCarcass> carcacaDoQuarteio(db::Database &db,
                                                           const QString &numeroCaixa);

// Q_RegistroAbate: the carcass record with its slaughter lot and what the destination label
// prints.
struct DestinationSlaughterRow
{
    DestinationSlaughterRecord registro; // date, sequence and Chile classifications for the checks
    qint64 idRegistroAbate = 0;
    qint64 idCarcacaPesagem = 0;
    qint64 idLoteAbate = 0;
    qint64 numeroLote = 0, sequencia = 0;
    qint64 idDestinoProcedencia = 0; // 0 when no origin is known
    QString loteEtiqueta;            // LOTE_ETIQUETA: the slaughter sequence as "0000"
    QString dia;                     // DIA: the day number, or the ear tag without a day
    int idadeMinima = 0, idadeMaxima = 0;
    qint64 idEspecie = 0, idTipificacao = 0, idQualidade = 0; // what the station's lookups show
};
// The carcass of that weighing, else the carcass of the lot's quartering. The origin is the
// lot's own, else the carcass's for the side ("B" or else A), else the slaughter lot's
// destination, else (through the quartering) the destination of the lot's reception.
std::optional<DestinationSlaughterRow> registroAbate(db::Database &db, qint64 idCarcacaPesagem,
                                                     std::optional<qint64> idLoteEntrada,
                                                     const QString &letraLado);

// kolva_pec.desclassifica_destino_abate: the order's destinations for which the slaughter lot
// is disqualified, empty when none.
QString desclassificacaoLote(db::Database &db, qint64 idLoteAbate, qint64 idOrdemProducao);

// The origin rules of the order's destinations for the carcass's origin.
QList<DestinationOriginRule> regrasProcedencia(db::Database &db, qint64 idDestinoProcedencia,
                                               qint64 idOrdemProducao);

// Q_VerificaPH: the carcass's cold-room readings, then its tracked reception.
QList<DestinationPhReading> leiturasPh(db::Database &db, qint64 idRegistroAbate);

// Q_VerificaDesclassificacao: disqualifying anomalies of the whole carcass or of the side.
QList<DestinationDowngrade> desclassificacoes(db::Database &db, qint64 idRegistroAbate,
                                              const QString &letraLado, qint64 idOrdemProducao);

// What ValidarMercadoDestino works on: the board's order, the side, the lot just read and the
// station's fields.
struct DestinationContext
{
    qint64 idOrdemProducao = 0;
    QString operacao;               // OPERACAO of the board's order
    std::optional<QDate> dataAbate; // DATA_ABATE of the board's order
    QString lado;                   // "1", "2" or as read

    // The raw-material lot: read again by box number and company in every entry mode but
    // "Leitor" and while a hook rack is read; otherwise the row the station holds.
    int formaEntrada = Balanca;
    qint64 codigoEmpresa = 0;
    QString numeroCaixa;
    std::optional<DestinationInputLot> loteLido;

    qint64 id_registro_abate = 0;
    qint64 id_carcaca_pesagem = 0;
    int minimoMesesCronologia = 0, maximoMesesCronologia = 0;
    bool habilitadoUE = false;
    QString vFormaMovimentacao;
    bool lendo_gancheira = false;
};
// The station's fields; the caller adds the order, the side and the lot.
DestinationContext contextoDestino(const StationState &estacao);

struct DestinationResult
{
    std::optional<DestinationRefusal> recusa; // nothing: the piece may be used
    DestinationOrder destino;
    // The carcass ids after the look-up through the quartering, for the station to keep.
    qint64 id_registro_abate = 0;
    qint64 id_carcaca_pesagem = 0;
    std::optional<DestinationSlaughterRow> registro; // the carcass record, when it was read
};
DestinationResult ValidarMercadoDestino(db::Database &db, const DestinationContext &contexto);

} // namespace weighing::station
