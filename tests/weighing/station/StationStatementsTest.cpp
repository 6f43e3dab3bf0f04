// The station's statements against the real server: piece numbers, the approval log and the
// company parameters read one at a time.
#include "weighing/station/StationStatements.h"
#include "db/DatabaseError.h"
#include "support/DatabaseFixture.h"
#include "support/ErpFixtures.h"

#include <gtest/gtest.h>

using namespace weighing::station;

class StationStatements : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        erp = std::make_unique<erp::Fixtures>(db());
        empresa = erp->company();
        produto = erp->product(empresa);
        const qint64 tabela = erp->planTable(erp->line(empresa));
        ordem = erp->order(empresa, tabela, produto);
        outraOrdem = erp->order(empresa, tabela, produto);
    }
    std::unique_ptr<erp::Fixtures> erp;
    erp::Company empresa;
    erp::Product produto;
    qint64 ordem = 0, outraOrdem = 0;
};

TEST_F(StationStatements, PieceNumberCountsPerOrderAcrossStations)
{
    EXPECT_EQ(numeroCarcaca(db(), ordem), 1);
    for (int i = 0; i < 6; ++i)
        erp->weighing(ordem, produto, "10.000");
    // Number 7 recorded by another station.
    exec(QStringLiteral("INSERT INTO kolva_pec.pesagem_desossa (numero, peso, id_ordem_producao,"
                        " sequencial_produto, nome_terminal)"
                        " VALUES (7, 12.5, %1, %2, 'OUTRA-ESTACAO')")
             .arg(ordem)
             .arg(produto.sequencial));
    erp->weighing(outraOrdem, produto, "10.000");
    EXPECT_EQ(numeroCarcaca(db(), ordem), 8);
    EXPECT_EQ(numeroCarcaca(db(), outraOrdem), 2);
}

TEST_F(StationStatements, ApprovalLogIsAReleaseWithTheWarningCut)
{
    const qint64 pesagem = erp->weighing(ordem, produto, "10.000");
    const QString longa = QString(300, QLatin1Char('x'));
    const qint64 id =
        gravaLog(db(), {pesagem, QDate(2026, 12, 15), QStringLiteral("OPERADOR"), longa, ordem});
    const auto valor = [&](const char *coluna) {
        return scalar(QStringLiteral("SELECT %1::text FROM kolva_pec.pesagem_desossa_log"
                                     " WHERE id_pesagem_desossa_log = %2")
                          .arg(QLatin1String(coluna))
                          .arg(id))
            .toString();
    };
    EXPECT_EQ(valor("id_pesagem_desossa"), QString::number(pesagem));
    EXPECT_EQ(valor("data::date"), QStringLiteral("2026-12-15"));
    EXPECT_EQ(valor("username"), QStringLiteral("OPERADOR"));
    EXPECT_EQ(valor("length(descricao)"), QStringLiteral("250"));
    EXPECT_EQ(valor("liberacao"), QStringLiteral("1"));
    EXPECT_EQ(valor("id_ordem_producao"), QString::number(ordem));
}

TEST_F(StationStatements, ParametersReadOneAtATime)
{
    exec(QStringLiteral("UPDATE kolva_pcp.parametros SET tara_carretilha = 3.3"
                        " WHERE codigo_empresa = %1")
             .arg(empresa.codigo));
    EXPECT_DOUBLE_EQ(lerParametroPcp(db(), empresa.codigo, QStringLiteral("TARA_CARRETILHA")), 3.3);
    EXPECT_EQ(lerParametroPcp(db(), empresa.codigo + 1, QStringLiteral("TARA_CARRETILHA")), 0);
    EXPECT_EQ(lerParametroPcp(db(), empresa.codigo, QStringLiteral("COLUNA_QUE_NAO_EXISTE")), 0);
    // A name that is not a plain column never reaches the statement.
    EXPECT_EQ(lerParametroPcp(db(), empresa.codigo,
                              QStringLiteral("1 AS valor; DROP TABLE kolva_pcp.parametros; --")),
              0);
    EXPECT_EQ(scalar("SELECT count(*)::text FROM kolva_pcp.parametros").toString(),
              QStringLiteral("1"));
    // Only "no such row or column" is the default: a lost link or any other error stops the
    // caller with its message instead of switching its check off.
    EXPECT_THROW(lerParametroPcp(lostLink(), empresa.codigo, QStringLiteral("TARA_CARRETILHA")),
                 db::ConnectionError);

    EXPECT_FALSE(habilitadoUE(db(), empresa.codigo));
    exec(QStringLiteral(
             "UPDATE kolva_pec.parametros SET habilitado_ue = 1 WHERE codigo_empresa = %1")
             .arg(empresa.codigo));
    EXPECT_TRUE(habilitadoUE(db(), empresa.codigo));
    EXPECT_FALSE(habilitadoUE(db(), empresa.codigo + 1));

    // another error than a missing column: the parameters table itself is not there
    exec("ALTER TABLE kolva_pcp.parametros RENAME TO parametros_fora");
    EXPECT_THROW(lerParametroPcp(db(), empresa.codigo, QStringLiteral("TARA_CARRETILHA")),
                 db::StatementError);
}
