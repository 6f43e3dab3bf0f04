#pragma once
// The grids of the graphics upload: chosen columns of a dataset under their captions, read-only
// but for an optional check column (SELECIONADO: 1 checked, 0 not) whose click is posted at once.

#include <QAbstractTableModel>
#include <QList>

namespace db {
class DataSet;
}

namespace labels::graphics {

struct ColunaGrade
{
    QString campo;
    QString titulo;
};

class GradeGrf : public QAbstractTableModel
{
    Q_OBJECT
public:
    // With comMarca, column 0 is the check column SELECIONADO; the given columns follow it.
    GradeGrf(db::DataSet &dados, QList<ColunaGrade> colunas, bool comMarca, QObject *parent);

    // Shows the dataset again after it was loaded or changed outside the grid.
    void recarrega();

    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel) const override;
    bool setData(const QModelIndex &indice, const QVariant &valor, int papel) override;
    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
    bool ehMarca(int coluna) const { return m_comMarca && coluna == 0; }
    db::DataSet &m_dados;
    QList<ColunaGrade> m_colunas;
    bool m_comMarca;
};

} // namespace labels::graphics
