/*
 * Lays the bands of a report out on A4 pages and paints them to an image, a printer or a PDF. gera
 * measures and places the bands and stores bands, pages and print time; it runs on demand while
 * m_gerado is not set. desenhaPagina then paints one page for all three outputs in tenths of a
 * millimetre, and each output scales its painter to its own resolution.
 */
#include "forms/ReportRenderer.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace forms::report {
namespace {

constexpr double kDecimos = 10.0;           // layout units per millimetre
constexpr double kDecimosPorPonto = 3.5278; // one typographic point in tenths of a millimetre

QFont fonteDo(const Campo &campo)
{
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setStyleHint(QFont::SansSerif);
    // Pixel size in layout units, so the painter's scale sizes the text for each device: 9 points
    // become 31.75, rounded to 32. Measuring and drawing both use this font, which keeps memo
    // heights in step with the printed text. At least 1, because Qt rejects a pixel size of zero.
    fonte.setPixelSize(std::max(1, int(std::lround(campo.pontos * kDecimosPorPonto))));
    fonte.setBold(campo.negrito);
    return fonte;
}

QRectF retanguloDo(const Campo &campo, double esquerda, double y)
{
    return QRectF(esquerda + campo.x * kDecimos, y + campo.y * kDecimos, campo.largura * kDecimos,
                  campo.altura * kDecimos);
}

// The height a memo's text takes at its width.
double alturaDoMemo(const Campo &campo, const QString &texto)
{
    const QFontMetricsF medidas(fonteDo(campo));
    return medidas
        .boundingRect(QRectF(0, 0, campo.largura * kDecimos, 1e6), Qt::TextWordWrap, texto)
        .height();
}

} // namespace

Relatorio::Relatorio(Desenho desenho, QList<Linha> linhas, QByteArray logo)
    : m_desenho(std::move(desenho)), m_linhas(std::move(linhas))
{
    if (!logo.isEmpty())
        m_logo.loadFromData(logo); // an image it cannot read is left out
}

// Bands and pages are not copied: their pointers lead into the source object's design and band
// list.
Relatorio::Relatorio(const Relatorio &outro)
    : m_desenho(outro.m_desenho), m_linhas(outro.m_linhas), m_logo(outro.m_logo),
      m_decimal(outro.m_decimal), m_milhar(outro.m_milhar)
{
}

void Relatorio::setSeparadores(QChar decimal, QChar milhar)
{
    m_decimal = decimal;
    m_milhar = milhar;
    // New separators change the texts and so perhaps the memo heights; the next use lays the pages
    // out again.
    m_gerado = false;
}

Contexto Relatorio::contexto(int pagina) const
{
    Contexto c;
    c.pagina = pagina;
    // Still 0 while gera measures, since the pages are counted after layout.
    c.paginas = int(m_paginas.size());
    c.emissao = m_emissao;
    c.decimal = m_decimal;
    c.milhar = m_milhar;
    return c;
}

double Relatorio::alturaDaBanda(const Banda &banda, const Linha &linha,
                                const Contexto &contexto) const
{
    // Each memo may push the height up, with one millimetre left below it: a memo 5 mm down and
    // 120 units tall needs 50 + 120 + 10 = 180.
    double altura = banda.altura * kDecimos;
    for (const Campo &campo : banda.campos)
        if (campo.memo)
            altura =
                std::max(altura, campo.y * kDecimos +
                                     alturaDoMemo(campo, texto(campo, linha, contexto)) + kDecimos);
    return altura;
}

void Relatorio::gera()
{
    m_emissao = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    m_bandas = bandas(m_desenho, m_linhas);
    m_paginas.clear();
    const Contexto c = contexto(1);
    const double topo =
        m_desenho.margemTopo * kDecimos +
        (m_desenho.cabecalhoPagina.visivel ? m_desenho.cabecalhoPagina.altura : 0) * kDecimos;
    const double base =
        (kAlturaMm - m_desenho.margemBase) * kDecimos -
        (m_desenho.rodapePagina.visivel ? m_desenho.rodapePagina.altura : 0) * kDecimos;
    QList<double> alturas;
    for (const BandaImpressa &b : std::as_const(m_bandas))
        alturas.append(alturaDaBanda(*b.banda, b.linha, c));

    Pagina pagina;
    double y = topo;
    auto novaPagina = [&] {
        m_paginas.append(pagina);
        pagina = Pagina();
        y = topo;
    };
    for (qsizetype i = 0; i < m_bandas.size(); ++i) {
        const BandaImpressa &b = m_bandas.at(i);
        double precisa = alturas.at(i);
        if (b.fimDoGrupo > i) { // a group kept together moves whole to a new page when it fits
            double grupo = 0;
            for (qsizetype j = i; j <= b.fimDoGrupo; ++j)
                grupo += alturas.at(j);
            // A group taller than a whole page cannot be kept together, so it flows on band by
            // band.
            if (grupo <= base - topo)
                precisa = grupo;
        }
        // A band taller than the body still goes on an empty page; without the first test it would
        // leave a blank page before it.
        if (!pagina.bandas.isEmpty() && y + precisa > base)
            novaPagina();
        // The first band's row feeds the page header and footer. The pointer leads into m_bandas,
        // which must not change until the next layout.
        if (!pagina.linha)
            pagina.linha = &b.linha;
        pagina.bandas.append({int(i), y, alturas.at(i)});
        y += alturas.at(i);
    }
    // A report without bands still gets one page, so the header and footer print over an empty
    // row.
    if (!pagina.bandas.isEmpty() || m_paginas.isEmpty())
        m_paginas.append(pagina);
    m_gerado = true;
}

