/*
 * Fills a template in three passes. The first walks the template command by command, following
 * changes of prefix, and notes for each fill the field data it lies in and the prefixes in force
 * there. The second decides which fields need hexadecimal escapes and with which indicator, which
 * it can do only once the field's whole text is known. The third copies the template between the
 * fills and writes the values, escaped, blanked or raw. Values are not parsed as template text, so
 * a command inside a raw value does not alter what the first pass tracks.
 */
#include "labels/ZplFields.h"

#include <QMap>
#include <vector>

namespace labels {

namespace {

// One field data of the template (^FD or ^FV) with what the fills inside it need.
struct FieldData
{
    QChar indicator;       // the field's ^FH indicator; null when the field has no ^FH
    // Excludes placeholders and their values; it serves to pick an indicator that does not clash
    // with this text.
    QString literal;       // the template's own text in the field data
    bool needsHex = false; // a value in it holds a character that must be escaped
    bool insertFh = false; // ^FH goes in before the ^FD
};

// The default prefixes count even after ^CC or ^CT chose others: with "!" as the format prefix,
// both "!" and "^" match.
bool isPrefix(QChar c, QChar format, QChar control)
{
    return c == format || c == control || c == u'^' || c == u'~';
}

// Each UTF-8 byte gets its own indicator and two digits, so "^" with "_" becomes "_5E". The uchar
// cast keeps bytes from 0x80 up from turning negative where char is signed.
QString hexEscaped(QChar c, QChar indicator)
{
    QString out;
    for (const char byte : QString(c).toUtf8())
        out += indicator + QStringLiteral("%1").arg(uchar(byte), 2, 16, QChar(u'0')).toUpper();
    return out;
}

} // namespace

QString fillZplTemplate(const QString &modelo, const QList<ZplFill> &fills)
{
    // Where each fill lies: in which field data (its ^FD position), or none.
    QChar format = u'^', control = u'~';
    std::vector<qsizetype> fieldOf(size_t(fills.size()), -1);
    // Kept per fill because a later ^CC or ^CT must not change how an earlier value is treated.
    std::vector<QChar> formatAt(size_t(fills.size())), controlAt(size_t(fills.size()));
    QMap<qsizetype, FieldData> fields;
    qsizetype data = -1; // the ^FD of the field data being read, -1 outside field data
    QChar fieldIndicator;
    qsizetype f = 0;
    for (qsizetype i = 0; i < modelo.size();) {
        // A placeholder is stepped over whole, so its characters are neither commands nor literal
        // text. f moves on only when its start is reached, hence the need for fills in template
        // order.
        if (f < fills.size() && i == fills[f].start) {
            fieldOf[size_t(f)] = data;
            formatAt[size_t(f)] = format;
            controlAt[size_t(f)] = control;
            i += fills[f].length;
            ++f;
            continue;
        }
        const QChar c = modelo[i];
        if (c != format && c != control) {
            if (data >= 0)
                fields[data].literal += c;
            ++i;
            continue;
        }
        const QString command = modelo.mid(i + 1, 2).toUpper();
        const QChar parameter = i + 3 < modelo.size() ? modelo[i + 3] : QChar();
        // A prefix ends the field data, whatever command follows it.
        data = -1;
        if (c == format && (command == u"FD" || command == u"FV")) {
            // The position of the prefix is the field's key, and also the place where a ^FH would
            // go in.
            data = i;
            fields[i].indicator = fieldIndicator;
            i += 3;
            continue;
        }
        // The indicator lasts from ^FH to the end of the field, so the ^FD in between picks it up.
        // In "^FH^FD" the character after FH is already the next prefix, which means the default
        // "_"; "^FH\^FD" sets "\".
        if (c == format && (command == u"FS" || command == u"XZ" || command == u"XA"))
            fieldIndicator = QChar();
        else if (c == format && command == u"FH")
            fieldIndicator = parameter.isNull() || parameter == format || parameter == control ||
                                     parameter.isSpace()
                                 ? QChar(u'_')
                                 : parameter;
        else if (command == u"CC" && !parameter.isNull())
            format = parameter;
        else if (command == u"CT" && !parameter.isNull())
            control = parameter;
        ++i;
    }

    // Which fields need the hexadecimal escape, and with which indicator.
    for (qsizetype k = 0; k < fills.size(); ++k) {
        const qsizetype d = fieldOf[size_t(k)];
        if (d < 0 || fills[k].raw)
            continue;
        FieldData &field = fields[d];
        // A value's own indicator character needs escaping too, or the two characters after it
        // would be read as hex digits.
        for (const QChar c : fills[k].value)
            if (isPrefix(c, formatAt[size_t(k)], controlAt[size_t(k)]) ||
                (!field.indicator.isNull() && c == field.indicator))
                field.needsHex = true;
    }
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        FieldData &field = it.value();
        if (!field.needsHex || !field.indicator.isNull())
            continue;
        // Raw values go in unescaped, so the new indicator must not occur in them either. Other
        // values may contain it: with "_" chosen, "A_^" is written as "A_5F_5E".
        QString used = field.literal;
        for (qsizetype k = 0; k < fills.size(); ++k)
            if (fieldOf[size_t(k)] == it.key() && fills[k].raw)
                used += fills[k].value;
        field.indicator = u'_';
        for (const QChar candidate : QStringLiteral("_\\#%|`@$&*+=!?"))
            if (!used.contains(candidate)) {
                field.indicator = candidate;
                break;
            }
        field.insertFh = true;
    }

    QString out;
    out.reserve(modelo.size());
    qsizetype from = 0;
    // Copies the template from the current position up to the given one, adding ^FH where a field
    // needs it. The field's own prefix character is reused, so the command holds after a ^CC;
    // "^FD" becomes "^FH_^FD".
    const auto copyTo = [&](qsizetype to) {
        for (auto it = fields.lowerBound(from); it != fields.end() && it.key() < to; ++it) {
            if (!it.value().insertFh)
                continue;
            out += modelo.mid(from, it.key() - from) + modelo[it.key()] + QStringLiteral("FH") +
                   it.value().indicator;
            from = it.key();
        }
        out += modelo.mid(from, to - from);
    };
    for (qsizetype k = 0; k < fills.size(); ++k) {
        const ZplFill &fill = fills[k];
        copyTo(fill.start);
        from = fill.start + fill.length;
        const QChar fmt = formatAt[size_t(k)], ctl = controlAt[size_t(k)];
        if (fill.raw) {
            out += fill.value;
        } else if (fieldOf[size_t(k)] >= 0) {
            // The indicator can be null here only when the value holds no prefix, since the second
            // pass gave the field one otherwise; hexEscaped is then not reached.
            const QChar indicator = fields[fieldOf[size_t(k)]].indicator;
            for (const QChar c : fill.value)
                out += isPrefix(c, fmt, ctl) || (!indicator.isNull() && c == indicator)
                           ? hexEscaped(c, indicator)
                           : QString(c);
        } else {
            for (const QChar c : fill.value)
                out += isPrefix(c, fmt, ctl) ? QChar(u' ') : c;
        }
    }
    // The text after the last placeholder, or the whole template when there are no fills.
    copyTo(modelo.size());
    return out;
}

} // namespace labels
