// The board's actions on the chosen order: opening the weighing station, its weighing report, a
// stop by hand, the manual closing, and finishing the production entry of a plan table.
#include "weighing/board/TF_PesagemDesossa.h"

#include "forms/MessageBoxes.h"
#include "labels/TF_PesagemDesossaImpressao.h"
#include "shared/Guard.h"
#include "shared/SharedRoutines.h"
#include "weighing/board/BoardActions.h"
#include "weighing/board/BoardRules.h"
#include "weighing/release/TF_LoginLiberacaoPesagemDesossa.h"
#include "weighing/stops/TF_ControleParadaProducao.h"

#include <QToolButton>

namespace weighing {

// Opens the station for the chosen order; the list is read again afterwards in every case.
void TF_PesagemDesossa::b_detalheClick()
{
    if (!temOrdem())
        return;
    try {
        if (Q_PesagemDesossa.field(QStringLiteral("SITUACAO_TABELA_PCP")).asString() !=
            board::kIniciada) {
            forms::showWarning(this, board::kMsgNaoIniciada);
            shared::Abort();
        }
        if (UsandoLocalProducao && LocalProducao == -1) {
            forms::showError(this, board::mensagemSemLocalProducao(shared::UsuarioAtual(*m_db)));
            shared::Abort();
        }
        abrirEstacao();
    } catch (...) {
        B_Localiza->click(); // PESADAS and the situations are fresh again
        throw;
    }
    B_Localiza->click();
}

void TF_PesagemDesossa::b_imprimeClick()
{
    if (!temOrdem())
        return;
    labels::relatorio::Parametros ordem;
    ordem.codigoEmpresa = Q_PesagemDesossa.field(QStringLiteral("CODIGO_EMPRESA")).asInteger();
    ordem.ordemProducao = Q_PesagemDesossa.field(QStringLiteral("ID_ORDEM_PRODUCAO")).asInteger();
    ordem.dataDesossa = dataDesossa();
    labels::TF_PesagemDesossaImpressao impressao(*m_db, ordem, this);
    impressao.exec();
}

// "&Parar": a stop by hand, on the chosen order's plan table (none without an order).
void TF_PesagemDesossa::btnPararClick()
{
    if (!btnParar->isVisible())
        return;
    F_ControleParadaProducao->setIdTabelaPCP(
        temOrdem() ? Q_PesagemDesossa.field(QStringLiteral("ID_TABELA_PCP")).asFloat() : 0);
    F_ControleParadaProducao->ativaParadaProducao();
}

// Closes the chosen order by hand after a supervisor's release login; the log row names both
// the operator and the supervisor who released.
void TF_PesagemDesossa::B_EncerraClick()
{
    if (!temOrdem())
        return;
    const qint64 ordem = Q_PesagemDesossa.field(QStringLiteral("ID_ORDEM_PRODUCAO")).asInteger();
    const std::optional<QString> supervisor = pedeLiberacao(*m_db, this);
    if (!supervisor)
        return;
    const board::OrderClosing resultado = board::encerraOrdemManual(
        *m_db, ordem,
        {shared::UsuarioAtual(*m_db), *supervisor, NomeTerminal, QDateTime::currentDateTime()});
    if (resultado == board::OrderClosing::AlreadyClosed) {
        forms::showInformation(this, board::kMsgJaEncerrada);
        return;
    }
    forms::showInformation(this, board::kMsgOrdemEncerrada);
    B_Localiza->click(); // the row shows the order closed
    voltaParaOrdem(ordem);
}

// Finishes the production entry of the chosen order's plan table (lines of type "I").
void TF_PesagemDesossa::B_EncerrarOPClick()
{
    if (!temOrdem())
        return;
    const qint64 tabela = Q_PesagemDesossa.field(QStringLiteral("ID_TABELA_PCP")).asInteger();
    const QString id = QString::number(tabela);
    if (!forms::askYesNo(this, board::perguntaFinalizar(id)))
        return;
    const QString naGrade =
        Q_PesagemDesossa.field(QStringLiteral("SITUACAO_TABELA_PCP")).asString();
    if (board::confereSituacaoOP(*m_db, tabela) != naGrade) {
        forms::showWarning(this, board::avisoOpAlterada(id));
        B_Localiza->click();
        shared::Abort();
    }
    if (naGrade != board::kIniciada) {
        forms::showError(this, board::erroOpNaoIniciada(id));
        return;
    }
    board::finalizaEntradaProducao(*m_db, tabela);
    B_Localiza->click();
}

} // namespace weighing
