// The station's scale side against the scale simulator on TCP loopback and on a socat
// pseudo-terminal, with the station's scale rows on the server: what the displays show, when a
// weight is offered and confirmed, the on-demand answer and the readings it refuses, link drops
// told to the operator until frames come back, and the entry-mode checks.
#include "support/DatabaseFixture.h"
#include "support/DeviceTestSupport.h"
#include "support/ErpFixtures.h"

#include "devices/Rotinas.h"
#include "scale-sim/ScaleProtocol.h"
#include "weighing/scale/ScaleControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

using devtest::waitUntil;
using weighing::ScaleControl;
namespace station = weighing::station;

namespace {

const QString kEstacao = QStringLiteral("EST-H2");

class ScaleControlTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        erp::Fixtures f(db());
        empresa = f.company();
        estacao = f.station(empresa, kEstacao);
        // Generic frames "<E|O><weight in 7>\r\n", read from position 2, cut at the LF.
        exec(QStringLiteral("UPDATE kolva_pcp.parametro_balanca SET caracter_estab = 'E',"
                            " posicoes_estab = 1, posicoes_peso = 2, tamanho_string = 7,"
                            " numero_decimais = 3, utiliza_estabilizacao_balanca = 1,"
                            " quantidade_verificacao_peso = 0, inicio_string = 0, fim_string = 10,"
                            " bits_segundos = 9600, bits_dados = 8, bits_parada = 1,"
                            " paridade = 'Nenhum', controle_fluxo = 'Nenhum'"));
        item = f.scaleItem(estacao, QStringLiteral("127.0.0.1"), 1);
        estado.formaEntrada = station::Balanca;
        estado.PesoMinimoBalanca = 2000;

        Label19->setText(QStringLiteral("-1.000"));
        b_Liga->setCheckable(true);
        w = {Label8,
             Label19,
             Label22,
             Edit2,
             B_Confirma,
             CheckBox1,
             ChkPesagemManual,
             CheckBox2,
             cmbBalanca,
             lblBalanca,
             lblAguardandoPesagem,
             Label28,
             Timer1,
             b_Liga,
             nullptr,
             nullptr,
             lblScaleStatus,
             lblEstadoBalanca};
        for (QWidget *filho : std::initializer_list<QWidget *>{
                 Label8, Label19, Label22, Edit2, B_Confirma, CheckBox1, ChkPesagemManual,
                 CheckBox2, cmbBalanca, lblBalanca, lblAguardandoPesagem, Label28, b_Liga,
                 lblScaleStatus, lblEstadoBalanca})
            filho->setParent(&janela);
    }

    void TearDown() override
    {
        balanca.reset();
        sim.stop();
        DatabaseTest::TearDown();
    }

    void tcp(int porta)
    {
        exec(
            QStringLiteral("UPDATE kolva_pcp.parametro_balanca_item SET ip_porta = %1").arg(porta));
    }

    void serial(const QString &porta)
    {
        exec(QStringLiteral("UPDATE kolva_pcp.parametro_balanca_item SET comunicacao = 'S',"
                            " ip = NULL, ip_porta = NULL, porta = '%1'")
                 .arg(porta));
    }

    // The station's show and entry mode: its scales, then the scale mode chosen.
    bool criar(int forma = station::Balanca)
    {
        weighing::ScaleHooks g;
        g.dados = [this] { return weighing::ScaleStationData{1000, false, std::nullopt}; };
        g.CheckBox2Click = [this] { ++cliquesCheckBox2; };
        g.permitePesagemAutomatica = [this] { return automatica; };
        g.mostrarErro = [this](const QString &texto) { erros << texto; };
        g.recusarLeitura = [this](const QString &texto) { recusas << texto; };
        g.B_ConfirmaClick = [this](QObject *sender) { confirmar(sender); };
        balanca = std::make_unique<ScaleControl>(estado, db(), int(empresa.codigo), kEstacao, w,
                                                 std::move(g));
        balanca->abrir();
        const bool ok = balanca->verificaFormaEntrada(forma, kEstacao);
        if (ok)
            balanca->fimTrocaFormaEntrada(forma);
        return ok;
    }

    // F1: the weighing opens on the scale.
    void abrirPesagem()
    {
        estado.Pesando = true;
        b_Liga->setChecked(true);
    }

    // What the confirmation does here: an on-demand scale is asked when the operator confirms;
    // otherwise the weight is recorded and the next one must be a new weighing.
    void confirmar(QObject *sender)
    {
        if (balanca->parametroPeriferico.protocoloBalancaPrix == 1 &&
            sender != balanca->ComDataPacketBalanca()) {
            estado.Nova_Pesagem = true;
            estado.Pesando = false;
            balanca->enviarComandoLeitura();
            return;
        }
        confirmados.push_back({sender, estado.Peso_Gravar, Edit2->text()});
        estado.Nova_Pesagem = false;
    }

    QColor corLiquido() const { return Label22->palette().color(QPalette::WindowText); }
    // The scale's trouble as the operator sees it; empty when there is none.
    QString situacao() const
    {
        return lblScaleStatus->isVisibleTo(&janela) ? lblScaleStatus->text() : QString();
    }

    struct Confirmado
    {
        QObject *sender;
        qint64 pesoGravar;
        QString edit2;
    };

    devtest::DeviceEnvironment env;
    devtest::SimulatorProcess sim;
    erp::Company empresa;
    qint64 estacao = 0, item = 0;
    station::StationState estado;
    QWidget janela;
    QLabel *Label8 = new QLabel, *Label19 = new QLabel, *Label22 = new QLabel;
    QLineEdit *Edit2 = new QLineEdit;
    QPushButton *B_Confirma = new QPushButton, *b_Liga = new QPushButton;
    QCheckBox *CheckBox1 = new QCheckBox, *ChkPesagemManual = new QCheckBox,
              *CheckBox2 = new QCheckBox;
    QComboBox *cmbBalanca = new QComboBox;
    QLabel *lblBalanca = new QLabel, *lblAguardandoPesagem = new QLabel, *Label28 = new QLabel,
           *lblScaleStatus = new QLabel, *lblEstadoBalanca = new QLabel;
    QTimer *Timer1 = new QTimer(&janela);
    weighing::ScaleWidgets w;
    std::unique_ptr<ScaleControl> balanca;
    bool automatica = true;
    QStringList erros, recusas;
    int cliquesCheckBox2 = 0;
    std::vector<Confirmado> confirmados;
};

} // namespace

