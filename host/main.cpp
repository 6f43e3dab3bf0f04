// erp-host: connects to the ERP database, writes its session rows, loads the deboning module
// and calls DBSync, Ex_F_PesagemDesossa and LibExit in that order.
#include "HostSession.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>
#include <dlfcn.h>

namespace {

using DBSyncFn = void (*)(void *, void *, void *);
using ExFn = void (*)(void *, unsigned char);
using LibExitFn = void (*)();

// Returns the exit status as well as printing, so a caller can report and leave in one statement.
int fail(const QString &message)
{
    std::fprintf(stderr, "erp-host: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt needs the application object before any widget exists, so it comes ahead of the module
    // that opens the board.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("erp-host"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Plays the ERP's main program for the deboning weighing module."));
    parser.addHelpOption();
    const QCommandLineOption conninfo(
        QStringLiteral("conninfo"),
        QStringLiteral("libpq connection string (default: the PG* environment)."),
        QStringLiteral("string"));
    const QCommandLineOption module(QStringLiteral("module"),
                                    QStringLiteral("Path of the module library."),
                                    QStringLiteral("path"), QStringLiteral(MODULE_BUILD_PATH));
    const QCommandLineOption nonModal(QStringLiteral("non-modal"),
                                      QStringLiteral("Open the board without waiting for it."));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("1 Portuguese, 2 Spanish, 3 English."),
                                      QStringLiteral("n"));
    const QCommandLineOption company(QStringLiteral("company"),
                                     QStringLiteral("Company of the session (default 1)."),
                                     QStringLiteral("code"), QStringLiteral("1"));
    parser.addOptions({conninfo, module, nonModal, language, company});
    parser.process(app);

    PGconn *conn = PQconnectdb(parser.value(conninfo).toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        // libpq returns a connection object even when connecting fails, and that object owns the
        // error text. The message is therefore copied before PQfinish releases it.
        const QString message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        return fail(QStringLiteral("cannot connect: ") + message);
    }

    host::SessionOptions options;
    // toInt() gives 0 for missing or non-numeric text. Without the option the language is 0 and no
    // LANGUAGE row is written; a company of "abc" becomes 0, not the default 1.
    options.language = parser.value(language).toInt();
    options.company = parser.value(company).toInt();
    // The rows must be in place before DBSync runs, since it reads them.
    try {
        host::writeSessionRows(conn, options);
    } catch (const std::exception &error) {
        PQfinish(conn);
        return fail(QStringLiteral("cannot write the session rows: ") + error.what());
    }

    // dlopen searches the system's library directories for a name without a slash. The absolute
    // path makes a bare file name mean the one in the current directory.
    const QByteArray path = QFileInfo(parser.value(module)).absoluteFilePath().toLocal8Bit();
    // RTLD_NOW resolves the module's function symbols at once, so a missing one is reported here
    // and not in the middle of a call.
    void *library = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        PQfinish(conn);
        return fail(QStringLiteral("cannot load the module: ") + QString::fromLocal8Bit(dlerror()));
    }
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(library, "DBSync"));
    auto exF = reinterpret_cast<ExFn>(dlsym(library, "Ex_F_PesagemDesossa"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(library, "LibExit"));
    // All three entry points are checked before the first is called, so a module without LibExit
    // is never started.
    if (!dbSync || !exF || !libExit) {
        dlclose(library);
        PQfinish(conn);
        return fail(QStringLiteral("the module lacks its exports"));
    }

    int status = 0;
    try {
        dbSync(nullptr, conn, nullptr);
        const bool modal = !parser.isSet(nonModal);
        // With --non-modal the call does not wait for the board, so the event loop below has to
        // keep the process running.
        exF(nullptr, modal ? 1 : 0);
        if (!modal)
            status = app.exec();
    } catch (const std::exception &error) {
        // A failure sets the status without returning, so the shutdown steps below still run.
        status = fail(QString::fromUtf8(error.what()));
    }
    // The order matters: LibExit is code inside the library, so it runs before dlclose, and the
    // connection lent to the module is closed last.
    libExit();
    dlclose(library);
    PQfinish(conn);
    return status;
}
