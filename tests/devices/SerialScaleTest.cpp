// Serial scales and readers over real pseudo-terminals (socat), with the scale simulator on
// the other end and the port settings loaded from the server.
#include "support/DatabaseFixture.h"
#include "support/DeviceTestSupport.h"

#include "devices/ComDataPacket.h"
#include "devices/ComPort.h"
#include "devices/Rotinas.h"
#include "devices/TBalanca.h"

#include <QFile>
#include <QSettings>

using namespace devices;
using devtest::waitUntil;

namespace {

// The simulator or a hand-driven port writes to end1 of a pseudo-terminal pair, and the station's
// port listens on end2. Bytes go from port to packets, which cuts them into frames, and each frame
// goes to balanca and into received.
class SerialScale : public DatabaseTest
{
protected:
    // The scale and the reader are both configured on end2, so a test opens only one of them at a
    // time. fim_string 10 is the LF that closes a frame, and inicio_string 0 means no start
    // character.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its line.
        ASSERT_TRUE(pty.start()) << "socat did not make its pseudo-terminals";
        exec("insert into kolva_fis.empresa (codigo_empresa, razao_social) values (1, 'Um')");
        // Generic frames "<E|O><weight in 7>\r\n", cut at the LF.
        exec(
            QStringLiteral(
                "insert into kolva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa,"
                " estacao, porta, bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo,"
                " caracter_estab, posicoes_estab, posicoes_peso, tamanho_string, numero_decimais,"
                " utiliza_estabilizacao_balanca, quantidade_verificacao_peso, inicio_string,"
                " fim_string, porta_leitor, tipo_leitor, string_inicio_leitor, string_fim_leitor,"
                " bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor)"
                " values (10, 1, 'EST-1', '%1', 9600, 8, 1, 'Nenhum', 'Nenhum', 'E', 1, 2, 7, 3, 1,"
                " 0, 0, 10, '%1', 'S', '#', E'\\r\\n', 1200, 8, 1, 'Nenhum')")
                .arg(pty.end2()));
        exec("insert into kolva_pcp.parametro_balanca_item (id_parametro_balanca_item,"
             " id_parametro_balanca, padrao, descricao_balanca, comunicacao)"
             " values (100, 10, 1, 'Balança', 'S')");
        // The object name is the section under which the port's settings are stored in PORT.INI.
        port.setObjectName(QStringLiteral("ComPortBalanca"));
        QObject::connect(&packets, &ComDataPacket::packet, [this](const QString &packet) {
            received << packet;
            balanca.processarString(packet);
        });
    }

    TParametrizacaoPeriferico load()
    {
        return buscarParametrizacaoPeriferico(db(), 1, QStringLiteral("EST-1"), 0);
    }

    // The station's way: splitter strings from the record, bound to the port, port opened.
    bool open(const TParametrizacaoPeriferico &p)
    {
        // The parser and the splitter are set before the port is opened, so the first bytes to
        // arrive are already cut and read by the record's settings.
        configurarBalanca(balanca, p);
        configurarPacoteBalanca(packets, p);
        packets.setComPort(&port);
        return abrirPortaBalanca(&port, p);
    }

    // Both values are checked together in one condition, because a weight from one frame with the
    // state of another would not prove that a frame was read whole.
    bool weighs(qint64 grams, bool stable)
    {
        return waitUntil(
            [&] { return balanca.PesoGramas() == grams && balanca.PesoEstavel() == stable; });
    }

    // The port stored in the item, which detection writes; SetUp leaves it null.
    QString storedPort()
    {
        return scalar("select porta from kolva_pcp.parametro_balanca_item"
                      " where id_parametro_balanca_item = 100")
            .toString();
    }

    // The order of these members matters. pty needs env for its folder, and as destruction runs in
    // reverse, the port and the simulator are gone before the pseudo-terminals they use.
    devtest::DeviceEnvironment env;
    devtest::PtyPair pty{env.tempRoot()};
    devtest::SimulatorProcess sim;
    ComPort port;
    ComDataPacket packets;
    TBalanca balanca;
    QStringList received;
};

} // namespace

