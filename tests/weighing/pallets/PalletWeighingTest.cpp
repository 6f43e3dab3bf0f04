// Weighing a hanging-rail pallet and a grouped lot on the real server, as a station's operator
// login: what is recorded, what is split and dismantled, and the stock left behind.
#include "weighing/pallets/PalletWeighing.h"
#include "weighing/pallets/PalletRows.h"

#include "support/PlantFixture.h"
#include "weighing/state/StationEntryModes.h"

using namespace weighing::pallets;
using weighing::station::ConfirmationRefused;
using weighing::station::Refusal;
using weighing::station::WeighingData;

// Weighings run on op, a connection under the operator's own login, while the tests prepare rows
// and check results through the fixture's queries. The checks therefore see what a weighing
// committed, not what its session merely held. The derived fixtures add a group of lots or a
// reception on top of this one.
class PalletWeighingTest : public PlantTest
{
protected:
    void SetUp() override
    {
        PlantTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the rest would go on with a half-built plant.
        if (HasFatalFailure())
            return;
        criaPapeisDeLiberacao();
        acessoDoLogin(operador);
        op = connectAs(operador, senhaOperador);
        // The plan table comes first because the order is made on it, and modelo() later puts that
        // order in the piece it hands to each weighing.
        tabela = erp->planTable(linha);
        ordem = erp->order(empresa, tabela, produto);
        // Puts the fixture's product on a line of origem 'T'. That is what makes its boxes count
        // as rail boxes; a product left on the line erp gives it does not pass ehPalletTendal.
        exec(QString("INSERT INTO kolva_ven.linha (sequencial_linha, descricao, origem)"
                     " VALUES (77, 'Tendal', 'T');"
                     "UPDATE kolva_ven.produto SET sequencial_linha = 77"
                     " WHERE sequencial_produto = %1")
                 .arg(produto.sequencial));
    }

    // A box in stock: its lot with the entry movement that put it there.
    qint64 caixa(const QString &pesoKg, qint64 pallet = 0, qint64 planTable = 0)
    {
        // Pallet and plan table stay 0 for a box that has none. The rail tests pass only a pallet,
        // the grouped ones a plan table and, for two of the lots, a pallet.
        erp::LotSpec spec;
        spec.weightKg = pesoKg;
        spec.pallet = pallet;
        spec.planTable = planTable;
        const qint64 id = erp->lot(empresa, produto, spec).id;
        entrada(id);
        return id;
    }
    void entrada(qint64 lote)
    {
        // The movement copies weight, product and warehouse from the lot itself, so right after
        // set-up saldoDosLotes() agrees with pesoDosLotesVivos(). A lot without this entry would
        // drive the balance negative once its weighing took it out of stock.
        exec(QString("INSERT INTO kolva_ven.conta_corrente_produto (codigo_empresa,"
                     " codigo_almoxarifado, sequencial_produto, data_saldo, operacao,"
                     " data_digitacao, quantidade, quantidade2, id_lote_entrada, historico,"
                     " id_linha_producao)"
                     " SELECT %1, codigo_almoxarifado, sequencial_produto, current_date, 'E',"
                     " localtimestamp(0), peso, 1, id_lote_entrada, numero_caixa, %3"
                     " FROM kolva_pcp.lote_entrada WHERE id_lote_entrada = %2")
                 .arg(empresa.codigo)
                 .arg(lote)
                 .arg(linha));
    }

    // The data that every box or lot of one weighing shares. Its single piece carries only the
    // order: box and weight are left unset here, since they come from the rows and the weight
    // passed to PalletWeighing.
    WeighingData modelo(int forma = weighing::station::LeitorBalanca)
    {
        WeighingData d;
        d.formaEntrada = forma;
        d.dataMovimento = QDateTime::currentDateTime();
        d.usuario = operador;
        d.nomeTerminal = QStringLiteral("ESTACAO-1");
        d.codigoEmpresa = empresa.codigo;
        d.idLinhaProducao = linha;
        d.codigoAlmoxarifadoProducao = empresa.productionWarehouse;
        d.enderecoLinha = empresa.address;
        d.dataProducao = QDate::currentDate();
        weighing::station::RecordedPiece p;
        p.idOrdemProducao = ordem;
        d.pecas.append(p);
        return d;
    }

