// The frame assembler under any settings, reads and silences: every frame it hands on is whole
// by its rules and made only of bytes that arrived, in their order, each byte in one frame.
#include "FuzzRule.h"
#include "devices/FrameAssembler.h"

#include <fuzzer/FuzzedDataProvider.h>

using devices::FrameAssembler;

namespace {

QByteArray bytes(FuzzedDataProvider &in, size_t most)
{
    const std::string s = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<size_t>(0, most));
    return QByteArray(s.data(), qsizetype(s.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    constexpr size_t kMostPerRead = 64;
    FuzzedDataProvider in(data, size);
    const QByteArray start = bytes(in, 3);
    const QByteArray stop = bytes(in, 3);
    const int length = in.ConsumeIntegralInRange<int>(0, 24);
    FrameAssembler frames;
    frames.setStartString(start);
    frames.setStopString(stop);
    frames.setFrameLength(length);
    const bool byLength = stop.isEmpty() && length > start.size();

    QByteArray stream;   // every byte fed so far
    qsizetype taken = 0; // the next frame lies after this point of the stream
    while (in.remaining_bytes() > 0) {
        QList<QByteArray> out;
        if (in.ConsumeIntegralInRange<int>(0, 7) == 0) {
            out = frames.silence();
            FUZZ_RULE(out.isEmpty() || (stop.isEmpty() && !byLength));
        } else {
            const QByteArray read = bytes(in, kMostPerRead);
            stream += read;
            out = frames.feed(read);
        }
        for (const QByteArray &frame : out) {
            FUZZ_RULE(frame.size() > start.size());
            FUZZ_RULE(frame.startsWith(start));
            FUZZ_RULE(frame.size() <= FrameAssembler::kMaxPacket + qsizetype(kMostPerRead));
            if (!stop.isEmpty()) {
                // It ends at its first stop string, and no start string begins before that.
                FUZZ_RULE(frame.size() >= start.size() + stop.size());
                FUZZ_RULE(frame.indexOf(stop, start.size()) == frame.size() - stop.size());
                if (!start.isEmpty() && start != stop) {
                    const qsizetype again = frame.indexOf(start, start.size());
                    FUZZ_RULE(again < 0 || again >= frame.size() - stop.size());
                }
            } else {
                FUZZ_RULE(!byLength || frame.size() == length);
                FUZZ_RULE(start.isEmpty() || frame.indexOf(start, start.size()) < 0);
            }
            // Only bytes that arrived, in order, none of them twice.
            const qsizetype at = stream.indexOf(frame, taken);
            FUZZ_RULE(at >= 0);
            taken = at + frame.size();
        }
        FUZZ_RULE(frames.pending() <= FrameAssembler::kMaxPacket + qsizetype(kMostPerRead));
    }
    return 0;
}
