/*
 * Runs the station's scales, from opening their links to showing the weight and triggering the
 * confirmation. abrir fills the selector and builds the list of ports and sockets, and has to run
 * before a scale can be chosen; conectarBalanca then makes one of them current. Frames from a
 * serial packet or a TCP socket meet in lerQuadro, where m_leitura interprets them and aplicar
 * carries the result to the widgets. The station state is shared with m_leitura, and the weighing
 * itself is reached through hooks. Beside this path, one timer notices a continuous scale that
 * falls silent and another an on-demand scale that does not answer. Link trouble takes precedence
 * over the last reading in the state display.
 */
#include "weighing/scale/ScaleControl.h"

#include "db/Value.h"
#include "devices/ClientSocket.h"
#include "devices/ComDataPacket.h"
#include "devices/ComPort.h"
#include "devices/DeviceStatements.h"
#include "devices/ListaDeBalancas.h"
#include "devices/Rotinas.h"
#include "devices/ScaleSettings.h"
#include "shared/Guard.h"
#include "shared/Translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

namespace weighing {

using station::ReadingInput;
using station::ReadingOutput;

namespace {

// The item's ordinary user data holds the scale's parameter id, so the port's INDICE needs a role
// of its own. INDICE is the key by which the component is found in m_lista.
constexpr int kPapelIndice = Qt::UserRole + 1; // cmbBalanca: INDICE of the scale's port

} // namespace

// Yellow leaves the switch and shares the final return, which also serves as the fallback colour.
QColor corDoPeso(station::WeightColour cor)
{
    // Bright on the display's near-black background, as a scale's own indicator.
    switch (cor) {
    case station::WeightColour::Red:
        return QColor(255, 72, 72);
    case station::WeightColour::Green:
        return QColor(40, 230, 70);
    case station::WeightColour::Yellow:
        break;
    }
    return QColor(255, 230, 0);
}

// Gives the state label's style sheet. Problem states share one red, and Closed falls through to
// the neutral grey that showState also uses when there is no state to show.
QString estiloEstadoBalanca(station::ScaleState estado)
{
    using station::ScaleState;
    const auto estilo = [](const char *fundo, const char *texto) {
        return QStringLiteral("QLabel { background: %1; color: %2; border-radius: 4px;"
                              " padding: 4px 10px; font-weight: bold; }")
            .arg(QLatin1String(fundo), QLatin1String(texto));
    };
    switch (estado) {
    case ScaleState::Stable:
        return estilo("#1b7f2a", "white");
    case ScaleState::Motion:
        return estilo("#ffe600", "black");
    case ScaleState::BelowMinimum:
    case ScaleState::Refused:
    case ScaleState::Silent:
    case ScaleState::NotCommunicating:
        return estilo("#c00000", "white");
    case ScaleState::TakeOffPiece:
        return estilo("#0d47a1", "white");
    case ScaleState::Zero:
        return estilo("#37474f", "white");
    case ScaleState::Closed:
        break;
    }
    return estilo("#d0d0d0", "black");
}

// Only wires things up: no query runs and no port opens until abrir. Widgets and hooks may be
// absent, so they are tested before use here and in the methods below.
ScaleControl::ScaleControl(station::StationState &estado, db::Database &db, int codigoEmpresa,
                           const QString &nomeEstacao, const ScaleWidgets &widgets,
                           ScaleHooks ganchos, QObject *parent)
    : QObject(parent), qryBalanca(db, devices::sql::balancas()), m_estado(estado), m_db(db),
      m_empresa(codigoEmpresa), m_nomeEstacao(nomeEstacao), m_w(widgets), m_g(std::move(ganchos)),
      m_leitura(estado)
{
    setObjectName(QStringLiteral("ScaleControl"));
    m_pacote = new devices::ComDataPacket(this);
    m_pacote->setObjectName(QStringLiteral("ComDataPacketBalanca"));
    shared::connectGuarded(m_pacote, &devices::ComDataPacket::packet, this,
                           [this](const QString &p) { ComDataPacketBalancaPacket(p); });
    // toggled also fires when code changes the button, so opening and closing the weighing run
    // their handlers either way.
    if (m_w.b_Liga)
        shared::connectGuarded(m_w.b_Liga.data(), &QAbstractButton::toggled, this,
                               [this](bool ligado) { ligado ? b_LigaOn() : b_LigaOff(); });
    // activated comes from a user's choice only. Code that calls setCurrentIndex must load the
    // parameters and connect by itself, as verificaFormaEntrada does.
    if (m_w.cmbBalanca)
        shared::connectGuarded(m_w.cmbBalanca.data(), &QComboBox::activated, this,
                               [this] { cmbBalancaClick(); });
    if (m_w.Timer1)
        shared::connectGuarded(m_w.Timer1.data(), &QTimer::timeout, this,
                               [this] { Timer1Timer(); });
    m_silentTimer = new QTimer(this);
    m_silentTimer->setSingleShot(true);
    // An interval of zero or less turns the silence watch off, because the timer is started only
    // after a test for a positive interval.
    m_silentTimer->setInterval(devices::scaleSilentTimeoutMs());
    shared::connectGuarded(m_silentTimer, &QTimer::timeout, this, [this] { fellSilent(); });
    m_answerTimer = new QTimer(this); // its time is read at each command
    m_answerTimer->setSingleShot(true);
    shared::connectGuarded(m_answerTimer, &QTimer::timeout, this, [this] {
        // Restarting without an argument waits the same time again, as set by
        // enviarComandoLeitura. The refusal comes only when the time runs out with no bytes
        // waiting.
        if (bytesOnTheLine()) // the answer is there, only not read yet
            m_answerTimer->start();
        else
            recusarLeitura(shared::translatedMessage(QString::fromUtf8(kMsgBalancaNaoRespondeu)));
    });
}

ScaleControl::~ScaleControl()
{
    // Nothing a closing port says reaches the station any more.
    m_pacote->setComPort(nullptr);
    for (QObject *componente : std::as_const(m_lista)) {
        // An entry may already be empty, its component having been destroyed elsewhere.
        if (!componente)
            continue;
        // The signals are cut before closing, or the close could call linkLost and touch widgets
        // while this object is being destroyed.
        QObject::disconnect(componente, nullptr, this, nullptr);
        if (auto *porta = qobject_cast<devices::ComPort *>(componente)) {
            if (porta->connected())
                porta->close();
        } else {
            devices::fecharPorta(componente);
        }
        // Deleted here, while the members are still whole, rather than later by QObject with its
        // remaining children.
        delete componente;
    }
    m_lista.clear();
}

void ScaleControl::setParametrosLeituraFixa(const devices::ParametrosLeituraFixa &p)
{
    m_leitura.setParametrosFixa(p);
}

// Returns the parameter id of the chosen scale, or 0 when there is no selector or nothing is
// selected.
int ScaleControl::itemSelecionado() const
{
    if (!m_w.cmbBalanca || m_w.cmbBalanca->currentIndex() < 0)
        return 0;
    return m_w.cmbBalanca->currentData().toInt();
}

// No selection gives -1 here, unlike the 0 of itemSelecionado, because this value is used as an
// index into the scale list.
int ScaleControl::indiceSelecionado() const
{
    if (!m_w.cmbBalanca || m_w.cmbBalanca->currentIndex() < 0)
        return -1;
    return m_w.cmbBalanca->currentData(kPapelIndice).toInt();
}

// Order matters: the selector is filled first because the parameter look-up depends on the
// selected item. The scales are listed and wired here but none is connected; that happens through
// cmbBalancaClick or verificaFormaEntrada.
void ScaleControl::abrir()
{
    qryBalanca.setParam(QStringLiteral("CODIGO_EMPRESA"), m_empresa);
    qryBalanca.setParam(QStringLiteral("NOME_ESTACAO"), m_nomeEstacao);
    qryBalanca.open();
    if (m_w.cmbBalanca) {
        m_w.cmbBalanca->clear();
        for (; !qryBalanca.eof(); qryBalanca.next()) {
            m_w.cmbBalanca->addItem(
                qryBalanca.field(QStringLiteral("DESCRICAO_BALANCA")).asString(),
                int(qryBalanca.field(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).asInteger()));
            m_w.cmbBalanca->setItemData(m_w.cmbBalanca->count() - 1,
                                        int(qryBalanca.field(QStringLiteral("INDICE")).asInteger()),
                                        kPapelIndice);
        }
        qryBalanca.first();
        // The first scale of the query is the default. With an empty result the index is -1, and
        // the parameters are then looked up with item 0.
        m_w.cmbBalanca->setCurrentIndex(m_w.cmbBalanca->count() > 0 ? 0 : -1);
    }
    exibirSeletorBalanca(m_estado.formaEntrada);
    parametroPeriferico =
        devices::buscarParametrizacaoPeriferico(m_db, m_empresa, m_nomeEstacao, itemSelecionado());
    devices::configurarPacoteBalanca(*m_pacote, parametroPeriferico);
    // This concerns the label reader, not the scale. It is opened only on a terminal with serial
    // ports, for reader type "S", and when both of its components were supplied.
    if (parametroPeriferico.TerminalSemPortaSerial == 0 && parametroPeriferico.TipoLeitor == u"S" &&
        m_w.ComPortLeitor && m_w.DataPacketLeitor)
        devices::abrirPortaLeitor(*m_w.ComPortLeitor, *m_w.DataPacketLeitor, parametroPeriferico);
    m_lista = devices::criarListaDeBalancas(m_db, m_empresa, m_nomeEstacao, this);
    for (QObject *componente : std::as_const(m_lista))
        ligarComponente(componente);
}

// Wires each listed component once, whether chosen or not. The handlers compare the sender with
// the current port or socket when the signal arrives, so changing scales needs no rewiring and
// frames from a scale that is not current are dropped.
void ScaleControl::ligarComponente(QObject *componente)
{
    if (auto *porta = qobject_cast<devices::ComPort *>(componente)) {
        shared::connectGuarded(porta, &devices::ComPort::connectionChanged, this,
                               [this, porta](bool conectada) {
                                   if (porta == m_comPort)
                                       conectada ? linkUp() : linkLost();
                               });
    } else if (auto *cliente = qobject_cast<devices::ClientSocket *>(componente)) {
        shared::connectGuarded(cliente, &devices::ClientSocket::frameReceived, this,
                               [this, cliente](const QString &quadro) {
                                   if (cliente == m_cliente)
                                       ssClientBalancaRead(quadro);
                               });
        shared::connectGuarded(cliente, &devices::ClientSocket::connectionChanged, this,
                               [this, cliente](bool conectado) {
                                   if (cliente == m_cliente)
                                       conectado ? linkUp() : linkLost();
                               });
        shared::connectGuarded(cliente, &devices::ClientSocket::errorOccurred, this,
                               [this] { ssClientBalancaError(); });
    }
}

// Shows the selector only for entry modes that use a scale. It takes the mode as an argument, so a
// mode can be prepared before it is stored in the station state.
void ScaleControl::exibirSeletorBalanca(int forma)
{
    const bool visivel = station::modoComBalanca(forma);
    if (m_w.lblBalanca)
        m_w.lblBalanca->setVisible(visivel);
    if (!m_w.cmbBalanca)
        return;
    m_w.cmbBalanca->setVisible(visivel);
    if (!visivel)
        return;
    // A single scale is shown but cannot be changed.
    const bool umaSo = m_w.cmbBalanca->count() == 1;
    m_w.cmbBalanca->setEnabled(!umaSo);
    QPalette paleta = m_w.cmbBalanca->palette();
    // The widget's own palette may already carry the locked colour, so the normal one is taken
    // from the application.
    const QPalette padrao = QApplication::palette(m_w.cmbBalanca);
    paleta.setColor(QPalette::Base,
                    umaSo ? padrao.color(QPalette::Button) : padrao.color(QPalette::Base));
    m_w.cmbBalanca->setPalette(paleta);
}

// Makes the selected scale current: loads its parameters, prepares the reading, connects it and
// adjusts the widgets to its way of weighing. verificaFormaEntrada calls it too.
void ScaleControl::cmbBalancaClick()
{
    // Detached before the parameters change, so no packet from the previous port is read with the
    // new scale's settings.
    m_pacote->setComPort(nullptr);
    parametroPeriferico =
        devices::buscarParametrizacaoPeriferico(m_db, m_empresa, m_nomeEstacao, itemSelecionado());
    if (parametroPeriferico.TerminalSemPortaSerial != 0)
        return;
    // The generic routine is configured before connecting, so the first frame already finds its
    // settings.
    if (rotinaGenerica())
        configurarBalanca();
    conectarBalanca(parametroPeriferico);
    // Protocol 1 marks an on-demand scale. Its confirmation follows an answer, so automatic
    // weighing is unchecked and hidden. Otherwise automatic weighing is offered, and checked, when
    // the hook permits it; if it does not, both widgets stay as they are.
    if (parametroPeriferico.protocoloBalancaPrix == 1) {
        if (m_w.lblAguardandoPesagem)
            m_w.lblAguardandoPesagem->show();
        if (m_w.CheckBox1) {
            m_w.CheckBox1->setChecked(false);
            m_w.CheckBox1->hide();
        }
    } else if (m_g.permitePesagemAutomatica && m_g.permitePesagemAutomatica()) {
        if (m_w.CheckBox1) {
            m_w.CheckBox1->show();
            m_w.CheckBox1->setChecked(true);
        }
        if (m_w.lblAguardandoPesagem)
            m_w.lblAguardandoPesagem->hide();
    }
}

void ScaleControl::configurarBalanca()
{
    m_leitura.configurar(parametroPeriferico);
}

// Connects the scale at the selected index, by serial port for "S" or by TCP for "I"; another
// value only resets the waiting state. The parameters are taken by value because the item id is
// written into them for port detection.
void ScaleControl::conectarBalanca(devices::TParametrizacaoPeriferico p)
{
    // A silence or a pending answer belongs to the previous scale, and must not be reported
    // against the new one.
    m_silentTimer->stop();
    m_answerTimer->stop();
    m_aguardandoResposta = false;
    if (p.balancaComunicacao == u"S") {
        if (m_cliente)
            devices::fecharPorta(m_cliente);
        QObject *componente = devices::balancaDaLista(m_lista, indiceSelecionado());
        // A component that is missing or not a serial port gives null, which also leaves the
        // packet without a port.
        m_comPort = qobject_cast<devices::ComPort *>(componente);
        m_pacote->setComPort(m_comPort);
        devices::configurarPacoteBalanca(*m_pacote, p);
        const bool aberta = devices::abrirPortaBalanca(componente, p);
        p.id_parametro_balanca_item = itemSelecionado();
        if (m_comPort)
            devices::detectarPortaSerialBalanca(m_db, p, *m_comPort);
        // The port is asked again after the detection, which may have connected it although the
        // first opening failed.
        scaleChosen(aberta || (m_comPort && m_comPort->connected()));
    } else if (p.balancaComunicacao == u"I") {
        auto *cliente = qobject_cast<devices::ClientSocket *>(
            devices::balancaDaLista(m_lista, indiceSelecionado()));
        // Another TCP scale chosen: the one before stops sending here.
        if (m_cliente && m_cliente != cliente)
            devices::fecharPorta(m_cliente);
        m_cliente = cliente;
        // A socket that is already active is kept, so choosing the same scale again does not break
        // its connection.
        if (cliente && cliente->isActive()) {
            scaleChosen(true);
            return;
        }
        // Leaving a serial scale closes its port, detaches the packet and forgets the port, so
        // later signals from it no longer match the current one.
        if (m_comPort) {
            devices::fecharPorta(m_comPort);
            m_pacote->setComPort(nullptr);
            m_comPort = nullptr;
        }
        devices::abrirPortaBalanca(cliente, p);
        // A null socket counts as not connected, and scaleChosen then reports the link as lost.
        scaleChosen(cliente && devices::aguardarConexaoBalanca(*cliente));
    }
}

// Prepares the station for an entry mode and returns false, with a message shown, when the mode is
// refused. On success for a scale mode, either the opening button is offered or the default scale
// is connected.
bool ScaleControl::verificaFormaEntrada(int forma, const QString &nomeEstacao)
{
    exibirSeletorBalanca(forma);
    // isHidden tells whether the selector itself was hidden, so the test also works before the
    // window is on screen, when isVisible would still be false.
    if (m_w.cmbBalanca && !m_w.cmbBalanca->isHidden())
        cmbBalancaClick();
    // Checked after cmbBalancaClick because the refusal is judged on the parameters it loads.
    const QString recusa = station::recusaFormaEntrada(forma, parametroPeriferico, nomeEstacao);
    if (!recusa.isEmpty()) {
        mostrarErro(recusa);
        return false;
    }
    if (!station::modoComBalanca(forma))
        return true;
    // With a scale file named in the station state, the scale just connected is kept and the
    // operator opens the weighing with the button.
    if (!m_estado.arquivo_balanca.isEmpty()) {
        if (m_w.b_Liga)
            m_w.b_Liga->show();
        return true;
    }
    if (m_w.b_Liga)
        m_w.b_Liga->hide();
    // Back to the default scale.
    if (m_w.cmbBalanca && m_w.cmbBalanca->count() > 0)
        m_w.cmbBalanca->setCurrentIndex(0);
    m_pacote->setComPort(nullptr);
    // Setting the index by code runs no handler, so the default scale's parameters are loaded
    // here, again with the packet detached first.
    parametroPeriferico =
        devices::buscarParametrizacaoPeriferico(m_db, m_empresa, m_nomeEstacao, itemSelecionado());
    if (parametroPeriferico.TerminalSemPortaSerial == 0) {
        if (rotinaGenerica())
            configurarBalanca();
        conectarBalanca(parametroPeriferico);
    }
    m_estado.Pesando = false;
    return true;
}

// Finishes a change of entry mode. The caller should already have stored the mode in the station
// state, because showTrouble reads it from there and not from the argument.
void ScaleControl::fimTrocaFormaEntrada(int forma)
{
    m_estado.Nova_Pesagem = true;
    if (m_w.B_Confirma)
        m_w.B_Confirma->setEnabled(forma == station::Manual ||
                                   station::confirmaSemPesoNovo(entrada()));
    // Called directly because setTrouble does nothing when the trouble is unchanged, while its
    // visibility depends on the entry mode.
    showTrouble();
}

// Asks an on-demand scale for a weight over its current link. True means only that the request
// went out: the weight comes later as a frame, or the answer timer refuses it.
bool ScaleControl::enviarComandoLeitura()
{
    // The command is a single byte with the configured value: 5 is sent as the byte 0x05, not as
    // the digit "5".
    const QByteArray comando(1, char(parametroPeriferico.ComandoLeituraPrix));
    bool enviado = false;
    if (parametroPeriferico.balancaComunicacao == u"I")
        enviado = m_cliente && m_cliente->sendText(comando);
    else
        enviado = m_comPort && m_comPort->connected() && m_comPort->writeStr(comando);
    if (!enviado) {
        recusarLeitura(shared::translatedMessage(QString::fromUtf8(kMsgPedidoNaoEnviado)));
        return false;
    }
    // From here a TCP frame counts as the answer, until one arrives, the time runs out, the
    // weighing is closed or another scale is connected.
    m_aguardandoResposta = true;
    m_answerTimer->start(devices::scaleAnswerTimeoutMs());
    return true;
}

// The common end of a request that was not sent, not answered or not readable. It stops the
// waiting and gives the confirm button back, so the operator can ask again without reopening the
// weighing.
void ScaleControl::recusarLeitura(const QString &texto)
{
    m_aguardandoResposta = false;
    m_answerTimer->stop();
    // Ready to be asked again, as after any refused confirmation of an on-demand scale.
    if (m_w.b_Liga && m_w.b_Liga->isChecked())
        m_estado.Pesando = true;
    if (m_w.B_Confirma)
        m_w.B_Confirma->setEnabled(true);
    if (m_w.lblAguardandoPesagem)
        m_w.lblAguardandoPesagem->show();
    if (m_g.recusarLeitura)
        m_g.recusarLeitura(texto);
    else
        mostrarErro(texto);
}

// Takes a snapshot of the screen and the station for one reading, so m_leitura needs no access to
// widgets. Without the dados hook, the station's values are defaults.
ReadingInput ScaleControl::entrada() const
{
    ReadingInput e;
    const ScaleStationData d = m_g.dados ? m_g.dados() : ScaleStationData{};
    e.taraTotal = d.taraTotal;
    e.pnlMensagemVisivel = d.pnlMensagemVisivel;
    e.pesoLinhaAtual = d.pesoLinhaAtual;
    qint64 tara = 0;
    // A tare that cannot be parsed leaves the field at its default. The sign is dropped, so a
    // parsed -500 is passed on as 500.
    if (m_w.Label19 && db::parseGrams(m_w.Label19->text().trimmed(), &tara))
        e.taraExibida = qAbs(tara);
    e.pesagemManual = m_w.ChkPesagemManual && m_w.ChkPesagemManual->isChecked();
    e.pesagemAutomatica = m_w.CheckBox1 && m_w.CheckBox1->isChecked();
    e.etiquetaManual = m_w.CheckBox2 && m_w.CheckBox2->isChecked();
    e.tipoLeitor = parametroPeriferico.TipoLeitor;
    e.sobDemanda = parametroPeriferico.protocoloBalancaPrix == 1;
    return e;
}

void ScaleControl::ComDataPacketBalancaPacket(const QString &pacote)
{
    // Noted before the frame is interpreted, so even an unreadable one proves the link alive and
    // restarts the silence watch.
    frameArrived();
    // An on-demand scale answers when asked (or when its own print key is pressed): its frame
    // confirms.
    if (sobDemanda()) {
        m_aguardandoResposta = false;
        m_answerTimer->stop();
    }
    lerQuadro(pacote, sobDemanda());
}

void ScaleControl::ssClientBalancaRead(const QString &quadro)
{
    frameArrived();
    // On TCP only the answer to a command this station sent confirms.
    const bool resposta = sobDemanda() && m_aguardandoResposta;
    if (resposta) {
        m_aguardandoResposta = false;
        m_answerTimer->stop();
    }
    lerQuadro(quadro, resposta);
}

// Interprets one frame and shows the result, then confirms where due. resposta tells whether the
// frame answers a request: an answer confirms by having been read, an ordinary frame only when the
// reading asks for it.
void ScaleControl::lerQuadro(const QString &quadro, bool resposta)
{
    const bool generica = rotinaGenerica();
    // The configured wait, in milliseconds, applies to the generic routine only and blocks this
    // thread, so a long one holds up the screen.
    if (generica && parametroPeriferico.TempoEspera > 0)
        QThread::msleep(parametroPeriferico.TempoEspera);
    // Kept outside the try block so the confirmation runs after it; an error raised by the
    // weighing is then not reported as one of the generic routine.
    bool clicar = false, lido = false;
    try {
        const ReadingInput e = entrada();
        const ReadingOutput s = resposta ? m_leitura.respostaSobDemanda(quadro, e, generica)
                                         : m_leitura.leitura(quadro, e, generica);
        clicar = s.clicarConfirma;
        lido = s.weightRead;
        aplicar(s);
    } catch (const shared::SilentAbort &) {
        throw;
    } catch (const std::exception &erro) {
        // Only the generic routine's errors are told here; those of other protocols go on to the
        // caller.
        if (!generica)
            throw;
        mostrarErro(QCoreApplication::translate("weighing::ScaleControl",
                                                "Erro na Rotina de Pesagem Genérica. Erro:%1")
                        .arg(QString::fromUtf8(erro.what())));
        m_estado.Nova_Pesagem = false;
        return;
    }
    // Returns in either case, so an answer whose reading also asks for the automatic click is not
    // confirmed twice.
    if (resposta) {
        // Only an answer that was read is confirmed: never the weight of an earlier one.
        if (!lido)
            recusarLeitura(shared::translatedMessage(QString::fromUtf8(kMsgRespostaIlegivel)));
        else if (m_g.B_ConfirmaClick)
            m_g.B_ConfirmaClick(m_pacote);
        return;
    }
    // The automatic weighing confirms as the button would.
    if (clicar && m_g.B_ConfirmaClick)
        m_g.B_ConfirmaClick(m_w.B_Confirma);
}

// Applies only the values the reading has set; an absent one leaves its widget as it was.
// Confirmation is left to lerQuadro, so this can also be used when opening, closing or losing the
// scale.
void ScaleControl::aplicar(const ReadingOutput &s)
{
    if (s.estadoBalanca) {
        m_readState = s.estadoBalanca;
        showState();
    }
    if (s.bruto && m_w.Label8)
        m_w.Label8->setText(*s.bruto);
    if (s.liquido && m_w.Label22)
        m_w.Label22->setText(*s.liquido);
    if (s.corLiquido && m_w.Label22) {
        QPalette paleta = m_w.Label22->palette();
        paleta.setColor(QPalette::WindowText, corDoPeso(*s.corLiquido));
        m_w.Label22->setPalette(paleta);
    }
    if (s.pesoOferecido && m_w.Edit2)
        m_w.Edit2->setText(*s.pesoOferecido);
    if (s.confirmaHabilitado && m_w.B_Confirma)
        m_w.B_Confirma->setEnabled(*s.confirmaHabilitado);
    if (s.focarPeso && m_w.Edit2)
        m_w.Edit2->setFocus();
    if (s.etiquetaManual) {
        // Checking the box by code emits no click: its handler runs here.
        if (m_w.CheckBox2)
            m_w.CheckBox2->setChecked(*s.etiquetaManual);
        // The hook runs even without the check box, and after the box is set, so the handler finds
        // the new value.
        if (m_g.CheckBox2Click)
            m_g.CheckBox2Click();
    }
}

// Asks the link named by the current parameters whether data waits unread. A missing socket or
// port counts as no data.
bool ScaleControl::bytesOnTheLine() const
{
    return parametroPeriferico.balancaComunicacao == u"I" ? m_cliente && m_cliente->bytesWaiting()
                                                          : m_comPort && m_comPort->bytesWaiting();
}

// Tells whether a weighing on the scale is open: a scale mode, the opening button checked and
// manual weighing not checked. Only then does a lost or silent scale alter the displayed weight.
bool ScaleControl::scaleInUse() const
{
    return station::modoComBalanca(m_estado.formaEntrada) && m_w.b_Liga &&
           m_w.b_Liga->isChecked() && !(m_w.ChkPesagemManual && m_w.ChkPesagemManual->isChecked());
}

void ScaleControl::frameArrived()
{
    // An on-demand scale is quiet until asked: only a continuous one can fall silent.
    if (!sobDemanda() && m_silentTimer->interval() > 0)
        m_silentTimer->start();
    setTrouble(LinkTrouble::None);
}

void ScaleControl::scaleChosen(bool connected)
{
    // A scale just chosen starts with a clean slate (the one before may have left its trouble).
    if (!connected) {
        // A failed choice takes the same path as a dropped link, which also clears the last state.
        linkLost();
        return;
    }
    setTrouble(LinkTrouble::None);
    // Starts the silence watch, so a scale that connects but sends nothing is still noticed.
    linkUp();
}

void ScaleControl::linkUp()
{
    // Connected is not yet reading: the frames tell, or their absence.
    if (!sobDemanda() && m_silentTimer->interval() > 0)
        m_silentTimer->start();
    // Only Silent is lifted here. After a lost link, reconnecting is not enough: the trouble stays
    // until a frame arrives or a scale is chosen successfully.
    if (m_trouble == LinkTrouble::Silent)
        setTrouble(LinkTrouble::None);
}

void ScaleControl::linkLost()
{
    // Stopped so that the drop is not followed by a report of silence as well.
    m_silentTimer->stop();
    m_readState.reset(); // what the scale did before the drop is no longer known
    setTrouble(LinkTrouble::Lost);
    if (scaleInUse())
        aplicar(m_leitura.readingsStopped(entrada()));
}

void ScaleControl::fellSilent()
{
    // A lost link already explains the missing frames and keeps its own message.
    if (m_trouble == LinkTrouble::Lost)
        return;
    // Frames already on the line are no silence: the event loop was only busy elsewhere.
    if (bytesOnTheLine()) {
        m_silentTimer->start();
        return;
    }
    m_readState.reset();
    // The timer is single-shot and is not restarted here, so one silence is told once, until a
    // frame or a new connection starts the watch again.
    setTrouble(LinkTrouble::Silent);
    if (scaleInUse())
        aplicar(m_leitura.readingsStopped(entrada()));
}

void ScaleControl::setTrouble(LinkTrouble trouble)
{
    // Frames arrive continuously and each one reports no trouble, so the labels are redrawn only
    // on a real change.
    if (trouble == m_trouble)
        return;
    m_trouble = trouble;
    showTrouble();
}

void ScaleControl::showTrouble()
{
    if (!m_w.lblScaleStatus)
        return;
    // Told only where the scale matters: the entry modes that weigh on it.
    const bool mostrar =
        m_trouble != LinkTrouble::None && station::modoComBalanca(m_estado.formaEntrada);
    m_w.lblScaleStatus->setText(
        mostrar ? shared::translatedMessage(QString::fromUtf8(m_trouble == LinkTrouble::Lost
                                                                  ? kMsgBalancaSemComunicacao
                                                                  : kMsgBalancaSilenciosa))
                : QString());
    m_w.lblScaleStatus->setVisible(mostrar);
    // The state label depends on the trouble as well, and is brought up to date with it.
    showState();
}

// Chooses what the state label says, in order: lost link, silence, closed weighing, last state
// read. With a last reading of Stable and the opening button unchecked, for instance, it shows
// Closed.
void ScaleControl::showState()
{
    using station::ScaleState;
    if (!m_w.lblEstadoBalanca)
        return;
    if (!station::modoComBalanca(m_estado.formaEntrada)) {
        m_w.lblEstadoBalanca->hide();
        return;
    }
    std::optional<ScaleState> estado = m_readState;
    if (m_trouble == LinkTrouble::Lost)
        estado = ScaleState::NotCommunicating;
    else if (m_trouble == LinkTrouble::Silent)
        estado = ScaleState::Silent;
    else if (!m_w.b_Liga || !m_w.b_Liga->isChecked())
        estado = ScaleState::Closed;
    // Opened, and no reading yet: nothing is claimed.
    m_w.lblEstadoBalanca->setText(estado ? station::textoEstadoBalanca(*estado) : QString());
    // With no state, the label keeps the grey of Closed but has no text.
    m_w.lblEstadoBalanca->setStyleSheet(estiloEstadoBalanca(estado.value_or(ScaleState::Closed)));
    m_w.lblEstadoBalanca->show();
}

void ScaleControl::b_LigaOn()
{
    // The state read during an earlier weighing is forgotten, so the label stays blank until a new
    // reading gives one.
    m_readState.reset();
    aplicar(m_leitura.ligar(entrada()));
    showState();
    const QString arquivo = m_estado.arquivo_balanca;
    // Removes the scale file left on disk, if there is one. The path in the station state stays,
    // so verificaFormaEntrada still offers the opening button.
    if (!arquivo.isEmpty() && QFile::exists(arquivo))
        QFile::remove(arquivo); // a file that stays is no reason to stop
}

void ScaleControl::b_LigaOff()
{
    // The weighing closed: no answer is awaited any more.
    m_aguardandoResposta = false;
    m_answerTimer->stop();
    aplicar(m_leitura.desligar(entrada()));
    // Needed even when the reading brings no new state, because the button is now unchecked and
    // the label has to say Closed.
    showState();
}

// Hides the label once and stops the timer, which would otherwise go on firing if it repeats.
void ScaleControl::Timer1Timer()
{
    if (m_w.Label28)
        m_w.Label28->hide();
    if (m_w.Timer1)
        m_w.Timer1->stop();
}

// The station's hook takes the message when there is one. Otherwise a modal box is shown over the
// weight field's window, or without a parent when that field is missing.
void ScaleControl::mostrarErro(const QString &texto)
{
    if (m_g.mostrarErro) {
        m_g.mostrarErro(texto);
        return;
    }
    QWidget *janela = m_w.Edit2 ? m_w.Edit2->window() : nullptr;
    QMessageBox caixa(QMessageBox::Critical, QCoreApplication::translate("forms", "Erro"),
                      shared::translatedMessage(texto), QMessageBox::Ok, janela);
    caixa.exec();
}

} // namespace weighing
