/*
 * Gives report forms a common strip of buttons and a lazily created printer with its dialog. The
 * view and print buttons go through guarda, which commits the focused field, blocks re-entry with
 * BotaoClicado and then calls the virtual handler a descendant overrides. Captions are set apart
 * from construction, so a language change can apply them again.
 */
#include "forms/TF_Print_Form5.h"

#include "shared/Guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>

namespace forms {
namespace {

// Translations are looked up under this fixed context, so catalogue entries for these texts must
// be filed under the same name.
const char *const kContexto = "TF_Print_Form5";

QString t(const char *texto)
{
    return QCoreApplication::translate(kContexto, texto);
}

} // namespace

TF_Print_Form5::TF_Print_Form5(QWidget *parent) : ToolStripForm(parent)
{
    setObjectName(QStringLiteral("F_Print_Form5"));
    setWindowTitle(t("Relatorio"));
    // Replaces the whole set of window flags, leaving a title bar with system menu and close
    // button but no minimise or maximise, in keeping with the fixed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(481, 199);
    setKeyPreview(true);

    B_Visualiza = adicionaBotao(QStringLiteral("B_Visualiza"), {}, {});
    B_Imprime = adicionaBotao(QStringLiteral("B_Imprime"), {}, {});
    B_Exportar = adicionaBotao(QStringLiteral("B_Exportar"), {}, {});
    B_Envia = adicionaBotao(QStringLiteral("B_Envia"), {}, {});
    B_Exportar->hide();
    B_Envia->hide();
    ToolButton6 = adicionaDivisor(QStringLiteral("ToolButton6"));
    B_Sair = adicionaBotao(QStringLiteral("B_Sair"), {}, {});

    shared::connectGuarded(B_Visualiza, &QToolButton::clicked, this,
                           [this] { guarda(B_Visualiza, &TF_Print_Form5::B_VisualizaClick); });
    shared::connectGuarded(B_Imprime, &QToolButton::clicked, this,
                           [this] { guarda(B_Imprime, &TF_Print_Form5::B_ImprimeClick); });
    shared::connectGuarded(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    // The buttons were created without text and get it here. The call is qualified because a
    // descendant's override cannot run while this constructor does.
    TF_Print_Form5::retranslateUi();
}

TF_Print_Form5::~TF_Print_Form5()
{
    // The dialog refers to the printer, so it goes first. Either pointer may still be null if it
    // was never requested, which delete accepts.
    delete m_printDialog;
    delete m_printer;
}

// Hidden buttons are given captions too, so a descendant only has to show them. An override should
// call this version to keep the common texts current.
void TF_Print_Form5::retranslateUi()
{
    B_Visualiza->setText(t("&Visualiza"));
    B_Visualiza->setToolTip(t("Exibir o relatório em vídeo"));
    B_Imprime->setText(t("&Imprime"));
    B_Imprime->setToolTip(t("Imprimir o relatório"));
    B_Exportar->setText(t("E&xportar"));
    B_Envia->setText(t("&Envia"));
    B_Envia->setToolTip(t("Enviar E-mail"));
    B_Sair->setText(t("&Sair"));
    B_Sair->setToolTip(t("Fechar a janela"));
}

void TF_Print_Form5::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    ToolStripForm::changeEvent(event);
}

QPrinter *TF_Print_Form5::printer()
{
    if (!m_printer)
        m_printer = new QPrinter(QPrinter::HighResolution);
    return m_printer;
}

QPrintDialog *TF_Print_Form5::PrintDialog1()
{
    if (!m_printDialog) {
        // Dialog and reports share the object returned by printer(), so choices made in the dialog
        // apply to what a descendant prints with it. Both are kept until the form is destroyed.
        m_printDialog = new QPrintDialog(printer(), this);
        m_printDialog->setObjectName(QStringLiteral("PrintDialog1"));
        m_printDialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
    }
    return m_printDialog;
}

// The member pointer names a virtual method, so the call below reaches the descendant's override.
void TF_Print_Form5::guarda(QToolButton *botao, void (TF_Print_Form5::*acao)(QToolButton *))
{
    if (QWidget *foco = controleAtivo())
        foco->clearFocus(); // its value is committed before the report reads it
    if (BotaoClicado)
        return; // a second click while the report is being prepared
    BotaoClicado = true;
    // The destructor clears the flag on any exit, including an exception from the report;
    // otherwise the buttons would stay blocked.
    struct Libera
    {
        bool &clicado;
        ~Libera() { clicado = false; }
    } libera{BotaoClicado};
    (this->*acao)(botao);
}

void TF_Print_Form5::B_VisualizaClick(QToolButton *) {}

void TF_Print_Form5::B_ImprimeClick(QToolButton *) {}

void TF_Print_Form5::B_ConfiguraClick()
{
    PrintDialog1()->exec();
}

void TF_Print_Form5::B_SairClick()
{
    close();
}

bool TF_Print_Form5::FormKeyPress(QWidget *alvo, QKeyEvent *tecla)
{
    return enterPassaAdiante(alvo, tecla, false);
}

} // namespace forms
