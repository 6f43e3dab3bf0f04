#pragma once
// Helpers of the device tests: the warnings shown to the operator, a private working folder,
// waiting on the event loop, and a socat pseudo-terminal pair.

#include "devices/DeviceMessages.h"
#include "devices/TParametrizacaoPeriferico.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace devtest {

// The generic scale frame of the tests: "E" (stable) or another character at position 1, then
// the weight in grams in 7 digits from position 2, three decimals, stability checked.
inline devices::TParametrizacaoPeriferico balancaGenerica()
{
    devices::TParametrizacaoPeriferico p;
    p.PosicoesInicioEstab = 1;
    p.CaracterEstab = QStringLiteral("E");
    p.PosicoesInicioPeso = 2;
    p.TamanhoString = 7;
    p.NumeroDecimais = 3;
    p.UtilizaEstabilizacaoBalanca = 1;
    return p;
}

// Runs the event loop until the condition holds or the time is up; returns the condition.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);
// Runs the event loop for a while.
void spin(int ms);

// While it lives: the warnings the routines show are kept as "caption|text", and the working
// folder goes to a private temporary folder (TMPDIR).
class DeviceEnvironment
{
public:
    DeviceEnvironment();
    ~DeviceEnvironment();
    DeviceEnvironment(const DeviceEnvironment &) = delete;
    DeviceEnvironment &operator=(const DeviceEnvironment &) = delete;

    QStringList warnings;
    QString tempRoot() const { return m_temp.path(); }
    // The folder the ports' INI file goes to.
    QString workFolder() const { return m_temp.path() + QStringLiteral("/BRUMELIX/"); }

private:
    QTemporaryDir m_temp;
    QByteArray m_oldTmp;
    devices::WarningHandler m_oldHandler;
};

// A module setting (shared/ModuleSettings) given through its environment variable while this
// lives: ScopedSetting gap("scale_silence_gap_ms", "1000").
class ScopedSetting
{
public:
    ScopedSetting(const char *key, const QByteArray &value);
    ~ScopedSetting();
    ScopedSetting(const ScopedSetting &) = delete;
    ScopedSetting &operator=(const ScopedSetting &) = delete;

private:
    QByteArray m_variable;
    QByteArray m_old;
    bool m_wasSet;
};

// Two linked pseudo-terminals made by socat: what is written on one end is read on the other.
class PtyPair
{
public:
    explicit PtyPair(const QString &folder, const QString &prefix = QStringLiteral("pty"));
    ~PtyPair();
    bool start();
    void stop();
    QString end1() const { return m_end1; }
    QString end2() const { return m_end2; }

private:
    QString m_end1, m_end2;
    std::unique_ptr<QProcess> m_socat;
};

// The scale simulator as a process; its standard input takes "<kg> [stable|unstable]" lines.
class SimulatorProcess
{
public:
    ~SimulatorProcess();
    // Starts scale-sim with the arguments and waits for its ready line.
    bool start(const QStringList &arguments);
    // The TCP port it listens on, read from its ready line ("--tcp 0" lets it pick a free one,
    // so no other test can take the port between choosing and binding); 0 without TCP.
    int tcpPort() const { return m_tcpPort; }
    void send(const QString &line);
    void stop();

private:
    std::unique_ptr<QProcess> m_process;
    int m_tcpPort = 0;
};

} // namespace devtest
