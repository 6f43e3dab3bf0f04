/*
 * Keeps the window's weight, stability and sending mode inside a ScaleProtocol and converts
 * between kilograms as typed and whole grams. The weight setters pass straight through to that
 * protocol, whereas a change of mode replaces it. The remembered command code lives outside it, so
 * that it survives a spell of continuous sending.
 */
#include "scale-sim-window/ScaleWindowModel.h"

#include <QRegularExpression>

namespace scalesim {

// In continuous mode the settings hold -1, which is no byte value, so 5 is kept as the code to
// offer.
ScaleWindowModel::ScaleWindowModel(const Config &config)
    : m_protocol(config), m_commandChar(config.commandChar >= 0 ? config.commandChar : 5)
{
}

bool ScaleWindowModel::parseWeightBox(const QString &text, qint64 *grams)
{
    static const QRegularExpression format(QStringLiteral("^(-?)(\\d{1,6})(?:\\.(\\d{0,3}))?$"));
    const QRegularExpressionMatch m = format.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    // integer arithmetic: no binary fraction on the way to grams
    const qint64 whole = m.captured(2).toLongLong();
    // Padding on the right gives the decimals their place value: "0.5" yields "500", and a missing
    // fraction yields "000".
    const qint64 fraction = m.captured(3).leftJustified(3, u'0').toLongLong();
    // The sign is applied to the sum, because in "-0.5" the whole part is 0 and could not carry
    // it.
    const qint64 value = whole * 1000 + fraction;
    *grams = m.captured(1).isEmpty() ? value : -value;
    return true;
}

QString ScaleWindowModel::weightText(qint64 grams)
{
    // The sign is written apart since -500 / 1000 is 0; this way -500 gives "-0.500".
    const qint64 a = qAbs(grams);
    return QStringLiteral("%1%2.%3")
        .arg(grams < 0 ? QStringLiteral("-") : QString())
        .arg(a / 1000)
        .arg(a % 1000, 3, 10, QLatin1Char('0'));
}

QList<ScaleStep> ScaleWindowModel::liftPiece(qint64 fromGrams)
{
    // From 12345 g the steps are 8230, 4115 and 0 in motion, then 0 stable.
    return {{fromGrams * 2 / 3, false}, {fromGrams / 3, false}, {0, false}, {0, true}};
}

bool ScaleWindowModel::setWeightText(const QString &text)
{
    qint64 g = 0;
    if (!parseWeightBox(text, &g))
        return false;
    m_protocol.setWeight(g, stable());
    return true;
}

void ScaleWindowModel::setWeight(qint64 grams, bool stable)
{
    m_protocol.setWeight(grams, stable);
}

void ScaleWindowModel::setStable(bool stable)
{
    m_protocol.setWeight(grams(), stable);
}

void ScaleWindowModel::setOnDemand(bool onDemand, int commandChar)
{
    m_commandChar = commandChar;
    Config config = m_protocol.config();
    config.commandChar = onDemand ? commandChar : -1;
    // Weight and state are saved first because the new protocol object starts at zero and stable.
    const qint64 g = grams();
    const bool s = stable();
    m_protocol = ScaleProtocol(config);
    m_protocol.setWeight(g, s);
}

QString ScaleWindowModel::visibleFrame(const QByteArray &frame)
{
    QString out;
    for (char c : frame) {
        // Unsigned, so that bytes from 0x80 up compare as large values where char is signed. A
        // byte 0x05 comes out as "<05>".
        const uchar u = uchar(c);
        if (u == '\r')
            out += QStringLiteral("<CR>");
        else if (u == '\n')
            out += QStringLiteral("<LF>");
        else if (u == 0x02)
            out += QStringLiteral("<STX>");
        else if (u == 0x03)
            out += QStringLiteral("<ETX>");
        else if (u < 0x20 || u > 0x7e)
            out += QStringLiteral("<%1>").arg(u, 2, 16, QLatin1Char('0'));
        else
            out += QLatin1Char(c);
    }
    return out;
}

} // namespace scalesim
