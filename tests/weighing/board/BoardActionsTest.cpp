// The board's database actions: production places, the manual closing with its log row, and the
// end of a plan table's production entry.
#include "weighing/board/BoardActions.h"
#include "db/DatabaseError.h"
#include "support/PlantFixture.h"
#include "weighing/board/BoardRules.h"

// The board works on the plant fixture as it is.
using BoardTest = PlantTest;

using namespace weighing::board;

// Runs the board's actions against the plant database of the fixture, and its rules without a
// database. The database tests build plan tables, orders and history first, call the action on
// db(), then read the rows back, so both the returned value and what was stored are checked. The
// closing test also looks at the transaction state, because the action may be called on its own or
// as a step of a larger transaction. The rules at the end are plain functions fed with cases.
TEST_F(BoardTest, ProductionPlaceOfTheCompanyAndOfTheUser)
{
    EXPECT_FALSE(producaoPorLocal(db(), empresa.codigo));
    EXPECT_FALSE(producaoPorLocal(db(), 99)); // no parameters row
    exec("UPDATE kolva_pcp.parametros SET producao_por_local = 1 WHERE codigo_empresa = 1");
    // The same call must now see the new value, so the earlier answer may not be kept.
    EXPECT_TRUE(producaoPorLocal(db(), empresa.codigo));

    // -1 means that no production place is linked to the user.
    EXPECT_EQ(localProducaoUsuario(db(), empresa.codigo), -1);
    localProducao(7, false);
    EXPECT_EQ(localProducaoUsuario(db(), empresa.codigo), -1); // a place, but not the user's
    // the place of a stored name in another case belongs to another role
    exec("INSERT INTO kolva_pcp.local_producao (id_local_producao, id_parametros, descricao)"
         " VALUES (9, 1, 'Local 9');"
         "INSERT INTO kolva_pcp.local_producao_usuario (id_parametros, usuario, id_local_producao)"
         " VALUES (1, upper(current_user), 9)");
    EXPECT_EQ(localProducaoUsuario(db(), empresa.codigo), -1);
    // The second argument links the place to the connected user: place 7, made with false, was not
    // found, while 8 is.
    localProducao(8, true);
    EXPECT_EQ(localProducaoUsuario(db(), empresa.codigo), 8);

    // a lost link is not "no": the board would show every place's orders
    EXPECT_THROW(producaoPorLocal(lostLink(), empresa.codigo), db::ConnectionError);
    EXPECT_THROW(localProducaoUsuario(lostLink(), empresa.codigo), db::ConnectionError);
    // an ERP whose parameters have no such column: the default
    exec("ALTER TABLE kolva_pcp.parametros DROP COLUMN producao_por_local");
    // Unlike a lost link, a missing column gives false and no exception. This step stays last
    // because the column is gone for the rest of the test.
    EXPECT_FALSE(producaoPorLocal(db(), empresa.codigo));
}

