// The packages' marks without a server: the packages that the order's layouts need checked on
// opening, and the three selection buttons.
#include "db/DataSet.h"
#include "labels/graphics/GraphicsPackages.h"

#include <gtest/gtest.h>

using namespace labels::graphics;

namespace {

// Packages as Q_Grf loads them: unchecked, by ID_PACOTE_GRF.
db::DataSet pacotes(const QList<qint64> &ids, const QList<int> &marcas = {})
{
    db::DataSet d;
    d.setColumns({"SELECIONADO", "ID_PACOTE_GRF", "DESCRICAO"});
    for (int i = 0; i < ids.size(); ++i) {
        d.append();
        d.setValue("SELECIONADO", marcas.isEmpty() ? 0 : marcas.at(i));
        d.setValue("ID_PACOTE_GRF", ids.at(i));
        d.setValue("DESCRICAO", QString("Pacote %1").arg(ids.at(i)));
        d.post();
    }
    return d;
}

QList<int> marcas(const db::DataSet &d)
{
    QList<int> m;
    for (int r = 0; r < d.rowCount(); ++r)
        m << d.value(r, d.columnIndex("SELECIONADO")).toInt();
    return m;
}

} // namespace

TEST(GraphicsSelection, PackagesTheLayoutsNeedAreCheckedWhateverTheirOrderAndRepeats)
{
    // Two layouts of the order need package 1 and a third needs package 3: package 3 is checked
    // too (a walk in step with the repeated "1" would stop matching after it).
    db::DataSet d = pacotes({1, 2, 3, 4, 10});
    preseleciona(d, {"1", "1", "3"});
    EXPECT_EQ(marcas(d), (QList<int>{1, 0, 1, 0, 0}));
    // "10" is not "1": the IDs are compared whole
    db::DataSet e = pacotes({1, 2, 10});
    preseleciona(e, {"10"});
    EXPECT_EQ(marcas(e), (QList<int>{0, 0, 1}));
    // no layout needs anything: all stay unchecked
    db::DataSet f = pacotes({1, 2});
    preseleciona(f, {});
    EXPECT_EQ(marcas(f), (QList<int>{0, 0}));
}

TEST(GraphicsSelection, SelectAllNoneAndInvert)
{
    db::DataSet d = pacotes({1, 2, 3}, {1, 0, 1});
    inverteMarcas(d);
    EXPECT_EQ(marcas(d), (QList<int>{0, 1, 0}));
    marcaTodos(d, 1);
    EXPECT_EQ(marcas(d), (QList<int>{1, 1, 1}));
    marcaTodos(d, 0);
    EXPECT_EQ(marcas(d), (QList<int>{0, 0, 0}));
    inverteMarcas(d);
    EXPECT_EQ(marcas(d), (QList<int>{1, 1, 1}));
    EXPECT_EQ(d.row(), 0); // back on the first package
}
