// The contracts of the ERP's stored routines as the module's callers rely on them: readable
// error texts, company permission, plan-table situations, shifts, box numbers, gross weight,
// stock movements and the online accounting check, replication mode, layout and scale stamps.
#include "db/DatabaseError.h"
#include "db/Query.h"
#include "support/DatabaseFixture.h"
#include "support/ErpFixtures.h"

#include <libpq-fe.h>

#include <QSet>
#include <memory>
#include <thread>

// Runs SQL on a test database through the db layer and compares what the kolva routines return,
// store or raise with literal expectations. SetUp prepares the fixture builder, company 1 and the
// session's current company; the tests then add their own lines, products, lots or orders through
// fx and call the routines on them. Errors are checked either as text, through errorOf, or with
// EXPECT_THROW where the raising alone matters. The tests share one connection through db(), and
// the accounting and concurrency tests open further ones to tell what belongs to a session from
// what sessions share.
class ErpContract : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        fx = std::make_unique<erp::Fixtures>(db());
        company = fx->company(1);
        // The chosen company is session state: the stock movement test passes
        // pkg_kolva__get_empresa() in its call and expects to find 1 in codigo_empresa.
        exec("CALL kolva.pkg_kolva__set_empresa(1)");
    }

    // For results compared as text. Tests that expect a null ask scalar(...).isNull() instead.
    QString text(const QString &sql) { return scalar(sql).toString(); }

    // The error a statement raises, as the database layer reports it (empty when none).
    QString errorOf(const QString &sql)
    {
        // The statement really runs, so when it succeeds its effects stay. Only DatabaseError is
        // turned into text; another exception type passes through and fails the test.
        try {
            db::Query(db(), sql).execSql();
        } catch (const db::DatabaseError &e) {
            return e.message();
        }
        return {};
    }

    // Held by pointer because it is built on db() in SetUp rather than in the constructor.
    // GoogleTest makes a new fixture object for each test, so nothing held here carries over.
    std::unique_ptr<erp::Fixtures> fx;
    erp::Company company;
};

// Feeds hand-written server messages to the translating routine, so wordings such as a deadlock or
// a lost connection are covered without having to provoke them.
TEST_F(ErpContract, RawErrorTextsBecomeReadablePortuguese)
{
    const struct
    {
        const char *raw;
        const char *readable;
    } cases[] = {
        {"duplicate key value violates unique constraint \"tag_rfid_codigo_empresa_rfid_key\"",
         "Registro já cadastrado: já existe um registro com estes dados em tags RFID."},
        {"update or delete on table \"ordem_producao\" violates foreign key constraint "
         "\"pesagem_desossa_id_ordem_producao_fk\" on table \"pesagem_desossa\"",
         "O registro de ordens de produção não pode ser excluído ou alterado: ele é usado em "
         "pesagens da desossa."},
        {"value too long for type character varying(10)",
         "O texto informado é maior que o tamanho permitido (character varying(10))."},
        {"invalid input syntax for type numeric: \"12,5\"", "Valor inválido: \"12,5\"."},
        {"deadlock detected",
         "Conflito de acesso simultâneo ao mesmo registro. Repita a operação."},
        {"could not obtain lock on row in relation \"lote_entrada\"",
         "Registro em uso por outro usuário. Tente novamente em instantes."},
        {"server closed the connection unexpectedly",
         "A conexão com o banco de dados foi perdida. Entre no sistema novamente."},
        {"ERROR:  division by zero", "Divisão por zero."},
        // a code alone, in the forms a caller may pass it
        {"23505", "Registro já cadastrado."},
        {"SQLSTATE 23503", "Registro relacionado não encontrado ou em uso por outro cadastro."},
        {"[55P03] something else",
         "Registro em uso por outro usuário. Tente novamente em instantes."},
        // the database's own messages, and texts no rule knows, come back as they are
        {"Lote de entrada 5 não encontrado.", "Lote de entrada 5 não encontrado."},
        {"Etiqueta Inexistente!", "Etiqueta Inexistente!"},
        {"", "Erro não identificado."},
    };
    for (const auto &c : cases) {
        // The raw text goes in as a parameter, so the quotes inside the messages need no escaping
        // in the SQL.
        db::Query q(db(), "select kolva.pkg_erro__mensagem_erro(:1) mensagem");
        q.setParam("1", QString::fromUtf8(c.raw));
        q.open();
        EXPECT_EQ(q.field("mensagem").asString(), QString::fromUtf8(c.readable)) << c.raw;
    }
}

