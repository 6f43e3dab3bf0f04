/*
 * Builds the whole widget tree of the carcass weighing window in one constructor, on top of the
 * toolbar and client area its base form provides. Small local helpers create each named widget
 * under a parent, and the constructor then places it in nested layouts from top to bottom: keys,
 * order strip, entry fields beside weights and tares, totals, and the list of weighings. The
 * widgets are kept in members while their Qt parents own and delete them. Only the starting state
 * is set here: texts, ranges, and what begins hidden or disabled. No signal is connected, no model
 * is set and no timer is started in this code.
 */
#include "weighing/station/TCF_PesagemDesossaDetalhe.h"

#include "forms/FormParts.h"
#include "forms/TNumEdit.h"
#include "weighing/station/StationLook.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

namespace weighing {

namespace {

// The keys' height, and how wide one grows when its row has room to spare.
constexpr int kAlturaTecla = 54;
// Upper limit handed to arrumaEmLinhas together with the key height, so that a row with few keys
// does not stretch them across a wide screen.
constexpr int kLarguraMaximaTecla = 220;

// Creates a widget that its parent owns, so nobody deletes it by hand. The object name lets
// findChild and style sheets reach it; it is read as Latin-1, so keep the names plain ASCII.
template <typename W> W *cria(QWidget *pai, const char *nome)
{
    auto *w = new W(pai);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QLabel *rotulo(QWidget *pai, const char *nome, const QString &texto)
{
    auto *l = cria<QLabel>(pai, nome);
    l->setText(texto);
    return l;
}

QFrame *painel(QWidget *pai, const char *nome)
{
    auto *f = cria<QFrame>(pai, nome);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

// The decimals are set before the value, so the first text already has the right form. Counts such
// as rods pass 0 decimals, tares in kilograms pass 3.
forms::TNumEdit *numero(QWidget *pai, const char *nome, int decimais)
{
    auto *n = cria<forms::TNumEdit>(pai, nome);
    n->setDecimals(decimais);
    n->setValue(0);
    return n;
}

// Builds one totals box with a registered row above a remaining row, each with pieces and
// kilograms. The returned struct only holds pointers: the labels belong to the group box, and the
// box to pai, so copying the struct is cheap and frees nothing.
TotalPanel painelTotal(QWidget *pai, const char *nome, const QString &titulo, const QString &sufixo)
{
    TotalPanel p;
    p.painel = cria<QGroupBox>(pai, nome);
    p.painel->setTitle(titulo);
    auto *g = new QGridLayout(p.painel);
    // Adds the suffix that keeps object names distinct between the three boxes:
    // "lblQtdeRegistrada" with "OP" gives "lblQtdeRegistradaOP". The returned byte array lives
    // until the end of the full call expression, so constData() stays valid while rotulo copies
    // the name.
    const auto n = [&](const char *base) {
        return (QString::fromLatin1(base) + sufixo).toLatin1();
    };
    // A free function has no tr(), so the class name is given as the translation context; changing
    // it would separate these texts from their translations.
    g->addWidget(
        new QLabel(QCoreApplication::translate("weighing::TCF_PesagemDesossaDetalhe", "Registrado"),
                   p.painel),
        0, 0);
    g->addWidget(
        new QLabel(QCoreApplication::translate("weighing::TCF_PesagemDesossaDetalhe", "Restante"),
                   p.painel),
        1, 0);
    p.qtdeRegistrada = rotulo(p.painel, n("lblQtdeRegistrada").constData(), QStringLiteral("0000"));
    p.unidadeRegistrada =
        rotulo(p.painel, n("lblUnidadeRegistrada").constData(),
               QCoreApplication::translate("weighing::TCF_PesagemDesossaDetalhe", "PC"));
    p.pesoRegistrado =
        rotulo(p.painel, n("lblPesoRegistrado").constData(), QStringLiteral("0.000"));
    p.kgRegistrado =
        rotulo(p.painel, n("lblKgRegistrado").constData(),
               QCoreApplication::translate("weighing::TCF_PesagemDesossaDetalhe", "KG"));
    p.qtdeRestante = rotulo(p.painel, n("lblQtdeRestante").constData(), QStringLiteral("0000"));
    p.unidadeRestante =
        rotulo(p.painel, n("lblUnidadeRestante").constData(),
               QCoreApplication::translate("weighing::TCF_PesagemDesossaDetalhe", "PC"));
    p.pesoRestante = rotulo(p.painel, n("lblPesoRestante").constData(), QStringLiteral("0.000"));
    p.kgRestante = rotulo(p.painel, n("lblKgRestante").constData(),
                          QCoreApplication::translate("weighing::TCF_PesagemDesossaDetalhe", "KG"));
    // Column 0 already holds the row caption, so the four values take columns 1 to 4.
    int c = 1;
    for (QLabel *l : {p.qtdeRegistrada, p.unidadeRegistrada, p.pesoRegistrado, p.kgRegistrado})
        g->addWidget(l, 0, c++);
    // Starts again at column 1; without this the second row would begin at column 5 and no longer
    // line up with the first.
    c = 1;
    for (QLabel *l : {p.qtdeRestante, p.unidadeRestante, p.pesoRestante, p.kgRestante})
        g->addWidget(l, 1, c++);
    return p;
}

} // namespace

TCF_PesagemDesossaDetalhe::TCF_PesagemDesossaDetalhe(QWidget *parent)
    : forms::TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("CF_PesagemDesossaDetalhe"));
    setWindowTitle(tr("Detalhes da Pesagem da Carcaça"));
    // Only records the state; the window takes the full screen when it is shown.
    setWindowState(Qt::WindowMaximized);
    // Keys big enough for gloves.
    setTamanhoBotoes(72, kAlturaTecla);
    // These controls come from the base form. They are hidden rather than deleted, so the
    // inherited pointers stay valid for the base class code.
    B_Novo->hide();
    B_Grava->hide();
    Template_Separator2->hide();
    // The exit key is also inherited, so it does not pass through the botao helper below and gets
    // the same look by hand.
    B_Sair->setAutoRaise(false);
    look::aplicaEstiloTecla(B_Sair);

