// The README's first weighing on the demo plant, as a newcomer does it: the demo loaded into the
// database, the module opened through its exports at the demo station, the scale simulator on
// TCP and the printer capture on its pseudo-terminal (named in the station's PORTIMPRESSORA.INI),
// then board, lot, product, F1, a stable weight, the row recorded and the label captured.
#include "HostSession.h"
#include "ModuleHarness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <libpq-fe.h>

using devtest::waitUntil;
using e2e::Answerer;

namespace {

const QString kStation = QStringLiteral("F_PesagemDesossaDetalhe");

class DemoWalkthrough : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (HasFatalFailure())
            return;
        static QLibrary library(QStringLiteral(PESAGEMDESOSSA_PATH));
        ASSERT_TRUE(library.load()) << library.errorString().toStdString();
        dbSync = reinterpret_cast<DBSyncFn>(library.resolve("DBSync"));
        exPesagemDesossa = reinterpret_cast<ExFn>(library.resolve("Ex_F_PesagemDesossa"));
        libExit = reinterpret_cast<LibExitFn>(library.resolve("LibExit"));
        ASSERT_TRUE(dbSync && exPesagemDesossa && libExit);
        loadDemo();
        if (HasFatalFailure())
            return;
        // A login of the test's own works as the demo operator: a member of the operators'
        // role, with exactly their grants (the demo's company is granted to kolva_user), and the
        // demo operator's lines, lots and employee row.
        operador = createLogin("op", "senha-op", {"kolva_operador"});
        exec(QString("INSERT INTO kolva_pcp.parametro_lote_usuario (id_parametro_lote, usuario)"
                     " SELECT id_parametro_lote, '%1' FROM kolva_pcp.parametro_lote_usuario"
                     " WHERE usuario = 'operador_demo';"
                     "INSERT INTO kolva_pcp.usuario_linha_producao (usuario, id_linha_producao)"
                     " SELECT '%1', id_linha_producao FROM kolva_pcp.usuario_linha_producao"
                     " WHERE usuario = 'operador_demo';"
                     "UPDATE kolva_rh.funcionario SET username = '%1'"
                     " WHERE username = 'operador_demo'")
                 .arg(operador));
        qputenv("ClientName", "ESTACAO-DEMO");
        oldDir = QDir::currentPath();
    }

    void TearDown() override
    {
        if (libExit && host)
            libExit();
        if (host)
            PQfinish(host);
        sim.stop();
        reader.stop();
        if (capture.state() != QProcess::NotRunning) {
            capture.terminate();
            capture.waitForFinished(5000);
        }
        if (!oldDir.isEmpty())
            QDir::setCurrent(oldDir);
        qunsetenv("ClientName");
        DatabaseTest::TearDown();
    }

    // As ./run loads it: every file that db/demo/load.sql includes, in its order.
    void loadDemo()
    {
        const QString dir = QStringLiteral(ERP_DB_DIR) + "/demo";
        QFile load(dir + "/load.sql");
        ASSERT_TRUE(load.open(QIODevice::ReadOnly));
        const QRegularExpression include(QStringLiteral("^\\\\ir\\s+(\\S+)"),
                                         QRegularExpression::MultilineOption);
        for (auto it = include.globalMatch(QString::fromUtf8(load.readAll())); it.hasNext();) {
            QFile file(dir + "/" + it.next().captured(1));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            exec("SET client_min_messages = warning;" + QString::fromUtf8(file.readAll()));
        }
    }

    // The devices of ./run: the scale simulator (on a free port instead of 9101) and the printer
    // capture, whose pseudo-terminal the station's PORTIMPRESSORA.INI names.
    void startDevices()
    {
        ASSERT_TRUE(sim.start({"--tcp", "0", "--weight", "0"}));
        exec(QString("UPDATE kolva_pcp.parametro_balanca_item SET ip_porta = %1"
                     " WHERE id_parametro_balanca_item = 1")
                 .arg(sim.tcpPort()));

        labels = env.tempRoot() + "/labels";
        ASSERT_TRUE(QDir().mkpath(labels));
        capture.setProcessChannelMode(QProcess::ForwardedChannels);
        capture.start(QStringLiteral(PRINTER_CAPTURE_PATH),
                      {"--no-window", "--folder", labels, "--pty", labels + "/printer"});
        ASSERT_TRUE(capture.waitForStarted(5000));
        ASSERT_TRUE(waitUntil([&] { return QFileInfo(labels + "/printer").isSymLink(); }));

        const QString station = env.tempRoot() + "/station";
        ASSERT_TRUE(QDir().mkpath(station));
        QFile ini(station + "/PORTIMPRESSORA.INI");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[F_PesagemDesossaDetalhe]\nPORTIMPRESSORA=\"" + labels.toUtf8() +
                  "/printer\"\n");
        ini.close();
        QDir::setCurrent(station);
    }

    // The host connects, writes its session rows, syncs and opens the board.
    QWidget *hostOpensBoard()
    {
        const QByteArray info = QString("dbname=%1 user=%2 password=senha-op passfile=/dev/null")
                                    .arg(databaseName(), operador)
                                    .toUtf8();
        host = PQconnectdb(info.constData());
        EXPECT_EQ(PQstatus(host), CONNECTION_OK) << PQerrorMessage(host);
        host::writeSessionRows(host, {});
        dbSync(nullptr, host, nullptr);
        exPesagemDesossa(nullptr, 0);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == "F_PesagemDesossa" && w->isVisible())
                return w;
        return nullptr;
    }

    // The barcode reader of ./run: the simulator on a pseudo-terminal, which the demo station
    // opens as its serial reader (db/demo/serial_reader.sql).
    void startReader()
    {
        const QString port = env.tempRoot() + "/reader";
        ASSERT_TRUE(reader.start(port));
        QFile sql(QStringLiteral(ERP_DB_DIR) + "/demo/serial_reader.sql");
        ASSERT_TRUE(sql.open(QIODevice::ReadOnly));
        exec(QString::fromUtf8(sql.readAll())
                 .replace(":'porta'", "'" + QString(port).replace("'", "''") + "'"));
    }

    // The board on the demo line and today's date, its first order (601, the rear quarters)
    // opened at the station, where `walk` runs; the station is closed afterwards.
    void atFirstOrder(const std::function<void(QWidget *)> &walk)
    {
        QWidget *board = hostOpensBoard();
        ASSERT_NE(board, nullptr);
        auto *lines = child<QComboBox>(board, "DBLookupComboBox2");
        const int line = lines->findText(QString::fromUtf8("Desossa Bovinos"));
        ASSERT_GE(line, 0);
        if (lines->currentIndex() != line) {
            lines->setCurrentIndex(line);
            emit lines->activated(line);
        }
        auto *grid = child<QTableView>(board, "cxGrid1DBBandedTableView1");
        int order = -1;
        for (int r = 0; r < grid->model()->rowCount() && order < 0; ++r)
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                if (grid->model()->index(r, c).data().toString() == "1001")
                    order = r;
        ASSERT_EQ(order, 0) << "the rear quarters are the board's first order";
        grid->selectRow(order);
        QApplication::processEvents();
        bool ran = false;
        QTimer waiting;
        QObject::connect(&waiting, &QTimer::timeout, [&] {
            QWidget *station = QApplication::activeModalWidget();
            if (ran || !station || station->objectName() != kStation || !station->isVisible())
                return;
            ran = true;
            waiting.stop();
            station->activateWindow();
            QApplication::setActiveWindow(station);
            walk(station);
            station->close();
        });
        waiting.start(10);
        child<QToolButton>(board, "btnIniciar")->click();
        ASSERT_TRUE(ran) << "the station did not open";
    }

    // The entry labels the capture has kept so far.
    int printedEntryLabels()
    {
        int n = 0;
        for (const QFileInfo &f : QDir(labels).entryInfoList({"label-*.txt"}, QDir::Files)) {
            QFile file(f.filePath());
            if (file.open(QIODevice::ReadOnly))
                n += int(QString::fromUtf8(file.readAll()).count("ENTRADA DESOSSA"));
        }
        return n;
    }
    bool consumed(const QString &box)
    {
        return scalar("SELECT cancelado FROM kolva_pcp.lote_entrada WHERE numero_caixa = '" + box +
                      "'")
                   .toInt() == 1;
    }

    // The station's first row in PESAGEM_DESOSSA with what the walk-through must have recorded.
    QString recorded()
    {
        return scalar("SELECT concat_ws('|', w.numero, w.peso, w.forma_entrada, p.codigo_produto,"
                      " w.id_ordem_producao, l.numero_lote, w.nome_terminal)"
                      " FROM kolva_pec.pesagem_desossa w"
                      " JOIN kolva_ven.produto p USING (sequencial_produto)"
                      " LEFT JOIN kolva_pcp.parametro_lote l USING (id_parametro_lote)")
            .toString();
    }

    template <typename T> static T *child(QWidget *parent, const char *name)
    {
        T *w = parent->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    using DBSyncFn = void (*)(void *, void *, void *);
    using ExFn = void (*)(void *, unsigned char);
    using LibExitFn = void (*)();
    DBSyncFn dbSync = nullptr;
    ExFn exPesagemDesossa = nullptr;
    LibExitFn libExit = nullptr;

    devtest::DeviceEnvironment env;
    devtest::SimulatorProcess sim;
    e2e::ReaderProcess reader;
    QProcess capture;
    QString labels, oldDir, operador;
    PGconn *host = nullptr;
};

} // namespace

