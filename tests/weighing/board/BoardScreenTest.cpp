// The production-order board on screen (offscreen) against the real server: start-up, layout by
// line type, the situation filter, the date check, opening the station, manual closing,
// finishing the production entry and the weighing report.
#include "forms/NumEditRules.h"
#include "forms/TF_Preview.h"
#include "labels/TF_PesagemDesossaImpressao.h"
#include "shared/Guard.h"
#include "support/ModalHelpers.h"
#include "support/PdfText.h"
#include "support/PlantFixture.h"
#include "weighing/board/BoardGridModel.h"
#include "weighing/board/BoardRules.h"
#include "weighing/board/TF_PesagemDesossa.h"
#include "weighing/release/TF_LoginLiberacaoPesagemDesossa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace boardtest;
using namespace weighing;

namespace {

// The board with the station replaced by a recorder: what it was opened for, and a weighing
// entered meanwhile so that the list read afterwards shows it.
class BoardUnderTest : public TF_PesagemDesossa
{
public:
    using TF_PesagemDesossa::TF_PesagemDesossa;
    // Ids in the order the station was opened; still empty when the board refused to open it.
    QList<qint64> abertas;
    // Stands for the work done at the station; when unset, opening it has no further effect.
    std::function<void()> duranteEstacao;

protected:
    // Takes the id from the current record of the board's query, so a test sees which order the
    // board really stood on. The callback runs before this returns, because the board reads its
    // list again once the station has closed.
    void abrirEstacao() override
    {
        abertas.append(Q_PesagemDesossa.field("ID_ORDEM_PRODUCAO").asInteger());
        if (duranteEstacao)
            duranteEstacao();
    }
};

} // namespace

// Fixture for the screen tests. It fixes the station name before a board exists, collects
// exceptions that reach the shared handler, and offers helpers that drive the widgets as an
// operator would. Answers to modal windows have to be armed before the click that opens the
// window, because that click does not return until the window is closed. Results are checked on
// the widgets, in the board's query and, for what was stored, directly in the database.
class BoardScreen : public PlantTest
{
protected:
    // ClientName is set first, so whatever asks for the station name later finds it. The board
    // shows it in upper case, as "ESTACAO-TESTE1". The handler captures this fixture and must not
    // outlive it.
    void SetUp() override
    {
        qputenv("ClientName", "Estacao-Teste1");
        PlantTest::SetUp();
        shared::setExceptionHandler([this](const std::exception &e) { erros.append(e.what()); });
    }
    // The handler is dropped first because it captures this. The collected messages are checked
    // next, so an exception that the handler swallowed still fails the test, and the base class is
    // torn down last.
    void TearDown() override
    {
        shared::setExceptionHandler({});
        qunsetenv("ClientName");
        EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
        PlantTest::TearDown();
    }

