// The database checks of a confirmation.
#include "weighing/confirmation/ConfirmationFixture.h"

#include "weighing/confirmation/ChecksBeforeWeighing.h"
#include "weighing/confirmation/ConfirmationChecks.h"

using namespace weighing::station;

// A check returns an empty value when it accepts and a refusal, holding the text and font size to
// show, when it does not. So EXPECT_FALSE on a check means "accepted".
TEST_F(ConfirmationTest, AConcludedPlanTableIsRefused)
{
    EXPECT_FALSE(checarTabelaPcp(db(), tabela));
    const qint64 concluida = fixtures().planTable(linha, erp::PlanSituation::Concluida);
    const auto recusa = checarTabelaPcp(db(), concluida);
    // ASSERT rather than EXPECT, because the next lines dereference the refusal and must not run
    // on an empty one.
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->texto, kMsgOrdemConcluida);
    EXPECT_EQ(recusa->tamanhoFonte, 27);
}

TEST_F(ConfirmationTest, AnOrderTiedToReceptionsTakesOnlyReceivedProducts)
{
    const QString codigo = QString::number(produto.code);
    EXPECT_FALSE(checarProdutoRecepcao(db(), codigo, ordem, tabela)); // no reception
    const erp::Product recebido = fixtures().product(empresa, erp::ProductSpec{});
    // Reception 71 has no items and is tied to no order; only 72 holds an item. Items are stored
    // by material, while the check is called with the product code, so it has to get from one to
    // the other.
    exec(QStringLiteral("INSERT INTO kolva_ven.recepcao_produto (id_recepcao_produto,"
                        " codigo_empresa) VALUES (71, %1), (72, %1);"
                        "INSERT INTO kolva_ven.item_recepcao_material (id_item_recepcao_material,"
                        " id_recepcao_produto, codigo_material) VALUES (1, 72, %2);"
                        "UPDATE kolva_pcp.ordem_producao SET id_recepcao_produto = 72"
                        " WHERE id_ordem_producao = %3")
             .arg(empresa.codigo)
             .arg(recebido.material)
             .arg(ordem));
    EXPECT_FALSE(checarProdutoRecepcao(db(), QString::number(recebido.code), ordem, tabela));
    // The fixture's own product was accepted above while the order had no reception. Now that the
    // order points to 72 it is refused, and the message names that reception.
    const auto recusa = checarProdutoRecepcao(db(), codigo, ordem, tabela);
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->texto, msgProdutoNaoRecepcionado(ordem, tabela, "72"));
    EXPECT_EQ(recusa->tamanhoFonte, 18);
}

TEST_F(ConfirmationTest, FamilyChecksFollowTheOrdersLeftoverFlag)
{
    exec(QStringLiteral("INSERT INTO kolva_pcp.familia (id_familia, descricao,"
                        " referencia_rastreabilidade) VALUES (3, 'Traseiro', 1);"));
    const QString codigo = QString::number(produto.code);
    OrderFamily f{1, 0, 3, "Traseiro", tabela};
    // Family 3 exists but has no materials yet, so the product cannot belong to it.
    auto recusa = checarProdutoFamilia(db(), codigo, f);
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->texto, "O Produto " + codigo + " não pertence à Família Traseiro");
    // There is no WHERE, so the flag is set on every order. The check gets no order number, only f
    // with its plan table.
    exec(QStringLiteral("UPDATE kolva_pcp.ordem_producao SET sobra = 1"));
    EXPECT_FALSE(checarProdutoFamilia(db(), codigo, f)); // a leftover order without yield
    // The leftover exemption ends as soon as yield is used: the same product on the same leftover
    // order is refused again.
    f.utilizaRendimento = 1;
    EXPECT_TRUE(checarProdutoFamilia(db(), codigo, f));
    // Membership is a row pairing the family with the product's material. Once it exists the check
    // accepts, even with the yield flag still on.
    exec(QStringLiteral("INSERT INTO kolva_pcp.familia_materia_prima VALUES (3, %1)")
             .arg(produto.material));
    EXPECT_FALSE(checarProdutoFamilia(db(), codigo, f));
    EXPECT_TRUE(produtoNaFamilia(db(), codigo, 3));
    EXPECT_TRUE(produtoNaFamiliaRendimento(db(), codigo, 1));
    EXPECT_FALSE(produtoNaFamiliaRendimento(db(), codigo, 9)); // 9 counts as 2
}

