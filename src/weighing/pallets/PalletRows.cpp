/*
 * Turns query rows into the box lists that the weighing works on, and a label code into the key
 * that selects a group. A pallet is judged from two separate reads, the unweighed boxes of
 * lerPallet and the count of caixasTendal, which ehPalletTendal compares. A group starts at
 * lerEtiquetaAgrupada, whose result supplies the parameters of lerGrupo. Nothing here writes to
 * the database.
 */
#include "weighing/pallets/PalletRows.h"

#include "db/Query.h"
#include "weighing/pallets/PalletStatements.h"

#include <QRegularExpression>

namespace weighing::pallets {

QList<PalletBox> lerPallet(db::Database &db, qint64 idPallet, qint64 idFamilia)
{
    db::Query q(db, sql::Q_Pallet());
    q.setParam("ID_PALLET", idPallet);
    q.setParam("ID_FAMILIA", idFamilia);
    q.open();
    QList<PalletBox> caixas;
    for (; !q.eof(); q.next()) {
        PalletBox c;
        c.linha.idEtiqueta = q.field("ID_LOTE_ENTRADA").asInteger();
        c.linha.codbarEtiqueta = q.field("NUMERO_CAIXA").asString().trimmed();
        c.linha.codigoProduto = q.field("CODIGO_PRODUTO").asString();
        c.linha.pesoLoteEntrada = q.field("PESO").asGrams();
        c.linha.pesoTotal = q.field("PESO_TOTAL").asGrams();
        c.linha.idPallet = q.field("ID_PALLET").asInteger();
        c.bloqueado = q.field("BLOQUEADO").asInteger() != 0;
        // The statement's CASE has no ELSE, so the column is 1 or null and never 0.
        c.produtoDaFamilia = q.field("EXISTE_PRODUTO_RENDIMENTO").asInteger() == 1;
        caixas.append(c);
    }
    return caixas;
}

qint64 caixasTendal(db::Database &db, qint64 idPallet)
{
    db::Query q(db, sql::Q_ValidaPalletTendal());
    q.setParam("ID_PALLET", idPallet);
    q.open();
    return q.field("QTDE").asInteger();
}

bool ehPalletTendal(const QList<PalletBox> &caixas, qint64 caixasDeTendal)
{
    // The count also covers boxes already weighed, while the list leaves them out: ten rail boxes
    // with two weighed compare 10 with 8 and give false.
    return !caixas.isEmpty() && caixasDeTendal == caixas.size();
}

std::optional<GroupedLabel> lerEtiquetaAgrupada(const QString &codigo)
{
    // "OP00000123400000567" gives tipo "OP", idChave 1234 and codigoProduto 567. The pattern has
    // no end anchor, so whatever follows the eighth product digit is ignored.
    static const QRegularExpression formato(QStringLiteral("^(OP|RP)(\\d{9})(\\d{1,8})"));
    const auto m = formato.match(codigo.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    return GroupedLabel{m.captured(1), m.captured(2).toLongLong(), m.captured(3).toLongLong()};
}

QList<PalletRow> lerGrupo(db::Database &db, const GroupedLabel &etiqueta, qint64 idRastreioOrigem)
{
    db::Query q(db, sql::Q_PalletAgrupadoPorLote());
    q.setParam("TIPO", etiqueta.tipo);
    q.setParam("ID_CHAVE", etiqueta.idChave);
    q.setParam("CODIGO_PRODUTO", etiqueta.codigoProduto);
    q.setParam("ID_RASTREIO_ORIGEM", idRastreioOrigem);
    q.open();
    QList<PalletRow> linhas;
    for (; !q.eof(); q.next()) {
        PalletRow r;
        r.idEtiqueta = q.field("ID_LOTE_ENTRADA").asInteger();
        r.codbarEtiqueta = q.field("NUMERO_CAIXA").asString().trimmed();
        r.codigoProduto = q.field("CODIGO_PRODUTO").asString();
        r.pesoLoteEntrada = q.field("PESO").asGrams();
        r.pesoTotal = q.field("PESO_TOTAL").asGrams();
        r.idPallet = q.field("ID_PALLET").asInteger();
        r.pesoTotalPallet = q.field("PESO_TOTAL_PALLET").asGrams();
        linhas.append(r);
    }
    return linhas;
}

} // namespace weighing::pallets
