/*
 * Builds the whole board by hand: tool strip, filter strips, order grid with footer and legend,
 * and the observation memo. The constructor connects no signals and reads no data; the derived
 * form does both after this layout exists. Each grid column goes through coluna(), which also
 * appends it to m_colunas, and that list is what the derived form later feeds to its grid model,
 * in the same order. posicionaFiltro() and arrumaBarra() stand apart from the constructor because
 * the derived form runs them again when the chosen line or the use of the stop control changes the
 * layout.
 */
#include "weighing/board/TCF_PesagemDesossa.h"

#include "forms/FormParts.h"
#include "weighing/board/BoardGridModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace weighing {

namespace {

// A panel on the tool strip holding one speed button.
QWidget *painelDoBotao(QWidget *barra, const QString &nome, QToolButton *botao)
{
    // The panel is what gets hidden or shown: hiding it takes the button along, which is how the
    // derived form keeps "Parar" away until it is needed.
    auto *painel = new QWidget(barra);
    painel->setObjectName(nome);
    auto *layout = new QHBoxLayout(painel);
    layout->setContentsMargins(0, 0, 0, 0);
    botao->setParent(painel);
    layout->addWidget(botao);
    return painel;
}

// The object name is given apart from the caption, so a label can be found by a fixed name
// whatever text tr() returns.
QLabel *rotulo(QWidget *parent, const QString &nome, const QString &texto)
{
    auto *label = new QLabel(texto, parent);
    label->setObjectName(nome);
    return label;
}

} // namespace

