// Raw-material returns against the real server, on operator and supervisor logins: a box
// weighed into the order gives back at most what it brought, each return a new lot with its own
// box number; a reversal deletes the return and its lot and frees the weight, but never for a
// lot shipped or consumed; the label is asked for only once the return is committed; second
// copies need the employee's permission.
#include "db/DatabaseError.h"
#include "weighing/confirmation/ConfirmationFixture.h"
#include "weighing/returns/ReturnRecording.h"
#include "weighing/returns/ReturnReversal.h"

#include <memory>

using namespace weighing::returns;

namespace {

// Exercises recording, reading and reversing returns straight through the functions, with no
// screen in between. SetUp leaves one 20 kg box weighed into the order; a test then opens a
// session under an operator or supervisor login, has dados read the box and build the input, and
// passes that to gravarRetorno. Results are checked by querying the tables through retornos and
// lotes as well as by return value, so a refusal also has to prove that nothing was written.
// Weights go in as grams and come back from SQL as kilograms with three decimals, 12000 being
// "12.000".
class Returns : public ConfirmationTest
{
protected:
    void SetUp() override
    {
        ConfirmationTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the check is needed to
        // avoid going on without its fixtures.
        if (HasFatalFailure())
            return;
        operador = createLogin("op", senha, {"kolva_operador"});
        supervisor = createLogin("sup", senha, {"kolva_supervisor"});
        movimento = fixtures().movementType("RDS", "E");
        exec(QString("UPDATE kolva_pcp.linha_producao SET tp_mov_entrada_retorno_des = %1"
                     " WHERE id_linha_producao = %2")
                 .arg(movimento)
                 .arg(linha));
        // Every limit tested below comes from this weight: the box brought 20.000 kg into the
        // order, so its returns may add up to 20000 g and no more.
        caixa = lote("20.000");
        fixtures().weighing(ordem, produto, "20.000", caixa.id);
    }

    std::unique_ptr<db::Database> sessao(const QString &login)
    {
        auto s = connectAs(login, senha);
        // Runs on each new connection before the test gets it, so the company is already set when
        // the first return is recorded.
        s->executeScript("CALL kolva.pkg_kolva__set_empresa(1)");
        return s;
    }

    // Reads the box again on every call, on the session that will record the return. Only the net
    // weight varies; the tare (1500 g), the two pieces and the line's data are fixed, and the
    // expected strings in the tests depend on them.
    ReturnInput dados(db::Database &s, qint64 liquidoGramas)
    {
        ReturnInput d;
        d.idOrdemProducao = ordem;
        const auto lida = caixaLida(s, caixa.boxNumber, ordem);
        // An ASSERT cannot be used in a function that returns a value, so a box not found is
        // reported here and the input goes on with a default caixa.
        EXPECT_TRUE(lida.has_value());
        if (lida)
            d.caixa = *lida;
        d.liquido = liquidoGramas;
        d.tara = 1500;
        d.pecas = 2;
        d.nomeTerminal = QStringLiteral("ESTACAO-1");
        d.linha.codigoEmpresa = empresa.codigo;
        d.linha.codigoFabrica = QString::number(linha);
        d.linha.codigoAlmoxarifadoProducao = empresa.productionWarehouse;
        d.linha.idEnderecoAlmoxarifado = empresa.address;
        d.linha.tipoMovimento = movimento;
        d.linha.especieMovimento = QStringLiteral("RDS");
        return d;
    }

    // The order's returns with their lots: "weight/pieces/lot weight/box", newest last.
    QString retornos()
    {
        // string_agg over no rows gives null, which coalesce turns into "-", the value tests
        // compare with for "no returns". The inner join shows a return only together with its lot;
        // a lot left behind without a return shows up in lotes() instead.
        return scalar(QString("SELECT coalesce(string_agg(e.peso_retorno || '/' ||"
                              " e.qtde_pecas_retorno || '/' || l.peso || '/' || l.numero_caixa,"
                              " ',' ORDER BY e.id_entrada_desossa_retorno), '-')"
                              " FROM kolva_pec.entrada_desossa_retorno e"
                              " JOIN kolva_pcp.lote_entrada l"
                              "   ON l.id_lote_entrada = e.id_lote_entrada_retorno"
                              " WHERE e.id_ordem_producao = %1 AND e.id_lote_entrada_lido = %2")
                          .arg(ordem)
                          .arg(caixa.id))
            .toString();
    }
    qint64 lotes() { return scalar("SELECT count(*) FROM kolva_pcp.lote_entrada").toLongLong(); }

