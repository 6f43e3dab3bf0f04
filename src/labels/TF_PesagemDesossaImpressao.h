#pragma once
// "Impressão Pesagens Desossa": the weighing report of the board's order, analytic or
// synthetic, broken down by carcass quality or not, previewed or printed.

#include "forms/TF_Print_Form5.h"
#include "labels/WeighingReport.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace db {
class Database;
}
namespace forms::report {
class Relatorio;
}

namespace labels {

// The design layout: the report kind.
class TCF_PesagemDesossaImpressao : public forms::TF_Print_Form5
{
    Q_OBJECT
public:
    explicit TCF_PesagemDesossaImpressao(QWidget *parent = nullptr);

    QGroupBox *RadioGroup1; // "Tipo de Impressão do Relatório"
    QButtonGroup *grupoTipo;
    QRadioButton *rbAnalitico;
    QRadioButton *rbSintetico;
    // 0 analytic (the default), 1 synthetic.
    int itemIndex() const;
};

class TF_PesagemDesossaImpressao : public TCF_PesagemDesossaImpressao
{
    Q_OBJECT
public:
    // `ordem`: the company, production date and order of the board's current row.
    TF_PesagemDesossaImpressao(db::Database &db, const relatorio::Parametros &ordem,
                               QWidget *parent = nullptr);

    QCheckBox *ckBoxQuebra;

    // Both buttons: the chosen report of the order, on screen or to the printer.
    void B_VisualizaClick(QToolButton *botao) override;
    void B_ImprimeClick(QToolButton *botao) override;
    // The chosen report with its rows read now (no rows: an empty report).
    forms::report::Relatorio relatorioEscolhido();

private:
    db::Database &m_db;
    relatorio::Parametros m_ordem;
};

} // namespace labels