    // Shows the board (its start-up runs the first search) and makes it the active window.
    void abre(TF_PesagemDesossa &board)
    {
        board.show();
        board.activateWindow();
        // Set directly, without waiting for a window system to activate the window, because Qt
        // hands the keyboard focus to widgets of the active window.
        QApplication::setActiveWindow(&board);
        QApplication::processEvents();
    }
    // Reads through fieldAt, which takes the row as an argument, so the query's current record
    // stays where the board put it. A query that is not open gives an empty list.
    QList<qint64> listadas(const TF_PesagemDesossa &board)
    {
        QList<qint64> ids;
        const db::Query &q = board.Q_PesagemDesossa;
        const int coluna = q.isOpen() ? q.fieldIndex("ID_ORDEM_PRODUCAO") : -1;
        for (int r = 0; coluna >= 0 && r < q.rowCount(); ++r)
            ids.append(q.fieldAt(r, coluna).asInteger());
        return ids;
    }
    // Returns what the column object says and also checks that the grid view hides the column
    // exactly when that object is invisible.
    bool visivel(const TF_PesagemDesossa &board, const char *coluna)
    {
        auto *c = board.findChild<TBoardColumn *>(coluna);
        EXPECT_NE(c, nullptr) << coluna;
        const int i = board.gridModel()->columnIndex(coluna);
        EXPECT_EQ(board.cxGrid1DBBandedTableView1->isColumnHidden(i), !c->isVisible()) << coluna;
        return c && c->isVisible();
    }
    // Moves the board to the order, as a click on its row does.
    void escolhe(TF_PesagemDesossa &board, qint64 ordem)
    {
        const int r = listadas(board).indexOf(ordem);
        ASSERT_GE(r, 0);
        // A row of the query is not always the same row of the grid, because group headers take
        // rows too. With two groups of one and two orders, query rows 0, 1 and 2 are grid rows 1,
        // 3 and 4.
        const int linhaGrade = board.gridModel()->gridRow(r);
        board.cxGrid1DBBandedTableView1->setCurrentIndex(board.gridModel()->index(linhaGrade, 1));
        // The buttons act on the query's current record, so the helper makes sure that it followed
        // the grid. A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_EQ(board.Q_PesagemDesossa.field("ID_ORDEM_PRODUCAO").asInteger(), ordem);
    }
    // Answers the release login with a user and password; `depois` is armed for the window
    // that follows the login.
    void respondeLogin(const QString &usuario, const QString &senha,
                       std::function<void(QWidget *login)> depois = {})
    {
        // The captures are copies because the handler runs after this method has returned, once a
        // click has opened the login.
        quandoModal([=](QWidget *w) {
            auto *login = qobject_cast<TF_LoginLiberacaoPesagemDesossa *>(w);
            ASSERT_NE(login, nullptr);
            login->Edit1->setText(usuario);
            login->Edit2->setText(senha);
            // Runs before the confirming click: the next message opens while that click is still
            // being handled, and arming its answer afterwards would be too late.
            if (depois)
                depois(login);
            login->SpeedButton2->click();
        });
    }
    // Makes the board the active window again after a message box, so that the focus changes and
    // checks that follow work on the board.
    void ativa(TF_PesagemDesossa &board)
    {
        QApplication::setActiveWindow(&board);
        QApplication::processEvents();
    }
    // Counts in the database through the fixture's own connection, independent of what the board
    // shows.
    qint64 logs(qint64 ordem)
    {
        return scalar(QString("SELECT count(*) FROM kolva_pec.pesagem_desossa_log WHERE "
                              "id_ordem_producao = %1")
                          .arg(ordem))
            .toLongLong();
    }
    QString situacao(qint64 ordem)
    {
        return scalar(
                   QString(
                       "SELECT situacao FROM kolva_pcp.ordem_producao WHERE id_ordem_producao = %1")
                       .arg(ordem))
            .toString();
    }

    // Messages of exceptions caught by the shared handler during a test; TearDown expects none.
    QStringList erros;
};

