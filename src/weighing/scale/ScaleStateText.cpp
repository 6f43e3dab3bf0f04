/*
 * Turns a scale state into the line the operator reads: a fixed symbol, which is not translated,
 * followed by a translated word.
 */
#include "weighing/scale/ScaleStateText.h"

#include <QCoreApplication>

namespace weighing::station {

namespace {
// The state words, translated in the screen's language.
QString tr(const char *texto)
{
    // Free functions have no tr() of their own, so the context is given by name; a text with no
    // translation under it comes back as written here.
    return QCoreApplication::translate("weighing::station::ScaleState", texto);
}
} // namespace

QString textoEstadoBalanca(ScaleState estado)
{
    // There is no default label, so a compiler that checks switches can report a state added
    // without a text.
    switch (estado) {
    case ScaleState::Closed:
        return QStringLiteral("○ ") + tr("Leitura desligada");
    case ScaleState::Zero:
        return QStringLiteral("→0← ") + tr("Zero");
    case ScaleState::BelowMinimum:
        return QStringLiteral("▼ ") + tr("Abaixo do mínimo");
    case ScaleState::Motion:
        return QStringLiteral("≈ ") + tr("Em movimento");
    case ScaleState::Stable:
        return QStringLiteral("✔ ") + tr("Estável");
    case ScaleState::TakeOffPiece:
        return QStringLiteral("⇧ ") + tr(kMsgRetireAPeca);
    case ScaleState::Refused:
        return QStringLiteral("⊘ ") + tr("Peso recusado: retire a peça");
    case ScaleState::Silent:
        return QStringLiteral("⚠ ") + tr("Balança sem sinal");
    case ScaleState::NotCommunicating:
        return QStringLiteral("✖ ") + tr("Sem comunicação");
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

} // namespace weighing::station
