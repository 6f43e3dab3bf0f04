#pragma once
// Database text into a ZPL template without changing what the printer is told to do: a "^" or
// "~" in a product name would otherwise end the field and start a printer command.

#include <QList>
#include <QString>

namespace labels {

// One placeholder of a template and the value that takes its place.
struct ZplFill
{
    qsizetype start = 0;  // where the placeholder starts in the template
    qsizetype length = 0; // how long it is
    QString value;
    bool raw = false; // the layout declared the field raw ("<<RAW COL>>"): the value goes as it is
};

// The template with every placeholder replaced (fills in template order, not overlapping).
// A value inside field data (after ^FD or ^FV) that holds the command prefixes ("^", "~", or the
// ones ^CC and ^CT chose) or the field's hexadecimal indicator goes in hex-escaped ("_5E"), and
// the field gets a ^FH right before its ^FD when it has none, with an indicator its own text
// does not use. A value anywhere else (a command's parameters, a comment) has those prefixes
// replaced by spaces. Raw values are never changed. Values are not searched for placeholders.
QString fillZplTemplate(const QString &modelo, const QList<ZplFill> &fills);

} // namespace labels