    qint64 numero(const QString &sql) { return scalar(sql).toLongLong(); }
    qint64 pesagens() { return numero("select count(*) from kolva_pec.pesagem_desossa"); }
    // Grams of the product's live stock lots, by their weights and by their stock movements.
    qint64 pesoDosLotesVivos()
    {
        // Weights are stored in kilograms, so the sum is multiplied by 1000 to give grams. With no
        // live lot the sum is null, and coalesce turns it into 0.
        return numero(QString("select coalesce(sum(peso) * 1000, 0) from kolva_pcp.lote_entrada"
                              " where cancelado = 0 and sequencial_produto = %1")
                          .arg(produto.sequencial));
    }
    // Entries ('E') add and every other operation subtracts. Movements without a lot are left out,
    // so what the production line takes in under no lot does not blur the stock of the boxes.
    qint64 saldoDosLotes()
    {
        return numero(QString("select coalesce(sum(case operacao when 'E' then quantidade"
                              " else -quantidade end) * 1000, 0)"
                              " from kolva_ven.conta_corrente_produto"
                              " where sequencial_produto = %1 and id_lote_entrada is not null")
                          .arg(produto.sequencial));
    }
    // Ordered by weight rather than by id, so expected lists are written in ascending order
    // whatever order the lots were created in: 12, 8 and 15 kg read as 8000, 12000, 15000.
    QList<qint64> pesosDosLotesVivos()
    {
        QList<qint64> pesos;
        db::Query q(db(), QString("select peso from kolva_pcp.lote_entrada where cancelado = 0"
                                  " and sequencial_produto = %1 order by peso")
                              .arg(produto.sequencial));
        q.open();
        for (; !q.eof(); q.next())
            pesos.append(q.field(0).asGrams());
        return pesos;
    }

    // Owned by the fixture. Tests also ask it whether a transaction was left open after a refusal.
    std::unique_ptr<db::Database> op;
    qint64 tabela = 0, ordem = 0;
};

// ---------------------------------------------------------------------------------------------
// Hanging-rail pallet

TEST_F(PalletWeighingTest, RailPalletRecordsEveryBoxWithItsShareAndIsDismantled)
{
    const qint64 pallet = erp->pallet(empresa);
    const QList<qint64> lotes = {caixa("10.000", pallet), caixa("10.000", pallet),
                                 caixa("10.000", pallet)};
    const QList<PalletBox> lidas = lerPallet(*op, pallet, 0);
    ASSERT_EQ(lidas.size(), 3);
    // Takes both the boxes read and the result of caixasTendal for the same pallet; the station
    // may treat the pallet as a rail pallet only when the two agree.
    ASSERT_TRUE(ehPalletTendal(lidas, caixasTendal(*op, pallet)));
    QList<PalletRow> caixas;
    for (const PalletBox &b : lidas)
        caixas.append(b.linha);
    // The first row already carries the total of the whole pallet: three boxes of 10000 g make
    // 30000.
    EXPECT_EQ(caixas.first().pesoTotal, 30000);

    QStringList conferidas;
    // The net weight is a third of the 30000 g on the labels, so each share is 10000 * 10000 /
    // 30000 = 3333.33 g. Whole grams give 3333, 3333 and, for the last box, the remaining 3334.
    // The callback is called once for each box and accepts it by returning normally.
    PalletWeighing(*op).PesarPalletTendal(caixas, 10000, modelo(), [&](const PalletRow &c, qint64) {
        conferidas << c.codbarEtiqueta;
    });

    EXPECT_EQ(conferidas.size(), 3);
    db::Query q(db(),
                "select id_lote_entrada, peso from kolva_pec.pesagem_desossa order by numero");
    // Ordering by numero gives the pieces in the order they were recorded, which lets the shares
    // be compared by position, the larger one last.
    q.open();
    QList<qint64> pesos;
    for (; !q.eof(); q.next()) {
        pesos.append(q.field("PESO").asGrams());
        EXPECT_TRUE(lotes.contains(q.field("ID_LOTE_ENTRADA").asInteger()));
    }
    EXPECT_EQ(pesos, (QList<qint64>{3333, 3333, 3334}));
    // every box consumed and off the pallet, the pallet closed
    EXPECT_EQ(numero(QString("select count(*) from kolva_pcp.lote_entrada where cancelado = 1"
                             " and id_pallet is null and id_lote_entrada in (%1, %2, %3)")
                         .arg(lotes[0])
                         .arg(lotes[1])
                         .arg(lotes[2])),
              3);
    EXPECT_EQ(numero(QString("select count(*) from kolva_pcp.pallet where id_pallet = %1"
                             " and data_desmontagem is not null")
                         .arg(pallet)),
              1);
    // the boxes' stock left with their stock weights; the line took in the net weight
    EXPECT_EQ(saldoDosLotes(), 0);
    EXPECT_EQ(pesoDosLotesVivos(), 0);
    // The line receives the 10000 g weighed although the boxes left stock with 30000 g. The two
    // sides are meant to differ here, so they are checked separately.
    EXPECT_EQ(numero("select sum(quantidade) * 1000 from kolva_ven.conta_corrente_produto"
                     " where operacao = 'E' and id_pesagem_desossa is not null"),
              10000);
    // read again, the pallet has nothing left to weigh
    EXPECT_TRUE(lerPallet(*op, pallet, 0).isEmpty());
}

