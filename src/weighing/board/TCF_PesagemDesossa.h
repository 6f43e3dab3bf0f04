#pragma once
// The designed layout of the production-order board: the filter strips, the order grid with
// its columns and footer, the observation memo and the board's tool-strip buttons.

#include "forms/TF_Consult_Form5.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QTableView;

namespace weighing {

class TBoardColumn;

class TCF_PesagemDesossa : public forms::TF_Consult_Form5
{
    Q_OBJECT
public:
    explicit TCF_PesagemDesossa(QWidget *parent = nullptr);

    // Tool strip
    QWidget *pnlIniciar;
    QToolButton *btnIniciar;
    QWidget *pnlParar;
    QToolButton *btnParar;
    QWidget *ToolButton2; // the divider after pnlParar
    QToolButton *B_Encerra;
    QToolButton *B_EncerrarOP;

    // Filter strip
    QFrame *Panel2;
    QLabel *lblLinha;
    QComboBox *DBLookupComboBox2;
    QLabel *lblProcesso;
    QComboBox *cmbProcessos;
    QLabel *lblData;
    QDateEdit *AdrockDateTimeEdit1;
    QLabel *lblTerminal;
    QLabel *txtTerminal;

    // Situation filter strip (lines of type "I")
    QFrame *pnlFiltraSituacao;
    QLabel *lblSituacao;
    QCheckBox *chkProgramada;
    QCheckBox *chkIniciado;
    QCheckBox *chkEncerrada;

    // Order grid and its footer
    QFrame *cxGrid1;
    QTableView *cxGrid1DBBandedTableView1;
    TBoardColumn *cxGrid1DBBandedTableView1ID_TABELA_PCP;
    TBoardColumn *cxGrid1DBBandedTableView1DESCRICAO_LOCAL;
    TBoardColumn *cxGrid1DBBandedTableView1SITUACAO;
    TBoardColumn *cxGrid1DBBandedTableView1ID_ORDEM_PRODUCAO;
    TBoardColumn *cxGrid1DBBandedTableView1CODIGO_PRODUTO;
    TBoardColumn *cxGrid1DBBandedTableView1DESCRICAO_PRODUTO;
    TBoardColumn *cxGrid1DBBandedTableView1DESC_QUEBRA;
    TBoardColumn *cxGrid1DBBandedTableView1QUANTIDADE;
    TBoardColumn *cxGrid1DBBandedTableView1PESADAS;
    TBoardColumn *cxGrid1DBBandedTableView1CODIGO_UNIDADE_MEDIDA;
    TBoardColumn *cxGrid1DBBandedTableView1Column1;
    TBoardColumn *cxGrid1DBBandedTableView1PLACA;
    TBoardColumn *cxGrid1DBBandedTableView1SITUACAO_TABELA_PCP;
    TBoardColumn *cxGrid1DBBandedTableView1SITUACAOOP;
    QLabel *lblTotalQuantidade;
    QLabel *lblTotalPesadas;

    // Observation of the chosen order, and the legend of the row colours (in the footer)
    QFrame *Panel1;
    QPlainTextEdit *DBMemo1;
    QFrame *Panel3;
    QLabel *lblLegendaPendente;  // black: "Pendente", or "Programado" with yield families
    QLabel *lblLegendaIniciado;  // green: a started plan table (not without yield families)
    QLabel *lblLegendaEncerrado; // grey: the order's raw-material lot is closed

protected:
    // The filter strip with or without the process row (52 or 78 pixels high).
    void posicionaFiltro(bool comProcesso);
    // Tool strip from the left: pnlIniciar, pnlParar, a divider, B_Sair, a divider,
    // B_Localiza, b_imprime, then B_Encerra and B_EncerrarOP.
    void arrumaBarra();

    QList<TBoardColumn *> m_colunas;

private:
    TBoardColumn *coluna(const QString &nome, const QString &titulo, const QString &campo,
                         int banda, bool quantidade = false);
};

} // namespace weighing
