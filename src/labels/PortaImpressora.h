#pragma once
// Label printer ports: which spooler printer a name picks, the operator's messages, writing to a
// device or file port, and the INI files where the operator's choice is kept. Where each port
// text leads is in PrinterPorts.h.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace labels {

// The first installed printer whose name contains the given one (without regard to case);
// empty when none does or the name is empty: a missing printer is reported, never replaced by
// another one.
QString escolherImpressora(const QStringList &instaladas, const QString &nome);

// The operator's messages of the printer routes.
QString mensagemEnvio();      // "Problemas ao enviar dados para a impressora !"
QString mensagemFechamento(); // "Problemas ao fechar a conexão com a impressora !"
QString mensagemAbertura(const QString &porta); // "Problemas ao abrir a porta <p> da impressora !"
QString mensagemConexao(const QString &porta);  // "... abrir conexão com a porta <p> ..."

// Rewrites the device or file path with the bytes within the printer deadline (a file is
// created when missing); raises std::runtime_error with the operator's message when opening,
// writing or closing fails or the deadline passes.
void escreverNaPorta(const QString &porta, const QByteArray &dados);

// The station printer dialog's choices and the graphics upload screen's.
QStringList portasEstacao();
QStringList portasGraficos();

// PORT.INI as the station printer dialog keeps it: section "F_PesagemQuarteioImpressora",
// key "PORT".
QString lerPortaEstacao(const QString &pasta, const QString &padrao);
void gravarPortaEstacao(const QString &pasta, const QString &porta);
// PORTIMPRESSORA.INI: the port of a reading screen (section = the screen's name).
QString lerPortaImpressora(const QString &pasta, const QString &tela, const QString &padrao);
void gravarPortaImpressora(const QString &pasta, const QString &tela, const QString &porta);
// The graphics upload's port, in a file of its own (PORTAGRF.INI) so that choosing it never
// changes the station's printer: the single line "[PORTA] <port>". Reading gives the first line
// from its 8th character on, trimmed (empty without the file).
QString lerPortaGraficos(const QString &pasta);
// Raises std::runtime_error when the file cannot be written.
void gravarPortaGraficos(const QString &pasta, const QString &porta);

inline const char *const kArquivoPorta = "PORT.INI";
inline const char *const kArquivoPortaImpressora = "PORTIMPRESSORA.INI";
inline const char *const kArquivoPortaGraficos = "PORTAGRF.INI";

} // namespace labels
