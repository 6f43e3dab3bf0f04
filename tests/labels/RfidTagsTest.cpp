// The RFID tag registry against the server: unknown tags are registered, known ones freed.
#include "devices/RfidTags.h"
#include "support/DatabaseFixture.h"
#include "support/ErpFixtures.h"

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

} // namespace
