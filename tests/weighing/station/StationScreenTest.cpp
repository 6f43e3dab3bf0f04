// The weighing station on screen (offscreen) against the real server, opened from a real board:
// the entry mode, F1 in each mode, the function keys, piece numbers, F10, the totals of an
// internal order, the tares, and weight texts under a Portuguese locale.
#include "db/Value.h"
#include "forms/FormParts.h"
#include "forms/TF_Mensagem.h"
#include "forms/TNumEdit.h"
#include "shared/Guard.h"
#include "support/ModalHelpers.h"
#include "support/StationFixture.h"
#include "weighing/board/TF_PesagemDesossa.h"
#include "weighing/state/StationTares.h"
#include "weighing/station/StationRules.h"
#include "weighing/station/TF_PesagemDesossaDetalhe.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <clocale>
#include <functional>

using namespace boardtest;
using namespace weighing;

// Runs the whole opening of the station once per case, because the entry mode is settled while the
// station opens: the line default, the operator's rights and the order's date must all be in place
// before abre.
TEST_F(StationScreen, EntryModeFromLineDefaultSlaughterDateAndRights)
{
    struct Caso
    {
        const char *padrao;
        bool dataAbate, direitos;
        int esperado;
    };
    // A slaughter date alone does not select mode 2: the dated "A" line still gives 3, even
    // without rights. An empty default gives 0, the same mode that "M" falls back to when the
    // rights are missing.
    const Caso casos[] = {
        {"M", true, true, 2},   // a dated order is read from labels, not typed
        {"M", false, true, 1},  // Manual with both rights
        {"M", false, false, 0}, // Manual without the rights falls back to the scale
        {"A", true, false, 3},  {"", false, false, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.padrao) + (c.dataAbate ? " dated" : "") +
                     (c.direitos ? " rights" : ""));
        // Clears the employees left by the previous case, so that the operator linhaEOperador sets
        // up carries only this case's rights.
        exec("DELETE FROM kolva_rh.funcionario");
        linhaEOperador(c.padrao, c.direitos);
        erp::OrderSpec spec;
        if (c.dataAbate)
            spec.slaughterDate = QDate::currentDate().addDays(-1);
        TF_PesagemDesossaDetalhe &e = abre(novaOrdem(spec));
        EXPECT_EQ(e.estado.formaEntrada, c.esperado);
        // The radio buttons' ids in the group are the mode numbers themselves, so a new mode needs
        // a button with the same id.
        EXPECT_TRUE(e.grupoFormaEntrada->button(c.esperado)->isChecked());
        // The manual choice depends on the rights alone: it stays enabled for the dated "M" order
        // that opened in mode 2, and is disabled for "A" without rights.
        EXPECT_EQ(e.rbManual->isEnabled(), c.direitos);
        EXPECT_EQ(e.windowTitle(), "Detalhes Entrada Produção");
        // The station goes before the board it was opened from, and both go before the next case
        // opens its own.
        estacao.reset();
        board.reset();
    }
}

TEST_F(StationScreen, TheBoardOpensTheStationModallyAndDestroysItOnClose)
{
    linhaEOperador("B");
    const qint64 ordem = novaOrdem();
    board = std::make_unique<TF_PesagemDesossa>(db());
    board->show();
    QApplication::processEvents();
    // QPointer turns null when the widget is destroyed, which lets the test tell a station that
    // was deleted from one that was only hidden.
    QPointer<QWidget> aberta;
    QString titulo;
    // Must be set up before b_detalheClick: the modal station holds that call until it closes, so
    // the checks and the close have to run from inside this callback.
    quandoModal([&](QWidget *w) {
        aberta = w;
        titulo = w->windowTitle();
        EXPECT_EQ(qobject_cast<TF_PesagemDesossaDetalhe *>(w)->Edit1->text(), "1");
        w->close();
    });
    board->b_detalheClick();
    EXPECT_EQ(titulo, "Detalhes Entrada Produção");
    EXPECT_TRUE(aberta.isNull()) << "the station is destroyed when it closes";
    // After the station closes, the board's query is still positioned on the order that was
    // opened.
    EXPECT_EQ(board->Q_PesagemDesossa.field("ID_ORDEM_PRODUCAO").asInteger(), ordem);
}

