// The demo plant that ./run loads: it loads twice, its station talks to the scale simulator and
// prints to the capture file, its orders are today's in every situation, and its labels, layouts
// and logins work with the module's statements.
#include "db/DatabaseError.h"
#include "db/Query.h"
#include "support/DatabaseFixture.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <libpq-fe.h>

// Runs the demo's SQL files against a test database and then puts to it the queries that its
// station, labels, layouts and logins must answer. ErpDemo loads the demo before each test body,
// and the bodies read the result back through scalar and db::Query. Expected values such as box
// 00000101 or layout 3 are literals tied to the demo's rows, so a change to those rows needs a
// matching change here. DemoLogins, at the end, does not load the whole demo: it sends the logins
// file alone through two raw libpq sessions and steps them so that they meet on the same role.
class ErpDemo : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Needs the connection that the base SetUp opens. A failed ASSERT inside loadDemo returns
        // from that function alone, but GoogleTest then skips the test body because SetUp recorded
        // a fatal failure.
        loadDemo();
    }

    // Stands in for psql: load.sql itself is never sent to the server, it is only searched for its
    // include lines, and the files they name are executed in that order. Any other statement
    // written directly in load.sql has no effect here, so new SQL belongs in an included file.
    void loadDemo()
    {
        const QString dir = QStringLiteral(ERP_DB_DIR) + "/demo";
        QFile load(dir + "/load.sql");
        ASSERT_TRUE(load.open(QIODevice::ReadOnly));
        // After C++ escaping the pattern is ^\\ir\s+(\S+), so a line "\ir 05_logins.sql" captures
        // 05_logins.sql. MultilineOption lets ^ match at every line start; without it only the
        // first line of load.sql could match.
        const QRegularExpression include(QStringLiteral("^\\\\ir\\s+(\\S+)"),
                                         QRegularExpression::MultilineOption);
        for (auto it = include.globalMatch(QString::fromUtf8(load.readAll())); it.hasNext();) {
            QFile file(dir + "/" + it.next().captured(1));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            // The SET travels in front of each file's text and hides NOTICE messages. It stays in
            // force for the session after the load.
            exec("SET client_min_messages = warning;" + QString::fromUtf8(file.readAll()));
        }
    }

    QString text(const QString &sql) { return scalar(sql).toString(); }
    // The argument is pasted after "from", so it may carry joins and a where clause as well as a
    // table name.
    int count(const QString &sql) { return scalar("select count(*) from " + sql).toInt(); }

    // The box number a code yields through the barcode layout of its length (as the station cuts
    // it).
    QString boxNumberOf(const QString &code)
    {
        // The length of the code selects the layout, and that layout's NUMERO_CAIXA item gives the
        // position, counted from 1, and the number of characters to cut. :CODE appears twice in
        // the statement but is bound once.
        db::Query q(
            db(), "select substr(:CODE, i.posicao::integer, i.qtd_digitos::integer)"
                  " from kolva_pcp.item_parametro_codigo_barras i"
                  " join kolva_pcp.parametro_codigo_barras p using (id_parametro_codigo_barras)"
                  " where p.campo_chave = length(:CODE) and i.coluna_relacionada = 'NUMERO_CAIXA'");
        q.setParam("CODE", code);
        q.open();
        // No layout for this length gives an empty string, which then fails the caller's
        // comparison with the box number.
        return q.eof() ? QString() : q.field(0).asString();
    }
};

// Ages the dates and switches a flag off between two loads, so the second load has to repair
// existing rows rather than merely leave them alone. Without that step the first load's dates,
// already today's, would satisfy the checks.
TEST_F(ErpDemo, LoadsAgainAndMovesItsDatesToToday)
{
    // Taken before the second load: the same count afterwards shows that the rows were replaced
    // and not added a second time.
    const int lots = count("kolva_pcp.lote_entrada");
    exec("update kolva_pcp.tabela_pcp set data_programacao = current_date - 3;"
         "update kolva_pcp.ordem_producao set data = current_date - 3;"
         "update kolva.config_kolva set utiliza_rendimento = 0");
    loadDemo();
    EXPECT_EQ(count("kolva_pcp.lote_entrada"), lots);
    // one configuration, with yield families: a lot of the order's family opens the weighing
    EXPECT_EQ(count("kolva.config_kolva where utiliza_rendimento = 1"), 1);
    EXPECT_EQ(count("kolva_pcp.tabela_pcp where data_programacao <> current_date"), 0);
    EXPECT_EQ(count("kolva_pcp.ordem_producao where data <> current_date"), 0);
    // new keys start after the demo's own
    EXPECT_GT(scalar("select nextval('kolva_pcp.sq_lote_entrada')").toLongLong(),
              scalar("select max(id_lote_entrada) from kolva_pcp.lote_entrada").toLongLong());
    EXPECT_EQ(count("kolva_pcp.lote_entrada where numero_caixa = "
                    "kolva_pcp.pkg_lote_entrada__gera_numero_caixa(1)"),
              0);
}