TEST_F(ScaleControlTest, TcpAutomaticaConfirmaUmaVezAteEsvaziar)
{
    ASSERT_TRUE(sim.start({"--tcp", "0", "--interval", "30", "--weight", "5", "--unstable"}));
    tcp(sim.tcpPort());
    ASSERT_TRUE(criar());
    EXPECT_TRUE(CheckBox1->isChecked());
    EXPECT_TRUE(b_Liga->isHidden()); // no exchange file configured
    abrirPesagem();

    // In motion: gross, net after the 1 kg tare, yellow above the minimum.
    ASSERT_TRUE(waitUntil([&] { return Label8->text() == u"5.000"; }));
    EXPECT_EQ(Label22->text(), QStringLiteral("4.000"));
    EXPECT_EQ(corLiquido(), weighing::corDoPeso(station::WeightColour::Yellow));
    EXPECT_TRUE(confirmados.empty());

    sim.send("12.345 stable");
    ASSERT_TRUE(waitUntil([&] { return !confirmados.empty(); }));
    EXPECT_EQ(confirmados[0].sender, B_Confirma);
    EXPECT_EQ(confirmados[0].pesoGravar, 11345);
    EXPECT_EQ(confirmados[0].edit2, QStringLiteral("11.345"));
    EXPECT_TRUE(B_Confirma->isEnabled());
    EXPECT_EQ(Label22->text(), QStringLiteral("11.345"));
    EXPECT_EQ(corLiquido(), weighing::corDoPeso(station::WeightColour::Green));

    // The same piece stays on the scale: not confirmed again.
    devtest::spin(300);
    EXPECT_EQ(confirmados.size(), 1u);
    EXPECT_FALSE(B_Confirma->isEnabled());

    // Emptied to a net of 1 kg or less, the next stable weight is a new weighing.
    sim.send("0.8 unstable");
    ASSERT_TRUE(waitUntil([&] { return estado.Nova_Pesagem; }));
    EXPECT_EQ(Label22->text(), QStringLiteral("-0.200"));
    EXPECT_EQ(corLiquido(), weighing::corDoPeso(station::WeightColour::Red));
    sim.send("12.345 stable");
    ASSERT_TRUE(waitUntil([&] { return confirmados.size() == 2; }));
}

