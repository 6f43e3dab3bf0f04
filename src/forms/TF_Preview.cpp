/*
 * Shows a generated report one page at a time, rendered as an image inside a scroll area, with
 * page buttons, a page number box, a zoom list and printing. Execute stores the report and opens
 * the dialog modally; showing it resets the state, and gera then builds the report once per
 * showing, with Executed marking that this is done. Page moves go through vaiParaPagina, which
 * clamps the number, and mostraPagina redraws at the scale pixelsPorMm works out from the zoom
 * list. The page box holds the keyboard focus, so an event filter on it turns navigation keys into
 * scrolling and page changes.
 */
#include "forms/TF_Preview.h"

#include "forms/FormParts.h"
#include "forms/ReportRenderer.h"
#include "forms/TNumEdit.h"
#include "shared/Guard.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace forms {
namespace {

// Used twice and must agree: as the margins of the image label, and doubled in pixelsPorMm when
// the free viewport area is worked out.
constexpr int kEspacoMorto = 30;     // pixels around the page
constexpr int kPassosPorPagina = 10; // Page Up and Page Down scroll by ten steps

// The first three are named (translated); the percentages are read back as numbers.
const char *const kZoomsNomeados[] = {QT_TRANSLATE_NOOP("forms::TF_Preview", "Largura da Página"),
                                      QT_TRANSLATE_NOOP("forms::TF_Preview", "Página Inteira"),
                                      QT_TRANSLATE_NOOP("forms::TF_Preview", "Tamanho Normal")};
// These follow the named zooms in the list, so they start at index 3. pixelsPorMm drops the last
// character and parses the rest, so an entry must stay a plain number followed by one sign.
const QStringList kZooms = {QStringLiteral("10%"), QStringLiteral("25%"),  QStringLiteral("50%"),
                            QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%")};

// The dialog works directly on the caller's printer, so the page range and destination chosen here
// are already in it when true is returned.
bool dialogoDeImpressao(QPrinter &printer, QWidget *janela)
{
    QPrintDialog dialogo(&printer, janela);
    dialogo.setObjectName(QStringLiteral("PrintDialog1"));
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialogo.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialogo.exec() == QDialog::Accepted;
}

} // namespace

// Returns a reference to a function-local static, so assigning to the result replaces the chooser
// for later print requests in the process.
EscolhaImpressora &escolheImpressora()
{
    static EscolhaImpressora escolha = dialogoDeImpressao;
    return escolha;
}

TF_Preview::TF_Preview(QWidget *parent) : ToolStripForm(parent)
{
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(tr("Visualização"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(900, 700);
    setTamanhoBotoes(70, 40);

    B_Sair = adicionaBotao(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a janela"));
    B_Imprime =
        adicionaBotao(QStringLiteral("B_Imprime"), tr("&Imprime"), tr("Imprimir o relatório"));
    adicionaDivisor(QStringLiteral("ToolButton1"));

    auto *paginacao = new QGroupBox(tr("Paginação"), ToolBar1);
    paginacao->setObjectName(QStringLiteral("GroupBox1"));
    auto *linhaPaginas = new QHBoxLayout(paginacao);
    linhaPaginas->setContentsMargins(4, 0, 4, 0);
    // The symbols are outside Latin-1, hence fromUtf8 for the caption. The hints are only marked
    // with QT_TR_NOOP at the calls and get translated here by tr.
    auto botaoDePagina = [&](const char *nome, const char *texto, const char *dica) {
        QToolButton *b =
            criaBotaoRapido(paginacao, QLatin1String(nome), QString::fromUtf8(texto), tr(dica));
        b->setFixedSize(26, 22);
        linhaPaginas->addWidget(b);
        return b;
    };
    SpeedButton3 = botaoDePagina("SpeedButton3", "|◀", QT_TR_NOOP("Primeira página"));
    SpeedButton4 = botaoDePagina("SpeedButton4", "◀", QT_TR_NOOP("Página anterior"));
    NumEdit1 = new TNumEdit(paginacao);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(false);
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    NumEdit1->setFixedWidth(48);
    linhaPaginas->addWidget(NumEdit1);
    SpeedButton5 = botaoDePagina("SpeedButton5", "▶", QT_TR_NOOP("Próxima página"));
    SpeedButton6 = botaoDePagina("SpeedButton6", "▶|", QT_TR_NOOP("Última página"));
    // Both groups are inserted before the layout's last item, so whatever ends the strip stays at
    // its end. The cast result is used directly: ToolBar1 must have a QHBoxLayout.
    auto *faixa = qobject_cast<QHBoxLayout *>(ToolBar1->layout());
    faixa->insertWidget(faixa->count() - 1, paginacao);

    auto *zoom = new QGroupBox(tr("Zoom"), ToolBar1);
    zoom->setObjectName(QStringLiteral("GroupBox2"));
    auto *linhaZoom = new QHBoxLayout(zoom);
    linhaZoom->setContentsMargins(4, 0, 4, 0);
    AdrockComboBox1 = new QComboBox(zoom);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    // The order matters: pixelsPorMm and resizeEvent recognise the named zooms by index 0, 1 and
    // 2, not by their translated text.
    for (const char *nome : kZoomsNomeados)
        AdrockComboBox1->addItem(tr(nome));
    AdrockComboBox1->addItems(kZooms);
    linhaZoom->addWidget(AdrockComboBox1);
    faixa->insertWidget(faixa->count() - 1, zoom);

    auto *corpo = new QVBoxLayout(clientArea());
    corpo->setContentsMargins(0, 0, 0, 0);
    ppViewer1 = new QScrollArea(clientArea());
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ppViewer1->setBackgroundRole(QPalette::Window);
    m_imagem = new QLabel;
    m_imagem->setObjectName(QStringLiteral("paginaDoRelatorio"));
    m_imagem->setContentsMargins(kEspacoMorto, kEspacoMorto, kEspacoMorto, kEspacoMorto);
    // The label is created without a parent; setWidget hands its ownership to the scroll area.
    ppViewer1->setWidget(m_imagem);
    L_Status = new QLabel(clientArea());
    L_Status->setObjectName(QStringLiteral("L_Status"));
    corpo->addWidget(ppViewer1, 1);
    corpo->addWidget(L_Status);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Imprime1 = criaItemMenu(this, PopupMenu1, QStringLiteral("Imprime1"), tr("Imprime"),
                            QKeySequence(Qt::CTRL | Qt::Key_P));
    Irparapgina1 = criaItemMenu(this, PopupMenu1, QStringLiteral("Irparapgina1"),
                                tr("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = criaItemMenu(this, PopupMenu1, QStringLiteral("Zoom1"), tr("Zoom"),
                         QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = criaItemMenu(this, PopupMenu1, QStringLiteral("Sair1"), tr("Sair"),
                         QKeySequence(Qt::Key_Escape));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(mapToGlobal(pos)); });

    shared::connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { close(); });
    shared::connectGuarded(Sair1, &QAction::triggered, this, [this] { close(); });
    shared::connectGuarded(B_Imprime, &QToolButton::clicked, this, [this] { B_ImprimeClick(); });
    shared::connectGuarded(Imprime1, &QAction::triggered, this, [this] { B_ImprimeClick(); });
    shared::connectGuarded(Irparapgina1, &QAction::triggered, this,
                           [this] { NumEdit1->setFocus(); });
    shared::connectGuarded(Zoom1, &QAction::triggered, this,
                           [this] { AdrockComboBox1->setFocus(); });
    shared::connectGuarded(SpeedButton3, &QToolButton::clicked, this, [this] { vaiParaPagina(1); });
    shared::connectGuarded(SpeedButton4, &QToolButton::clicked, this,
                           [this] { vaiParaPagina(m_pagina - 1); });
    shared::connectGuarded(SpeedButton5, &QToolButton::clicked, this,
                           [this] { vaiParaPagina(m_pagina + 1); });
    shared::connectGuarded(SpeedButton6, &QToolButton::clicked, this,
                           [this] { vaiParaPagina(paginas()); });
    // activated is emitted for a choice by the user, not for setCurrentIndex, so the reset in
    // FormShow does not cause a redraw through this connection.
    shared::connectGuarded(AdrockComboBox1, &QComboBox::activated, this,
                           [this] { AdrockComboBox1Change(); });
    // Leaving the box also commits the number typed. Enter is consumed earlier by the event
    // filter, which calls vaiParaPagina itself.
    shared::connectGuarded(NumEdit1, &QLineEdit::editingFinished, this,
                           [this] { vaiParaPagina(int(NumEdit1->Value())); });
    NumEdit1->installEventFilter(this);
}

// Keeps just the address of the report and does not clear it when exec returns, so the report must
// outlive any later use of this dialog.
int TF_Preview::Execute(report::Relatorio &relatorio)
{
    m_relatorio = &relatorio;
    m_pagina = 1;
    return exec();
}

// Gives 0 while there is no report or it has not been generated; callers that clamp a page number
// raise this to 1.
int TF_Preview::paginas() const
{
    return m_relatorio && m_relatorio->gerado() ? m_relatorio->paginas() : 0;
}

int TF_Preview::rolagem() const
{
    return ppViewer1->verticalScrollBar()->value();
}

int TF_Preview::rolagemMaxima() const
{
    return ppViewer1->verticalScrollBar()->maximum();
}

void TF_Preview::showEvent(QShowEvent *event)
{
    ToolStripForm::showEvent(event);
    shared::guarded([this] { FormShow(); });
}

void TF_Preview::FormShow()
{
    // Clearing the flag makes each showing generate the report again and start with the page-width
    // zoom.
    Executed = false;
    AdrockComboBox1->setCurrentIndex(0);
    NumEdit1->setFocus(); // the first focus generates the report
    // Covers the case where setFocus has not delivered a FocusIn yet. If it has, the filter has
    // already called gera and this call returns at once.
    gera();
}

void TF_Preview::gera()
{
    if (Executed || !m_relatorio)
        return;
    // Set before the generation starts, so a focus event or page request arriving meanwhile does
    // not start a second one.
    Executed = true;
    m_relatorio->gera();
    m_pagina = 1;
    mostraPagina();
}

// Pixels per millimetre of paper for the selected zoom. The normal size comes from the screen's
// logical resolution: at 96 dpi it is 96 / 25.4, about 3.78, and "50%" gives about 1.89.
double TF_Preview::pixelsPorMm() const
{
    const double normal = logicalDpiX() / 25.4;
    // The blank border is taken off both sides: a viewport 900 pixels wide leaves 840 for the
    // page. The max(1, ...) below keeps the scale positive when the window is smaller than the
    // borders.
    const QSize area = ppViewer1->viewport()->size() - QSize(2 * kEspacoMorto, 2 * kEspacoMorto);
    const double largura = std::max(1, area.width()) / report::Relatorio::kLarguraMm;
    const double altura = std::max(1, area.height()) / report::Relatorio::kAlturaMm;
    switch (AdrockComboBox1->currentIndex()) {
    case 0:
        return largura;
    case 1:
        // The smaller scale wins, so both the width and the height of the page fit.
        return std::min(largura, altura);
    case 2:
        return normal;
    default:
        return normal * AdrockComboBox1->currentText().chopped(1).toDouble() / 100.0;
    }
}

void TF_Preview::mostraPagina()
{
    if (!m_relatorio || !Executed)
        return;
    // The inner max keeps the upper bound from falling below 1 when there are no pages, as
    // std::clamp needs its bounds in order.
    m_pagina = std::clamp(m_pagina, 1, std::max(1, paginas()));
    m_imagem->setPixmap(QPixmap::fromImage(m_relatorio->imagemDaPagina(m_pagina, pixelsPorMm())));
    // The scroll area does not resize its widget, so the label must take the new pixmap's size
    // itself; the scroll bar ranges follow from that.
    m_imagem->adjustSize();
    NumEdit1->setValue(m_pagina);
    L_Status->setText(tr("Página %1 de %2").arg(m_pagina).arg(paginas()));
}

// Out-of-range requests go to the nearest end, which is why the previous and next buttons can pass
// m_pagina - 1 or + 1 unchecked. In a report of 5 pages, 9 leads to page 5.
void TF_Preview::vaiParaPagina(int pagina)
{
    gera();
    const int destino = std::clamp(pagina, 1, std::max(1, paginas()));
    if (destino != m_pagina) {
        m_pagina = destino;
        mostraPagina();
    } else {
        // No redraw is needed, but the box may still show a rejected number: typing 9 while on
        // page 5 of 5 puts the 5 back.
        NumEdit1->setValue(m_pagina);
    }
}

void TF_Preview::rolaPara(int valor)
{
    ppViewer1->verticalScrollBar()->setValue(valor);
}

void TF_Preview::AdrockComboBox1Change()
{
    mostraPagina();
    // Hands the focus back to the page box, where the keys that scroll and change pages are
    // handled.
    NumEdit1->setFocus();
}

void TF_Preview::resizeEvent(QResizeEvent *event)
{
    ToolStripForm::resizeEvent(event);
    // Indexes 0 and 1 fit the page to the viewport, so their scale changes with the window; the
    // other zooms do not depend on it. Before the report is generated, mostraPagina returns
    // without drawing.
    if (AdrockComboBox1->currentIndex() <= 1)
        shared::guarded([this] { mostraPagina(); });
}

void TF_Preview::B_ImprimeClick()
{
    if (!m_relatorio)
        return;
    // The page count is needed for the range offered below, so the report must be generated first.
    gera();
    QPrinter printer(QPrinter::HighResolution);
    printer.setFromTo(1, paginas());
    if (escolheImpressora()(printer, this))
        m_relatorio->imprime(printer);
}

// Returns true when the key was used, which stops the page box from seeing it. Arrows, Home and
// End therefore move the page view and not the text cursor.
bool TF_Preview::teclaNaCaixa(QKeyEvent *tecla)
{
    QScrollBar *vertical = ppViewer1->verticalScrollBar();
    QScrollBar *horizontal = ppViewer1->horizontalScrollBar();
    const bool ctrl = tecla->modifiers() & Qt::ControlModifier;
    const int passo = vertical->singleStep();
    switch (tecla->key()) {
    case Qt::Key_PageDown:
        // A page is scrolled to its bottom before the next one opens at its top; Page Up mirrors
        // this, opening the previous page at its bottom. Otherwise the move is ten steps, 200
        // pixels for a step of 20.
        if (vertical->value() >= vertical->maximum() && m_pagina < paginas()) {
            vaiParaPagina(m_pagina + 1);
            rolaPara(0);
        } else {
            rolaPara(vertical->value() + kPassosPorPagina * passo);
        }
        return true;
    case Qt::Key_PageUp:
        if (vertical->value() <= vertical->minimum() && m_pagina > 1) {
            vaiParaPagina(m_pagina - 1);
            rolaPara(vertical->maximum());
        } else {
            rolaPara(vertical->value() - kPassosPorPagina * passo);
        }
        return true;
    case Qt::Key_Home:
        // With Ctrl the page changes first, and the scroll then applies to the new page.
        if (ctrl)
            vaiParaPagina(1);
        rolaPara(0);
        return true;
    case Qt::Key_End:
        if (ctrl)
            vaiParaPagina(paginas());
        rolaPara(vertical->maximum());
        return true;
    case Qt::Key_Up:
        rolaPara(vertical->value() - passo);
        return true;
    case Qt::Key_Down:
        rolaPara(vertical->value() + passo);
        return true;
    case Qt::Key_Left:
        horizontal->setValue(horizontal->value() - horizontal->singleStep());
        return true;
    case Qt::Key_Right:
        horizontal->setValue(horizontal->value() + horizontal->singleStep());
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        vaiParaPagina(int(NumEdit1->Value()));
        return true;
    default:
        return false;
    }
}

bool TF_Preview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == NumEdit1) {
        // Generation is tied to the focus arriving; Executed turns later arrivals into no-ops.
        if (event->type() == QEvent::FocusIn)
            shared::guarded([this] { gera(); });
        if (event->type() == QEvent::KeyPress) {
            bool tratada = false;
            shared::guarded([&] { tratada = teclaNaCaixa(static_cast<QKeyEvent *>(event)); });
            if (tratada)
                return true;
        }
    }
    return ToolStripForm::eventFilter(watched, event);
}

} // namespace forms
