// Session rows and IN-lists belong to one database session: two hosts never see each other's.
#include "db/Query.h"
#include "shared/SharedRoutines.h"
#include "support/DatabaseFixture.h"

using db::Query;

TEST_F(DatabaseTest, SessionRowsAndInListsNeverCrossSessions)
{
    auto other = connectAgain();
    exec("insert into kolva.kolva_session (name, c_value, n_value) values ('*BDE*USER NAME', 'a', "
         "1)");
    Query(*other, "insert into kolva.kolva_session (name, c_value, n_value) values ('*BDE*USER "
                  "NAME', 'b', 1)")
        .execSql();
    shared::InsereClausulaIn(db(), 5, 10);
    shared::InsereClausulaIn(*other, 5, 20);

    EXPECT_EQ(shared::LeParametrosBDE(db()), QStringList{"USER NAME=a"});
    Query seen(*other, "select c_value from kolva.kolva_session");
    seen.open();
    ASSERT_EQ(seen.rowCount(), 1); // the first session's delete left this one's row alone
    EXPECT_EQ(seen.field(0).asString(), "b");

    shared::ApagaClausulaIn(*other, 5);
    EXPECT_EQ(scalar("select string_agg(numero::text, ',') from kolva.clausula_in where chave = 5")
                  .toString(),
              "10");
    // a row written for another session is still the writer's own
    Query forged(*other, "update kolva.kolva_session set c_value = 'x'");
    EXPECT_EQ(forged.execSql(), 1);
    EXPECT_EQ(scalar("select count(*) from kolva.kolva_session").toInt(), 0);
}