TEST_F(PalletWeighingTest, RailPalletWithARefusedBoxRecordsNothingAndStaysAssembled)
{
    const qint64 pallet = erp->pallet(empresa);
    for (int i = 0; i < 3; ++i)
        caixa("10.000", pallet);
    QList<PalletRow> caixas;
    for (const PalletBox &b : lerPallet(*op, pallet, 0))
        caixas.append(b.linha);
    // The balance is kept before the attempt, as a refused pallet must give back exactly this
    // amount.
    const qint64 saldo = saldoDosLotes();

    int conferidas = 0;
    try {
        // A net weight of 30000 g gives each box its own 10000 g, so no odd share can be the cause
        // of the refusal; it comes from the callback alone.
        PalletWeighing(*op).PesarPalletTendal(
            caixas, 30000, modelo(), [&](const PalletRow &, qint64) {
                // Refusing the second box rather than the first matters: the first has already
                // been accepted by then, and the checks below prove that nothing of it remains.
                if (++conferidas == 2)
                    throw ConfirmationRefused(Refusal{"Caixa recusada", 20});
            });
        // Reached only if the weighing returns normally. FAIL() marks the test as failed and
        // leaves it, so the checks below do not run.
        FAIL() << "the second box was refused";
    } catch (const ConfirmationRefused &e) {
        EXPECT_EQ(e.recusa().texto, "Caixa recusada");
    }
    EXPECT_EQ(conferidas, 2); // the route stopped at the refused box
    EXPECT_EQ(pesagens(), 0);
    // Counts boxes that are both live and still on the pallet, so a box that was consumed or
    // merely taken off would show up here.
    EXPECT_EQ(numero(QString("select count(*) from kolva_pcp.lote_entrada where id_pallet = %1"
                             " and cancelado = 0")
                         .arg(pallet)),
              3);
    EXPECT_EQ(numero(QString("select count(*) from kolva_pcp.pallet where id_pallet = %1"
                             " and data_desmontagem is null")
                         .arg(pallet)),
              1);
    EXPECT_EQ(saldoDosLotes(), saldo);
    // An open transaction would hold its locks and swallow the next confirmation made on the same
    // connection.
    EXPECT_FALSE(op->ownsTransaction());
}

// The rows given to the weighing are deliberately stale: they are read before the second box is
// cancelled, so the weighing has to look at the lot's present state instead of relying on the
// list.
TEST_F(PalletWeighingTest, ABoxConsumedMeanwhileRefusesTheWholePallet)
{
    const qint64 pallet = erp->pallet(empresa);
    caixa("10.000", pallet);
    const qint64 segunda = caixa("10.000", pallet);
    caixa("10.000", pallet);
    QList<PalletRow> caixas;
    for (const PalletBox &b : lerPallet(*op, pallet, 0))
        caixas.append(b.linha);
    // another station weighs the second box after this one read the pallet
    exec(QString("UPDATE kolva_pcp.lote_entrada SET cancelado = 1 WHERE id_lote_entrada = %1")
             .arg(segunda));

    try {
        // An empty callback adds no check of its own, so the refusal expected below comes from
        // PalletWeighing itself.
        PalletWeighing(*op).PesarPalletTendal(caixas, 30000, modelo(), {});
        FAIL() << "a consumed box was weighed again";
    } catch (const ConfirmationRefused &e) {
        // The message names the label of the box at fault, caixas[1], so the operator can tell
        // which of the three was consumed. It depends on lerPallet returning the boxes in the
        // order they were created.
        EXPECT_EQ(
            e.recusa().texto,
            QString("Este lote de matéria-prima já foi consumido por outra pesagem! Caixa: %1")
                .arg(caixas[1].codbarEtiqueta));
    }
    EXPECT_EQ(pesagens(), 0);
    // Two and not three: the other station's box stays cancelled, while the first box, handled
    // before the refusal, is live and on the pallet again.
    EXPECT_EQ(numero(QString("select count(*) from kolva_pcp.lote_entrada where id_pallet = %1"
                             " and cancelado = 0")
                         .arg(pallet)),
              2);
}