// Takes the raw text from statements that really fail, then translates it in a second query. This
// ties the translation to the wording the server and the database layer produce, not just to
// samples typed by hand.
TEST_F(ErpContract, ErrorsTheServerRaisesReadWell)
{
    const erp::Product product = fx->product(company);
    const qint64 order = fx->order(company, fx->planTable(fx->line(company)), product);
    // This weighing refers to the order, which is what makes the delete below violate the foreign
    // key.
    fx->weighing(order, product, "10.000");
    const struct
    {
        // A QString, unlike the table of the previous test, because some statements carry ids that
        // exist only at run time.
        QString statement;
        const char *readable;
    } cases[] = {
        {"insert into kolva_pcp.tag_rfid (codigo_empresa, rfid) values (1, 'T1'), (1, 'T1')",
         "Registro já cadastrado: já existe um registro com estes dados em tags RFID."},
        {QString("delete from kolva_pcp.ordem_producao where id_ordem_producao = %1").arg(order),
         "O registro de ordens de produção não pode ser excluído ou alterado: ele é usado em "
         "pesagens da desossa."},
        {"insert into kolva_pcp.lote_entrada (numero_caixa, sequencial_produto) values ('1', "
         "424242)",
         "Registro relacionado não encontrado em produtos: o valor informado em lotes de estoque "
         "(caixas)"
         " não existe nesse cadastro."},
        {"insert into kolva_pcp.procedencia (id_procedencia) values (77)",
         "Campo obrigatório não informado: descricao (procedências)."},
        {QString("insert into kolva_pec.pesagem_desossa (numero, peso, id_ordem_producao, "
                 "sequencial_produto)"
                 " values (1, 1, 999999, %1)")
             .arg(product.sequencial),
         "Ordem de produção 999999 não encontrada."},
    };
    for (const auto &c : cases) {
        const QString raw = errorOf(c.statement);
        // A statement that raised nothing would hand an empty text to the translator, so the test
        // stops here and names the statement instead of reporting a misleading translation.
        ASSERT_FALSE(raw.isEmpty()) << c.statement.toStdString();
        db::Query q(db(), "select kolva.pkg_erro__mensagem_erro(:1)");
        q.setParam("1", raw);
        q.open();
        EXPECT_EQ(q.field(0).asString(), QString::fromUtf8(c.readable)) << raw.toStdString();
    }
}

// Builds up grants step by step for a fresh role that is a member of kolva_user, asking again
// after each change.
TEST_F(ErpContract, CompanyPermissionFollowsTheRolesOfTheUser)
{
    const QString role = createRole("usuario", {"kolva_user"});
    // Company 2 exists, so the 0 expected for it further down comes from the missing grant, not
    // from a missing company.
    fx->company(2);
    exec("delete from kolva.usuario_empresa");
    // permissao_empresa takes just the company code and finds the user from the session, hence the
    // SET ROLE around the question. RESET ROLE comes before the return so that the grants inserted
    // next run under the test's own role again.
    const auto permitted = [&](int codigo) {
        exec("SET ROLE " + role);
        const int answer =
            scalar(QString("select kolva.permissao_empresa(%1)").arg(codigo)).toInt();
        exec("RESET ROLE");
        return answer;
    };
    EXPECT_EQ(permitted(1), 0); // no grant at all
    exec(QString("insert into kolva.usuario_empresa values ('%1', 1)").arg(role));
    EXPECT_EQ(permitted(1), 1);
    EXPECT_EQ(permitted(2), 0);
    exec("insert into kolva.usuario_empresa values ('kolva_user', 2)"); // through a role it belongs
                                                                        // to
    EXPECT_EQ(permitted(2), 1);
    EXPECT_EQ(permitted(3), 0); // no such company

    exec(QString("GRANT kolva_supervisor TO %1").arg(role));
    // usuario_supervisor is given the user name as an argument, so no change of role is needed
    // here.
    EXPECT_EQ(scalar(QString("select kolva.usuario_supervisor('%1')").arg(role)).toInt(), 1);
    EXPECT_EQ(scalar("select kolva.usuario_supervisor('kolva_operador')").toInt(), 0);
    // A name that belongs to no role is answered with 0 and raises nothing.
    EXPECT_EQ(scalar("select kolva.usuario_supervisor('ninguem_com_este_nome')").toInt(), 0);
}

