// The shared database routines against the real server.
#include "shared/SharedRoutines.h"
#include "db/DatabaseError.h"
#include "db/Query.h"
#include "support/DatabaseFixture.h"

using namespace shared;

// Runs the shared routines on the fixture's real database: company and configuration lookups,
// sequences, IN-lists and session rows. A test puts its own rows in with exec, calls the routine
// on db() and checks what it returns, or reads the table back to see what it stored or deleted.
// The tests also fix how a failure shows itself, as a null or empty result or as one particular
// exception type. Steps inside a test build on each other, so sequence values and rows left by
// earlier lines count in later ones.
class SharedRoutines : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CALL kolva.set_nls_parameters()");
    }
};

TEST_F(SharedRoutines, CompanyNameAndCurrentCompany)
{
    exec("insert into kolva_fis.empresa (codigo_empresa, razao_social) values (1, 'Frigorífico "
         "Sul')");
    // The name comes back in upper case, the accented letter included. Code 99 has no row and
    // gives an empty string, not an error.
    EXPECT_EQ(NomeEmpresa(db(), 1), QString::fromUtf8("FRIGORÍFICO SUL"));
    EXPECT_EQ(NomeEmpresa(db(), 99), "");
    db::Database disconnected; // 0 or less never reaches the server
    EXPECT_EQ(NomeEmpresa(disconnected, 0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(disconnected, -3), "<Todas>");

    EXPECT_TRUE(EmpresaAtual(db()).isNull());
    exec("CALL kolva.pkg_kolva__set_empresa(1)");
    db().startTransaction();
    db().commit();
    EXPECT_EQ(EmpresaAtual(db()).toInt(), 1); // survives commits
    EXPECT_TRUE(LogotipoEmpresa(db()).isEmpty());
    EXPECT_EQ(UsuarioAtual(db()), "postgres");
    // The difference is taken in either direction, so the server and client clocks must agree to
    // within a minute.
    EXPECT_LT(qAbs(DataHoraServidor(db()).secsTo(QDateTime::currentDateTime())), 60);
}

TEST_F(SharedRoutines, ConfigAndLookups)
{
    EXPECT_TRUE(LeConfig(db(), "utiliza_rendimento").isNull()); // no row yet
    exec("insert into kolva.config_kolva (utiliza_rendimento) values (1)");
    EXPECT_EQ(LeConfig(db(), "UTILIZA_RENDIMENTO").toInt(), 1);
    // An unknown column throws, whereas a missing row above gives only null.
    EXPECT_THROW(LeConfig(db(), "coluna_inexistente"), db::StatementError);

    exec("insert into kolva_fis.empresa values (15, 'Quinze', null), (16, 'Dezesseis', null)");
    // an integer key travels as the text "15" and still finds the numeric key
    EXPECT_EQ(
        BuscaValor(db(), "kolva_fis.empresa", "razao_social", "codigo_empresa", "", 15).toString(),
        "Quinze");
    // The extra condition is joined to the key: 'Quinze' has key 15 but no leading D, 'Dezesseis'
    // has the D but key 16, so nothing matches.
    EXPECT_TRUE(BuscaValor(db(), "kolva_fis.empresa", "razao_social", "codigo_empresa",
                           "razao_social like 'D%'", 15)
                    .isNull());
    EXPECT_TRUE(
        BuscaValor(db(), "kolva_fis.empresa", "razao_social", "codigo_empresa", "", 17).isNull());
}

TEST_F(SharedRoutines, NextSequenceValue)
{
    exec("create sequence kolva.seq_teste");
    EXPECT_EQ(ProximoSequencial(db(), "  kolva.seq_teste "), 1.0);
    // Upper case reaches the same sequence, hence 2 and not a fresh 1.
    EXPECT_EQ(ProximoSequencial(db(), "KOLVA.SEQ_TESTE"), 2.0);
    try {
        ProximoSequencial(db(), " kolva.seq_tesste ");
        FAIL();
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "Sequence kolva.seq_tesste não existe!");
    }
    // a misspelt schema, a name that is no sequence: it does not exist either
    for (const char *nome : {"esquema_nenhum.seq_teste", "kolva.config_kolva", "a b c"}) {
        try {
            ProximoSequencial(db(), nome);
            FAIL() << nome;
        } catch (const std::exception &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("Sequence %1 não existe!").arg(nome));
        }
    }
    // inside a transaction the failure leaves the transaction usable
    db().startTransaction();
    // PostgreSQL refuses further statements in a transaction after one fails, so the next call
    // works only if the missing name raised no server error there. The 3 also shows that the
    // failures drew no value.
    EXPECT_ANY_THROW(ProximoSequencial(db(), "nada"));
    EXPECT_EQ(ProximoSequencial(db(), "kolva.seq_teste"), 3.0);
    db().commit();

    // any other error is itself: a missing privilege, a lost connection
    const QString sem = createLogin("semseq", "senha-semseq");
    db::Database outro;
    outro.setParams(connectionParams() << "USER NAME=" + sem << "PASSWORD=senha-semseq");
    // With usage on the schema but no right on the sequence, the refusal concerns the sequence
    // itself.
    exec("grant usage on schema kolva to " + sem);
    try {
        ProximoSequencial(outro, "kolva.seq_teste");
        FAIL();
    } catch (const db::DatabaseError &e) {
        EXPECT_EQ(e.sqlState(), "42501") << e.message().toStdString();
    }
    auto killer = connectAgain();
    db::Query kill(*killer, "select pg_terminate_backend(:pid)");
    kill.setParam("pid", outro.backendPid());
    kill.open();
    // The session was ended from another connection, and that must not be reported as a missing
    // sequence.
    EXPECT_THROW(ProximoSequencial(outro, "kolva.seq_teste"), db::ConnectionError);
}

