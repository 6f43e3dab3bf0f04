// The station's confirmation on screen (offscreen) against the real server, opened from a real
// board: a typed weight recorded with its columns, a hook rack split over its pieces, a scale
// weighing that is not new, an out-of-limit weight, a concluded plan table, a destination label
// whose layout is inactive and a printing error that undoes every piece. The station works on an
// operator's login, with exactly the rights of the plant's operators.
#include "forms/AlarmPlayer.h"
#include "forms/FormParts.h"
#include "forms/TF_Mensagem.h"
#include "forms/TF_MensagensPesagemDesossa.h"
#include "labels/PortDialogs.h"
#include "shared/Guard.h"
#include "support/DestinationFixture.h"
#include "support/ModalHelpers.h"
#include "support/PlantFixture.h"
#include "weighing/board/TF_PesagemDesossa.h"
#include "weighing/station/TF_PesagemDesossaDetalhe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

using namespace boardtest;
using namespace weighing;

class StationConfirm : public PlantTest
{
protected:
    void SetUp() override
    {
        qputenv("ClientName", "Estacao-Teste1");
        PlantTest::SetUp();
        shared::setExceptionHandler([this](const std::exception &e) { erros.append(e.what()); });
        tabela = erp->planTable(linha);
        ordem = erp->order(empresa, tabela, produto);
        // A leftover order takes any product; the family check has its own tests.
        exec("UPDATE kolva_pcp.ordem_producao SET sobra = 1");
        criaPapeisDeLiberacao();
        acessoDoLogin(operador);
        login = connectAs(operador, senhaOperador);
    }
    void TearDown() override
    {
        estacao.reset();
        board.reset();
        login.reset();
        shared::setExceptionHandler({});
        qunsetenv("ClientName");
        EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
        PlantTest::TearDown();
    }

    // The station opened on the order in the given default entry mode, the product typed.
    TF_PesagemDesossaDetalhe &abre(const QString &forma)
    {
        exec(QString("UPDATE kolva_pcp.linha_producao SET forma_entrada_padrao = '%1'").arg(forma));
        exec(QString("INSERT INTO kolva_rh.funcionario (id_funcionario, nome, username,"
                     " permite_pesagem_desossa_manual, pesagem_desossa_manual)"
                     " VALUES (1, 'Operador', '%1', 1, 1)")
                 .arg(operador));
        board = std::make_unique<TF_PesagemDesossa>(*login);
        board->show();
        QApplication::processEvents();
        estacao = std::make_unique<TF_PesagemDesossaDetalhe>(*board);
        estacao->show();
        QApplication::processEvents();
        estacao->Edit3->setText(QString::number(produto.code));
        return *estacao;
    }
    // Manual entry opened with F1 and the weight typed.
    TF_PesagemDesossaDetalhe &manual(const QString &peso)
    {
        TF_PesagemDesossaDetalhe &e = abre("M");
        e.SpeedButton10->setEnabled(true);
        e.SpeedButton10->click();
        e.Edit2->setText(peso);
        return e;
    }
    // A new stable weight offered by the scale.
    TF_PesagemDesossaDetalhe &balanca(qint64 gramas, bool nova = true)
    {
        TF_PesagemDesossaDetalhe &e = abre("B");
        e.estado.Peso_Gravar = gramas;
        e.estado.Nova_Pesagem = nova;
        e.B_Confirma->setEnabled(true);
        return e;
    }
    // A destination of the order's sales that prints its label with a layout.
    void destinoComEtiqueta(bool layoutAtivo)
    {
        erp::DestinationFixture destinos(*erp);
        erp::DestinationSpec spec;
        spec.sigla = "UE";
        spec.imprimeEtiqueta = true;
        spec.layout = destinos.layout(layoutAtivo);
        destinos.vende(empresa, tabela, destinos.destino(spec));
    }
    // The text and font size of the next large message box, answered with OK.
    void respondeMensagemGrande(QString *texto, int *tamanho = nullptr)
    {
        quandoModal([=](QWidget *w) {
            auto *m = qobject_cast<forms::TF_Mensagem *>(w);
            ASSERT_NE(m, nullptr) << w->objectName().toStdString();
            *texto = m->Panel1->caption();
            if (tamanho)
                *tamanho = m->Panel1->font().pointSize();
            m->SpeedButton1->click();
        });
    }
    qint64 pesagens()
    {
        return scalar("SELECT count(*) FROM kolva_pec.pesagem_desossa").toLongLong();
    }

    QStringList erros;
    qint64 tabela = 0, ordem = 0;
    std::unique_ptr<db::Database> login; // the operator's session, the station's connection
    std::unique_ptr<TF_PesagemDesossa> board;
    std::unique_ptr<TF_PesagemDesossaDetalhe> estacao;
};