TCF_PesagemDesossa::TCF_PesagemDesossa(QWidget *parent) : forms::TF_Consult_Form5(parent)
{
    setObjectName(QStringLiteral("CF_PesagemDesossa"));
    setWindowTitle(tr("Entrada Produção"));
    resize(1024, 700);

    // Tool strip
    btnIniciar = forms::criaBotaoRapido(ToolBar1, QStringLiteral("btnIniciar"), tr("I&niciar"));
    btnIniciar->setFixedSize(70, 26);
    pnlIniciar = painelDoBotao(ToolBar1, QStringLiteral("pnlIniciar"), btnIniciar);
    btnParar = forms::criaBotaoRapido(ToolBar1, QStringLiteral("btnParar"), tr("&Parar"));
    btnParar->setFixedSize(70, 26);
    pnlParar = painelDoBotao(ToolBar1, QStringLiteral("pnlParar"), btnParar);
    ToolButton2 = adicionaDivisor(QStringLiteral("ToolButton2"));
    B_Encerra = adicionaBotao(QStringLiteral("B_Encerra"), tr("Encerrar Ordem"), {});
    B_Encerra->setFixedWidth(120);
    B_EncerrarOP = adicionaBotao(QStringLiteral("B_EncerrarOP"), tr("Finalizar"), {});
    b_detalhe->setText(tr("Detalhes"));
    // Hidden rather than left out: the derived form still connects its click, to the same handler
    // as "Iniciar" and the grid's double click.
    b_detalhe->hide();
    // Must come after the last button is made. pnlIniciar and pnlParar have only a parent so far;
    // this call is what puts them into the strip's layout.
    arrumaBarra();

    auto *client = new QVBoxLayout(clientArea());
    client->setContentsMargins(0, 0, 0, 0);
    client->setSpacing(0);

    // Filter strip: line, process (lines with stages), date; the terminal at the right
    Panel2 = new QFrame(clientArea());
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::StyledPanel);
    lblLinha = rotulo(Panel2, QStringLiteral("lblLinha"), tr("Linha"));
    DBLookupComboBox2 = new QComboBox(Panel2);
    DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));
    lblProcesso = rotulo(Panel2, QStringLiteral("lblProcesso"), tr("Processo"));
    cmbProcessos = new QComboBox(Panel2);
    cmbProcessos->setObjectName(QStringLiteral("cmbProcessos"));
    lblData = rotulo(Panel2, QStringLiteral("lblData"), tr("Data"));
    AdrockDateTimeEdit1 = new QDateEdit(Panel2);
    AdrockDateTimeEdit1->setObjectName(QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    AdrockDateTimeEdit1->setCalendarPopup(true);
    // the date counts when the operator is done typing it (Enter or leaving the box)
    AdrockDateTimeEdit1->setKeyboardTracking(false);
    // Only a starting value: the derived form sets today's date in FormShow(), before its first
    // search.
    AdrockDateTimeEdit1->setDate(AdrockDateTimeEdit1->minimumDate());
    lblTerminal = rotulo(Panel2, QStringLiteral("lblTerminal"), tr("Terminal"));
    txtTerminal = rotulo(Panel2, QStringLiteral("txtTerminal"), {});
    QFont negrito = txtTerminal->font();
    negrito.setBold(true);
    txtTerminal->setFont(negrito);
    // the terminal at the right edge; the other controls sit at fixed places
    auto *direita = new QHBoxLayout(Panel2);
    direita->setContentsMargins(8, 5, 8, 0);
    direita->addStretch(1);
    direita->addWidget(lblTerminal, 0, Qt::AlignTop);
    direita->addWidget(txtTerminal, 0, Qt::AlignTop);
    // These widgets are in no layout, so the geometry set here and in posicionaFiltro() holds when
    // the window is resized. Adding them to direita would hand their places to the layout.
    lblLinha->setGeometry(8, 7, 50, 17);
    DBLookupComboBox2->setGeometry(70, 3, 320, 23);
    // Starts without the process row. The call is needed even so, since it gives the strip its
    // height and the date box its place; the derived form repeats it for the chosen line.
    posicionaFiltro(false);
    client->addWidget(Panel2);

    // Situation filter strip
    pnlFiltraSituacao = new QFrame(clientArea());
    pnlFiltraSituacao->setObjectName(QStringLiteral("pnlFiltraSituacao"));
    pnlFiltraSituacao->setFrameShape(QFrame::StyledPanel);
    auto *situacoes = new QHBoxLayout(pnlFiltraSituacao);
    situacoes->setContentsMargins(8, 2, 8, 2);
    lblSituacao = rotulo(pnlFiltraSituacao, QStringLiteral("lblSituacao"), tr("Situação"));
    chkProgramada = new QCheckBox(tr("Programada"), pnlFiltraSituacao);
    chkProgramada->setObjectName(QStringLiteral("chkProgramada"));
    chkIniciado = new QCheckBox(tr("Ativa"), pnlFiltraSituacao);
    chkIniciado->setObjectName(QStringLiteral("chkIniciado"));
    // "Ativa" and "Desativada" start ticked and "Programada" does not, so the first search that
    // uses this strip leaves "Programada" unasked.
    chkIniciado->setChecked(true);
    chkEncerrada = new QCheckBox(tr("Desativada"), pnlFiltraSituacao);
    chkEncerrada->setObjectName(QStringLiteral("chkEncerrada"));
    chkEncerrada->setChecked(true);
    // The casts are needed because the list must have one element type, and a label and a check
    // box are different pointer types.
    for (QWidget *w : {static_cast<QWidget *>(lblSituacao), static_cast<QWidget *>(chkProgramada),
                       static_cast<QWidget *>(chkIniciado), static_cast<QWidget *>(chkEncerrada)})
        situacoes->addWidget(w);
    situacoes->addStretch(1);
    // The derived form's search asks whether this strip is shown to decide if the boxes count at
    // all, so its visibility is part of the filter and not just of the look.
    pnlFiltraSituacao->hide();
    client->addWidget(pnlFiltraSituacao);

    // Order grid: three bands (none, "Quantidade", none), no editing, footer sums
    cxGrid1 = new QFrame(clientArea());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    auto *grade = new QVBoxLayout(cxGrid1);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setSpacing(0);
    cxGrid1DBBandedTableView1 = new QTableView(cxGrid1);
    cxGrid1DBBandedTableView1->setObjectName(QStringLiteral("cxGrid1DBBandedTableView1"));
    cxGrid1DBBandedTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1DBBandedTableView1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1DBBandedTableView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A default for all sections; the derived form sets the mode column by column once the model
    // has given the header its sections.
    cxGrid1DBBandedTableView1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    cxGrid1DBBandedTableView1->verticalHeader()->hide();
    QPalette selecao = cxGrid1DBBandedTableView1->palette();
    // Both groups are set so that the chosen row keeps the same colours when the window is no
    // longer the active one.
    for (auto grupo : {QPalette::Active, QPalette::Inactive}) {
        selecao.setColor(grupo, QPalette::Highlight, QColor(10, 36, 106));
        selecao.setColor(grupo, QPalette::HighlightedText, Qt::white);
    }
    cxGrid1DBBandedTableView1->setPalette(selecao);
    grade->addWidget(cxGrid1DBBandedTableView1, 1);

    // The order of these calls is the left-to-right order of the grid, because coluna() appends to
    // m_colunas. The number is the band: 2 is "Quantidade", 1 and 3 have no title. A new column
    // put in the middle shifts the index of those after it.
    cxGrid1DBBandedTableView1ID_TABELA_PCP =
        coluna(QStringLiteral("cxGrid1DBBandedTableView1ID_TABELA_PCP"), tr("O. P."),
               QStringLiteral("ID_TABELA_PCP"), 1);
    cxGrid1DBBandedTableView1DESCRICAO_LOCAL =
        coluna(QStringLiteral("cxGrid1DBBandedTableView1DESCRICAO_LOCAL"), tr("Procedência"),
               QStringLiteral("DESCRICAO_LOCAL"), 1);
    cxGrid1DBBandedTableView1SITUACAO = coluna(QStringLiteral("cxGrid1DBBandedTableView1SITUACAO"),
                                               {}, QStringLiteral("SITUACAO"), 1);
    cxGrid1DBBandedTableView1SITUACAO->setVisible(false); // only for the colours
    // The cell shows DESCRICAO_TABELA_PCP, not the id that the member's name suggests. Code that
    // needs the order's id reads it from the query.
    cxGrid1DBBandedTableView1ID_ORDEM_PRODUCAO =
        coluna(QStringLiteral("cxGrid1DBBandedTableView1ID_ORDEM_PRODUCAO"), tr("Descrição OP"),
               QStringLiteral("DESCRICAO_TABELA_PCP"), 1);
    cxGrid1DBBandedTableView1CODIGO_PRODUTO =
        coluna(QStringLiteral("cxGrid1DBBandedTableView1CODIGO_PRODUTO"), tr("Produto"),
               QStringLiteral("CODIGO_PRODUTO"), 1);
    cxGrid1DBBandedTableView1DESCRICAO_PRODUTO =
        coluna(QStringLiteral("cxGrid1DBBandedTableView1DESCRICAO_PRODUTO"), tr("Descrição"),
               QStringLiteral("DESCRICAO_PRODUTO"), 1);
    cxGrid1DBBandedTableView1DESC_QUEBRA =
        coluna(QStringLiteral("cxGrid1DBBandedTableView1DESC_QUEBRA"), tr("O. P."),
               QStringLiteral("DESC_QUEBRA"), 1);
    cxGrid1DBBandedTableView1DESC_QUEBRA->setVisible(false); // the grouping column
    // The closing true asks for the Quantity format; columns that leave it out are shown as Text.
    cxGrid1DBBandedTableView1QUANTIDADE =
        coluna(QStringLiteral("cxGrid1DBBandedTableView1QUANTIDADE"), tr("Programada"),
               QStringLiteral("QUANTIDADE"), 2, true);
    cxGrid1DBBandedTableView1PESADAS = coluna(QStringLiteral("cxGrid1DBBandedTableView1PESADAS"),
                                              tr("Realizada"), QStringLiteral("PESADAS"), 2, true);
    cxGrid1DBBandedTableView1CODIGO_UNIDADE_MEDIDA =
        coluna(QStringLiteral("cxGrid1DBBandedTableView1CODIGO_UNIDADE_MEDIDA"), tr("Und."),
               QStringLiteral("CODIGO_UNIDADE_MEDIDA"), 2);
    cxGrid1DBBandedTableView1Column1 = coluna(QStringLiteral("cxGrid1DBBandedTableView1Column1"),
                                              tr("Data Abate"), QStringLiteral("DATA_ABATE"), 3);
    cxGrid1DBBandedTableView1PLACA = coluna(QStringLiteral("cxGrid1DBBandedTableView1PLACA"),
                                            tr("Placa"), QStringLiteral("PLACA"), 3);
    // Shares its title with the SITUACAO_OP column below; a search picks between the two by the
    // type of the line.
    cxGrid1DBBandedTableView1SITUACAO_TABELA_PCP =
        coluna(QStringLiteral("cxGrid1DBBandedTableView1SITUACAO_TABELA_PCP"), tr("Situação"),
               QStringLiteral("SITUACAO_TABELA_PCP"), 3);
    cxGrid1DBBandedTableView1SITUACAOOP =
        coluna(QStringLiteral("cxGrid1DBBandedTableView1SITUACAOOP"), tr("Situação"),
               QStringLiteral("SITUACAO_OP"), 3);

    auto *rodape = new QFrame(cxGrid1);
    rodape->setObjectName(QStringLiteral("pnlRodape"));
    auto *somas = new QHBoxLayout(rodape);
    somas->setContentsMargins(8, 2, 8, 2);
    // The stretch pushes the sums to the right and leaves the left end free for the legend, which
    // is inserted before it at the end of this constructor.
    somas->addStretch(1);
    somas->addWidget(rotulo(rodape, QStringLiteral("lblRotuloQuantidade"), tr("Programada:")));
    lblTotalQuantidade = rotulo(rodape, QStringLiteral("lblTotalQuantidade"), QStringLiteral("0"));
    somas->addWidget(lblTotalQuantidade);
    somas->addSpacing(24);
    somas->addWidget(rotulo(rodape, QStringLiteral("lblRotuloPesadas"), tr("Realizada:")));
    lblTotalPesadas = rotulo(rodape, QStringLiteral("lblTotalPesadas"), QStringLiteral("0"));
    somas->addWidget(lblTotalPesadas);
    grade->addWidget(rodape);
    client->addWidget(cxGrid1, 1);

    // Observation of the chosen order
    Panel1 = new QFrame(clientArea());
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *observacao = new QVBoxLayout(Panel1);
    observacao->setContentsMargins(2, 2, 2, 2);
    DBMemo1 = new QPlainTextEdit(Panel1);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setReadOnly(true);
    DBMemo1->setFixedHeight(60);
    observacao->addWidget(DBMemo1);
    client->addWidget(Panel1);

    // The legend of the row colours, on the grid's own grey, at the footer's left.
    Panel3 = new QFrame(rodape);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    // Without this a child widget does not paint its own background, and the grey set below would
    // not show.
    Panel3->setAutoFillBackground(true);
    QPalette cinza = Panel3->palette();
    cinza.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    Panel3->setPalette(cinza);
    auto *legenda = new QHBoxLayout(Panel3);
    legenda->setContentsMargins(6, 2, 6, 2);
    // Makes a legend entry written in the very colour it explains. It only creates the label; the
    // loop further down puts the entries into the layout.
    const auto item = [this](const QString &nome, const QString &texto, const QColor &cor) {
        QLabel *l = rotulo(Panel3, nome, texto);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, cor);
        l->setPalette(p);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    legenda->addWidget(new QLabel(tr("Legenda:"), Panel3));
    // The derived form changes this text to "Programado" when yield families are in use, and hides
    // the green entry when the setting is 0.
    lblLegendaPendente = item(QStringLiteral("lblLegendaPendente"), tr("Pendente"), Qt::black);
    lblLegendaIniciado =
        item(QStringLiteral("lblLegendaIniciado"), tr("Iniciado"), QColor(0, 128, 0));
    lblLegendaEncerrado =
        item(QStringLiteral("lblLegendaEncerrado"), tr("Lote encerrado"), QColor(128, 128, 128));
    for (QLabel *l : {lblLegendaPendente, lblLegendaIniciado, lblLegendaEncerrado})
        legenda->addWidget(l);
    // Position 0 is before the stretch, so the legend stays at the left while the sums keep to the
    // right.
    somas->insertWidget(0, Panel3);
}

