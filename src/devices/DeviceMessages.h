#pragma once
// The device routines warn the operator through a handler that the screens install (a message
// box); without one the warning goes to the log. Tests install their own to read the texts.

#include <QString>
#include <QtGlobal>
#include <functional>

namespace devices {

// Caption of the warning boxes of the port routines.
inline const char *const kTituloAdvertencia =
    QT_TRANSLATE_NOOP("devices::Rotinas", ".:: Advertência ::.");
// Caption of the plain warning dialogs (scale not found, no scale configured).
inline const char *const kTituloAviso = QT_TRANSLATE_NOOP("devices::Rotinas", "Aviso");

using WarningHandler = std::function<void(const QString &caption, const QString &text)>;

// Installs the handler and returns the one it replaces.
WarningHandler setWarningHandler(WarningHandler handler);
void warn(const QString &caption, const QString &text);

} // namespace devices
