/*
 * Shows a dataset owned elsewhere as a flat table without copying its rows: cells are read from
 * the dataset on request, and a click on the check column is written straight back. The dataset is
 * held by reference and must outlive the model. Nothing here listens to it, so code that changes
 * it elsewhere has to call recarrega for the views to follow.
 */
#include "labels/graphics/GraphicsGridModel.h"

#include "db/DataSet.h"

namespace labels::graphics {

namespace {
const QString kSelecionado = QStringLiteral("SELECIONADO");
}

GradeGrf::GradeGrf(db::DataSet &dados, QList<ColunaGrade> colunas, bool comMarca, QObject *parent)
    : QAbstractTableModel(parent), m_dados(dados), m_colunas(std::move(colunas)),
      m_comMarca(comMarca)
{
}

void GradeGrf::recarrega()
{
    // Nothing happens between the two calls because the rows live in the dataset; the reset makes
    // the views ask for counts and cells again.
    beginResetModel();
    endResetModel();
}

int GradeGrf::rowCount(const QModelIndex &pai) const
{
    return pai.isValid() || !m_dados.isActive() ? 0 : m_dados.rowCount();
}

int GradeGrf::columnCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : int(m_colunas.size()) + (m_comMarca ? 1 : 0);
}

QVariant GradeGrf::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid() || indice.row() >= rowCount())
        return {};
    if (ehMarca(indice.column())) {
        if (papel != Qt::CheckStateRole)
            return {};
        const QVariant v = m_dados.value(indice.row(), m_dados.columnIndex(kSelecionado));
        return v.toInt() == 1 ? Qt::Checked : Qt::Unchecked;
    }
    if (papel != Qt::DisplayRole)
        return {};
    // With the check column present the chosen columns shift by one: grid column 1 is
    // m_colunas[0].
    const ColunaGrade &c = m_colunas.at(indice.column() - (m_comMarca ? 1 : 0));
    // STATUS starts as a blank placeholder: shown without its padding
    return m_dados.value(indice.row(), m_dados.columnIndex(c.campo)).toString().trimmed();
}

bool GradeGrf::setData(const QModelIndex &indice, const QVariant &valor, int papel)
{
    if (!indice.isValid() || !ehMarca(indice.column()) || papel != Qt::CheckStateRole)
        return false;
    // setValue names no row, so the clicked row has to be made current first.
    m_dados.setRow(indice.row());
    // Qt::Checked is 2, while the dataset stores 1.
    m_dados.setValue(kSelecionado, valor.toInt() == Qt::Checked ? 1 : 0);
    m_dados.post();
    emit dataChanged(indice, indice, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags GradeGrf::flags(const QModelIndex &indice) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (indice.isValid() && ehMarca(indice.column()))
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant GradeGrf::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole)
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    if (ehMarca(secao))
        return QString();
    const int c = secao - (m_comMarca ? 1 : 0);
    return c >= 0 && c < m_colunas.size() ? QVariant(m_colunas.at(c).titulo) : QVariant();
}

} // namespace labels::graphics
