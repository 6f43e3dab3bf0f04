// The stock side of the ERP stand-in: weighings put raw material into the line's warehouse,
// consuming a lot takes it out of stock, reversals undo both, automatic quartering creates and
// removes its box, pallets are dismantled and recorded, cover records, reception lots.
#include "db/DatabaseError.h"
#include "db/Query.h"
#include "support/DatabaseFixture.h"
#include "support/ErpFixtures.h"

#include <memory>

// Writes weighings, lots, quarterings, pallets and reception items as the station would, then
// reads back what the database makes of them. Much of the evidence is in conta_corrente_produto,
// where an 'E' row is an entry and an 'S' row an exit. SetUp builds one company with a line, a
// plan table, a material and an order for it, and the tests add their own lots and weighings to
// these. Many checks count a whole table, so they rely on starting without movements or weighings,
// and a row added to SetUp could upset them.
class ErpStock : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        fx = std::make_unique<erp::Fixtures>(db());
        company = fx->company(1);
        exec("CALL kolva.pkg_kolva__set_empresa(1)");
        entryType = fx->movementType("DES", "E");
        exitType = fx->movementType("CDS", "S");
        // Has to come before the first weighing, whose entry and exit are booked with these two
        // types. It is an update, so a parametros row must exist by now; with none it would change
        // nothing and raise no error.
        exec(QString("update kolva_pcp.parametros set tipo_mov_entrada_desossa = %1, "
                     "tipo_mov_saida_desossa = %2")
                 .arg(entryType)
                 .arg(exitType));
        // Each step uses the one before: the line belongs to the company, the plan table to the
        // line, and the order ties the plan table to the material.
        line = fx->line(company);
        table = fx->planTable(line);
        material = fx->product(company);
        order = fx->order(company, table, material);
    }

    QString text(const QString &sql) { return scalar(sql).toString(); }
    int count(const QString &sql) { return scalar("select count(*) from " + sql).toInt(); }

    // The stock movements as "operation weight warehouse kind", in key order.
    QString movements(const QString &where)
    {
        // The coalesce calls matter: in SQL a null part makes the whole joined text null, and
        // string_agg drops nulls, so a movement without a warehouse or kind would vanish from the
        // list. Key order is the order of booking, which several tests depend on.
        return text("select string_agg(operacao || ' ' || quantidade || ' ' || "
                    "coalesce(codigo_almoxarifado::text, '-')"
                    " || ' ' || coalesce(especie, '-'), ', ' order by sequencial_conta_corrente)"
                    " from kolva_ven.conta_corrente_produto where " +
                    where);
    }

    // A new product that takes 12 % of each weighing of the material as its cover.
    erp::Product coverOfMaterial()
    {
        // Changes the shared material itself, so every later weighing of it in the test has a
        // cover to record.
        const erp::Product cover = fx->product(company);
        exec(QString("update kolva_ven.produto set sequencial_produto_capote = %1,"
                     " percentual_capote = 12 where sequencial_produto = %2")
                 .arg(cover.sequencial)
                 .arg(material.sequencial));
        return cover;
    }

    // Returns an empty string when the statement succeeds, so a test expects a refusal by
    // comparing with "" for inequality. Exceptions other than DatabaseError pass through and fail
    // the test.
    QString errorOf(const QString &sql)
    {
        try {
            exec(sql);
        } catch (const db::DatabaseError &e) {
            return e.message();
        }
        return {};
    }

    std::unique_ptr<erp::Fixtures> fx;
    erp::Company company;
    erp::Product material;
    // Keys filled by SetUp. They stay qint64 so that they are passed on to SQL as whole numbers.
    qint64 entryType = 0, exitType = 0, line = 0, table = 0, order = 0;
};

