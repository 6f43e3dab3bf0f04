#pragma once
// The packages screen's data without widgets: the order's label layouts handed over in the
// session's IN-list, every package with the ones those layouts need checked, the selection
// buttons, and the files of the chosen packages. Marks and statuses are cached changes only:
// nothing here writes to the database but the IN-list.

#include "db/DataSet.h"

#include <QList>
#include <QString>

namespace db {
class Database;
}

namespace labels::graphics {

// The opening step: key 99 of the IN-list cleared and filled with the order's destination
// layout (fpLayout), the box-label layouts of the materials its weighings consumed, and last the
// line's entry label layout (layoutLinha, 0 when the line has none).
void listaLayoutsDaOrdem(db::Database &db, double fpLayout, qint64 idOrdemProducao,
                         int layoutLinha);

class PacotesGrf
{
public:
    explicit PacotesGrf(db::Database &db) : m_db(db) {}

    // Q_Grf: every package, SELECIONADO 1 on those that a layout under key 99 needs, 0 on the
    // others; Q_Layout: the layouts under key 99.
    void abre();
    db::DataSet Q_Grf;
    db::DataSet Q_Layout;

    // "Selecionar Todos", "Desmarcar Todos", "Inverter Seleção": on every package.
    void selecionarTodos();
    void desmarcarTodos();
    void inverterSelecao();

    // The files of the checked packages (key 1 of the IN-list cleared and filled with them) into
    // Q_GrfItem, every file checked; false when they have none.
    bool carregaArquivos();
    db::DataSet Q_GrfItem;

    // Key 99 cleared, as "&Sair" leaves.
    void apagaLayouts();

private:
    db::Database &m_db;
};

// SELECIONADO := valor on every row.
void marcaTodos(db::DataSet &dados, int valor);
// SELECIONADO := 1 where it is 0, 0 elsewhere.
void inverteMarcas(db::DataSet &dados);
// SELECIONADO of a row is 1.
bool selecionado(const db::DataSet &dados, int linha);
// The packages of the order's layouts checked (IDs compared as text), the others left as they
// are. Any number of layouts may need the same package.
void preseleciona(db::DataSet &pacotes, const QStringList &pacotesDosLayouts);

} // namespace labels::graphics
