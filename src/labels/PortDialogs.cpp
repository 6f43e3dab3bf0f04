/*
 * Two dialogs in which the operator picks a printer port in an editable combo box, each kept in a
 * file of the folder given to the constructor. The station's dialog reads its port while it is
 * being built and stores it in each close event. The other reads its port when shown and stores it
 * only through B_OKClick, which refuses an empty text.
 */
#include "labels/PortDialogs.h"

#include "labels/PortaImpressora.h"
#include "shared/Guard.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

namespace labels {

namespace {

QComboBox *comboDePortas(QGroupBox *grupo, const QStringList &portas)
{
    auto *combo = new QComboBox(grupo);
    combo->setObjectName(QStringLiteral("ComboBox1"));
    combo->setEditable(true); // typed text is accepted too
    combo->addItems(portas);
    (new QVBoxLayout(grupo))->addWidget(combo);
    return combo;
}

QGroupBox *grupoNaArea(QWidget *area, const QString &titulo)
{
    auto *grupo = new QGroupBox(titulo, area);
    grupo->setObjectName(QStringLiteral("GroupBox1"));
    auto *layout = new QVBoxLayout(area);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(grupo);
    return grupo;
}

// The current folder is fixed here as an absolute path, so a later change of the working directory
// does not move the dialog's files.
QString pastaOuAtual(const QString &pasta)
{
    return pasta.isEmpty() ? QDir::currentPath() : pasta;
}

} // namespace

TF_PesagemQuarteioImpressora::TF_PesagemQuarteioImpressora(QWidget *parent, const QString &pasta)
    : forms::TF_Single_Form5(parent), m_pasta(pastaOuAtual(pasta))
{
    setObjectName(QStringLiteral("F_PesagemQuarteioImpressora"));
    setWindowTitle(tr("Impressora"));
    GroupBox1 = grupoNaArea(clientArea(), tr("Porta Impressora"));
    ComboBox1 = comboDePortas(GroupBox1, portasEstacao());
    resize(260, 130);
    FormCreate();
}

void TF_PesagemQuarteioImpressora::FormCreate()
{
    // The first item, "PRN", must be current before the read, because currentText() passes it on
    // as the value for a missing key.
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setEditText(lerPortaEstacao(m_pasta, ComboBox1->currentText()));
}

void TF_PesagemQuarteioImpressora::FormClose()
{
    gravarPortaEstacao(m_pasta, ComboBox1->currentText());
}

void TF_PesagemQuarteioImpressora::closeEvent(QCloseEvent *event)
{
    shared::guarded([this] { FormClose(); });
    forms::TF_Single_Form5::closeEvent(event);
}

void TF_PesagemQuarteioImpressora::lerPortaDaTela(const QString &tela)
{
    // Back to "PRN" first, so that a screen with no port of its own does not inherit the text left
    // by another screen.
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setEditText(lerPortaImpressora(m_pasta, tela, ComboBox1->currentText()));
}

QString TF_PesagemQuarteioImpressora::porta() const
{
    return ComboBox1->currentText().trimmed();
}

TF_PortaImpressao::TF_PortaImpressao(QWidget *parent, const QString &pasta)
    : forms::TF_Single_Form5(parent), m_pasta(pastaOuAtual(pasta))
{
    setObjectName(QStringLiteral("F_PortaImpressao"));
    setWindowTitle(tr("Porta Impressão"));
    B_OK = adicionaBotao(QStringLiteral("B_OK"), tr("&OK"), tr("Confirma a Porta de Impressão"),
                         B_Sair);
    GroupBox1 = grupoNaArea(clientArea(), tr("Porta"));
    ComboBox1 = comboDePortas(GroupBox1, portasGraficos());
    // No item is preselected: until a port is stored or picked the text stays empty and B_OKClick
    // refuses it.
    ComboBox1->setCurrentIndex(-1);
    resize(260, 130);
    shared::connectGuarded(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
}

void TF_PortaImpressao::FormShow()
{
    if (QFile::exists(QDir(m_pasta).filePath(QLatin1String(kArquivoPortaGraficos))))
        ComboBox1->setEditText(lerPortaGraficos(m_pasta));
}

void TF_PortaImpressao::B_OKClick()
{
    const QString escolha = ComboBox1->currentText().trimmed();
    // The throw comes before close(), so the dialog stays open with the operator's text; a failed
    // write does the same.
    if (escolha.isEmpty())
        throw std::runtime_error(kMsgPortaNaoSelecionada);
    gravarPortaGraficos(m_pasta, escolha);
    close();
}

} // namespace labels
