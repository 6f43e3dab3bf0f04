#pragma once
// A statement with :NAME parameters on the module's database: open and walk its rows, or
// execute it. The text is kept as lines so that callers can edit marker lines.

#include "db/Database.h"
#include "db/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace db {

class Query
{
public:
    explicit Query(Database &db, const QString &sql = {});
    Query(Database &db, const QStringList &lines);
    Query(Query &&) = default;

    // The statement text as lines; editing it closes nothing but takes effect at the next run.
    QStringList &sql() { return m_lines; }
    const QStringList &sql() const { return m_lines; }
    void setSql(const QString &text);
    void setSql(const QStringList &lines) { m_lines = lines; }
    QString sqlText() const { return m_lines.join(u'\n'); }

    // Names are matched without regard to case; one value serves every occurrence.
    void setParam(const QString &name, const Value &value);
    Value param(const QString &name) const;
    void clearParams() { m_values.clear(); }

    // Runs the statement and stands on its first row.
    void open();
    void close();
    bool isOpen() const { return m_open; }
    // Runs the statement and returns the rows it affected.
    qint64 execSql();

    bool eof() const { return !m_open || m_row >= m_result.rowCount(); }
    bool isEmpty() const { return !m_open || m_result.rowCount() == 0; }
    void next() { ++m_row; }
    void first() { m_row = 0; }
    int rowCount() const { return m_result.rowCount(); }
    int row() const { return m_row; }
    void setRow(int row) { m_row = row; }

    int fieldCount() const { return m_result.columnCount(); }
    QString fieldName(int column) const { return m_result.columnName(column); }
    unsigned int fieldType(int column) const { return m_result.columnType(column); }
    // -1 when no field has that name (without regard to case).
    int fieldIndex(const QString &name) const;
    // The field of the current row; an unknown name raises DatabaseError.
    Field field(const QString &name) const;
    Field field(int column) const;
    Field fieldAt(int row, int column) const;

    Database &database() const { return *m_db; }

private:
    friend class Batch;
    Result run();
    // The statement numbered for the server and its values in that order.
    BatchStatement bound() const;
    // Stands on the first row of a result the statement got in a batch.
    void take(Result result);

    Database *m_db;
    QStringList m_lines;
    QHash<QString, Value> m_values;
    Result m_result;
    bool m_open = false;
    int m_row = 0;
};

} // namespace db
