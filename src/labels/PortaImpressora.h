#pragma once
// Label printer ports: which route a port text takes, which spooler printer a name picks,
// writing to a device or file port, and the INI files where the operator's choice is kept.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace labels {

enum class RotaImpressao {
    Spooler,          // a raw job on a spooler printer
    ObjetoImpressora, // text lines on the default printer
    Arquivo           // a device or file path written directly
};

// Raw printer text: "GENERIC" in any case goes to the spooler, "TSPRN" exactly to the printer
// object, everything else (PRN included) is a device or file.
RotaImpressao rotaTextoBruto(const QString &porta);
// Print files: as raw text, but "PRN" goes to the printer object too.
RotaImpressao rotaArquivoImpressao(const QString &porta);

// The first installed printer whose name contains the given one (without regard to case);
// the current printer when none does (empty when there is none at all).
QString escolherImpressora(const QStringList &instaladas, const QString &nome,
                           const QString &atual);

// The operator's messages of the printer routes.
QString mensagemEnvio();      // "Problemas ao enviar dados para a impressora !"
QString mensagemFechamento(); // "Problemas ao fechar a conexão com a impressora !"
QString mensagemAbertura(const QString &porta); // "Problemas ao abrir a porta <p> da impressora !"
QString mensagemConexao(const QString &porta);  // "... abrir conexão com a porta <p> ..."

// Rewrites the device or file with the bytes; raises std::runtime_error with the operator's
// message when opening, writing or closing fails.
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
// PORT.INI as the graphics upload screen keeps it: the single line "[PORTA] <port>".
// Reading gives the first line from its 8th character on, trimmed (empty without the file).
QString lerPortaGraficos(const QString &pasta);
// Raises std::runtime_error when the file cannot be written.
void gravarPortaGraficos(const QString &pasta, const QString &porta);

inline const char *const kArquivoPorta = "PORT.INI";
inline const char *const kArquivoPortaImpressora = "PORTIMPRESSORA.INI";

} // namespace labels
