#pragma once
// The weighing station ("Detalhes Entrada Produção"): one operator records the production of
// one order. It reads its context (line, order, company parameters, production date, station
// name) from the board it was opened from, keeps its state in one StationState and holds the
// datasets, keys and tares of the screen. Weighing confirmation, label reading, reversals and
// the production stop are handled elsewhere and hook in through the methods below.

#include "db/Query.h"
#include "weighing/confirmation/ChecksBeforeWeighing.h"
#include "weighing/confirmation/ConfirmationRecording.h"
#include "weighing/pallets/PalletRows.h"
#include "weighing/reversals/ReversalLabel.h"
#include "weighing/scale/ScaleControl.h"
#include "weighing/state/StationBusy.h"
#include "weighing/state/StationState.h"
#include "weighing/station/StationLook.h"
#include "weighing/station/StationProduct.h"
#include "weighing/station/TCF_PesagemDesossaDetalhe.h"

#include <QElapsedTimer>
#include <QPointer>
#include <functional>
#include <memory>

class QAbstractTableModel;
class QProgressBar;

namespace devices {
class ComDataPacket;
class ComPort;
} // namespace devices

namespace forms {
class AlarmPlayer;
}
namespace labels {
class TF_PesagemQuarteioImpressora;
}

namespace weighing {

namespace labelreading {
class LabelReader;
struct LabelRow;
class TF_PesagemDesossaLeituraEtiqueta;
} // namespace labelreading

class TF_PesagemDesossa;
class StationLabelPort;

class TF_PesagemDesossaDetalhe : public TCF_PesagemDesossaDetalhe
{
    Q_OBJECT
public:
    explicit TF_PesagemDesossaDetalhe(TF_PesagemDesossa &board, QWidget *parent = nullptr);
    ~TF_PesagemDesossaDetalhe() override;

    station::StationState estado;
    // One path at a time: confirmations and label reads (a hook rack with all its boxes) take
    // it, as pallets and reversals will; what arrives meanwhile is refused with mostraOcupada.
    station::StationBusy ocupacao;
    // The busy refusal: a red line under the weights for a few seconds and the error sound.
    void mostraOcupada();

    // Datasets of the screen
    db::Query Q_OrdemProducao;
    db::Query Q_Principal;
    db::Query Q_Total;
    db::Query Q_Especie;
    db::Query Q_SiglaTipificacao;
    db::Query Q_QualidadeCarcaca;
    db::Query Q_Funcionario;
    db::Query Q_Parametros;
    db::Query Q_ParametrosVendas;
    db::Query Q_ParametroNumeroEtiqueta;
    db::Query Q_Enderecamento;
    db::Query Q_RecipienteIndustrial;

    labels::TF_PesagemQuarteioImpressora *F_PesagemQuarteioImpressora;
    forms::AlarmPlayer *PlayerOk;
    forms::AlarmPlayer *PlayerErro;

    // Operations other parts of the station call
    void AtualizaGrids();
    void LimpaDados();
    // After a recording: the reset, then the totals and the list read once (AtualizaGrids).
    void limpaEAtualiza();
    void AtualizaNumeroCarcaca();
    // The approval log of the warning just shown: liberadoPor is the supervisor's login when one
    // released the weight, empty when the operator cancelled.
    void GravaLog(const QString &liberadoPor = {});
    void TocarSom(int Tipo);
    QString sqlBuscaProduto(bool FiltroPesquisa);
    bool verifica_habilitado_ue();
    double LerParametroPcp(const QString &coluna);
    void cmbOrdemProducaoClick();
    void SpeedButton10Click();
    void AjustarPainelEnderecamento();
    void LiberarMemoria();
    bool BuscarOpTendalAtiva();
    void DesmontarPallet(qint64 idPallet);

