// The station with its scale: the scale simulator on TCP loopback and on a socat pseudo-terminal
// configured as the station's scale rows, F1 opening and closing the reading, the weight offered
// and confirmed, the fixed routine's two readings, manual weighing, the entry-mode checks and the
// port released when the station goes.
#include "support/DeviceTestSupport.h"
#include "support/StationFixture.h"

#include "devices/Rotinas.h"
#include "scale-sim/ScaleProtocol.h"
#include "support/ModalHelpers.h"
#include "weighing/scale/ScaleReading.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolButton>
#include <clocale>
#include <string>

using devtest::waitUntil;
using namespace boardtest;
using namespace weighing;

namespace {

// The operator's regional settings write decimals with ",", for as long as it lives.
class LocalePortugues
{
public:
    LocalePortugues() : m_c(std::setlocale(LC_NUMERIC, nullptr))
    {
        std::setlocale(LC_NUMERIC, "pt_BR.UTF-8"); // may be missing; QLocale still applies
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    ~LocalePortugues()
    {
        QLocale::setDefault(m_antes);
        std::setlocale(LC_NUMERIC, m_c.c_str());
    }

private:
    QLocale m_antes;
    std::string m_c;
};

class StationScale : public StationScreen
{
protected:
    void SetUp() override
    {
        StationScreen::SetUp();
        linhaEOperador("B");
        // Generic frames "<E|O><weight in 7>\r\n", read from position 2, cut at the LF.
        exec("UPDATE kolva_pcp.parametro_balanca SET caracter_estab = 'E', posicoes_estab = 1,"
             " posicoes_peso = 2, tamanho_string = 7, numero_decimais = 3,"
             " utiliza_estabilizacao_balanca = 1, quantidade_verificacao_peso = 0,"
             " inicio_string = 0, fim_string = 10, bits_segundos = 9600, bits_dados = 8,"
             " bits_parada = 1, paridade = 'Nenhum', controle_fluxo = 'Nenhum'");
    }
    void TearDown() override
    {
        estacao.reset();
        sim.stop();
        StationScreen::TearDown();
    }

    void operador(bool automatica, bool leitor = false)
    {
        exec(QString("UPDATE kolva_rh.funcionario SET permitir_pesagem_desossa_aut = %1,"
                     " pesagem_desossa_leitor = %2")
                 .arg(automatica ? 1 : 0)
                 .arg(leitor ? 1 : 0));
    }
    void tcp(int porta) { erp->scaleItem(estacaoBalanca, QStringLiteral("127.0.0.1"), porta); }
    void serial(const QString &porta)
    {
        erp->scaleItem(estacaoBalanca, QStringLiteral("127.0.0.1"), 1);
        exec(QString("UPDATE kolva_pcp.parametro_balanca_item SET comunicacao = 'S', ip = NULL,"
                     " ip_porta = NULL, porta = '%1'")
                 .arg(porta));
    }

    // The station on a new order in mode "Balança", its confirmation recording what it got as
    // the confirmation does: the next weight must be a new weighing.
    TF_PesagemDesossaDetalhe &abreNaBalanca()
    {
        TF_PesagemDesossaDetalhe &e = abre(novaOrdem());
        EXPECT_EQ(e.estado.formaEntrada, station::Balanca);
        e.confirmar = [this](QObject *sender) {
            confirmados.push_back({sender, estacao->estado.Peso_Gravar, estacao->Edit2->text()});
            estacao->estado.Nova_Pesagem = false;
        };
        return e;
    }
    // F1 as the operator presses it, with F1 enabled as a valid lot leaves it.
    void f1()
    {
        estacao->SpeedButton10->setEnabled(true);
        tecla(Qt::Key_F1);
    }
    QColor corLiquido() const { return estacao->Label22->palette().color(QPalette::WindowText); }

