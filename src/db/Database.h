#pragma once
// The module's database component: a libpq connection, adopted from the host or opened from a
// parameter list, with transactions, statement-level atomicity and a prepared-statement cache.

#include "db/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

struct pg_conn;
struct pg_result;

namespace db {

struct ScannedStatement;

// A statement's result: move-only owner of the libpq result.
class Result
{
public:
    Result() = default;
    explicit Result(pg_result *result);
    Result(Result &&) noexcept = default;
    Result &operator=(Result &&) noexcept = default;

    bool isValid() const { return bool(m_result); }
    int rowCount() const;
    int columnCount() const;
    QString columnName(int column) const;
    unsigned int columnType(int column) const;
    const char *data(int row, int column) const;
    int length(int row, int column) const;
    bool isNull(int row, int column) const;
    qint64 rowsAffected() const;
    pg_result *get() const { return m_result.get(); }

private:
    struct Clear
    {
        void operator()(pg_result *r) const;
    };
    std::unique_ptr<pg_result, Clear> m_result;
};

// The lock that lets another thread use the shared connection one statement at a time.
std::recursive_mutex &processLock();

class Database
{
public:
    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Parameter list: lines "NAME=VALUE" (BDE names such as "SERVER NAME", "USER NAME").
    const QStringList &params() const { return m_params; }
    void setParams(const QStringList &lines);
    // The value of one parameter (name matched without regard to case); empty when missing.
    QString param(const QString &name) const;
    // libpq keyword/value pairs for the parameters that map to one.
    std::vector<std::pair<QByteArray, QByteArray>> connectionKeywords() const;

    // Takes the host's connection; it is never closed here.
    void adopt(pg_conn *connection);
    // Opens a connection of its own from the parameter list, then runs afterConnect.
    void open();
    // The same, with keywords that override the list for this connection only (a password
    // given this way is not kept).
    void open(const std::vector<std::pair<QByteArray, QByteArray>> &overrides);
    // host, port and dbname of the live connection (adopted or own); empty when unconnected.
    std::vector<std::pair<QByteArray, QByteArray>> serverKeywords() const;
    // Closes an own connection, or lets go of an adopted one.
    void close();
    bool isConnected() const;
    bool isAdopted() const { return m_adopted; }
    pg_conn *handle() const { return m_conn; }
    int backendPid() const;

    // Runs after open() has logged in by itself (never after adopt()).
    std::function<void(Database &)> afterConnect;

    // The server's view of the session: true inside a transaction block, failed or not.
    bool inTransaction() const;
    void startTransaction();
    // A COMMIT that the server answers with ROLLBACK raises TransactionRolledBack.
    void commit();
    void rollback();

    // Runs one statement. Inside a transaction a failed statement undoes only itself.
    // Opens the own connection first when nothing is connected and parameters exist, and
    // reopens it after it was lost (the statement that found it lost has already failed);
    // a lost adopted connection raises ConnectionError every time.
    Result execute(const ScannedStatement &statement, const std::vector<Value> &values);
    // Runs statement text without parameters (several statements allowed).
    void executeScript(const QString &sql);

    int cachedStatementCount() const { return int(m_prepared.size()); }
    // Statements sent and round trips to the server so far (benchmarks count them).
    quint64 statementsSent() const { return m_statementsSent; }
    quint64 roundTrips() const { return m_roundTrips; }

private:
    void ensureConnected();
    void forgetPreparedStatements();
    Result executePrepared(const ScannedStatement &statement, const std::vector<Value> &values,
                           const std::vector<unsigned int> &types, const QByteArray &key);
    void evictPreparedStatements();
    [[noreturn]] void raiseFromResult(pg_result *result) const;
    [[noreturn]] void raiseConnectionLost() const;

    QStringList m_params;
    pg_conn *m_conn = nullptr;
    bool m_adopted = false;
    int m_cachePid = 0;
    QHash<QByteArray, QByteArray> m_prepared; // statement text and types -> prepared name
    QList<QByteArray> m_preparedOrder;        // prepared names, oldest first
    bool m_lastFailureInPrepare = false;
    quint64 m_nextStatement = 0;
    quint64 m_statementsSent = 0;
    quint64 m_roundTrips = 0;
};

// Starts a transaction when none is open; rolls back on destruction unless committed.
class Transaction
{
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();

private:
    Database &m_db;
    bool m_done = false;
};

} // namespace db