// Follows four lots or weighings through the ways stock can move: weighed from a lot, weighed
// without one, cancelled by hand, and shipped under the session flag.
TEST_F(ErpStock, WeighingEntersTheLineAndConsumingTheLotTakesItOutOfStock)
{
    // Lot and weighing differ in weight on purpose. The entry must show the weighing's 11.800 and
    // the exit the lot's full 12.500, so mixing up the two sources is visible.
    const erp::Lot lot = fx->lot(company, material, "12.500");
    const qint64 weighing = fx->weighing(order, material, "11.800", lot.id);

    EXPECT_EQ(movements(QString("id_pesagem_desossa = %1").arg(weighing)),
              QString("E 11.800 %1 DES, S 12.500 %2 CDS")
                  .arg(company.productionWarehouse)
                  .arg(company.stockWarehouse));
    // The inner joins return the weighing only if both of its links are set and point to rows of
    // the right direction; the exit must also name the lot and carry the configured exit type.
    EXPECT_EQ(
        count(
            QString(
                "kolva_pec.pesagem_desossa p join kolva_ven.conta_corrente_produto e"
                " on e.sequencial_conta_corrente = p.sq_conta_corrente_entrada and e.operacao = 'E'"
                " join kolva_ven.conta_corrente_produto s"
                " on s.sequencial_conta_corrente = p.sq_conta_corrente_saida and s.operacao = 'S'"
                " and s.id_lote_entrada = %1 and s.codigo_tipo_movimentacao = %2")
                .arg(lot.id)
                .arg(exitType)),
        1);
    // Three values run together: cancelled is 1, the source of the exit is DES, and the exit date
    // is set.
    EXPECT_EQ(
        text(QString(
                 "select cancelado || origem_saida_estoque || (data_movimentacao_saida is not null)"
                 " from kolva_pcp.lote_entrada where id_lote_entrada = %1")
                 .arg(lot.id)),
        "1DEStrue");

    // without a lot only the entry; cancelling or shipping without the flag moves no stock
    const qint64 plain = fx->weighing(order, material, "9.000");
    EXPECT_EQ(movements(QString("id_pesagem_desossa = %1").arg(plain)),
              QString("E 9.000 %1 DES").arg(company.productionWarehouse));
    const erp::Lot other = fx->lot(company, material);
    exec(QString("update kolva_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = %1")
             .arg(other.id));
    EXPECT_EQ(movements(QString("id_lote_entrada = %1").arg(other.id)), "");

    // a shipment under the flag leaves stock as a shipment
    const erp::Lot shipped = fx->lot(company, material, "4.000");
    // The third argument of set_config makes the flag local to the transaction. Outside one it
    // would be gone before the update ran, and the shipment would move no stock.
    db().startTransaction();
    exec("select set_config('pkg_lote_entrada.v_setando_expedido_cancelado', '1', true)");
    exec(QString("update kolva_pcp.lote_entrada set expedido = 1 where id_lote_entrada = %1")
             .arg(shipped.id));
    // Cancelling the lot that has just been shipped must not book a second exit, hence the single
    // movement expected below.
    exec(QString("update kolva_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = %1")
             .arg(shipped.id));
    db().commit();
    EXPECT_EQ(movements(QString("id_lote_entrada = %1").arg(shipped.id)),
              QString("S 4.000 %1 EXP").arg(company.stockWarehouse));
}

