#pragma once
// "Pesagem Retorno de Matéria-Prima": raw material weighed into an order goes back to stock.
// The operator reads the label of a box of the order, puts what goes back on the scale and
// confirms; each return is a new lot with its own label. The screen has its own scale and
// reader connections (the station's are closed meanwhile), prints second copies authorised by
// a login with the permission, and reverses returns (Ctrl+F2).
#include "devices/TParametrizacaoPeriferico.h"
#include "forms/TF_Global_Form5.h"
#include "weighing/returns/ReturnLabel.h"
#include "weighing/returns/ReturnRecording.h"
#include "weighing/returns/ReturnScale.h"

#include <QList>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class QToolButton;

namespace devices {
class ClientSocket;
class ComDataPacket;
class ComPort;
} // namespace devices

namespace forms {
class AlarmPlayer;
}

namespace weighing::returns {

// What the screen takes from the board and the station that open it. The screen works on its
// own copy: choosing a product moves the screen's order, never the board's or the station's.
struct ReturnContext
{
    qint64 idOrdemProducao = 0;
    qint64 idTabelaPcp = 0;
    QString codigoProdutoOrdem;
    ReturnLine linha;
    devices::TParametrizacaoPeriferico parametroPeriferico;
    qint64 taraCarretilha = 0; // grams
    QString portaImpressora;
    QString nomeTerminal;
};

class TF_PesagemDesossaRetorno : public forms::TF_Single_Form5
{
    Q_OBJECT
public:
    TF_PesagemDesossaRetorno(db::Database &db, const ReturnContext &contexto,
                             QWidget *parent = nullptr);
    ~TF_PesagemDesossaRetorno() override;

    QToolButton *btnAbrirPesagem, *btnEstorno, *btnSegundaViaGarrao, *btnConfirma;
    QLabel *LedConfirma;
    QLineEdit *edtTara;
    QCheckBox *chkPesagemAuto;
    QLabel *lblPesoBruto, *lblTara, *lblPesoLiquido;
    QLabel *txtPesoBruto, *txtTara, *txtPesoLiquido;
    QLabel *lblPesagemDesativada, *lblAguardandoPesagem;
    QLabel *lblPecas;
    QSpinBox *edtPecas;
    QLineEdit *edtProduto;
    QToolButton *btnProduto;
    QLabel *lblDescricaoProduto;
    QCheckBox *chkManual;
    QLineEdit *edtManualID;
    QToolButton *btnEtiqueta;
    QLabel *txtDataProducao, *txtDataValidade, *txtPesoEtiqueta;
    QLabel *lblMensagem;
    QTableView *grid;
    QStandardItemModel *gridModel;
    forms::AlarmPlayer *PlayerOK;

    devices::ComPort *ComPortBalanca;
    devices::ComDataPacket *ComDataPacketBalanca;
    devices::ClientSocket *ssClientBalanca;
    devices::ComPort *ComPortLeitor;
    devices::ComDataPacket *ComDataPacketLeitor;

    // State
    QString CodBarra;
    int qtd_dig = 0;
    qint64 valor_tara = 0;
    bool erro = false, erro_codigo_barras = false;
    bool Estorno = false;
    bool EtiquetaRejeitada = false;
    qint64 PesoLiquidoAtual = 0; // grams
    ReturnScale balanca;         // Pesando, Nova_Pesagem and the frame reader
    devices::TParametrizacaoPeriferico parametroPeriferico;
    std::optional<ReadBox> caixa;  // the accepted box (Q_DadosEtiqueta's row)
    QList<ReturnListRow> retornos; // Q_PesagemRetorno
    qint64 ordem() const { return m_contexto.idOrdemProducao; }
    const ReturnContext &contexto() const { return m_contexto; }
    db::Database &database() const { return m_db; }

    // Handlers
    void FormShow() override;
    void FormClose();
    bool FormKeyDown(int tecla, Qt::KeyboardModifiers modificadores);
    void btnAbrirPesagemClick();
    void btnConfirmaClick(QObject *sender);
    void btnEstornoClick();
    void btnSegundaViaGarraoClick();
    void btnProdutoClick();
    void edtProdutoExit();
    void btnEtiquetaClick();
    void edtManualIDExit();
    void chkManualClick();
    void edtPecasExit();
    void edtTaraExit();
    void ComDataPacketLeitorPacket(const QString &pacote);
    void ComDataPacketBalancaPacket(const QString &pacote);
    void ssClientBalancaRead(const QString &quadro);

    // Routines
    void Atualiza_Grids();
    void LeituraGenerica(const QString &quadro);
    void SomOK();
    void ReiniciarTela();
    void LerEtiquetaRetorno(const QString &codigo);
    bool pesagemAberta() const;
    // The layout's box-number width for typed codes of a length (LocalizaParametros).
    std::optional<int> digitosDoLayout(int tamanho);

protected:
    bool FormKeyPress(QWidget *alvo, QKeyEvent *tecla) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void criaControles();
    void liga();
    void estadoFechado();
    void botaoOcioso();
    void aplicaLeitura(const ReturnScale::Leitura &l);
    void recusa(const QString &texto, bool daEtiqueta);
    bool checa();
    void grava();
    // Closes the reader (serial) and an open weighing around a dialog; reopens both after it.
    void emPausa(const std::function<void()> &dialogo, bool atualizaLista);
    qint64 taraGramas() const;
    LabelTarget destino() const;
    // The label of a return, once it is committed.
    void imprimeRetorno(const ReadBox &lida, const RecordedReturn &retorno);
    db::Database &m_db;
    ReturnContext m_contexto;
    bool m_fechada = false;
};

} // namespace weighing::returns
