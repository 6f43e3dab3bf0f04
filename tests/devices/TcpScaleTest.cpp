// A TCP scale on loopback: whole frames whatever the reads look like (also without an end
// character), the connection wait, reconnection, and the warnings when the scale is not there.
#include "support/DeviceTestSupport.h"

#include "devices/ClientSocket.h"
#include "devices/Rotinas.h"
#include "devices/TBalanca.h"
#include "scale-sim/ScaleProtocol.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

using namespace devices;
using devtest::waitUntil;

namespace {

class TcpScale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server, &QTcpServer::newConnection,
                         [this] { peer = server.nextPendingConnection(); });
        p.Parametrizado = true;
        p.balancaComunicacao = QStringLiteral("I");
        p.balancaIP = QStringLiteral("127.0.0.1");
        p.balancaIpPorta = server.serverPort();
        p.CaracterInicio = 0;
        p.CaracterFim = 10; // frames end with LF
        client.setObjectName(QStringLiteral("ssClientBalanca"));
        client.setReconnectInterval(100);
        QObject::connect(&client, &ClientSocket::frameReceived,
                         [this](const QString &frame) { frames << frame; });
    }

    void write(const QByteArray &bytes)
    {
        peer->write(bytes);
        peer->flush();
        devtest::spin(30); // let the client read this piece by itself
    }

    devtest::DeviceEnvironment env;
    QTcpServer server;
    QPointer<QTcpSocket> peer;
    TParametrizacaoPeriferico p;
    ClientSocket client;
    QStringList frames;
    scalesim::ScaleProtocol sim;
};

} // namespace

TEST_F(TcpScale, FramesArriveWholeWhateverTheReads)
{
    EXPECT_FALSE(abrirPortaBalanca(&client, p)); // a TCP scale never counts as opened here
    ASSERT_TRUE(aguardarConexaoBalanca(client));
    ASSERT_TRUE(waitUntil([this] { return !peer.isNull(); }));

    sim.setWeight(12345, true);
    const QByteArray first = sim.frame();
    write(first.left(3)); // "E 1" alone would read as weight 1 g
    write(first.mid(3));
    sim.setWeight(7500, false);
    const QByteArray second = sim.frame();
    sim.setWeight(7500, true);
    const QByteArray third = sim.frame();
    write("noise" + second + third + second.left(2));
    ASSERT_TRUE(waitUntil([this] { return frames.size() >= 3; }));
    devtest::spin(50);

    // The noise before the first frame of a read goes with the frame it precedes.
    EXPECT_EQ(frames, (QStringList{QString::fromLatin1(first), QStringLiteral("noise") + second,
                                   QString::fromLatin1(third)}));
    TBalanca b;
    b.setPosicaoCaracterEstabilizacao(1);
    b.setCaracterPesoEstavel(QStringLiteral("E"));
    b.setPosicaoInicioPeso(2);
    b.setTamanhoPeso(7);
    b.setCasasDecimaisPeso(3);
    b.setUtilizaEstabilizacaoBalanca(1);
    b.processarString(frames[0]);
    EXPECT_EQ(b.PesoGramas(), 12345);
    b.processarString(frames[2]);
    EXPECT_EQ(b.PesoGramas(), 7500);
    EXPECT_TRUE(b.PesoEstavel());
}

TEST_F(TcpScale, StartCharacterDropsWhatPrecedesAFrame)
{
    scalesim::Config config;
    config.format = scalesim::Format::Lider;
    scalesim::ScaleProtocol lider(config);
    p.CaracterInicio = 2;
    p.CaracterFim = 3;
    abrirPortaBalanca(&client, p);
    ASSERT_TRUE(aguardarConexaoBalanca(client));
    ASSERT_TRUE(waitUntil([this] { return !peer.isNull(); }));
    lider.setWeight(12345, true);
    const QByteArray frame = lider.frame();
    write(frame.mid(4) + frame.left(5)); // the tail of a frame, then half of the next
    write(frame.mid(5) + frame);
    ASSERT_TRUE(waitUntil([this] { return frames.size() >= 2; }));
    EXPECT_EQ(frames, (QStringList{QString::fromLatin1(frame), QString::fromLatin1(frame)}));
}

