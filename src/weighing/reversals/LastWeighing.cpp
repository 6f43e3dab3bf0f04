#include "weighing/reversals/LastWeighing.h"

#include "db/Query.h"
#include "weighing/reversals/Reversal.h"
#include "weighing/reversals/ReversalStatements.h"

#include <QCoreApplication>

namespace weighing::reversals {

namespace {

void preencheDoLote(TEtiqueta &e, const db::Query &lote)
{
    e.flagProdutoComposto = int(lote.field("PRODUTO_COMPOSTO").asInteger());
    e.idLoteEntrada = lote.field("ID_LOTE_ENTRADA").asInteger();
    e.especieMovimento = lote.field("ESPECIE_MOVIMENTO").asString();
    e.numeroCaixa = lote.field("NUMERO_CAIXA").asString();
    e.tipoMovimento = lote.field("TIPO_MOVIMENTO").asString();
    e.peso = lote.field("PESO").asGrams();
    e.idParametroLote = lote.field("ID_PARAMETRO_LOTE").asInteger();
    e.quantidade = lote.field("QUANTIDADE").asInteger();
    e.idLinhaProducao = lote.field("ID_LINHA_PRODUCAO").asInteger();
    e.codigoAlmoxarifado = lote.field("CODIGO_ALMOXARIFADO").asInteger();
    e.sequencialProduto = lote.field("SEQUENCIAL_PRODUTO").asInteger();
    e.flagDesossa = int(lote.field("DESOSSA").asInteger());
}

TEtiqueta daPesagem(const LastWeighing &p)
{
    TEtiqueta e;
    e.tipoEstorno.Estono = Estorno::ULTIMA_PESAGEM;
    e.CodigoBarras = p.etiqueta;
    e.idQuarteio = p.idQuarteio;
    e.idPesagemDesossa = p.idPesagemDesossa;
    e.ConfimadoEstorno = true;
    return e;
}

} // namespace

QString msgLoteNaoEncontrado(qint64 numeroPesagem)
{
    return QCoreApplication::translate(
               "weighing::reversals::LastWeighing",
               "O lote de matéria-prima da pesagem %1 não foi encontrado. Nada foi "
               "estornado.")
        .arg(numeroPesagem);
}

QString msgCaixaNaoEncontrada(const QString &numeroCaixa, const QString &gancheira)
{
    return QCoreApplication::translate(
               "weighing::reversals::LastWeighing",
               "A caixa %1 da gancheira %2 não foi encontrada. Nada foi estornado.")
        .arg(numeroCaixa, gancheira);
}

std::optional<LastWeighing> ultimaPesagem(db::Database &db, qint64 idOrdemProducao,
                                          qint64 idLocalProducao)
{
    db::Query q(db, sql::Q_UltimoPeso());
    q.setParam("ID_ORDEM_PRODUCAO", idOrdemProducao);
    q.setParam("ID_LOCAL_PRODUCAO", idLocalProducao);
    q.open();
    if (q.eof())
        return std::nullopt;
    LastWeighing p;
    p.idPesagemDesossa = q.field("ID_PESAGEM_DESOSSA").asInteger();
    p.numero = q.field("NUMERO").asInteger();
    p.peso = q.field("PESO").asGrams();
    p.idLoteEntrada = q.field("ID_LOTE_ENTRADA").asInteger();
    p.idQuarteio = q.field("ID_QUARTEIO").asInteger();
    p.etiqueta = q.field("ETIQUETA_RASTREABILIDADE").asString();
    p.numeroCaixa = q.field("NUMERO_CAIXA").asString();
    return p;
}

QString gancheiraDaEtiqueta(db::Database &db, const QString &numeroCaixa)
{
    if (numeroCaixa.trimmed().isEmpty())
        return {};
    db::Query q(db, sql::Q_VerificaEtqGancheira());
    q.setParam("NUMERO_CAIXA", numeroCaixa.trimmed());
    q.open();
    return q.eof() ? QString() : q.field("ID_GANCHEIRA").asString();
}

QList<TEtiqueta> etiquetasDaUltimaPesagem(db::Database &db, const LastWeighing &pesagem,
                                          const QString &gancheira)
{
    if (!gancheira.isEmpty()) {
        db::Query caixas(db, sql::Q_EtiquetasGancheira());
        caixas.setParam("ID_GANCHEIRA", gancheira);
        caixas.open();
        QList<TEtiqueta> etiquetas;
        for (; !caixas.eof(); caixas.next()) {
            const QString caixa = caixas.field("NUMERO_CAIXA").asString();
            db::Query lote(db, sql::loteDaGancheira());
            lote.setParam("ID_GANCHEIRA", gancheira);
            lote.setParam("NUMERO_CAIXA", caixa);
            lote.open();
            if (lote.eof())
                throw ReversalRefused(msgCaixaNaoEncontrada(caixa, gancheira));
            TEtiqueta e = daPesagem(pesagem);
            preencheDoLote(e, lote);
            etiquetas << e;
        }
        return etiquetas;
    }
    TEtiqueta e = daPesagem(pesagem);
    if (pesagem.idLoteEntrada != 0) {
        db::Query lote(db, sql::loteDaPesagem());
        lote.setParam("ID_LOTE_ENTRADA", pesagem.idLoteEntrada);
        lote.open();
        if (lote.eof())
            throw ReversalRefused(msgLoteNaoEncontrado(pesagem.numero));
        preencheDoLote(e, lote);
    }
    return {e};
}

} // namespace weighing::reversals
