/*
 * Drives the weighing module from outside, as its host program would, and gives the tests their
 * database rows, simulators and screen helpers. SetUp loads the library once, fills the database
 * and starts the link; a test then adjusts settings, opens the board and runs its scenario inside
 * the station. The station is modal, so the work done while it is up runs from timers: one starts
 * the scenario, another answers the messages that appear over it. TearDown lets the module go
 * before the link it talks through is removed.
 */
#include "ModuleHarness.h"

#include "HostSession.h"
#include "support/DestinationFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLibrary>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <libpq-fe.h>

namespace e2e {

// Shared by all tests of the run: filled by the first SetUp that loads the library and reused by
// the later ones.
ModuleTest::DBSyncFn ModuleTest::dbSync = nullptr;
ModuleTest::ExFn ModuleTest::exPesagemDesossa = nullptr;
ModuleTest::LibExitFn ModuleTest::libExit = nullptr;
const QString ModuleTest::terminal = QStringLiteral("ESTACAO-E2E");

namespace {

const QString kStation = QStringLiteral("F_PesagemDesossaDetalhe");
const QString kBoard = QStringLiteral("F_PesagemDesossa");
const QString kReturns = QStringLiteral("TF_PesagemDesossaRetorno");

// Hidden windows are passed over, so null means the window is not on screen even if it still
// exists.
QWidget *topLevel(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

// Polls every 10 ms. A modal window runs its own event loop, which keeps this timer firing while
// the code that opened the window is blocked.
Answerer::Answerer()
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        QWidget *w = QApplication::activeModalWidget();
        // The module's own screens can be modal too; without this exception the answerer would
        // close the station under a running scenario.
        if (!w || !w->isVisible() || w->objectName() == kStation || w->objectName() == kBoard ||
            w->objectName() == kReturns)
            return;
        // The text is kept before the click, since the click closes the box and its owner may then
        // destroy it. A box without an OK button is closed instead.
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            shown.append({box->windowTitle(), box->text()});
            QAbstractButton *ok = box->button(QMessageBox::Ok);
            if (ok)
                ok->click();
            else
                box->close();
            return;
        }
        // The large message windows (their caption panel and their one button), and the error
        // window (its memo and its OK).
        QStringList texts;
        for (QObject *o : w->findChildren<QObject *>()) {
            if (o->inherits("QPlainTextEdit")) {
                texts.append(o->property("plainText").toString());
                continue;
            }
            // A caption property wins over text. Objects without a caption count only if they are
            // labels, which keeps the text of ordinary buttons and edits out of the message.
            const QVariant c =
                o->property("caption").isValid() ? o->property("caption") : o->property("text");
            if (o->inherits("QLabel") || o->property("caption").isValid())
                if (!c.toString().isEmpty() && o->property("visible").toBool())
                    texts.append(c.toString());
        }
        shown.append({w->objectName(), texts.join(u'\n')});
        if (auto *button = w->findChild<QAbstractButton *>(QStringLiteral("SpeedButton1")))
            button->click();
        else
            w->close();
    });
    m_timer.start(10);
}

// True only once the simulator has written a first line to its output, so a caller does not go on
// with a process that has merely been launched. The simulator's errors go straight to the test's
// own error output.
bool ReaderProcess::start(const QString &link)
{
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(QStringLiteral(READER_SIM_PATH), {"--no-window", "--pty", link});
    return m_process->waitForStarted(5000) &&
           devtest::waitUntil([this] { return m_process->canReadLine(); });
}

void ReaderProcess::scan(const QString &code)
{
    // The newline ends the code, as the simulator takes one code per line.
    m_process->write(code.toUtf8() + '\n');
    m_process->waitForBytesWritten(1000);
}

// Closes the input and asks the process to end, then kills it if it is still running after 3
// seconds. The pointer is reset, so a second call, such as the destructor's, does nothing.
void ReaderProcess::stop()
{
    if (!m_process)
        return;
    m_process->closeWriteChannel();
    m_process->terminate();
    if (!m_process->waitForFinished(3000))
        m_process->kill();
    m_process.reset();
}

