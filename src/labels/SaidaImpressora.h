#pragma once
// Printer text to a label printer by the route its port text names (PrinterPorts.h): a raw
// spooler job (CUPS), text lines on the default printer, or a device or file path. Every print
// ends within the printer deadline (the setting printer/timeout_ms): a printer or spooler that
// does not take the label fails it with the deadline message instead of holding the caller.

#include "labels/U_EtiquetaZPL.h"

#include <QString>
#include <functional>

class QPrinter;

namespace labels {

// Raw printer text to a port, followed by a line break (not on the GENERIC spooler route);
// nothing happens for blank text. Failures raise std::runtime_error with the operator's message.
void enviarParaImpressora(const QString &texto, const QString &porta);
// A raw job on the first installed printer whose name contains nomeImpressora. No such printer
// (or an empty name) raises the port-open message; a failed spooler call raises the operator's
// message: the job was not printed.
void enviarParaSpooler(const QString &nomeImpressora, const QString &texto);
// The text as it is to the port's route (the station's label lines, which end in their own line
// breaks); impressora stands for the printer object of "TSPRN" when given.
void escreverTextoNaPorta(const QString &porta, const QString &texto,
                          QPrinter *impressora = nullptr);
// The text's lines on the printer, a page after another as they fill up.
void imprimirTexto(QPrinter &impressora, const QString &texto, const QString &porta);

// A printer graphics file's text to a port as it is (no line break added), by the route of
// print files: "PRN" and "TSPRN" are the printer object. Failures raise std::runtime_error with
// the operator's message.
void enviarArquivoGrafico(const QString &porta, const QString &texto);

// A print file to a port, for the label thread: failures go to mensagem (never a dialog).
// Returns true when the label was not printed (the error-sound flag).
bool imprimirArquivo(const QString &arquivo, const QString &porta,
                     const std::function<void(const QString &)> &mensagem);

// A ZPL layout to the printer of that port (see the core routine).
bool imprimirLayoutEtiqueta(db::Database &db, const TParametrosEtiquetaList &lista,
                            const QString &porta, double idLayout);

} // namespace labels
