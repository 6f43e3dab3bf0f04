#pragma once
// Watches a line for silence: restarted at every read, it calls back once nothing has arrived
// for the gap. Bytes already waiting in the operating system (read by the event loop a moment
// later) are no silence, so a busy event loop never ends a frame that is still coming in.

#include <QObject>
#include <QTimer>
#include <functional>

namespace devices {

// The silence that ends a frame without a stop string, unless the settings say otherwise.
inline constexpr int kDefaultSilenceGapMs = 100;

// Bytes waiting to be read on a descriptor (a socket or a serial device); false for -1.
bool bytesWaiting(qintptr descriptor);

class LineSilence : public QObject
{
public:
    // waiting: whether the line still holds unread bytes; silent: what the silence does.
    LineSilence(std::function<bool()> waiting, std::function<void()> silent,
                QObject *parent = nullptr);

    // The gap in milliseconds; 0 never calls back.
    void setGap(int ms);
    int gap() const { return m_gap; }
    // Something arrived: the gap starts again.
    void restart();
    void stop() { m_timer.stop(); }

private:
    void elapsed();

    std::function<bool()> m_waiting;
    std::function<void()> m_silent;
    QTimer m_timer;
    int m_gap = 0;
};

} // namespace devices
