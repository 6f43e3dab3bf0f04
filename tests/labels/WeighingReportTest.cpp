// The weighing report of an order, printed to PDF through its form as an operator's session
// prints it, and read back with pdftotext: titles, groups, weights, subtotals and totals in
// their formats, with and without the quality breakdown; nothing to print for an order without
// weighings.
#include "forms/FormTestSupport.h"
#include "forms/NumEditRules.h"
#include "forms/TF_Preview.h"
#include "labels/TF_PesagemDesossaImpressao.h"
#include "support/DatabaseFixture.h"
#include "support/ErpFixtures.h"
#include "support/PdfText.h"

#include <QCheckBox>
#include <QFile>
#include <QMessageBox>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

using namespace labels;

namespace {

// Rows are written through the fixture's own connection, while the form under test reads them
// through a second one logged in as an operator. Each test prints with imprime() and compares
// either the whole list of lines or a slice cut out by trecho().
class WeighingReport : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        fx = std::make_unique<erp::Fixtures>(db());
        const erp::Company company = fx->company(1);
        // Descriptions arrive as UTF-8 literals and are converted explicitly, since the report is
        // later compared with accented text such as "Contrafilé".
        auto produto = [&](qint64 codigo, const char *descricao) {
            erp::ProductSpec spec;
            spec.code = codigo;
            spec.description = QString::fromUtf8(descricao);
            return fx->product(company, spec);
        };
        contrafile = produto(1004, "Contrafilé Bovino");
        picanha = produto(1010, "Picanha Bovina");
        const qint64 tabela = fx->planTable(fx->line(company));
        erp::OrderSpec spec;
        // This planned quantity comes back in the heading as "Total Estimado: 10"; it is unrelated
        // to the six pieces weighed below.
        spec.quantity = "10";
        ordem = fx->order(company, tabela, contrafile, spec);
        // The second order shares product and plan table with the first but never gets a weighing,
        // which is the case of the last test.
        vazia = fx->order(company, tabela, contrafile, spec);
        // The plate and certificate go to the first order only and are checked in its heading. The
        // species and quality rows must exist before pesa() refers to their ids 1 and 2.
        exec(QString("UPDATE kolva_pcp.ordem_producao SET placa = 'ABC1D23',"
                     " numero_certificado = 'CERT-9' WHERE id_ordem_producao = %1;"
                     "INSERT INTO kolva_pec.especie_gado VALUES (1, 'Bovino'), (2, 'Bubalino');"
                     "INSERT INTO kolva_pec.qualidade_carcaca VALUES (1, 'Primeira'),"
                     " (2, 'Segunda')")
                 .arg(ordem));
        // weight, product, species, quality (0: none), hook-rack, trolley and beam tares
        pesa("12.345", contrafile, 1, 1, "1.5", "0.5", "0");
        pesa("10.000", contrafile, 1, 1, "1.0", "0.5", "0"); // other tares, same line
        // The three tares of a weighing are summed before averaging: 2.0, 1.5 and 1.0 for these
        // three pieces make 4.5, and 4.5 / 3 is the "Tara Média 1,500 Kg" of the product.
        pesa("8.500", contrafile, 1, 2, "0", "0", "1.0");
        pesa("5.250", picanha, 1, 1, "0", "0", "0");
        pesa("4.000", picanha, 1, 0, "0", "0", "0");
        // The same product under the other species must form a group of its own instead of joining
        // the three pieces above.
        pesa("20.000", contrafile, 2, 2, "0", "0", "0");
        // The date is read back from the order instead of being taken from the clock, so the
        // form's parameter and the expected heading both match the stored row.
        data = scalar(QString("SELECT data FROM kolva_pcp.ordem_producao"
                              " WHERE id_ordem_producao = %1")
                          .arg(ordem))
                   .toDate();
        // The report's queries run with the rights of the kolva_operador role, so a permission
        // that role lacks would show up here.
        operador = connectAs(createLogin("op", "senha-op", {"kolva_operador"}), "senha-op");
        forms::numedit::setSeparadores({u',', u'.'}); // the plant's number format
        // The current printer chooser is kept because imprime() replaces it and TearDown() has to
        // put it back.
        antes = forms::escolheImpressora();
    }
    // The chooser left by imprime() refers to local variables of a call that has ended, so it must
    // be replaced before anything else could invoke it. The separators also outlive the form and
    // are reset here.
    void TearDown() override
    {
        forms::escolheImpressora() = antes;
        forms::numedit::restauraSeparadores();
        DatabaseTest::TearDown();
    }

    // Creates the weighing through the shared fixtures, then fills in the columns the report
    // groups and averages by. A quality of 0 is stored as NULL. Weights and tares are passed as
    // text with a decimal point, as SQL expects, whatever separators the report prints with.
    void pesa(const char *peso, const erp::Product &produto, int especie, int qualidade,
              const char *gancheira, const char *carretilha, const char *balancim)
    {
        const qint64 id = fx->weighing(ordem, produto, peso);
        exec(QString("UPDATE kolva_pec.pesagem_desossa SET id_especie_gado = %1,"
                     " id_qualidade_carcaca = %2, tara_gancheira = %3, tara_carretilha = %4,"
                     " tara_balancim = %5 WHERE id_pesagem_desossa = %6")
                 .arg(especie)
                 .arg(qualidade ? QString::number(qualidade) : QString("NULL"))
                 .arg(gancheira, carretilha, balancim)
                 .arg(id));
    }

    // The report of `pedido` printed with the print button, as the lines pdftotext reads;
    // `mensagem` gets the text of a message box shown instead.
    QStringList imprime(qint64 pedido, bool sintetico, bool quebra, QString *mensagem = nullptr)
    {
        // The directory and its PDF disappear when this function returns, so the text is extracted
        // before that and only the lines leave.
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath("relatorio.pdf");
        bool perguntou = false;
        // Stands in for the printer dialog: it points the printer at the PDF, accepts by returning
        // true, and notes that it was asked. It captures locals by reference, so it is valid only
        // during this call.
        forms::escolheImpressora() = [&](QPrinter &printer, QWidget *) {
            perguntou = true;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(arquivo);
            return true;
        };
        relatorio::Parametros p;
        p.codigoEmpresa = 1;
        p.dataDesossa = data;
        p.ordemProducao = pedido;
        TF_PesagemDesossaImpressao form(*operador, p);
        (sintetico ? form.rbSintetico : form.rbAnalitico)->setChecked(true);
        form.ckBoxQuebra->setChecked(quebra);
        formtest::Watchdog watchdog;
        // The handler has to be in place before the click, because a modal box holds the click
        // until it is closed. Whatever widget appears is closed, but only a message box supplies
        // the text.
        if (mensagem)
            formtest::whenModal([&](QWidget *w) {
                if (auto *caixa = qobject_cast<QMessageBox *>(w))
                    *mensagem = caixa->text();
                w->close();
            });
        form.B_Imprime->click();
        // Exactly one of the two must hold: without `mensagem` the chooser must have been asked,
        // and with it the chooser must not have been.
        EXPECT_NE(perguntou, mensagem != nullptr) << "the printer is asked for only with rows";
        // The README's picture of a report page comes from here: PESAGEM_REPORT_PDF_DIR keeps
        // every report printed.
        if (const QString guardar = qEnvironmentVariable("PESAGEM_REPORT_PDF_DIR");
            !guardar.isEmpty() && perguntou)
            QFile::copy(arquivo, QString("%1/%2-%3-%4.pdf")
                                     .arg(guardar, sintetico ? "sintetico" : "analitico",
                                          quebra ? "qualidade" : "resumo")
                                     .arg(pedido));
        // When the chooser was not asked, nothing was directed to this file, and the caller
        // expects an empty list.
        return pdftest::lines(pdftest::text(arquivo));
    }
    // The lines from the first that starts with `de`, `quantas` of them.
    static QStringList trecho(const QStringList &linhas, const QString &de, int quantas)
    {
        // The match is on a complete line, not a prefix, so "Espécie: Bovino" has to stand alone
        // on its line. If it is absent, the failure shows the whole report and an empty list is
        // returned, which makes the caller's comparison fail too. A slice reaching past the end is
        // simply shorter.
        const qsizetype i = linhas.indexOf(de);
        EXPECT_GE(i, 0) << de.toStdString() << " in\n" << linhas.join("\n").toStdString();
        return i < 0 ? QStringList() : linhas.mid(i, quantas);
    }

    std::unique_ptr<erp::Fixtures> fx;
    erp::Product contrafile, picanha;
    // `ordem` holds the six weighings, `vazia` none.
    qint64 ordem = 0, vazia = 0;
    QDate data;
    // The operator's session, separate from the connection that creates the data; every form
    // opened by imprime() works on it.
    std::unique_ptr<db::Database> operador;
    forms::EscolhaImpressora antes;
};

} // namespace

