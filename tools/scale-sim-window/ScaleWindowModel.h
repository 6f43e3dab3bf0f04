#pragma once
// What the scale window puts on the simulated scale: the weight typed in its box (kilograms,
// "." decimals, up to three places), the stable switch and the sending mode, turned into the
// same frames as the command-line simulator sends.

#include "scale-sim/ScaleProtocol.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace scalesim {

// One moment of a movement on the scale: what the scale shows for a while.
struct ScaleStep
{
    qint64 grams = 0;
    bool stable = false;
};

class ScaleWindowModel
{
public:
    explicit ScaleWindowModel(const Config &config = {});

    // The weight box: "12.345", "-0.5", "7"; false (weight kept) for anything else, such as
    // "12,345", "1.2345" or "".
    static bool parseWeightBox(const QString &text, qint64 *grams);
    // Grams as the box shows them: "12.345".
    static QString weightText(qint64 grams);

    bool setWeightText(const QString &text);
    // The piece lifted off, as a real scale reports it: the weight falls in motion, then the
    // empty scale settles at zero.
    static QList<ScaleStep> liftPiece(qint64 fromGrams);
    void setWeight(qint64 grams, bool stable);
    void setStable(bool stable);
    // Continuous, or one frame per byte of commandChar received.
    void setOnDemand(bool onDemand, int commandChar);

    qint64 grams() const { return m_protocol.grams(); }
    bool stable() const { return m_protocol.stable(); }
    bool onDemand() const { return m_protocol.onDemand(); }
    int commandChar() const { return m_commandChar; }
    const ScaleProtocol &protocol() const { return m_protocol; }
    QByteArray frame() const { return m_protocol.frame(); }
    // The frame with its control characters spelt out ("E 12.345<CR><LF>").
    static QString visibleFrame(const QByteArray &frame);

private:
    ScaleProtocol m_protocol;
    int m_commandChar;
};

} // namespace scalesim
