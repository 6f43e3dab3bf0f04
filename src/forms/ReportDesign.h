#pragma once
// A banded report as data: a design (page header and footer, nested groups with their headers
// and footers, the detail, the summary) and the rows it runs over. Resolving a design over its
// rows gives the bands in print order with their texts; src/forms/ReportRenderer lays them out
// on pages. No widgets here: the report's rules are reached directly by tests.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

namespace forms::report {

// One row of a report's data; column names in upper case.
using Linha = QHash<QString, QVariant>;

// What a field shows.
enum class Conteudo {
    Texto,        // `texto` as it is
    Coluna,       // the column `coluna` of the band's row, formatted with `formato` (numbers)
    Pagina,       // "Página N de M"
    NumeroPagina, // "N"
    Emissao,      // the print date and time, "dd/MM/yyyy HH:mm"
    Logo          // the report's logo image (nothing without one)
};

// A field of a band; positions and sizes in millimetres from the band's top left corner.
struct Campo
{
    Conteudo conteudo = Conteudo::Texto;
    QString texto;   // Texto; before the value for Coluna ("Produto: ")
    QString coluna;  // Coluna
    QString formato; // number format ("#,##0.000", "#,0;-#,0"); empty: the value as text
    double x = 0, y = 0, largura = 40, altura = 5;
    Qt::Alignment alinhamento = Qt::AlignLeft;
    double pontos = 9;
    bool negrito = false;
    bool memo = false;       // wraps over lines; the band grows to fit it
    bool linhaAcima = false; // a rule over the field (totals)
};

struct Banda
{
    QString nome;
    double altura = 5; // millimetres
    QList<Campo> campos;
    bool visivel = true;
};

// A group breaks where its column changes; its footer reads the last row of the group.
struct Grupo
{
    QString coluna;
    Banda cabecalho, rodape;
    bool manterJunto = false; // starts on a new page rather than split, when it fits on one
};

struct Desenho
{
    QString nome;
    // A4 portrait; margins in millimetres
    double margemEsquerda = 6.35, margemDireita = 6.35, margemTopo = 6.35, margemBase = 19.05;
    Banda cabecalhoPagina, rodapePagina, detalhe, sumario;
    QList<Grupo> grupos; // outermost first
};

// A band to print with the row it reads.
struct BandaImpressa
{
    const Banda *banda = nullptr;
    Linha linha;
    // The band opens a group kept together: the bands up to the group's footer (inclusive)
    // follow it, `fimDoGrupo` being the index of that footer in the list.
    int fimDoGrupo = -1;
};

// The body's bands in print order: for each row, the headers of the groups that begin at it
// (outermost first), the detail, then the footers of the groups that end at it (innermost
// first); the summary after the last row. Hidden bands are left out. No rows, no bands.
QList<BandaImpressa> bandas(const Desenho &desenho, const QList<Linha> &linhas);

// What the page needs to fill its fields.
struct Contexto
{
    int pagina = 1, paginas = 1;
    QString emissao;                     // the print date and time
    QChar decimal = u',', milhar = u'.'; // the module's number format
};
// The text of a field over a row.
QString texto(const Campo &campo, const Linha &linha, const Contexto &contexto);

// A number in a Delphi-style format: "0" and "#" digit places, "," anywhere before the
// decimal point for thousands, "." for the decimal point, ";" between the positive and the
// negative section, quoted or other characters as literals ("Total:,0"). The separators are
// given (the module's number format). Rounds half away from zero.
QString formataNumero(double valor, const QString &formato, QChar decimal = u',',
                      QChar milhar = u'.');

} // namespace forms::report
