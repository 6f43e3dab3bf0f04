// A hanging-rail pallet through the real entry points: its pallet label scanned by the reader
// simulator on a pseudo-terminal, the whole pallet put on the scale simulator (TCP loopback)
// and weighed by one confirmation. Checked in the database: one weighing a box, each with its
// share of the net weight, the boxes consumed and the pallet dismantled; and an unknown pallet
// told to the operator with nothing recorded.
#include "ModuleHarness.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace e2e;
using devtest::waitUntil;

namespace {

class PalletPaths : public ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        if (HasFatalFailure())
            return;
        destinationWithLabel();
        erp->barcodeLayout(8, 1, 8);
        ASSERT_TRUE(reader.start(env.tempRoot() + "/reader"));
        exec(QString("UPDATE kolva_pcp.parametro_balanca SET tipo_leitor = 'S',"
                     " porta_leitor = '%1', string_fim_leitor = chr(13),"
                     " bits_segundos_leitor = 9600, bits_dados_leitor = 8, bits_parada_leitor = 1")
                 .arg(env.tempRoot() + "/reader"));
        // A pallet hangs on the rail when its boxes are of a product line that comes from it.
        exec(QString("INSERT INTO kolva_ven.linha (sequencial_linha, descricao, origem)"
                     " VALUES (77, 'Tendal', 'T');"
                     "UPDATE kolva_ven.produto SET sequencial_linha = 77"
                     " WHERE sequencial_produto = %1")
                 .arg(product.sequencial));
        // No lower limit: a box's share of a light pallet is a valid weight.
        exec("UPDATE kolva_pcp.parametros SET limite_peso_minimo = 0, limite_peso_maximo = 100");
        entryMode("A");
        automaticWeighing(true);
        ASSERT_TRUE(sim.start({"--tcp", "0", "--interval", "30", "--weight", "0"}));
        scaleOnTcp(sim.tcpPort());
    }
    qint64 railPallet(int boxes, const QString &weightKg)
    {
        const qint64 id = erp->pallet(company);
        for (int i = 0; i < boxes; ++i)
            erp->lot(company, product, weightKg, id);
        return id;
    }
    // "weight label" of each weighing, in the order of the boxes' lots.
    QString recordedWeights()
    {
        return scalar("SELECT string_agg(peso || ' ' || etiqueta_rastreabilidade, ', '"
                      " ORDER BY id_lote_entrada) FROM kolva_pec.pesagem_desossa")
            .toString();
    }
    qint64 boxesOn(qint64 pallet)
    {
        return scalar(QString("SELECT count(*) FROM kolva_pcp.lote_entrada WHERE id_pallet = %1")
                          .arg(pallet))
            .toLongLong();
    }
    ReaderProcess reader;
};

} // namespace

TEST_F(PalletPaths, ARailPalletReadByItsLabelIsWeighedWholeOnTheScale)
{
    const qint64 pallet = railPallet(3, "10.000");
    const QString boxes =
        scalar(QString("SELECT string_agg(id_lote_entrada::text, ',' ORDER BY id_lote_entrada)"
                       " FROM kolva_pcp.lote_entrada WHERE id_pallet = %1")
                   .arg(pallet))
            .toString();
    const QStringList labels =
        scalar(QString("SELECT string_agg(numero_caixa, ',' ORDER BY id_lote_entrada)"
                       " FROM kolva_pcp.lote_entrada WHERE id_pallet = %1")
                   .arg(pallet))
            .toString()
            .split(',');
    ASSERT_EQ(labels.size(), 3);
    Answerer answers;
    hostOpensBoard();
    atStation([&](QWidget *station) {
        printTo(station, label());
        ASSERT_TRUE(child<QCheckBox>(station, "CheckBox1")->isChecked());
        reader.scan("P" + QString::number(pallet));
        ASSERT_TRUE(waitUntil([&] {
            return child<QLineEdit>(station, "Edit3")->text() == QString::number(product.code);
        })) << "the pallet's label loads its product";
        EXPECT_EQ(count("kolva_pec.pesagem_desossa"), 0) << "nothing recorded before the scale";
        sim.send("13.3 stable"); // 10 kg of meat on the 3.3 kg trolley
        ASSERT_TRUE(waitUntil([&] { return count("kolva_pec.pesagem_desossa") == 3; }, 15000));
    });
    // The last box takes the gram the equal shares leave over; each weighing carries its box's
    // label, by which it is reversed.
    EXPECT_EQ(recordedWeights(),
              QString("3.333 %1, 3.333 %2, 3.334 %3").arg(labels[0], labels[1], labels[2]));
    EXPECT_EQ(
        scalar("SELECT string_agg(DISTINCT forma_entrada, ',') FROM kolva_pec.pesagem_desossa")
            .toString(),
        "A");
    EXPECT_EQ(scalar(QString("SELECT count(*) FROM kolva_pcp.lote_entrada"
                             " WHERE cancelado = 1 AND id_lote_entrada IN (%1)")
                         .arg(boxes))
                  .toInt(),
              3)
        << "every box consumed";
    EXPECT_EQ(boxesOn(pallet), 0);
    EXPECT_FALSE(scalar(QString("SELECT data_desmontagem FROM kolva_pcp.pallet"
                                " WHERE id_pallet = %1")
                            .arg(pallet))
                     .isNull())
        << "the pallet dismantled";
    for (const Shown &s : answers.shown)
        ADD_FAILURE() << s.title.toStdString() << ": " << s.text.toStdString();
}

TEST_F(PalletPaths, AnUnknownPalletIsToldAndNothingIsWeighed)
{
    const qint64 pallet = railPallet(3, "10.000");
    Answerer answers;
    hostOpensBoard();
    atStation([&](QWidget *station) {
        printTo(station, label());
        reader.scan("P" + QString::number(pallet + 1000));
        ASSERT_TRUE(waitUntil([&] { return !answers.shown.isEmpty(); }));
    });
    ASSERT_EQ(answers.shown.size(), 1);
    EXPECT_EQ(answers.shown.first().text, "Pallet não Encontrado!");
    EXPECT_EQ(count("kolva_pec.pesagem_desossa"), 0);
    EXPECT_EQ(boxesOn(pallet), 3) << "the pallet that is there stays assembled";
    EXPECT_EQ(scalar("SELECT count(*) FROM kolva_pcp.lote_entrada WHERE cancelado = 1").toInt(), 0);
}
