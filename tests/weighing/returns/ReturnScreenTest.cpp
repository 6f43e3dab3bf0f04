// The return screen opened from the station's "Retornar Matéria-Prima" on an operator's login:
// a typed box number is padded and read, a weight above what the box has left is refused with
// nothing written, the rest is recorded as a new lot whose label reaches the printer once the
// return is committed (never when the commit fails); Ctrl+F2 reverses the newest return, and F10
// prints a second copy for a supervisor whose employee record allows it. In English the refusal
// reads in English, its weights in place.
#include "forms/TF_Mensagem.h"
#include "labels/secondcopy/TF_Impressao2Via.h"
#include "shared/LanguageDispatcher.h"
#include "support/DeviceTestSupport.h"
#include "weighing/release/TF_VerificaSenha.h"
#include "weighing/returns/ReturnScreenFixture.h"
#include "weighing/returns/TF_PesagemDesossaRetornoEstorno.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace boardtest;
using namespace returntest;
using namespace weighing;
using weighing::returns::TF_PesagemDesossaRetornoEstorno;

namespace {

// The box read and a stable gross weight (grams) offered with no tare.
void pesa(TF_PesagemDesossaRetorno *t, const QString &quadro)
{
    t->btnAbrirPesagem->click();
    t->edtManualID->setText("123");
    t->edtManualIDExit();
    t->balanca.configurar(devtest::balancaGenerica());
    t->edtTara->setText("0.000");
    t->chkPesagemAuto->setChecked(false);
    t->LeituraGenerica(quadro);
}

} // namespace

TEST_F(ReturnScreen, ATypedBoxIsReturnedWithinItsWeightAndReversedAtCtrlF2)
{
    naTelaDeRetorno([&](TF_PesagemDesossaRetorno *t) {
        ASSERT_TRUE(estacao->btnRetornarMateriaPrima->isVisible());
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

        t->balanca.configurar(devtest::balancaGenerica());
        t->edtTara->setText("1.000");
        t->chkPesagemAuto->setChecked(false);
        t->LeituraGenerica("E0021001"); // 20.001 kg net: one gram more than the box
        ASSERT_TRUE(t->btnConfirma->isEnabled());
        QString recusa;
        respondePadrao(&recusa);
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
        EXPECT_EQ(t->lblMensagem->text(),
                  "Etiqueta : R000000000000123. Peso Liquido: 20.00, Gravada com Sucesso");
        esperaEtiquetas();
        const QStringList lote = novoLote().split('|');
        ASSERT_EQ(lote.size(), 2);
        EXPECT_EQ(capture.labels(1), QList<QByteArray>{etiqueta(lote[1], "20.000")});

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
    });
    EXPECT_EQ(board->Q_PesagemDesossa.field("ID_ORDEM_PRODUCAO").asInteger(), ordem)
        << "the board's order stays where the station had it";
}

TEST_F(ReturnScreen, AReturnWhoseCommitFailsPrintsNoLabel)
{
    // The server refuses the return only when it commits (a deferred check of the plant's).
    exec("CREATE FUNCTION public.retorno_recusado() RETURNS trigger LANGUAGE plpgsql AS"
         " $$BEGIN RAISE EXCEPTION 'Estoque fechado para retornos'; END$$;"
         " CREATE CONSTRAINT TRIGGER retorno_recusado AFTER INSERT"
         " ON kolva_pec.entrada_desossa_retorno DEFERRABLE INITIALLY DEFERRED"
         " FOR EACH ROW EXECUTE FUNCTION public.retorno_recusado()");
    const QString lotes = "SELECT count(*) FROM kolva_pcp.lote_entrada";
    const qint64 antes = scalar(lotes).toLongLong();
    QString erro;
    naTelaDeRetorno([&](TF_PesagemDesossaRetorno *t) {
        pesa(t, "E0005000");
        ASSERT_TRUE(t->btnConfirma->isEnabled());
        respondePadrao(&erro);
        t->btnConfirma->click();
        EXPECT_EQ(t->lblMensagem->text(), "") << "nothing was recorded";
    });
    esperaEtiquetas();
    EXPECT_TRUE(erro.contains("Estoque fechado para retornos")) << erro.toStdString();
    EXPECT_EQ(retornos(), "-");
    EXPECT_EQ(scalar(lotes).toLongLong(), antes);
    EXPECT_TRUE(capture.labels(0).isEmpty());
}