    const QString senha = QStringLiteral("senha-ret");
    QString operador, supervisor;
    qint64 movimento = 0;
    erp::Lot caixa;
};

// Gives the refusal's text, or "gravado" when the return was accepted, in which case it has really
// been recorded and uses up weight. Only ReturnRefused is caught: a database error passes through
// and fails the test instead of looking like a refusal.
QString refusal(db::Database &s, const ReturnInput &d)
{
    try {
        gravarRetorno(s, d);
    } catch (const ReturnRefused &e) {
        return e.mensagem();
    }
    return QStringLiteral("gravado");
}

} // namespace

TEST_F(Returns, ExactlyTheRemainingWeightIsAcceptedAndOneGramMoreRefused)
{
    for (const QString &login : {operador, supervisor}) {
        SCOPED_TRACE(login == operador ? "operator" : "supervisor");
        // SetUp runs once per test, not per login. Without this delete the second login would find
        // the 20 kg already given back and its first return would be refused.
        exec("DELETE FROM kolva_pec.entrada_desossa_retorno");
        auto s = sessao(login);
        const RecordedReturn primeiro = gravarRetorno(*s, dados(*s, 12000));
        // 12000 g are already returned, so 8001 g more makes 20001 g. The message shows that
        // total, 20.001, and not the 8.001 being attempted.
        EXPECT_EQ(refusal(*s, dados(*s, 8001)),
                  "Atenção! O Peso da Etiqueta Lida: 20.000 é Menor que o Peso de Retorno: "
                  "20.001 ! ");
        EXPECT_EQ(retornos(), "12.000/2/12.000/" + primeiro.numeroCaixa) << "nothing written";
        const RecordedReturn resto = gravarRetorno(*s, dados(*s, 8000));
        EXPECT_NE(resto.numeroCaixa, primeiro.numeroCaixa);
        EXPECT_EQ(retornos(), "12.000/2/12.000/" + primeiro.numeroCaixa + ",8.000/2/8.000/" +
                                  resto.numeroCaixa);
        // With 12000 + 8000 the box is used up, so even a single gram is refused, again with the
        // total of 20.001.
        EXPECT_EQ(refusal(*s, dados(*s, 1)),
                  "Atenção! O Peso da Etiqueta Lida: 20.000 é Menor que o Peso de Retorno: "
                  "20.001 ! ");
    }
}

TEST_F(Returns, TheNewLotTakesTheReadBoxAndTheLine)
{
    // Set before dados reads the box, because the new lot is expected to carry these same values.
    exec(QString("UPDATE kolva_pcp.lote_entrada SET origem = 'REC', codigo_sif = '123',"
                 " data_producao = DATE '2024-05-01', data_validade = DATE '2024-06-01',"
                 " data_impressa = DATE '2024-05-02', tipo_embalagem = 4"
                 " WHERE id_lote_entrada = %1")
             .arg(caixa.id));
    auto s = sessao(operador);
    const RecordedReturn r = gravarRetorno(*s, dados(*s, 5250));
    // concat_ws skips nulls along with their separator, so a column left empty shortens the string
    // and fails the comparison. The label date is only checked for presence, which prints as "t".
    EXPECT_EQ(scalar(QString("SELECT concat_ws('|', numero_caixa, peso, quantidade, tara_total,"
                             " tipo_movimento, especie_movimento, codigo_almoxarifado,"
                             " id_endereco_almoxarifado, origem, codigo_sif, data_producao,"
                             " data_validade, data_impressa, tipo_embalagem, nome_terminal,"
                             " id_tabela_pcp, producao, quarteio, desossa, reimpressao, cancelado,"
                             " expedido, data_etiqueta IS NOT NULL, sequencial_produto)"
                             " FROM kolva_pcp.lote_entrada WHERE id_lote_entrada = %1")
                         .arg(r.idLoteEntrada))
                  .toString(),
              QString("%1|5.250|2|1.500|%2|RDS|%3|%4|REC|123|2024-05-01|2024-06-01|2024-05-02|4|"
                      "ESTACAO-1|%5|1|1|1|0|0|0|t|%6")
                  .arg(r.numeroCaixa)
                  .arg(movimento)
                  .arg(empresa.productionWarehouse)
                  .arg(empresa.address)
                  .arg(tabela)
                  .arg(produto.sequencial));
    EXPECT_EQ(scalar(QString("SELECT concat_ws('|', id_ordem_producao, id_lote_entrada_lido,"
                             " peso_retorno, qtde_pecas_retorno, id_lote_entrada_retorno)"
                             " FROM kolva_pec.entrada_desossa_retorno"
                             " WHERE id_entrada_desossa_retorno = %1")
                         .arg(r.idRetorno))
                  .toString(),
              QString("%1|%2|5.250|2|%3").arg(ordem).arg(caixa.id).arg(r.idLoteEntrada));
}

