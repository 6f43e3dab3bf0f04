#pragma once
// What a PDF file says, read with poppler's pdftotext and pdfinfo (poppler-utils).

#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace pdftest {

// The text of the file, laid out as on the page; empty when the tool fails.
inline QString text(const QString &file)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The number of pages; 0 when the tool fails.
inline int pages(const QString &file)
{
    QProcess tool;
    tool.start(QStringLiteral("pdfinfo"), {file});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return 0;
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(QString::fromUtf8(tool.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The text's lines with their runs of spaces made single and their ends trimmed, empty lines
// left out, ligatures ("ﬁ") as their letters: what a reader sees, without the layout's column
// widths.
inline QStringList lines(const QString &text)
{
    QStringList out;
    for (QString line : text.split(u'\n')) {
        line = line.replace(QChar(0xFB01), QStringLiteral("fi"))
                   .replace(QChar(0xFB02), QStringLiteral("fl"))
                   .simplified();
        if (!line.isEmpty())
            out << line;
    }
    return out;
}

} // namespace pdftest
