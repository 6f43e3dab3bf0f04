#include "printer-capture/LabelStore.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace printercapture {

LabelStore::LabelStore(const QString &folder) : m_folder(QDir(folder).absolutePath()) {}

QString LabelStore::fileName(int number)
{
    return QStringLiteral("label-%1.txt").arg(number, 4, 10, QLatin1Char('0'));
}

bool LabelStore::open()
{
    if (!QDir().mkpath(m_folder)) {
        m_error = QStringLiteral("cannot create the folder %1").arg(m_folder);
        return false;
    }
    static const QRegularExpression name(QStringLiteral("^label-(\\d+)\\.txt$"));
    for (const QString &entry : QDir(m_folder).entryList({QStringLiteral("label-*.txt")})) {
        const QRegularExpressionMatch m = name.match(entry);
        if (m.hasMatch())
            m_last = qMax(m_last, m.captured(1).toInt());
    }
    return true;
}

QString LabelStore::write(const QByteArray &label)
{
    // written whole under a hidden name, then linked to its number: a reader never sees half a
    // label, and link() refuses a name that exists
    QTemporaryFile temp(QDir(m_folder).filePath(QStringLiteral(".label-XXXXXX")));
    if (!temp.open() || temp.write(label) != label.size() || !temp.flush()) {
        m_error =
            QStringLiteral("cannot write a label in %1: %2").arg(m_folder, temp.errorString());
        return {};
    }
    temp.close();
    // an ordinary file for whoever looks at the labels, not a private temporary one
    temp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    for (;;) {
        const QString path = QDir(m_folder).filePath(fileName(++m_last));
        if (::link(QFile::encodeName(temp.fileName()).constData(),
                   QFile::encodeName(path).constData()) == 0)
            return path;
        if (errno != EEXIST) {
            m_error = QStringLiteral("cannot write %1: %2")
                          .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            --m_last;
            return {};
        }
    }
}

} // namespace printercapture
