// Opening, probing and closing the station's serial ports and TCP scale connection.
#include "devices/Rotinas.h"

#include "devices/ClientSocket.h"
#include "devices/ComDataPacket.h"
#include "devices/ComPort.h"
#include "devices/DeviceMessages.h"
#include "devices/DeviceStatements.h"
#include "devices/ScaleSettings.h"

#include "db/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSerialPortInfo>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace devices {
namespace {

// A warning's text in the screen's language.
QString tr(const char *texto)
{
    // The context has to equal the one the texts are marked with, as in kMensagemSemBalancas;
    // under another context the untranslated Portuguese text is shown.
    return QCoreApplication::translate("devices::Rotinas", texto);
}

QString advertencia()
{
    return tr(kTituloAdvertencia);
}

// Exact comparison works because 1.0 and 1.5 have exact binary forms. Every other value, 0
// included, means two stop bits.
ComPort::StopBits bitsParada(double bits)
{
    if (bits == 1.0)
        return ComPort::StopBits::One;
    if (bits == 1.5)
        return ComPort::StopBits::OneAndHalf;
    return ComPort::StopBits::Two;
}

ComPort::Parity paridade(TParidadePeriferico p)
{
    // There is no default label, so the compiler can warn when a new parity is added without a
    // case here.
    switch (p) {
    case ppNenhum:
        return ComPort::Parity::None;
    case ppPar:
        return ComPort::Parity::Even;
    case ppImpar:
        return ComPort::Parity::Odd;
    case ppMarca:
        return ComPort::Parity::Mark;
    case ppEspaco:
        break;
    }
    return ComPort::Parity::Space;
}

ComPort::FlowControl fluxo(TControleFluxo f)
{
    switch (f) {
    case cfNenhum:
        break;
    case cfHardware:
        return ComPort::FlowControl::Hardware;
    case cfSoftware:
        return ComPort::FlowControl::Software;
    }
    return ComPort::FlowControl::None;
}

// A baud rate outside taxas, or data bits outside 5..8, leaves the port's present value in place:
// with 9 data bits a port set to 8 stays at 8. Stop bits, parity and flow control are always
// overwritten.
template <std::size_t N>
void configurarSerial(ComPort &porta, const int (&taxas)[N], int taxa, int dados, double parada,
                      TParidadePeriferico par, TControleFluxo controle)
{
    if (std::find(std::begin(taxas), std::end(taxas), taxa) != std::end(taxas))
        porta.setBaudRate(taxa);
    if (dados >= 5 && dados <= 8)
        porta.setDataBits(dados);
    porta.setStopBits(bitsParada(parada));
    porta.setParity(paridade(par));
    porta.setFlowControl(fluxo(controle));
}

// Waits while the event loop runs, so that sockets and timers go on working.
void esperar(int ms)
{
    // Other slots may run during the wait, so callers must expect state they read earlier to have
    // changed.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QString arquivoPortas()
{
    // pastaTemporaria ends in a slash, so the file name can simply be appended.
    return pastaTemporaria() + QLatin1String(kArquivoPortas);
}

} // namespace

QString mensagemPortaInexistente(const QString &porta)
{
    return tr("Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.")
        .arg(porta);
}

void configurarPortaBalanca(ComPort &porta, const TParametrizacaoPeriferico &p)
{
    static const int taxas[] = {110,   300,   600,   1200,  2400,   4800,   9600,  14400,
                                19200, 38400, 56000, 57600, 115200, 128000, 256000};
    porta.setPort(p.PortaComunicacao);
    configurarSerial(porta, taxas, p.BitsSegundos, p.BitsDados, p.BitsParada, p.Paridade,
                     p.ControleFluxo);
}

void configurarPortaLeitor(ComPort &porta, const TParametrizacaoPeriferico &p)
{
    // A shorter list than the scale's: 1200 or 115200 is accepted there, but here it leaves the
    // reader's rate unchanged.
    static const int taxas[] = {2400, 4800, 9600, 14400, 19200, 38400};
    porta.setPort(p.PortaComunicacaoLeitor);
    configurarSerial(porta, taxas, p.BitsSegundosLeitor, p.BitsDadosLeitor, p.BitsParadaLeitor,
                     p.ParidadeLeitor, p.ControleFluxoLeitor);
}

// Turns the character codes into strings of one character, so 2 becomes U+0002. A code of 0 or
// less gives an empty string, which leaves the frame without that limit.
void configurarPacoteBalanca(ComDataPacket &pacote, const TParametrizacaoPeriferico &p)
{
    pacote.setStartString(p.CaracterInicio > 0 ? QString(QChar(char16_t(p.CaracterInicio)))
                                               : QString());
    pacote.setStopString(p.CaracterFim > 0 ? QString(QChar(char16_t(p.CaracterFim))) : QString());
    pacote.setPacketLength(p.TamanhoBuffer);
    pacote.setSilenceGap(scaleSilenceGapMs());
}

// Returns true only for a serial port that was opened. A ClientSocket gives false even when open()
// throws nothing; aguardarConexaoBalanca tells whether it became active. An unknown component,
// nullptr included, warns the operator.
bool abrirPortaBalanca(QObject *componente, const TParametrizacaoPeriferico &p)
{
    pastaTemporaria();
    // Closing comes first because portaSerialExiste below would report a port still held
    // exclusively by this very component as unavailable.
    fecharPorta(componente);
    if (auto *porta = qobject_cast<ComPort *>(componente)) {
        try {
            if (p.Parametrizado)
                configurarPortaBalanca(*porta, p);
            else
                porta->loadSettings(arquivoPortas());
            // No port name gives false without a warning; a name that cannot be used does warn.
            if (p.PortaComunicacao.isEmpty())
                return false;
            if (!portaSerialExiste(p.PortaComunicacao)) {
                warn(advertencia(), mensagemPortaInexistente(p.PortaComunicacao));
                return false;
            }
            porta->open();
            // Drops whatever was buffered before this point, so that reading starts with fresh
            // data.
            porta->clearBuffer(true, true);
            return true;
        } catch (const std::exception &) {
            return false;
        }
    }
    if (auto *cliente = qobject_cast<ClientSocket *>(componente)) {
        cliente->close();
        // Unlike esperar, this blocks the thread: no event is handled for 250 ms.
        QThread::msleep(250);
        cliente->setHost(p.balancaIP);
        cliente->setPort(p.balancaIpPorta);
        cliente->setFrameDelimiters(p.CaracterInicio, p.CaracterFim);
        cliente->setFrameLength(p.TamanhoBuffer);
        cliente->setSilenceGap(scaleSilenceGapMs());
        try {
            cliente->open();
        } catch (const std::exception &e) {
            warn(advertencia(), tr("Não foi possível abrir a porta de comunicação \"%1:%2\r%3")
                                    .arg(p.balancaIP)
                                    .arg(p.balancaIpPorta)
                                    .arg(QString::fromUtf8(e.what())));
        }
        return false;
    }
    warn(advertencia(), tr("Dispositivo desconhecido.\rEntre em contato com o suporte técnico!"));
    return false;
}

// Opens the reader's port and binds the packet to it. A missing port is reported to the operator,
// whereas an exception along the way only gives false.
bool abrirPortaLeitor(ComPort &porta, ComDataPacket &pacote, TParametrizacaoPeriferico &p)
{
    try {
        pastaTemporaria();
        fecharPorta(&porta);
        if (p.Parametrizado) {
            configurarPortaLeitor(porta, p);
        } else {
            porta.loadSettings(arquivoPortas());
            // The name from the settings file goes into the caller's record, because the check and
            // the warning below use it; p is therefore changed for a station without parameters.
            p.PortaComunicacaoLeitor = porta.port();
        }
        if (!portaSerialExiste(p.PortaComunicacaoLeitor)) {
            warn(advertencia(), mensagemPortaInexistente(p.PortaComunicacaoLeitor));
            return false;
        }
        // The packet gets its port and limits before the port opens, so the first bytes already
        // meet them.
        pacote.setComPort(&porta);
        pacote.setStartString(p.StringInicioLeitor);
        pacote.setStopString(p.StringFimLeitor);
        porta.open();
        porta.clearBuffer(true, true);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// Accepts nullptr, for which both casts fail and nothing happens.
void fecharPorta(QObject *componente)
{
    if (auto *porta = qobject_cast<ComPort *>(componente)) {
        if (porta->connected()) {
            // Saved while the port is still open. The opening routines load this file for a
            // station without parameters.
            gravarConfiguracaoPorta(*porta, QString(), QLatin1String(kArquivoPortas));
            porta->clearBuffer(true, true);
        }
        porta->close(); // also ends any attempt to reopen a port that went away
    } else if (auto *cliente = qobject_cast<ClientSocket *>(componente)) {
        cliente->close();
    }
}

// A folder that is empty or only spaces means the temporary one, and a missing final slash is
// added. A failed write is ignored, so that fecharPorta still goes on to close the port.
void gravarConfiguracaoPorta(ComPort &porta, const QString &pasta, const QString &arquivo)
{
    try {
        QString destino = pasta.trimmed().isEmpty() ? pastaTemporaria() : pasta;
        if (!destino.endsWith(u'/'))
            destino += u'/';
        porta.storeSettings(destino + arquivo);
    } catch (const std::exception &) {
    }
}

bool portaSerialExiste(const QString &porta)
{
    const QString caminho = ComPort::systemLocation(porta);
    if (caminho.isEmpty())
        return false;
    // O_NONBLOCK keeps the open from waiting for a carrier signal, and O_NOCTTY keeps the device
    // from becoming the program's controlling terminal.
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    // An ordinary file or another kind of device at this path opens too, but is no terminal.
    bool existe = ::isatty(fd);
    // A port that another program (or another component here) holds open is not available.
    int exclusiva = 0;
    // For ordinary users the open above already fails on an exclusive port; a privileged process
    // gets past it, so the mark is asked for. If the query itself fails, the port counts as
    // available.
    if (existe && ::ioctl(fd, TIOCGEXCL, &exclusiva) == 0 && exclusiva)
        existe = false;
    ::close(fd);
    return existe;
}

// Waits at most twice 300 ms and looks again after each wait, so an active connection returns at
// once and a dead one warns after about 600 ms.
bool aguardarConexaoBalanca(ClientSocket &cliente)
{
    for (int i = 0; i < 2 && !cliente.isActive(); ++i)
        esperar(300);
    if (cliente.isActive())
        return true;
    warn(advertencia(),
         mensagemPortaInexistente(QStringLiteral("%1:%2").arg(cliente.host()).arg(cliente.port())));
    return false;
}

void gravarPortaSerialBalanca(db::Database &db, const TParametrizacaoPeriferico &p,
                              const QString &porta)
{
    if (porta.trimmed().isEmpty())
        return;
    db::Query q(db, sql::setarPortaSerialBalanca());
    // An invalid id is converted to 0.
    q.setParam(QStringLiteral("p_id_parametro_balanca_item"),
               p.id_parametro_balanca_item.toDouble());
    q.setParam(QStringLiteral("p_porta"), porta);
    q.execSql();
}

// Returns the first data read from the port, or an empty string when it stays silent for all 31
// tries or raises a ComPortError. The port is left set to nome, and open if the opening worked, so
// a successful probe can be used directly.
QString lerPortaSerial(ComPort &porta, const QString &nome)
{
    porta.close();
    porta.setPort(nome);
    try {
        porta.open();
        for (int i = 0; i < 31; ++i) {
            const QByteArray lido = porta.readStr(1024, 4);
            if (!lido.isEmpty())
                return QString::fromLatin1(lido);
        }
    } catch (const ComPortError &) {
    }
    return {};
}

QStringList portasSeriaisDoSistema()
{
    QStringList nomes;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        nomes << info.portName();
    // Text order: ttyS10 comes before ttyS2.
    nomes.sort();
    return nomes;
}

void detectarPortaSerialBalanca(db::Database &db, const TParametrizacaoPeriferico &p,
                                ComPort &porta)
{
    // Tested here as well as in the overload, so that the system's ports are not listed when
    // detection is off.
    if (p.detectar_porta_serial != 1)
        return;
    detectarPortaSerialBalanca(db, p, porta, portasSeriaisDoSistema());
}

// Probes the configured port first, then the candidates in order, and stops at the first one that
// sends data, leaving the component open on it. Any data counts; its content is not examined.
void detectarPortaSerialBalanca(db::Database &db, const TParametrizacaoPeriferico &p,
                                ComPort &porta, const QStringList &candidatas)
{
    if (p.detectar_porta_serial != 1)
        return;
    // Both values are taken before the first probe, because lerPortaSerial closes the port and
    // changes its name.
    const QString configurada = porta.port();
    const bool estavaAberta = porta.connected();
    if (!lerPortaSerial(porta, configurada).isEmpty())
        return;
    for (const QString &candidata : candidatas) {
        if (lerPortaSerial(porta, candidata).isEmpty())
            continue;
        // The configured port may be among the candidates and answer at the second try; its name
        // is then already stored and needs no update.
        if (candidata.compare(p.PortaComunicacao, Qt::CaseInsensitive) != 0)
            gravarPortaSerialBalanca(db, p, candidata);
        return;
    }
    warn(tr(kTituloAviso), tr("Atenção! Balança não localizada! Verifique se a Balança está ligada "
                              "e conectada na Estação de Trabalho!!"));
    // The last port probed is no scale: the component goes back to the configured one.
    porta.close();
    porta.setPort(configurada);
    // A port that was closed before the search stays closed. If reopening fails the operator has
    // already been warned, so nothing more is shown.
    if (estavaAberta) {
        try {
            porta.open();
            porta.clearBuffer(true, true);
        } catch (const ComPortError &) {
        }
    }
}

// Returns the folder's path with a final slash, whether or not the folder could be made.
QString pastaTemporaria()
{
    // mkdir creates one level only, so the system's temporary folder must exist first.
    QDir().mkpath(QDir::tempPath());
    const QString pasta = QDir::tempPath() + QStringLiteral("/BRUMELIX/");
    const QByteArray caminho = QFile::encodeName(pasta);
    // An existing folder of this user is narrowed to 0700 when group or others have any right:
    // 0755 & 077 is 055, so it is changed, while 0700 gives 0 and is left alone.
    if (::mkdir(caminho.constData(), 0700) != 0 && errno == EEXIST) {
        struct stat info;
        if (::lstat(caminho.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
            info.st_uid == ::geteuid() && (info.st_mode & 077) != 0)
            ::chmod(caminho.constData(), 0700);
    }
    return pasta;
}

} // namespace devices
