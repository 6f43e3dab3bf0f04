// The return screen's own devices, opened from a station configured with them: a label read by
// the serial reader on a pseudo-terminal, a stable weight from the scale simulator on TCP
// loopback confirming a return by itself, and an on-demand scale asked at F5 whose answer is
// the weight recorded.
#include "support/DeviceTestSupport.h"
#include "weighing/returns/ReturnScreenFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>

using devtest::waitUntil;
using namespace returntest;

namespace {

// Runs the return screen against simulated devices. Each test starts its devices and writes their
// parameters to the database before naTelaDeRetorno opens the screen and passes it to the lambda.
// On the pseudo-terminal the test or the simulator holds end1 and the screen is configured with
// end2. Device data arrives in its own time, so results are polled with waitUntil; retornos()
// gives "-" until a return is recorded.
class ReturnDevices : public ReturnScreen
{
protected:
    void SetUp() override
    {
        ReturnScreen::SetUp();
        // A fatal GoogleTest assertion leaves only the function it is in, so a failed base setup
        // still returns here and must stop before erp is used.
        if (HasFatalFailure())
            return;
        erp->genericScaleFrames();
    }
    void TearDown() override
    {
        sim.stop();
        ReturnScreen::TearDown();
    }
    // Adds the scale as a network item and then turns it into a serial one. The UPDATE has no
    // WHERE, so it changes every scale item in the table.
    void balancaSerial(const QString &porta)
    {
        erp->scaleItem(estacaoBalanca, QStringLiteral("127.0.0.1"), 1);
        exec(QString("UPDATE kolva_pcp.parametro_balanca_item SET comunicacao = 'S', ip = NULL,"
                     " ip_porta = NULL, porta = '%1'")
                 .arg(porta));
    }

    // Must stay declared before pty, whose initialiser uses its temporary folder: members are
    // built in declaration order.
    devtest::DeviceEnvironment env;
    devtest::PtyPair pty{env.tempRoot()};
    devtest::SimulatorProcess sim;
};

} // namespace

TEST_F(ReturnDevices, ALabelFromTheSerialReaderReadsTheBox)
{
    ASSERT_TRUE(pty.start());
    exec(QString("UPDATE kolva_pcp.parametro_balanca SET tipo_leitor = 'S', porta_leitor = '%1',"
                 " string_fim_leitor = chr(13), bits_segundos_leitor = 9600,"
                 " bits_dados_leitor = 8, bits_parada_leitor = 1")
             .arg(pty.end2()));
    naTelaDeRetorno([&](TF_PesagemDesossaRetorno *t) {
        EXPECT_FALSE(t->chkManual->isChecked()) << "a serial reader reads";
        t->btnAbrirPesagem->click();
        QFile leitor(pty.end1());
        ASSERT_TRUE(leitor.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        // The carriage return is the end mark configured above as chr(13). The code already has a
        // label's 16 characters.
        leitor.write("R000000000000123\r");
        leitor.close();
        ASSERT_TRUE(waitUntil([&] { return t->txtPesoEtiqueta->text() == "20.000"; }));
        EXPECT_EQ(t->edtManualID->text(), "R000000000000123");
        EXPECT_TRUE(t->balanca.Pesando) << "the scale is read for this box";
    });
}

TEST_F(ReturnDevices, AStableWeightOnTheTcpScaleConfirmsAReturnByItself)
{
    // Port 0 lets the system pick a free port, so the simulator must be running before tcpPort()
    // is written to the scale's parameters.
    ASSERT_TRUE(sim.start({"--tcp", "0", "--interval", "30", "--weight", "0"}));
    erp->scaleItem(estacaoBalanca, QStringLiteral("127.0.0.1"), sim.tcpPort());
    naTelaDeRetorno([&](TF_PesagemDesossaRetorno *t) {
        t->btnAbrirPesagem->click();
        t->edtTara->setText("0.500");
        ASSERT_TRUE(t->chkPesagemAuto->isEnabled());
        t->chkPesagemAuto->setChecked(true);
        leCaixa(t, "123");
        sim.send("12.5 stable");
        ASSERT_TRUE(waitUntil([&] { return retornos() != "-"; }, 15000));
    });
    // 12.5 on the scale less the 0.500 tare gives 12.000.
    EXPECT_EQ(retornos(), "12.000/12.000");
    esperaEtiquetas();
    EXPECT_EQ(capture.labels(1).size(), 1);
}

TEST_F(ReturnDevices, AnOnDemandScaleIsAskedAtF5AndItsAnswerIsRecorded)
{
    ASSERT_TRUE(pty.start());
    // The 5 given to the simulator must match comando_leitura_balanca below.
    ASSERT_TRUE(sim.start({"--serial", pty.end1(), "--on-demand", "5", "--weight", "3.2"}));
    balancaSerial(pty.end2());
    exec("UPDATE kolva_pcp.parametro_balanca_item SET protocolo_captura_peso = 1,"
         " comando_leitura_balanca = 5");
    QString fechada;
    naTelaDeRetorno([&](TF_PesagemDesossaRetorno *t) {
        EXPECT_FALSE(t->chkPesagemAuto->isEnabled());
        ASSERT_TRUE(t->btnConfirma->isEnabled()) << "F5 asks an on-demand scale";
        // The first F5 comes before the weighing is opened: it must only bring up a message, and
        // nothing may be recorded.
        respondePadrao(&fechada);
        t->FormKeyDown(Qt::Key_F5, Qt::NoModifier);
        EXPECT_EQ(retornos(), "-");

        t->btnAbrirPesagem->click();
        t->edtTara->setText("0.500");
        leCaixa(t, "123");
        t->FormKeyDown(Qt::Key_F5, Qt::NoModifier);
        ASSERT_TRUE(waitUntil([&] { return retornos() != "-"; }, 15000));
    });
    EXPECT_EQ(fechada, "É Necessário abrir a pesagem!");
    // 3.2 from the scale less the 0.500 tare gives 2.700.
    EXPECT_EQ(retornos(), "2.700/2.700");
}
