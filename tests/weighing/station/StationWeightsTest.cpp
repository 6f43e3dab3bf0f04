// Weights the station can trust, on screen against the real server: the product checked when
// its field is left, its tares applied before the weight is taken and recorded with it, the
// tare display after a change of entry mode, manual entry (reaching it, typed weights recorded
// once, text that is no weight) and the busy guard.
#include "support/DeviceTestSupport.h"
#include "support/ModalHelpers.h"
#include "support/StationFixture.h"

#include "forms/TF_Mensagem.h"
#include "forms/TNumEdit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <optional>

using devtest::waitUntil;
using namespace boardtest;
using namespace weighing;

namespace {

class StationWeights : public StationScreen
{
protected:
    void TearDown() override
    {
        estacao.reset();
        sim.stop();
        StationScreen::TearDown();
    }

    // The station on a new leftover order (which takes any product; the family check has tests
    // of its own).
    TF_PesagemDesossaDetalhe &abreSobra(const std::optional<erp::Product> &materia = {})
    {
        const qint64 ordem = erp->order(empresa, tabela, materia.value_or(produto));
        exec(QString("UPDATE kolva_pcp.ordem_producao SET sobra = 1 WHERE id_ordem_producao = %1")
                 .arg(ordem));
        return abre(ordem);
    }
    // The operator types into the product field and leaves it with Tab.
    void digitaProduto(const QString &codigo)
    {
        estacao->Edit3->setFocus(Qt::OtherFocusReason);
        estacao->Edit3->selectAll();
        QTest::keyClicks(estacao->Edit3, codigo);
        tecla(Qt::Key_Tab);
    }
    // The same, answering the large message box it brings; returns its text.
    QString digitaProdutoRecusado(const QString &codigo)
    {
        QString texto = QStringLiteral("(no message)");
        respondeMensagemGrande(&texto);
        digitaProduto(codigo);
        waitUntil([&] { return texto != u"(no message)"; });
        return texto;
    }
    // The station's scale is the simulator on TCP, sending generic "<E|O><weight>" frames.
    void balancaTcp(const QStringList &argumentos = {})
    {
        erp->genericScaleFrames();
        ASSERT_TRUE(sim.start(QStringList{"--tcp", "0", "--interval", "30"} + argumentos));
        erp->scaleItem(estacaoBalanca, QStringLiteral("127.0.0.1"), sim.tcpPort());
    }
    void direitos(bool leitor)
    {
        exec(QString("UPDATE kolva_rh.funcionario SET permitir_pesagem_desossa_aut = 0,"
                     " pesagem_desossa_leitor = %1")
                 .arg(leitor ? 1 : 0));
    }
    // A product whose average suits a weighing of about 11 kg, with its own tares.
    erp::Product produtoComTaras(const QString &carretilha, const QString &balancim)
    {
        erp::ProductSpec spec;
        spec.averageKg = "11.000";
        const erp::Product p = erp->product(empresa, spec);
        exec(QString("UPDATE kolva_ven.produto SET tara_carretilha = %1, tara_balancim = %2"
                     " WHERE sequencial_produto = %3")
                 .arg(carretilha, balancim)
                 .arg(p.sequencial));
        return p;
    }
    QString pesagens()
    {
        return scalar("SELECT coalesce(string_agg(concat_ws('|', numero, peso, tara_carretilha,"
                      " tara_gancheira, tara_balancim), ' ' ORDER BY numero), '')"
                      " FROM kolva_pec.pesagem_desossa")
            .toString();
    }

    devtest::DeviceEnvironment env;
    devtest::SimulatorProcess sim;
};

} // namespace

