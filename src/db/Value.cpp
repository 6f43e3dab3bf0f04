/*
 * Converts values to the text the server receives, and the server's text back to Qt types. A Value
 * owns its text along with a type and a null flag. A Field only points at bytes held elsewhere and
 * parses them at each call, choosing the format by the column's type OID. Weights pass through
 * formatGrams() and parseGrams() as whole grams in integer arithmetic, so 0.1 kg is exactly 100;
 * double is only the fallback.
 */
#include "db/Value.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace db {
namespace oid {
constexpr unsigned int Bool = 16, Bytea = 17, Int8 = 20, Int2 = 21, Int4 = 23, Text = 25, Oid = 26,
                       Float4 = 700, Float8 = 701, Date = 1082, Timestamp = 1114,
                       TimestampTz = 1184, Numeric = 1700;
}

// An empty text is no value, as in the ERP's original database: bound where a number is
// expected it reads as null instead of failing to convert.
Value::Value(const QString &text)
    : m_type(Type::Text), m_null(text.isEmpty()), m_text(text.toUtf8())
{
}
Value::Value(const char *text) : Value(QString::fromUtf8(text)) {}
Value::Value(int number) : Value(qint64(number)) {}
Value::Value(qint64 number)
    : m_type(Type::Integer), m_null(false), m_text(QByteArray::number(number))
{
}

Value::Value(double number) : m_type(Type::Float), m_null(false)
{
    if (std::isnan(number))
        m_text = "NaN";
    else if (std::isinf(number))
        m_text = number > 0 ? "Infinity" : "-Infinity";
    else // the shortest text that reads back as the same double
        m_text = QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
}