TEST_F(DemoWalkthrough, FirstWeighingOfTheReadmeRecordsTheRowAndPrintsTheLabel)
{
    startDevices();
    ASSERT_FALSE(HasFatalFailure());
    Answerer answers;
    // At the station, the README's steps; a failed step still closes the station.
    atFirstOrder([&](QWidget *station) {
        auto *lot = child<QLineEdit>(station, "Edit4");
        auto *f1 = child<QToolButton>(station, "SpeedButton10");
        ASSERT_TRUE(lot->isEnabled()) << "the demo works with yield families: the lot opens F1";
        EXPECT_FALSE(f1->isEnabled());
        type(lot, "100");
        ASSERT_TRUE(f1->isEnabled()) << "a lot of the order's family enables F1";
        type(child<QLineEdit>(station, "Edit3"), "1004");
        ASSERT_TRUE(child<QCheckBox>(station, "CheckBox1")->isChecked())
            << "the demo operator weighs automatically";
        QTest::keyClick(station->focusWidget() ? station->focusWidget() : station, Qt::Key_F1);
        EXPECT_EQ(f1->text(), "F1-E&ncerrar");

        sim.send("12.345 stable");
        EXPECT_TRUE(waitUntil(
            [&] { return scalar("SELECT count(*) FROM kolva_pec.pesagem_desossa").toInt() == 1; },
            15000));
        EXPECT_TRUE(waitUntil(
            [&] { return child<QTableView>(station, "DBGrid1")->model()->rowCount() == 1; }));
    });
    ASSERT_FALSE(HasFatalFailure());

    // 12.345 less the 3.3 trolley tare, on lot 100 of the rear-quarter family.
    EXPECT_EQ(recorded(), "1|9.045|B|1004|601|100|ESTACAO-DEMO");
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(labels + "/label-0001.txt"); }, 5000));
    QFile label(labels + "/label-0001.txt");
    ASSERT_TRUE(label.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(label.readAll());
    EXPECT_TRUE(text.contains("ENTRADA DESOSSA")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ordem: 0000601")) << text.toStdString();
    for (const e2e::Shown &s : answers.shown)
        ADD_FAILURE() << s.title.toStdString() << ": " << s.text.toStdString();
}

// The README's label-mode weighings: a box read in "Leitor" is recorded with the box's weight,
// and a rear quarter's traceability label read in "Leitor e Balança" opens the weighing that the
// scale records.
TEST_F(DemoWalkthrough, LabelModeWeighingsOfTheReadmeRecordTheBoxAndTheQuarter)
{
    startDevices();
    ASSERT_FALSE(HasFatalFailure());
    startReader();
    ASSERT_FALSE(HasFatalFailure());
    Answerer answers;
    const auto count = [&] {
        return scalar("SELECT count(*) FROM kolva_pec.pesagem_desossa").toInt();
    };
    atFirstOrder([&](QWidget *station) {
        child<QAbstractButton>(station, "rbLeitor")->click();
        reader.scan("00000102");
        ASSERT_TRUE(waitUntil([&] { return count() == 1; }, 15000));

        child<QAbstractButton>(station, "rbLeitorBalanca")->click();
        type(child<QLineEdit>(station, "Edit3"), "1001");
        reader.scan("R1000000000001A1");
        auto *f1 = child<QToolButton>(station, "SpeedButton10");
        ASSERT_TRUE(waitUntil([&] { return f1->text() == "F1-E&ncerrar"; }))
            << "the quarter's label opens the weighing";
        sim.send("63.4 stable");
        ASSERT_TRUE(waitUntil([&] { return count() == 2; }, 15000));
    });
    EXPECT_EQ(scalar("SELECT string_agg(concat_ws('|', w.numero, w.peso, w.forma_entrada,"
                     " p.codigo_produto, w.etiqueta_rastreabilidade), ' ; ' ORDER BY w.numero)"
                     " FROM kolva_pec.pesagem_desossa w"
                     " JOIN kolva_ven.produto p USING (sequencial_produto)")
                  .toString(),
              "1|58.900|L|1001|00000102 ; 2|60.100|A|1001|R100000000000111");
    EXPECT_TRUE(consumed("00000102"));
    EXPECT_TRUE(consumed("R1000000000001A1"));
    // One entry label per weighing (the capture may take both as one when they come close).
    EXPECT_TRUE(waitUntil([&] { return printedEntryLabels() == 2; }, 5000)) << printedEntryLabels();
    for (const e2e::Shown &s : answers.shown)
        ADD_FAILURE() << s.title.toStdString() << ": " << s.text.toStdString();
}

// The README's rail pallet: its "P2" label read in "Leitor e Balança" loads its three boxes, and
// one stable weight on the scale records each box with its share of the net weight.
TEST_F(DemoWalkthrough, RailPalletOfTheReadmeIsWeighedWholeOnTheScale)
{
    startDevices();
    ASSERT_FALSE(HasFatalFailure());
    startReader();
    ASSERT_FALSE(HasFatalFailure());
    Answerer answers;
    const auto count = [&] {
        return scalar("SELECT count(*) FROM kolva_pec.pesagem_desossa").toInt();
    };
    atFirstOrder([&](QWidget *station) {
        child<QAbstractButton>(station, "rbLeitorBalanca")->click();
        reader.scan("P2");
        ASSERT_TRUE(waitUntil([&] { return child<QLineEdit>(station, "Edit3")->text() == "1007"; }))
            << "the pallet's label loads its product";
        sim.send("178.3 stable");
        ASSERT_TRUE(waitUntil([&] { return count() == 3; }, 15000));
    });
    // 178.3 less the 3.3 trolley tare, shared out over three boxes of 60 kg.
    EXPECT_EQ(scalar("SELECT string_agg(concat_ws('|', w.peso, w.forma_entrada, p.codigo_produto,"
                     " w.etiqueta_rastreabilidade), ' ; ' ORDER BY w.numero)"
                     " FROM kolva_pec.pesagem_desossa w"
                     " JOIN kolva_ven.produto p USING (sequencial_produto)")
                  .toString(),
              "58.333|A|1007|00000501 ; 58.333|A|1007|00000502 ; 58.334|A|1007|00000503");
    for (const char *box : {"00000501", "00000502", "00000503"})
        EXPECT_TRUE(consumed(box)) << box;
    EXPECT_FALSE(
        scalar("SELECT data_desmontagem FROM kolva_pcp.pallet WHERE id_pallet = 2").isNull())
        << "the pallet dismantled";
    for (const e2e::Shown &s : answers.shown)
        ADD_FAILURE() << s.title.toStdString() << ": " << s.text.toStdString();
}