// Leaving the product field checks the product against the order before any weight is taken:
// a refused one leaves the field empty and focused, with no description and F1 still off.
TEST_F(StationWeights, TheProductIsCheckedWhenItsFieldIsLeft)
{
    // With yield, the order's plan table belongs to family 7 "Traseiros".
    const auto familia = [this](bool comMateria) {
        exec("UPDATE kolva.config_kolva SET utiliza_rendimento = 1;"
             "INSERT INTO kolva_pcp.familia (id_familia, descricao) VALUES (7, 'Traseiros');");
        exec(QString("UPDATE kolva_pcp.tabela_pcp SET id_familia = 7 WHERE id_tabela_pcp = %1")
                 .arg(tabela));
        if (comMateria)
            exec(QString("INSERT INTO kolva_pcp.familia_materia_prima VALUES (7, %1)")
                     .arg(erp->product(empresa).material));
    };
    const QString nosso = QString::number(produto.code);
    struct Caso
    {
        const char *nome;
        std::function<void()> prepara;
        QString digitado;
        QString mensagem; // empty: accepted; "%1" the typed code, "%2" the plan table
    };
    const Caso casos[] = {
        {"a registered product", [] {}, nosso, QString()},
        {"an unknown code", [] {}, "987654", "Produto não Localizado!"},
        {"a code that is no number", [] {}, "12a", "Produto não Localizado!"},
        {"a product outside the order's family", [&] { familia(true); }, nosso,
         "O Produto %1 não está cadastrado como Matéria-Prima na OP %2! Verifique!"},
        {"a family without raw materials", [&] { familia(false); }, nosso,
         "Este Produto não pertence à Família Traseiros ou não é o produto selecionado na Ordem "
         "de Produção!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM kolva_rh.funcionario; DELETE FROM kolva_pcp.familia_materia_prima;"
             "UPDATE kolva.config_kolva SET utiliza_rendimento = 0;"
             "UPDATE kolva_pcp.tabela_pcp SET id_familia = NULL;"
             "DELETE FROM kolva_pcp.familia");
        linhaEOperador("B");
        c.prepara();
        TF_PesagemDesossaDetalhe &e = abre(novaOrdem());
        EXPECT_FALSE(e.SpeedButton10->isEnabled());
        if (c.mensagem.isEmpty()) {
            digitaProduto(c.digitado);
            EXPECT_EQ(e.Edit3->text(), c.digitado);
            EXPECT_EQ(e.Label13->text(), QString("Produto %1").arg(c.digitado));
            EXPECT_TRUE(e.SpeedButton10->isEnabled()) << "without yield the product opens F1";
        } else {
            EXPECT_EQ(digitaProdutoRecusado(c.digitado),
                      QString(c.mensagem)
                          .replace("%1", c.digitado)
                          .replace("%2", QString::number(tabela)));
            EXPECT_EQ(e.Edit3->text(), "");
            EXPECT_EQ(e.Label13->text(), "");
            EXPECT_EQ(e.focusWidget(), e.Edit3) << "the window's focus goes back to the product";
            EXPECT_FALSE(e.SpeedButton10->isEnabled());
        }
        EXPECT_EQ(pesagens(), "");
    }
}

// The product's tares are in the fields before the weight is taken, the net on screen is the
// net recorded, and the row's tares are the ones subtracted.
TEST_F(StationWeights, TheProductsTaresAreSubtractedAndRecorded)
{
    linhaEOperador("B");
    direitos(false);
    balancaTcp({"--weight", "0"});
    const erp::Product p = produtoComTaras("1.250", "0.400");
    TF_PesagemDesossaDetalhe &e = abreSobra(p);
    EXPECT_EQ(e.Label19->text(), "-3.300") << "the trolley's default before a product";
    digitaProduto(QString::number(p.code));
    EXPECT_EQ(e.NumEdit1->Value(), 1.25);
    EXPECT_EQ(e.Label19->text(), "-1.250");

    // The beam takes the product's beam tare on top of the trolley.
    e.chkBalancim->click();
    EXPECT_EQ(e.Label19->text(), "-1.650");
    e.chkBalancim->click();
    EXPECT_EQ(e.Label19->text(), "-1.250");

    tecla(Qt::Key_F1);
    ASSERT_TRUE(e.b_Liga->isChecked());
    sim.send("12.345 stable");
    ASSERT_TRUE(waitUntil([&] { return e.Edit2->text() == u"11.095"; }));
    EXPECT_EQ(e.Label22->text(), "11.095");
    tecla(Qt::Key_F5);
    EXPECT_EQ(pesagens(), "1|11.095|1.250|0.000|0.000");
}

