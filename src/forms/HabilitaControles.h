#pragma once
// Enables or disables the data-entry controls inside a container, recursively.

class QWidget;

namespace forms {

// For each child control in order: a container is handled first (recursively); then a plain
// line edit becomes read-only (or editable) and keeps its enabled state; the numeric edit,
// memos, spin and date editors, buttons, check boxes, radio groups, combo boxes and grids are
// enabled or disabled; any other control is left alone.
void HabilitaControles(QWidget *container, bool habilitar);

} // namespace forms
