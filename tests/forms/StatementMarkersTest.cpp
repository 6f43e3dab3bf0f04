// Statement texts edited on their marker lines: grid re-sorting and the lookup's search.
#include "forms/StatementMarkers.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace forms;

namespace {

// Matches by prefix and with regard to case, so counting "WHERE " finds condition lines whatever
// column or operator follows.
int countLines(const QStringList &texto, const QString &start)
{
    int n = 0;
    for (const QString &linha : texto)
        n += linha.startsWith(start) ? 1 : 0;
    return n;
}

} // namespace

// Each pass takes the previous result. The first replaces the master's "order by a" under the
// marker, the next two replace the line just written, so the text stays at four lines instead of
// growing with each click.
TEST(ColumnSorting, RepeatedClicksKeepOneSortingPartBuiltFromTheMaster)
{
    const QStringList master{"select a, b", "from t", kMarcadorOrderBy, "order by a"};
    QStringList texto = master;
    for (int i = 0; i < 3; ++i)
        texto = ordenaPorColuna(texto, "b");
    EXPECT_EQ(texto, (QStringList{"select a, b", "from t", kMarcadorOrderBy, "ORDER BY \"b\""}));
    EXPECT_EQ(master.size(), 4); // the master text is never touched
}

TEST(ColumnSorting, StatementWithoutMarkerGetsWhereMarkerAndSortingPart)
{
    struct Case
    {
        QStringList texto;
        QString campo;
        QStringList esperado;
    };
    const Case cases[] = {
        {{"select * from t"},
         "Nome",
         {"select * from t", kMarcadorWhere, kMarcadorOrderBy, "ORDER BY \"Nome\""}},
        // a marker on the first line does not count
        {{kMarcadorOrderBy, "select * from t"},
         "x",
         {kMarcadorOrderBy, "select * from t", kMarcadorWhere, kMarcadorOrderBy, "ORDER BY \"x\""}},
        // a double quote in a column name cannot end the identifier
        {{"select 1"},
         "a\"b",
         {"select 1", kMarcadorWhere, kMarcadorOrderBy, "ORDER BY \"a\"\"b\""}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ordenaPorColuna(c.texto, c.campo), c.esperado)
            << c.texto.join(" | ").toStdString();
    // and a second click on the result changes only the ORDER BY line
    const QStringList uma = ordenaPorColuna({"select * from t"}, "a");
    // Both texts have four lines: the markers added by the first call are found and used again by
    // the second.
    EXPECT_EQ(ordenaPorColuna(uma, "b").size(), uma.size());
}

TEST(LookupStatement, SearchingTwiceKeepsOneConditionAndSortingKeepsIt)
{
    // The statement is wrapped as a derived table, so a search can name its result columns. An
    // empty sort column leaves the ORDER BY marker without a line under it.
    QStringList texto = textoPesquisa("select id, nome from t", "");
    EXPECT_EQ(texto, (QStringList{"SELECT * FROM (", "select id, nome from t", ") PESQUISA",
                                  kMarcadorWhere, kMarcadorOrderBy}));
    QString valor;
    // This first search would bind "BO%". The second must replace both its WHERE line and the
    // value, not add an AND to it.
    texto = aplicaPesquisa(texto, "nome", Caixa::Maiusculas, "Iniciado", " bo ", &valor);
    texto = aplicaPesquisa(texto, "nome", Caixa::Minusculas, "Contendo", "X'Y", &valor);
    EXPECT_EQ(countLines(texto, "WHERE "), 1);
    EXPECT_EQ(texto.count(kMarcadorWhere), 1);
    EXPECT_TRUE(texto.contains("WHERE Lower(CAST(\"nome\" AS text)) LIKE :VALOR_PESQUISA"));
    EXPECT_EQ(valor, "%x'y%"); // travels as a parameter, never as statement text
    EXPECT_FALSE(texto.join('\n').contains("x'y"));

    // Re-sorting rewrites only what follows the ORDER BY marker, so the search condition above
    // survives it.
    texto = reordenaPesquisa(texto, "id");
    texto = reordenaPesquisa(texto, "nome");
    EXPECT_EQ(countLines(texto, "WHERE "), 1);
    EXPECT_EQ(texto.count(kMarcadorOrderBy), 1);
    EXPECT_EQ(texto.last(), "ORDER BY \"nome\"");
    EXPECT_EQ(textoPesquisa("select 1", " cod ").last(), "ORDER BY \"cod\"");
}

TEST(LookupStatement, PredicadoAndColumnExpressionPerComparison)
{
    struct Case
    {
        QString operador;
        Caixa caixa;
        QString linha;
        QString valor;
    };
    // The letter case chosen is applied to the column and to the value alike, or they could not
    // match. "  aB " is trimmed to "aB", raised to "AB" and, for "Iniciado", becomes "AB%". LIKE
    // needs the text cast even with Identico, while "=" and ">=" with Identico leave the column
    // bare, so it is compared in its own type.
    const Case cases[] = {
        {"Iniciado", Caixa::Maiusculas, "WHERE Upper(CAST(\"c\" AS text)) LIKE :VALOR_PESQUISA",
         "AB%"},
        {"Finalizado", Caixa::Identico, "WHERE CAST(\"c\" AS text) LIKE :VALOR_PESQUISA", "%aB"},
        {"Contendo", Caixa::Minusculas, "WHERE Lower(CAST(\"c\" AS text)) LIKE :VALOR_PESQUISA",
         "%ab%"},
        {"=", Caixa::Identico, "WHERE \"c\" = :VALOR_PESQUISA", "aB"},
        {"<>", Caixa::Maiusculas, "WHERE Upper(CAST(\"c\" AS text)) <> :VALOR_PESQUISA", "AB"},
        {">=", Caixa::Identico, "WHERE \"c\" >= :VALOR_PESQUISA", "aB"},
    };
    for (const Case &c : cases) {
        QString valor;
        const QStringList texto = aplicaPesquisa(textoPesquisa("select 1 c", ""), "c", c.caixa,
                                                 c.operador, "  aB ", &valor);
        EXPECT_EQ(texto.at(4), c.linha) << c.operador.toStdString();
        EXPECT_EQ(valor, c.valor) << c.operador.toStdString();
    }
    // The operator words of the search are accepted, not SQL's own LIKE; an unknown one throws
    // instead of reaching the statement.
    EXPECT_THROW(Predicado("LIKE", "x"), std::invalid_argument);
}