TEST_F(StationScreen, F1OpensOnTheScaleStartsManualEntryOrOnlyCloses)
{
    // Mode 0: the scale switches on and the caption turns to closing.
    linhaEOperador("B");
    TF_PesagemDesossaDetalhe &balanca = abre(novaOrdem());
    EXPECT_FALSE(balanca.SpeedButton10->isEnabled()) << "F1 waits for a lot or a label";
    // Enabled by hand, since no lot or label is read here and the test is only about what F1 does
    // afterwards. The other two modes below do the same.
    balanca.SpeedButton10->setEnabled(true);
    tecla(Qt::Key_F1);
    EXPECT_TRUE(balanca.b_Liga->isChecked());
    EXPECT_EQ(balanca.SpeedButton10->text(), "F1-E&ncerrar");
    EXPECT_TRUE(balanca.estado.Pesando);
    tecla(Qt::Key_F1);
    EXPECT_FALSE(balanca.b_Liga->isChecked());
    EXPECT_FALSE(balanca.estado.Pesando);

    // Mode 1: manual entry, never the scale.
    exec("UPDATE kolva_pcp.linha_producao SET forma_entrada_padrao = 'M'");
    // The new default has to be stored before this opening. The station opened above keeps the
    // mode it started with.
    TF_PesagemDesossaDetalhe &manual = abre(novaOrdem());
    // An ASSERT, because the F1 checks below mean nothing if the station came up in another mode.
    ASSERT_EQ(manual.estado.formaEntrada, 1);
    manual.SpeedButton10->setEnabled(true);
    tecla(Qt::Key_F1);
    EXPECT_FALSE(manual.b_Liga->isChecked());
    EXPECT_FALSE(manual.Edit2->isReadOnly());
    EXPECT_TRUE(manual.B_Confirma->isEnabled());
    EXPECT_FALSE(manual.SpeedButton10->isEnabled());

    // Mode 2: F1 closes and does nothing else.
    exec("UPDATE kolva_pcp.linha_producao SET forma_entrada_padrao = 'L'");
    // The state expected after F1 is the one a station has before it: caption still on opening,
    // weight field read-only, confirm disabled and the F1 button still enabled.
    TF_PesagemDesossaDetalhe &leitor = abre(novaOrdem());
    ASSERT_EQ(leitor.estado.formaEntrada, 2);
    leitor.SpeedButton10->setEnabled(true);
    tecla(Qt::Key_F1);
    EXPECT_FALSE(leitor.b_Liga->isChecked());
    EXPECT_EQ(leitor.SpeedButton10->text(), "F1-&Abrir");
    EXPECT_TRUE(leitor.Edit2->isReadOnly());
    EXPECT_FALSE(leitor.B_Confirma->isEnabled());
    EXPECT_TRUE(leitor.SpeedButton10->isEnabled());
}

TEST_F(StationScreen, F1OnAClosedRawMaterialLotBlocksTheScreen)
{
    linhaEOperador("B");
    erp::OrderSpec spec;
    spec.situacao = "A";
    TF_PesagemDesossaDetalhe &e = abre(novaOrdem(spec));
    e.SpeedButton10->setEnabled(true);
    QString aviso;
    // The answer is arranged before the click, because the message would otherwise wait for an
    // operator; its text is kept in aviso for the check.
    respondeMensagem(&aviso);
    e.SpeedButton10->click();
    EXPECT_EQ(aviso, weighing::station::kMsgLoteEncerrado);
    EXPECT_FALSE(e.b_Liga->isChecked());
    // Either way of blocking the field is accepted, disabled or read-only; the check fails only if
    // the operator could still type in it.
    EXPECT_FALSE(e.Edit3->isEnabled() && !e.Edit3->isReadOnly());
    EXPECT_FALSE(e.SpeedButton9->isEnabled());
    EXPECT_TRUE(e.B_Sair->isEnabled());
}

