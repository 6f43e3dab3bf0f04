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
    const QString longa = QString(300, QLatin1Char('x'));
    ApprovalLogEntry entrada;
    entrada.data = QDate(2026, 12, 15);
    entrada.usuario = QStringLiteral("operador_1");
    entrada.liberadoPor = QStringLiteral("supervisora");
    entrada.terminal = QStringLiteral("ESTACAO-1");
    entrada.mensagem = longa;
    entrada.idOrdemProducao = ordem;
    entrada.peso = 31200;
    entrada.pesoMinimo = 8000;
    entrada.pesoMaximo = 30000;
    const qint64 id = gravaLog(db(), entrada);
    const auto valor = [&](qint64 linha, const char *coluna) {
        return scalar(QStringLiteral("SELECT coalesce((%1)::text, 'null')"
                                     " FROM kolva_pec.pesagem_desossa_log"
                                     " WHERE id_pesagem_desossa_log = %2")
                          .arg(QLatin1String(coluna))
                          .arg(linha))
            .toString();
    };
    // a weight refused before it was recorded concerns no weighing
    EXPECT_EQ(valor(id, "id_pesagem_desossa"), "null");
    EXPECT_EQ(valor(id, "data::date"), "2026-12-15");
    EXPECT_EQ(valor(id, "username"), "operador_1");
    EXPECT_EQ(valor(id, "usuario_liberacao"), "supervisora");
    EXPECT_EQ(valor(id, "nome_terminal"), "ESTACAO-1");
    EXPECT_EQ(valor(id, "abs(extract(epoch FROM data_servidor - localtimestamp)) < 60"), "true");
    EXPECT_EQ(valor(id, "length(descricao)"), "250");
    EXPECT_EQ(valor(id, "liberacao"), "1");
    EXPECT_EQ(valor(id, "id_ordem_producao"), QString::number(ordem));
    EXPECT_EQ(valor(id, "concat_ws('|', peso, peso_minimo, peso_maximo)"), "31.200|8.000|30.000");

    // cancelled by the operator, about a lot: nobody released, no limits
    ApprovalLogEntry cancelada;
    cancelada.data = QDate(2026, 12, 15);
    cancelada.usuario = QStringLiteral("operador_1");
    cancelada.terminal = QStringLiteral("ESTACAO-1");
    cancelada.mensagem = QStringLiteral("Informe o lote");
    cancelada.idOrdemProducao = ordem;
    cancelada.peso = 9045;
    const qint64 outra = gravaLog(db(), cancelada);
    EXPECT_EQ(valor(outra, "usuario_liberacao"), "null");
    EXPECT_EQ(valor(outra, "concat_ws('|', peso, peso_minimo, peso_maximo)"), "9.045");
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
