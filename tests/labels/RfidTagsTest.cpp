// The RFID tag registry against the server: unknown tags are registered, known ones freed.
#include "devices/RfidTags.h"
#include "support/DatabaseFixture.h"
#include "support/ErpFixtures.h"

#include <QThread>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class RfidTagsTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        erp::Fixtures fx(db());
        company = fx.company(1);
        fx.company(2);
        record = fx.slaughterRecord(company);
        lot = fx.lot(company, fx.product(company)).id;
    }

    erp::Company company;
    qint64 record = 0, lot = 0;
    QVariant col(const QString &expr, const QString &rfid, int empresa = 1)
    {
        return scalar(QStringLiteral("SELECT %1 FROM kolva_pcp.tag_rfid WHERE rfid = '%2'"
                                     " AND codigo_empresa = %3")
                          .arg(expr, rfid)
                          .arg(empresa));
    }
};

TEST_F(RfidTagsTest, UnknownTagIsRegisteredPerCompanyThenFreed)
{
    db::Transaction t(db());
    devices::liberarTagRfid(db(), "E200-0001", 1);
    devices::liberarTagRfid(db(), "E200-0001", 2); // another company: another tag
    t.commit();
    EXPECT_EQ(scalar("SELECT count(*) FROM kolva_pcp.tag_rfid").toInt(), 2);
    const qint64 id = col("id_tag_rfid", "E200-0001").toLongLong();
    EXPECT_EQ(col("identificacao", "E200-0001").toString(), "TAG" + QString::number(id));
    EXPECT_EQ(col("usuario = current_user AND data_operacao = current_date", "E200-0001").toBool(),
              true);
    EXPECT_NE(col("id_tag_rfid", "E200-0001", 2).toLongLong(), id);
    // the same text in any other case is another tag
    devices::liberarTagRfid(db(), "e200-0001", 1);
    EXPECT_EQ(scalar("SELECT count(*) FROM kolva_pcp.tag_rfid").toInt(), 3);
}

TEST_F(RfidTagsTest, KnownTagLosesEveryLinkButKeepsWhoAndWhen)
{
    exec(QStringLiteral(
             "INSERT INTO kolva_pcp.tag_rfid (id_tag_rfid, codigo_empresa, rfid, identificacao,"
             " usuario, data_operacao, id_registro_abate, banda, id_lote_entrada)"
             " VALUES (900, 1, 'T1', 'TAG900', 'outro', DATE '2020-01-02', %1, 1, %2),"
             " (901, 1, 'T2', 'TAG901', 'outro', DATE '2020-01-02', %1, 1, %2)")
             .arg(record)
             .arg(lot));
    devices::liberarTagRfid(db(), "T1", 1);
    EXPECT_EQ(col("count(*)", "T1").toInt(), 1);
    EXPECT_TRUE(col("coalesce(id_registro_abate, banda, id_lote_entrada, id_carcaca_pesagem)", "T1")
                    .isNull());
    EXPECT_EQ(col("usuario || ' ' || data_operacao", "T1").toString(), "outro 2020-01-02");
    EXPECT_EQ(col("id_lote_entrada", "T2").toLongLong(), lot); // other tags are untouched
}

// Two stations meet the same new tag: the second one's registration waits for the first one's
// transaction and then finds the tag there. Both confirmations go on; the tag is registered once.
TEST_F(RfidTagsTest, TwoSessionsMeetingTheSameNewTagBothSucceed)
{
    db::Transaction primeira(db());
    devices::liberarTagRfid(db(), "E200-NOVA", 1);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) { // the second station, in a process and session of its own
        int status = 2;
        try {
            db::Database estacao;
            estacao.setParams(connectionParams());
            estacao.open();
            estacao.executeScript("SET application_name = 'segunda_estacao'");
            db::Transaction segunda(estacao);
            devices::liberarTagRfid(estacao, "E200-NOVA", 1);
            segunda.commit();
            status = 0;
        } catch (...) {
        }
        _exit(status);
    }
    // the second station waits on the first one's new row
    bool esperando = false;
    for (int i = 0; i < 200 && !esperando; ++i) {
        auto outra = connectAgain();
        db::Query q(*outra,
                    "SELECT count(*) FROM pg_stat_activity"
                    " WHERE application_name = 'segunda_estacao' AND wait_event_type = 'Lock'");
        q.open();
        esperando = q.field(0).asInteger() == 1;
        if (!esperando)
            QThread::msleep(25);
    }
    EXPECT_TRUE(esperando);
    primeira.commit();
    int status = -1;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(col("count(*)", "E200-NOVA").toInt(), 1);
}

} // namespace
