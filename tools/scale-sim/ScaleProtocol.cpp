/*
 * Turns a weight in grams and a stability flag into the bytes a scale would send, and parses the
 * text forms the simulator accepts. To build a frame, the grams are scaled to the configured
 * decimal places, written as digits, padded to the field and set between the format's markers.
 * answer repeats that frame for incoming command bytes. The parsers are static and touch no object
 * state; they report bad text by returning false and write their results only on success.
 */
#include "scale-sim/ScaleProtocol.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace scalesim {
namespace {

constexpr char STX = 0x02;
constexpr char ETX = 0x03;

QByteArray rightAligned(const QByteArray &text, int width, char fill)
{
    // Pads but does not cut: text longer than width is returned whole and makes the field wider.
    return text.size() >= width ? text : QByteArray(width - text.size(), fill) + text;
}

} // namespace

ScaleProtocol::ScaleProtocol(const Config &config) : m_config(config) {}

void ScaleProtocol::setWeight(qint64 grams, bool stable)
{
    m_grams = grams;
    m_stable = stable;
}

char ScaleProtocol::stableChar() const
{
    if (m_config.stableChar)
        return m_config.stableChar;
    return m_config.format == Format::Toledo ? '0' : 'E';
}

char ScaleProtocol::unstableChar() const
{
    if (m_config.unstableChar)
        return m_config.unstableChar;
    return m_config.format == Format::Toledo ? '8' : 'O';
}

qint64 ScaleProtocol::units() const
{
    // Grams already are thousandths of a kilogram, so 3 decimals need no scaling. For 12345 g, 5
    // decimals multiply by 100 to give 1234500.
    const int shift = m_config.decimals - 3;
    qint64 value = qAbs(m_grams);
    if (shift >= 0) {
        for (int i = 0; i < shift; ++i)
            value *= 10;
    } else {
        qint64 divisor = 1;
        for (int i = 0; i < -shift; ++i)
            divisor *= 10;
        // Adding half the divisor rounds to nearest: with 2 decimals, (12345 + 5) / 10 gives 1235.
        // Working on the absolute value makes -12345 give -1235 in the same way.
        value = (value + divisor / 2) / divisor;
    }
    return m_grams < 0 ? -value : value;
}

QByteArray ScaleProtocol::decimalText(char separator) const
{
    const qint64 u = units();
    QByteArray digits = QByteArray::number(qAbs(u));
    if (m_config.decimals > 0) {
        // One digit more than the decimals guarantees a digit before the separator: 5 g at 3
        // decimals goes from "5" to "0005" to "0.005".
        digits = rightAligned(digits, m_config.decimals + 1, '0');
        digits.insert(digits.size() - m_config.decimals, separator);
    }
    // The sign follows the rounded value, so -4 g at 2 decimals reads "0.00" without a minus.
    return u < 0 ? '-' + digits : digits;
}

QByteArray ScaleProtocol::frame() const
{
    const char state = m_stable ? stableChar() : unstableChar();
    switch (m_config.format) {
    case Format::Generic:
        // The minus sign and the separator count towards the width. A stable 12345 g with the
        // default settings gives "E", a space, "12.345", CR and LF.
        return state + rightAligned(decimalText('.'), m_config.width, ' ') + "\r\n";
    case Format::Toledo: {
        // The remainder holds the field to six digits, since the padding would not shorten a
        // longer number. 12345 becomes "012345".
        const QByteArray weight = rightAligned(QByteArray::number(qAbs(units()) % 1000000), 6, '0');
        // The chain has to start from a QByteArray: STX + '1' on two plain chars would add their
        // numbers.
        return QByteArray(1, STX) + '1' + state + '0' + weight + "000000" + '\r';
    }
    case Format::Lider:
        return STX + rightAligned(decimalText(','), m_config.width, ' ') + state + ETX;
    case Format::Digitron:
        return state + rightAligned(QByteArray::number(qAbs(units())), m_config.width, '0') + '\r';
    }
    return {};
}

QByteArray ScaleProtocol::answer(const QByteArray &received) const
{
    QByteArray out;
    if (!onDemand())
        return out;
    // Both sides are compared as unsigned bytes, or a code from 128 up would not match where char
    // is signed.
    for (char c : received)
        if (uchar(c) == uchar(m_config.commandChar))
            out += frame();
    return out;
}

bool ScaleProtocol::parseFormat(const QString &name, Format *format)
{
    const QString n = name.trimmed().toLower();
    if (n == u"generic")
        *format = Format::Generic;
    else if (n == u"toledo")
        *format = Format::Toledo;
    else if (n == u"lider")
        *format = Format::Lider;
    else if (n == u"digitron")
        *format = Format::Digitron;
    else
        return false;
    return true;
}

bool ScaleProtocol::parseWeightLine(const QString &line, qint64 *grams, bool *stable)
{
    const QStringList words = line.simplified().split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty() || words.size() > 2)
        return false;
    bool ok = false;
    // The C locale keeps "." as the decimal point whatever the system's language.
    const double kg = QLocale::c().toDouble(words[0], &ok);
    // "nan" needs the finite test, as it slips past the comparison. The bound keeps the grams
    // within 1e12, which still fits 64 bits after units multiplies by up to 1000.
    if (!ok || !std::isfinite(kg) || std::abs(kg) > 1e9)
        return false;
    // A line with the weight alone counts as stable.
    bool isStable = true;
    if (words.size() == 2) {
        if (words[1] == u"stable")
            isStable = true;
        else if (words[1] == u"unstable")
            isStable = false;
        else
            return false;
    }
    *grams = qint64(std::llround(kg * 1000.0));
    *stable = isStable;
    return true;
}

bool ScaleProtocol::parseRawText(const QString &text, QList<QByteArray> *pieces)
{
    // Begins with one empty piece so that last() is valid from the start; empty text thus gives
    // one empty piece, not an empty list.
    QList<QByteArray> out{QByteArray()};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // One character must become one byte, and Latin-1 ends at 0xff.
        if (c.unicode() > 0xff)
            return false;
        if (c != u'\\') {
            out.last() += char(c.unicode());
            continue;
        }
        // Moves on to the character after the backslash; a lone backslash at the end of the text
        // is refused.
        if (++i >= text.size())
            return false;
        switch (text[i].unicode()) {
        case 'r':
            out.last() += '\r';
            break;
        case 'n':
            out.last() += '\n';
            break;
        case 't':
            out.last() += '\t';
            break;
        case '\\':
            out.last() += '\\';
            break;
        case '|':
            out.append(QByteArray());
            break;
        case 'x': {
            const QString hex = text.mid(i + 1, 2);
            bool ok = false;
            const int code = hex.toInt(&ok, 16);
            // mid returns fewer characters near the end of the text, so the size test refuses
            // "\x4" there.
            if (!ok || hex.size() != 2)
                return false;
            out.last() += char(code);
            // Leaves i on the second hex digit, and the loop's own step then goes past it.
            i += 2;
            break;
        }
        default:
            return false;
        }
    }
    *pieces = out;
    return true;
}

} // namespace scalesim