TEST_F(SharedRoutines, InListsStoreEachValueInItsColumn)
{
    InsereClausulaIn(db(), 1, 42);
    InsereClausulaIn(db(), 1, 2.5);
    InsereClausulaIn(db(), 1, QString::fromUtf8("Coxão duro ÿ"));
    InsereClausulaIn(db(), 1, QDate(2026, 3, 4)); // "04/03/2026": read day first
    InsereClausulaIn(db(), 1, QDateTime(QDate(2026, 3, 4), QTime(6, 30)));
    // A bool, a null and a 64-bit integer are refused before a row is stored, so five rows remain
    // below.
    EXPECT_THROW(InsereClausulaIn(db(), 1, true), std::invalid_argument);
    EXPECT_THROW(InsereClausulaIn(db(), 1, QVariant()), std::invalid_argument);
    EXPECT_THROW(InsereClausulaIn(db(), 1, qint64(5)), std::invalid_argument);
    // Rows come as 2.5, 42, the date at midnight, the 06:30 time, then the text, which has neither
    // number nor date.
    db::Query q(db(), "select numero, data, caracter from kolva.clausula_in where chave = 1 "
                      "order by numero nulls last, data nulls last");
    q.open();
    ASSERT_EQ(q.rowCount(), 5);
    EXPECT_EQ(q.field("numero").asString(), "2.5");
    q.next();
    EXPECT_EQ(q.field("numero").asInteger(), 42);
    q.next();
    EXPECT_EQ(q.field("data").asDateTime(), QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
    q.next();
    EXPECT_EQ(q.field("data").asDateTime(), QDateTime(QDate(2026, 3, 4), QTime(6, 30)));
    q.next();
    EXPECT_EQ(q.field("caracter").asString(), QString::fromUtf8("Coxão duro ÿ"));
    ApagaClausulaIn(db(), 1);
    EXPECT_EQ(scalar("select count(*) from kolva.clausula_in").toInt(), 0);
}

TEST_F(SharedRoutines, BdeRowsAreReadInOrderAndConsumed)
{
    // n_value sets the order, so 'srv' with 1 precedes 'operador' with 2. 'x*BDE*y' holds the
    // marker, but not at its start, and is left alone.
    exec("insert into kolva.kolva_session (name, c_value, n_value) values "
         "('*BDE*USER NAME', 'operador', 2), ('*BDE*SERVER NAME', 'srv', 1), "
         "('OUTRA', 'fica', 0), ('x*BDE*y', 'nao', 3)");
    EXPECT_EQ(LeParametrosBDE(db()), (QStringList{"SERVER NAME=srv", "USER NAME=operador"}));
    EXPECT_EQ(
        scalar("select string_agg(name, ',' order by name) from kolva.kolva_session").toString(),
        "OUTRA,x*BDE*y");
    EXPECT_TRUE(LeParametrosBDE(db()).isEmpty());
}