void ModuleTest::SetUp()
{
    DatabaseTest::SetUp();
    if (HasFatalFailure())
        return;
    if (!dbSync) {
        // Loaded once for the whole run and never unloaded, as a host keeps it.
        static QLibrary library(QStringLiteral(PESAGEMDESOSSA_PATH));
        ASSERT_TRUE(library.load()) << library.errorString().toStdString();
        dbSync = reinterpret_cast<DBSyncFn>(library.resolve("DBSync"));
        exPesagemDesossa = reinterpret_cast<ExFn>(library.resolve("Ex_F_PesagemDesossa"));
        libExit = reinterpret_cast<LibExitFn>(library.resolve("LibExit"));
        ASSERT_TRUE(dbSync && exPesagemDesossa && libExit);
    }
    // Set in lower case while tests compare nome_terminal with the upper case constant, so the
    // recorded name has to come out in upper case.
    qputenv("ClientName", terminal.toLower().toUtf8());
    erp = std::make_unique<erp::Fixtures>(db());
    company = erp->company(1);
    product = erp->product(company);
    line = erp->line(company, "D");
    exec("INSERT INTO kolva.config_kolva (versao_controle_estoque, utiliza_rendimento)"
         " VALUES (1, 0)");
    planTable = erp->planTable(line);
    order = erp->order(company, planTable, product);
    stationRow = erp->station(company, terminal);
    // A leftover order takes any product the operator types.
    exec("UPDATE kolva_pcp.ordem_producao SET sobra = 1");
    exec(QString("UPDATE kolva_pcp.linha_producao SET forma_entrada_padrao = 'M'"
                 " WHERE id_linha_producao = %1")
             .arg(line));
    // The login alone is not enough: the rows below give it the company, the line and an employee
    // record with the manual weighing rights.
    operatorLogin = createLogin("op", "senha-op", {"kolva_operador"});
    exec(QString("INSERT INTO kolva.usuario_empresa (usuario, codigo_empresa) VALUES ('%1', %2);"
                 "INSERT INTO kolva_pcp.usuario_linha_producao (usuario, id_linha_producao)"
                 " VALUES ('%1', %3);"
                 "INSERT INTO kolva_rh.funcionario (id_funcionario, nome, username,"
                 " permite_pesagem_desossa_manual, pesagem_desossa_manual)"
                 " VALUES (1, 'Operador', '%1', 1, 1)")
             .arg(operatorLogin)
             .arg(company.codigo)
             .arg(line));
    erp->genericScaleFrames();

    // Has to be running before hostOpensBoard, which connects to its port and not to the server's.
    link = std::make_unique<LinkBreaker>(LinkBreaker::serverSocket());
    ASSERT_TRUE(link->start());
}

// hostExits comes first so that the module and the connection end while the link still carries
// traffic.
void ModuleTest::TearDown()
{
    hostExits();
    sim.stop();
    link.reset();
    qunsetenv("ClientName");
    DatabaseTest::TearDown();
}

// The session rows are written on the connection before DBSync hands it to the module, and the
// board is opened last. Returns null, with a failure recorded, if no visible board is found.
QWidget *ModuleTest::hostOpensBoard()
{
    // Encryption is turned off and the password file is bypassed, so the connection depends only
    // on the values given here. The last two texts go into one arg call, which fills %2 and %3
    // together.
    const QByteArray info = QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 user=%3"
                                           " password=senha-op passfile=/dev/null"
                                           " sslmode=disable gssencmode=disable")
                                .arg(link->port())
                                .arg(databaseName(), operatorLogin)
                                .toUtf8();
    host = PQconnectdb(info.constData());
    EXPECT_EQ(PQstatus(host), CONNECTION_OK) << PQerrorMessage(host);
    host::writeSessionRows(host, {});
    dbSync(nullptr, host, nullptr);
    exPesagemDesossa(nullptr, 0);
    board = topLevel(kBoard);
    EXPECT_NE(board, nullptr);
    if (!board)
        return nullptr;
    // The operator picks the line (the date is today's) and the order in the grid.
    auto *lines = board->findChild<QComboBox *>(QStringLiteral("DBLookupComboBox2"));
    const int index = lines->findData(line);
    EXPECT_GE(index, 0);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so it
    // is emitted by hand. Nothing is done if the line is already selected.
    if (lines->currentIndex() != index) {
        lines->setCurrentIndex(index);
        emit lines->activated(index);
    }
    auto *grid = board->findChild<QTableView *>(QStringLiteral("cxGrid1DBBandedTableView1"));
    EXPECT_EQ(grid->model()->rowCount(), 1);
    grid->selectRow(0);
    // Lets events queued by the selection be handled before the caller goes on to open the
    // station.
    QApplication::processEvents();
    return board;
}

// Changes every production line, as there is no WHERE; the harness creates just one.
void ModuleTest::entryMode(const char *mode)
{
    exec(QString("UPDATE kolva_pcp.linha_producao SET forma_entrada_padrao = '%1'").arg(mode));
}

