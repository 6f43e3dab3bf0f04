/*
 * Decides which tare counts for the trolley, hook rack, container and beam, and the message that
 * goes with it. The functions keep no state: current values come in as arguments and the result is
 * returned for the caller to apply. A tare registered for the product goes before the company's
 * parameter.
 */
#include "weighing/state/StationTares.h"

#include "db/Value.h"

namespace weighing::station {

ContainerTare taraRecipiente(qint64 pesoRecipiente, qint64 quantidadeVaras, qint64 taraVara)
{
    ContainerTare t;
    t.peso = pesoRecipiente;
    // A 1500 g container with 4 rods of 200 g gives 800 for the rods and 2300 in total.
    t.varas = quantidadeVaras * taraVara;
    t.total = t.peso + t.varas;
    return t;
}

QString textoTara(qint64 total)
{
    return QStringLiteral("-") + db::formatGrams(total);
}

qint64 taraDoProduto(qint64 taraProduto, bool taraFixa, qint64 taraParametro, qint64 atual)
{
    if (taraProduto > 0)
        return taraProduto;
    return taraFixa ? taraParametro : atual;
}

FixedTares tarasFixas(const std::optional<TareParameters> &parametros, qint64 carretilhaAtual,
                      qint64 gancheiraAtual)
{
    // Without a company row the current tares stay, not fixed and open to typing.
    FixedTares t{carretilhaAtual, gancheiraAtual, false, true};
    if (!parametros)
        return t;
    if (parametros->fixaDesossa) {
        t.carretilha = parametros->carretilha;
        t.gancheira = parametros->gancheira;
    }
    t.fixa = parametros->fixaDesossa;
    t.editaveis = !t.fixa;
    return t;
}

HookRackTare taraAoMarcarGancheira(qint64 taraProduto, bool taraFixa, bool peloBotao,
                                   qint64 taraParametro)
{
    if (taraProduto > 0)
        return {taraProduto, kMsgGancheiraProduto};
    // The company's tare is given only when the toggle came from the button; otherwise the rack
    // starts at 0 without a notice.
    if (taraFixa && peloBotao)
        return {taraParametro, kMsgGancheiraFixa};
    return {0, QString()};
}

QString recusaTaraNegativa(qint64 carretilha, qint64 gancheira)
{
    // When both tares are negative, only the trolley's message is returned.
    if (carretilha < 0)
        return kMsgCarretilhaNegativa;
    if (gancheira < 0)
        return kMsgGancheiraNegativa;
    return QString();
}

BeamTare marcarBalancim(const QString &codigoProduto, qint64 taraBalancimProduto)
{
    if (codigoProduto.trimmed().isEmpty())
        return {false, 0, kMsgInformeProduto};
    if (taraBalancimProduto <= 0)
        return {false, 0, kMsgSemTaraBalancim};
    return {true, taraBalancimProduto, QString()};
}

} // namespace weighing::station
