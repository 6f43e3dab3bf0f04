#pragma once
// What the host does on its own connection before it hands it to the module.

#include <QString>
#include <libpq-fe.h>
#include <stdexcept>

namespace host {

struct SessionOptions
{
    int language = 0; // 0: no LANGUAGE row
    int company = 1;
};

// Selects the company and writes the "*BDE*" session rows (server, database, user, port,
// company, language) that DBSync reads; never a password. Throws std::runtime_error.
void writeSessionRows(PGconn *conn, const SessionOptions &options);

} // namespace host