// The text carries no zone, so the moment travels as its own wall-clock time. Milliseconds are
// written only when they are not zero. An invalid moment becomes a null that still has the
// DateTime type, so typeOid() declares it as a timestamp.
Value::Value(const QDateTime &moment) : m_type(Type::DateTime), m_null(!moment.isValid())
{
    if (!m_null)
        m_text = moment
                     .toString(moment.time().msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                                    : QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                     .toLatin1();
}

Value::Value(const QDate &day) : m_type(Type::Date), m_null(!day.isValid())
{
    if (!m_null)
        m_text = day.toString(Qt::ISODate).toLatin1();
}

Value Value::null(Type as)
{
    Value v;
    v.m_type = as;
    return v;
}

Value Value::numeric(const QString &decimal)
{
    Value v;
    v.m_type = Type::Numeric;
    v.m_null = false;
    v.m_text = decimal.trimmed().toLatin1();
    return v;
}

Value Value::grams(qint64 grams)
{
    return numeric(formatGrams(grams));
}

// A null variant gives an untyped null, whatever type it had, and an empty string ends up null
// through the text constructor. A bool travels as the integer 1 or 0, not as a server boolean.
Value Value::fromVariant(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return Value();
    switch (v.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
        return Value(v.toString());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::UChar:
    case QMetaType::SChar:
        return Value(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return Value(v.toDouble());
    case QMetaType::QDate:
        return Value(v.toDate());
    case QMetaType::QDateTime:
        return Value(v.toDateTime());
    case QMetaType::Bool:
        return Value(v.toBool() ? 1 : 0);
    default:
        throw std::invalid_argument(std::string("unsupported parameter type ") + v.typeName());
    }
}

unsigned int Value::typeOid() const
{
    switch (m_type) {
    case Type::Integer:
        return oid::Int8;
    case Type::Float:
    case Type::Numeric:
        // A double is declared numeric too. Declared as float8, it would make the server convert a
        // numeric column to double for a comparison, and a decimal such as 0.1 could then fail to
        // match.
        return oid::Numeric;
    case Type::DateTime:
        return oid::Timestamp;
    case Type::Date:
        return oid::Date;
    case Type::Text:
        return m_null ? oid::Text : 0; // a typed null names its type; text is inferred
    case Type::Null:
        return 0;
    }
    return 0;
}

QVariant Value::toVariant() const
{
    if (m_null)
        return {};
    switch (m_type) {
    case Type::Integer:
        return m_text.toLongLong();
    case Type::Float:
    case Type::Numeric:
        return m_text.toDouble();
    case Type::DateTime:
        return QDateTime::fromString(QString::fromLatin1(m_text), Qt::ISODate);
    case Type::Date:
        return QDate::fromString(QString::fromLatin1(m_text), Qt::ISODate);
    default:
        return QString::fromUtf8(m_text);
    }
}

QString formatGrams(qint64 grams)
{
    const bool negative = grams < 0;
    // The lowest qint64 has no positive counterpart, so 1 is added before negating and again
    // after, in unsigned arithmetic. For -12045 this gives 12044 + 1 = 12045, printed as
    // "-12.045". The sign is written separately because -5 has 0 whole kilograms, which would lose
    // it.
    const quint64 magnitude = negative ? quint64(-(grams + 1)) + 1 : quint64(grams);
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(magnitude / 1000)
        .arg(magnitude % 1000, 3, 10, QLatin1Char('0'));
}

// Collects kilograms and up to three decimals as separate integers and joins them at the end.
// "1.2345" gives whole 1, fraction 234 and a round-up, so 1235; the sign is applied last, so
// "-1.2345" gives -1235. ".5" and "5." are accepted, but a lone "." or a second point is refused.
// The output is written only on success.
bool parseGrams(QStringView text, qint64 *grams)
{
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+')) {
        negative = text[0] == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return false;
    qint64 whole = 0, fraction = 0;
    int fractionDigits = 0;
    bool seenPoint = false, seenDigit = false, roundUp = false;
    for (QChar c : text) {
        if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else if (c >= u'0' && c <= u'9') { // other scripts' digits are no weight
            seenDigit = true;
            const int d = c.unicode() - u'0';
            if (!seenPoint) {
                // Keeps room for one more digit, the factor 1000 and the rounding. The largest
                // whole let through is 922337203685476, which can grow to 9223372036854769 and
                // then to at most 9223372036854770000, still below the qint64 maximum.
                if (whole > (std::numeric_limits<qint64>::max() / 1000 - 9) / 10)
                    return false;
                whole = whole * 10 + d;
            } else if (fractionDigits < 3) {
                fraction = fraction * 10 + d;
                ++fractionDigits;
            } else if (fractionDigits == 3) {
                // The fourth decimal alone decides the rounding. The count then moves to 4, so
                // later digits are checked but not used: "1.23449" stays 1234.
                roundUp = d >= 5;
                ++fractionDigits;
            }
        } else {
            return false;
        }
    }
    if (!seenDigit)
        return false;
    // Pads a short fraction to three digits: "1.5" has fraction 5, which becomes 500.
    for (int i = std::min(fractionDigits, 3); i < 3; ++i)
        fraction *= 10;
    // Rounding is added to the total so that it can carry into the kilograms: "0.9996" gives 999 +
    // 1 = 1000.
    qint64 value = whole * 1000 + fraction + (roundUp ? 1 : 0);
    *grams = negative ? -value : value;
    return true;
}

Field::Field(const QString &name, unsigned int typeOid, const char *data, int length, bool null)
    : m_name(name), m_type(typeOid), m_data(data), m_length(length), m_null(null)
{
}

QString Field::asString() const
{
    if (m_null)
        return {};
    if (m_type == oid::Date)
        return asDate().toString(QStringLiteral("dd/MM/yyyy"));
    // A timestamp at exactly midnight reads as a plain date, so "2026-12-15 00:00:00" gives
    // "15/12/2026". Fractions of a second are not shown.
    if (m_type == oid::Timestamp || m_type == oid::TimestampTz) {
        const QDateTime moment = asDateTime();
        return moment.toString(moment.time() == QTime(0, 0)
                                   ? QStringLiteral("dd/MM/yyyy")
                                   : QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    return QString::fromUtf8(m_data, m_length);
}

qint64 Field::asInteger() const
{
    if (m_null)
        return 0;
    bool ok = false;
    // Whole numbers are parsed directly because a double cannot hold every integer above 2^53.
    // Only text such as "12.50" takes the detour through asFloat(), giving 13; text that is no
    // number ends as 0.
    const qint64 n = QByteArray::fromRawData(m_data, m_length).toLongLong(&ok);
    if (ok)
        return n;
    return qRound64(asFloat());
}

double Field::asFloat() const
{
    if (m_null)
        return 0.0;
    return QByteArray::fromRawData(m_data, m_length).toDouble();
}

qint64 Field::asGrams() const
{
    qint64 grams = 0;
    // Text that parseGrams() refuses, such as "2e-3", goes through double instead: 0.002 * 1000
    // rounds to 2.
    if (!m_null && !parseGrams(QString::fromLatin1(m_data, m_length), &grams))
        grams = qRound64(asFloat() * 1000.0);
    return grams;
}

QDateTime Field::asDateTime() const
{
    if (m_null)
        return {};
    QString text = QString::fromLatin1(m_data, m_length);
    // A date column becomes midnight of that day, which lets asDate() use this method for dates
    // and timestamps alike.
    if (m_type == oid::Date)
        return QDateTime(QDate::fromString(text, Qt::ISODate), QTime(0, 0));
    if (m_type == oid::TimestampTz) {
        // "2026-12-15 10:00:00+00": keep the wall-clock time of the session's zone
        const qsizetype zone =
            text.lastIndexOf(QRegularExpression(QStringLiteral("[+-]\\d\\d(:\\d\\d)?$")));
        // The pattern also matches the "-15" that ends a bare "2026-12-15", at index 7. The date
        // part fills indexes 0 to 9, so only a match beyond 10 can be a zone offset.
        if (zone > 10)
            text.truncate(zone);
    }
    text.replace(u' ', u'T');
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

QDate Field::asDate() const
{
    return asDateTime().date();
}

// A boolean column arrives as the letter "t" or "f". Any other type is true when its number is not
// zero, which fits the 1 or 0 that fromVariant() sends for a bool; text that is no number is
// false.
bool Field::asBool() const
{
    if (m_null || m_length == 0)
        return false;
    if (m_type == oid::Bool)
        return m_data[0] == 't';
    return asFloat() != 0.0;
}

QVariant Field::value() const
{
    if (m_null)
        return {};
    switch (m_type) {
    case oid::Bool:
        return asBool();
    case oid::Int2:
    case oid::Int4:
    case oid::Int8:
    case oid::Oid:
        return asInteger();
    case oid::Float4:
    case oid::Float8:
    case oid::Numeric:
        return asFloat();
    case oid::Date:
        return asDate();
    case oid::Timestamp:
    case oid::TimestampTz:
        return asDateTime();
    case oid::Bytea:
        // The server's hex form starts with "\x", which is dropped before decoding: "\x4142" gives
        // the two bytes "AB".
        return QByteArray::fromHex(QByteArray::fromRawData(m_data, m_length).mid(2));
    default:
        return QString::fromUtf8(m_data, m_length);
    }
}

} // namespace db
