// The station's keys, tool-strip buttons, entry-mode selector, F1, lot and product lookups.
#include "weighing/station/TF_PesagemDesossaDetalhe.h"

#include "forms/HabilitaControles.h"
#include "forms/MessageBoxes.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "forms/TNumEdit.h"
#include "shared/Guard.h"
#include "weighing/board/TF_PesagemDesossa.h"
#include "weighing/station/StationLook.h"
#include "weighing/station/StationRules.h"
#include "weighing/station/StationScreenStatements.h"
#include "weighing/stops/TF_ControleParadaProducao.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace weighing {

using namespace station;
using shared::connectGuarded;

namespace {

// Runs an exit handler when its field loses the focus.
class OnFocusOut : public QObject
{
public:
    // The field becomes the parent, so Qt deletes the filter together with it and the caller need
    // not keep the pointer.
    OnFocusOut(QWidget *campo, std::function<void()> acao) : QObject(campo), m_acao(std::move(acao))
    {
        campo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            shared::guarded(m_acao);
        // False lets the field handle the event too; true would swallow it and the field would not
        // notice that it lost the focus.
        return false;
    }

private:
    std::function<void()> m_acao;
};

// Sets F1's caption and colour together: green to open, red to close. The caption also serves as
// state, since SpeedButton10Click and b_pararClick compare it to learn whether the weighing is
// open, so it must match the station's captions exactly.
void legenda(QToolButton *f1, bool abrir)
{
    f1->setText(abrir ? station::legenda(kLegendaAbrir) : station::legenda(kLegendaEncerrar));
    look::aplicaEstiloTecla(f1, abrir ? QColor(0, 110, 0) : QColor(190, 0, 0));
}

// A widget that is disabled, hidden or without a focus policy would not take the focus, and the
// key would seem dead; callers then fall back to a button.
bool podeFocar(const QWidget *w)
{
    return w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus;
}

} // namespace