    // Pallets: the progress of a long pallet, floating over the weighing list.
    QFrame *pnlProgresso = nullptr;
    QProgressBar *ProgressBarProgressoValidacao = nullptr;
    void mostraProgresso(int maximo);
    void escondeProgresso();
    // The hanging-rail pallet loaded by its label, waiting for the scale.
    QList<pallets::PalletRow> cdsPalletTendal;
    // The loaded pallet weighed with the net weight, all or nothing; the pallet is unloaded.
    void PesarPalletTendal(qint64 liquido);
    // The grouped lot loaded by its "OP"/"RP" label, and its weighing: the lots split so that
    // exactly the weight is consumed. A weight of 0 or above the group keeps it loaded.
    QList<pallets::PalletRow> cdsPalletAgrupadoPorLote;
    void PesarPalletAgrupadoPorLote(qint64 peso);
    void zeraTarasDoGrupo();
    void descarregaPallets();

    // Handlers
    // The form's keys; true when the key was used.
    bool FormKeyDown(int tecla, Qt::KeyboardModifiers modificadores);
    void cxRadioGroup1Click(int indice);
    void desligaBalanca(); // the toolbar's "scale off"
    void SpeedButton9Click();
    void SpeedButton8Click();
    void SpeedButton7Click();
    void SpeedButton6Click();
    void SpeedButton5Click();
    void SpeedButton13Click();
    void CheckBox2Click();
    void Edit4Exit();
    void SpeedButton12Click();
    void SpeedButton1Click();
    // The product step: leaving the product field or choosing a product.
    void Edit3Exit();
    void btnImpressoraClick();
    // "&Carregar GRF": the graphics files that this order's label layouts need, to the printer.
    void B_CarregarGRFClick();
    // "Alt+F12-Parar": a stop by hand on the order's plan table, after closing an open weighing.
    void b_pararClick();

    // Tares
    void CarregarTarasFixas();
    void habilitaPaineisTara(const QString &vCodigoProduto);
    void setTaraRecipiente();
    void SelecionarRecipienteAnterior();
    void SpeedButton4Click(bool peloBotao = true);
    void cbGancheiraClick();
    // The hook-rack box applied; keepTare leaves the hook-rack tare F8 has just loaded.
    void aplicaGancheira(bool manterTara);
    void edtTaraGancheiraExit();
    void NumEdit1Exit();
    void chkBalancimClick();
    void SpeedButton2Click(bool peloBotao = true);
    void edtVarasExit();
    // Product entry: the product's trolley, beam and hook-rack tares.
    void aplicaTarasDoProduto(qint64 taraCarretilha, qint64 taraBalancim, qint64 taraGancheira);
    // The total tare in grams (trolley + hook rack + container + beam fields).
    qint64 taraTotal() const;
    void atualizaTara();

    TF_PesagemDesossa &board() const { return m_board; }

    // Scale side
    // The station's scale: its selector, ports, frames and the weight switch b_Liga. Created
    // with the station and destroyed with it, before the widgets it drives.
    std::unique_ptr<ScaleControl> balanca;
    // The confirmation of a weighing (F5, the automatic weighing, an on-demand scale's answer,
    // the manual weight); does nothing until the confirmation is plugged in.
    std::function<void(QObject *sender)> confirmar = [](QObject *) {};
    void ChkPesagemManualClick();
    void Edit2Exit();
    void nEdtQtdManualExit();
    // Created with the station; opened at show, after the station's scales are known.
    void criaBalanca();
    void abreBalancas();
    // The manual-weighing state of ChkPesagemManual for an operator allowed to read weights.
    void aplicaPesagemManual(bool manual);
    // "Pesagem Manual" is offered in the scale modes to operators allowed to read weights.
    void mostraPesagemManual();
    bool direitoFuncionario(const char *coluna) const;
    // End of the scale side

