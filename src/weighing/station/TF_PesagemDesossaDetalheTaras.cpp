// The station's tares: the hook-rack panel (trolley, hook rack, beam) and the container panel.
// All arithmetic is in grams; texts are parsed and written with ".".
#include "weighing/station/TF_PesagemDesossaDetalhe.h"

#include "db/Value.h"
#include "forms/MessageBoxes.h"
#include "forms/TF_Mensagem.h"
#include "forms/TNumEdit.h"
#include "weighing/board/TF_PesagemDesossa.h"
#include "weighing/labelreading/TF_PesagemDesossaLeituraEtiqueta.h"
#include "weighing/state/StationTares.h"
#include "weighing/station/StationScreenRules.h"
#include "weighing/station/StationScreenStatements.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <cmath>
#include <optional>

namespace weighing {

using namespace station;

namespace {

// Rounds to the nearest gram instead of cutting off: a product that lands at 1234.9999 would lose
// a gram in the cast alone, while llround gives 1235.
qint64 kgParaGramas(double kg)
{
    return qint64(std::llround(kg * 1000.0));
}

} // namespace

// A text that parseGrams refuses counts as 0 g, so callers cannot tell it from a zero that was
// typed.
qint64 TF_PesagemDesossaDetalhe::gramas(const QString &texto) const
{
    qint64 g = 0;
    return db::parseGrams(QStringView(texto).trimmed(), &g) ? g : 0;
}

// Goes through the field's decimal text rather than its double, so the grams come from the digits
// and not from a binary fraction.
qint64 TF_PesagemDesossaDetalhe::campoGramas(const forms::TNumEdit *campo) const
{
    return gramas(campo->decimalText());
}

// The field works in kilograms: 1250 g is set as 1.25.
void TF_PesagemDesossaDetalhe::defineGramas(forms::TNumEdit *campo, qint64 g)
{
    campo->setValue(double(g) / 1000.0);
}

// Adds the fields whether they are visible or not, so a handler that hides one must also set it to
// zero. The container part comes from the state, as setTaraRecipiente last left it. With 1500 g of
// trolley, 800 g of hook rack, no container and 200 g of beam the total is 2500 g.
qint64 TF_PesagemDesossaDetalhe::taraTotal() const
{
    return campoGramas(NumEdit1) + campoGramas(edtTaraGancheira) + estado.vTaraTotalRecipiente +
           campoGramas(edtTaraBalancim);
}

void TF_PesagemDesossaDetalhe::atualizaTara()
{
    Label19->setText(textoTara(taraTotal()));
}

void TF_PesagemDesossaDetalhe::CarregarTarasFixas()
{
    // isVisibleTo(this) tells whether the panel is hidden within the station, and holds even
    // before the station itself is on screen; isVisible would be false then. With the container
    // panel in use the trolley and hook rack carry no product tare, and tara_fixa keeps its value.
    if (pnlRecipienteIndustrial->isVisibleTo(this)) {
        estado.tara_carretilha_produto = estado.tara_gancheira_produto = 0;
        return;
    }
    // Cleared before the query, so it stays false if opening the query throws.
    estado.tara_fixa = false;
    db::Query q(m_db, sql::TarasFixas());
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), empresa());
    q.open();
    // Stays empty when the company has no row, which tarasFixas can tell apart from a row of
    // zeros.
    std::optional<TareParameters> parametros;
    if (!q.eof())
        parametros = TareParameters{q.field(QStringLiteral("TARA_FIXA_DESOSSA")).asInteger() == 1,
                                    q.field(QStringLiteral("TARA_CARRETILHA")).asGrams(),
                                    q.field(QStringLiteral("TARA_GANCHEIRA")).asGrams()};
    // The fields' present values go in too, because the result overwrites both fields just below.
    const FixedTares t =
        tarasFixas(parametros, campoGramas(NumEdit1), campoGramas(edtTaraGancheira));
    defineGramas(NumEdit1, t.carretilha);
    defineGramas(edtTaraGancheira, t.gancheira);
    estado.tara_fixa = t.fixa;
    NumEdit1->setReadOnly(!t.editaveis);
    edtTaraGancheira->setReadOnly(!t.editaveis);
    // Read back from the fields, so the state holds what the fields really carry after the write.
    estado.tara_carretilha_produto = campoGramas(NumEdit1);
    estado.tara_gancheira_produto = campoGramas(edtTaraGancheira);
}