// Connects the station's widgets to their handlers through connectGuarded. Run it once: a second
// run would connect the handlers again and make each click act twice.
void TF_PesagemDesossaDetalhe::liga()
{
    const auto clique = [this](QToolButton *b, void (TF_PesagemDesossaDetalhe::*h)()) {
        connectGuarded(b, &QToolButton::clicked, this, [this, h] { (this->*h)(); });
    };
    clique(SpeedButton10, &TF_PesagemDesossaDetalhe::SpeedButton10Click);
    clique(SpeedButton9, &TF_PesagemDesossaDetalhe::SpeedButton9Click);
    clique(SpeedButton8, &TF_PesagemDesossaDetalhe::SpeedButton8Click);
    clique(SpeedButton7, &TF_PesagemDesossaDetalhe::SpeedButton7Click);
    clique(SpeedButton6, &TF_PesagemDesossaDetalhe::SpeedButton6Click);
    clique(SpeedButton5, &TF_PesagemDesossaDetalhe::SpeedButton5Click);
    clique(SpeedButton13, &TF_PesagemDesossaDetalhe::SpeedButton13Click);
    clique(SpeedButton12, &TF_PesagemDesossaDetalhe::SpeedButton12Click);
    clique(SpeedButton1, &TF_PesagemDesossaDetalhe::SpeedButton1Click);
    clique(btnImpressora, &TF_PesagemDesossaDetalhe::btnImpressoraClick);
    clique(B_CarregarGRF, &TF_PesagemDesossaDetalhe::B_CarregarGRFClick);
    clique(b_parar, &TF_PesagemDesossaDetalhe::b_pararClick);
    // True marks a press by the operator. Keys reach these handlers through the button's click(),
    // so they count as a press too.
    connectGuarded(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(true); });
    connectGuarded(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(true); });
    connectGuarded(grupoFormaEntrada, &QButtonGroup::idClicked, this,
                   [this](int indice) { cxRadioGroup1Click(indice); });
    // activated reports a choice by the operator and not setCurrentIndex, so code can move the
    // combo without starting an order switch.
    connectGuarded(cmbOrdemProducao, &QComboBox::activated, this,
                   [this] { cmbOrdemProducaoClick(); });
    // clicked fires for the mouse and for click(), but not for setChecked. Code that ticks one of
    // these boxes itself has to call the handler as well.
    connectGuarded(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    connectGuarded(cbGancheira, &QCheckBox::clicked, this, [this] { cbGancheiraClick(); });
    connectGuarded(chkBalancim, &QCheckBox::clicked, this, [this] { chkBalancimClick(); });
    connectGuarded(NumEdit1, &forms::TNumEdit::OnExit, this, [this] { NumEdit1Exit(); });
    connectGuarded(edtTaraGancheira, &forms::TNumEdit::OnExit, this,
                   [this] { edtTaraGancheiraExit(); });
    connectGuarded(edtVaras, &forms::TNumEdit::OnExit, this, [this] { edtVarasExit(); });
    connectGuarded(cmbRecipienteIndustrial, &QComboBox::activated, this,
                   [this] { setTaraRecipiente(); });
    // The picked index becomes the query's current row, which limpaCampos later uses to restore
    // the combo. The range check covers a list that is closed or shorter than the combo.
    for (auto [combo, lista] : {std::pair{DBLookupComboBox1, &Q_Especie},
                                std::pair{DBLookupComboBox2, &Q_SiglaTipificacao},
                                std::pair{DBLookupComboBox3, &Q_QualidadeCarcaca}})
        connectGuarded(combo, &QComboBox::activated, this, [lista](int indice) {
            if (lista->isOpen() && indice >= 0 && indice < lista->rowCount())
                lista->setRow(indice);
        });
    // F10 follows the list: enabled while it has rows, after every open and scroll.
    connectGuarded(
        DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this] { SpeedButton11->setEnabled(Q_Principal.isOpen() && Q_Principal.rowCount() > 0); });
    // Focus is also lost when another window is activated, so Edit4Exit can run several times on
    // the same text.
    new OnFocusOut(Edit4, [this] { Edit4Exit(); });
    ligaProduto();
    // A key that is not available says why: its tooltip follows every enable and disable.
    auto *vigia = new look::EnabledWatcher(this, [this] { atualizaMotivosTeclas(); });
    for (QToolButton *b : ToolBar1->findChildren<QToolButton *>())
        vigia->watch(b);
    // Buttons that are already disabled get their reason now instead of at their next change.
    atualizaMotivosTeclas();
    // F5, F10 and the raw-material return are wired by the weighing confirmation, the reversals
    // and the return screen.
}

// Offers a key first to the focused field's lookup, then to the station's key table and last to
// the base class. True means the key is used up.
bool TF_PesagemDesossaDetalhe::FormKeyPress(QWidget *alvo, QKeyEvent *tecla)
{
    // Any modifier rules out the lookups, so a combination such as Shift+F3 goes on to the key
    // table.
    const bool f3Simples = tecla->key() == Qt::Key_F3 && tecla->modifiers() == Qt::NoModifier;
    if (f3Simples && alvo == Edit4 && SpeedButton12->isEnabled()) {
        SpeedButton12->click();
        return true;
    }
    if (f3Simples && alvo == Edit3 && SpeedButton1->isEnabled()) {
        SpeedButton1->click();
        return true;
    }
    // Visibility decides here, not the enabled state: with a visible but disabled button click()
    // does nothing, yet the key still counts as handled.
    if (f3Simples && alvo == Edit6 && btnOp->isVisible()) {
        btnOp->click();
        return true;
    }
    // A held F5 repeats by itself: one press is one confirmation.
    if (tecla->key() == Qt::Key_F5 && tecla->isAutoRepeat())
        return true;
    if (FormKeyDown(tecla->key(), tecla->modifiers()))
        return true;
    return TCF_PesagemDesossaDetalhe::FormKeyPress(alvo, tecla);
}