// Walks one plan table through its letters and watches the plan's situation, the history's
// situation and the open history rows together.
TEST_F(ErpContract, PlanTableSituationFollowsItsActivationHistory)
{
    const qint64 line = fx->line(company);
    const qint64 table = fx->planTable(line, erp::PlanSituation::Programada);
    // Joins three answers as "plan/history/open rows", for example "Iniciada/A/1". The coalesce is
    // needed because a null joined with || would make the whole text null before the first
    // activation.
    const auto situation = [&] {
        return text(
            QString(
                "select kolva_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(%1)"
                " || '/' || "
                "coalesce(kolva_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(%1), '-')"
                " || '/' || (select count(*) from kolva_pcp.historico_horas_tabela_pcp"
                "            where id_tabela_pcp = %1 and data_fim is null)")
                .arg(table));
    };
    const auto call = [&](const char *letter) {
        db::Query q(
            db(),
            "CALL kolva_pcp.pkg_historico_horas_tabela_pcp__ativa_desativa(:ID, :MOTIVO, :L)");
        q.setParam("ID", table);
        q.setParam("MOTIVO", "Produção Finalizada");
        q.setParam("L", letter);
        q.execSql();
    };
    // A planned table has no history yet: '-' stands for the null situation, and no row is open.
    EXPECT_EQ(situation(), "Programada/-/0");
    const struct
    {
        const char *letter;
        const char *after;
    } steps[] = {
        {"A", "Iniciada/A/1"}, {"A", "Iniciada/A/1"}, // activating again changes nothing
        {"S", "Iniciada/S/1"}, {"A", "Iniciada/A/1"}, {"E", "Iniciada/E/1"},
    };
    // The steps depend on each other, since each one starts from the situation the one before it
    // left. The open count stays at 1 throughout, so a new history row must close the previous
    // one.
    for (const auto &s : steps) {
        call(s.letter);
        EXPECT_EQ(situation(), s.after) << s.letter;
    }
    // Five calls leave four rows, because the repeated A adds none: A, S, A and E.
    EXPECT_EQ(scalar(QString("select count(*) from kolva_pcp.historico_horas_tabela_pcp where "
                             "id_tabela_pcp = %1")
                         .arg(table))
                  .toInt(),
              4);
    // A letter that is not a known step raises an error rather than being ignored.
    EXPECT_THROW(call("X"), db::DatabaseError);
    // Sets the situation directly, without going through the history, to reach the concluded state
    // that the next call must refuse to activate.
    exec(QString("update kolva_pcp.tabela_pcp set situacao = 'C' where id_tabela_pcp = %1")
             .arg(table));
    EXPECT_EQ(situation().section('/', 0, 0), QString::fromUtf8("Concluída"));
    EXPECT_THROW(call("A"), db::DatabaseError);
    // An unknown plan table gives null, not an error, unlike the refused calls above.
    EXPECT_TRUE(
        scalar("select kolva_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(987654)")
            .isNull());
}

TEST_F(ErpContract, OrdersShowInTheirShiftOnly)
{
    const qint64 line = fx->line(company);
    const qint64 table = fx->planTable(line);
    // Rebuilds the case from nothing on each call: the plan lets go of its shift before the shifts
    // are deleted, and an empty argument leaves it without one. The shift argument is a pair of
    // SQL expressions for start and end, pasted into the insert. The answer is 1 when the order
    // shows and 0 when it does not.
    const auto visible = [&](const QString &shift, const char *kind = "M") {
        exec(QString("update kolva_pcp.tabela_pcp set id_turno = null where id_tabela_pcp = %1;"
                     "delete from kolva_pcp.turno_linha_producao;")
                 .arg(table));
        if (!shift.isEmpty())
            exec(QString("insert into kolva_pcp.turno_linha_producao values (1, %1, 'Turno', %2);"
                         "update kolva_pcp.tabela_pcp set id_turno = 1 where id_tabela_pcp = %3")
                     .arg(line)
                     .arg(shift)
                     .arg(table));
        return scalar(QString("select kolva_pcp.pkg_linha_producao__visualizaOpTurno(%1, %2, '%3')")
                          .arg(table)
                          .arg(line)
                          .arg(kind))
            .toInt();
    };
    // shifts around the server's clock, so that the cases hold at any hour
    EXPECT_EQ(visible(""), 1);
    // Adding to a time wraps at midnight, so at 00:30 this shift runs from 23:30 to 01:30 and must
    // still contain the present moment.
    EXPECT_EQ(visible("localtime(0) - interval '1 hour', localtime(0) + interval '1 hour'"), 1);
    EXPECT_EQ(visible("localtime(0) + interval '1 hour', localtime(0) + interval '2 hours'"), 0);
    // Here the start is later than the end. At 14:00 the shift runs from 13:00 round to 12:00 the
    // next day, so 14:00 lies inside it.
    EXPECT_EQ(visible("localtime(0) - interval '1 hour', localtime(0) - interval '2 hours'"),
              1); // over midnight
    // The same future shift that hides the order for kind "M" does not hide it for kind "T".
    EXPECT_EQ(visible("localtime(0) + interval '1 hour', localtime(0) + interval '2 hours'", "T"),
              1);
}