TEST_F(ErpStock, ReversingAWeighingAsTheStationDoesPutsTheLotBack)
{
    const erp::Lot lot = fx->lot(company, material, "12.500");
    const qint64 weighing = fx->weighing(order, material, "11.800", lot.id);
    const QString ids = QString::number(weighing);
    // The order counts: the weighing lets go of its two movements before they are deleted, then
    // the weighing goes, and the lot is reopened last. With this order the reversal leaves neither
    // a movement nor a cancelled lot behind.
    exec("update kolva_pec.pesagem_desossa set sq_conta_corrente_entrada = null, "
         "sq_conta_corrente_saida = null"
         " where id_pesagem_desossa in (" +
         ids +
         ") and (sq_conta_corrente_entrada is not null"
         " or sq_conta_corrente_saida is not null);"
         "delete from kolva_ven.conta_corrente_produto where operacao = 'S' and id_pesagem_desossa "
         "in (" +
         ids +
         ");"
         "delete from kolva_ven.conta_corrente_produto where operacao = 'E' and id_pesagem_desossa "
         "in (" +
         ids +
         ");"
         "delete from kolva_pec.pesagem_desossa where id_pesagem_desossa = " +
         ids +
         ";"
         "update kolva_pcp.lote_entrada set cancelado = 0, data_cancelamento = null, "
         "usuario_cancelamento = null"
         " where id_lote_entrada = " +
         QString::number(lot.id));
    // Counts the whole table, which works because this lot and weighing are the first to move
    // stock in the test.
    EXPECT_EQ(count("kolva_ven.conta_corrente_produto"), 0);
    EXPECT_EQ(count(QString("kolva_pcp.lote_entrada where id_lote_entrada = %1 and cancelado = 0")
                        .arg(lot.id)),
              1);

    // a weighing deleted by itself takes its movements; the lot's exit stays with another
    // weighing of the same lot while there is one
    const erp::Lot shared = fx->lot(company, material, "20.000");
    const qint64 first = fx->weighing(order, material, "10.000", shared.id);
    // Weighed without a lot and attached to it afterwards by a plain update, so the lot's exit
    // exists once, booked by the first weighing.
    const qint64 second = fx->weighing(order, material, "9.900", 0);
    exec(QString("update kolva_pec.pesagem_desossa set id_lote_entrada = %1 where "
                 "id_pesagem_desossa = %2")
             .arg(shared.id)
             .arg(second));
    exec(QString("delete from kolva_pec.pesagem_desossa where id_pesagem_desossa = %1").arg(first));
    // The exit comes first in key order although its weighing is gone: the row booked with the
    // first weighing was handed over to the second, not booked anew. An exit created after the
    // delete would follow the entry of 9.900.
    EXPECT_EQ(movements(QString("id_pesagem_desossa = %1").arg(second)),
              QString("S 20.000 %2 CDS, E 9.900 %1 DES")
                  .arg(company.productionWarehouse)
                  .arg(company.stockWarehouse));
    exec(
        QString("delete from kolva_pec.pesagem_desossa where id_pesagem_desossa = %1").arg(second));
    // With the last weighing of the lot deleted, the exit has no one left to belong to and goes as
    // well.
    EXPECT_EQ(count("kolva_ven.conta_corrente_produto"), 0);

    // a deleted lot takes its movements too, when its transaction ends: the split of grouped
    // lots deletes lots and then copies a deleted lot's movement to the new ones
    const erp::Lot split = fx->lot(company, material);
    // Books one movement for the lot directly, without a weighing, so the delete below has
    // something to take along.
    exec(QString("CALL kolva_pcp.pkg_lote_entrada__incluir_conta_corrente(localtimestamp(0), "
                 "'DES', %1, 20, %2,"
                 " null, 'X', 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 'E', null)")
             .arg(split.id)
             .arg(material.sequencial));
    // The transaction makes the delay visible. With autocommit the delete and its end would
    // coincide, and the movement could not be seen in between.
    db().startTransaction();
    exec(QString("delete from kolva_pcp.lote_entrada where id_lote_entrada = %1").arg(split.id));
    EXPECT_EQ(
        count(QString("kolva_ven.conta_corrente_produto where id_lote_entrada = %1").arg(split.id)),
        1);
    db().commit();
    EXPECT_EQ(count("kolva_ven.conta_corrente_produto"), 0);
}

