#pragma once
// The module as the host uses it: its library loaded from the build tree, a host connection
// (through a link that a test can cut) to a database with one deboning order, the session rows
// written, the three exports called; the board and the station driven through their widgets,
// found by objectName, and every message box answered and kept.

#include "support/DatabaseFixture.h"
#include "support/DeviceTestSupport.h"
#include "support/ErpFixtures.h"
#include "support/LinkBreaker.h"

#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace e2e {

// A message box or large message window the operator saw.
struct Shown
{
    QString title;
    QString text;
};

// While it lives, answers every modal window other than the board, the station and the return
// screen (message boxes with OK, the large message windows with their button) and keeps what
// they said.
class Answerer
{
public:
    Answerer();
    QList<Shown> shown;

private:
    QTimer m_timer;
};

// The reader simulator as a process on a pseudo-terminal of its own: its standard input takes
// one code per line, each scanned as the station's serial reader expects it.
class ReaderProcess
{
public:
    ~ReaderProcess() { stop(); }
    bool start(const QString &link);
    void scan(const QString &code);
    void stop();

private:
    std::unique_ptr<QProcess> m_process;
};

class ModuleTest : public DatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The host connects through the link as the station's operator (a login of the plant's
    // operators, with exactly their rights), writes its session rows and calls DBSync, then
    // opens the board without waiting (Ex_F_PesagemDesossa with modal 0). Returns the board.
    QWidget *hostOpensBoard();
    // Opens the station on the board's order and runs `scenario` while it is up; the station
    // is closed afterwards and this returns once it is gone.
    void atStation(const std::function<void(QWidget *station)> &scenario);
    // LibExit, and the host's connection closed.
    void hostExits();

    // The station's scale: the simulator on TCP loopback or on a pseudo-terminal.
    void scaleOnTcp(int port);
    void scaleOnSerial(const QString &device);
    // A destination of the order's sales whose label layout prints at every confirmation.
    void destinationWithLabel();
    // The operator's right to automatic weighing.
    void automaticWeighing(bool allowed);
    // The line's default entry mode ("B", "M", "L", "A").
    void entryMode(const char *mode);
    // The file a test's station prints to (see printTo), and what it has received so far.
    QString label() const { return env.tempRoot() + "/etiqueta.prn"; }
    QByteArray printed() const;

    // Station helpers: a named child, a key to the focused control, F1 as a valid lot leaves it.
    template <typename T> static T *child(QWidget *station, const char *name)
    {
        T *w = station->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void key(QWidget *station, int key);
    static void f1(QWidget *station);
    // Prints to `path` (the station's printer dialog, its port typed in).
    static void printTo(QWidget *station, const QString &path);

    qint64 count(const QString &table);
    // One row of PESAGEM_DESOSSA as "numero|peso|forma_entrada|user is the operator|terminal".
    QString weighingRow(int numero);

    static const QString terminal; // the station name (upper case)

    devtest::DeviceEnvironment env;
    devtest::SimulatorProcess sim;
    std::unique_ptr<LinkBreaker> link;
    std::unique_ptr<erp::Fixtures> erp;
    erp::Company company;
    erp::Product product;
    qint64 line = 0, planTable = 0, order = 0, stationRow = 0;
    QString operatorLogin; // the station's operator, who works on the line and the company
    struct pg_conn *host = nullptr;
    QPointer<QWidget> board;

    using DBSyncFn = void (*)(void *, void *, void *);
    using ExFn = void (*)(void *, unsigned char);
    using LibExitFn = void (*)();
    static DBSyncFn dbSync;
    static ExFn exPesagemDesossa;
    static LibExitFn libExit;
};

} // namespace e2e