TEST_F(ErpContract, BoxNumbersFollowTheCompanyFormat)
{
    const qint64 line = fx->line(company);
    // The line gets factory code 7 and the general parameters get 9 further down, so the ending of
    // a number shows which of the two codes a routine used.
    exec(QString(
             "update kolva_pcp.linha_producao set codigo_fabrica = 7 where id_linha_producao = %1")
             .arg(line));
    // The sequence value is laid out by the format and, when printsFactory is 1, followed by the
    // factory code in three digits. With "0000", 1 and 5, the line gives "0005" + "007" and the
    // reception "0005" + "009". A '#' place does not pad, so 45 under "#####0" stays "45".
    const struct
    {
        const char *format;
        int printsFactory;
        int sequence;
        const char *lineNumber;
        const char *receptionNumber;
    } cases[] = {
        {"000000", 1, 123, "000123007", "000123009"},
        {"", 0, 123, "00000123", "00000123"},
        {"#####0", 0, 45, "45", "45"},
        {"0000", 1, 5, "0005007", "0005009"},
    };
    exec("update kolva_pcp.parametro_numero_etiqueta set codigo_fabrica = 9");
    for (const auto &c : cases) {
        db::Query set(db(),
                      "update kolva_pcp.parametro_numero_etiqueta set formato_numero_caixa = :F,"
                      " imprime_empresa = :I");
        set.setParam("F", QString::fromLatin1(c.format));
        set.setParam("I", c.printsFactory);
        set.execSql();
        // With false as the last argument, setval makes the next draw return exactly this value
        // instead of the one after it.
        exec(QString("select setval('kolva_pcp.sq_numero_caixa', %1, false)").arg(c.sequence));
        EXPECT_EQ(
            text(QString("select kolva_pcp.pkg_lote_entrada__gera_numero_caixa(%1)").arg(line)),
            QString::fromLatin1(c.lineNumber))
            << c.format;
        // The first routine has used up the number, so the sequence is set back to let the
        // reception routine start from the same value.
        exec(QString("select setval('kolva_pcp.sq_numero_caixa', %1, false)").arg(c.sequence));
        EXPECT_EQ(text("select kolva_ven.pkg_item_recepcao_produto__gera_numero_caixa(1)"),
                  QString::fromLatin1(c.receptionNumber))
            << c.format;
    }
    // The format of the last case, "0000", is still in force. 12345 needs five digits and must
    // raise an error, not come out cut or malformed, so a new case added at the end of the table
    // would have to keep this true.
    exec("select setval('kolva_pcp.sq_numero_caixa', 12345, false)");
    EXPECT_NE(
        errorOf(QString("select kolva_pcp.pkg_lote_entrada__gera_numero_caixa(%1)").arg(line)), "");
    // A line that does not exist is an error as well, not a number without a factory code.
    EXPECT_NE(errorOf("select kolva_pcp.pkg_lote_entrada__gera_numero_caixa(987654)"), "");
}

// Gives a product three different tares, so that each contributes a recognisable share to the
// result.
TEST_F(ErpContract, GrossWeightAddsThePackagingTares)
{
    const erp::Product p = fx->product(company);
    // The individual tare of 0.050 counts per piece; the packaging's 0.800 and the collective
    // 0.200 count per box.
    exec(QString("insert into kolva_ven.embalagem values (1, 'Caixa', 0.800);"
                 "update kolva_ven.produto set id_embalagem = 1, embalagem_individual = 0.050,"
                 " embalagem_coletiva = 0.200 where sequencial_produto = %1")
             .arg(p.sequencial));
    // Gross is net + pieces x 0.050 + boxes x 1.000. For 20.000 with 2 pieces and 2 boxes that is
    // 20.000 + 0.100 + 2.000 = 22.100; with no pieces and no boxes the net weight comes back
    // unchanged.
    const struct
    {
        const char *net;
        int pieces, boxes;
        const char *gross;
    } cases[] = {
        {"0", 1, 1, "1.050"}, // the tare alone, as the quartering lot takes it
        {"10.000", 4, 1, "11.200"},
        {"10.000", 0, 0, "10.000"},
        {"20.000", 2, 2, "22.100"},
    };
    for (const auto &c : cases) {
        // Pieces and boxes are passed by name, so the call does not depend on where these
        // parameters stand in the routine's list.
        db::Query q(
            db(),
            "select kolva_ven.peso_bruto_produto(:P, :NET, p_qtd_pc => :PC, p_qtd_cx => :CX)");
        q.setParam("P", p.sequencial);
        q.setParam("NET", db::Value::numeric(c.net));
        q.setParam("PC", c.pieces);
        q.setParam("CX", c.boxes);
        q.open();
        // Compared as text, so the three decimals are part of the contract as well as the value.
        EXPECT_EQ(q.field(0).asString(), c.gross) << c.net << " " << c.pieces << " " << c.boxes;
    }
    // An unknown product yields null, not the bare net weight.
    EXPECT_TRUE(scalar("select kolva_ven.peso_bruto_produto(424242, 1, 1, 1)").isNull());
}