// Takes one quartered piece from recording to stock, then tries to reverse it while its box is in
// use, with a wrong side, and finally properly. The steps depend on each other, since every
// refusal leaves the data ready for the next attempt.
TEST_F(ErpStock, AutomaticQuarteringMarksThePieceAndReversalRemovesItsBox)
{
    const qint64 record = fx->slaughterRecord(company, QDate(2024, 2, 3));
    // Gives the slaughter record a final destination. The box has to show an origin once the
    // package has run, so the record must have one to pass on.
    exec(QString("update kolva_pec.registro_abate set procedencia_final = %1 where "
                 "id_registro_abate = %2")
             .arg(fx->destination("HUE"))
             .arg(record));
    const qint64 quarterType = fx->movementType("QUA", "E");
    // the station's recording block: quartering, its lot, the link, then the package
    const qint64 quartering = scalar("select nextval('kolva_pcp.sq_quarteio')").toLongLong();
    // Inserted without a lot, because the lot does not exist yet and the quartering is linked to
    // it by an update further down. Piece type 2 on side 1 is what decides which mark the package
    // sets.
    exec(QString(
             "insert into kolva_pcp.quarteio (id_quarteio, codigo_almoxarifado, sequencial_produto,"
             " data_movimentacao, peso, tara, usuario_criacao, id_linha_producao, forma_pesagem, "
             "tipo_peca,"
             " id_registro_abate, banda, origem, nome_terminal) values (%1, %2, %3, "
             "localtimestamp(0),"
             " 25.400, -3.3, current_user, %4, 'Q', 2, %5, 1, 'D', 'EST-1')")
             .arg(quartering)
             .arg(company.productionWarehouse)
             .arg(material.sequencial)
             .arg(line)
             .arg(record));
    const qint64 lot =
        scalar(QString("insert into kolva_pcp.lote_entrada (numero_caixa, data_producao,"
                       " sequencial_produto, peso, tipo_movimento, especie_movimento, quantidade,"
                       " codigo_almoxarifado, quarteio, desossa, origem, liberado)"
                       " values (kolva_pcp.pkg_lote_entrada__gera_numero_caixa(%1), current_date,"
                       " %2, 25.400, %3, 'QUA', 1, %4, 1, 1, 'QA', 0) returning id_lote_entrada")
                   .arg(line)
                   .arg(material.sequencial)
                   .arg(quarterType)
                   .arg(company.productionWarehouse))
            .toLongLong();
    exec(QString("update kolva_pcp.quarteio set id_lote_entrada = %1 where id_quarteio = %2")
             .arg(lot)
             .arg(quartering));
    db::Query generate(
        db(),
        "CALL kolva_pcp.pkg_quarteio__gerar_quarteio_automatico(:REG, :BANDA, :QUARTEIO, :PROD)");
    generate.setParam("REG", double(record));
    generate.setParam("BANDA", 1);
    generate.setParam("QUARTEIO", quartering);
    generate.setParam("PROD", material.sequencial);
    generate.execSql();
    generate.execSql(); // again: the box enters stock once

    // The string holds the marks of both sides in order. Side 1, piece 2 sets a2, the second of
    // the six, so "010000" is expected and any other mark would show.
    EXPECT_EQ(text(QString("select concat(a1, a2, a3, b1, b2, b3) from kolva_pec.registro_abate"
                           " where id_registro_abate = %1")
                       .arg(record)),
              "010000");
    // Slaughter date and origin were not given when the lot was inserted; the package fills them
    // in, the date from the record's 3 February 2024.
    EXPECT_EQ(
        text(QString(
                 "select data_abate || ' ' || (procedencia is not null) from kolva_pcp.lote_entrada"
                 " where id_lote_entrada = %1")
                 .arg(lot)),
        "2024-02-03 true");
    EXPECT_EQ(movements(QString("id_quarteio = %1").arg(quartering)),
              QString("E 25.400 %1 QUA").arg(company.productionWarehouse));

    // Uses the box in a weighing, which creates the obstacle for the first reversal attempt.
    const qint64 weighing = fx->weighing(order, material, "25.400", lot);
    // Marks the quartering as reversed before the package is called, as the station's part of the
    // reversal. The package then clears the piece's mark and removes the box.
    exec(QString("update kolva_pcp.quarteio set data_estorno = localtimestamp(0), usuario_estorno "
                 "= current_user"
                 " where id_quarteio = %1")
             .arg(quartering));
    // The key fills %1 at once and %2 stays open, so each attempt below supplies its own side.
    const QString reverse =
        QString("CALL kolva_pcp.pkg_quarteio__estornar_quarteio_automatico(%1, '%2')").arg(record);
    EXPECT_NE(errorOf(reverse.arg("A")), ""); // its box is still weighed
    exec(QString("delete from kolva_pec.pesagem_desossa where id_pesagem_desossa = %1")
             .arg(weighing));
    EXPECT_NE(errorOf(reverse.arg("3")), ""); // no such side
    // Succeeds now that the weighing that held the box has been deleted.
    exec(reverse.arg("A"));
    EXPECT_EQ(text(QString("select concat(a1, a2, a3) from kolva_pec.registro_abate where "
                           "id_registro_abate = %1")
                       .arg(record)),
              "000");
    EXPECT_EQ(count(QString("kolva_pcp.lote_entrada where id_lote_entrada = %1").arg(lot)), 0);
    EXPECT_EQ(count("kolva_ven.conta_corrente_produto"), 0);
    // The quartering row itself is kept: its reversal date remains and its link to the deleted lot
    // is cleared, shown as "true-".
    EXPECT_EQ(
        text(QString("select (data_estorno is not null) || coalesce(id_lote_entrada::text, '-')"
                     " from kolva_pcp.quarteio where id_quarteio = %1")
                 .arg(quartering)),
        "true-");
    EXPECT_NE(
        errorOf(QString("CALL kolva_pcp.pkg_quarteio__gerar_quarteio_automatico(%1, 1, %2, %3)")
                    .arg(record)
                    .arg(quartering)
                    .arg(material.sequencial)),
        ""); // a reversed quartering
    // No quartering has the key 987654, and the call must raise an error instead of doing nothing.
    EXPECT_NE(
        errorOf(QString("CALL kolva_pcp.pkg_quarteio__gerar_quarteio_automatico(%1, 1, 987654, %2)")
                    .arg(record)
                    .arg(material.sequencial)),
        "");
}