    struct Confirmado
    {
        QObject *sender;
        qint64 pesoGravar;
        QString edit2;
    };
    devtest::DeviceEnvironment env;
    devtest::SimulatorProcess sim;
    std::vector<Confirmado> confirmados;
};

} // namespace

TEST_F(StationScale, TcpScaleOffersAndConfirmsEachPieceOnceUntilF1Closes)
{
    operador(true);
    ASSERT_TRUE(sim.start({"--tcp", "0", "--interval", "30", "--weight", "5", "--unstable"}));
    tcp(sim.tcpPort());
    TF_PesagemDesossaDetalhe &e = abreNaBalanca();
    EXPECT_FALSE(e.CheckBox1->isHidden());
    EXPECT_TRUE(e.CheckBox1->isChecked());
    EXPECT_EQ(e.Label19->text(), "-3.300"); // the trolley tare of the show
    devtest::spin(150);
    EXPECT_EQ(e.Label8->text(), "0.0") << "nothing is shown before F1 opens the weighing";

    f1();
    ASSERT_TRUE(e.b_Liga->isChecked());
    ASSERT_TRUE(waitUntil([&] { return e.Label8->text() == u"5.000"; }));
    EXPECT_EQ(e.Label22->text(), "1.700");
    EXPECT_EQ(corLiquido(), corDoPeso(station::WeightColour::Yellow));
    EXPECT_TRUE(confirmados.empty());

    sim.send("15.5 stable");
    ASSERT_TRUE(waitUntil([&] { return !confirmados.empty(); }));
    EXPECT_EQ(confirmados[0].sender, e.B_Confirma);
    EXPECT_EQ(confirmados[0].pesoGravar, 12200);
    EXPECT_EQ(confirmados[0].edit2, "12.200");
    EXPECT_EQ(e.B_Confirma->text(), "F5 - &Confirma");
    EXPECT_EQ(e.Label22->text(), "12.200");
    EXPECT_EQ(corLiquido(), corDoPeso(station::WeightColour::Green));

    // The same piece stays on the scale: it is not offered again.
    devtest::spin(300);
    EXPECT_EQ(confirmados.size(), 1u);
    EXPECT_FALSE(e.B_Confirma->isEnabled());
    // A net of 1 kg or less empties the scale; the next stable weight is a new piece.
    sim.send("4 unstable");
    ASSERT_TRUE(waitUntil([&] { return e.estado.Nova_Pesagem; }));
    EXPECT_EQ(e.Label22->text(), "0.700");
    sim.send("15.5 stable");
    ASSERT_TRUE(waitUntil([&] { return confirmados.size() == 2; }));

    // F1 closes: the switch shows minus the tare and nothing more is offered.
    sim.send("4 unstable");
    ASSERT_TRUE(waitUntil([&] { return e.estado.Nova_Pesagem; }));
    f1();
    EXPECT_FALSE(e.b_Liga->isChecked());
    EXPECT_EQ(e.SpeedButton10->text(), "F1-&Abrir");
    EXPECT_EQ(e.Edit2->text(), "-3.300");
    EXPECT_EQ(e.Label8->text(), "0.000");
    EXPECT_FALSE(e.B_Confirma->isEnabled());
    sim.send("20 stable");
    devtest::spin(300);
    EXPECT_EQ(confirmados.size(), 2u);
    EXPECT_EQ(e.Edit2->text(), "-3.300");
}

// Under the operator's Portuguese settings a serial scale still reads "12.345" as kilograms;
// the operator confirms with F5, and the station's port is free once the station is gone.
TEST_F(StationScale, SerialScaleUnderPortugueseLocaleOffersForF5AndIsReleased)
{
    const LocalePortugues pt;
    operador(false);
    devtest::PtyPair pty(env.tempRoot());
    ASSERT_TRUE(pty.start());
    ASSERT_TRUE(sim.start({"--serial", pty.end1(), "--interval", "30", "--weight", "12.345"}));
    serial(pty.end2());
    TF_PesagemDesossaDetalhe &e = abreNaBalanca();
    EXPECT_TRUE(e.CheckBox1->isHidden());
    EXPECT_FALSE(e.CheckBox1->isChecked());
    ASSERT_NE(e.balanca->ComPortBalanca(), nullptr);
    EXPECT_TRUE(e.balanca->ComPortBalanca()->connected());

    f1();
    ASSERT_TRUE(waitUntil([&] { return e.Edit2->text() == u"9.045"; }));
    EXPECT_EQ(e.Label8->text(), "12.345");
    EXPECT_TRUE(e.B_Confirma->isEnabled());
    devtest::spin(100);
    EXPECT_TRUE(confirmados.empty()) << "without automatic weighing the operator confirms";
    tecla(Qt::Key_F5);
    ASSERT_EQ(confirmados.size(), 1u);
    EXPECT_EQ(confirmados[0].sender, e.B_Confirma);
    EXPECT_EQ(confirmados[0].pesoGravar, 9045);

    EXPECT_FALSE(devices::portaSerialExiste(pty.end2()));
    estacao.reset();
    EXPECT_TRUE(devices::portaSerialExiste(pty.end2()));
}

// The fixed routine takes its frame format from the board's row of the station.
TEST_F(StationScale, FixedRoutineNeedsTwoEqualStableFrames)
{
    operador(false);
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost, 0));
    QPointer<QTcpSocket> par;
    QObject::connect(&servidor, &QTcpServer::newConnection,
                     [&] { par = servidor.nextPendingConnection(); });
    tcp(servidor.serverPort());
    exec("UPDATE kolva_pcp.balanca SET rotina = 'F';"
         "UPDATE kolva_pcp.parametro_balanca SET balanca = 'LIDER', inicio_string = 2,"
         " fim_string = 3, numero_decimais = 0");
    TF_PesagemDesossaDetalhe &e = abreNaBalanca();
    f1();
    ASSERT_TRUE(waitUntil([&] { return !par.isNull(); }));

    scalesim::Config formato;
    formato.format = scalesim::Format::Lider;
    scalesim::ScaleProtocol lider(formato);
    const auto envia = [&](qint64 gramas, bool estavel) {
        lider.setWeight(gramas, estavel);
        par->write(lider.frame());
        par->flush();
        return waitUntil([&] { return e.Label8->text() == station::textoPeso(gramas); });
    };
    ASSERT_TRUE(envia(15500, true));
    ASSERT_TRUE(envia(14000, false)); // in motion: the comparison starts again
    ASSERT_TRUE(envia(15500, true));
    devtest::spin(50);
    EXPECT_FALSE(e.B_Confirma->isEnabled());
    EXPECT_NE(e.Edit2->text(), "12.200");
    lider.setWeight(15500, true);
    par->write(lider.frame());
    ASSERT_TRUE(waitUntil([&] { return e.Edit2->text() == u"12.200"; }));
    EXPECT_TRUE(e.B_Confirma->isEnabled());
}

