/*
 * Turns the rows of an open query into a table for a view, with optional header rows between
 * groups. The model copies no cell values: reload stores query row numbers, and data reads the
 * query again on each call. So whoever reopens or closes the query must call reload or clear
 * before the view paints again. Grid rows and query rows are two numberings, converted by queryRow
 * and gridRow, and the selection is held as a query row. Colours come from corDaLinha, and the
 * sums are taken from the query rather than from the grid rows.
 */
#include "weighing/board/BoardGridModel.h"

#include "db/Query.h"
#include "weighing/board/BoardRules.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <algorithm>

namespace weighing {

namespace {

// The grid's content style: black on light grey; a selected row is white on 6A240A.
const QColor kFundo(0xE0, 0xE0, 0xE0);
// These are red 10, green 36 and blue 106, a dark blue; the 6A240A above is the same colour with
// the blue byte first.
const QColor kFundoSelecionado(10, 36, 106);

// Black and Style leave the switch and share the final return, so both give black text.
QColor corTexto(board::RowColour cor)
{
    switch (cor) {
    case board::RowColour::Selected:
        return Qt::white;
    case board::RowColour::Grey:
        return QColor(128, 128, 128);
    case board::RowColour::Green:
        return QColor(0, 128, 0);
    case board::RowColour::Black:
    case board::RowColour::Style:
        break;
    }
    return Qt::black;
}

} // namespace

TBoardColumn::TBoardColumn(const QString &nome, const QString &titulo, const QString &campo,
                           int banda, Format formato, QObject *parent)
    : QObject(parent), m_titulo(titulo), m_campo(campo), m_banda(banda), m_formato(formato)
{
    setObjectName(nome);
}

// The early return keeps the signal to real changes, so a slot that sets the same value again
// causes no loop. Hidden columns still count in the model's columnCount.
void TBoardColumn::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibilityChanged(visible);
}

// The query is kept as a bare pointer and is not deleted here, so it must outlive the model.
BoardGridModel::BoardGridModel(db::Query *query, QObject *parent)
    : QAbstractTableModel(parent), m_query(query)
{
}

int BoardGridModel::columnIndex(const QString &objectName) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i]->objectName() == objectName)
            return i;
    return -1;
}

// Query texts B, A, B become header A, row 1, header B, rows 0 and 2. The sort must be stable, or
// the list order inside a group would be lost. Groups compare as text, so "10" comes before "9".
// If the group field does not exist, all rows fall under one header with empty text. The selection
// is dropped too, so the caller has to set it again afterwards.
void BoardGridModel::reload(const QString &campoGrupo)
{
    beginResetModel();
    m_rows.clear();
    m_current = -1;
    const int n = m_query->isOpen() ? m_query->rowCount() : 0;
    if (campoGrupo.isEmpty()) {
        for (int r = 0; r < n; ++r)
            m_rows.append(Row{r, {}});
    } else {
        QList<Row> ordens;
        for (int r = 0; r < n; ++r)
            ordens.append(Row{r, field(r, campoGrupo)});
        std::stable_sort(ordens.begin(), ordens.end(),
                         [](const Row &a, const Row &b) { return a.group < b.group; });
        // A header goes in wherever the text differs from the row before, which works only because
        // the sort has made equal texts adjacent.
        for (int i = 0; i < ordens.size(); ++i) {
            if (i == 0 || ordens[i].group != ordens[i - 1].group)
                m_rows.append(Row{-1, ordens[i].group});
            m_rows.append(ordens[i]);
        }
    }
    endResetModel();
}

void BoardGridModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_current = -1;
    endResetModel();
}

bool BoardGridModel::isGroupRow(int row) const
{
    return row >= 0 && row < m_rows.size() && m_rows[row].queryRow < 0;
}

int BoardGridModel::queryRow(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row].queryRow : -1;
}

// Headers also carry -1, so without the test for queryRow >= 0 a search for "no selection" would
// find the first header.
int BoardGridModel::gridRow(int queryRow) const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].queryRow == queryRow && queryRow >= 0)
            return i;
    return -1;
}