// A frame is 10 characters: 1 of state, 7 of weight, then CR and LF. The simulator changes its
// weight while running, and the port settings are read back from the file written on closing.
TEST_F(SerialScale, FramesBecomeWeightsWithTheLoadedSettings)
{
    ASSERT_TRUE(sim.start({"--serial", pty.end1(), "--interval", "40", "--weight", "12.345"}));
    const TParametrizacaoPeriferico p = load();
    ASSERT_TRUE(open(p));
    EXPECT_TRUE(port.connected());
    EXPECT_EQ(port.baudRate(), 9600);
    ASSERT_TRUE(weighs(12345, true));
    sim.send("7.5 unstable");
    ASSERT_TRUE(weighs(7500, false));
    sim.send("7.5 stable");
    ASSERT_TRUE(weighs(7500, true));
    // Every packet is one whole frame.
    for (const QString &packet : received)
        EXPECT_TRUE(packet.size() == 10 && packet.endsWith(QStringLiteral("\r\n")))
            << qPrintable(packet);

    fecharPorta(&port); // stores the settings
    EXPECT_FALSE(port.connected());
    // workFolder() already ends in a separator, so the name is simply appended.
    const QString ini = env.workFolder() + QStringLiteral("PORT.INI");
    ASSERT_TRUE(QFile::exists(ini));
    // The work folder must not be readable by the group or by others.
    EXPECT_EQ(QFile::permissions(env.workFolder()) & (QFile::ReadGroup | QFile::ReadOther), 0);
    QSettings saved(ini, QSettings::IniFormat);
    EXPECT_EQ(saved.value("ComPortBalanca/Port").toString(), pty.end2());
    EXPECT_EQ(saved.value("ComPortBalanca/BaudRate").toString(), "9600");
    EXPECT_EQ(saved.value("ComPortBalanca/DataBits").toString(), "8");
    EXPECT_EQ(saved.value("ComPortBalanca/StopBits").toString(), "1");
    EXPECT_EQ(saved.value("ComPortBalanca/Parity").toString(), "None");
    EXPECT_EQ(saved.value("ComPortBalanca/FlowControl").toString(), "None");
}

// Without a stop string the line's silence ends a frame: two reads of one frame are one frame.
TEST_F(SerialScale, FrameWithoutStopStringEndsAtASilence)
{
    const devtest::ScopedSetting gap("scale_silence_gap_ms", "1000");
    // 0 stands for no end character, which leaves the splitter without a stop string.
    exec("update kolva_pcp.parametro_balanca set fim_string = 0");
    ASSERT_TRUE(open(load()));
    // Plays the scale by hand, so that one frame can be written in two parts.
    ComPort line;
    line.setPort(pty.end1());
    line.open();
    ASSERT_TRUE(line.writeStr("E 12."));
    // The 30 ms let the first part be read on its own, yet stay far below the 1000 ms silence that
    // would end the frame there.
    devtest::spin(30);
    ASSERT_TRUE(line.writeStr("345\r\n"));
    ASSERT_TRUE(weighs(12345, true));
    EXPECT_EQ(received, QStringList{"E 12.345\r\n"});
}

// The loaded protocol value 1 marks the scale as on demand: it sends nothing by itself and its
// frames count as stable whatever state they carry.
TEST_F(SerialScale, OnDemandScaleAnswersTheReadCommand)
{
    // Neither E nor O equals 'X', and the simulator is also started unstable, so a stable result
    // can only come from the on-demand rule.
    exec("update kolva_pcp.parametro_balanca_item set protocolo_captura_peso = 1,"
         " comando_leitura_balanca = 5, caracter_estab = 'X'");
    ASSERT_TRUE(
        sim.start({"--serial", pty.end1(), "--on-demand", "5", "--weight", "3.2", "--unstable"}));
    const TParametrizacaoPeriferico p = load();
    ASSERT_EQ(p.protocoloBalancaPrix, 1);
    ASSERT_TRUE(open(p));
    devtest::spin(200);
    EXPECT_TRUE(received.isEmpty()); // nothing until asked
    // The command is one raw byte with the configured code, here 5, not the digit as text.
    ASSERT_TRUE(port.writeStr(QByteArray(1, char(p.ComandoLeituraPrix))));
    ASSERT_TRUE(weighs(3200, true)); // every frame of an on-demand scale is stable
    // Leaves time for a second frame to show up, since one command must bring exactly one.
    devtest::spin(200);
    EXPECT_EQ(received.size(), 1);
}

