#include "weighing/labelreading/LabelMessages.h"

namespace weighing::labelreading {

namespace {

const QChar kAspas = u'"';

// A code with a blank or a comma is quoted in the list of allowed origins.
QString codigoNaLista(const QString &codigo)
{
    return codigo.contains(u' ') || codigo.contains(u',') ? kAspas + codigo + kAspas : codigo;
}

} // namespace

QString textoData(const QDate &data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString msgRastreioDivergente(qint64 idRastreioOrigem)
{
    return QStringLiteral("Operação não permitida! Rastreio da Ordem de Produção esta divergente "
                          "do rastreio da etiqueta Lida ( %1 ) !")
        .arg(idRastreioOrigem);
}

QString msgDataAbateLida(const QDate &data)
{
    return QStringLiteral("Data de Abate lido(") + textoData(data) +
           QStringLiteral(") diferente da Matéria-Prima Informada na OP!");
}

QString msgLoteAbateForaDaOp(const QString &numeroLote, const QString &sequencia,
                             qint64 idTabelaPcp)
{
    return QStringLiteral("O Lote (") + numeroLote + QStringLiteral(") Sequência ( ") + sequencia +
           QStringLiteral(" ) deste Produto não está cadastrado na Matéria-Prima da OP ") +
           QString::number(idTabelaPcp) + QStringLiteral("! Verifique!");
}

QString msgVariasOpsAtivas(const QStringList &descricoes)
{
    return QStringLiteral(
               "Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima ") +
           descricoes.join(QStringLiteral(",\r"));
}

QString msgProcedencia(const QString &sigla, const QStringList &permitidas)
{
    QStringList codigos;
    for (const QString &c : permitidas)
        codigos.append(codigoNaLista(c));
    const QString lista = codigos.isEmpty()
                              ? QStringLiteral("Nenhuma Procêdencia permitida para essa Ordem de "
                                               "Produção! Por favor, verifique.")
                              : codigos.join(u',');
    return QStringLiteral("Não é possível fazer a Entrada dessa MP, a procedência da mesma é ") +
           kAspas + sigla + kAspas +
           QStringLiteral(" e não está permitida para esta Ordem de Produção! ") +
           QStringLiteral("Procedências permitidas: (") + lista + QStringLiteral(")!");
}

QString msgLeituraDesativada(qint64 idTabelaPcp)
{
    return QStringLiteral("Leitura de Etiqueta desativada na Ordem de Produção (%1) para esta "
                          "Matéria-Prima!")
        .arg(idTabelaPcp);
}

QString msgValidadeVencida(const QDate &validade, bool pallet)
{
    return QStringLiteral("Operação não permitida! Produto com data validade vencida (") +
           textoData(validade) +
           (pallet ? QStringLiteral(") dentro deste Pallet! Verifique!")
                   : QStringLiteral(")! Verifique!"));
}

QString msgAlmoxarifadoDevolucao(const QString &almoxarifado)
{
    return QStringLiteral("Operação não Permitida! Etiqueta se Encontra no Almoxarifado "
                          "Devolução: ") +
           kAspas + almoxarifado + kAspas + u'.' + u'\r' +
           QStringLiteral(" É Necessário Finalizar o Controle de Qualidade para Transferir esta "
                          "Etiqueta para o Almoxarifado de Produção!");
}

QString msgOutroProduto(const QString &codigo, const QString &descricao)
{
    return QStringLiteral("Etiqueta não pertence ao produto selecionado! Etiqueta do produto ") +
           codigo + QStringLiteral(" - ") + descricao;
}

QString msgCaixaDaGancheira(const QString &idGancheira)
{
    return QStringLiteral("Operação não permitida.") + u'\r' +
           QStringLiteral(" A Etiqueta lida pertence à Gancheira ") + idGancheira +
           QStringLiteral(" !");
}

QString msgSifDiferente(const QString &sifLote, qint64 idOrdemProducao, qint64 idTabelaPcp,
                        const QString &sifOrdem)
{
    return QStringLiteral("Não é permitido gravar o SIF ") + sifLote + u'!' + u'\r' +
           QStringLiteral("O lote de Matéria-Prima ") + QString::number(idOrdemProducao) +
           QStringLiteral(", da Ordem de Produção ") + QString::number(idTabelaPcp) +
           QStringLiteral(" pertence ao SIF ") + sifOrdem + u'!';
}

QString msgRecepcaoFisica(qint64 recepcaoLote, qint64 recepcaoOrdem)
{
    if (recepcaoLote != 0)
        return QStringLiteral("Esta etiqueta possui entrada de Recepção Física (%1) e a "
                              "matéria-prima Informada está com à ( %2) ")
            .arg(recepcaoLote)
            .arg(recepcaoOrdem);
    return QStringLiteral("Esta etiqueta não possui entrada de Recepção Física e a matéria-prima "
                          "está com a Recepção ( %1) ")
        .arg(recepcaoOrdem);
}

QString msgSobraExigida(qint64 idTabelaPcp, const QString &codigo, const QString &descricao)
{
    return QStringLiteral("Operação não permitida! Na OP ") + QString::number(idTabelaPcp) +
           QStringLiteral(" foi indicado que a Materia-Prima ") + codigo + descricao +
           QStringLiteral(" precisa ser do tipo sobra de produção!");
}

QString msgSobraRecusada(qint64 idTabelaPcp, const QString &codigo, const QString &descricao)
{
    return QStringLiteral(
               "Operação não permitida! A etiqueta lida é de sobra de produção e na OP ") +
           QString::number(idTabelaPcp) + QStringLiteral(" foi indicado que a Materia-Prima ") +
           codigo + descricao + QStringLiteral(" deve ser de produção normal!");
}

QString msgOrigemInvalida(const QString &caractere)
{
    return QStringLiteral("Código de Barras com Origem (") + caractere +
           QStringLiteral(") Inválida!");
}

QString msgBandaInvalida(const QString &caractere)
{
    return QStringLiteral("Código de Barras com Banda (") + caractere +
           QStringLiteral(") Inválida!");
}

QString msgRegistroInvalido(const QString &texto)
{
    return QStringLiteral("Registro Abate(") + texto + QStringLiteral(") Inválido!");
}

QString msgRegistroNaoEncontrado(const QString &numero)
{
    return QStringLiteral("Registro Abate (") + numero + QStringLiteral(") não encontrado!");
}

QString msgOutroAbate(const QDate &dataRegistro, const QDate &dataOrdem)
{
    return QStringLiteral("Operação não permitida!") + u'\r' +
           QStringLiteral("Esta etiqueta pertence ao abate de ") + kAspas +
           textoData(dataRegistro) + kAspas +
           QStringLiteral(", diferente da data de abate informada no lote ") + kAspas +
           textoData(dataOrdem) + kAspas + u'!';
}

QString msgGancheiraCompleta(int pecas)
{
    return QStringLiteral("Já foram lidas todas as %1 etiquetas informadas na Gancheira!")
               .arg(pecas) +
           u'\r' + QStringLiteral("Pese o Produto ou aumente a quantidade de Peças da Gancheira.");
}

QString msgGancheiraDesmontada(const QString &data, const QString &usuario)
{
    return QStringLiteral("Etiqueta da Gancheira já foi desmontada em ") + data +
           QStringLiteral(" pelo usuário ") + usuario + QStringLiteral("! ");
}

} // namespace weighing::labelreading