TEST_F(WeighingReport, AnalyticByQuality)
{
    // Rounding shows in the expected totals: 12.345 + 10.000 + 8.500 = 30.845 prints as 30,85 for
    // the product, and adding Picanha's 9.250 gives 40.095, printed as 40,10 for the species.
    const QStringList linhas = imprime(ordem, false, true);
    const QString dia = data.toString("dd/MM/yyyy");
    EXPECT_EQ(linhas.mid(0, 5),
              QStringList({"Resumo de Pesagem para Desossa - Analítico",
                           QString("Ordem de Produção: %1 Data: %2").arg(ordem).arg(dia),
                           "Procedência: Procedência 1", "N. Certificado: CERT-9",
                           "Placa: ABC1D23 Total Estimado: 10"}))
        << linhas.join("\n").toStdString();
    // The two weighings that differ in their tares share one line; piece counts have two
    // decimals, the product's and the species' weights two, the lines' weights three.
    EXPECT_EQ(trecho(linhas, "Espécie: Bovino", 15),
              QStringList({"Espécie: Bovino", "Produto: 1004 Contrafilé Bovino",
                           "12,345 - 10,000 -", "Subtotal Qualidade: Primeira 2,00 Peças 22,345 Kg",
                           "8,500 -", "Subtotal Qualidade: Segunda 1,00 Peças 8,500 Kg",
                           "Total do Produto: 3,00 Peças 30,85 Kg Tara Média 1,500 Kg",
                           "Produto: 1010 Picanha Bovina",
                           // a weighing without a quality is a line of its own
                           "4,000 -", "Subtotal Qualidade: 1,00 Peças 4,000 Kg", "5,250 -",
                           "Subtotal Qualidade: Primeira 1,00 Peças 5,250 Kg",
                           "Total do Produto: 2,00 Peças 9,25 Kg Tara Média 0,000 Kg",
                           "Total da Espécie: 5,00 Peças 40,10 Kg", "Espécie: Bubalino"}));
    // The grand total goes back to three decimals and is summed from the weights, not from the
    // rounded species totals: 40.095 + 20.000 = 60.095, where 40,10 + 20,00 would give 60,10.
    EXPECT_EQ(
        trecho(linhas, "Espécie: Bubalino", 7),
        QStringList({"Espécie: Bubalino", "Produto: 1004 Contrafilé Bovino", "20,000 -",
                     "Subtotal Qualidade: Segunda 1,00 Peças 20,000 Kg",
                     "Total do Produto: 1,00 Peças 20,00 Kg Tara Média 0,000 Kg",
                     "Total da Espécie: 1,00 Peças 20,00 Kg", "Total Geral 6,00 Peças 60,095 Kg"}));
    // The page footer is the last text on the page, so the last line carries both the system's
    // name and the page count.
    EXPECT_TRUE(linhas.last().startsWith("Kolva - Sistemas Corporativos"));
    EXPECT_TRUE(linhas.last().endsWith("Página 1 de 1")) << linhas.last().toStdString();
}

