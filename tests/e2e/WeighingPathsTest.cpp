// One weighing through the real entry points for each way the weight arrives: a TCP scale with
// automatic weighing, a serial scale confirmed with F5, and a typed weight. Each checks the row
// recorded, that no raw-material lot was touched (this path reads no label, so it consumes
// none), that no log row was written, and the label the printer port received.
#include "ModuleHarness.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

using namespace e2e;
using devtest::waitUntil;

namespace {

class WeighingPaths : public ModuleTest
{
protected:
    // What every recorded weighing leaves besides its row.
    void expectOnlyTheWeighing()
    {
        EXPECT_EQ(count("kolva_pec.pesagem_desossa"), 1);
        EXPECT_EQ(count("kolva_pcp.lote_entrada"), lots);
        EXPECT_EQ(count("kolva_pec.pesagem_desossa_log"), 0);
        EXPECT_FALSE(printed().isEmpty()) << "the destination label reached the port";
    }
    void SetUp() override
    {
        ModuleTest::SetUp();
        destinationWithLabel();
        lots = count("kolva_pcp.lote_entrada");
    }
    qint64 lots = 0;
};

} // namespace

TEST_F(WeighingPaths, TcpScaleWithAutomaticWeighingRecordsAStableWeight)
{
    entryMode("B");
    automaticWeighing(true);
    ASSERT_TRUE(sim.start({"--tcp", "0", "--interval", "30", "--weight", "5", "--unstable"}));
    scaleOnTcp(sim.tcpPort());
    Answerer answers;
    hostOpensBoard();
    atStation([&](QWidget *station) {
        printTo(station, label());
        child<QLineEdit>(station, "Edit3")->setText(QString::number(product.code));
        ASSERT_TRUE(child<QCheckBox>(station, "CheckBox1")->isChecked());
        f1(station);
        ASSERT_TRUE(waitUntil([&] { return child<QLabel>(station, "Label8")->text() == "5.000"; }));
        EXPECT_EQ(count("kolva_pec.pesagem_desossa"), 0) << "an unstable weight is not recorded";
        sim.send("23.5 stable");
        ASSERT_TRUE(waitUntil([&] { return count("kolva_pec.pesagem_desossa") == 1; }, 15000));
    });
    EXPECT_EQ(weighingRow(1), "1|20.200|B|t|" + terminal); // 23.5 less the 3.3 trolley tare
    expectOnlyTheWeighing();
    for (const Shown &s : answers.shown)
        ADD_FAILURE() << s.title.toStdString() << ": " << s.text.toStdString();
}

TEST_F(WeighingPaths, SerialScaleConfirmedWithF5)
{
    entryMode("B");
    automaticWeighing(false);
    devtest::PtyPair pty(env.tempRoot());
    ASSERT_TRUE(pty.start());
    ASSERT_TRUE(sim.start({"--serial", pty.end1(), "--interval", "30", "--weight", "22.345"}));
    scaleOnSerial(pty.end2());
    Answerer answers;
    hostOpensBoard();
    atStation([&](QWidget *station) {
        printTo(station, label());
        child<QLineEdit>(station, "Edit3")->setText(QString::number(product.code));
        f1(station);
        ASSERT_TRUE(
            waitUntil([&] { return child<QLineEdit>(station, "Edit2")->text() == "19.045"; }));
        EXPECT_EQ(count("kolva_pec.pesagem_desossa"), 0) << "the operator confirms";
        key(station, Qt::Key_F5);
    });
    EXPECT_EQ(weighingRow(1), "1|19.045|B|t|" + terminal);
    expectOnlyTheWeighing();
    for (const Shown &s : answers.shown)
        ADD_FAILURE() << s.title.toStdString() << ": " << s.text.toStdString();
}

TEST_F(WeighingPaths, TypedWeightConfirmedWithF5)
{
    entryMode("M");
    Answerer answers;
    hostOpensBoard();
    atStation([&](QWidget *station) {
        printTo(station, label());
        child<QLineEdit>(station, "Edit3")->setText(QString::number(product.code));
        f1(station);
        auto *weight = child<QLineEdit>(station, "Edit2");
        weight->setFocus();
        weight->setText("12.345");
        key(station, Qt::Key_F5);
    });
    EXPECT_EQ(weighingRow(1), "1|12.345|M|t|" + terminal);
    expectOnlyTheWeighing();
    for (const Shown &s : answers.shown)
        ADD_FAILURE() << s.title.toStdString() << ": " << s.text.toStdString();
    hostExits();
    EXPECT_EQ(link->connectionsAccepted(), 1) << "the module worked on the host's connection only";
}