// The last check traces one weight frame. The point is dropped from "12.345", giving 12345, and
// dividing by 10 ^ 3 gives 12.345 again, so the configured number of decimals has to be 3. The
// filter on fim_string = 10 ties the end of the frame to the line feed that closes it.
TEST_F(ErpDemo, TheDemoStationUsesTheScaleSimulatorAndThePrinterCapture)
{
    // The left join keeps a station whose item names no scale, with routine 'G' in its place, and
    // a null padrao counts as 1. Changing either coalesce changes which rows a sparsely filled
    // configuration yields.
    db::Query q(
        db(),
        "select pbi.comunicacao, pbi.ip, pbi.ip_porta, p.porta_impressora_1,"
        " coalesce(b.rotina, 'G') nvl_rotina from kolva_pcp.parametro_balanca p"
        " join kolva_pcp.parametro_balanca_item pbi on pbi.id_parametro_balanca = "
        "p.id_parametro_balanca"
        " left join kolva_pcp.balanca b on b.id_balanca = pbi.id_balanca"
        " where p.estacao = :ESTACAO and p.codigo_empresa = 1 and coalesce(pbi.padrao, 1) = 1");
    q.setParam("ESTACAO", "ESTACAO-DEMO");
    q.open();
    // Exactly one row: a second default item for the station would make its choice of scale
    // ambiguous, and the field checks below would look at just the first.
    ASSERT_EQ(q.rowCount(), 1);
    EXPECT_EQ(q.field("comunicacao").asString(), "I");
    EXPECT_EQ(q.field("ip").asString(), "127.0.0.1");
    EXPECT_EQ(q.field("ip_porta").asInteger(), 9101);
    EXPECT_EQ(q.field("porta_impressora_1").asString(), "var/labels/printer.out");
    EXPECT_EQ(q.field("nvl_rotina").asString(), "G");
    // a stable frame of the simulator's generic format reads 12.345 kg at the configured positions
    EXPECT_EQ(
        text("select substr(f, posicoes_estab::integer, 1) || ' '"
             " || (replace(substr(f, posicoes_peso::integer, tamanho_string::integer), '.', "
             "'')::numeric"
             "     / 10 ^ numero_decimais)::numeric(12,3)"
             " from kolva_pcp.parametro_balanca_item, (select 'E 12.345' || chr(13) || chr(10) f) x"
             " where id_parametro_balanca_item = 1 and caracter_estab = 'E' and fim_string = 10"),
        "E 12.345");
}

TEST_F(ErpDemo, TodaysOrdersAreInEverySituation)
{
    EXPECT_EQ(text("select string_agg(distinct "
                   "kolva_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp("
                   "t.id_tabela_pcp), ',') from kolva_pcp.tabela_pcp t"
                   " where t.id_linha_producao = 1 and t.data_programacao = current_date"),
              QString::fromUtf8("Concluída,Iniciada,Programada"));
    // Lower bounds, here and for the 'P' orders below, let the demo gain orders without a change
    // to this test. 'P' is asked for once in KG and once in UN.
    EXPECT_GE(count("kolva_pcp.ordem_producao where data = current_date and situacao = 'A'"), 1);
    EXPECT_GE(count("kolva_pcp.ordem_producao where data = current_date and situacao = 'P'"
                    " and codigo_unidade_medida = 'KG'"),
              1);
    EXPECT_GE(count("kolva_pcp.ordem_producao where data = current_date and situacao = 'P'"
                    " and codigo_unidade_medida = 'UN'"),
              1);
    // the products the orders use have average weights, and the company has weight limits
    EXPECT_EQ(count("kolva_pcp.ordem_producao o join kolva_ven.produto p using (sequencial_produto)"
                    " where p.peso_bruto is null or p.peso_bruto <= 0"),
              0);
    EXPECT_EQ(count("kolva_pcp.parametros where limite_peso_minimo > 0 and limite_peso_maximo > 0"),
              1);
}

