// The return screen opened from the station's "Retornar Matéria-Prima" on an operator's login:
// a typed box number is padded and read, a weight above what the box has left is refused with
// nothing written, the rest is recorded as a new lot; Ctrl+F2 reverses the newest return. In
// English the refusal reads in English, its weights in place.
#include "forms/TF_Mensagem.h"
#include "forms/TF_MensagemPadrao.h"
#include "shared/LanguageDispatcher.h"
#include "support/ModalHelpers.h"
#include "support/StationFixture.h"
#include "weighing/returns/TF_PesagemDesossaRetorno.h"
#include "weighing/returns/TF_PesagemDesossaRetornoEstorno.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace boardtest;
using namespace weighing;
using weighing::returns::TF_PesagemDesossaRetorno;
using weighing::returns::TF_PesagemDesossaRetornoEstorno;

namespace {

class ReturnScreen : public StationScreen
{
protected:
    void SetUp() override
    {
        StationScreen::SetUp();
        if (HasFatalFailure())
            return;
        linhaEOperador("M");
        const qint64 movimento = erp->movementType("RDS", "E");
        exec(QString("UPDATE kolva_pcp.linha_producao SET utiliza_retorno_materia_prima = 1,"
                     " tp_mov_entrada_retorno_des = %1 WHERE id_linha_producao = %2")
                 .arg(movimento)
                 .arg(linha));
        ordem = novaOrdem();
        erp::LotSpec spec;
        spec.boxNumber = QStringLiteral("R000000000000123");
        spec.weightKg = QStringLiteral("20.000");
        caixa = erp->lot(empresa, produto, spec);
        erp->weighing(ordem, produto, "20.000", caixa.id);
    }

    // The order's returns: "weight/lot weight", oldest first.
    QString retornos()
    {
        return scalar(QString("SELECT coalesce(string_agg(e.peso_retorno || '/' || l.peso, ','"
                              " ORDER BY e.id_entrada_desossa_retorno), '-')"
                              " FROM kolva_pec.entrada_desossa_retorno e"
                              " JOIN kolva_pcp.lote_entrada l"
                              "   ON l.id_lote_entrada = e.id_lote_entrada_retorno"
                              " WHERE e.id_ordem_producao = %1")
                          .arg(ordem))
            .toString();
    }

    // "E" stable, then the gross weight in grams in 7 digits.
    static devices::TParametrizacaoPeriferico formatoDaBalanca()
    {
        devices::TParametrizacaoPeriferico p;
        p.PosicoesInicioEstab = 1;
        p.CaracterEstab = QStringLiteral("E");
        p.PosicoesInicioPeso = 2;
        p.TamanhoString = 7;
        p.NumeroDecimais = 3;
        p.UtilizaEstabilizacaoBalanca = 1;
        return p;
    }

    static void respondePadrao(QString *texto, QWidget *anterior)
    {
        quandoModal(
            [texto](QWidget *w) {
                auto *m = qobject_cast<forms::TF_MensagemPadrao *>(w);
                ASSERT_NE(m, nullptr) << w->objectName().toStdString();
                *texto = m->lblMsg->text();
                m->btnOk->click();
            },
            anterior);
    }

    qint64 ordem = 0;
    erp::Lot caixa;
};

} // namespace