TEST_F(StationConfirm, ATypedWeightIsRecordedWithItsColumnsAndTheListFollows)
{
    TF_PesagemDesossaDetalhe &e = manual("12.345");
    e.B_Confirma->click();

    ASSERT_EQ(pesagens(), 1);
    const QString linha =
        scalar(QString("SELECT concat_ws('|', numero, peso, forma_entrada, usuario = '%1',"
                       " nome_terminal, tara_carretilha, tara_gancheira, tara_balancim,"
                       " id_ordem_producao) FROM kolva_pec.pesagem_desossa")
                   .arg(operador))
            .toString();
    EXPECT_EQ(linha,
              QString("1|12.345|M|t|%1|3.300|0.000|0.000|%2").arg(board->NomeTerminal).arg(ordem));
    EXPECT_EQ(e.DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(e.Edit1->text(), "2") << "the next piece number";
    EXPECT_TRUE(e.Label28->isVisibleTo(&e));
    EXPECT_EQ(e.Label28->text(), "Peso Confirmado!");
    EXPECT_EQ(e.estado.Peso_Gravar, 0);
    EXPECT_TRUE(e.estado.Nova_Pesagem);
    EXPECT_TRUE(e.B_Confirma->isEnabled());
    EXPECT_FALSE(e.estado.v_erro);
    EXPECT_EQ(scalar(QString("SELECT situacao FROM kolva_pcp.ordem_producao"
                             " WHERE id_ordem_producao = %1")
                         .arg(ordem))
                  .toString(),
              "P")
        << "weight remains: the order goes into production";
}

// From the typed weight to the committed weighing with the list and totals refreshed, a station
// waits on the server at most 8 times: each wait is the link's latency again on a busy line.
TEST_F(StationConfirm, ATypedWeightReachesTheRefreshedListInEightRoundTripsOrFewer)
{
    TF_PesagemDesossaDetalhe &e = manual("12.345");
    e.B_Confirma->click(); // the first confirmation may read what the station then keeps
    ASSERT_EQ(pesagens(), 1);

    e.Edit2->setText("7.5");
    const quint64 antes = login->roundTrips();
    e.B_Confirma->click();
    QApplication::processEvents();
    const quint64 idas = login->roundTrips() - antes;

    ASSERT_EQ(pesagens(), 2);
    EXPECT_EQ(e.DBGrid1->model()->rowCount(), 2) << "the list follows the weighing";
    EXPECT_EQ(e.Edit1->text(), "3") << "the next piece number";
    EXPECT_LE(idas, 8u);
}

TEST_F(StationConfirm, AHookRackSplitsTheWeightAndTheLastPieceTakesTheRest)
{
    TF_PesagemDesossaDetalhe &e = balanca(10001);
    e.cbGancheira->setChecked(true);
    e.SpinGancheira->setValue(3);
    e.B_Confirma->click();
    EXPECT_EQ(scalar("SELECT string_agg(peso::text, ' ' ORDER BY numero)"
                     " FROM kolva_pec.pesagem_desossa")
                  .toString(),
              "3.334 3.334 3.333");
    EXPECT_EQ(scalar("SELECT string_agg(numero::text, ' ' ORDER BY numero)"
                     " FROM kolva_pec.pesagem_desossa")
                  .toString(),
              "1 2 3");
}

TEST_F(StationConfirm, AScaleWeightThatIsNotNewRecordsNothing)
{
    TF_PesagemDesossaDetalhe &e = balanca(20000, false);
    e.B_Confirma->click();
    EXPECT_EQ(pesagens(), 0);
    EXPECT_EQ(e.estado.Peso_Gravar, 0);
    EXPECT_FALSE(e.estado.v_erro);
    EXPECT_FALSE(e.Label28->isVisibleTo(&e));
}

TEST_F(StationConfirm, AnOutOfLimitScaleWeightIsWarnedNeverRecordedAndLoggedOnCancel)
{
    TF_PesagemDesossaDetalhe &e = balanca(15000); // the minimum is 80 % of 20 kg
    QString aviso;
    bool liberacaoVisivel = true;
    int tamanho = 0;
    quandoModal([&](QWidget *w) {
        auto *m = qobject_cast<forms::TF_MensagensPesagemDesossa *>(w);
        ASSERT_NE(m, nullptr) << w->objectName().toStdString();
        aviso = m->Label1->text();
        tamanho = m->Label1->font().pointSize();
        liberacaoVisivel = m->B_Continuar->isVisible();
        m->B_Cancelar->click();
    });
    e.B_Confirma->click();
    EXPECT_EQ(aviso, "Peso Inválido !!! 15.00 abaixo do peso mínimo 16.00");
    EXPECT_EQ(tamanho, 16);
    EXPECT_FALSE(liberacaoVisivel) << "weights are never released at the station";
    EXPECT_EQ(pesagens(), 0);
    EXPECT_TRUE(e.estado.v_erro);
    EXPECT_FALSE(e.estado.PermiteGravar);
    const QString log = scalar("SELECT descricao FROM kolva_pec.pesagem_desossa_log").toString();
    EXPECT_TRUE(log.startsWith("PESO INVÁLIDO - ID_PESAGEM: ")) << log.toStdString();
    EXPECT_TRUE(log.endsWith(" NÚMERO: 1 PESO: 15 ")) << log.toStdString();
    // the weight was never recorded: no weighing; the operator, nobody who released, the
    // station, the weight and the limits it broke
    EXPECT_EQ(scalar("SELECT concat_ws('|', coalesce(id_pesagem_desossa::text, 'null'), username,"
                     " coalesce(usuario_liberacao, 'null'), nome_terminal, peso, peso_minimo,"
                     " peso_maximo) FROM kolva_pec.pesagem_desossa_log")
                  .toString(),
              QString("null|%1|null|%2|15.000|16.000|25.000").arg(operador, board->NomeTerminal));
}

TEST_F(StationConfirm, AConcludedPlanTableRefusesAValidWeight)
{
    TF_PesagemDesossaDetalhe &e = manual("20.000");
    exec(QString("UPDATE kolva_pcp.tabela_pcp SET situacao = 'C' WHERE id_tabela_pcp = %1")
             .arg(tabela));
    QString texto;
    int tamanho = 0;
    respondeMensagemGrande(&texto, &tamanho);
    e.B_Confirma->click();
    EXPECT_EQ(texto, "Operação não Permitida! Ordem de Produção já conclúida! ");
    EXPECT_EQ(tamanho, 27);
    EXPECT_EQ(pesagens(), 0);
    EXPECT_TRUE(e.estado.v_erro);
}

TEST_F(StationConfirm, AnInactiveDestinationLayoutIsShownAndTheWeighingStands)
{
    destinoComEtiqueta(false);
    TF_PesagemDesossaDetalhe &e = manual("20.000");
    QString texto;
    int tamanho = 0;
    respondeMensagemGrande(&texto, &tamanho);
    e.B_Confirma->click();
    EXPECT_TRUE(texto.startsWith("O Layout (")) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(") encontra-se inativo! Por favor, verifique! "));
    EXPECT_EQ(tamanho, 15);
    EXPECT_EQ(pesagens(), 1);
}

