/*
 * Fetches each scale timing through one helper that asks the module's settings at every call and
 * keeps no copy here.
 */
#include "devices/ScaleSettings.h"

#include "devices/LineSilence.h"
#include "shared/ModuleSettings.h"

namespace devices {
namespace {

int milliseconds(const char *key, int fallback)
{
    bool ok = false;
    const int value = shared::moduleSetting(QLatin1String(key), fallback).toInt(&ok);
    // Zero is accepted as a real value: it switches the silence gap or the silent timeout off.
    return ok && value >= 0 ? value : fallback;
}

} // namespace

int scaleSilenceGapMs()
{
    return milliseconds("scale_silence_gap_ms", kDefaultSilenceGapMs);
}

int scaleSilentTimeoutMs()
{
    return milliseconds("scale_silent_timeout_ms", 2000);
}

int scaleAnswerTimeoutMs()
{
    return milliseconds("scale_answer_timeout_ms", 3000);
}

} // namespace devices