    // Gives each toolbar key the same raised look. Create ordinary keys through it, or they will
    // differ from their neighbours.
    const auto botao = [this](const char *nome, const QString &texto) {
        QToolButton *b = adicionaBotao(QString::fromLatin1(nome), texto, QString());
        b->setAutoRaise(false);
        look::aplicaEstiloTecla(b);
        return b;
    };
    // The ampersand marks the letter that works with Alt, while "F1" is plain caption text and
    // sets no shortcut by itself. The position on screen comes from the lists passed to
    // arrumaEmLinhas further down, so a new key must be added there too.
    SpeedButton10 = botao("SpeedButton10", tr("F1-&Abrir"));
    SpeedButton9 = botao("SpeedButton9", tr("F2-P&roduto"));
    SpeedButton8 = botao("SpeedButton8", tr("F3-&Espécie"));
    SpeedButton7 = botao("SpeedButton7", tr("F4-&Tipif."));
    B_Confirma = botao("B_Confirma", tr("F5 - &Confirma"));
    SpeedButton6 = botao("SpeedButton6", tr("F6-&Qual."));
    SpeedButton5 = botao("SpeedButton5", tr("F7-Pe&so"));
    SpeedButton4 = botao("SpeedButton4", tr("F8-&Gancheira"));
    SpeedButton2 = botao("SpeedButton2", tr("F9-&Tara"));
    SpeedButton11 = botao("SpeedButton11", tr("F10-&Ultima"));
    btnEstornarEtiquetas = botao("btnEstornarEtiquetas", tr("Alt+F10-Et&iq."));
    SpeedButton13 = botao("SpeedButton13", tr("F11-&Lote"));
    // The stop key sits in a panel of its own, and the panel is what gets placed in the key row.
    // To show or hide the key, switch pnlParar, not b_parar.
    pnlParar = cria<QWidget>(ToolBar1, "pnlParar");
    b_parar = forms::criaBotaoRapido(pnlParar, QStringLiteral("b_parar"), tr("Alt+F12-Parar"));
    b_parar->setAutoRaise(false);
    look::aplicaEstiloTecla(b_parar);
    (new QHBoxLayout(pnlParar))->addWidget(b_parar);
    // layout() returns the box layout installed on the line above, so this must come after it.
    // Without margins the key fills its panel and lines up with the others.
    pnlParar->layout()->setContentsMargins(0, 0, 0, 0);
    // An explicit hide() outlasts the showing of the parent window, so the panel stays out of
    // sight until something calls show() on it.
    pnlParar->hide();
    btnRetornarMateriaPrima = botao("btnRetornarMateriaPrima", tr("Retornar M.P."));
    btnImpressora = botao("btnImpressora", tr("&Impressora"));
    B_CarregarGRF = botao("B_CarregarGRF", tr("&Carregar GRF"));
    btnLeitor = botao("btnLeitor", tr("&Leitor"));
    // Hidden at the start but still listed in the second key row, so it has its place there when
    // shown.
    btnLeitor->hide();
    SpeedButton3 = botao("SpeedButton3", tr("Configurar"));
    SpeedButton3->setEnabled(false); // nothing to set up here: its tooltip says so

