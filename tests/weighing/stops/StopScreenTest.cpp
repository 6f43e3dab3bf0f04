// The stop screen against the real server, as a station's operator login: stops that begin by
// themselves after the idle time (on an injected clock), the reason needed to leave, and what the
// operator is told when a stop cannot be recorded or closed.
#include "shared/Guard.h"
#include "support/ModalHelpers.h"
#include "support/PlantFixture.h"
#include "weighing/stops/StopButtonGrid.h"
#include "weighing/stops/TF_ControleParadaProducao.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace boardtest;
using namespace weighing::stops;

namespace {

const QString kMotivoObrigatorio =
    QString::fromUtf8("ATENÇÃO! É obrigatório informar o motivo da parada!");

// Lets the application run until it has nothing left to do, as between two operator actions.
void ficaOcioso()
{
    bool ocioso = false;
    QEventLoop laco;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &laco, [&] {
                         ocioso = true;
                         laco.quit();
                     });
    QTimer::singleShot(30000, &laco, &QEventLoop::quit); // only a failure waits this long
    laco.exec();
    ASSERT_TRUE(ocioso);
}

// A click on the reason button that shows the text.
void clica(StopButtonGrid *grade, const QString &texto)
{
    for (QLabel *rotulo : grade->rotulos())
        if (rotulo->text() == texto) {
            QTest::mouseClick(rotulo, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no reason " << texto.toStdString();
}

QColor fundo(const QLabel *rotulo)
{
    return rotulo->palette().color(QPalette::Window);
}

} // namespace

class StopScreen : public PlantTest
{
protected:
    void SetUp() override
    {
        qputenv("ClientName", "Estacao-Parada");
        PlantTest::SetUp();
        if (HasFatalFailure())
            return;
        shared::setExceptionHandler([this](const std::exception &e) { erros.append(e.what()); });
        criaPapeisDeLiberacao();
        acessoDoLogin(operador);
        erp->station(empresa, "ESTACAO-PARADA");
        exec(
            "INSERT INTO kolva_pcp.categoria_parada VALUES (1, 'Manutenção'), (2, 'Matéria-prima');"
            "INSERT INTO kolva_pcp.categoria_parada_motivo VALUES"
            " (11, 1, 'Quebra de equipamento'), (12, 1, 'Ajuste da balança'),"
            " (21, 2, 'Falta de matéria-prima');"
            "UPDATE kolva_pcp.parametros SET utiliza_controle_paradas = 1,"
            " tempo_ocioso_ctrl_paradas = 2 WHERE codigo_empresa = 1");
        tabela = erp->planTable(linha);
        ordem = erp->order(empresa, tabela, produto);
        pesadoHoje(ordem, "ESTACAO-PARADA");
        op = connectAs(operador, senhaOperador);
        db::Query(*op, "CALL kolva.pkg_kolva__set_empresa(1)").execSql();
    }
    void TearDown() override
    {
        shared::setExceptionHandler({});
        qunsetenv("ClientName");
        EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
        PlantTest::TearDown();
    }

    void pesadoHoje(qint64 ordemPesada, const QString &estacao)
    {
        const qint64 id = erp->weighing(ordemPesada, produto, "10");
        exec(QString("UPDATE kolva_pec.pesagem_desossa SET nome_terminal = '%1'"
                     " WHERE id_pesagem_desossa = %2")
                 .arg(estacao)
                 .arg(id));
    }
    qint64 paradas()
    {
        return scalar("SELECT count(*) FROM kolva_pcp.controle_parada_producao").toLongLong();
    }
    QDateTime servidor() { return scalar("SELECT localtimestamp(0)").toDateTime(); }

    // Acts on the stop screen once it shows.
    void naParada(std::function<void(TF_ControleParadaProducao &)> acao)
    {
        quandoModal([acao](QWidget *w) {
            auto *p = qobject_cast<TF_ControleParadaProducao *>(w);
            ASSERT_NE(p, nullptr) << w->objectName().toStdString();
            acao(*p);
        });
    }
    // A category and one of its motives, then "&Voltar".
    static void sai(TF_ControleParadaProducao &p, const QString &categoria, const QString &motivo)
    {
        clica(p.DBCtrlGrid1, categoria);
        clica(p.DBCtrlGrid2, motivo);
        p.B_Sair->click();
        EXPECT_FALSE(p.isVisible());
    }

    QStringList erros;
    std::unique_ptr<db::Database> op;
    qint64 tabela = 0, ordem = 0;
};

TEST_F(StopScreen, AnIdleStationStopsWhenItWentIdleAndMouseMovementIsNoActivity)
{
    qint64 agora = 0;
    TF_ControleParadaProducao parada(*op, nullptr, [&] { return agora; });
    QLineEdit campo;
    campo.show();
    parada.gerenciarParada(TPrograma::EntradaProducao, double(linha));
    EXPECT_EQ(parada.TimerOcioso->interval(), 120000); // two minutes
    ficaOcioso();
    EXPECT_TRUE(parada.TimerOcioso->isActive());

    agora = 60000;
    QMouseEvent movimento(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&campo, &movimento);
    EXPECT_TRUE(parada.TimerOcioso->isActive());
    ficaOcioso();

    agora = 119000;
    parada.TimerOciosoTimer();
    EXPECT_EQ(paradas(), 0); // not before two whole minutes

    agora = 120000;
    QDateTime mostrada;
    QString desde;
    naParada([&](TF_ControleParadaProducao &p) {
        mostrada = servidor();
        desde = p.lblDataInicial->text();
        sai(p, "Manutenção", "Quebra de equipamento");
    });
    parada.TimerOciosoTimer();
    ASSERT_EQ(paradas(), 1);
    const QDateTime inicio =
        scalar("SELECT data_hora_inicio FROM kolva_pcp.controle_parada_producao").toDateTime();
    EXPECT_NEAR(inicio.secsTo(mostrada), 120, 2); // the stop began when the idleness began
    EXPECT_EQ(desde, inicio.toString("dd/MM/yyyy hh:mm:ss"));
}

TEST_F(StopScreen, AKeyOrTheStationsActivityStartsTheIdleCountAgain)
{
    qint64 agora = 0;
    TF_ControleParadaProducao parada(*op, nullptr, [&] { return agora; });
    QLineEdit campo;
    campo.show();
    parada.gerenciarParada(TPrograma::EntradaProducao, double(linha));
    ficaOcioso();

    agora = 90000;
    QTest::keyClick(&campo, Qt::Key_A);
    EXPECT_FALSE(parada.TimerOcioso->isActive()); // stopped until the next idle moment
    ficaOcioso();
    EXPECT_TRUE(parada.TimerOcioso->isActive());
    QEvent confirmando(kEventoAtividade); // the station's own activity counts the same
    QApplication::sendEvent(&campo, &confirmando);
    EXPECT_FALSE(parada.TimerOcioso->isActive());
    ficaOcioso();

    agora = 150000; // two minutes since the start, one since the key
    parada.TimerOciosoTimer();
    EXPECT_EQ(paradas(), 0);

    agora = 210000;
    QDateTime mostrada;
    naParada([&](TF_ControleParadaProducao &p) {
        mostrada = servidor();
        sai(p, "Manutenção", "Ajuste da balança");
    });
    parada.TimerOciosoTimer();
    ASSERT_EQ(paradas(), 1);
    EXPECT_NEAR(scalar("SELECT data_hora_inicio FROM kolva_pcp.controle_parada_producao")
                    .toDateTime()
                    .secsTo(mostrada),
                120, 2);
}

TEST_F(StopScreen, LeavingNeedsACategoryAndAMotiveOfThatCategory)
{
    TF_ControleParadaProducao parada(*op);
    parada.gerenciarParada(TPrograma::EntradaProducao, double(linha));
    QString soCategoria, outraCategoria;
    naParada([&](TF_ControleParadaProducao &p) {
        clica(p.DBCtrlGrid1, "Manutenção");
        // the flash shows at once and the choice is made; the yellow follows on a short timer
        QLabel *manutencao = p.DBCtrlGrid1->rotulos().at(0);
        EXPECT_EQ(fundo(manutencao), StopButtonGrid::corPisca());
        EXPECT_EQ(p.vUltimaCategoriaParadaSelecionada(), 1);
        p.DBCtrlGrid1->findChild<QTimer *>("timerPisca")->setInterval(0);
        QApplication::processEvents();
        EXPECT_EQ(fundo(manutencao), StopButtonGrid::corEscolhido());

        respondeMensagem(&soCategoria, QMessageBox::Ok, &p);
        p.B_Sair->click();
        EXPECT_TRUE(p.isVisible());

        clica(p.DBCtrlGrid2, "Quebra de equipamento");
        clica(p.DBCtrlGrid1, "Matéria-prima"); // the motive of Manutenção goes
        EXPECT_EQ(p.vUltimoMotivoParadaSelecioado(), 0);
        respondeMensagem(&outraCategoria, QMessageBox::Ok, &p);
        p.B_Sair->click();
        EXPECT_TRUE(p.isVisible());

        clica(p.DBCtrlGrid2, "Falta de matéria-prima");
        p.B_Sair->click();
        EXPECT_FALSE(p.isVisible());
    });
    parada.ativaParadaProducao();
    EXPECT_EQ(soCategoria, kMotivoObrigatorio);
    EXPECT_EQ(outraCategoria, kMotivoObrigatorio);
    EXPECT_EQ(scalar("SELECT id_categoria_parada_motivo FROM kolva_pcp.controle_parada_producao"
                     " WHERE data_hora_final IS NOT NULL")
                  .toLongLong(),
              21);
}

TEST_F(StopScreen, WithoutAnActiveOrderOnlyAStopByHandIsTold)
{
    qint64 agora = 0;
    TF_ControleParadaProducao parada(*op, nullptr, [&] { return agora; });
    parada.gerenciarParada(TPrograma::EntradaProducao, double(erp->line(empresa))); // not weighed
    ficaOcioso();
    agora = 120000;
    parada.TimerOciosoTimer(); // silently nothing
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    QString aviso;
    respondeMensagem(&aviso);
    parada.ativaParadaProducao();
    EXPECT_EQ(aviso, QString::fromUtf8("ATENÇÃO! Não existe Ordem de Produção Ativa."));
    EXPECT_EQ(paradas(), 0);
}

TEST_F(StopScreen, AStopThatCannotBeWrittenIsToldAndNothingIsLeftHalfDone)
{
    // a user of the module who is no station operator may not record stops
    const QString leitor = createLogin("leitor", "senha-leitor", {"kolva_user"});
    auto semDireito = connectAs(leitor, "senha-leitor");
    TF_ControleParadaProducao recusada(*semDireito);
    recusada.gerenciarParada(TPrograma::EntradaProducao, double(linha));
    QString aviso;
    respondeMensagem(&aviso);
    recusada.ativaParadaProducao();
    EXPECT_EQ(aviso, QString::fromUtf8("Erro na inserção da Parada!"));
    EXPECT_EQ(paradas(), 0);
    EXPECT_FALSE(semDireito->inTransaction());

    // a motive that is gone when the stop closes: told, the screen closes, the stop stays open
    TF_ControleParadaProducao parada(*op);
    parada.gerenciarParada(TPrograma::EntradaProducao, double(linha));
    QString erro;
    naParada([&](TF_ControleParadaProducao &p) {
        clica(p.DBCtrlGrid1, "Manutenção");
        clica(p.DBCtrlGrid2, "Ajuste da balança");
        exec("DELETE FROM kolva_pcp.categoria_parada_motivo WHERE id_categoria_parada_motivo = 12");
        respondeMensagem(&erro, QMessageBox::Ok, &p);
        p.B_Sair->click();
        EXPECT_FALSE(p.isVisible());
    });
    parada.ativaParadaProducao();
    EXPECT_EQ(erro, QString::fromUtf8("Erro ao gravar o motivo da parada!"));
    EXPECT_EQ(scalar("SELECT count(*) FROM kolva_pcp.controle_parada_producao"
                     " WHERE data_hora_final IS NULL AND id_categoria_parada_motivo IS NULL")
                  .toInt(),
              1);
    EXPECT_FALSE(op->inTransaction());
}
