/*
 * Prepares a libpq connection for the module: it sets the session parameters and the company, then
 * replaces the "*BDE*" rows with ones describing this connection. Each statement goes through one
 * helper that turns a failed result into an exception, so the first failure stops the sequence.
 */
#include "HostSession.h"

#include <QByteArray>
#include <QList>
#include <utility>

namespace host {
namespace {

void run(PGconn *conn, const char *sql, const QList<QByteArray> &values = {})
{
    std::vector<const char *> params;
    // These pointers borrow from values, which must outlive the PQexecParams call.
    for (const QByteArray &v : values)
        params.push_back(v.constData());
    PGresult *r =
        PQexecParams(conn, sql, int(params.size()), nullptr, params.data(), nullptr, nullptr, 0);
    const ExecStatusType status = PQresultStatus(r);
    // The text is copied here because PQclear frees the result that owns it.
    const QByteArray message = PQresultErrorMessage(r);
    PQclear(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(message.trimmed().toStdString());
}

} // namespace

void writeSessionRows(PGconn *conn, const SessionOptions &options)
{
    run(conn, "CALL kolva.set_nls_parameters()");
    run(conn, "CALL kolva.pkg_kolva__set_empresa($1)", {QByteArray::number(options.company)});
    QList<std::pair<QByteArray, QByteArray>> rows = {
        {"SERVER NAME", PQhost(conn)},
        {"DATABASE NAME", PQdb(conn)},
        {"USER NAME", PQuser(conn)},
        {"PORT", PQport(conn)},
        {"DEFAULT COMPANY", QByteArray::number(options.company)},
    };
    if (options.language > 0)
        rows.append({"LANGUAGE", QByteArray::number(options.language)});
    // Clearing the old rows first keeps a repeated call from leaving duplicates.
    run(conn, "DELETE FROM kolva.kolva_session WHERE name LIKE '*BDE*%'");
    int order = 0;
    for (const auto &[name, value] : rows)
        run(conn, "INSERT INTO kolva.kolva_session (name, c_value, n_value) VALUES ($1, $2, $3)",
            {"*BDE*" + name, value, QByteArray::number(++order)});
}

} // namespace host
