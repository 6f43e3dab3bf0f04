// Reversals on an operator's login against the real server: the last weighing goes with its stock
// movements and its lot is back in stock, every label weighing of a lot goes together, a hook
// rack goes whole, a composed product's lot gets its entry movement back, each deleted weighing
// leaves its row in the log, and a reversal that cannot run leaves everything as it was.
#include "ReversalFixture.h"

#include "db/DatabaseError.h"
#include "weighing/station/StationStatements.h"

using namespace weighing::reversals;

TEST_F(ReversalTest, LastWeighingGoesWithItsMovementsAndItsLotBackInStock)
{
    const erp::Lot a = lote(), b = lote();
    pesa(a.id, a.boxNumber);
    const QString antes = estado({a.id, b.id});
    const auto gravada = pesa(b.id, b.boxNumber).value(0);
    ASSERT_NE(estado({a.id, b.id}), antes);

    const QList<ReversedWeighing> removidas = f10();

    ASSERT_EQ(removidas.size(), 1);
    EXPECT_EQ(removidas[0].idPesagemDesossa, gravada.idPesagemDesossa);
    EXPECT_EQ(removidas[0].numero, 2);
    EXPECT_EQ(estado({a.id, b.id}), antes) << "weighing 1 and its lot untouched; box b back";
    EXPECT_EQ(scalar(QString("SELECT cancelado FROM kolva_pcp.lote_entrada"
                             " WHERE id_lote_entrada = %1")
                         .arg(b.id))
                  .toInt(),
              0);
    // the next weighing takes the number the reversed one had
    EXPECT_EQ(weighing::station::numeroCarcaca(db(), ordem), 2);

    // the log keeps who, where, when and what
    EXPECT_EQ(scalar("SELECT concat_ws('|', id_pesagem_desossa, numero, peso, username,"
                     " nome_terminal, id_ordem_producao, liberacao, descricao,"
                     " data_servidor > localtimestamp - interval '1 minute')"
                     " FROM kolva_pec.pesagem_desossa_log")
                  .toString()
                  .toStdString(),
              QString("%1|2|20.000|%2|ESTACAO-1|%3|0|ESTORNO DA PESAGEM 2|t")
                  .arg(gravada.idPesagemDesossa)
                  .arg(operador)
                  .arg(ordem)
                  .toStdString());
}

TEST_F(ReversalTest, AWeighingWithoutLotAndAnOrderWithoutWeighings)
{
    // a scale weighing consumed no lot: only the weighing and its movement go
    pesa(0);
    EXPECT_EQ(f10().size(), 1);
    EXPECT_EQ(estado({}), "sem pesagens / 0 movimentos de pesagens");
    // nothing left to reverse: nothing happens and nothing is logged twice
    EXPECT_TRUE(f10().isEmpty());
    EXPECT_EQ(scalar("SELECT count(*) FROM kolva_pec.pesagem_desossa_log").toInt(), 1);
}

TEST_F(ReversalTest, ALotWithThreeLabelWeighingsLosesAllThree)
{
    const erp::Lot box = lote("60.000");
    const QString antes = estado({box.id});
    const auto gravadas = pesa(box.id, box.boxNumber, 3);
    ASSERT_EQ(gravadas.size(), 3);

    const QList<ReversedWeighing> removidas = f10();

    EXPECT_EQ(removidas.size(), 3);
    EXPECT_EQ(estado({box.id}), antes);
    EXPECT_EQ(scalar("SELECT string_agg(numero::text, ',' ORDER BY numero)"
                     " FROM kolva_pec.pesagem_desossa_log")
                  .toString(),
              "1,2,3");
}

