// The stop screen against the real server, as a station's operator login: stops that begin by
// themselves after the idle time (on an injected clock), the open stop shown at the board's
// start, the reason needed to leave, "&Parar" on the board and "Alt+F12-Parar" at the station,
// and what the operator is told when a stop cannot be recorded or closed.
#include "shared/Guard.h"
#include "support/ModalHelpers.h"
#include "support/StationFixture.h"
#include "weighing/board/TF_PesagemDesossa.h"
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
using namespace weighing;
using namespace weighing::stops;

namespace {

// Expected for both refusals: a category with no motive, and a motive dropped by a change of
// category.
const QString kMotivoObrigatorio =
    QString::fromUtf8("ATENÇÃO! É obrigatório informar o motivo da parada!");

// Lets the application run until it has nothing left to do, as between two operator actions.
void ficaOcioso()
{
    // Tells the two ways out of the loop apart: it stays false when the 30-second timer ends the
    // wait, and the assertion then fails.
    bool ocioso = false;
    QEventLoop laco;
    // The dispatcher signals aboutToBlock when no event is left to process and it is about to
    // sleep. The loop is the context object, so the connection ends with it; otherwise a later
    // idle moment would call the lambda with dangling references to these locals.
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
    // Compares the whole text, so an accent or a capital that differs finds nothing. The first
    // match is clicked and ends the search, so leaving the loop means that no label shows the
    // text.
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
    // Prepares one station of company 1 with an order weighed today, two categories with their
    // motives, and a second connection logged in as the operator. The data is written through the
    // fixture's connection, the screens under test run on `op`.
    void SetUp() override
    {
        // Mixed case on purpose: the rows below and the recorded stop carry ESTACAO-PARADA, so the
        // tests also need the station's name to be taken in capitals.
        qputenv("ClientName", "Estacao-Parada");
        PlantTest::SetUp();
        // A fatal assertion in the base class only returns from its own SetUp, so without this
        // check the lines below would run on a fixture that is half built.
        if (HasFatalFailure())
            return;
        // Errors that reach the general handler are collected, not shown, and TearDown fails the
        // test if there are any. The refusals tested here must therefore be told by the stop
        // control itself.
        shared::setExceptionHandler([this](const std::exception &e) { erros.append(e.what()); });
        criaPapeisDeLiberacao();
        acessoDoLogin(operador);
        erp->station(empresa, "ESTACAO-PARADA");
        // Motives 11 and 12 belong to category 1 and motive 21 to category 2. The idle time is
        // stored in minutes, so 2 becomes the 120000 ms that the idle tests count with.
        exec(
            "INSERT INTO kolva_pcp.categoria_parada VALUES (1, 'Manutenção'), (2, 'Matéria-prima');"
            "INSERT INTO kolva_pcp.categoria_parada_motivo VALUES"
            " (11, 1, 'Quebra de equipamento'), (12, 1, 'Ajuste da balança'),"
            " (21, 2, 'Falta de matéria-prima');"
            "UPDATE kolva_pcp.parametros SET utiliza_controle_paradas = 1,"
            " tempo_ocioso_ctrl_paradas = 2 WHERE codigo_empresa = 1");
        tabela = erp->planTable(linha);
        ordem = erp->order(empresa, tabela, produto);
        // This weighing is what gives the station an active order on the line; a line without one
        // can record no stop.
        pesadoHoje(ordem, "ESTACAO-PARADA");
        op = connectAs(operador, senhaOperador);
        db::Query(*op, "CALL kolva.pkg_kolva__set_empresa(1)").execSql();
    }
    // The handler holds `this`, so it is taken away first. The collected errors are checked while
    // the fixture is still whole.
    void TearDown() override
    {
        shared::setExceptionHandler({});
        qunsetenv("ClientName");
        EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
        PlantTest::TearDown();
    }

    // The fixture's weighing does not name the wanted station, so the row is stamped with it
    // afterwards.
    void pesadoHoje(qint64 ordemPesada, const QString &estacao)
    {
        const qint64 id = erp->weighing(ordemPesada, produto, "10");
        exec(QString("UPDATE kolva_pec.pesagem_desossa SET nome_terminal = '%1'"
                     " WHERE id_pesagem_desossa = %2")
                 .arg(estacao)
                 .arg(id));
    }
    // Counts open and closed stops alike, so zero means that nothing was written at all.
    qint64 paradas()
    {
        return scalar("SELECT count(*) FROM kolva_pcp.controle_parada_producao").toLongLong();
    }
    // Server time in whole seconds, comparable with the recorded times without depending on the
    // clock of the machine that runs the test.
    QDateTime servidor() { return scalar("SELECT localtimestamp(0)").toDateTime(); }

    // Acts on the stop screen once it shows.
    void naParada(std::function<void(TF_ControleParadaProducao &)> acao)
    {
        // Must be called before whatever opens the screen, because that call does not return until
        // the screen closes. The action is copied into the callback, which runs after this
        // function has returned.
        quandoModal([acao](QWidget *w) {
            auto *p = qobject_cast<TF_ControleParadaProducao *>(w);
            ASSERT_NE(p, nullptr) << w->objectName().toStdString();
            acao(*p);
        });
    }
    // A category and one of its motives, then "&Voltar".
    static void sai(TF_ControleParadaProducao &p, const QString &categoria, const QString &motivo)
    {
        // The category goes first: the second grid has to offer its motives before the next click
        // can find one by its text.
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
    // Only this variable moves the idle clock. The real two-minute timer does not come due during
    // the test, so its handler is called by hand after each jump.
    qint64 agora = 0;
    TF_ControleParadaProducao parada(*op, nullptr, [&] { return agora; });
    QLineEdit campo;
    campo.show();
    parada.gerenciarParada(TPrograma::EntradaProducao, double(linha));
    EXPECT_EQ(parada.TimerOcioso->interval(), 120000); // two minutes
    // The first idle moment starts the count, here at 0.
    ficaOcioso();
    EXPECT_TRUE(parada.TimerOcioso->isActive());

    agora = 60000;
    QMouseEvent movimento(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&campo, &movimento);
    EXPECT_TRUE(parada.TimerOcioso->isActive());
    // Another idle moment at 60000 must leave the start at 0. Had the movement counted as
    // activity, the count would begin again here, and at 120000 only 60000 ms would have passed,
    // too few for a stop.
    ficaOcioso();

    agora = 119000;
    parada.TimerOciosoTimer();
    EXPECT_EQ(paradas(), 0); // not before two whole minutes

    agora = 120000;
    QDateTime mostrada;
    QString desde;
    naParada([&](TF_ControleParadaProducao &p) {
        // Read while the screen is showing, so the time spent choosing a motive does not enter the
        // comparison below.
        mostrada = servidor();
        desde = p.lblDataInicial->text();
        sai(p, "Manutenção", "Quebra de equipamento");
    });
    // Returns only after the screen was closed, so the row and both captured values are ready on
    // the next line.
    parada.TimerOciosoTimer();
    ASSERT_EQ(paradas(), 1);
    const QDateTime inicio =
        scalar("SELECT data_hora_inicio FROM kolva_pcp.controle_parada_producao").toDateTime();
    // Hardly any real time has passed, yet the recorded start lies 120 s before the screen
    // appeared: the idle time is taken off the server's time. The 2 s allow for rounding to whole
    // seconds and a slow machine.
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
    // The key is pressed 90 s into the count and throws those 90 s away; the idle moment after it
    // starts a new count at 90000.
    QTest::keyClick(&campo, Qt::Key_A);
    EXPECT_FALSE(parada.TimerOcioso->isActive()); // stopped until the next idle moment
    ficaOcioso();
    EXPECT_TRUE(parada.TimerOcioso->isActive());
    QEvent confirmando(kEventoAtividade); // the station's own activity counts the same
    QApplication::sendEvent(&campo, &confirmando);
    EXPECT_FALSE(parada.TimerOcioso->isActive());
    ficaOcioso();

    agora = 150000; // two minutes since the start, one since the key
    // 150000 - 90000 = 60000 ms, half of the interval, so the handler must record nothing.
    parada.TimerOciosoTimer();
    EXPECT_EQ(paradas(), 0);

    agora = 210000;
    QDateTime mostrada;
    naParada([&](TF_ControleParadaProducao &p) {
        mostrada = servidor();
        sai(p, "Manutenção", "Ajuste da balança");
    });
    // 210000 - 90000 = 120000 ms, exactly the interval, which is enough.
    parada.TimerOciosoTimer();
    ASSERT_EQ(paradas(), 1);
    // 120 s and not 210: the stop begins at the last activity, not when the control was started.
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
        // Changing the interval of a running QTimer restarts it, so with 0 it fires in the next
        // processEvents and the test need not wait for the real flash.
        p.DBCtrlGrid1->findChild<QTimer *>("timerPisca")->setInterval(0);
        QApplication::processEvents();
        EXPECT_EQ(fundo(manutencao), StopButtonGrid::corEscolhido());

        // The answer is prepared before the click, because the message blocks inside it. The
        // screen is passed along since the message opens while that screen is itself modal.
        respondeMensagem(&soCategoria, QMessageBox::Ok, &p);
        p.B_Sair->click();
        EXPECT_TRUE(p.isVisible());

        clica(p.DBCtrlGrid2, "Quebra de equipamento");
        clica(p.DBCtrlGrid1, "Matéria-prima"); // the motive of Manutenção goes
        // Motive 11 was chosen a moment ago; 0 stands for no motive, so leaving is refused again
        // although the new category is chosen.
        EXPECT_EQ(p.vUltimoMotivoParadaSelecioado(), 0);
        respondeMensagem(&outraCategoria, QMessageBox::Ok, &p);
        p.B_Sair->click();
        EXPECT_TRUE(p.isVisible());

        clica(p.DBCtrlGrid2, "Falta de matéria-prima");
        p.B_Sair->click();
        EXPECT_FALSE(p.isVisible());
    });
    // Runs the whole exchange above before it returns, so both message texts are filled in by
    // then.
    parada.ativaParadaProducao();
    EXPECT_EQ(soCategoria, kMotivoObrigatorio);
    EXPECT_EQ(outraCategoria, kMotivoObrigatorio);
    // Finds a row only if the stop was closed, and 21 shows that the last motive was saved, not
    // the dropped 11.
    EXPECT_EQ(scalar("SELECT id_categoria_parada_motivo FROM kolva_pcp.controle_parada_producao"
                     " WHERE data_hora_final IS NOT NULL")
                  .toLongLong(),
              21);
}