// Makes one valid call and reads the stored row back column by column, then repeats the call with
// single arguments spoiled.
TEST_F(ErpContract, IncluirContaCorrenteRecordsTheMovementAsCalled)
{
    const erp::Product p = fx->product(company);
    const erp::Lot lot = fx->lot(company, p, "12.500");
    const qint64 type = fx->movementType("DEV", "E");
    // The positional zeros are keys and amounts this movement does not have. The company is taken
    // from the session, which SetUp has set to 1.
    const QString call = "CALL kolva_pcp.pkg_lote_entrada__incluir_conta_corrente(:DATA, :ESPECIE, "
                         ":LOTE, :PESO, :PRODUTO,"
                         " :TIPO, :CAIXA, 0, 0, 0, kolva.pkg_kolva__get_empresa(), 0, :QTD, 0, "
                         ":ALMOX, 0, 0, :OPERACAO, null)";
    db::Query q(db(), call);
    q.setParam("DATA", QDateTime(QDate(2024, 5, 6), QTime(10, 30)));
    q.setParam("ESPECIE", "DEV");
    q.setParam("LOTE", lot.id);
    q.setParam("PESO", db::Value::numeric("12.500"));
    q.setParam("PRODUTO", p.sequencial);
    q.setParam("TIPO", type);
    q.setParam("CAIXA", lot.boxNumber);
    q.setParam("QTD", 3);
    q.setParam("ALMOX", company.stockWarehouse);
    q.setParam("OPERACAO", "E");
    q.execSql();
    db::Query row(db(),
                  "select * from kolva_ven.conta_corrente_produto where id_lote_entrada = :L");
    row.setParam("L", lot.id);
    row.open();
    // The test stops unless there is exactly one row, because the checks below read fields from
    // it.
    ASSERT_EQ(row.rowCount(), 1);
    EXPECT_EQ(row.field("operacao").asString(), "E");
    // The weight is compared in whole grams, 12.500 becoming 12500, which avoids floating-point
    // comparison.
    EXPECT_EQ(row.field("quantidade").asGrams(), 12500);
    EXPECT_EQ(row.field("quantidade2").asInteger(), 3);
    EXPECT_EQ(row.field("data_saldo").asDate(), QDate(2024, 5, 6));
    EXPECT_EQ(row.field("especie").asString(), "DEV");
    EXPECT_EQ(row.field("codigo_tipo_movimentacao").asInteger(), type);
    EXPECT_EQ(row.field("codigo_empresa").asInteger(), 1);
    EXPECT_EQ(row.field("historico").asString(), lot.boxNumber);
    EXPECT_TRUE(row.field("sequencial_lote").isNull()); // a zero key is no key
    EXPECT_TRUE(row.field("id_linha_producao").isNull());
    EXPECT_TRUE(row.field("id_pesagem_desossa").isNull());

    // The query keeps its other parameters from the successful call, so the changed operation is
    // the one difference that can make it fail.
    q.setParam("OPERACAO", "X"); // neither entry nor exit
    EXPECT_THROW(q.execSql(), db::DatabaseError);
    // Puts back a valid operation first, so that the failure can only come from the unknown lot.
    q.setParam("OPERACAO", "S");
    q.setParam("LOTE", 987654);
    EXPECT_THROW(q.execSql(), db::DatabaseError);
    // Neither refused call left a row behind; the one from the valid call remains.
    EXPECT_EQ(scalar("select count(*) from kolva_ven.conta_corrente_produto").toInt(), 1);
}

