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

// How the module begins a transaction of its own. The isolation is always READ COMMITTED, the
// level the module's statements are written for, whatever the session's default.
struct TransactionSettings
{
    // lock_timeout for this transaction only (SET LOCAL), in milliseconds; 0 keeps the session's.
    int lockTimeoutMs = 0;
    // The BEGIN waits for the transaction's first statement and travels with it when that is a
    // batch (one round trip less); until then the transaction counts as open and owned, and
    // ending it before any statement sends nothing.
    bool beginWithFirstStatement = false;
};

// What became of one statement of a batch (Database::executeBatch).
enum class BatchOutcome { NotRun, Done, Failed };

// One statement of a batch: its text numbered for the server ($n) and its values; after the
// batch, its rows (when done) and what became of it.
struct BatchStatement
{
    QByteArray text;
    std::vector<Value> values;
    Result result;
    BatchOutcome outcome = BatchOutcome::NotRun;
};

// What travels with a batch besides its statements.
struct BatchFrame
{
    // BEGIN ISOLATION LEVEL READ COMMITTED with the settings goes first: the batch begins a
    // transaction the module owns (refused, ForeignTransaction, when one is open).
    bool begin = false;
    TransactionSettings settings;
    // COMMIT goes last: the module's own transaction (begun here or before) ends with the batch.
    bool commit = false;
};

// The refusal of a transaction guard that finds a transaction it did not open.
inline const QString kForeignTransactionRefusal =
    QStringLiteral("Existe uma transação aberta nesta conexão. Conclua-a antes de continuar.");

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
    // What another login on the same server must keep of the live connection (adopted or own):
    // where the server is (host, hostaddr, port, dbname) and how the link is secured (TLS mode,
    // root certificate, revocation lists, protocol versions, GSS encryption, channel binding,
    // the server's expected peer). Never the user, the password or the client certificate,
    // which belong to this login. Empty when unconnected.
    std::vector<std::pair<QByteArray, QByteArray>> serverKeywords() const;
    // The server asked this connection for a password (false under trust, peer or ident).
    bool usedPassword() const;
    // Closes an own connection, or lets go of an adopted one.
    void close();
    bool isConnected() const;
    bool isAdopted() const { return m_adopted; }
    pg_conn *handle() const { return m_conn; }
    int backendPid() const;

    // Runs after open() has logged in by itself (never after adopt()).
    std::function<void(Database &)> afterConnect;

    // True inside a transaction block, failed or not, and after the link was lost inside one
    // until rollback() (the caller still has a transaction to end).
    bool inTransaction() const;
    // True while the open transaction is one the module began with startTransaction().
    bool ownsTransaction() const;
    // True when the open transaction has failed on the server: it takes no statement until it
    // is rolled back (nor does a link lost inside one).
    bool transactionFailed() const;
    // BEGIN ISOLATION LEVEL READ COMMITTED, the settings, and a check of the prepared-statement
    // cache against the server's (another client may have run DEALLOCATE ALL or DISCARD ALL on
    // an adopted session), in one round trip. Refuses (ForeignTransaction) when a transaction is
    // already open.
    void startTransaction(const TransactionSettings &settings = {});
    // A COMMIT that the server answers with ROLLBACK raises TransactionRolledBack; a link lost
    // after COMMIT was sent raises CommitOutcomeUnknown (the server may have committed).
    void commit();
    // Ends the transaction; after a lost link it only clears the broken state (the server has
    // already undone it), so that an own connection may be opened again.
    void rollback();

    // Runs one statement. Inside a transaction a failed statement undoes only itself.
    // Opens the own connection first when nothing is connected and parameters exist, and
    // reopens it after it was lost outside a transaction (the statement that found it lost has
    // already failed). Once the link is lost inside a transaction, every statement and the
    // commit fail until the caller rolls back: nothing runs on a new session as if it were the
    // old transaction. A lost adopted connection raises ConnectionError every time. A statement
    // whose preparation the server no longer has (SQLSTATE 26000, after another client's
    // DEALLOCATE ALL or DISCARD ALL) is prepared again once.
    Result execute(const ScannedStatement &statement, const std::vector<Value> &values);
    // Runs statement text without parameters (several statements allowed).
    void executeScript(const QString &sql);
    // Sends the statements together in one round trip (libpq's pipeline mode) and runs them in
    // order; a statement's result is there for the next one only through the server (currval,
    // a CTE), so a batch holds the statements of one step that no client decision separates.
    // All or nothing: the first failing statement raises its typed DatabaseError, marks itself
    // Failed and leaves the later ones NotRun, and what the batch did is undone - the whole
    // transaction when the batch begins or commits it, else the batch alone inside a
    // transaction (one savepoint sent with it), else the server's implicit transaction of the
    // pipeline. A lost link raises ConnectionError (CommitOutcomeUnknown when COMMIT was sent).
    // Prepared statements are shared with execute(): one the server no longer has, or whose
    // cached plan no longer fits a changed column, is prepared again and the batch run once more.
    void executeBatch(std::vector<BatchStatement> &statements, const BatchFrame &frame = {});

    int cachedStatementCount() const { return int(m_prepared.size()); }
    // Statements sent and round trips to the server so far (benchmarks count them).
    quint64 statementsSent() const { return m_statementsSent; }
    quint64 roundTrips() const { return m_roundTrips; }