    // Raw-material label reading
    // Reader 1 of the station and its packet splitter (opened at show for a serial reader).
    devices::ComPort *ComPortLeitor;
    devices::ComDataPacket *DataPacketLeitor;
    // The hook's label list, from its first label until the hook is weighed.
    QPointer<labelreading::TF_PesagemDesossaLeituraEtiqueta> F_LeituraEtiqueta;
    std::unique_ptr<labelreading::LabelReader> leitura;
    // The single entry of every code: the serial reader's packet (Sender: its splitter), the
    // keyboard reader's field, the typed box and the label dialog (Sender: none).
    void DataPacketLeitorPacket(QObject *Sender, const QString &Str);
    void LerCodigoBarraAcumulado(const QString &StringLida);
    void Edit6Exit();
    void btnOpClick();
    void btnLeitorClick();
    void ComPortLeitorAfterOpen();
    void SpinGancheiraChange(int valor);
    void ContinuarAposLeitura();
    bool ValidarProcedencia();
    // Ctrl+Shift+E: a code typed in an input box.
    void digitaCodigoBarras();
    // End of label reading

    // Confirmation
    // "F5 - &Confirma": checks the weighing, records it with its labels in one transaction and
    // readies the station for the next one. The sender is the scale's packet splitter when an
    // on-demand scale answers; any other sender is the operator asking.
    void B_ConfirmaClick(QObject *sender);
    // After every confirmation: the totals, and the order goes into production once per opening.
    void TestaNumeracaoPecas();
    // Called at the end of the constructor: the scale side, F5 and the manual weight confirm
    // through B_ConfirmaClick.
    void ligaConfirmacao();
    // LOTE_ETIQUETA and DIA of the carcass last checked for its destination market, printed on
    // the destination label (null until a carcass is checked).
    db::Value loteEtiquetaDestino, diaDestino;

    // Reversals
    // The reversal record that F10 and the label dialog fill; cleared after every reversal.
    reversals::TEtiqueta Etiqueta;
    // "F10-&Ultima": the last weighing of the order at this place (a hook rack's every box).
    void SpeedButton11Click();
    // "Alt+F10-Et&iq.": the reversal dialog on the station's record, then its reversal.
    void btnEstornarEtiquetasClick();
    // Reverses the record when it is confirmed, refreshes the list and clears the record.
    void estornarEtiquetas(reversals::TEtiqueta &etiqueta);
    // Called at the end of the constructor: F10 and Alt+F10 reverse through their handlers.
    void ligaEstornos();

private:
    friend class StationLabelPort;
    // The confirmation itself, for a path that already holds the station (a label read).
    void confirmacao(QObject *sender);
    void criaLeitura();
    void criaProgresso();
    // The reader modes show the label field.
    void mostraPainelEtiqueta();
    bool m_lendoEtiqueta = false; // a read code is being processed
    std::unique_ptr<StationLabelPort> m_portaLeitura;
    // Labelled hook pieces: mode 3, more than one piece, the label list open.
    bool pecasEtiquetadas(int pecas) const;
    bool m_pecasEtiquetadas = false; // the confirmation under way records labelled pieces
    station::RecordedPiece pecaEtiquetada(const labelreading::LabelRow &linha, qint64 peso,
                                          qint64 taraGancheira, bool especie) const;
    // The raw-material lot read was produced for an item of the plan: no family check.
    bool loteDeItemDoPlano() const;
    // A failure's own message, shown before ".:: Erro ::.".
    std::function<void()> mostraFalha;

