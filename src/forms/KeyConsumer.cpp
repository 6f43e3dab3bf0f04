/*
 * Drops the rest of one keystroke with an event filter on the application object, which sees
 * events before their receivers do. Each call installs its own filter; it ends itself at the key's
 * real release, which it swallows, or at a fresh press, which it lets through.
 */
#include "forms/KeyConsumer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>

namespace forms {

namespace {

class KeyConsumer : public QObject
{
public:
    explicit KeyConsumer(int key) : QObject(QCoreApplication::instance()), m_key(key)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type tipo = event->type();
        if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease &&
            tipo != QEvent::ShortcutOverride)
            return false;
        auto *tecla = static_cast<QKeyEvent *>(event);
        if (tecla->key() != m_key)
            return false;
        if (tipo == QEvent::ShortcutOverride) {
            // A fresh press sends this event before its KeyPress, so it passes; the KeyPress then
            // ends the filter.
            if (!tecla->isAutoRepeat())
                return false;
            tecla->accept(); // overridden: no shortcut fires on a repeat either
            return true;
        }
        if (tipo == QEvent::KeyPress && !tecla->isAutoRepeat()) {
            encerra(); // a new press of its own
            return false;
        }
        if (tipo == QEvent::KeyRelease && !tecla->isAutoRepeat())
            encerra();
        return true;
    }

private:
    void encerra()
    {
        QCoreApplication::instance()->removeEventFilter(this);
        // Deferred because the filter is still running in this object.
        deleteLater();
    }
    int m_key;
};

} // namespace

void consumeRestOfKey(int key)
{
    if (QCoreApplication::instance())
        new KeyConsumer(key);
}

} // namespace forms
