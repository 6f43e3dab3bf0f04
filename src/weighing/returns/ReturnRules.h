#pragma once
// What a return decides without the database: the padding of a typed box number, the weight a
// read box may still give back, and the texts the return screen shows.
#include <QString>
#include <QtGlobal>
#include <optional>

namespace weighing::returns {

// A return label's code is 16 characters long: a letter ("R" or "A") and the number.
inline constexpr int kTamanhoCodigoRetorno = 16;

// Whether a typed code is looked up in the barcode layouts before it is read: any code shorter
// than a return label, but the pallet prefix "PA" typed alone.
bool codigoDigitadoACompletar(const QString &codigo);

// A typed code filled up to 16 characters, unless a layout for codes of its length cuts a box
// number of exactly that length (digitosLayout: QTD_DIGITOS of that layout's "NUMERO_CAIXA"
// item; nullopt without one). "123" → "R" + 12 zeros + "123"; "A12" → "A" + 13 zeros + "12".
// Codes that need no padding (see codigoDigitadoACompletar) come back unchanged.
QString completaCodigoDigitado(const QString &codigo, std::optional<int> digitosLayout);

// The returns of one read box never give back more than the box brought into the order: all
// weights in grams, equality accepted.
inline bool retornoCabe(qint64 pesoEntrada, qint64 jaRetornado, qint64 liquido)
{
    return jaRetornado + liquido <= pesoEntrada;
}

// Texts of the return screen.
QString msgPesoRetornoExcedido(qint64 pesoEntrada, qint64 totalRetorno);
QString msgTaraNegativa(qint64 tara);
QString msgGravado(const QString &etiqueta, qint64 liquido);
QString msgTabelaInativa(qint64 idTabela, const QString &linha, const QString &dataProgramacao);

inline const char *const kMsgEtiquetaInvalida =
    QT_TRANSLATE_NOOP("Messages", "\rEtiqueta inválida, ou não Efetuada a Entrada na Desossa!");
inline const char *const kMsgOrdemNaoEncontrada =
    QT_TRANSLATE_NOOP("Messages", "\rNão foi encontrada a Ordem de Produção para a Etiqueta Lida!");
inline const char *const kMsgSemCodigoBarras =
    QT_TRANSLATE_NOOP("Messages", "É necessário informar o Código de Barras!");
inline const char *const kMsgSemProduto =
    QT_TRANSLATE_NOOP("Messages", "É necessário informar o Código do Produto!");
inline const char *const kMsgPesoZerado =
    QT_TRANSLATE_NOOP("Messages", "Peso Zerado(0)!\rPeso Inválido!!");
inline const char *const kMsgAbrirPesagem =
    QT_TRANSLATE_NOOP("Messages", "É Necessário abrir a pesagem! ");
inline const char *const kMsgSemPesagens =
    QT_TRANSLATE_NOOP("Messages", "ATENÇÃO! Não existe(m) pesagem(s) para esta operação.");
inline const char *const kMsgSemPermissaoSegundaVia = QT_TRANSLATE_NOOP(
    "Messages",
    "Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no "
    "cadastro de funcionário!");
inline const char *const kMsgProdutoNaoLocalizado =
    QT_TRANSLATE_NOOP("Messages", "Produto não Localizado!");
inline const char *const kMsgInformeProduto =
    QT_TRANSLATE_NOOP("Messages", "É Necessário Informar o Produto!");
inline const char *const kMsgErroPesagemGenerica =
    QT_TRANSLATE_NOOP("Messages", "Erro na Rotina de Pesagem Genérica. Erro:");

} // namespace weighing::returns