// Ticking "Balancim" with a product that has a beam tare adds it and records it.
TEST_F(StationWeights, TheBeamTareOfTheProductIsRecorded)
{
    linhaEOperador("M");
    const erp::Product p = produtoComTaras("1.250", "0.400");
    TF_PesagemDesossaDetalhe &e = abreSobra(p);
    digitaProduto(QString::number(p.code));
    e.chkBalancim->click();
    ASSERT_TRUE(e.chkBalancim->isChecked());
    tecla(Qt::Key_F1);
    ASSERT_TRUE(e.Edit2->hasFocus());
    QTest::keyClicks(e.Edit2, "11");
    tecla(Qt::Key_F5);
    EXPECT_EQ(pesagens(), "1|11.000|1.250|0.000|0.400");
}

// After Manual and back to Balança the tare display still carries the trolley: the net is the
// gross less the tare the row records.
TEST_F(StationWeights, ChangingTheEntryModeKeepsTheTrolleyTareInTheNet)
{
    linhaEOperador("B");
    direitos(false);
    balancaTcp({"--weight", "0"});
    TF_PesagemDesossaDetalhe &e = abreSobra();
    exec(QString("UPDATE kolva_ven.produto SET peso_bruto = 7 WHERE sequencial_produto = %1")
             .arg(produto.sequencial));
    digitaProduto(QString::number(produto.code));
    e.grupoFormaEntrada->button(station::Manual)->click();
    e.grupoFormaEntrada->button(station::Balanca)->click();
    EXPECT_EQ(e.Label19->text(), "-3.300");
    tecla(Qt::Key_F1);
    sim.send("9.500 stable");
    ASSERT_TRUE(waitUntil([&] { return e.Edit2->text() == u"6.200"; }));
    tecla(Qt::Key_F5);
    EXPECT_EQ(pesagens(), "1|6.200|3.300|0.000|0.000");
}

// Leaving a tare field recomputes the net from the gross on the scale; moving the focus never
// switches the scale off.
TEST_F(StationWeights, LeavingATareFieldKeepsTheScaleReading)
{
    linhaEOperador("B");
    direitos(false);
    balancaTcp({"--weight", "103"});
    TF_PesagemDesossaDetalhe &e = abreSobra();
    digitaProduto(QString::number(produto.code));
    tecla(Qt::Key_F1);
    ASSERT_TRUE(waitUntil([&] { return e.Label8->text() == u"103.000"; }));
    e.NumEdit1->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(e.NumEdit1, "3.3");
    tecla(Qt::Key_Tab);
    EXPECT_TRUE(e.b_Liga->isChecked());
    EXPECT_EQ(e.Label8->text(), "103.000");
    EXPECT_EQ(e.Label22->text(), "99.700");
    e.Edit3->setFocus(Qt::MouseFocusReason);
    devtest::spin(100);
    EXPECT_TRUE(e.b_Liga->isChecked());
    EXPECT_EQ(e.Label22->text(), "99.700");
}

