/*
 * Shows the rows of kolva_fis.inconsistencia_contabilizacao in a read-only grid and prints the
 * same rows as a report. One query, Q_Inconsistencia, feeds both: the model reads its cells on
 * demand, and B_ImprimeClick copies its rows into text lines for the layout that Relatorio builds.
 * The constructor wires the widgets and the title texts but opens no query, so the grid stays
 * empty until the query is open. After opening or changing the query, atualizaGrade has to be
 * called, because the model cannot notice the change by itself.
 */
#include "entry/TF_ProcessarContabilizacaoInconsistencia.h"

#include "forms/NumEditRules.h"
#include "forms/ReportRenderer.h"
#include "forms/TF_Preview.h"
#include "shared/Guard.h"
#include "shared/SharedRoutines.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace entry {

using namespace forms::report;

namespace {

// The first 250 characters of descricao_erro come as an extra field, descricao, for the grid; the
// report prints the whole descricao_erro. Both follow the order given here, by date and then by
// especie.
const QString kInconsistencias =
    QStringLiteral("select i.*, substr(i.descricao_erro, 1, 250) descricao\n"
                   "from kolva_fis.inconsistencia_contabilizacao i\n"
                   "order by i.data, i.especie");

// One grid column. The position in kColunas is the column number, so reordering the entries
// reorders the grid and nothing else has to follow.
struct Coluna
{
    // Kept as source text and translated only when the header is asked for.
    const char *titulo;
    // Looked up by name in the query's result, so it has to match a field or alias of
    // kInconsistencias.
    const char *campo;
    // True puts the cells on the right edge; the header is centred either way.
    bool direita;
};
// The window's column titles follow the language; the printed report stays in Portuguese.
constexpr Coluna kColunas[] = {
    {QT_TR_NOOP("Empresa"), "CODIGO_EMPRESA", true}, {QT_TR_NOOP("Data"), "DATA", false},
    {QT_TR_NOOP("Chave"), "CHAVE", false},           {QT_TR_NOOP("Espécie"), "ESPECIE", false},
    {QT_TR_NOOP("Documento"), "DOCUMENTO", false},   {QT_TR_NOOP("Descrição"), "DESCRICAO", false},
};

// Builds a fixed text of the report. The height is 5 for every label, whatever its point size, and
// the text is read as UTF-8 because the captions carry accents.
Campo rotulo(const char *texto, double x, double y, double largura, double pontos = 8,
             bool negrito = false, Qt::Alignment alinhamento = Qt::AlignLeft)
{
    Campo c;
    c.texto = QString::fromUtf8(texto);
    c.x = x, c.y = y, c.largura = largura, c.altura = 5;
    c.pontos = pontos, c.negrito = negrito, c.alinhamento = alinhamento;
    return c;
}

// Builds a field filled from each row: an empty label at the top of its band, switched to column
// content. `nome` has to be in upper case, as B_ImprimeClick stores the row keys that way.
Campo coluna(const char *nome, double x, double largura, Qt::Alignment alinhamento = Qt::AlignLeft)
{
    Campo c = rotulo("", x, 0, largura, 8, false, alinhamento);
    c.conteudo = Conteudo::Coluna;
    c.coluna = QString::fromLatin1(nome);
    return c;
}

} // namespace

// Keeps no copy of the rows: counts and cells are read from the query whenever the view asks, so
// the query must outlive any use of the model.
class TF_ProcessarContabilizacaoInconsistencia::Modelo : public QAbstractTableModel
{
public:
    Modelo(db::Query &query, QObject *parent) : QAbstractTableModel(parent), m_query(query) {}
    void recarrega()
    {
        // The empty reset is enough: it makes the view drop what it knew and ask again for counts
        // and cells.
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex &pai = {}) const override
    {
        // A valid parent means a cell, and cells of a flat table have no children. The open test
        // comes before the query's own count is asked for.
        return pai.isValid() || !m_query.isOpen() ? 0 : m_query.rowCount();
    }
    int columnCount(const QModelIndex &pai = {}) const override
    {
        return pai.isValid() ? 0 : int(std::size(kColunas));
    }
    QVariant data(const QModelIndex &indice, int papel) const override
    {
        // The column indexes the array directly, so the index must be one this model handed out.
        const Coluna &c = kColunas[indice.column()];
        if (papel == Qt::TextAlignmentRole)
            return int((c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        if (papel != Qt::DisplayRole)
            return {};
        const int campo = m_query.fieldIndex(QLatin1String(c.campo));
        // A field the result does not have gives an empty cell instead of an error.
        return campo < 0 ? QString() : m_query.fieldAt(indice.row(), campo).asString();
    }
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole)
            return TF_ProcessarContabilizacaoInconsistencia::tr(kColunas[secao].titulo);
        if (orientacao == Qt::Horizontal && papel == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        // Row headers and the other roles keep Qt's default, which numbers the rows from 1.
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    }

private:
    db::Query &m_query;
};

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(db::Database &db,
                                                                                   QWidget *parent)
    : TF_Single_Form5(parent), Q_Inconsistencia(db, kInconsistencias)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(tr("Inconsistências Contábeis"));
    resize(885, 560);
    B_Imprime = adicionaBotao(QStringLiteral("B_Imprime"), tr("&Imprime"),
                              tr("Imprimir o relatório"), B_Sair);

