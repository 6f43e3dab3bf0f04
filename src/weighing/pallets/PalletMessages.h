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
inline const QString kMsgFormaEntradaPallet =
    QStringLiteral("É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! ");
inline const QString kMsgIgnorarPesagemPallet =
    QStringLiteral("É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a "
                   "leitura de Pallet! ");
inline QString msgPalletSemCaixas(qint64 idPallet)
{
    return QStringLiteral("Não foi encontrado o Pallet ") + QString::number(idPallet) +
           QStringLiteral(", verifique se o mesmo foi desmontado!");
}
inline QString msgProdutosForaDaFamilia(const QString &produtos, const QString &familia)
{
    return QStringLiteral("O(s) Produto(s) ") + produtos +
           QStringLiteral(" não pertence à Família ") + familia;
}

} // namespace weighing::pallets