TEST_F(PalletWeighingTest, APalletWithABoxOfAnotherLineIsNoRailPallet)
{
    const qint64 pallet = erp->pallet(empresa);
    caixa("10.000", pallet);
    const erp::Product outro = erp->product(empresa);
    erp->lot(empresa, outro, "5.000", pallet);
    const QList<PalletBox> lidas = lerPallet(*op, pallet, 0);
    // Reading does not filter by line: both boxes come back, and it is ehPalletTendal that turns
    // the mixed pallet down.
    EXPECT_EQ(lidas.size(), 2);
    EXPECT_FALSE(ehPalletTendal(lidas, caixasTendal(*op, pallet)));
    // Zero boxes and zero rail boxes would match, yet an empty pallet must not count as a rail
    // pallet, or a station could load one that was already dismantled.
    EXPECT_FALSE(ehPalletTendal({}, 0)); // nothing left to weigh
}

// ---------------------------------------------------------------------------------------------
// Grouped lots

class GroupedLotTest : public PalletWeighingTest
{
protected:
    void SetUp() override
    {
        PalletWeighingTest::SetUp();
        if (HasFatalFailure())
            return;
        // Needs the plan table that the base SetUp created, so it has to come after that call.
        monta(tabela);
    }
    // Lots of 12, 8 and 15 kg of a plan table, in that order; the first two on one pallet,
    // already linked to a weighing of the order.
    void monta(qint64 tabelaDoGrupo)
    {
        // Each call replaces the table, pallet, lots and link that the helpers use, but leaves the
        // earlier group's rows in the database. Checks made after a second call must therefore
        // filter by grupoTabela.
        grupoTabela = tabelaDoGrupo;
        pallet = erp->pallet(empresa);
        // A braced list is evaluated from left to right, so the lots are surely created as 12, 8
        // and 15 kg. Lots are taken in that order, and the expected results rely on it.
        lotes = {caixa("12.000", pallet, grupoTabela), caixa("8.000", pallet, grupoTabela),
                 caixa("15.000", 0, grupoTabela)};
        // This is the one weighing that exists before any test of the group, which is why a
        // refusal leaves pesagens() at 1 and not 0.
        vinculada = erp->weighing(ordem, produto, "1.000");
        exec(QString("INSERT INTO kolva_pec.pesagem_desossa_saida_auto (id_pesagem_desossa,"
                     " id_lote_entrada) VALUES (%1, %2), (%1, %3)")
                 .arg(vinculada)
                 .arg(lotes[0])
                 .arg(lotes[1]));
    }
    // Restricted to the current group's plan table, unlike pesosDosLotesVivos(), which would also
    // count lots that an earlier monta() left for the same product.
    QList<qint64> vivosDoGrupo()
    {
        QList<qint64> pesos;
        db::Query q(db(), QString("select peso from kolva_pcp.lote_entrada where cancelado = 0"
                                  " and id_tabela_pcp = %1 order by peso")
                              .arg(grupoTabela));
        q.open();
        for (; !q.eof(); q.next())
            pesos.append(q.field(0).asGrams());
        return pesos;
    }
    QList<PalletRow> grupo()
    {
        // Builds the label with the widths the parser expects, padding with zeros: table 123 and
        // product 1004 give OP00000012300001004. The rows are thus read the way a scanned label
        // would lead to them.
        const auto etiqueta = lerEtiquetaAgrupada(QString("OP%1%2")
                                                      .arg(grupoTabela, 9, 10, QChar('0'))
                                                      .arg(produto.code, 8, 10, QChar('0')));
        // A label that cannot be parsed gives an empty group, which shows up in the tests as a
        // wrong number of rows instead of a bad dereference.
        return etiqueta ? lerGrupo(*op, *etiqueta, 0) : QList<PalletRow>{};
    }
    qint64 grupoTabela = 0, pallet = 0, vinculada = 0;
    QList<qint64> lotes;
};

