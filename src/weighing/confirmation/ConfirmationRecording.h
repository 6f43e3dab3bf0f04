#pragma once
// The recording of one confirmation: one weighing per piece, the consumption of the raw-material
// lot, the automatic quartering of a carcass piece and the cover record, all inside one
// transaction that the caller ends after printing the labels (commit or rollback).

#include "db/Database.h"
#include "weighing/confirmation/ConfirmationChecks.h"
#include "weighing/confirmation/ConfirmationValues.h"
#include "weighing/state/StationEntryModes.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

namespace db {
class Query;
}

namespace weighing::station {

// One piece as it is recorded. Zero keys and empty texts are recorded as null.
struct RecordedPiece
{
    qint64 peso = 0; // grams
    qint64 idOrdemProducao = 0;
    QString codigoProduto;
    qint64 idQualidadeCarcaca = 0, idTipificacaoGado = 0, idEspecieGado = 0;
    qint64 idRegistroAbate = 0; // as recorded: idRegistroAbateGravado
    int banda = 0;              // as recorded: bandaGravada
    int tipoPeca = 0;
    QString etiqueta; // ETIQUETA_RASTREABILIDADE: etiquetaGravada
    QString codBarra; // the box number read, for the quartering look-up
    qint64 idCarcacaPesagem = 0;
    qint64 idLoteEntrada = 0;  // the raw-material lot read
    qint64 idEnderecoLido = 0; // the label's storage address
    qint64 taraGancheira = 0;
    bool atualizaTaraGancheira = false; // labelled hook piece: the lot's TARA_TOTAL := its tare
};

// A composite product of another producer read on the scale: its lot leaves stock explicitly.
struct CompositeProduct
{
    qint64 idLoteEntrada = 0;
    QString especieMovimento;
    QString numeroCaixa;
    qint64 tipoMovimento = 0;
    qint64 peso = 0;
    qint64 idParametroLote = 0;
    qint64 quantidade = 0;
    qint64 idLinhaProducao = 0;
    qint64 codigoAlmoxarifado = 0;
};

// Everything one confirmation records.
struct WeighingData
{
    QList<RecordedPiece> pecas;
    int formaEntrada = Balanca;
    int utilizaRendimento = 0;
    qint64 idParametroLote = 0; // recorded only with yield
    QDateTime dataMovimento;    // dataMovimento(...)
    qint64 idLocalProducao = 0;
    QString usuario;
    QString nomeTerminal;
    qint64 enderecoEscolhido = 0; // DBLookupComboBox4
    QString formaMovimentacao;    // vFormaMovimentacao: "S" never quarters
    // tares, grams
    qint64 taraCarretilha = 0;
    qint64 taraGancheiraProduto = 0;
    qint64 taraCarretilhaProduto = 0;
    qint64 taraBalancim = 0;
    qint64 taraTotal = 0; // the tare display; a quartering stores it negated, as displayed
    qint64 idRecipienteIndustrial = 0;
    qint64 pesoRecipiente = 0;
    int qtdeVara = 0;
    qint64 taraTotalVara = 0;
    // line, company and the automatic quartering
    qint64 codigoEmpresa = 0;
    qint64 idLinhaProducao = 0;
    qint64 codigoAlmoxarifadoProducao = 0;
    qint64 enderecoLinha = 0;
    QDate dataProducao;        // the board's production date
    QString gerarEstoqueAbate; // configuration GERAR_ESTOQUE_ABATE
    qint64 tipoMovQuarteioEntrada = 0;
    QString especieRelacionadaQuarteio;
    QString sif;
    qint64 idTabelaPcpTendal = 0;
    std::optional<CompositeProduct> composto;
    QString tagRfid; // the last RFID tag read; "0" or empty: none
    // Pallet weighing: no cover record, and every lot consumed by one statement after the
    // weighings (a pallet of a thousand boxes would otherwise cost a thousand more round trips).
    bool palete = false;
};

struct RecordedWeighing
{
    qint64 idPesagemDesossa = 0;
    qint64 numero = 0;
    qint64 peso = 0;          // grams
    qint64 idLoteEntrada = 0; // 0: none
    qint64 idQuarteio = 0;    // 0: no quartering created
    QString numeroCaixaQuarteio;
};

// A refusal raised inside the recording; everything the recording wrote is already undone.
class ConfirmationRefused : public std::runtime_error
{
public:
    explicit ConfirmationRefused(const Refusal &recusa)
        : std::runtime_error(recusa.texto.toStdString()), m_recusa(recusa)
    {
    }
    const Refusal &recusa() const { return m_recusa; }

private:
    Refusal m_recusa;
};

// Records one confirmation inside the one transaction guard of the module (db::Transaction):
// - TransactionMode::Begin: it begins its own transaction in READ COMMITTED with the
//   confirmation's lock_timeout, and commit() commits it. A transaction already open on the
//   connection that the module did not open (the host's) refuses the confirmation with
//   kMsgTransacaoAberta: the module never holds the order row until the host commits.
// - TransactionMode::Savepoint: one step of the station's own held-open transaction (hook-rack
//   and pallet reading); commit() releases the savepoint and the station ends the transaction.
// The order rows are locked right before the first weighing (in its round trip), so two
// stations never give two weighings the same NUMERO
// (and the unique index on (ID_ORDEM_PRODUCAO, NUMERO) makes any other writer fail loudly).
// Any refusal or error undoes every piece already written and leaves the replication switch
// and the lot flag as they were. After gravar() the caller prints and then calls commit() or
// rollback(); destroying the object without either rolls back.
class ConfirmationRecording
{
public:
    explicit ConfirmationRecording(db::Database &db,
                                   db::TransactionMode modo = db::TransactionMode::Begin,
                                   int lockTimeoutMs = lockTimeoutConfirmacaoMs());
    ~ConfirmationRecording();
    ConfirmationRecording(const ConfirmationRecording &) = delete;
    ConfirmationRecording &operator=(const ConfirmationRecording &) = delete;

    // Runs before each piece's writes, inside the transaction: the per-piece checks (yield and
    // family, shipped piece, lot of a labelled hook piece) throw ConfirmationRefused from here.
    std::function<void(const RecordedPiece &peca, int indice)> antesDaPeca;

    QList<RecordedWeighing> gravar(const WeighingData &dados);
    // Begin: CommitOutcomeUnknown when the link is lost after COMMIT was sent.
    void commit();
    void rollback();

private:
    // achadoAntes: the piece's quartering look-up when it was already made, else null.
    RecordedWeighing gravarPeca(const WeighingData &dados, const RecordedPiece &peca, int indice,
                                const RecordedProduct &produto,
                                const std::optional<QuarteringFound> *achadoAntes = nullptr);
    void consumirLote(qint64 idLoteEntrada);
    void conferirOrdens(const db::Query &trava) const;
    void conferirConsumo(const db::Query &consumo, qint64 idLoteEntrada);
    void consumirLotes(const QList<qint64> &lotes);
    void baixarComposto(const WeighingData &dados, const RecordedProduct &produto);

    db::Database &m_db;
    db::TransactionMode m_modo;
    int m_lockTimeoutMs;
    std::optional<db::Transaction> m_transacao;
    QList<qint64> m_lotesConsumidos;
    QStringList m_ordens; // the orders of the pieces, locked before the first weighing
    bool m_ordensTravadas = false;
};

} // namespace weighing::station
