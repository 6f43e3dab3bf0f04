/*
 * Builds the operator texts that carry values. Each function takes a translated pattern and fills
 * its numbered places, so a translation may put %1 and %2 in another order without a change here.
 * The Portuguese pattern is also the key the translation is found by: changing one letter of it
 * loses the translated text. Nothing is kept between calls and nothing is shown here; the caller
 * shows the result and chooses its font size. Dates go through textoData.
 */
#include "weighing/labelreading/LabelMessages.h"

#include <QCoreApplication>

namespace weighing::labelreading {

namespace {

const QChar kAspas = u'"';

// A code with a blank or a comma is quoted in the list of allowed origins.
QString codigoNaLista(const QString &codigo)
{
    // Without the quotes a comma inside a code would read as the separator msgProcedencia joins
    // with: A,B becomes "A,B" in quotes, while AB stays bare.
    return codigo.contains(u' ') || codigo.contains(u',') ? kAspas + codigo + kAspas : codigo;
}

} // namespace

QString textoData(const QDate &data)
{
    // An invalid date gives an empty string, so the message shows an empty place instead of
    // failing. 5 March 2024 gives 05/03/2024.
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString msgRastreioDivergente(qint64 idRastreioOrigem)
{
    // Only the label's trace is named; the order's own trace is not part of the text.
    return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                       "Operação não permitida! Rastreio da "
                                       "Ordem de Produção esta divergente do rastreio da "
                                       "etiqueta Lida ( %1 ) !")
        .arg(idRastreioOrigem);
}

QString msgDataAbateLida(const QDate &data)
{
    return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                       "Data de Abate lido(%1) diferente da "
                                       "Matéria-Prima Informada na OP!")
        .arg(textoData(data));
}

QString msgLoteAbateForaDaOp(const QString &numeroLote, const QString &sequencia,
                             qint64 idTabelaPcp)
{
    // One call with three strings fills the places in a single pass, so a lot number that happens
    // to contain %2 is not filled again, as it would be with chained calls. That overload takes
    // strings only, hence QString::number.
    return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                       "O Lote (%1) Sequência ( %2 ) deste "
                                       "Produto não está cadastrado na Matéria-Prima da OP "
                                       "%3! Verifique!")
        .arg(numeroLote, sequencia, QString::number(idTabelaPcp));
}

QString msgVariasOpsAtivas(const QStringList &descricoes)
{
    // The orders are joined with a comma and a carriage return, so two orders A and B fill %1 with
    // A, then the comma and the return, then B.
    return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                       "Operação não Permitida! Existem mais de "
                                       "uma OP Ativa para a Matéria-Prima %1")
        .arg(descricoes.join(QStringLiteral(",\r")));
}

QString msgProcedencia(const QString &sigla, const QStringList &permitidas)
{
    QStringList codigos;
    for (const QString &c : permitidas)
        codigos.append(codigoNaLista(c));
    // With no allowed origin a whole sentence takes the place of the list inside the parentheses.
    // Otherwise the codes AB and C D give (AB,"C D").
    const QString lista = codigos.isEmpty()
                              ? QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                                            "Nenhuma Procêdencia permitida "
                                                            "para essa Ordem de Produção! "
                                                            "Por favor, verifique.")
                              : codigos.join(u',');
    return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                       "Não é possível fazer a Entrada dessa MP, "
                                       "a procedência da mesma é \"%1\" e não está permitida "
                                       "para esta Ordem de Produção! Procedências permitidas: "
                                       "(%2)!")
        .arg(sigla, lista);
}

QString msgLeituraDesativada(qint64 idTabelaPcp)
{
    return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                       "Leitura de Etiqueta desativada na Ordem "
                                       "de Produção (%1) para esta Matéria-Prima!")
        .arg(idTabelaPcp);
}

QString msgValidadeVencida(const QDate &validade, bool pallet)
{
    // The outer parentheses make .arg work on whichever pattern was chosen. Without them it would
    // bind to the second branch alone, and the pallet text would keep a bare %1.
    return (pallet ? QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                                 "Operação não permitida! Produto "
                                                 "com data validade vencida (%1) dentro deste "
                                                 "Pallet! Verifique!")
                   : QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                                 "Operação não permitida! Produto "
                                                 "com data validade vencida (%1)! Verifique!"))
        .arg(textoData(validade));
}

QString msgAlmoxarifadoDevolucao(const QString &almoxarifado)
{
    // The carriage return in the pattern stands before a blank, and both are part of the
    // translation key.
    return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                       "Operação não Permitida! Etiqueta se "
                                       "Encontra no Almoxarifado Devolução: \"%1\".\r É "
                                       "Necessário Finalizar o Controle de Qualidade para "
                                       "Transferir esta Etiqueta para o Almoxarifado de Produção!")
        .arg(almoxarifado);
}