// Goes from stored lots to label codes and back. The grouped label checked after the loop is built
// from padded numbers: plan table 501 becomes 000000501 and product 1003 becomes 00001003, which
// with the OP prefix makes OP00000050100001003, and three lots have to share it.
TEST_F(ErpDemo, LabelsMatchTheBarcodeLayoutsAndFindTheirLots)
{
    db::Query lots(
        db(),
        "select l.numero_caixa, to_char(l.data_producao, 'DDMMYYYY') dia"
        " from kolva_pcp.lote_entrada l join kolva_mat.almoxarifado a using (codigo_almoxarifado)"
        " where a.codigo_empresa = 1 and l.cancelado = 0 and l.expedido = 0");
    lots.open();
    // Keeps the loop below from passing on an empty result.
    ASSERT_GE(lots.rowCount(), 10);
    for (; !lots.eof(); lots.next()) {
        const QString box = lots.field("numero_caixa").asString();
        // The bare box number must survive its own layout. The longer label checked next adds 4
        // characters in front and 8 date digits behind: for box 00000101 that is 4 + 8 + 8 = 20
        // characters, so the layout of length 20 has to cut 8 characters from position 5.
        EXPECT_EQ(boxNumberOf(box), box);
        // Boxes numbered by the plant; quarters' boxes carry their traceability labels.
        if (!box.startsWith('R'))
            EXPECT_EQ(boxNumberOf("7891" + box + lots.field("dia").asString()), box);
    }
    // the grouped-lot label of plan table 501, the pallet, the blocked box
    EXPECT_EQ(count("kolva_pcp.lote_entrada l join kolva_ven.produto p using (sequencial_produto)"
                    " where 'OP' || lpad(l.id_tabela_pcp::text, 9, '0') || "
                    "lpad(p.codigo_produto::text, 8, '0')"
                    "  = 'OP00000050100001003' and l.cancelado = 0 and l.expedido = 0"),
              3);
    EXPECT_EQ(count("kolva_pcp.lote_entrada where id_pallet = 1"), 3);
    // Compares just the start of the message, up to the sector's number and dash; the text that
    // follows may change freely.
    EXPECT_TRUE(text("select mensagem_erro from kolva_pcp.v_hist_bloqueio_lote_entrada l"
                     " join kolva_pcp.lote_entrada e using (id_lote_entrada) where e.numero_caixa "
                     "= '00000199'")
                    .startsWith(QString::fromUtf8(
                        "Operação não permitida! Esse produto foi bloqueado pelo Setor: 1-")));
}

TEST_F(ErpDemo, LayoutStatementsGiveTheColumnsTheirTemplatesUse)
{
    // the ZPL box label: three resolutions, every placeholder a column of its statement
    db::Query layout(db(),
                     "select sql, layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi"
                     " from kolva_ven.layout_exp where id_layout_exp = 1 and novo_layout = 1");
    layout.open();
    ASSERT_EQ(layout.rowCount(), 1);
    // The statement to run is itself data, read from the layout row. Lot 1101 is a demo lot, the
    // one whose box number is checked further down.
    db::Query data(db(), layout.field("sql").asString());
    data.setParam("ID_LOTE_ENTRADA", 1101);
    data.open();
    ASSERT_EQ(data.rowCount(), 1);
    QSet<QString> columns;
    // The lookup in this set is case sensitive and the placeholder pattern accepts capitals and
    // underscores, so the statement's column names have to arrive in capitals.
    for (int i = 0; i < data.fieldCount(); ++i)
        columns.insert(data.fieldName(i));
    const QRegularExpression placeholder(QStringLiteral("<<([A-Z_]+)>>"));
    for (const char *resolution :
         {"layout_etiqueta", "layout_etiqueta_300dpi", "layout_etiqueta_600dpi"}) {
        const QString zpl = layout.field(resolution).asString();
        // ^XA opens a ZPL label. An empty template would contain no placeholder and pass the loop
        // unnoticed, so it is stopped here.
        ASSERT_TRUE(zpl.startsWith("^XA")) << resolution;
        for (auto it = placeholder.globalMatch(zpl); it.hasNext();) {
            const QString name = it.next().captured(1);
            EXPECT_TRUE(columns.contains(name)) << resolution << " uses " << name.toStdString();
        }
    }
    EXPECT_EQ(data.field("NUMERO_CAIXA").asString(), "00000101");

    // the export layouts: every column field names a column of the layout's statement
    const struct
    {
        // Key of the layout whose stored statement is run, with the parameters that this statement
        // expects; the two layouts take different ones.
        int layout;
        QList<std::pair<QString, db::Value>> params;
    } exports[] = {
        {2, {{"ID_ORDEM_PRODUCAO", 601}}},
        {3,
         {{"LOTE", "0001"},
          {"DIA", "101"},
          {"DATA_PRODUCAO", QDate::currentDate()},
          {"DATA_ABATE", QDate::currentDate().addDays(-1)}}},
    };
    for (const auto &e : exports) {
        db::Query statement(
            db(), text(QString("select sql from kolva_ven.layout_exp where id_layout_exp = %1")
                           .arg(e.layout)));
        // Binds by name, so the order of the list does not matter, but a name must match a
        // parameter in the stored SQL.
        for (const auto &[name, value] : e.params)
            statement.setParam(name, value);
        statement.open();
        ASSERT_EQ(statement.rowCount(), 1) << e.layout;
        // Rows of type 'V' hold a column name in conteudo. Other types are left out because their
        // content is not looked up in the statement.
        db::Query fields(db(),
                         "select c.conteudo from kolva_ven.layout_exp_campo c"
                         " join kolva_ven.layout_exp_registro r using (id_layout_exp_registro)"
                         " where r.id_layout_exp = :L and c.tipo = 'V'");
        fields.setParam("L", e.layout);
        int used = 0;
        for (fields.open(); !fields.eof(); fields.next(), ++used)
            EXPECT_GE(statement.fieldIndex(fields.field(0).asString()), 0)
                << e.layout << " " << fields.field(0).asString().toStdString();
        // A layout without a single 'V' field would skip the loop, so at least one is required.
        EXPECT_GT(used, 0);
    }
    // the destination market that prints its label names layout 3; the line names layout 2
    EXPECT_EQ(count("kolva_pec.destino_abate where imprime_etiqueta = 1 and layout_etiqueta = 3"),
              2);
    EXPECT_EQ(count("kolva_pcp.linha_producao where id_layout_etq_entrada_desossa = 2"), 1);
}