TEST_F(StopScreen, AnOpenStopIsShownAtBoardStartAsTheCurrentOperators)
{
    // A stop left open ten minutes ago at this station by someone else: data_hora_final is not
    // given, which is what makes it open.
    exec(QString("INSERT INTO kolva_pcp.controle_parada_producao (id_linha_producao, id_tabela_pcp,"
                 " estacao_trabalho, data_hora_inicio, operador, origem_parada)"
                 " VALUES (%1, %2, 'ESTACAO-PARADA', localtimestamp(0) - interval '10 minutes',"
                 " 'outro_operador', 0)")
             .arg(linha)
             .arg(tabela));
    const QDateTime inicio =
        scalar("SELECT data_hora_inicio FROM kolva_pcp.controle_parada_producao").toDateTime();

    TF_PesagemDesossa board(*op);
    bool mostrada = false;
    naParada([&](TF_ControleParadaProducao &p) {
        mostrada = true;
        EXPECT_EQ(p.lblDataInicial->text(), inicio.toString("dd/MM/yyyy hh:mm:ss"));
        EXPECT_EQ(p.lblOperador->text(), operador); // the stop is now the current user's
        EXPECT_EQ(scalar("SELECT operador FROM kolva_pcp.controle_parada_producao").toString(),
                  operador);
        // Only hours and minutes are compared: the clock starts from about 600 s, 00:10:00, and
        // the seconds go on while the board loads.
        EXPECT_TRUE(p.lblCronometro->text().startsWith("00:10:"))
            << p.lblCronometro->text().toStdString();
        EXPECT_EQ(p.lblLinhaProducao->text(), QString("Linha %1").arg(linha));
        EXPECT_EQ(p.lblEstacaoTrabalho->text(), "Alias ESTACAO-PARADA");
        sai(p, "Manutenção", "Ajuste da balança");
    });
    board.show();
    // The stop screen comes up from the events that follow show(), so the board alone would not
    // bring it within this test.
    QApplication::processEvents();
    EXPECT_TRUE(mostrada);
    EXPECT_TRUE(board.pnlParar->isVisibleTo(&board));
    // Leaving closes the row that was already there, with motive 12.
    EXPECT_EQ(scalar("SELECT count(*) FROM kolva_pcp.controle_parada_producao"
                     " WHERE data_hora_final IS NOT NULL AND id_categoria_parada_motivo = 12")
                  .toInt(),
              1);
}

