#pragma once
// A report laid out on A4 pages and drawn with QPainter: onto the preview's page images, a
// printer, or a PDF file. Layout runs in tenths of a millimetre with fonts sized in those
// units, so every device shows the same pages.

#include "forms/ReportDesign.h"

#include <QImage>
#include <QList>

class QPainter;
class QPrinter;

namespace forms::report {

class Relatorio
{
public:
    Relatorio(Desenho desenho, QList<Linha> linhas, QByteArray logo = {});
    // A copy lays its pages out again (laid-out bands point into their own design).
    Relatorio(const Relatorio &outro);
    Relatorio(Relatorio &&outro) : Relatorio(std::as_const(outro)) {}
    Relatorio &operator=(const Relatorio &) = delete;

    const Desenho &desenho() const { return m_desenho; }
    const QList<Linha> &linhas() const { return m_linhas; }
    // The module's number format for the report's numbers (the default is Brazil's).
    void setSeparadores(QChar decimal, QChar milhar);

    // Lays the bands out on pages, with the print date and time of now; runs again each call.
    void gera();
    bool gerado() const { return m_gerado; }
    int paginas(); // generates first when needed

    // Page `pagina` (1-based) as an image at `pixelsPorMm`.
    QImage imagemDaPagina(int pagina, double pixelsPorMm);
    // Every page, or the printer's page range, on the printer (A4, full page).
    void imprime(QPrinter &printer);
    // Every page into a PDF file; false when the file cannot be written.
    bool gravaPdf(const QString &arquivo);

    static constexpr double kLarguraMm = 210.0, kAlturaMm = 297.0;

private:
    struct Colocada
    {
        int banda;     // index into m_bandas
        double y;      // top, tenths of a millimetre
        double altura; // tenths of a millimetre
    };
    struct Pagina
    {
        QList<Colocada> bandas;
        const Linha *linha = nullptr; // the row the page header and footer read
    };

    double alturaDaBanda(const Banda &banda, const Linha &linha, const Contexto &contexto) const;
    // Draws page `pagina` (1-based) with a painter in tenths of a millimetre.
    void desenhaPagina(QPainter &p, int pagina);
    void desenhaBanda(QPainter &p, const Banda &banda, const Linha &linha, double y, double altura,
                      const Contexto &contexto) const;
    Contexto contexto(int pagina) const;

    Desenho m_desenho;
    QList<Linha> m_linhas;
    QImage m_logo;
    QList<BandaImpressa> m_bandas;
    QList<Pagina> m_paginas;
    QString m_emissao;
    QChar m_decimal = u',', m_milhar = u'.';
    bool m_gerado = false;
};

} // namespace forms::report
