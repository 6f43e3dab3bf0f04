/*
 * Looks up the box being returned and records its return as a new stock lot linked to the lot that
 * was read. caixaLida supplies the ReadBox that gravarRetorno later copies into the new lot; the
 * small queries between them answer yes or no questions and sum earlier returns. gravarRetorno
 * checks the weight, numbers the box, stores the lot and then the return row in one transaction,
 * and calls the caller's function after the commit.
 */
#include "weighing/returns/ReturnRecording.h"

#include "db/DatabaseError.h"
#include "db/Query.h"
#include "weighing/returns/ReturnRules.h"
#include "weighing/returns/ReturnStatements.h"

namespace weighing::returns {

namespace {

const QString kMsgTransacaoAberta = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "Existe uma transação aberta nesta conexão. Conclua-a antes de gravar o retorno."));

// Keeps the column as a db::Value, so that gravarRetorno can pass it on as a parameter without
// forcing it into a number or a text.
db::Value valor(const db::Query &q, const char *campo)
{
    return db::Value::fromVariant(q.field(QString::fromLatin1(campo)).value());
}

} // namespace

std::optional<ReadBox> caixaLida(db::Database &db, const QString &numeroCaixa,
                                 qint64 idOrdemProducao)
{
    db::Query q(db, sql::dadosEtiqueta());
    q.setParam("NUMERO_CAIXA", numeroCaixa);
    q.setParam("ID_ORDEM_PRODUCAO", idOrdemProducao);
    q.open();
    // The number is looked up together with the order, so a box that the query does not find for
    // this order gives nullopt, not an error.
    if (q.isEmpty())
        return std::nullopt;
    ReadBox c;
    c.idLoteEntrada = q.field("ID_LOTE_ENTRADA").asInteger();
    c.sequencialProduto = q.field("SEQUENCIAL_PRODUTO").asInteger();
    c.dataValidade = valor(q, "DATA_VALIDADE");
    c.dataProducao = valor(q, "DATA_PRODUCAO");
    c.dataImpressa = valor(q, "DATA_IMPRESSA");
    c.tipoEmbalagem = valor(q, "TIPO_EMBALAGEM");
    c.origem = valor(q, "ORIGEM");
    c.codigoSif = valor(q, "CODIGO_SIF");
    c.idItemRecepcaoProduto = valor(q, "ID_ITEM_RECEPCAO_PRODUTO");
    c.idIdioma = valor(q, "ID_IDIOMA");
    c.idIdiomaPcp = valor(q, "ID_IDIOMA_PCP");
    c.idLayoutExp = valor(q, "ID_LAYOUT_EXP");
    c.descricao = q.field("DESCRICAO").asString();
    c.codigoProduto = q.field("CODIGO_PRODUTO").asString();
    c.descricaoLinha = q.field("DESCRICAO_LINHA").asString();
    c.dataProgramacao = valor(q, "DATA_PROGRAMACAO");
    c.pesoDesossa = q.field("PESO_DESOSSA").asGrams();
    c.idTabelaPcpProducao = q.field("ID_TABELA_PCP_PRODUCAO").asInteger();
    return c;
}

// The existence of a row is the whole answer; no column is read.
bool tabelaAtiva(db::Database &db, qint64 idTabelaPcp)
{
    db::Query q(db, sql::tabelaAtiva());
    q.setParam("ID_TABELA_PCP", idTabelaPcp);
    q.open();
    return !q.isEmpty();
}

// Returns of 1200 g and 800 g give 2000. A sum without GROUP BY yields one row even when nothing
// matches, and coalesce makes that row 0, so no empty check is needed. gravarRetorno does not rely
// on this figure: it reads the total again inside its transaction.
qint64 pesoRetornado(db::Database &db, qint64 idLoteLido)
{
    db::Query q(db, QStringLiteral("SELECT coalesce(sum(peso_retorno), 0) AS peso_retorno"
                                   " FROM kolva_pec.entrada_desossa_retorno"
                                   " WHERE id_lote_entrada_lido = :ID_LOTE_ENTRADA"));
    q.setParam("ID_LOTE_ENTRADA", idLoteLido);
    q.open();
    return q.field("PESO_RETORNO").asGrams();
}

// Anything but a 1 denies: no row for the user, or another value. The empty check comes first so
// that no field is read without a row.
bool permiteSegundaVia(db::Database &db, const QString &usuario)
{
    db::Query q(db, sql::permiteSegundaVia());
    q.setParam("USUARIO", usuario);
    q.open();
    return !q.isEmpty() && q.field("PERMITE_IMPRESSAO_2_VIA").asInteger() == 1;
}

// A product that is not found prints no label, the same as one whose flag is not 1.
bool imprimirEtiqueta(db::Database &db, const QString &codigoProduto)
{
    db::Query q(db, sql::imprimirEtiqueta());
    q.setParam("CODIGO_PRODUTO", codigoProduto.trimmed());
    q.open();
    return !q.isEmpty() && q.field("IMPRIMIR_ETIQUETA_PRODUCAO").asInteger() == 1;
}