TEST_F(StopScreen, ParaOnTheBoardRecordsTheStopOfTheChosenOrder)
{
    TF_PesagemDesossa board(*op);
    board.show();
    QApplication::processEvents(); // no open stop: nothing shows
    // The board must stand on the fixture's order, since the stop takes its plan table from the
    // chosen order.
    ASSERT_EQ(board.Q_PesagemDesossa.field("ID_ORDEM_PRODUCAO").asInteger(), ordem);

    QDateTime clicado;
    naParada([&](TF_ControleParadaProducao &p) {
        EXPECT_EQ(p.parada()->tabelaPcp, tabela);
        sai(p, "Matéria-prima", "Falta de matéria-prima");
    });
    // Taken before the click, which returns only after the stop is closed; a later reading could
    // not be compared with the start.
    clicado = servidor();
    board.btnParar->click();

    db::Query q(db(), "SELECT * FROM kolva_pcp.controle_parada_producao");
    q.open();
    ASSERT_EQ(q.rowCount(), 1);
    EXPECT_EQ(q.field("id_linha_producao").asInteger(), linha);
    EXPECT_EQ(q.field("id_tabela_pcp").asInteger(), tabela);
    EXPECT_EQ(q.field("estacao_trabalho").asString(), "ESTACAO-PARADA");
    EXPECT_EQ(q.field("operador").asString(), operador);
    EXPECT_EQ(q.field("origem_parada").asInteger(), 0);
    EXPECT_NEAR(clicado.secsTo(q.field("data_hora_inicio").asDateTime()), 0, 2);
    // Equal is allowed: both times are in whole seconds and the screen is left almost at once.
    EXPECT_LE(q.field("data_hora_inicio").asDateTime(), q.field("data_hora_final").asDateTime());
    EXPECT_EQ(q.field("id_categoria_parada_motivo").asInteger(), 21);
}

