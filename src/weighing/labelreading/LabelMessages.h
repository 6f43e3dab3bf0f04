/*
 * Offers the operator texts in two forms: constants for fixed sentences and functions for
 * sentences that carry values. The constants hold the Portuguese source text, because
 * QT_TRANSLATE_NOOP only marks a text for extraction, here under the context Messages; the
 * functions translate when they are called, under a context of their own. Being inline, each
 * constant is one object shared by the files that include this header. LabelReader passes the font
 * size itself, next to the text.
 */
#pragma once
// What label reading tells the operator, word for word, with the font size of the large message
// box each text is shown at.

#include <QDate>
#include <QString>
#include <QStringList>

namespace weighing::labelreading {

// Entry and order routines
inline const QString kMsgProdutoSemEtiqueta = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "Operação não permitida! Produto não configurado para utilizar movimentação da "
                "produção com Etiqueta!"));
// preChecagens shows it when the lot's especieMovimento is DEV and liberado is 0.
inline const QString kMsgDevolucaoAberta = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages",
    "Operação não permitida! Esta etiqueta é de origem \"Devolução\" e a mesma encontra-se em "
    "aberto! É necessário concluir a Devolução para efetuar a saida desta etiqueta!"));
// For a lot whose idRastreioOrigem is 0; a lot with another trace than the order's gets
// msgRastreioDivergente.
inline const QString kMsgSemRastreio = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "Operação não permitida! Etiqueta lida não possui o Rastreio informado !"));
QString msgRastreioDivergente(qint64 idRastreioOrigem);
// Used twice by LabelReader, with size 20 before the dispatch and 27 inside it.
inline const QString kMsgNaoLocalizadaEstoque =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Etiqueta não localizada no estoque!"));
QString msgDataAbateLida(const QDate &data);
QString msgLoteAbateForaDaOp(const QString &numeroLote, const QString &sequencia,
                             qint64 idTabelaPcp);
QString msgVariasOpsAtivas(const QStringList &descricoes);
// permitidas may be empty; a sentence then stands where the list would be.
QString msgProcedencia(const QString &sigla, const QStringList &permitidas);

// Dispatch
QString msgLeituraDesativada(qint64 idTabelaPcp);
// Shown when a rack code is read in a mode other than Leitor.
inline const QString kMsgFormaEntradaGancheira = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de "
                "Gancheira! "));
// Shown when a grouped lot code is read in a mode other than LeitorBalanca.
inline const QString kMsgFormaEntradaLoteAgrupado = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de "
                "Produtos Agrupados por Lote! "));
// pallet only picks the wording, for a box found inside a pallet or one read alone; the expiry
// test is the caller's, in recusaVencimento.
QString msgValidadeVencida(const QDate &validade, bool pallet);
// The fallback of recusaBloqueio: the lot is marked as blocked, but bloqueioDoLote finds no open
// block to take a text from.
inline const QString kMsgBloqueioSemHistorico = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio "
                "Produção dentro deste Pallet! Verifique!"));
// The argument is the warehouse's description, taken from descricaoDevolucao of the settings.
QString msgAlmoxarifadoDevolucao(const QString &almoxarifado);
QString msgOutroProduto(const QString &codigo, const QString &descricao);
// Shown when no quarter product is found for a traceability code; the wording differs from
// kMsgEtiquetaInvalida by one capital letter, so they are separate texts to a translator.
inline const QString kMsgEtiquetaInvalidaQuarteio =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Etiqueta Inválida!"));

// Box validation
QString msgCaixaDaGancheira(const QString &idGancheira);
inline const QString kMsgCodigoInvalido =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Código de Barras Inválido!"));
inline const QString kMsgQuarteioSoLeitorBalanca = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "Essa etiqueta de quarteio só pode ser lida na opção Leitor/Balança!"));
QString msgSifDiferente(const QString &sifLote, qint64 idOrdemProducao, qint64 idTabelaPcp,
                        const QString &sifOrdem);
inline const QString kMsgEtiquetaInexistente =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Etiqueta Inexistente!"));
inline const QString kMsgJaLidaDesossa =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Etiqueta já lida na Desossa!"));
// A recepcaoLote of 0 selects the text for a lot without reception.
QString msgRecepcaoFisica(qint64 recepcaoLote, qint64 recepcaoOrdem);
inline const QString kMsgNaoLocalizadaSistema =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "A Etiqueta lida não foi localizada no sistema!"));
inline const QString kMsgPesoZero = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!"));
inline const QString kMsgSemOpAtiva = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages",
    "Este Produto não está cadastrado como Matéria-Prima em nenhuma das OP Ativas! Verifique!"));
// The order wants leftover production and the label is not; msgSobraRecusada covers the reverse.
QString msgSobraExigida(qint64 idTabelaPcp, const QString &codigo, const QString &descricao);
QString msgSobraRecusada(qint64 idTabelaPcp, const QString &codigo, const QString &descricao);
inline const QString kMsgPecasAcimaMaximo = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages",
    "Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a Quantidade Máxima "
    "Configurada nos Parâmetros da Produção."));
inline const QString kMsgInformeProduto =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "É necessário informar o produto!"));

// Traceability labels
inline const QString kMsgEtiquetaInvalida =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Etiqueta inválida!"));
inline const QString kMsgRastreabilidadeLeitorBalanca = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "Operação não permitida!\rPara ler etiqueta da Rastreabilidade é necessário "
                "informar a forma entrada \"Leitor e Balança\"!"));
QString msgOrigemInvalida(const QString &caractere);
QString msgBandaInvalida(const QString &caractere);
inline const QString kMsgPecaJaLida =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "A Etiqueta já foi lida!"));
// Takes the unreadable text itself, while msgRegistroNaoEncontrado takes the number searched for.
QString msgRegistroInvalido(const QString &texto);
inline const QString kMsgEtiquetaJaLida =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Etiqueta já Lida!"));
QString msgRegistroNaoEncontrado(const QString &numero);
inline const QString kMsgSemPesagemCarcaca = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "Não foi encontrada a pesagem da carcaça para esta etiqueta lida!"));
QString msgOutroAbate(const QDate &dataRegistro, const QDate &dataOrdem);
QString msgGancheiraCompleta(int pecas);
inline const QString kMsgSemQuarteio = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "Operação não permitida!\rNão foi gerado Quarteio para esta Etiqueta!"));

// Hook racks
inline const QString kMsgGancheiraNaoEncontrada = QStringLiteral(
    QT_TRANSLATE_NOOP("Messages", "A Etiqueta de Gancheira não Encontrada no Sistema! "));
// data is text already formatted by the caller.
QString msgGancheiraDesmontada(const QString &data, const QString &usuario);
inline const QString kMsgProcessoCancelado = QStringLiteral(
    QT_TRANSLATE_NOOP("Messages", "Problemas ao confirmar processo. Processo cancelado!"));

// btnOp
inline const QString kMsgInformeProdutoLotes =
    QStringLiteral(QT_TRANSLATE_NOOP("Messages", "Atenção! É necessário informar o produto. "));

// "dd/mm/yyyy"
QString textoData(const QDate &data);

} // namespace weighing::labelreading
