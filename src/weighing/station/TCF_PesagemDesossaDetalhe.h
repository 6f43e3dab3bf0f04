#pragma once
// The designed layout of the weighing station: the function-key buttons on the tool strip, the
// order and entry-mode strip, species, lot and product fields, the weight displays and scale
// controls, the two tare panels, the production totals and the weighing list.

#include "forms/TF_DetailGrid5.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTableView;
class QTimer;

namespace forms {
class TNumEdit;
}

namespace weighing {

// One of the three totals panels ("O.P.", "Produto", "Dia").
struct TotalPanel
{
    QGroupBox *painel = nullptr;
    QLabel *qtdeRegistrada = nullptr, *unidadeRegistrada = nullptr;
    QLabel *pesoRegistrado = nullptr, *kgRegistrado = nullptr;
    QLabel *qtdeRestante = nullptr, *unidadeRestante = nullptr;
    QLabel *pesoRestante = nullptr, *kgRestante = nullptr;
};

class TCF_PesagemDesossaDetalhe : public forms::TF_DetailGrid5
{
    Q_OBJECT
public:
    explicit TCF_PesagemDesossaDetalhe(QWidget *parent = nullptr);

    // Tool strip
    QToolButton *SpeedButton10;        // F1-&Abrir
    QToolButton *SpeedButton9;         // F2-P&roduto
    QToolButton *SpeedButton8;         // F3-&Espécie
    QToolButton *SpeedButton7;         // F4-&Tipif.
    QToolButton *B_Confirma;           // F5 - &Confirma
    QToolButton *SpeedButton6;         // F6-&Qual.
    QToolButton *SpeedButton5;         // F7-Pe&so
    QToolButton *SpeedButton4;         // F8-&Gancheira
    QToolButton *SpeedButton2;         // F9-&Tara
    QToolButton *SpeedButton11;        // F10-&Ultima
    QToolButton *btnEstornarEtiquetas; // Alt+F10-Et&iq.
    QToolButton *SpeedButton13;        // F11-&Lote
    QWidget *pnlParar;
    QToolButton *b_parar; // Alt+F12-Parar
    QToolButton *btnRetornarMateriaPrima;
    QToolButton *btnImpressora; // &Impressora
    QToolButton *B_CarregarGRF; // &Carregar GRF: the printer graphics upload
    QToolButton *btnLeitor;     // &Leitor: the serial reader's port settings
    QToolButton *SpeedButton3;  // Configurar

    // Order, station and entry mode
    QLabel *lblOrdemProducao;
    QComboBox *cmbOrdemProducao;
    QLabel *txtOrdemProducao;
    QLabel *lblTerminal;
    QLabel *txtTerminal;
    QLabel *lblFormaEntrada;
    QGroupBox *cxRadioGroup1;
    QButtonGroup *grupoFormaEntrada;
    QRadioButton *rbBalanca, *rbManual, *rbLeitor, *rbLeitorBalanca;
    QFrame *Panel_Enderecamento;
    QComboBox *DBLookupComboBox4;

    // Species, typification, quality
    QFrame *pnlDadosEspecie;
    QComboBox *DBLookupComboBox1; // species
    QComboBox *DBLookupComboBox2; // typification
    QComboBox *DBLookupComboBox3; // quality

    // Lot, product, piece number, weight
    QLineEdit *Edit4;
    QToolButton *SpeedButton12;
    QLabel *Label16;
    QLineEdit *Edit3;
    QToolButton *SpeedButton1;
    QLabel *Label13;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    forms::TNumEdit *nEdtQtdManual;

    // Label field
    QFrame *Panel_Etiqueta;
    QLineEdit *Edit6;
    QCheckBox *CheckBox2; // F12 - Manual
    QToolButton *btnOp;
    QFrame *pnlMensagem;
    QLabel *lblMensagem;

    // Weight displays and scale controls
    QFrame *Panel9;
    QFrame *pnlVisor;         // the weight display: net, gross, tare, the scale's state
    QLabel *lblEstadoBalanca; // the scale's state beside the digits, word and symbol
    QLabel *lblMotivoTecla;   // why the key just pressed does nothing
    QLabel *Label8;           // gross
    QLabel *Label19;          // total tare, "-0.000"
    QLabel *Label22;          // net
    QLabel *lblBalanca;
    QComboBox *cmbBalanca;
    QToolButton *b_Liga;
    QCheckBox *CheckBox1;        // &Pesagem Automática
    QCheckBox *ChkPesagemManual; // Pesagem Manual
    QLabel *lblAguardandoPesagem;
    QLabel *Label28;        // Peso Confirmado!
    QLabel *lblOcupada;     // why a key, frame or label was refused while the station was busy
    QLabel *lblScaleStatus; // the scale is not communicating or silent
    QTimer *Timer1;

    // Hook-rack tare panel
    QFrame *pnlTaraGancheira;
    forms::TNumEdit *NumEdit1; // Tara Carretilha
    QCheckBox *cbGancheira;
    QSpinBox *SpinGancheira;
    QLabel *lblGancheira;
    forms::TNumEdit *edtTaraGancheira;
    QCheckBox *chkBalancim;
    forms::TNumEdit *edtTaraBalancim;

    // Container tare panel
    QFrame *pnlRecipienteIndustrial;
    QComboBox *cmbRecipienteIndustrial;
    forms::TNumEdit *edtVaras;
    QLabel *lblTaraCarrinho;
    QLabel *lblTaraVara;
    QLabel *lblTaraTotalRecipiente;

    // Production totals and the weighing list
    TotalPanel totalOP, totalProduto, totalDia;
    QTableView *DBGrid1;

    // The layout's own save does nothing; the station form decides.
    void B_GravaClick() override {}
};

} // namespace weighing
