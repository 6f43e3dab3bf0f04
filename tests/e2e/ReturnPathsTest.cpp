// A raw-material return through the real entry points: at the station, "Retornar Matéria-Prima"
// opens the return screen; the reader simulator scans a box weighed into the order, the scale
// simulator's stable weight confirms the return by itself, and the new lot's label reaches the
// printer capture; Ctrl+F2 then reverses the return. The rows are checked after each step.
#include "ModuleHarness.h"
#include "support/ExportLayoutRows.h"
#include "support/ModalHelpers.h"
#include "support/PrinterCapture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <optional>

using namespace e2e;
using devtest::waitUntil;

namespace {

// Prepares what the return needs before the screens open: a weighed box, a label layout for the
// new lot, and simulators for printer, reader and scale. The test reads the outcome through
// returns().
class ReturnPaths : public ModuleTest
{
protected:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp only leaves that function, so the check is needed
        // before erp and db() are used below.
        ModuleTest::SetUp();
        if (HasFatalFailure())
            return;
        exec(QString("UPDATE kolva_pcp.linha_producao SET utiliza_retorno_materia_prima = 1,"
                     " tp_mov_entrada_retorno_des = %1")
                 .arg(erp->movementType("RDS", "E")));
        // The weighing takes the lot's whole 20.000 into the order. The box id is later expected
        // as the lot read, and its weight is the text that shows the scan has arrived.
        erp::LotSpec spec;
        spec.weightKg = "20.000";
        box = erp->lot(company, product, spec);
        erp->weighing(order, product, "20.000", box.id);
        // The new lot's box label (ZPL), with the lot's own number and weight.
        erp::ExportLayoutRows(db()).layout(
            51, "SELECT numero_caixa \"CAIXA\", to_char(peso, 'FM990.000') \"PESO\""
                " FROM kolva_pcp.lote_entrada WHERE id_lote_entrada = :ID_LOTE_ENTRADA");
        // The placeholders carry the column aliases of the query registered for layout 51. The
        // test spells out the filled-in ZPL, so a change here must be repeated in its expected
        // label.
        exec("UPDATE kolva_ven.layout_exp SET novo_layout = 1, layout_etiqueta ="
             " '^XA^FO10,10^FD<<CAIXA>>^FS^FO10,50^FD<<PESO>>^FS^XZ' WHERE id_layout_exp = 51");
        exec(QString("UPDATE kolva_mat.material SET id_layout_exp = 51 WHERE codigo_material = %1")
                 .arg(product.material));
        const QString started = capture.start();
        ASSERT_TRUE(started.isEmpty()) << started.toStdString();
        ASSERT_TRUE(reader.start(env.tempRoot() + "/reader"));
        // porta_leitor must be the same path on which the reader simulator was started above. The
        // terminator is a carriage return, chr(13).
        exec(QString("UPDATE kolva_pcp.parametro_balanca SET tipo_leitor = 'S',"
                     " porta_leitor = '%1', string_fim_leitor = chr(13),"
                     " bits_segundos_leitor = 9600, bits_dados_leitor = 8, bits_parada_leitor = 1")
                 .arg(env.tempRoot() + "/reader"));
        // The scale starts empty, so no weight can be confirmed until the test sends one. The TCP
        // port is known after the start, which is why the scale is configured afterwards.
        ASSERT_TRUE(sim.start({"--tcp", "0", "--interval", "30", "--weight", "0"}));
        scaleOnTcp(sim.tcpPort());
    }
    // The returns: "read lot|weight|pieces|new lot's box number|its weight".
    QString returns()
    {
        // With no returns string_agg yields null, which becomes "-". concat_ws skips nulls, so a
        // return whose new lot is missing has three fields instead of five, and two returns split
        // into nine; the test's size check catches both.
        return scalar("SELECT coalesce(string_agg(concat_ws('|', e.id_lote_entrada_lido,"
                      " e.peso_retorno, e.qtde_pecas_retorno, l.numero_caixa, l.peso), ','), '-')"
                      " FROM kolva_pec.entrada_desossa_retorno e LEFT JOIN kolva_pcp.lote_entrada"
                      " l ON l.id_lote_entrada = e.id_lote_entrada_retorno")
            .toString();
    }

    erp::Lot box;
    devtest::PrinterCapture capture;
    ReaderProcess reader;
};

} // namespace

