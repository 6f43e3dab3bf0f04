// A reversal through the real entry points: two typed weighings, F10 answered Yes, and a third
// weighing. The reversed weighing's number is taken again, the totals follow every step, and the
// reversal leaves its one row in the log.
#include "ModuleHarness.h"
#include "support/ModalHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <optional>

using namespace e2e;

namespace {

class ReversalPaths : public ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        destinationWithLabel();
    }
    // A typed weight confirmed with F5, as the operator records it.
    static void pesa(QWidget *station, const QString &peso)
    {
        f1(station);
        auto *campo = child<QLineEdit>(station, "Edit2");
        campo->setFocus();
        campo->setText(peso);
        key(station, Qt::Key_F5);
    }
    static QString totais(QWidget *station)
    {
        return child<QLabel>(station, "lblQtdeRegistradaOP")->text() + " " +
               child<QLabel>(station, "lblPesoRegistradoOP")->text();
    }
};

} // namespace

TEST_F(ReversalPaths, WeighReverseTheLastAndWeighAgain)
{
    entryMode("M");
    std::optional<Answerer> answers;
    answers.emplace();
    hostOpensBoard();
    QString pergunta;
    QStringList passos;
    QList<Shown> vistos;
    atStation([&](QWidget *station) {
        printTo(station, label());
        child<QLineEdit>(station, "Edit3")->setText(QString::number(product.code));
        pesa(station, "12.345");
        pesa(station, "10.000");
        passos << totais(station);
        vistos << answers->shown;
        answers.reset(); // the question is answered Yes below, not closed
        boardtest::respondeMensagem(&pergunta, QMessageBox::Yes);
        key(station, Qt::Key_F10);
        answers.emplace();
        passos << totais(station) + " next " + child<QLineEdit>(station, "Edit1")->text();
        pesa(station, "8.000");
        passos << totais(station);
    });
    EXPECT_EQ(pergunta, "Deseja estornar a ultima pesagem?");
    EXPECT_EQ(passos.join(" / "), "0002 22.345 / 0001 12.345 next 2 / 0002 20.345");
    EXPECT_EQ(weighingRow(1), "1|12.345|M|t|" + terminal);
    EXPECT_EQ(weighingRow(2), "2|8.000|M|t|" + terminal);
    EXPECT_EQ(count("kolva_pec.pesagem_desossa"), 2);
    EXPECT_EQ(scalar("SELECT concat_ws('|', numero, peso, username, nome_terminal)"
                     " FROM kolva_pec.pesagem_desossa_log")
                  .toString(),
              "2|10.000|" + operatorLogin + "|" + terminal);
    for (const Shown &s : vistos + answers->shown)
        ADD_FAILURE() << s.title.toStdString() << ": " << s.text.toStdString();
    hostExits();
}