// The old grid row is looked up before m_current changes, and the signals go out after it, so that
// both rows are repainted with the new state. A row that is not shown gives -1 and is skipped.
void BoardGridModel::setCurrentQueryRow(int queryRow)
{
    if (queryRow == m_current)
        return;
    const int antes = gridRow(m_current);
    m_current = queryRow;
    for (int row : {antes, gridRow(queryRow)})
        if (row >= 0)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// The value takes part in the colour of the order rows, so the whole grid is announced as changed.
void BoardGridModel::setUtilizaRendimento(const QVariant &value)
{
    m_utilizaRendimento = value;
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// Header rows cannot disturb the sum, as the loop runs over the query. A closed query or an
// unknown field gives 0.
qint64 BoardGridModel::total(const QString &campo) const
{
    if (!m_query->isOpen())
        return 0;
    const int coluna = m_query->fieldIndex(campo);
    if (coluna < 0)
        return 0;
    qint64 soma = 0;
    for (int r = 0; r < m_query->rowCount(); ++r)
        soma += m_query->fieldAt(r, coluna).asGrams();
    return soma;
}

// Units are trimmed and put in upper case first, so " kg" and "KG" share one sum. An unknown
// quantity field gives an empty list, while an unknown unit field puts every row under "UN".
QList<board::UnitTotal> BoardGridModel::totalsByUnit(const QString &campo,
                                                     const QString &campoUnidade) const
{
    QList<board::UnitTotal> totais;
    if (!m_query->isOpen())
        return totais;
    const int coluna = m_query->fieldIndex(campo);
    const int unidade = m_query->fieldIndex(campoUnidade);
    if (coluna < 0)
        return totais;
    for (int r = 0; r < m_query->rowCount(); ++r) {
        QString u =
            unidade >= 0 ? m_query->fieldAt(r, unidade).asString().trimmed().toUpper() : QString();
        if (u.isEmpty())
            u = QStringLiteral("UN");
        auto it = std::find_if(totais.begin(), totais.end(),
                               [&u](const board::UnitTotal &t) { return t.unidade == u; });
        if (it == totais.end())
            it = totais.insert(totais.end(), board::UnitTotal{u, 0});
        it->milesimos += m_query->fieldAt(r, coluna).asGrams();
    }
    return totais;
}

int BoardGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int BoardGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString BoardGridModel::field(int queryRow, const QString &campo) const
{
    const int coluna = m_query->fieldIndex(campo);
    return coluna < 0 ? QString() : m_query->fieldAt(queryRow, coluna).asString();
}

// Unknown fields and nulls show as an empty cell, so a null quantity is not drawn as "0".
QString BoardGridModel::text(int queryRow, const TBoardColumn *column) const
{
    const int coluna = m_query->fieldIndex(column->campo());
    if (coluna < 0)
        return {};
    const db::Field f = m_query->fieldAt(queryRow, coluna);
    if (f.isNull())
        return {};
    if (column->formato() == TBoardColumn::Format::Quantity)
        return board::formataQuantidade(f.asGrams());
    return f.asString();
}

QVariant BoardGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_columns.size())
        return {};
    const Row &row = m_rows[index.row()];
    const TBoardColumn *column = m_columns[index.column()];
    if (row.queryRow < 0) { // group header: "O. P.: <plan table>", Verdana 8 pt
        switch (role) {
        case Qt::DisplayRole:
            return index.column() == 0 ? tr("O. P. : %1").arg(row.group) : QVariant();
        case Qt::FontRole:
            return QFont(QStringLiteral("Verdana"), 8);
        case Qt::BackgroundRole:
            return QBrush(kFundo);
        default:
            return {};
        }
    }
    switch (role) {
    case Qt::DisplayRole:
        return text(row.queryRow, column);
    case Qt::TextAlignmentRole:
        return column->formato() == TBoardColumn::Format::Quantity
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole: {
        QFont fonte(QStringLiteral("Tahoma"), 10);
        fonte.setBold(true);
        return fonte;
    }
    // Text and background both derive from one corDaLinha result, so they cannot disagree. If a
    // situation field is absent from the query, field gives empty text and the rule falls through
    // to Style.
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
        const board::RowColour cor =
            board::corDaLinha(row.queryRow == m_current, m_utilizaRendimento,
                              field(row.queryRow, QStringLiteral("SITUACAO")),
                              field(row.queryRow, QStringLiteral("SITUACAO_TABELA_PCP")));
        if (role == Qt::ForegroundRole)
            return QBrush(corTexto(cor));
        return QBrush(cor == board::RowColour::Selected ? kFundoSelecionado : kFundo);
    }
    default:
        return {};
    }
}

QVariant BoardGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns[section]->titulo();
    return {};
}

Qt::ItemFlags BoardGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable; // no editing
}

} // namespace weighing