TEST_F(WeighingReport, AnalyticWithoutTheBreakdownListsEachProductOnce)
{
    const QStringList linhas = imprime(ordem, false, false);
    // Without the split by quality, the 8,500 piece joins the line of the other two, and Picanha's
    // weights come as 5,250 then 4,000, where the breakdown put the piece without a quality first.
    // The totals are unchanged.
    EXPECT_EQ(trecho(linhas, "Espécie: Bovino", 12),
              QStringList({"Espécie: Bovino", "Produto: 1004 Contrafilé Bovino",
                           "12,345 - 10,000 - 8,500 -",
                           "Total do Produto: 3,00 Peças 30,85 Kg Tara Média 1,500 Kg",
                           "Produto: 1010 Picanha Bovina", "5,250 - 4,000 -",
                           "Total do Produto: 2,00 Peças 9,25 Kg Tara Média 0,000 Kg",
                           "Total da Espécie: 5,00 Peças 40,10 Kg", "Espécie: Bubalino",
                           "Produto: 1004 Contrafilé Bovino", "20,000 -",
                           "Total do Produto: 1,00 Peças 20,00 Kg Tara Média 0,000 Kg"}));
    // The whole text is searched, so a subtotal outside the slice above would be caught as well.
    EXPECT_FALSE(linhas.join("\n").contains("Subtotal"));
    EXPECT_TRUE(linhas.contains("Total Geral 6,00 Peças 60,095 Kg"));
}