// Opens the board with no choice made and checks what start-up alone sets: line, station settings,
// buttons, columns, cells and totals. One open KG order and one closed UN order are enough to show
// both row colours and both units in the footer.
TEST_F(BoardScreen, StartUpListsTheDefaultLinesOrdersWithTheStationSettings)
{
    const qint64 outraLinha =
        erp->line(empresa, "I"); // "Linha 2": the default is the deboning line
    (void)outraLinha;
    // The name matches the ClientName of SetUp in upper case, which is how the board finds this
    // station's settings and the alias checked below.
    const qint64 estacao = erp->station(empresa, "ESTACAO-TESTE1");
    (void)estacao;
    const qint64 tabela = erp->planTable(linha);
    const qint64 kg = erp->order(empresa, tabela, produto, pedido("KG", "P", "1500"));
    for (const char *peso : {"10.5", "12", "0"})
        erp->weighing(kg, produto, peso);
    const qint64 fechada = erp->order(empresa, tabela, produto, pedido("UN", "A", "2"));
    exec(QString("UPDATE kolva_pcp.ordem_producao SET observacao = 'Cuidado' WHERE "
                 "id_ordem_producao = %1")
             .arg(kg));

    BoardUnderTest board(db());
    abre(board);

    EXPECT_EQ(board.windowTitle(), QString::fromUtf8("Entrada Produção"));
    EXPECT_EQ(board.NomeTerminal, "ESTACAO-TESTE1");
    EXPECT_EQ(board.DBLookupComboBox2->currentText(), QString("Linha %1").arg(linha));
    EXPECT_EQ(board.Q_Linha.field("ID_LINHA_PRODUCAO").asInteger(), linha);
    EXPECT_EQ(listadas(board), (QList<qint64>{kg, fechada}));
    EXPECT_TRUE(board.btnIniciar->isEnabled());
    EXPECT_EQ(board.Q_PesagemDesossa.field("ID_ORDEM_PRODUCAO").asInteger(), kg); // the first row
    EXPECT_EQ(board.DBMemo1->toPlainText(), "Cuidado");
    EXPECT_TRUE(board.parametro_balanca);
    EXPECT_EQ(board.numero_decimais, 3);
    EXPECT_EQ(board.AliasTerminal, "Alias ESTACAO-TESTE1");
    EXPECT_FALSE(board.UsandoLocalProducao);
    EXPECT_EQ(board.LocalProducao, 0);
    EXPECT_EQ(board.v_utiliza_rendimento.toInt(), 0);
    EXPECT_TRUE(board.B_Encerra->isVisibleTo(&board));
    EXPECT_FALSE(board.B_EncerrarOP->isVisibleTo(&board));
    EXPECT_FALSE(board.pnlParar->isVisibleTo(&board)); // the company records no stops
    EXPECT_TRUE(board.b_imprime->isVisibleTo(&board)); // the weighing report
    EXPECT_FALSE(board.pnlFiltraSituacao->isVisibleTo(&board));

    // deboning layout: slaughter date and plate, plan columns, no order situation
    EXPECT_TRUE(visivel(board, "cxGrid1DBBandedTableView1Column1"));
    EXPECT_TRUE(visivel(board, "cxGrid1DBBandedTableView1PLACA"));
    EXPECT_TRUE(visivel(board, "cxGrid1DBBandedTableView1ID_TABELA_PCP"));
    EXPECT_TRUE(visivel(board, "cxGrid1DBBandedTableView1ID_ORDEM_PRODUCAO"));
    EXPECT_FALSE(visivel(board, "cxGrid1DBBandedTableView1SITUACAOOP"));
    EXPECT_FALSE(visivel(board, "cxGrid1DBBandedTableView1SITUACAO"));
    EXPECT_FALSE(
        visivel(board, "cxGrid1DBBandedTableView1QUANTIDADE")); // EXIBIR_QNTD_PROG_ENT_PROD 0
    EXPECT_FALSE(visivel(board, "cxGrid1DBBandedTableView1CODIGO_UNIDADE_MEDIDA"));

    // cells, colours and footer
    BoardGridModel *m = board.gridModel();
    const int pesadas = m->columnIndex("cxGrid1DBBandedTableView1PESADAS");
    EXPECT_EQ(m->index(0, pesadas).data().toString(), "23"); // 22.5 kg as "##,###,##0"
    EXPECT_EQ(m->index(1, pesadas).data().toString(), "0");
    // Row 0 is the current one and shows the selection colours, white on dark blue. Row 1 is the
    // closed order, situation "A", and is grey.
    EXPECT_EQ(m->index(0, pesadas).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(Qt::white));
    EXPECT_EQ(m->index(0, pesadas).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(10, 36, 106));
    EXPECT_EQ(m->index(1, pesadas).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(128, 128, 128));
    // A KG order and a UN order: kilograms and pieces are summed apart.
    EXPECT_EQ(board.lblTotalPesadas->text(), "23 KG + 0 UN");
    // The quantities follow the same split as the weighed totals: 1500 from the KG order and 2
    // from the UN order.
    EXPECT_EQ(board.lblTotalQuantidade->text(), "1500 KG + 2 UN");

    // With the selection on the other row, the first order shows its own colour: situation "P"
    // with the yield switch at 0 is black. The memo follows the current order, and this one has no
    // remark.
    escolhe(board, fechada);
    EXPECT_EQ(m->index(0, pesadas).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(Qt::black));
    EXPECT_EQ(board.DBMemo1->toPlainText(), "");
}

