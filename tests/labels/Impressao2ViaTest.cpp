// The second-copy dialog as a station operator: the lot's label shown, the reason checked
// against the register before OK, and a lot that has left the plant refused.
#include "db/Query.h"
#include "forms/FormParts.h"
#include "forms/TF_ImpressaoEtiquetasMensagem.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "labels/secondcopy/TF_Impressao2Via.h"
#include "support/DatabaseFixture.h"
#include "support/ErpFixtures.h"
#include "support/ModalHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using boardtest::quandoModal;

namespace {

// Runs the second-copy dialog in its real modal loop, on a connection logged in as an operator.
// Each test sets idLoteEntrada, registers a callback with quandoModal and then calls exec(), which
// blocks until the callback or the dialog itself ends it. The callback has to be registered first,
// since nothing after exec() runs while the dialog is open. What it collects in local variables is
// checked once exec() has returned.
class Impressao2ViaTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        erp::Fixtures fx(db());
        company = fx.company(1);
        product = fx.product(company);
        lot = fx.lot(company, product, "12.345");
        // The fixture adds only this reason, so 3 is the code that can be accepted, and the F3
        // look-up expects exactly this row.
        exec("INSERT INTO kolva_pcp.motivo_segunda_via VALUES (3, 'Etiqueta rasgada')");
        operador = connectAs(createLogin("op", "senha-op", {"kolva_operador"}), "senha-op");
    }

    // Types the reason and presses OK; returns the messages shown (each answered with OK) and
    // cancels the dialog when it is still open.
    QStringList confirma(labels::TF_Impressao2Via &dialogo, const QString &motivo, int *resultado)
    {
        QStringList mensagens;
        quandoModal([&](QWidget *) {
            dialogo.edtMotivo->setText(motivo);
            // The answering timer starts before OK is pressed, because a message raised by the
            // click has to be dismissed while the click is still being handled.
            respondeMensagens(dialogo, mensagens);
            dialogo.SpeedButton2->click();
            // A refused reason leaves the dialog open, and without this Cancel exec() would not
            // return. After an accepted one the dialog is already hidden and its result is left
            // alone.
            if (dialogo.isVisible())
                dialogo.SpeedButton1->click();
        });
        *resultado = dialogo.exec();
        return mensagens;
    }

    // Answers the question window's messages while the dialog is open.
    void respondeMensagens(labels::TF_Impressao2Via &dialogo, QStringList &mensagens)
    {
        auto *janela = dialogo.F_ImpressaoEtiquetasMensagem;
        // The dialog owns the timer, so polling can go on until the dialog is destroyed. The list
        // passed in must stay alive for as long as events are processed.
        auto *timer = new QTimer(&dialogo);
        QObject::connect(timer, &QTimer::timeout, [janela, &mensagens] {
            if (!janela->isVisible())
                return;
            // A message may offer only its first button; one that also showed a second choice
            // would fail here.
            EXPECT_TRUE(janela->SpeedButton1->isVisible());
            EXPECT_FALSE(janela->SpeedButton2->isVisible());
            // The caption is read before the click that dismisses the window, so the list keeps
            // the messages in the order shown.
            mensagens << janela->Panel1->caption();
            janela->SpeedButton1->click();
        });
        timer->start(10);
    }

    erp::Company company;
    erp::Product product;
    erp::Lot lot;
    // The dialogs receive a bare pointer to this connection, so it has to outlive them.
    std::unique_ptr<db::Database> operador;
};

TEST_F(Impressao2ViaTest, OkOnlyWithAKnownReason)
{
    const QString obrigatorio = "É obrigatório informar o motivo da 2ª Via da Etiqueta!";
    const QString naoLocalizado = "Motivo Impressão 2ª Via não Localizado!";
    struct Caso
    {
        QString motivo;
        QStringList mensagens;
        int resultado;
        QString descricao;
    };
    // The blank in " 0" gets it past the check that stops "0", yet " 3 " still finds reason 3.
    const Caso casos[] = {
        {"", {obrigatorio}, QDialog::Rejected, ""},
        {"0", {obrigatorio}, QDialog::Rejected, ""},
        {" 0", {naoLocalizado}, QDialog::Rejected, ""}, // looked up as code 0
        {"99", {naoLocalizado}, QDialog::Rejected, ""},
        {"x", {naoLocalizado}, QDialog::Rejected, ""},
        {" 3 ", {}, QDialog::Accepted, "Etiqueta rasgada"},
    };
    for (const Caso &c : casos) {
        labels::TF_Impressao2Via dialogo(nullptr, operador.get());
        EXPECT_EQ(dialogo.windowTitle(), "Impressão Segunda Via ");
        dialogo.idLoteEntrada = lot.id;
        int resultado = -1;
        EXPECT_EQ(confirma(dialogo, c.motivo, &resultado), c.mensagens) << c.motivo.toStdString();
        // Only accepted or not accepted is compared; the exact code that Cancel returns does not
        // matter.
        EXPECT_EQ(resultado == QDialog::Accepted, c.resultado == QDialog::Accepted)
            << c.motivo.toStdString();
        // A refused reason must leave the description empty, not at the "-" it shows before any
        // check.
        EXPECT_EQ(dialogo.txtMotivo->text(), c.descricao);
        if (resultado == QDialog::Accepted) {
            EXPECT_EQ(dialogo.edtMotivo->text().trimmed().toInt(), 3); // what the caller reads
        }
    }
}

