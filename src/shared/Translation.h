#pragma once
// The module's fixed message texts are kept in Portuguese where they are defined, marked with
// QT_TRANSLATE_NOOP("Messages", ...) so that the translation files carry them; the message
// windows show them in the active language. Texts with values are translated where they are
// built (their values as %1 arguments), so they pass through here unchanged.

#include <QCoreApplication>
#include <QString>

namespace shared {

// The text of a fixed message in the active language; any other text as it is.
QString translatedMessage(const QString &texto);

} // namespace shared
