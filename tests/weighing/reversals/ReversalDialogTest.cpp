// Alt+F10 at the station on an operator's login, through the reversal dialog with a typed label:
// OK reverses the label's weighing, Cancel reverses nothing (even right after an earlier
// reversal), a box of a hook rack is refused with its message, and the rack's own label takes
// every box of it; with a serial reader on a pseudo-terminal, the dialog reads on its own port.
#include "forms/TF_Mensagem.h"
#include "support/ModalHelpers.h"
#include "weighing/labelreading/LabelStationFixture.h"
#include "weighing/reversals/ReversalStationFixture.h"
#include "weighing/reversals/TF_PesagemDesossaDetalheEstorno.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace boardtest;
using namespace weighing;
using weighing::reversals::TF_PesagemDesossaDetalheEstorno;

namespace {

class ReversalDialog : public ReversalStation
{
protected:
    void SetUp() override
    {
        ReversalStation::SetUp();
        if (HasFatalFailure())
            return;
        erp->barcodeLayout(8, 1, 8);
    }
    // Alt+F10; `noDialogo` runs on the dialog once it is shown (and must close it).
    void altF10(const std::function<void(TF_PesagemDesossaDetalheEstorno &)> &noDialogo)
    {
        quandoModal([&](QWidget *w) {
            auto *d = qobject_cast<TF_PesagemDesossaDetalheEstorno *>(w);
            ASSERT_NE(d, nullptr) << w->objectName().toStdString();
            noDialogo(*d);
        });
        tecla(Qt::Key_F10, Qt::AltModifier);
    }
    // A code typed in the dialog's field, as the operator leaves it.
    static void digita(TF_PesagemDesossaDetalheEstorno &d, const QString &codigo)
    {
        EXPECT_TRUE(d.rbManual->isChecked()) << "a keyboard reader types";
        EXPECT_FALSE(d.SpeedButton3->isVisible()) << "no serial port to set up";
        d.edtEtiqueta->setText(codigo);
        d.edtEtiquetaExit();
    }
    // The text of the next large message, answered.
    static void respondeExibeMensagem(QString *texto, QWidget *anterior)
    {
        quandoModal(
            [texto](QWidget *w) {
                auto *m = qobject_cast<forms::TF_Mensagem *>(w);
                ASSERT_NE(m, nullptr) << w->objectName().toStdString();
                *texto = m->lblPnlMsg->text();
                m->btnOkMsg->click();
            },
            anterior);
    }
};

} // namespace

TEST_F(ReversalDialog, OkReversesTheLabelAndCancelNothingEvenRightAfter)
{
    const erp::Lot a = pesagemDeCaixa("10.000");
    const erp::Lot b = pesagemDeCaixa("12.000");
    abre(ordem);

    altF10([&](TF_PesagemDesossaDetalheEstorno &d) {
        EXPECT_EQ(d.windowTitle(), "Informe o Número da Etiqueta....");
        EXPECT_FALSE(d.SpeedButton2->isEnabled()) << "OK waits for a label";
        digita(d, a.boxNumber);
        EXPECT_EQ(d.lblCaixa->text(), a.boxNumber);
        EXPECT_EQ(d.lblPesoLiquido->text(), "10.000");
        ASSERT_TRUE(d.SpeedButton2->isEnabled());
        d.SpeedButton2->click();
    });
    EXPECT_EQ(pesagens(), "2:12.000");

    // b is looked up, then the dialog is cancelled: the record it filled is not reversed
    altF10([&](TF_PesagemDesossaDetalheEstorno &d) {
        digita(d, b.boxNumber);
        EXPECT_TRUE(d.SpeedButton2->isEnabled());
        d.SpeedButton1->click();
    });
    EXPECT_EQ(pesagens(), "2:12.000");
    // and closed by the window's own means
    altF10([&](TF_PesagemDesossaDetalheEstorno &d) {
        digita(d, b.boxNumber);
        d.close();
    });
    EXPECT_EQ(pesagens(), "2:12.000");
    EXPECT_EQ(scalar(QString("SELECT cancelado FROM kolva_pcp.lote_entrada"
                             " WHERE id_lote_entrada = %1")
                         .arg(b.id))
                  .toInt(),
              1);
}

