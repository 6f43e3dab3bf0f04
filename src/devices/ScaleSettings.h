#pragma once
// The station's local scale timings, read from the module's settings (shared/ModuleSettings):
//   scale_silence_gap_ms     quiet time that ends a frame without a stop string (default 100;
//                            0: only the start string or the frame length end a frame)
// A value that is not a number, or is negative, gives the default.

namespace devices {

int scaleSilenceGapMs();

} // namespace devices
