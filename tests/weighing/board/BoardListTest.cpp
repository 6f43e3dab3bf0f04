// The board's order list against the real server: what each order has done so far, the station
// control, the plan-table situations and their filter, production places, line types and stages.
#include "support/PlantFixture.h"
#include "weighing/board/BoardRules.h"

// The board works on the plant fixture as it is.
using BoardTest = PlantTest;

using namespace weighing::board;

namespace {

// A listed decimal in thousandths; -1 when the order is not listed or the text is no number.
qint64 gramas(const std::optional<QString> &texto)
{
    qint64 g = -1;
    if (!texto || !db::parseGrams(*texto, &g))
        return -1;
    return g;
}

} // namespace

// Gives one order per unit the same three weighings and reads PESADAS back in thousandths. The KG
// order adds the weights, 10.5 + 12 + 0 = 22.5, hence 22500. The others count rows, the zero
// weighing included, so three weighings give 3000.
TEST_F(BoardTest, PesadasCountsKilogramsForKgOrdersAndWeighingsOtherwise)
{
    const qint64 tabela = erp->planTable(linha);
    struct Caso
    {
        const char *unidade; // nullptr: no unit
        qint64 esperado;     // thousandths
    };
    const Caso casos[] = {{"KG", 22500}, {"UN", 3000}, {nullptr, 3000}, {"CX", 3000}};
    QList<std::pair<qint64, Caso>> criadas;
    for (const Caso &caso : casos) {
        const qint64 ordem =
            erp->order(empresa, tabela, produto, pedido(caso.unidade ? caso.unidade : "UN"));
        // The order is created with "UN" because pedido takes a text; the unit is then cleared in
        // the table.
        if (!caso.unidade)
            exec(QString("UPDATE kolva_pcp.ordem_producao SET codigo_unidade_medida = NULL"
                         " WHERE id_ordem_producao = %1")
                     .arg(ordem));
        for (const char *peso : {"10.5", "12", "0"})
            erp->weighing(ordem, produto, peso);
        criadas.append({ordem, caso});
    }
    // An order without weighings must still be listed, with 0 done.
    const qint64 semPesagem = erp->order(empresa, tabela, produto, pedido("KG"));

    db::Query q = lista({});
    QHash<qint64, qint64> pesadas;
    for (; !q.eof(); q.next())
        pesadas.insert(q.field("ID_ORDEM_PRODUCAO").asInteger(), q.field("PESADAS").asGrams());
    // The size check matters for the last expectation: QHash::value also returns 0 for a missing
    // key, so an unlisted order would otherwise look like one with nothing done.
    ASSERT_EQ(pesadas.size(), 5);
    for (const auto &[ordem, caso] : criadas)
        EXPECT_EQ(pesadas.value(ordem), caso.esperado) << (caso.unidade ? caso.unidade : "null");
    EXPECT_EQ(pesadas.value(semPesagem), 0);
}

// Three orders share a plan table: one linked to ESTACAO-1, one to another station, one to none.
// With the control on, the first alone is listed, so a missing link hides an order just as a link
// to another station does. Without it the links play no part.
TEST_F(BoardTest, StationControlListsOnlyTheOrdersLinkedToThisStation)
{
    const qint64 tabela = erp->planTable(linha);
    const qint64 estaEstacao = erp->station(empresa, "ESTACAO-1");
    const qint64 outraEstacao = erp->station(empresa, "ESTACAO-2");
    const qint64 ligada = erp->order(empresa, tabela, produto);
    const qint64 daOutra = erp->order(empresa, tabela, produto);
    const qint64 semLigacao = erp->order(empresa, tabela, produto);
    ligaTerminal(ligada, estaEstacao);
    ligaTerminal(daOutra, outraEstacao);

    BoardFilter controlado;
    controlado.controlaTerminal = 1;
    EXPECT_EQ(ordens(controlado), QList<qint64>{ligada});
    EXPECT_EQ(ordens({}), (QList<qint64>{ligada, daOutra, semLigacao}));
}

TEST_F(BoardTest, PlanTableSituationsAsTheBoardShowsThem)
{
    struct Caso
    {
        erp::PlanSituation plano;
        const char *letra; // a later history letter; nullptr: none
        const char *situacaoTabela;
        const char *situacaoOp;
    };
    // The two columns answer different questions about the same table. After "S" the table reads
    // "Programada" again while the order reads "Desativada"; a concluded table still leaves the
    // order "Ativa".
    const Caso casos[] = {
        {erp::PlanSituation::Programada, nullptr, "Programada", "Programada"},
        {erp::PlanSituation::Iniciada, nullptr, "Iniciada", "Ativa"}, // history "A"
        {erp::PlanSituation::Iniciada, "E", "Iniciada", "Ativa"},
        {erp::PlanSituation::Iniciada, "S", "Programada", "Desativada"}, // started, then stopped
        {erp::PlanSituation::Concluida, nullptr, "Concluída", "Ativa"},
    };
    for (const Caso &caso : casos) {
        const qint64 tabela = erp->planTable(linha, caso.plano);
        if (caso.letra)
            historico(tabela, caso.letra);
        const qint64 ordem = erp->order(empresa, tabela, produto);
        // The checks run on the same lines for each case, so the trace tells which plan table and
        // letter failed.
        SCOPED_TRACE(QString("plano %1 letra %2")
                         .arg(tabela)
                         .arg(caso.letra ? caso.letra : "-")
                         .toStdString());
        EXPECT_EQ(campo({}, ordem, "SITUACAO_TABELA_PCP"), QString::fromUtf8(caso.situacaoTabela));
        EXPECT_EQ(campo({}, ordem, "SITUACAO_OP"), QString::fromUtf8(caso.situacaoOp));
    }
}