    // Every caption whole at the station's sizes takes two rows: the weighing keys F1 to F9 on
    // top; below them the other keys, and "Sair" apart at the right end, out of a gloved
    // hand's way.
    arrumaEmLinhas(
        {{SpeedButton10, SpeedButton9, SpeedButton8, SpeedButton7, B_Confirma, SpeedButton6,
          SpeedButton5, SpeedButton4, SpeedButton2},
         {SpeedButton11, btnEstornarEtiquetas, SpeedButton13, pnlParar, btnRetornarMateriaPrima,
          btnImpressora, B_CarregarGRF, btnLeitor, SpeedButton3, nullptr, B_Sair}},
        kAlturaTecla, kLarguraMaximaTecla);
    // F1 as wide as its longer caption, so that opening a weighing moves no key.
    SpeedButton10->setText(tr("F1-E&ncerrar"));
    // The longer caption is set only to be measured, and the opening caption is put back right
    // after, before the window can be painted.
    const int larguraF1 = SpeedButton10->sizeHint().width();
    SpeedButton10->setText(tr("F1-&Abrir"));
    // The larger of both widths is used because a translation may make the opening caption the
    // longer one: hints of 130 and 150 pixels give a minimum of 150.
    SpeedButton10->setMinimumWidth(std::max(larguraF1, SpeedButton10->sizeHint().width()));

    // The base form's client area is the parent of what follows, and its vertical layout stacks
    // the sections in the order they are added.
    QWidget *area = clientArea();
    auto *principal = new QVBoxLayout(area);
    // Why the key just pressed did nothing.
    lblMotivoTecla = rotulo(area, "lblMotivoTecla", QString());
    lblMotivoTecla->setStyleSheet(QStringLiteral("QLabel { background: #fff3c4; color: #3a2a00;"
                                                 " border: 1px solid #c9a400; padding: 4px;"
                                                 " font-size: 12pt; font-weight: bold; }"));
    // A long reason wraps onto more lines instead of forcing the window wider.
    lblMotivoTecla->setWordWrap(true);
    // A hidden widget takes no room in the layout, so the sections below move down only while a
    // reason is shown.
    lblMotivoTecla->hide();
    principal->addWidget(lblMotivoTecla);

