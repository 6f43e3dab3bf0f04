// ZPL layouts against the server: placeholders filled per row, resolution choice, the checks
// that stop a print before anything is sent, the use stamp per label, and database text with
// printer command characters printed as text.
#include "labels/PrinterTestSupport.h"
#include "labels/U_EtiquetaZPL.h"
#include "printer-capture/LabelCutter.h"
#include "shared/SharedRoutines.h"
#include "support/DatabaseFixture.h"
#include "support/ErpFixtures.h"

#include <gmock/gmock.h>

using labels::TParametrosEtiquetaList;
using Type = db::Value::Type;

namespace {

class EtiquetaZPLTest : public DatabaseTest
{
protected:
    // The base set-up runs first because the fixtures work on its connection. The false passed to
    // set_config keeps the company setting for the whole session instead of one transaction.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        erp::Fixtures fx(db());
        company = fx.company(1);
        exec("SELECT set_config('pkg_kolva.empresa', '1', false)");
    }

    // Stores one layout row. Templates left out become NULL, while a text of blanks is stored as
    // such, so both kinds of missing template can be tested.
    void layout(qint64 id, const QString &sql, const QString &zpl203, const QString &zpl300 = {},
                const QString &zpl600 = {}, int novo = 1)
    {
        // A null string is told from an empty one, and quotes are doubled because the layout SQL
        // carries literals of its own.
        const auto lit = [](const QString &s) {
            return s.isNull() ? QStringLiteral("NULL") : "'" + QString(s).replace("'", "''") + "'";
        };
        // Each arg() call scans the text inserted before it, so the layout SQL must not contain a
        // %1-style mark. The three templates go in with a single call, which does not scan one
        // template while placing the next.
        exec(QStringLiteral("INSERT INTO kolva_ven.layout_exp (id_layout_exp, descricao, sql,"
                            " novo_layout, layout_etiqueta, layout_etiqueta_300dpi,"
                            " layout_etiqueta_600dpi) VALUES (%1, 'Etiqueta', %2, %3, %4, %5, %6)")
                 .arg(id)
                 .arg(lit(sql))
                 .arg(novo)
                 .arg(lit(zpl203), lit(zpl300), lit(zpl600)));
    }

    // Collects what the print hands to its writer, one string per label, and expects the print to
    // report success.
    QStringList print(const TParametrosEtiquetaList &lista, double id)
    {
        QStringList sent;
        EXPECT_TRUE(
            labels::imprimirLayoutEtiqueta(db(), lista, id, [&](const QString &t) { sent << t; }));
        return sent;
    }

    // Returns the message of the std::runtime_error the print must throw; another exception type
    // is not caught and fails the test.
    QString failure(const TParametrosEtiquetaList &lista, double id, QStringList *sent = nullptr)
    {
        QStringList local;
        try {
            labels::imprimirLayoutEtiqueta(db(), lista, id, [&](const QString &t) { local << t; });
        } catch (const std::runtime_error &e) {
            // The labels written before the throw are handed over, so a caller can check that none
            // left.
            if (sent)
                *sent = local;
            return QString::fromStdString(e.what());
        }
        // Reached when nothing was thrown. The failure is recorded without stopping the test, and
        // the empty result then fails the caller's comparison too.
        ADD_FAILURE() << "no failure";
        return {};
    }

    erp::Company company;
};

// Adding a name that differs only in case does not replace the entry: both stay, so codigo_produto
// lands at index 2 and "peso" finds the first value, 1.5. An unknown name gives a null pointer.
TEST(TParametrosEtiquetaListTest, FindsByNameWithoutRegardToCaseFirstEntryFirst)
{
    TParametrosEtiquetaList lista;
    EXPECT_EQ(lista.Add("Peso", 1.5, Type::Float), 0);
    lista.Add("PESO", 2.5, Type::Float);
    lista.Add("codigo_produto", "ABC", Type::Text);
    ASSERT_NE(lista.Params("peso"), nullptr);
    EXPECT_EQ(lista.Params("peso")->valor.toDouble(), 1.5);
    EXPECT_EQ(lista.GetParam("CODIGO_PRODUTO"), lista.Items(2));
    EXPECT_EQ(lista.GetParam("CLIENTE"), nullptr);
}

TEST(TParametrosEtiquetaListTest, FillsPlaceholdersFoundInExactCaseOnly)
{
    const std::vector<labels::ColunaEtiqueta> colunas{{"PESO", "12.345", "12.345"},
                                                      {"NOME", "", "4F00"}};
    // lower case only: not found, stays as it is
    EXPECT_EQ(labels::preencherLayout("^FD<<peso>>^FS", colunas), "^FD<<peso>>^FS");
    // once the exact form occurs, every form is replaced
    EXPECT_EQ(labels::preencherLayout("<<PESO>>|<<peso>>|<<Peso>>", colunas),
              "12.345|12.345|12.345");
    // The UNICODE form takes the column's third text and reads it as hexadecimal UTF-16 with the
    // low byte first: 4F 00 is U+004F, the letter O.
    EXPECT_EQ(labels::preencherLayout("^FD<<UNICODE NOME>>^FS", colunas), "^FDO^FS");
}

