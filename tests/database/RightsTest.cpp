// What the module's users may do on the ERP's database, tried as real logins: an operator and a
// supervisor, members of the plant's roles as an administrator makes them. They record their
// work; they never change rights, parameters, layouts, sequences or the release log.
#include "db/DatabaseError.h"
#include "support/DatabaseFixture.h"
#include "support/ErpFixtures.h"

namespace {

// The SQLSTATE of a statement run as a login: empty when it went through.
QString estadoDe(db::Database &sessao, const QString &sql)
{
    try {
        sessao.executeScript(sql);
        return {};
    } catch (const db::DatabaseError &e) {
        return e.sqlState();
    }
}

const QString kPermitido;
const QString kNegado = QStringLiteral("42501");

} // namespace

class Rights : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (HasFatalFailure())
            return;
        erp = std::make_unique<erp::Fixtures>(db());
        const erp::Company empresa = erp->company(1);
        produto = erp->product(empresa);
        ordem = erp->order(empresa, erp->planTable(erp->line(empresa, "D")), produto);
        exec("INSERT INTO kolva_ven.layout_exp (id_layout_exp, descricao, sql)"
             " VALUES (1, 'Etiqueta', 'SELECT 1 AS \"PESO\"');"
             "INSERT INTO kolva_pec.pesagem_desossa_log (data, username, descricao,"
             " id_ordem_producao) VALUES (localtimestamp(0), 'operador', 'PESO INVÁLIDO', 1)");
        operador = createLogin("op", "senha-op", {"kolva_operador"});
        supervisor = createLogin("sup", "senha-sup", {"kolva_supervisor"});
        exec(QString("INSERT INTO kolva_rh.funcionario (id_funcionario, nome, username,"
                     " permite_pesagem_desossa_manual) VALUES (1, 'Operador', '%1', 0),"
                     " (2, 'Supervisor', '%2', 0)")
                 .arg(operador, supervisor));
    }

    std::unique_ptr<erp::Fixtures> erp;
    erp::Product produto;
    qint64 ordem = 0;
    QString operador, supervisor;
};

