#pragma once
// "Informe o Número da Etiqueta....": the label of the weighing to reverse, read on the dialog's
// own serial reader or typed, looked up at once with its details shown. OK confirms the station's
// reversal record (a hook rack's label hands every box of the rack to the station at once);
// Cancel, or closing the dialog any other way, leaves it unconfirmed.

#include "devices/TParametrizacaoPeriferico.h"
#include "forms/TFilter5.h"
#include "weighing/reversals/ReversalLookup.h"

#include <functional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace devices {
class ComDataPacket;
class ComPort;
} // namespace devices

namespace weighing::reversals {

class TF_PesagemDesossaDetalheEstorno : public forms::TFilter5
{
    Q_OBJECT
public:
    // etiqueta: the station's reversal record, written directly; parametroPeriferico: the
    // station's device configuration (a serial reader "S" is read on the dialog's own port).
    TF_PesagemDesossaDetalheEstorno(TEtiqueta &etiqueta, ReversalLookup &busca,
                                    devices::TParametrizacaoPeriferico parametroPeriferico,
                                    QWidget *parent = nullptr);
    ~TF_PesagemDesossaDetalheEstorno() override;

    QRadioButton *rbLeitor;
    QRadioButton *rbManual;
    QLineEdit *edtEtiqueta;
    QLabel *lblProduto, *lblLote, *lblDataProducao, *lblQuantidade, *lblCaixa, *lblPesoBruto,
        *lblTara, *lblPesoLiquido, *lblUsuario, *lblEtiqueta;
    QToolButton *SpeedButton3; // "<F8> Configurar": the reader port's set-up, serial readers only
    QLabel *ComLed3;
    devices::ComPort *ComPort3;
    devices::ComDataPacket *ComDataPacket3;

    QString DadosEntrada;       // the code being processed
    QString etiqueta_gancheira; // the hook rack found, empty otherwise
    devices::TParametrizacaoPeriferico parametroPeriferico;

    // OK on a rack: the station reverses every box of it at once.
    std::function<void(const QList<TEtiqueta> &)> estornaGancheira;
    // The error sound of a refusal.
    std::function<void()> somErro;

    // The code of a packet or of the typed field, looked up.
    void ComDataPacket3Packet(const QString &Str);
    void edtEtiquetaExit();
    void FormaEntradaClick();
    void LimpaDetalhes();
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;
    // The dialog's own reader port set up again, then reopened when it exists.
    void SpeedButton3Click();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int resultado) override;
    bool FormKeyPress(QWidget *alvo, QKeyEvent *tecla) override;

private:
    void FormShow();
    void recusa(const QString &texto, int tamanho);
    void fechaPorta();
    void mostraDetalhes(const LabelDetails &d);

    TEtiqueta &m_etiqueta;
    ReversalLookup &m_busca;
    QButtonGroup *m_forma;
};

} // namespace weighing::reversals