// Chooses between the two tare panels. The container panel needs a numeric code, a product row,
// the product's container flag at 1 and an entry mode other than Leitor; failing one of these, the
// hook-rack panel is shown.
void TF_PesagemDesossaDetalhe::habilitaPaineisTara(const QString &vCodigoProduto)
{
    bool numero = false;
    const qint64 codigo = vCodigoProduto.trimmed().toLongLong(&numero);
    db::Query q(m_db, sql::ProdutoTaras());
    // A code such as "12A" leaves the query unopened; the test below checks numero first, so q is
    // then not read at all.
    if (numero) {
        q.setParam(QStringLiteral("CODIGO_PRODUTO"), codigo);
        q.open();
    }
    const bool recipiente =
        numero && !q.eof() &&
        q.field(QStringLiteral("UTILIZA_RECIPIENTE_INDUSTRIAL")).asInteger() == 1 &&
        estado.formaEntrada != Leitor;
    // The container total is not reset here. The caller has to run setTaraRecipiente afterwards,
    // as the entry-mode change does, so that the total drops to zero with the panel hidden.
    if (!recipiente) {
        pnlRecipienteIndustrial->hide();
        pnlTaraGancheira->show();
        estado.vtaraVara = 0;
        return;
    }
    pnlTaraGancheira->hide();
    // Shown before setTaraRecipiente is called, because that method takes a hidden panel to mean
    // that no container is in use.
    pnlRecipienteIndustrial->show();
    Q_RecipienteIndustrial.open();
    preencheCombo(cmbRecipienteIndustrial, Q_RecipienteIndustrial, "DESCRICAO", "CODIGO");
    estado.vtaraVara = q.field(QStringLiteral("TARA_VARA")).asGrams();
    setTaraRecipiente();
}

// The combo index is used directly as the row of Q_RecipienteIndustrial, so both must list the
// same containers in the same order. With nothing selected (index -1), a closed query or an index
// past the end the weight is 0.
qint64 TF_PesagemDesossaDetalhe::pesoRecipienteEscolhido() const
{
    const int indice = cmbRecipienteIndustrial->currentIndex();
    if (!Q_RecipienteIndustrial.isOpen() || indice < 0 ||
        indice >= Q_RecipienteIndustrial.rowCount())
        return 0;
    return Q_RecipienteIndustrial
        .fieldAt(indice, Q_RecipienteIndustrial.fieldIndex(QStringLiteral("PESO")))
        .asGrams();
}

// Recomputes the container tare from the chosen container, the stick count and the tare per stick,
// and stores it for taraTotal. It has to run after a change to any of the three, or the total
// keeps the old container.
void TF_PesagemDesossaDetalhe::setTaraRecipiente()
{
    // Keeps its initial values when no container is in use, and the three labels below then show
    // those.
    ContainerTare t;
    if (Q_RecipienteIndustrial.isOpen() && pnlRecipienteIndustrial->isVisibleTo(this)) {
        t = taraRecipiente(pesoRecipienteEscolhido(), std::llround(edtVaras->Value()),
                           estado.vtaraVara);
        estado.vTaraTotalRecipiente = t.total;
        // The container takes the place of trolley and hook rack. taraTotal adds all the parts, so
        // 1500 g left in the trolley field would be counted on top of the container.
        defineGramas(NumEdit1, 0);
        defineGramas(edtTaraGancheira, 0);
        estado.vTaraTotalVara = t.varas;
    } else {
        estado.vTaraTotalRecipiente = 0;
        edtVaras->setValue(0);
        estado.vTaraTotalVara = 0;
    }
    lblTaraCarrinho->setText(db::formatGrams(t.peso));
    lblTaraVara->setText(db::formatGrams(t.varas));
    lblTaraTotalRecipiente->setText(db::formatGrams(t.total));
    // The tare display always carries the whole tare the net is computed with, also when no
    // container is in use and the trolley and hook rack make it up.
    atualizaTara();
}

