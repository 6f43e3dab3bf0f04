/*
 * Turns an SQLSTATE into a typed exception by testing codes and two-character classes in order, so
 * callers can catch by kind.
 */
#include "db/DatabaseError.h"

namespace db {

// what() returns the message as UTF-8.
DatabaseError::DatabaseError(const QString &message, const QString &sqlState, const QString &detail)
    : std::runtime_error(message.toStdString()), m_message(message), m_sqlState(sqlState),
      m_detail(detail)
{
}

void raiseDatabaseError(const QString &message, const QString &sqlState, const QString &detail)
{
    // Must precede the class 23 test, which would throw 23505 as IntegrityError.
    if (sqlState == QLatin1String("23505"))
        throw UniqueViolation(message, sqlState, detail);
    // 57P01..57P03: the server ended or refused the session.
    const QStringView cls = QStringView(sqlState).left(2);
    // A cancelled query, 57014, matches neither test and stays a plain DatabaseError.
    if (cls == u"08" || sqlState.startsWith(QLatin1String("57P")))
        throw ConnectionError(message, sqlState, detail);
    if (sqlState == QLatin1String("55P03"))
        throw LockNotAvailable(message, sqlState, detail);
    if (cls == u"23")
        throw IntegrityError(message, sqlState, detail);
    if (cls == u"40")
        throw TransactionRolledBack(message, sqlState, detail);
    if (cls == u"42")
        throw StatementError(message, sqlState, detail);
    // An empty SQLSTATE also ends here.
    throw DatabaseError(message, sqlState, detail);
}

} // namespace db
