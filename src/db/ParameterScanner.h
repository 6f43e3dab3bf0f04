#pragma once
// Finds the :NAME parameters of a statement text and numbers them for the server.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace db {

struct ScannedStatement
{
    QByteArray text;   // UTF-8, each :NAME replaced by $n
    QStringList names; // upper-case names; names[n-1] is the name of $n
};

// A name is matched without regard to case and takes one number for all its occurrences.
// Parameters are never recognised inside string literals, quoted identifiers, comments or
// dollar-quoted bodies; "::" casts and ":=" assignments pass through unchanged.
ScannedStatement scanParameters(const QString &sql);

} // namespace db
