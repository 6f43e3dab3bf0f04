/*
 * Records a whole rail pallet, or one weight drawn from a group of lots. The pallet path shares
 * the net weight over the boxes, records a piece for each positive share and then takes the pallet
 * apart. The group path uses a box of exactly the asked weight if there is one; otherwise it
 * gathers enough lots and replaces them with a weighed lot and a remainder. Both work inside a
 * transaction on m_db and commit after their last database step, so stock changes and weighings
 * belong together.
 */
#include "weighing/pallets/PalletWeighing.h"

#include "db/Query.h"
#include "weighing/pallets/PalletMessages.h"
#include "weighing/pallets/PalletShares.h"
#include "weighing/pallets/PalletStatements.h"

namespace weighing::pallets {

using station::ConfirmationRecording;
using station::ConfirmationRefused;
using station::RecordedPiece;
using station::RecordedWeighing;
using station::Refusal;
using station::WeighingData;

namespace {

// Maps 0 and below to a typed null. The split statements read that null as "take the next id", "no
// link" or "no movement", depending on the parameter.
db::Value chaveOuNula(qint64 valor)
{
    return valor > 0 ? db::Value(valor) : db::Value::null(db::Value::Type::Integer);
}

// Starts from the model's first piece, so fields not set here keep the values of the station's
// weighing; a model without pieces gives default values.
RecordedPiece pecaDaCaixa(const WeighingData &modelo, const PalletRow &caixa, qint64 peso)
{
    RecordedPiece p = modelo.pecas.isEmpty() ? RecordedPiece{} : modelo.pecas.first();
    p.peso = peso;
    p.codigoProduto = caixa.codigoProduto;
    p.codBarra = caixa.codbarEtiqueta;
    // The label field holds the box's number when its weighing is recorded, so the weighing
    // carries the box's label (and is reversed by it), not the pallet's or the group's.
    p.etiqueta = caixa.codbarEtiqueta;
    p.idLoteEntrada = caixa.idEtiqueta;
    return p;
}

} // namespace

// Ids 12 and 15 become "{12,15}". An empty list becomes "{}", an empty array that matches no lot.
QString listaDeLotes(const QList<qint64> &ids)
{
    QStringList textos;
    for (qint64 id : ids)
        textos.append(QString::number(id));
    return QStringLiteral("{%1}").arg(textos.join(u','));
}

// An exact match anywhere in the list wins over the order of the rows. Otherwise boxes are taken
// from the front until they cover the weight: with 10, 12 and 8 kg and 15 kg asked, the first two
// are chosen and 7 kg will be left over. The caller has already ensured that the weight is
// positive and within the group's total.
GroupChoice escolherLotes(const QList<PalletRow> &linhas, qint64 peso)
{
    GroupChoice escolha;
    for (const PalletRow &r : linhas)
        if (r.pesoLoteEntrada == peso) {
            escolha.inteira = r;
            return escolha;
        }
    qint64 acumulado = 0, noPallet = 0;
    for (const PalletRow &r : linhas) {
        acumulado += r.pesoLoteEntrada;
        if (r.idPallet > 0) {
            // A pallet counts as used once the boxes taken reach its total. For a 20 kg pallet
            // with boxes of 12 and 8 kg, the first box leaves noPallet at 12 and the second
            // reaches 20, so the pallet is listed and the sum restarts. A pallet used in part is
            // not listed.
            if (r.pesoTotalPallet <= noPallet + r.pesoLoteEntrada) {
                escolha.palletsUsados.append(r.idPallet);
                noPallet = 0;
            } else {
                noPallet += r.pesoLoteEntrada;
            }
        }
        escolha.lotes.append(r.idEtiqueta);
        if (peso <= acumulado)
            break;
    }
    return escolha;
}

// For boxes of 100 and 50 kg and a net weight of 147 kg, the pieces weigh 98 and 49 kg. The boxes
// must all stand on one pallet, as the one dismantled is taken from the last box.
QList<RecordedWeighing> PalletWeighing::PesarPalletTendal(const QList<PalletRow> &caixas,
                                                          qint64 liquido,
                                                          const WeighingData &modelo,
                                                          const BoxCheck &confere,
                                                          const BoxDone &feita)
{
    QList<qint64> pesos;
    for (const PalletRow &c : caixas)
        pesos.append(c.pesoLoteEntrada);
    const QList<qint64> partes = partilhaPallet(pesos, liquido);

    WeighingData dados = modelo;
    dados.palete = true;
    dados.pecas.clear();
    // Skipped boxes shift the piece numbers: if the second of three boxes has no share, this holds
    // 0 and 2, and piece 1 leads back to the third box.
    QList<int> caixaDaPeca;
    for (int i = 0; i < caixas.size(); ++i) {
        if (partes[i] <= 0)
            continue; // a box without a share is not recorded
        dados.pecas.append(pecaDaCaixa(modelo, caixas[i], partes[i]));
        caixaDaPeca.append(i);
    }
    // An empty box list also ends here, before caixas.last() is used below.
    if (dados.pecas.isEmpty())
        return {};

    ConfirmationRecording gravacao(m_db, db::Transaction::stepMode(m_db));
    const int total = int(dados.pecas.size());
    gravacao.antesDaPeca = [&](const RecordedPiece &peca, int indice) {
        // Reaching piece n means that n pieces are done. The last one has no successor, so it is
        // reported after the commit.
        if (indice > 0 && feita)
            feita(indice, total);
        if (confere)
            confere(caixas[caixaDaPeca[indice]], peca.peso);
    };
    QList<RecordedWeighing> gravadas = gravacao.gravar(dados);
    desmontar(caixas.last().idPallet);
    gravacao.commit();
    if (feita)
        feita(total, total);
    return gravadas;
}

// Refusals found before any database work come back in recusaAntes; a split that yields no lot is
// thrown, since the transaction is open by then. With grava false the split is still carried out
// and committed, and just the weighing is left out.
PalletWeighing::GroupOutcome
PalletWeighing::PesarPalletAgrupadoPorLote(const QList<PalletRow> &linhas, const QString &tipo,
                                           qint64 peso, const WeighingData &modelo,
                                           const BoxCheck &confere, bool grava)
{
    GroupOutcome saida;
    // The rows of a group carry the same total, so the first one is enough. An empty group gives
    // 0, and the test below then refuses any positive weight.
    const qint64 totalGrupo = linhas.isEmpty() ? 0 : linhas.first().pesoTotal;
    if (peso <= 0) {
        saida.recusaAntes = Refusal{kMsgPesoMaiorQueZero, kFontePesoGrupo};
        return saida;
    }
    if (peso > totalGrupo) {
        saida.recusaAntes = Refusal{kMsgGrupoMaisLeve, 16};
        return saida;
    }
    const bool recepcao = !tipo.isEmpty() && tipo != QLatin1String("OP");

    db::Transaction transacao(m_db, db::Transaction::stepMode(m_db));
    const GroupChoice escolha = escolherLotes(linhas, peso);
    PalletRow pesada;
    if (escolha.inteira) {
        pesada = *escolha.inteira;
    } else {
        // In a reception group idPallet holds the reception id, which must not reach desmontar.
        if (!recepcao)
            for (qint64 pallet : escolha.palletsUsados) {
                desmontar(pallet);
                saida.palletsDesmontados.append(pallet);
            }
        // The id is drawn beforehand so that the weighed lot can be found again after the split.
        // For a reception it numbers the new item, not the lot.
        const qint64 idNovo =
            proximo(recepcao ? "kolva_ven.sq_item_recepcao_produto" : "kolva_pcp.sq_lote_entrada");
        if (recepcao)
            dividirItens(escolha.lotes, peso, idNovo);
        else
            dividirLotes(escolha.lotes, peso, idNovo);
        db::Query nova(m_db, sql::Q_NovaLoteEntrada());
        nova.setParam("ID_NOVO", idNovo);
        nova.setParam("TIPO", recepcao ? QStringLiteral("RP") : QStringLiteral("OP"));
        nova.open();
        // The split methods return quietly when they find none of the lots; that case surfaces
        // here.
        if (nova.isEmpty())
            throw ConfirmationRefused(Refusal{kMsgFalhaNovaPesagem, kFontePesoGrupo});
        pesada = linhas.first();
        pesada.idEtiqueta = nova.field("ID_LOTE_ENTRADA").asInteger();
        pesada.codbarEtiqueta = nova.field("NUMERO_CAIXA").asString().trimmed();
        pesada.pesoLoteEntrada = peso;
        saida.dividido = true;
    }
    saida.idLoteEntrada = pesada.idEtiqueta;
    saida.numeroCaixa = pesada.codbarEtiqueta;

    if (grava) {
        if (confere)
            confere(pesada, peso);
        WeighingData dados = modelo;
        dados.palete = true;
        dados.pecas = {pecaDaCaixa(modelo, pesada, peso)};
        // A savepoint within the transaction above, so its commit settles nothing until
        // transacao.commit() has run.
        ConfirmationRecording gravacao(m_db, db::TransactionMode::Savepoint);
        const QList<RecordedWeighing> gravadas = gravacao.gravar(dados);
        gravacao.commit();
        if (!gravadas.isEmpty())
            saida.gravada = gravadas.first();
    }
    transacao.commit();
    return saida;
}

// Replaces the listed lots with one of the asked weight, under idNovo, and one with the rest: 10
// and 12 kg with 15 kg asked become 15 and 7 kg. The total comes from the locked rows, not from
// the list read earlier.
void PalletWeighing::dividirLotes(const QList<qint64> &lotes, qint64 peso, qint64 idNovo)
{
    const QString lista = listaDeLotes(lotes);
    db::Query grupo(m_db, sql::lotesDoGrupo());
    grupo.setParam("LOTES", lista);
    grupo.open();
    if (grupo.isEmpty())
        return;
    // The highest lot is the model of the new ones and gives the stock movement to copy.
    const qint64 modelo = grupo.field("ID_LOTE_ENTRADA").asInteger();
    // Model and line are read before the loop below moves past the first row.
    const qint64 linha = grupo.field("ID_LINHA_PRODUCAO").asInteger();
    qint64 total = 0;
    for (; !grupo.eof(); grupo.next())
        total += grupo.field("PESO").asGrams();

    db::Query movimento(m_db, sql::movimentoDoLote());
    movimento.setParam("ID_LOTE_ENTRADA", modelo);
    movimento.open();
    const qint64 sequencial =
        movimento.isEmpty() ? 0 : movimento.field("SEQUENCIAL_CONTA_CORRENTE").asInteger();

    QList<qint64> pesagens;
    db::Query vinculadas(m_db, sql::pesagensDoGrupo());
    vinculadas.setParam("LOTES", lista);
    vinculadas.open();
    for (; !vinculadas.eof(); vinculadas.next())
        pesagens.append(vinculadas.field(0).asInteger());

    db::Query vinculos(m_db, sql::excluiVinculosDoGrupo());
    vinculos.setParam("LOTES", lista);
    vinculos.execSql();

    // The new lots are made before the listed ones go: they are copied from the model.
    const QList<qint64> pesos = {peso, total - peso};
    for (int i = 0; i < pesos.size(); ++i) {
        // When the weight uses up the lots exactly the remainder is 0, and no second lot is made.
        if (pesos[i] <= 0)
            continue;
        db::Query novo(m_db, sql::novoLoteDoGrupo());
        novo.setParam("ID_NOVO", chaveOuNula(i == 0 ? idNovo : 0));
        novo.setParam("ID_MODELO", modelo);
        novo.setParam("ID_LINHA_PRODUCAO", linha);
        novo.setParam("PESO", db::Value::grams(pesos[i]));
        // Once the linked weighings run out, the last one links the further lots too.
        novo.setParam(
            "ID_PESAGEM_DESOSSA",
            chaveOuNula(pesagens.isEmpty() ? 0 : pesagens[qMin(i, int(pesagens.size()) - 1)]));
        novo.setParam("SEQUENCIAL_CONTA_CORRENTE", chaveOuNula(sequencial));
        novo.open();
    }

    db::Query exclui(m_db, sql::excluiLotesDoGrupo());
    exclui.setParam("LOTES", lista);
    exclui.execSql();
}

// Does for reception items what dividirLotes does for lots, except that the lot is not inserted
// here: it is looked up through its new item. The movement comes from the highest lot, while the
// model is the item of the lowest.
void PalletWeighing::dividirItens(const QList<qint64> &lotes, qint64 peso, qint64 idNovo)
{
    struct Item
    {
        qint64 id, lote, empresa, itemPedidoLote, itemPedido;
        qint64 peso;
        QString tipoRecepcao;
    };
    db::Query grupo(m_db, sql::itensDoGrupo());
    grupo.setParam("LOTES", listaDeLotes(lotes));
    grupo.open();
    QList<Item> itens;
    qint64 total = 0;
    for (; !grupo.eof(); grupo.next()) {
        Item it{grupo.field("ID_ITEM_RECEPCAO_PRODUTO").asInteger(),
                grupo.field("ID_LOTE_ENTRADA").asInteger(),
                grupo.field("CODIGO_EMPRESA").asInteger(),
                grupo.field("ID_ITEM_PEDIDO_LOTE").asInteger(),
                grupo.field("SEQUENCIAL_ITEM_PEDIDO").asInteger(),
                grupo.field("PESO").asGrams(),
                grupo.field("TIPO_RECEPCAO").asString()};
        total += it.peso;
        itens.append(it);
    }
    if (itens.isEmpty())
        return;

    db::Query movimento(m_db, sql::movimentoDoLote());
    movimento.setParam("ID_LOTE_ENTRADA", itens.first().lote);
    movimento.open();
    const qint64 sequencial =
        movimento.isEmpty() ? 0 : movimento.field("SEQUENCIAL_CONTA_CORRENTE").asInteger();

    // The new items are modelled on the item of the lowest lot, before it goes.
    const Item &modelo = itens.last();
    const QList<qint64> pesos = {peso, total - peso};
    for (int i = 0; i < pesos.size(); ++i) {
        if (pesos[i] <= 0)
            continue;
        db::Query novo(m_db, sql::novoItemDoGrupo());
        novo.setParam("ID_NOVO", chaveOuNula(i == 0 ? idNovo : 0));
        novo.setParam("ID_MODELO", modelo.id);
        novo.setParam("CODIGO_EMPRESA", modelo.empresa);
        novo.setParam("PESO", db::Value::grams(pesos[i]));
        novo.open();
        db::Query lote(m_db, sql::loteDoNovoItem());
        // The remainder's id is known only from the insert's RETURNING, so both items are looked
        // up by the returned value.
        lote.setParam("ID_ITEM_RECEPCAO_PRODUTO", novo.field(0).asInteger());
        lote.setParam("SEQUENCIAL_CONTA_CORRENTE", chaveOuNula(sequencial));
        lote.open();
    }

    // Deletes start after both copies are made, because modelo is one of these items.
    for (const Item &it : itens) {
        if (it.tipoRecepcao == QLatin1String("X") && it.itemPedidoLote > 0) {
            db::Query exclui(m_db, sql::excluiItemPedidoLote());
            exclui.setParam("ID_ITEM_PEDIDO_LOTE", it.itemPedidoLote);
            exclui.execSql();
            db::Query atualiza(m_db, sql::atualizaItemPedido());
            atualiza.setParam("SEQUENCIAL_ITEM_PEDIDO", it.itemPedido);
            atualiza.execSql();
        }
        db::Query exclui(m_db, sql::excluiItemRecepcao());
        exclui.setParam("ID_ITEM_RECEPCAO_PRODUTO", it.id);
        exclui.execSql();
    }
}

void PalletWeighing::desmontar(qint64 idPallet)
{
    db::Query q(m_db, sql::desmontarPallet());
    q.setParam("ID_PALLET", idPallet);
    q.execSql();
}

// nextval is not undone by a rollback, so an abandoned split leaves a gap in the numbering. The
// cast to regclass lets the sequence name travel as a parameter.
qint64 PalletWeighing::proximo(const char *sequencia)
{
    db::Query q(m_db, QStringLiteral("SELECT nextval(CAST(:SEQUENCIA AS regclass))"));
    q.setParam("SEQUENCIA", QString::fromLatin1(sequencia));
    q.open();
    return q.field(0).asInteger();
}

} // namespace weighing::pallets
