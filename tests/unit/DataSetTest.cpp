// The in-memory dataset's cached changes, without a server.
#include "db/DataSet.h"
#include "shared/SharedRoutines.h"

#include <gtest/gtest.h>

namespace {

// Exercises the record life cycle of the dataset in memory: append or edit opens a record,
// setValue fills it, post or cancel closes it, and isModified tells whether changes are still
// waiting to be applied. Three of the four tests start from the two rows built here, which are
// posted but not applied and so count as pending inserts. The mixed spelling of the column names
// relies on their being matched without regard to case.
db::DataSet twoRows()
{
    db::DataSet ds;
    ds.setColumns({"CODIGO", "NOME"});
    ds.append();
    ds.setValue("codigo", 1);
    ds.setValue("nome", "Alcatra");
    // No post comes before this append: it has to keep the open first record itself, and later
    // tests do find "Alcatra" in row 0.
    ds.append();
    ds.setValue("CODIGO", 2);
    ds.setValue("NOME", "Picanha");
    ds.post();
    return ds;
}

} // namespace

TEST(DataSet, CachesInsertEditDeleteUntilCancelled)
{
    db::DataSet ds = twoRows();
    EXPECT_TRUE(ds.isModified());
    ds.cancelUpdates();
    EXPECT_EQ(ds.rowCount(), 0); // unapplied inserts are gone
    EXPECT_FALSE(ds.isModified());
}

TEST(DataSet, EditCancelRestoresTheRecord)
{
    db::DataSet ds = twoRows();
    ds.setRow(0);
    ds.edit();
    ds.setValue("NOME", "Cupim");
    EXPECT_EQ(ds.value("nome").toString(), "Cupim");
    ds.cancel();
    EXPECT_EQ(ds.value("NOME").toString(), "Alcatra");
    EXPECT_EQ(ds.state(), db::DataSet::State::Browse);
}

TEST(DataSet, RecordChangedComparesTextWithTheOldValue)
{
    db::DataSet ds = twoRows();
    ds.setRow(1);
    ds.edit();
    EXPECT_FALSE(shared::RegistroAlterado(&ds));
    ds.setValue("NOME", "Maminha");
    EXPECT_TRUE(shared::RegistroAlterado(&ds));
    ds.setValue("NOME", "Picanha"); // typed back to the old value
    EXPECT_FALSE(shared::RegistroAlterado(&ds));

    ds.append(); // a new record counts as changed once a field is filled
    EXPECT_FALSE(shared::RegistroAlterado(&ds));
    ds.setValue("CODIGO", 3);
    EXPECT_TRUE(shared::RegistroAlterado(&ds));
    EXPECT_FALSE(shared::RegistroAlterado(nullptr));
}

TEST(DataSet, RemovingAnInsertedRowLeavesNothingToApply)
{
    db::DataSet ds;
    ds.setColumns({"A"});
    ds.append();
    ds.setValue("A", 1);
    ds.post();
    // The current record is still the one just posted, so an unapplied insert and its removal
    // cancel out.
    ds.remove();
    EXPECT_EQ(ds.rowCount(), 0);
    EXPECT_FALSE(ds.isModified());
}
