#pragma once
// Deployment settings of the module: an INI file named by PESAGEMDESOSSA_CONFIG (default
// ~/.config/kolva/pesagemdesossa.ini), each key overridable by an environment variable
// PESAGEMDESOSSA_<KEY> (upper case, "/" and spaces as "_").

#include <QString>
#include <QVariant>

namespace shared {

QVariant moduleSetting(const QString &key, const QVariant &defaultValue = {});

} // namespace shared
