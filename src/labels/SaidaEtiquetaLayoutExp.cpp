#include "labels/SaidaEtiquetaLayoutExp.h"

#include "labels/PortaImpressora.h"
#include "labels/SaidaImpressora.h"

#include <QPrinter>

namespace labels {

void escreverLinhasEtiqueta(const QString &porta, const QStringList &linhas, QPrinter *impressora)
{
    QString texto;
    for (const QString &linha : linhas)
        texto += linha + u'\n';
    if (porta != QLatin1String("TSPRN")) {
        escreverNaPorta(porta, texto.toUtf8());
    } else if (impressora) {
        imprimirTexto(*impressora, texto, porta);
    } else {
        QPrinter padrao;
        imprimirTexto(padrao, texto, porta);
    }
}

QString ImprimirEtiquetaDestino(db::Database &db, const QString &porta,
                                const EtiquetaDestino &etiqueta)
{
    return ImprimirEtiquetaDestino(db, porta, etiqueta, [](const QString &p, const QStringList &l) {
        escreverLinhasEtiqueta(p, l);
    });
}

QString ImprimirEtiquetaEntrada(db::Database &db, const QString &porta,
                                const EtiquetaEntrada &etiqueta)
{
    return ImprimirEtiquetaEntrada(db, porta, etiqueta, [](const QString &p, const QStringList &l) {
        escreverLinhasEtiqueta(p, l);
    });
}

} // namespace labels