TEST_F(ReturnPaths, ABoxReadAndWeighedGoesBackToStockWithItsLabelAndIsReversed)
{
    // The count taken now already includes the box from SetUp, so finding the same number at the
    // end means the new lot was removed.
    const QString lots = "SELECT count(*) FROM kolva_pcp.lote_entrada";
    const qint64 before = scalar(lots).toLongLong();
    // Optional, so that the answerer can be taken away while the test itself handles the reversal
    // dialog, and put back afterwards.
    std::optional<Answerer> answers;
    answers.emplace();
    hostOpensBoard();
    QString afterReturn, reversed;
    QList<QByteArray> labels;
    QList<Shown> seen;
    atStation([&](QWidget *station) {
        printTo(station, capture.pty());
        bool opened = false;
        // Armed before the click further down, because the return screen is modal and the steps in
        // this handler run while it is open.
        boardtest::quandoModal(
            [&](QWidget *screen) {
                EXPECT_EQ(screen->objectName(), "TF_PesagemDesossaRetorno");
                opened = true;
                screen->activateWindow();
                QApplication::setActiveWindow(screen);
                key(screen, Qt::Key_F1); // the weighing opens on the order's product
                auto *automatic = child<QCheckBox>(screen, "chkPesagemAuto");
                // A click toggles the box, so it is made only when automatic weighing is off;
                // otherwise it would switch off the mode that confirms the weight.
                if (!automatic->isChecked())
                    automatic->click();
                reader.scan(box.boxNumber);
                EXPECT_TRUE(waitUntil([&] {
                    return child<QLabel>(screen, "txtPesoEtiqueta")->text() == "20.000";
                })) << "the box is read";
                sim.send("15.3 stable"); // 12 kg back, on the trolley's 3.3 kg tare
                // The row and the label are awaited separately, since the arrival of one does not
                // prove the other.
                EXPECT_TRUE(waitUntil([&] { return returns() != "-"; }, 15000));
                EXPECT_TRUE(waitUntil([&] { return !capture.labels().isEmpty(); }, 15000));
                // Kept now, because the reversal below removes the row.
                afterReturn = returns();
                labels = capture.labels();

                // Ctrl+F2: the newest return, reversed.
                seen << answers->shown;
                answers.reset(); // the reversal dialog is answered below
                boardtest::quandoModal(
                    [&](QWidget *dialog) {
                        EXPECT_EQ(dialog->objectName(), "TF_PesagemDesossaRetornoEstorno");
                        // Must exist before the click, which brings up the success message.
                        answers.emplace(); // keeps "Estorno realizado com sucesso!"
                        child<QToolButton>(dialog, "SpeedButton2")->click();
                    },
                    screen);
                QTest::keyClick(screen->focusWidget() ? screen->focusWidget() : screen, Qt::Key_F2,
                                Qt::ControlModifier);
                // Read without waiting: this relies on the key press returning after the modal
                // reversal dialog has finished.
                reversed = returns();
                child<QToolButton>(screen, "B_Sair")->click();
            },
            station);
        child<QToolButton>(station, "btnRetornarMateriaPrima")->click();
        EXPECT_TRUE(opened) << "the return screen did not open";
    });
    // Stays empty if the reversal dialog never came up, and the checks below dereference it.
    ASSERT_TRUE(answers);
    const QStringList row = afterReturn.split('|');
    ASSERT_EQ(row.size(), 5) << afterReturn.toStdString();
    // The new lot's box number, row[3], cannot be known beforehand, so it is taken from the row
    // and then looked for in the label.
    EXPECT_EQ(QStringList(row.mid(0, 3)), (QStringList{QString::number(box.id), "12.000", "1"}));
    EXPECT_EQ(row[4], "12.000");
    EXPECT_EQ(labels, QList<QByteArray>{
                          ("^XA^FO10,10^FD" + row[3] + "^FS^FO10,50^FD12.000^FS^XZ").toUtf8()});
    EXPECT_EQ(reversed, "-");
    EXPECT_EQ(scalar(lots).toLongLong(), before) << "the new lot went with its return";
    ASSERT_EQ(answers->shown.size(), 1);
    EXPECT_TRUE(answers->shown[0].text.contains("Estorno realizado com sucesso!"))
        << answers->shown[0].text.toStdString();
    // Messages collected before the reversal are unexpected, so each one fails the test with its
    // text.
    for (const Shown &s : seen)
        ADD_FAILURE() << s.title.toStdString() << ": " << s.text.toStdString();
    hostExits();
}