// Puts one active order and two stopped ones on a type "I" line, chooses that line on the board,
// and then unchecks the boxes one after the other.
TEST_F(BoardScreen, TypeILinesGroupByPlanTableAndFilterBySituation)
{
    const qint64 linhaI = erp->line(empresa, "I");
    const qint64 ativa = erp->order(empresa, erp->planTable(linhaI), produto);
    const qint64 tabelaParada = erp->planTable(linhaI);
    historico(tabelaParada, "S");
    const qint64 desativada = erp->order(empresa, tabelaParada, produto);
    const qint64 desativada2 = erp->order(empresa, tabelaParada, produto);

    BoardUnderTest board(db());
    abre(board);
    const int indice = board.DBLookupComboBox2->findData(linhaI);
    ASSERT_GE(indice, 0);
    board.DBLookupComboBox2->setCurrentIndex(indice);
    // QComboBox sends activated when a user picks an entry, not on setCurrentIndex, so the signal
    // is emitted by hand to make the board search the new line.
    emit board.DBLookupComboBox2->activated(indice);

    EXPECT_TRUE(board.pnlFiltraSituacao->isVisibleTo(&board));
    EXPECT_FALSE(board.chkProgramada->isChecked());
    EXPECT_EQ(listadas(board), (QList<qint64>{ativa, desativada, desativada2}));
    EXPECT_TRUE(board.B_EncerrarOP->isVisibleTo(&board));
    EXPECT_TRUE(visivel(board, "cxGrid1DBBandedTableView1SITUACAOOP"));
    EXPECT_FALSE(visivel(board, "cxGrid1DBBandedTableView1SITUACAO_TABELA_PCP"));
    EXPECT_FALSE(visivel(board, "cxGrid1DBBandedTableView1ID_TABELA_PCP"));
    EXPECT_FALSE(visivel(board, "cxGrid1DBBandedTableView1Column1"));
    // one header row per plan table, its orders under it
    BoardGridModel *m = board.gridModel();
    // Two headers plus three orders make five rows: a header and one order for the active table,
    // then a header and two orders for the stopped one.
    ASSERT_EQ(m->rowCount(), 5);
    EXPECT_TRUE(m->isGroupRow(0));
    EXPECT_FALSE(m->isGroupRow(1));
    EXPECT_TRUE(m->isGroupRow(2));
    EXPECT_EQ(m->index(2, 0).data().toString(), QString("O. P. : %1 - O.P. %1").arg(tabelaParada));
    // The header text sits in column 0, and the cell spans the full width of the grid.
    EXPECT_EQ(board.cxGrid1DBBandedTableView1->columnSpan(2, 0), m->columnCount());

    // This box starts out checked, so the click takes the active order off the list.
    board.chkIniciado->click();
    EXPECT_EQ(listadas(board), (QList<qint64>{desativada, desativada2}));
    board.chkEncerrada->click();
    EXPECT_TRUE(listadas(board).isEmpty()); // all three unchecked
    EXPECT_EQ(m->rowCount(), 0);
    // With an empty list there is no current order, so the station cannot be opened.
    EXPECT_FALSE(board.btnIniciar->isEnabled());
    EXPECT_FALSE(board.temOrdem());
}