// acaoDaTecla decides what the key means from the order's status and the entry mode; this method
// just carries it out. Most actions press the matching button, so key and mouse share one path and
// the same enabled check.
bool TF_PesagemDesossaDetalhe::FormKeyDown(int tecla, Qt::KeyboardModifiers modificadores)
{
    const KeyAction acao =
        acaoDaTecla(tecla, modificadores, ordem("SITUACAO").asString(), estado.formaEntrada);
    // Hidden before the switch, because aciona may put a new reason in the label.
    if (acao != KeyAction::None)
        lblMotivoTecla->hide();
    switch (acao) {
    case KeyAction::None:
        // The order's raw-material lot is closed: its keys do nothing, and the operator is told.
        if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F12 && ordem("SITUACAO").asString() == u"A")
            mostraMotivo(look::motivoOrdemEncerrada());
        // Still false after the reason is shown, so the base class gets its turn with the key.
        return false;
    // When the lot field cannot take the focus, SpeedButton9 moves on to the product code, or
    // shows its reason if it is disabled.
    case KeyAction::FocusLot:
        if (podeFocar(Edit4))
            Edit4->setFocus(Qt::ShortcutFocusReason);
        else
            aciona(SpeedButton9);
        return true;
    // Same fallback one field further: without the product code the focus goes to the species
    // combo through SpeedButton8.
    case KeyAction::FocusProduct:
        if (podeFocar(Edit3))
            Edit3->setFocus(Qt::ShortcutFocusReason);
        else
            aciona(SpeedButton8);
        return true;
    case KeyAction::OpenClose:
        aciona(SpeedButton10);
        return true;
    case KeyAction::Product:
        aciona(SpeedButton9);
        return true;
    case KeyAction::Species:
        aciona(SpeedButton8);
        return true;
    case KeyAction::Grading:
        aciona(SpeedButton7);
        return true;
    case KeyAction::Confirm:
        aciona(B_Confirma);
        return true;
    case KeyAction::Quality:
        aciona(SpeedButton6);
        return true;
    case KeyAction::Weight:
        aciona(SpeedButton5);
        return true;
    case KeyAction::HookRack:
        aciona(SpeedButton4);
        return true;
    case KeyAction::Tare:
        aciona(SpeedButton2);
        return true;
    case KeyAction::Last:
        aciona(SpeedButton11);
        return true;
    case KeyAction::ReverseLabel:
        aciona(btnEstornarEtiquetas);
        return true;
    case KeyAction::Lot:
        aciona(SpeedButton13);
        return true;
    // click() both toggles the box and emits clicked, so CheckBox2Click runs; setChecked would
    // leave Edit6 untouched.
    case KeyAction::ManualLabel:
        CheckBox2->click();
        return true;
    case KeyAction::Stop:
        aciona(b_parar);
        return true;
    case KeyAction::TypedCode:
        digitaCodigoBarras();
        return true;
    }
    return false;
}

// A key's button: it acts when enabled; a visible one that is disabled says why instead.
void TF_PesagemDesossaDetalhe::aciona(QToolButton *botao)
{
    // A hidden button goes this way too: if it is also disabled, click() does nothing and no
    // reason appears for a button the operator cannot see.
    if (botao->isEnabled() || !botao->isVisible()) {
        botao->click();
        return;
    }
    mostraMotivo(look::motivoTeclaIndisponivel(botao->objectName(), contextoTeclas()));
}

// The text stays until FormKeyDown next recognises an action, or another reason replaces it.
void TF_PesagemDesossaDetalhe::mostraMotivo(const QString &motivo)
{
    lblMotivoTecla->setText(motivo);
    lblMotivoTecla->show();
}

// Built afresh on each call from the order, the state and the widgets, so a reason matches the
// present situation.
look::KeyContext TF_PesagemDesossaDetalhe::contextoTeclas()
{
    look::KeyContext c;
    c.telaBloqueada = m_telaBloqueada;
    c.ordemEncerrada = ordem("SITUACAO").asString() == u"A";
    c.comLeitor = modoComLeitor(estado.formaEntrada);
    c.rendimento = estado.utiliza_rendimento == 1;
    // Recognises manual entry by what SpeedButton10Click sets for it: the confirm button enabled
    // and Edit2 open for typing.
    c.entradaManual = B_Confirma->isEnabled() && !Edit2->isReadOnly();
    return c;
}

