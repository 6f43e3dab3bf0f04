/*
 * Holds the board's decisions and wording as free functions that keep no state, so each result
 * depends on the arguments, and for translated texts on the installed translation. Quantities
 * arrive in thousandths and pass through one rounding helper, so cells and footer round alike.
 */
#include "weighing/board/BoardRules.h"

#include <QCoreApplication>
#include <QStringList>

namespace weighing::board {

// The time of day is dropped, so the server's own date is still accepted at any hour.
bool dataFutura(const QDate &escolhida, const QDateTime &servidor)
{
    return escolhida > servidor.date();
}

// The order of the tests is the rule: selection beats situation, and "A" is grey whatever the plan
// table says. For "P", a switch of 0 gives black even when the plan table is "Iniciada", which
// would otherwise be green.
RowColour corDaLinha(bool selecionada, const QVariant &utilizaRendimento, const QString &situacao,
                     const QString &situacaoTabelaPcp)
{
    if (selecionada)
        return RowColour::Selected;
    if (situacao == u"A")
        return RowColour::Grey;
    const bool semRendimento = !utilizaRendimento.isNull() && utilizaRendimento.toDouble() == 0.0;
    if (situacao == u"P") {
        if (semRendimento || situacaoTabelaPcp == kProgramada)
            return RowColour::Black;
        if (situacaoTabelaPcp == kIniciada)
            return RowColour::Green;
    }
    return RowColour::Style;
}

namespace {

// Whole units from thousandths, half away from zero.
qint64 arredondaInteiro(qint64 milesimos)
{
    const qint64 meio = milesimos >= 0 ? 500 : -500;
    return (milesimos + meio) / 1000;
}

} // namespace

// Dots go in from the right, on digits without a sign, so that "-" is not counted as a digit:
// 1234567890 rounds to 1234568 and becomes 1.234.568. A value of -400 rounds to 0 and shows no
// minus.
QString formataQuantidade(qint64 milesimos)
{
    const qint64 inteiro = arredondaInteiro(milesimos);
    QString digitos = QString::number(inteiro < 0 ? -inteiro : inteiro);
    for (int i = int(digitos.size()) - 3; i > 0; i -= 3)
        digitos.insert(i, u'.');
    return inteiro < 0 ? u'-' + digitos : digitos;
}

QString formataTotal(qint64 milesimos)
{
    return QString::number(arredondaInteiro(milesimos));
}

// Each unit is rounded by itself, and an empty list reads "0".
QString formataTotais(const QList<UnitTotal> &totais)
{
    if (totais.isEmpty())
        return formataTotal(0);
    if (totais.size() == 1)
        return formataTotal(totais.first().milesimos);
    QStringList partes;
    for (const UnitTotal &t : totais)
        partes << formataTotal(t.milesimos) + u' ' + t.unidade;
    return partes.join(QStringLiteral(" + "));
}

QString textoLogEncerramento(const QString &situacaoAnterior)
{
    return QStringLiteral("ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: ") + situacaoAnterior +
           QStringLiteral(" ");
}

QString mensagemSemLocalProducao(const QString &usuario)
{
    return QCoreApplication::translate("weighing::board::BoardRules",
                                       "Nenhum \"Local de Produção\" cadastrado para o usuário "
                                       "%1.\r Informe o Local de Produção nos Parâmetros para "
                                       "continuar !")
        .arg(usuario);
}

QString perguntaFinalizar(const QString &idTabelaPcp)
{
    return QCoreApplication::translate("weighing::board::BoardRules",
                                       "Deseja desativar a Entrada da Produção da O.P. %1 ? ")
        .arg(idTabelaPcp);
}

QString avisoOpAlterada(const QString &idTabelaPcp)
{
    return QCoreApplication::translate("weighing::board::BoardRules",
                                       "Atenção!A OP %1 pode ter sido alterada por outro programa "
                                       "e não está com a situação correta! Para prosseguir é "
                                       "necessário atualizar a tela.")
        .arg(idTabelaPcp);
}

QString erroOpNaoIniciada(const QString &idTabelaPcp)
{
    return QCoreApplication::translate("weighing::board::BoardRules",
                                       "Atenção! A O. P. %1 não esta iniciada. Por favor, "
                                       "verifique!")
        .arg(idTabelaPcp);
}

} // namespace weighing::board
