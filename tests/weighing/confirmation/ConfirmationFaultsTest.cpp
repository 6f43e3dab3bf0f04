// The recording of a confirmation with its link cut, through a relay on loopback (LinkBreaker):
// before each round trip in turn, and after the COMMIT was forwarded with its answer dropped.
// For each cut, the rows the confirmation touches (the weighing, the lot it consumes, the RFID
// tag it frees, the stock movements) are either exactly as before or exactly as after a clean
// confirmation, never in between, and the operator's message matches: cancelled, unknown (then
// settled by reading the weighing again once the link is back), or recorded.
#include "weighing/confirmation/ConfirmationFixture.h"

#include "support/LinkBreaker.h"
#include "weighing/confirmation/ConfirmationOutcome.h"

using namespace weighing::station;

namespace {

class ConfirmationFaults : public ConfirmationTest
{
protected:
    void SetUp() override
    {
        ConfirmationTest::SetUp();
        if (HasFatalFailure())
            return;
        qputenv("PGGSSENCMODE", "disable");
        link = std::make_unique<e2e::LinkBreaker>(e2e::LinkBreaker::serverSocket());
        ASSERT_TRUE(link->start());
        // The station's own connection through the relay: after a lost link it opens a new one
        // once its transaction is rolled back, so the unknown outcome can be settled.
        estacao.setParams(
            {QStringLiteral("SERVER NAME=127.0.0.1"), QStringLiteral("PORT=%1").arg(link->port()),
             QStringLiteral("DATABASE NAME=") + databaseName(), QStringLiteral("SSLMODE=disable")});
        estacao.open();
    }
    void TearDown() override
    {
        estacao.close();
        link.reset();
        qunsetenv("PGGSSENCMODE");
        ConfirmationTest::TearDown();
    }

    // A confirmation of its own: a new order, a lot to consume and an RFID tag linked to it.
    struct Caso
    {
        qint64 ordem = 0;
        erp::Lot lote;
        QString tag;
    };
    Caso novoCaso()
    {
        Caso c;
        c.ordem = fixtures().order(empresa, tabela, produto);
        c.lote = lote();
        c.tag = QStringLiteral("TAG-%1").arg(c.lote.id);
        exec(QStringLiteral("INSERT INTO kolva_pcp.tag_rfid (codigo_empresa, rfid, identificacao,"
                            " id_lote_entrada) VALUES (%1, '%2', 'x', %3)")
                 .arg(empresa.codigo)
                 .arg(c.tag)
                 .arg(c.lote.id));
        return c;
    }
    WeighingData dadosDo(const Caso &c)
    {
        WeighingData d = dados(20000, 1, c.lote.id);
        d.pecas[0].idOrdemProducao = c.ordem;
        d.tagRfid = c.tag;
        return d;
    }
    // The contents of every row the confirmation touches, without the keys it draws.
    QString estado(const Caso &c)
    {
        return scalar(QStringLiteral(
                          "SELECT concat_ws(' / ',"
                          " (SELECT coalesce(string_agg(concat_ws('|', p.numero, p.peso,"
                          "    p.id_lote_entrada = %2, p.forma_entrada, p.nome_terminal,"
                          "    p.tara_carretilha, p.sq_conta_corrente_saida IS NOT NULL),"
                          "    ',' ORDER BY p.numero), 'sem pesagem')"
                          "  FROM kolva_pec.pesagem_desossa p WHERE p.id_ordem_producao = %1),"
                          " (SELECT concat_ws('|', l.cancelado,"
                          "    coalesce(l.data_cancelamento::text, '-'),"
                          "    coalesce(l.usuario_cancelamento, '-'))"
                          "  FROM kolva_pcp.lote_entrada l WHERE l.id_lote_entrada = %2),"
                          " (SELECT concat_ws('|', t.id_lote_entrada IS NULL, t.identificacao)"
                          "  FROM kolva_pcp.tag_rfid t WHERE t.rfid = '%3'),"
                          " (SELECT count(*) || ' movimentos' FROM kolva_ven.conta_corrente_produto"
                          "  WHERE id_lote_entrada = %2),"
                          " (SELECT situacao FROM kolva_pcp.ordem_producao"
                          "  WHERE id_ordem_producao = %1))")
                          .arg(c.ordem)
                          .arg(c.lote.id)
                          .arg(c.tag))
            .toString();
    }
    static QList<qint64> ids(const ConfirmationResult &r)
    {
        QList<qint64> lista;
        for (const RecordedWeighing &g : r.gravadas)
            lista << g.idPesagemDesossa;
        return lista;
    }

