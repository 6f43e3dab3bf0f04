// The three functions the host calls, with C linkage; everything else stays hidden.
#include "entry/ModuleObjects.h"

#define PESAGEM_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
// The library's start-up code runs when the host loads it.
const bool loaded = (entry::moduleLoaded(), true);
} // namespace

PESAGEM_EXPORT void DBSync(void *, void *handle, void *)
{
    entry::DBSync(static_cast<pg_conn *>(handle));
}

PESAGEM_EXPORT void Ex_F_PesagemDesossa(void *, unsigned char modal)
{
    entry::Ex_F_PesagemDesossa(modal != 0);
}

PESAGEM_EXPORT void LibExit(void)
{
    entry::LibExit();
}