TEST_F(Impressao2ViaTest, ShowsTheLabelOfALotStillInThePlant)
{
    labels::TF_Impressao2Via dialogo(nullptr, operador.get());
    dialogo.idLoteEntrada = lot.id;
    QString peso, caixa;
    quandoModal([&](QWidget *) {
        peso = dialogo.findChild<QLabel *>("DB_PESO_LIQUIDO")->text();
        caixa = dialogo.findChild<QLabel *>("DB_NUMERO_CAIXA")->text();
        dialogo.SpeedButton1->click();
    });
    EXPECT_NE(dialogo.exec(), QDialog::Accepted);
    // The weight was stored as 12.345 and is shown with a decimal comma and all three decimals.
    EXPECT_EQ(peso, "12,345");
    EXPECT_EQ(caixa, lot.boxNumber);
}

TEST_F(Impressao2ViaTest, AShippedOrUnknownLotClosesTheDialogAfterItsMessage)
{
    exec(QString("UPDATE kolva_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = %1")
             .arg(lot.id));
    for (const qint64 id : {lot.id, qint64(987654)}) {
        labels::TF_Impressao2Via dialogo(nullptr, operador.get());
        dialogo.idLoteEntrada = id;
        QString texto;
        quandoModal([&](QWidget *w) {
            // The first modal window must be the message, not the dialog, so the cast also checks
            // that the lot is tested before the operator can type anything.
            auto *janela = qobject_cast<forms::TF_ImpressaoEtiquetasMensagem *>(w);
            ASSERT_NE(janela, nullptr);
            texto = janela->Panel1->caption();
            janela->SpeedButton1->click();
        });
        // No button of the dialog is pressed here, so the rejection comes from the dialog itself.
        EXPECT_EQ(dialogo.exec(), QDialog::Rejected);
        EXPECT_EQ(texto, "Número de Etiqueta inexistente ou já expedida!\rCaso a etiqueta for "
                         "expedida, utilize a reimpressão.");
        EXPECT_FALSE(dialogo.isVisible());
    }
}

TEST_F(Impressao2ViaTest, F3LooksTheReasonUpAndACancelledLookUpChangesNothing)
{
    labels::TF_Impressao2Via dialogo(nullptr, operador.get());
    dialogo.idLoteEntrada = lot.id;
    QStringList motivos; // after a cancelled look-up, after a chosen one
    QStringList listados;
    QStringList mensagens;
    quandoModal([&](QWidget *) {
        respondeMensagens(dialogo, mensagens);
        // Code 7 is not in the register; it is there to show that cancelling keeps the typed text.
        dialogo.edtMotivo->setText("7");
        for (const bool escolhe : {false, true}) {
            // Registered before F3 is sent, because the key press opens the search window and
            // returns only after that window closes.
            quandoModal(
                [&, escolhe](QWidget *w) {
                    auto *busca = qobject_cast<forms::TF_PesquisaGlobal5 *>(w);
                    ASSERT_NE(busca, nullptr);
                    db::Query *q = busca->Query();
                    // Rows are gathered only on the pass that chooses, so the cancelled look-up
                    // adds nothing to the list.
                    for (int r = 0; escolhe && q && r < q->rowCount(); ++r)
                        listados << q->fieldAt(r, 0).asString() + "|" + q->fieldAt(r, 1).asString();
                    (escolhe ? busca->B_OK : busca->B_Cancela)->click();
                },
                &dialogo);
            QTest::keyClick(dialogo.edtMotivo, Qt::Key_F3);
            motivos << dialogo.edtMotivo->text() + "|" + dialogo.txtMotivo->text();
        }
        dialogo.SpeedButton2->click();
    });
    EXPECT_EQ(dialogo.exec(), QDialog::Accepted);
    EXPECT_EQ(listados, QStringList{"3|Etiqueta rasgada"});
    EXPECT_EQ(motivos, QStringList({"7|-", "3|Etiqueta rasgada"}));
    EXPECT_TRUE(mensagens.isEmpty());
}

} // namespace
