/*
 * Holds the station screen's small decisions and formats, each a function of its arguments or of
 * the machine's setup. Weights go from grams to decimal text and then get their thousands
 * separators by plain text handling, so the process locale plays no part. The functions do not
 * depend on one another's results and may be called in any order.
 */
#include "weighing/station/StationScreenRules.h"

#include "db/Value.h"
#include "forms/ShippedSounds.h"
#include "shared/ModuleSettings.h"

#include <QFileInfo>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace weighing::station {

// Starts from everything visible and takes away. "P" keeps the defaults, and an empty or unknown
// origin loses the day panel alone.
TotalsVisibility visibilidadeTotais(const QString &origem)
{
    TotalsVisibility v;
    if (origem == QLatin1String("I")) {
        v.op = false;
        v.dia = false;
        v.quantidadesProduto = false;
        v.unidadeDoProduto = true;
    } else if (origem != QLatin1String("P")) {
        v.dia = false;
    }
    return v;
}

namespace {

// Groups the integer part of a "." decimal text by thousands with ",".
QString agrupaMilhares(const QString &decimal)
{
    // The sign is set aside so that it is not counted as a digit; otherwise "-123" would be
    // grouped as "-,123".
    const bool negativo = decimal.startsWith(u'-');
    const QString semSinal = negativo ? decimal.mid(1) : decimal;
    const qsizetype ponto = semSinal.indexOf(u'.');
    QString inteiro = ponto < 0 ? semSinal : semSinal.left(ponto);
    const QString fracao = ponto < 0 ? QString() : semSinal.mid(ponto);
    // Works from the right so that earlier insertions do not move the positions still to come.
    // "-1234567.890" becomes "1234,567", then "1,234,567", and ends as "-1,234,567.890". A
    // three-digit number starts at 0 and gets no comma.
    for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, u',');
    return (negativo ? QStringLiteral("-") : QString()) + inteiro + fracao;
}

} // namespace

QString formataPesoGrade(qint64 gramas)
{
    return agrupaMilhares(db::formatGrams(gramas));
}

QString formataQuatroDigitos(double numero)
{
    // Rounds halves away from zero, so 2.5 gives "0003". A value such as -0.4 becomes 0 and loses
    // its sign.
    const qint64 inteiro = qint64(std::llround(numero));
    const QString digitos =
        QStringLiteral("%1").arg(inteiro < 0 ? -inteiro : inteiro, 4, 10, QLatin1Char('0'));
    // The sign is added after padding, since inside the field it would take one of the four
    // places: -3 gives "-0003", not "-003". Longer numbers are not cut.
    return inteiro < 0 ? QStringLiteral("-") + digitos : digitos;
}

void liberaMemoriaDoProcesso()
{
#if defined(__GLIBC__)
    // Asks glibc to return free memory to the system, keeping no extra padding at the top of the
    // heap.
    malloc_trim(0);
#endif
}

QString arquivoSomOk()
{
    // A configured path is returned without checking that the file exists, so a wrong setting does
    // not fall back to the other sounds.
    const QString arquivo = shared::moduleSetting(QStringLiteral("som_ok")).toString();
    if (!arquivo.isEmpty())
        return arquivo;
    const QString fixo = QStringLiteral("c:\\work\\ok.wav");
    return QFileInfo(fixo).isFile() ? fixo : QString::fromLatin1(forms::somOkEmbutido);
}

} // namespace weighing::station
