/*
 * Keeps the texts in two forms. The constants carry the Portuguese source text, only marked for
 * translation under the context "Messages", so a lookup in that context is still needed where they
 * are shown. The functions fill in values and return text already translated at the time of the
 * call.
 */
#pragma once
// The operator's messages of pallet and grouped-lot reading and weighing.

#include <QCoreApplication>
#include <QString>

namespace weighing::pallets {

inline const QString kMsgPesoMaiorQueZero =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "O Peso deve ser maior que zero!"));
inline const QString kMsgGrupoMaisLeve = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!"));
inline const QString kMsgFalhaNovaPesagem =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Falha na geração da nova pesagem!"));
inline const QString kMsgPalletNaoEncontrado =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Pallet não Encontrado!"));
inline const QString kMsgSemEtiquetasNaOp = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages",
    "Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!"));
// The trailing blank belongs to the translation key: changing the text, even by a space, loses its
// existing translation.
inline const QString kMsgFormaEntradaPallet = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! "));
inline const QString kMsgIgnorarPesagemPallet = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a "
                "leitura de Pallet! "));
inline QString msgPalletSemCaixas(qint64 idPallet)
{
    // The number goes in after the lookup, since the key contains %1 itself; pallet 4711 then
    // gives "Pallet 4711" in the sentence.
    return QCoreApplication::translate("weighing::pallets::PalletMessages",
                                       "Não foi encontrado o Pallet %1, verifique se o mesmo foi "
                                       "desmontado!")
        .arg(idPallet);
}
inline QString msgProdutosForaDaFamilia(const QString &produtos, const QString &familia)
{
    // Both values are filled in one pass, so a %2 inside a product text stays as it is and is not
    // replaced by the family.
    return QCoreApplication::translate("weighing::pallets::PalletMessages",
                                       "O(s) Produto(s) %1 não pertence à Família %2")
        .arg(produtos, familia);
}

} // namespace weighing::pallets
