#pragma once
// The station's tare arithmetic in grams: the total tare, the container tare, the tare and net
// displays, the product and fixed tares, and the guards against negative tares.

#include <QString>
#include <optional>

namespace weighing::station {

// Tares of the current weighing, in grams.
struct Tares
{
    qint64 carretilha = 0;
    qint64 gancheira = 0;
    qint64 recipienteTotal = 0; // vTaraTotalRecipiente: container weight + rods
    qint64 balancim = 0;
};

inline qint64 taraTotal(const Tares &t)
{
    return t.carretilha + t.gancheira + t.recipienteTotal + t.balancim;
}

// The container tare: the rods (vTaraTotalVara) and the container with its rods.
struct ContainerTare
{
    qint64 peso = 0;  // "Recipiente"
    qint64 varas = 0; // "Vara": rods × tare of one rod
    qint64 total = 0; // "Total Tara"
};
ContainerTare taraRecipiente(qint64 pesoRecipiente, qint64 quantidadeVaras, qint64 taraVara);

// The tare display: "-" followed by the total tare ("-3.300").
QString textoTara(qint64 total);
// The net weight: gross − total tare (may be negative while the scale is empty).
inline qint64 pesoLiquido(qint64 bruto, qint64 total)
{
    return bruto - total;
}

// A product's trolley or hook-rack tare on product entry: the product's own when above 0,
// else the company's parameter when the tares are fixed, else the field keeps its value.
qint64 taraDoProduto(qint64 taraProduto, bool taraFixa, qint64 taraParametro, qint64 atual);

// The company's fixed tares (CarregarTarasFixas).
struct FixedTares
{
    qint64 carretilha = 0;
    qint64 gancheira = 0;
    bool fixa = false;     // tara_fixa
    bool editaveis = true; // the two fields may be typed in
};
// parametros: TARA_FIXA_DESOSSA = 1, TARA_CARRETILHA, TARA_GANCHEIRA of the company's row,
// absent when the company has no row. The fields keep their values unless the tares are fixed.
struct TareParameters
{
    bool fixaDesossa = false;
    qint64 carretilha = 0;
    qint64 gancheira = 0;
};
FixedTares tarasFixas(const std::optional<TareParameters> &parametros, qint64 carretilhaAtual,
                      qint64 gancheiraAtual);

// The hook-rack toggle (F8) when it checks the box: the hook-rack tare and its notice.
struct HookRackTare
{
    qint64 tara = 0;
    QString aviso; // information box, empty for none
};
HookRackTare taraAoMarcarGancheira(qint64 taraProduto, bool taraFixa, bool peloBotao,
                                   qint64 taraParametro);

inline const QString kMsgGancheiraNegativa = QStringLiteral(
    QT_TRANSLATE_NOOP("Messages", "Valor da tara gancheira não pode ser menor que zero!"));
inline const QString kMsgCarretilhaNegativa = QStringLiteral(
    QT_TRANSLATE_NOOP("Messages", "Valor da tara carretilha não pode ser menor que zero!"));
inline const QString kMsgGancheiraProduto = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo "
                "com o produto informado!"));
inline const QString kMsgGancheiraFixa = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "A tara da Gancheira foi fixada nos parâmetros com o valor atual!"));
inline const QString kMsgCarretilhaFixa = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "A tara da Carretilha foi fixada nos parâmetros com o valor atual!"));
inline const QString kMsgInformeProduto =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "É Necessário informar o produto!"));
inline const QString kMsgSemTaraBalancim =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Produto não possui tara balancim cadastrada!"));

// The refusal of a negative trolley or hook-rack tare (field exit and confirmation); empty
// when both are 0 or more.
QString recusaTaraNegativa(qint64 carretilha, qint64 gancheira);

// Checking the beam box: the beam tare, or the refusal that leaves the box unchecked.
struct BeamTare
{
    bool marcado = false;
    qint64 tara = 0;
    QString recusa;
};
BeamTare marcarBalancim(const QString &codigoProduto, qint64 taraBalancimProduto);

} // namespace weighing::station