    // Order strip
    auto *ordem = new QHBoxLayout;
    lblOrdemProducao = rotulo(area, "lblOrdemProducao", tr("O.P.:"));
    cmbOrdemProducao = cria<QComboBox>(area, "cmbOrdemProducao");
    // Keeps the order box wide enough to read even while its list is empty or its entries are
    // short.
    cmbOrdemProducao->setMinimumWidth(380);
    txtOrdemProducao = rotulo(area, "txtOrdemProducao", QString());
    lblTerminal = rotulo(area, "lblTerminal", tr("Terminal"));
    txtTerminal = rotulo(area, "txtTerminal", QString());
    lblFormaEntrada = rotulo(area, "lblFormaEntrada", tr("Forma de Entrada"));
    cxRadioGroup1 = cria<QGroupBox>(area, "cxRadioGroup1");
    // The group makes the four entry modes exclusive and gives each an id that can be asked for as
    // a number.
    grupoFormaEntrada = new QButtonGroup(cxRadioGroup1);
    auto *modos = new QHBoxLayout(cxRadioGroup1);
    // Becomes the button id in list order: 0 for scale, 1 for manual, 2 for reader, 3 for reader
    // with scale. Reordering the list changes the ids that checkedId() returns. No mode is checked
    // here, so it returns -1 until one is chosen.
    int indice = 0;
    // Each tuple carries the address of a member pointer, so the loop can fill that member through
    // destino. QT_TR_NOOP only marks the text for translation; tr() looks it up inside the loop.
    for (auto [nome, texto, destino] :
         {std::tuple{"rbBalanca", QT_TR_NOOP("Balança"), &rbBalanca},
          std::tuple{"rbManual", QT_TR_NOOP("Manual"), &rbManual},
          std::tuple{"rbLeitor", QT_TR_NOOP("Leitor"), &rbLeitor},
          std::tuple{"rbLeitorBalanca", QT_TR_NOOP("Leitor e Balança"), &rbLeitorBalanca}}) {
        *destino = cria<QRadioButton>(cxRadioGroup1, nome);
        (*destino)->setText(tr(texto));
        grupoFormaEntrada->addButton(*destino, indice++);
        modos->addWidget(*destino);
    }
    // The casts give the braced list a single element type, which the loop needs to compile. The
    // list order is the order from left to right.
    for (QWidget *w :
         {static_cast<QWidget *>(lblOrdemProducao), static_cast<QWidget *>(cmbOrdemProducao),
          static_cast<QWidget *>(txtOrdemProducao), static_cast<QWidget *>(lblTerminal),
          static_cast<QWidget *>(txtTerminal), static_cast<QWidget *>(lblFormaEntrada),
          static_cast<QWidget *>(cxRadioGroup1)})
        ordem->addWidget(w);
    // The address caption and its box share one panel, so hiding the panel removes both from the
    // strip.
    Panel_Enderecamento = painel(area, "Panel_Enderecamento");
    DBLookupComboBox4 = cria<QComboBox>(Panel_Enderecamento, "DBLookupComboBox4");
    auto *endereco = new QHBoxLayout(Panel_Enderecamento);
    endereco->addWidget(new QLabel(tr("Endereçamento"), Panel_Enderecamento));
    endereco->addWidget(DBLookupComboBox4);
    ordem->addWidget(Panel_Enderecamento);
    // Takes up the spare width at the end, so the strip stays packed to the left.
    ordem->addStretch(1);
    principal->addLayout(ordem);

    // Entry fields on the left, weights and tares on the right
    auto *meio = new QHBoxLayout;
    // Four columns: caption, field, lookup button, description. Panels that are not made of these
    // parts span all four.
    auto *campos = new QGridLayout;
    // Species, grading and quality share a panel, so they can be hidden or disabled together.
    pnlDadosEspecie = painel(area, "pnlDadosEspecie");
    auto *especie = new QGridLayout(pnlDadosEspecie);
    DBLookupComboBox1 = cria<QComboBox>(pnlDadosEspecie, "DBLookupComboBox1");
    DBLookupComboBox2 = cria<QComboBox>(pnlDadosEspecie, "DBLookupComboBox2");
    DBLookupComboBox3 = cria<QComboBox>(pnlDadosEspecie, "DBLookupComboBox3");
    especie->addWidget(new QLabel(tr("Espécie"), pnlDadosEspecie), 0, 0);
    especie->addWidget(DBLookupComboBox1, 0, 1);
    especie->addWidget(new QLabel(tr("Tipificação"), pnlDadosEspecie), 1, 0);
    especie->addWidget(DBLookupComboBox2, 1, 1);
    especie->addWidget(new QLabel(tr("Qualidade"), pnlDadosEspecie), 2, 0);
    especie->addWidget(DBLookupComboBox3, 2, 1);
    campos->addWidget(pnlDadosEspecie, 0, 0, 1, 4);

