#pragma once
// The printing base form ("Relatorio"): "&Visualiza" and "&Imprime" run the descendant's report
// under a guard (the focused value committed first, a second click while the first runs
// ignored), "&Sair" closes. Captions and hints follow the module's language.

#include "forms/ToolStripForm.h"

class QPrintDialog;
class QPrinter;
class QToolButton;

namespace forms {

class TF_Print_Form5 : public ToolStripForm
{
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget *parent = nullptr);
    ~TF_Print_Form5() override;

    QToolButton *B_Visualiza;
    QToolButton *B_Imprime;
    QToolButton *B_Exportar;
    QToolButton *B_Envia;
    QToolButton *B_Sair;
    QWidget *ToolButton6; // the divider before "&Sair"
    // A view or print action is running.
    bool BotaoClicado = false;

    // The print dialog with page numbers, made on first use.
    QPrintDialog *PrintDialog1();
    QPrinter *printer();

    // The descendant's reports; the base ones do nothing. `botao` is the button clicked.
    virtual void B_VisualizaClick(QToolButton *botao);
    virtual void B_ImprimeClick(QToolButton *botao);
    void B_ConfiguraClick();
    void B_SairClick();

protected:
    bool FormKeyPress(QWidget *alvo, QKeyEvent *tecla) override;
    virtual void retranslateUi();
    void changeEvent(QEvent *event) override;

private:
    void guarda(QToolButton *botao, void (TF_Print_Form5::*acao)(QToolButton *));

    QPrinter *m_printer = nullptr;
    QPrintDialog *m_printDialog = nullptr;
};

} // namespace forms
