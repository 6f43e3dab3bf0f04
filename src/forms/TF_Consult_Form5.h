#pragma once
// The consultation (list) base: "&Localizar", "&Detalhes", "&Imprime" and a hidden "&Gráfico"
// on the tool strip, and re-sorting of a grid by its column titles.

#include "forms/TF_Global_Form5.h"

class QPrintDialog;
class QPrinter;
class QTableView;

namespace forms {

class TF_Consult_Form5 : public TF_Single_Form5
{
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget *parent = nullptr);
    ~TF_Consult_Form5() override;

    QWidget *ToolButton1;
    QToolButton *B_Localiza;
    QToolButton *b_detalhe;
    QToolButton *b_imprime;
    QToolButton *b_grafico;
    // The print dialog, made on first use.
    QPrintDialog *PrintDialog1();

    // Takes the focus away from the focused control so that its exit handling commits an
    // edited filter value; descendants call it first and then run their query.
    virtual void B_LocalizaClick();
    // Re-sorts a grid over a QueryTableModel by the clicked column.
    void CliqueTitulo(QTableView *grade, int coluna);
    // Connects the grid's column titles to CliqueTitulo.
    void ligaCliqueTitulo(QTableView *grade);

private:
    QPrinter *m_printer = nullptr;
    QPrintDialog *m_printDialog = nullptr;
};

} // namespace forms