TEST_F(EtiquetaZPLTest, FillsOneLabelPerRowDecodesUnicodeAndStampsEachUse)
{
    // The quantity parameter sets the number of rows and so of labels: 3.0 gives n from 1 to 3.
    // ORDER BY fixes the order the comparison relies on, and 4F004B00 decodes to "OK".
    layout(7,
           "SELECT n AS peso, :CODIGO_PRODUTO AS codigo, '4F004B00'::text AS nome"
           " FROM generate_series(1, :QUANTIDADE::int) n ORDER BY n",
           "^XA^FD<<CODIGO>> <<PESO>> <<UNICODE NOME>>^FS^XZ");
    TParametrosEtiquetaList lista;
    lista.Add("codigo_produto", "P-10", Type::Text);
    lista.Add("QUANTIDADE", 3.0, Type::Float);
    // An entry the SQL does not mention is ignored; the reverse, a name in the SQL without an
    // entry, is an error.
    lista.Add("NAO_USADO", "x", Type::Text);
    const QStringList sent = print(lista, 7);
    EXPECT_EQ(sent, (QStringList{"^XA^FDP-10 1 OK^FS^XZ", "^XA^FDP-10 2 OK^FS^XZ",
                                 "^XA^FDP-10 3 OK^FS^XZ"}));
    EXPECT_FALSE(scalar("SELECT data_utilizacao FROM kolva_ven.layout_exp WHERE id_layout_exp = 7")
                     .isNull());
}

// An empty result is not a failure: the writer is not called, yet the print still returns true,
// which the print helper checks.
TEST_F(EtiquetaZPLTest, NoRowPrintsNothingAndSucceeds)
{
    layout(8, "SELECT 1 AS peso WHERE false", "<<PESO>>");
    EXPECT_TRUE(print({}, 8).isEmpty());
}

TEST_F(EtiquetaZPLTest, PrintsTheTemplateOfTheStationResolution)
{
    layout(9, "SELECT 1 AS x", "203", "300", "600");
    EXPECT_EQ(print({}, 9), QStringList{"203"}); // no parameter row: 203 dpi
    erp::Fixtures fx(db());
    // The row is created under this machine's terminal name so that the print can find its
    // settings.
    fx.station(company, shared::ObtemNomeTerminal());
    // The codes are '1' for 203, '2' for 300 and '3' for 600 dpi. Ending with '1' shows that 203
    // also comes back from a stored setting and not just from a missing row.
    for (const auto &[resolucao, esperado] : std::vector<std::pair<QString, QStringList>>{
             {"2", {"300"}}, {"3", {"600"}}, {"1", {"203"}}}) {
        exec("UPDATE kolva_pcp.parametro_balanca SET resolucao_impressora_zebra = '" + resolucao +
             "'");
        EXPECT_EQ(print({}, 9), esperado) << resolucao.toStdString();
    }
}

TEST_F(EtiquetaZPLTest, LayoutChecksGiveTheOperatorsMessage)
{
    // A layout with novo_layout 0 is reported exactly like an id that does not exist, as the first
    // two checks show.
    layout(10, "SELECT 1 AS x", "zpl", {}, {}, 0); // not a template layout
    layout(11, "  ", "zpl");
    // The 300 dpi template is filled, but without a station row the print needs the 203 dpi one,
    // and blanks count as empty.
    layout(12, "SELECT 1 AS x", "  ", "zpl300");
    layout(13, "SELECT 1 AS x", "zpl203");
    EXPECT_EQ(failure({}, 99), "Layout Etiqueta (99) não localizado. Por favor verifique.");
    EXPECT_EQ(failure({}, 10), "Layout Etiqueta (10) não localizado. Por favor verifique.");
    EXPECT_EQ(failure({}, 11),
              "O campo Comando SQL do Layout Etiqueta (11) está vazio. Por favor verifique.");
    EXPECT_EQ(
        failure({}, 12),
        "O campo Código ZPL 203 dpi do Layout Etiqueta (12) está vazio. Por favor verifique.");
    erp::Fixtures fx(db());
    fx.station(company, shared::ObtemNomeTerminal());
    // Layout 13 has a 203 dpi template that would print at the default resolution. Once the
    // station asks for another, its absence is an error: there is no falling back to 203.
    exec("UPDATE kolva_pcp.parametro_balanca SET resolucao_impressora_zebra = '2'");
    EXPECT_EQ(
        failure({}, 13),
        "O campo Código ZPL 300 dpi do Layout Etiqueta (13) está vazio. Por favor verifique.");
    exec("UPDATE kolva_pcp.parametro_balanca SET resolucao_impressora_zebra = '3'");
    EXPECT_EQ(
        failure({}, 13),
        "O campo Código ZPL 600 dpi do Layout Etiqueta (13) está vazio. Por favor verifique.");
}

