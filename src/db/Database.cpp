/*
 * Wraps a libpq connection, its transactions and a cache of prepared statements. execute(),
 * executeScript() and executeBatch() take processLock(), send a BEGIN that still waits and go
 * through ensureConnected(), which renews a lost link only if it is not adopted and no transaction
 * was lost with it. settle() then brings m_inside, m_owned and m_broken in line with what libpq
 * reports. Parameterised statements inside a transaction run behind a savepoint, so a failed one
 * can be undone alone. Transaction puts scoped steps on top, undone by its destructor unless ended
 * before.
 */
#include "db/Database.h"

#include "db/DatabaseError.h"
#include "db/ParameterScanner.h"

#include <QSet>
#include <atomic>
#include <libpq-fe.h>
#include <stdexcept>

namespace db {
namespace {

// BDE parameter names and the libpq keywords they stand for.
struct KeywordMapping
{
    const char *bdeName;
    const char *keyword;
};
// The order sets precedence: connectionKeywords() keeps the first non-empty value for a keyword,
// so with SERVER NAME=a and HOST=b the host is a.
constexpr KeywordMapping kKeywords[] = {
    {"SERVER NAME", "host"},     {"HOST", "host"},       {"PORT", "port"},
    {"DATABASE NAME", "dbname"}, {"DATABASE", "dbname"}, {"USER NAME", "user"},
    {"PASSWORD", "password"},    {"SSLMODE", "sslmode"}, {"CONNECT TIMEOUT", "connect_timeout"},
};

// Limit on m_prepared, checked before new statements are prepared. A batch checks once at its
// start, so the cache may pass this number by what the batch adds.
constexpr int kMaxPreparedStatements = 400;

QString connectionMessage(PGconn *conn)
{
    const QString text = conn ? QString::fromUtf8(PQerrorMessage(conn)).trimmed() : QString();
    return text.isEmpty() ? QStringLiteral("Sem conexão com o banco de dados.") : text;
}

// The SQLSTATEs of a cached statement the server cannot run as prepared any more: dropped by
// another client (DEALLOCATE ALL, DISCARD ALL), or planned for columns whose type has changed
// ("cached plan must not change result type", 0A000; the text is not compared, as the server
// may speak another language). A statement that fails so once more is not retried again.
bool stalePreparation(const char *state)
{
    return qstrcmp(state, "26000") == 0 || qstrcmp(state, "0A000") == 0;
}

// Reads a pipeline's results up to its sync point, handing each to take(result, step), which
// keeps or clears it; a step's results end with a null one. Stops early on a lost link.
template <typename Take> void readPipeline(PGconn *conn, Take take)
{
    // Example: a prepare and an execute arrive as result, null, result, null, sync; step is 0 for
    // the first result, 1 for the second and 2 at the sync.
    size_t step = 0;
    for (;;) {
        PGresult *r = PQgetResult(conn);
        if (!r) {
            // On a dead link PQgetResult() goes on giving null, so without this test the loop
            // would not end.
            if (PQstatus(conn) != CONNECTION_OK)
                return;
            ++step;
            continue;
        }
        if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            return;
        }
        take(r, step);
    }
}

} // namespace

// One lock for all connections of the process. It is recursive because methods call each other
// while holding it, as execute() reaches startTransaction() for a waiting BEGIN.
std::recursive_mutex &processLock()
{
    static std::recursive_mutex lock;
    return lock;
}

// ---------------------------------------------------------------------------------------------

Result::Result(pg_result *result) : m_result(result) {}

void Result::Clear::operator()(pg_result *r) const
{
    PQclear(r);
}

int Result::rowCount() const
{
    return m_result ? PQntuples(m_result.get()) : 0;
}

int Result::columnCount() const
{
    return m_result ? PQnfields(m_result.get()) : 0;
}

QString Result::columnName(int column) const
{
    return QString::fromUtf8(PQfname(m_result.get(), column));
}

unsigned int Result::columnType(int column) const
{
    return PQftype(m_result.get(), column);
}

// The pointer belongs to the result and lasts only as long as it does. A null cell gives an empty
// string, so isNull() is needed to tell the two apart.
const char *Result::data(int row, int column) const
{
    return PQgetvalue(m_result.get(), row, column);
}

int Result::length(int row, int column) const
{
    return PQgetlength(m_result.get(), row, column);
}

bool Result::isNull(int row, int column) const
{
    return PQgetisnull(m_result.get(), row, column);
}

qint64 Result::rowsAffected() const
{
    if (!m_result)
        return 0;
    // PQcmdTuples() gives text, such as 3 after an UPDATE of three rows, and an empty string for
    // commands without a count, which converts to 0.
    return QByteArray(PQcmdTuples(m_result.get())).toLongLong();
}

// ---------------------------------------------------------------------------------------------

Database::Database() = default;

Database::~Database()
{
    close();
}

void Database::setParams(const QStringList &lines)
{
    m_params = lines;
}