QString msgOutroProduto(const QString &codigo, const QString &descricao)
{
    // Both values go in with one call, so a percent sign and digit in the description stay as
    // text.
    return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                       "Etiqueta não pertence ao produto "
                                       "selecionado! Etiqueta do produto %1 - %2")
        .arg(codigo, descricao);
}

QString msgCaixaDaGancheira(const QString &idGancheira)
{
    return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                       "Operação não permitida.\r A Etiqueta lida "
                                       "pertence à Gancheira %1 !")
        .arg(idGancheira);
}

QString msgSifDiferente(const QString &sifLote, qint64 idOrdemProducao, qint64 idTabelaPcp,
                        const QString &sifOrdem)
{
    // Two of the four values are ids and easy to swap: %2 is idOrdemProducao and %3 is
    // idTabelaPcp.
    return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                       "Não é permitido gravar o SIF %1!\rO lote "
                                       "de Matéria-Prima %2, da Ordem de Produção %3 pertence ao "
                                       "SIF %4!")
        .arg(sifLote, QString::number(idOrdemProducao), QString::number(idTabelaPcp), sifOrdem);
}

QString msgRecepcaoFisica(qint64 recepcaoLote, qint64 recepcaoOrdem)
{
    // Zero means the lot has no reception, and the text then has one place only, filled with the
    // order's reception: lot 0 and order 12 give the last text with 12. Chained calls do no harm
    // here, since both values are numbers.
    if (recepcaoLote != 0)
        return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                           "Esta etiqueta possui entrada de Recepção "
                                           "Física (%1) e a "
                                           "matéria-prima Informada está com à ( %2) ")
            .arg(recepcaoLote)
            .arg(recepcaoOrdem);
    return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                       "Esta etiqueta não possui entrada de "
                                       "Recepção Física e a matéria-prima "
                                       "está com a Recepção ( %1) ")
        .arg(recepcaoOrdem);
}

QString msgSobraExigida(qint64 idTabelaPcp, const QString &codigo, const QString &descricao)
{
    // %2 and %3 touch each other, so code 10 and description BOI come out as 10BOI unless
    // descricao begins with its own separator.
    return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                       "Operação não permitida! Na OP %1 foi "
                                       "indicado que a Materia-Prima %2%3 precisa ser do tipo "
                                       "sobra de produção!")
        .arg(QString::number(idTabelaPcp), codigo, descricao);
}

QString msgSobraRecusada(qint64 idTabelaPcp, const QString &codigo, const QString &descricao)
{
    // Same arguments and same touching %2%3 as msgSobraExigida, for the opposite case.
    return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                       "Operação não permitida! A etiqueta lida é "
                                       "de sobra de produção e na OP %1 foi indicado que a "
                                       "Materia-Prima %2%3 deve ser de produção normal!")
        .arg(QString::number(idTabelaPcp), codigo, descricao);
}

QString msgOrigemInvalida(const QString &caractere)
{
    return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                       "Código de Barras com Origem (%1) Inválida!")
        .arg(caractere);
}

QString msgBandaInvalida(const QString &caractere)
{
    return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                       "Código de Barras com Banda (%1) Inválida!")
        .arg(caractere);
}

QString msgRegistroInvalido(const QString &texto)
{
    // Takes text because the part of the code shown here is not a usable number;
    // msgRegistroNaoEncontrado is for a number that matches no record.
    return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                       "Registro Abate(%1) Inválido!")
        .arg(texto);
}

QString msgRegistroNaoEncontrado(const QString &numero)
{
    return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                       "Registro Abate (%1) não encontrado!")
        .arg(numero);
}

QString msgOutroAbate(const QDate &dataRegistro, const QDate &dataOrdem)
{
    // An invalid date on either side leaves an empty pair of quotes.
    return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                       "Operação não permitida!\rEsta etiqueta "
                                       "pertence ao abate de \"%1\", diferente da data de abate "
                                       "informada no lote \"%2\"!")
        .arg(textoData(dataRegistro), textoData(dataOrdem));
}

QString msgGancheiraCompleta(int pecas)
{
    return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                       "Já foram lidas todas as %1 etiquetas "
                                       "informadas na Gancheira!\rPese o Produto ou aumente a "
                                       "quantidade de Peças da Gancheira.")
        .arg(pecas);
}

QString msgGancheiraDesmontada(const QString &data, const QString &usuario)
{
    // data arrives as finished text, unlike the QDate arguments elsewhere, so its format is the
    // caller's choice.
    return QCoreApplication::translate("weighing::labelreading::LabelMessages",
                                       "Etiqueta da Gancheira já foi desmontada em "
                                       "%1 pelo usuário %2! ")
        .arg(data, usuario);
}

} // namespace weighing::labelreading