// Empty both when the file does not exist yet and when nothing was written to it.
QByteArray ModuleTest::printed() const
{
    QFile f(label());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The click on btnIniciar does not return while the station is open, so the scenario is handed to
// a timer started beforehand. The timer waits until the station itself is the active modal window,
// which also holds it back while a message lies on top.
void ModuleTest::atStation(const std::function<void(QWidget *)> &scenario)
{
    ASSERT_NE(board, nullptr);
    bool ran = false;
    QTimer waiting;
    QObject::connect(&waiting, &QTimer::timeout, [&] {
        QWidget *station = QApplication::activeModalWidget();
        if (ran || !station || station->objectName() != kStation || !station->isVisible())
            return;
        // Marked and stopped before the scenario runs, because waits inside it process events and
        // the timer would otherwise fire again and start it twice.
        ran = true;
        waiting.stop();
        station->activateWindow();
        QApplication::setActiveWindow(station);
        scenario(station);
        // Closing the station ends its modal loop and lets the click below return.
        station->close();
    });
    waiting.start(10);
    board->findChild<QToolButton *>(QStringLiteral("btnIniciar"))->click();
    EXPECT_TRUE(ran) << "the station did not open";
}

// LibExit comes before PQfinish because DBSync gave the module this same connection. Both pointers
// are cleared, so a test may call this itself and TearDown's call then does nothing.
void ModuleTest::hostExits()
{
    if (libExit && (host || board))
        libExit();
    board.clear();
    if (host)
        PQfinish(host);
    host = nullptr;
}

void ModuleTest::scaleOnTcp(int port)
{
    erp->scaleItem(stationRow, QStringLiteral("127.0.0.1"), port);
}

void ModuleTest::scaleOnSerial(const QString &device)
{
    // The item is first created as a TCP one with a placeholder port; the update then switches it
    // to serial and clears the address.
    erp->scaleItem(stationRow, QStringLiteral("127.0.0.1"), 1);
    exec(QString("UPDATE kolva_pcp.parametro_balanca_item SET comunicacao = 'S', ip = NULL,"
                 " ip_porta = NULL, porta = '%1'")
             .arg(device));
}

// The layout is created first because the destination's spec refers to it; vende then joins the
// destination to the company and the order's plan table.
void ModuleTest::destinationWithLabel()
{
    erp::DestinationFixture destinations(*erp);
    erp::DestinationSpec spec;
    spec.sigla = "UE";
    spec.imprimeEtiqueta = true;
    spec.layout = destinations.layout(true);
    destinations.vende(company, planTable, destinations.destino(spec));
}

void ModuleTest::automaticWeighing(bool allowed)
{
    exec(QString("UPDATE kolva_rh.funcionario SET permitir_pesagem_desossa_aut = %1")
             .arg(allowed ? 1 : 0));
}

void ModuleTest::key(QWidget *station, int key)
{
    // Keys go to the control that has focus within the station, or to the station itself if none
    // has.
    QWidget *target = station->focusWidget() ? station->focusWidget() : station;
    QTest::keyClick(target, Qt::Key(key));
}

void ModuleTest::f1(QWidget *station)
{
    child<QWidget>(station, "SpeedButton10")->setEnabled(true);
    key(station, Qt::Key_F1);
}

// The port list is made editable so that a file path, which need not be among its entries, can
// stand as the port. The dialog is reached as a child of the station and is not opened.
void ModuleTest::printTo(QWidget *station, const QString &path)
{
    auto *dialog = child<QWidget>(station, "F_PesagemQuarteioImpressora");
    auto *port = dialog->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    port->setEditable(true);
    port->setEditText(path);
}

// The table name is joined into the SQL as it stands, so pass only fixed names.
qint64 ModuleTest::count(const QString &table)
{
    return scalar("SELECT count(*) FROM " + table).toLongLong();
}

// The user comparison prints as t or f, so a row may read 1|20.200|M|t|ESTACAO-E2E. NULL values
// are skipped and shift the fields after them.
QString ModuleTest::weighingRow(int numero)
{
    return scalar(QString("SELECT concat_ws('|', numero, peso, forma_entrada,"
                          " usuario = '%2', nome_terminal)"
                          " FROM kolva_pec.pesagem_desossa WHERE numero = %1")
                      .arg(numero)
                      .arg(operatorLogin))
        .toString();
}

} // namespace e2e