TEST_F(BoardScreen, AFutureDateIsRefusedWithTheFocusBackInTheDateBox)
{
    const qint64 hoje = erp->order(empresa, erp->planTable(linha), produto);
    // An order for tomorrow exists, so a search run in spite of the refusal would change the list.
    erp->order(empresa,
               erp->planTable(linha, erp::PlanSituation::Iniciada, QDate::currentDate().addDays(1)),
               produto);
    BoardUnderTest board(db());
    abre(board);
    ASSERT_EQ(listadas(board), QList<qint64>{hoje});

    board.DBLookupComboBox2->setFocus(); // the operator is elsewhere
    QString texto;
    // Armed before the date changes, since the message opens while the events below are being
    // processed.
    respondeMensagem(&texto);
    board.AdrockDateTimeEdit1->setDate(QDate::currentDate().addDays(1));
    QApplication::processEvents(); // the change is handled once the event is over
    EXPECT_EQ(texto, board::kMsgDataFutura);
    EXPECT_EQ(board.focusWidget(), board.AdrockDateTimeEdit1);
    EXPECT_EQ(listadas(board), QList<qint64>{hoje}); // no search: the list stays as it was
    // The parameter still holds today, which shows that the refused date did not reach the query.
    EXPECT_EQ(board.Q_PesagemDesossa.param("DATA_DESOSSA").toVariant().toDate(),
              QDate::currentDate());

    // leaving the box with the date still in the future: the same refusal, once
    ativa(board);
    QString saida;
    respondeMensagem(&saida);
    board.DBLookupComboBox2->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(saida, board::kMsgDataFutura);
    EXPECT_EQ(board.focusWidget(), board.AdrockDateTimeEdit1);

    // typing a date and leaving the box refuses it once
    ativa(board);
    // Collects the messages in a list, so a second refusal would be seen as an extra entry.
    MessageAnswerer mensagens;
    board.AdrockDateTimeEdit1->setFocus();
    board.AdrockDateTimeEdit1->setDate(QDate::currentDate().addDays(2));
    // The changed date and the loss of focus by Tab could each raise the refusal; together they
    // must raise it once.
    QTest::keyClick(board.AdrockDateTimeEdit1, Qt::Key_Tab);
    QApplication::processEvents();
    // Gives a late second message time to arrive before the list is compared.
    QTest::qWait(100);
    EXPECT_EQ(mensagens.textos, QStringList{board::kMsgDataFutura});
    EXPECT_EQ(board.focusWidget(), board.AdrockDateTimeEdit1);

    // yesterday is fine
    board.AdrockDateTimeEdit1->setDate(QDate::currentDate().addDays(-1));
    QApplication::processEvents();
    // The list is empty because both orders lie on other days. The parameter checked next shows
    // that this time the search did run with the new date.
    EXPECT_TRUE(listadas(board).isEmpty());
    EXPECT_EQ(board.Q_PesagemDesossa.param("DATA_DESOSSA").toVariant().toDate(),
              QDate::currentDate().addDays(-1));
}

// Tries to open the station for a stopped plan and then for a started one. The recorder stays
// empty on the first click and holds the order's id after the second.
TEST_F(BoardScreen, OpeningTheStationNeedsAStartedPlanAndRereadsTheList)
{
    const qint64 parada = erp->planTable(linha);
    historico(parada, "S");
    const qint64 recusada = erp->order(empresa, parada, produto);
    const qint64 iniciada = erp->order(empresa, erp->planTable(linha), produto, pedido("KG"));

    BoardUnderTest board(db());
    // Enters a weighing while the station is open, as a second source of change that the board can
    // learn of only by reading again.
    board.duranteEstacao = [&] { erp->weighing(iniciada, produto, "7.125"); };
    abre(board);
    ASSERT_EQ(listadas(board), (QList<qint64>{recusada, iniciada}));
    // The first row is the refused order, and the board stands on it without a click.
    EXPECT_EQ(board.Q_PesagemDesossa.field("SITUACAO_TABELA_PCP").asString(), board::kProgramada);

    QString aviso;
    respondeMensagem(&aviso);
    board.btnIniciar->click();
    EXPECT_EQ(aviso, board::kMsgNaoIniciada);
    EXPECT_TRUE(board.abertas.isEmpty());

    escolhe(board, iniciada);
    board.btnIniciar->click();
    EXPECT_EQ(board.abertas, QList<qint64>{iniciada});
    escolhe(board, iniciada); // the list was read again when the station closed
    // The order had no weighings when the list was first read; 7.125 kg arrived through the
    // callback and is read back as 7125 grams.
    EXPECT_EQ(board.Q_PesagemDesossa.field("PESADAS").asGrams(), 7125);
}