// Runs each case on a fresh pallet of three boxes, of which the first few are cancelled to count
// as consumed. The pallet is marked as dismantled when no box is left on it, whichever way it
// became empty.
TEST_F(ErpStock, DismantlingAPalletFreesItsBoxes)
{
    const struct
    {
        // With 1 every box leaves the pallet. With 0 only the consumed ones do: one consumed of
        // three leaves 2 and the pallet stays in use, while three consumed leave none and it is
        // dismantled.
        int allBoxes;
        int consumed;
        int leftOnPallet;
        bool dismantled;
    } cases[] = {
        {1, 0, 0, true},
        {1, 2, 0, true},
        {0, 1, 2, false}, // only the consumed box leaves
        {0, 3, 0, true},
    };
    for (const auto &c : cases) {
        const qint64 pallet = fx->pallet(company);
        QList<qint64> boxes;
        for (int i = 0; i < 3; ++i)
            boxes << fx->lot(company, material, "20.000", pallet).id;
        for (int i = 0; i < c.consumed; ++i)
            exec(QString(
                     "update kolva_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = %1")
                     .arg(boxes[i]));
        db::Query call(db(), "CALL kolva_pcp.pkg_pallet__desmontar_pallet(:ID_PALLET, :TODAS)");
        call.setParam("ID_PALLET", double(pallet));
        call.setParam("TODAS", c.allBoxes);
        call.execSql();
        EXPECT_EQ(count(QString("kolva_pcp.lote_entrada where id_pallet = %1").arg(pallet)),
                  c.leftOnPallet)
            << c.allBoxes << "/" << c.consumed;
        // For a pallet still in use both columns may be null. The first test is then false, and
        // false combined with null gives false in SQL, so toBool gets a real value.
        EXPECT_EQ(
            scalar(
                QString("select data_desmontagem is not null and usuario_desmontagem = current_user"
                        " from kolva_pcp.pallet where id_pallet = %1")
                    .arg(pallet))
                .toBool(),
            c.dismantled);
    }
    // An unknown pallet is an error, not an empty success.
    EXPECT_NE(errorOf("CALL kolva_pcp.pkg_pallet__desmontar_pallet(987654, 1)"), "");
}