// Manual weighing turns the scale off and takes the typed weight; unticked, the scale reads.
TEST_F(StationScale, ManualWeighingTypesTheWeightAndConfirmsOnLeavingIt)
{
    operador(false, true);
    ASSERT_TRUE(sim.start({"--tcp", "0", "--interval", "30", "--weight", "9"}));
    tcp(sim.tcpPort());
    TF_PesagemDesossaDetalhe &e = abreNaBalanca();
    f1();
    ASSERT_TRUE(waitUntil([&] { return e.Edit2->text() == u"5.700"; }));
    confirmados.clear();

    e.ChkPesagemManual->show();
    e.ChkPesagemManual->click();
    EXPECT_FALSE(e.b_Liga->isChecked());
    EXPECT_FALSE(e.estado.Pesando);
    EXPECT_FALSE(e.Edit2->isReadOnly());
    EXPECT_TRUE(e.B_Confirma->isEnabled());
    EXPECT_TRUE(e.Panel9->isHidden());

    e.Edit2->setFocus();
    e.Edit2->setText("2.500");
    e.Edit3->setFocus();
    ASSERT_EQ(confirmados.size(), 1u);
    EXPECT_EQ(confirmados[0].sender, e.Edit2);
    // The stand-in confirmation records nothing (PermiteGravar stays false): the tare returns.
    EXPECT_EQ(e.Edit2->text(), "-3.300");
    EXPECT_FALSE(e.Edit2->isReadOnly());

    e.ChkPesagemManual->click();
    EXPECT_TRUE(e.b_Liga->isChecked());
    EXPECT_TRUE(e.estado.Pesando);
    EXPECT_TRUE(e.Edit2->isReadOnly());
    EXPECT_FALSE(e.Panel9->isHidden());
}

TEST_F(StationScale, EntryModeRefusesAStationWithoutAScalePort)
{
    serial(QString());
    exec("UPDATE kolva_pcp.parametro_balanca_item SET porta = NULL");
    const QString esperado = QStringLiteral("Terminal: ESTACAO-TESTE1. É necessário configurar a"
                                            " porta da Balança em Parâmetros de Produção!!");
    QString texto;
    respondeMensagem(&texto);
    TF_PesagemDesossaDetalhe &e = abre(novaOrdem());
    EXPECT_EQ(texto, esperado);

    e.rbManual->click();
    EXPECT_EQ(e.estado.formaEntrada, station::Manual);
    texto.clear();
    respondeMensagem(&texto);
    e.rbBalanca->click();
    EXPECT_EQ(texto, esperado);
    EXPECT_EQ(e.estado.formaEntrada, station::Manual) << "a refused change keeps the mode";
    EXPECT_TRUE(e.rbManual->isChecked());
}