TEST_F(StopScreen, WithoutAnActiveOrderOnlyAStopByHandIsTold)
{
    qint64 agora = 0;
    TF_ControleParadaProducao parada(*op, nullptr, [&] { return agora; });
    parada.gerenciarParada(TPrograma::EntradaProducao, double(erp->line(empresa))); // not weighed
    ficaOcioso();
    agora = 120000;
    // The interval is over, but with no active order the idle path must neither write a row nor
    // open a message that would halt an unattended station.
    parada.TimerOciosoTimer(); // silently nothing
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    QString aviso;
    respondeMensagem(&aviso);
    // The same lack of an order is told here, because the operator asked for the stop.
    parada.ativaParadaProducao();
    EXPECT_EQ(aviso, QString::fromUtf8("ATENÇÃO! Não existe Ordem de Produção Ativa."));
    EXPECT_EQ(paradas(), 0);
}

TEST_F(StopScreen, AStopThatCannotBeWrittenIsToldAndNothingIsLeftHalfDone)
{
    // a user of the module who is no station operator may not record stops
    const QString leitor = createLogin("leitor", "senha-leitor", {"kolva_user"});
    // This login has kolva_user alone, so the server refuses the insert.
    auto semDireito = connectAs(leitor, "senha-leitor");
    TF_ControleParadaProducao recusada(*semDireito);
    recusada.gerenciarParada(TPrograma::EntradaProducao, double(linha));
    QString aviso;
    respondeMensagem(&aviso);
    recusada.ativaParadaProducao();
    EXPECT_EQ(aviso, QString::fromUtf8("Erro na inserção da Parada!"));
    EXPECT_EQ(paradas(), 0);
    // The refused insert must not leave its transaction open, or the session's next statements
    // would run inside it.
    EXPECT_FALSE(semDireito->inTransaction());

    // a motive that is gone when the stop closes: told, the screen closes, the stop stays open
    TF_ControleParadaProducao parada(*op);
    parada.gerenciarParada(TPrograma::EntradaProducao, double(linha));
    QString erro;
    naParada([&](TF_ControleParadaProducao &p) {
        clica(p.DBCtrlGrid1, "Manutenção");
        clica(p.DBCtrlGrid2, "Ajuste da balança");
        // Deleted through the fixture's connection after it was chosen, so the screen still holds
        // motive 12 and the failure comes only when the stop is closed.
        exec("DELETE FROM kolva_pcp.categoria_parada_motivo WHERE id_categoria_parada_motivo = 12");
        respondeMensagem(&erro, QMessageBox::Ok, &p);
        p.B_Sair->click();
        EXPECT_FALSE(p.isVisible());
    });
    parada.ativaParadaProducao();
    EXPECT_EQ(erro, QString::fromUtf8("Erro ao gravar o motivo da parada!"));
    // Both columns stay null: the end time must not be kept when the motive cannot be saved with
    // it.
    EXPECT_EQ(scalar("SELECT count(*) FROM kolva_pcp.controle_parada_producao"
                     " WHERE data_hora_final IS NULL AND id_categoria_parada_motivo IS NULL")
                  .toInt(),
              1);
    EXPECT_FALSE(op->inTransaction());
}