TEST_F(GroupedLotTest, TheWeighedWeightTakesTheGroupsLotsInOrder)
{
    const QList<PalletRow> linhas = grupo();
    ASSERT_EQ(linhas.size(), 3);
    // Two totals on the same row: 12000 + 8000 + 15000 for the whole group here, and below only
    // the 12000 + 8000 that stand on the first lot's pallet.
    EXPECT_EQ(linhas.first().pesoTotal, 35000);
    EXPECT_EQ(linhas.first().pesoTotalPallet, 20000);

    const struct
    {
        qint64 peso;
        // True when one lot matches the weight and can be consumed as it is; the list of lots to
        // replace is then empty.
        bool inteira;
        QList<qint64> lotes;
        bool desmontaPallet;
    } casos[] = {
        {12000, true, {}, false},
        {18000, false, {lotes[0], lotes[1]}, true},
        {20000, false, {lotes[0], lotes[1]}, true},
        {5000, false, {lotes[0]}, false},
        {30000, false, {lotes[0], lotes[1], lotes[2]}, true},
    };
    for (const auto &c : casos) {
        // Lots are taken in order until they cover the weight. 12000 is exactly the first lot, so
        // nothing is split. 5000 fits inside the first lot, and the pallet keeps its other box.
        // 18000 and 20000 need 12 + 8 kg, which uses up the pallet. 30000 is more than 20000 and
        // reaches the third lot as well.
        const GroupChoice e = escolherLotes(linhas, c.peso);
        EXPECT_EQ(e.inteira.has_value(), c.inteira) << c.peso;
        EXPECT_EQ(e.lotes, c.lotes) << c.peso;
        EXPECT_EQ(e.palletsUsados.contains(pallet), c.desmontaPallet) << c.peso;
    }
}

TEST_F(GroupedLotTest, WeighedAt18TheFirstTwoLotsBecome18kgWeighedAnd2kgInStock)
{
    // Compared as a difference, so the check depends only on what this weighing moves.
    const qint64 antes = saldoDosLotes();
    const auto saida =
        PalletWeighing(*op).PesarPalletAgrupadoPorLote(grupo(), "OP", 18000, modelo(), {});
    // A refusal found before any change is returned in recusaAntes, whereas one raised during the
    // weighing is thrown as ConfirmationRefused. Callers have to handle both.
    ASSERT_FALSE(saida.recusaAntes);
    EXPECT_TRUE(saida.dividido);
    ASSERT_TRUE(saida.gravada);
    EXPECT_EQ(saida.palletsDesmontados, QList<qint64>{pallet});

    // the two lots are gone, replaced by 18 kg (consumed by the weighing) and 2 kg in stock
    EXPECT_EQ(numero(QString("select count(*) from kolva_pcp.lote_entrada"
                             " where id_lote_entrada in (%1, %2)")
                         .arg(lotes[0])
                         .arg(lotes[1])),
              0);
    // The consumed lot is looked up by the id in the result because it is a new row; none of the
    // ids in lotes refers to it.
    EXPECT_EQ(numero(QString("select peso * 1000 from kolva_pcp.lote_entrada"
                             " where id_lote_entrada = %1 and cancelado = 1")
                         .arg(saida.idLoteEntrada)),
              18000);
    // 12 + 8 - 18 leaves 2 kg as a new live lot, and the 15 kg lot is untouched.
    EXPECT_EQ(pesosDosLotesVivos(), (QList<qint64>{2000, 15000}));
    EXPECT_EQ(numero(QString("select count(*) from kolva_pec.pesagem_desossa"
                             " where id_lote_entrada = %1 and peso = 18")
                         .arg(saida.idLoteEntrada)),
              1);
    // replacing lots weigh what the originals weighed; the stock fell by the weight recorded
    EXPECT_EQ(numero(QString("select sum(peso) * 1000 from kolva_pcp.lote_entrada"
                             " where id_tabela_pcp = %1")
                         .arg(tabela)),
              35000);
    EXPECT_EQ(saldoDosLotes(), antes - 18000);
    EXPECT_EQ(pesoDosLotesVivos(), 17000);
    // the old links went with the old lots; both new lots are linked to that weighing
    EXPECT_EQ(numero(QString("select count(*) from kolva_pec.pesagem_desossa_saida_auto s"
                             " join kolva_pcp.lote_entrada l using (id_lote_entrada)"
                             " where s.id_pesagem_desossa = %1")
                         .arg(vinculada)),
              2);
    // the new lots keep the model's trace, plan table and warehouse; the pallet is dismantled
    EXPECT_EQ(numero(QString("select count(*) from kolva_pcp.lote_entrada where id_tabela_pcp = %1"
                             " and codigo_almoxarifado = %2 and id_pallet is null")
                         .arg(tabela)
                         .arg(empresa.stockWarehouse)),
              3);
    EXPECT_EQ(numero(QString("select count(*) from kolva_pcp.pallet where id_pallet = %1"
                             " and data_desmontagem is not null")
                         .arg(pallet)),
              1);
}

