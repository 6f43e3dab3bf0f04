// Where port texts lead (the Windows device names and their settings, paths, queue names) and
// writes to a device within the printer deadline: a line stalled by XOFF, a pseudo-terminal
// nobody reads, a pipe nobody listens on, a mapped device that is not there.
#include "labels/PrinterPorts.h"
#include "labels/PortaImpressora.h"
#include "labels/PrinterTestSupport.h"
#include "support/FailureText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace labels;
using Kind = PortTarget::Kind;
using Match = PortTarget::Match;

namespace {

// Puts a resolved port into one line of text, so that whole tables of port texts can be compared
// as strings. The first tests only resolve ports and settings, without printing anything. The
// later ones write to pseudo-terminals, a pipe and plain files, and check the operator's message
// as well as the bytes that arrive. Settings are replaced for the length of a scope, so each block
// starts from its own.
QString describe(const PortTarget &t)
{
    switch (t.kind) {
    case Kind::Refused:
        return "refused " + t.port;
    case Kind::PrinterObject:
        return "printer object " + t.port;
    case Kind::Device:
        return QString("device %1 %2 as \"%3\"")
            .arg(t.path, QString::fromLatin1(t.mayCreate ? "(may create)" : "(must exist)"),
                 t.port);
    case Kind::Queue:
        break;
    }
    // Indexed by the numeric value of Match, so the words must follow the order of its
    // enumerators, and a new enumerator needs a word here.
    const char *match[] = {"named", "containing", "default"};
    return QString("queue %1 %2 as \"%3\"%4")
        .arg(QString::fromLatin1(match[int(t.match)]), t.queue, t.port,
             QString::fromLatin1(t.lineBreak ? "" : " without line break"));
}

} // namespace

TEST(PrinterPortsTest, PortTextsLeadWhereTheTableSays)
{
    // One setting is a path and the other a bare name, so LPT1 must lead to a device and COM3 to a
    // queue.
    printertest::ScopedSettings settings(
        {{"PRINTER_LPT1", "/dev/usb/lp7"}, {"PRINTER_COM3", "Zebra_Expedicao"}});
    // The expected path depends on the machine: /dev/lp1 is used only when it exists and
    // /dev/usb/lp1 does not.
    const QString lpt2 = QFileInfo::exists("/dev/usb/lp1") || !QFileInfo::exists("/dev/lp1")
                             ? "/dev/usb/lp1"
                             : "/dev/lp1";
    // Device numbers count from one and Linux paths from zero, so COM12 gives ttyS11. COM100 and
    // LPT0 fall outside the accepted numbers and are taken as queue names. The two blanks after
    // "default" surround an empty queue name.
    const std::vector<std::pair<QString, QString>> table{
        {"GENERIC", "queue containing Generic as \"GENERIC\" without line break"},
        {"generic", "queue containing Generic as \"generic\" without line break"},
        {"TSPRN", "printer object TSPRN"},
        {"tsprn", "queue named tsprn as \"tsprn\""}, // a word like any other
        {"PRN", "queue default  as \"PRN\""},
        {"prn:", "queue default  as \"PRN\""},
        {"LPT1", "device /dev/usb/lp7 (must exist) as \"LPT1 (/dev/usb/lp7)\""},
        {"lpt2", "device " + lpt2 + " (must exist) as \"LPT2 (" + lpt2 + ")\""},
        {"COM3", "queue named Zebra_Expedicao as \"COM3 (Zebra_Expedicao)\""},
        {"Com12", "device /dev/ttyS11 (must exist) as \"COM12 (/dev/ttyS11)\""},
        {"COM100", "queue named COM100 as \"COM100\""},
        {"LPT0", "queue named LPT0 as \"LPT0\""},
        {"/dev/usb/lp0", "device /dev/usb/lp0 (may create) as \"/dev/usb/lp0\""},
        {"var/labels/printer", "device var/labels/printer (may create) as \"var/labels/printer\""},
        {"Zebra_Expedicao", "queue named Zebra_Expedicao as \"Zebra_Expedicao\""},
        {"", "refused "},
    };
    for (const auto &[port, where] : table)
        EXPECT_EQ(describe(rawTextTarget(port)), where) << port.toStdString();

    // print files keep PRN, exactly, as the printer object; GENERIC looks for the port text
    EXPECT_EQ(describe(printFileTarget("PRN")), "printer object TSPRN");
    // Only the exact text PRN means the printer object; in lower case it goes to the default
    // queue, as it does for raw text.
    EXPECT_EQ(describe(printFileTarget("prn")), "queue default  as \"PRN\"");
    EXPECT_EQ(describe(printFileTarget("generic")),
              "queue containing generic as \"generic\" without line break");
    EXPECT_EQ(describe(printFileTarget("LPT1")), describe(rawTextTarget("LPT1")));
}

