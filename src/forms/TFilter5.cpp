/*
 * Base for modal filter dialogs that end with mrOk or mrCancel. Both buttons take the focus from
 * the active control before closing, so its focus-out handling runs while the dialog is still
 * open.
 */
#include "forms/TFilter5.h"

#include "forms/FormParts.h"
#include "shared/Guard.h"

#include <QToolButton>

namespace forms {

TFilter5::TFilter5(QWidget *parent) : ToolStripForm(parent)
{
    setObjectName(QStringLiteral("Filter5"));
    setKeyPreview(true);
    setModal(true);
    SpeedButton2 = adicionaBotao(QStringLiteral("SpeedButton2"), tr("&OK"), {});
    SpeedButton1 = adicionaBotao(QStringLiteral("SpeedButton1"), tr("&Cancela"), {});
    SpeedButton2->setFixedSize(76, 25);
    SpeedButton1->setFixedSize(76, 25);
    shared::connectGuarded(SpeedButton2, &QToolButton::clicked, this,
                           [this](auto &&...) { SpeedButton2Click(); });
    shared::connectGuarded(SpeedButton1, &QToolButton::clicked, this,
                           [this](auto &&...) { SpeedButton1Click(); });
}

void TFilter5::SpeedButton2Click()
{
    // The field being edited must commit its value before the caller sees mrOk and reads the
    // filter.
    if (QWidget *foco = controleAtivo())
        foco->clearFocus();
    done(mrOk);
}

void TFilter5::SpeedButton1Click()
{
    if (QWidget *foco = controleAtivo())
        foco->clearFocus();
    done(mrCancel);
}

// QDialog routes Escape and the window's close button here, so they yield the same result as the
// cancel button.
void TFilter5::reject()
{
    done(mrCancel);
}

bool TFilter5::FormKeyPress(QWidget *alvo, QKeyEvent *tecla)
{
    return enterPassaAdiante(alvo, tecla, true);
}

} // namespace forms