TEST_F(ReversalDialog, ARackBoxIsRefusedAndTheRackLabelTakesEveryBox)
{
    const erp::Lot c1 = pesagemDeCaixa("10.000"), c2 = pesagemDeCaixa("11.000");
    const erp::Lot solta = pesagemDeCaixa("9.000");
    exec(QString("INSERT INTO kolva_pcp.gancheira (id_gancheira) VALUES ('77');"
                 "UPDATE kolva_pcp.lote_entrada SET id_gancheira = '77'"
                 " WHERE id_lote_entrada IN (%1, %2)")
             .arg(c1.id)
             .arg(c2.id));
    abre(ordem);

    QString recusa;
    altF10([&](TF_PesagemDesossaDetalheEstorno &d) {
        respondeExibeMensagem(&recusa, &d);
        digita(d, c2.boxNumber);
        EXPECT_FALSE(d.SpeedButton2->isEnabled());
        digita(d, "G77");
        EXPECT_EQ(d.etiqueta_gancheira, "77");
        EXPECT_EQ(d.lblQuantidade->text(), "0002");
        ASSERT_TRUE(d.SpeedButton2->isEnabled());
        d.SpeedButton2->click();
    });
    EXPECT_EQ(recusa,
              "A Etiqueta lida pertence à Gancheira 77.\rPara estornar informe a etiqueta da "
              "Gancheira!");
    EXPECT_EQ(pesagens(), "3:9.000") << "both boxes of the rack, and only them";
    Q_UNUSED(solta);
}

// With a serial reader the dialog takes the reader over: the station's port closes, the dialog
// reads the scanned box on its own port, and the station's port is open again afterwards.
class ReversalDialogSerial : public LabelStation
{
};

TEST_F(ReversalDialogSerial, TheDialogReadsOnItsOwnPortAndHandsTheReaderBack)
{
    leitorSerial();
    const erp::Lot box = caixa();
    const qint64 id = erp->weighing(ordem, produto, "20.000", box.id);
    TF_PesagemDesossaDetalhe &e = estacaoEm("L");
    ASSERT_TRUE(e.ComPortLeitor->connected());

    bool leu = false, portaDaEstacaoFechada = false;
    quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<TF_PesagemDesossaDetalheEstorno *>(w);
        ASSERT_NE(d, nullptr) << w->objectName().toStdString();
        portaDaEstacaoFechada = !e.ComPortLeitor->connected();
        EXPECT_TRUE(d->rbLeitor->isChecked());
        EXPECT_TRUE(d->ComPort3->connected());
        escaneia(box.boxNumber);
        leu = devtest::waitUntil([&] { return d->SpeedButton2->isEnabled(); });
        EXPECT_EQ(d->lblCaixa->text(), box.boxNumber);
        d->SpeedButton2->click();
    });
    tecla(Qt::Key_F10, Qt::AltModifier);
    EXPECT_TRUE(portaDaEstacaoFechada);
    EXPECT_TRUE(leu);
    EXPECT_EQ(scalar(QString("SELECT count(*) FROM kolva_pec.pesagem_desossa"
                             " WHERE id_pesagem_desossa = %1")
                         .arg(id))
                  .toInt(),
              0);
    EXPECT_TRUE(e.ComPortLeitor->connected()) << "the station reads again";
}

// "<F8> Configurar" (and F8) sets the dialog's own reader port up: a reader moved to another line
// is read there at once, and the station's reader is untouched.
TEST_F(ReversalDialogSerial, F8MovesTheDialogsReaderToAnotherPort)
{
    leitorSerial();
    const erp::Lot box = caixa();
    erp->weighing(ordem, produto, "20.000", box.id);
    TF_PesagemDesossaDetalhe &e = estacaoEm("L");
    const QString portaDaEstacao = e.ComPortLeitor->port();
    devtest::PtyPair outro(env.tempRoot(), QStringLiteral("outro"));
    ASSERT_TRUE(outro.start());

    bool visivel = false, leu = false;
    QString portaDepois;
    quandoModal([&](QWidget *w) {
        auto *d = qobject_cast<TF_PesagemDesossaDetalheEstorno *>(w);
        ASSERT_NE(d, nullptr) << w->objectName().toStdString();
        visivel = d->SpeedButton3->isVisible() && d->SpeedButton3->text() == "<F8> Configurar";
        quandoModal(
            [&](QWidget *configuracao) {
                EXPECT_EQ(configuracao->objectName(), "ReaderPortDialog");
                configuracao->findChild<QComboBox *>("cmbPorta")->setCurrentText(outro.end2());
                static_cast<QDialog *>(configuracao)->accept();
            },
            d);
        QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_F8);
        portaDepois = d->ComPort3->port();
        EXPECT_TRUE(d->ComPort3->connected());
        QFile linha(outro.end1());
        EXPECT_TRUE(linha.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        linha.write(box.boxNumber.toLatin1() + "\r");
        linha.close();
        leu = devtest::waitUntil([&] { return d->SpeedButton2->isEnabled(); });
        EXPECT_EQ(d->lblCaixa->text(), box.boxNumber);
        d->SpeedButton1->click();
    });
    tecla(Qt::Key_F10, Qt::AltModifier);
    EXPECT_TRUE(visivel);
    EXPECT_EQ(portaDepois, outro.end2());
    EXPECT_TRUE(leu) << "the code scanned on the new port is looked up";
    EXPECT_EQ(e.ComPortLeitor->port(), portaDaEstacao);
    EXPECT_TRUE(e.ComPortLeitor->connected());
}
