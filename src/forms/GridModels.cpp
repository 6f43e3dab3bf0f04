/*
 * Presents a query or a cached dataset to Qt's table views and re-sorts a query grid by column.
 * Neither model owns or copies its source, so the source must stay alive, and changes made behind
 * a model must be announced by a reset. For queries, refresh wraps the change itself in that
 * reset; for datasets, refresh is called after the change. CliqueTitulo builds on the first form
 * to rewrite and reopen the query.
 */
#include "forms/GridModels.h"

#include "db/DataSet.h"
#include "db/Query.h"
#include "forms/FormParts.h"
#include "forms/StatementMarkers.h"

#include <QTableView>

namespace forms {
namespace {

// int2, int4, int8, float4, float8, numeric
bool ehNumero(unsigned int tipo)
{
    return tipo == 20 || tipo == 21 || tipo == 23 || tipo == 700 || tipo == 701 || tipo == 1700;
}

// Text for display only: dates get the day-first form and null becomes empty, while editing gets
// the untouched value.
QString textoDe(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    return v.toString();
}

} // namespace

QueryTableModel::QueryTableModel(db::Query *query, QObject *parent)
    : QAbstractTableModel(parent), m_query(query)
{
}

void QueryTableModel::setQuery(db::Query *query)
{
    beginResetModel();
    m_query = query;
    endResetModel();
}

void QueryTableModel::refresh(const std::function<void(db::Query &)> &change)
{
    beginResetModel();
    // The destructor ends the reset on every way out, including an exception from `change`;
    // otherwise the views would stay stuck in an unfinished reset.
    struct End
    {
        QueryTableModel *model;
        ~End() { model->endResetModel(); }
    } end{this};
    if (change && m_query)
        change(*m_query);
}

QString QueryTableModel::fieldName(int column) const
{
    return m_query && m_query->isOpen() && column >= 0 && column < m_query->fieldCount()
               ? m_query->fieldName(column)
               : QString();
}

QVariant QueryTableModel::value(int row, int column) const
{
    // The counts are 0 without an open query, so this range test also guards the pointer used
    // below.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return m_query->fieldAt(row, column).value();
}

int QueryTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_query || !m_query->isOpen() ? 0 : m_query->rowCount();
}

int QueryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_query || !m_query->isOpen() ? 0 : m_query->fieldCount();
}

QVariant QueryTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return m_query->fieldAt(index.row(), index.column()).asString();
    if (role == Qt::EditRole)
        return value(index.row(), index.column());
    // Alignment follows the database type of the column, so numbers line up on the right even
    // where a cell is null.
    if (role == Qt::TextAlignmentRole && ehNumero(m_query->fieldType(index.column())))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant QueryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return fieldName(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

DataSetTableModel::DataSetTableModel(db::DataSet *dataSet, QObject *parent)
    : QAbstractTableModel(parent), m_dataSet(dataSet)
{
}

void DataSetTableModel::refresh()
{
    beginResetModel();
    endResetModel();
}

int DataSetTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_dataSet->rowCount();
}

int DataSetTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_dataSet->columns().size());
}

QVariant DataSetTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const QVariant v = m_dataSet->value(index.row(), index.column());
    if (role == Qt::DisplayRole)
        return textoDe(v);
    if (role == Qt::EditRole)
        return v;
    return {};
}

bool DataSetTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount())
        return false;
    // setValue takes no row, so the dataset must first be moved to the edited one. It stays there
    // afterwards.
    m_dataSet->setRow(index.row());
    m_dataSet->setValue(m_dataSet->columns().at(index.column()), value);
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags DataSetTableModel::flags(const QModelIndex &index) const
{
    // Without this flag the view would never open an editor, and setData would go unused.
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QVariant DataSetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columnCount())
        return m_dataSet->columns().at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void CliqueTitulo(QTableView *grade, int coluna)
{
    // Grids with another model, or none, are ignored, so the handler can be connected to any table
    // view.
    auto *modelo = grade ? qobject_cast<QueryTableModel *>(grade->model()) : nullptr;
    if (!modelo)
        return;
    CursorEspera espera;
    const QString campo = modelo->fieldName(coluna);
    // Empty when the query is closed or the column is out of range; the SQL then stays untouched.
    if (campo.isEmpty())
        return;
    // The new text is derived from the current one, so each click works on the result of the
    // previous. Closing, editing and reopening all fall inside one reset, so views never read the
    // half-changed query.
    modelo->refresh([&](db::Query &q) {
        q.close();
        q.setSql(ordenaPorColuna(q.sql(), campo));
        q.open();
    });
}

} // namespace forms
