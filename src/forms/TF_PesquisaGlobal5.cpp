/*
 * Runs a query in a modal grid and returns one field of the row the user picks. Open drives it
 * all: it opens the query, sets up the search bar, blocks in exec() and reads the result before
 * the query is closed. While the dialog is up, a search or a click on a column title rewrites the
 * SQL text and goes through reabre, which reopens the same query object. The grid model only
 * borrows that object from m_query, so it must be detached before the query is replaced or
 * destroyed. Buttons, menu items and keys meet in a few handlers.
 */
#include "forms/TF_PesquisaGlobal5.h"

#include "db/Query.h"
#include "forms/FormParts.h"
#include "forms/GridModels.h"
#include "forms/StatementMarkers.h"
#include "shared/Guard.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace forms {

// The constructors below do not fill these pointers, so each stays null until something assigns
// it.
TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;
TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;

namespace {

// Ignores case, so rowid and ROWID are treated alike.
bool ehRowid(const QString &nome)
{
    return nome.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0;
}

// Accepts both Enter keys, with Shift as well, but not together with Ctrl or Alt.
bool ehEnter(const QKeyEvent *tecla)
{
    return (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
           !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    setWindowTitle(tr("Pesquisa "));
    setModal(true);
    resize(540, 438);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setAutoFillBackground(true);
    QPalette branco = ToolBar1->palette();
    branco.setColor(QPalette::Window, Qt::white);
    ToolBar1->setPalette(branco);
    auto *barra = new QHBoxLayout(ToolBar1);
    barra->setContentsMargins(2, 4, 2, 4);
    barra->setSpacing(0);
    B_OK = criaBotaoRapido(ToolBar1, QStringLiteral("B_OK"), tr("&OK"));
    B_Cancela = criaBotaoRapido(ToolBar1, QStringLiteral("B_Cancela"), tr("&Cancela"));
    auto *divisor = new QFrame(ToolBar1);
    divisor->setFrameShape(QFrame::VLine);
    divisor->setFrameShadow(QFrame::Sunken);
    B_Localiza = criaBotaoRapido(ToolBar1, QStringLiteral("B_Localiza"), tr("&Localizar"),
                                 tr("Localiza um registro"));
    B_Localiza->setEnabled(false);
    B_Tabela = criaBotaoRapido(ToolBar1, QStringLiteral("B_Tabela"), tr("&Tabela"));
    B_Tabela->hide();
    for (QWidget *w :
         std::initializer_list<QWidget *>{B_OK, B_Cancela, divisor, B_Localiza, B_Tabela}) {
        // Only the tool buttons get the fixed size; the dividing line is a QFrame, fails the cast
        // and keeps its own width.
        if (auto *b = qobject_cast<QToolButton *>(w))
            b->setFixedSize(70, 26);
        barra->addWidget(w);
    }
    barra->addStretch(1);
    layout->addWidget(ToolBar1);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *busca = new QHBoxLayout(Panel1);
    busca->setContentsMargins(4, 2, 4, 2);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Each search mode shows in the active language and carries its own name as the item's data,
    // which is what the search reads.
    for (const char *modo : {QT_TR_NOOP("Iniciado"), QT_TR_NOOP("Finalizado"),
                             QT_TR_NOOP("Contendo"), "=", "<", "<=", ">", ">=", "<>"})
        ComboBox2->addItem(tr(modo), QString::fromLatin1(modo));
    RadioMaiuscula = new QRadioButton(tr("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    // The three radio buttons share Panel1 as parent, so Qt keeps them exclusive. With one checked
    // from the start, B_LocalizaClick can test two and take the third as the remaining case.
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(tr("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(tr("&Idêntico"), Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    busca->addWidget(Word_Search, 2);
    busca->addWidget(ComboBox1, 1);
    busca->addWidget(ComboBox2);
    busca->addWidget(RadioMaiuscula);
    busca->addWidget(RadioMinuscula);
    busca->addWidget(RadioIdentico);
    layout->addWidget(Panel1);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1Model = new QueryTableModel(nullptr, this);
    DBGrid1->setModel(DBGrid1Model);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    DBGrid1->horizontalHeader()->setHighlightSections(true);
    layout->addWidget(DBGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = criaItemMenu(this, PopupMenu1, QStringLiteral("Pesquisar1"), tr("&Localizar"),
                              QKeySequence(Qt::Key_F3));
    criaItemMenu(this, PopupMenu1, QStringLiteral("N1"), QStringLiteral("-"));
    OK1 = criaItemMenu(this, PopupMenu1, QStringLiteral("OK1"), tr("OK"),
                       QKeySequence(Qt::Key_Return));
    // Replaces the single shortcut given above, so that the keypad Enter chooses the row as well.
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Cancela1 = criaItemMenu(this, PopupMenu1, QStringLiteral("Cancela1"), tr("Cancela"),
                            QKeySequence(Qt::Key_Escape));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(mapToGlobal(pos)); });
    // The text box's menu: its Enter comes before the dialog's (see eventFilter).
    PopupMenu2 = new QMenu(Word_Search);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = new QAction(tr("Localizar"), this);
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    PopupMenu2->addAction(Localizar1);
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Word_Search, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu2->popup(Word_Search->mapToGlobal(pos)); });
    // Lets eventFilter see the text box's keys before the box does, which is what separates Enter
    // there from Enter elsewhere in the dialog.
    Word_Search->installEventFilter(this);

    shared::connectGuarded(B_OK, &QToolButton::clicked, this, [this](auto &&...) { B_OKClick(); });
    shared::connectGuarded(B_Cancela, &QToolButton::clicked, this,
                           [this](auto &&...) { B_CancelaClick(); });
    shared::connectGuarded(B_Localiza, &QToolButton::clicked, this,
                           [this](auto &&...) { B_LocalizaClick(); });
    shared::connectGuarded(Pesquisar1, &QAction::triggered, this,
                           [this](auto &&...) { Pesquisar1Click(); });
    shared::connectGuarded(OK1, &QAction::triggered, this, [this](auto &&...) { OK1Click(); });
    shared::connectGuarded(Cancela1, &QAction::triggered, this,
                           [this](auto &&...) { Cancela1Click(); });
    shared::connectGuarded(Localizar1, &QAction::triggered, this,
                           [this](auto &&...) { Localizar1Click(); });
    shared::connectGuarded(Word_Search, &QLineEdit::textChanged, this,
                           [this](auto &&...) { Word_SearchChange(); });
    // A double click goes through the OK button, so it ends the dialog in the same way as the
    // button and Enter.
    shared::connectGuarded(DBGrid1, &QTableView::doubleClicked, this,
                           [this](auto &&...) { B_OK->click(); });
    shared::connectGuarded(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
                           [this](int coluna) { DBGrid1TitleClick(coluna); });
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5()
{
    // The members, m_query among them, are destroyed before QObject deletes the child model.
    // Detaching here keeps the model from holding a pointer to a deleted query in between.
    DBGrid1Model->setQuery(nullptr);
}

// ResultField, DefaultField and DefaultOperator count from 1. DefaultOperator 3, for example,
// selects index 2 of ComboBox2, "Contendo". Returns an invalid QVariant unless the dialog ends
// with mrOk. Parameters for the statement must already be in m_parametros, and they serve this one
// call.
QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style, const QString &OrderField)
{
    db::Database &database = baseDeDados(m_database);
    // The assignment below deletes the query of the previous call, so the model has to let go of
    // it first.
    DBGrid1Model->setQuery(nullptr);
    m_query = std::make_unique<db::Query>(database, textoPesquisa(SQL, OrderField));
    // Runs on every way out after this point, a cancelled dialog or an exception included: it
    // closes the query and drops the parameters, so the next Open does not inherit them.
    struct Fecha
    {
        TF_PesquisaGlobal5 *dialogo;
        ~Fecha()
        {
            dialogo->DBGrid1Model->refresh([](db::Query &q) { q.close(); });
            dialogo->m_parametros.clear();
        }
    } fecha{this};
    // Bound before open(), since the statement runs with the values it has at that moment.
    for (auto p = m_parametros.cbegin(); p != m_parametros.cend(); ++p)
        m_query->setParam(p.key(), p.value());
    m_query->open(); // the grid shows nothing until it has opened
    DBGrid1Model->setQuery(m_query.get());
    QueryAfterOpen();

    const bool busca = Style == pgWordSearch;
    B_Localiza->setVisible(busca);
    Panel1->setVisible(busca);
    Pesquisar1->setEnabled(busca);
    if (busca) {
        ComboBox1->clear();
        for (int c = 0; c < m_query->fieldCount(); ++c)
            ComboBox1->addItem(m_query->fieldName(c));
        // Selected while the list still matches the query's fields one to one, because
        // DefaultField counts ROWID too. With ROWID, CODIGO and NOME, a DefaultField of 3 selects
        // index 2, NOME; removing ROWID then moves it to index 1 and NOME stays selected.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        // Runs backwards so that removing an item does not shift the ones still to be tested.
        for (int i = ComboBox1->count() - 1; i >= 0; --i)
            if (ehRowid(ComboBox1->itemText(i)))
                ComboBox1->removeItem(i);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
        // Tag tells showEvent where to put the focus: 1 for the search box, 0 for the grid.
        Tag = 1;
    } else {
        Tag = 0;
    }
    // The text box is not cleared between calls and textChanged fires only on a change, so the
    // state of the button is worked out here.
    Word_SearchChange();
    if (DBGrid1Model->rowCount() > 0)
        DBGrid1->selectRow(0);

    if (exec() != mrOk)
        return {};
    // Without a current row the first one is used. This matters after a search with a single hit,
    // which presses OK without selecting the row.
    const int linha = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : 0;
    // The value is copied into the return object before the guard above closes the query.
    return DBGrid1Model->value(linha, ResultField - 1);
}

// Reopens the current query with a new SQL text inside the model's refresh, so that the grid and
// the query change together. A null valor means that only the text changes and the search
// parameter is left alone.
void TF_PesquisaGlobal5::reabre(const QStringList &texto, const QString *valor)
{
    DBGrid1Model->refresh([&](db::Query &q) {
        // The order is fixed: close, replace the text, bind the value, open. The value belongs to
        // the new text and must be there before the statement runs.
        q.close();
        q.setSql(texto);
        if (valor)
            q.setParam(kParametroPesquisa, *valor);
        q.open();
    });
    QueryAfterOpen();
}

void TF_PesquisaGlobal5::B_OKClick()
{
    done(mrOk);
}

void TF_PesquisaGlobal5::B_CancelaClick()
{
    done(mrCancel);
}

// Builds a new statement from the query's present text, the chosen field, the letter case, the
// mode and the typed word, then reopens with it. The word comes back in valor and is bound as a
// parameter. One hit is accepted at once and closes the dialog, several select the first row, and
// none leaves the dialog open with an empty grid.
void TF_PesquisaGlobal5::B_LocalizaClick()
{
    if (!m_query)
        return;
    // Lives until the end of the method, so it covers the reopening of the query as well as the
    // rewriting of the text.
    CursorEspera espera;
    const Caixa caixa = RadioMaiuscula->isChecked()   ? Caixa::Maiusculas
                        : RadioMinuscula->isChecked() ? Caixa::Minusculas
                                                      : Caixa::Identico;
    QString valor;
    const QStringList texto =
        aplicaPesquisa(m_query->sql(), ComboBox1->currentText(), caixa,
                       ComboBox2->currentData().toString(), Word_Search->text(), &valor);
    reabre(texto, &valor);
    const int linhas = DBGrid1Model->rowCount();
    if (linhas == 1)
        B_OK->click();
    else if (linhas > 1)
        DBGrid1->selectRow(0);
}

void TF_PesquisaGlobal5::Pesquisar1Click()
{
    // Calls the search itself and does not click B_Localiza, so it does not depend on whether that
    // button is enabled. Open enables this menu item only for the word-search style.
    B_LocalizaClick();
}

void TF_PesquisaGlobal5::OK1Click()
{
    B_OK->click();
}

void TF_PesquisaGlobal5::Cancela1Click()
{
    B_Cancela->click();
}

void TF_PesquisaGlobal5::Localizar1Click()
{
    B_LocalizaClick();
    // A single hit has already pressed OK and hidden the dialog, and then there is nothing to
    // focus. Otherwise the focus moves to the grid, so the next Enter reaches OK1 and chooses the
    // row: the first Enter searches, the second accepts.
    if (isVisible())
        DBGrid1->setFocus(Qt::OtherFocusReason);
}

void TF_PesquisaGlobal5::Word_SearchChange()
{
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(int coluna)
{
    // A header click without an open query has nothing to sort and is ignored.
    if (!m_query || !m_query->isOpen())
        return;
    CursorEspera espera;
    // Starts from the query's present text, so a search made earlier is the statement being
    // reordered. No value is passed, because the search word does not change.
    reabre(reordenaPesquisa(m_query->sql(), DBGrid1Model->fieldName(coluna)), nullptr);
}

// Has to follow each opening, because hidden columns are kept by position. Setting true or false
// for every column also brings back one that was hidden at a position where ROWID no longer is.
void TF_PesquisaGlobal5::QueryAfterOpen()
{
    for (int c = 0; c < DBGrid1Model->columnCount(); ++c)
        DBGrid1->setColumnHidden(c, ehRowid(DBGrid1Model->fieldName(c)));
}

void TF_PesquisaGlobal5::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (Tag == 1) {
        // The old search word stays in the box and is selected, so that typing replaces it.
        Word_Search->setFocus(Qt::OtherFocusReason);
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus(Qt::OtherFocusReason);
    }
}

bool TF_PesquisaGlobal5::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Word_Search) {
        // Qt sends ShortcutOverride before it looks for a shortcut. Accepting it stops OK1 from
        // taking Enter, and the key then arrives as the ordinary KeyPress handled below.
        if (event->type() == QEvent::ShortcutOverride && ehEnter(static_cast<QKeyEvent *>(event))) {
            event->accept(); // Enter here searches instead of choosing the row
            return true;
        }
        if (event->type() == QEvent::KeyPress && ehEnter(static_cast<QKeyEvent *>(event))) {
            // Goes through the action, so Enter and the text box's menu item share
            // Localizar1Click. Returning true keeps the key from travelling on to the line edit
            // and the dialog.
            Localizar1->trigger();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// This class and the two below add only an object name here; the search itself is inherited
// unchanged from TF_PesquisaGlobal5.
TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent) : TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent) : TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *parent) : TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
}

} // namespace forms