    auto *layout = new QVBoxLayout(clientArea());
    cxGrid1 = new QTableView(clientArea());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    // The model takes a reference to the member query, so reopening that query needs no new model,
    // only a call of atualizaGrade.
    m_modelo = new Modelo(Q_Inconsistencia, this);
    cxGrid1->setModel(m_modelo);
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    rodapeTotal = new QLabel(clientArea());
    rodapeTotal->setObjectName(QStringLiteral("rodapeTotal"));
    layout->addWidget(cxGrid1, 1);
    layout->addWidget(rodapeTotal);

    // FormCreate: the company's name and today's period, for the report's title.
    sEmpresaContabil = shared::NomeEmpresa(db, shared::EmpresaAtual(db).toDouble()).toUpper();
    // One reading serves both ends, so the period always spans a single day, for example
    // "05/03/2024 a 05/03/2024".
    const QString hoje = shared::DataHoraServidor(db).date().toString(QStringLiteral("dd/MM/yyyy"));
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;

    shared::connectGuarded(B_Imprime, &QToolButton::clicked, this, [this] { B_ImprimeClick(); });
}

void TF_ProcessarContabilizacaoInconsistencia::atualizaGrade()
{
    // The reset comes first, then the footer is written from the same model, so grid and total
    // agree. A closed query counts as 0 rows.
    m_modelo->recarrega();
    const auto separadores = forms::numedit::separadores();
    rodapeTotal->setText(formataNumero(m_modelo->rowCount(), QStringLiteral("Total:,0"),
                                       separadores.decimal, separadores.milhar));
}

// Headings and detail fields share x and width, which keeps them aligned: the description starts
// at 64 and is 85 wide, ending at 149, just before the date at 150. Move or resize a column in
// both lists.
Desenho TF_ProcessarContabilizacaoInconsistencia::Relatorio() const
{
    Desenho d;
    d.nome = QStringLiteral("Relação Inconsistências Contabilização");
    d.cabecalhoPagina.altura = 30;
    d.cabecalhoPagina.campos = {
        rotulo("Relação Inconsistências Contabilização", 0, 0, 197, 14, true, Qt::AlignHCenter),
        rotulo("Empresa:", 0, 10, 20, 9, true),
        rotulo("", 20, 10, 150, 9),
        rotulo("Período:", 0, 16, 20, 9, true),
        rotulo("", 20, 16, 150, 9),
        rotulo("Empresa", 0, 24, 16, 8, true, Qt::AlignRight),
        rotulo("Espécie", 18, 24, 14, 8, true),
        rotulo("Documento", 33, 24, 30, 8, true),
        rotulo("Descrição", 64, 24, 85, 8, true),
        rotulo("Data", 150, 24, 18, 8, true),
        rotulo("Chave", 169, 24, 28, 8, true, Qt::AlignRight),
    };
    // The company and period values are reached by position: entries 2 and 4 are the blank labels
    // after "Empresa:" and "Período:". A label inserted before them shifts these indexes.
    d.cabecalhoPagina.campos[2].texto = sEmpresaContabil; // pplbEmpresa
    d.cabecalhoPagina.campos[4].texto = sPeriodoContabil; // pplbPeriodo
    d.detalhe.altura = 5;
    Campo descricao = coluna("DESCRICAO_ERRO", 64, 85);
    descricao.memo = true;
    d.detalhe.campos = {coluna("CODIGO_EMPRESA", 0, 16, Qt::AlignRight),
                        coluna("ESPECIE", 18, 14),
                        coluna("DOCUMENTO", 33, 30),
                        descricao,
                        coluna("DATA", 150, 18),
                        coluna("CHAVE", 169, 28, Qt::AlignRight)};
    d.rodapePagina.altura = 6;
    Campo emissao = rotulo("", 100, 0, 40, 8);
    emissao.conteudo = Conteudo::Emissao;
    Campo pagina = rotulo("", 185, 0, 12, 8, false, Qt::AlignRight);
    pagina.conteudo = Conteudo::NumeroPagina;
    d.rodapePagina.campos = {rotulo("Kolva - Sistemas Corporativos - RB", 0, 0, 80, 8),
                             rotulo("Emissão:", 85, 0, 15, 8), emissao,
                             rotulo("Pag.:", 175, 0, 10, 8, false, Qt::AlignRight), pagina};
    return d;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    QList<Linha> linhas;
    // Each row becomes a map from upper-case field name to text, with every field of the query and
    // not just the printed ones, so a new report column needs only an entry in the design.
    for (int r = 0; r < Q_Inconsistencia.rowCount(); ++r) {
        Linha linha;
        for (int c = 0; c < Q_Inconsistencia.fieldCount(); ++c) {
            const db::Field campo = Q_Inconsistencia.fieldAt(r, c);
            linha.insert(campo.name().toUpper(), campo.asString());
        }
        linhas.append(linha);
    }
    // The type is written with its namespace because the member function Relatorio hides the plain
    // name inside this class.
    forms::report::Relatorio relatorio(Relatorio(), linhas);
    const auto separadores = forms::numedit::separadores();
    relatorio.setSeparadores(separadores.decimal, separadores.milhar);
    QPrinter printer(QPrinter::HighResolution);
    // Nothing is printed when the printer choice returns false; the window stays as it was.
    if (forms::escolheImpressora()(printer, this))
        relatorio.imprime(printer);
}

} // namespace entry