TEST_F(Rights, OperatorsAndSupervisorsRecordTheirWorkAndChangeNothingElse)
{
    struct Caso
    {
        const char *acao;
        QString sql;
        QString esperado; // for both logins
    };
    const Caso casos[] = {
        {"insert a weighing",
         QString("INSERT INTO kolva_pec.pesagem_desossa (numero, peso, id_ordem_producao,"
                 " sequencial_produto, usuario) VALUES ((SELECT coalesce(max(numero), 0) + 1"
                 " FROM kolva_pec.pesagem_desossa), 10.5, %1, %2, current_user)")
             .arg(ordem)
             .arg(produto.sequencial),
         kPermitido},
        {"add a release log row",
         QString("INSERT INTO kolva_pec.pesagem_desossa_log (data, username, descricao,"
                 " id_ordem_producao) VALUES (localtimestamp(0), current_user, 'x', %1)")
             .arg(ordem),
         kPermitido},
        {"draw a box number", "SELECT nextval('kolva_pcp.sq_numero_caixa')", kPermitido},
        {"update its own rights",
         "UPDATE kolva_rh.funcionario SET permite_pesagem_desossa_manual = 1"
         " WHERE username = current_user",
         kNegado},
        {"give itself a line",
         "INSERT INTO kolva_pcp.usuario_linha_producao (usuario, id_linha_producao)"
         " VALUES (current_user, 1)",
         kNegado},
        {"make itself a supervisor", "GRANT kolva_supervisor TO current_user", kNegado},
        {"widen the weight limits", "UPDATE kolva_pcp.parametros SET limite_peso_minimo = 0",
         kNegado},
        {"rewrite a log row", "UPDATE kolva_pec.pesagem_desossa_log SET descricao = 'ok'", kNegado},
        {"delete a log row", "DELETE FROM kolva_pec.pesagem_desossa_log", kNegado},
        {"empty the log", "TRUNCATE kolva_pec.pesagem_desossa_log", kNegado},
        {"setval a sequence", "SELECT setval('kolva_pcp.sq_numero_caixa', 1)", kNegado},
        {"change a layout's SQL",
         "UPDATE kolva_ven.layout_exp SET sql = 'SELECT pg_sleep(60)' WHERE id_layout_exp = 1",
         kNegado},
        // a reversal deletes weighings and their movements, and changes no recorded weight
        {"delete a weighing", "DELETE FROM kolva_pec.pesagem_desossa", kPermitido},
        {"change a weighing's weight", "UPDATE kolva_pec.pesagem_desossa SET peso = 1", kNegado},
        // weighing a grouped lot replaces its stock lots by the lot of the weight and the rest
        {"delete a stock lot", "DELETE FROM kolva_pcp.lote_entrada", kPermitido},
        {"stamp a quartering as reversed",
         "UPDATE kolva_pcp.quarteio SET usuario_estorno = current_user WHERE false", kPermitido},
        {"move a quartering's weight", "UPDATE kolva_pcp.quarteio SET peso = 1", kNegado},
        // a return reversal deletes the return row; a return's weight is never rewritten
        {"delete a raw-material return", "DELETE FROM kolva_pec.entrada_desossa_retorno",
         kPermitido},
        {"change a return's weight",
         "UPDATE kolva_pec.entrada_desossa_retorno SET peso_retorno = 1", kNegado},
        {"rewrite the replication queue", "DELETE FROM kolva.log_replicacao", kNegado},
    };
    for (const QString &login : {operador, supervisor}) {
        const std::unique_ptr<db::Database> sessao =
            connectAs(login, login == operador ? "senha-op" : "senha-sup");
        for (const Caso &c : casos)
            EXPECT_EQ(estadoDe(*sessao, c.sql), c.esperado)
                << c.acao << " as " << (login == operador ? "operator" : "supervisor");
    }
    // nothing denied happened
    EXPECT_EQ(
        scalar("SELECT sum(permite_pesagem_desossa_manual) FROM kolva_rh.funcionario").toInt(), 0);
    EXPECT_EQ(scalar("SELECT sql FROM kolva_ven.layout_exp").toString(), "SELECT 1 AS \"PESO\"");
    EXPECT_EQ(
        scalar("SELECT count(*) FROM kolva_pec.pesagem_desossa_log WHERE descricao = 'ok'").toInt(),
        0);
    // each login's weighing went with its deletion
    EXPECT_EQ(scalar("SELECT count(*) FROM kolva_pec.pesagem_desossa").toInt(), 0);
}

TEST_F(Rights, TheReleaseLogRefusesChangesEvenToWhoeverMayWriteIt)
{
    // The second line behind the privileges: an owner of the table is refused as well.
    const QString texto = "O registro de liberações da desossa não pode ser alterado nem excluído.";
    for (const char *sql :
         {"UPDATE kolva_pec.pesagem_desossa_log SET descricao = 'ok'",
          "DELETE FROM kolva_pec.pesagem_desossa_log", "TRUNCATE kolva_pec.pesagem_desossa_log"}) {
        try {
            exec(sql);
            ADD_FAILURE() << sql;
        } catch (const db::DatabaseError &e) {
            EXPECT_TRUE(e.message().contains(texto)) << sql << ": " << e.message().toStdString();
        }
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM kolva_pec.pesagem_desossa_log").toInt(), 1);

    // and the server's time of a new row is the server's own, whatever the client sends
    const std::unique_ptr<db::Database> sessao = connectAs(operador, "senha-op");
    sessao->executeScript(QString("INSERT INTO kolva_pec.pesagem_desossa_log (data, username,"
                                  " id_ordem_producao, data_servidor) VALUES (localtimestamp(0),"
                                  " current_user, %1, timestamp '2001-01-01')")
                              .arg(ordem));
    EXPECT_EQ(scalar("SELECT count(*) FROM kolva_pec.pesagem_desossa_log"
                     " WHERE data_servidor > localtimestamp - interval '1 minute'")
                  .toInt(),
              2);
}