TEST_F(BoardScreen, AUserWithoutAProductionPlaceSeesNoOrders)
{
    // The company now works by production place, but no place is linked to the connected user, so
    // the lookup gives -1.
    exec("UPDATE kolva_pcp.parametros SET producao_por_local = 1 WHERE codigo_empresa = 1");
    erp->order(empresa, erp->planTable(linha), produto);
    BoardUnderTest board(db());
    QString texto;
    // The message comes up during start-up, so its answer has to be armed before the board is
    // shown.
    respondeMensagem(&texto);
    abre(board);
    EXPECT_TRUE(board.UsandoLocalProducao);
    EXPECT_EQ(board.LocalProducao, -1);
    EXPECT_EQ(texto, board::mensagemSemLocalProducao(scalar("select current_user").toString()));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Nenhum \"Local de Produção\" cadastrado")));
    // Stronger than an empty list: the search was not run, although an order for today exists on
    // the line.
    EXPECT_FALSE(board.Q_PesagemDesossa.isOpen());
}

TEST_F(BoardScreen, ManualClosingTwiceWhileTheBoardStaysOpen)
{
    // The board runs as a station does: on an operator's login; the supervisor releases.
    criaPapeisDeLiberacao();
    acessoDoLogin(operador);
    // The board gets a connection of its own under the operator's login, so that the log names the
    // operator. The fixture's db() stays separate for the checks.
    const std::unique_ptr<db::Database> estacao = connectAs(operador, senhaOperador);
    const qint64 tabela = erp->planTable(linha);
    const qint64 primeira = erp->order(empresa, tabela, produto);
    const qint64 segunda = erp->order(empresa, tabela, produto);
    const qint64 jaFechada = erp->order(empresa, tabela, produto, pedido("UN", "A"));
    const qint64 fechadaPorOutra = erp->order(empresa, tabela, produto);
    BoardUnderTest board(*estacao);
    abre(board);

    // Both limits come from the server, so data_servidor can be compared with them whatever the
    // clock of the station says.
    const QDateTime antes = scalar("SELECT localtimestamp(0)").toDateTime();
    for (qint64 ordem : {primeira, segunda}) {
        escolhe(board, ordem);
        QString texto;
        respondeLogin(supervisor, senhaSupervisor,
                      [&](QWidget *login) { respondeMensagem(&texto, QMessageBox::Ok, login); });
        board.B_Encerra->click();
        EXPECT_EQ(texto, "Ordem encerrada.");
        EXPECT_EQ(situacao(ordem), "A");
        EXPECT_EQ(logs(ordem), 1);
        // the list is read again and stays on the closed order, which it shows closed
        EXPECT_EQ(board.Q_PesagemDesossa.field("ID_ORDEM_PRODUCAO").asInteger(), ordem);
        EXPECT_EQ(board.Q_PesagemDesossa.field("SITUACAO").asString(), "A");
    }
    const QDateTime depois = scalar("SELECT localtimestamp(0)").toDateTime();
    db::Query log(db(), "SELECT descricao, username, usuario_liberacao, nome_terminal,"
                        " data_servidor, liberacao, id_pesagem_desossa"
                        " FROM kolva_pec.pesagem_desossa_log WHERE id_ordem_producao = :ORDEM");
    // Looks at the second closing: its row must be as complete as a first one, with the login, the
    // releasing user and the station filled in anew.
    log.setParam("ORDEM", segunda);
    log.open();
    EXPECT_EQ(log.field("descricao").asString(), "ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: P ");
    EXPECT_EQ(log.field("username").asString(), operador);
    EXPECT_EQ(log.field("usuario_liberacao").asString(), supervisor);
    EXPECT_EQ(log.field("nome_terminal").asString(), "ESTACAO-TESTE1");
    EXPECT_GE(log.field("data_servidor").asDateTime(), antes); // the server's clock
    EXPECT_LE(log.field("data_servidor").asDateTime(), depois);
    EXPECT_EQ(log.field("liberacao").asInteger(), 0);
    EXPECT_EQ(log.field("id_pesagem_desossa").asInteger(), 0);

    // closed already: its message and no log row, also when another station closed it after
    // the list was read (the row still shows "P")
    exec(QString("UPDATE kolva_pcp.ordem_producao SET situacao = 'A'"
                 " WHERE id_ordem_producao = %1")
             .arg(fechadaPorOutra));
    // The list shows one order as "A" and the other still as "P", yet both must end in the same
    // message. The answer therefore has to come from the database and not from the row on screen.
    for (qint64 ordem : {jaFechada, fechadaPorOutra}) {
        escolhe(board, ordem);
        QString texto;
        respondeLogin(supervisor, senhaSupervisor,
                      [&](QWidget *login) { respondeMensagem(&texto, QMessageBox::Ok, login); });
        board.B_Encerra->click();
        EXPECT_EQ(texto, board::kMsgJaEncerrada);
        EXPECT_EQ(logs(ordem), 0);
    }

    // a wrong password or a login without the release right closes nothing, and says why
    const qint64 terceira = erp->order(empresa, tabela, produto);
    // This order was created after the last reading, so the list is read again before it can be
    // chosen.
    board.B_Localiza->click();
    struct Recusa
    {
        QString usuario, senha, mensagem;
    };
    // The first entry has the wrong password for a user who may release; the second has the right
    // password for a user who may not. Neither attempt changes the order, so both can use the same
    // one.
    for (const Recusa &r :
         {Recusa{supervisor, "errada", "Senha incorreta ou usuário sem permissão."},
          Recusa{operador, senhaOperador, "Usuário sem permissão para liberação!"}}) {
        escolhe(board, terceira);
        QString texto;
        respondeLogin(r.usuario, r.senha,
                      [&](QWidget *login) { respondeMensagem(&texto, QMessageBox::Ok, login); });
        board.B_Encerra->click();
        EXPECT_EQ(texto, r.mensagem);
        EXPECT_EQ(situacao(terceira), "P");
        EXPECT_EQ(logs(terceira), 0);
    }
}

