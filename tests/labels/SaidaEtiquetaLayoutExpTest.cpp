// Export-layout labels end to end: layouts stored on the server, their statement run with the
// label's parameters, and the lines written to a file port or drawn on a PDF printer.
#include "labels/SaidaEtiquetaLayoutExp.h"
#include "support/DatabaseFixture.h"
#include "support/ErpFixtures.h"
#include "support/ExportLayoutRows.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A file that cannot be opened gives a marker text and not empty bytes, so a comparison tells a
// port that was never written from one that got an empty label.
QByteArray conteudo(const QString &nome)
{
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class SaidaEtiquetaLayoutExpTest : public DatabaseTest
{
protected:
    void layout(qint64 id, const QString &sql) { linhas().layout(id, sql); }
    qint64 registro(qint64 layout, int ordem, bool fixo)
    {
        return linhas().registro(layout, ordem, fixo);
    }
    void campo(qint64 registro, int ordem, const QString &tipo, const QString &conteudo,
               const QString &formato = {}, int tamanho = 0, bool elimina = false)
    {
        linhas().campo(registro, ordem, tipo, conteudo, formato, tamanho, elimina);
    }
    // One row writer serves the whole test. It is made on first use, since fixture members are
    // constructed before SetUp has run.
    erp::ExportLayoutRows &linhas()
    {
        if (!m_linhas)
            m_linhas = std::make_unique<erp::ExportLayoutRows>(db(), 0);
        return *m_linhas;
    }

    // Three records, stored out of order: a fixed one, a free one and a fixed one. The
    // statement names its columns in upper case, as the layouts are written.
    void layoutDeTresRegistros(qint64 id)
    {
        // The statement has a line break and ends in an SQL comment on purpose: anything appended
        // to that last line by the code that runs it would be commented out.
        layout(id,
               "SELECT CAST(:ID_ORDEM_PRODUCAO AS BIGINT) AS ORDEM, 'Picanha' AS PRODUTO,\n"
               "       12.5::numeric(12,3) AS PESO, DATE '2024-03-05' AS VALIDADE -- uma linha");
        const qint64 r3 = registro(id, 3, true), r1 = registro(id, 1, true),
                     r2 = registro(id, 2, false);
        // Fields are also stored out of order, so the ordem column has to sort them. Padded to 7,
        // 6 and 1 places, they give "ORDEM: ", "00077 " and "|".
        campo(r1, 3, "T", "|", {}, 1);
        campo(r1, 1, "T", "ORDEM:", {}, 7);
        // The field says Ordem and the statement ORDEM, which the server folds to lower case, so
        // the column must be found without regard to case.
        campo(r1, 2, "V", "Ordem", "FM00000", 6);
        campo(r2, 4, "T", " kg");
        campo(r2, 1, "V", "PRODUTO");
        campo(r2, 3, "V", "PESO", "FM990D000");
        campo(r2, 2, "T", " - ");
        campo(r3, 1, "T", "VAL", {}, 4);
        campo(r3, 2, "V", "VALIDADE", "DD/MM/YYYY", 10);
    }

    labels::EtiquetaEntrada entrada(qint64 layout)
    {
        labels::EtiquetaEntrada e;
        e.layout = layout;
        e.idOrdemProducao = 77;
        return e;
    }

    // Returns the message of what acao threw. When nothing is thrown the marker text makes the
    // comparison with the expected message fail, so a missing error cannot pass unnoticed.
    QString falha(const std::function<void()> &acao)
    {
        try {
            acao();
        } catch (const std::exception &e) {
            return QString::fromStdString(e.what());
        }
        return "<no failure>";
    }

    QTemporaryDir pasta;

private:
    std::unique_ptr<erp::ExportLayoutRows> m_linhas;
};

TEST_F(SaidaEtiquetaLayoutExpTest, EntryLabelWritesOneLinePerRecordToTheFilePort)
{
    layoutDeTresRegistros(5);
    // An ordinary file plays the port. Its old content is longer than the new label, so bytes left
    // over from a write that did not truncate would show in the comparison.
    const QString porta = pasta.filePath("LPT1");
    QFile antigo(porta);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("etiqueta anterior bem mais longa que a nova\n");
    antigo.close();

    // The blanks around the port name must be dropped: the result is read back from the path
    // without them.
    EXPECT_EQ(labels::ImprimirEtiquetaEntrada(db(), " " + porta + " ", entrada(5)), "");
    EXPECT_EQ(conteudo(porta), "ORDEM: 00077 |\nPicanha - 12,500 kg\nVAL 05/03/2024\n");
}

TEST_F(SaidaEtiquetaLayoutExpTest, DestinationLabelBindsItsFourValues)
{
    // The parameters stand without casts, so the formats below work only if each value arrives
    // with a usable type: FM000 turns 5 into 005, and the dates take a date picture.
    layout(6, "SELECT :LOTE AS LOTE, :DIA AS DIA, :DATA_PRODUCAO AS PRODUCAO,"
              " :DATA_ABATE AS ABATE");
    const qint64 r = registro(6, 1, false);
    campo(r, 1, "V", "LOTE");
    campo(r, 2, "T", "/");
    campo(r, 3, "V", "DIA", "FM000");
    // The leading blank belongs to the format and has to survive, as it is all that separates the
    // date from the field before it.
    campo(r, 4, "V", "PRODUCAO", " DD/MM/YYYY");
    campo(r, 5, "V", "ABATE", " DD/MM/YYYY");
    labels::EtiquetaDestino destino;
    destino.layout = 6;
    destino.lote = QString("L12");
    destino.dia = 5;
    destino.dataProducao = QDate(2024, 3, 5);
    destino.dataAbate = QDate(2024, 3, 1);

    const QString porta = pasta.filePath("COM1");
    EXPECT_EQ(labels::ImprimirEtiquetaDestino(db(), porta, destino), "");
    EXPECT_EQ(conteudo(porta), "L12/005 05/03/2024 01/03/2024\n");
}

TEST_F(SaidaEtiquetaLayoutExpTest, LayoutWithoutFieldsWritesAnEmptyLinePerRow)
{
    // The layout has no records at all, so each of the two rows still yields a line, an empty one.
    layout(7, "SELECT 1 AS A UNION ALL SELECT 2");
    const QString porta = pasta.filePath("LPT2");
    EXPECT_EQ(labels::ImprimirEtiquetaEntrada(db(), porta, entrada(7)), "");
    EXPECT_EQ(conteudo(porta), "\n\n");
}

TEST_F(SaidaEtiquetaLayoutExpTest, PrintingErrorsAreRaisedWithTheirMessageAndWriteNothing)
{
    layoutDeTresRegistros(5);
    const QString semPasta = pasta.filePath("nao/existe/LPT1");
    EXPECT_EQ(falha([&] { labels::ImprimirEtiquetaEntrada(db(), semPasta, entrada(5)); }),
              "Problemas ao abrir a porta " + semPasta + " da impressora !");

    // The first three records are good and only the fourth names an unknown column. The port file
    // must still not exist afterwards, so the lines have to be complete before the port is opened.
    campo(registro(5, 4, false), 1, "V", "NAO_EXISTE");
    const QString porta = pasta.filePath("LPT3");
    EXPECT_EQ(falha([&] { labels::ImprimirEtiquetaEntrada(db(), porta, entrada(5)); }),
              "Campo NAO_EXISTE não encontrado.");
    EXPECT_FALSE(QFile::exists(porta));
}

TEST_F(SaidaEtiquetaLayoutExpTest, PrinterObjectRouteDrawsTheLabelLines)
{
    layoutDeTresRegistros(5);
    QPrinter pdf;
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(pasta.filePath("etiqueta.pdf"));
    // The lines are built first and then handed over with a printer object, so they are drawn on
    // its page instead of being written to a port by name.
    labels::escreverLinhasEtiqueta(
        "TSPRN", labels::linhasLayoutExp(db(), 5, {{"ID_ORDEM_PRODUCAO", 77}}), &pdf);
    ASSERT_TRUE(conteudo(pasta.filePath("etiqueta.pdf")).startsWith("%PDF"));

    QProcess texto; // the text that a reader of the page finds on it
    texto.start("pdftotext", {"-layout", pasta.filePath("etiqueta.pdf"), "-"});
    // This is also false when the program cannot be started, hence the hint about the package.
    ASSERT_TRUE(texto.waitForFinished()) << "pdftotext (poppler-utils) is needed";
    const QString pagina = QString::fromUtf8(texto.readAllStandardOutput());
    // The newline in the pattern shows that the label line ends there and that the next record was
    // drawn below it, not beside it.
    EXPECT_TRUE(pagina.contains("ORDEM: 00077 |\n")) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains("Picanha - 12,500 kg\n")) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains("VAL 05/03/2024")) << pagina.toStdString();
}