    Edit4 = cria<QLineEdit>(area, "Edit4");
    SpeedButton12 =
        forms::criaBotaoRapido(area, QStringLiteral("SpeedButton12"), QStringLiteral("..."));
    // Starts empty beside the lot field, in the description column, as Label13 does for the
    // product.
    Label16 = rotulo(area, "Label16", QString());
    campos->addWidget(new QLabel(tr("Lote"), area), 1, 0);
    campos->addWidget(Edit4, 1, 1);
    campos->addWidget(SpeedButton12, 1, 2);
    campos->addWidget(Label16, 1, 3);
    Edit3 = cria<QLineEdit>(area, "Edit3");
    SpeedButton1 =
        forms::criaBotaoRapido(area, QStringLiteral("SpeedButton1"), QStringLiteral("..."));
    Label13 = rotulo(area, "Label13", QString());
    campos->addWidget(new QLabel(tr("Produto"), area), 2, 0);
    campos->addWidget(Edit3, 2, 1);
    campos->addWidget(SpeedButton1, 2, 2);
    campos->addWidget(Label13, 2, 3);
    Edit1 = cria<QLineEdit>(area, "Edit1");
    // The piece number can be selected and copied but not typed over; setText() from code still
    // works.
    Edit1->setReadOnly(true);
    campos->addWidget(new QLabel(tr("Número"), area), 3, 0);
    campos->addWidget(Edit1, 3, 1);
    Edit2 = cria<QLineEdit>(area, "Edit2");
    Edit2->setReadOnly(true);
    nEdtQtdManual = numero(area, "nEdtQtdManual", 0);
    // Overrides the 0 that the helper sets, so a manual weighing starts with a quantity of one
    // piece.
    nEdtQtdManual->setValue(1);
    campos->addWidget(new QLabel(tr("Peso"), area), 4, 0);
    campos->addWidget(Edit2, 4, 1);
    // Column 2 stays empty in this row, so the quantity lines up with the descriptions above.
    campos->addWidget(nEdtQtdManual, 4, 3);

    Panel_Etiqueta = painel(area, "Panel_Etiqueta");
    auto *etiqueta = new QHBoxLayout(Panel_Etiqueta);
    Edit6 = cria<QLineEdit>(Panel_Etiqueta, "Edit6");
    // Unlike the read-only fields above, a disabled field takes no keyboard focus, so label input
    // cannot land here until it is enabled.
    Edit6->setEnabled(false);
    CheckBox2 = cria<QCheckBox>(Panel_Etiqueta, "CheckBox2");
    CheckBox2->setText(tr("F12 - Manual "));
    btnOp = forms::criaBotaoRapido(Panel_Etiqueta, QStringLiteral("btnOp"), tr("OP"));
    btnOp->hide();
    etiqueta->addWidget(new QLabel(tr("Etiqueta"), Panel_Etiqueta));
    etiqueta->addWidget(Edit6);
    etiqueta->addWidget(btnOp);
    etiqueta->addWidget(CheckBox2);
    campos->addWidget(Panel_Etiqueta, 5, 0, 1, 4);
    pnlMensagem = painel(area, "pnlMensagem");
    lblMensagem = rotulo(pnlMensagem, "lblMensagem", QString());
    (new QHBoxLayout(pnlMensagem))->addWidget(lblMensagem);
    campos->addWidget(pnlMensagem, 6, 0, 1, 4);
    meio->addLayout(campos);

