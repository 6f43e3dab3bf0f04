#pragma once
// Database errors, typed from the server's SQLSTATE.

#include <QString>
#include <stdexcept>

namespace db {

// An error reported by the server or the connection; keeps the server's text and SQLSTATE.
class DatabaseError : public std::runtime_error
{
public:
    explicit DatabaseError(const QString &message, const QString &sqlState = {},
                           const QString &detail = {});

    const QString &message() const { return m_message; }
    const QString &sqlState() const { return m_sqlState; }
    const QString &detail() const { return m_detail; }

private:
    QString m_message;
    QString m_sqlState;
    QString m_detail;
};

// Class 08, or no usable connection at all.
class ConnectionError : public DatabaseError
{
    using DatabaseError::DatabaseError;
};

// Class 23: a constraint refused the change.
class IntegrityError : public DatabaseError
{
    using DatabaseError::DatabaseError;
};

class UniqueViolation : public IntegrityError
{
    using IntegrityError::IntegrityError;
};

// The link was lost after COMMIT was sent: the server may or may not have committed.
class CommitOutcomeUnknown : public ConnectionError
{
    using ConnectionError::ConnectionError;
};

// 55P03: a lock was not granted within lock_timeout.
class LockNotAvailable : public DatabaseError
{
    using DatabaseError::DatabaseError;
};

// A transaction that the module did not open is open on the connection (SQLSTATE 25001): the
// module neither joins it nor ends it.
class ForeignTransaction : public DatabaseError
{
    using DatabaseError::DatabaseError;
};

// Class 40, and a COMMIT that the server answered with ROLLBACK.
class TransactionRolledBack : public DatabaseError
{
    using DatabaseError::DatabaseError;
};

// Class 42: the statement itself is wrong (syntax, unknown object, missing privilege).
class StatementError : public DatabaseError
{
    using DatabaseError::DatabaseError;
};

// Throws the DatabaseError subclass that fits the SQLSTATE.
[[noreturn]] void raiseDatabaseError(const QString &message, const QString &sqlState,
                                     const QString &detail = {});

} // namespace db