// Manual entry: F1 into it drops the hook rack as unticking it would; "Pesagem Manual" is
// offered in the scale modes to an operator allowed to read weights and works from the
// keyboard both ways; a typed weight is typed over, recorded once, and text that is no weight
// is refused.
TEST_F(StationWeights, ManualEntryRecordsEachTypedWeightOnce)
{
    linhaEOperador("M");
    TF_PesagemDesossaDetalhe &e = abreSobra();
    digitaProduto(QString::number(produto.code));
    // A hook rack of three pieces with its 2 kg tare, as the operator sets it.
    e.cbGancheira->setChecked(true);
    e.cbGancheiraClick();
    e.SpinGancheira->setValue(3);
    e.edtTaraGancheira->setValue(2.0);
    e.edtTaraGancheiraExit();
    EXPECT_EQ(e.Label19->text(), "-5.300");

    tecla(Qt::Key_F1);
    EXPECT_FALSE(e.cbGancheira->isChecked());
    EXPECT_EQ(e.SpinGancheira->value(), 1);
    EXPECT_EQ(e.Label19->text(), "-3.300") << "the hook rack's tare left the total";
    ASSERT_TRUE(e.Edit2->hasFocus());

    QTest::keyClicks(e.Edit2, "12");
    EXPECT_EQ(e.Edit2->text(), "12") << "what the field held is typed over";
    tecla(Qt::Key_F5);
    EXPECT_EQ(pesagens(), "1|12.000|3.300|0.000|0.000");
    EXPECT_EQ(e.Edit2->text(), "") << "the next weight is typed again";

    // F5 again on the empty field, or on text that is no weight: refused, nothing recorded.
    for (const QString &texto : {QString(), QString("abc"), QString("7,5x"), QString("0")}) {
        SCOPED_TRACE(texto.toStdString());
        e.Edit2->setText(texto);
        QString mensagem;
        respondeMensagemGrande(&mensagem);
        e.B_Confirma->click();
        EXPECT_EQ(mensagem, "Peso Zerado(0)!\rPeso Inválido!!");
    }
    EXPECT_EQ(pesagens(), "1|12.000|3.300|0.000|0.000");
}

TEST_F(StationWeights, ManualWeighingIsOfferedInTheScaleModesAndWorksFromTheKeyboard)
{
    linhaEOperador("B");
    direitos(true);
    balancaTcp({"--weight", "9"});
    TF_PesagemDesossaDetalhe &e = abreSobra();
    EXPECT_TRUE(e.ChkPesagemManual->isVisibleTo(&e));
    digitaProduto(QString::number(produto.code));
    tecla(Qt::Key_F1);
    ASSERT_TRUE(waitUntil([&] { return e.Label8->text() == u"9.000"; }));

    e.ChkPesagemManual->setFocus(Qt::TabFocusReason);
    tecla(Qt::Key_Space);
    EXPECT_TRUE(e.ChkPesagemManual->isChecked());
    EXPECT_FALSE(e.b_Liga->isChecked());
    EXPECT_FALSE(e.Panel9->isVisibleTo(&e));
    EXPECT_FALSE(e.Edit2->isReadOnly());
    EXPECT_TRUE(e.ChkPesagemManual->isVisibleTo(&e)) << "it can be unticked again";

    e.ChkPesagemManual->setFocus(Qt::TabFocusReason);
    tecla(Qt::Key_Space);
    EXPECT_FALSE(e.ChkPesagemManual->isChecked());
    EXPECT_TRUE(e.b_Liga->isChecked());
    EXPECT_TRUE(e.Panel9->isVisibleTo(&e));
    EXPECT_TRUE(e.Edit2->isReadOnly());

    // The reader mode reads weights from labels: no manual weighing there.
    e.grupoFormaEntrada->button(station::Leitor)->click();
    EXPECT_FALSE(e.ChkPesagemManual->isVisibleTo(&e));
    e.grupoFormaEntrada->button(station::Balanca)->click();
    EXPECT_TRUE(e.ChkPesagemManual->isVisibleTo(&e));

    // An operator without the right never sees it.
    exec("UPDATE kolva_rh.funcionario SET pesagem_desossa_leitor = 0");
    TF_PesagemDesossaDetalhe &outra = abreSobra();
    EXPECT_FALSE(outra.ChkPesagemManual->isVisibleTo(&outra));
}

