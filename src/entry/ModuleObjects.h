#pragma once
// The module's lifecycle behind the three exports, and its module-wide objects.

#include <QDateTime>
#include <functional>

struct pg_conn;

namespace weighing {
class TF_PesagemDesossa;
}

namespace entry {

// Module-wide objects, created when the library is loaded and freed by LibExit: the data module
// (shared::DataModule_Library) and the production-order board that the station and its dialogs
// read.
extern weighing::TF_PesagemDesossa *F_PesagemDesossa;

// The library's start-up code: creates the module-wide objects (needs the host's QApplication).
void moduleLoaded();
void DBSync(pg_conn *handle);
void Ex_F_PesagemDesossa(bool modal);
void LibExit();

// The station's own clock; tests replace it to play a computer whose clock is off.
void setLocalClock(std::function<QDateTime()> clock);

} // namespace entry
