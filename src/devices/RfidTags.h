#pragma once
// The RFID tag registry: tags are reused, so a tag the station has read is registered when new
// and freed from every link (slaughter record, stock lot, carcass weighing).

#include "db/Database.h"

#include <QString>

namespace devices {

// Registers the tag of the company (when unknown) and clears its links, in the caller's
// transaction; database errors reach the caller.
void liberarTagRfid(db::Database &db, const QString &tag, double codigoEmpresa);
// Registers a new tag as "TAG<key>" by the current user, dated today.
void cadastrarTagRfid(db::Database &db, const QString &tag, double codigoEmpresa);

} // namespace devices