// The pallet mixes two materials and one box already weighed, to show that each open box goes to
// the order of its own product, continues that order's piece numbers and is recorded once.
TEST_F(ErpStock, PalletWeighingsRecordEveryBoxIntoTheOrderOfItsMaterial)
{
    const erp::Product other = fx->product(company);
    const qint64 otherOrder = fx->order(company, table, other);
    fx->weighing(order, material, "30.000"); // the order's piece 1
    const qint64 pallet = fx->pallet(company);
    const erp::Lot a1 = fx->lot(company, material, "10.500", pallet);
    const erp::Lot a2 = fx->lot(company, material, "11.000", pallet);
    const erp::Lot b1 = fx->lot(company, other, "9.000", pallet);
    // Its weighing further down consumes it before the pallet is recorded, so the call must pass
    // over it.
    const erp::Lot done = fx->lot(company, material, "8.000", pallet);
    fx->weighing(order, material, "8.000", done.id); // weighed before: piece 2

    const QString call =
        "CALL kolva_pec.pkg_pesagem_desossa__incluir_registros_pallet(p_id_pallet => :P,"
        " p_id_tabela_pcp => :T, p_id_tipificacao_gado => null, p_id_especie_gado => null,"
        " p_id_qualidade_carcaca => null, p_id_endereco => :E, p_nome_terminal => 'EST-1',"
        " p_tara => :TARA)";
    db::Query q(db(), call);
    q.setParam("P", pallet);
    q.setParam("T", table);
    q.setParam("E", company.address);
    q.setParam("TARA", db::Value::numeric("3.3"));
    q.execSql();

    // Pieces 1 and 2 of the first order are taken by the weighings above, so the boxes a1 and a2
    // become 3 and 4, while b1 starts its own order at 1. The last part of each entry is the box
    // number, used as the traceability label.
    EXPECT_EQ(text(QString("select string_agg(id_ordem_producao || ':' || numero || ':' || peso || "
                           "':' || forma_entrada"
                           " || ':' || etiqueta_rastreabilidade, ' ' order by id_pesagem_desossa)"
                           " from kolva_pec.pesagem_desossa where id_lote_entrada in (%1, %2, %3)")
                       .arg(a1.id)
                       .arg(a2.id)
                       .arg(b1.id)),
              QString("%1:3:10.500:L:%2 %1:4:11.000:L:%3 %4:1:9.000:L:%5")
                  .arg(order)
                  .arg(a1.boxNumber, a2.boxNumber)
                  .arg(otherOrder)
                  .arg(b1.boxNumber));
    EXPECT_EQ(
        count(
            QString(
                "kolva_pec.pesagem_desossa where tara_carretilha = 3.3 and nome_terminal = 'EST-1'"
                " and id_endereco_almoxarifado = %1")
                .arg(company.address)),
        3);
    // The three boxes just recorded and the one weighed before are all cancelled, which makes
    // four.
    EXPECT_EQ(
        count(QString("kolva_pcp.lote_entrada where id_pallet = %1 and cancelado = 1").arg(pallet)),
        4);
    // Four again, out of five weighings: the 30.000 one was made without a lot and has no exit.
    EXPECT_EQ(count("kolva_pec.pesagem_desossa where sq_conta_corrente_saida is not null"), 4);
    q.execSql(); // nothing left to record
    // Two weighings made by hand plus three from the pallet. The repeated call adds none and
    // raises no error.
    EXPECT_EQ(count("kolva_pec.pesagem_desossa"), 5);

    // a box whose material no order of the plan table uses fails the whole call
    const qint64 second = fx->pallet(company);
    fx->lot(company, material, "20.000", second);
    // A new product that no order refers to. The box before it could be recorded, so the unchanged
    // count of 5 below shows that nothing of a failed call remains.
    fx->lot(company, fx->product(company), "20.000", second);
    q.setParam("P", second);
    EXPECT_THROW(q.execSql(), db::DatabaseError);
    EXPECT_EQ(count("kolva_pec.pesagem_desossa"), 5);
    // Only the pallet is rebound; the other parameters keep their values from the first call.
    q.setParam("P", 987654);
    EXPECT_THROW(q.execSql(), db::DatabaseError);
}

