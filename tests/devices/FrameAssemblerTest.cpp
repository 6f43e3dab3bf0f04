// The packet splitter: packets between start and stop strings, whatever the reads look like.
#include "devices/FrameAssembler.h"

#include <gtest/gtest.h>
#include <vector>

using devices::FrameAssembler;

namespace {

struct Case
{
    const char *name;
    QByteArray start, stop;
    std::vector<QByteArray> reads;
    std::vector<QByteArray> packets;
};

const QByteArray STX("\002"), ETX("\003");

const Case kCases[] = {
    {"SeveralPacketsInOneRead",
     STX,
     ETX,
     {"junk\002A\003\002B\003\002C"},
     {"\002A\003", "\002B\003"}},
    {"PacketCutOverReads", STX, ETX, {"\00212.", "34", "5\003tail"}, {"\00212.345\003"}},
    {"CutPacketIsDroppedAtTheNextStart",
     STX,
     ETX,
     {"\00212.3", "\00212.345\003"},
     {"\00212.345\003"}},
    {"LongStartStringCutOverReads", "AB", "C", {"xxA", "B12", "C"}, {"AB12C"}},
    {"StopOnlyCutsAtEachStop",
     {},
     "\n",
     {"E 1.000\r\nE 2", ".000\r\n"},
     {"E 1.000\r\n", "E 2.000\r\n"}},
    {"StartOnlyPassesEachReadFromTheStart", STX, {}, {"xx\002A", "B", "\002C"}, {"\002A", "\002C"}},
    {"NoStringsPassEachRead", {}, {}, {"abc", "d"}, {"abc", "d"}},
    {"SameStartAndStop", "|", "|", {"x|12|", "|34|"}, {"|12|", "|34|"}},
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
    std::vector<QByteArray> got;
    for (const QByteArray &read : c.reads)
        for (const QByteArray &p : a.feed(read))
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
