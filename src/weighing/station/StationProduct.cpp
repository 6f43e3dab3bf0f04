/*
 * Decides whether the order accepts the product code in the station's field. The text is first
 * checked as a number, then looked up within the product search built by sql::buscaProduto for the
 * order's filter, or in the whole product register when that search is empty. One query brings
 * back both the product and the size of the search, which lets a refusal tell "not this product"
 * from "no product at all". The result carries an accepted product, a refusal, or neither for a
 * blank field; the database is only read.
 */
#include "weighing/station/StationProduct.h"

#include "db/Query.h"

#include <QCoreApplication>

namespace weighing::station {

namespace {

// Any registered product, for an installation whose product search has no branch.
const char *const kProdutoCadastrado =
    "SELECT P.CODIGO_PRODUTO, P.DESCRICAO, P.FORMA_MOVIMENTACAO, P.TARA_CARRETILHA,"
    " P.TARA_GANCHEIRA, P.TARA_BALANCIM, 1 AS TOTAL"
    " FROM KOLVA_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO";

// Accepts ASCII digits alone. QChar::isDigit would also take digits of other scripts, and a sign
// or decimal point is refused too.
bool codigoNumerico(const QString &codigo)
{
    // Eighteen digits always fit a qint64, whose largest value has nineteen, so the later
    // toLongLong cannot overflow.
    if (codigo.isEmpty() || codigo.size() > 18)
        return false;
    for (const QChar c : codigo)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString produtoNaoEMateriaPrima(const QString &codigo, qint64 idTabelaPcp)
{
    return QCoreApplication::translate("weighing::station::StationProduct",
                                       "O Produto %1 não está cadastrado como Matéria-Prima na OP "
                                       "%2! Verifique!")
        .arg(codigo)
        .arg(idTabelaPcp);
}

QString esteProdutoNaoEMateriaPrima(qint64 idTabelaPcp)
{
    return QCoreApplication::translate("weighing::station::StationProduct",
                                       "Este Produto não está cadastrado como Matéria-Prima na OP "
                                       "%1! Verifique!")
        .arg(idTabelaPcp);
}

} // namespace

// The caller looks at recusa for the message and reset, at produto for the data, and treats
// neither as an empty field. Surrounding spaces do not matter: " 123 " is checked as "123".
ProductCheck checaProduto(db::Database &db, const sql::ProductFilter &filtro, const QString &texto,
                          const QString &descricaoFamilia, bool erroUSB)
{
    const QString codigo = texto.trimmed();
    // A blank or zero field is no error, so the result has neither product nor refusal and the
    // database is not asked.
    if (codigo.isEmpty() || codigo == u"0")
        return {};
    ProductCheck r;
    // A code that is no number cannot be a product (nor be compared with one).
    if (!codigoNumerico(codigo)) {
        // The remaining members keep their defaults: size 20, and limpaEntrada false, so the label
        // entry is not reset.
        r.recusa = ProductRefusal{kMsgProdutoNaoLocalizado};
        return r;
    }
    sql::ProductFilter busca = filtro;
    // The search-window form returns just two columns under display names. The join below needs
    // CODIGO_PRODUTO, the movement kind and the tares, so the copy of the filter asks for the full
    // columns.
    busca.filtroPesquisa = false;
    const QString ramos = sql::buscaProduto(busca);
    // The whole search is counted too: an empty one means the order takes no product at all.
    const QString consulta =
        ramos.isEmpty()
            ? QString::fromLatin1(kProdutoCadastrado)
            : QStringLiteral("WITH BUSCA AS (\n%1\n)\n"
                             "SELECT B.CODIGO_PRODUTO, B.DESCRICAO, B.FORMA_MOVIMENTACAO,"
                             " B.TARA_CARRETILHA, B.TARA_GANCHEIRA, B.TARA_BALANCIM,"
                             " (SELECT COUNT(*) FROM BUSCA) AS TOTAL"
                             " FROM (SELECT 1) UM"
                             " LEFT JOIN BUSCA B ON B.CODIGO_PRODUTO = :CODIGO_PRODUTO")
                  .arg(ramos);
    // The one-row UM on the left of the join makes the search version return a row even when the
    // code is not found. In a search of 12 products without the code, the product columns are null
    // and TOTAL is 12; with an empty search TOTAL is 0.
    db::Query q(db, consulta);
    q.setParam(QStringLiteral("CODIGO_PRODUTO"), codigo.toLongLong());
    q.open();
    // Both tests are needed: the register query returns no row for an unknown code, while the
    // search query returns a row with a null CODIGO_PRODUTO.
    const bool achou = !q.eof() && !q.field(QStringLiteral("CODIGO_PRODUTO")).isNull();
    if (achou) {
        AcceptedProduct p;
        // The code is kept as trimmed text, not rebuilt from the number: "007" is looked up as 7
        // and stays "007" here.
        p.codigo = codigo;
        p.descricao = q.field(QStringLiteral("DESCRICAO")).asString();
        p.formaMovimentacao = q.field(QStringLiteral("FORMA_MOVIMENTACAO")).asString();
        p.taraCarretilha = q.field(QStringLiteral("TARA_CARRETILHA")).asGrams();
        p.taraGancheira = q.field(QStringLiteral("TARA_GANCHEIRA")).asGrams();
        p.taraBalancim = q.field(QStringLiteral("TARA_BALANCIM")).asGrams();
        r.produto = p;
        return r;
    }
    // The refusals go by how much is known. Without a search the code is simply unregistered; with
    // TOTAL above 0 the order takes other products, so the message names this one; with TOTAL 0
    // the wording depends on the stock-control version.
    if (ramos.isEmpty()) {
        r.recusa = ProductRefusal{kMsgProdutoNaoLocalizado};
    } else if (q.eof() || q.field(QStringLiteral("TOTAL")).asInteger() > 0) {
        r.recusa = ProductRefusal{produtoNaoEMateriaPrima(codigo, filtro.idTabelaPcp), 20, true};
    } else if (filtro.versaoControleEstoque == 2) {
        // After a failed read on a keyboard reader the operator already saw why.
        if (!erroUSB)
            r.recusa = ProductRefusal{esteProdutoNaoEMateriaPrima(filtro.idTabelaPcp), 20, true};
        else
            r.recusa = ProductRefusal{QString(), 20, true};
    } else {
        // Reached when the search found nothing and the stock-control version is not 2.
        // limpaEntrada stays false, so this refusal leaves the label entry alone.
        r.recusa = ProductRefusal{
            QCoreApplication::translate("weighing::station::StationProduct",
                                        "Este Produto não pertence à Família %1 ou não é o produto "
                                        "selecionado na Ordem de Produção!")
                .arg(descricaoFamilia),
            20};
    }
    return r;
}

} // namespace weighing::station