// Without an end character a frame ends at the next start character, at the frame length or at
// a silence on the line; a read that brings only part of a frame is never a frame.
TEST_F(TcpScale, FramesWithoutEndCharacterArriveWhole)
{
    // Long enough that the two writes below are never taken for two frames.
    const devtest::ScopedSetting gap("scale_silence_gap_ms", "1000");
    struct Row
    {
        const char *name;
        int start, length;
        QByteArray first, second; // written apart, so that they are read apart
        QStringList frames;
    };
    const Row rows[] = {
        {"NextStartEndsAFrame",
         2,
         0,
         "\002E 12.",
         "345\r\n\002E  7.500\r\n",
         {"\002E 12.345\r\n", "\002E  7.500\r\n"}},
        {"FrameLength", 0, 10, "E 12.", "345\r\nE  7.500\r\n", {"E 12.345\r\n", "E  7.500\r\n"}},
        {"Silence", 0, 0, "E 12.", "345\r\n", {"E 12.345\r\n"}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        frames.clear();
        p.CaracterInicio = r.start;
        p.CaracterFim = 0;
        p.TamanhoBuffer = r.length;
        abrirPortaBalanca(&client, p);
        ASSERT_TRUE(aguardarConexaoBalanca(client));
        ASSERT_TRUE(waitUntil([this] { return !peer.isNull(); }));
        write(r.first);
        write(r.second);
        ASSERT_TRUE(waitUntil([&] { return frames.size() >= r.frames.size(); }));
        EXPECT_EQ(frames, r.frames);
        peer = nullptr;
    }
}

TEST_F(TcpScale, ReconnectsAfterTheScaleDrops)
{
    abrirPortaBalanca(&client, p);
    ASSERT_TRUE(aguardarConexaoBalanca(client));
    ASSERT_TRUE(waitUntil([this] { return !peer.isNull(); }));
    write("E  1.000"); // an unfinished frame dies with the connection
    peer->disconnectFromHost();
    peer = nullptr;
    ASSERT_TRUE(waitUntil([this] { return !peer.isNull() && client.isActive(); }));
    sim.setWeight(2000, true);
    write(sim.frame());
    ASSERT_TRUE(waitUntil([this] { return !frames.isEmpty(); }));
    EXPECT_EQ(frames, QStringList{QString::fromLatin1(sim.frame())});

    fecharPorta(&client);
    EXPECT_FALSE(client.isActive());
    devtest::spin(300);
    EXPECT_FALSE(client.isActive()); // closed on purpose: no reconnection
}

TEST_F(TcpScale, MissingScaleAndBadSettingsAreReported)
{
    const int port = server.serverPort();
    server.close();
    EXPECT_FALSE(abrirPortaBalanca(&client, p));
    EXPECT_FALSE(aguardarConexaoBalanca(client));
    EXPECT_EQ(env.warnings,
              QStringList{QStringLiteral(".:: Advertência ::.|Porta de Comunicação "
                                         "parametrizada \"127.0.0.1:%1\" não existe ou "
                                         "está indisponível.")
                              .arg(port)});
    env.warnings.clear();
    p.balancaIpPorta = 0; // a column outside 1..65535 loads as 0
    EXPECT_FALSE(abrirPortaBalanca(&client, p));
    ASSERT_EQ(env.warnings.size(), 1);
    EXPECT_TRUE(env.warnings[0].startsWith(QStringLiteral(
        ".:: Advertência ::.|Não foi possível abrir a porta de comunicação \"127.0.0.1:0\r")))
        << env.warnings[0].toStdString();

    env.warnings.clear();
    QObject other;
    EXPECT_FALSE(abrirPortaBalanca(&other, p));
    EXPECT_EQ(env.warnings,
              QStringList{QStringLiteral(".:: Advertência ::.|Dispositivo desconhecido.\r"
                                         "Entre em contato com o suporte técnico!")});
}
