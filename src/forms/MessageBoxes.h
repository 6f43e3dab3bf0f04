#pragma once
// Plain message boxes of the board, the station and the release dialogs: Portuguese texts (shown
// in the active language, see shared/Translation.h) with an icon and fixed buttons, shown
// modally over their parent.

#include <QString>

class QWidget;

namespace forms {

void showError(QWidget *parent, const QString &texto);
void showWarning(QWidget *parent, const QString &texto);
void showInformation(QWidget *parent, const QString &texto);
// Yes and No; true for Yes.
bool askYesNo(QWidget *parent, const QString &texto);
// Yes and No under the warning icon, for a question with consequences; true for Yes.
bool askYesNoWarning(QWidget *parent, const QString &texto);

} // namespace forms