// Beside the digits the operator reads what the scale is doing, in words with a symbol: from
// the weighing closed, through motion, a stable piece recorded and waiting to come off, the
// empty scale and a light piece, to a scale fallen silent and one whose link is gone.
TEST_F(ScaleControlTest, EstadoDaBalancaAoLadoDosDigitos)
{
    const devtest::ScopedSetting silencio("scale_silent_timeout_ms", "400");
    ASSERT_TRUE(sim.start({"--tcp", "0", "--interval", "30", "--weight", "5", "--unstable"}));
    tcp(sim.tcpPort());
    ASSERT_TRUE(criar());
    const auto visto = [&] {
        return lblEstadoBalanca->isVisibleTo(&janela) ? lblEstadoBalanca->text() : QString();
    };
    const auto chega = [&](const char *texto) {
        return waitUntil([&] { return visto() == QString::fromUtf8(texto); });
    };
    EXPECT_EQ(visto(), QStringLiteral("○ Leitura desligada"));
    abrirPesagem();
    ASSERT_TRUE(chega("≈ Em movimento"));
    const QString emMovimento = lblEstadoBalanca->styleSheet();

    sim.send("12.345 stable");
    ASSERT_TRUE(waitUntil([&] { return !confirmados.empty(); }));
    // Recorded: the same piece is not offered again, and the operator is told why.
    ASSERT_TRUE(chega("⇧ Retire a peça"));
    sim.send("0 unstable");
    ASSERT_TRUE(chega("→0← Zero"));
    sim.send("1.5 unstable"); // under the 2 kg minimum
    ASSERT_TRUE(chega("▼ Abaixo do mínimo"));
    sim.send("9 stable");
    ASSERT_TRUE(waitUntil([&] { return confirmados.size() == 2; }));
    EXPECT_EQ(confirmados[1].pesoGravar, 8000);

    sim.send("silent");
    ASSERT_TRUE(chega("⚠ Balança sem sinal"));
    sim.send("7 unstable");
    ASSERT_TRUE(chega("≈ Em movimento"));
    EXPECT_EQ(lblEstadoBalanca->styleSheet(), emMovimento);
    sim.stop();
    ASSERT_TRUE(chega("✖ Sem comunicação"));
    EXPECT_NE(lblEstadoBalanca->styleSheet(), emMovimento) << "not the colour of motion";

    // The weighing closed: the scale is not read.
    estado.Pesando = false;
    b_Liga->setChecked(false);
    EXPECT_EQ(visto(), QStringLiteral("✖ Sem comunicação")) << "the link's trouble comes first";
}

const QString kSemComunicacao =
    QStringLiteral("Balança sem comunicação. Verifique o cabo e a conexão da balança.");

// A dropped link is no empty scale: nothing on display or on offer, and the operator is told,
// until the scale's frames come back.
TEST_F(ScaleControlTest, TcpQuedaDoEnlaceLimpaAOferta)
{
    automatica = false;
    ASSERT_TRUE(sim.start({"--tcp", "0", "--interval", "30", "--weight", "7.5"}));
    const int porta = sim.tcpPort();
    tcp(porta);
    ASSERT_TRUE(criar());
    EXPECT_FALSE(CheckBox1->isChecked());
    abrirPesagem();
    ASSERT_TRUE(waitUntil([&] { return Edit2->text() == u"6.500"; }));
    EXPECT_TRUE(B_Confirma->isEnabled());
    EXPECT_TRUE(confirmados.empty()); // the operator confirms
    EXPECT_EQ(situacao(), QString());

    sim.stop();
    ASSERT_TRUE(waitUntil([&] { return situacao() == kSemComunicacao; }));
    EXPECT_EQ(Edit2->text(), QString());
    EXPECT_EQ(Label8->text(), QString()) << "not 0.000: the scale is not empty, it is not heard";
    EXPECT_EQ(Label22->text(), QString());
    EXPECT_FALSE(B_Confirma->isEnabled());
    EXPECT_FALSE(estado.Nova_Pesagem);

    // The scale back on its port: the client reconnects, and frames bring the weight back.
    ASSERT_TRUE(sim.start({"--tcp", QString::number(porta), "--interval", "30", "--weight", "8"}));
    ASSERT_TRUE(waitUntil([&] { return Label8->text() == u"8.000"; }, 10000));
    EXPECT_EQ(situacao(), QString());
}

