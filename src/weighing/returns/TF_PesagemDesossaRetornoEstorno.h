#pragma once
// "Estorno Pesagem": the reversal of a return, chosen as the newest return of the order or by
// its label (read or typed). OK reverses it unless its lot was shipped or consumed.
#include "forms/TFilter5.h"
#include "weighing/returns/ReturnReversal.h"

#include <QList>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace devices {
class ComDataPacket;
class ComPort;
} // namespace devices

namespace forms {
class TF_ImpressaoEtiquetasMensagem;
}

namespace weighing::returns {

class TF_PesagemDesossaRetorno;

class TF_PesagemDesossaRetornoEstorno : public forms::TFilter5
{
    Q_OBJECT
public:
    explicit TF_PesagemDesossaRetornoEstorno(TF_PesagemDesossaRetorno &tela);
    ~TF_PesagemDesossaRetornoEstorno() override;

    QToolButton *btnConfigurar;
    QGroupBox *grpFormaEntrada;
    QRadioButton *rdbEntradaLeitor, *rdbEntradaManual;
    QRadioButton *rdbUltimaPesagem, *rdbEtiqueta;
    QLineEdit *edtEtiqueta;
    QToolButton *btnPesquisar;
    QGroupBox *grpDetalhes;
    QLabel *DESCRICAO_PRODUTO, *DATA_PRODUCAO, *DATA_VALIDADE, *QTDE_PECAS_RETORNO, *PESO_RETORNO;
    devices::ComPort *ComPortLeitor;
    devices::ComDataPacket *ComDataPacketLeitor;
    forms::TF_ImpressaoEtiquetasMensagem *F_ImpressaoEtiquetasMensagem;
    QString CodBarra;

    // Q_DadosEtiqueta: the order's returns and the current one.
    QList<ReturnRow> Q_DadosEtiqueta;
    std::optional<ReturnRow> atual;

    void FormShow();
    void FormClose();
    void rdbEntradaLeitorClick();
    void rdbEntradaManualClick();
    void rdbUltimaPesagemClick();
    void rdbEtiquetaClick();
    void edtEtiquetaExit();
    void SpeedButton2Click() override;
    void btnConfigurarClick();
    void ComDataPacketLeitorPacket(const QString &pacote);
    // The box number of the chosen return (the newest without a code); empty when none.
    QString CarregarRetornos(const std::optional<QString> &codigo = std::nullopt);

protected:
    bool FormKeyPress(QWidget *alvo, QKeyEvent *tecla) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int resultado) override;

private:
    void mostraDetalhes();
    void mensagem(const QString &texto);
    void semRetorno();
    TF_PesagemDesossaRetorno &m_tela;
    bool m_aberta = false;
    bool m_confirmando = false; // OK is running
};

} // namespace weighing::returns
