/*
 * Works out the figures and texts of one weighing confirmation from plain arguments; apart from
 * the lock timeout, which is read from the module settings, results depend only on what is passed
 * in and nothing is kept between calls. The piece count comes first: it drives the split of weight
 * and tare, the limit check and the exhausted-pieces test. Weights stay in whole grams throughout,
 * so rounding happens only in the integer divisions here and in the warning text. The remaining
 * functions choose which lot, address, label or date is recorded, with 0 or an empty text standing
 * for nothing.
 */
#include "weighing/confirmation/ConfirmationValues.h"

#include "db/Value.h"
#include "shared/ModuleSettings.h"
#include "weighing/state/StationEntryModes.h"

#include <QCoreApplication>
#include <cmath>

namespace weighing::station {

int lockTimeoutConfirmacaoMs()
{
    // Missing, empty or non-numeric text leaves this false and selects the default. A parsed 0 or
    // negative number is returned unchanged, because it has its own meaning for the caller.
    bool numero = false;
    const int valor = shared::moduleSetting(QStringLiteral("confirmacao_lock_timeout_ms"))
                          .toString()
                          .trimmed()
                          .toInt(&numero);
    return numero ? valor : kLockTimeoutConfirmacaoPadraoMs;
}

namespace {

// a ÷ b rounded half away from zero, for b > 0.
qint64 divideArredondando(qint64 a, qint64 b)
{
    // Division truncates toward zero and the remainder takes the sign of a. For -15 / 10, q is -1
    // and r is -5, so the result steps to -2. The direction comes from a because q loses the sign
    // when it is 0: -5 / 10 must give -1.
    const qint64 q = a / b, r = a % b;
    if (2 * std::llabs(r) >= b)
        return a < 0 ? q - 1 : q + 1;
    return q;
}

} // namespace

QString msgLoteConsumido(const QString &numeroCaixa)
{
    return QCoreApplication::translate(
               "weighing::station::ConfirmationValues",
               "Este lote de matéria-prima já foi consumido por outra pesagem! "
               "Caixa: %1")
        .arg(numeroCaixa);
}

QString msgProdutoNaoRecepcionado(qint64 idOrdemProducao, qint64 idTabelaPcp,
                                  const QString &recepcoes)
{
    // The free text goes in last, so a percent sequence inside it can't be taken for a marker by a
    // later arg call.
    return QCoreApplication::translate(
               "weighing::station::ConfirmationValues",
               "Produto não permitido!\rO lote de matéria prima %1 da Ordem de "
               "Produção %2 está relacionado à recepção [%3] e este produto não foi "
               "recepcionado!")
        .arg(idOrdemProducao)
        .arg(idTabelaPcp)
        .arg(recepcoes);
}

QString msgProdutoForaDaFamilia(const QString &codigoProduto, const QString &descricaoFamilia)
{
    return QCoreApplication::translate("weighing::station::ConfirmationValues",
                                       "O Produto %1 não pertence à Família %2")
        .arg(codigoProduto, descricaoFamilia);
}

QString msgProdutoForaDaFamiliaLote(const QString &descricaoFamilia)
{
    return QCoreApplication::translate("weighing::station::ConfirmationValues",
                                       "Produto não permitido porque não pertence à Família %1!")
        .arg(descricaoFamilia);
}

QString msgProdutoForaDaFamiliaRendimento(const QString &codigoProduto,
                                          const QString &descricaoProduto, int tipoPeca)
{
    // Holds the untranslated key; the macro only marks it for extraction, and the lookup happens
    // below under the same context. Every type other than 1 and 3 falls to the last text.
    const char *familia =
        tipoPeca == 1   ? QT_TRANSLATE_NOOP("weighing::station::ConfirmationValues", "do Traseiro")
        : tipoPeca == 3 ? QT_TRANSLATE_NOOP("weighing::station::ConfirmationValues", "do Dianteiro")
                        : QT_TRANSLATE_NOOP("weighing::station::ConfirmationValues", "da PA");
    return QCoreApplication::translate(
               "weighing::station::ConfirmationValues",
               "O produto %1 - %2 não pertence a família %3!. Verifique nos "
               "Parâmetros de Rendimento!!")
        .arg(codigoProduto, descricaoProduto,
             QCoreApplication::translate("weighing::station::ConfirmationValues", familia));
}

QString msgLoteEspecieNaoPermitida(qint64 idEspecie)
{
    return QCoreApplication::translate(
               "weighing::station::ConfirmationValues",
               "Lote Informado não permitido para o usuário ou Espécie de Gado "
               "código %1. Checar Cadastro de permissões do Lote e Espécies de "
               "Gado!!!")
        .arg(idEspecie);
}

int quantidadePecas(bool gancheiraMarcada, int spinGancheira, int formaEntrada,
                    bool quantidadeManualVisivel, double quantidadeManual)
{
    // The rack counter wins over the entry mode and is returned unchecked, without the manual
    // maximum.
    if (gancheiraMarcada)
        return spinGancheira;
    if (formaEntrada == Manual && quantidadeManualVisivel) {
        const double inteira = std::trunc(quantidadeManual);
        // Written as a negated comparison because every comparison with NaN is false. It also
        // keeps huge values away from the int cast. The fraction is already gone, so 999.9 passes
        // as 999 while 1000 gives 0.
        if (!(inteira <= kMaximoPecasManual)) // also NaN
            return 0;
        return inteira <= 0 ? 1 : int(inteira);
    }
    return 1;
}

qint64 pesoDaPeca(qint64 pesoGravar, int pecas)
{
    if (pecas <= 1)
        return pesoGravar;
    // For 5 g over 2 pieces, q is 2 and the tie stays at 2; for 7 g, q is 3 and odd, so it becomes
    // 4. The step follows the sign of the weight, so -7 g gives -4.
    const qint64 q = pesoGravar / pecas, r = pesoGravar % pecas;
    const qint64 dobro = 2 * std::llabs(r);
    const qint64 passo = pesoGravar < 0 ? -1 : 1;
    if (dobro > pecas || (dobro == pecas && (q % 2) != 0)) // half to even
        return q + passo;
    return q;
}

QList<qint64> pesosDasPecas(qint64 pesoGravar, int pecas)
{
    // At least one entry must exist, since last() below is invalid on an empty list.
    pecas = std::max(pecas, 1);
    const qint64 peca = pesoDaPeca(pesoGravar, pecas);
    QList<qint64> pesos(pecas, peca);
    // 1000 g over 3 pieces gives 333, 333, 334, and 2000 g gives 667, 667, 666: the last piece
    // absorbs the whole rounding difference.
    pesos.last() = pesoGravar - peca * (pecas - 1);
    return pesos;
}

WeightLimits limitesPeso(qint64 pesoMedio, qint64 limiteMinimoMilesimos,
                         qint64 limiteMaximoMilesimos)
{
    // percent in thousandths: grams × pct / 100 = grams × milésimos / 100000
    WeightLimits l;
    l.medio = pesoMedio;
    // Multiplying before dividing keeps the fraction until the single rounding. With an average of
    // 10000 g, a minimum of 80000 (80%) gives 8000 g and a maximum of 10000 (10%) gives 11000 g.
    l.minimo = divideArredondando(pesoMedio * limiteMinimoMilesimos, 100000);
    l.maximo = pesoMedio + divideArredondando(pesoMedio * limiteMaximoMilesimos, 100000);
    return l;
}

QString formatoPesoAviso(qint64 gramas)
{
    // Grams become hundredths of a kilogram: 1234565 g gives 123457, shown as 1,234.57. The sign
    // is printed separately, since -50 g has an integer part of 0 and would otherwise lose its
    // minus.
    const qint64 centesimos = divideArredondando(gramas, 10);
    const qint64 absoluto = std::llabs(centesimos);
    QString inteiro = QString::number(absoluto / 100);
    // Working from the right keeps the positions still to visit valid after each insertion, and
    // stopping above 0 avoids a leading comma on three digits.
    for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
        inteiro.insert(i, u',');
    return QStringLiteral("%1%2.%3")
        .arg(centesimos < 0 ? QStringLiteral("-") : QString(), inteiro)
        .arg(absoluto % 100, 2, 10, QChar(u'0'));
}

QString pesoDecimal(qint64 gramas)
{
    QString texto = db::formatGrams(gramas);
    // Zeros go first, then the bare point: 16.000 becomes 16. and then 16. The point stops the
    // loop from eating zeros of the integer part.
    while (texto.endsWith(u'0'))
        texto.chop(1);
    if (texto.endsWith(u'.'))
        texto.chop(1);
    return texto;
}

QString mensagemPesagem(qint64 idPesagem, qint64 numeroCarcaca, qint64 pesoPeca)
{
    return QStringLiteral(" ID_PESAGEM: %1 NÚMERO: %2 PESO: %3 ")
        .arg(idPesagem)
        .arg(numeroCarcaca)
        .arg(pesoDecimal(pesoPeca));
}

WeightCheck checarLimitesPeso(int formaEntrada, bool gancheiraMarcada, int pecas, qint64 pesoPeca,
                              const WeightLimits &limites, qint64 idPesagem, qint64 numeroCarcaca)
{
    WeightCheck c;
    // The default result permits recording with empty texts, so each early return here means
    // acceptance.
    if (formaEntrada == Manual || formaEntrada == Leitor)
        return c;
    if (gancheiraMarcada && pecas != 1)
        return c;
    if (pesoPeca > limites.maximo)
        c.aviso = QCoreApplication::translate("weighing::station::ConfirmationValues",
                                              "Peso Inválido !!! %1 acima do peso máximo %2")
                      .arg(formatoPesoAviso(pesoPeca), formatoPesoAviso(limites.maximo));
    else if (pesoPeca < limites.minimo)
        c.aviso = QCoreApplication::translate("weighing::station::ConfirmationValues",
                                              "Peso Inválido !!! %1 abaixo do peso mínimo %2")
                      .arg(formatoPesoAviso(pesoPeca), formatoPesoAviso(limites.minimo));
    else
        return c;
    c.permiteGravar = false; // the warning offers no release: the weight is never recorded
    c.mensagem =
        QStringLiteral("PESO INVÁLIDO -") + mensagemPesagem(idPesagem, numeroCarcaca, pesoPeca);
    return c;
}

bool pecasEsgotadas(const QString &origemOrdem, double qtdeRestanteProduto, double restantes,
                    int pecas, int exigeMateriaPrimaOP, int versaoControleEstoque)
{
    // With 2 pieces remaining, confirming 3 counts as exhausted but confirming 2 does not.
    const bool esgotou =
        origemOrdem != QLatin1String("I") ? qtdeRestanteProduto < pecas : restantes <= 0;
    return esgotou && (exigeMateriaPrimaOP == 1 || versaoControleEstoque == 2);
}

QDateTime dataMovimento(const QDateTime &servidor, int utilizaRendimento,
                        const QString &horaInicioDia, const QString &horaTransacao)
{
    // Comparing texts orders times correctly only while both are zero-padded: 05:30 sorts before
    // 06:00, but 5:30 would not. A time equal to the day start belongs to the new day.
    if (utilizaRendimento == 1 && !horaInicioDia.isEmpty() && horaTransacao < horaInicioDia)
        return servidor.addDays(-1);
    return servidor;
}

qint64 idLoteEntradaGravado(int formaEntrada, qint64 idLoteLido, qint64 idLoteQuarteioAchado,
                            qint64 idLoteQuarteioNovo)
{
    const qint64 lote = idLoteLido != 0 ? idLoteLido : idLoteQuarteioAchado;
    // With no lot read, 7 found and 9 newly created, reader modes record 7 and the others 9.
    // Outside reader modes a new lot displaces even one that was read.
    if (modoComLeitor(formaEntrada) && lote != 0)
        return lote;
    return idLoteQuarteioNovo != 0 ? idLoteQuarteioNovo : lote;
}

qint64 idEnderecoGravado(int formaEntrada, qint64 enderecoEscolhido, qint64 enderecoLido,
                         bool produtoQuarteioAutomatico, qint64 enderecoLinha)
{
    // Tested first, so the line's address applies even when a label address was read or when the
    // line has none (0).
    if (produtoQuarteioAutomatico)
        return enderecoLinha;
    if (modoComLeitor(formaEntrada) && enderecoLido != 0)
        return enderecoLido;
    return enderecoEscolhido;
}

qint64 idRegistroAbateGravado(int formaEntrada, qint64 idRegistroAbate)
{
    return modoComLeitor(formaEntrada) ? idRegistroAbate : 0;
}

QString etiquetaGravada(int formaEntrada, const QString &campoEtiqueta)
{
    return modoComLeitor(formaEntrada) ? campoEtiqueta : QString();
}

int bandaGravada(int banda)
{
    return banda == 1 || banda == 2 ? banda : 0;
}

QList<qint64> tarasGancheiraDasPecas(qint64 taraGancheira, int pecas)
{
    return pesosDasPecas(taraGancheira, pecas);
}

} // namespace weighing::station