TEST_F(WeighingReport, SyntheticTotalsWithAndWithoutTheBreakdown)
{
    // The synthetic form prints whole piece counts and keeps three decimals at each level, so the
    // product total reads 30,845 here against 30,85 in the analytic one.
    const QStringList quebrado = imprime(ordem, true, true);
    EXPECT_EQ(quebrado.first(), "Resumo de Pesagem para Desossa - Sintético");
    EXPECT_EQ(
        trecho(quebrado, "Espécie: Bovino", 16),
        QStringList({"Espécie: Bovino", "Produto: 1004 Contrafilé Bovino",
                     "Qualidade: Primeira 2 Peças 22,345 Kg", "Qualidade: Segunda 1 Peças 8,500 Kg",
                     "Total Produto: 3 Peças 30,845 Kg", "Produto: 1010 Picanha Bovina",
                     "Qualidade: 1 Peças 4,000 Kg", "Qualidade: Primeira 1 Peças 5,250 Kg",
                     "Total Produto: 2 Peças 9,250 Kg", "Total Espécie: 5 Peças 40,095 Kg",
                     "Espécie: Bubalino", "Produto: 1004 Contrafilé Bovino",
                     "Qualidade: Segunda 1 Peças 20,000 Kg", "Total Produto: 1 Peças 20,000 Kg",
                     "Total Espécie: 1 Peças 20,000 Kg", "Total Geral: 6 Peças 60,095 Kg"}));

    // Dropping the breakdown removes only the "Qualidade" lines; the product and species totals
    // must equal those above.
    const QStringList resumo = imprime(ordem, true, false);
    EXPECT_EQ(
        trecho(resumo, "Espécie: Bovino", 10),
        QStringList({"Espécie: Bovino", "Produto: 1004 Contrafilé Bovino",
                     "Total Produto: 3 Peças 30,845 Kg", "Produto: 1010 Picanha Bovina",
                     "Total Produto: 2 Peças 9,250 Kg", "Total Espécie: 5 Peças 40,095 Kg",
                     "Espécie: Bubalino", "Produto: 1004 Contrafilé Bovino",
                     "Total Produto: 1 Peças 20,000 Kg", "Total Espécie: 1 Peças 20,000 Kg"}));
}

TEST_F(WeighingReport, AnOrderWithoutWeighingsHasNothingToPrint)
{
    QString mensagem;
    // Both layouts must refuse alike. The text is cleared on each pass so that the second cannot
    // succeed on the message left by the first.
    for (bool sintetico : {false, true}) {
        mensagem.clear();
        EXPECT_TRUE(imprime(vazia, sintetico, true, &mensagem).isEmpty());
        EXPECT_EQ(mensagem, "Não há nada a ser impresso!!!");
    }
}
