// Export-layout label items run on the server: each column type, fixed and free records,
// texts and names that carry quotes, numbers with "," decimals; and the refusals of a missing
// or inactive layout.
#include "labels/EtiquetaLayoutExp.h"
#include "support/DatabaseFixture.h"
#include "support/ErpFixtures.h"

#include <gmock/gmock.h>

using labels::CampoLayoutExp;
using labels::TipoColunaLayout;

namespace {

// The row the items select from, with the server types the layout statements return.
const QString kLinha =
    QStringLiteral("SELECT 1234567.5::numeric(12,3) AS peso, 42 AS inteiro, 2.5::float8 AS fator,"
                   " -7::bigint AS negativo, TIMESTAMP '2024-03-05 14:07:09' AS momento,"
                   " DATE '2024-03-05' AS dia, TIME '08:30' AS hora, 'Peça' AS texto,"
                   " 'x''y' AS \"co\"\"luna\"");

// One layout item with the text the server should return for it. The column type travels beside
// the item because it decides how the value is turned into text; the name serves the failure
// messages.
struct CasoCampo
{
    const char *nome;
    CampoLayoutExp campo;
    TipoColunaLayout tipo;
    QString esperado;
};

// Builds an item of record 1 with kind "T", where the fifth member is the text itself. The
// defaults give a free item with length 0.
CampoLayoutExp literal(const QString &texto, bool fixo = false, int tamanho = 0)
{
    return {1, QStringLiteral("T"), {}, tamanho, texto, fixo};
}

// Kind "V" puts a column name where a literal has its text; the format is the server's to_char
// pattern, left empty for columns that need none.
CampoLayoutExp coluna(const QString &nome, const QString &formato, bool fixo = false,
                      int tamanho = 0)
{
    return {1, QStringLiteral("V"), formato, tamanho, nome, fixo};
}

class MontarCampoLayoutTest : public DatabaseTest
{
protected:
    // Runs the generated select list against the sample row, so quoting, formats and padding are
    // judged by the server and not by comparing SQL text.
    QString valor(const CasoCampo &caso)
    {
        QStringList selecao;
        labels::MontarCampoLayout(selecao, caso.campo, caso.tipo);
        // MontarCampoLayout writes the select list without a FROM, so the sample row is attached
        // here as a subquery.
        db::Query q(db(), selecao + QStringList{"  FROM (" + kLinha + ") LAYOUT"});
        q.open();
        EXPECT_EQ(q.fieldCount(), 1) << caso.nome;
        // The alias X1 is generated without quotes, and PostgreSQL folds such names to lower case.
        EXPECT_EQ(q.fieldName(0), "x1") << caso.nome;
        return q.field(0).asString();
    }
};

TEST_F(MontarCampoLayoutTest, EachKindOfFieldRendersItsTextOnTheServer)
{
    using T = TipoColunaLayout;
    // D and G come out as "," and ".", while a period typed in the format stays a period. A free
    // number keeps the room to_char reserves: -7 with 990D0 fills six characters. A fixed one
    // loses its leading blank before padding, so "1234567,50" gets two blanks on the right to
    // reach 12. Cutting also works from the right, whatever the type: length 4 leaves "1234", and
    // the time 08:30:00 at length 6 leaves "08:30:".
    const CasoCampo casos[] = {
        {"literal", literal("Lote: O'Brien"), T::Texto, "Lote: O'Brien"},
        {"literal padded", literal("AB", true, 5), T::Texto, "AB   "},
        {"literal cut", literal("ABCDEF", true, 3), T::Texto, "ABC"},
        {"literal backslash", literal(R"(C:\temp\' x)"), T::Texto, R"(C:\temp\' x)"},
        {"literal injection", literal("' || current_user || '"), T::Texto,
         "' || current_user || '"},
        {"number D and G", coluna("peso", "FM9G999G990D000"), T::Numero, "1.234.567,500"},
        {"number fixed", coluna("peso", "9999990D00", true, 12), T::Numero, "1234567,50  "},
        {"number fixed cut", coluna("peso", "FM9999990D00", true, 4), T::Numero, "1234"},
        {"number period kept", coluna("fator", "FM990.00"), T::Numero, "2.50"},
        {"integer", coluna("inteiro", "FM00000"), T::Numero, "00042"},
        {"negative free keeps sign room", coluna("negativo", "990D0"), T::Numero, "  -7,0"},
        {"date-time", coluna("momento", "DD/MM/YYYY HH24:MI:SS"), T::DataHora,
         "05/03/2024 14:07:09"},
        {"date fixed", coluna("dia", "DD/MM/YY", true, 10), T::DataHora, "05/03/24  "},
        {"format with quote", coluna("dia", "DD'MM"), T::DataHora, "05'03"},
        {"text", coluna("texto", {}), T::Texto, "Peça"},
        {"text fixed", coluna("texto", {}, true, 6), T::Texto, "Peça  "},
        {"text fixed cut", coluna("texto", {}, true, 2), T::Texto, "Pe"},
        {"name with quote", coluna("co\"luna", {}), T::Texto, "x'y"},
        {"other type as text", coluna("hora", {}, true, 6), T::Texto, "08:30:"},
    };
    for (const CasoCampo &caso : casos)
        EXPECT_EQ(valor(caso), caso.esperado) << caso.nome;
}

// The list is built up over the calls: the first item brings the SELECT, later ones a leading
// comma. "B" is a fixed literal and opens a second line, while the free literal "C" stays on it.
// The record number becomes the alias, so items of one record share X1 and record 2 gets X2. With
// no column type passed, COD is simply cast to text.
TEST(MontarCampoLayoutSelecao, ItemsFollowEachOtherAndFixedLiteralsStartALine)
{
    QStringList selecao;
    labels::MontarCampoLayout(selecao, {1, "T", {}, 3, "A", true});
    labels::MontarCampoLayout(selecao, {1, "V", {}, 4, "COD", true});
    labels::MontarCampoLayout(selecao, {1, "T", {}, 2, "B", true});
    labels::MontarCampoLayout(selecao, {2, "T", {}, 0, "C", false});
    EXPECT_EQ(selecao,
              (QStringList{"SELECT RPAD('A', 3) AS X1, RPAD(CAST(\"COD\" AS TEXT), 4) AS X1",
                           ", RPAD('B', 2) AS X1, 'C' AS X2"}));
}

TEST(EtiquetaLayoutExpRecusa, MissingOrInactiveLayoutPrintsNothingAndSaysWhy)
{
    // The connection is never opened, so the refusals have to be decided from the label data
    // alone.
    db::Database semConexao; // a refusal never reaches the database
    bool escreveu = false;
    const auto escrever = [&](const QString &, const QStringList &) { escreveu = true; };

    // A label record as constructed has no layout, which is tested before the active flag; the
    // second call sets a layout and so reaches that flag.
    labels::EtiquetaDestino destino;
    EXPECT_EQ(labels::ImprimirEtiquetaDestino(semConexao, "LPT1", destino, escrever),
              "É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!");
    destino.layout = 17;
    destino.ativo = false;
    EXPECT_EQ(labels::ImprimirEtiquetaDestino(semConexao, "LPT1", destino, escrever),
              "O Layout (17) encontra-se inativo! Por favor, verifique! ");

    // Here the inactive message names the label's description, not the layout number 18.
    labels::EtiquetaEntrada entrada;
    entrada.descricaoEtiqueta = "Entrada Desossa";
    EXPECT_EQ(labels::ImprimirEtiquetaEntrada(semConexao, "LPT1", entrada, escrever),
              "É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!");
    entrada.layout = 18;
    entrada.etiquetaAtiva = false;
    EXPECT_EQ(labels::ImprimirEtiquetaEntrada(semConexao, "LPT1", entrada, escrever),
              "O Layout (Entrada Desossa) encontra-se inativo! Por favor, verifique! ");
    // Checked once for all four refusals, since they share the same writer.
    EXPECT_FALSE(escreveu);
}

} // namespace