// Follows one refused movement through its pending inconsistency, the table it is recorded in, a
// second session, the clearing and a successful retry.
TEST_F(ErpContract, AccountingInconsistenciesOutliveTheFailedStatementAndStayInTheSession)
{
    const erp::Product p = fx->product(company);
    const qint64 type = fx->movementType("REC", "E", true); // posts to accounting, no account
    // Kept as text because the very same call is made again at the end, once the movement type has
    // an account.
    const QString call =
        QString("CALL kolva_pcp.pkg_lote_entrada__incluir_conta_corrente(localtimestamp(0),"
                " 'REC', 0, 5, %1, %2, 'CX-1', 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 'E', null)")
            .arg(p.sequencial)
            .arg(type);
    // An explicit transaction, so that the failed call and the recording after it happen inside
    // the same one.
    db().startTransaction();
    const QString raw = errorOf(call);
    EXPECT_TRUE(raw.contains("CTB_ONLINE")) << raw.toStdString();
    // the statement was undone, the transaction goes on, the inconsistency is still pending
    exec("CALL kolva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()");
    db::Query list(db(),
                   "select i.*, substr(i.descricao_erro, 1, 250) descricao"
                   " from kolva_fis.inconsistencia_contabilizacao i order by i.data, i.especie");
    list.open();
    ASSERT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.field("codigo_empresa").asInteger(), 1);
    EXPECT_EQ(list.field("especie").asString(), "REC");
    EXPECT_EQ(list.field("documento").asString(), "CX-1");
    // The description must contain the movement type's code, so that a reader can tell which type
    // needs an account.
    EXPECT_TRUE(list.field("descricao").asString().contains(QString::number(type)));
    // The refused movement itself was not kept; just its inconsistency was.
    EXPECT_EQ(scalar("select count(*) from kolva_ven.conta_corrente_produto").toInt(), 0);

    // recording twice does not duplicate; another session sees none of it
    exec("CALL kolva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()");
    EXPECT_EQ(scalar("select count(*) from kolva_fis.inconsistencia_contabilizacao").toInt(), 1);
    // Committed before the other session looks. Its count of 0 then shows that the records belong
    // to the session, not merely that they were still uncommitted.
    db().commit();
    auto other = connectAgain();
    db::Query seen(*other, "select count(*) from kolva_fis.inconsistencia_contabilizacao");
    seen.open();
    EXPECT_EQ(seen.field(0).asInteger(), 0);
    // Recording from the second session must not bring in the first one's pending entry either, so
    // its count stays at 0.
    db::Query otherRecords(*other,
                           "CALL kolva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()");
    otherRecords.execSql();
    seen.open();
    EXPECT_EQ(seen.field(0).asInteger(), 0);

    // clearing as the error form does
    exec("CALL kolva_fis.pkg_inconsistencia_contabil__zera_inconsistencia();"
         "DELETE FROM kolva_fis.inconsistencia_contabilizacao");
    // Recording after the clearing shows that the pending list was emptied too. Had just the table
    // been emptied, this call would fill it again.
    exec("CALL kolva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()");
    EXPECT_EQ(scalar("select count(*) from kolva_fis.inconsistencia_contabilizacao").toInt(), 0);

    // with an accounting account the same movement goes through
    exec(QString("update kolva_mat.tipo_movimentacao set conta_contabil = '1.1.04' where "
                 "codigo_tipo_movimentacao = %1")
             .arg(type));
    EXPECT_EQ(errorOf(call), "");
}

// Makes three updates, one with the mode on, one after switching it off and one after a commit
// with the mode left on, and counts the queue entries for the lot.
TEST_F(ErpContract, ReplicationModeKeepsLotChangesOutOfTheQueueForItsTransaction)
{
    const erp::Product p = fx->product(company);
    const erp::Lot lot = fx->lot(company, p);
    const QString queued = QString("select count(*) from kolva.log_replicacao where tabela = "
                                   "'kolva_pcp.lote_entrada' and chave = '%1'")
                               .arg(lot.id);
    EXPECT_EQ(scalar(queued).toInt(), 1); // its insert
    db().startTransaction();
    exec("CALL kolva.pkg_rpl__enable_replication_mode()");
    exec(QString("update kolva_pcp.lote_entrada set tara_total = 1 where id_lote_entrada = %1")
             .arg(lot.id));
    exec("CALL kolva.pkg_rpl__disable_replication_mode()");
    exec(QString("update kolva_pcp.lote_entrada set tara_total = 2 where id_lote_entrada = %1")
             .arg(lot.id));
    // Switched on again and deliberately not off, so that the commit alone has to end the mode.
    exec("CALL kolva.pkg_rpl__enable_replication_mode()");
    db().commit();
    // the mode ends with the transaction
    exec(QString("update kolva_pcp.lote_entrada set tara_total = 3 where id_lote_entrada = %1")
             .arg(lot.id));
    // The entries are the insert and the updates to 2 and 3. The update to 1 ran in replication
    // mode and is the one left out; a mode that outlived its commit would give 2.
    EXPECT_EQ(scalar(queued).toInt(), 3);
}