    // Weights and the scale: the display reads like the scale's own indicator, the net weight
    // first, gross and tare smaller beside it, the scale's state beside the digits.
    Panel9 = painel(area, "Panel9");
    // Three columns, with the display across all of them in row 0 and the scale's controls in row
    // 2. Rows 1 and 3 hold nothing.
    auto *pesos = new QGridLayout(Panel9);
    pnlVisor = cria<QFrame>(Panel9, "pnlVisor");
    // A floor for the digits' space: the display may grow in both directions but is not squeezed
    // below 420 by 190 pixels by the layout.
    pnlVisor->setMinimumSize(420, 190);
    pnlVisor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *visor = new QGridLayout(pnlVisor);
    Label8 = rotulo(pnlVisor, "Label8", QStringLiteral("0.000"));
    Label19 = rotulo(pnlVisor, "Label19", QStringLiteral("-0.000"));
    Label22 = rotulo(pnlVisor, "Label22", QStringLiteral("-0.000"));
    // Makes a new label on each call, because a widget can sit in only one place of a layout.
    const auto kg = [this](QWidget *pai) { return new QLabel(tr("kg"), pai); };
    auto *kgLiquido = kg(pnlVisor);
    // A copy of the window's font, so the family stays the same and only size and weight change.
    // The net unit and the scale state share it.
    QFont medio = font();
    medio.setPointSize(16);
    medio.setBold(true);
    kgLiquido->setFont(medio);
    auto *liquido = new QLabel(tr("Líquido"), pnlVisor);
    // The net caption and digits use columns 0 and 1, the block with state, gross and tare uses
    // column 2, and the confirmation goes below across all three.
    visor->addWidget(liquido, 0, 0, 1, 2);
    visor->addWidget(Label22, 1, 0);
    visor->addWidget(kgLiquido, 1, 1, Qt::AlignBottom | Qt::AlignLeft);
    Label22->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblEstadoBalanca = rotulo(pnlVisor, "lblEstadoBalanca", QString());
    lblEstadoBalanca->setFont(medio);
    lblEstadoBalanca->setAlignment(Qt::AlignCenter);
    // Keeps this column from shrinking when the state text is short or empty, so the net digits
    // beside it do not shift with every change of state.
    lblEstadoBalanca->setMinimumWidth(230);
    auto *lado = new QGridLayout;
    lado->addWidget(lblEstadoBalanca, 0, 0, 1, 3);
    // Collects the gross and tare labels during the loop below, for the scaler that is created
    // afterwards.
    QList<QLabel *> menores;
    // Row 0 of the side block holds the scale state, so gross goes to row 1 and tare to row 2.
    int linha = 1;
    for (auto [texto, valor] : {std::pair{"Bruto", Label8}, std::pair{"Tara", Label19}}) {
        auto *nome = new QLabel(tr(texto), pnlVisor);
        auto *unidade = kg(pnlVisor);
        // With right alignment and the same number of decimals, the decimal points of gross and
        // tare stay under each other.
        valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lado->addWidget(nome, linha, 0);
        lado->addWidget(valor, linha, 1);
        lado->addWidget(unidade, linha, 2);
        menores << valor;
        ++linha;
    }
    // Spans two rows, so the block stands beside both the net caption and its digits.
    visor->addLayout(lado, 0, 2, 2, 1);
    // Spare width goes to the net digits; the unit and the side block keep their natural width.
    visor->setColumnStretch(0, 1);
    Label28 = rotulo(pnlVisor, "Label28", tr("Peso Confirmado!"));
    look::estiloPesoConfirmado(Label28);
    // Row 2 of the display takes no height while the confirmation is hidden, leaving that space to
    // the digits.
    Label28->hide();
    visor->addWidget(Label28, 2, 0, 1, 3);
    // Created after the loop, because menores must already contain both smaller labels when it is
    // passed on.
    new look::WeightDisplayScaler(pnlVisor, Label22, menores);
    pesos->addWidget(pnlVisor, 0, 0, 1, 3);
    lblBalanca = rotulo(Panel9, "lblBalanca", tr("Balança"));
    cmbBalanca = cria<QComboBox>(Panel9, "cmbBalanca");
    b_Liga = cria<QToolButton>(Panel9, "b_Liga");
    // The button stays down after a press, so its checked state can show whether the scale is
    // switched on.
    b_Liga->setCheckable(true);
    b_Liga->setText(tr("Balança"));
    // The weighing options sit outside the weight panel, which manual weighing hides.
    CheckBox1 = cria<QCheckBox>(area, "CheckBox1");
    CheckBox1->setText(tr("&Pesagem Automática"));
    ChkPesagemManual = cria<QCheckBox>(area, "ChkPesagemManual");
    ChkPesagemManual->setText(tr("Pesagem Manual"));
    // Starts hidden, so the operator sees only the automatic option until this one is shown.
    ChkPesagemManual->hide();
    lblAguardandoPesagem = rotulo(Panel9, "lblAguardandoPesagem", tr("Aguardando Pesagem ..."));
    // The scale's link: not communicating, or silent (shown only then).
    lblScaleStatus = rotulo(Panel9, "lblScaleStatus", QString());
    lblScaleStatus->setWordWrap(true);
    lblScaleStatus->setStyleSheet(QStringLiteral("color: white; background: #b00000;"));
    lblScaleStatus->hide();
    pesos->addWidget(lblBalanca, 2, 0);
    pesos->addWidget(cmbBalanca, 2, 1);
    pesos->addWidget(b_Liga, 2, 2);
    pesos->addWidget(lblAguardandoPesagem, 4, 0, 1, 3);
    pesos->addWidget(lblScaleStatus, 5, 0, 1, 3);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Three seconds between ticks. A QTimer repeats by default, so once started it keeps firing
    // until it is stopped.
    Timer1->setInterval(3000);