// A station keeps what it built of a layout and pays one round trip per label; a change to the
// layout (its texts, its statement, a field gone, a column renamed under the kept statement)
// committed from the ERP's layout register while the station runs shows on the next label, also
// inside the station's open transaction, which goes on.
TEST_F(SaidaEtiquetaLayoutExpTest, LayoutChangedWhileTheStationPrintsShowsOnTheNextLabel)
{
    layoutDeTresRegistros(5);
    const QString senha = "senha-op";
    auto estacao = connectAs(createLogin("op", senha, {"kolva_operador"}), senha);
    const QString porta = pasta.filePath("LPT1");
    // Prints on the station's own session while the layout changes go through db(), so a change is
    // seen only once committed. The file is read back after each label.
    const auto imprime = [&] {
        EXPECT_EQ(labels::ImprimirEtiquetaEntrada(*estacao, porta, entrada(5)), "");
        return conteudo(porta);
    };
    EXPECT_EQ(imprime(), "ORDEM: 00077 |\nPicanha - 12,500 kg\nVAL 05/03/2024\n");
    // Counted from the second label, as the first one also has to read the layout. With one trip
    // allowed in all, finding out whether the layout changed must travel with the label's
    // statement.
    const quint64 antes = estacao->roundTrips();
    EXPECT_EQ(imprime(), "ORDEM: 00077 |\nPicanha - 12,500 kg\nVAL 05/03/2024\n");
    EXPECT_EQ(estacao->roundTrips() - antes, 1u) << "the layout is not read again";

    exec("UPDATE kolva_ven.layout_exp_campo SET conteudo = 'OP:' WHERE conteudo = 'ORDEM:'");
    // The shorter text is still padded to 7 places: OP: is followed by four blanks.
    EXPECT_EQ(imprime(), "OP:    00077 |\nPicanha - 12,500 kg\nVAL 05/03/2024\n");
    exec("UPDATE kolva_ven.layout_exp SET sql = replace(sql, 'Picanha', 'Maminha');"
         "DELETE FROM kolva_ven.layout_exp_campo WHERE conteudo = ' kg'");
    EXPECT_EQ(imprime(), "OP:    00077 |\nMaminha - 12,500\nVAL 05/03/2024\n");

    // The column and the field that names it change in one transaction; in between, PESO would
    // name a column the statement no longer has.
    exec("BEGIN;"
         "UPDATE kolva_ven.layout_exp SET sql = replace(sql, 'AS PESO', 'AS PESO_LIQ');"
         "UPDATE kolva_ven.layout_exp_campo SET conteudo = 'PESO_LIQ' WHERE conteudo = 'PESO';"
         "COMMIT");
    {
        // In PostgreSQL an error aborts the open transaction, so a failure met while using the
        // outdated layout must not reach this one. The renamed column prints the same text, and
        // the commit has to go through.
        db::Transaction gravacao(*estacao);
        EXPECT_EQ(imprime(), "OP:    00077 |\nMaminha - 12,500\nVAL 05/03/2024\n");
        EXPECT_FALSE(estacao->transactionFailed());
        gravacao.commit();
    }
}

} // namespace
