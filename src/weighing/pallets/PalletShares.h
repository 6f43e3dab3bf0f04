#pragma once
// The net weight of a hanging-rail pallet shared out over its boxes, in proportion to their
// stock weights, in whole grams. Each box gets its share rounded to the gram (half to even) and
// the last box takes what is left, so the shares add up to the net weight exactly. When that
// remainder would land a gram or more away from the last box's own share (many boxes whose
// roundings all lean the same way), the shares follow the running total instead: each box gets
// the whole grams the running share reaches minus those already given, which keeps every box
// within a gram of its share.

#include <QList>

namespace weighing::pallets {

// pesosCaixas: the boxes' stock weights in grams, in pallet order; liquido: the net weight in
// grams. Boxes that together weigh nothing share the net weight equally.
QList<qint64> partilhaPallet(const QList<qint64> &pesosCaixas, qint64 liquido);

} // namespace weighing::pallets
