/*
 * Joins a label's lines into one text and sends it to the port as a single print; the two label
 * functions pass that step as the writer to their overloads with a fourth argument and return the
 * message those give.
 */
#include "labels/SaidaEtiquetaLayoutExp.h"

#include "labels/SaidaImpressora.h"

namespace labels {

void escreverLinhasEtiqueta(const QString &porta, const QStringList &linhas, QPrinter *impressora)
{
    QString texto;
    // The last line gets its break too, because escreverTextoNaPorta adds none.
    for (const QString &linha : linhas)
        texto += linha + u'\n';
    escreverTextoNaPorta(porta, texto, impressora);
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