// An enabled button gets an empty tooltip, which removes a reason left from when it was disabled.
// One context serves the whole round.
void TF_PesagemDesossaDetalhe::atualizaMotivosTeclas()
{
    const look::KeyContext c = contextoTeclas();
    for (QToolButton *b : ToolBar1->findChildren<QToolButton *>())
        b->setToolTip(b->isEnabled() ? QString()
                                     : look::motivoTeclaIndisponivel(b->objectName(), c));
}

void TF_PesagemDesossaDetalhe::b_pararClick()
{
    // Both the button and its panel have to be visible, since click() also works on a hidden
    // button and would otherwise start a stop.
    if (!b_parar->isVisible() || !pnlParar->isVisible())
        return;
    // A weighing that is open is closed through F1 first, so the state is reset before the stop
    // screen takes over.
    if (SpeedButton10->text() == legenda(kLegendaEncerrar))
        SpeedButton10->click();
    stops::TF_ControleParadaProducao *parada = m_board.F_ControleParadaProducao;
    // The stop screen needs the order's table before it is activated.
    parada->setIdTabelaPCP(ordem("ID_TABELA_PCP").asFloat());
    parada->ativaParadaProducao();
}

// F1: open the weighing on the scale, close it, or close into manual entry.
void TF_PesagemDesossaDetalhe::SpeedButton10Click()
{
    // Gathers everything the decision depends on, so that acaoF1 can settle it without touching
    // the widgets; below, its result is just applied.
    F1Context c;
    c.botaoHabilitado = SpeedButton10->isEnabled();
    c.formaEntrada = estado.formaEntrada;
    // The caption is the sign that the weighing is closed, which is why it is changed together
    // with b_Liga.
    c.legendaAbrir = SpeedButton10->text() == legenda(kLegendaAbrir);
    c.utilizaControleProducao = estado.utiliza_controle_producao;
    c.situacaoOrdem = ordem("SITUACAO").asString();
    c.idTabelaPcp = ordem("ID_TABELA_PCP").asInteger();
    c.situacaoTabelaPcp = ordem("SITUACAO_TABELA_PCP").asString();
    c.pesagemManualMarcada = ChkPesagemManual->isChecked();
    c.permitePesagemManual = m_permitePesagemManual;
    const F1Result r = acaoF1(c);
    // An ignored press leaves the buttons, the caption and the state as they were.
    if (r.ignorada)
        return;
    switch (r.estado) {
    // The operator is told first; then the screen is locked for good, as nothing here unlocks it.
    case WeighingState::Blocked:
        forms::showWarning(this, r.aviso);
        bloqueiaTela(r.aviso);
        return;
    case WeighingState::Open:
        b_Liga->setChecked(true);
        legenda(SpeedButton10, false);
        estado.Pesando = true;
        return;
    // Both outcomes switch the scale off and end the weighing; manual entry then adds its own
    // steps.
    case WeighingState::Closed:
    case WeighingState::ManualEntry:
        b_Liga->setChecked(false);
        legenda(SpeedButton10, true);
        estado.Pesando = false;
        cbGancheira->setEnabled(r.gancheiraHabilitada);
        SpinGancheira->setEnabled(r.gancheiraHabilitada);
        if (r.estado == WeighingState::ManualEntry) {
            // Manual entry opens the weight field, allows confirming and takes F1 away. The field
            // is made writable before it is focused and its text selected, so typing replaces the
            // old weight.
            Edit2->setReadOnly(false);
            B_Confirma->setEnabled(true);
            SpeedButton10->setEnabled(false);
            Edit2->setFocus(Qt::OtherFocusReason);
            Edit2->selectAll();
            // Unticked as the operator would: its tare leaves the total, the counter goes to 1.
            cbGancheira->setChecked(false);
            // Run by hand because setChecked does not emit clicked. It also disables the counter
            // again, unless labels are being read.
            cbGancheiraClick();
        }
        return;
    }
}