    enum class Outcome { Refused, Stopped, NothingRecorded, Recorded, Failed };
    Outcome checaEGrava();
    // Every refusal: the error sound, the message and the refusal flags.
    void recusa(const QString &texto, int tamanho);
    void marcaRecusa();
    bool checagensIniciais();
    // The weight-warning window without its release button; true when the operator cancelled.
    // The refused weight, and the limits it broke when the refusal is about limits, go into
    // the approval log that the window writes.
    bool avisoPesagem(const QString &texto, int tamanho, qint64 peso,
                      const station::WeightLimits &limites = {});
    // What the approval log records of the warning being shown.
    qint64 m_pesoAviso = 0;
    station::WeightLimits m_limitesAviso;
    station::WeighingData dadosDaTela();
    // The per-piece checks inside the recording; a refusal is shown once the recording is undone.
    void checaPeca(const station::RecordedPiece &peca, std::function<void()> &mostraRecusa);
    // The order's labels on the printer port, counted as they print; the messages of missing or
    // inactive layouts.
    QStringList imprimeEtiquetas(int &impressas);
    // The closing steps of every recording path; each step after the commit in a guard of its
    // own, so that a failure there is told ("Pesagem gravada, mas ...") and the ready step still
    // comes.
    void fechaGravacao(bool gravada);
    void passoAposGravar(bool gravada, const QString &oQueFalhou,
                         const std::function<void()> &passo);
    // The second half of TestaNumeracaoPecas: the order's situation and the lookups.
    void situacaoDaOrdem();
    // An unknown outcome (the link lost after COMMIT was sent) waits here for the link: the
    // weighings are read again by their ids and the operator is told what became of them.
    // True when it was settled now.
    bool confereIncerta();
    QList<qint64> m_pesagensIncertas;
    int m_etiquetasIncertas = 0;
    void prontoParaProxima(bool nadaGravado, bool falhou);
    void fimDaConfirmacao();
    void esperaBalancaSobDemanda();
    bool leitorTeclado() const;
    qint64 m_pesoPeca = 0;
    int m_pecas = 1;
    // The values read with this confirmation's checks, and when (the clock is taken again when
    // the confirmation waited), kept only while the confirmation runs.
    std::optional<station::ChecksBeforeWeighing> m_antes;
    QElapsedTimer m_desdeChecagens;
    QDateTime relogioServidor();
    // End of the confirmation
    // The confirmed records in one reversal; a refusal is told with the error sound.
    void estornaEmUmaVez(const QList<reversals::TEtiqueta> &etiquetas);

protected:
    void FormShow() override;
    bool FormKeyPress(QWidget *alvo, QKeyEvent *tecla) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void liga();
    // Values of the board's current rows.
    db::Field ordem(const char *coluna) const;
    db::Field linha(const char *coluna) const;
    int parametroBoard(const char *coluna) const;
    qint64 empresa() const;
    qint64 familia() const;
    // Show-sequence steps kept apart for reading.
    void abreOrdens();
    void escolheFormaEntrada();
    void aplicaDireitos();
    void abreListas();
    void ajustaVersaoEstoque();
    void posicionaOrdem();
    void totaisVisiveis();
    void mostraTotais();
    void preencheCombo(QComboBox *combo, db::Query &q, const char *texto, const char *chave);
    void abrePrincipal();
    void limpaCampos(); // LimpaDados without reading the list
    void bloqueiaTela(const QString &aviso);
    void mensagemGrande(const QString &texto, int tamanho);
    qint64 gramas(const QString &texto) const;
    qint64 campoGramas(const forms::TNumEdit *campo) const;
    void defineGramas(forms::TNumEdit *campo, qint64 gramas);
    qint64 pesoRecipienteEscolhido() const;
    void recusaTaraNegativa(const QString &mensagem, QWidget *campo);
    void abreLookup(const QString &texto, const std::function<void(const QVariant &)> &escolhido);
    void ligaProduto();
    station::sql::ProductFilter filtroProduto(bool FiltroPesquisa) const;
    void recusaProduto(const station::ProductRefusal &recusa);
    static QAbstractTableModel *criaModeloPrincipal(TF_PesagemDesossaDetalhe *estacao);

    TF_PesagemDesossa &m_board;
    db::Database &m_db;
    QAbstractTableModel *m_modeloPrincipal;
    bool m_permitePesagemManual = false;
    bool m_telaBloqueada = false; // only "&Sair" is left
    // A key's button pressed: it acts, or says why it does not.
    void aciona(QToolButton *botao);
    void mostraMotivo(const QString &motivo);
    look::KeyContext contextoTeclas();
    void atualizaMotivosTeclas();
    bool m_pesagemManual = false;
    qint64 codigoProdutoOld = 0;
};

} // namespace weighing