TEST_F(ScaleControlTest, SerialOfereceEQuedaDaPortaLimpaAOferta)
{
    automatica = false;
    devtest::PtyPair pty(env.tempRoot());
    ASSERT_TRUE(pty.start());
    ASSERT_TRUE(sim.start({"--serial", pty.end1(), "--interval", "30", "--weight", "7.5"}));
    serial(pty.end2());
    ASSERT_TRUE(criar());
    ASSERT_NE(balanca->ComPortBalanca(), nullptr);
    EXPECT_TRUE(balanca->ComPortBalanca()->connected());
    abrirPesagem();
    ASSERT_TRUE(waitUntil([&] { return Edit2->text() == u"6.500"; }));
    EXPECT_TRUE(B_Confirma->isEnabled());

    sim.stop();
    pty.stop();
    ASSERT_TRUE(waitUntil([&] { return situacao() == kSemComunicacao; }));
    EXPECT_EQ(Edit2->text(), QString());
    EXPECT_EQ(Label8->text(), QString());
    EXPECT_FALSE(B_Confirma->isEnabled());
    EXPECT_FALSE(estado.Nova_Pesagem);

    // The line back: the port reopens, and the message stays until the scale sends again.
    ASSERT_TRUE(pty.start());
    ASSERT_TRUE(waitUntil([&] { return balanca->ComPortBalanca()->connected(); }, 8000));
    EXPECT_EQ(situacao(), kSemComunicacao);
    ASSERT_TRUE(sim.start({"--serial", pty.end1(), "--interval", "30", "--weight", "8"}));
    ASSERT_TRUE(waitUntil([&] { return Label8->text() == u"8.000"; }));
    EXPECT_EQ(situacao(), QString());

    // Destroyed with the station, the scale's port is released.
    sim.stop();
    EXPECT_FALSE(devices::portaSerialExiste(pty.end2()));
    balanca.reset();
    EXPECT_TRUE(devices::portaSerialExiste(pty.end2()));
}

// Asking an on-demand scale closes the reading; the answer is still the weight confirmed. An
// answer that cannot be read is refused and confirms nothing, whatever was read before; so is
// a command that cannot be sent.
TEST_F(ScaleControlTest, SobDemandaARespostaEhOPesoConfirmado)
{
    devtest::PtyPair pty(env.tempRoot());
    ASSERT_TRUE(pty.start());
    ASSERT_TRUE(sim.start({"--serial", pty.end1(), "--on-demand", "5", "--weight", "3.2"}));
    serial(pty.end2());
    exec("UPDATE kolva_pcp.parametro_balanca_item SET protocolo_captura_peso = 1,"
         " comando_leitura_balanca = 5");
    ASSERT_TRUE(criar());
    EXPECT_TRUE(CheckBox1->isHidden());
    EXPECT_FALSE(CheckBox1->isChecked());
    EXPECT_FALSE(lblAguardandoPesagem->isHidden());
    EXPECT_TRUE(B_Confirma->isEnabled());
    abrirPesagem();

    for (const auto &[linha, esperado] :
         {std::pair{"3.2 stable", 2200}, std::pair{"4.1 unstable", 3100}}) {
        sim.send(linha);
        devtest::spin(50);
        const std::size_t antes = confirmados.size();
        estado.Peso_Gravar = 99999; // whatever was there before
        estado.Pesando = true;
        confirmar(B_Confirma); // F5: the scale is asked
        ASSERT_TRUE(waitUntil([&] { return confirmados.size() == antes + 1; }));
        const Confirmado &c = confirmados.back();
        EXPECT_EQ(c.sender, balanca->ComDataPacketBalanca());
        EXPECT_EQ(c.pesoGravar, esperado);
        EXPECT_EQ(c.edit2, station::textoPeso(esperado));
    }

    const QString ilegivel = QStringLiteral(
        "A resposta da balança não pôde ser lida. Nada foi gravado: peça o peso novamente.");
    for (const char *resposta :
         {"answer E-00.500\\r\\n", "answer E     OL\\r\\n", "answer lixo\\r\\n"}) {
        SCOPED_TRACE(resposta);
        sim.send(resposta);
        devtest::spin(50);
        recusas.clear();
        lblAguardandoPesagem->hide();
        confirmar(B_Confirma);
        ASSERT_TRUE(waitUntil([&] { return !recusas.isEmpty(); }));
        EXPECT_EQ(recusas, QStringList{ilegivel});
        EXPECT_EQ(confirmados.size(), 2u);
        EXPECT_EQ(estado.Peso_Gravar, 0);
        EXPECT_EQ(Edit2->text(), QString());
        // Ready to be asked again.
        EXPECT_TRUE(estado.Pesando);
        EXPECT_TRUE(B_Confirma->isEnabled());
        EXPECT_FALSE(lblAguardandoPesagem->isHidden());
    }

    // The line gone: the command cannot be sent, and the operator is told at once.
    sim.stop();
    pty.stop();
    ASSERT_TRUE(waitUntil([&] { return situacao() == kSemComunicacao; }));
    recusas.clear();
    confirmar(B_Confirma);
    EXPECT_EQ(recusas, QStringList{QStringLiteral(
                           "Não foi possível pedir o peso à balança: ela está sem comunicação.")});
    EXPECT_FALSE(balanca->aguardandoResposta());
    EXPECT_EQ(confirmados.size(), 2u);
}