TEST_F(SerialScale, MissingPortWarnsAndOpensNothing)
{
    TParametrizacaoPeriferico p = load();
    // A full path inside the test's own folder, where no such device exists. Only the loaded
    // record is changed, not the database.
    p.PortaComunicacao = env.tempRoot() + QStringLiteral("/ttyNada");
    EXPECT_FALSE(abrirPortaBalanca(&port, p));
    EXPECT_FALSE(port.connected());
    EXPECT_EQ(env.warnings, QStringList{QStringLiteral(".:: Advertência ::.|Porta de Comunicação "
                                                       "parametrizada \"%1\" não existe ou está "
                                                       "indisponível.")
                                            .arg(p.PortaComunicacao)});
    env.warnings.clear();
    EXPECT_FALSE(portaSerialExiste(QStringLiteral("null"))); // /dev/null is no serial port
    p.PortaComunicacao.clear(); // no port configured: nothing opened, nothing said
    EXPECT_FALSE(abrirPortaBalanca(&port, p));
    EXPECT_TRUE(env.warnings.isEmpty());
}

// A port counts as existing only if it can be opened now. The device file is there all the time,
// but while another ComPort holds it the check fails and the station gets the warning.
TEST_F(SerialScale, PortHeldElsewhereIsUnavailable)
{
    ComPort holder;
    holder.setPort(pty.end2());
    holder.open();
    EXPECT_FALSE(portaSerialExiste(pty.end2()));
    EXPECT_FALSE(abrirPortaBalanca(&port, load()));
    EXPECT_EQ(env.warnings.size(), 1);
    holder.close();
    EXPECT_TRUE(portaSerialExiste(pty.end2()));
}

// The reader's settings come from the station's row when there is one and otherwise from PORT.INI.
// The steps build on each other: the first close writes the file that the second opening reads.
TEST_F(SerialScale, ReaderPortWithItsPacketStrings)
{
    ComPort reader, other;
    reader.setObjectName(QStringLiteral("ComPortLeitor"));
    // A known starting rate, so that the refused 1200 can be seen to leave it unchanged.
    reader.setBaudRate(4800);
    ComDataPacket codes;
    QStringList read;
    QObject::connect(&codes, &ComDataPacket::packet, [&](const QString &code) { read << code; });
    TParametrizacaoPeriferico p = load();
    ASSERT_TRUE(abrirPortaLeitor(reader, codes, p));
    EXPECT_EQ(reader.baudRate(), 4800); // 1200 is no reader rate
    other.setPort(pty.end1());
    other.open();
    // Text before the start string is dropped. The second code arrives without its final LF, so it
    // must be held until the next write completes it.
    other.writeStr("noise#12345678\r\n#87654321\r");
    other.writeStr("\n");
    ASSERT_TRUE(waitUntil([&] { return read.size() == 2; }));
    // The start and stop strings stay part of each code; whoever uses the code has to remove them.
    EXPECT_EQ(read, (QStringList{"#12345678\r\n", "#87654321\r\n"}));
    fecharPorta(&reader);

    // A station without a parameter row takes the reader's settings from PORT.INI.
    {
        // The inner block matters: QSettings writes its changes at the latest when it is
        // destroyed, which must happen before the file is read again. Only the rate is replaced;
        // the port name is the one stored by the close above.
        QSettings ini(env.workFolder() + QStringLiteral("PORT.INI"), QSettings::IniFormat);
        ini.setValue("ComPortLeitor/BaudRate", "19200");
    }
    ComPort fresh;
    fresh.setObjectName(QStringLiteral("ComPortLeitor"));
    TParametrizacaoPeriferico none;
    ASSERT_TRUE(abrirPortaLeitor(fresh, codes, none));
    // The opening call fills the record's port from the file, so it changes the record passed to
    // it.
    EXPECT_EQ(none.PortaComunicacaoLeitor, pty.end2());
    EXPECT_EQ(fresh.baudRate(), 19200);

    TParametrizacaoPeriferico missing = load();
    missing.PortaComunicacaoLeitor = QStringLiteral("ttyNaoExiste");
    EXPECT_FALSE(abrirPortaLeitor(reader, codes, missing));
    // The one warning belongs to the missing port; the two openings before it gave none.
    EXPECT_EQ(env.warnings.size(), 1);
}