    std::unique_ptr<e2e::LinkBreaker> link;
    db::Database estacao;
};

TEST_F(ConfirmationFaults, LinkCutAtEachRoundTripAndAfterTheCommit)
{
    // A clean confirmation first: its round trips, and the rows as it leaves them.
    const Caso limpo = novoCaso();
    const QString antes = estado(limpo);
    const int primeira = link->roundTrips();
    ASSERT_EQ(confirmar(estacao, dadosDo(limpo), ConfirmationSteps{}).desfecho,
              RecordingOutcome::Recorded);
    const QStringList textos = link->texts().mid(primeira, link->roundTrips() - primeira);
    const QString depois = estado(limpo);
    ASSERT_NE(antes, depois);
    ASSERT_TRUE(textos.value(0).startsWith("BEGIN ISOLATION LEVEL READ COMMITTED"))
        << textos.join("\n").toStdString();
    const int commit = int(textos.indexOf(QStringLiteral("COMMIT"))) + 1; // 1-based
    ASSERT_EQ(commit, textos.size()) << textos.join("\n").toStdString();

    for (int n = 1; n <= commit; ++n) {
        SCOPED_TRACE(QStringLiteral("cut before round trip %1 of %2: %3")
                         .arg(n)
                         .arg(commit)
                         .arg(textos.value(n - 1).left(90))
                         .toStdString());
        const Caso c = novoCaso();
        ASSERT_EQ(estado(c), antes);
        link->cutAt(link->roundTrips() + n);
        const ConfirmationResult r = confirmar(estacao, dadosDo(c), ConfirmationSteps{});
        link->cutAt(0);
        EXPECT_TRUE(link->cut());
        EXPECT_FALSE(estacao.inTransaction()) << "nothing left open on the station";
        EXPECT_EQ(estado(c), antes) << "no partial rows";
        if (n < commit) {
            EXPECT_EQ(r.desfecho, RecordingOutcome::Cancelled);
            EXPECT_TRUE(
                r.mensagem.endsWith("\nProblemas ao confirmar processo. Processo cancelado!"))
                << r.mensagem.toStdString();
            EXPECT_TRUE(r.mensagem.startsWith(
                "A conexão com o banco de dados foi perdida. Entre no sistema novamente.\n"))
                << r.mensagem.toStdString();
        } else {
            // COMMIT never reached the server, but the station cannot know it
            ASSERT_EQ(r.desfecho, RecordingOutcome::Unknown);
            EXPECT_EQ(r.mensagem,
                      "Conexão perdida ao gravar: não é possível saber se a pesagem foi gravada. "
                      "Confira a lista antes de pesar de novo.");
            const auto relidas = relerPesagens(estacao, ids(r));
            ASSERT_TRUE(relidas.has_value()) << "the own connection is back";
            EXPECT_TRUE(relidas->isEmpty());
            EXPECT_EQ(msgConferencia(*relidas, 0),
                      "Conexão restabelecida: a pesagem não foi gravada.");
        }
    }

    // COMMIT forwarded and done by the server, its answer lost on the way back.
    const Caso c = novoCaso();
    link->dropAnswerAt(link->roundTrips() + commit);
    const ConfirmationResult r = confirmar(estacao, dadosDo(c), ConfirmationSteps{});
    link->dropAnswerAt(0);
    EXPECT_TRUE(link->cut());
    ASSERT_EQ(r.desfecho, RecordingOutcome::Unknown);
    EXPECT_TRUE(r.mensagem.startsWith("Conexão perdida ao gravar:"));
    EXPECT_FALSE(estacao.inTransaction());
    EXPECT_EQ(estado(c), depois) << "recorded whole";
    const auto relidas = relerPesagens(estacao, ids(r));
    ASSERT_TRUE(relidas.has_value());
    ASSERT_EQ(relidas->size(), 1);
    EXPECT_EQ(msgConferencia(*relidas, 1),
              "Conexão restabelecida: a pesagem foi gravada (número 1, 20.000 kg).");

    // while the link is still down the weighing cannot be read: nothing is settled yet
    EXPECT_FALSE(relerPesagens(lostLink(), ids(r)).has_value());
}

// A label printed inside the transaction for a weighing that is then not recorded: the operator is
// told so, whether printing failed on a later label or the COMMIT itself failed.
TEST_F(ConfirmationFaults, ALabelPrintedForAWeighingThatIsNotRecordedIsSaidSo)
{
    ConfirmationSteps passos;
    passos.dentroDaTransacao = [](const QList<RecordedWeighing> &, int &etiquetas) {
        ++etiquetas; // the destination label went out
        throw std::runtime_error("Impressora desligada.");
    };
    ConfirmationResult r = confirmar(db(), dados(20000), passos);
    EXPECT_EQ(r.desfecho, RecordingOutcome::Cancelled);
    EXPECT_EQ(r.mensagem,
              "Impressora desligada.\nEtiqueta impressa, mas a pesagem não foi gravada!");
    EXPECT_EQ(pesagens(), 0);

    // the COMMIT answered with an error (a deferred check of the ERP refuses the weighing)
    exec("CREATE FUNCTION pg_temp.recusa() RETURNS trigger LANGUAGE plpgsql AS"
         " $$ BEGIN RAISE EXCEPTION 'pesagem recusada no commit'; END $$;"
         "CREATE CONSTRAINT TRIGGER recusa AFTER INSERT ON kolva_pec.pesagem_desossa"
         " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION pg_temp.recusa()");
    passos.dentroDaTransacao = [](const QList<RecordedWeighing> &, int &etiquetas) { ++etiquetas; };
    r = confirmar(db(), dados(20000), passos);
    EXPECT_EQ(r.desfecho, RecordingOutcome::Cancelled);
    EXPECT_EQ(r.mensagem,
              "pesagem recusada no commit\nEtiqueta impressa, mas a pesagem não foi gravada!");
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(pesagens(), 0);
}

} // namespace
