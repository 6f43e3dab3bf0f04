/*
 * Reads the list of returns of a production order and builds the label requests for them. Both
 * kinds of request begin in pedido, which fills in the printing target, and then add their own
 * lot, layout and language. A first label takes its number and lot from the recorded return but
 * its layout and language from the box that was read; a second copy takes all of these from the
 * list row.
 */
#include "weighing/returns/ReturnLabel.h"

#include "db/Query.h"
#include "weighing/returns/ReturnStatements.h"

namespace weighing::returns {

namespace {

// The test is for null, not for zero: own 2 and table 5 give 2, own 0 gives 0, and own null gives
// 5. With both null the result is the table's null.
QVariant idioma(const db::Value &proprio, const db::Value &daTabela)
{
    return proprio.isNull() ? daTabela.toVariant() : proprio.toVariant();
}

labels::TEtiqueta pedido(bool imprimeTesteira, const LabelTarget &destino)
{
    labels::TEtiqueta e; // empty: the flags false, no bars, no spooler, no lot to create
    e.imprimeTesteira = imprimeTesteira;
    e.nomeTerminal = destino.nomeTerminal;
    e.qtdEtiquetas = 1;
    e.portaImpressora = destino.portaImpressora.trimmed();
    e.codigoEmpresa = destino.codigoEmpresa;
    return e;
}

// Keeps the field as a db::Value instead of a number, because idioma has to tell a null from a 0.
db::Value valor(const db::Query &q, const char *campo)
{
    return db::Value::fromVariant(q.field(QString::fromLatin1(campo)).value());
}

} // namespace

QList<ReturnListRow> listaDeRetornos(db::Database &db, qint64 idOrdemProducao)
{
    db::Query q(db, sql::pesagemRetorno());
    q.setParam("ID_ORDEM_PRODUCAO", idOrdemProducao);
    q.open();
    QList<ReturnListRow> linhas;
    for (; !q.eof(); q.next()) {
        ReturnListRow r;
        r.idLoteEntrada = q.field("ID_LOTE_ENTRADA").asInteger();
        r.numeroCaixa = q.field("NUMERO_CAIXA").asString();
        r.codigoProduto = q.field("CODIGO_PRODUTO").asString();
        r.idLayoutExp = valor(q, "ID_LAYOUT_EXP");
        r.idIdioma = valor(q, "ID_IDIOMA");
        r.idIdiomaPcp = valor(q, "ID_IDIOMA_PCP");
        r.descricao = q.field("DESCRICAO").asString();
        r.dataProducao = q.field("DATA_PRODUCAO").asString();
        r.dataValidade = q.field("DATA_VALIDADE").asString();
        r.peso = q.field("PESO").asGrams();
        r.quantidade = q.field("QUANTIDADE").asInteger();
        linhas.append(r);
    }
    return linhas;
}

labels::TEtiqueta etiquetaDoRetorno(const ReadBox &caixa, const RecordedReturn &retorno,
                                    bool imprimeTesteira, const LabelTarget &destino)
{
    labels::TEtiqueta e = pedido(imprimeTesteira, destino);
    e.numeroCaixa = retorno.numeroCaixa;
    e.idLoteEntrada = retorno.idLoteEntrada;
    // A layout that holds no number becomes 0 here, as QVariant converts it.
    e.idLayoutImpressao = double(caixa.idLayoutExp.toVariant().toLongLong());
    e.idIdioma = idioma(caixa.idIdioma, caixa.idIdiomaPcp);
    return e;
}

labels::TEtiqueta etiquetaSegundaVia(const ReturnLabelRow &linha, qint64 idMotivo,
                                     bool imprimeTesteira, const LabelTarget &destino)
{
    labels::TEtiqueta e = pedido(imprimeTesteira, destino);
    // This flag and the reason are set only for second copies; etiquetaDoRetorno leaves both as
    // pedido made them.
    e.seta2ViaImpressa = true;
    e.idMotivoSegundaVia = idMotivo;
    e.idLoteEntrada = linha.idLoteEntrada;
    e.numeroCaixa = linha.numeroCaixa.trimmed();
    e.idLinhaProducao = 0;
    e.idLayoutImpressao = double(linha.idLayoutExp.toVariant().toLongLong());
    e.idIdioma = idioma(linha.idIdioma, linha.idIdiomaPcp);
    return e;
}

} // namespace weighing::returns