// "Alt+F12-Parar" at the station: an open weighing is closed, then a stop on the order's plan
// table.
class StationStop : public StationScreen
{
};

TEST_F(StationStop, AltF12ClosesTheWeighingAndStopsOnTheOrdersPlanTable)
{
    exec("INSERT INTO kolva_pcp.categoria_parada VALUES (1, 'Manutenção');"
         "INSERT INTO kolva_pcp.categoria_parada_motivo VALUES (11, 1, 'Quebra de equipamento');"
         "UPDATE kolva_pcp.parametros SET utiliza_controle_paradas = 1 WHERE codigo_empresa = 1");
    linhaEOperador("B");
    const qint64 pedido = novaOrdem();
    const qint64 id = erp->weighing(pedido, produto, "10");
    // Three days old, so the plan table can only come from the order opened at the station, not
    // from today's weighings.
    exec(QString("UPDATE kolva_pec.pesagem_desossa SET nome_terminal = 'ESTACAO-TESTE1',"
                 " data_movimento = localtimestamp(0) - interval '3 days'"
                 " WHERE id_pesagem_desossa = %1")
             .arg(id));
    TF_PesagemDesossaDetalhe &station = abre(pedido);
    EXPECT_TRUE(station.pnlParar->isVisibleTo(&station));
    EXPECT_EQ(board->F_ControleParadaProducao->getIdTabelaPCP(), tabela);
    station.SpeedButton10->setEnabled(true);
    tecla(Qt::Key_F1);
    ASSERT_TRUE(station.b_Liga->isChecked());

    bool mostrada = false;
    quandoModal([&](QWidget *w) {
        auto *p = qobject_cast<TF_ControleParadaProducao *>(w);
        ASSERT_NE(p, nullptr);
        mostrada = true;
        // Checked from inside the modal screen: the weighing has to be closed before the stop
        // opens, not after the operator returns.
        EXPECT_FALSE(station.b_Liga->isChecked());
        EXPECT_EQ(station.SpeedButton10->text(), "F1-&Abrir");
        EXPECT_EQ(p->parada()->tabelaPcp, tabela); // weighed days ago, still its plan table
        clica(p->DBCtrlGrid1, "Manutenção");
        clica(p->DBCtrlGrid2, "Quebra de equipamento");
        p->B_Sair->click();
    });
    tecla(Qt::Key_F12, Qt::AltModifier);
    // Without this, a shortcut that opens nothing would skip every check in the callback
    // unnoticed.
    EXPECT_TRUE(mostrada);
    EXPECT_EQ(scalar("SELECT id_tabela_pcp FROM kolva_pcp.controle_parada_producao"
                     " WHERE estacao_trabalho = 'ESTACAO-TESTE1' AND data_hora_final IS NOT NULL")
                  .toLongLong(),
              tabela);
}
