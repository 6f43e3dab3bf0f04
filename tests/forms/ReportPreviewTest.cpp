// The report preview and the printing base form: page keys in the page box, the zoom list, and
// the guarded view and print buttons.
#include "FormTestSupport.h"
#include "forms/ReportRenderer.h"
#include "forms/TF_Preview.h"
#include "forms/TF_Print_Form5.h"
#include "forms/TNumEdit.h"
#include "support/PdfText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>

using namespace forms;
using namespace forms::report;
using formtest::whenModal;

namespace {

// Three pages of numbered lines: 40 mm lines, six to a page.
Relatorio tresPaginas()
{
    Desenho d;
    d.nome = "Teste";
    d.cabecalhoPagina.altura = 10;
    Campo titulo;
    titulo.texto = "Relatório de teste";
    d.cabecalhoPagina.campos = {titulo};
    Campo numero;
    numero.conteudo = Conteudo::Coluna;
    numero.coluna = "N";
    d.detalhe.altura = 40;
    d.detalhe.campos = {numero};
    QList<Linha> linhas;
    for (int i = 1; i <= 16; ++i)
        linhas.append({{"N", i}});
    return Relatorio(d, linhas);
}

void tecla(QWidget *w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(w, Qt::Key(key), mods);
}

} // namespace

TEST(ReportPreview, PageKeysMoveAcrossPages)
{
    Relatorio relatorio = tresPaginas();
    TF_Preview preview;
    formtest::Watchdog watchdog;
    bool rodou = false;
    whenModal([&](QWidget *) {
        rodou = true;
        EXPECT_TRUE(preview.Executed) << "generated when the page box got the focus";
        ASSERT_EQ(preview.paginas(), 3);
        ASSERT_GT(preview.rolagemMaxima(), 0) << "the page is taller than the viewer";
        TNumEdit *caixa = preview.NumEdit1;
        EXPECT_EQ(preview.L_Status->text(), "Página 1 de 3");

        preview.SpeedButton5->click();
        EXPECT_EQ(preview.paginaAtual(), 2);
        EXPECT_EQ(caixa->text(), "2") << "the box follows the page";
        // Page Down inside a page scrolls; at its bottom it goes to the next page's top.
        tecla(caixa, Qt::Key_PageDown);
        EXPECT_EQ(preview.paginaAtual(), 2);
        EXPECT_GT(preview.rolagem(), 0);
        tecla(caixa, Qt::Key_End);
        EXPECT_EQ(preview.rolagem(), preview.rolagemMaxima());
        tecla(caixa, Qt::Key_PageDown);
        EXPECT_EQ(preview.paginaAtual(), 3);
        EXPECT_EQ(preview.rolagem(), 0);
        EXPECT_EQ(preview.L_Status->text(), "Página 3 de 3");
        // Page Up at a page's top shows the previous page from its bottom.
        tecla(caixa, Qt::Key_PageUp);
        EXPECT_EQ(preview.paginaAtual(), 2);
        EXPECT_EQ(preview.rolagem(), preview.rolagemMaxima());

        tecla(caixa, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(preview.paginaAtual(), 1);
        tecla(caixa, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(preview.paginaAtual(), 3);
        // A typed page number and Enter; a number past the end stops at the last page.
        caixa->setText("1");
        tecla(caixa, Qt::Key_Return);
        EXPECT_EQ(preview.paginaAtual(), 1);
        caixa->setText("9");
        tecla(caixa, Qt::Key_Return);
        EXPECT_EQ(preview.paginaAtual(), 3);

        // "Página Inteira" fits the page: nothing left to scroll; the focus back in the box.
        preview.AdrockComboBox1->setCurrentIndex(1);
        preview.AdrockComboBox1Change();
        EXPECT_EQ(preview.rolagemMaxima(), 0);
        EXPECT_TRUE(caixa->hasFocus());
        tecla(caixa, Qt::Key_Escape);
    });
    preview.Execute(relatorio);
    EXPECT_TRUE(rodou);
    EXPECT_FALSE(preview.isVisible()) << "Esc closed it";
}

TEST(ReportPreview, PrintsEveryPageOnThePrinterChosen)
{
    Relatorio relatorio = tresPaginas();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("previa.pdf");
    EscolhaImpressora antes = escolheImpressora();
    int paginasNoDialogo = 0;
    escolheImpressora() = [&](QPrinter &printer, QWidget *) {
        paginasNoDialogo = printer.toPage();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(arquivo);
        return true;
    };
    TF_Preview preview;
    formtest::Watchdog watchdog;
    whenModal([&](QWidget *) {
        tecla(preview.NumEdit1, Qt::Key_P, Qt::ControlModifier);
        preview.B_Sair->click();
    });
    preview.Execute(relatorio);
    escolheImpressora() = antes;
    EXPECT_EQ(paginasNoDialogo, 3) << "the dialog offers the report's pages";
    EXPECT_EQ(pdftest::pages(arquivo), 3);
    const QStringList linhas = pdftest::lines(pdftest::text(arquivo));
    EXPECT_EQ(linhas.count("Relatório de teste"), 3) << "the page header on every page";
    EXPECT_TRUE(linhas.contains("16")) << linhas.join('|').toStdString();
}

namespace {

// A report form whose view button counts its runs, clicks itself again while running, and fails
// when told to.
class Relatorios : public TF_Print_Form5
{
public:
    int vezes = 0;
    bool falhar = false;
    QString lidoDoCampo;
    QLineEdit *campo = new QLineEdit(clientArea());
    void B_VisualizaClick(QToolButton *botao) override
    {
        TF_Print_Form5::B_VisualizaClick(botao);
        ++vezes;
        lidoDoCampo = campo->property("confirmado").toString();
        B_Visualiza->click(); // a second click while this one runs
        B_Imprime->click();
        if (falhar)
            throw std::runtime_error("falhou");
    }
};

} // namespace

TEST(ReportPreview, ViewAndPrintButtonsRunOneAtATime)
{
    formtest::ErrorCapture erros;
    Relatorios form;
    ASSERT_TRUE(formtest::showActive(&form));
    QObject::connect(form.campo, &QLineEdit::editingFinished,
                     [&] { form.campo->setProperty("confirmado", form.campo->text()); });
    form.campo->setFocus();
    QTest::keyClicks(form.campo, "12");
    form.B_Visualiza->click();
    EXPECT_EQ(form.vezes, 1) << "the clicks while it ran were ignored";
    EXPECT_EQ(form.lidoDoCampo, "12") << "the focused value was committed first";
    EXPECT_FALSE(form.BotaoClicado);

    form.falhar = true;
    form.B_Visualiza->click();
    EXPECT_EQ(form.vezes, 2);
    EXPECT_EQ(erros.errors, QStringList{"falhou"});
    EXPECT_FALSE(form.BotaoClicado) << "cleared also when the report failed";
    form.falhar = false;
    form.B_Visualiza->click();
    EXPECT_EQ(form.vezes, 3);
    EXPECT_FALSE(form.B_Exportar->isVisibleTo(&form));
    EXPECT_FALSE(form.B_Envia->isVisibleTo(&form));
    EXPECT_EQ(form.B_Visualiza->text(), "&Visualiza");
    EXPECT_EQ(form.B_Imprime->toolTip(), "Imprimir o relatório");
}