TEST_F(ErpStock, CoverRecordTakesItsShareOfTheWeighing)
{
    const erp::Product cover = coverOfMaterial();
    // Chosen for the rounding: 12 % of 8.333 is 0.99996, which is stored as 1.000 with three
    // decimals.
    const qint64 weighing = fx->weighing(order, material, "8.333");
    const QString call = QString(
        "CALL kolva_pec.pkg_pesagem_desossa__inserir_registro_capote(p_id_pesagem_desossa => %1)");
    exec(call.arg(weighing));
    // The same weighing again: the single entry expected below shows that a repeated call adds no
    // second cover record.
    exec(call.arg(weighing));
    EXPECT_EQ(text("select string_agg(sequencial_produto || ' ' || peso, ',') from "
                   "kolva_pec.pesagem_desossa_capote"),
              QString("%1 1.000").arg(cover.sequencial));
    const erp::Product plain = fx->product(company);
    // This product has no cover. The call passes without an error and without a record, unlike the
    // call for an unknown weighing, which is refused.
    exec(call.arg(fx->weighing(fx->order(company, table, plain), plain, "5.000")));
    EXPECT_EQ(count("kolva_pec.pesagem_desossa_capote"), 1);
    EXPECT_NE(errorOf(call.arg(987654)), "");
    // The cover record depends on its weighing and goes when that is deleted.
    exec(QString("delete from kolva_pec.pesagem_desossa where id_pesagem_desossa = %1")
             .arg(weighing));
    EXPECT_EQ(count("kolva_pec.pesagem_desossa_capote"), 0);
}

TEST_F(ErpStock, ReceptionItemsGetTheirStockLots)
{
    // Fixes the numbering so that a generated box number can be predicted. With false as its third
    // argument, setval makes 41 the next value itself and not 42; in six digits, followed by the
    // plant code 4 as 004, it gives 000041004.
    exec("insert into kolva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, "
         "tipo_recepcao)"
         " values (1, 1, 'R');"
         "update kolva_pcp.parametro_numero_etiqueta set formato_numero_caixa = '000000', "
         "imprime_empresa = 1,"
         " codigo_fabrica = 4;"
         "select setval('kolva_pcp.sq_numero_caixa', 41, false)");
    // The box number is pasted in as SQL text, so the caller passes either a quoted literal or the
    // word null. All other values are the same for both items, which leaves the number as the one
    // difference between their lots.
    const auto insert = [&](int item, const char *boxNumber) {
        exec(QString(
                 "insert into kolva_ven.item_recepcao_produto (id_item_recepcao_produto,"
                 " id_recepcao_produto, sequencial_produto, numero_caixa, peso, quantidade,"
                 " data_producao, sif) values (%1, 1, %2, %3, 15.250, 2, date '2024-04-01', '99')")
                 .arg(item)
                 .arg(material.sequencial)
                 .arg(boxNumber));
    };
    insert(1, "'77770001'");
    insert(2, "null");
    // Both items get a lot in the company's stock warehouse, the first with its own number and the
    // second with a generated one. The expiry date is 30 days after production on 1 April.
    EXPECT_EQ(
        text("select string_agg(numero_caixa || ' ' || peso || ' ' || quantidade || ' ' || "
             "codigo_sif || ' '"
             " || especie_movimento || ' ' || codigo_almoxarifado || ' ' || data_validade, ', '"
             " order by id_item_recepcao_produto) from kolva_pcp.lote_entrada"),
        QString("77770001 15.250 2 99 REC %1 2024-05-01, 000041004 15.250 2 99 REC %1 2024-05-01")
            .arg(company.stockWarehouse));
    // The generated number is also written back to the item, so item and lot can be matched by it.
    EXPECT_EQ(text("select numero_caixa from kolva_ven.item_recepcao_produto where "
                   "id_item_recepcao_produto = 2"),
              "000041004");

    // A corrected weight on the item must reach the lot that was made from it.
    exec("update kolva_ven.item_recepcao_produto set peso = 14.000 where id_item_recepcao_produto "
         "= 1");
    EXPECT_EQ(
        text("select peso::text from kolva_pcp.lote_entrada where id_item_recepcao_produto = 1"),
        "14.000");
    // Its lot has not been used, so deleting the item is allowed and removes the lot too.
    exec("delete from kolva_ven.item_recepcao_produto where id_item_recepcao_produto = 1");
    EXPECT_EQ(count("kolva_pcp.lote_entrada where id_item_recepcao_produto = 1"), 0);

    const qint64 used =
        scalar(
            "select id_lote_entrada from kolva_pcp.lote_entrada where id_item_recepcao_produto = 2")
            .toLongLong();
    // Consumes the second item's lot. From then on deleting the item has to fail, and the message
    // must name the box so that the user can find it.
    fx->weighing(order, material, "15.000", used);
    const QString refused =
        errorOf("delete from kolva_ven.item_recepcao_produto where id_item_recepcao_produto = 2");
    EXPECT_TRUE(refused.contains("000041004")) << refused.toStdString();
    EXPECT_EQ(count("kolva_ven.item_recepcao_produto"), 1);
}