TEST_F(ReturnScreen, ATypedBoxIsReturnedWithinItsWeightAndReversedAtCtrlF2)
{
    abre(ordem);
    ASSERT_TRUE(estacao->btnRetornarMateriaPrima->isVisible());
    bool aberta = false;
    quandoModal([&](QWidget *w) {
        auto *t = qobject_cast<TF_PesagemDesossaRetorno *>(w);
        ASSERT_NE(t, nullptr) << w->objectName().toStdString();
        aberta = true;
        EXPECT_EQ(t->windowTitle(), "Pesagem Retorno de Matéria-Prima");
        EXPECT_EQ(t->lblPesagemDesativada->text(), "Pesagem Desativada");
        t->btnAbrirPesagem->click();
        EXPECT_EQ(t->btnAbrirPesagem->text(), "F1-E&ncerrar Pesagem");
        EXPECT_EQ(t->edtProduto->text(), QString::number(produto.code));
        EXPECT_TRUE(t->chkManual->isChecked()) << "a keyboard reader types";

        t->edtManualID->setText("123");
        t->edtManualIDExit();
        EXPECT_EQ(t->edtManualID->text(), "R000000000000123");
        EXPECT_EQ(t->txtPesoEtiqueta->text(), "20.000");

        t->balanca.configurar(formatoDaBalanca());
        t->edtTara->setText("1.000");
        t->chkPesagemAuto->setChecked(false);
        t->LeituraGenerica("E0021001"); // 20.001 kg net: one gram more than the box
        ASSERT_TRUE(t->btnConfirma->isEnabled());
        QString recusa;
        respondePadrao(&recusa, t);
        t->btnConfirma->click();
        // the message window shows the text trimmed
        EXPECT_EQ(recusa.toStdString(), "Atenção! O Peso da Etiqueta Lida: 20.000 é Menor que o "
                                        "Peso de Retorno: 20.001 !");
        EXPECT_EQ(retornos(), "-") << "nothing written";

        // The box is read again; the scale must show empty before the next weight counts.
        t->edtManualID->setText("R000000000000123");
        t->edtManualIDExit();
        t->LeituraGenerica("E0021000");
        EXPECT_FALSE(t->btnConfirma->isEnabled()) << "the last weight is still on the scale";
        t->LeituraGenerica("E0000000");
        t->LeituraGenerica("E0021000"); // exactly the 20.000 kg the box brought
        ASSERT_TRUE(t->btnConfirma->isEnabled());
        t->btnConfirma->click();
        EXPECT_EQ(retornos(), "20.000/20.000");
        EXPECT_TRUE(t->lblMensagem->text().startsWith(
            "Etiqueta : R000000000000123. Peso Liquido: 20.00, Gravada com Sucesso"))
            << t->lblMensagem->text().toStdString();

        // Ctrl+F2: the newest return is proposed and reversed.
        QString sucesso;
        quandoModal(
            [&](QWidget *d) {
                auto *e = qobject_cast<TF_PesagemDesossaRetornoEstorno *>(d);
                ASSERT_NE(e, nullptr) << d->objectName().toStdString();
                EXPECT_FALSE(e->rdbEntradaLeitor->isEnabled()) << "a keyboard reader";
                EXPECT_TRUE(e->rdbUltimaPesagem->isChecked());
                EXPECT_EQ(e->PESO_RETORNO->text(), "20.000");
                quandoModal(
                    [&](QWidget *m) {
                        auto *msg = qobject_cast<forms::TF_Mensagem *>(m);
                        ASSERT_NE(msg, nullptr) << m->objectName().toStdString();
                        sucesso = msg->Panel1->caption();
                        msg->SpeedButton1->click();
                    },
                    e);
                e->SpeedButton2->click();
            },
            t);
        t->FormKeyDown(Qt::Key_F2, Qt::ControlModifier);
        EXPECT_EQ(sucesso, "Estorno realizado com sucesso!");
        EXPECT_EQ(retornos(), "-");
        t->B_Sair->click();
    });
    estacao->btnRetornarMateriaPrima->click();
    EXPECT_TRUE(aberta);
    EXPECT_EQ(board->Q_PesagemDesossa.field("ID_ORDEM_PRODUCAO").asInteger(), ordem)
        << "the board's order stays where the station had it";
}

TEST_F(ReturnScreen, InEnglishTheRefusalReadsEnglishWithItsWeights)
{
    shared::LanguageDispatcher idioma; // back to Portuguese when it goes
    idioma.setActiveLanguage(3);
    abre(ordem);
    QString recusa;
    quandoModal([&](QWidget *w) {
        auto *t = qobject_cast<TF_PesagemDesossaRetorno *>(w);
        ASSERT_NE(t, nullptr) << w->objectName().toStdString();
        EXPECT_EQ(t->windowTitle(), "Raw Material Return Weighing");
        t->btnAbrirPesagem->click();
        EXPECT_EQ(t->btnAbrirPesagem->text(), "F1-Clos&e Weighing");
        t->edtManualID->setText("123");
        t->edtManualIDExit();
        t->balanca.configurar(formatoDaBalanca());
        t->edtTara->setText("1.000");
        t->chkPesagemAuto->setChecked(false);
        t->LeituraGenerica("E0021001"); // one gram more than the box
        ASSERT_TRUE(t->btnConfirma->isEnabled());
        respondePadrao(&recusa, t);
        t->btnConfirma->click();
        t->B_Sair->click();
    });
    estacao->btnRetornarMateriaPrima->click();
    EXPECT_EQ(recusa.toStdString(),
              "Attention! The weight of the label read: 20.000 is less than the return weight: "
              "20.001 !");
    EXPECT_EQ(retornos(), "-");
}
