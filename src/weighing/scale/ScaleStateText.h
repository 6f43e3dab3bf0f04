#pragma once
// What the scale is doing, as the operator reads it beside the digits: a word and a symbol for
// each state, so that no state is told by colour alone. Every text the station shows about the
// scale's state is here.

#include <QString>

namespace weighing::station {

enum class ScaleState {
    Closed,           // the weighing is not open: the scale is not read
    Zero,             // nothing on the scale
    BelowMinimum,     // a weight below the minimum the product needs
    Motion,           // the weight is still moving
    Stable,           // a stable weight
    TakeOffPiece,     // stable, but the same piece was already weighed: it must come off first
    Refused,          // stable, but this weight was refused: it is not offered again as it is
    Silent,           // the link is up, but no weights arrive
    NotCommunicating, // the scale's link is down
};

// The state's symbol and word ("≈ Em movimento").
QString textoEstadoBalanca(ScaleState estado);

// Why a stable weight is not offered while the piece stays on the scale.
inline const char *const kMsgRetireAPeca = "Retire a peça";

} // namespace weighing::station
