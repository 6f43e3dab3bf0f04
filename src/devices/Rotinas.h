#pragma once
// The station's device routines: loading its device parameters, opening, probing and closing
// the serial ports and the TCP scale connection, and the working folder that holds PORT.INI.
// Warnings go to the operator through devices::warn (DeviceMessages.h).

#include "devices/TParametrizacaoPeriferico.h"
#include "devices/Texto.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace db {
class Database;
}

namespace devices {

class ClientSocket;
class ComDataPacket;
class ComPort;

// The parameters of one scale item of the station (0: the station's default item, or the
// station row alone when it has no items). Without a parameter row the initial values come
// back with Parametrizado false.
TParametrizacaoPeriferico buscarParametrizacaoPeriferico(db::Database &db, int codigoEmpresa,
                                                         const QString &nomeEstacao,
                                                         int itemBalanca);
TParametrizacaoPeriferico buscarParametrizacaoPadrao(db::Database &db, int codigoEmpresa,
                                                     const QString &nomeEstacao);
// The texts of the parity and flow-control columns.
TParidadePeriferico paridadeDoTexto(const QString &texto);
TControleFluxo controleFluxoDoTexto(const QString &texto);

// The scale's and reader 1's serial settings put on a port (rates outside each one's list and
// data bits outside 5..8 leave the port's value as it was).
void configurarPortaBalanca(ComPort &porta, const TParametrizacaoPeriferico &p);
void configurarPortaLeitor(ComPort &porta, const TParametrizacaoPeriferico &p);

// The scale packet splitter's start and stop strings: the characters CaracterInicio and
// CaracterFim (none when 0).
void configurarPacoteBalanca(ComDataPacket &pacote, const TParametrizacaoPeriferico &p);

// Opens the scale on a ComPort or a ClientSocket. True only when a serial port was opened: a
// TCP scale connects in the background (see aguardarConexaoBalanca).
bool abrirPortaBalanca(QObject *componente, const TParametrizacaoPeriferico &p);
// Opens reader 1 and binds its packet splitter. Without a parameter row the settings come from
// PORT.INI and the port name found there is copied into p.PortaComunicacaoLeitor.
bool abrirPortaLeitor(ComPort &porta, ComDataPacket &pacote, TParametrizacaoPeriferico &p);
// Closes a ComPort (storing its settings in PORT.INI when it was connected) or a ClientSocket.
void fecharPorta(QObject *componente);
// Stores the port's settings in pasta + arquivo (the working folder when pasta is blank).
void gravarConfiguracaoPorta(ComPort &porta, const QString &pasta, const QString &arquivo);
// The port is a serial device that can be opened for reading and writing and that no one
// holds in exclusive use.
bool portaSerialExiste(const QString &porta);
// Waits for the TCP scale to connect (about 600 ms); warns and returns false when it has not.
bool aguardarConexaoBalanca(ClientSocket &cliente);
// Stores the port on which the scale was found as the item's port (blank texts are ignored).
void gravarPortaSerialBalanca(db::Database &db, const TParametrizacaoPeriferico &p,
                              const QString &porta);
// Opens the port under that name and returns what it sends in about 120 ms (empty when it
// sends nothing or cannot be opened).
QString lerPortaSerial(ComPort &porta, const QString &nome);
// With detectar_porta_serial = 1: when the port does not deliver data, probes the system's
// serial ports in name order and stores the first one that does.
void detectarPortaSerialBalanca(db::Database &db, const TParametrizacaoPeriferico &p,
                                ComPort &porta);
void detectarPortaSerialBalanca(db::Database &db, const TParametrizacaoPeriferico &p,
                                ComPort &porta, const QStringList &candidatas);
// The serial ports the system lists, by name.
QStringList portasSeriaisDoSistema();

// The module's working folder, "<temporary folder>/BRUMELIX/", created owner-only when missing.
QString pastaTemporaria();
inline const char *const kArquivoPortas = "PORT.INI";

// "Porta de Comunicação parametrizada "<porta>" não existe ou está indisponível."
QString mensagemPortaInexistente(const QString &porta);

} // namespace devices