TEST_F(StationScreen, FunctionKeysWithAndWithoutModifiers)
{
    linhaEOperador("B");
    TF_PesagemDesossaDetalhe &e = abre(novaOrdem());
    // A disabled widget cannot take the focus in Qt, so without this Ctrl+F2 would have nowhere to
    // go.
    e.Edit4->setEnabled(true);
    // Brings back a known state before a key: scale on and focus on a combo that none of the
    // tested keys targets. Any change seen afterwards is then due to that key and not to the one
    // before.
    const auto ligada = [&] {
        e.b_Liga->setChecked(true);
        e.DBLookupComboBox3->setFocus();
    };

    ligada();
    tecla(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(e.focusWidget(), e.Edit4) << "Ctrl+F2 focuses the lot";
    EXPECT_TRUE(e.b_Liga->isChecked()) << "and leaves the scale alone";

    ligada();
    tecla(Qt::Key_F2, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(e.focusWidget(), e.Edit3) << "Ctrl+Alt+F2 acts as F2";
    EXPECT_FALSE(e.b_Liga->isChecked());

    // Ctrl changes the target of F3 as well: with it the focus goes to Edit3, without it to
    // DBLookupComboBox1.
    ligada();
    tecla(Qt::Key_F3, Qt::ControlModifier);
    EXPECT_EQ(e.focusWidget(), e.Edit3);

    ligada();
    tecla(Qt::Key_F3);
    EXPECT_EQ(e.focusWidget(), e.DBLookupComboBox1);
    EXPECT_FALSE(e.b_Liga->isChecked());

    ligada();
    tecla(Qt::Key_F7);
    EXPECT_EQ(e.focusWidget(), e.Edit2);
    EXPECT_TRUE(e.b_Liga->isChecked()) << "F7 does not touch the scale";

    tecla(Qt::Key_F12);
    EXPECT_TRUE(e.CheckBox2->isChecked());
    EXPECT_TRUE(e.Edit6->isEnabled());
    // Some text is needed here, so that Shift+F12 can be seen to empty the field and not just
    // disable it.
    e.Edit6->setText("123");
    tecla(Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_FALSE(e.CheckBox2->isChecked());
    EXPECT_FALSE(e.Edit6->isEnabled());
    EXPECT_TRUE(e.Edit6->text().isEmpty());
}

TEST_F(StationScreen, NoKeyWhileTheRawMaterialLotIsClosed)
{
    linhaEOperador("B");
    erp::OrderSpec spec;
    spec.situacao = "A";
    TF_PesagemDesossaDetalhe &e = abre(novaOrdem(spec));
    // Starts from the state these keys would disturb: on an open lot F2 and F3 move the focus and
    // switch the scale off, and F12 ticks CheckBox2. Finding all three unchanged shows the keys
    // were ignored.
    e.b_Liga->setChecked(true);
    e.DBLookupComboBox3->setFocus();
    for (int key : {int(Qt::Key_F2), int(Qt::Key_F3), int(Qt::Key_F8), int(Qt::Key_F12)})
        tecla(key);
    EXPECT_TRUE(e.b_Liga->isChecked());
    EXPECT_EQ(e.focusWidget(), e.DBLookupComboBox3);
    EXPECT_FALSE(e.CheckBox2->isChecked());
}

TEST_F(StationScreen, PieceNumberAndF10FollowTheOrdersWeighings)
{
    linhaEOperador("B");
    const qint64 vazia = novaOrdem();
    TF_PesagemDesossaDetalhe &e = abre(vazia);
    EXPECT_EQ(e.Edit1->text(), "1");
    EXPECT_FALSE(e.SpeedButton11->isEnabled());
    // The weighings are added behind the open screen, which still shows number 1 and a disabled
    // F10 button until it is refreshed below.
    for (int i = 1; i <= 6; ++i)
        erp->weighing(vazia, produto, "10.000");
    // Number 7 recorded by another station.
    exec(QString("INSERT INTO kolva_pec.pesagem_desossa (numero, peso, id_ordem_producao,"
                 " sequencial_produto, nome_terminal) VALUES (7, 12.5, %1, %2, 'OUTRA')")
             .arg(vazia)
             .arg(produto.sequencial));
    // Rereads the number from the server, then LimpaDados resets the entry fields. Six pieces here
    // plus number 7 from the other terminal make the next one 8.
    e.AtualizaNumeroCarcaca();
    e.LimpaDados();
    EXPECT_EQ(e.Edit1->text(), "8");
    EXPECT_TRUE(e.SpeedButton11->isEnabled());
    EXPECT_EQ(e.DBGrid1->model()->rowCount(), 7);
    // The newest piece is on the first row, with its number padded to four digits in column 2 and
    // its weight to three decimals in column 3, so 12.5 reads 12.500.
    EXPECT_EQ(e.DBGrid1->model()->index(0, 2).data().toString(), "0007");
    EXPECT_EQ(e.DBGrid1->model()->index(0, 3).data().toString(), "12.500");
}

TEST_F(StationScreen, InternalOrderHidesOrderAndDayTotals)
{
    linhaEOperador("B");
    const qint64 ordem = novaOrdem();
    erp->weighing(ordem, produto, "4.000");
    {
        // The reference lives in its own block because the resets below destroy this station; the
        // second opening binds a new one.
        TF_PesagemDesossaDetalhe &e = abre(ordem);
        // isVisibleTo asks whether the panel would show together with the station, so the result
        // does not depend on the window itself being on screen.
        EXPECT_TRUE(e.totalOP.painel->isVisibleTo(&e));
        EXPECT_TRUE(e.totalDia.painel->isVisibleTo(&e));
        EXPECT_EQ(e.totalProduto.kgRegistrado->text(), "KG");
        EXPECT_EQ(e.totalOP.qtdeRegistrada->text(), "0001");
        EXPECT_EQ(e.totalOP.pesoRegistrado->text(), "4.000");
    }
    estacao.reset();
    board.reset();
    // The same order is reopened after only its table's origin changes, so every difference from
    // the first opening comes from "I".
    exec(QString("UPDATE kolva_pcp.tabela_pcp SET origem = 'I' WHERE id_tabela_pcp = %1")
             .arg(tabela));
    TF_PesagemDesossaDetalhe &e = abre(ordem);
    EXPECT_FALSE(e.totalOP.painel->isVisibleTo(&e));
    EXPECT_FALSE(e.totalDia.painel->isVisibleTo(&e));
    EXPECT_FALSE(e.totalProduto.qtdeRegistrada->isVisibleTo(&e));
    EXPECT_EQ(e.totalProduto.kgRegistrado->text(), "UN");
    EXPECT_FALSE(e.pnlDadosEspecie->isVisibleTo(&e));
}

// One tare case: what is set up on the open station, the texts expected, and the message.
struct CasoTara
{
    const char *nome;
    // Runs on a freshly opened station and does the operator's part: fills in fields and calls the
    // handlers.
    std::function<void(TF_PesagemDesossaDetalhe &)> acao;
    std::vector<std::pair<const char *, const char *>> textos; // objectName → text
    // Null means that no message is awaited and the error flag is not looked at.
    const char *mensagem = nullptr;
};

class StationTares : public StationScreen
{
protected:
    // Opens a new station, runs the case's action, then checks the message and finally the widgets
    // by object name. How a text is compared depends on the widget's type.
    void roda(const CasoTara &c)
    {
        SCOPED_TRACE(c.nome);
        linhaEOperador("B");
        TF_PesagemDesossaDetalhe &e = abre(novaOrdem());
        QString mensagem;
        // Set up before the action, since the message appears while the action is still running.
        if (c.mensagem)
            respondeMensagemGrande(&mensagem);
        c.acao(e);
        if (c.mensagem) {
            EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem));
            // A refused tare must also raise v_erro. The balancim case is exempt and is recognised
            // by that word in its name, so renaming a case can change what is checked.
            EXPECT_TRUE(e.estado.v_erro || QString::fromUtf8(c.nome).contains("balancim"));
        }
        for (const auto &[nome, texto] : c.textos) {
            QObject *w = e.findChild<QObject *>(nome);
            ASSERT_NE(w, nullptr) << nome;
            if (auto *l = qobject_cast<QLabel *>(w)) {
                EXPECT_EQ(l->text(), texto) << nome;
            } else if (auto *n = qobject_cast<forms::TNumEdit *>(w)) {
                // Number fields are compared in whole grams, so "0.0" and "0.000" are equal and
                // 3.3 is checked as 3300, free of rounding and of the number of decimals shown.
                qint64 campo = 0, esperado = 0;
                EXPECT_TRUE(db::parseGrams(n->decimalText(), &campo)) << nome;
                EXPECT_TRUE(db::parseGrams(QString(texto), &esperado)) << nome;
                EXPECT_EQ(campo, esperado) << nome << " " << n->decimalText().toStdString();
            } else if (auto *s = qobject_cast<QSpinBox *>(w)) {
                EXPECT_EQ(QString::number(s->value()), texto) << nome;
            } else if (auto *b = qobject_cast<QCheckBox *>(w)) {
                EXPECT_EQ(b->isChecked() ? "1" : "0", QString(texto)) << nome;
            }
        }
    }
    // Makes a product that needs an industrial container, with 0.75 kg per rod, and one container
    // of 12.5 kg. The container's id is fixed at 1, so the table must be emptied before this is
    // called again.
    erp::Product recipiente()
    {
        const erp::Product p = erp->product(empresa);
        exec(QString("UPDATE kolva_ven.produto SET utiliza_recipiente_industrial = 1,"
                     " tara_vara = 0.75 WHERE sequencial_produto = %1;"
                     "INSERT INTO kolva_pcp.recipiente_industrial (id_recipiente_industrial,"
                     " codigo, descricao, peso) VALUES (1, 1, 'Carrinho', 12.5)")
                 .arg(p.sequencial));
        return p;
    }
};

TEST_F(StationTares, Cases)
{
    const CasoTara casos[] = {
        {"trolley on a 103 kg gross",
         [](TF_PesagemDesossaDetalhe &e) {
             // The gross weight is written straight into its label in place of a scale reading.
             // Net is 103.000 - 3.300 = 99.700, and the tare is shown with a minus sign.
             e.Label8->setText("103.000");
             e.NumEdit1->setValue(3.3);
             e.NumEdit1Exit();
         },
         {{"Label19", "-3.300"}, {"Label22", "99.700"}}},
        {"container with four rods",
         [this](TF_PesagemDesossaDetalhe &e) {
             const erp::Product p = recipiente();
             e.Edit3->setText(QString::number(p.code));
             e.habilitaPaineisTara(e.Edit3->text());
             // Four rods at 0.75 kg make 3.000, and with the 12.500 container the total tare is
             // 15.500. The trolley and hook-rack tares are expected at zero beside it.
             e.edtVaras->setValue(4);
             e.setTaraRecipiente();
         },
         {{"lblTaraCarrinho", "12.500"},
          {"lblTaraVara", "3.000"},
          {"lblTaraTotalRecipiente", "15.500"},
          {"Label19", "-15.500"},
          {"NumEdit1", "0.0"},
          {"edtTaraGancheira", "0.0"}}},
        {"unchecking the hook rack",
         [](TF_PesagemDesossaDetalhe &e) {
             e.cbGancheira->click();
             // A failed ASSERT leaves only this lambda; roda still goes on to compare the texts.
             ASSERT_TRUE(e.cbGancheira->isChecked());
             // Values other than the defaults, so that the second click is seen to put the count
             // back to 1 and the tare to zero.
             e.SpinGancheira->setValue(5);
             e.edtTaraGancheira->setValue(2.5);
             e.cbGancheira->click();
         },
         {{"cbGancheira", "0"}, {"SpinGancheira", "1"}, {"edtTaraGancheira", "0.0"}}},
        {"balancim without a beam tare",
         [this](TF_PesagemDesossaDetalhe &e) {
             e.Edit3->setText(QString::number(produto.code));
             // With a zero beam tare the click is refused: the message appears and the box ends up
             // unchecked again.
             e.estado.vTaraBalancim = 0;
             e.chkBalancim->click();
         },
         {{"chkBalancim", "0"}, {"edtTaraBalancim", "0.000"}},
         "Produto não possui tara balancim cadastrada!"},
        {"negative trolley tare",
         [](TF_PesagemDesossaDetalhe &e) {
             e.NumEdit1->setValue(-1);
             e.NumEdit1Exit();
         },
         {},
         "Valor da tara carretilha não pode ser menor que zero!"},
        {"negative hook-rack tare",
         [](TF_PesagemDesossaDetalhe &e) {
             e.edtTaraGancheira->setValue(-0.5);
             // The exit handler does the validation, so it is called directly after the value is
             // set from code.
             e.edtTaraGancheiraExit();
         },
         {},
         "Valor da tara gancheira não pode ser menor que zero!"},
    };
    for (const CasoTara &c : casos) {
        roda(c);
        estacao.reset();
        board.reset();
        // roda sets up its operator anew for each case, and the container row has a fixed id, so
        // both tables are emptied between cases.
        exec("DELETE FROM kolva_rh.funcionario; DELETE FROM kolva_pcp.recipiente_industrial");
    }
}

// The operator's regional settings use "," for decimals; the station's weights still read ".".
TEST_F(StationTares, WeightTextsParseWithDotUnderAPortugueseLocale)
{
    const QLocale antes;
    // Copied into a string because the pointer setlocale returns may be overwritten by the next
    // call.
    const std::string cAntes = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "pt_BR.UTF-8"); // may be missing on the machine; QLocale still applies
    // Set before roda opens the station, so that its widgets are created under the Brazilian
    // locale.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    roda({"trolley under pt_BR",
          [](TF_PesagemDesossaDetalhe &e) {
              e.Label8->setText("103.000");
              e.NumEdit1->setValue(3.3);
              e.NumEdit1Exit();
          },
          {{"Label19", "-3.300"}, {"Label22", "99.700"}, {"NumEdit1", "3.3"}}});
    // Both locales are global to the process and would leak into later tests. A failed ASSERT
    // inside roda returns only from roda, so these lines still run.
    QLocale::setDefault(antes);
    std::setlocale(LC_ALL, cAntes.c_str());
}