// Only "&Sair" is left: the order or its raw-material lot cannot be weighed.
void TF_PesagemDesossaDetalhe::bloqueiaTela(const QString &)
{
    // Set before the buttons are disabled, so the tooltips refreshed by those changes already see
    // the locked screen.
    m_telaBloqueada = true;
    forms::HabilitaControles(clientArea(), false);
    // Comes after the general disabling, so that B_Sair ends up enabled whatever that call did to
    // it.
    for (QToolButton *b : ToolBar1->findChildren<QToolButton *>())
        b->setEnabled(b == B_Sair);
}

void TF_PesagemDesossaDetalhe::desligaBalanca()
{
    b_Liga->setChecked(false);
    legenda(SpeedButton10, true);
}

// The scale is switched off before the focus moves, so the next F1 press starts from the closed
// caption. The species, grading, quality and lot buttons follow the same order.
void TF_PesagemDesossaDetalhe::SpeedButton9Click()
{
    desligaBalanca();
    Edit3->setFocus(Qt::OtherFocusReason);
}

void TF_PesagemDesossaDetalhe::SpeedButton8Click()
{
    desligaBalanca();
    DBLookupComboBox1->setFocus(Qt::OtherFocusReason);
}

void TF_PesagemDesossaDetalhe::SpeedButton7Click()
{
    desligaBalanca();
    DBLookupComboBox2->setFocus(Qt::OtherFocusReason);
}

void TF_PesagemDesossaDetalhe::SpeedButton6Click()
{
    desligaBalanca();
    DBLookupComboBox3->setFocus(Qt::OtherFocusReason);
}

// The exception among the field buttons: the scale is left as it is, so going to the weight does
// not close an open weighing.
void TF_PesagemDesossaDetalhe::SpeedButton5Click()
{
    Edit2->setFocus(Qt::OtherFocusReason);
}

void TF_PesagemDesossaDetalhe::SpeedButton13Click()
{
    desligaBalanca();
    Edit4->setFocus(Qt::OtherFocusReason);
}

void TF_PesagemDesossaDetalhe::AjustarPainelEnderecamento()
{
    Panel_Enderecamento->setVisible(mostraEnderecamento(estado.formaEntrada));
}

// The entry-mode change: the scale checks first; a refused change goes back to the old mode.
void TF_PesagemDesossaDetalhe::cxRadioGroup1Click(int indice)
{
    // Kept for the way back, since the new mode is already in the state while the scale checks it.
    const int anterior = estado.formaEntrada;
    estado.formaEntrada = indice;
    if (!balanca->verificaFormaEntrada(indice, m_board.NomeTerminal)) {
        estado.formaEntrada = anterior;
        // Held so that ticking the old button again is not reported as another change of mode.
        const QSignalBlocker quieto(grupoFormaEntrada);
        grupoFormaEntrada->button(anterior)->setChecked(true);
        return;
    }
    {
        // After a click the button is already ticked; this covers a call that brings just the
        // index.
        const QSignalBlocker quieto(grupoFormaEntrada);
        grupoFormaEntrada->button(indice)->setChecked(true);
    }
    estado.indexFormaEntradaAntigo = indice;
    estado.verifica_forma_entrada = indice != Manual;
    AjustarPainelEnderecamento();
    mostraPainelEtiqueta();
    // These three calls depend on their order: the first shows the right panel and loads the
    // containers, the second selects one in it, the third computes its tare. On a change to Leitor
    // the panel is hidden, the second returns at once and the third sets the container total to
    // zero.
    habilitaPaineisTara(Edit3->text());
    SelecionarRecipienteAnterior();
    setTaraRecipiente();
    // The scale is told once the panels and tares fit the new mode.
    balanca->fimTrocaFormaEntrada(indice);
    mostraPesagemManual();
}

