#pragma once
// The scale side of the weighing station: the scale selector, the scale ports (serial with its
// packet splitter, or TCP), the frames read into gross, tare and net, the weight offered for
// confirmation, the weight switch b_Liga, the on-demand read command with its answer, and the
// scale's link: a link that drops or a scale that falls silent clears the offer and says so
// until frames come back. The station hands it its widgets and hooks for what stays the
// station's (tares, the weighing list, CheckBox2's click, the confirmation, the refusals, the
// operator's rights).

#include "db/Query.h"
#include "devices/ClientSocket.h"
#include "devices/ComDataPacket.h"
#include "devices/ComPort.h"
#include "devices/TParametrizacaoPeriferico.h"
#include "weighing/scale/ScaleReading.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace weighing {

// The station's widgets this side reads and sets (all of them may go before this object).
struct ScaleWidgets
{
    QPointer<QLabel> Label8;   // gross weight
    QPointer<QLabel> Label19;  // total tare, shown negative
    QPointer<QLabel> Label22;  // net weight
    QPointer<QLineEdit> Edit2; // the weight to record
    QPointer<QAbstractButton> B_Confirma;
    QPointer<QCheckBox> CheckBox1;        // "&Pesagem Automática"
    QPointer<QCheckBox> ChkPesagemManual; // "Pesagem Manual"
    QPointer<QCheckBox> CheckBox2;        // "F12 - Manual "
    QPointer<QComboBox> cmbBalanca;
    QPointer<QLabel> lblBalanca;
    QPointer<QLabel> lblAguardandoPesagem;
    QPointer<QLabel> Label28; // "Peso Confirmado!"
    QPointer<QTimer> Timer1;
    QPointer<QAbstractButton> b_Liga; // checkable: the station switches the reading on and off
    // Reader 1 of the station, opened at show for a serial reader (optional).
    QPointer<devices::ComPort> ComPortLeitor;
    QPointer<devices::ComDataPacket> DataPacketLeitor;
    // What is wrong with the scale's link, shown only while something is (optional).
    QPointer<QLabel> lblScaleStatus;
    // What the scale is doing, as a word and a symbol beside the digits (optional).
    QPointer<QLabel> lblEstadoBalanca;
};

// What the station keeps that a reading needs, read at each frame.
struct ScaleStationData
{
    qint64 taraTotal = 0; // carriage + hook + container + beam tares
    bool pnlMensagemVisivel = false;
    std::optional<qint64> pesoLinhaAtual; // "Peso" of the weighing list's current row
};

struct ScaleHooks
{
    std::function<ScaleStationData()> dados;
    std::function<void()> CheckBox2Click;
    // The confirmation. Its sender is B_Confirma when the automatic weighing confirms, and the
    // packet splitter ComDataPacketBalanca when an on-demand scale answers.
    std::function<void(QObject *sender)> B_ConfirmaClick;
    // The operator may weigh automatically (PERMITIR_PESAGEM_DESOSSA_AUT = 1).
    std::function<bool()> permitePesagemAutomatica;
    // An error dialog; without one a message box is shown.
    std::function<void(const QString &texto)> mostrarErro;
    // An on-demand reading that gives no weight (the command not sent, no answer, an answer
    // that cannot be read): the station's refusal. Without one, the error dialog.
    std::function<void(const QString &texto)> recusarLeitura;
};

// What the operator is told about the scale's link and its on-demand readings.
inline const char *const kMsgBalancaSemComunicacao = QT_TRANSLATE_NOOP(
    "Messages", "Balança sem comunicação. Verifique o cabo e a conexão da balança.");
inline const char *const kMsgBalancaSilenciosa = QT_TRANSLATE_NOOP(
    "Messages", "A balança não está enviando pesos. Verifique se ela está ligada.");
inline const char *const kMsgPedidoNaoEnviado = QT_TRANSLATE_NOOP(
    "Messages", "Não foi possível pedir o peso à balança: ela está sem comunicação.");
inline const char *const kMsgBalancaNaoRespondeu = QT_TRANSLATE_NOOP(
    "Messages",
    "A balança não respondeu ao pedido de peso. Nada foi gravado: peça o peso novamente.");
inline const char *const kMsgRespostaIlegivel = QT_TRANSLATE_NOOP(
    "Messages",
    "A resposta da balança não pôde ser lida. Nada foi gravado: peça o peso novamente.");

// The colours of the net weight display (on the display's dark background).
QColor corDoPeso(station::WeightColour cor);
// The scale state's colours beside the digits: the colour of the net weight it goes with,
// with a text colour that reads on it.
QString estiloEstadoBalanca(station::ScaleState estado);

class ScaleControl : public QObject
{
    Q_OBJECT
public:
    ScaleControl(station::StationState &estado, db::Database &db, int codigoEmpresa,
                 const QString &nomeEstacao, const ScaleWidgets &widgets, ScaleHooks ganchos,
                 QObject *parent = nullptr);
    ~ScaleControl() override;