// A routine that compares a key column with a parameter of another type (a numeric parameter
// against a bigint key) cannot use the key's index and reads the whole table on every call: in
// a plant's database of millions of weighings, seconds per confirmation. With sequential scans
// priced out, any that remains on these tables is a statement that no index can serve.
TEST_F(ErpStock, TheStockRoutinesFindTheirRowsThroughTheKeysIndexes)
{
    exec("SET enable_seqscan = off");
    // Without a cover on the material the cover routine would have nothing to insert, and its
    // statements would go unmeasured.
    coverOfMaterial();
    const erp::Lot lot = fx->lot(company, material, "20.000");
    const qint64 pallet = fx->pallet(company);
    fx->lot(company, material, "10.500", pallet);
    // A second pallet, because the first one is used up by the recording call and the dismantling
    // routine needs boxes of its own.
    const qint64 dismantled = fx->pallet(company);
    fx->lot(company, material, "11.000", dismantled);

    // One line per table with its number of sequential scans so far. A failed comparison therefore
    // names the table that was read in full.
    const QString scans = "select string_agg(relname || ' ' || seq_scan, ', ' order by relname)"
                          " from pg_stat_user_tables where relname in ('pesagem_desossa',"
                          " 'lote_entrada', 'pallet', 'produto', 'ordem_producao', 'tabela_pcp',"
                          " 'linha_producao', 'quarteio', 'historico_horas_tabela_pcp',"
                          " 'conta_corrente_produto', 'pesagem_desossa_capote')";
    // the session's counters reach pg_stat_user_tables when it next goes idle
    const auto counted = [&] {
        // Sent as a statement of its own: the counters are written out once it has finished, and
        // the select that follows can then see them.
        exec("select pg_stat_force_next_flush()");
        return text(scans).toStdString();
    };
    // Setting up the data may itself have scanned tables, so the later reading is compared with
    // this one and not with zero.
    const std::string before = counted();

    const qint64 weighing = fx->weighing(order, material, "18.250", lot.id);
    exec(QString("CALL kolva_pec.pkg_pesagem_desossa__inserir_registro_capote(%1)").arg(weighing));
    // The results are thrown away, since what counts is how the functions look up their rows. They
    // are called with bigint keys, the case in which a parameter of another type would bypass the
    // index.
    exec(QString("select kolva_ven.peso_bruto_produto(%1, 0, 1, 1),"
                 " kolva_pcp.pkg_regra_quarteio_automatico__produto_quarteio_automatico(%1),"
                 " kolva_pcp.empresa_lote_entrada(null, %2),"
                 " kolva_pec.desclassifica_destino_abate(1, %3),"
                 " kolva_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(%4),"
                 " kolva_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(%4)")
             .arg(material.sequencial)
             .arg(line)
             .arg(order)
             .arg(table));
    exec(QString("CALL kolva_pec.pkg_pesagem_desossa__incluir_registros_pallet(p_id_pallet => %1,"
                 " p_id_tabela_pcp => %2, p_id_tipificacao_gado => null, p_id_especie_gado => "
                 "null, p_id_qualidade_carcaca => null, p_id_endereco => null,"
                 " p_nome_terminal => 'EST-1', p_tara => 0)")
             .arg(pallet)
             .arg(table));
    exec(QString("CALL kolva_pcp.pkg_pallet__desmontar_pallet(%1, 1)").arg(dismantled));

    // Equal strings mean that no listed table was scanned in full between the two readings, the
    // triggered work of the weighing included.
    EXPECT_EQ(counted(), before);
    // Proof that the routines did their work, since calls that found nothing to do would leave the
    // counters unchanged too. The two weighings are the one made by hand and the one from the
    // pallet's box.
    EXPECT_EQ(count("kolva_pec.pesagem_desossa_capote"), 1);
    EXPECT_EQ(count(QString("kolva_pec.pesagem_desossa where id_ordem_producao = %1").arg(order)),
              2);
}
