// Faults met through the real entry points: the host's connection lost at each round trip of
// a confirmation, a scale whose link drops (the operator is told), and a label printer port that
// cannot be opened.
#include "ModuleHarness.h"

#include <QLabel>
#include <QLineEdit>
#include <libpq-fe.h>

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
    // The contents of the rows a confirmation touches: the lots and quarterings it could write
    // or consume, the order (its situation after the commit), then every weighing, one per ";".
    QString touched()
    {
        QString text = scalar("SELECT concat_ws(' ',"
                              " (SELECT string_agg(concat_ws('|', id_lote_entrada, cancelado,"
                              "   data_cancelamento), ',' ORDER BY id_lote_entrada)"
                              "  FROM kolva_pcp.lote_entrada),"
                              " (SELECT count(*) FROM kolva_pcp.quarteio),"
                              " (SELECT string_agg(situacao, ',') FROM kolva_pcp.ordem_producao))")
                           .toString() +
                       u'#';
        for (int numero = 1; numero <= count("kolva_pec.pesagem_desossa"); ++numero)
            text += weighingRow(numero) + u';';
        return text;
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
const QString kConexaoPerdida =
    QStringLiteral("A conexão com o banco de dados foi perdida. Entre no sistema novamente.");
const QString kCancelado = QStringLiteral("\nProblemas ao confirmar processo. Processo cancelado!");
const QString kIncerto =
    QStringLiteral("Conexão perdida ao gravar: não é possível saber se a pesagem foi gravada. "
                   "Confira a lista antes de pesar de novo.");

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

// The host's connection cut before each round trip of a typed weighing's confirmation in turn,
// and once after its COMMIT went through with the answer dropped: the rows it touches are exactly
// as before or exactly one weighing more, never in between; the operator's message says which
// (cancelled, unknown, recorded); and the module never swaps the host's connection for one of its
// own.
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
        EXPECT_TRUE(answers.shown.isEmpty());
    }
    const QStringList texts = link->texts().mid(first, last - first);
    const qsizetype commit = texts.indexOf(QStringLiteral("COMMIT")) + 1; // 1-based
    qsizetype begin = 0;
    while (begin < texts.size() && !texts[begin].startsWith("BEGIN ISOLATION LEVEL READ COMMITTED"))
        ++begin;
    ++begin; // 1-based
    ASSERT_GT(begin, 1) << texts.join("\n").toStdString();
    ASSERT_GT(commit, begin);

    // Cut before round trip n (0: after the COMMIT, its answer dropped).
    QList<int> cuts;
    for (int n = 1; n <= last - first; ++n)
        cuts << n;
    cuts << 0;
    for (int n : cuts) {
        SCOPED_TRACE(n == 0 ? std::string("COMMIT forwarded, its answer dropped")
                            : QString("cut at round trip %1 of %2: %3")
                                  .arg(n)
                                  .arg(last - first)
                                  .arg(texts.value(n - 1).left(80))
                                  .toStdString());
        const QString before = touched();
        const qint64 weighings = count("kolva_pec.pesagem_desossa");
        const int connections = link->connectionsAccepted();
        Answerer answers;
        hostOpensBoard();
        atStation([&](QWidget *station) {
            typedWeight(station, product.code, "20.000");
            if (n == 0)
                link->dropAnswerAt(link->roundTrips() + int(commit));
            else
                link->cutAt(link->roundTrips() + n);
            key(station, Qt::Key_F5);
            EXPECT_TRUE(link->cut());
            key(station, Qt::Key_F5); // the next try is refused too: no silent new connection
        });
        link->cutAt(0);
        link->dropAnswerAt(0);
        hostExits();
        const bool recorded = n == 0 || n > commit;
        EXPECT_EQ(touched(), recorded ? before + weighingRow(int(weighings) + 1) + u';' : before)
            << "no partial rows";
        EXPECT_EQ(link->connectionsAccepted(), connections + 1);
        ASSERT_FALSE(answers.shown.isEmpty());
        const Shown &told = answers.shown.first();
        if (n == 0 || n == commit) {
            // COMMIT sent, no answer: recorded (n = 0) or not (n = commit), the station cannot tell
            EXPECT_EQ(told.title, kErro);
            EXPECT_EQ(told.text, kIncerto);
        } else if (n > commit) {
            EXPECT_EQ(told.title, kErro);
            EXPECT_TRUE(told.text.startsWith("Pesagem gravada, mas ")) << told.text.toStdString();
            EXPECT_TRUE(told.text.contains(kConexaoPerdida)) << told.text.toStdString();
        } else {
            // The checks before the recording go to the module's error window; from BEGIN on
            // the confirmation cancels itself. Either way the operator reads what to do, never
            // libpq's own words.
            EXPECT_TRUE(told.text.contains(kConexaoPerdida))
                << told.title.toStdString() << ": " << told.text.toStdString();
            EXPECT_FALSE(told.text.contains("server closed")) << told.text.toStdString();
            if (n >= begin) {
                EXPECT_TRUE(saw(answers.shown, kErro, kCancelado));
            }
        }
        for (const Shown &s : answers.shown)
            EXPECT_FALSE(s.text.trimmed().isEmpty()) << s.title.toStdString();
    }
}

// The host runs DEALLOCATE ALL on its own session between two confirmations: the module's
// statements prepared on that session are gone, and the second confirmation records without a
// word to the operator.
TEST_F(Faults, HostDeallocateAllBetweenTwoConfirmations)
{
    Answerer answers;
    hostOpensBoard();
    atStation([&](QWidget *station) {
        typedWeight(station, product.code, "20.000");
        key(station, Qt::Key_F5);
        PQclear(PQexec(host, "DEALLOCATE ALL"));
        auto *edit = child<QLineEdit>(station, "Edit2");
        edit->setFocus();
        edit->setText("19.000");
        key(station, Qt::Key_F5);
    });
    EXPECT_EQ(count("kolva_pec.pesagem_desossa"), 2);
    EXPECT_TRUE(answers.shown.isEmpty()) << answers.shown.value(0).title.toStdString() << ": "
                                         << answers.shown.value(0).text.toStdString();
}

// A confirmation while the host has a transaction open on its connection is refused: the module
// would otherwise hold the order row until the host commits, and commit or roll back the host's
// work as its own.
TEST_F(Faults, AConfirmationInsideTheHostsOpenTransactionIsRefused)
{
    Answerer answers;
    hostOpensBoard();
    atStation([&](QWidget *station) {
        typedWeight(station, product.code, "20.000");
        PQclear(PQexec(host, "BEGIN"));
        key(station, Qt::Key_F5);
        EXPECT_EQ(PQtransactionStatus(host), PQTRANS_INTRANS) << "the host's to end";
        PQclear(PQexec(host, "ROLLBACK"));
    });
    EXPECT_EQ(count("kolva_pec.pesagem_desossa"), 0);
    ASSERT_FALSE(answers.shown.isEmpty());
    EXPECT_TRUE(answers.shown.first().text.contains(
        "Existe uma transação aberta nesta conexão. Conclua-a antes de pesar."))
        << answers.shown.first().title.toStdString() << ": "
        << answers.shown.first().text.toStdString();
}