TEST_F(ReversalTest, AHookRackGoesWholeAgainstItsLastWeighing)
{
    const erp::Lot c1 = lote(), c2 = lote(), c3 = lote(), solta = lote();
    exec(QString("INSERT INTO kolva_pcp.gancheira (id_gancheira) VALUES ('G55');"
                 "UPDATE kolva_pcp.lote_entrada SET id_gancheira = 'G55'"
                 " WHERE id_lote_entrada IN (%1, %2, %3)")
             .arg(c1.id)
             .arg(c2.id)
             .arg(c3.id));
    pesa(solta.id, solta.boxNumber);
    const QString antes = estado({solta.id, c1.id, c2.id, c3.id});
    for (const erp::Lot &c : {c1, c2, c3})
        pesa(c.id, c.boxNumber);

    EXPECT_EQ(f10().size(), 3);
    EXPECT_EQ(estado({solta.id, c1.id, c2.id, c3.id}), antes)
        << "every box of the rack back, the weighing before the rack kept";
}

TEST_F(ReversalTest, AComposedProductLotGetsItsEntryMovementButNotByTraceabilityLabel)
{
    exec("INSERT INTO kolva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa)"
         " VALUES (1, 1)");
    struct Caso
    {
        const char *nome;
        QString etiqueta; // empty: the box number
        int entradas;
    } casos[] = {
        {"box label", {}, 1},
        {"traceability label", "R100000000000111", 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        db::Query item(db(), "INSERT INTO kolva_ven.item_recepcao_produto (id_recepcao_produto,"
                             " sequencial_produto, peso, data_producao, sequencial_produto_origem)"
                             " VALUES (1, :P, 20, current_date, :P) RETURNING numero_caixa");
        item.setParam("P", produto.sequencial);
        item.open();
        const QString caixa = item.field(0).asString();
        const qint64 idLote = scalar(QString("SELECT id_lote_entrada FROM kolva_pcp.lote_entrada"
                                             " WHERE numero_caixa = '%1'")
                                         .arg(caixa))
                                  .toLongLong();
        pesa(idLote, c.etiqueta.isEmpty() ? caixa : c.etiqueta);

        ASSERT_EQ(f10().size(), 1);
        EXPECT_EQ(scalar(QString("SELECT count(*) FROM kolva_ven.conta_corrente_produto"
                                 " WHERE id_lote_entrada = %1 AND operacao = 'E'"
                                 " AND id_pesagem_desossa IS NULL")
                             .arg(idLote))
                      .toInt(),
                  c.entradas);
        EXPECT_EQ(scalar(QString("SELECT cancelado FROM kolva_pcp.lote_entrada"
                                 " WHERE id_lote_entrada = %1")
                             .arg(idLote))
                      .toInt(),
                  0);
    }
}

TEST_F(ReversalTest, ARefusedReversalChangesNothing)
{
    // a lot the weighing names but the database no longer has (an ERP without the link)
    const erp::Lot perdido = lote();
    pesa(perdido.id, perdido.boxNumber);
    exec(QString("ALTER TABLE kolva_pec.pesagem_desossa"
                 " DROP CONSTRAINT pesagem_desossa_id_lote_entrada_fk;"
                 "DELETE FROM kolva_pcp.lote_entrada WHERE id_lote_entrada = %1")
             .arg(perdido.id));
    const QString antes = estado({});
    try {
        f10();
        ADD_FAILURE() << "reversed without its lot";
    } catch (const ReversalRefused &e) {
        EXPECT_EQ(e.texto(),
                  "O lote de matéria-prima da pesagem 1 não foi encontrado. Nada foi estornado.");
    }
    EXPECT_EQ(estado({}), antes);

    // a transaction the station holds open (a hook rack being read) is never joined
    const erp::Lot box = lote();
    pesa(box.id, box.boxNumber);
    const QString comCaixa = estado({box.id});
    estacao->startTransaction();
    try {
        f10();
        ADD_FAILURE() << "reversed inside an open transaction";
    } catch (const ReversalRefused &e) {
        EXPECT_EQ(e.texto(),
                  "Existe uma transação aberta nesta conexão. Conclua-a antes de estornar.");
    }
    EXPECT_TRUE(estacao->inTransaction()) << "the holder's transaction is left to its holder";
    estacao->rollback();
    EXPECT_EQ(estado({box.id}), comCaixa);
    EXPECT_EQ(scalar("SELECT count(*) FROM kolva_pec.pesagem_desossa_log").toInt(), 0);
}
