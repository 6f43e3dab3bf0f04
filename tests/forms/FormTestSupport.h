#pragma once
// Helpers for driving the module's modal windows from a test: act on the next modal window once
// it is active, collect the errors that the module's handler would show, and a watchdog that
// closes anything still open so that a failing test ends instead of hanging.

#include "db/DatabaseError.h"
#include "shared/Guard.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace formtest {

// Runs `action` on the next modal window other than `previous` once it is shown and active.
inline void whenModal(std::function<void(QWidget *)> action, QWidget *previous = nullptr)
{
    auto *timer = new QTimer();
    const QDeadlineTimer deadline(5000);
    QPointer<QWidget> before = previous;
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget *w = QApplication::activeModalWidget();
        const bool ready = w && w != before && w->isVisible() && w->isActiveWindow();
        if (!ready && !deadline.hasExpired())
            return;
        timer->stop();
        timer->deleteLater();
        if (!ready) {
            ADD_FAILURE() << "no modal window appeared";
            return;
        }
        action(w);
    });
    timer->start(10);
}

// Closes every visible dialog after `ms` (a stuck test fails instead of hanging).
class Watchdog
{
public:
    explicit Watchdog(int ms = 8000)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            ADD_FAILURE() << "watchdog: a window was still open";
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible())
                    d->done(0);
        });
        m_timer.start(ms);
    }

private:
    QTimer m_timer;
};

// Collects the errors handed to the module's exception handler while it lives.
class ErrorCapture
{
public:
    ErrorCapture()
    {
        shared::setExceptionHandler([this](const std::exception &e) {
            errors.append(QString::fromUtf8(e.what()));
            if (auto *dbError = dynamic_cast<const db::DatabaseError *>(&e))
                sqlStates.append(dbError->sqlState());
        });
    }
    ~ErrorCapture() { shared::setExceptionHandler({}); }
    QStringList errors;
    QStringList sqlStates;
};

// Shows a window and waits until it is the active one (keys and focus need that).
inline bool showActive(QWidget *w)
{
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

} // namespace formtest