// Looks up a container and stick count by production line and product and selects them. It needs
// the panel visible and the list open, so habilitaPaineisTara comes first.
void TF_PesagemDesossaDetalhe::SelecionarRecipienteAnterior()
{
    if (!pnlRecipienteIndustrial->isVisibleTo(this))
        return;
    bool numero = false;
    const qint64 codigo = Edit3->text().trimmed().toLongLong(&numero);
    db::Query q(m_db, sql::UltimoRecipiente());
    if (numero) {
        q.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), linha("ID_LINHA_PRODUCAO").asInteger());
        q.setParam(QStringLiteral("CODIGO_PRODUTO"), codigo);
        q.open();
    }
    // Fallback when the lookup finds nothing: the list's current row, or -1 (no selection) for a
    // closed or empty list.
    int indice = Q_RecipienteIndustrial.isOpen() && !Q_RecipienteIndustrial.isEmpty()
                     ? Q_RecipienteIndustrial.row()
                     : -1;
    if (numero && !q.eof() && !q.field(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL")).isNull()) {
        // The stick count is taken over even if the container is then not found in the list.
        edtVaras->setValue(double(q.field(QStringLiteral("QTDE_VARA")).asInteger()));
        const qint64 id = q.field(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL")).asInteger();
        const int coluna =
            Q_RecipienteIndustrial.fieldIndex(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL"));
        // A negative column skips the search. There is no early exit, so the last row with a
        // matching id wins.
        for (int r = 0; coluna >= 0 && r < Q_RecipienteIndustrial.rowCount(); ++r)
            if (Q_RecipienteIndustrial.fieldAt(r, coluna).asInteger() == id)
                indice = r;
    }
    // Setting the index from code does not emit activated, so the tare is not recomputed here; the
    // caller runs setTaraRecipiente next.
    cmbRecipienteIndustrial->setCurrentIndex(indice);
}

// F8: the hook-rack box toggled, with the product's (or the company's fixed) hook-rack tare.
void TF_PesagemDesossaDetalhe::SpeedButton4Click(bool peloBotao)
{
    desligaBalanca();
    if (cbGancheira->isChecked()) {
        cbGancheira->setChecked(false);
    } else {
        if (pnlTaraGancheira->isVisibleTo(this) && SpinGancheira->isEnabled())
            SpinGancheira->setFocus(Qt::OtherFocusReason);
        lblGancheira->hide();
        cbGancheira->setChecked(true);
        qint64 taraGancheira = 0, taraBalancim = 0;
        bool numero = false;
        const qint64 codigo = Edit3->text().trimmed().toLongLong(&numero);
        // Without a numeric product code both tares stay 0, and the choice below works from that.
        if (numero) {
            db::Query q(m_db, sql::ProdutoTaras());
            q.setParam(QStringLiteral("CODIGO_PRODUTO"), codigo);
            q.open();
            if (!q.eof()) {
                taraGancheira = q.field(QStringLiteral("TARA_GANCHEIRA")).asGrams();
                taraBalancim = q.field(QStringLiteral("TARA_BALANCIM")).asGrams();
            }
        }
        // The company parameter is read just when it can matter: the product has no tare above
        // zero, the company fixes its tares and the operator pressed the button. A parameter of
        // 2.5 is then passed on as 2500 g; otherwise 0 goes in.
        const bool parametro = taraGancheira <= 0 && estado.tara_fixa && peloBotao;
        const HookRackTare g = taraAoMarcarGancheira(
            taraGancheira, estado.tara_fixa, peloBotao,
            parametro ? kgParaGramas(LerParametroPcp(QStringLiteral("TARA_GANCHEIRA"))) : 0);
        defineGramas(edtTaraGancheira, g.tara);
        if (!g.aviso.isEmpty())
            forms::showInformation(this, g.aviso);
        defineGramas(edtTaraBalancim, taraBalancim);
    }
    // True keeps the tare written above; false would overwrite it. The call is needed because
    // setChecked does not emit clicked, so cbGancheiraClick has not run.
    aplicaGancheira(true);
    // Must come last: aplicaGancheira leaves the total tare in Label22, and this replaces it with
    // the net weight.
    edtTaraGancheiraExit();
}

void TF_PesagemDesossaDetalhe::cbGancheiraClick()
{
    aplicaGancheira(false);
}

// Brings the hook-rack controls into line with the box. While alterandoGancheira is up, a nested
// call changes no control and just redraws the tare labels, which stops the method from feeding
// itself.
void TF_PesagemDesossaDetalhe::aplicaGancheira(bool manterTara)
{
    if (!estado.alterandoGancheira) {
        const bool marcado = cbGancheira->isChecked();
        // While the traceability labels of a hook are read the hook rack may not change: the
        // box goes back as it was.
        if (F_LeituraEtiqueta) {
            estado.alterandoGancheira = true;
            mensagemGrande(tr("Está iniciado a leitura de Etiquetas da "
                              "Rastreabilidade!\rTermine esse processo para poder "
                              "alterar a gancheira!"),
                           25);
            {
                // The click has already flipped the box, so its former state is !marcado. Signals
                // are held so that putting it back is not taken for a new change.
                const QSignalBlocker quieto(cbGancheira);
                cbGancheira->setChecked(!marcado);
            }
            estado.alterandoGancheira = false;
        } else {
            lblGancheira->setVisible(marcado);
            edtTaraGancheira->setVisible(marcado);
            // The field is zeroed as it is hidden, because taraTotal would still count it.
            if (!marcado)
                defineGramas(edtTaraGancheira, 0);
            else if (!manterTara)
                defineGramas(edtTaraGancheira, estado.vTaraCarretilha);
            // Changing the counter can emit signals; the flag keeps a handler that leads back here
            // from changing the controls again.
            estado.alterandoGancheira = true;
            SpinGancheira->setEnabled(marcado);
            if (!marcado)
                SpinGancheira->setValue(1);
            estado.alterandoGancheira = false;
        }
    }
    atualizaTara();
    Label22->setText(textoTara(taraTotal()));
}

void TF_PesagemDesossaDetalhe::recusaTaraNegativa(const QString &mensagem, QWidget *campo)
{
    {
        forms::TF_Mensagem janela(this);
        janela.setMensagem(mensagem, 20);
        janela.mostraOk();
        // Played before exec, which blocks until the window is closed; afterwards the sound would
        // come too late.
        TocarSom(1);
        janela.exec();
    }
    // The dialog has been destroyed by the end of the block above, so it no longer holds the focus
    // when the field takes it.
    if (campo->isEnabled())
        campo->setFocus(Qt::OtherFocusReason);
    estado.v_erro = true;
}

void TF_PesagemDesossaDetalhe::edtTaraGancheiraExit()
{
    // Refused before any label is written, so a negative tare does not reach the displayed net
    // weight.
    if (campoGramas(edtTaraGancheira) < 0) {
        recusaTaraNegativa(kMsgGancheiraNegativa, edtTaraGancheira);
        return;
    }
    // With a container in use the tare display is left as setTaraRecipiente wrote it.
    if (!pnlRecipienteIndustrial->isVisibleTo(this))
        atualizaTara();
    const qint64 liquido = pesoLiquido(gramas(Label8->text()), taraTotal());
    Label22->setText(db::formatGrams(liquido));
    // Edit2 receives the net as well; leaving the trolley field refreshes Label22 alone.
    Edit2->setText(db::formatGrams(liquido));
}

void TF_PesagemDesossaDetalhe::NumEdit1Exit()
{
    if (campoGramas(NumEdit1) < 0) {
        recusaTaraNegativa(kMsgCarretilhaNegativa, NumEdit1);
        return;
    }
    // Reached after the negative check, so a refused tare keeps the operator in the trolley field.
    if (DBLookupComboBox1->isEnabled())
        Edit3->setFocus(Qt::OtherFocusReason);
    atualizaTara();
    Label22->setText(db::formatGrams(pesoLiquido(gramas(Label8->text()), taraTotal())));
}

// Also called by aplicaTarasDoProduto when the product changes, so it works from the box's present
// state and does not assume a click.
void TF_PesagemDesossaDetalhe::chkBalancimClick()
{
    if (chkBalancim->isChecked()) {
        edtTaraBalancim->show();
        const BeamTare b = marcarBalancim(Edit3->text(), estado.vTaraBalancim);
        if (!b.recusa.isEmpty()) {
            mensagemGrande(b.recusa, 18);
            // A refusal unticks the box with its signals held, then zeroes and hides the field,
            // which leaves the beam out of the total.
            const QSignalBlocker quieto(chkBalancim);
            chkBalancim->setChecked(false);
            defineGramas(edtTaraBalancim, 0);
            edtTaraBalancim->hide();
        } else {
            defineGramas(edtTaraBalancim, b.tara);
        }
    } else {
        defineGramas(edtTaraBalancim, 0);
        edtTaraBalancim->hide();
    }
    atualizaTara();
    Label22->setText(textoTara(taraTotal()));
}

// F9: the container or the trolley tare gets the focus, unless the company fixes the tares.
void TF_PesagemDesossaDetalhe::SpeedButton2Click(bool peloBotao)
{
    desligaBalanca();
    // The container is tested first, so the fixed-tare message concerns the trolley alone. A call
    // with peloBotao false may focus the trolley field even when the company fixes the tares.
    if (pnlRecipienteIndustrial->isVisibleTo(this))
        cmbRecipienteIndustrial->setFocus(Qt::OtherFocusReason);
    else if (estado.tara_fixa && peloBotao)
        forms::showInformation(this, kMsgCarretilhaFixa);
    else
        NumEdit1->setFocus(Qt::OtherFocusReason);
}

// The stick count is part of the container total, so the whole container tare is worked out again.
void TF_PesagemDesossaDetalhe::edtVarasExit()
{
    setTaraRecipiente();
}

void TF_PesagemDesossaDetalhe::aplicaTarasDoProduto(qint64 taraCarretilha, qint64 taraBalancim,
                                                    qint64 taraGancheira)
{
    // With a container in use none of the product's tares apply, the beam included.
    if (pnlRecipienteIndustrial->isVisibleTo(this))
        return;
    // A visible field gets the product's tare, else the company's fixed one, else keeps its value.
    const auto taraNoCampo = [this](forms::TNumEdit *campo, qint64 taraProduto,
                                    const QString &coluna) {
        if (!campo->isVisibleTo(this))
            return;
        // Read just for fixed tares and a product without one: a product tare of 0 with a
        // parameter of 1.5 gives 1500 g, while a product tare of 1200 g leaves this at 0.
        const qint64 parametro =
            estado.tara_fixa && taraProduto <= 0 ? kgParaGramas(LerParametroPcp(coluna)) : 0;
        defineGramas(campo,
                     taraDoProduto(taraProduto, estado.tara_fixa, parametro, campoGramas(campo)));
    };
    // Tested here as well, so that vTaraCarretilha follows the field just when the field was
    // updated.
    if (NumEdit1->isVisibleTo(this)) {
        taraNoCampo(NumEdit1, taraCarretilha, QStringLiteral("TARA_CARRETILHA"));
        estado.vTaraCarretilha = campoGramas(NumEdit1);
    }
    // Stored before chkBalancimClick, which takes the beam tare from it.
    estado.vTaraBalancim = taraBalancim;
    chkBalancimClick();
    taraNoCampo(edtTaraGancheira, taraGancheira, QStringLiteral("TARA_GANCHEIRA"));
    atualizaTara();
    // Written last, because chkBalancimClick has left the total tare in Label22.
    Label22->setText(db::formatGrams(pesoLiquido(gramas(Label8->text()), taraTotal())));
}

} // namespace weighing
