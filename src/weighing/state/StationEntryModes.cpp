/*
 * Maps the entry modes to their stored codes and grid texts, and settles which mode a station may
 * work in. Both mode rules take plain values and return a mode, so the caller has to apply the
 * result.
 */
#include "weighing/state/StationEntryModes.h"

#include <QCoreApplication>

namespace weighing::station {

QString codigoFormaEntrada(int indice)
{
    // Balanca shares the default branch with an index outside 0 to 3, such as -1.
    switch (indice) {
    case Manual:
        return QStringLiteral("M");
    case Leitor:
        return QStringLiteral("L");
    case LeitorBalanca:
        return QStringLiteral("A");
    default:
        return QStringLiteral("B");
    }
}

QString descricaoFormaEntrada(const QString &codigo)
{
    if (codigo == QLatin1String("M"))
        return QCoreApplication::translate("weighing::station::StationEntryModes", "Manual");
    if (codigo == QLatin1String("L"))
        return QCoreApplication::translate("weighing::station::StationEntryModes", "Leitor");
    if (codigo == QLatin1String("A"))
        return QCoreApplication::translate("weighing::station::StationEntryModes", "Leitor/Bal");
    return QCoreApplication::translate("weighing::station::StationEntryModes", "Balança");
}

int formaEntradaInicial(const QString &formaEntradaPadrao, bool temDataAbate)
{
    const QString p = formaEntradaPadrao.trimmed();
    int forma = Balanca;
    if (p.isEmpty() || p == QLatin1String("B"))
        forma = temDataAbate ? Leitor : Balanca;
    else if (p == QLatin1String("M"))
        forma = temDataAbate ? Leitor : Manual;
    else if (p == QLatin1String("L"))
        forma = Leitor;
    else if (p == QLatin1String("A"))
        forma = LeitorBalanca;
    // Catches an unknown default code: "X" matches no branch above and stays Balanca, which a
    // dated order turns into Leitor. LeitorBalanca passes through, as it reads labels too.
    if (temDataAbate && (forma == Balanca || forma == Manual))
        forma = Leitor;
    return forma;
}

int formaEntradaPermitida(int forma, bool permitePesagemManual, bool pesagemManual)
{
    if (forma == Manual && !(permitePesagemManual && pesagemManual))
        return Balanca;
    return forma;
}

bool mostraEnderecamento(int forma)
{
    return forma == Balanca || forma == Manual;
}

} // namespace weighing::station