private:
    void ensureConnected();
    // Sends the BEGIN that waited for the first statement, on its own.
    void beginIfPending();
    // After each round trip: the server's transaction state, or the broken state when the link
    // went down inside a transaction.
    void settle();
    void revalidatePreparedStatements();
    void forgetPreparedStatements();
    Result executePrepared(const ScannedStatement &statement, const std::vector<Value> &values,
                           const std::vector<unsigned int> &types, const QByteArray &key);
    void executeBatchFramed(std::vector<BatchStatement> &statements, const BatchFrame &frame);
    void runBatch(std::vector<BatchStatement> &statements, const BatchFrame &frame,
                  const std::vector<std::vector<unsigned int>> &types,
                  const std::vector<QByteArray> &keys, int &failedStatement);
    // The cached statement whose plan failed (stale) is dropped from the cache and the server.
    void forgetStalePlan(const QByteArray &key);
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
    bool m_lastFailureStale = false;
    bool m_owned = false;        // the open transaction was begun by the module
    bool m_inside = false;       // the server's transaction state as last seen
    bool m_broken = false;       // the link was lost inside a transaction; waits for rollback()
    bool m_beginPending = false; // begun by the module, BEGIN not sent yet
    TransactionSettings m_pendingSettings;
    quint64 m_nextStatement = 0;
    quint64 m_statementsSent = 0;
    quint64 m_roundTrips = 0;
};

// The two ways a path of the module takes part in a transaction (as libpqxx separates a
// transaction from a subtransaction):
// - Begin: begins a transaction and owns it; commit() commits it. Refuses to start when any
//   transaction is open on the connection: the host's open transaction is never joined (the
//   module would hold its locks until the host commits) nor ended.
// - Savepoint: one step inside the module's own open transaction (a station's held-open
//   transaction); commit() releases the savepoint and the owner ends the transaction. Refuses a
//   transaction the module did not open.
enum class TransactionMode { Begin, Savepoint };

// The one transaction guard of the module: ends what it began, undoes it on destruction unless
// committed. A refusal raises ForeignTransaction with the given text (kForeignTransactionRefusal
// when empty).
class Transaction
{
public:
    explicit Transaction(Database &db, TransactionMode mode = TransactionMode::Begin,
                         const TransactionSettings &settings = {}, const QString &refusal = {});
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Begin: COMMIT (CommitOutcomeUnknown when the link is lost after it was sent; the guard has
    // cleared the connection's broken state by then). Savepoint: RELEASE SAVEPOINT.
    void commit();
    void rollback();
    TransactionMode mode() const { return m_mode; }

    // The mode of a step: a savepoint inside the module's own open transaction, else Begin
    // (which refuses a transaction the module did not open).
    static TransactionMode stepMode(const Database &db)
    {
        return db.ownsTransaction() ? TransactionMode::Savepoint : TransactionMode::Begin;
    }

private:
    Database &m_db;
    TransactionMode m_mode;
    QByteArray m_savepoint;
    bool m_done = false;
};

} // namespace db