// A piece count beyond the manual maximum is refused: nothing is written, not one row per piece.
TEST_F(StationWeights, AManualPieceCountAboveTheMaximumIsRefused)
{
    linhaEOperador("M");
    TF_PesagemDesossaDetalhe &e = abreSobra();
    digitaProduto(QString::number(produto.code));
    tecla(Qt::Key_F1);
    e.Edit2->setText("20");
    e.nEdtQtdManual->setValue(5e9);
    QString mensagem;
    respondeMensagemGrande(&mensagem);
    e.B_Confirma->click();
    EXPECT_EQ(mensagem, "Quantidade de peças inválida! Informe de 1 a 999 peças.");
    EXPECT_EQ(pesagens(), "");
}

// While a confirmation runs (here: its message is on screen), a stable weight or F5 does not
// start another one: it is refused on screen and nothing more is recorded.
TEST_F(StationWeights, NothingStartsAConfirmationWhileOneRuns)
{
    linhaEOperador("M");
    TF_PesagemDesossaDetalhe &e = abreSobra();
    digitaProduto(QString::number(produto.code));
    tecla(Qt::Key_F1);
    e.Edit2->setText("abc");
    QString dentro;
    quandoModal([&](QWidget *w) {
        // The refusal's message is up: the confirmation is still running.
        e.Edit2->setText("12");
        e.confirmar(e.B_Confirma);
        dentro = e.lblOcupada->isVisibleTo(&e) ? e.lblOcupada->text() : QString();
        qobject_cast<forms::TF_Mensagem *>(w)->SpeedButton1->click();
    });
    e.B_Confirma->click();
    EXPECT_EQ(dentro, "Aguarde: a confirmação anterior ainda está em andamento.");
    EXPECT_EQ(pesagens(), "");
    EXPECT_FALSE(e.ocupacao.busy());
}

// An empty product field is the station's own refusal, never a database error (an empty text
// bound where a number is expected counts as no value).
TEST_F(StationWeights, AnEmptyProductFieldIsRefusedByTheStation)
{
    linhaEOperador("M");
    TF_PesagemDesossaDetalhe &e = abreSobra();
    e.SpeedButton10->setEnabled(true);
    tecla(Qt::Key_F1);
    e.Edit2->setText("12");
    QString mensagem;
    respondeMensagemGrande(&mensagem);
    e.B_Confirma->click();
    EXPECT_EQ(mensagem, "É necessário informar o produto!");
    EXPECT_EQ(pesagens(), "");
}

// With automatic weighing, a refused confirmation is not repeated by every stable frame of the
// same weight: the offer comes back once the weight changes.
TEST_F(StationWeights, ARefusedScaleWeightIsNotConfirmedAgainUntilItChanges)
{
    linhaEOperador("B");
    exec("UPDATE kolva_rh.funcionario SET permitir_pesagem_desossa_aut = 1");
    balancaTcp({"--weight", "10"});
    TF_PesagemDesossaDetalhe &e = abreSobra();
    ASSERT_TRUE(e.CheckBox1->isChecked());
    e.SpeedButton10->setEnabled(true); // no product: each confirmation is refused
    QString primeira;
    respondeMensagemGrande(&primeira);
    tecla(Qt::Key_F1);
    ASSERT_TRUE(waitUntil([&] { return !primeira.isEmpty(); }));
    EXPECT_EQ(primeira, "É necessário informar o produto!");

    devtest::spin(400); // a dozen more stable frames of the same weight
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no second refusal";

    QString segunda;
    respondeMensagemGrande(&segunda);
    sim.send("12 stable");
    ASSERT_TRUE(waitUntil([&] { return !segunda.isEmpty(); }));
    EXPECT_EQ(segunda, "É necessário informar o produto!");
    EXPECT_EQ(pesagens(), "");
}
