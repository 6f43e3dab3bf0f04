#pragma once
// Export-layout labels on the station's printer port: the lines go where the port text leads
// (PrinterPorts.h), "TSPRN" on the default printer, a device or file path rewritten with them.

#include "labels/EtiquetaLayoutExp.h"

class QPrinter;

namespace labels {

// The lines on the port; impressora stands for the default printer of "TSPRN" when given.
// Failures raise std::runtime_error with the operator's message.
void escreverLinhasEtiqueta(const QString &porta, const QStringList &linhas,
                            QPrinter *impressora = nullptr);

// The two labels on the port's route (see the core routines).
QString ImprimirEtiquetaDestino(db::Database &db, const QString &porta,
                                const EtiquetaDestino &etiqueta);
QString ImprimirEtiquetaEntrada(db::Database &db, const QString &porta,
                                const EtiquetaEntrada &etiqueta);

} // namespace labels
