#include "db/ParameterScanner.h"

namespace db {
namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

bool isIdentifierStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

// Index just past the quoted text that starts at i (quote char q, doubled quote escapes).
qsizetype skipQuoted(const QString &s, qsizetype i, QChar q, bool backslashEscapes)
{
    const qsizetype n = s.size();
    for (++i; i < n; ++i) {
        if (backslashEscapes && s[i] == u'\\') {
            ++i;
        } else if (s[i] == q) {
            if (i + 1 < n && s[i + 1] == q)
                ++i;
            else
                return i + 1;
        }
    }
    return n;
}

// Block comments nest on PostgreSQL.
qsizetype skipBlockComment(const QString &s, qsizetype i)
{
    const qsizetype n = s.size();
    int depth = 0;
    while (i < n) {
        if (s[i] == u'/' && i + 1 < n && s[i + 1] == u'*') {
            ++depth;
            i += 2;
        } else if (s[i] == u'*' && i + 1 < n && s[i + 1] == u'/') {
            i += 2;
            if (--depth == 0)
                return i;
        } else {
            ++i;
        }
    }
    return n;
}

// A dollar quote tag ($$ or $tag$) starting at i, or an empty string.
QString dollarTag(const QString &s, qsizetype i)
{
    qsizetype j = i + 1;
    if (j < s.size() && (s[j].isDigit()))
        return {}; // $1 is a positional parameter, not a quote
    while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == u'_'))
        ++j;
    if (j < s.size() && s[j] == u'$')
        return s.mid(i, j - i + 1);
    return {};
}

// The characters that can begin a literal, a quoted name, a comment, a dollar-quoted body or a
// parameter: the scanner copies the text between them in one piece.
bool mayOpenToken(QChar c)
{
    switch (c.unicode()) {
    case u'\'':
    case u'"':
    case u'-':
    case u'/':
    case u'$':
    case u':':
        return true;
    default:
        return false;
    }
}

} // namespace

ScannedStatement scanParameters(const QString &sql)
{
    ScannedStatement out;
    QString text;
    text.reserve(sql.size() + 16);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        qsizetype end = i;
        if (c == u'\'') {
            const bool escapes = i > 0 && (sql[i - 1] == u'E' || sql[i - 1] == u'e') &&
                                 (i < 2 || !isNameChar(sql[i - 2]));
            end = skipQuoted(sql, i, c, escapes);
        } else if (c == u'"') {
            end = skipQuoted(sql, i, c, false);
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            end = sql.indexOf(u'\n', i);
            if (end < 0)
                end = n;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            end = skipBlockComment(sql, i);
        } else if (c == u'$' && (i == 0 || !isNameChar(sql[i - 1]))) {
            const QString tag = dollarTag(sql, i);
            if (!tag.isEmpty()) {
                const qsizetype close = sql.indexOf(tag, i + tag.size());
                end = close < 0 ? n : close + tag.size();
            }
        } else if (c == u':') {
            if (i + 1 < n && (sql[i + 1] == u':' || sql[i + 1] == u'=')) {
                end = i + 2; // cast or assignment
            } else if (i + 1 < n && (isIdentifierStart(sql[i + 1]) || sql[i + 1].isDigit())) {
                qsizetype j = i + 1;
                while (j < n && isNameChar(sql[j]))
                    ++j;
                const QString name = sql.mid(i + 1, j - i - 1).toUpper();
                qsizetype index = out.names.indexOf(name);
                if (index < 0) {
                    out.names.append(name);
                    index = out.names.size() - 1;
                }
                text += u'$';
                text += QString::number(index + 1);
                i = j;
                continue;
            }
        }
        if (end <= i) {
            // plain text up to the next character that may open a literal, comment or name
            end = i + 1;
            while (end < n && !mayOpenToken(sql[end]))
                ++end;
        }
        text += QStringView(sql).mid(i, end - i);
        i = end;
    }
    out.text = text.toUtf8();
    return out;
}

} // namespace db
