#pragma once
// Typed values: what a statement's parameters carry and what its fields return.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {

// A parameter value with the type it travels as.
class Value
{
public:
    enum class Type { Null, Text, Integer, Float, Numeric, DateTime, Date };

    Value() = default;
    // An empty text is null.
    Value(const QString &text);
    Value(const char *text);
    Value(int number);
    Value(qint64 number);
    Value(double number);
    Value(const QDateTime &moment);
    Value(const QDate &day);

    static Value null(Type as = Type::Null);
    // An exact decimal given as text with "." as separator, such as "12.345".
    static Value numeric(const QString &decimal);
    // A weight in grams, sent as kilograms with three decimals.
    static Value grams(qint64 grams);
    // Null, string, integer, float, date and date-time variants; others raise
    // std::invalid_argument.
    static Value fromVariant(const QVariant &v);

    Type type() const { return m_type; }
    bool isNull() const { return m_null; }
    // The text form sent to the server (UTF-8); empty for null.
    const QByteArray &wireText() const { return m_text; }
    // The server type the value is declared as; 0 lets the server infer it from the statement,
    // as text is converted implicitly where the statement expects a number or a date.
    // A null made with null(Type) carries its type, for statements that cannot infer one.
    unsigned int typeOid() const;
    QVariant toVariant() const;

private:
    Type m_type = Type::Null;
    bool m_null = true;
    QByteArray m_text;
};

// Formats kilograms held as grams with three decimals and "." ("12.345", "-0.005").
QString formatGrams(qint64 grams);
// Parses a decimal text with "." as separator into grams, rounding half away from zero past
// the third decimal. Returns false for text that is not a number.
bool parseGrams(QStringView text, qint64 *grams);

// One field of the current row of a query: a view valid until the query moves or closes.
class Field
{
public:
    Field(const QString &name, unsigned int typeOid, const char *data, int length, bool null);

    const QString &name() const { return m_name; }
    unsigned int typeOid() const { return m_type; }
    bool isNull() const { return m_null; }

    // Dates and date-times read "dd/MM/yyyy" (with " HH:mm:ss" when they have a time);
    // everything else as the server sent it. Null gives the empty text.
    QString asString() const;
    qint64 asInteger() const; // null gives 0; fractions are rounded
    double asFloat() const;   // null gives 0
    qint64 asGrams() const;   // exact for numeric(12,3); null gives 0
    QDateTime asDateTime() const;
    QDate asDate() const;
    bool asBool() const;
    // Null, or a value of the Qt type that fits the server type.
    QVariant value() const;
    QByteArray raw() const { return QByteArray(m_data, m_length); }

private:
    QString m_name;
    unsigned int m_type;
    const char *m_data;
    int m_length;
    bool m_null;
};

} // namespace db