// The column is owned by the form, and its place in m_colunas serves as its section number in the
// grid. The derived form relies on that match when it hides or sizes a column by index.
TBoardColumn *TCF_PesagemDesossa::coluna(const QString &nome, const QString &titulo,
                                         const QString &campo, int banda, bool quantidade)
{
    auto *column = new TBoardColumn(
        nome, titulo, campo, banda,
        quantidade ? TBoardColumn::Format::Quantity : TBoardColumn::Format::Text, this);
    m_colunas.append(column);
    return column;
}

void TCF_PesagemDesossa::posicionaFiltro(bool comProcesso)
{
    // The visibility counts beyond the layout: the search sends the chosen stage only while
    // cmbProcessos is shown, and 0 otherwise.
    lblProcesso->setVisible(comProcesso);
    cmbProcessos->setVisible(comProcesso);
    // Each row takes 25 pixels and a label sits 4 below the top of its box. With the process row
    // the boxes are at 3, 28 and 53 and the labels at 7, 32 and 57; without it the date moves up
    // from 53 to 28 and takes the free row.
    if (comProcesso) {
        lblProcesso->setGeometry(8, 32, 60, 17);
        cmbProcessos->setGeometry(70, 28, 320, 23);
        Panel2->setFixedHeight(78);
        lblData->setGeometry(8, 57, 50, 17);
        AdrockDateTimeEdit1->setGeometry(70, 53, 120, 23);
    } else {
        Panel2->setFixedHeight(52);
        lblData->setGeometry(8, 32, 50, 17);
        AdrockDateTimeEdit1->setGeometry(70, 28, 120, 23);
    }
}

void TCF_PesagemDesossa::arrumaBarra()
{
    // insertWidget() with a position belongs to QBoxLayout. The cast is not checked at run time,
    // so ToolBar1 must keep a box layout.
    auto *layout = static_cast<QBoxLayout *>(ToolBar1->layout());
    const QList<QWidget *> ordem{pnlIniciar,   pnlParar,   ToolButton2, B_Sair,
                                 ToolButton1,  B_Localiza, b_imprime,   B_Encerra,
                                 B_EncerrarOP, b_detalhe,  b_grafico};
    // All are taken out before any goes back, so that index i is the final place; a widget still
    // in the layout would shift the ones inserted around it. Taking a widget out does not change
    // whether it is hidden, and does nothing for one not yet in the layout, so the method can be
    // run repeatedly.
    for (QWidget *w : ordem)
        layout->removeWidget(w);
    for (int i = 0; i < ordem.size(); ++i)
        layout->insertWidget(i, ordem[i]); // the trailing stretch stays last
}

} // namespace weighing