    // The fixed routine's frame format (from the board's station parameter row).
    void setParametrosLeituraFixa(const devices::ParametrosLeituraFixa &p);

    // At show: the station's scales into cmbBalanca (default first), their parameters, the
    // packet splitter's characters, reader 1 unless the station has no serial port, and one
    // port component per scale port.
    void abrir();
    // The selector's visibility for an entry mode: only for the scale modes, enabled when
    // there is more than one scale.
    void exibirSeletorBalanca(int forma);
    // The operator picked a scale: its parameters, its connection, the on-demand indicators.
    void cmbBalancaClick();
    void configurarBalanca();
    void conectarBalanca(devices::TParametrizacaoPeriferico p);

    // The scale side of an entry-mode change: refreshes the selector (selecting the chosen
    // scale again when it is shown), checks the scale and reader configuration (the error is
    // shown and false returned: the change stops) and, in the scale modes, shows b_Liga or
    // goes back to the default scale. fimTrocaFormaEntrada ends every successful change.
    bool verificaFormaEntrada(int forma, const QString &nomeEstacao);
    void fimTrocaFormaEntrada(int forma);

    // Asks an on-demand scale for one weight: the single character ComandoLeituraPrix on its
    // serial port or its TCP connection. The answer confirms; when the command cannot be sent,
    // or no answer comes within the answer timeout, the reading is refused and the scale waits
    // to be asked again. False when the command was not sent.
    bool enviarComandoLeitura();
    bool aguardandoResposta() const { return m_aguardandoResposta; }

    // Event handlers
    void ComDataPacketBalancaPacket(const QString &pacote);
    void ssClientBalancaRead(const QString &quadro);
    void ssClientBalancaError() {} // socket errors are silenced
    void b_LigaOn();
    void b_LigaOff();
    void Timer1Timer();

    station::ScaleReading &leitura() { return m_leitura; }
    devices::TBalanca &objBalanca() { return m_leitura.objBalanca(); }
    devices::TParametrizacaoPeriferico parametroPeriferico;
    db::Query qryBalanca; // the station's scales, default first (cmbBalanca's rows)
    const QList<QObject *> &FListaDeBalanca() const { return m_lista; }
    devices::ComPort *ComPortBalanca() const { return m_comPort; }
    devices::ComDataPacket *ComDataPacketBalanca() const { return m_pacote; }
    devices::ClientSocket *ssClientBalanca() const { return m_cliente; }

private:
    int itemSelecionado() const;
    int indiceSelecionado() const;
    bool rotinaGenerica() const { return parametroPeriferico.TipoRotinaBalanca == u"G"; }
    station::ReadingInput entrada() const;
    bool sobDemanda() const { return parametroPeriferico.protocoloBalancaPrix == 1; }
    // Runs the reading routine on one frame and applies what it says (with the generic
    // routine's error message); resposta: the frame answers the read command, and confirms
    // when it was read.
    void lerQuadro(const QString &quadro, bool resposta);
    void aplicar(const station::ReadingOutput &s);
    void ligarComponente(QObject *componente);
    void mostrarErro(const QString &texto);

    // The scale's link. Any frame shows it is alive; a drop or a silence clears the offer.
    enum class LinkTrouble { None, Lost, Silent };
    void frameArrived();
    // The chosen scale connected (or not) when it was selected.
    void scaleChosen(bool connected);
    void linkUp();
    void linkLost();
    void fellSilent();
    void setTrouble(LinkTrouble trouble);
    void showTrouble();
    // The state beside the digits: the link's trouble first, then the weighing closed, then
    // what the last reading said.
    void showState();
    // The current scale's link holds bytes the event loop has not read yet.
    bool bytesOnTheLine() const;
    // The scale is being read for a weighing: a scale mode, b_Liga on, no manual weighing.
    bool scaleInUse() const;
    // An on-demand reading that gave no weight: the scale waits to be asked again, and the
    // operator is told why.
    void recusarLeitura(const QString &texto);

    station::StationState &m_estado;
    db::Database &m_db;
    int m_empresa;
    QString m_nomeEstacao;
    ScaleWidgets m_w;
    ScaleHooks m_g;
    station::ScaleReading m_leitura;
    QList<QObject *> m_lista;
    QPointer<devices::ComPort> m_comPort;
    QPointer<devices::ClientSocket> m_cliente;
    devices::ComDataPacket *m_pacote = nullptr;
    QTimer *m_silentTimer = nullptr; // no frame for this long: the scale is silent
    QTimer *m_answerTimer = nullptr; // the on-demand answer is overdue
    bool m_aguardandoResposta = false;
    LinkTrouble m_trouble = LinkTrouble::None;
    std::optional<station::ScaleState> m_readState; // of the last reading since F1 opened
};

} // namespace weighing
