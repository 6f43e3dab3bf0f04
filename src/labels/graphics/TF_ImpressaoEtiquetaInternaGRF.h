#pragma once
// "Selecionar Pacotes GRF": the printer graphics packages, those that the order's label layouts
// need checked on opening, the layouts in a tab of their own, the port ("&Porta") and the files
// of the checked packages ("&Arquivos"), which the file screen sends to the printer.

#include "forms/TF_Global_Form5.h"
#include "labels/graphics/GraphicsPackages.h"

#include <QPointer>

class QPushButton;
class QTabWidget;
class QTableView;

namespace db {
class Database;
}

namespace labels::graphics {

class GradeGrf;

class TF_ImpressaoEtiquetaInternaGRF : public forms::TF_Single_Form5
{
    Q_OBJECT
public:
    // pasta: the folder of the graphics port's file (the program's current directory by
    // default).
    TF_ImpressaoEtiquetaInternaGRF(db::Database &db, QWidget *parent = nullptr,
                                   const QString &pasta = {});

    // The opening step of the station's "&Carregar GRF": the order's layouts under key 99, then
    // this screen, owned by the station, shown modally and freed (also on error).
    static void abre(QWidget *estacao, db::Database &db, double fpLayout, qint64 idOrdemProducao,
                     int layoutLinha);

    QToolButton *btnConfirmar; // &Arquivos
    QToolButton *btnPorta;     // &Porta
    QTabWidget *PageControl1;
    QTableView *DBGrid1; // Pacotes
    QPushButton *btnSelecionarTodos, *btnDesmarcarTodos, *btnInverterSelecao;
    QTableView *DBGrid2; // Layouts Utilizados

    // Q_Grf, Q_Layout and Q_GrfItem (DS_GrfItem, which the file screen shows).
    PacotesGrf dados;
    GradeGrf *DS_GrfItem;

    void btnConfirmarClick();
    void btnPortaClick();
    void B_SairClick() override;
    void btnSelecionarTodosClick();
    void btnDesmarcarTodosClick();
    void btnInverterSelecaoClick();

    const QString &pasta() const { return m_pasta; }
    db::Database &database() const { return m_db; }

protected:
    void FormShow() override;

private:
    db::Database &m_db;
    QString m_pasta;
    GradeGrf *m_pacotes;
    GradeGrf *m_layouts;
};

// The packages screen while it is open (set and cleared by its opening step).
extern QPointer<TF_ImpressaoEtiquetaInternaGRF> F_ImpressaoEtiquetaInternaGRF;

} // namespace labels::graphics