// The station sends its three checks together with the values the confirmation reads next (the
// product's average weight, the server's clock, the configuration's GERAR_ESTOQUE_ABATE): one
// round trip, each refusal as its check alone gives it, each value as read alone.
TEST_F(ConfirmationTest, TheChecksBeforeWeighingTravelTogether)
{
    const QString codigo = QString::number(produto.code);
    OrderFamily f{1, 0, 3, "Traseiro", tabela};
    // Makes all three checks fail at once: reception 72 has no items, family 3 has no materials
    // and the plan table is concluded. One refusal therefore must not hide the others.
    exec(QStringLiteral("INSERT INTO kolva_pcp.familia (id_familia, descricao,"
                        " referencia_rastreabilidade) VALUES (3, 'Traseiro', 1);"
                        "INSERT INTO kolva_ven.recepcao_produto (id_recepcao_produto,"
                        " codigo_empresa) VALUES (72, %1);"
                        "UPDATE kolva_pcp.ordem_producao SET id_recepcao_produto = 72"
                        " WHERE id_ordem_producao = %2;"
                        "UPDATE kolva_pcp.tabela_pcp SET situacao = 'C'"
                        " WHERE id_tabela_pcp = %3")
             .arg(empresa.codigo)
             .arg(ordem)
             .arg(tabela));
    // The old configuration rows are deleted so that the 'X' read back can only come from this
    // insert. The weight is stored as 21.5 and comes back as the integer 21500, that is, in
    // thousandths.
    exec(
        QStringLiteral("UPDATE kolva_ven.produto SET peso_bruto = 21.5 WHERE codigo_produto = '%1';"
                       "DELETE FROM kolva.config_kolva;"
                       "INSERT INTO kolva.config_kolva (gerar_estoque_abate) VALUES ('X')")
            .arg(codigo));
    // The counter is cumulative, so it is read right before the call and compared right after.
    // Another query in between would be counted too.
    const quint64 antes = db().roundTrips();
    const ChecksBeforeWeighing recusadas = checarAntesDaPesagem(db(), codigo, ordem, f);
    EXPECT_EQ(db().roundTrips() - antes, 1u);
    EXPECT_EQ(recusadas.pesoMedioProduto, 21500);
    EXPECT_EQ(recusadas.gerarEstoqueAbate, "X");
    // clock_timestamp() keeps moving inside a transaction, whereas now() stays at the
    // transaction's start. The 60 seconds leave room for the time between the two readings.
    const QDateTime agora = scalar("SELECT clock_timestamp()::timestamp(0)").toDateTime();
    EXPECT_LE(std::abs(recusadas.servidor.secsTo(agora)), 60) << "the server's own clock";
    ASSERT_TRUE(recusadas.recepcao && recusadas.familia && recusadas.tabelaPcp);
    EXPECT_EQ(recusadas.recepcao->texto, msgProdutoNaoRecepcionado(ordem, tabela, "72"));
    EXPECT_EQ(recusadas.familia->texto, "O Produto " + codigo + " não pertence à Família Traseiro");
    EXPECT_EQ(recusadas.tabelaPcp->texto, kMsgOrdemConcluida);

    // Lifts each of the three refusals in turn: no reception on the order, the plan table out of
    // 'C', and the material in the family.
    exec(QStringLiteral("UPDATE kolva_pcp.ordem_producao SET id_recepcao_produto = NULL;"
                        "UPDATE kolva_pcp.tabela_pcp SET situacao = 'A';"
                        "INSERT INTO kolva_pcp.familia_materia_prima VALUES (3, %1)")
             .arg(produto.material));
    const ChecksBeforeWeighing aceitas =
        checarAntesDaPesagem(db(), QStringLiteral("999999"), ordem, f);
    EXPECT_EQ(aceitas.pesoMedioProduto, 0) << "an unknown product has no average weight";
    const ChecksBeforeWeighing comProduto = checarAntesDaPesagem(db(), codigo, ordem, f);
    EXPECT_FALSE(comProduto.recepcao || comProduto.familia || comProduto.tabelaPcp);
}

TEST_F(ConfirmationTest, LotParameterMustBeGrantedForTheUserAndSpecies)
{
    // Species 2 exists but is not granted to lot parameter 5, so its refusal below comes from the
    // missing grant and not from an unknown species.
    exec(QStringLiteral("INSERT INTO kolva_pec.especie_gado VALUES (1, 'Bovino'), (2, 'Suíno');"
                        "INSERT INTO kolva_pcp.parametro_lote (id_parametro_lote, codigo_empresa,"
                        " numero_lote) VALUES (5, %1, 100);"
                        "INSERT INTO kolva_pcp.parametro_lote_usuario VALUES (5, 'operador');"
                        "INSERT INTO kolva_pcp.parametro_lote_especie VALUES (5, 1);")
             .arg(empresa.codigo));
    LotQuery c{empresa.codigo, "operador", 1, 5, 0, 0};
    EXPECT_TRUE(loteLiberado(db(), c));
    c.usuario = "OPERADOR"; // login names keep their case: another role
    EXPECT_FALSE(loteLiberado(db(), c));
    c.usuario = "operador";
    c.idParametroLote = 0; // any lot
    EXPECT_TRUE(loteLiberado(db(), c));
    // Leaving the lot open with 0 does not waive the grants: species 2 still finds no lot.
    c.idEspecie = 2;
    EXPECT_FALSE(loteLiberado(db(), c));
    // The query is rebuilt whole because the steps above left it with lot 0 and species 2. Now
    // only the user differs from the accepted case.
    c = {empresa.codigo, "OUTRO", 1, 5, 0, 0};
    EXPECT_FALSE(loteLiberado(db(), c));
    c = {empresa.codigo, "operador", 1, 5, 1, 3}; // with yield, only lots of the family
    EXPECT_FALSE(loteLiberado(db(), c));
}

