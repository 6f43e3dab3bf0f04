/*
 * Turns a code read at the station into a record to reverse, a rack summary or a refusal. procura
 * tidies the code and chooses the route by its first letter; traceability labels and box numbers
 * meet in porEtiqueta, which queries the order's weighing. A rack takes two steps: procura shows
 * its totals, then etiquetasDaGancheira expands the rack id into one record per box. Records from
 * procura come back unconfirmed, those from etiquetasDaGancheira confirmed.
 */
#include "weighing/reversals/ReversalLookup.h"

#include "db/Query.h"
#include "weighing/labelreading/LabelCode.h"
#include "weighing/labelreading/LabelData.h"
#include "weighing/reversals/Reversal.h"
#include "weighing/reversals/ReversalStatements.h"

#include <QCoreApplication>

namespace weighing::reversals {

namespace {

// Integer arithmetic keeps the grams exact. The sign is written apart because -50 / 1000 is 0 and
// would lose it: -50 gives "-0.050", 12345 gives "12.345".
QString peso(qint64 gramas)
{
    const qint64 absoluto = gramas < 0 ? -gramas : gramas;
    return QStringLiteral("%1%2.%3")
        .arg(gramas < 0 ? QStringLiteral("-") : QString())
        .arg(absoluto / 1000)
        .arg(absoluto % 1000, 3, 10, QLatin1Char('0'));
}

// Pads but never cuts: 7 gives "0007", 12345 stays "12345".
QString quatroDigitos(qint64 n)
{
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

LookupResult recusa(const QString &texto)
{
    LookupResult r;
    r.tipo = LookupResult::Kind::Refused;
    r.mensagem = texto;
    r.tamanho = kFonteRecusaDialogo;
    return r;
}

// Copies a row of Q_Etiqueta, whose column aliases must keep these names. ConfimadoEstorno is left
// false, so the reversal skips the record until it is confirmed.
TEtiqueta daLinha(const db::Query &q)
{
    TEtiqueta e;
    e.tipoEstorno.Estono = Estorno::ETIQUETA;
    e.CodigoBarras = q.field("ETIQUETA_RASTREABILIDADE").asString();
    e.flagProdutoComposto = int(q.field("PRODUTO_COMPOSTO").asInteger());
    e.idLoteEntrada = q.field("ID_LOTE_ENTRADA").asInteger();
    e.especieMovimento = q.field("ESPECIE_MOVIMENTO").asString();
    e.numeroCaixa = q.field("NUMERO_CAIXA").asString();
    e.tipoMovimento = q.field("TIPO_MOVIMENTO").asString();
    e.peso = q.field("PESO").asGrams();
    e.idParametroLote = q.field("ID_PARAMETRO_LOTE").asInteger();
    e.quantidade = q.field("QUANTIDADE").asInteger();
    e.idLinhaProducao = q.field("ID_LINHA_PRODUCAO").asInteger();
    e.codigoAlmoxarifado = q.field("CODIGO_ALMOXARIFADO").asInteger();
    e.sequencialProduto = q.field("SEQUENCIAL_PRODUTO").asInteger();
    e.flagDesossa = int(q.field("DESOSSA").asInteger());
    e.idQuarteio = q.field("ID_QUARTEIO").asInteger();
    e.idPesagemDesossa = q.field("ID_PESAGEM_DESOSSA").asInteger();
    e.codigoProduto = q.field("CODIGO_PRODUTO").asString();
    e.descricaoProduto = q.field("DESCRICAO_PRODUTO").asString();
    e.numeroLote = q.field("NUMERO_LOTE").asString();
    e.dataProducao = q.field("DATA_PRODUCAO").asDate();
    e.pesoBruto = q.field("PESO_BRUTO").asGrams();
    e.taraTotal = q.field("TARA_TOTAL").asGrams();
    return e;
}

} // namespace

QString msgCaixaDeGancheira(const QString &gancheira)
{
    return QCoreApplication::translate("weighing::reversals::ReversalLookup",
                                       "A Etiqueta lida pertence à Gancheira %1.\rPara estornar "
                                       "informe a etiqueta da Gancheira!")
        .arg(gancheira);
}

// The database is kept by reference and must outlive this object.
ReversalLookup::ReversalLookup(db::Database &db, qint64 codigoEmpresa, qint64 idOrdemProducao,
                               QString usuario)
    : m_db(db), m_codigoEmpresa(codigoEmpresa), m_idOrdemProducao(idOrdemProducao),
      m_usuario(std::move(usuario))
{
}

LookupResult ReversalLookup::procura(const QString &lido)
{
    using namespace labelreading;
    const QString codigo = aparado(lido);
    // An empty or unreadable code ends as Ignored, without a message.
    if (codigo.isEmpty() || !codigoIlegivel(codigo).isEmpty())
        return {};
    // Racks are taken before the layout check, because their label needs no barcode layout.
    if (codigo.startsWith(u'G'))
        return porGancheira(idGancheira(codigo));
    // A length that no layout describes is not treated as a label, whether or not the code starts
    // with "R".
    if (localizaParametros(m_db, int(codigo.size()), QString()).isEmpty())
        return {};
    if (codigo.startsWith(u'R'))
        return porEtiqueta(QStringLiteral("R"), normalizaBanda(codigo));
    return porCaixa(codigo);
}

LookupResult ReversalLookup::porCaixa(const QString &codigo)
{
    using namespace labelreading;
    const QList<LayoutItem> caixa =
        localizaParametros(m_db, int(codigo.size()), QStringLiteral("NUMERO_CAIXA"));
    // Stays 0 unless the company prints its factory code on the label and a layout for this length
    // says how many digits it has.
    int digitosFabrica = 0;
    db::Query imprime(m_db, sql::imprimeEmpresa());
    imprime.setParam("CODIGO_EMPRESA", m_codigoEmpresa);
    imprime.open();
    // Read without an eof check: the statement is an aggregate and returns one row even for a
    // company without parameters.
    if (imprime.field("IMPRIME_EMPRESA").asInteger() == 1) {
        const QList<LayoutItem> fabrica =
            localizaParametros(m_db, int(codigo.size()), QStringLiteral("CODIGO_FABRICA"));
        digitosFabrica = fabrica.isEmpty() ? 0 : fabrica.first().qtdDigitos;
    }
    const BoxNumber numero = numeroCaixa(
        codigo,
        caixa.isEmpty()
            ? std::nullopt
            : std::optional(LayoutSlice{caixa.first().posicao, caixa.first().qtdDigitos}),
        digitosFabrica);
    if (!numero.completo() || numero.numero.isEmpty()) {
        LookupResult r;
        r.tipo = LookupResult::Kind::Incomplete;
        return r;
    }
    // Checked here and not in porEtiqueta: etiquetasDaGancheira calls porEtiqueta directly for
    // boxes that do hang on a rack, and they would be refused there.
    db::Query gancheira(m_db, sql::Q_VerificaEtqGancheira());
    gancheira.setParam("NUMERO_CAIXA", numero.numero);
    gancheira.open();
    if (!gancheira.eof())
        return recusa(msgCaixaDeGancheira(gancheira.field("ID_GANCHEIRA").asString()));
    return porEtiqueta(QStringLiteral("C"), numero.numero);
}

// With "R" the text is compared with the weighing's traceability label, otherwise with the lot's
// box number. Either way the weighing must belong to this object's order.
LookupResult ReversalLookup::porEtiqueta(const QString &tipo, const QString &etiqueta)
{
    db::Query q(m_db, sql::Q_Etiqueta());
    q.setParam("TIPO_ETIQUETA", tipo);
    q.setParam("ETIQUETA", etiqueta);
    q.setParam("ID_ORDEM_PRODUCAO", m_idOrdemProducao);
    q.open();
    if (q.eof())
        return recusa(kMsgEtiquetaNaoEncontrada);
    LookupResult r;
    r.tipo = LookupResult::Kind::Label;
    r.etiqueta = daLinha(q);
    const TEtiqueta &e = r.etiqueta;
    r.detalhes.produto = e.codigoProduto + QStringLiteral(" - ") + e.descricaoProduto;
    r.detalhes.lote = e.numeroLote;
    r.detalhes.data = e.dataProducao.toString(QStringLiteral("dd/MM/yyyy"));
    r.detalhes.quantidade = quatroDigitos(e.quantidade);
    r.detalhes.caixa = e.numeroCaixa;
    r.detalhes.pesoBruto = peso(e.pesoBruto);
    r.detalhes.tara = peso(e.taraTotal);
    // The query builds gross as net plus tare, so this gives the lot's own weight again: 12.500
    // gross less 0.500 tare shows 12.000.
    r.detalhes.pesoLiquido = peso(e.pesoBruto - e.taraTotal);
    r.detalhes.usuario = m_usuario;
    r.detalhes.etiqueta = e.CodigoBarras;
    return r;
}

// Finds the rack by its id alone, without looking at the order; whether its boxes were weighed on
// the order comes out in etiquetasDaGancheira. A rack without boxes is still found, with zero
// totals, and lote stays empty.
LookupResult ReversalLookup::porGancheira(const QString &gancheira)
{
    db::Query q(m_db, sql::Q_EtiquetaGancheira());
    q.setParam("ETIQUETA_GANCHEIRA", gancheira);
    q.open();
    if (q.eof())
        return recusa(kMsgEtiquetaNaoEncontrada);
    LookupResult r;
    r.tipo = LookupResult::Kind::Rack;
    r.gancheira = q.field("ID_GANCHEIRA").asString();
    r.detalhes.produto = q.field("CODIGO_PRODUTO").asString() + QStringLiteral(" - ") +
                         q.field("DESCRICAO").asString();
    r.detalhes.data = q.field("DATA_CRIACAO").asDate().toString(QStringLiteral("dd/MM/yyyy"));
    r.detalhes.quantidade = quatroDigitos(q.field("QUANTIDADE").asInteger());
    r.detalhes.caixa = q.field("NUMERO_CAIXA").asString();
    r.detalhes.pesoBruto = peso(q.field("PESO_BRUTO").asGrams());
    r.detalhes.tara = peso(q.field("TARA_TOTAL").asGrams());
    r.detalhes.pesoLiquido = peso(q.field("PESO_LIQUIDO").asGrams());
    r.detalhes.usuario = m_usuario;
    // The id is kept without its letter, so the "G" is put back for display.
    r.detalhes.etiqueta = QStringLiteral("G") + r.gancheira;
    return r;
}

QList<TEtiqueta> ReversalLookup::etiquetasDaGancheira(const QString &gancheira)
{
    db::Query caixas(m_db, sql::Q_EtiquetasGancheira());
    caixas.setParam("ID_GANCHEIRA", gancheira);
    caixas.open();
    QList<TEtiqueta> etiquetas;
    for (; !caixas.eof(); caixas.next()) {
        // Reuses the single-box query, so a box already shipped or assigned to an order item
        // counts as not found too.
        const LookupResult r =
            porEtiqueta(QStringLiteral("C"), caixas.field("NUMERO_CAIXA").asString());
        // One missing box gives up the whole list: the exception leaves before a partial set can
        // reach the reversal.
        if (r.tipo != LookupResult::Kind::Label)
            throw ReversalRefused(kMsgGancheiraNaoEncontradaNaPesagem);
        etiquetas << r.etiqueta;
        // Confirmed here because estornar skips records without the flag.
        etiquetas.last().ConfimadoEstorno = true;
    }
    // A rack with no boxes is refused as well, instead of returning a list that would reverse
    // nothing.
    if (etiquetas.isEmpty())
        throw ReversalRefused(kMsgGancheiraNaoEncontradaNaPesagem);
    return etiquetas;
}

} // namespace weighing::reversals
