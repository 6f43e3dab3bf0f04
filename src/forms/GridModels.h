#pragma once
// Table models for the module's grids: the rows of an open query (read-only), or a dataset
// with cached changes (editable); and the re-sorting of a query grid by a column title.

#include <QAbstractTableModel>
#include <functional>

class QTableView;

namespace db {
class DataSet;
class Query;
} // namespace db

namespace forms {

class QueryTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit QueryTableModel(db::Query *query = nullptr, QObject *parent = nullptr);

    // The query shown (may be none).
    db::Query &query() const { return *m_query; }
    bool hasQuery() const { return m_query != nullptr; }
    void setQuery(db::Query *query);
    // Runs `change` (which may close, edit and reopen the query) inside a model reset; without
    // it the grid just shows the query's rows again. The reset ends also when `change` fails.
    void refresh(const std::function<void(db::Query &)> &change = {});

    QString fieldName(int column) const;
    // The field's value (null, or a value of the fitting Qt type).
    QVariant value(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    db::Query *m_query;
};

class DataSetTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DataSetTableModel(db::DataSet *dataSet, QObject *parent = nullptr);

    db::DataSet &dataSet() const { return *m_dataSet; }
    // Shows the dataset again after it was loaded or changed outside the grid.
    void refresh();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    db::DataSet *m_dataSet;
};

// CliqueTitulo: re-sorts the grid's query (a QueryTableModel) by the clicked column, on the
// "/* Clausula ORDER BY */" marker line, and opens it again; shown with the hour-glass cursor.
void CliqueTitulo(QTableView *grade, int coluna);

} // namespace forms