TEST_F(ErpContract, StampsOfLayoutsScalesAndOrderItems)
{
    exec("insert into kolva_ven.layout_exp (id_layout_exp, descricao) values (7, 'Etiqueta')");
    exec("CALL kolva_ven.pkg_layout_exp__setar_data_utilizacao(7)");
    // The stamp is checked by its age, under 60 seconds, since the exact moment cannot be known
    // beforehand.
    EXPECT_LT(
        scalar(
            "select extract(epoch from localtimestamp - data_utilizacao) from kolva_ven.layout_exp")
            .toDouble(),
        60);
    EXPECT_NE(errorOf("CALL kolva_ven.pkg_layout_exp__setar_data_utilizacao(8)"), "");

    const qint64 item = fx->scaleItem(fx->station(company, "EST-1"), "10.0.0.5", 4001);
    db::Query port(
        db(), "CALL kolva_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca("
              "p_id_parametro_balanca_item => :p_id_parametro_balanca_item, p_porta => :p_porta)");
    port.setParam("p_id_parametro_balanca_item", double(item)); // the station sends a float
    port.setParam("p_porta", " ttyUSB0 "); // device names are case-sensitive: kept as typed
    port.execSql();
    // The blanks around the name are gone, while its upper and lower case letters are unchanged.
    EXPECT_EQ(text("select porta from kolva_pcp.parametro_balanca_item"), "ttyUSB0");
    // A name made of blanks is empty once trimmed and is refused.
    port.setParam("p_porta", "  ");
    EXPECT_THROW(port.execSql(), db::DatabaseError);
    // A valid port name again, so that the unknown item id is the sole reason for the next
    // failure.
    port.setParam("p_porta", "COM3");
    port.setParam("p_id_parametro_balanca_item", 999);
    EXPECT_THROW(port.execSql(), db::DatabaseError);
    // The refused calls left the stored port as it was.
    EXPECT_EQ(text("select porta from kolva_pcp.parametro_balanca_item"), "ttyUSB0");

    const erp::Product p = fx->product(company);
    exec(QString("insert into kolva_ven.item_pedido (sequencial_item_pedido, sequencial_produto) "
                 "values (1, %1);"
                 "insert into kolva_ven.item_pedido_lote (id_item_pedido_lote, "
                 "sequencial_item_pedido, peso, quantidade)"
                 " values (1, 1, 10.5, 2), (2, 1, 4.25, 1)")
             .arg(p.sequencial));
    exec("CALL kolva_ven.pkg_item_pedido_lote__atualiza_item_pedido(1)");
    // The item receives the sums over its lots: 10.5 + 4.25 = 14.750 in weight and 2 + 1 = 3.000
    // in quantity.
    EXPECT_EQ(text("select peso_atendido || '/' || quantidade_atendida from kolva_ven.item_pedido"),
              "14.750/3.000");
    // In SQL a sum over no rows is null, so the routine has to turn it into zero when the last lot
    // of an item is gone.
    exec("delete from kolva_ven.item_pedido_lote; CALL "
         "kolva_ven.pkg_item_pedido_lote__atualiza_item_pedido(1)");
    EXPECT_EQ(text("select peso_atendido || '/' || quantidade_atendida from kolva_ven.item_pedido"),
              "0.000/0.000");
    EXPECT_NE(errorOf("CALL kolva_ven.pkg_item_pedido_lote__atualiza_item_pedido(2)"), "");
}

// Adds disqualifications and sales orders one at a time; the answer lists the markets that are
// both disqualified for the slaughter lot and sold to by the order.
TEST_F(ErpContract, SlaughterLotDisqualificationNamesTheOrdersMarkets)
{
    const erp::Product p = fx->product(company);
    const qint64 line = fx->line(company);
    const qint64 table = fx->planTable(line);
    const qint64 order = fx->order(company, table, p);
    const qint64 domestic = fx->destination("MI", true);
    const qint64 eu = fx->destination("UE");
    const qint64 china = fx->destination("CHN");
    const qint64 record = fx->slaughterRecord(company);
    const qint64 slaughterLot = scalar(QString("select id_lote_abate from kolva_pec.registro_abate"
                                               " where id_registro_abate = %1")
                                           .arg(record))
                                    .toLongLong();
    // Asks anew on each use, so it sees the rows inserted in between, and returns the raw value so
    // that null can be told from text.
    const auto answer = [&] {
        return scalar(QString("select kolva_pec.desclassifica_destino_abate(%1, %2)")
                          .arg(slaughterLot)
                          .arg(order));
    };
    EXPECT_TRUE(answer().isNull()); // no disqualification
    exec(QString("insert into kolva_pec.lote_abate_desclassificado values (%1, %2, 'Abscesso')")
             .arg(slaughterLot)
             .arg(eu));
    EXPECT_TRUE(answer().isNull()); // the order sells to the domestic market only
    exec(QString("insert into kolva_pec.lote_abate_desclassificado values (%1, %2, 'Contusão')")
             .arg(slaughterLot)
             .arg(domestic));
    EXPECT_EQ(answer().toString(), "MI");
    // Ties two sales orders, for UE and CHN, to the plan table the production order belongs to.
    // China is not disqualified yet, so only UE is named next, and MI drops out although its
    // disqualification still stands.
    exec(QString("insert into kolva_ven.ordem_venda (id_ordem_venda, id_destino_abate) values (1, "
                 "%1), (2, %2);"
                 "insert into kolva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, "
                 "id_ordem_venda)"
                 " values (1, %3, 1), (2, %3, 2)")
             .arg(eu)
             .arg(china)
             .arg(table));
    EXPECT_EQ(answer().toString(), "UE"); // the sales orders' markets replace the domestic one
    exec(QString("insert into kolva_pec.lote_abate_desclassificado values (%1, %2, 'x')")
             .arg(slaughterLot)
             .arg(china));
    // The markets come in alphabetical order, not in the order they were disqualified: UE was
    // entered before CHN.
    EXPECT_EQ(answer().toString(), "CHN, UE");
}