TEST_F(GroupedLotTest, WeighedAt12Or20NothingIsLeftOver)
{
    const struct
    {
        qint64 peso;
        bool dividido;
        QList<qint64> vivos;
    } casos[] = {
        {12000, false, {8000, 15000}}, // the first lot used whole
        {20000, true, {15000}},        // the first two lots become one lot of 20 kg
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.peso);
        // Every case needs an untouched group. The 12000 case uses the one from SetUp and consumes
        // a lot of it, so the next case builds another on its own plan table.
        if (c.peso != 12000)
            monta(erp->planTable(linha)); // a group of its own for each case
        // Read after monta(), which itself adds 35000 g to the balance.
        const qint64 antes = saldoDosLotes();
        const auto saida =
            PalletWeighing(*op).PesarPalletAgrupadoPorLote(grupo(), "OP", c.peso, modelo(), {});
        EXPECT_EQ(saida.dividido, c.dividido);
        // Fatal because gravada is dereferenced further down to find the recorded weighing.
        ASSERT_TRUE(saida.gravada);
        // At 20000 the two lots cover the weight exactly, so no lot of 0 kg may appear beside the
        // 15 kg one.
        EXPECT_EQ(vivosDoGrupo(), c.vivos);
        EXPECT_EQ(saldoDosLotes(), antes - c.peso);
        EXPECT_EQ(numero(QString("select sum(peso) * 1000 from kolva_pcp.lote_entrada"
                                 " where id_tabela_pcp = %1")
                             .arg(grupoTabela)),
                  35000);
        EXPECT_EQ(numero(QString("select peso * 1000 from kolva_pec.pesagem_desossa"
                                 " where id_pesagem_desossa = %1")
                             .arg(saida.gravada->idPesagemDesossa)),
                  c.peso);
    }
}

