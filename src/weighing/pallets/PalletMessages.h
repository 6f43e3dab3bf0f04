#pragma once
// The operator's messages of pallet and grouped-lot reading and weighing.

#include <QString>

namespace weighing::pallets {

inline const QString kMsgPesoMaiorQueZero = QStringLiteral("O Peso deve ser maior que zero!");
inline const QString kMsgGrupoMaisLeve =
    QStringLiteral("O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!");
inline const QString kMsgFalhaNovaPesagem = QStringLiteral("Falha na geração da nova pesagem!");
inline const QString kMsgPalletNaoEncontrado = QStringLiteral("Pallet não Encontrado!");
inline const QString kMsgSemEtiquetasNaOp = QStringLiteral(
    "Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!");

} // namespace weighing::pallets
