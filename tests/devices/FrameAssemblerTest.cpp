// The packet splitter: frames between start and stop strings, or without a stop string up to
// the next start string, the frame length or a silence, whatever the reads look like. A partial
// read is never a frame.
#include "devices/FrameAssembler.h"

#include <gtest/gtest.h>
#include <vector>

using devices::FrameAssembler;

namespace {

// A read of the line, or (kSilence) the line falling quiet.
const QByteArray kSilence("<silence>");

struct Case
{
    const char *name;
    QByteArray start, stop;
    int length;
    std::vector<QByteArray> reads;
    std::vector<QByteArray> packets;
};

const QByteArray STX("\002"), ETX("\003");

const Case kCases[] = {
    {"SeveralPacketsInOneRead",
     STX,
     ETX,
     0,
     {"junk\002A\003\002B\003\002C"},
     {"\002A\003", "\002B\003"}},
    {"PacketCutOverReads", STX, ETX, 0, {"\00212.", "34", "5\003tail"}, {"\00212.345\003"}},
    {"CutPacketIsDroppedAtTheNextStart",
     STX,
     ETX,
     0,
     {"\00212.3", "\00212.345\003"},
     {"\00212.345\003"}},
    {"LongStartStringCutOverReads", "AB", "C", 0, {"xxA", "B12", "C"}, {"AB12C"}},
    {"StopOnlyCutsAtEachStop",
     {},
     "\n",
     0,
     {"E 1.000\r\nE 2", ".000\r\n"},
     {"E 1.000\r\n", "E 2.000\r\n"}},
    // A stop string is waited for: a pause in the middle of a frame does not cut it.
    {"StopStringOutlastsASilence", {}, "\n", 10, {"E 12.", kSilence, "345\r\n"}, {"E 12.345\r\n"}},
    {"SameStartAndStop", "|", "|", 0, {"x|12|", "|34|"}, {"|12|", "|34|"}},
    // Without a stop string: the next start string ends a frame, a silence ends the last one.
    {"StartOnlyEndsAtTheNextStart",
     STX,
     {},
     0,
     {"xx\002E 12.", "345\r\n", "\002E 7.500\r\n", kSilence},
     {"\002E 12.345\r\n", "\002E 7.500\r\n"}},
    {"StartOnlyWithLength",
     STX,
     {},
     11,
     {"\002E 12.", "345\r\n\002E", "  7.500\r\n\002"},
     {"\002E 12.345\r\n", "\002E  7.500\r\n"}},
    {"StartOnlyWithLengthDropsAFrameCutShort",
     STX,
     {},
     11,
     {"\002E 12.", "\002E 12.345\r\n"},
     {"\002E 12.345\r\n"}},
    {"StartAloneIsNoFrame", STX, {}, 0, {"\002", kSilence, "\002\002"}, {}},
    {"NoStringsEndAtSilence",
     {},
     {},
     0,
     {"E 12.", "345\r\n", kSilence, kSilence, "E 7.500\r\n", kSilence},
     {"E 12.345\r\n", "E 7.500\r\n"}},
    {"NoStringsWithLength",
     {},
     {},
     10,
     {"E 12.", "345\r\nE 1", "2.000\r\n"},
     {"E 12.345\r\n", "E 12.000\r\n"}},
    // A silence drops the rest shorter than a frame, so the next frame starts in place.
    {"LengthRestDroppedAtSilence",
     {},
     {},
     10,
     {"E 12.", kSilence, "E 12.345\r\n"},
     {"E 12.345\r\n"}},
};

class FrameAssemblerCases : public ::testing::TestWithParam<Case>
{
};

} // namespace

TEST_P(FrameAssemblerCases, CutsPackets)
{
    const Case &c = GetParam();
    FrameAssembler a;
    a.setStartString(c.start);
    a.setStopString(c.stop);
    a.setFrameLength(c.length);
    std::vector<QByteArray> got;
    for (const QByteArray &read : c.reads)
        for (const QByteArray &p : read == kSilence ? a.silence() : a.feed(read))
            got.push_back(p);
    EXPECT_EQ(got, c.packets);
}

INSTANTIATE_TEST_SUITE_P(FrameAssembler, FrameAssemblerCases, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FrameAssembler, RunawayPacketIsDroppedAndReadingGoesOn)
{
    FrameAssembler a;
    a.setStartString(STX);
    a.setStopString(ETX);
    EXPECT_TRUE(a.feed(STX + QByteArray(FrameAssembler::kMaxPacket + 10, 'x')).isEmpty());
    EXPECT_EQ(a.pending(), 0);
    EXPECT_EQ(a.feed("\002ok\003"), QList<QByteArray>{"\002ok\003"});
}