int Relatorio::paginas()
{
    if (!m_gerado)
        gera();
    return int(m_paginas.size());
}

void Relatorio::desenhaBanda(QPainter &p, const Banda &banda, const Linha &linha, double y,
                             double altura, const Contexto &contexto) const
{
    const double esquerda = m_desenho.margemEsquerda * kDecimos;
    for (const Campo &campo : banda.campos) {
        QRectF area = retanguloDo(campo, esquerda, y);
        if (campo.conteudo == Conteudo::Logo) {
            if (!m_logo.isNull()) {
                const QSizeF cabe = QSizeF(m_logo.size()).scaled(area.size(), Qt::KeepAspectRatio);
                p.drawImage(QRectF(area.topLeft(), cabe), m_logo);
            }
            continue;
        }
        if (campo.linhaAcima)
            p.drawLine(area.topLeft(), area.topRight());
        p.setFont(fonteDo(campo));
        int flags = int(campo.alinhamento);
        if (campo.memo) {
            // A memo takes the band's grown height below its own offset.
            area.setHeight(altura - campo.y * kDecimos);
            flags |= Qt::TextWordWrap | Qt::AlignTop;
        } else {
            flags |= Qt::AlignVCenter | Qt::TextSingleLine;
        }
        p.drawText(area, flags, texto(campo, linha, contexto));
    }
}

void Relatorio::desenhaPagina(QPainter &p, int pagina)
{
    if (!m_gerado)
        gera();
    // Pages count from 1 up to paginas().
    const Pagina &pag = m_paginas.at(pagina - 1);
    const Contexto c = contexto(pagina);
    const Linha vazia;
    const Linha &linhaDaPagina = pag.linha ? *pag.linha : vazia;
    p.setPen(Qt::black);
    if (m_desenho.cabecalhoPagina.visivel) {
        const Banda &cabecalho = m_desenho.cabecalhoPagina;
        desenhaBanda(p, cabecalho, linhaDaPagina, m_desenho.margemTopo * kDecimos,
                     cabecalho.altura * kDecimos, c);
    }
    for (const Colocada &colocada : pag.bandas) {
        const BandaImpressa &b = m_bandas.at(colocada.banda);
        desenhaBanda(p, *b.banda, b.linha, colocada.y, colocada.altura, c);
    }
    if (m_desenho.rodapePagina.visivel) {
        const Banda &rodape = m_desenho.rodapePagina;
        // Same edge as base in gera, so the footer starts where the body's room ends.
        const double y = (kAlturaMm - m_desenho.margemBase - rodape.altura) * kDecimos;
        desenhaBanda(p, rodape, linhaDaPagina, y, rodape.altura * kDecimos, c);
    }
}

QImage Relatorio::imagemDaPagina(int pagina, double pixelsPorMm)
{
    QImage imagem(QSize(int(kLarguraMm * pixelsPorMm), int(kAlturaMm * pixelsPorMm)),
                  QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(pixelsPorMm / kDecimos, pixelsPorMm / kDecimos);
    desenhaPagina(p, pagina);
    return imagem;
}

void Relatorio::imprime(QPrinter &printer)
{
    if (!m_gerado)
        gera();
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // The design carries its own margins, so the origin must be the paper's corner.
    printer.setFullPage(true);
    const int total = int(m_paginas.size());
    // A page of 0 in the printer means no range was chosen; a chosen range is cut to the pages
    // that exist.
    const int primeira = printer.fromPage() > 0 ? std::max(1, printer.fromPage()) : 1;
    const int ultima = printer.toPage() > 0 ? std::min(total, printer.toPage()) : total;
    QPainter p(&printer);
    const double escala = printer.resolution() / 25.4 / kDecimos;
    p.scale(escala, escala);
    for (int pagina = primeira; pagina <= ultima; ++pagina) {
        // The painter opens the first page itself; asking for one there would print a blank sheet.
        if (pagina > primeira)
            printer.newPage();
        desenhaPagina(p, pagina);
    }
}

bool Relatorio::gravaPdf(const QString &arquivo)
{
    if (!m_gerado)
        gera();
    QPdfWriter pdf(arquivo);
    pdf.setTitle(m_desenho.nome);
    pdf.setCreator(QStringLiteral("Pesagem Desossa"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // Set before the scale is worked out: 1200 / 25.4 / 10 gives about 4.72 dots per layout unit.
    pdf.setResolution(1200);
    QPainter p;
    // Fails when the file cannot be opened for writing.
    if (!p.begin(&pdf))
        return false;
    const double escala = pdf.resolution() / 25.4 / kDecimos;
    p.scale(escala, escala);
    for (int pagina = 1; pagina <= m_paginas.size(); ++pagina) {
        if (pagina > 1)
            pdf.newPage();
        desenhaPagina(p, pagina);
    }
    return p.end();
}

} // namespace forms::report
