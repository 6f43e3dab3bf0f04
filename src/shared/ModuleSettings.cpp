#include "shared/ModuleSettings.h"

#include <QDir>
#include <QSettings>

namespace shared {

QVariant moduleSetting(const QString &key, const QVariant &defaultValue)
{
    QString variable = QStringLiteral("PESAGEMDESOSSA_") + key.toUpper();
    variable.replace(u'/', u'_').replace(u' ', u'_');
    if (qEnvironmentVariableIsSet(variable.toLatin1().constData()))
        return qEnvironmentVariable(variable.toLatin1().constData());
    QString path = qEnvironmentVariable("PESAGEMDESOSSA_CONFIG");
    if (path.isEmpty())
        path = QDir::homePath() + QStringLiteral("/.config/kolva/pesagemdesossa.ini");
    const QSettings settings(path, QSettings::IniFormat);
    return settings.value(key, defaultValue);
}

} // namespace shared
