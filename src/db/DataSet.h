#pragma once
// An in-memory dataset with cached changes, for grids and record forms: rows are loaded from a
// query, edited in memory and applied to the database through given statements.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace db {

class Database;
class Query;

// Statements that apply cached changes; :FIELD is the new value, :OLD_FIELD the loaded one.
struct UpdateStatements
{
    QString insertSql;
    QString modifySql;
    QString deleteSql;
};

class DataSet
{
public:
    enum class State { Inactive, Browse, Edit, Insert };

    // Copies the columns and every row of the open query; pending changes are dropped.
    void load(Query &query);
    void setColumns(const QStringList &names);
    void clear();

    State state() const { return m_state; }
    bool isActive() const { return m_state != State::Inactive; }
    const QStringList &columns() const { return m_columns; }
    int columnIndex(const QString &name) const; // without regard to case; -1 when unknown

    int rowCount() const { return int(m_rows.size()); }
    int row() const { return m_current; }
    void setRow(int row); // posts a pending edit first, as moving in a grid does
    bool eof() const { return m_current >= rowCount(); }
    void first() { setRow(0); }
    void next() { setRow(m_current + 1); }

    QVariant value(const QString &column) const;
    QVariant value(int row, int column) const;
    // The value as loaded (or last applied), before cached changes.
    QVariant oldValue(const QString &column) const;

    void append(); // a new row at the end, in Insert state
    void edit();
    void setValue(const QString &column, const QVariant &value);
    void post();
    void cancel();
    void remove(); // deletes the current row (a new, unapplied row just disappears)

    // True when a change is cached and not yet applied.
    bool isModified() const;
    // True when the record being edited or inserted differs from what it was: in Edit state a
    // field whose text differs from its old text, in Insert state a field that is not null.
    bool isCurrentRecordChanged() const;

    // Runs the statements for every cached change in order inside the caller's transaction.
    // The changes stay cached: a failure here, or later before the commit, loses nothing.
    void applyUpdates(Database &db, const UpdateStatements &statements);
    // After the caller's commit: what is cached becomes the loaded state.
    void commitUpdates();
    // Drops every cached change.
    void cancelUpdates();

private:
    enum class RowStatus { Unchanged, Inserted, Modified };
    struct Row
    {
        QVector<QVariant> values;
        QVector<QVariant> original;
        RowStatus status = RowStatus::Unchanged;
    };

    int requireColumn(const QString &name) const;
    Row &current();
    const Row &current() const;

    QStringList m_columns;
    QVector<Row> m_rows;
    QVector<Row> m_deleted;
    Row m_beforeEdit;
    int m_current = 0;
    State m_state = State::Inactive;
};

} // namespace db