// Two failures in turn: first the SQL names a parameter the list lacks, then the parameter is
// there but its value does not fit its type.
TEST_F(EtiquetaZPLTest, MissingOrBadParameterFailsBeforeAnythingIsPrinted)
{
    layout(20, "SELECT :PESO AS peso, :CLIENTE AS cliente", "<<PESO>>");
    TParametrosEtiquetaList lista;
    lista.Add("PESO", 1.0, Type::Float);
    QStringList sent;
    EXPECT_EQ(failure(lista, 20, &sent),
              "Parâmetro (CLIENTE) informado no SQL do Layout de Etiqueta (20) não previsto na "
              "Rotina de Impressão");
    EXPECT_TRUE(sent.isEmpty());

    // "abc" cannot be read as a number, so the message gives the value and the type's numeric
    // code.
    lista.Add("CLIENTE", "abc", Type::Float);
    EXPECT_EQ(failure(lista, 20), "Atenção Problemas no parâmetro CLIENTE com valor abc e tipo "
                                  "de dados " +
                                      QString::number(int(Type::Float)));
    // The use stamp belongs to printed labels; after both failures it must still be null.
    EXPECT_TRUE(scalar("SELECT data_utilizacao FROM kolva_ven.layout_exp WHERE id_layout_exp = 20")
                    .isNull());
}

TEST_F(EtiquetaZPLTest, BindsEachTypeAsItsEntrySays)
{
    // The statement reports the types it was given: Integer arrives as bigint and Float as
    // numeric. The date is formatted by the server, so its time part has to survive the binding as
    // well.
    layout(21,
           "SELECT (:T)::text || '/' || pg_typeof(:I)::text || '/' || pg_typeof(:F)::text"
           " || '/' || to_char(:D, 'YYYY-MM-DD HH24:MI') AS tipos",
           "<<TIPOS>>");
    TParametrosEtiquetaList lista;
    lista.Add("T", "x", Type::Text);
    lista.Add("I", 2, Type::Integer);
    lista.Add("F", 2.5, Type::Float);
    lista.Add("D", QDateTime(QDate(2026, 3, 4), QTime(5, 6)), Type::DateTime);
    const QStringList sent = print(lista, 21);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0], "x/bigint/numeric/2026-03-04 05:06");
}

TEST_F(EtiquetaZPLTest, CaretAndTildeFromTheDatabasePrintAsTextInOneLabel)
{
    exec("UPDATE kolva_ven.produto SET descricao = 'x'"); // (no product needed: text from SQL)
    erp::Fixtures fx(db());
    erp::ProductSpec spec;
    // In ZPL, ^XZ ends a label and ~JA cancels what the printer holds, so sent unchanged this name
    // would cut the label short.
    spec.description = "Picanha ^XZ~JA Maturada";
    const erp::Product produto = fx.product(company, spec);
    layout(30,
           "SELECT descricao, :CLIENTE AS cliente, :QUANTIDADE AS quantidade"
           " FROM kolva_ven.produto WHERE sequencial_produto = :SEQUENCIAL_PRODUTO",
           "^XA^CI28\n^FO40,30^A0N,40,40^FD<<DESCRICAO>>^FS\n"
           "^FO40,80^A0N,28,28^FDCliente: <<CLIENTE>>^FS\n^PQ<<QUANTIDADE>>\n^XZ");
    TParametrosEtiquetaList lista;
    lista.Add("CLIENTE", "Açougue ~Boi^ Gordo", Type::Text);
    // The quantity lands in ^PQ, outside field data, where a caret cannot be printed as text. The
    // command list checked below allows no second ^XZ from it.
    lista.Add("QUANTIDADE", "1^XZ", Type::Text);
    lista.Add("SEQUENCIAL_PRODUTO", double(produto.sequencial), Type::Float);
    const QStringList sent = print(lista, 30);
    ASSERT_EQ(sent.size(), 1);

    // the printer capture sees one label where it would otherwise see a ^XZ in the product name
    printercapture::LabelCutter cutter;
    // Labels completed by feed and whatever finish still returns are counted together, so a stray
    // piece after the first ^XZ would make the count exceed one.
    QList<QByteArray> cut = cutter.feed(sent[0].toUtf8() + "\r\n");
    cut += cutter.finish();
    ASSERT_EQ(cut.size(), 1) << sent[0].toStdString();
    const auto labels = printertest::readZpl(cut[0]);
    ASSERT_EQ(labels.size(), 1);
    // The fields read back hold the caret and tilde unchanged, so the escaping must be undone when
    // the label is read.
    EXPECT_EQ(labels[0].fields,
              (QStringList{"Picanha ^XZ~JA Maturada", "Cliente: Açougue ~Boi^ Gordo"}));
    // The template has no ^FH; the print puts one before each ^FD so that the field can carry the
    // command characters as hexadecimal codes. Everything else keeps the template's order, with a
    // single ^XZ at the end.
    EXPECT_EQ(labels[0].commands, (QStringList{"^XA", "^CI", "^FO", "^A0", "^FH", "^FD", "^FS",
                                               "^FO", "^A0", "^FH", "^FD", "^FS", "^PQ", "^XZ"}));
}

} // namespace
