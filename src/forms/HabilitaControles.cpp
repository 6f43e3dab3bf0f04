/*
 * Walks a container's widgets recursively and switches the input controls on or off. Plain line
 * edits become read-only instead of disabled, and labels, panels and ordinary group boxes keep
 * their own state.
 */
#include "forms/HabilitaControles.h"

#include "forms/TNumEdit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace forms {
namespace {

// A group box of option buttons plays the radio group.
bool grupoDeOpcoes(QWidget *w)
{
    auto *grupo = qobject_cast<QGroupBox *>(w);
    return grupo && !grupo->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly).isEmpty();
}

// Controls whose inner widgets are their own business.
bool controleComposto(QWidget *w)
{
    // Stops the descent: the line edit inside a combo box, for example, must not be made read-only
    // on its own.
    return qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) ||
           qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractItemView *>(w) ||
           qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
           qobject_cast<QAbstractButton *>(w);
}

} // namespace

void HabilitaControles(QWidget *container, bool habilitar)
{
    if (!container)
        return;
    for (QObject *objeto : container->children()) {
        auto *filho = qobject_cast<QWidget *>(objeto);
        // Dialogs and other windows parented here are separate screens and are left alone.
        if (!filho || filho->isWindow())
            continue;
        if (!controleComposto(filho) && !filho->findChildren<QWidget *>().isEmpty())
            HabilitaControles(filho, habilitar);

        // Tested before the line edit, so a TNumEdit is disabled whatever it derives from.
        if (qobject_cast<TNumEdit *>(filho)) {
            filho->setEnabled(habilitar);
        } else if (auto *edit = qobject_cast<QLineEdit *>(filho)) {
            // Read-only text can still be selected and copied.
            edit->setReadOnly(!habilitar);
        } else if (qobject_cast<QTextEdit *>(filho) || qobject_cast<QPlainTextEdit *>(filho) ||
                   qobject_cast<QAbstractSpinBox *>(filho) ||
                   qobject_cast<QAbstractButton *>(filho) || grupoDeOpcoes(filho) ||
                   qobject_cast<QComboBox *>(filho) || qobject_cast<QAbstractItemView *>(filho)) {
            filho->setEnabled(habilitar);
        }
    }
}

} // namespace forms
