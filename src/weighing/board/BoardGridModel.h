#pragma once
// The board's order grid: the rows of the order list with the board's columns, formats and
// colours, optionally grouped under one header row per plan table, and the footer sums.

#include "weighing/board/BoardRules.h"

#include <QAbstractTableModel>
#include <QList>
#include <QVariant>

namespace db {
class Query;
}

namespace weighing {

// One grid column: a named object, so that the layout rules and tests reach it by name.
class TBoardColumn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibilityChanged)
public:
    enum class Format { Text, Quantity };

    TBoardColumn(const QString &nome, const QString &titulo, const QString &campo, int banda,
                 Format formato, QObject *parent);

    const QString &titulo() const { return m_titulo; }
    const QString &campo() const { return m_campo; }
    int banda() const { return m_banda; }
    Format formato() const { return m_formato; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

signals:
    void visibilityChanged(bool visible);

private:
    QString m_titulo;
    QString m_campo;
    int m_banda;
    Format m_formato;
    bool m_visible = true;
};

class BoardGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit BoardGridModel(db::Query *query, QObject *parent = nullptr);

    void addColumn(TBoardColumn *column) { m_columns.append(column); }
    const QList<TBoardColumn *> &columns() const { return m_columns; }
    int columnIndex(const QString &objectName) const;

    // Shows the query's rows again; grouped by `campoGrupo` when it is not empty (groups in
    // ascending order of their text, rows in list order inside each group).
    void reload(const QString &campoGrupo = {});
    // Shows nothing (the list is closed).
    void clear();

    bool isGroupRow(int row) const;
    // The list row behind a grid row; -1 for a group row or out of range.
    int queryRow(int row) const;
    // The grid row that shows a list row; -1 when it is not shown.
    int gridRow(int queryRow) const;

    // The chosen order (a list row) is drawn as selected.
    void setCurrentQueryRow(int queryRow);
    void setUtilizaRendimento(const QVariant &value);

    // The footer sums of a quantity column, in thousandths.
    qint64 total(const QString &campo) const;
    // The same sums kept apart by the rows' unit (`campoUnidade`; none counts as "UN").
    QList<board::UnitTotal> totalsByUnit(const QString &campo, const QString &campoUnidade) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Row
    {
        int queryRow; // -1: group header
        QString group;
    };
    QString text(int queryRow, const TBoardColumn *column) const;
    QString field(int queryRow, const QString &campo) const;

    db::Query *m_query;
    QList<TBoardColumn *> m_columns;
    QList<Row> m_rows;
    int m_current = -1;
    QVariant m_utilizaRendimento;
};

} // namespace weighing
