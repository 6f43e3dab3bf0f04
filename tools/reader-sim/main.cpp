// reader-sim: a barcode reader on a serial line of its own. Each code scanned (a click on a
// label of its window, or a line on standard input) goes out framed as the station's reader
// parameters expect it (nothing before, CR after, unless told otherwise). "quit" ends it.
#include "reader-sim/ReaderScanner.h"
#include "reader-sim/ReaderWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QSocketNotifier>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using namespace readersim;

namespace {

void say(const QString &line)
{
    // The flush hands each line over at once even when standard output is a pipe, which is
    // otherwise buffered in blocks.
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "reader-sim: %s\n", qPrintable(message));
    // std::exit does not unwind main, so its local objects, the scanner among them, are not
    // destroyed on this path.
    std::exit(2);
}

} // namespace

int main(int argc, char **argv)
{
    // Without a window it needs no screen.
    bool janela = true;
    // The arguments are searched by hand because the kind of application object must be settled
    // before the parser can run on it.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--no-window") == 0)
            janela = false;
    // Declared first so that it is destroyed last, after the scanner, the notifier and the window.
    std::unique_ptr<QCoreApplication> app(janela ? new QApplication(argc, argv)
                                                 : new QCoreApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("reader-sim"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Simulated barcode reader. Each line on standard input is scanned as one code."));
    p.addHelpOption();
    p.addOptions({
        {"pty", "Serve on a pseudo-terminal of its own, its path published as this symlink.",
         "link"},
        {"serial", "Write to this tty (e.g. one end of a socat pty pair).", "path"},
        {"baud", "Baud rate of the serial line.", "rate", "9600"},
        {"start", "Bytes sent before each code (escapes \\r \\n \\t \\xHH).", "text", ""},
        {"end", "Bytes sent after each code.", "text", "\\r"},
        {"labels", "File of \"code<TAB>description\" lines the window lists.", "file"},
        {"no-window", "No window: codes come from standard input only."},
    });
    p.process(*app);
    // The two are equal when both or neither were given, so exactly one of them gets past this
    // check.
    if (p.isSet("pty") == p.isSet("serial"))
        fail(QStringLiteral("give either --pty or --serial"));

    ReaderScanner scanner;
    // The default end is a backslash and an "r" typed as text; unescape has to turn it into the
    // byte before it becomes part of the frame.
    scanner.setFrame(unescape(p.value("start")), unescape(p.value("end")));
    QString porta;
    if (p.isSet("pty")) {
        if (!scanner.openPty(p.value("pty")))
            fail(scanner.errorString());
        porta = QStringLiteral("%1 (%2)").arg(p.value("pty"), scanner.ptyPath());
        say(QStringLiteral("pty %1 -> %2").arg(p.value("pty"), scanner.ptyPath()));
    } else {
        // Text that is no number reads as 0 with ok false, so both tests lead to the same message.
        bool ok = false;
        const int baud = p.value("baud").toInt(&ok);
        if (!ok || baud <= 0)
            fail(QStringLiteral("--baud must be a positive number"));
        if (!scanner.openSerial(p.value("serial"), baud))
            fail(scanner.errorString());
        porta = p.value("serial");
        say(QStringLiteral("serial open %1").arg(porta));
    }
    QList<DemoLabel> etiquetas;
    if (p.isSet("labels")) {
        QFile f(p.value("labels"));
        if (!f.open(QIODevice::ReadOnly))
            fail(QStringLiteral("cannot read %1").arg(f.fileName()));
        etiquetas = parseLabels(QString::fromUtf8(f.readAll()));
    }
    // Printing hangs on the scanner's signal, not on the input loop below, so it does not depend
    // on which source asked for the scan.
    QObject::connect(&scanner, &ReaderScanner::scanned,
                     [](const QString &codigo) { say(QStringLiteral("scanned %1").arg(codigo)); });

    // Standard input: one code per line.
    QByteArray pendente;
    QSocketNotifier entrada(STDIN_FILENO, QSocketNotifier::Read);
    // The handler captures main's locals by reference; they stay alive because it runs inside
    // exec, before main returns.
    QObject::connect(&entrada, &QSocketNotifier::activated, [&] {
        char buffer[512];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // At end of input the descriptor stays readable, so the notifier would fire without pause
        // if left enabled. The program itself goes on, and the window can still scan.
        if (n <= 0) {
            entrada.setEnabled(false);
            return;
        }
        pendente.append(buffer, int(n));
        // A read may stop in mid-line or bring several lines. With "789\n12" the loop scans "789"
        // and keeps "12" in pendente until its newline arrives.
        for (qsizetype fim; (fim = pendente.indexOf('\n')) >= 0;) {
            const QString linha = QString::fromUtf8(pendente.left(fim)).trimmed();
            pendente.remove(0, fim + 1);
            if (linha == u"quit") {
                // quit only asks the event loop to end; the return is what keeps lines already
                // buffered after "quit" from being scanned.
                QCoreApplication::quit();
                return;
            }
            if (!linha.isEmpty() && !scanner.scan(linha))
                say(QStringLiteral("not sent %1").arg(linha));
        }
    });

    // Declared after the scanner it refers to, so it is destroyed before it. It stays null with
    // --no-window.
    std::unique_ptr<ReaderWindow> window;
    if (janela) {
        window = std::make_unique<ReaderWindow>(scanner, etiquetas, porta);
        window->show();
    }
    return app->exec();
}