// Part of this test runs as the operator, and the rest as the fixture's own user, since the role
// check reads a catalog that ordinary roles may not see.
TEST_F(ErpDemo, DemoLoginsWorkOnTheLineAndReleaseAsTheirRolesSay)
{
    // Reads pg_authid because the pg_roles view masks the password column and could not show
    // whether it is null.
    EXPECT_EQ(count("pg_authid where rolname in ('operador_demo', 'supervisor_demo')"
                    " and rolcanlogin and rolpassword is null"),
              2);
    // The two results are joined into one string, supervisor first: "10" means 1 for the
    // supervisor and 0 for the operator.
    EXPECT_EQ(text("select concat(kolva.usuario_supervisor('supervisor_demo'), "
                   "kolva.usuario_supervisor('operador_demo'))"),
              "10");
    // From here to RESET ROLE, current_user and the privileges are the operator's, so a missing
    // grant fails these queries as it would on the line. The checks in between are EXPECTs, so a
    // failed comparison still reaches the reset.
    exec("SET ROLE operador_demo");
    // the board's line list: lines of permitted companies that the user may work on
    EXPECT_EQ(
        text("select string_agg(l.descricao, ',') from kolva_pcp.linha_producao l"
             " join kolva_fis.empresa e on e.codigo_empresa = l.codigo_empresa"
             " join kolva_pcp.usuario_linha_producao u on u.id_linha_producao = l.id_linha_producao"
             " where kolva.permissao_empresa(e.codigo_empresa) = 1 and l.ativa = 1"
             " and l.tipo_processo in ('D', 'T', 'I', 'M') and u.usuario = trim(current_user)"),
        "Desossa Bovinos");
    // The first figure is the number of employee rows for the login and the second the lowest
    // value of the flag: one employee, flag set.
    EXPECT_EQ(
        text("select count(*) || ' ' || min(permitir_pesagem_desossa_aut) from kolva_rh.funcionario"
             " where username like trim(current_user)"),
        "1 1");
    EXPECT_GE(count("kolva_pcp.parametro_lote_usuario where usuario like current_user"), 1);
    exec("RESET ROLE");
    // stop reasons: every category has motives
    EXPECT_EQ(count("kolva_pcp.categoria_parada c where not exists (select 1 from"
                    " kolva_pcp.categoria_parada_motivo m where m.id_categoria_parada = "
                    "c.id_categoria_parada)"),
              0);
    // Needed beside the check above, which a table without categories would also satisfy.
    EXPECT_GE(count("kolva_pcp.categoria_parada"), 3);
}

