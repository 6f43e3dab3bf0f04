#pragma once
// The station's local scale timings, read from the module's settings (shared/ModuleSettings):
//   scale_silence_gap_ms     quiet time that ends a frame without a stop string (default 100;
//                            0: only the start string or the frame length end a frame)
//   scale_silent_timeout_ms  time without frames after which a scale counts as silent
//                            (default 2000; 0: never)
//   scale_answer_timeout_ms  time an on-demand scale has to answer a read command (default 3000)
// A value that is not a number, or is negative, gives the default.

namespace devices {

int scaleSilenceGapMs();
int scaleSilentTimeoutMs();
int scaleAnswerTimeoutMs();

} // namespace devices
