/*
 * Binds named values to a statement's text, runs it and gives access to the rows that come back.
 * bound() joins the lines and numbers the parameters afresh at each run, which is how edits made
 * through sql() take effect. open() and take() keep a result and stand on row 0, while execSql()
 * keeps only the affected count. Field lookups read m_result, so they need one of the first two
 * beforehand.
 */
#include "db/Query.h"

#include "db/DatabaseError.h"
#include "db/ParameterScanner.h"

namespace db {

Query::Query(Database &db, const QString &sql) : m_db(&db)
{
    if (!sql.isEmpty())
        setSql(sql);
}

Query::Query(Database &db, const QStringList &lines) : m_db(&db), m_lines(lines) {}

void Query::setSql(const QString &text)
{
    m_lines = text.split(u'\n');
}

void Query::setParam(const QString &name, const Value &value)
{
    m_values.insert(name.toUpper(), value);
}

Value Query::param(const QString &name) const
{
    return m_values.value(name.toUpper());
}

// The scanner lists each name once, in order of first appearance, so values[n-1] belongs to $n. "A
// = :x OR B = :Y OR C = :X" gives the names X and Y and sends two values. A value set for a name
// that the text lacks is ignored; a name without a value throws before anything is sent.
BatchStatement Query::bound() const
{
    const ScannedStatement statement = scanParameters(sqlText());
    BatchStatement out;
    out.text = statement.text;
    out.values.reserve(statement.names.size());
    for (const QString &name : statement.names) {
        const auto it = m_values.constFind(name);
        if (it == m_values.constEnd())
            throw StatementError(QStringLiteral("Parâmetro %1 sem valor.").arg(name),
                                 QStringLiteral("07002"));
        out.values.push_back(*it);
    }
    return out;
}

Result Query::run()
{
    BatchStatement statement = bound();
    return m_db->execute(ScannedStatement{statement.text, {}}, statement.values);
}

void Query::take(Result result)
{
    m_result = std::move(result);
    m_open = true;
    m_row = 0;
}

void Query::open()
{
    // Closing first means that a run() that throws leaves the query closed, not standing on the
    // previous rows.
    close();
    m_result = run();
    m_open = true;
    m_row = 0;
}

void Query::close()
{
    m_result = Result();
    m_open = false;
    m_row = 0;
}

qint64 Query::execSql()
{
    close();
    return run().rowsAffected();
}

int Query::fieldIndex(const QString &name) const
{
    const int n = m_result.columnCount();
    for (int i = 0; i < n; ++i)
        if (m_result.columnName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Field Query::field(const QString &name) const
{
    const int column = fieldIndex(name);
    if (column < 0)
        throw StatementError(QStringLiteral("Campo %1 não encontrado.").arg(name),
                             QStringLiteral("42703"));
    return field(column);
}

Field Query::field(int column) const
{
    if (eof())
        throw DatabaseError(QStringLiteral("Não há registro corrente."));
    return fieldAt(m_row, column);
}

Field Query::fieldAt(int row, int column) const
{
    return Field(m_result.columnName(column), m_result.columnType(column),
                 m_result.data(row, column), m_result.length(row, column),
                 m_result.isNull(row, column));
}

} // namespace db