    auto *direita = new QVBoxLayout;
    direita->addWidget(Panel9);
    auto *opcoes = new QHBoxLayout;
    opcoes->addWidget(CheckBox1);
    opcoes->addWidget(ChkPesagemManual);
    opcoes->addStretch();
    lblOcupada = rotulo(area, "lblOcupada", QString());
    lblOcupada->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight: bold; }"));
    // Sits above the weighing options and takes no room until there is something to say.
    lblOcupada->hide();
    direita->addWidget(lblOcupada);
    direita->addLayout(opcoes);

    // The hook-rack tare panel
    pnlTaraGancheira = painel(area, "pnlTaraGancheira");
    auto *gancheira = new QGridLayout(pnlTaraGancheira);
    // Tares keep the gram: a product tare of 1.250 kg is not rounded to 1.3.
    NumEdit1 = numero(pnlTaraGancheira, "NumEdit1", 3);
    cbGancheira = cria<QCheckBox>(pnlTaraGancheira, "cbGancheira");
    cbGancheira->setText(tr("Gancheira"));
    SpinGancheira = cria<QSpinBox>(pnlTaraGancheira, "SpinGancheira");
    // Raising the minimum also lifts the initial value from 0 to 1. The maximum stays at the
    // QSpinBox default, so the field accepts 1 to 99.
    SpinGancheira->setMinimum(1);
    lblGancheira = rotulo(pnlTaraGancheira, "lblGancheira", tr("Tara Gancheira"));
    edtTaraGancheira = numero(pnlTaraGancheira, "edtTaraGancheira", 3);
    chkBalancim = cria<QCheckBox>(pnlTaraGancheira, "chkBalancim");
    chkBalancim->setText(tr("Balancim"));
    edtTaraBalancim = numero(pnlTaraGancheira, "edtTaraBalancim", 3);
    // This tare is shown for information and filled by code, while the hook-rack tare beside it
    // can be typed.
    edtTaraBalancim->setReadOnly(true);
    // Only the value starts hidden; its check box stays visible in the same row, so the operator
    // can still reach the option.
    edtTaraBalancim->hide();
    gancheira->addWidget(new QLabel(tr("Tara Carretilha"), pnlTaraGancheira), 0, 0);
    gancheira->addWidget(NumEdit1, 0, 1);
    gancheira->addWidget(cbGancheira, 1, 0);
    gancheira->addWidget(SpinGancheira, 1, 1);
    gancheira->addWidget(lblGancheira, 2, 0);
    gancheira->addWidget(edtTaraGancheira, 2, 1);
    gancheira->addWidget(chkBalancim, 3, 0);
    gancheira->addWidget(edtTaraBalancim, 3, 1);
    direita->addWidget(pnlTaraGancheira);

