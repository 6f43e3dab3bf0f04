#include "weighing/pallets/PalletShares.h"

namespace weighing::pallets {

namespace {

using Wide = __int128;

// numerador / divisor rounded to the nearest whole number, ties to even (divisor > 0).
qint64 arredondaPar(Wide numerador, Wide divisor)
{
    Wide quociente = numerador / divisor;
    Wide resto = numerador % divisor;
    if (resto < 0) {
        resto += divisor;
        quociente -= 1;
    }
    const Wide dobro = resto * 2;
    if (dobro > divisor || (dobro == divisor && (quociente % 2 != 0)))
        quociente += 1;
    return qint64(quociente);
}

// numerador / divisor rounded down (divisor > 0).
qint64 arredondaAbaixo(Wide numerador, Wide divisor)
{
    Wide quociente = numerador / divisor;
    if (numerador % divisor != 0 && numerador < 0)
        quociente -= 1;
    return qint64(quociente);
}

} // namespace

QList<qint64> partilhaPallet(const QList<qint64> &pesosCaixas, qint64 liquido)
{
    const int n = int(pesosCaixas.size());
    if (n == 0)
        return {};
    Wide total = 0;
    for (qint64 p : pesosCaixas)
        total += p;
    // A pallet whose boxes weigh nothing in stock cannot be shared by weight.
    QList<qint64> pesos = pesosCaixas;
    if (total <= 0) {
        pesos.fill(1);
        total = n;
    }

    QList<qint64> partes;
    partes.reserve(n);
    qint64 dadas = 0;
    for (int i = 0; i < n - 1; ++i) {
        const qint64 parte = arredondaPar(Wide(pesos[i]) * liquido, total);
        partes.append(parte);
        dadas += parte;
    }
    partes.append(liquido - dadas);
    // The last box's exact share is pesos[n-1] * liquido / total: its remainder must stay
    // within a gram of it.
    const Wide desvio = Wide(partes.last()) * total - Wide(pesos[n - 1]) * liquido;
    if (desvio > -total && desvio < total)
        return partes;

    partes.clear();
    Wide acumulado = 0;
    qint64 anterior = 0;
    for (int i = 0; i < n; ++i) {
        acumulado += pesos[i];
        const qint64 ate = i == n - 1 ? liquido : arredondaAbaixo(acumulado * liquido, total);
        partes.append(ate - anterior);
        anterior = ate;
    }
    return partes;
}

} // namespace weighing::pallets
