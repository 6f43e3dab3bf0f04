#include "shared/ModuleSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSettings>

namespace shared {

namespace {

// The settings file as last read, kept while it is the same file with the same size and time of
// change: a station asks for settings on every confirmation and every label, and reading the
// file each time cost a tenth of a millisecond.
struct ReadFile
{
    QString path;
    bool exists = false;
    qint64 size = -1;
    QDateTime changed;
    QHash<QString, QVariant> values;
};

QMutex readFileMutex;
ReadFile readFile;

} // namespace

QVariant moduleSetting(const QString &key, const QVariant &defaultValue)
{
    QString variable = QStringLiteral("PESAGEMDESOSSA_") + key.toUpper();
    variable.replace(u'/', u'_').replace(u' ', u'_');
    if (qEnvironmentVariableIsSet(variable.toLatin1().constData()))
        return qEnvironmentVariable(variable.toLatin1().constData());
    QString path = qEnvironmentVariable("PESAGEMDESOSSA_CONFIG");
    if (path.isEmpty())
        path = QDir::homePath() + QStringLiteral("/.config/kolva/pesagemdesossa.ini");
    const QFileInfo file(path);
    const QMutexLocker lock(&readFileMutex);
    if (readFile.path != path || readFile.exists != file.exists() || readFile.size != file.size() ||
        readFile.changed != file.lastModified()) {
        readFile = ReadFile{path, file.exists(), file.size(), file.lastModified(), {}};
        const QSettings settings(path, QSettings::IniFormat);
        for (const QString &name : settings.allKeys())
            readFile.values.insert(name, settings.value(name));
    }
    return readFile.values.value(key, defaultValue);
}

} // namespace shared
