/*
 * Keeps rows of QVariant values in memory together with the changes made to them. Each row holds
 * its current values, its values as loaded and a status, while deleted rows that came from the
 * database move to a list of their own. An edit or a new row stays open until post() or cancel();
 * moving, appending, applying and committing post it first. applyUpdates() only sends the changes,
 * so after the database commit the caller has to call commitUpdates(), which turns the current
 * values into the new originals.
 */
#include "db/DataSet.h"

#include "db/DatabaseError.h"
#include "db/Query.h"

#include <stdexcept>

namespace db {

void DataSet::load(Query &query)
{
    clear();
    for (int c = 0; c < query.fieldCount(); ++c)
        m_columns.append(query.fieldName(c));
    m_rows.reserve(query.rowCount());
    for (int r = 0; r < query.rowCount(); ++r) {
        Row row;
        row.values.reserve(m_columns.size());
        for (int c = 0; c < m_columns.size(); ++c)
            row.values.append(query.fieldAt(r, c).value());
        row.original = row.values;
        m_rows.append(std::move(row));
    }
    m_state = State::Browse;
}

void DataSet::setColumns(const QStringList &names)
{
    clear();
    m_columns = names;
    m_state = State::Browse;
}

void DataSet::clear()
{
    m_columns.clear();
    m_rows.clear();
    m_deleted.clear();
    m_current = 0;
    m_state = State::Inactive;
}

int DataSet::columnIndex(const QString &name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int DataSet::requireColumn(const QString &name) const
{
    const int i = columnIndex(name);
    if (i < 0)
        throw DatabaseError(QStringLiteral("Campo %1 não encontrado.").arg(name),
                            QStringLiteral("42703"));
    return i;
}

DataSet::Row &DataSet::current()
{
    if (eof())
        throw DatabaseError(QStringLiteral("Não há registro corrente."));
    return m_rows[m_current];
}

const DataSet::Row &DataSet::current() const
{
    if (eof())
        throw DatabaseError(QStringLiteral("Não há registro corrente."));
    return m_rows[m_current];
}

void DataSet::setRow(int row)
{
    if (m_state == State::Edit || m_state == State::Insert)
        post();
    // rowCount() itself is allowed and means eof: with 3 rows, setRow(7) gives 3 and setRow(-1)
    // gives 0.
    m_current = std::clamp(row, 0, rowCount());
}

QVariant DataSet::value(const QString &column) const
{
    return current().values[requireColumn(column)];
}

QVariant DataSet::value(int row, int column) const
{
    return m_rows.at(row).values.at(column);
}

QVariant DataSet::oldValue(const QString &column) const
{
    const Row &r = current();
    const int c = requireColumn(column);
    // An inserted row has an empty original until commitUpdates(), so it must not be indexed.
    return r.status == RowStatus::Inserted ? QVariant() : r.original[c];
}

void DataSet::append()
{
    if (m_state == State::Edit || m_state == State::Insert)
        post();
    Row row;
    row.values.resize(m_columns.size());
    row.status = RowStatus::Inserted;
    m_beforeEdit = Row();
    m_rows.append(row);
    m_current = rowCount() - 1;
    m_state = State::Insert;
}

void DataSet::edit()
{
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    // The whole row is kept, status included, so cancel() also restores an earlier Modified or
    // Inserted mark.
    m_beforeEdit = current();
    m_state = State::Edit;
}

void DataSet::setValue(const QString &column, const QVariant &value)
{
    if (m_state != State::Edit && m_state != State::Insert)
        edit();
    current().values[requireColumn(column)] = value;
}

void DataSet::post()
{
    if (m_state == State::Edit) {
        Row &r = current();
        // An Inserted row keeps its status, so it still goes out through insertSql; an edit that
        // changed nothing leaves the row Unchanged.
        if (r.status == RowStatus::Unchanged && r.values != r.original)
            r.status = RowStatus::Modified;
    }
    if (m_state == State::Edit || m_state == State::Insert)
        m_state = State::Browse;
}

void DataSet::cancel()
{
    if (m_state == State::Insert) {
        // The new row is the last one, so the dataset ends at eof: with 3 rows and one appended,
        // row 3 goes and m_current stays 3.
        m_rows.removeAt(m_current);
        m_current = std::min(m_current, rowCount());
    } else if (m_state == State::Edit) {
        current() = m_beforeEdit;
    }
    if (m_state == State::Edit || m_state == State::Insert)
        m_state = State::Browse;
}

void DataSet::remove()
{
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    m_state = State::Browse;
    Row r = current();
    // applyUpdates() binds only the original values of these rows, so edits made before the
    // deletion do not reach deleteSql.
    if (r.status != RowStatus::Inserted)
        m_deleted.append(r);
    m_rows.removeAt(m_current);
    m_current = std::min(m_current, rowCount());
}

bool DataSet::isModified() const
{
    if (!m_deleted.isEmpty() || m_state == State::Edit || m_state == State::Insert)
        return true;
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [](const Row &r) { return r.status != RowStatus::Unchanged; });
}

bool DataSet::isCurrentRecordChanged() const
{
    if (eof())
        return false;
    const Row &r = current();
    if (m_state == State::Insert)
        return std::any_of(r.values.begin(), r.values.end(),
                           [](const QVariant &v) { return !v.isNull(); });
    if (m_state == State::Edit) {
        for (int i = 0; i < r.values.size(); ++i) {
            const QVariant &now = r.values[i];
            const QVariant &before = m_beforeEdit.values[i];
            // Nulls are compared apart because a null and an empty string both give an empty text.
            if (now.isNull() != before.isNull() || now.toString() != before.toString())
                return true;
        }
    }
    return false;
}

void DataSet::applyUpdates(Database &db, const UpdateStatements &statements)
{
    post();
    auto bind = [this](Query &q, const Row &row, bool withNew, bool withOld) {
        for (int c = 0; c < m_columns.size(); ++c) {
            const QString name = m_columns[c];
            if (withNew)
                q.setParam(name, Value::fromVariant(row.values[c]));
            if (withOld)
                q.setParam(QStringLiteral("OLD_") + name, Value::fromVariant(row.original[c]));
        }
    };
    // Deletions run first, which lets an inserted row take over the key of a deleted one.
    for (const Row &row : std::as_const(m_deleted)) {
        Query q(db, statements.deleteSql);
        bind(q, row, false, true);
        q.execSql();
    }
    for (const Row &row : std::as_const(m_rows)) {
        if (row.status == RowStatus::Unchanged)
            continue;
        const bool inserting = row.status == RowStatus::Inserted;
        Query q(db, inserting ? statements.insertSql : statements.modifySql);
        // Inserted rows bind no OLD_ parameters, as they have no original values to read.
        bind(q, row, true, !inserting);
        q.execSql();
    }
}

void DataSet::commitUpdates()
{
    post();
    m_deleted.clear();
    for (Row &row : m_rows) {
        row.original = row.values;
        row.status = RowStatus::Unchanged;
    }
}

void DataSet::cancelUpdates()
{
    cancel();
    QVector<Row> kept;
    for (Row &row : m_rows) {
        // A row that was never applied has no loaded values to return to, so it is dropped.
        if (row.status == RowStatus::Inserted)
            continue;
        row.values = row.original;
        row.status = RowStatus::Unchanged;
        kept.append(row);
    }
    kept += m_deleted; // deleted rows come back (at the end, as cached updates do)
    for (Row &row : kept)
        row.values = row.original, row.status = RowStatus::Unchanged;
    m_rows = kept;
    m_deleted.clear();
    m_current = std::min(m_current, rowCount());
}

} // namespace db
