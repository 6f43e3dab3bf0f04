#pragma once
// What a simulated scale sends: frames of the formats the module reads, for a weight and a
// stability state, continuously or once per read command received.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace scalesim {

enum class Format {
    Generic,  // <stability><weight, "." decimals, right-aligned in width>CR LF
    Toledo,   // STX SWA SWB SWC <weight, 6 digits> <tare, 6 digits> CR; SWB is the stability
    Lider,    // STX <weight, "," decimals, right-aligned in width><stability> ETX
    Digitron, // <stability><weight, digits, zero-padded to width> CR (no start character)
};

struct Config
{
    Format format = Format::Generic;
    int decimals = 3;      // decimal places of the weight sent
    int width = 7;         // width of the weight field (Generic, Lider, Digitron)
    char stableChar = 0;   // 0: the format's own ('0' for Toledo, 'E' for the others)
    char unstableChar = 0; // 0: the format's own ('8' for Toledo, 'O' for the others)
    int commandChar = -1;  // on-demand: answer one frame per byte of this code; -1 continuous
};

class ScaleProtocol
{
public:
    explicit ScaleProtocol(const Config &config = {});

    const Config &config() const { return m_config; }
    void setWeight(qint64 grams, bool stable);
    qint64 grams() const { return m_grams; }
    bool stable() const { return m_stable; }
    bool onDemand() const { return m_config.commandChar >= 0; }
    char stableChar() const;
    char unstableChar() const;

    // The frame for the current weight and state.
    QByteArray frame() const;
    // One frame for each read command among the bytes received (nothing when continuous).
    QByteArray answer(const QByteArray &received) const;

    static bool parseFormat(const QString &name, Format *format);
    // A line of the simulator's input: "<kg> [stable|unstable]", e.g. "12.345 stable".
    static bool parseWeightLine(const QString &line, qint64 *grams, bool *stable);
    // Bytes spelt as text for the "raw" and "answer" input lines: characters as Latin-1, with
    // the escapes \xHH, \r, \n, \t and \\; "\|" cuts the bytes into pieces that go out as
    // separate writes. False for a bad escape.
    static bool parseRawText(const QString &text, QList<QByteArray> *pieces);

private:
    // The weight in units of the last decimal place sent (rounded half away from zero).
    qint64 units() const;
    QByteArray decimalText(char separator) const;

    Config m_config;
    qint64 m_grams = 0;
    bool m_stable = true;
};

} // namespace scalesim
