#pragma once
// The board's message boxes: Portuguese texts with an icon and fixed buttons, shown modally
// over the board.

#include <QString>

class QWidget;

namespace weighing::board {

void erro(QWidget *parent, const QString &texto);
void aviso(QWidget *parent, const QString &texto);
void informacao(QWidget *parent, const QString &texto);
// Yes and No; true for Yes.
bool confirma(QWidget *parent, const QString &texto);

} // namespace weighing::board
