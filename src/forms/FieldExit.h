#pragma once
// Field helpers of the screens: an exit handler run when the field loses the focus to another
// field of the window, and a writable field whose text is selected on entry.

#include "shared/Guard.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace forms {

class FieldExit : public QObject
{
public:
    FieldExit(QWidget *campo, std::function<void()> acao) : QObject(campo), m_acao(std::move(acao))
    {
        campo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A message box or a popup taking over is no exit from the field.
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason &&
            static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            shared::guarded(m_acao);
        return false;
    }

private:
    std::function<void()> m_acao;
};

// Selects a writable field's text whenever it takes the focus, so that what the operator
// types replaces it (a tare or an old weight is never typed onto).
class SelectOnEntry : public QObject
{
public:
    explicit SelectOnEntry(QLineEdit *campo) : QObject(campo), m_campo(campo)
    {
        campo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // After the event: a click would otherwise place the cursor over the selection.
        if (event->type() == QEvent::FocusIn && m_campo && !m_campo->isReadOnly())
            QTimer::singleShot(0, m_campo, [campo = m_campo] {
                if (campo && campo->hasFocus())
                    campo->selectAll();
            });
        return false;
    }

private:
    QPointer<QLineEdit> m_campo;
};

} // namespace forms
