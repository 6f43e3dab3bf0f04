// A reversal with its link cut through a relay on loopback (LinkBreaker), on the operator's own
// connection: before each of its round trips in turn. Whatever round trip is lost, the weighing,
// its lot, their movements and the log are exactly as before, and nothing is left open.
#include "ReversalFixture.h"

#include "db/DatabaseError.h"
#include "support/LinkBreaker.h"

using namespace weighing::reversals;

namespace {

class ReversalFaults : public ReversalTest
{
protected:
    void SetUp() override
    {
        ReversalTest::SetUp();
        if (HasFatalFailure())
            return;
        qputenv("PGGSSENCMODE", "disable");
        link = std::make_unique<e2e::LinkBreaker>(e2e::LinkBreaker::serverSocket());
        ASSERT_TRUE(link->start());
        remota.setParams(
            {QStringLiteral("SERVER NAME=127.0.0.1"), QStringLiteral("PORT=%1").arg(link->port()),
             QStringLiteral("DATABASE NAME=") + databaseName(),
             QStringLiteral("USER NAME=") + operador, QStringLiteral("PASSWORD=") + senhaOperador,
             QStringLiteral("SSLMODE=disable")});
        remota.open();
    }
    void TearDown() override
    {
        remota.close();
        link.reset();
        qunsetenv("PGGSSENCMODE");
        ReversalTest::TearDown();
    }

    std::unique_ptr<e2e::LinkBreaker> link;
    db::Database remota;
};

TEST_F(ReversalFaults, LinkCutBeforeEachRoundTripLeavesEverythingAsBefore)
{
    // a lot with two label weighings: the reversal's longest path
    const erp::Lot box = lote("40.000");
    pesa(box.id, box.boxNumber, 2);
    const QString antes = estado({box.id});
    const int logAntes = scalar("SELECT count(*) FROM kolva_pec.pesagem_desossa_log").toInt();

    // the round trips of a clean reversal, counted on a copy of the case
    const erp::Lot copia = lote("40.000");
    const qint64 ordemCopia = ordem;
    ordem = fixtures().order(empresa, tabela, produto);
    pesa(copia.id, copia.boxNumber, 2);
    const int primeira = link->roundTrips();
    ASSERT_EQ(f10(remota).size(), 2);
    const QStringList textos = link->texts().mid(primeira, link->roundTrips() - primeira);
    ordem = ordemCopia;
    const int commit = int(textos.indexOf(QStringLiteral("COMMIT"))) + 1;
    ASSERT_EQ(commit, textos.size()) << textos.join("\n").toStdString();
    ASSERT_GT(commit, 5) << textos.join("\n").toStdString();
    const int logDaCopia = logAntes + 2; // the copy's two weighings

    // F10's readings, then the transaction from BEGIN to COMMIT: each round trip in turn
    for (int n = 1; n <= commit; ++n) {
        SCOPED_TRACE(QStringLiteral("cut before round trip %1 of %2: %3")
                         .arg(n)
                         .arg(commit)
                         .arg(textos.value(n - 1).left(80))
                         .toStdString());
        remota.close(); // a new session each time, as cold as the clean run's
        remota.open();
        link->cutAt(link->roundTrips() + n);
        EXPECT_THROW(f10(remota), db::DatabaseError);
        link->cutAt(0);
        EXPECT_TRUE(link->cut());
        EXPECT_FALSE(remota.inTransaction()) << "nothing left open";
        EXPECT_EQ(estado({box.id}), antes) << "no partial reversal";
        EXPECT_EQ(scalar("SELECT count(*) FROM kolva_pec.pesagem_desossa_log").toInt(), logDaCopia);
    }
    // and with the link back the same reversal goes through whole
    remota.close();
    remota.open();
    EXPECT_EQ(f10(remota).size(), 2);
    EXPECT_EQ(scalar(QString("SELECT count(*) FROM kolva_pec.pesagem_desossa"
                             " WHERE id_lote_entrada = %1")
                         .arg(box.id))
                  .toInt(),
              0);
}

} // namespace
