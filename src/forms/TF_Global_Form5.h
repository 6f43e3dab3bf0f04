#pragma once
// The root of the module's screens (TF_Global_Form5) and the single-screen base
// (TF_Single_Form5): a closing button "&Sair", Esc to close, and Enter to move on.

#include "forms/ToolStripForm.h"

class QAction;
class QMenu;
class QToolButton;

namespace forms {

class TF_Global_Form5 : public ToolStripForm
{
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *parent = nullptr);
};

class TF_Single_Form5 : public TF_Global_Form5
{
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);

    QToolButton *B_Sair;
    QMenu *PopupMenu3;
    QAction *Sair1;

    // Closes the form.
    virtual void B_SairClick();
    // Esc: clicks B_Sair.
    virtual void Sair1Click();

protected:
    // Runs each time the form is shown; descendants call the inherited one first.
    virtual void FormShow() {}
    // Enter moves to the next control (grids and memos excepted).
    bool FormKeyPress(QWidget *alvo, QKeyEvent *tecla) override;
    void showEvent(QShowEvent *event) override;
};

} // namespace forms
