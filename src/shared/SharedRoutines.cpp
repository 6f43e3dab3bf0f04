/*
 * Answers small questions through db::Query and prepares texts for SQL and for the screens. The
 * query helpers build a statement, bind its values, run it and hand back plain Qt values. Errors
 * reach the caller, except that LogotipoEmpresa turns them into an empty result and
 * ProximoSequencial rewords the one for an absent sequence. Rows that InsereClausulaIn stores
 * under a key are removed by ApagaClausulaIn with the same key, so the two calls belong together.
 * SubstituiTexto does the replacing for both SubstituiNoSQL and LeParametrosBDE.
 */
#include "shared/SharedRoutines.h"

#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/Query.h"

#include <QSysInfo>
#include <stdexcept>

namespace shared {
namespace {

// Gives 0 to 15 for a digit in either case ('b' and 'B' are both 11) and -1 for any other
// character, which HexParaTexto takes as its signal to stop.
int hexDigit(uchar c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

QDateTime DataHoraServidor(db::Database &db)
{
    // clock_timestamp() moves on during a transaction, where now() would stay at its start. The
    // cast rounds to whole seconds and drops the time zone, leaving the session's local time.
    db::Query q(db, QStringLiteral("SELECT clock_timestamp()::timestamp(0) \"Data\""));
    q.open();
    return q.field(QStringLiteral("Data")).asDateTime();
}

QString UsuarioAtual(db::Database &db)
{
    db::Query q(db, QStringLiteral("select current_user \"USER\""));
    q.open();
    return q.field(QStringLiteral("USER")).asString();
}

QVariant EmpresaAtual(db::Database &db)
{
    db::Query q(db, QStringLiteral("select KOLVA.PKG_KOLVA__Get_Empresa() EMPRESA"));
    q.open();
    const db::Field f = q.field(QStringLiteral("EMPRESA"));
    // A null company stays a null QVariant, so callers can tell "no company set" from a company
    // number.
    return f.isNull() ? QVariant() : QVariant(f.asInteger());
}

QString NomeEmpresa(db::Database &db, double codigo)
{
    // Codes of 0 or less stand for all companies and are answered without asking the database.
    if (codigo <= 0)
        return QStringLiteral("<Todas>");
    db::Query q(
        db, QStringLiteral(
                "select RAZAO_SOCIAL NOME from KOLVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    q.setParam(QStringLiteral("empresa"), codigo);
    q.open();
    return q.eof() ? QString() : q.field(QStringLiteral("NOME")).asString().toUpper();
}

// Any standard exception ends in an empty array, so the caller cannot tell a failed read from a
// company without a logo.
QByteArray LogotipoEmpresa(db::Database &db)
{
    try {
        db::Query q(db, QStringList{QStringLiteral("SELECT LOGOTIPO FROM KOLVA_FIS.EMPRESA"),
                                    QStringLiteral(
                                        " WHERE CODIGO_EMPRESA = KOLVA.PKG_KOLVA__GET_EMPRESA()")});
        q.open();
        if (q.eof() || q.field(0).isNull())
            return {};
        return q.field(0).value().toByteArray();
    } catch (const std::exception &) {
        return {};
    }
}

// A column name cannot be a bound parameter, so coluna is joined into the statement as SQL text.
QVariant LeConfig(db::Database &db, const QString &coluna)
{
    db::Query q(db,
                QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM KOLVA.CONFIG_KOLVA"));
    q.open();
    return q.eof() ? QVariant() : q.field(0).value();
}

QVariant BuscaValor(db::Database &db, const QString &tabela, const QString &campos,
                    const QString &campoChave, const QString &condicao, const QVariant &valorChave)
{
    db::Query q(db, QStringLiteral("SELECT ") + campos + QStringLiteral(" FROM ") + tabela +
                        QStringLiteral(" WHERE ") + campoChave + QStringLiteral(" = :1"));
    // The parentheses keep an OR inside condicao from getting round the key comparison: "A = 1 OR
    // B = 2" still applies only to rows with the requested key.
    if (!condicao.isEmpty())
        q.sql().append(QStringLiteral("AND (") + condicao + u')');
    q.setParam(QStringLiteral("1"), valorChave.toString());
    q.open();
    return q.eof() ? QVariant() : q.field(0).value();
}

// A number drawn by nextval is not given back when the transaction rolls back, so gaps in the
// series are normal. The value is returned as a double, which is exact for whole numbers up to
// 2^53.
double ProximoSequencial(db::Database &db, const QString &nome)
{
    const QString sequence = nome.trimmed();
    try {
        // the name travels as a value: nextval resolves it as a sequence name
        db::Query q(db, QStringLiteral("SELECT nextval(:nome) SEQUENCIAL"));
        q.setParam(QStringLiteral("nome"), sequence);
        q.open();
        return q.field(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (const db::DatabaseError &e) {
        // Only a sequence that is not there says so; a lost connection, a missing privilege or
        // any other error reaches the caller as it is.
        if (!sequenciaInexistente(e.sqlState()))
            throw;
        throw std::runtime_error(
            (QStringLiteral("Sequence ") + sequence + QStringLiteral(" não existe!"))
                .toStdString());
    }
}

bool sequenciaInexistente(const QString &sqlState)
{
    // no such relation or schema, a name that cannot be one, a relation that is no sequence
    return sqlState == QLatin1String("42P01") || sqlState == QLatin1String("3F000") ||
           sqlState == QLatin1String("42602") || sqlState == QLatin1String("42809");
}

// Stores one value as text in the column that fits its type: NUMERO, DATA or CARACTER. The int 7
// goes to NUMERO as "7" and the string "7" to CARACTER. Each column fragment also closes the
// column list opened in the INSERT text.
void InsereClausulaIn(db::Database &db, int chave, const QVariant &valor)
{
    QString column;
    QString text;
    // A null of any type is mapped to UnknownType, so it falls to the default branch and throws
    // before anything is written. Types without a case of their own, such as bool or a 64-bit
    // integer, end there too.
    switch (valor.isNull() ? QMetaType::UnknownType : valor.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::UChar:
        column = QStringLiteral("NUMERO ) ");
        // The shortest form that reads back as the same number is used, so the double 0.1 is
        // stored as "0.1" and no digits are lost to a fixed precision.
        text = valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float
                   ? QString::number(valor.toDouble(), 'g', QLocale::FloatingPointShortest)
                   : QString::number(valor.toLongLong());
        break;
    case QMetaType::QDate:
        column = QStringLiteral("DATA )");
        text = valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        break;
    case QMetaType::QDateTime: {
        const QDateTime moment = valor.toDateTime();
        column = QStringLiteral("DATA )");
        // Midnight is written as a bare date: 3 May 2024 00:00 gives "03/05/2024", while 14:30 on
        // that day gives "03/05/2024 14:30:00".
        text =
            moment.toString(moment.time() == QTime(0, 0) ? QStringLiteral("dd/MM/yyyy")
                                                         : QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        break;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray:
        column = QStringLiteral("CARACTER ) ");
        text = valor.toString();
        break;
    default:
        throw std::invalid_argument("Tipo de dado inválido!");
    }
    db::Query q(db, QStringList{QStringLiteral("INSERT INTO KOLVA.CLAUSULA_IN ( CHAVE , "), column,
                                QStringLiteral("VALUES ( :CHAVE , :DADOS )")});
    q.setParam(QStringLiteral("CHAVE"), chave);
    q.setParam(QStringLiteral("DADOS"), text);
    q.execSql();
}

// Deletes every row stored under the key, however many calls of InsereClausulaIn put them there.
void ApagaClausulaIn(db::Database &db, int chave)
{
    db::Query q(db, QStringLiteral("DELETE FROM KOLVA.CLAUSULA_IN WHERE CHAVE = :Chave"));
    q.setParam(QStringLiteral("Chave"), chave);
    q.execSql();
}

void MarcaUsoLayout(db::Database &db, double idLayout)
{
    db::Query q(
        db,
        QStringList{
            QStringLiteral(" call "),
            QStringLiteral("   kolva_ven.pkg_layout_exp__setar_data_utilizacao(:id_layout_exp) ")});
    q.setParam(QStringLiteral("ID_LAYOUT_EXP"), idLayout);
    q.execSql();
}

QString nomeTerminal(const QString &clientName, const QString &computerName)
{
    // The checks on emptiness, the two fixed names and length use the trimmed name. "PC1" is under
    // four characters and yields the computer's name; "caixa01" passes and becomes "CAIXA01".
    const QString trimmed = clientName.trimmed();
    const bool unusable = trimmed.isEmpty() || trimmed == QLatin1String("Console") ||
                          trimmed == QLatin1String("MS Sans Serif") || trimmed.size() < 4 ||
                          clientName.contains(u'?') || clientName.contains(QChar(0x00FF));
    return (unusable ? computerName : clientName).toUpper();
}

QString ObtemNomeTerminal()
{
    return nomeTerminal(qEnvironmentVariable("ClientName"), QSysInfo::machineHostName());
}

QString SubstituiTexto(const QString &texto, const QString &de, const QString &para)
{
    // An empty search text would match at every position without moving forward, and the loop
    // below would never end.
    if (de.isEmpty())
        return texto;
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = texto.indexOf(de, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        result += QStringView(texto).mid(from, at - from);
        result += para;
        // The search resumes after the matched text and never looks inside the replacement, so
        // para may contain de. Replacing "aa" by "b" in "aaa" gives "ba".
        from = at + de.size();
    }
    result += QStringView(texto).mid(from);
    return result;
}

// Edits the query's lines in place, one at a time, so a text that runs across two lines is not
// found.
void SubstituiNoSQL(db::Query &query, const QString &de, const QString &para)
{
    for (QString &line : query.sql())
        line = SubstituiTexto(line, de, para);
}

bool RegistroAlterado(const db::DataSet *dataSet)
{
    // The order of the tests matters: a null or inactive data set counts as unchanged and is never
    // asked about its record.
    return dataSet && dataSet->isActive() && dataSet->isCurrentRecordChanged();
}

// Reads hexadecimal digits as UTF-16 text with the low byte first: "41004200" becomes the bytes 41
// 00 42 00 and then "AB". A leftover hex digit or a leftover byte at the end is dropped by the
// integer divisions.
QString HexParaTexto(const QByteArray &hex)
{
    const qsizetype size = hex.size() / 2;
    if (size <= 0)
        return {};
    // Filled with zeros because the loop may stop early. The text keeps its full length and the
    // unread part becomes NUL characters: "4100zz00" gives "A" followed by U+0000.
    QByteArray buffer(size, '\0');
    for (qsizetype i = 0; i < size; ++i) {
        const int high = hexDigit(uchar(hex[i * 2]));
        const int low = hexDigit(uchar(hex[i * 2 + 1]));
        if (high < 0 || low < 0)
            break; // conversion stops at the first pair that is not hexadecimal
        buffer[i] = char(high << 4 | low);
    }
    const qsizetype chars = size / 2;
    QString text(chars, Qt::Uninitialized);
    for (qsizetype i = 0; i < chars; ++i)
        text[i] = QChar(ushort(uchar(buffer[2 * i]) | (uchar(buffer[2 * i + 1]) << 8)));
    return text;
}

QStringList LeParametrosBDE(db::Database &db)
{
    QStringList lines;
    db::Query q(db,
                QStringLiteral(
                    "select * from kolva.kolva_session where name like '*BDE*%' order by n_value"));
    q.open();
    // All rows are copied into lines before the same query object is given the DELETE text. The
    // "*BDE*" marker is cut from each name, so "*BDE*LANG" with the value "x" becomes "LANG=x".
    for (; !q.eof(); q.next())
        lines.append(SubstituiTexto(q.field(QStringLiteral("NAME")).asString(),
                                    QStringLiteral("*BDE*"), QString()) +
                     u'=' + q.field(QStringLiteral("C_VALUE")).asString());
    q.setSql(QStringLiteral("delete from kolva.kolva_session where name like '*BDE*%'"));
    q.execSql();
    return lines;
}

bool relogiosConferem(const QDateTime &servidor, const QDateTime &local)
{
    constexpr qint64 tolerance = 3LL * 60 * 60 * 1000; // 0.125 day
    // Both moments are compared as milliseconds since the epoch, so their time zones are already
    // accounted for. The limit is 10,800,000 ms and is itself accepted: exactly three hours apart
    // still agrees, one millisecond more does not.
    const qint64 difference = servidor.toMSecsSinceEpoch() - local.toMSecsSinceEpoch();
    return difference <= tolerance && difference >= -tolerance;
}

} // namespace shared
