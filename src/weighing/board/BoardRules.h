#pragma once
// The production-order board's rules that need neither widgets nor the database: the row
// colours, the situation filter, the date check, the quantity formats and the texts the board
// shows. How a plan table's situation is shown and what an order has done so far are the board
// statement's own (BoardStatements).

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace weighing::board {

inline const QString kIniciada = QStringLiteral("Iniciada");
inline const QString kProgramada = QStringLiteral("Programada");
inline const QString kAtiva = QStringLiteral("Ativa");
inline const QString kDesativada = QStringLiteral("Desativada");
// A situation box that is not checked matches no order.
inline const QString kSemFiltro = QStringLiteral("X");

// The value a situation box puts into the list's filter.
inline QString filtroSituacao(bool marcada, const QString &situacao)
{
    return marcada ? situacao : kSemFiltro;
}

// An order date later than the server's date (whole days) is refused.
bool dataFutura(const QDate &escolhida, const QDateTime &servidor);

enum class RowColour { Style, Selected, Grey, Black, Green };
// The colour rule of the order rows. utilizaRendimento is the configuration switch (null
// counts as not 0).
RowColour corDaLinha(bool selecionada, const QVariant &utilizaRendimento, const QString &situacao,
                     const QString &situacaoTabelaPcp);

// "##,###,##0": a quantity held in thousandths, rounded to a whole number (half away from
// zero), with "." between thousands. The footer's "0" format has no separator.
QString formataQuantidade(qint64 milesimos);
QString formataTotal(qint64 milesimos);

// A footer sum per unit of measure (unit, thousandths), in the order the units first appear.
struct UnitTotal
{
    QString unidade;
    qint64 milesimos = 0;
};
// One unit: its sum alone ("23"). Several: each with its unit ("23 KG + 5 UN"), since kilograms
// and pieces do not add up.
QString formataTotais(const QList<UnitTotal> &totais);

// The log text of a manual closing.
QString textoLogEncerramento(const QString &situacaoAnterior);

inline const QString kMsgDataFutura =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Data ordem não pode ser maior que a atual !"));
inline const QString kMsgNaoIniciada = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages",
    "Operação não permitida! Esta Ordem de Produção não foi iniciada pelo Controle da Produção. "));
inline const QString kMsgJaEncerrada = QStringLiteral(
    QT_TRANSLATE_NOOP("Messages", "Ordem Já Encerrada ou Finalizada Automaticamente!"));
inline const QString kMsgOrdemEncerrada =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Ordem encerrada."));
inline const QString kMotivoFinalizacao = QStringLiteral("Produção Finalizada");
QString mensagemSemLocalProducao(const QString &usuario);
QString perguntaFinalizar(const QString &idTabelaPcp);
QString avisoOpAlterada(const QString &idTabelaPcp);
QString erroOpNaoIniciada(const QString &idTabelaPcp);

} // namespace weighing::board