TEST_F(ConfirmationTest, AShippedPieceAndALiveQuarteringAreFound)
{
    const qint64 registro = fixtures().slaughterRecord(empresa);
    const erp::Lot caixa = lote();
    exec(QStringLiteral("INSERT INTO kolva_pcp.quarteio (codigo_almoxarifado, sequencial_produto,"
                        " data_movimentacao, peso, tipo_peca, id_registro_abate, banda,"
                        " id_lote_entrada) VALUES (%1, %2, localtimestamp(0), 20, 1, %3, 2, %4)")
             .arg(empresa.stockWarehouse)
             .arg(produto.sequencial)
             .arg(registro)
             .arg(caixa.id));
    // Two ways to search: by slaughter record, side and piece type with an empty box number, as
    // here, or by box number with the other three at zero, as below.
    const auto achado = registroQuarteio(db(), registro, 2, 1, QString());
    ASSERT_TRUE(achado);
    EXPECT_EQ(achado->idLoteEntrada, caixa.id);
    EXPECT_EQ(achado->codBarra, caixa.boxNumber);
    EXPECT_FALSE(registroQuarteio(db(), registro, 1, 1, QString())); // the other side
    EXPECT_TRUE(registroQuarteio(db(), 0, 0, 0, caixa.boxNumber));   // by box, no piece type

    EXPECT_FALSE(pecaExpedida(db(), registro, 2, 1, empresa.codigo, 0));
    // This one flag turns both lookups around: pecaExpedida starts to find the piece and
    // registroQuarteio stops finding it.
    exec(QStringLiteral("UPDATE kolva_pcp.lote_entrada SET expedido = 1"));
    EXPECT_TRUE(pecaExpedida(db(), registro, 2, 1, empresa.codigo, 0));
    // A last argument of 0 accepts any lot; another lot's id finds nothing, although the piece has
    // been shipped.
    EXPECT_FALSE(pecaExpedida(db(), registro, 2, 1, empresa.codigo, caixa.id + 1));
    EXPECT_FALSE(registroQuarteio(db(), registro, 2, 1, QString())); // shipped boxes are gone
}

TEST_F(ConfirmationTest, ProductValuesForTheRecording)
{
    exec(QStringLiteral("INSERT INTO kolva_ven.embalagem VALUES (1, 'Caixa', 0.800);"
                        "UPDATE kolva_ven.produto SET id_embalagem = 1, embalagem_individual = 0.1,"
                        " embalagem_coletiva = 0.2;"
                        "INSERT INTO kolva_pcp.regra_quarteio_automatico"
                        " (id_regra_quarteio_automatico, sequencial_produto) VALUES (1, %1)")
             .arg(produto.sequencial));
    const QString codigo = QString::number(produto.code);
    EXPECT_EQ(pesoMedioProduto(db(), codigo), 20000);
    auto p = produtoGravacao(db(), codigo, 3, "X");
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->quarteioAutomatico);
    // Tares are in thousandths too. With 3 passed in, taraEmbalagem agrees with 3 × 100 + 200 =
    // 500. The total is 1100, not 800 + 500 = 1300, so it cannot be rebuilt by adding the other
    // two.
    EXPECT_EQ(p->taraTotal, 1100);
    EXPECT_EQ(p->taraEmbalagem, 500);
    EXPECT_EQ(p->taraCaixa, 800);
    // The rule row is still there, so a rule alone does not switch automatic quartering on; the
    // arguments count as well.
    EXPECT_FALSE(produtoGravacao(db(), codigo, 1, "")->quarteioAutomatico);
    EXPECT_FALSE(produtoGravacao(db(), "987654", 1, "X"));
    // setval marks 6 as already used, so the next number drawn is 7. With no format set, it is
    // padded with zeros to eight digits.
    exec("UPDATE kolva_pcp.parametro_numero_etiqueta SET formato_numero_caixa = NULL;"
         "SELECT setval('kolva_pcp.sq_numero_caixa', 6)");
    // The constant is an SQL expression, not a full statement, so it is wrapped in a SELECT and
    // its two named parameters are set before opening. Each evaluation draws from the sequence,
    // and a second one would give another number.
    db::Query numero(db(), QString("SELECT %1").arg(QString::fromLatin1(kExpressaoNumeroCaixa)));
    numero.setParam("CODIGO_EMPRESA", empresa.codigo);
    numero.setParam("ID_LINHA_PRODUCAO", linha);
    numero.open();
    EXPECT_EQ(numero.field(0).asString(), "00000007"); // the recording's quartered box number
}