TEST_F(StationConfirm, APrintingErrorUndoesEveryPieceAndSaysSo)
{
    destinoComEtiqueta(true);
    TF_PesagemDesossaDetalhe &e = balanca(30000);
    e.cbGancheira->setChecked(true);
    e.SpinGancheira->setValue(3);
    QTemporaryDir pasta;
    auto *porta = e.F_PesagemQuarteioImpressora->ComboBox1;
    porta->setEditable(true);
    porta->setEditText(pasta.path() + "/sem-pasta/etiqueta.txt"); // a folder that is not there
    QString titulo, texto;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    quandoModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr) << w->objectName().toStdString();
        titulo = box->windowTitle();
        texto = box->text();
        icone = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    QString ultimoSom;
    for (forms::AlarmPlayer *som : {e.PlayerOk, e.PlayerErro})
        QObject::connect(som, &forms::AlarmPlayer::played, som,
                         [&ultimoSom, som] { ultimoSom = som->objectName(); });
    e.B_Confirma->click();
    EXPECT_EQ(ultimoSom, "PlayerErro") << "the error sound after \"Processo cancelado!\"";
    EXPECT_FALSE(e.Label28->isVisible()) << "no \"Peso Confirmado!\" for what is not recorded";
    EXPECT_EQ(titulo, ".:: Erro ::.");
    EXPECT_EQ(icone, QMessageBox::Critical);
    EXPECT_TRUE(texto.endsWith("\nProblemas ao confirmar processo. Processo cancelado!"))
        << texto.toStdString();
    EXPECT_GT(texto.indexOf('\n'), 0) << "the printing error's own message comes first";
    EXPECT_EQ(pesagens(), 0) << "all three pieces are rolled back";
    EXPECT_FALSE(login->inTransaction());
    EXPECT_EQ(e.estado.Peso_Gravar, 0) << "the station is ready for the next weighing";
}