// Builds one order in each of the three situations on a line of its own, then turns the boxes on
// step by step.
TEST_F(BoardTest, SituationFilterOfTypeILines)
{
    const qint64 linhaI = erp->line(empresa, "I");
    const qint64 programada =
        erp->order(empresa, erp->planTable(linhaI, erp::PlanSituation::Programada), produto);
    const qint64 ativa = erp->order(empresa, erp->planTable(linhaI), produto);
    const qint64 tabelaParada = erp->planTable(linhaI);
    historico(tabelaParada, "S");
    const qint64 desativada = erp->order(empresa, tabelaParada, produto);

    BoardFilter f;
    f.linha = linhaI;
    f.filtraSituacao = 1;
    EXPECT_TRUE(ordens(f).isEmpty()); // every box unchecked: every value "X"
    // The boxes add up: with this one the list holds a single order, and with the two below it
    // holds all three.
    f.ativa = kAtiva;
    EXPECT_EQ(ordens(f), QList<qint64>{ativa});
    f.programada = kProgramada;
    f.desativada = kDesativada;
    EXPECT_EQ(ordens(f), (QList<qint64>{programada, ativa, desativada}));
    // A fresh filter puts the boxes back to their defaults and keeps just the line; the three
    // orders are listed although no box is set.
    f = BoardFilter{.linha = linhaI}; // FILTRA_SITUACAO 0 ignores the boxes
    EXPECT_EQ(ordens(f).size(), 3);
}

// Two orders receive weighings in places 7 and 8, and the list is read for place 7. The mixed
// order counts 10.000 from here plus 1.250 without a place, which makes 11250; the 4.000 of place
// 8 stays out.
TEST_F(BoardTest, WeighingsOfAnotherProductionPlaceAreNotCounted)
{
    exec("UPDATE kolva_pcp.parametros SET producao_por_local = 1 WHERE codigo_empresa = 1");
    const qint64 aqui = localProducao(7, true);
    const qint64 outro = localProducao(8, false);
    const qint64 tabela = erp->planTable(linha);
    const qint64 misturada = erp->order(empresa, tabela, produto, pedido("KG"));
    pesagemNoLocal(misturada, "10.000", aqui);
    pesagemNoLocal(misturada, "4.000", outro);
    erp->weighing(misturada, produto, "1.250"); // no place recorded: counts everywhere
    const qint64 soOutro = erp->order(empresa, tabela, produto, pedido("KG"));
    pesagemNoLocal(soOutro, "5.000", outro);

    BoardFilter f;
    f.local = int(aqui);
    EXPECT_EQ(gramas(campo(f, misturada, "PESADAS")), 11250);
    EXPECT_EQ(gramas(campo(f, soOutro, "PESADAS")), 0); // listed, with nothing done here
    EXPECT_EQ(campo(f, misturada, "DESCRICAO_LOCAL"), "7 - Local 7");
    EXPECT_EQ(campo(f, misturada, "ID_LOCAL_PRODUCAO"), "7");
}

TEST_F(BoardTest, LineTypesStagesAndDatesChooseTheOrders)
{
    // "T" lines list reprocessing plans only; every other type lists them all
    struct Caso
    {
        const char *tipo;
        QStringList listadas;
    };
    const Caso casos[] = {
        {"T", {"R"}}, {"M", {"C", "D", "R"}}, {"D", {"C", "D", "R"}}, {"I", {"C", "D", "R"}}};
    for (const Caso &caso : casos) {
        // A new line for each type, so its list can hold just the three orders made in this round.
        const qint64 l = erp->line(empresa, caso.tipo);
        // The list returns order ids; this map turns them back into the operation letter that the
        // case expects.
        QHash<qint64, QString> operacaoDe;
        for (const char *operacao : {"R", "C", "D"}) {
            const qint64 tabela = erp->planTable(l);
            exec(QString("UPDATE kolva_pcp.tabela_pcp SET operacao = '%1' WHERE id_tabela_pcp = %2")
                     .arg(operacao)
                     .arg(tabela));
            operacaoDe.insert(erp->order(empresa, tabela, produto), operacao);
        }
        QStringList vistas;
        for (qint64 ordem : ordens({.linha = l}))
            vistas.append(operacaoDe.value(ordem));
        // The orders are made as R, C, D, while the expected letters are in alphabetical order.
        vistas.sort();
        EXPECT_EQ(vistas, caso.listadas) << caso.tipo;
    }

    // stage 0 lists every order; a stage lists its own; another date lists none
    exec("INSERT INTO kolva_pcp.processo (id_processo, descricao) VALUES (1, 'Corte'), (2, "
         "'Embalagem')");
    // The orders made above sit on other lines and must not show up below: an empty filter lists
    // the fixture's own line.
    const qint64 tabela = erp->planTable(linha);
    const qint64 corte = erp->order(empresa, tabela, produto);
    const qint64 semEtapa = erp->order(empresa, tabela, produto);
    exec(QString("UPDATE kolva_pcp.ordem_producao SET id_processo = 1 WHERE id_ordem_producao = %1")
             .arg(corte));
    // Stage 0 also lists the order whose id_processo was left unset, which stage 1 then leaves
    // out.
    EXPECT_EQ(ordens({}), (QList<qint64>{corte, semEtapa}));
    EXPECT_EQ(ordens({.processo = 1}), QList<qint64>{corte});
    EXPECT_TRUE(ordens({.processo = 2}).isEmpty());
    // Both orders belong to today's plan table, so yesterday's list is empty.
    EXPECT_TRUE(ordens({.data = QDate::currentDate().addDays(-1)}).isEmpty());
}