TEST(PrinterPortsTest, SettingsGiveTheDeadlineAndEachDevicesPlace)
{
    {
        printertest::ScopedSettings settings;
        EXPECT_EQ(printerTimeoutMs(), 5000);
        EXPECT_EQ(windowsDeviceSetting("PRN"), "") << "the default queue";
        EXPECT_EQ(windowsDeviceSetting("COM1"), "/dev/ttyS0");
        // Either path is right, since the choice depends on which devices the machine has.
        EXPECT_TRUE(
            QStringList({"/dev/usb/lp0", "/dev/lp0"}).contains(windowsDeviceSetting("LPT1")));
    }
    {
        printertest::ScopedSettings settings(
            {{"PRINTER_TIMEOUT_MS", "250"}, {"PRINTER_PRN", "Zebra"}});
        EXPECT_EQ(printerTimeoutMs(), 250);
        EXPECT_EQ(describe(rawTextTarget("PRN")), "queue named Zebra as \"PRN (Zebra)\"");
    }
    {
        // the settings file, as the module reads its other settings
        printertest::ScopedSettings settings({{"PRINTER_TIMEOUT_MS", "zero"}});
        QTemporaryDir folder;
        QFile ini(folder.filePath("module.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[printer]\nCOM2=/dev/ttyUSB0\n");
        // Closed before the settings are read, so that the buffered line is in the file by then.
        ini.close();
        settings.set("PESAGEMDESOSSA_CONFIG", ini.fileName());
        EXPECT_EQ(describe(rawTextTarget("com2")),
                  "device /dev/ttyUSB0 (must exist) as \"COM2 (/dev/ttyUSB0)\"");
        EXPECT_EQ(printerTimeoutMs(), 5000) << "not a number: the default";
    }
    EXPECT_EQ(mensagemPrazo("LPT1 (/dev/usb/lp0)", 5000),
              "A impressora da porta LPT1 (/dev/usb/lp0) não respondeu em 5 s. Verifique se está "
              "ligada, com etiquetas e conectada !");
    // 300 ms is shown as 0,3, with a decimal comma. Cutting at " s." leaves only the part that
    // holds the number.
    EXPECT_EQ(mensagemPrazo("COM1", 300).section(" s.", 0, 0),
              "A impressora da porta COM1 não respondeu em 0,3");
}

TEST(PrinterPortsTest, AStalledLineFailsAtTheDeadlineAndTakesTheNextLabelOnceResumed)
{
    printertest::StalledPrinter printer;
    ASSERT_TRUE(printer.stalled());
    const QString port = "COM1 (" + printer.path() + ")";
    // The line is still stalled, so the 200 ms run out and the message gives them as 0,2 seconds.
    EXPECT_EQ(failureOf([&] {
                  writeToDevice(printer.path(), "^XA^FDum^FS^XZ\n", port, false,
                                PrintDeadline(200));
              }),
              printertest::deadlineMessage(port, "0,2"));

    printer.resume();
    EXPECT_EQ(failureOf([&] {
                  writeToDevice(printer.path(), "^XA^FDdois^FS^XZ\n", port, false,
                                PrintDeadline(5000));
              }),
              "");
    QByteArray got;
    QElapsedTimer clock;
    clock.start();
    // The bytes may arrive in pieces, so they are gathered up to the line end, or for 5 seconds at
    // most.
    while (!got.endsWith('\n') && clock.elapsed() < 5000) {
        got += printer.read();
        QThread::msleep(5);
    }
    // Bytes of the first label left in the line's buffer would come out ahead of the second, so
    // equality shows they were discarded.
    EXPECT_EQ(got, "^XA^FDdois^FS^XZ\n") << "nothing of the label that failed";
}

TEST(PrinterPortsTest, NoWriteOrOpenOutlastsTheDeadlineAndNoFileIsMadeUp)
{
    QTemporaryDir folder;
    // a pseudo-terminal nobody reads: it fills up and takes no more
    {
        printertest::StalledPrinter printer;
        // With the stall lifted, only the missing reader can hold the write back.
        printer.resume();
        // 4 << 20 is 4,194,304 bytes, far more than a pseudo-terminal buffers, so the write cannot
        // finish.
        const QByteArray big(4 << 20, 'x');
        EXPECT_EQ(failureOf([&] {
                      writeToDevice(printer.path(), big, "LPT1", false, PrintDeadline(200));
                  }),
                  printertest::deadlineMessage("LPT1", "0,2"));
    }
    // a pipe nobody listens on: a blocking open would wait for a reader for ever
    const QString fifo = folder.filePath("impressora");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The deadline is a full minute, yet the port-open message is expected and not the deadline
    // one: the open has to fail by itself instead of waiting for a reader.
    EXPECT_EQ(failureOf([&] { writeToDevice(fifo, "x", "LPT2", false, PrintDeadline(60000)); }),
              "Problemas ao abrir a porta LPT2 da impressora !");
    // a mapped device that is not there is refused, never made up as a file
    const QString missing = folder.filePath("lp0");
    EXPECT_EQ(failureOf([&] {
                  writeToDevice(missing, "x", "LPT1 (" + missing + ")", false, PrintDeadline());
              }),
              "Problemas ao abrir a porta LPT1 (" + missing + ") da impressora !");
    EXPECT_FALSE(QFileInfo::exists(missing));
    // a typed path is a file, rewritten
    const QString file = folder.filePath("etiqueta.txt");
    // The longer label goes first: if the file were not emptied on the second write, the 23 bytes
    // of this one would show behind the 6 of "curta".
    escreverNaPorta(file, "uma etiqueta bem longa\n");
    escreverNaPorta(file, "curta\n");
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "curta\n");
}
