// The reader simulator: its label list and escapes, and codes reaching a station's reader port
// over its pseudo-terminal, framed as the station's packet splitter cuts them.
#include "reader-sim/ReaderScanner.h"
#include "devices/ComDataPacket.h"
#include "devices/ComPort.h"
#include "support/DeviceTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace readersim;

TEST(ReaderScanner, LabelFileAndEscapes)
{
    // The comment and the blank line give no entry, which leaves two; a tab parts code from
    // description, and G1 has none.
    const QList<DemoLabel> l = parseLabels("# demo\n00000101\tTraseiro 61.250 kg\n\nG1\n");
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].codigo, "00000101");
    EXPECT_EQ(l[0].descricao, "Traseiro 61.250 kg");
    EXPECT_EQ(l[1].codigo, "G1");
    // The argument is the four characters \x02, and the result is the single byte 2.
    EXPECT_EQ(unescape("\\x02"), QByteArray("\x02"));
    EXPECT_EQ(unescape("\\r\\n"), QByteArray("\r\n"));
    EXPECT_EQ(unescape("#\\t"), QByteArray("#\t"));
}

TEST(ReaderScanner, CodesReachTheStationsReaderPortOneByOne)
{
    QTemporaryDir pasta;
    ReaderScanner leitor;
    // The frame has to match the start and stop strings set on the packet splitter below.
    leitor.setFrame("\x02", "\r");
    ASSERT_TRUE(leitor.openPty(pasta.path() + "/reader")) << leitor.errorString().toStdString();
    devices::ComPort porta;
    porta.setPort(pasta.path() + "/reader");
    devices::ComDataPacket pacote;
    pacote.setComPort(&porta);
    pacote.setStartString("\x02");
    pacote.setStopString("\r");
    QStringList recebidos;
    // Connected before the port opens, so no packet can arrive unheard.
    QObject::connect(&pacote, &devices::ComDataPacket::packet,
                     [&](const QString &p) { recebidos << p; });
    porta.open();
    EXPECT_TRUE(leitor.scan("00000101"));
    EXPECT_TRUE(leitor.scan("R1000000000001A1"));
    ASSERT_TRUE(devtest::waitUntil([&] { return recebidos.size() == 2; }));
    // Packets keep their start and stop bytes. The first literal is split because a hex escape
    // would take in the digits after it; R is no hex digit, so the second needs no split.
    EXPECT_EQ(recebidos, (QStringList{"\x02"
                                      "00000101\r",
                                      "\x02R1000000000001A1\r"}));
}
