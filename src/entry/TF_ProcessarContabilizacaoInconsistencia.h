#pragma once
// "Inconsistências Contábeis": what the online accounting check found wrong, in a grid with its
// count, and printed as "Relação Inconsistências Contabilização".

#include "db/Query.h"
#include "forms/TF_Global_Form5.h"

class QLabel;
class QTableView;
class QToolButton;

namespace forms::report {
struct Desenho;
}

namespace entry {

class TF_ProcessarContabilizacaoInconsistencia : public forms::TF_Single_Form5
{
    Q_OBJECT
public:
    TF_ProcessarContabilizacaoInconsistencia(db::Database &db, QWidget *parent = nullptr);

    QToolButton *B_Imprime;
    QTableView *cxGrid1;
    QLabel *rodapeTotal; // the grid's footer: "Total:" and the row count
    db::Query Q_Inconsistencia;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // Shows the query's rows again.
    void atualizaGrade();
    void B_ImprimeClick();
    // The report's design, with the company and the period in its title.
    forms::report::Desenho Relatorio() const;

private:
    class Modelo;
    Modelo *m_modelo;
};

} // namespace entry