TEST_F(ReturnScreen, F10PrintsASecondCopyOnlyForASupervisorWithThePermission)
{
    exec(QString("INSERT INTO kolva_rh.funcionario (id_funcionario, nome, username,"
                 " permite_impressao_2_via) VALUES (2, 'Supervisor', '%1', 0);"
                 " INSERT INTO kolva_pcp.motivo_segunda_via VALUES (3, 'Etiqueta rasgada')")
             .arg(supervisor));
    // The supervisor's login at F10; `depois` arms what follows it.
    const auto login = [this](const std::function<void()> &depois) {
        quando<TF_VerificaSenha>([=, this](TF_VerificaSenha *l) {
            l->Usuario->setText(supervisor);
            l->Senha->setText(senhaSupervisor);
            depois();
            l->SpeedButton2->click();
        });
    };
    QString recusa;
    QStringList lote;
    naTelaDeRetorno([&](TF_PesagemDesossaRetorno *t) {
        pesa(t, "E0005000");
        t->btnConfirma->click();
        esperaEtiquetas();
        lote = novoLote().split('|');
        ASSERT_EQ(lote.size(), 2);

        login([&] { respondePadrao(&recusa); });
        t->FormKeyDown(Qt::Key_F10, Qt::NoModifier);
        esperaEtiquetas();
        EXPECT_EQ(recusa, "Usuário sem permissão para emitir segunda via de etiqueta! Verifique "
                          "as permissões no cadastro de funcionário!");
        EXPECT_EQ(capture.labels(0).size(), 1) << "no copy without the permission";
        EXPECT_EQ(scalar("SELECT count(*) FROM kolva_pcp.segunda_via").toInt(), 0);

        exec("UPDATE kolva_rh.funcionario SET permite_impressao_2_via = 1"
             " WHERE id_funcionario = 2");
        login([] {
            quando<labels::TF_Impressao2Via>([](labels::TF_Impressao2Via *d) {
                d->edtMotivo->setText("3");
                d->SpeedButton2->click();
            });
        });
        t->FormKeyDown(Qt::Key_F10, Qt::NoModifier);
        esperaEtiquetas();
    });
    ASSERT_EQ(lote.size(), 2);
    // The copy prints after its mark: the layout reads the lot as a second copy.
    EXPECT_EQ(capture.labels(2), (QList<QByteArray>{etiqueta(lote[1], "5.000"),
                                                    etiqueta(lote[1], "5.000", "2a VIA")}));
    EXPECT_EQ(
        scalar("SELECT segunda_via FROM kolva_pcp.lote_entrada WHERE id_lote_entrada = " + lote[0])
            .toInt(),
        1);
    EXPECT_EQ(scalar("SELECT string_agg(id_lote_entrada || '|' || id_motivo_segunda_via || '|' ||"
                     " estacao, ',') FROM kolva_pcp.segunda_via")
                  .toString(),
              lote[0] + "|3|ESTACAO-TESTE1");
}

TEST_F(ReturnScreen, InEnglishTheRefusalReadsEnglishWithItsWeights)
{
    shared::LanguageDispatcher idioma; // back to Portuguese when it goes
    idioma.setActiveLanguage(3);
    QString recusa;
    naTelaDeRetorno([&](TF_PesagemDesossaRetorno *t) {
        EXPECT_EQ(t->windowTitle(), "Raw Material Return Weighing");
        t->btnAbrirPesagem->click();
        EXPECT_EQ(t->btnAbrirPesagem->text(), "F1-Clos&e Weighing");
        leCaixa(t, "123");
        t->balanca.configurar(devtest::balancaGenerica());
        t->edtTara->setText("1.000");
        t->chkPesagemAuto->setChecked(false);
        t->LeituraGenerica("E0021001"); // one gram more than the box
        ASSERT_TRUE(t->btnConfirma->isEnabled());
        respondePadrao(&recusa);
        t->btnConfirma->click();
    });
    EXPECT_EQ(recusa.toStdString(),
              "Attention! The weight of the label read: 20.000 is less than the return weight: "
              "20.001 !");
    EXPECT_EQ(retornos(), "-");
}
