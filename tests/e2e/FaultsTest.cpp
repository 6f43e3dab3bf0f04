// Faults met through the real entry points: the host's connection lost at each round trip of
// a confirmation, a scale whose link drops (the operator is told), and a label printer port that
// cannot be opened.
#include "ModuleHarness.h"

#include <QLabel>
#include <QLineEdit>

using namespace e2e;
using devtest::waitUntil;

namespace {

class Faults : public ModuleTest
{
protected:
    // F1, the product and a typed weight, ready for F5.
    static void typedWeight(QWidget *station, qint64 product, const QString &weight)
    {
        child<QLineEdit>(station, "Edit3")->setText(QString::number(product));
        f1(station);
        auto *edit = child<QLineEdit>(station, "Edit2");
        edit->setFocus();
        edit->setText(weight);
    }
    // Rows a confirmation writes, in one text.
    QString written()
    {
        return QString("%1 %2 %3")
            .arg(count("kolva_pec.pesagem_desossa"))
            .arg(count("kolva_pcp.lote_entrada"))
            .arg(count("kolva_pcp.quarteio"));
    }
};

bool saw(const QList<Shown> &shown, const QString &title, const QString &ending)
{
    for (const Shown &s : shown)
        if (s.title == title && s.text.endsWith(ending))
            return true;
    return false;
}

const QString kErro = QStringLiteral(".:: Erro ::.");
const QString kConexaoPerdida = QStringLiteral("server closed the connection unexpectedly");
const QString kCancelado = QStringLiteral("\nProblemas ao confirmar processo. Processo cancelado!");

} // namespace

TEST_F(Faults, PrinterPortThatCannotBeOpenedRollsTheWeighingBack)
{
    destinationWithLabel();
    Answerer answers;
    hostOpensBoard();
    atStation([&](QWidget *station) {
        printTo(station, env.tempRoot() + "/sem-pasta/etiqueta.prn");
        typedWeight(station, product.code, "12.345");
        key(station, Qt::Key_F5);
    });
    EXPECT_TRUE(saw(answers.shown, kErro, kCancelado));
    EXPECT_EQ(written(), "0 0 0");
}

TEST_F(Faults, ScaleThatStopsSendingOffersNoStaleWeight)
{
    exec("UPDATE kolva_pcp.linha_producao SET forma_entrada_padrao = 'B'");
    automaticWeighing(false);
    ASSERT_TRUE(sim.start({"--tcp", "0", "--interval", "30", "--weight", "21"}));
    scaleOnTcp(sim.tcpPort());
    Answerer answers;
    hostOpensBoard();
    atStation([&](QWidget *station) {
        child<QLineEdit>(station, "Edit3")->setText(QString::number(product.code));
        f1(station);
        auto *weight = child<QLineEdit>(station, "Edit2");
        ASSERT_TRUE(waitUntil([&] { return weight->text() == "17.700"; }));
        sim.stop();
        auto *status = child<QLabel>(station, "lblScaleStatus");
        ASSERT_TRUE(waitUntil([&] {
            return status->isVisible() &&
                   status->text() ==
                       "Balança sem comunicação. Verifique o cabo e a conexão da balança.";
        }));
        EXPECT_EQ(weight->text(), "") << "the last weight is stale once the link is gone";
        key(station, Qt::Key_F5);
        devtest::spin(200);
    });
    EXPECT_EQ(count("kolva_pec.pesagem_desossa"), 0);
}

// The host's connection cut before each round trip of a typed weighing's confirmation in
// turn: until COMMIT has gone through nothing of it stays; the operator is told with the
// readable message; and the module never swaps the host's connection for one of its own.
TEST_F(Faults, HostConnectionLostAtEachRoundTripOfAConfirmation)
{
    // A clean confirmation first, to count its round trips and find its COMMIT.
    int first = 0, last = 0;
    {
        Answerer answers;
        hostOpensBoard();
        atStation([&](QWidget *station) {
            typedWeight(station, product.code, "20.000");
            first = link->roundTrips();
            key(station, Qt::Key_F5);
            last = link->roundTrips();
        });
        hostExits();
        ASSERT_EQ(count("kolva_pec.pesagem_desossa"), 1);
    }
    const QStringList texts = link->texts().mid(first, last - first);
    const qsizetype commit = texts.indexOf(QStringLiteral("COMMIT")) + 1; // 1-based
    const qsizetype begin = texts.indexOf(QStringLiteral("BEGIN")) + 1;
    ASSERT_GT(begin, 1) << texts.join("\n").toStdString();
    ASSERT_GT(commit, begin);

    for (int n = 1; n <= last - first; ++n) {
        SCOPED_TRACE(QString("cut at round trip %1 of %2: %3")
                         .arg(n)
                         .arg(last - first)
                         .arg(texts.value(n - 1).left(80))
                         .toStdString());
        const qint64 before = count("kolva_pec.pesagem_desossa");
        const QString rest = written().mid(written().indexOf(' '));
        const int connections = link->connectionsAccepted();
        Answerer answers;
        hostOpensBoard();
        atStation([&](QWidget *station) {
            typedWeight(station, product.code, "20.000");
            link->cutAt(link->roundTrips() + n);
            key(station, Qt::Key_F5);
            EXPECT_TRUE(link->cut());
            key(station, Qt::Key_F5); // the next try is refused too: no silent new connection
        });
        link->cutAt(0);
        hostExits();
        EXPECT_EQ(count("kolva_pec.pesagem_desossa"), before + (n > commit ? 1 : 0));
        EXPECT_EQ(written().mid(written().indexOf(' ')), rest) << "lots and quartering untouched";
        EXPECT_EQ(link->connectionsAccepted(), connections + 1);
        // The checks before the recording go to the module's error handler; from BEGIN to COMMIT
        // the confirmation cancels itself. Either way libpq's own words reach the operator.
        ASSERT_FALSE(answers.shown.isEmpty());
        EXPECT_TRUE(answers.shown.first().text.contains(kConexaoPerdida))
            << answers.shown.first().title.toStdString() << ": "
            << answers.shown.first().text.toStdString();
        if (n >= begin && n <= commit) {
            EXPECT_TRUE(saw(answers.shown, kErro, kCancelado));
        }
        for (const Shown &s : answers.shown)
            EXPECT_FALSE(s.text.trimmed().isEmpty()) << s.title.toStdString();
    }
}
