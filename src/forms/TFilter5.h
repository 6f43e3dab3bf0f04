#pragma once
// The modal dialog base (filters, logins, small dialogs): "&OK" and "&Cancela" on the tool
// strip, and Enter moving on from every control but a grid.

#include "forms/ToolStripForm.h"

class QToolButton;

namespace forms {

class TFilter5 : public ToolStripForm
{
    Q_OBJECT
public:
    explicit TFilter5(QWidget *parent = nullptr);

    QToolButton *SpeedButton2; // "&OK"
    QToolButton *SpeedButton1; // "&Cancela"

    // Take the focus away from the focused control, then close with OK / Cancel.
    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();

    // Closing the window by other means answers Cancel.
    void reject() override;

protected:
    bool FormKeyPress(QWidget *alvo, QKeyEvent *tecla) override;
};

} // namespace forms