// Finishes the entry of one plan table normally, then tries another whose situation changes behind
// the board's back.
TEST_F(BoardScreen, FinishingTheProductionEntryChecksThePlanAgain)
{
    const qint64 linhaI = erp->line(empresa, "I");
    const qint64 tabela = erp->planTable(linhaI);
    const qint64 ordem = erp->order(empresa, tabela, produto);
    // A second plan table is needed because the first is already finished when the changed
    // situation is tried.
    const qint64 outraTabela = erp->planTable(linhaI);
    const qint64 outra = erp->order(empresa, outraTabela, produto);
    BoardUnderTest board(db());
    abre(board);
    const int indice = board.DBLookupComboBox2->findData(linhaI);
    board.DBLookupComboBox2->setCurrentIndex(indice);
    emit board.DBLookupComboBox2->activated(indice);
    ASSERT_EQ(listadas(board), (QList<qint64>{ordem, outra}));

    escolhe(board, ordem);
    QString pergunta;
    respondeMensagem(&pergunta, QMessageBox::Yes);
    board.B_EncerrarOP->click();
    EXPECT_EQ(pergunta, board::perguntaFinalizar(QString::number(tabela)));
    // Asks the server's own function for the history letter; "E" shows that the confirmed action
    // was stored.
    EXPECT_EQ(
        scalar(QString("SELECT kolva_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(%1)")
                   .arg(tabela))
            .toString(),
        "E");

    // another program stopped the plan since the list was read: warning, list read again
    escolhe(board, outra);
    // Written after the list was read, so the board's row still shows the plan as active when the
    // button is clicked.
    historico(outraTabela, "S");
    QString aviso;
    // Two windows follow each other: the question is answered with Yes, and the answer to the
    // warning is armed from inside this handler, since the button click further down does not
    // return in between.
    quandoModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Yes)->click();
        respondeMensagem(&aviso, QMessageBox::Ok, box);
    });
    board.B_EncerrarOP->click();
    EXPECT_EQ(aviso, board::avisoOpAlterada(QString::number(outraTabela)));
    // Still "S": after the warning the history must be as the other program left it, not finished
    // with "E".
    EXPECT_EQ(
        scalar(QString("SELECT kolva_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(%1)")
                   .arg(outraTabela))
            .toString(),
        "S");
    escolhe(board, outra);
    // The new situation is on the board's row, so the warning was followed by a fresh reading of
    // the list.
    EXPECT_EQ(board.Q_PesagemDesossa.field("SITUACAO_OP").asString(), board::kDesativada);
}