// Roles belong to the whole server: two databases that load the demo at the same moment both
// create its logins. The second session waits on the first one's uncommitted login and must still
// load when the first commits. The logins get names of this test's own.
class DemoLogins : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The database name as prefix keeps the roles apart from those of tests running in other
        // databases on the same server.
        operador = databaseName() + "_operador_demo";
        supervisor = databaseName() + "_supervisor_demo";
        // Registered before the roles exist, so a test that fails halfway still has them listed
        // for removal. They would outlive the database otherwise.
        dropRoleAfterTest(operador);
        dropRoleAfterTest(supervisor);
    }

    void TearDown() override
    {
        // Closes the raw sessions before the base class cleans up. If an ASSERT ended the test
        // between BEGIN and COMMIT, closing the connection makes the server roll back and release
        // the locks on the roles. Either pointer is null when the test stopped before opening it.
        for (PGconn *conn : {first, second})
            if (conn)
                PQfinish(conn);
        DatabaseTest::TearDown();
    }

    // The demo's logins file with the logins renamed to this test's own.
    QByteArray script()
    {
        QFile file(QStringLiteral(ERP_DB_DIR) + "/demo/05_logins.sql");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // With a database named t1, operador_demo becomes t1_operador_demo. The word boundaries
        // leave the group names kolva_operador and kolva_supervisor alone, so the renamed logins
        // still join the real groups.
        return QString::fromUtf8(file.readAll())
            .replace(QRegularExpression("\\b(operador_demo|supervisor_demo)\\b"),
                     databaseName() + "_\\1")
            .toUtf8();
    }

    // Outcome of a statement on a raw session: empty when it went through, else the server's
    // message.
    static QString outcome(PGresult *result)
    {
        const ExecStatusType status = PQresultStatus(result);
        // The message has to be copied before PQclear, which frees the result together with its
        // text. The function takes over the result, so callers must not use or clear it again.
        const QString error = QString::fromUtf8(PQresultErrorMessage(result));
        PQclear(result);
        return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK ? QString() : error;
    }

    QString operador, supervisor;
    PGconn *first = nullptr;
    PGconn *second = nullptr;
};

// One thread drives both sessions, so their order is fixed: the first creates the logins and stays
// open, the second is sent off and blocks, the first commits, and then the second's results are
// collected.
TEST_F(DemoLogins, TwoSessionsLoadingThemAtOnceBothSucceed)
{
    const QByteArray sql = script();
    // If the rename had matched nothing, both sessions would create the demo's shared logins
    // instead of this test's own.
    ASSERT_TRUE(sql.contains(operador.toUtf8()) && sql.contains(supervisor.toUtf8()));
    first = openRawConnection();
    second = openRawConnection();
    ASSERT_TRUE(first && second);

    // The explicit transaction keeps the new roles uncommitted after the script returns, which is
    // what the second session has to run into.
    ASSERT_EQ(outcome(PQexec(first, "BEGIN")).toStdString(), "");
    ASSERT_EQ(outcome(PQexec(first, sql.constData())).toStdString(), "");
    // Sent without waiting for the answer. PQexec would block this thread for good, since the
    // COMMIT that frees the second session is issued further down by the same thread.
    ASSERT_TRUE(PQsendQuery(second, sql.constData())) << PQerrorMessage(second);
    // the second session now waits for the first one's uncommitted login
    const QString waiting =
        QString("select count(*) from pg_stat_activity where pid = %1 and wait_event_type = 'Lock'")
            .arg(PQbackendPID(second));
    // Polls every 20 ms for up to 20 seconds, so a server that never shows the wait ends in a
    // failed assertion and not in a hang.
    QDeadlineTimer deadline(20000);
    while (scalar(waiting).toInt() == 0 && !deadline.hasExpired())
        QThread::msleep(20);
    ASSERT_EQ(scalar(waiting).toInt(), 1) << "the second session never waited for the first";
    ASSERT_EQ(outcome(PQexec(first, "COMMIT")).toStdString(), "");

    QStringList errors;
    // The script yields one result per statement, and libpq signals the end with null. Successful
    // ones add an empty string, which is removed afterwards so that what is left is the errors.
    while (PGresult *result = PQgetResult(second))
        errors << outcome(result);
    errors.removeAll(QString());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
    // Lists one entry per membership, so a login in a second group, or in none, changes the
    // string. Sorting by role name puts the operator first.
    EXPECT_EQ(scalar(QString("select string_agg(r.rolname || ' ' || g.rolname, ', '"
                             " order by r.rolname) from pg_roles r"
                             " join pg_auth_members m on m.member = r.oid"
                             " join pg_roles g on g.oid = m.roleid"
                             " where r.rolcanlogin and r.rolname in ('%1', '%2')")
                         .arg(operador, supervisor))
                  .toString()
                  .toStdString(),
              (operador + " kolva_operador, " + supervisor + " kolva_supervisor").toStdString());
}
