#include "weighing/scale/ScaleStateText.h"

namespace weighing::station {

QString textoEstadoBalanca(ScaleState estado)
{
    switch (estado) {
    case ScaleState::Closed:
        return QStringLiteral("○ Leitura desligada");
    case ScaleState::Zero:
        return QStringLiteral("→0← Zero");
    case ScaleState::BelowMinimum:
        return QStringLiteral("▼ Abaixo do mínimo");
    case ScaleState::Motion:
        return QStringLiteral("≈ Em movimento");
    case ScaleState::Stable:
        return QStringLiteral("✔ Estável");
    case ScaleState::TakeOffPiece:
        return QStringLiteral("⇧ ") + QString::fromUtf8(kMsgRetireAPeca);
    case ScaleState::Refused:
        return QStringLiteral("⊘ Peso recusado: retire a peça");
    case ScaleState::Silent:
        return QStringLiteral("⚠ Balança sem sinal");
    case ScaleState::NotCommunicating:
        return QStringLiteral("✖ Sem comunicação");
    }
    return {};
}

} // namespace weighing::station
