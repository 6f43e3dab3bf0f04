#pragma once
// Raw-material label reading: one read code becomes either a refusal the operator sees, or an
// accepted raw-material lot whose data fill the station's entry, after which the station goes
// on by itself (it opens the weighing or confirms it). Every code of every reader comes in
// through DataPacketLeitorPacket; the kind of label is told by its prefix, a box code is cut
// with the company's barcode layout, and the checks run in their fixed order, each with its own
// message and font size. A hook rack ("G") is read box by box inside one transaction.

#include "db/Database.h"
#include "weighing/labelreading/LabelData.h"
#include "weighing/labelreading/LabelStation.h"
#include "weighing/state/StationState.h"

#include <optional>

namespace weighing::labelreading {

class LabelReader
{
public:
    LabelReader(db::Database &db, station::StationState &estado, LabelStation &estacao);

    // Every code read: the serial reader's packet, the keyboard reader's field, the typed box,
    // the label dialog. The code arrives untrimmed.
    void DataPacketLeitorPacket(const QString &str);
    // Dispatch of CodBarra by its prefix.
    void ProcessarEtiqueta();
    // The box label in CodBarra; on success fills the entry and goes on to the weighing.
    void ValidarEtiquetaCaixa();
    // The same checks at confirmation time, without going on (pallet weighing).
    void validarEtiqueta();
    // The carcass piece's traceability label in CodBarra.
    void ValidarEtiquetaRastreabilidade();

    // True when the origin of the raw material read is not allowed for the order (refused).
    bool ValidarProcedencia();
    // At confirmation: false when the box's slaughter date differs from the order's lot (the
    // message is already shown).
    bool ConferirDataAbateCaixa();
    // Slaughter dates must match.
    bool ExigeDataAbate();
    void LocalizarOrdemPorLoteAbate(qint64 sequencialProduto, qint64 idRegistroAbate);
    void LocalizarOrdemPorMateriaPrima();
    QList<LayoutItem> LocalizaParametros(int campoChave, const QString &colunaRelacionada);

    // Q_LoteEntrada: the raw-material lot last read (nothing while no lot is open).
    const std::optional<StockLot> &Q_LoteEntrada() const { return m_lote; }
    // The lot read again by its box number (the confirmation reopens it).
    void reabreLoteEntrada();

private:
    // The three ways a read is refused.
    void recusaReset(const QString &texto, int tamanho);
    void recusaDespacho(const QString &texto, int tamanho);
    struct Validador
    {
        bool som = true;
        bool terminaGancheira = false;
        bool marcaErro = true;
        bool usbEmQualquerModo = false;
    };
    void recusaValidador(const QString &texto, int tamanho, Validador como);
    bool leitorUsbManual() const;

    void atualizaContexto();
    // The read under way has its settings; outside a read they are read now.
    void garanteConfiguracao();
    bool preChecagens();
    bool produtoSemEtiqueta();
    bool rastreioConfere();
    void caixaOuRastreabilidade();
    void outroProduto();
    void abreLote(const QString &numeroCaixa);
    // Expiry, block and return warehouse of the open lot; the refusal shown or nothing.
    bool recusaVencimento(bool despacho);
    bool recusaBloqueio(bool despacho);
    void aplicaProduto(const QString &codigo);

    // Box validation, steps to the continuation; false after a refusal. naConfirmacao: the
    // pallet weighing's re-validation.
    void validaCaixa(bool naConfirmacao);
    bool checaCaixa(const QString &numeroCaixa, bool completo, bool naConfirmacao);
    bool sifConfere();
    bool dadosDoAbate();
    // Traceability steps.
    void validaPecaImpressa(const QString &codigo);
    void validaCaixaDoQuarteio(const QString &codigo);
    void lerGancheira();
    // Pallet labels ("P"): a hanging-rail pallet loaded for the scale, else a plain pallet
    // validated box by box and recorded as a whole in one transaction.
    void lerPallet();
    bool alimentarPalletTendal();
    void lerPalletSimples(qint64 ordemLembrada);
    // A box of a pallet: the carcass side of an "R" box judged against the order's
    // destination markets; false (shown, v_erro) when refused.
    bool mercadoDestinoDaCaixa(const QString &numeroCaixa);
    // An "OP"/"RP" label in reader-and-scale mode: the group's lots loaded for the scale.
    bool alimentarPalletAgrupadoPorLote();

    db::Database &m_db;
    station::StationState &m_estado;
    LabelStation &m_estacao;
    LabelContext m_ctx;
    ReadSettings m_cfg;
    bool m_cfgLida = false; // the settings were read for the read under way
    std::optional<StockLot> m_lote;
    QString m_caixaLote; // the box number Q_LoteEntrada was opened with
    std::optional<AutoQuartering> m_automatico;
};

} // namespace weighing::labelreading
