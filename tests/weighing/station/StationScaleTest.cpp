// The station with its scale: the scale simulator on TCP loopback and on a socat pseudo-terminal
// configured as the station's scale rows, F1 opening and closing the reading, the weight offered
// and confirmed, the fixed routine's two readings, manual weighing, the entry-mode checks, the
// port released when the station goes; and, through the real confirmation on the real server,
// the frames that must and must not become a weighing, and a scale that falls silent.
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
#include <optional>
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
        erp->genericScaleFrames();
    }
    void TearDown() override
    {
        estacao.reset();
        sim.stop();
        StationScreen::TearDown();
    }
    // The station on a new order with its own confirmation, F1 open on the product.
    TF_PesagemDesossaDetalhe &abrePesando(qint64 *ordem)
    {
        *ordem = novaOrdem();
        exec("UPDATE kolva_pcp.ordem_producao SET sobra = 1"); // any product will do
        TF_PesagemDesossaDetalhe &e = abre(*ordem);
        e.Edit3->setText(QString::number(produto.code));
        f1();
        return e;
    }
    qint64 pesagens(qint64 ordem)
    {
        return scalar(QString("SELECT count(*) FROM kolva_pec.pesagem_desossa"
                              " WHERE id_ordem_producao = %1")
                          .arg(ordem))
            .toLongLong();
    }
    QString situacao() const
    {
        return estacao->lblScaleStatus->isVisibleTo(estacao.get()) ? estacao->lblScaleStatus->text()
                                                                   : QString();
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
    EXPECT_EQ(e.Label8->text(), "0.000") << "nothing is shown before F1 opens the weighing";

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

namespace {

// One row of the table below. The simulator starts silent and sends only what the steps say:
// "raw <bytes>" (with "\\|" where the bytes go out as two reads), "answer <bytes>" (what the next
// read commands get; "answer" alone: no answer), or the operator's F5 with what it must lead to.
struct FramesRow
{
    const char *name;
    bool serial;          // a pseudo-terminal; else TCP loopback
    const char *settings; // the scale's frame settings besides "<E|O><weight in 7>\r\n"
    std::vector<const char *> steps;
    const char *marker; // a frame in motion of 5 kg, read after the others; nullptr on demand
    int recorded;       // rows that end in PESAGEM_DESOSSA
};

const char *const kSobDemanda = "UPDATE kolva_pcp.parametro_balanca_item"
                                " SET protocolo_captura_peso = 1, comando_leitura_balanca = 5";
// The operator asks an on-demand scale; the answer is recorded, refused as unreadable, or never
// comes.
const char *const kF5Grava = "F5 records";
const char *const kF5Ilegivel = "F5 unreadable";
const char *const kF5SemResposta = "F5 unanswered";

// 21.300 kg less the 3.300 kg trolley tare is 18.000 kg net, within the product's limits.
const FramesRow kFramesRows[] = {
    {"StableFrameIsRecordedOnce",
     false,
     "",
     {"raw E 21.300\\r\\n", "raw E 21.300\\r\\n"},
     "raw O  5.000\\r\\n",
     1},
    // A sign makes the field unreadable: it never reads as the weight before it, stable.
    {"SignedFieldAfterAMovingWeight",
     true,
     "",
     {"raw O 21.300\\r\\n", "raw E-21.300\\r\\n"},
     "raw O  5.000\\r\\n",
     0},
    // Overload marks are no repeats of the weight before them.
    {"OverloadMarksAreNoRepeats",
     false,
     "UPDATE kolva_pcp.parametro_balanca SET utiliza_estabilizacao_balanca = 0,"
     " quantidade_verificacao_peso = 3",
     {"raw O 21.300\\r\\nO     OL\\r\\nO     OL\\r\\nO     OL\\r\\n"},
     "raw O  5.000\\r\\n",
     0},
    // A frame cut over two reads is one frame: not 0.021 kg and a lost tail.
    {"FrameWithStartAndLengthCutOverTwoReads",
     true,
     "UPDATE kolva_pcp.parametro_balanca SET inicio_string = 2, fim_string = 0,"
     " posicoes_estab = 2, posicoes_peso = 3;"
     "UPDATE kolva_pcp.parametro_balanca_item SET tamanho_buffer = 11",
     {"raw \\x02E 21.\\|300\\r\\n"},
     "raw \\x02O  5.000\\r\\n",
     1},
    {"FrameWithoutStartOrStopCutOverTwoReads",
     false,
     "UPDATE kolva_pcp.parametro_balanca SET fim_string = 0",
     {"raw E 21.\\|300\\r\\n"},
     "raw O  5.000\\r\\n",
     1},
    // After an answer of 21.300 kg, unreadable answers record nothing: never the old weight.
    {"UnreadableAnswersAfterAGoodOne",
     true,
     kSobDemanda,
     {"answer E 21.300\\r\\n", kF5Grava, "answer E-00.500\\r\\n", kF5Ilegivel,
      "answer E     OL\\r\\n", kF5Ilegivel, "answer lixo\\r\\n", kF5Ilegivel},
     nullptr,
     1},
    // On TCP the command is sent too; a scale that does not answer is told.
    {"OnDemandOverTcpAndNoAnswer",
     false,
     kSobDemanda,
     {"answer E 21.300\\r\\n", kF5Grava, "answer", kF5SemResposta},
     nullptr,
     1},
};

} // namespace

TEST_F(StationScale, FramesAndStability)
{
    operador(true); // a stable new weight is recorded by itself
    // Frames without a stop string end at a silence long enough for two reads of one frame.
    const devtest::ScopedSetting lacuna("scale_silence_gap_ms", "1000");
    const devtest::ScopedSetting silencio("scale_silent_timeout_ms", "0");
    const devtest::ScopedSetting resposta("scale_answer_timeout_ms", "10000");
    const QString ilegivel = QStringLiteral(
        "A resposta da balança não pôde ser lida. Nada foi gravado: peça o peso novamente.");
    const QString semResposta = QStringLiteral(
        "A balança não respondeu ao pedido de peso. Nada foi gravado: peça o peso novamente.");
    for (const FramesRow &r : kFramesRows) {
        SCOPED_TRACE(r.name);
        exec("DELETE FROM kolva_pcp.parametro_balanca_item");
        exec("UPDATE kolva_pcp.parametro_balanca SET inicio_string = 0, fim_string = 10,"
             " posicoes_estab = 1, posicoes_peso = 2, utiliza_estabilizacao_balanca = 1,"
             " quantidade_verificacao_peso = 0");
        devtest::PtyPair pty(env.tempRoot());
        QStringList args{"--silent", "--weight", "0"};
        if (*r.settings && r.settings == kSobDemanda)
            args = QStringList{"--on-demand", "5", "--weight", "0"};
        if (r.serial) {
            ASSERT_TRUE(pty.start());
            ASSERT_TRUE(sim.start(args + QStringList{"--serial", pty.end1()}));
            serial(pty.end2());
        } else {
            ASSERT_TRUE(sim.start(args + QStringList{"--tcp", "0"}));
            tcp(sim.tcpPort());
        }
        if (*r.settings)
            exec(r.settings);
        qint64 ordem = 0;
        TF_PesagemDesossaDetalhe &e = abrePesando(&ordem);
        ASSERT_EQ(e.SpeedButton10->text(), "F1-E&ncerrar");

        int gravadas = 0;
        for (const char *passo : r.steps) {
            SCOPED_TRACE(passo);
            const QString p = QString::fromLatin1(passo);
            if (!p.startsWith("F5")) {
                sim.send(p);
                devtest::spin(30); // taken in before the next step
                continue;
            }
            QString texto;
            if (p == kF5Grava) {
                ++gravadas;
            } else {
                respondeMensagemGrande(&texto);
            }
            std::optional<devtest::ScopedSetting> curta; // no answer is awaited for long
            if (p == kF5SemResposta)
                curta.emplace("scale_answer_timeout_ms", "300");
            tecla(Qt::Key_F5);
            if (p == kF5Grava) {
                ASSERT_TRUE(waitUntil([&] { return pesagens(ordem) == gravadas; }, 15000));
            } else {
                ASSERT_TRUE(waitUntil([&] { return !texto.isEmpty(); }, 15000));
                EXPECT_EQ(texto, p == kF5Ilegivel ? ilegivel : semResposta);
                EXPECT_TRUE(e.B_Confirma->isEnabled()) << "the scale may be asked again";
                EXPECT_FALSE(e.lblAguardandoPesagem->isHidden());
            }
        }
        if (r.recorded > 0) {
            ASSERT_TRUE(waitUntil([&] { return pesagens(ordem) == r.recorded; }, 15000));
        }
        if (r.marker) {
            sim.send(QString::fromLatin1(r.marker));
            ASSERT_TRUE(waitUntil([&] { return e.Label8->text() == u"5.000"; }));
        }
        EXPECT_EQ(pesagens(ordem), r.recorded) << "every frame before the marker was read";
        if (r.recorded > 0) {
            EXPECT_EQ(scalar(QString("SELECT string_agg(peso::text, ' ')"
                                     " FROM kolva_pec.pesagem_desossa WHERE id_ordem_producao = %1")
                                 .arg(ordem))
                          .toString(),
                      "18.000");
        }
        estacao.reset();
        sim.stop();
    }
}

// A scale switched off behind its converter leaves the link up: no frames for a while clears
// the offer and says so; frames bring the weight back, and the piece left on the scale is no new
// weighing until the scale has been emptied.
TEST_F(StationScale, SilentScaleClearsTheOfferUntilItSendsAgain)
{
    const devtest::ScopedSetting silencio("scale_silent_timeout_ms", "500");
    const QString silenciosa =
        QStringLiteral("A balança não está enviando pesos. Verifique se ela está ligada.");
    operador(false);
    ASSERT_TRUE(sim.start({"--tcp", "0", "--interval", "30", "--weight", "21.3"}));
    tcp(sim.tcpPort());
    qint64 ordem = 0;
    TF_PesagemDesossaDetalhe &e = abrePesando(&ordem);
    ASSERT_TRUE(waitUntil([&] { return e.Edit2->text() == u"18.000"; }));
    EXPECT_TRUE(e.B_Confirma->isEnabled());
    EXPECT_EQ(situacao(), QString());

    sim.send("silent");
    ASSERT_TRUE(waitUntil([&] { return situacao() == silenciosa; }));
    EXPECT_EQ(e.Edit2->text(), QString());
    EXPECT_EQ(e.Label8->text(), QString());
    EXPECT_FALSE(e.B_Confirma->isEnabled());
    EXPECT_FALSE(e.estado.Nova_Pesagem);
    tecla(Qt::Key_F5);
    EXPECT_EQ(pesagens(ordem), 0);

    sim.send("21.3 stable");
    ASSERT_TRUE(waitUntil([&] { return e.Label8->text() == u"21.300"; }));
    EXPECT_EQ(situacao(), QString());
    devtest::spin(100);
    EXPECT_EQ(e.Edit2->text(), QString()) << "the same piece is not offered again";
    sim.send("3 unstable");
    ASSERT_TRUE(waitUntil([&] { return e.estado.Nova_Pesagem; }));
    sim.send("21.3 stable");
    ASSERT_TRUE(waitUntil([&] { return e.Edit2->text() == u"18.000"; }));
    tecla(Qt::Key_F5);
    EXPECT_EQ(pesagens(ordem), 1);
}