// "&Imprime" prints the report of a closed order; an order still open has none to print.
TEST_F(BoardScreen, ThePrintButtonPrintsTheReportOfAClosedOrder)
{
    criaPapeisDeLiberacao();
    acessoDoLogin(operador);
    const std::unique_ptr<db::Database> estacao = connectAs(operador, senhaOperador);
    const qint64 tabela = erp->planTable(linha);
    const qint64 aberta = erp->order(empresa, tabela, produto);
    const qint64 fechada = erp->order(empresa, tabela, produto, pedido("UN", "A"));
    erp->weighing(fechada, produto, "12.345");
    BoardUnderTest board(*estacao);
    abre(board);
    escolhe(board, aberta);
    // The button follows the current order: disabled on the open one, enabled once the closed one
    // is chosen.
    EXPECT_FALSE(board.b_imprime->isEnabled());
    escolhe(board, fechada);
    ASSERT_TRUE(board.b_imprime->isEnabled());

    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("relatorio.pdf");
    // escolheImpressora() returns a reference to a shared setting, so the current chooser is kept
    // to be put back.
    const forms::EscolhaImpressora antes = forms::escolheImpressora();
    // Takes the place of the printer dialog: the report goes to a PDF in the temporary folder, and
    // returning true lets the printing go on.
    forms::escolheImpressora() = [&](QPrinter &printer, QWidget *) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(arquivo);
        return true;
    };
    forms::numedit::setSeparadores({u',', u'.'}); // the plant's number format
    QString titulo;
    // The title is copied here because it is compared after the window has closed. A window of
    // another type is closed as well without failing at once, so that the click on the board can
    // return; the title check then reports it.
    quandoModal([&](QWidget *w) {
        titulo = w->windowTitle();
        auto *impressao = qobject_cast<labels::TF_PesagemDesossaImpressao *>(w);
        if (impressao)
            impressao->B_Imprime->click();
        w->close();
    });
    board.b_imprime->click();
    // Chooser and separators are restored before the checks, so a failing expectation cannot leave
    // them changed for other tests.
    forms::escolheImpressora() = antes;
    forms::numedit::restauraSeparadores();
    EXPECT_EQ(titulo, "Impressão Pesagens Desossa");
    const QStringList linhas = pdftest::lines(pdftest::text(arquivo));
    EXPECT_TRUE(linhas.contains(QString("Ordem de Produção: %1 Data: %2")
                                    .arg(fechada)
                                    .arg(board.dataDesossa().toString("dd/MM/yyyy"))))
        << linhas.join("\n").toStdString();
    // The weight entered as "12.345" is printed with the decimal comma set above.
    EXPECT_TRUE(linhas.contains("12,345 -")) << linhas.join("\n").toStdString();
}
