#pragma once
// The RFID tag registry: tags are reused, so a tag the station has read is registered when new
// and freed from every link (slaughter record, stock lot, carcass weighing).

#include "db/Database.h"

#include <QString>

namespace devices {

// Registers the tag of the company (when unknown) and clears its links, in one statement of the
// caller's transaction (two sessions meeting the same new tag both succeed); database errors
// reach the caller.
void liberarTagRfid(db::Database &db, const QString &tag, double codigoEmpresa);
// Registers a new tag as "TAG<key>" by the current user, dated today; a tag already there (or
// registered by another session at the same moment) is left as it is.
void cadastrarTagRfid(db::Database &db, const QString &tag, double codigoEmpresa);

} // namespace devices
