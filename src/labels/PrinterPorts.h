#pragma once
// Where a label printer's port text leads on this platform, the printer settings, and writing to
// a device or file with a deadline.
//
// Port texts (raw printer text: the station's labels, ZPL layouts):
//   "GENERIC" (any case)       the first spooler queue whose name contains "GENERIC"
//   "TSPRN" (exactly)          the printer object: text lines on the default queue
//   PRN, LPT1-LPT9, COM1-COM99 (any case, an optional ":") the setting printer/<NAME>:
//                              PRN the default queue, LPTn /dev/usb/lp<n-1> (or /dev/lp<n-1>),
//                              COMn /dev/ttyS<n-1>; a setting with "/" is a device that must
//                              exist, any other setting the name of a queue
//   a text with "/"            a device or file path (a file is created when missing)
//   any other word             the spooler queue of that name
// Print files (the label thread) take "PRN" exactly as the printer object.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

namespace labels {

struct PortTarget
{
    enum class Kind {
        Queue,         // a raw job on a spooler queue
        PrinterObject, // text lines on the default queue
        Device,        // a device or file path written directly
        Refused        // nowhere: the port-open message
    };
    enum class Match {
        Exact,      // the queue of that name (without regard to case)
        Containing, // the first queue whose name contains it (without regard to case)
        Default     // the spooler's default queue
    };
    Kind kind = Kind::Refused;
    Match match = Match::Exact;
    QString queue; // Queue: the name looked for
    QString path;  // Device: the path
    bool mayCreate =
        false;             // Device: a typed path may become a new file; a mapped device must exist
    bool lineBreak = true; // the text goes out followed by a line break (all but GENERIC)
    QString port;          // how the operator's messages name the port: "LPT1 (/dev/usb/lp0)"
};

// Raw printer text (enviarParaImpressora, the station's export-layout labels).
PortTarget rawTextTarget(const QString &port);
// Print files (imprimirArquivo): "PRN" is the printer object, otherwise as raw text.
PortTarget printFileTarget(const QString &port);

// A Windows device name (PRN, LPT1-LPT9, COM1-COM99, any case, an optional ":") in upper case
// without the colon; empty for any other text.
QString windowsDeviceName(const QString &port);
// What the setting printer/<NAME> holds, or its default: "" (the default queue) for PRN,
// /dev/usb/lp<n-1> or /dev/lp<n-1> (the one that exists, the USB one when neither does) for LPTn,
// /dev/ttyS<n-1> for COMn.
QString windowsDeviceSetting(const QString &name);

// The setting printer/timeout_ms: how long one print may take before it fails (5000 ms when the
// setting is missing or not a positive number).
int printerTimeoutMs();
inline constexpr int kDefaultPrinterTimeoutMs = 5000;

// "A impressora da porta <p> não respondeu em <n> s. Verifique se está ligada, com etiquetas e
// conectada !"
QString mensagemPrazo(const QString &porta, int prazoMs);

// The deadline of one print: started when the print starts, the same for every step of it.
struct PrintDeadline
{
    explicit PrintDeadline(int ms = printerTimeoutMs()) : ms(ms), timer(ms) {}
    bool expired() const { return timer.hasExpired(); }
    // What is left, in milliseconds (0 once expired).
    int remainingMs() const;
    [[nodiscard]] QString message(const QString &porta) const { return mensagemPrazo(porta, ms); }

    int ms;
    QDeadlineTimer timer;
};

// Writes the bytes to the device or file without ever blocking past the deadline: opened
// non-blocking, written as the device takes them, and, for a terminal, waited on until its
// output queue is empty. Raises std::runtime_error with the operator's message: the port-open
// message (missing device, or a missing file when mayCreate is false), the deadline message,
// the send or close messages.
void writeToDevice(const QString &path, const QByteArray &bytes, const QString &port,
                   bool mayCreate, const PrintDeadline &deadline);

} // namespace labels
