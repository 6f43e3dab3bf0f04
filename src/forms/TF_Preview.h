#pragma once
// The report preview ("Visualização"): one page at a time in a scrolling viewer, page buttons
// and the page box, the zoom list, and printing from the viewer.

#include "forms/ToolStripForm.h"

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPrinter;
class QScrollArea;
class QToolButton;

namespace forms {

class TNumEdit;
namespace report {
class Relatorio;
}

// Asks where a report goes (the print dialog, with page numbers); false when cancelled.
// Tests replace it to print into a file without the dialog.
using EscolhaImpressora = std::function<bool(QPrinter &printer, QWidget *janela)>;
EscolhaImpressora &escolheImpressora();

class TF_Preview : public ToolStripForm
{
    Q_OBJECT
public:
    explicit TF_Preview(QWidget *parent = nullptr);

    QScrollArea *ppViewer1;
    QLabel *L_Status;
    QToolButton *B_Sair;
    QToolButton *B_Imprime;
    QToolButton *SpeedButton3; // first page
    QToolButton *SpeedButton4; // previous page
    QToolButton *SpeedButton5; // next page
    QToolButton *SpeedButton6; // last page
    TNumEdit *NumEdit1;
    QComboBox *AdrockComboBox1;
    QMenu *PopupMenu1;
    QAction *Imprime1, *Irparapgina1, *Zoom1, *Sair1;
    bool Executed = false;

    // Shows the report modally.
    int Execute(report::Relatorio &relatorio);

    int paginaAtual() const { return m_pagina; }
    int paginas() const;
    // Where the viewer is scrolled to, and how far it can go.
    int rolagem() const;
    int rolagemMaxima() const;

    void FormShow();
    void vaiParaPagina(int pagina);
    void B_ImprimeClick();
    void AdrockComboBox1Change();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void gera();
    void mostraPagina();
    void rolaPara(int valor);
    bool teclaNaCaixa(QKeyEvent *tecla);
    double pixelsPorMm() const;

    report::Relatorio *m_relatorio = nullptr;
    QLabel *m_imagem;
    int m_pagina = 1;
};

} // namespace forms
