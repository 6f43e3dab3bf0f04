/*
 * Takes confirmed reversal records and undoes them one after another inside a single transaction.
 * estornar filters the list, opens the transaction and hands each record to estornaUma, which
 * works in a fixed order: collect the weighing ids, cut their movements, delete the weighings,
 * undo the quartering, put the lot back. The deleted rows gather in one list shared by the records
 * of the call, which the caller receives after the commit.
 */
#include "weighing/reversals/Reversal.h"

#include "db/DatabaseError.h"
#include "db/Query.h"
#include "weighing/reversals/ReversalStatements.h"

#include <optional>

namespace weighing::reversals {

namespace {

// An empty text is bound as a typed NULL, so the column or procedure argument receives NULL
// instead of ''.
db::Value texto(const QString &valor)
{
    return valor.isEmpty() ? db::Value::null(db::Value::Type::Text) : db::Value(valor);
}

// Writes a PostgreSQL array literal for the statements that cast :IDS to bigint[]: 12 and 15
// become "{12,15}".
QString listaIds(const QList<qint64> &ids)
{
    QStringList partes;
    for (qint64 id : ids)
        partes << QString::number(id);
    return QStringLiteral("{%1}").arg(partes.join(u','));
}

// Un-cancels the composed lot, then books an entry movement that repeats the values read from the
// lot.
void devolveComposto(db::Database &db, const TEtiqueta &e)
{
    db::Query devolve(db, sql::devolveLoteComposto());
    devolve.setParam("ID_LOTE_ENTRADA_COMPOSICAO", e.idLoteEntrada);
    devolve.execSql();
    db::Query entrada(db, sql::entradaLoteComposto());
    entrada.setParam("ESPECIE_MOVIMENTO_COMPOSICAO", texto(e.especieMovimento));
    entrada.setParam("ID_LOTE_ENTRADA_COMPOSICAO", e.idLoteEntrada);
    entrada.setParam("PESO_COMPOSICAO", db::Value::grams(e.peso));
    entrada.setParam("SEQUENCIAL_PRODUTO", e.sequencialProduto);
    // Bound without texto(): the statement itself turns an empty type into NULL before casting it
    // to numeric.
    entrada.setParam("TIPO_MOVIMENTO_COMPOSICAO", e.tipoMovimento);
    entrada.setParam("NUMERO_CAIXA_COMPOSICAO", texto(e.numeroCaixa));
    entrada.setParam("ID_PARAMETRO_LOTE_COMPOSICAO", e.idParametroLote);
    entrada.setParam("QUANTIDADE_COMPOSICAO", e.quantidade);
    entrada.setParam("ID_LINHA_PRODUCAO_COMPOSICAO", e.idLinhaProducao);
    entrada.setParam("CODIGO_ALMOXARIFADO_COMPOSICAO", e.codigoAlmoxarifado);
    entrada.execSql();
}

// The weighings whose movements go: every label weighing of the lot when it has more than one,
// else the record's own.
QList<qint64> pesagensALiberar(db::Database &db, const TEtiqueta &e)
{
    QList<qint64> ids;
    if (e.idLoteEntrada != 0) {
        db::Query q(db, sql::Q_pesagemDesossaLotes());
        q.setParam("ID_LOTE_ENTRADA", e.idLoteEntrada);
        q.open();
        // The total is repeated on each row, so the first one decides. Label weighings 7 and 9 on
        // the lot give {7, 9}; a lone one leaves the list empty and the record's own id is used
        // below.
        if (!q.eof() && q.field("TOTAL_REGISTROS").asInteger() > 1)
            for (; !q.eof(); q.next())
                ids << q.field("ID_PESAGEM_DESOSSA").asInteger();
    }
    if (ids.isEmpty() && e.idPesagemDesossa != 0)
        ids << e.idPesagemDesossa;
    return ids;
}

// The automatic quartering of a carcass piece read by its traceability label ("R", the
// slaughter record at 2-14, the side at 15). Without such a label there is no side to undo: the
// quartering is left as it is.
void estornaQuarteio(db::Database &db, const TEtiqueta &e)
{
    // The length check guards the cut at index 14, the 15th character, which names the side.
    if (!etiquetaRastreabilidade(e) || e.CodigoBarras.size() < 15)
        return;
    db::Query marca(db, sql::marcaQuarteioEstornado());
    marca.setParam("ID_QUARTEIO", e.idQuarteio);
    marca.execSql();
    db::Query estorna(db, sql::estornarQuarteioAutomatico());
    estorna.setParam("ID_REGISTRO_ABATE", e.CodigoBarras.mid(1, 13));
    estorna.setParam("BANDA", e.CodigoBarras.mid(14, 1));
    estorna.execSql();
}

void estornaUma(db::Database &db, const TEtiqueta &e, const QString &nomeTerminal,
                int versaoControleEstoque, QList<ReversedWeighing> &excluidas)
{
    if (!etiquetaRastreabilidade(e) && e.flagProdutoComposto == 1 && e.idLoteEntrada != 0)
        devolveComposto(db, e);

    // Read before the weighings are deleted, because the ids come from those same rows.
    const QList<qint64> ids = pesagensALiberar(db, e);
    if (!ids.isEmpty()) {
        // The weighings let go of their movement numbers first, so none still points at a movement
        // when it is deleted.
        db::Query solta(db, sql::soltaMovimentos());
        solta.setParam("IDS", listaIds(ids));
        solta.execSql();
        for (const char *operacao : {"S", "E"}) {
            db::Query exclui(db, sql::excluiMovimentos());
            exclui.setParam("IDS", listaIds(ids));
            exclui.setParam("OPERACAO", QString::fromLatin1(operacao));
            exclui.execSql();
        }
    }

    if (e.idPesagemDesossa != 0 || e.idLoteEntrada != 0) {
        db::Query exclui(db, sql::excluiPesagens());
        exclui.setParam("ID_PESAGEM_DESOSSA", e.idPesagemDesossa);
        exclui.setParam("ID_LOTE_ENTRADA", e.idLoteEntrada);
        exclui.setParam("NOME_TERMINAL", texto(nomeTerminal));
        // Opened as a query because the delete returns the rows it removed. If two records share a
        // lot, the second finds its rows gone and adds nothing twice.
        exclui.open();
        for (; !exclui.eof(); exclui.next())
            excluidas.append({exclui.field("ID_PESAGEM_DESOSSA").asInteger(),
                              exclui.field("NUMERO").asInteger(), exclui.field("PESO").asGrams(),
                              exclui.field("ID_ORDEM_PRODUCAO").asInteger()});
    }

    // The product query stands last, so it runs only when the version and the record's kind
    // already qualify.
    if (versaoControleEstoque == 1 &&
        (etiquetaRastreabilidade(e) || e.flagProdutoComposto == 1 || e.flagDesossa == 1) &&
        quarteioAutomatico(db, e.codigoProduto))
        estornaQuarteio(db, e);

    if (e.idLoteEntrada != 0) {
        db::Query recoloca(db, sql::recolocaLote());
        recoloca.setParam("ID_LOTE_ENTRADA", e.idLoteEntrada);
        recoloca.execSql();
    }
}

} // namespace

bool quarteioAutomatico(db::Database &db, const QString &codigoProduto)
{
    // A blank code is answered without a query. No row also means false, which includes the case
    // where the configuration does not generate slaughter stock.
    if (codigoProduto.trimmed().isEmpty())
        return false;
    db::Query q(db, sql::quarteioAutomaticoDoProduto());
    q.setParam("CODIGO_PRODUTO", codigoProduto.trimmed());
    q.open();
    return !q.eof() && q.field("QUARTEIO_AUTOMATICO").asInteger() == 1;
}

QList<ReversedWeighing> estornar(db::Database &db, const QList<TEtiqueta> &etiquetas,
                                 const QString &nomeTerminal, int versaoControleEstoque)
{
    // Pointers into the caller's list, which stays unchanged for the whole call.
    QList<const TEtiqueta *> confirmadas;
    for (const TEtiqueta &e : etiquetas)
        if (e.ConfimadoEstorno)
            confirmadas << &e;
    // Leaves before the transaction is opened, so a call with nothing confirmed is not refused
    // over a transaction already open.
    if (confirmadas.isEmpty())
        return {};

    // Held in an optional so that it is built inside the try yet lives on after it. Only a foreign
    // transaction met at the opening becomes a refusal; later database errors pass through
    // unchanged.
    std::optional<db::Transaction> transacao;
    try {
        transacao.emplace(db, db::TransactionMode::Begin, db::TransactionSettings{},
                          kMsgTransacaoAbertaEstorno);
    } catch (const db::ForeignTransaction &e) {
        throw ReversalRefused(e.message());
    }
    QList<ReversedWeighing> excluidas;
    for (const TEtiqueta *e : confirmadas)
        estornaUma(db, *e, nomeTerminal, versaoControleEstoque, excluidas);
    // Reached only when each record went through; an exception from one of them skips the commit
    // for the whole set.
    transacao->commit();
    return excluidas;
}

} // namespace weighing::reversals