TEST_F(Returns, OnlyABoxWeighedIntoTheOrderIsRead)
{
    auto s = sessao(operador);
    // This box exists and has been weighed, but into a different order, so only the order can be
    // the reason it is not found.
    const erp::Lot solta = lote("10.000");
    const qint64 outra = fixtures().order(empresa, tabela, produto);
    fixtures().weighing(outra, produto, "10.000", solta.id);
    EXPECT_TRUE(caixaLida(*s, caixa.boxNumber, ordem).has_value());
    EXPECT_EQ(caixaLida(*s, caixa.boxNumber, ordem)->pesoDesossa, 20000);
    EXPECT_FALSE(caixaLida(*s, solta.boxNumber, ordem).has_value()) << "another order's box";
    EXPECT_FALSE(caixaLida(*s, "99999999", ordem).has_value()) << "an unknown box";
    EXPECT_TRUE(tabelaAtiva(*s, tabela));
    const qint64 programada = fixtures().planTable(linha, erp::PlanSituation::Programada);
    EXPECT_FALSE(tabelaAtiva(*s, programada)) << "never started";
}

TEST_F(Returns, AReversalFreesTheReturnedWeightForLaterReturns)
{
    for (const QString &login : {operador, supervisor}) {
        SCOPED_TRACE(login == operador ? "operator" : "supervisor");
        auto s = sessao(login);
        const qint64 antes = lotes();
        const RecordedReturn tudo = gravarRetorno(*s, dados(*s, 20000));
        // The first eight characters, "Atenção!", are enough to tell a refusal from "gravado".
        ASSERT_EQ(refusal(*s, dados(*s, 1)).left(8), "Atenção!");

        const QList<ReturnRow> linhas = retornosDaOrdem(*s, ordem);
        ASSERT_EQ(linhas.size(), 1);
        EXPECT_EQ(linhas[0].numeroCaixa, tudo.numeroCaixa);
        EXPECT_EQ(linhas[0].pesoRetorno, 20000);
        EXPECT_EQ(estornarRetorno(*s, linhas[0].idRetorno, empresa.codigo),
                  ReversalOutcome::Reversed);
        EXPECT_EQ(retornos(), "-");
        EXPECT_EQ(lotes(), antes) << "the return's lot went with it";
        // The first reversal removed the row, so repeating it reports NotFound rather than
        // throwing.
        EXPECT_EQ(estornarRetorno(*s, linhas[0].idRetorno, empresa.codigo),
                  ReversalOutcome::NotFound);

        const RecordedReturn denovo = gravarRetorno(*s, dados(*s, 20000));
        EXPECT_EQ(retornos(), "20.000/2/20.000/" + denovo.numeroCaixa);
        // Gives the weight back so that the next login starts with a full box and finds exactly
        // one return listed.
        estornarRetorno(*s, denovo.idRetorno, empresa.codigo);
    }
}

TEST_F(Returns, AShippedOrCancelledReturnLotIsNotReversed)
{
    struct Caso
    {
        // The lot column set to 1 for the case; it also names the trace and decides which flag the
        // listing must show.
        const char *coluna;
        ReversalOutcome esperado;
    };
    const Caso casos[] = {{"expedido", ReversalOutcome::Shipped},
                          {"cancelado", ReversalOutcome::Cancelled}};
    auto s = sessao(operador);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.coluna);
        // The previous case's return was refused reversal and is still there; it would make the
        // list below two rows long.
        exec("DELETE FROM kolva_pec.entrada_desossa_retorno");
        const RecordedReturn r = gravarRetorno(*s, dados(*s, 4000));
        exec(QString("UPDATE kolva_pcp.lote_entrada SET %1 = 1 WHERE id_lote_entrada = %2")
                 .arg(c.coluna)
                 .arg(r.idLoteEntrada));
        const QList<ReturnRow> linhas = retornosDaOrdem(*s, ordem);
        ASSERT_EQ(linhas.size(), 1);
        EXPECT_EQ(linhas[0].expedido, QString(c.coluna) == "expedido");
        EXPECT_EQ(linhas[0].cancelado, QString(c.coluna) == "cancelado");
        EXPECT_EQ(estornarRetorno(*s, r.idRetorno, empresa.codigo), c.esperado);
        EXPECT_EQ(retornos(), "4.000/2/4.000/" + r.numeroCaixa) << "both rows stay";
    }
}