// Four cases run in sequence on the same port: found on another line, already on the right line,
// found nowhere, and detection switched off. Each starts from the port and the database as the
// previous one left them.
TEST_F(SerialScale, DetectsTheScalePortAndStoresIt)
{
    exec("update kolva_pcp.parametro_balanca_item set detectar_porta_serial = 1");
    // A second pair needs its own name, as both live in the same folder.
    devtest::PtyPair scaleLine(env.tempRoot(), QStringLiteral("scale"));
    ASSERT_TRUE(scaleLine.start());
    ASSERT_TRUE(sim.start({"--serial", scaleLine.end1(), "--interval", "20"}));

    // Configured on the silent pair; the scale answers on the other.
    TParametrizacaoPeriferico p = load();
    ASSERT_TRUE(open(p));
    // The configured line is silent, so detection goes through the candidates, leaves the port
    // open on the one that answers and stores its name in the item.
    detectarPortaSerialBalanca(db(), p, port, {pty.end2(), scaleLine.end2()});
    EXPECT_TRUE(env.warnings.isEmpty());
    EXPECT_EQ(port.port(), scaleLine.end2());
    EXPECT_TRUE(port.connected());
    // Case is ignored because the stored text may differ from the device path in upper and lower
    // case.
    EXPECT_EQ(storedPort().compare(scaleLine.end2(), Qt::CaseInsensitive), 0)
        << qPrintable(storedPort());

    // On the configured port already: nothing stored.
    exec("update kolva_pcp.parametro_balanca_item set porta = 'marca'");
    // The record is edited directly and not loaded again, so the marker text in the database is
    // never taken for a port name.
    p.PortaComunicacao = scaleLine.end2();
    ASSERT_TRUE(open(p));
    // The list holds only the silent line, so staying on the scale's port shows that the
    // configured port is tried on its own account.
    detectarPortaSerialBalanca(db(), p, port, {pty.end2()});
    EXPECT_EQ(storedPort(), "marca");
    EXPECT_EQ(port.port(), scaleLine.end2());

    // Nowhere: warned, nothing stored, the port goes back to the configured one.
    p.PortaComunicacao = pty.end2();
    ASSERT_TRUE(open(p));
    // After a failed search the port must be open again on the configured line, so that a scale
    // switched on later can still be read.
    detectarPortaSerialBalanca(db(), p, port, {pty.end2()});
    EXPECT_EQ(env.warnings, QStringList{QStringLiteral(
                                "Aviso|Atenção! Balança não localizada! Verifique se a Balança "
                                "está ligada e conectada na Estação de Trabalho!!")});
    EXPECT_EQ(storedPort(), "marca");
    EXPECT_EQ(port.port(), pty.end2());
    EXPECT_TRUE(port.connected());

    // Without detection switched on nothing is probed.
    env.warnings.clear();
    // The port is still on the silent line, so a probe would end in the warning again; no warning
    // means no probe.
    p.detectar_porta_serial = 0;
    detectarPortaSerialBalanca(db(), p, port, {pty.end2()});
    EXPECT_TRUE(env.warnings.isEmpty());
}

TEST_F(SerialScale, ReopensWhenTheLineComesBack)
{
    ASSERT_TRUE(sim.start({"--serial", pty.end1(), "--interval", "40", "--weight", "1"}));
    // Milliseconds between attempts to reopen, kept short so that the test does not wait long.
    port.setReconnectInterval(100);
    QList<bool> changes;
    // Records every change in order. The list must be exactly false after the loss, so the first
    // opening by the caller does not count as a change; only losing and regaining the line do.
    QObject::connect(&port, &ComPort::connectionChanged, [&](bool up) { changes << up; });
    ASSERT_TRUE(open(load()));
    ASSERT_TRUE(weighs(1000, true));

    // The simulator is stopped first, then the line under it is removed.
    sim.stop();
    pty.stop(); // the device goes away
    ASSERT_TRUE(waitUntil([&] { return changes == QList<bool>{false}; }));
    EXPECT_FALSE(port.connected());
    // The pair comes back under the same names, which the port needs, as it tries again with the
    // name it was configured with.
    ASSERT_TRUE(pty.start());
    ASSERT_TRUE(sim.start({"--serial", pty.end1(), "--interval", "40", "--weight", "2"}));
    ASSERT_TRUE(waitUntil([&] { return changes == (QList<bool>{false, true}); }));
    // The new weight is 2 kg instead of 1, so it cannot be a value left from before the loss. It
    // also shows that the splitter and parser stay connected without a second open().
    EXPECT_TRUE(weighs(2000, true));
}