TEST_F(ScaleControlTest, LeituraFixaPedeDuasLeiturasEstaveisIguais)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
    QPointer<QTcpSocket> par;
    QObject::connect(&servidor, &QTcpServer::newConnection,
                     [&] { par = servidor.nextPendingConnection(); });
    tcp(servidor.serverPort());
    exec("UPDATE kolva_pcp.balanca SET rotina = 'F';"
         "UPDATE kolva_pcp.parametro_balanca SET balanca = 'LIDER', inicio_string = 2,"
         " fim_string = 3, numero_decimais = 0");
    automatica = false;
    ASSERT_TRUE(criar());
    db::Query linha(db(), {QStringLiteral("SELECT * FROM kolva_pcp.parametro_balanca")});
    linha.open();
    balanca->setParametrosLeituraFixa(station::parametrosLeituraFixa(linha));
    abrirPesagem();
    ASSERT_TRUE(waitUntil([&] { return !par.isNull(); }));

    scalesim::Config formato;
    formato.format = scalesim::Format::Lider;
    // "12,345" read as 12.345: the row's decimal places stay 0.
    scalesim::ScaleProtocol lider(formato);
    const auto envia = [&](qint64 gramas, bool estavel) {
        lider.setWeight(gramas, estavel);
        par->write(lider.frame());
        par->flush();
        return waitUntil([&] { return Label8->text() == station::textoPeso(gramas); });
    };
    ASSERT_TRUE(envia(12345, true));
    EXPECT_TRUE(Edit2->text().isEmpty());
    ASSERT_TRUE(envia(12000, false)); // in motion: the comparison starts again
    ASSERT_TRUE(envia(12345, true));
    devtest::spin(50);
    EXPECT_TRUE(Edit2->text().isEmpty());
    EXPECT_FALSE(B_Confirma->isEnabled());
    lider.setWeight(12345, true);
    par->write(lider.frame());
    ASSERT_TRUE(waitUntil([&] { return Edit2->text() == u"11.345"; }));
    EXPECT_TRUE(B_Confirma->isEnabled());
    EXPECT_EQ(corLiquido(), weighing::corDoPeso(station::WeightColour::Green));
}

TEST_F(ScaleControlTest, FormaEntradaRecusaConfiguracaoQueFalta)
{
    struct Caso
    {
        int forma;
        const char *ajuste;
        const char *erro; // nullptr: the change goes on
    };
    const Caso casos[] = {
        {station::Balanca,
         "UPDATE kolva_pcp.parametro_balanca_item SET comunicacao = 'S', porta = NULL",
         "a porta da Balança"},
        {station::Manual, "", nullptr},
        {station::LeitorBalanca,
         "UPDATE kolva_pcp.parametro_balanca_item SET comunicacao = 'I', ip = NULL",
         "o IP da Balança"},
        {station::Leitor,
         "UPDATE kolva_pcp.parametro_balanca SET tipo_leitor = 'S', porta_leitor = NULL",
         "a porta do Leitor"},
        {station::Leitor, "UPDATE kolva_pcp.parametro_balanca SET tipo_leitor = 'L'", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.forma);
        if (*c.ajuste)
            exec(QString::fromUtf8(c.ajuste));
        erros.clear();
        estado.Nova_Pesagem = false;
        EXPECT_EQ(criar(c.forma), c.erro == nullptr);
        if (c.erro) {
            EXPECT_EQ(erros, QStringList{QStringLiteral("Terminal: EST-H2. É necessário "
                                                        "configurar %1 em Parâmetros de "
                                                        "Produção!!")
                                             .arg(QString::fromUtf8(c.erro))});
            EXPECT_FALSE(estado.Nova_Pesagem);
        } else {
            EXPECT_TRUE(erros.isEmpty());
            EXPECT_TRUE(estado.Nova_Pesagem);
            EXPECT_EQ(B_Confirma->isEnabled(), c.forma == station::Manual);
        }
        balanca.reset();
    }
}