    // The container tare panel
    pnlRecipienteIndustrial = painel(area, "pnlRecipienteIndustrial");
    auto *recipiente = new QGridLayout(pnlRecipienteIndustrial);
    cmbRecipienteIndustrial = cria<QComboBox>(pnlRecipienteIndustrial, "cmbRecipienteIndustrial");
    // No decimals, since rods are counted whole.
    edtVaras = numero(pnlRecipienteIndustrial, "edtVaras", 0);
    lblTaraCarrinho = rotulo(pnlRecipienteIndustrial, "lblTaraCarrinho", QStringLiteral("0.000"));
    lblTaraVara = rotulo(pnlRecipienteIndustrial, "lblTaraVara", QStringLiteral("0.000"));
    // The three tare results are labels, not fields, so the operator can change them only through
    // the container and the number of rods.
    lblTaraTotalRecipiente =
        rotulo(pnlRecipienteIndustrial, "lblTaraTotalRecipiente", QStringLiteral("0.000"));
    recipiente->addWidget(new QLabel(tr("Recipiente"), pnlRecipienteIndustrial), 0, 0);
    recipiente->addWidget(cmbRecipienteIndustrial, 0, 1);
    recipiente->addWidget(new QLabel(tr("Varas"), pnlRecipienteIndustrial), 1, 0);
    recipiente->addWidget(edtVaras, 1, 1);
    recipiente->addWidget(new QLabel(tr("Recipiente"), pnlRecipienteIndustrial), 2, 0);
    recipiente->addWidget(lblTaraCarrinho, 2, 1);
    recipiente->addWidget(new QLabel(tr("Vara"), pnlRecipienteIndustrial), 3, 0);
    recipiente->addWidget(lblTaraVara, 3, 1);
    recipiente->addWidget(new QLabel(tr("Total Tara"), pnlRecipienteIndustrial), 4, 0);
    recipiente->addWidget(lblTaraTotalRecipiente, 4, 1);
    // Starts hidden while the hook-rack panel above it is visible. Both sit in the same column, so
    // showing one and hiding the other moves nothing on the left side.
    pnlRecipienteIndustrial->hide();
    direita->addWidget(pnlRecipienteIndustrial);
    // The stretch factor gives the spare width to the weights, so the entry fields keep their
    // natural size on a wide screen.
    meio->addLayout(direita, 1);
    principal->addLayout(meio);

    // Totals and the list
    auto *totais = new QHBoxLayout;
    // The suffix becomes part of the labels' object names and must differ in each call, or a
    // lookup by name could return a label from another box.
    totalOP = painelTotal(area, "pnlTotalOP", tr("O.P."), QStringLiteral("OP"));
    totalProduto = painelTotal(area, "pnlTotalProduto", tr("Produto"), QStringLiteral("Produto"));
    totalDia = painelTotal(area, "pnlTotalDia", tr("Dia"), QStringLiteral("Dia"));
    // Iterates over addresses, so the three member structs are used in place and not copied into
    // the list.
    for (const TotalPanel *p : {&totalOP, &totalProduto, &totalDia})
        totais->addWidget(p->painel);
    principal->addLayout(totais);
    DBGrid1 = cria<QTableView>(area, "DBGrid1");
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Clicks mark whole rows, and Ctrl or Shift extends the selection to several weighings. Code
    // that reads the selection must therefore expect more than one row.
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Cells cannot be edited in place, so a stray key or double click in the list does not alter a
    // weighing.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    // The only item in the main column with a stretch factor, so spare height goes to the list
    // before the sections above it.
    principal->addWidget(DBGrid1, 1);
}

} // namespace weighing
