// Label-mode weighings through the real entry points, with the reader simulator on a
// pseudo-terminal as the station's serial reader: a box read in "Leitor" is recorded with the
// box's weight, and a carcass quarter's label read in "Leitor e Balança" opens the weighing
// that the scale simulator's stable weight records. Each checks the row, the lot consumed and
// the label that reached the printer port.
#include "ModuleHarness.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QToolButton>

using namespace e2e;
using devtest::waitUntil;

namespace {

// Adds a serial reader to the harness. The simulator's link and porta_leitor are built from the
// same path, so both must change together.
class LabelPaths : public ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function; going on would use an
        // erp that may not have been created.
        if (HasFatalFailure())
            return;
        destinationWithLabel();
        erp->barcodeLayout(8, 1, 8);
        erp->barcodeLayout(16, 1, 16);
        ASSERT_TRUE(reader.start(env.tempRoot() + "/reader"));
        exec(QString("UPDATE kolva_pcp.parametro_balanca SET tipo_leitor = 'S',"
                     " porta_leitor = '%1', string_fim_leitor = chr(13),"
                     " bits_segundos_leitor = 9600, bits_dados_leitor = 8, bits_parada_leitor = 1")
                 .arg(env.tempRoot() + "/reader"));
    }
    // A lot counts as consumed when cancelado is 1; NULL converts to 0 and so reads as not
    // consumed.
    bool consumed(qint64 lot)
    {
        return scalar(QString("SELECT cancelado FROM kolva_pcp.lote_entrada"
                              " WHERE id_lote_entrada = %1")
                          .arg(lot))
                   .toInt() == 1;
    }
    // There is no WHERE, so it suits tests that record a single weighing. concat_ws skips NULLs,
    // so a missing value shortens the string instead of leaving an empty field.
    QString recorded()
    {
        return scalar("SELECT concat_ws('|', numero, peso, forma_entrada, etiqueta_rastreabilidade,"
                      " id_lote_entrada, nome_terminal) FROM kolva_pec.pesagem_desossa")
            .toString();
    }
    // Stopped by its destructor, after TearDown but before the base class's env, whose temporary
    // directory holds the link.
    ReaderProcess reader;
};

} // namespace

TEST_F(LabelPaths, ABoxReadInReaderModeIsRecordedWithItsWeight)
{
    // Replaces the 'M' that the base SetUp gave the line, so it has to come after it.
    entryMode("L");
    erp::LotSpec box;
    box.weightKg = "18.500";
    const erp::Lot lot = erp->lot(company, product, box);
    Answerer answers;
    hostOpensBoard();
    atStation([&](QWidget *station) {
        // The printer file is set before the scan because the reading alone records the weighing,
        // with no later step in which to choose it.
        printTo(station, label());
        reader.scan(lot.boxNumber);
        // The wait belongs inside the scenario: atStation closes the station as soon as the
        // scenario returns.
        ASSERT_TRUE(waitUntil([&] { return count("kolva_pec.pesagem_desossa") == 1; }, 15000));
    });
    EXPECT_EQ(recorded(),
              QString("1|18.500|L|%1|%2|%3").arg(lot.boxNumber).arg(lot.id).arg(terminal));
    EXPECT_TRUE(consumed(lot.id));
    EXPECT_FALSE(printed().isEmpty()) << "the destination label reached the port";
    // No message is expected on this path, so each one the answerer kept fails the test with its
    // text.
    for (const Shown &s : answers.shown)
        ADD_FAILURE() << s.title.toStdString() << ": " << s.text.toStdString();
}

TEST_F(LabelPaths, AQuarterReadInReaderAndScaleModeIsWeighedOnTheScale)
{
    entryMode("A");
    automaticWeighing(true);
    // The scale starts at 0 and the port is read back from the running simulator, so the station's
    // scale row can only be written afterwards.
    ASSERT_TRUE(sim.start({"--tcp", "0", "--interval", "30", "--weight", "0"}));
    scaleOnTcp(sim.tcpPort());
    const qint64 carcass = erp->slaughterRecord(company);
    // For carcass 7 the code scanned is R7A1, while the label expected in the row is R711.
    const QString code = "R" + QString::number(carcass) + "A1";
    erp::LotSpec box;
    box.boxNumber = code;
    const erp::Lot lot = erp->lot(company, product, box);
    // Ties the lot to the carcass as band 1, piece type 1, matching the A1 that ends the code.
    exec(QString("INSERT INTO kolva_pcp.quarteio (sequencial_produto, data_movimentacao, peso,"
                 " id_registro_abate, banda, tipo_peca, id_lote_entrada, codigo_almoxarifado)"
                 " VALUES (%1, localtimestamp(0), 20, %2, 1, 1, %3, %4)")
             .arg(product.sequencial)
             .arg(carcass)
             .arg(lot.id)
             .arg(company.stockWarehouse));
    Answerer answers;
    hostOpensBoard();
    atStation([&](QWidget *station) {
        printTo(station, label());
        child<QLineEdit>(station, "Edit3")->setText(QString::number(product.code));
        ASSERT_TRUE(child<QCheckBox>(station, "CheckBox1")->isChecked());
        reader.scan(code);
        // The button's text shows that a weighing is open; the stable weight is sent only then, so
        // that it falls within this weighing.
        ASSERT_TRUE(waitUntil([&] {
            return child<QToolButton>(station, "SpeedButton10")->text() == "F1-E&ncerrar";
        })) << "the label opens the weighing";
        sim.send("23.5 stable");
        ASSERT_TRUE(waitUntil([&] { return count("kolva_pec.pesagem_desossa") == 1; }, 15000));
    });
    // 23.5 less the 3.3 trolley tare; the label kept with its band's digit.
    EXPECT_EQ(recorded(),
              QString("1|20.200|A|R%1%2|%3|%4").arg(carcass).arg("11").arg(lot.id).arg(terminal));
    EXPECT_TRUE(consumed(lot.id));
    EXPECT_FALSE(printed().isEmpty());
    for (const Shown &s : answers.shown)
        ADD_FAILURE() << s.title.toStdString() << ": " << s.text.toStdString();
}
