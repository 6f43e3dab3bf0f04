// Report designs without a page: numbers in the designs' formats, and the order in which the
// bands of nested groups print.
#include "forms/ReportDesign.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace forms::report;

TEST(ReportDesign, NumbersFollowTheirFormat)
{
    const struct
    {
        double valor;
        const char *formato;
        const char *texto;
    } casos[] = {
        {1234.5, "#,##0.000", "1.234,500"},
        {3, "#,##0.00", "3,00"},       // piece counts with two decimals
        {12.345, "#,##0.00", "12,35"}, // half away from zero, as the number reads
        {0.5, "#,##0.000", "0,500"},
        {1234567.891, "#,0.000;-#,0.000", "1.234.567,891"},
        {-1234, "#,0;-#,0", "-1.234"},
        {-2.5, "#,##0.00", "-2,50"},
        {7, "#,0;-#,0", "7"},
        {1234, "Total:,0", "Total:1.234"},
        {0, "#,##0.00", "0,00"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(formataNumero(c.valor, c.formato), QString::fromUtf8(c.texto))
            << c.valor << " " << c.formato;
    EXPECT_EQ(formataNumero(1234.5, "#,##0.000", u'.', u','), "1,234.500");
}

namespace {

Banda nomeada(const char *nome, bool visivel = true)
{
    Banda b;
    b.nome = QString::fromLatin1(nome);
    b.visivel = visivel;
    return b;
}

Linha linha(int especie, int produto)
{
    return {{"ESPECIE", especie}, {"PRODUTO", produto}};
}

QStringList nomes(const QList<BandaImpressa> &bandas)
{
    QStringList saida;
    for (const BandaImpressa &b : bandas)
        saida << b.banda->nome + u'@' + b.linha.value("ESPECIE").toString() + u'.' +
                     b.linha.value("PRODUTO").toString();
    return saida;
}

Desenho especieEProduto(bool detalheVisivel)
{
    Desenho d;
    Grupo especie;
    especie.coluna = "especie"; // names are matched in upper case
    especie.cabecalho = nomeada("E");
    especie.rodape = nomeada("/E");
    especie.manterJunto = true;
    Grupo produto;
    produto.coluna = "PRODUTO";
    produto.cabecalho = nomeada("P");
    produto.rodape = nomeada("/P");
    d.grupos = {especie, produto};
    d.detalhe = nomeada("d", detalheVisivel);
    d.sumario = nomeada("S");
    return d;
}

} // namespace

TEST(ReportDesign, GroupsBreakInsideOut)
{
    const Desenho d = especieEProduto(true);
    // The product repeats across species: the species' break breaks the product too.
    const QList<Linha> linhas = {linha(1, 10), linha(1, 10), linha(1, 20), linha(2, 20)};
    const QList<BandaImpressa> bandas = forms::report::bandas(d, linhas);
    EXPECT_EQ(nomes(bandas), QStringList({"E@1.10", "P@1.10", "d@1.10", "d@1.10", "/P@1.10",
                                          "P@1.20", "d@1.20", "/P@1.20", "/E@1.20", "E@2.20",
                                          "P@2.20", "d@2.20", "/P@2.20", "/E@2.20", "S@2.20"}));
    // A species kept together runs from its header to its footer.
    EXPECT_EQ(bandas.at(0).fimDoGrupo, 8);
    EXPECT_EQ(bandas.at(9).fimDoGrupo, 13);
    EXPECT_EQ(bandas.at(1).fimDoGrupo, -1);

    // A hidden detail (the synthetic report without its breakdown) leaves only the groups.
    EXPECT_EQ(nomes(forms::report::bandas(especieEProduto(false), {linha(1, 10), linha(1, 10)})),
              QStringList({"E@1.10", "P@1.10", "/P@1.10", "/E@1.10", "S@1.10"}));
    EXPECT_TRUE(forms::report::bandas(d, {}).isEmpty()) << "no rows, not even the summary";
}

TEST(ReportDesign, FieldsReadTheirRowAndPage)
{
    Campo c;
    c.conteudo = Conteudo::Coluna;
    c.texto = "Produto: ";
    c.coluna = "codigo_produto";
    const Contexto contexto{2, 3, "15/12/2026 10:30"};
    EXPECT_EQ(texto(c, {{"CODIGO_PRODUTO", 1004}}, contexto), "Produto: 1004");
    c.formato = "#,##0.00";
    EXPECT_EQ(texto(c, {{"CODIGO_PRODUTO", 1004}}, contexto), "Produto: 1.004,00");
    EXPECT_EQ(texto(c, {{"CODIGO_PRODUTO", QVariant()}}, contexto), "Produto: ");
    c.formato.clear();
    EXPECT_EQ(texto(c, {{"CODIGO_PRODUTO", QDate(2026, 12, 5)}}, contexto), "Produto: 05/12/2026");
    c.conteudo = Conteudo::Pagina;
    EXPECT_EQ(texto(c, {}, contexto), "Página 2 de 3");
}