void TF_PesagemDesossaDetalhe::CheckBox2Click()
{
    if (CheckBox2->isChecked()) {
        // Enabled before it is focused, because a disabled field cannot take the focus.
        Edit6->setEnabled(true);
        Edit6->setBackgroundRole(QPalette::Base);
        Edit6->setFocus(Qt::OtherFocusReason);
    } else if (Edit6->isEnabled()) {
        // The typed text is dropped with the tick, so it is not there when the box is ticked
        // again.
        Edit6->clear();
        Edit6->setEnabled(false);
        Edit6->setBackgroundRole(QPalette::Window);
    }
}

// Leaving the lot: the lot must exist for the company (and, with yield, for the order's family).
void TF_PesagemDesossaDetalhe::Edit4Exit()
{
    const QString texto = Edit4->text().trimmed();
    // An empty lot, or a stock control version other than 1, ends here with id_parametro_lote and
    // Label16 unchanged.
    if (texto.isEmpty() || estado.versaoControleEstoque != 1)
        return;
    bool numero = false;
    const qint64 lote = texto.toLongLong(&numero);
    const bool rendimento = estado.utiliza_rendimento == 1;
    db::Query q(m_db, rendimento ? sql::LoteDaFamilia() : sql::LotePorNumero());
    // A lambda called on the spot, so that text that is no number returns early without opening
    // the query. The family is bound just for the statement that is used with yield.
    const bool achou = [&] {
        if (!numero)
            return false;
        q.setParam(QStringLiteral("CODIGO_EMPRESA"), empresa());
        q.setParam(QStringLiteral("NUMERO_LOTE"), lote);
        if (rendimento)
            q.setParam(QStringLiteral("ID_FAMILIA"), familia());
        q.open();
        return !q.eof();
    }();
    // A lot that is not found sets the id to 0 and blanks the description, so the previous lot
    // does not stay in force.
    estado.id_parametro_lote = achou ? q.field(QStringLiteral("ID_PARAMETRO_LOTE")).asInteger() : 0;
    Label16->setText(achou ? q.field(QStringLiteral("DESCRICAO")).asString() : QString());
    // Without yield an unknown lot shows as a blank description, with no message and no effect on
    // F1.
    if (!rendimento)
        return;
    // A good lot gives F1 back in the scale and manual modes; in other modes the button stays as
    // it is.
    if (achou) {
        if (estado.formaEntrada == Balanca || estado.formaEntrada == Manual)
            SpeedButton10->setEnabled(true);
        return;
    }
    // F1 is taken away before the message appears; a valid lot entered later restores it above.
    SpeedButton10->setEnabled(false);
    forms::showError(
        this, tr("Este Lote não pertence à Família %1!").arg(ordem("DESC_FAMILIA").asString()));
}

// Uses the shared search dialog if there is one, else a local one that is gone on return.
// escolhido runs before this method returns, so it may capture the caller's locals.
void TF_PesagemDesossaDetalhe::abreLookup(const QString &texto,
                                          const std::function<void(const QVariant &)> &escolhido)
{
    forms::TF_PesquisaGlobal5 proprio(this);
    forms::TF_PesquisaGlobal5 *dialogo =
        forms::F_PesquisaGlobal5 ? forms::F_PesquisaGlobal5 : &proprio;
    // Set on each call, so a shared dialog searches in this station's database.
    dialogo->setDatabase(&m_db);
    const QVariant valor = dialogo->Open(texto, 1, 1, 1, forms::pgWordSearch);
    // A null value means nothing was chosen; the callback is skipped and the field keeps its text.
    if (!valor.isNull())
        escolhido(valor);
}

void TF_PesagemDesossaDetalhe::SpeedButton12Click()
{
    Edit4->setFocus(Qt::OtherFocusReason);
    const qint64 especie = DBLookupComboBox1->currentData().toLongLong();
    // With no species selected currentData is an invalid QVariant and this becomes 0. The family
    // likewise goes in as 0 without yield.
    abreLookup(sql::Q_Lote(empresa(), especie, estado.utiliza_rendimento == 1 ? familia() : 0),
               [this](const QVariant &lote) {
                   Edit4->setText(lote.toString());
                   // setText causes no loss of focus, so the chosen lot is checked by hand, just
                   // as if it had been typed.
                   Edit4Exit();
               });
}

} // namespace weighing