QString Database::param(const QString &name) const
{
    for (const QString &line : m_params) {
        const qsizetype eq = line.indexOf(u'=');
        // The first matching line wins, and eq > 0 passes over lines without a name. The value is
        // returned as written, further equals signs included: DATABASE=a=b gives a=b.
        if (eq > 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

std::vector<std::pair<QByteArray, QByteArray>> Database::connectionKeywords() const
{
    std::vector<std::pair<QByteArray, QByteArray>> out;
    for (const KeywordMapping &m : kKeywords) {
        const QString value = param(QString::fromLatin1(m.bdeName));
        if (value.isEmpty())
            continue;
        const bool taken = std::any_of(out.begin(), out.end(),
                                       [&](const auto &kv) { return kv.first == m.keyword; });
        if (!taken)
            out.emplace_back(m.keyword, value.toUtf8());
    }
    out.emplace_back("application_name", "pesagemdesossa");
    return out;
}

// The host keeps the ownership: m_adopted stops close() from finishing this connection and
// ensureConnected() from resetting it. Adopting null leaves the object closed.
void Database::adopt(pg_conn *connection)
{
    std::lock_guard lock(processLock());
    close();
    m_conn = connection;
    m_adopted = connection != nullptr;
}

void Database::open()
{
    open({});
}

std::vector<std::pair<QByteArray, QByteArray>> Database::serverKeywords() const
{
    static const QSet<QByteArray> kept = {
        "host",
        "hostaddr",
        "port",
        "dbname",
        "sslmode",
        "sslrootcert",
        "sslcrl",
        "sslcrldir",
        "sslsni",
        "requirepeer",
        "gssencmode",
        "krbsrvname",
        "channel_binding",
        "ssl_min_protocol_version",
        "ssl_max_protocol_version",
        "connect_timeout",
    };
    std::vector<std::pair<QByteArray, QByteArray>> out;
    if (!m_conn)
        return out;
    PQconninfoOption *options = PQconninfo(m_conn);
    // PQconninfo() can return null; otherwise its array ends with a null keyword. The strings are
    // copied into out before the array is freed.
    for (PQconninfoOption *o = options; o && o->keyword; ++o)
        if (o->val && *o->val && kept.contains(QByteArray(o->keyword)))
            out.emplace_back(o->keyword, o->val);
    PQconninfoFree(options);
    return out;
}

bool Database::usedPassword() const
{
    return m_conn && PQconnectionUsedPassword(m_conn) == 1;
}

// Closes what was open and connects anew. An override replaces the value of the same keyword or
// adds a new one. If afterConnect throws, the new connection is closed before the exception goes
// on.
void Database::open(const std::vector<std::pair<QByteArray, QByteArray>> &overrides)
{
    std::lock_guard lock(processLock());
    close();
    auto pairs = connectionKeywords();
    for (const auto &[k, v] : overrides) {
        auto it =
            std::find_if(pairs.begin(), pairs.end(), [&](const auto &kv) { return kv.first == k; });
        if (it != pairs.end())
            it->second = v;
        else
            pairs.emplace_back(k, v);
    }
    // PQconnectdbParams() wants two parallel arrays ended by null. They only point into pairs,
    // which must stay unchanged until the call returns.
    std::vector<const char *> keys, values;
    for (const auto &[k, v] : pairs) {
        keys.push_back(k.constData());
        values.push_back(v.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn *conn = PQconnectdbParams(keys.data(), values.data(), 0);
    if (PQstatus(conn) != CONNECTION_OK) {
        // The message lives in the connection, so it is copied before PQfinish(), which a failed
        // attempt needs as well.
        const QString message = connectionMessage(conn);
        PQfinish(conn);
        throw ConnectionError(message, QStringLiteral("08001"));
    }
    m_conn = conn;
    m_adopted = false;
    if (afterConnect) {
        try {
            afterConnect(*this);
        } catch (...) {
            close();
            throw;
        }
    }
}

void Database::close()
{
    std::lock_guard lock(processLock());
    if (m_conn && !m_adopted)
        PQfinish(m_conn);
    m_conn = nullptr;
    m_adopted = false;
    m_owned = m_inside = m_broken = m_beginPending = false;
    forgetPreparedStatements();
}

bool Database::isConnected() const
{
    return m_conn && PQstatus(m_conn) == CONNECTION_OK;
}

int Database::backendPid() const
{
    return m_conn ? PQbackendPID(m_conn) : 0;
}

// Also true in two cases the server knows nothing of: a lost transaction that waits for
// rollback(), and a BEGIN not yet sent. Otherwise libpq's status decides, so a transaction begun
// by the host counts too.
bool Database::inTransaction() const
{
    if (m_broken || m_beginPending)
        return true;
    if (!m_conn)
        return false;
    if (PQstatus(m_conn) != CONNECTION_OK)
        return m_inside; // lost: the caller still has the transaction it had to end
    const PGTransactionStatusType status = PQtransactionStatus(m_conn);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

bool Database::transactionFailed() const
{
    if (m_broken)
        return true;
    return m_conn && PQstatus(m_conn) == CONNECTION_OK &&
           PQtransactionStatus(m_conn) == PQTRANS_INERROR;
}

// m_owned alone is not enough, as the host may have ended the transaction since settle() last ran.
bool Database::ownsTransaction() const
{
    return m_owned && inTransaction();
}

// Copies libpq's transaction status into the flags while the link is up. Once it is lost, m_inside
// keeps its last value, and that is how a transaction lost with the link is recognised and marked
// broken. m_owned falls when no transaction is left, except while a BEGIN waits, which has nothing
// on the server to match yet.
void Database::settle()
{
    if (!m_conn)
        return;
    if (PQstatus(m_conn) == CONNECTION_OK) {
        const PGTransactionStatusType status = PQtransactionStatus(m_conn);
        m_inside = status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
        if (!m_inside && !m_beginPending)
            m_owned = false;
    } else if (m_inside) {
        m_broken = true;
    }
}

// A live link only gets its flags settled. A link lost inside a transaction throws, and goes on
// throwing until rollback(), so that later statements cannot run outside the transaction they were
// meant for. An own link lost outside one is reset in place. With no connection, open() uses the
// stored parameters, or 08003 is thrown if there are none.
void Database::ensureConnected()
{
    if (m_broken) // only the caller's rollback ends a transaction whose link was lost
        raiseConnectionLost();
    if (m_conn) {
        if (PQstatus(m_conn) == CONNECTION_OK) {
            settle(); // the host may have begun or ended a transaction since
            return;
        }
        if (m_inside) {
            m_broken = true;
            raiseConnectionLost();
        }
        // The host owns an adopted connection: report its loss, never replace it silently.
        if (m_adopted)
            raiseConnectionLost();
        // The reset link has a new server session, so the cached names go with the old one and
        // afterConnect has to run again.
        PQreset(m_conn);
        forgetPreparedStatements();
        m_owned = m_inside = false;
        if (PQstatus(m_conn) != CONNECTION_OK)
            raiseConnectionLost();
        if (afterConnect)
            afterConnect(*this);
        return;
    }
    if (m_params.isEmpty())
        throw ConnectionError(QStringLiteral("Sem conexão com o banco de dados."),
                              QStringLiteral("08003"));
    open();
}

void Database::forgetPreparedStatements()
{
    m_prepared.clear();
    m_preparedOrder.clear();
    m_cachePid = 0;
}

void Database::raiseConnectionLost() const
{
    throw ConnectionError(connectionMessage(m_conn), QStringLiteral("08006"));
}

// A dead link is reported as such before the result is looked at, so callers can tell it from an
// error in the statement. The fields are copied into QString, as the caller frees the result while
// the exception unwinds.
void Database::raiseFromResult(pg_result *result) const
{
    if (m_conn && PQstatus(m_conn) != CONNECTION_OK)
        raiseConnectionLost();
    const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char *primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const char *detail = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_DETAIL) : nullptr;
    QString message = primary ? QString::fromUtf8(primary) : connectionMessage(m_conn);
    raiseDatabaseError(message, state ? QString::fromLatin1(state) : QString(),
                       detail ? QString::fromUtf8(detail) : QString());
}

void Database::startTransaction(const TransactionSettings &settings)
{
    std::lock_guard lock(processLock());
    ensureConnected();
    if (inTransaction())
        throw ForeignTransaction(kForeignTransactionRefusal, QStringLiteral("25001"));
    // Nothing is sent yet, but the flags make inTransaction() and ownsTransaction() true at once.
    // The next execute(), executeScript() or executeBatch() sends the BEGIN.
    if (settings.beginWithFirstStatement) {
        m_beginPending = true;
        m_pendingSettings = settings;
        m_owned = true;
        return;
    }
    QByteArray sql = "BEGIN ISOLATION LEVEL READ COMMITTED";
    if (settings.lockTimeoutMs > 0)
        sql += "; SET LOCAL lock_timeout = " + QByteArray::number(settings.lockTimeoutMs);
    // PQexec() returns the result of the last statement, so this count arrives in the same round
    // trip as the BEGIN. The backslash that reaches the SQL makes LIKE take the underscore
    // literally.
    sql += "; SELECT count(*) FROM pg_prepared_statements WHERE name LIKE 'pesagemdesossa\\_%'";
    ++m_statementsSent, ++m_roundTrips;
    PGresult *r = PQexec(m_conn, sql.constData());
    Result owner(r);
    settle();
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        if (PQstatus(m_conn) == CONNECTION_OK && m_inside) { // BEGIN went through, the rest not
            PQclear(PQexec(m_conn, "ROLLBACK"));
            settle();
        }
        m_broken = false; // nothing was begun for the caller
        raiseFromResult(r);
    }
    m_owned = true;
    // Differing counts show that the cache and the same session have drifted apart, say 12 cached
    // and 10 on the server. A cache from another session is left alone here, as execute() and
    // executeBatch() empty it themselves.
    const qsizetype onServer = QByteArray(PQgetvalue(r, 0, 0)).toLongLong();
    if (m_cachePid == PQbackendPID(m_conn) && onServer != m_prepared.size())
        revalidatePreparedStatements();
}

void Database::beginIfPending()
{
    if (!m_beginPending)
        return;
    TransactionSettings settings = m_pendingSettings;
    // Without this the call would only put the BEGIN off again. The flags go down first too, or
    // startTransaction() would see the waiting BEGIN through inTransaction() and refuse it as
    // foreign.
    settings.beginWithFirstStatement = false;
    m_beginPending = m_owned = false;
    startTransaction(settings);
}

// The cache keeps only what the server still has, and the server only what the cache knows.
void Database::revalidatePreparedStatements()
{
    ++m_roundTrips;
    Result names(PQexec(
        m_conn, "SELECT name FROM pg_prepared_statements WHERE name LIKE 'pesagemdesossa\\_%'"));
    if (PQresultStatus(names.get()) != PGRES_TUPLES_OK) {
        forgetPreparedStatements();
        return;
    }
    // Example: the cache holds A and B, the server B and C. A leaves the cache, C is deallocated,
    // and B stays on both sides.
    QSet<QByteArray> onServer;
    for (int i = 0; i < names.rowCount(); ++i)
        onServer.insert(QByteArray(names.data(i, 0)));
    for (auto it = m_prepared.begin(); it != m_prepared.end();)
        it = onServer.contains(it.value()) ? std::next(it) : m_prepared.erase(it);
    m_preparedOrder.removeIf([&](const QByteArray &name) { return !onServer.contains(name); });
    QByteArray sql;
    const QSet<QByteArray> known(m_preparedOrder.begin(), m_preparedOrder.end());
    for (const QByteArray &name : std::as_const(onServer))
        if (!known.contains(name))
            sql += "DEALLOCATE " + name + ";";
    if (!sql.isEmpty()) {
        ++m_roundTrips;
        PQclear(PQexec(m_conn, sql.constData()));
    }
    settle();
}

void Database::commit()
{
    std::lock_guard lock(processLock());
    if (m_beginPending) { // nothing was sent: nothing to commit
        m_beginPending = m_owned = false;
        return;
    }
    // Throws if the transaction was lost with its link; a COMMIT sent over a fresh connection
    // would appear to succeed with nothing written.
    ensureConnected();
    ++m_statementsSent, ++m_roundTrips;
    PGresult *r = PQexec(m_conn, "COMMIT");
    Result owner(r);
    // A link that dies during COMMIT leaves open whether the server carried it out, hence an
    // exception of its own. m_broken then holds until rollback().
    if (PQstatus(m_conn) != CONNECTION_OK) {
        m_broken = true;
        throw CommitOutcomeUnknown(connectionMessage(m_conn), QStringLiteral("08007"));
    }
    settle();
    if (PQresultStatus(r) != PGRES_COMMAND_OK)
        raiseFromResult(r);
    // A failed transaction block answers COMMIT with ROLLBACK: nothing was written.
    if (qstrcmp(PQcmdStatus(r), "COMMIT") != 0)
        throw TransactionRolledBack(
            QStringLiteral("A transação foi desfeita pelo servidor; nada foi gravado."),
            QStringLiteral("40000"));
}

void Database::rollback()
{
    std::lock_guard lock(processLock());
    m_owned = false;
    if (m_beginPending) { // nothing was sent: nothing to undo
        m_beginPending = false;
        return;
    }
    // Clearing m_broken is what lets ensureConnected() go on to a new link, so after a lost
    // transaction rollback() has to come before the next statement.
    if (m_broken || !m_conn || PQstatus(m_conn) != CONNECTION_OK) {
        // a lost connection has already undone the transaction
        m_broken = m_inside = false;
        return;
    }
    ++m_statementsSent, ++m_roundTrips;
    PGresult *r = PQexec(m_conn, "ROLLBACK");
    Result owner(r);
    settle();
    m_broken = false;
    if (PQresultStatus(r) != PGRES_COMMAND_OK)
        raiseFromResult(r);
}

// Takes several statements separated by semicolons, but no parameters. No savepoint guards it, so
// an error inside a transaction leaves that transaction failed. PQexec() stops at the first error,
// and its last result is the one checked.
void Database::executeScript(const QString &sql)
{
    std::lock_guard lock(processLock());
    beginIfPending();
    ensureConnected();
    const QByteArray text = sql.toUtf8();
    ++m_statementsSent, ++m_roundTrips;
    PGresult *r = PQexec(m_conn, text.constData());
    Result owner(r);
    settle();
    const ExecStatusType status = PQresultStatus(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        raiseFromResult(r);
}

// Runs one statement through the cache. After a failure, m_lastFailureStale and
// m_lastFailureInPrepare, set by executePrepared(), decide whether the loop tries again; other
// errors go straight to the caller.
Result Database::execute(const ScannedStatement &statement, const std::vector<Value> &values)
{
    std::lock_guard lock(processLock());
    beginIfPending();
    ensureConnected();
    if (m_cachePid != PQbackendPID(m_conn)) { // another session: its statements are gone
        m_prepared.clear();
        m_preparedOrder.clear();
        m_cachePid = PQbackendPID(m_conn);
    }

    std::vector<unsigned int> declared(values.size());
    // Text and declared types together form the key, so the same text with other types is prepared
    // apart. For types 20 and 0 it is the text, a null byte, 20, a null byte, 0.
    QByteArray key = statement.text;
    for (size_t i = 0; i < values.size(); ++i) {
        declared[i] = values[i].typeOid();
        key += '\0';
        key += QByteArray::number(declared[i]);
    }
    // Oracle converts between number types and infers a null's type where PostgreSQL asks:
    // a preparation that failed on parameter types is tried again with the types relaxed.
    std::vector<unsigned int> types = declared;
    bool preparedAgain = false;
    for (int attempt = 0;; ++attempt) {
        try {
            return executePrepared(statement, values, types, key);
        } catch (const DatabaseError &error) {
            // Another client dropped the session's prepared statements: every cached name is
            // gone with them. The failed execution changed nothing (outside a transaction, or
            // undone to its savepoint), so it is prepared and run once more.
            if (m_lastFailureStale && !preparedAgain) {
                preparedAgain = true;
                if (error.sqlState() == QLatin1String("26000")) {
                    m_prepared.clear();
                    m_preparedOrder.clear();
                } else {
                    // Only this statement's plan is out of date, so the rest of the cache stays.
                    forgetStalePlan(key);
                }
                continue;
            }
            if (!m_lastFailureInPrepare || attempt == 2)
                throw;
            // Example with declared types 20 and 0: a 42P18 turns types into 20 and 25, a 42883
            // after it into 0 and 25, and the third attempt is the last. The key keeps the
            // declared types, so the next call finds the statement that worked without repeating
            // the failures.
            const std::vector<unsigned int> before = types;
            const bool undetermined = error.sqlState() == QLatin1String("42P18");
            const bool noRoutine = error.sqlState() == QLatin1String("42883") ||
                                   error.sqlState() == QLatin1String("42725");
            for (size_t i = 0; i < types.size(); ++i) {
                if (undetermined && declared[i] == 0)
                    types[i] = 25; // text, or a null of no declared type: text
                else if (noRoutine && (declared[i] == 20 || declared[i] == 1700))
                    types[i] = 0; // no routine for bigint/numeric: the server picks the number type
            }
            if (types == before)
                throw;
        }
    }
}

// Sends one statement as a pipeline and reads the answers up to the sync. A new statement enters
// the cache once its preparation succeeded, even if its execution failed. Before a failure is
// thrown, the two m_lastFailure flags tell execute() what kind it was.
Result Database::executePrepared(const ScannedStatement &statement,
                                 const std::vector<Value> &values,
                                 const std::vector<unsigned int> &types, const QByteArray &key)
{
    const int count = int(values.size());
    std::vector<const char *> data(count);
    // Format 0 means text, for which libpq ignores the lengths; a null value travels as a null
    // pointer.
    std::vector<int> lengths(count), formats(count, 0);
    for (int i = 0; i < count; ++i) {
        data[i] = values[i].isNull() ? nullptr : values[i].wireText().constData();
        lengths[i] = int(values[i].wireText().size());
    }
    m_lastFailureInPrepare = m_lastFailureStale = false;

    QByteArray name = m_prepared.value(key);
    const bool mustPrepare = name.isEmpty();
    if (mustPrepare) {
        // Has to come before pipeline mode, as it uses PQexec(), which libpq refuses there.
        evictPreparedStatements();
        name = "pesagemdesossa_" + QByteArray::number(++m_nextStatement);
    }
    // Outside a transaction no savepoint is needed: the server treats what is sent up to the sync
    // as one implicit transaction and undoes it on failure.
    const bool guarded = inTransaction();

    // One round trip: [savepoint] [prepare] execute [release], then sync.
    if (!PQenterPipelineMode(m_conn))
        raiseFromResult(nullptr);
    // steps mirrors the queue, so the number from readPipeline() tells what a result answers. For
    // a new statement in a transaction, 0 is the savepoint, 1 the prepare, 2 the execute and 3 the
    // release; for a cached one outside, 0 is the execute.
    enum Step { Savepoint, Prepare, Execute, Release };
    std::vector<Step> steps;
    bool sent = true;
    if (guarded) {
        sent = sent && PQsendQueryParams(m_conn, "SAVEPOINT pesagemdesossa_stmt", 0, nullptr,
                                         nullptr, nullptr, nullptr, 0);
        steps.push_back(Savepoint);
    }
    if (mustPrepare) {
        sent = sent && PQsendPrepare(m_conn, name.constData(), statement.text.constData(), count,
                                     reinterpret_cast<const Oid *>(types.data()));
        steps.push_back(Prepare);
    }
    sent = sent && PQsendQueryPrepared(m_conn, name.constData(), count, data.data(), lengths.data(),
                                       formats.data(), 0);
    steps.push_back(Execute);
    if (guarded) {
        sent = sent && PQsendQueryParams(m_conn, "RELEASE SAVEPOINT pesagemdesossa_stmt", 0,
                                         nullptr, nullptr, nullptr, nullptr, 0);
        steps.push_back(Release);
    }
    sent = sent && PQpipelineSync(m_conn);
    ++m_statementsSent, ++m_roundTrips;
    if (!sent) {
        PQexitPipelineMode(m_conn);
        raiseConnectionLost();
    }

    Result executed, failure;
    size_t failedStep = steps.size();
    readPipeline(m_conn, [&](PGresult *r, size_t step) {
        const ExecStatusType status = PQresultStatus(r);
        // The first fatal error is the cause; the steps after it come back as
        // PGRES_PIPELINE_ABORTED and are only cleared.
        if (status == PGRES_FATAL_ERROR && !failure.isValid()) {
            failure = Result(r);
            failedStep = step;
        } else if (step < steps.size() && steps[step] == Execute && !executed.isValid() &&
                   status != PGRES_PIPELINE_ABORTED) {
            executed = Result(r);
        } else {
            PQclear(r);
        }
    });
    // Pipeline mode must end before the PQexec() calls below, and it can only end once the results
    // up to the sync have been read.
    PQexitPipelineMode(m_conn);
    if (PQstatus(m_conn) != CONNECTION_OK) {
        settle();
        forgetPreparedStatements();
        raiseConnectionLost();
    }
    // The prepared statement exists on the server unless its own preparation failed.
    const bool prepared =
        failedStep >= steps.size() || steps[failedStep] == Execute || steps[failedStep] == Release;
    // Rolling back does not undo a PREPARE, so the name is recorded before the failure is handled.
    // With savepoint, prepare, execute and release queued, failedStep 2 keeps the new statement
    // and failedStep 1 does not.
    if (mustPrepare && prepared) {
        m_prepared.insert(key, name);
        m_preparedOrder.append(name);
    }

    if (failure.isValid()) {
        m_lastFailureInPrepare = mustPrepare && !prepared;
        const char *state = PQresultErrorField(failure.get(), PG_DIAG_SQLSTATE);
        // Only a statement taken from the cache can be stale. One prepared in this very call that
        // gets 0A000 met an unsupported feature, and preparing it again would not help.
        m_lastFailureStale = !mustPrepare && stalePreparation(state);
        if (guarded) { // undo the failed statement only; the transaction goes on
            ++m_roundTrips;
            PQclear(PQexec(m_conn, "ROLLBACK TO SAVEPOINT pesagemdesossa_stmt; "
                                   "RELEASE SAVEPOINT pesagemdesossa_stmt"));
        }
        settle();
        raiseFromResult(failure.get());
    }
    settle();
    return executed;
}

// Drops one statement from the cache and from the server, so the next attempt prepares it under a
// new name.
void Database::forgetStalePlan(const QByteArray &key)
{
    const QByteArray name = m_prepared.take(key);
    if (name.isEmpty())
        return;
    m_preparedOrder.removeAll(name);
    ++m_roundTrips;
    PQclear(PQexec(m_conn, ("DEALLOCATE " + name).constData()));
    settle();
}

void Database::executeBatch(std::vector<BatchStatement> &statements, const BatchFrame &frame)
{
    std::lock_guard lock(processLock());
    for (BatchStatement &s : statements) {
        s.result = Result();
        s.outcome = BatchOutcome::NotRun;
    }
    ensureConnected();
    // Tested on the caller's frame before a waiting BEGIN is merged into it. inTransaction()
    // counts that BEGIN, so a frame that asks for another one is refused.
    if (frame.begin && inTransaction())
        throw ForeignTransaction(kForeignTransactionRefusal, QStringLiteral("25001"));
    // The BEGIN that waited for the first statement goes with this batch. Should the batch fail,
    // the transaction is as before it (begun by the module, nothing sent) unless the batch was
    // to commit it; a lost link loses it, as it would a transaction begun before.
    const bool pendingBegin = m_beginPending;
    // Example: a BEGIN waits with a lock timeout of 500 and the frame asks for nothing. The batch
    // then runs with begin set and that timeout, while commit stays as the caller gave it. The
    // flags are lowered because runBatch() raises m_owned again once the BEGIN has gone through.
    const BatchFrame how = [&] {
        BatchFrame f = frame;
        if (pendingBegin) {
            f.begin = true;
            f.settings = m_pendingSettings;
            m_beginPending = m_owned = false;
        }
        return f;
    }();
    try {
        executeBatchFramed(statements, how);
    } catch (const ConnectionError &) {
        if (pendingBegin)
            m_broken = true; // the caller's transaction is lost: it waits for rollback()
        throw;
    } catch (...) {
        // Puts the BEGIN back to waiting, with its settings still in m_pendingSettings, so the
        // next statement sends it again.
        if (pendingBegin && !frame.commit && !inTransaction())
            m_beginPending = m_owned = true;
        throw;
    }
}

void Database::executeBatchFramed(std::vector<BatchStatement> &statements, const BatchFrame &frame)
{
    // A batch may commit only a transaction it begins itself or one the module owns, so the host's
    // transaction is not ended here.
    if (frame.commit && !frame.begin && !ownsTransaction())
        throw std::logic_error(
            "db::Database::executeBatch: no transaction of the module to commit");
    if (m_cachePid != PQbackendPID(m_conn)) { // another session: its statements are gone
        m_prepared.clear();
        m_preparedOrder.clear();
        m_cachePid = PQbackendPID(m_conn);
    }
    evictPreparedStatements();

    // The keys have the same form as in execute(), so a statement prepared by one is found by the
    // other.
    std::vector<std::vector<unsigned int>> declared(statements.size());
    std::vector<QByteArray> keys(statements.size());
    for (size_t i = 0; i < statements.size(); ++i) {
        keys[i] = statements[i].text;
        for (const Value &v : statements[i].values) {
            declared[i].push_back(v.typeOid());
            keys[i] += '\0';
            keys[i] += QByteArray::number(v.typeOid());
        }
    }
    std::vector<std::vector<unsigned int>> types = declared;
    // A batch that commits a transaction begun before it cannot run again once it failed.
    const bool canRunAgain = frame.begin || !frame.commit;
    bool preparedAgain = false;
    for (int attempt = 0;; ++attempt) {
        // runBatch() stores the index of the failed statement here. It stays -1 when a step of the
        // frame failed, such as BEGIN or COMMIT, or when the link was lost, and then the batch is
        // not repeated.
        int failed = -1;
        try {
            runBatch(statements, frame, types, keys, failed);
            return;
        } catch (const DatabaseError &error) {
            // Decides on another run and prepares for it. The failed run was undone as a whole, so
            // the whole batch is sent again, with types relaxed only for the statement that
            // failed: in a batch of three where statement 1 gets 42P18, types[1] changes and all
            // three run again.
            const bool again = [&] {
                if (!canRunAgain || failed < 0 || dynamic_cast<const ConnectionError *>(&error))
                    return false;
                if (m_lastFailureStale && !preparedAgain) {
                    preparedAgain = true;
                    if (error.sqlState() == QLatin1String("26000")) {
                        m_prepared.clear();
                        m_preparedOrder.clear();
                    } else {
                        forgetStalePlan(keys[size_t(failed)]);
                    }
                    return true;
                }
                if (!m_lastFailureInPrepare || attempt == 2)
                    return false;
                // As execute() does: parameter types relaxed where the server asks for it.
                std::vector<unsigned int> &t = types[size_t(failed)];
                const std::vector<unsigned int> before = t;
                const bool undetermined = error.sqlState() == QLatin1String("42P18");
                const bool noRoutine = error.sqlState() == QLatin1String("42883") ||
                                       error.sqlState() == QLatin1String("42725");
                for (size_t i = 0; i < t.size(); ++i) {
                    const unsigned int d = declared[size_t(failed)][i];
                    if (undetermined && d == 0)
                        t[i] = 25;
                    else if (noRoutine && (d == 20 || d == 1700))
                        t[i] = 0;
                }
                return t != before;
            }();
            if (again) {
                // Rows and outcomes of the undone run must not pass for those of the next one.
                for (BatchStatement &s : statements) {
                    s.result = Result();
                    s.outcome = BatchOutcome::NotRun;
                }
                continue;
            }
            throw;
        }
    }
}

// Sends the batch as one pipeline: the BEGIN with its lock timeout, or a savepoint; an execute for
// each statement, after a prepare where needed; then the release or the COMMIT, and a sync.
// Results go straight into statements, and a failure is thrown only after the transaction has been
// put in order.
void Database::runBatch(std::vector<BatchStatement> &statements, const BatchFrame &frame,
                        const std::vector<std::vector<unsigned int>> &types,
                        const std::vector<QByteArray> &keys, int &failedStatement)
{
    m_lastFailureInPrepare = m_lastFailureStale = false;
    // A savepoint is needed only where the transaction goes on after the batch. If the batch
    // begins or commits it, a failure ends the whole transaction.
    const bool guarded = !frame.begin && !frame.commit && inTransaction();

    enum Kind { Begin, Setting, Savepoint, Prepare, Execute, Release, Commit };
    // Ties a place in the pipeline to what was sent there; statement is an index into the batch,
    // or -1 for a step of the frame.
    struct Step
    {
        Kind kind;
        int statement = -1;
    };
    std::vector<Step> steps;
    std::vector<QByteArray> names(statements.size());
    std::vector<bool> mustPrepare(statements.size());

    if (!PQenterPipelineMode(m_conn))
        raiseFromResult(nullptr);
    const auto sendText = [&](const QByteArray &sql, Kind kind) {
        steps.push_back({kind});
        return PQsendQueryParams(m_conn, sql.constData(), 0, nullptr, nullptr, nullptr, nullptr,
                                 0) == 1;
    };
    bool sent = true;
    if (frame.begin) {
        sent = sendText("BEGIN ISOLATION LEVEL READ COMMITTED", Begin);
        if (frame.settings.lockTimeoutMs > 0)
            sent = sent && sendText("SET LOCAL lock_timeout = " +
                                        QByteArray::number(frame.settings.lockTimeoutMs),
                                    Setting);
    } else if (guarded) {
        sent = sendText("SAVEPOINT pesagemdesossa_lote", Savepoint);
    }
    for (size_t i = 0; i < statements.size() && sent; ++i) {
        const BatchStatement &s = statements[i];
        // Example: the same uncached key at 0 and 2. Statement 0 is prepared under a new name, 2
        // takes that name and its mustPrepare is false. m_prepared cannot serve for this, as it is
        // filled only after the results have been read.
        names[i] = m_prepared.value(keys[i]);
        // The same statement twice in one batch is prepared once.
        for (size_t j = 0; j < i && names[i].isEmpty(); ++j)
            if (keys[j] == keys[i])
                names[i] = names[j];
        mustPrepare[i] = names[i].isEmpty();
        const int count = int(s.values.size());
        if (mustPrepare[i]) {
            names[i] = "pesagemdesossa_" + QByteArray::number(++m_nextStatement);
            steps.push_back({Prepare, int(i)});
            sent = PQsendPrepare(m_conn, names[i].constData(), s.text.constData(), count,
                                 reinterpret_cast<const Oid *>(types[i].data()));
        }
        std::vector<const char *> data(count);
        std::vector<int> lengths(count), formats(count, 0);
        for (int v = 0; v < count; ++v) {
            data[v] = s.values[v].isNull() ? nullptr : s.values[v].wireText().constData();
            lengths[v] = int(s.values[v].wireText().size());
        }
        steps.push_back({Execute, int(i)});
        // libpq copies the parameters into its send buffer, so these vectors may end with this
        // pass of the loop.
        sent = sent && PQsendQueryPrepared(m_conn, names[i].constData(), count, data.data(),
                                           lengths.data(), formats.data(), 0);
    }
    if (guarded)
        sent = sent && sendText("RELEASE SAVEPOINT pesagemdesossa_lote", Release);
    if (frame.commit)
        sent = sent && sendText("COMMIT", Commit);
    sent = sent && PQpipelineSync(m_conn);
    // Savepoints, SET LOCAL and preparations are not counted: three statements with BEGIN and
    // COMMIT add 5.
    m_statementsSent += statements.size() + (frame.begin ? 1 : 0) + (frame.commit ? 1 : 0);
    ++m_roundTrips;
    if (!sent) {
        PQexitPipelineMode(m_conn);
        settle();
        // After a broken send it is unknown which preparations reached the server, so no cached
        // name is kept.
        forgetPreparedStatements();
        raiseConnectionLost();
    }

    Result failure, commitResult;
    size_t failedStep = steps.size();
    readPipeline(m_conn, [&](PGresult *r, size_t step) {
        const ExecStatusType status = PQresultStatus(r);
        const Step here = step < steps.size() ? steps[step] : Step{Release};
        if (status == PGRES_FATAL_ERROR && !failure.isValid()) {
            failure = Result(r);
            failedStep = step;
            if (here.statement >= 0)
                statements[size_t(here.statement)].outcome = BatchOutcome::Failed;
        } else if (here.kind == Execute && status != PGRES_PIPELINE_ABORTED &&
                   status != PGRES_FATAL_ERROR) {
            // A statement that finished keeps its rows and Done even if a later one fails and the
            // work is undone; Batch::run() relies on this to hand them over.
            statements[size_t(here.statement)].result = Result(r);
            statements[size_t(here.statement)].outcome = BatchOutcome::Done;
        } else if (here.kind == Commit && status == PGRES_COMMAND_OK) {
            commitResult = Result(r);
        } else {
            PQclear(r);
        }
    });
    PQexitPipelineMode(m_conn);
    // Preparations that ran stay on the server whatever became of the rest.
    for (size_t k = 0; k < steps.size() && k < failedStep; ++k)
        if (steps[k].kind == Prepare && PQstatus(m_conn) == CONNECTION_OK) {
            // Example: with Begin, Prepare 0, Execute 0, Prepare 1, Execute 1 queued, a failure at
            // step 4 still records both names, and one at step 3 only the first.
            const size_t i = size_t(steps[k].statement);
            m_prepared.insert(keys[i], names[i]);
            m_preparedOrder.append(names[i]);
        }
    if (PQstatus(m_conn) != CONNECTION_OK) {
        // A fatal result that comes with a lost link speaks of the link and not of the statement
        // it was charged to.
        for (BatchStatement &s : statements)
            if (s.outcome == BatchOutcome::Failed)
                s.outcome = BatchOutcome::NotRun;
        settle();
        forgetPreparedStatements();
        // With a COMMIT in the pipeline, a lost link leaves open whether the server committed, so
        // the caller gets the same exception as from commit().
        if (frame.commit) {
            if (m_inside)
                m_broken = true;
            throw CommitOutcomeUnknown(connectionMessage(m_conn), QStringLiteral("08007"));
        }
        raiseConnectionLost();
    }

    if (failure.isValid()) {
        const Step failedAt = steps[failedStep];
        failedStatement = failedAt.statement;
        const char *state = PQresultErrorField(failure.get(), PG_DIAG_SQLSTATE);
        if (failedStatement >= 0) {
            const bool cached = !mustPrepare[size_t(failedStatement)];
            m_lastFailureInPrepare = failedAt.kind == Prepare;
            m_lastFailureStale = cached && failedAt.kind == Execute && stalePreparation(state);
        }
        // The branches below need a current m_inside. If the COMMIT itself failed, the server has
        // already ended the transaction and no ROLLBACK is sent.
        settle();
        if (guarded) { // undo the batch only; the transaction goes on
            ++m_roundTrips;
            PQclear(PQexec(m_conn, "ROLLBACK TO SAVEPOINT pesagemdesossa_lote; "
                                   "RELEASE SAVEPOINT pesagemdesossa_lote"));
        } else if (m_inside) { // the transaction begun or to be committed here ends undone
            ++m_roundTrips;
            PQclear(PQexec(m_conn, "ROLLBACK"));
            m_owned = false;
        }
        settle();
        raiseFromResult(failure.get());
    }
    settle();
    if (frame.begin)
        m_owned = true;
    if (frame.commit &&
        (!commitResult.isValid() || qstrcmp(PQcmdStatus(commitResult.get()), "COMMIT") != 0))
        throw TransactionRolledBack(
            QStringLiteral("A transação foi desfeita pelo servidor; nada foi gravado."),
            QStringLiteral("40000"));
}

// Keeps the cache bounded without touching prepared statements of the host's own.
void Database::evictPreparedStatements()
{
    if (m_prepared.size() < kMaxPreparedStatements)
        return;
    // Goes by age of preparation and not by last use, a quarter at a time: of 400 names the first
    // 100 go, so the next clean-up is due only after 100 more.
    const qsizetype evict = m_preparedOrder.size() / 4;
    QByteArray sql;
    for (qsizetype i = 0; i < evict; ++i)
        sql += "DEALLOCATE " + m_preparedOrder[i] + ";";
    ++m_roundTrips;
    PQclear(PQexec(m_conn, sql.constData()));
    const QSet<QByteArray> gone(m_preparedOrder.begin(), m_preparedOrder.begin() + evict);
    m_preparedOrder.remove(0, evict);
    for (auto it = m_prepared.begin(); it != m_prepared.end();)
        it = gone.contains(it.value()) ? m_prepared.erase(it) : std::next(it);
}

// ---------------------------------------------------------------------------------------------

Transaction::Transaction(Database &db, TransactionMode mode, const TransactionSettings &settings,
                         const QString &refusal)
    : m_db(db), m_mode(mode)
{
    // In Begin mode the object opens a transaction of its own; otherwise it sets a savepoint
    // inside one the module already owns. A transaction of the host's is refused either way, with
    // the caller's text if one was given.
    const QString text = refusal.isEmpty() ? kForeignTransactionRefusal : refusal;
    if (m_mode == TransactionMode::Begin) {
        if (m_db.inTransaction())
            throw ForeignTransaction(text, QStringLiteral("25001"));
        try {
            m_db.startTransaction(settings);
        } catch (const ForeignTransaction &) {
            throw ForeignTransaction(text, QStringLiteral("25001"));
        }
        return;
    }
    if (!m_db.inTransaction())
        throw std::logic_error("db::Transaction: no transaction of the caller to take a step in");
    if (!m_db.ownsTransaction())
        throw ForeignTransaction(text, QStringLiteral("25001"));
    // Shared by the whole process and atomic, so nested steps get different names and each can
    // release or undo its own savepoint.
    static std::atomic<quint64> counter{0};
    m_savepoint = "pesagemdesossa_passo_" + QByteArray::number(++counter);
    QByteArray sql = "SAVEPOINT " + m_savepoint;
    // Set after the savepoint, so undoing the step brings the former timeout back, while releasing
    // it keeps the new one until the transaction ends.
    if (settings.lockTimeoutMs > 0)
        sql += "; SET LOCAL lock_timeout = " + QByteArray::number(settings.lockTimeoutMs);
    m_db.executeScript(QString::fromLatin1(sql));
}

// Undoes the work when the scope is left without commit() or rollback(), for example by an
// exception.
Transaction::~Transaction()
{
    if (m_done)
        return;
    try {
        rollback();
    } catch (...) { // never throw from a destructor; the session undoes it on its own
    }
}

void Transaction::commit()
{
    if (m_done)
        throw std::logic_error("db::Transaction: already ended");
    // Set before anything is sent, so a commit that throws is not followed by a second ending from
    // the destructor.
    m_done = true;
    if (m_mode == TransactionMode::Savepoint) {
        m_db.executeScript(QStringLiteral("RELEASE SAVEPOINT ") + QString::fromLatin1(m_savepoint));
        return;
    }
    try {
        m_db.commit();
    } catch (const ConnectionError &) {
        m_db.rollback(); // the owner's end of a lost transaction: the connection may go on
        throw;
    }
}

void Transaction::rollback()
{
    if (m_done)
        return;
    m_done = true;
    if (m_mode == TransactionMode::Begin) {
        m_db.rollback();
        return;
    }
    // A lost link leaves the whole transaction to its owner.
    if (m_db.ownsTransaction() && m_db.isConnected())
        m_db.executeScript(QStringLiteral("ROLLBACK TO SAVEPOINT %1; RELEASE SAVEPOINT %1")
                               .arg(QString::fromLatin1(m_savepoint)));
}

} // namespace db
