/*
 * Sets up the tool strip of a list form and gives it title-click sorting and a print dialog built
 * on demand. A click on B_Localiza reaches the virtual B_LocalizaClick, so a descendant's override
 * runs. The printer and dialog stay null until PrintDialog1 is first called, and both then live
 * until the destructor.
 */
#include "forms/TF_Consult_Form5.h"

#include "forms/GridModels.h"
#include "shared/Guard.h"

#include <QHeaderView>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>
#include <QToolButton>

namespace forms {

TF_Consult_Form5::TF_Consult_Form5(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Consult_Form5"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    B_Localiza = adicionaBotao(QStringLiteral("B_Localiza"), tr("&Localizar"),
                               tr("Localiza um registro"), B_Sair);
    b_detalhe = adicionaBotao(QStringLiteral("b_detalhe"), tr("&Detalhes"),
                              tr("Exibir detalhes do item selecionado"), B_Sair);
    b_imprime = adicionaBotao(QStringLiteral("b_imprime"), tr("&Imprime"),
                              tr("Imprimir os dados da consulta"), B_Sair);
    b_grafico = adicionaBotao(QStringLiteral("b_grafico"), tr("&Gráfico"),
                              tr("Exibir o gráfico da consulta"), B_Sair);
    b_grafico->hide();
    ToolButton1 = adicionaDivisor(QStringLiteral("ToolButton1"), B_Sair);
    B_Sair->setToolTip(tr("Fechar a janela"));

    shared::connectGuarded(B_Localiza, &QToolButton::clicked, this,
                           [this](auto &&...) { B_LocalizaClick(); });
}

TF_Consult_Form5::~TF_Consult_Form5()
{
    // The dialog works on m_printer, so it goes first; deleting it also takes it off this form's
    // child list, so Qt does not delete it again. Both pointers may still be null.
    delete m_printDialog;
    delete m_printer;
}

QPrintDialog *TF_Consult_Form5::PrintDialog1()
{
    if (!m_printDialog) {
        m_printer = new QPrinter();
        m_printDialog = new QPrintDialog(m_printer, this);
        m_printDialog->setObjectName(QStringLiteral("PrintDialog1"));
    }
    return m_printDialog;
}

void TF_Consult_Form5::B_LocalizaClick()
{
    if (QWidget *foco = controleAtivo())
        foco->clearFocus();
}

void TF_Consult_Form5::CliqueTitulo(QTableView *grade, int coluna)
{
    // The forms:: prefix picks the free function; without it the member would call itself.
    forms::CliqueTitulo(grade, coluna);
}

void TF_Consult_Form5::ligaCliqueTitulo(QTableView *grade)
{
    grade->horizontalHeader()->setSectionsClickable(true);
    shared::connectGuarded(grade->horizontalHeader(), &QHeaderView::sectionClicked, this,
                           [this, grade](int coluna) { CliqueTitulo(grade, coluna); });
}

} // namespace forms
