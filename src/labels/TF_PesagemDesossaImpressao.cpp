/*
 * Asks for the kind of weighing report and whether to break it down by carcass quality, then
 * builds it from the order given at construction and shows or prints it. Both buttons end in
 * B_VisualizaClick, which tells them apart by the button pointer it receives. The rows are read
 * anew at each click, and an order without rows stops there with a message. The base class builds
 * the radio buttons and also the layout that the derived constructor adds its check box to, so the
 * base has to run first.
 */
#include "labels/TF_PesagemDesossaImpressao.h"

#include "forms/NumEditRules.h"
#include "forms/ReportRenderer.h"
#include "forms/TF_Preview.h"
#include "shared/Guard.h"
#include "shared/SharedRoutines.h"
#include "shared/Translation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QMessageBox>
#include <QPrinter>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace labels {

TCF_PesagemDesossaImpressao::TCF_PesagemDesossaImpressao(QWidget *parent) : TF_Print_Form5(parent)
{
    setObjectName(QStringLiteral("CF_PesagemDesossaImpressao"));
    auto *layout = new QVBoxLayout(clientArea());
    RadioGroup1 = new QGroupBox(tr("Tipo de Impressão do Relatório"), clientArea());
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *colunas = new QGridLayout(RadioGroup1);
    rbAnalitico = new QRadioButton(tr("&Analítico"), RadioGroup1);
    rbSintetico = new QRadioButton(tr("&Sintético (Resumo)"), RadioGroup1);
    rbAnalitico->setObjectName(QStringLiteral("rbAnalitico"));
    rbSintetico->setObjectName(QStringLiteral("rbSintetico"));
    colunas->addWidget(rbAnalitico, 0, 0);
    colunas->addWidget(rbSintetico, 0, 1);
    // The ids given here are what itemIndex returns, so analytic must stay 0. With one button
    // checked from the start, checkedId does not come back with -1 for no choice.
    grupoTipo = new QButtonGroup(this);
    grupoTipo->addButton(rbAnalitico, 0);
    grupoTipo->addButton(rbSintetico, 1);
    rbAnalitico->setChecked(true);
    layout->addWidget(RadioGroup1);
}

int TCF_PesagemDesossaImpressao::itemIndex() const
{
    return grupoTipo->checkedId();
}

TF_PesagemDesossaImpressao::TF_PesagemDesossaImpressao(db::Database &db,
                                                       const relatorio::Parametros &ordem,
                                                       QWidget *parent)
    : TCF_PesagemDesossaImpressao(parent), m_db(db), m_ordem(ordem)
{
    setObjectName(QStringLiteral("F_PesagemDesossaImpressao"));
    setWindowTitle(tr("Impressão Pesagens Desossa"));
    ckBoxQuebra = new QCheckBox(tr("Fazer Quebra Pela Qualidade da Carcaça"), clientArea());
    ckBoxQuebra->setObjectName(QStringLiteral("ckBoxQuebra"));
    ckBoxQuebra->setChecked(true);
    clientArea()->layout()->addWidget(ckBoxQuebra);
}

forms::report::Relatorio TF_PesagemDesossaImpressao::relatorioEscolhido()
{
    // Works on a copy: the check box sets the break for this report only and leaves m_ordem as it
    // was given.
    relatorio::Parametros p = m_ordem;
    p.quebraQualidade = ckBoxQuebra->isChecked();
    const bool analitico = itemIndex() == 0;
    QList<relatorio::Linha> linhas =
        analitico ? relatorio::linhasAnaliticas(m_db, p) : relatorio::linhasSinteticas(m_db, p);
    // The logo is optional: a company without one prints without it.
    QByteArray logo;
    // The test has to come before linhas is moved into the report below, which leaves the list
    // without its rows.
    if (!linhas.isEmpty())
        logo = shared::LogotipoEmpresa(m_db);
    forms::report::Relatorio r(analitico ? relatorio::desenhoAnalitico(p.quebraQualidade)
                                         : relatorio::desenhoSintetico(p.quebraQualidade),
                               std::move(linhas), logo);
    const auto separadores = forms::numedit::separadores();
    r.setSeparadores(separadores.decimal, separadores.milhar);
    return r;
}

void TF_PesagemDesossaImpressao::B_VisualizaClick(QToolButton *botao)
{
    TCF_PesagemDesossaImpressao::B_VisualizaClick(botao);
    forms::report::Relatorio relatorio = relatorioEscolhido();
    // No later step tests for rows again, so the click has to end inside this block.
    if (relatorio.linhas().isEmpty()) {
        QMessageBox caixa(QMessageBox::NoIcon, windowTitle(),
                          shared::translatedMessage(relatorio::kMsgNadaAImprimir), QMessageBox::Ok,
                          this);
        caixa.exec();
        shared::Abort();
    }
    if (botao == B_Imprime) {
        QPrinter printer(QPrinter::HighResolution);
        // The page range is set before the printer is chosen, so a report of four pages starts out
        // as 1 to 4. When the choice returns false nothing is printed, and no preview opens
        // either.
        printer.setFromTo(1, relatorio.paginas());
        if (forms::escolheImpressora()(printer, this))
            relatorio.imprime(printer);
        return;
    }
    forms::TF_Preview preview(this);
    preview.Execute(relatorio);
}

void TF_PesagemDesossaImpressao::B_ImprimeClick(QToolButton *botao)
{
    B_VisualizaClick(botao);
}

} // namespace labels