RecordedReturn gravarRetorno(db::Database &db, const ReturnInput &d,
                             const std::function<void(const RecordedReturn &)> &aposGravar)
{
    RecordedReturn r;
    {
        // Every throw in this block leaves it before commit(), so the lot and its return row are
        // stored together or not at all.
        db::Transaction transacao(db, db::TransactionMode::Begin, {}, kMsgTransacaoAberta);

        db::Query trava(db, sql::travaLoteLido());
        trava.setParam("ID_LOTE_ENTRADA", d.caixa.idLoteEntrada);
        trava.open();
        // No row means that the lot read is not there to return to, and it is refused before
        // anything is written. mid(1) leaves out the first character of the shared text.
        if (trava.isEmpty())
            throw ReturnRefused(QString::fromUtf8(kMsgEtiquetaInvalida).mid(1));
        const qint64 retornado = trava.field("PESO_RETORNO").asGrams();
        // The returned total comes from this transaction, the box's weight from the caller's
        // ReadBox. The message gets the total with this return included: 15000 g already returned
        // and 6000 g now are passed as 21000.
        if (!retornoCabe(d.caixa.pesoDesossa, retornado, d.liquido))
            throw ReturnRefused(msgPesoRetornoExcedido(d.caixa.pesoDesossa, retornado + d.liquido));

        // A numbering that fails (a number beyond the company's format, a factory code that is
        // no number) fails the return: no lot is ever stored without its box number.
        db::Query numero(db, sql::novoNumeroCaixa());
        numero.setParam("CODIGO_EMPRESA", d.linha.codigoEmpresa);
        // A blank factory code is sent as null, not as an empty text; " 12 " is sent as "12".
        numero.setParam("CODIGO_FABRICA", d.linha.codigoFabrica.trimmed().isEmpty()
                                              ? db::Value::null()
                                              : db::Value(d.linha.codigoFabrica.trimmed()));
        numero.open();
        r.numeroCaixa = numero.field("NUMERO_CAIXA").asString();
        if (r.numeroCaixa.trimmed().isEmpty())
            throw db::DatabaseError(QStringLiteral(
                QT_TRANSLATE_NOOP("Messages", "Não foi possível gerar o número da caixa.")));

        db::Query lote(db, sql::gravaLote());
        // The new lot keeps the dates, packaging, origin and SIF code of the box that was read;
        // weight, pieces and tare come from this weighing, and the movement and warehouse from the
        // line.
        lote.setParam("NUMERO_CAIXA", r.numeroCaixa);
        lote.setParam("DATA_PRODUCAO", d.caixa.dataProducao);
        lote.setParam("DATA_VALIDADE", d.caixa.dataValidade);
        lote.setParam("SEQUENCIAL_PRODUTO", d.caixa.sequencialProduto);
        lote.setParam("PESO", db::Value::grams(d.liquido));
        lote.setParam("TIPO_MOVIMENTO", d.linha.tipoMovimento);
        lote.setParam("ESPECIE_MOVIMENTO", d.linha.especieMovimento);
        lote.setParam("QUANTIDADE", d.pecas);
        lote.setParam("TIPO_EMBALAGEM", d.caixa.tipoEmbalagem);
        lote.setParam("TARA_TOTAL", db::Value::grams(d.tara));
        lote.setParam("DATA_IMPRESSA", d.caixa.dataImpressa);
        lote.setParam("CODIGO_SIF", d.caixa.codigoSif);
        lote.setParam("CODIGO_ALMOXARIFADO", d.linha.codigoAlmoxarifadoProducao);
        lote.setParam("ID_ENDERECO_ALMOXARIFADO", d.linha.idEnderecoAlmoxarifado);
        lote.setParam("ORIGEM", d.caixa.origem);
        lote.setParam("NOME_TERMINAL", d.nomeTerminal);
        lote.setParam("ID_TABELA_PCP", d.caixa.idTabelaPcpProducao);
        lote.setParam("ID_ITEM_RECEPCAO_PRODUTO", d.caixa.idItemRecepcaoProduto);
        lote.open();
        // The return row below needs this id, so the lot has to be stored first.
        r.idLoteEntrada = lote.field("ID_LOTE_ENTRADA").asInteger();

        db::Query retorno(db, sql::gravaRetorno());
        retorno.setParam("ID_ORDEM_PRODUCAO", d.idOrdemProducao);
        // The row ties the two lots together: the one read, whose returned weight grows, and the
        // new one just created.
        retorno.setParam("ID_LOTE_ENTRADA_LIDO", d.caixa.idLoteEntrada);
        retorno.setParam("PESO_RETORNO", db::Value::grams(d.liquido));
        retorno.setParam("QTDE_PECAS_RETORNO", d.pecas);
        retorno.setParam("ID_LOTE_ENTRADA_RETORNO", r.idLoteEntrada);
        retorno.setParam("ID_ITEM_RECEPCAO_PRODUTO", d.caixa.idItemRecepcaoProduto);
        retorno.open();
        r.idRetorno = retorno.field("ID_ENTRADA_DESOSSA_RETORNO").asInteger();

        transacao.commit();
    }
    // Runs after the commit, so an exception thrown by the callback cannot undo the return; it
    // reaches the caller although the return is stored.
    if (aposGravar)
        aposGravar(r);
    return r;
}

} // namespace weighing::returns
