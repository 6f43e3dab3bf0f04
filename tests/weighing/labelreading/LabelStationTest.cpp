// The station reading labels: every reader reaches the same checks and a refused read leaves
// the field ready for the next code; an accepted box records its weighing and consumes its
// lot; a hook rack is recorded box by box in one transaction, and holds the station meanwhile.
#include "LabelStationFixture.h"

#include "db/Query.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "weighing/labelreading/LabelMessages.h"
#include "weighing/labelreading/TF_PesagemDesossaLeituraEtiqueta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace weighing;
using devtest::waitUntil;

namespace {

// The expected text names the day two days before today, the same expiry that the tests below give
// their expired lots: run on the 10th of a month, it reads the 8th, written day/month/year.
const QString kVencida = "Operação não permitida! Produto com data validade vencida (" +
                         QDate::currentDate().addDays(-2).toString("dd/MM/yyyy") + ")! Verifique!";

} // namespace

// Runs one table of readers through the same two boxes, an expired one and a good one. `gravadas`
// carries over from one way to the next, so the first way must end with one weighing and the
// second with two.
TEST_F(LabelStation, EveryReaderReachesTheSameChecks)
{
    // The reader's port is stored before the station is opened, because the station connects to it
    // while opening, which the assertion below checks.
    leitorSerial();
    exec("UPDATE kolva_pcp.linha_producao SET bloqueia_materia_prima_vencida = 1");
    TF_PesagemDesossaDetalhe &e = estacaoEm("L");
    ASSERT_TRUE(e.ComPortLeitor->connected()) << "the serial reader opens with the station";
    WindowAnswerer janelas(&e);
    QString digitado;
    // This window is of none of the kinds the answerer closes by itself, so the typed code has to
    // be entered here. `digitado` is captured by reference, which gives the dialog the code of the
    // current read.
    janelas.acao = [&](QWidget *w) {
        if (auto *caixa = qobject_cast<QInputDialog *>(w)) {
            EXPECT_EQ(caixa->windowTitle(), "Entrada da Desossa - Código de Barras");
            EXPECT_EQ(caixa->labelText(), "Código de Barras:");
            caixa->setTextValue(digitado);
            caixa->accept();
        }
    };
    // Each way hides how a code gets into the station behind one function, so the checks in the
    // loop are written once and a further reader needs just one more row.
    struct Way
    {
        const char *nome;
        std::function<void(const QString &)> le;
    } ways[] = {
        {"serial reader", [&](const QString &c) { escaneia(c); }},
        {"typed box",
         [&](const QString &c) {
             // The code must be in place before the shortcut is sent, since the dialog it opens is
             // answered from the timer with whatever `digitado` holds by then.
             digitado = c;
             tecla(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
         }},
    };
    int gravadas = 0;
    for (const Way &w : ways) {
        SCOPED_TRACE(w.nome);
        erp::LotSpec vencida;
        vencida.validUntil = QDate::currentDate().addDays(-2);
        const erp::Lot ruim = caixa(vencida);
        // `textos` grows over the whole test, so the count is taken before the read: waiting for
        // it to rise tells the new message from the one left by the previous way.
        const int vistas = int(janelas.textos.size());
        w.le(ruim.boxNumber);
        // Bytes written to the pseudo-terminal are handled later by the event loop, so the outcome
        // is waited for instead of checked straight after the read.
        ASSERT_TRUE(waitUntil([&] { return janelas.textos.size() > vistas; }));
        EXPECT_EQ(janelas.textos.last(), kVencida);
        EXPECT_TRUE(e.Edit6->text().isEmpty());
        EXPECT_EQ(pesagens(), gravadas);

        erp::LotSpec boa;
        // A weight given here lets the recorded value be traced back to this lot: the row compared
        // below must hold the same 21.400.
        boa.weightKg = "21.400";
        const erp::Lot l = caixa(boa);
        w.le(l.boxNumber);
        ASSERT_TRUE(waitUntil([&] { return pesagens() == gravadas + 1; }));
        ++gravadas;
        EXPECT_TRUE(consumido(l.id));
        // Weight, entry form and label are joined in one string, so a single comparison covers all
        // three. The L is the form the station was opened with.
        EXPECT_EQ(
            scalar(QString("SELECT concat_ws('|', peso, forma_entrada, etiqueta_rastreabilidade)"
                           " FROM kolva_pec.pesagem_desossa WHERE id_lote_entrada = %1")
                       .arg(l.id))
                .toString(),
            "21.400|L|" + l.boxNumber);
        // Nothing in this test types a product, so the code shown here can only have come from the
        // box that was read.
        EXPECT_EQ(e.Edit3->text(), QString::number(produto.code)) << "the label set the product";
        EXPECT_EQ(e.Label13->text(), QString("Produto %1").arg(produto.code));
    }
    // A box that was never read serves as the control: it shows that `consumido` can answer false,
    // so the true answers above mean something.
    EXPECT_FALSE(consumido(caixa().id));
}

// A box of a pallet that is dismantled when one of its boxes is read: the operator's read takes
// every box off the pallet and closes the pallet in the operator's name, then weighs the box.
TEST_F(LabelStation, ABoxReadDismantlesItsPalletInTheOperatorsName)
{
    TF_PesagemDesossaDetalhe &e = estacaoEm("L");
    WindowAnswerer janelas(&e);
    // Only the first box is read. The second one separates what happens to the pallet as a whole
    // from what the weighing does to its own box.
    const erp::Lot lida = caixa();
    const erp::Lot outra = caixa();
    const qint64 pallet =
        scalar(QString("INSERT INTO kolva_pcp.pallet (codigo_empresa, data_montagem,"
                       " usuario_montagem, desmontar_automatico)"
                       " VALUES (%1, localtimestamp(0), 'MONTADOR', 1) RETURNING id_pallet")
                   .arg(empresa.codigo))
            .toLongLong();
    // Both boxes are put on the pallet in one statement, before the read, so that dismantling it
    // has a second box to release as well.
    exec(QString("UPDATE kolva_pcp.lote_entrada SET id_pallet = %1,"
                 " data_montagem_pallet = localtimestamp(0) WHERE id_lote_entrada IN (%2, %3)")
             .arg(pallet)
             .arg(lida.id)
             .arg(outra.id));

    janelas.acao = [&](QWidget *w) {
        if (auto *caixa = qobject_cast<QInputDialog *>(w)) {
            caixa->setTextValue(lida.boxNumber);
            caixa->accept();
        }
    };
    tecla(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(waitUntil([&] { return pesagens() == 1; }))
        << janelas.textos.join("\n").toStdString();
    EXPECT_TRUE(consumido(lida.id));
    // Counting by the pallet's number covers both boxes at once: zero means that the one that was
    // not read has been released too.
    EXPECT_EQ(
        scalar(
            QString("SELECT count(*) FROM kolva_pcp.lote_entrada WHERE id_pallet = %1").arg(pallet))
            .toInt(),
        0);
    // PostgreSQL writes a true value as t here, and concat_ws leaves nulls out. A pallet closed
    // without a user would therefore give a bare "t" and fail the comparison.
    EXPECT_EQ(scalar(QString("SELECT concat_ws('|', data_desmontagem IS NOT NULL,"
                             " usuario_desmontagem) FROM kolva_pcp.pallet WHERE id_pallet = %1")
                         .arg(pallet))
                  .toString(),
              "t|" + operador);
    EXPECT_FALSE(consumido(outra.id)) << "the other box stays in stock, off the pallet";
}

// A keyboard-type reader types into the label field with manual typing on: a code the box
// checks refuse leaves the field empty and open, and manual typing on, for the next code.
TEST_F(LabelStation, AKeyboardReadersRefusedCodeLeavesTheFieldReadyForTheNext)
{
    TF_PesagemDesossaDetalhe &e = estacaoEm("L");
    WindowAnswerer janelas(&e);
    // F12 is pressed only while manual typing is off. After a refused code the box is still
    // ticked, so the second call skips the key and its focus assertion proves that the field was
    // left ready without any help.
    const auto digita = [&](const QString &codigo) {
        QApplication::setActiveWindow(&e);
        if (!e.CheckBox2->isChecked())
            tecla(Qt::Key_F12);
        ASSERT_EQ(e.focusWidget(), e.Edit6);
        QTest::keyClicks(e.Edit6, codigo);
        // Return ends the code, as the carriage return does for the serial reader.
        tecla(Qt::Key_Return);
    };
    const erp::Lot pesada = caixa();
    // The earlier weighing is made on another order and then tied to the box directly in the
    // database. The box thus counts as weighed although this station never read it.
    const qint64 outra = erp->weighing(novaOrdem(), produto, "5.000");
    exec(QString("UPDATE kolva_pec.pesagem_desossa SET id_lote_entrada = %1"
                 " WHERE id_pesagem_desossa = %2")
             .arg(pesada.id)
             .arg(outra));
    digita(pesada.boxNumber);
    ASSERT_TRUE(waitUntil([&] { return !janelas.textos.isEmpty(); }));
    EXPECT_EQ(janelas.textos.last(), "Etiqueta já lida na Desossa!");
    EXPECT_TRUE(e.Edit6->text().isEmpty());
    EXPECT_TRUE(e.Edit6->isEnabled());
    EXPECT_TRUE(e.CheckBox2->isChecked());

    const erp::Lot boa = caixa();
    digita(boa.boxNumber);
    // Two weighings are expected: the one prepared above for the refused box and the one this read
    // has just recorded.
    ASSERT_TRUE(waitUntil([&] { return pesagens() == 2; }));
    EXPECT_TRUE(consumido(boa.id));
    EXPECT_TRUE(e.Edit6->text().isEmpty());
    EXPECT_TRUE(e.Edit6->isEnabled()) << "the next label can be read at once";
    EXPECT_TRUE(e.CheckBox2->isChecked());
}

TEST_F(LabelStation, HookRackIsRecordedBoxByBoxInOneTransaction)
{
    TF_PesagemDesossaDetalhe &e = estacaoEm("L");
    exec("UPDATE kolva_pcp.linha_producao SET bloqueia_materia_prima_vencida = 1");
    WindowAnswerer janelas(&e);
    // Creates a rack and hangs the boxes on it by their lot rows. The label read later is the
    // letter G followed by this number, so rack "2" is read as G2.
    const auto gancheira = [&](const QString &id, const QList<erp::Lot> &caixas) {
        exec(QString("INSERT INTO kolva_pcp.gancheira (id_gancheira) VALUES ('%1')").arg(id));
        for (const erp::Lot &l : caixas)
            exec(QString("UPDATE kolva_pcp.lote_entrada SET id_gancheira = '%1'"
                         " WHERE id_lote_entrada = %2")
                     .arg(id)
                     .arg(l.id));
    };
    // The field is filled and its exit handler called directly, so the whole rack has been handled
    // when this returns and the checks after it need no waiting. Enabling the field first makes
    // the helper independent of the state the previous read left.
    const auto le = [&](const QString &codigo) {
        e.Edit6->setEnabled(true);
        e.Edit6->setText(codigo);
        e.Edit6Exit();
    };

    // A box already weighed ends the rack: nothing of it stays.
    const QList<erp::Lot> primeira = {caixa(), caixa(), caixa()};
    erp->weighing(novaOrdem(), produto, "5.000", 0);
    const qint64 antes = pesagens();
    // The update needs no condition because the weighing made just above is the only one in the
    // table. It is tied to the third box, so the rack also holds two boxes that could be recorded
    // on their own.
    exec(QString("UPDATE kolva_pec.pesagem_desossa SET id_lote_entrada = %1").arg(primeira[2].id));
    gancheira("1", primeira);
    le("G1");
    EXPECT_TRUE(janelas.textos.contains("Etiqueta já lida na Desossa!"))
        << janelas.textos.join(" || ").toStdString();
    // The count must equal the one taken before the read: the two good boxes leave no weighing
    // behind, although nothing was wrong with either of them.
    EXPECT_EQ(pesagens(), antes);
    EXPECT_FALSE(consumido(primeira[0].id));
    EXPECT_FALSE(e.estado.lendo_gancheira);
    EXPECT_FALSE(db().inTransaction());

    // An expired box is skipped and the rest of the rack recorded; the rack holds the station
    // while its boxes are read: F5 is refused in the middle of it.
    erp::LotSpec vencida;
    // The expired box sits between two good ones, so recording both of those shows that the rack
    // went on after the refusal and did not stop at it.
    vencida.validUntil = QDate::currentDate().addDays(-2);
    const QList<erp::Lot> segunda = {caixa(), caixa(vencida), caixa()};
    gancheira("2", segunda);
    QString ocupada;
    // Runs while the message about the expired box is open, that is, with the rack's read still on
    // the call stack. The button is enabled by hand so that the click gets as far as the station's
    // own refusal. The test on `ocupada` makes this happen on the first window only.
    janelas.acao = [&](QWidget *) {
        if (ocupada.isEmpty()) {
            e.B_Confirma->setEnabled(true);
            e.B_Confirma->click();
            ocupada = e.lblOcupada->text();
        }
    };
    le("G2");
    EXPECT_EQ(ocupada, "Aguarde: a leitura de etiqueta ainda está em andamento.");
    // One weighing existed before the racks, and two of the three boxes are accepted, so the total
    // goes from one to three.
    EXPECT_EQ(pesagens(), antes + 2);
    EXPECT_TRUE(consumido(segunda[0].id));
    EXPECT_FALSE(consumido(segunda[1].id));
    EXPECT_TRUE(consumido(segunda[2].id));
    EXPECT_FALSE(db().inTransaction());
}

// The traceability labels of one hook go into the label list, and the hook is weighed once:
// one weighing per label, each with its own label's data and lot.
class LabelHook : public LabelStation
{
protected:
    // A fatal failure in the base class returns only from its own SetUp, so it is checked again
    // here before the slaughter records are created.
    void SetUp() override
    {
        LabelStation::SetUp();
        if (HasFatalFailure())
            return;
        r1 = erp->slaughterRecord(empresa);
        r2 = erp->slaughterRecord(empresa);
    }
    // The station in "Leitor e Balança", the product typed and a hook of three pieces.
    TF_PesagemDesossaDetalhe &gancheiraDeTres()
    {
        // Setting a text or a tick from code does not raise the signals of a user's typing or
        // click, so each handler is called by hand after its control is set. The product comes
        // first, then the rack, then the number of pieces.
        TF_PesagemDesossaDetalhe &e = estacaoEm("A");
        e.Edit3->setText(QString::number(produto.code));
        e.Edit3Exit();
        e.cbGancheira->setChecked(true);
        e.cbGancheiraClick();
        e.SpinGancheira->setValue(3);
        return e;
    }
    // The stable weight of the whole hook on the scale, confirmed.
    void pesa(TF_PesagemDesossaDetalhe &e, qint64 gramas)
    {
        EXPECT_EQ(e.SpeedButton10->text(), "F1-E&ncerrar") << "the hook opened the weighing";
        // No scale is attached: the weight goes straight into the station's state, in grams, so
        // 60001 stands for 60.001 kg. The weight and the new-weighing flag must both be set before
        // the confirm button is clicked, because the click acts on them.
        e.estado.Peso_Gravar = gramas;
        e.estado.Nova_Pesagem = true;
        e.B_Confirma->setEnabled(true);
        e.B_Confirma->click();
    }
    QString linhas()
    {
        // Returns the rows of this order as one string, sorted by piece number so that the result
        // does not depend on storage order. Nulls are skipped by concat_ws, so a column left empty
        // shortens its row and shows up as a difference.
        return scalar(QString("SELECT string_agg(concat_ws('|', numero, peso, forma_entrada,"
                              " etiqueta_rastreabilidade, id_registro_abate, banda,"
                              " id_lote_entrada, tara_gancheira), ' ; ' ORDER BY numero)"
                              " FROM kolva_pec.pesagem_desossa WHERE id_ordem_producao = %1")
                          .arg(ordem))
            .toString();
    }
    qint64 r1 = 0, r2 = 0;
    QList<erp::Lot> lotes;
};

TEST_F(LabelHook, ThreeLabelsWeighedOnceRecordThreeRowsWithEachLabelsData)
{
    // The labels cover both ways of printing a band: A and B as letters, 1 as a digit. The third
    // quarter comes from another slaughter record, so a row that took its neighbour's data would
    // be noticed.
    lotes = {quarto(r1, "A", 1), quarto(r1, "B", 1), quarto(r2, "1", 3)};
    TF_PesagemDesossaDetalhe &e = gancheiraDeTres();
    WindowAnswerer janelas(&e);
    // The first label creates the list, so the pointer is asserted before it is dereferenced; the
    // messages are printed if the label was refused instead.
    e.LerCodigoBarraAcumulado(rotuloR(r1, "A", 1));
    ASSERT_TRUE(e.F_LeituraEtiqueta) << janelas.textos.join(" || ").toStdString();
    labelreading::TF_PesagemDesossaLeituraEtiqueta &lista = *e.F_LeituraEtiqueta;
    EXPECT_TRUE(lista.isVisible());
    EXPECT_FALSE(lista.isModal());
    // The three counters are labels read, pieces on the hook and labels still to come, each padded
    // to three digits: one read out of three leaves two.
    EXPECT_EQ(lista.lblLidas->text() + "/" + lista.lblGancheira->text() + "/" +
                  lista.lblRestantes->text(),
              "001/003/002");

    // While the hook's labels are read the hook rack stays as it is.
    e.cbGancheira->click();
    // The click would have cleared the tick, so finding it still set shows that the change was
    // undone together with the message.
    EXPECT_TRUE(e.cbGancheira->isChecked());
    EXPECT_EQ(janelas.textos.last(), "Está iniciado a leitura de Etiquetas da Rastreabilidade!\r"
                                     "Termine esse processo para poder alterar a gancheira!");

    e.LerCodigoBarraAcumulado(rotuloR(r1, "B", 1));
    // The third label is typed into the list itself; a label already listed is refused there
    // and stays in the field for correction.
    lista.cbCodBarManual->click();
    // This label is already in the list, because the station took it just before. Both sources
    // must therefore be checked against the same list, whose count stays at two after the refusal.
    lista.edtCodBarManual->setText(rotuloR(r1, "B", 1));
    lista.edtCodBarManualExit();
    EXPECT_EQ(janelas.textos.last(), "Etiqueta já Lida!");
    EXPECT_EQ(lista.edtCodBarManual->text(), rotuloR(r1, "B", 1));
    EXPECT_EQ(lista.qEtq.count(), 2);
    lista.edtCodBarManual->setText(rotuloR(r2, "1", 3));
    lista.edtCodBarManualExit();
    EXPECT_TRUE(lista.edtCodBarManual->text().isEmpty());
    EXPECT_EQ(lista.qEtq.count(), 3);
    EXPECT_FALSE(lista.isVisible()) << "a complete hook hides the list";

    // The weight is chosen so that it does not divide by three: 60001 g gives 20000 g for each
    // piece with one gram left over, and the expected rows place that gram on the last piece.
    pesa(e, 60001);
    ASSERT_TRUE(waitUntil([&] { return pesagens() == 3; }))
        << janelas.textos.join(" || ").toStdString();
    // The fields are piece, weight, entry form, label, slaughter record, band, lot and rack tare.
    // The labels read with A and B are expected here with 1 and 2, so the recorded label carries
    // the digit whichever way it was printed.
    EXPECT_EQ(linhas().toStdString(),
              QString("1|20.000|A|%1|%2|1|%3|1.100 ; 2|20.000|A|%4|%2|2|%5|1.100 ; "
                      "3|20.001|A|%6|%7|1|%8|1.100")
                  .arg(rotuloR(r1, "1", 1))
                  .arg(r1)
                  .arg(lotes[0].id)
                  .arg(rotuloR(r1, "2", 1))
                  .arg(lotes[1].id)
                  .arg(rotuloR(r2, "1", 3))
                  .arg(r2)
                  .arg(lotes[2].id)
                  .toStdString());
    for (const erp::Lot &l : lotes)
        EXPECT_TRUE(consumido(l.id));
    // The pointer is waited for and not checked at once, as the list may be released only after
    // the rows are already visible in the table.
    EXPECT_TRUE(waitUntil([&] { return !e.F_LeituraEtiqueta; })) << "the list served its hook";
}

// All three labels are accepted first and one lot is changed afterwards, so the refusal can only
// come when the hook is confirmed, with the first piece's turn already past.
TEST_F(LabelHook, AFailureOnTheSecondPieceLeavesNothingOfTheHook)
{
    lotes = {quarto(r1, "1", 1), quarto(r1, "2", 1), quarto(r2, "1", 3)};
    TF_PesagemDesossaDetalhe &e = gancheiraDeTres();
    WindowAnswerer janelas(&e);
    e.LerCodigoBarraAcumulado(rotuloR(r1, "1", 1));
    e.LerCodigoBarraAcumulado(rotuloR(r1, "2", 1));
    e.LerCodigoBarraAcumulado(rotuloR(r2, "1", 3));
    ASSERT_EQ(e.F_LeituraEtiqueta->qEtq.count(), 3) << janelas.textos.join(" || ").toStdString();
    // The second piece's quarter is shipped before this hook is weighed.
    exec(QString("UPDATE kolva_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = %1")
             .arg(lotes[1].id));
    pesa(e, 60000);
    ASSERT_TRUE(waitUntil([&] { return janelas.textos.size() >= 1; }));
    EXPECT_EQ(janelas.textos.last(), "Esta etiqueta ja foi expedida no sistema!!");
    // The order of the pieces matters here: the first one was valid and came before the refused
    // one, so zero weighings means that its record was undone, not just that the rest was skipped.
    EXPECT_EQ(pesagens(), 0);
    EXPECT_FALSE(consumido(lotes[0].id));
    EXPECT_FALSE(consumido(lotes[2].id));
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(LabelHook, TheListFollowsThePieceCounterAndCancelDropsTheHook)
{
    lotes = {quarto(r1, "1", 1), quarto(r1, "2", 1), quarto(r2, "1", 3)};
    TF_PesagemDesossaDetalhe &e = gancheiraDeTres();
    WindowAnswerer janelas(&e);
    e.LerCodigoBarraAcumulado(rotuloR(r1, "1", 1));
    e.LerCodigoBarraAcumulado(rotuloR(r1, "2", 1));
    labelreading::TF_PesagemDesossaLeituraEtiqueta *lista = e.F_LeituraEtiqueta;
    ASSERT_TRUE(lista);
    // `lista` is captured by reference. When it is pointed at the second list further down, this
    // function reads the counters of that list without being written again.
    const auto resumo = [&] {
        return (lista->lblLidas->text() + "/" + lista->lblGancheira->text() + "/" +
                lista->lblRestantes->text())
            .toStdString();
    };
    // Raising the counter updates the open list at once: four pieces with two labels read leave
    // two to come.
    e.SpinGancheira->setValue(4);
    EXPECT_EQ(resumo(), "002/004/002");
    // One piece would be fewer than the two labels already read, so the change is refused and both
    // the counter and the list go back to four.
    e.SpinGancheira->setValue(1);
    EXPECT_EQ(janelas.textos.last(),
              "Existem 2 Etiquetas da Rastreabilidade lidas!\rA quantidade mínima deve ser 2!");
    EXPECT_EQ(e.SpinGancheira->value(), 4);
    EXPECT_EQ(resumo(), "002/004/002");

    // Confirming with two labels out of four is refused and keeps the list open, and so does
    // closing the window just below. Cancelling is the one way out tried here that drops the
    // labels.
    lista->SpeedButton2->click();
    EXPECT_EQ(janelas.textos.last(), "Foram lidas 2 etiquetas. Porém foi informado 4 peças na "
                                     "gancheira!\rCancele a operação ou complete a leitura!");
    EXPECT_TRUE(lista->isVisible());
    lista->close();
    EXPECT_EQ(janelas.textos.last(), "Você deve confirmar no botão \"OK\" ou cancelar o processo "
                                     "no botão \"Cancela\" para sair desse tela!");
    EXPECT_TRUE(lista->isVisible());

    // Cancelled: the next label starts a new list.
    lista->SpeedButton1->click();
    EXPECT_FALSE(lista->isVisible());
    e.LerCodigoBarraAcumulado(rotuloR(r2, "1", 3));
    ASSERT_TRUE(e.F_LeituraEtiqueta);
    // The pointer is fetched from the station again, because the list it held until now ended with
    // the cancel. The new list starts from one label, while the counter keeps its four pieces,
    // hence three remaining.
    lista = e.F_LeituraEtiqueta;
    EXPECT_EQ(lista->qEtq.count(), 1);
    EXPECT_EQ(resumo(), "001/004/003");
    // Lowering the counter to the labels read completes the hook: the weighing opens.
    e.SpinGancheira->setValue(1);
    // The value one was refused earlier with two labels read; now that a single label is in the
    // list, the same value is accepted.
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(e.SpeedButton10->text(), "F1-E&ncerrar");
}

// btnOp lists the open lots of the product in the field, bound to that product, and the one
// chosen is read as its grouped-lot label.
TEST_F(LabelStation, TheLotListOfAProductReadsTheChosenLot)
{
    erp::ProductSpec porLote;
    porLote.movementForm = "L";
    const erp::Product p = erp->product(empresa, porLote);
    const erp::Product outro = erp->product(empresa, porLote);
    erp::LotSpec s;
    // Lots are grouped by plan table and product, so the two lots of 12.000 created for `p` must
    // come out as one line of 24.000.
    s.planTable = tabela;
    s.weightKg = "12.000";
    erp->lot(empresa, p, s);
    erp->lot(empresa, p, s);
    // This lot has the same plan table but another product. It would add a line to the result if
    // the search were not bound to the product in the field.
    erp->lot(empresa, outro, s);
    const erp::Lot pesado = erp->lot(empresa, p, s);
    // The fourth lot is already weighed and must be left out: counted in, it would raise the total
    // from 24.000 to 36.000.
    erp->weighing(ordem, p, "12.000", pesado.id);

    TF_PesagemDesossaDetalhe &e = estacaoEm("L");
    e.Edit3->setText(QString::number(p.code));
    e.Edit3Exit();
    ASSERT_TRUE(e.btnOp->isVisible());
    WindowAnswerer janelas(&e);
    QStringList listados;
    // The rows are copied before OK is clicked, since the search window and its query cannot be
    // relied on once it has closed.
    janelas.acao = [&](QWidget *w) {
        if (auto *busca = qobject_cast<forms::TF_PesquisaGlobal5 *>(w)) {
            db::Query *q = busca->Query();
            for (int r = 0; q && r < q->rowCount(); ++r)
                listados << q->fieldAt(r, 0).asString() + "|" + q->fieldAt(r, 2).asString() + "|" +
                                q->fieldAt(r, 3).asString();
            busca->B_OK->click();
        }
    };
    e.btnOp->click();
    // The label is OP, the plan table padded to nine digits and the product code padded to eight:
    // table 12 with product 345 gives OP00000001200000345.
    const QString rotulo =
        QString("OP%1%2").arg(tabela, 9, 10, QChar('0')).arg(p.code, 8, 10, QChar('0'));
    EXPECT_EQ(listados.join(" ; ").toStdString(),
              QString("OP %1|24.000|%2").arg(tabela).arg(rotulo).toStdString());
    ASSERT_FALSE(janelas.textos.isEmpty());
    // The station is in reader mode, which does not take grouped lots. This refusal is thus the
    // proof that the chosen line went on to be read as a label.
    EXPECT_EQ(janelas.textos.last(), "É Necessário informar a Forma de Entrada Leitor e Balança "
                                     "para a leitura de Produtos Agrupados por Lote! ");
}

// With yield and stock control by order (version 2), the raw material weighed must belong to
// the order's family; a lot produced for an item of the plan is taken as it is.
TEST_F(LabelStation, ALotOfAPlanItemIsExemptFromTheFamilyCheck)
{
    // Sets `sobra` back to 0, because the fixture's SetUp lets the order take any product and the
    // family check would not be reached. The family's raw material is another product, while plan
    // item 81 is for the product of the boxes, so only the link to that item can let a box
    // through.
    exec(QString(
             "UPDATE kolva.config_kolva SET utiliza_rendimento = 1, versao_controle_estoque = 2;"
             "UPDATE kolva_pcp.ordem_producao SET sobra = 0;"
             "INSERT INTO kolva_pcp.familia (id_familia, descricao) VALUES (7, 'Traseiros');"
             "UPDATE kolva_pcp.tabela_pcp SET id_familia = 7 WHERE id_tabela_pcp = %1;"
             "INSERT INTO kolva_pcp.familia_materia_prima VALUES (7, %2);"
             "INSERT INTO kolva_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Bovino');"
             "INSERT INTO kolva_pcp.parametro_lote (id_parametro_lote, codigo_empresa,"
             " numero_lote, descricao) VALUES (31, %3, 300, 'Lote 300');"
             "INSERT INTO kolva_pcp.familia_lote VALUES (7, 31);"
             "INSERT INTO kolva_pcp.parametro_lote_usuario VALUES (31, '%6');"
             "INSERT INTO kolva_pcp.parametro_lote_especie VALUES (31, 1);"
             "UPDATE kolva_pcp.ordem_producao SET id_parametro_lote = 31 WHERE id_ordem_producao = "
             "%4;"
             "INSERT INTO kolva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp,"
             " sequencial_produto) VALUES (81, %1, %5)")
             .arg(tabela)
             .arg(erp->product(empresa).material) // the family's raw material is another product
             .arg(empresa.codigo)
             .arg(ordem)
             .arg(produto.sequencial)
             .arg(operador));
    // Both boxes are of the same product and differ only in the plan item set on the second one,
    // so nothing else can explain the different outcomes.
    const erp::Lot avulsa = caixa();
    const erp::Lot doPlano = caixa();
    exec(QString(
             "UPDATE kolva_pcp.lote_entrada SET id_item_tabela_pcp = 81 WHERE id_lote_entrada = %1")
             .arg(doPlano.id));
    TF_PesagemDesossaDetalhe &e = estacaoEm("L");
    // 300 is the number of lot parameter 31, so seeing it here confirms that the rows prepared
    // above reached the station before any box is read.
    ASSERT_EQ(e.Edit4->text(), "300");
    WindowAnswerer janelas(&e);
    const auto le = [&](const QString &codigo) {
        e.Edit6->setEnabled(true);
        e.Edit6->setText(codigo);
        e.Edit6Exit();
    };
    le(avulsa.boxNumber);
    ASSERT_TRUE(waitUntil([&] { return !janelas.textos.isEmpty(); }));
    EXPECT_EQ(janelas.textos.last(),
              "Produto não permitido porque não pertence à Família Traseiros!");
    EXPECT_EQ(pesagens(), 0);
    EXPECT_FALSE(consumido(avulsa.id));

    le(doPlano.boxNumber);
    ASSERT_TRUE(waitUntil([&] { return pesagens() == 1; }))
        << janelas.textos.join(" || ").toStdString();
    EXPECT_TRUE(consumido(doPlano.id));
}

// "&Leitor": the serial reader's port is set anew, kept in PORT.INI, and read from at once.
TEST_F(LabelStation, TheReaderButtonMovesTheSerialReaderToAnotherPort)
{
    leitorSerial();
    TF_PesagemDesossaDetalhe &e = estacaoEm("L");
    ASSERT_TRUE(e.btnLeitor->isVisible());
    // The second pair shares the temporary root with the fixture's own, so it is given a name to
    // keep the two apart.
    devtest::PtyPair outro(env.tempRoot(), QStringLiteral("outro"));
    ASSERT_TRUE(outro.start());
    WindowAnswerer janelas(&e);
    // The dialog is recognised by its object name and accepted here, because the answerer has no
    // branch of its own for it and would leave it open.
    janelas.acao = [&](QWidget *w) {
        if (w->objectName() == "ReaderPortDialog") {
            w->findChild<QComboBox *>("cmbPorta")->setCurrentText(outro.end2());
            static_cast<QDialog *>(w)->accept();
        }
    };
    e.btnLeitor->click();
    // The click returns only after the dialog is closed, so the new port can be checked at once.
    // The station holds `end2`, and the test writes to `end1` as the reader would.
    EXPECT_EQ(e.ComPortLeitor->port(), outro.end2());
    ASSERT_TRUE(e.ComPortLeitor->connected());
    QFile ini(env.workFolder() + "PORT.INI");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(ini.readAll()).contains(outro.end2()));

    const erp::Lot l = caixa();
    // Written by hand instead of through `escaneia`, which sends to the fixture's first pair, the
    // port the station has just left.
    QFile porta(outro.end1());
    ASSERT_TRUE(porta.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    porta.write(l.boxNumber.toLatin1() + "\r");
    porta.close();
    EXPECT_TRUE(waitUntil([&] { return consumido(l.id); }));
}
