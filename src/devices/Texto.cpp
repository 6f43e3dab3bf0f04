/*
 * Text helpers for fixed-position scale frames. A caller cuts a field out with copiar, may check
 * it against somenteDigitos, and hands it to decimalParaGramas, which works in integers throughout
 * so that no binary fraction disturbs the grams. The functions share no state.
 */
#include "devices/Texto.h"

namespace devices {
namespace {

constexpr qint64 kLimiteGramas = Q_INT64_C(1000000000000); // a billion kilograms

bool isBlank(QChar c)
{
    // Control characters such as tab, CR and LF count as blanks too.
    return c.unicode() <= ' ';
}

} // namespace

QString somenteDigitos(const QString &texto)
{
    QString digitos;
    digitos.reserve(texto.size());
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9')
            digitos += c;
    return digitos;
}

QString substituirCaractere(const QString &texto, QChar caractere, QChar substituto)
{
    QString resultado = texto;
    resultado.replace(caractere, substituto);
    return resultado;
}

QVariant valorOuAlternativo(const QVariant &valor, const QVariant &alternativo)
{
    return valor.isNull() ? alternativo : valor;
}

QString copiar(const QString &texto, int posicao, int quantidade)
{
    // The count is not shortened when the position is raised: position 0 with count 2 on "ABC"
    // gives "AB".
    if (posicao < 1)
        posicao = 1;
    if (quantidade <= 0 || posicao > texto.size())
        return {};
    return texto.mid(posicao - 1, quantidade);
}

bool decimalParaGramas(QStringView texto, int casasDecimais, qint64 *gramas)
{
    qsizetype i = 0, fim = texto.size();
    while (i < fim && isBlank(texto[i]))
        ++i;
    while (fim > i && isBlank(texto[fim - 1]))
        --fim;
    bool negativo = false;
    if (i < fim && (texto[i] == u'+' || texto[i] == u'-'))
        negativo = texto[i++] == u'-';

    // The significant digits as an integer and the power of ten that scales them to kilograms.
    QString digitos;
    // Each digit after the point raises the scale further: "12.5" with casasDecimais 1 becomes
    // digits 125 and escala 2, so 1250 grams.
    int escala = casasDecimais; // value = digitos / 10^escala
    bool temDigito = false, temPonto = false;
    for (; i < fim; ++i) {
        const QChar c = texto[i];
        if (c >= u'0' && c <= u'9') {
            temDigito = true;
            // Leading zeros are dropped so they do not use up the 18-digit limit; temDigito still
            // records them, so "000" is a valid zero.
            if (!(digitos.isEmpty() && c == u'0'))
                digitos += c;
            if (temPonto)
                ++escala;
        } else if (c == u'.' && !temPonto) {
            temPonto = true;
        } else {
            break;
        }
    }
    if (!temDigito)
        return false;
    if (i < fim) {
        if (texto[i] != u'e' && texto[i] != u'E')
            return false;
        ++i;
        bool expNegativo = false;
        if (i < fim && (texto[i] == u'+' || texto[i] == u'-'))
            expNegativo = texto[i++] == u'-';
        if (i >= fim)
            return false;
        int expoente = 0;
        for (; i < fim; ++i) {
            if (texto[i] < u'0' || texto[i] > u'9')
                return false;
            // Capped at 1000 so that a long run of exponent digits cannot overflow the int.
            expoente = qMin(expoente * 10 + (texto[i].unicode() - '0'), 1000);
        }
        escala += expNegativo ? expoente : -expoente;
    }

    // grams = digitos * 10^(3 - escala), rounded half away from zero.
    const int deslocamento = 3 - escala;
    // Any 18-digit number fits in qint64, so toLongLong cannot fail below.
    if (digitos.size() > 18)
        return false;
    qint64 valor = digitos.isEmpty() ? 0 : digitos.toLongLong();
    if (deslocamento >= 0) {
        for (int k = 0; k < deslocamento && valor != 0; ++k) {
            // Checked before multiplying, which keeps the product at 10^13 or less, well inside
            // qint64.
            if (valor > kLimiteGramas)
                return false;
            valor *= 10;
        }
    } else if (-deslocamento > 18) {
        // Fewer than 19 digits divided by 10^19 or more is under half a gram, and that divisor
        // would not fit in qint64.
        valor = 0;
    } else {
        qint64 divisor = 1;
        for (int k = 0; k < -deslocamento; ++k)
            divisor *= 10;
        const qint64 resto = valor % divisor;
        // The sign is still set aside, so halves move away from zero: "-1.2345" gives 12345 / 10 =
        // 1234 rest 5, hence -1235.
        valor = valor / divisor + (resto * 2 >= divisor ? 1 : 0);
    }
    if (valor > kLimiteGramas)
        return false;
    *gramas = negativo ? -valor : valor;
    return true;
}

} // namespace devices