TEST_F(ErpContract, AutomaticQuarteringRuleAndColdRoomHours)
{
    const erp::Product quarters = fx->product(company);
    const erp::Product plain = fx->product(company);
    exec(QString("insert into kolva_pcp.regra_quarteio_automatico values (1, %1, 1)")
             .arg(quarters.sequencial));
    const auto rule = [&](const erp::Product &p) {
        return scalar(
                   QString(
                       "select "
                       "kolva_pcp.pkg_regra_quarteio_automatico__produto_quarteio_automatico(%1)")
                       .arg(p.sequencial))
            .toInt();
    };
    EXPECT_EQ(rule(quarters), 1);
    EXPECT_EQ(rule(plain), 0);
    // An inactive rule counts the same as having no rule.
    exec("update kolva_pcp.regra_quarteio_automatico set ativo = 0");
    EXPECT_EQ(rule(quarters), 0);

    // Whole hours with the rest cut off: 23 hours 59 minutes give 23, not 24. Days are counted in,
    // so one day and two hours give 26.
    const struct
    {
        const char *closed, *opened;
        int hours;
    } rooms[] = {
        {"2024-03-01 16:00", "2024-03-02 18:00", 26},
        {"2024-03-01 16:00", "2024-03-02 15:59", 23},
        {"2024-03-01 16:00", "2024-03-01 16:00", 0},
    };
    for (const auto &r : rooms)
        EXPECT_EQ(
            scalar(
                QString(
                    "select kolva.horas(kolva.diferenca_data_hora(timestamp '%1', timestamp '%2'))")
                    .arg(r.closed, r.opened))
                .toInt(),
            r.hours)
            << r.opened;
}

// Two sessions drawing box numbers and keys at the same time never get the same one.
TEST_F(ErpContract, ConcurrentSessionsNeverDrawTheSameNumber)
{
    const qint64 line = fx->line(company);
    constexpr int kDraws = 150;
    // Built once before the threads start and only read by them. Each execution draws two box
    // numbers and one key.
    const QByteArray sql = QString("select kolva_pcp.pkg_lote_entrada__gera_numero_caixa(%1),"
                                   " kolva_ven.pkg_item_recepcao_produto__gera_numero_caixa(1),"
                                   " nextval('kolva_pec.sq_pesagem_desossa')")
                               .arg(line)
                               .toUtf8();
    // One record per thread, so the threads never write to the same object and need no lock. A
    // failure is kept as text and asserted later in the main thread, because an assertion inside a
    // thread would not stop the test.
    struct Drawn
    {
        QStringList boxes;
        QList<qint64> keys;
        QString failure;
    } drawn[2];
    // A libpq connection must not be used by two threads at once, so each thread has its own; this
    // also makes them separate database sessions.
    pg_conn *conns[2] = {openRawConnection(), openRawConnection()};
    ASSERT_TRUE(conns[0] && conns[1]);
    std::thread sessions[2];
    // s is captured by value because the loop changes it while the threads run. The rest is
    // captured by reference and stays alive until the joins below.
    for (int s = 0; s < 2; ++s)
        sessions[s] = std::thread([&, s] {
            for (int i = 0; i < kDraws; ++i) {
                PGresult *r = PQexec(conns[s], sql.constData());
                if (PQresultStatus(r) != PGRES_TUPLES_OK) {
                    // The message belongs to the result, so it is copied before PQclear frees it;
                    // the drawn values below are copied for the same reason.
                    drawn[s].failure = QString::fromUtf8(PQresultErrorMessage(r));
                    PQclear(r);
                    return;
                }
                drawn[s].boxes << QString::fromUtf8(PQgetvalue(r, 0, 0))
                               << QString::fromUtf8(PQgetvalue(r, 0, 1));
                drawn[s].keys << QByteArray(PQgetvalue(r, 0, 2)).toLongLong();
                PQclear(r);
            }
        });
    // Both threads must be finished before their connections are closed and their records read.
    for (auto &t : sessions)
        t.join();
    for (pg_conn *c : conns)
        PQfinish(c);
    // Failures are checked first, since a session that stopped early would otherwise look like
    // duplicated numbers.
    ASSERT_TRUE(drawn[0].failure.isEmpty()) << drawn[0].failure.toStdString();
    ASSERT_TRUE(drawn[1].failure.isEmpty()) << drawn[1].failure.toStdString();
    const QStringList boxes = drawn[0].boxes + drawn[1].boxes;
    const QList<qint64> keys = drawn[0].keys + drawn[1].keys;
    // A set drops duplicates, so its size must equal the number of draws: 2 sessions x 150 x 2 =
    // 600 box numbers. Both routines' numbers go into one set, so they must not collide with each
    // other either.
    EXPECT_EQ(QSet<QString>(boxes.begin(), boxes.end()).size(), 4 * kDraws);
    EXPECT_EQ(QSet<qint64>(keys.begin(), keys.end()).size(), 2 * kDraws);
}
