/*
 * Turns one line of scale text into a QuadroFixo. The first start and end characters decide
 * whether the line is usable, then the model name picks how the stability character and the weight
 * text are cut out, and the weight is converted last. The LIDER branch takes its frame from
 * extrairUltimoQuadro.
 */
#include "devices/LeituraFixa.h"

#include "devices/Texto.h"

namespace devices {

QString extrairUltimoQuadro(const QString &texto, QChar inicio, QChar fim)
{
    QString resto = texto;
    QString ultimo;
    for (;;) {
        const qsizetype f = resto.indexOf(fim);
        if (f < 0)
            break;
        // Searching back from the end finds the nearest start: with < and >, "<1<23>" gives "23".
        // If both characters are equal, i is f and nothing is taken.
        const qsizetype i = resto.lastIndexOf(inicio, f);
        if (i >= 0 && i < f)
            ultimo = resto.mid(i + 1, f - i - 1);
        // An end without a start before it goes with everything before it.
        resto.remove(0, f + 1);
    }
    return ultimo;
}

bool TestaReal(const QString &texto)
{
    qint64 ignorado = 0;
    return decimalParaGramas(texto, 0, &ignorado);
}

QuadroFixo interpretarQuadroFixo(const QString &linha, const ParametrosLeituraFixa &p)
{
    QuadroFixo q;
    const QChar inicio(char16_t(p.inicioString));
    const QChar fim(char16_t(p.fimString));
    const int i = int(linha.indexOf(inicio)) + 1; // 1-based, 0 when missing
    const int f = int(linha.indexOf(fim)) + 1;
    const bool digitron = p.balanca == u"DIGITRON";
    // A missing end makes f 0, so i < f fails. DIGITRON alone may pass with i = 0.
    q.utilizavel = i < f && (i > 0 || digitron);
    if (!q.utilizavel)
        return q;

    QString texto;
    if (p.balanca == u"TOLEDO") {
        q.caracterEstab = copiar(linha, i + 2, 1);
        texto = copiar(copiar(linha, i + 4, f - i - 2), 1, 6);
    } else if (p.balanca == u"LIDER") {
        const QString quadro = extrairUltimoQuadro(linha, inicio, fim);
        q.caracterEstab = quadro.right(1);
        // "12,50E" gives "E" as the stability character and "12,50" as the weight.
        texto =
            q.caracterEstab.isEmpty() ? QString() : quadro.left(quadro.indexOf(q.caracterEstab));
        texto = substituirCaractere(texto, u',', u'.');
    } else if (digitron) {
        q.caracterEstab = copiar(linha, p.posicoesEstab, 1);
        texto = copiar(copiar(linha, i, f - 1), p.posicoesPeso, p.tamanhoString).trimmed();
        texto = somenteDigitos(texto);
    }
    q.textoPeso = texto.trimmed();
    q.estavel = q.caracterEstab == p.caracterEstab;
    if (TestaReal(q.textoPeso))
        q.pesoValido = decimalParaGramas(q.textoPeso, p.numeroDecimais, &q.pesoGramas);
    return q;
}

} // namespace devices
