/*
 * Pads typed box codes to the length of a return label and builds the return screen's messages,
 * without touching the database. Weights come in as grams and are shown in kilograms.
 */
#include "weighing/returns/ReturnRules.h"

#include <QCoreApplication>
#include <QLocale>

namespace weighing::returns {

namespace {

// The return screen's texts with values, translated whole (their values as arguments).
QString traduz(const char *texto)
{
    // The context must equal the one given to QT_TRANSLATE_NOOP below; otherwise the lookup misses
    // and the source text is shown.
    return QCoreApplication::translate("weighing::returns::ReturnRules", texto);
}

QString kg(qint64 gramas, int decimais)
{
    // QString::number ignores the locale: 12500 grams give "12.500" with three decimals and
    // "12.50" with two.
    return QString::number(double(gramas) / 1000.0, 'f', decimais);
}

} // namespace

bool codigoDigitadoACompletar(const QString &codigo)
{
    return !codigo.isEmpty() && codigo != u"PA" && codigo.size() < kTamanhoCodigoRetorno;
}

QString completaCodigoDigitado(const QString &codigo, std::optional<int> digitosLayout)
{
    if (!codigoDigitadoACompletar(codigo))
        return codigo;
    const int tamanho = int(codigo.size());
    // A layout that cuts a box number of this very length means the typed code is already
    // complete, so padding would change it into another number.
    if (digitosLayout && *digitosLayout == tamanho)
        return codigo;
    const int qtdDig = kTamanhoCodigoRetorno - tamanho;
    const QChar letra = codigo.front();
    // A typed letter already counts in tamanho, so the zeros go between it and the digits. Without
    // one, a missing place is spent on the "R": "R4567" and "4567" both become "R", 11 zeros and
    // "4567".
    if (letra == u'R' || letra == u'A')
        return QString(letra) + QString(qtdDig, u'0') + codigo.mid(1);
    return QStringLiteral("R") + QString(qtdDig - 1, u'0') + codigo;
}

QString msgPesoRetornoExcedido(qint64 pesoEntrada, qint64 totalRetorno)
{
    return traduz(QT_TRANSLATE_NOOP("weighing::returns::ReturnRules",
                                    "Atenção! O Peso da Etiqueta Lida: %1 é Menor que o Peso de "
                                    "Retorno: %2 ! "))
        .arg(kg(pesoEntrada, 3), kg(totalRetorno, 3));
}

QString msgTaraNegativa(qint64 tara)
{
    // Thousands grouped, two decimals, "." for decimals as every weight of the station.
    return traduz(QT_TRANSLATE_NOOP("weighing::returns::ReturnRules",
                                    "Valor Tara (%1) não pode ser menor que zero!"))
        .arg(QLocale(QLocale::English).toString(double(tara) / 1000.0, 'f', 2));
}

QString msgGravado(const QString &etiqueta, qint64 liquido)
{
    return traduz(QT_TRANSLATE_NOOP("weighing::returns::ReturnRules",
                                    "Etiqueta : %1. Peso Liquido: %2, Gravada com Sucesso"))
        .arg(etiqueta, kg(liquido, 2));
}

QString msgTabelaInativa(qint64 idTabela, const QString &linha, const QString &dataProgramacao)
{
    // The number fills %1 first; the two texts then go in together, so a "%3" inside a line's
    // description is not taken for a placeholder.
    return traduz(QT_TRANSLATE_NOOP("weighing::returns::ReturnRules",
                                    "Atenção! \rA Ordem de Produção %1 Linha: %2 Data: %3\r , "
                                    "não esta ativa no Controle de Produção!"))
        .arg(idTabela)
        .arg(linha, dataProgramacao);
}

} // namespace weighing::returns