TEST_F(Returns, ABoxNumberingErrorFailsTheReturnAndStoresNothing)
{
    // The format has two digit places and the sequence's next value is 501, so the box number
    // cannot fit.
    exec(QString("UPDATE kolva_pcp.parametro_numero_etiqueta SET formato_numero_caixa = '00',"
                 " imprime_empresa = 0 WHERE codigo_empresa = %1;"
                 "SELECT setval('kolva_pcp.sq_numero_caixa', 500)")
             .arg(empresa.codigo));
    auto s = sessao(operador);
    const qint64 antes = lotes();
    bool etiqueta = false;
    EXPECT_THROW(
        gravarRetorno(*s, dados(*s, 4000), [&](const RecordedReturn &) { etiqueta = true; }),
        db::DatabaseError);
    EXPECT_FALSE(etiqueta);
    EXPECT_EQ(retornos(), "-");
    EXPECT_EQ(lotes(), antes);
    // The failed return must not leave its transaction open on the session.
    EXPECT_FALSE(s->inTransaction());
}

TEST_F(Returns, TheLabelIsAskedForOnlyAfterTheReturnIsCommitted)
{
    auto s = sessao(operador);
    // A second connection sees only committed rows, so finding the lot from it inside the callback
    // proves that the commit came first.
    auto outra = connectAgain();
    QString vistoPorOutraSessao;
    const RecordedReturn r = gravarRetorno(*s, dados(*s, 3000), [&](const RecordedReturn &g) {
        EXPECT_FALSE(s->inTransaction());
        db::Query q(*outra, "SELECT numero_caixa FROM kolva_pcp.lote_entrada"
                            " WHERE id_lote_entrada = :ID");
        q.setParam("ID", g.idLoteEntrada);
        q.open();
        vistoPorOutraSessao = q.isEmpty() ? QString("-") : q.field(0).asString();
    });
    EXPECT_EQ(vistoPorOutraSessao, r.numeroCaixa) << "the lot is committed when the label is asked";

    // A commit that fails prints nothing, and leaves nothing.
    exec("CREATE FUNCTION public.recusa_no_commit() RETURNS trigger LANGUAGE plpgsql AS $$"
         " BEGIN RAISE EXCEPTION 'recusado no commit'; END $$;"
         "CREATE CONSTRAINT TRIGGER recusa_no_commit AFTER INSERT"
         " ON kolva_pec.entrada_desossa_retorno DEFERRABLE INITIALLY DEFERRED"
         " FOR EACH ROW EXECUTE FUNCTION public.recusa_no_commit()");
    // The trigger is deferred, so the insert itself succeeds and the error comes only at the
    // commit. It was created after the first return, which therefore stays as the only one.
    bool etiqueta = false;
    EXPECT_THROW(
        gravarRetorno(*s, dados(*s, 3000), [&](const RecordedReturn &) { etiqueta = true; }),
        db::DatabaseError);
    EXPECT_FALSE(etiqueta);
    EXPECT_EQ(retornos(), "3.000/2/3.000/" + r.numeroCaixa);
}

TEST_F(Returns, SecondCopiesNeedTheEmployeesPermission)
{
    exec(QString("INSERT INTO kolva_rh.funcionario (id_funcionario, nome, username,"
                 " permite_impressao_2_via) VALUES (1, 'Supervisor', '%1', 1),"
                 " (2, 'Operador', '%2', 0)")
             .arg(supervisor, operador));
    // Both questions are asked on the operator's session, so the answer has to follow the login
    // passed in and not the one connected.
    auto s = sessao(operador);
    EXPECT_TRUE(permiteSegundaVia(*s, supervisor));
    EXPECT_FALSE(permiteSegundaVia(*s, operador));
    EXPECT_FALSE(permiteSegundaVia(*s, "sem_funcionario")) << "no employee row";
}