TEST_F(GroupedLotTest, AWeightAboveTheGroupOrNotAboveZeroIsRefusedAndTheGroupStays)
{
    const struct
    {
        qint64 peso;
        const char *texto;
        int tamanho;
    } casos[] = {
        {36000, "O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!", 16},
        {0, "O Peso deve ser maior que zero!", 20},
        {-500, "O Peso deve ser maior que zero!", 20},
    };
    // The cases share one group, read afresh each time. That works only because a refusal changes
    // nothing: 36000 is 1000 g above the group's 35000, while 0 and -500 are stopped by the rule
    // that the weight be above zero.
    for (const auto &c : casos) {
        const auto saida =
            PalletWeighing(*op).PesarPalletAgrupadoPorLote(grupo(), "OP", c.peso, modelo(), {});
        ASSERT_TRUE(saida.recusaAntes) << c.peso;
        // The expected texts contain accented letters in UTF-8, so they must be decoded as such to
        // compare equal.
        EXPECT_EQ(saida.recusaAntes->texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(saida.recusaAntes->tamanhoFonte, c.tamanho);
    }
    EXPECT_EQ(pesagens(), 1); // only the fixture's
    EXPECT_EQ(pesosDosLotesVivos(), (QList<qint64>{8000, 12000, 15000}));
    EXPECT_EQ(grupo().size(), 3);
}

TEST_F(GroupedLotTest, ARefusedLotUndoesTheSplit)
{
    const qint64 antes = saldoDosLotes();
    EXPECT_THROW(PalletWeighing(*op).PesarPalletAgrupadoPorLote(
                     grupo(), "OP", 18000, modelo(),
                     [](const PalletRow &, qint64) {
                         // Any lot offered is refused. At 18000 g two lots have to be replaced, so
                         // the exception must also take back that replacement.
                         throw ConfirmationRefused(Refusal{"Lote recusado", 20});
                     }),
                 ConfirmationRefused);
    EXPECT_EQ(pesosDosLotesVivos(), (QList<qint64>{8000, 12000, 15000}));
    EXPECT_EQ(saldoDosLotes(), antes);
    EXPECT_EQ(pesagens(), 1);
    // Lots made by a split stand on no pallet, so finding two here shows that the original boxes
    // are back and not merely lots of equal weight.
    EXPECT_EQ(numero(QString("select count(*) from kolva_pcp.lote_entrada where id_pallet = %1")
                         .arg(pallet)),
              2);
}

// ---------------------------------------------------------------------------------------------
// Grouped reception

class ReceptionGroupTest : public PalletWeighingTest
{
protected:
    void SetUp() override
    {
        PalletWeighingTest::SetUp();
        if (HasFatalFailure())
            return;
        // The id 4321 is fixed because the items below and the label in grupo() refer to it
        // directly.
        exec(QString("INSERT INTO kolva_ven.recepcao_produto (id_recepcao_produto,"
                     " codigo_empresa, tipo_recepcao, data_recepcao) VALUES (4321, %1, 'R',"
                     " current_date)")
                 .arg(empresa.codigo));
        for (const char *peso : {"12.000", "8.000", "15.000"}) {
            exec(QString("INSERT INTO kolva_ven.item_recepcao_produto (id_recepcao_produto,"
                         " sequencial_produto, peso, codigo_almoxarifado, data_producao)"
                         " VALUES (4321, %1, %2, %3, current_date)")
                     .arg(produto.sequencial)
                     .arg(peso)
                     .arg(empresa.stockWarehouse));
            // Inserting an item makes the database create its stock lot, and the highest id is the
            // lot just made. The movement must therefore be added inside the loop, right after
            // each item.
            entrada(numero("select max(id_lote_entrada) from kolva_pcp.lote_entrada"));
        }
    }
    QList<PalletRow> grupo()
    {
        // Starts from an already parsed label: for the RP kind the key is the reception's id
        // instead of a plan table.
        GroupedLabel etiqueta{"RP", 4321, produto.code};
        return lerGrupo(*op, etiqueta, 0);
    }
    qint64 itens() { return numero("select count(*) from kolva_ven.item_recepcao_produto"); }
};

TEST_F(ReceptionGroupTest, WeighedAt18TheFirstTwoItemsBecome18kgWeighedAnd2kgInStock)
{
    const QList<PalletRow> linhas = grupo();
    ASSERT_EQ(linhas.size(), 3);
    // For a reception the pallet field of the row holds the reception's id, and the pallet total
    // below covers all its items, 35000 g.
    EXPECT_EQ(linhas.first().idPallet, 4321);
    EXPECT_EQ(linhas.first().pesoTotalPallet, 35000);
    const qint64 antes = saldoDosLotes();

    const auto saida =
        PalletWeighing(*op).PesarPalletAgrupadoPorLote(linhas, "RP", 18000, modelo(), {});
    ASSERT_TRUE(saida.gravada);
    // Although idPallet is filled in with 4321, a reception is no pallet and nothing may be
    // reported as dismantled.
    EXPECT_TRUE(saida.palletsDesmontados.isEmpty());
    // Follows the consumed lot back to its reception item, which must be the new one of 18 kg:
    // splitting a reception replaces the items as well as their lots.
    EXPECT_EQ(numero(QString("select count(*) from kolva_ven.item_recepcao_produto i"
                             " join kolva_pcp.lote_entrada l using (id_item_recepcao_produto)"
                             " where l.id_lote_entrada = %1 and i.peso = 18")
                         .arg(saida.idLoteEntrada)),
              1);
    EXPECT_EQ(itens(), 3); // 15 kg, and the new 18 kg and 2 kg
    EXPECT_EQ(numero("select sum(peso) * 1000 from kolva_ven.item_recepcao_produto"), 35000);
    EXPECT_EQ(pesosDosLotesVivos(), (QList<qint64>{2000, 15000}));
    EXPECT_EQ(saldoDosLotes(), antes - 18000);
}

TEST_F(ReceptionGroupTest, ANewItemWithoutAStockLotLeavesNothingBehind)
{
    // A database that gives new reception items no stock lot.
    exec("ALTER TABLE kolva_ven.item_recepcao_produto DISABLE TRIGGER item_recepcao_produto_lote");
    // The three items from SetUp already have their lots; only items created by the split will
    // lack one. The failure therefore comes in the middle of the weighing, after work has begun.
    const qint64 antes = saldoDosLotes();
    // The number of movements is kept as well as the balance, since an exit and a matching entry
    // left behind would cancel out in the balance.
    const qint64 movimentos = numero("select count(*) from kolva_ven.conta_corrente_produto");
    try {
        PalletWeighing(*op).PesarPalletAgrupadoPorLote(grupo(), "RP", 18000, modelo(), {});
        FAIL() << "no stock lot for the new item";
    } catch (const ConfirmationRefused &e) {
        EXPECT_EQ(e.recusa().texto, "Falha na geração da nova pesagem!");
        EXPECT_EQ(e.recusa().tamanhoFonte, 20);
    }
    EXPECT_EQ(itens(), 3);
    EXPECT_EQ(numero("select sum(peso) * 1000 from kolva_ven.item_recepcao_produto"), 35000);
    EXPECT_EQ(pesosDosLotesVivos(), (QList<qint64>{8000, 12000, 15000}));
    EXPECT_EQ(saldoDosLotes(), antes);
    EXPECT_EQ(numero("select count(*) from kolva_ven.conta_corrente_produto"), movimentos);
    // None at all, as this fixture, unlike GroupedLotTest, records no weighing of its own.
    EXPECT_EQ(pesagens(), 0);
    EXPECT_FALSE(op->ownsTransaction());
}

TEST_F(ReceptionGroupTest, AnExportReceptionsReplacedItemsLeaveTheirOrderAllocation)
{
    // Sets up an order item of 3 boxes and 35 kg, fully met. Allocations 901 to 903 tie one lot
    // each to it, and every lot then points back at its allocation, so a split has to undo the
    // link on both sides.
    exec(QString("UPDATE kolva_ven.recepcao_produto SET tipo_recepcao = 'X';"
                 "INSERT INTO kolva_ven.item_pedido (sequencial_item_pedido, sequencial_produto,"
                 " quantidade, peso, quantidade_atendida, peso_atendido) VALUES (900, %1, 3, 35, 3,"
                 " 35);"
                 "INSERT INTO kolva_ven.item_pedido_lote (id_item_pedido_lote,"
                 " sequencial_item_pedido, id_lote_entrada, peso, quantidade)"
                 " SELECT 900 + row_number() OVER (ORDER BY id_lote_entrada), 900,"
                 " id_lote_entrada, peso, 1 FROM kolva_pcp.lote_entrada;"
                 "UPDATE kolva_pcp.lote_entrada l SET id_item_pedido_lote = i.id_item_pedido_lote"
                 " FROM kolva_ven.item_pedido_lote i WHERE i.id_lote_entrada = l.id_lote_entrada")
             .arg(produto.sequencial));

    const auto saida =
        PalletWeighing(*op).PesarPalletAgrupadoPorLote(grupo(), "RP", 18000, modelo(), {});
    ASSERT_TRUE(saida.gravada);
    // the 12 and 8 kg items' allocations are gone; the order item now counts the 15 kg box only
    EXPECT_EQ(numero("select count(*) from kolva_ven.item_pedido_lote"), 1);
    EXPECT_EQ(numero("select peso * 1000 from kolva_ven.item_pedido_lote"), 15000);
    // 35 - 12 - 8 leaves 15 kg met, and below 3 - 2 leaves one box. Neither the 18 kg lot nor the
    // 2 kg one inherits an allocation.
    EXPECT_EQ(numero("select peso_atendido * 1000 from kolva_ven.item_pedido"), 15000);
    EXPECT_EQ(numero("select quantidade_atendida from kolva_ven.item_pedido"), 1);
    EXPECT_EQ(pesosDosLotesVivos(), (QList<qint64>{2000, 15000}));
}
