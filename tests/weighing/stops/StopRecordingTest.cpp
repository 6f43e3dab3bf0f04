// The stop control's database work on the real server, as a station's operator login: the
// company's idle time, the plan table a station is working on, and a stop recorded, taken
// over and closed.
#include "weighing/stops/StopRecording.h"
#include "support/PlantFixture.h"

#include <QDateTime>

using namespace weighing::stops;

class StopRecording : public PlantTest
{
protected:
    void SetUp() override
    {
        PlantTest::SetUp();
        if (HasFatalFailure())
            return;
        criaPapeisDeLiberacao();
        acessoDoLogin(operador);
        op = connectAs(operador, senhaOperador);
        tabela = erp->planTable(linha);
        ordem = erp->order(empresa, tabela, produto);
        exec("INSERT INTO kolva_pcp.categoria_parada VALUES (1, 'Manutenção');"
             "INSERT INTO kolva_pcp.categoria_parada_motivo VALUES (11, 1, 'Quebra de "
             "equipamento')");
    }
    // A weighing of the order at a station, `dias` days ago.
    void pesagem(qint64 ordemPesada, const QString &estacao, int dias = 0)
    {
        const qint64 id = erp->weighing(ordemPesada, produto, "10");
        exec(QString("UPDATE kolva_pec.pesagem_desossa SET nome_terminal = '%1',"
                     " data_movimento = localtimestamp(0) - interval '%2 days'"
                     " WHERE id_pesagem_desossa = %3")
                 .arg(estacao)
                 .arg(dias)
                 .arg(id));
    }
    std::optional<qint64> plano(const QString &estacao, qint64 naLinha, qint64 tabelaDada,
                                TPrograma programa = TPrograma::EntradaProducao)
    {
        const auto p = planoAtivo(*op, programa, estacao, naLinha, tabelaDada);
        return p ? std::optional(p->tabelaPcp) : std::nullopt;
    }

    std::unique_ptr<db::Database> op;
    qint64 tabela = 0, ordem = 0;
};

TEST_F(StopRecording, IdleTimeOfTheCompany)
{
    exec("UPDATE kolva_pcp.parametros SET tempo_ocioso_ctrl_paradas = 2 WHERE codigo_empresa = 1");
    EXPECT_EQ(lerIntervaloOcioso(*op, 1), 120000);
    exec("UPDATE kolva_pcp.parametros SET tempo_ocioso_ctrl_paradas = NULL");
    EXPECT_EQ(lerIntervaloOcioso(*op, 1), 30000);
    EXPECT_EQ(lerIntervaloOcioso(*op, 99), 30000);         // a company without parameters
    EXPECT_EQ(lerIntervaloOcioso(*op, QVariant()), 30000); // no current company
}

TEST_F(StopRecording, ThePlanTableAStationIsWorkingOn)
{
    const qint64 ontem = erp->planTable(linha);
    const qint64 ordemOntem = erp->order(empresa, ontem, produto);
    pesagem(ordemOntem, "ESTACAO-A", 1);
    pesagem(ordem, "ESTACAO-A");
    pesagem(ordem, "ESTACAO-B");

    // no plan table given: the newest weighed today at this station on the line
    const auto hoje = planoAtivo(*op, TPrograma::EntradaProducao, "ESTACAO-A", linha, 0);
    ASSERT_TRUE(hoje);
    EXPECT_EQ(hoje->tabelaPcp, tabela);
    EXPECT_EQ(hoje->linha, linha);
    EXPECT_EQ(hoje->codigoEmpresa, empresa.codigo);
    EXPECT_EQ(hoje->descricaoLinha, QString("Linha %1").arg(linha));
    // a plan table given: that one, whatever the day of its weighings
    EXPECT_EQ(plano("ESTACAO-A", linha, ontem), ontem);
    // not at another station, nor on another line, nor a plan table the station never weighed
    EXPECT_EQ(plano("ESTACAO-C", linha, 0), std::nullopt);
    EXPECT_EQ(plano("ESTACAO-A", erp->line(empresa), 0), std::nullopt);
    EXPECT_EQ(plano("ESTACAO-B", linha, ontem), std::nullopt);
    // nor a closed plan table
    exec(QString("UPDATE kolva_pcp.tabela_pcp SET data_encerramento = localtimestamp(0)"
                 " WHERE id_tabela_pcp = %1")
             .arg(tabela));
    EXPECT_EQ(plano("ESTACAO-A", linha, 0), std::nullopt);

    // the production exit: from the stock lots the station made today
    erp::LotSpec feita;
    feita.planTable = ontem;
    const erp::Lot caixa = erp->lot(empresa, produto, feita);
    exec(QString("UPDATE kolva_pcp.lote_entrada SET nome_terminal = 'ESTACAO-S',"
                 " id_linha_producao = %1 WHERE id_lote_entrada = %2")
             .arg(linha)
             .arg(caixa.id));
    EXPECT_EQ(plano("ESTACAO-S", linha, 0, TPrograma::SaidaProducao), ontem);
    EXPECT_EQ(plano("ESTACAO-S", linha, 0), std::nullopt); // no weighings there
}

TEST_F(StopRecording, AnOperatorRecordsTakesOverAndClosesAStop)
{
    erp->station(empresa, "ESTACAO-A");
    const QDateTime inicio = QDateTime(QDate::currentDate(), QTime(6, 30, 0));
    const ActivePlan ativo{empresa.codigo, linha, tabela, "Linha"};
    const StopRow nova =
        insereParada(*op, ativo, TPrograma::EntradaProducao, "ESTACAO-A", inicio, "fulano", 1);
    EXPECT_EQ(nova.descricaoEstacao, "Alias ESTACAO-A");

    std::optional<StopRow> aberta = paradaAberta(*op, "ESTACAO-A");
    ASSERT_TRUE(aberta);
    EXPECT_EQ(aberta->id, nova.id);
    EXPECT_EQ(aberta->inicio, inicio);
    EXPECT_EQ(aberta->descricaoLinha, QString("Linha %1").arg(linha));
    EXPECT_EQ(aberta->descricaoEstacao, "Alias ESTACAO-A");
    EXPECT_FALSE(paradaAberta(*op, "ESTACAO-B"));

    assumeParada(*op, *aberta, operador);
    const QDateTime fim = inicio.addSecs(754);
    encerraParada(*op, *aberta, fim, 11, aberta->operador);
    EXPECT_FALSE(paradaAberta(*op, "ESTACAO-A"));

    db::Query q(db(), "SELECT * FROM kolva_pcp.controle_parada_producao");
    q.open();
    ASSERT_EQ(q.rowCount(), 1);
    EXPECT_EQ(q.field("id_controle_parada_producao").asInteger(), nova.id);
    EXPECT_EQ(q.field("id_linha_producao").asInteger(), linha);
    EXPECT_EQ(q.field("id_tabela_pcp").asInteger(), tabela);
    EXPECT_EQ(q.field("estacao_trabalho").asString(), "ESTACAO-A");
    EXPECT_EQ(q.field("operador").asString(), operador);
    EXPECT_EQ(q.field("origem_parada").asInteger(), 0);
    EXPECT_EQ(q.field("data_hora_inicio").asDateTime(), inicio);
    EXPECT_EQ(q.field("data_hora_final").asDateTime(), fim);
    EXPECT_EQ(q.field("id_categoria_parada_motivo").asInteger(), 11);
}
