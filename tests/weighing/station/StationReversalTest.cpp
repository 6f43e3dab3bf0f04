// F10 at the station on an operator's login: the question first (No reverses nothing), then the
// last weighing gone with its lot back in stock and the next piece number shown; a hook rack's
// box asks once more and takes the whole rack; a second F10 while one runs is refused.
#include "support/ModalHelpers.h"
#include "weighing/reversals/ReversalStationFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>

using namespace boardtest;
using namespace weighing;

namespace {

class StationReversal : public ReversalStation
{
protected:
    // Reads the box lot's cancelado flag as a number. Here 0 means the box is in stock, and a
    // database NULL also reads as 0, since toInt() gives 0 for it.
    int consumida(const erp::Lot &box)
    {
        return scalar(QString("SELECT cancelado FROM kolva_pcp.lote_entrada"
                              " WHERE id_lote_entrada = %1")
                          .arg(box.id))
            .toInt();
    }
};

} // namespace

TEST_F(StationReversal, F10AsksFirstThenReversesTheLastWeighing)
{
    pesagemDeCaixa("10.000");
    const erp::Lot segunda = pesagemDeCaixa("12.000");
    TF_PesagemDesossaDetalhe &e = abre(ordem);

    QString pergunta;
    // The answer is armed before the key goes out, because the question runs its own event loop
    // inside tecla() and nothing after that call executes until it closes.
    respondeMensagem(&pergunta, QMessageBox::No);
    tecla(Qt::Key_F10);
    EXPECT_EQ(pergunta, "Deseja estornar a ultima pesagem?");
    // pesagens() lists number:weight pairs, so this one string checks how many weighings remain,
    // their piece numbers and their weights.
    EXPECT_EQ(pesagens(), "1:10.000,2:12.000") << "No reverses nothing";

    respondeMensagem(&pergunta, QMessageBox::Yes);
    tecla(Qt::Key_F10);
    EXPECT_EQ(pesagens(), "1:10.000");
    EXPECT_EQ(consumida(segunda), 0) << "the box is back in stock";
    EXPECT_EQ(e.Edit1->text(), "2") << "the next piece takes the number again";
    EXPECT_EQ(e.SpeedButton10->text(), "F1-&Abrir") << "the open weighing was closed first";
    EXPECT_EQ(e.Etiqueta.idPesagemDesossa, 0) << "nothing left to reverse by mistake";
}

TEST_F(StationReversal, AHookRackBoxAsksForTheWholeRack)
{
    const erp::Lot c1 = pesagemDeCaixa("10.000"), c2 = pesagemDeCaixa("11.000");
    // Both boxes join the rack after being weighed but before the station opens, so the reversal
    // finds two weighed lots sharing G77.
    exec(QString("INSERT INTO kolva_pcp.gancheira (id_gancheira) VALUES ('G77');"
                 "UPDATE kolva_pcp.lote_entrada SET id_gancheira = 'G77'"
                 " WHERE id_lote_entrada IN (%1, %2)")
             .arg(c1.id)
             .arg(c2.id));
    abre(ordem);

    // No has to come first: it leaves both weighings in place for the Yes round, which then has
    // something to reverse.
    for (auto resposta : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(resposta == QMessageBox::Yes ? "Yes" : "No");
        QString primeira, gancheira;
        quandoModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            ASSERT_NE(box, nullptr);
            primeira = box->text();
            // Armed before the click below, since accepting the first question is what brings up
            // the rack question.
            respondeMensagem(&gancheira, resposta, w);
            box->button(QMessageBox::Yes)->click();
        });
        tecla(Qt::Key_F10);
        EXPECT_EQ(primeira, "Deseja estornar a ultima pesagem?");
        EXPECT_EQ(gancheira, "Esta etiqueta está na gancheira G77. Serão estornadas todas as "
                             "etiquetas desta gancheira.\rDeseja continuar?");
        if (resposta == QMessageBox::No) {
            EXPECT_EQ(pesagens(), "1:10.000,2:11.000");
        }
    }
    EXPECT_EQ(pesagens(), "-");
    EXPECT_EQ(consumida(c1) + consumida(c2), 0);
}

TEST_F(StationReversal, ASecondF10WhileOneRunsIsRefused)
{
    pesagemDeCaixa("10.000");
    TF_PesagemDesossaDetalhe &e = abre(ordem);
    QString aviso;
    quandoModal([&](QWidget *pergunta) {
        // The click lands inside the first question's event loop, so the first reversal is still
        // in progress. The notice is read at once, before the answer lets that reversal end.
        e.SpeedButton11->click(); // while the first one asks
        aviso = e.lblOcupada->text();
        auto *box = qobject_cast<QMessageBox *>(pergunta);
        ASSERT_NE(box, nullptr);
        // Answering No keeps the first reversal from removing anything, so the weighing still
        // listed at the end shows that the refused click removed nothing either.
        box->button(QMessageBox::No)->click();
    });
    tecla(Qt::Key_F10);
    EXPECT_EQ(aviso, "Aguarde: o estorno ainda está em andamento.");
    EXPECT_EQ(pesagens(), "1:10.000");
}
