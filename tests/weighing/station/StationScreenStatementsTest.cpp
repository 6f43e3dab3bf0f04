// The station screen's totals statement against the real server: the order, product and day
// blocks over a small plant, and the blocks an internal ("I") table leaves out.
#include "weighing/station/StationScreenStatements.h"
#include "db/Query.h"
#include "support/DatabaseFixture.h"
#include "support/ErpFixtures.h"

#include <gtest/gtest.h>

using namespace weighing::station;

class StationTotals : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        erp = std::make_unique<erp::Fixtures>(db());
        empresa = erp->company();
        carne = erp->product(empresa); // 20 kg a piece
        osso = erp->product(empresa);
        const qint64 linha = erp->line(empresa);
        tabela = erp->planTable(linha);
        // 100 kg of carne (5 pieces) with two weighings; 10 pieces of osso (200 kg) with one.
        const qint64 kg = erp->order(empresa, tabela, carne, pedido("KG", "100"));
        erp->weighing(kg, carne, "10.500");
        erp->weighing(kg, carne, "12.250");
        erp->weighing(erp->order(empresa, tabela, osso, pedido("UN", "10")), osso, "20.000");
        // Another table of the day: 50 kg of carne, nothing weighed yet.
        erp->order(empresa, erp->planTable(linha), carne, pedido("KG", "50"));
        // An internal table of the day: never part of the day block.
        interna = erp->planTable(linha);
        exec(QString("UPDATE kolva_pcp.tabela_pcp SET origem = 'I' WHERE id_tabela_pcp = %1")
                 .arg(interna));
        erp->order(empresa, interna, carne, pedido("UN", "7"));
    }
    static erp::OrderSpec pedido(const QString &unidade, const QString &quantidade)
    {
        erp::OrderSpec s;
        s.unit = unidade;
        s.quantity = quantidade;
        return s;
    }
    db::Query totais(qint64 tabelaPcp, qint64 produto, const QString &tipoLinha)
    {
        db::Query q(db(), sql::Q_Total());
        q.setParam("ID_TABELA_PCP", tabelaPcp);
        q.setParam("CODIGO_PRODUTO", produto);
        q.setParam("CODIGO_PRODUTO_PRINCIPAL", produto);
        q.setParam("TIPO_LINHA", tipoLinha);
        q.setParam("DATA_PRODUCAO", QDate::currentDate());
        q.open();
        return q;
    }
    QString valor(const db::Query &q, const char *coluna) { return q.field(coluna).asString(); }

    std::unique_ptr<erp::Fixtures> erp;
    erp::Company empresa;
    erp::Product carne, osso;
    qint64 tabela = 0, interna = 0;
};

TEST_F(StationTotals, OrderProductAndDayBlocks)
{
    const db::Query q = totais(tabela, carne.code, "P");
    ASSERT_EQ(q.rowCount(), 1);
    const std::map<const char *, qint64> gramas{
        // the order block: both orders of the table
        {"PESO_REGISTRADO_OP", 42750},
        {"PESO_A_PRODUZIR_OP", 300000},
        {"PESO_RESTANTE_OP", 257250},
        // the product block: only the carne order
        {"PESO_REGISTRADO_PRODUTO", 22750},
        {"PESO_A_PRODUZIR_PRODUTO", 100000},
        {"PESO_RESTANTE_PRODUTO", 77250},
        {"RESTANTES", 77250},
        // the day: every "P" table of the date
        {"PESO_REGISTRADO_DIA", 42750},
        {"PESO_A_PRODUZIR_DIA", 350000},
        {"PESO_RESTANTE_DIA", 307250},
    };
    for (const auto &[coluna, esperado] : gramas)
        EXPECT_EQ(q.field(coluna).asGrams(), esperado) << coluna;
    const std::map<const char *, double> quantidades{
        {"QTDE_REGISTRADA_OP", 3},      {"QTDE_A_PRODUZIR_OP", 15},
        {"QTDE_RESTANTE_OP", 12},       {"QTDE_REGISTRADA_PRODUTO", 2},
        {"QTDE_A_PRODUZIR_PRODUTO", 5}, {"QTDE_RESTANTE_PRODUTO", 3},
        {"QTDE_REGISTRADA_DIA", 3},     {"QTDE_A_PRODUZIR_DIA", 17.5},
        {"QTDE_RESTANTE_DIA", 14.5},
    };
    for (const auto &[coluna, esperado] : quantidades)
        EXPECT_DOUBLE_EQ(q.field(coluna).asFloat(), esperado) << coluna;
    EXPECT_EQ(valor(q, "UNIDADE_REGISTRADA_OP"), "PC");
    EXPECT_EQ(valor(q, "UNIDADE_REGISTRADA_PRODUTO"), "KG");
    EXPECT_EQ(valor(q, "UNIDADE_REGISTRADA_DIA"), "PC");
}

TEST_F(StationTotals, InternalTableCountsPlainQuantityAndNoDay)
{
    const db::Query q = totais(interna, carne.code, "I");
    ASSERT_EQ(q.rowCount(), 1);
    // no order block for an internal table, no day block for an internal line
    EXPECT_EQ(q.field("PESO_A_PRODUZIR_OP").asGrams(), 0);
    EXPECT_EQ(q.field("PESO_A_PRODUZIR_DIA").asGrams(), 0);
    EXPECT_EQ(q.field("QTDE_REGISTRADA_DIA").asInteger(), 0);
    // the product block takes the plain quantity as its weight and nothing as quantity
    EXPECT_EQ(q.field("PESO_A_PRODUZIR_PRODUTO").asGrams(), 7000);
    EXPECT_EQ(q.field("QTDE_A_PRODUZIR_PRODUTO").asFloat(), 0);
    EXPECT_EQ(valor(q, "UNIDADE_REGISTRADA_PRODUTO"), "UN");
}

TEST_F(StationTotals, ProductWithoutOrdersLeavesItsBlockEmpty)
{
    const db::Query q = totais(tabela, 999999, "P");
    ASSERT_EQ(q.rowCount(), 1);
    EXPECT_EQ(q.field("PESO_A_PRODUZIR_PRODUTO").asGrams(), 0);
    EXPECT_EQ(q.field("RESTANTES").asGrams(), 0);
    EXPECT_EQ(q.field("PESO_A_PRODUZIR_OP").asGrams(), 300000);
}