TEST_F(BoardTest, ManualClosingWritesOneLogRowAndClosesTheOrderOnce)
{
    const qint64 tabela = erp->planTable(linha);
    const qint64 ordem = erp->order(empresa, tabela, produto);
    // A time without fractions, since it is compared for equality with the stored data column
    // further down.
    const QDateTime momento(QDate::currentDate(), QTime(10, 30, 0));

    const ClosingRelease liberacao{"operador", "supervisora", "ESTACAO-1", momento};
    EXPECT_EQ(encerraOrdemManual(db(), ordem, liberacao), OrderClosing::Closed);
    EXPECT_EQ(
        scalar(QString("SELECT situacao FROM kolva_pcp.ordem_producao WHERE id_ordem_producao = %1")
                   .arg(ordem))
            .toString(),
        "A");
    db::Query log(db(), "SELECT id_pesagem_desossa, data, username, descricao, liberacao,"
                        " usuario_liberacao, nome_terminal,"
                        " abs(extract(epoch FROM data_servidor - localtimestamp)) < 60 AS agora"
                        " FROM kolva_pec.pesagem_desossa_log WHERE id_ordem_producao = :ORDEM");
    log.setParam("ORDEM", ordem);
    log.open();
    // The field checks below need a row, so a different count ends the test here.
    ASSERT_EQ(log.rowCount(), 1);
    EXPECT_EQ(log.field("id_pesagem_desossa").asInteger(), 0);
    EXPECT_EQ(log.field("data").asDateTime(), momento);
    EXPECT_EQ(log.field("username").asString(), "operador");
    // "P" is the situation from before the closing, so it has to be known before the order is set
    // to "A". The blank at the end is part of the stored text.
    EXPECT_EQ(log.field("descricao").asString(), "ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: P ");
    EXPECT_EQ(log.field("liberacao").asInteger(), 0);
    EXPECT_EQ(log.field("usuario_liberacao").asString(), "supervisora");
    EXPECT_EQ(log.field("nome_terminal").asString(), "ESTACAO-1");
    EXPECT_TRUE(log.field("agora").asBool()); // the server's time beside the station's clock

    // closed already (by this click or by anyone): no second row
    EXPECT_EQ(encerraOrdemManual(db(), ordem, liberacao), OrderClosing::AlreadyClosed);
    // Opening again runs the select anew with the same ORDEM, so a second log row would show.
    log.open();
    EXPECT_EQ(log.rowCount(), 1);
    // Both outcomes, the closing and the refusal, must leave no transaction open.
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(BoardTest, ManualClosingIsAllOrNothing)
{
    const qint64 ordem = erp->order(empresa, erp->planTable(linha), produto);
    // The trigger makes the update of the order fail on the server, which forces an error in the
    // middle of the closing.
    exec("CREATE FUNCTION pg_temp.recusa() RETURNS trigger LANGUAGE plpgsql AS"
         " $$ BEGIN RAISE EXCEPTION 'ordem bloqueada'; END $$;"
         "CREATE TRIGGER recusa BEFORE UPDATE ON kolva_pcp.ordem_producao"
         " FOR EACH ROW EXECUTE FUNCTION pg_temp.recusa()");
    EXPECT_THROW(
        encerraOrdemManual(db(), ordem,
                           {"operador", "supervisora", "ESTACAO-1", QDateTime::currentDateTime()}),
        db::DatabaseError);
    // No log row may outlive the failed update, whichever of the two statements runs first.
    EXPECT_EQ(
        scalar(
            QString(
                "SELECT count(*) FROM kolva_pec.pesagem_desossa_log WHERE id_ordem_producao = %1")
                .arg(ordem))
            .toInt(),
        0);
    EXPECT_FALSE(db().inTransaction());

    // a transaction the module did not open (the host's) is neither joined nor ended
    exec("DROP TRIGGER recusa ON kolva_pcp.ordem_producao");
    // BEGIN goes out as plain SQL, so the connection is inside a transaction that
    // startTransaction() did not open. The action has to refuse with ForeignTransaction and leave
    // it running, which is why the test ends it with its own ROLLBACK.
    exec("BEGIN");
    EXPECT_THROW(
        encerraOrdemManual(db(), ordem,
                           {"operador", "supervisora", "ESTACAO-1", QDateTime::currentDateTime()}),
        db::ForeignTransaction);
    EXPECT_TRUE(db().inTransaction());
    exec("ROLLBACK");

    // inside the module's own transaction it is a step: nothing is committed for the owner
    db().startTransaction();
    EXPECT_EQ(
        encerraOrdemManual(db(), ordem,
                           {"operador", "supervisora", "ESTACAO-1", QDateTime::currentDateTime()}),
        OrderClosing::Closed);
    EXPECT_TRUE(db().inTransaction());
    db().rollback();
    // After the owner's rollback the order is back at "P": had the action committed, "A" would
    // have stayed.
    EXPECT_EQ(
        scalar(QString("SELECT situacao FROM kolva_pcp.ordem_producao WHERE id_ordem_producao = %1")
                   .arg(ordem))
            .toString(),
        "P");
}

TEST_F(BoardTest, FinishingTheProductionEntryOfAPlanTable)
{
    const qint64 tabela = erp->planTable(linha);
    EXPECT_EQ(confereSituacaoOP(db(), tabela), kIniciada);
    finalizaEntradaProducao(db(), tabela);
    // The condition data_fim IS NULL picks the history entry that is still open, and that entry
    // must carry both the letter "E" and the reason.
    EXPECT_EQ(scalar(QString("SELECT situacao FROM kolva_pcp.historico_horas_tabela_pcp"
                             " WHERE id_tabela_pcp = %1 AND data_fim IS NULL")
                         .arg(tabela))
                  .toString(),
              "E");
    EXPECT_EQ(scalar(QString("SELECT motivo FROM kolva_pcp.historico_horas_tabela_pcp"
                             " WHERE id_tabela_pcp = %1 AND data_fim IS NULL")
                         .arg(tabela))
                  .toString(),
              kMotivoFinalizacao);
    EXPECT_EQ(confereSituacaoOP(db(), tabela), kIniciada); // finished still counts as started

    // A later "S" in the history puts a started table back to kProgramada, the same answer as for
    // a table that was not started.
    const qint64 parada = erp->planTable(linha);
    historico(parada, "S");
    EXPECT_EQ(confereSituacaoOP(db(), parada), kProgramada);
    EXPECT_EQ(confereSituacaoOP(db(), erp->planTable(linha, erp::PlanSituation::Programada)),
              kProgramada);
}

// The rules that need no database.
TEST(BoardRules, RowColours)
{
    struct Caso
    {
        bool selecionada;
        QVariant rendimento;
        const char *situacao;
        const char *situacaoTabela;
        RowColour cor;
    };
    // The selection wins over the rest, and "A" is grey under either switch. For "P" the switch
    // decides: with 0 the row is black even when the table is "Iniciada"; with 1 it is black for
    // "Programada", green for "Iniciada" and plain style for "Concluída".
    const Caso casos[] = {
        {true, 0, "A", "Iniciada", RowColour::Selected},
        {false, 0, "A", "Iniciada", RowColour::Grey},
        {false, 0, "P", "Iniciada", RowColour::Black},
        {false, 0, "X", "Iniciada", RowColour::Style},
        {false, 1, "A", "Programada", RowColour::Grey},
        {false, 1, "P", "Programada", RowColour::Black},
        {false, 1, "P", "Iniciada", RowColour::Green},
        {false, 1, "P", "Concluída", RowColour::Style},
        {false, QVariant(), "P", "Iniciada", RowColour::Green}, // no switch: not 0
    };
    for (const Caso &c : casos)
        EXPECT_EQ(corDaLinha(c.selecionada, c.rendimento, c.situacao,
                             QString::fromUtf8(c.situacaoTabela)),
                  c.cor)
            << c.situacao << " " << c.situacaoTabela << " "
            << c.rendimento.toString().toStdString();
}

TEST(BoardRules, QuantityFormatsAndDates)
{
    // Quantities are in thousandths: 22500 is 22.5 and shows "23", 22499 shows "22", and -1500 is
    // -1.5 and shows "-2". formataTotal rounds likewise but leaves out the thousands separator.
    EXPECT_EQ(formataQuantidade(22500), "23"); // whole units, half away from zero
    EXPECT_EQ(formataQuantidade(22499), "22");
    EXPECT_EQ(formataQuantidade(1234567890), "1.234.568");
    EXPECT_EQ(formataQuantidade(-1500), "-2");
    EXPECT_EQ(formataQuantidade(0), "0");
    EXPECT_EQ(formataTotal(1234567890), "1234568");

    // One minute before midnight: just the date is compared, so the 10th is not in the future and
    // the 11th is, although it is a minute away.
    const QDateTime servidor(QDate(2024, 5, 10), QTime(23, 59, 0));
    EXPECT_FALSE(dataFutura(QDate(2024, 5, 10), servidor));
    EXPECT_TRUE(dataFutura(QDate(2024, 5, 11), servidor));
    // An unchecked box yields "X" in place of its situation; a checked one yields the situation
    // itself.
    EXPECT_EQ(filtroSituacao(false, kAtiva), "X");
    EXPECT_EQ(filtroSituacao(true, kAtiva), kAtiva);
}
