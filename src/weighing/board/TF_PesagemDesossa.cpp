/*
 * Gives the designed board its behaviour: it lists the orders of the chosen line, date, stage and
 * situations, and keeps grid, query and memo on the same order. A pick in a filter box first moves
 * the row of that box's query and then clicks B_Localiza, because the search takes its parameters
 * from the current rows. The search closes the old list, opens the new one, lays out the grid by
 * line type and ends in escolheOrdem(), which sets the current row that the buttons and the memo
 * work from. FormShow() has to load the lines and the production place before the first search.
 */
#include "weighing/board/TF_PesagemDesossa.h"

#include "forms/FormParts.h"
#include "forms/MessageBoxes.h"
#include "shared/Guard.h"
#include "shared/SharedRoutines.h"
#include "weighing/board/BoardActions.h"
#include "weighing/board/BoardGridModel.h"
#include "weighing/board/BoardRules.h"
#include "weighing/board/BoardStatements.h"
#include "weighing/stops/TF_ControleParadaProducao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <utility>

namespace weighing {

using shared::connectGuarded;

TF_PesagemDesossa::TF_PesagemDesossa(QWidget *parent)
    : TF_PesagemDesossa(forms::baseDeDados(nullptr), parent)
{
}

// The queries only receive their statements here; they are opened in FormShow(), AjustaLinha() and
// the search. The database is kept by address, so it must outlive the form.
TF_PesagemDesossa::TF_PesagemDesossa(db::Database &database, QWidget *parent)
    : TCF_PesagemDesossa(parent), Q_PesagemDesossa(database, board::Q_PesagemDesossa()),
      Q_Linha(database, board::Q_Linha()), Q_LinhaPadrao(database, board::Q_LinhaPadrao()),
      Q_Parametros(database, board::Q_Parametros()), Q_Processo(database, board::Q_Processo()),
      Q_Parametro_Balanca(database, board::Q_Parametro_Balanca()), m_db(&database)
{
    F_ControleParadaProducao = new stops::TF_ControleParadaProducao(database, this);
    pnlParar->hide(); // until the start-up finds that the company records its stops
    setObjectName(QStringLiteral("F_PesagemDesossa"));
    setWindowTitle(tr("Entrada Produção"));

    m_model = new BoardGridModel(&Q_PesagemDesossa, this);
    for (TBoardColumn *column : std::as_const(m_colunas))
        m_model->addColumn(column);
    // Has to come before the header loops and liga(): the header has no sections to size until the
    // model brings its columns, and setModel() gives the view a new selection model, which liga()
    // connects to.
    cxGrid1DBBandedTableView1->setModel(m_model);
    // The names the operator picks by take the room; codes, quantities and plates their own.
    QHeaderView *cabecalho = cxGrid1DBBandedTableView1->horizontalHeader();
    for (int i = 0; i < m_colunas.size(); ++i) {
        const QString campo = m_colunas[i]->campo();
        const bool nome = campo == u"DESCRICAO_PRODUTO" || campo == u"DESCRICAO_LOCAL" ||
                          campo == u"DESCRICAO_TABELA_PCP";
        cabecalho->setSectionResizeMode(i, nome ? QHeaderView::Stretch
                                                : QHeaderView::ResizeToContents);
    }
    for (int i = 0; i < m_colunas.size(); ++i) {
        TBoardColumn *column = m_colunas[i];
        // Needed besides the signal, as some columns were made invisible before anything was
        // connected. From here on visibility is changed on the TBoardColumn and the table follows;
        // the index i is the same in m_colunas, the model and the table.
        cxGrid1DBBandedTableView1->setColumnHidden(i, !column->isVisible());
        connectGuarded(column, &TBoardColumn::visibilityChanged, this, [this, i](bool visible) {
            cxGrid1DBBandedTableView1->setColumnHidden(i, !visible);
        });
    }
    liga();
}

TF_PesagemDesossa::~TF_PesagemDesossa() = default;

void TF_PesagemDesossa::liga()
{
    // "Iniciar", the hidden b_detalhe and a double click on an order share one handler, so what
    // starts an order is changed in one place.
    connectGuarded(btnIniciar, &QToolButton::clicked, this, [this](bool) { b_detalheClick(); });
    connectGuarded(btnParar, &QToolButton::clicked, this, [this](bool) { btnPararClick(); });
    connectGuarded(b_detalhe, &QToolButton::clicked, this, [this](bool) { b_detalheClick(); });
    connectGuarded(b_imprime, &QToolButton::clicked, this, [this](bool) { b_imprimeClick(); });
    connectGuarded(cxGrid1DBBandedTableView1, &QTableView::doubleClicked, this,
                   [this](const QModelIndex &index) {
                       // A negative number means that no order stands behind the row, as with a
                       // group heading, and the double click is then ignored.
                       if (m_model->queryRow(index.row()) >= 0)
                           b_detalheClick();
                   });
    connectGuarded(B_Encerra, &QToolButton::clicked, this, [this](bool) { B_EncerraClick(); });
    connectGuarded(B_EncerrarOP, &QToolButton::clicked, this,
                   [this](bool) { B_EncerrarOPClick(); });

    // DBLookupComboBox2CloseUp / cmbProcessosCloseUp: the row moves, then the search runs
    connectGuarded(DBLookupComboBox2, &QComboBox::activated, this, [this](int index) {
        // The index of the box is also the row number, since preencheLinhas() adds one item per
        // row in query order. activated comes only from the operator, not from setCurrentIndex(),
        // so filling the box starts no search, while picking the same line again does.
        if (index < 0 || index >= Q_Linha.rowCount())
            return;
        Q_Linha.setRow(index);
        Q_LinhaAfterScroll();
        B_Localiza->click();
    });
    connectGuarded(cmbProcessos, &QComboBox::activated, this, [this](int index) {
        // Only the row moves here. Calling AjustaLinha() would refill this box and put the choice
        // back on the first stage.
        if (index < 0 || index >= Q_Processo.rowCount())
            return;
        Q_Processo.setRow(index);
        B_Localiza->click();
    });
    // AdrockDateTimeEdit1PropertiesChange (the search) and AdrockDateTimeEdit1Exit
    connectGuarded(AdrockDateTimeEdit1, &QDateEdit::dateChanged, this,
                   [this](const QDate &) { agendaConferenciaData(true); });
    // Leaving the box is caught as a focus event, because eventFilter() needs the reason for the
    // focus change to tell a real exit from a message or the calendar opening.
    AdrockDateTimeEdit1->installEventFilter(this);
    // chkProgramadaClick, shared by the three boxes
    for (QCheckBox *box : {chkProgramada, chkIniciado, chkEncerrada})
        connectGuarded(box, &QCheckBox::clicked, this, [this](bool) { B_Localiza->click(); });

    connectGuarded(cxGrid1DBBandedTableView1->selectionModel(),
                   &QItemSelectionModel::currentRowChanged, this,
                   [this](const QModelIndex &current, const QModelIndex &) {
                       // A negative row, from a group heading or from no current cell at all,
                       // leaves the chosen order as it was.
                       const int row = m_model->queryRow(current.row());
                       if (row >= 0)
                           escolheOrdem(row);
                   });
}

QDate TF_PesagemDesossa::dataDesossa() const
{
    return AdrockDateTimeEdit1->date();
}

bool TF_PesagemDesossa::temOrdem() const
{
    // isOpen() is asked first because the search closes the list and then runs
    // Q_PesagemDesossaAfterScroll(), which comes through here.
    return Q_PesagemDesossa.isOpen() && !Q_PesagemDesossa.eof();
}

QString TF_PesagemDesossa::tipoProcesso() const
{
    // With no line the type is empty, which matches neither "D" nor "I", so the callers fall to
    // the plain layout.
    return Q_Linha.eof() ? QString() : Q_Linha.field(QStringLiteral("TIPO_PROCESSO")).asString();
}

qint64 TF_PesagemDesossa::empresaDaLinha() const
{
    // Needs a current line. The callers test Q_Linha.eof() before they ask.
    return Q_Linha.field(QStringLiteral("CODIGO_EMPRESA")).asInteger();
}

// Start-up: lines, default line, production places, today's date (which runs the first search).
void TF_PesagemDesossa::FormShow()
{
    TCF_PesagemDesossa::FormShow();
    db::Database &db = *m_db;
    NomeTerminal = shared::ObtemNomeTerminal().toUpper();

    const QVariant versao = shared::LeConfig(db, QStringLiteral("VERSAO_CONTROLE_ESTOQUE"));
    Q_Linha.setParam(QStringLiteral("VERSAO_CONTROLE_ESTOQUE"),
                     versao.isNull() ? db::Value::null(db::Value::Type::Numeric)
                                     : db::Value(versao.toDouble()));
    Q_Linha.open();
    preencheLinhas();
    Q_LinhaAfterScroll();

    const QVariant empresa = shared::EmpresaAtual(db);
    Q_LinhaPadrao.setParam(QStringLiteral("codigo_empresa"),
                           empresa.isNull() ? db::Value::null(db::Value::Type::Integer)
                                            : db::Value(empresa.toLongLong()));
    Q_LinhaPadrao.open();
    // The result is -1 both when the company has no default line and when that line is not among
    // those the user may work on. Otherwise it is the position in the box, which is also the row
    // in Q_Linha.
    const int padrao =
        Q_LinhaPadrao.eof()
            ? -1
            : DBLookupComboBox2->findData(
                  Q_LinhaPadrao.field(QStringLiteral("id_linha_producao")).asInteger());
    DBLookupComboBox2->setCurrentIndex(padrao);
    if (padrao >= 0) {
        // setCurrentIndex() does not emit activated, so the query row and the layout have to be
        // moved by hand.
        Q_Linha.setRow(padrao);
        Q_LinhaAfterScroll();
    }
    AjustaLinha();

    // The test for a line comes first because empresaDaLinha() needs one. LocalProducao stays 0
    // where places are not used; -1 is the value that the search refuses with a message.
    UsandoLocalProducao = !Q_Linha.eof() && board::producaoPorLocal(db, empresaDaLinha());
    LocalProducao =
        UsandoLocalProducao ? int(board::localProducaoUsuario(db, empresaDaLinha())) : 0;

    {
        // Without the blocker, dateChanged would queue a second search through
        // agendaConferenciaData().
        const QSignalBlocker semAviso(AdrockDateTimeEdit1); // the search runs right here
        AdrockDateTimeEdit1->setDate(QDate::currentDate());
    }
    B_Localiza->click();

    v_utiliza_rendimento = shared::LeConfig(db, QStringLiteral("utiliza_rendimento"));
    m_model->setUtilizaRendimento(v_utiliza_rendimento);
    // The setting has three cases. Null gives rendimento false with the green legend entry shown,
    // 0 gives false with it hidden, and 1 gives true with it shown.
    const bool rendimento =
        !v_utiliza_rendimento.isNull() && v_utiliza_rendimento.toDouble() == 1.0;
    B_Encerra->setVisible(!rendimento);
    cxGrid1DBBandedTableView1SITUACAO_TABELA_PCP->setVisible(rendimento);
    lblLegendaPendente->setText(rendimento ? tr("Programado") : tr("Pendente"));
    // Green rows exist unless the installation works without yield families.
    lblLegendaIniciado->setVisible(v_utiliza_rendimento.isNull() ||
                                   v_utiliza_rendimento.toDouble() != 0.0);

    // The production-stop control, when the company records its stops (the parameters of the
    // first search).
    const bool paradas =
        Q_Parametros.isOpen() && !Q_Parametros.eof() &&
        Q_Parametros.field(QStringLiteral("UTILIZA_CONTROLE_PARADAS")).asInteger() == 1;
    // The panel's state is also the switch read by Q_LinhaAfterScroll(): while it is hidden, a
    // change of line is not passed on to the stop control.
    pnlParar->setVisible(paradas);
    arrumaBarra();
    if (paradas)
        F_ControleParadaProducao->gerenciarParada(
            stops::TPrograma::EntradaProducao,
            Q_LinhaPadrao.eof()
                ? 0
                : Q_LinhaPadrao.field(QStringLiteral("id_linha_producao")).asFloat());
}

// Walks the query to fill the box, then returns it to the first row and leaves the box without a
// choice, so the caller must select a line in both.
void TF_PesagemDesossa::preencheLinhas()
{
    DBLookupComboBox2->clear();
    for (int r = 0; r < Q_Linha.rowCount(); ++r) {
        Q_Linha.setRow(r);
        DBLookupComboBox2->addItem(Q_Linha.field(QStringLiteral("DESCRICAO")).asString(),
                                   Q_Linha.field(QStringLiteral("ID_LINHA_PRODUCAO")).asInteger());
    }
    Q_Linha.first();
    DBLookupComboBox2->setCurrentIndex(-1);
}

void TF_PesagemDesossa::preencheProcessos()
{
    cmbProcessos->clear();
    // For a line without stages the query is closed, the loop does not run and the box ends empty
    // at -1. Otherwise query and box both end on the first stage.
    for (int r = 0; Q_Processo.isOpen() && r < Q_Processo.rowCount(); ++r) {
        Q_Processo.setRow(r);
        cmbProcessos->addItem(Q_Processo.field(QStringLiteral("DESCRICAO_PROCESSO")).asString(),
                              Q_Processo.field(QStringLiteral("ID_PROCESSO")).asInteger());
    }
    if (Q_Processo.isOpen())
        Q_Processo.first();
    cmbProcessos->setCurrentIndex(cmbProcessos->count() > 0 ? 0 : -1);
}

void TF_PesagemDesossa::Q_LinhaAfterScroll()
{
    AjustaLinha();
    // isHidden() looks at the panel's own flag. isVisible() would also be false while the form
    // itself is not yet on screen.
    if (!pnlParar->isHidden())
        F_ControleParadaProducao->atualizaLinhaProducao(
            Q_Linha.eof() ? 0 : Q_Linha.field(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat());
}

// Layout for the chosen line: the stages row, the unit column, the situation strip.
void TF_PesagemDesossa::AjustaLinha()
{
    // Without a line every test below comes out false: no stage row, no unit column and no
    // situation strip.
    const bool linha = !Q_Linha.eof();
    const bool etapas =
        linha && Q_Linha.field(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")).asInteger() == 1;
    posicionaFiltro(etapas);
    if (etapas) {
        Q_Processo.setParam(QStringLiteral("ID_LINHA_PRODUCAO"),
                            Q_Linha.field(QStringLiteral("ID_LINHA_PRODUCAO")).asInteger());
        Q_Processo.open();
    } else {
        Q_Processo.close(); // a line without stages has no current stage
    }
    // Refilling puts the choice back on the first stage, so a newly picked line does not start
    // with the stage of the one before.
    preencheProcessos();
    cxGrid1DBBandedTableView1CODIGO_UNIDADE_MEDIDA->setVisible(
        linha && Q_Linha.field(QStringLiteral("GERA_MATERIA_PRIMA_PRODUTO")).asInteger() == 1);
    pnlFiltraSituacao->setVisible(tipoProcesso() == u"I");
}

// The search: the order list of the chosen line, date, stage and situations.
void TF_PesagemDesossa::B_LocalizaClick()
{
    if (m_localizando)
        return; // a focus change inside the search asked for it again
    // The flag is restored however the function is left, including the early return for a missing
    // line; a plain assignment at the end would be skipped there and block later searches.
    QScopedValueRollback<bool> emCurso(m_localizando, true);
    db::Database &db = *m_db;

    TCF_PesagemDesossa::B_LocalizaClick(); // the focused box commits its value
    // Checked after the base call, since committing the focused box may have changed the date. A
    // refused date stops here, with the old list still in place.
    if (!confereData())
        shared::Abort();

    // From this point a search that stops early leaves an empty grid, zeroed sums, an empty memo
    // and printing disabled, so orders from the previous filter cannot be taken for the new ones.
    Q_PesagemDesossa.close();
    m_model->clear();
    atualizaRodape();
    Q_PesagemDesossaAfterScroll();

    if (UsandoLocalProducao && LocalProducao == -1) {
        forms::showError(this, board::mensagemSemLocalProducao(shared::UsuarioAtual(db)));
        shared::Abort();
    }
    if (Q_Linha.eof()) { // no line to list
        btnIniciar->setEnabled(false);
        return;
    }

    // Read again on each search because the company comes from the chosen line and may differ from
    // the last one. No row counts as no control by terminal.
    Q_Parametros.setParam(QStringLiteral("codigo_empresa"), empresaDaLinha());
    Q_Parametros.open();
    const qint64 controlaTerminal =
        Q_Parametros.eof()
            ? 0
            : Q_Parametros.field(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL")).asInteger();
    lblTerminal->setVisible(controlaTerminal != 0);
    txtTerminal->setVisible(controlaTerminal != 0);

    // isVisibleTo(this) tells whether the strip would be seen once the form is. The answer
    // therefore holds for the search run from FormShow() too, whether or not the window is on
    // screen yet.
    const bool filtra = pnlFiltraSituacao->isVisibleTo(this);
    db::Query &lista = Q_PesagemDesossa;
    lista.setParam(QStringLiteral("ID_LINHA_PRODUCAO"),
                   Q_Linha.field(QStringLiteral("ID_LINHA_PRODUCAO")).asInteger());
    lista.setParam(QStringLiteral("DATA_DESOSSA"), dataDesossa());
    lista.setParam(QStringLiteral("ID_LOCAL_PRODUCAO"), LocalProducao);
    lista.setParam(QStringLiteral("TERMINAL"), NomeTerminal);
    lista.setParam(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"), controlaTerminal);
    // 0 stands for no stage: the line has none, or its stage list came back empty.
    lista.setParam(QStringLiteral("ID_PROCESSO"),
                   cmbProcessos->isVisibleTo(this) && !Q_Processo.eof()
                       ? Q_Processo.field(QStringLiteral("ID_PROCESSO")).asInteger()
                       : qint64(0));
    // With the strip hidden this is 0 and the three boxes count as unticked, so ticks left from
    // another line have no effect.
    lista.setParam(QStringLiteral("FILTRA_SITUACAO"), filtra ? 1 : 0);
    lista.setParam(QStringLiteral("PROGRAMADA"),
                   board::filtroSituacao(filtra && chkProgramada->isChecked(), board::kProgramada));
    lista.setParam(QStringLiteral("ATIVA"),
                   board::filtroSituacao(filtra && chkIniciado->isChecked(), board::kAtiva));
    lista.setParam(QStringLiteral("DESATIVADA"),
                   board::filtroSituacao(filtra && chkEncerrada->isChecked(), board::kDesativada));
    lista.open();
    Q_PesagemDesossaAfterOpen();
    btnIniciar->setEnabled(!lista.isEmpty());

    parametro_balanca = false;
    Q_Parametro_Balanca.setParam(QStringLiteral("CODIGO_EMPRESA"), empresaDaLinha());
    Q_Parametro_Balanca.setParam(QStringLiteral("ESTACAO"), NomeTerminal);
    Q_Parametro_Balanca.open();
    // Runs after txtTerminal was shown or hidden above, because it writes the alias only into a
    // visible label.
    Q_Parametro_BalancaAfterOpen();
    if (!Q_Parametro_Balanca.eof()) {
        parametro_balanca = true;
        // A missing row and a null numero_decimais both lead to 2 decimals; parametro_balanca is
        // what tells the two cases apart.
        const db::Field decimais = Q_Parametro_Balanca.field(QStringLiteral("numero_decimais"));
        numero_decimais = decimais.isNull() ? 2 : decimais.asFloat();
    } else {
        numero_decimais = 2;
    }
    cxGrid1DBBandedTableView1QUANTIDADE->setVisible(
        Q_Linha.field(QStringLiteral("exibir_qntd_prog_ent_prod")).asInteger() == 1);
}

// Grid layout by line type, the rows, and the chosen order.
void TF_PesagemDesossa::Q_PesagemDesossaAfterOpen()
{
    // Two types change the grid: "D" adds DATA_ABATE and PLACA, and "I" groups the orders by
    // DESC_QUEBRA, drops the plan table columns and offers B_EncerrarOP. Any other type gets
    // neither.
    const QString tipo = tipoProcesso();
    const bool desossa = tipo == u"D";
    const bool agrupa = tipo == u"I";
    cxGrid1DBBandedTableView1Column1->setVisible(desossa);
    cxGrid1DBBandedTableView1PLACA->setVisible(desossa);
    cxGrid1DBBandedTableView1ID_TABELA_PCP->setVisible(!agrupa);
    cxGrid1DBBandedTableView1ID_ORDEM_PRODUCAO->setVisible(!agrupa);
    cxGrid1DBBandedTableView1SITUACAOOP->setVisible(agrupa);
    cxGrid1DBBandedTableView1SITUACAO_TABELA_PCP->setVisible(!agrupa);
    B_EncerrarOP->setVisible(agrupa);

    m_model->reload(agrupa ? QStringLiteral("DESC_QUEBRA") : QString());
    // Spans belong to the view and are kept by row number. Left in place, a heading's span from
    // the last list could merge the cells of an ordinary order in this one.
    cxGrid1DBBandedTableView1->clearSpans();
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->isGroupRow(row))
            cxGrid1DBBandedTableView1->setSpan(row, 0, 1, m_model->columnCount());
    atualizaRodape();
    // The first order is chosen right away; -1 for an empty list clears the memo and disables
    // printing.
    escolheOrdem(Q_PesagemDesossa.isEmpty() ? -1 : 0);
}

void TF_PesagemDesossa::escolheOrdem(int queryRow)
{
    // The query row moves first, as everything after it, the memo included, reads the current row.
    // With -1 the query is left alone.
    if (queryRow >= 0)
        Q_PesagemDesossa.setRow(queryRow);
    m_model->setCurrentQueryRow(queryRow);
    const int row = m_model->gridRow(queryRow);
    // Setting the current cell emits currentRowChanged, which calls this method again. By then the
    // table is already on that row, so the second pass skips this block and the nesting ends
    // there.
    if (row >= 0 && cxGrid1DBBandedTableView1->currentIndex().row() != row) {
        // Looks for the first column on show, so that the current cell is one the operator can
        // see. On a type "I" line column 0, ID_TABELA_PCP, is hidden and the loop stops at 1.
        int coluna = 0;
        while (coluna < m_model->columnCount() && cxGrid1DBBandedTableView1->isColumnHidden(coluna))
            ++coluna;
        cxGrid1DBBandedTableView1->setCurrentIndex(m_model->index(row, coluna));
    }
    Q_PesagemDesossaAfterScroll();
}

void TF_PesagemDesossa::voltaParaOrdem(qint64 idOrdemProducao)
{
    if (!Q_PesagemDesossa.isOpen())
        return;
    // Searches by the order's id because row numbers change when the list is read again. If the
    // order is no longer listed, or the column is missing, the current choice stays.
    const int coluna = Q_PesagemDesossa.fieldIndex(QStringLiteral("ID_ORDEM_PRODUCAO"));
    for (int r = 0; coluna >= 0 && r < Q_PesagemDesossa.rowCount(); ++r)
        if (Q_PesagemDesossa.fieldAt(r, coluna).asInteger() == idOrdemProducao) {
            escolheOrdem(r);
            return;
        }
}

void TF_PesagemDesossa::Q_PesagemDesossaAfterScroll()
{
    const bool ordem = temOrdem();
    // Printing is offered only for an order whose SITUACAO is "A"; testing ordem first avoids
    // reading a field when there is no row.
    b_imprime->setEnabled(ordem &&
                          Q_PesagemDesossa.field(QStringLiteral("SITUACAO")).asString() == u"A");
    DBMemo1->setPlainText(
        ordem ? Q_PesagemDesossa.field(QStringLiteral("OBSERVACAO_ORDEM_PRODUCAO")).asString()
              : QString());
}

void TF_PesagemDesossa::Q_Parametro_BalancaAfterOpen()
{
    // The alias is kept even when the label is hidden, and is emptied when this station has no
    // scale parameters.
    AliasTerminal = Q_Parametro_Balanca.eof()
                        ? QString()
                        : Q_Parametro_Balanca.field(QStringLiteral("NOME_ALIAS")).asString();
    if (txtTerminal->isVisibleTo(this))
        txtTerminal->setText(AliasTerminal);
}

void TF_PesagemDesossa::atualizaRodape()
{
    // Kilograms of KG orders and pieces of the others are summed apart, never into one number.
    const QString unidade = QStringLiteral("CODIGO_UNIDADE_MEDIDA");
    // The sums are taken from the model's rows, so this must be called after the model is cleared
    // or reloaded, not before.
    lblTotalQuantidade->setText(
        board::formataTotais(m_model->totalsByUnit(QStringLiteral("QUANTIDADE"), unidade)));
    lblTotalPesadas->setText(
        board::formataTotais(m_model->totalsByUnit(QStringLiteral("PESADAS"), unidade)));
}

bool TF_PesagemDesossa::confereData()
{
    // The date is compared with the server's clock, so a wrong clock on the station does not
    // matter. On false the message has already been shown and the caller adds none.
    if (!board::dataFutura(dataDesossa(), shared::DataHoraServidor(*m_db)))
        return true;
    recusaData();
    return false;
}

void TF_PesagemDesossa::recusaData()
{
    // Counted so that a check already waiting in agendaConferenciaData() can see that the date was
    // refused in the meantime.
    ++m_recusasData;
    forms::showError(this, board::kMsgDataFutura);
    AdrockDateTimeEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_PesagemDesossa::AdrockDateTimeEdit1Exit()
{
    // The result is not used: leaving the box shows the message and returns the focus, with no
    // search to stop.
    confereData();
}

// A date typed or chosen, and leaving the date box, are handled once the focus change that
// brought them is over, as one step: a date change runs the search (which checks the date),
// leaving the box only checks it, and a date just refused is not refused twice.
void TF_PesagemDesossa::agendaConferenciaData(bool buscar)
{
    // Noted before the early return below; otherwise a date change that arrives while a plain exit
    // check is waiting would lose its search. Typing a date and pressing Tab asks with true and
    // then false, and ends as one search.
    m_buscaAgendada = m_buscaAgendada || buscar;
    if (m_conferenciaAgendada)
        return;
    m_conferenciaAgendada = true;
    // The count is remembered at scheduling time. If it is 0 now and a search refuses the date
    // before the timer fires, it is 1 by then and the exit check stays silent.
    const int recusas = m_recusasData;
    // Passing this as the context drops the call if the form is destroyed first.
    QTimer::singleShot(0, this, [this, recusas] {
        // Both flags are cleared before the work starts, so a request made during the search or
        // its message schedules a new check instead of being swallowed.
        m_conferenciaAgendada = false;
        const bool busca = std::exchange(m_buscaAgendada, false);
        // This callback does not come through connectGuarded like the button handlers, so it sets
        // up its own guard.
        shared::guarded([&] {
            if (busca)
                B_Localiza->click();
            else if (m_recusasData == recusas)
                AdrockDateTimeEdit1Exit();
        });
    });
}

bool TF_PesagemDesossa::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == AdrockDateTimeEdit1 && event->type() == QEvent::FocusOut) {
        // The cast is valid only because the event type was tested just above.
        const auto motivo = static_cast<QFocusEvent *>(event)->reason();
        // another window taking over (a message, the calendar) is not leaving the box
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            agendaConferenciaData(false);
    }
    // The event is passed on, so the date box still handles its own loss of focus; returning true
    // here would keep it from doing so.
    return TCF_PesagemDesossa::eventFilter(watched, event);
}

} // namespace weighing
