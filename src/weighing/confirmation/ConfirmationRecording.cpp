/*
 * Writes the pieces of one confirmation to the database inside a single transaction, which gravar
 * opens and leaves open for the caller to end with commit or rollback. gravar reads the first
 * product, settles a composite lot or RFID tag, then passes the pieces one by one to gravarPeca,
 * which inserts the weighing and, where needed, quarters the piece and consumes its lot.
 * Statements are grouped in batches to save round trips, so several results are checked only after
 * later statements of the same batch have run; a failed check throws and the whole transaction is
 * undone. The members m_ordens, m_ordensTravadas and m_lotesConsumidos hold what has been locked
 * and consumed in the current recording.
 */
#include "weighing/confirmation/ConfirmationRecording.h"

#include "db/Batch.h"
#include "db/DatabaseError.h"
#include "db/Query.h"
#include "devices/RfidTags.h"
#include "weighing/state/StationTares.h"

#include <QCoreApplication>
#include <QMap>

namespace weighing::station {

namespace {

// The orders of the pieces locked in key order (so two stations never wait on each other in a
// cycle), sent with the first weighing. NUMERO is computed by the next statement, whose snapshot
// (the transaction is READ COMMITTED, whatever the session's default) already sees what the
// previous lock holder committed.
const char *const kTravaOrdens = "SELECT count(*) AS ordens_travadas FROM ("
                                 "  SELECT id_ordem_producao FROM kolva_pcp.ordem_producao"
                                 "  WHERE id_ordem_producao = ANY (CAST(:ORDENS AS bigint[]))"
                                 "  ORDER BY id_ordem_producao FOR UPDATE) trava";

// The weighing of one piece; NUMERO is the order's MAX + 1 under the order's lock.
const char *const kColunasPesagem =
    "INSERT INTO kolva_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao,"
    "  id_qualidade_carcaca, id_tipificacao_gado, id_especie_gado, usuario, sequencial_produto,"
    "  id_parametro_lote, data_movimento, id_local_producao, forma_entrada, id_lote_entrada,"
    "  id_endereco_almoxarifado, id_registro_abate, etiqueta_rastreabilidade, banda,"
    "  tara_gancheira, tara_carretilha, tara_gancheira_produto, tara_carretilha_produto,"
    "  tara_balancim, nome_terminal, id_recipiente_industrial, peso_recipiente, qtde_vara,"
    "  tara_total_vara)"
    " SELECT nextval('kolva_pec.sq_pesagem_desossa'),"
    "  (SELECT coalesce(max(numero), 0) + 1 FROM kolva_pec.pesagem_desossa"
    "   WHERE id_ordem_producao = :ID_ORDEM_PRODUCAO),"
    "  :PESO, :ID_ORDEM_PRODUCAO, :ID_QUALIDADE_CARCACA, :ID_TIPIFICACAO_GADO,"
    "  :ID_ESPECIE_GADO, :USUARIO, :SEQUENCIAL_PRODUTO, :ID_PARAMETRO_LOTE, :DATA_MOVIMENTO,"
    "  :ID_LOCAL_PRODUCAO, :FORMA_ENTRADA, %1, :ID_ENDERECO_ALMOXARIFADO, :ID_REGISTRO_ABATE,"
    "  :ETIQUETA_RASTREABILIDADE, :BANDA, :TARA_GANCHEIRA, :TARA_CARRETILHA,"
    "  :TARA_GANCHEIRA_PRODUTO, :TARA_CARRETILHA_PRODUTO, :TARA_BALANCIM, :NOME_TERMINAL,"
    "  :ID_RECIPIENTE_INDUSTRIAL, :PESO_RECIPIENTE, :QTDE_VARA, :TARA_TOTAL_VARA"
    " RETURNING id_pesagem_desossa, numero, id_lote_entrada";

// The automatic quartering of the piece, its stock lot with a new box number and the weighing,
// in one statement.
const char *const kQuarteio =
    "WITH lote AS ("
    "  INSERT INTO kolva_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao,"
    "    sequencial_produto, peso, tipo_movimento, especie_movimento, data_validade,"
    "    quantidade, tipo_embalagem, tara_total, tara_embalagem, tara_caixa, reimpressao,"
    "    producao, reprocessamento, data_impressa, codigo_sif, codigo_almoxarifado,"
    "    id_endereco_almoxarifado, quarteio, desossa, origem, data_etiqueta, nome_terminal,"
    "    id_tabela_pcp, liberado)"
    "  VALUES (nextval('kolva_pcp.sq_lote_entrada'), %1, clock_timestamp()::date,"
    "    :SEQUENCIAL_PRODUTO, :PESO, :TIPO_MOV_QUARTEIO, :ESPECIE_QUARTEIO, :DATA_VALIDADE,"
    "    1, 1, :TARA_TOTAL_PRODUTO, :TARA_EMBALAGEM, :TARA_CAIXA, 0, 1, 0,"
    "    clock_timestamp()::date, :SIF, :CODIGO_ALMOXARIFADO, :ID_ENDERECO_ALMOXARIFADO, 1, 1,"
    "    'QA', clock_timestamp()::timestamp(0), :NOME_TERMINAL, :ID_TABELA_PCP_TENDAL, 0)"
    "  RETURNING id_lote_entrada, numero_caixa),"
    " quarteio AS ("
    "  INSERT INTO kolva_pcp.quarteio (id_quarteio, codigo_almoxarifado,"
    "    id_endereco_almoxarifado, sequencial_produto, id_carcaca_pesagem, data_movimentacao,"
    "    peso, tara, usuario_criacao, id_linha_producao, forma_pesagem, tipo_peca,"
    "    id_registro_abate, banda, origem, nome_terminal, id_tabela_pcp, id_lote_entrada)"
    "  SELECT nextval('kolva_pcp.sq_quarteio'), :CODIGO_ALMOXARIFADO, :ID_ENDERECO_ALMOXARIFADO,"
    "    :SEQUENCIAL_PRODUTO, :ID_CARCACA_PESAGEM, clock_timestamp()::timestamp(0), :PESO,"
    "    :TARA_QUARTEIO, btrim(current_user), :ID_LINHA_PRODUCAO, 'Q', :TIPO_PECA,"
    "    :ID_REGISTRO_ABATE, :BANDA, 'D', :NOME_TERMINAL, :ID_TABELA_PCP_TENDAL,"
    "    lote.id_lote_entrada FROM lote"
    "  RETURNING id_quarteio),"
    " pesagem AS (%2)"
    " SELECT pesagem.*, quarteio.id_quarteio, lote.numero_caixa"
    " FROM pesagem, quarteio, lote";

// Needs the id_quarteio that kQuarteio returns, so it can only be called once the weighing's batch
// has been read.
const char *const kGerarQuarteio =
    "CALL kolva_pcp.pkg_quarteio__gerar_quarteio_automatico(:ID_REGISTRO_ABATE, :BANDA,"
    " :ID_QUARTEIO, :SEQUENCIAL_PRODUTO)";

// Overwrites the lot's whole tara_total with the hook tare. It goes ahead of the weighing in the
// batch.
const char *const kTaraGancheiraLote =
    "UPDATE kolva_pcp.lote_entrada SET tara_total = :TARA_GANCHEIRA"
    " WHERE id_lote_entrada = :ID_LOTE_ENTRADA";

// Takes the weighing's key as a parameter, for the quartering path, where the key has already been
// read back and other statements have run since the insert.
const char *const kCapote =
    "CALL kolva_pec.pkg_pesagem_desossa__inserir_registro_capote(:ID_PESAGEM_DESOSSA)";
// The same, sent with the weighing: the session's last weighing key is the weighing's.
const char *const kCapoteDaPesagem = "CALL kolva_pec.pkg_pesagem_desossa__inserir_registro_capote("
                                     "currval('kolva_pec.sq_pesagem_desossa'))";

// The lot is consumed only while still unconsumed; the replication switch and the lot flag are
// set before the row changes (its triggers read them) and reset by kDesligaFlags.
const char *const kConsumo =
    "WITH liga AS MATERIALIZED ("
    "  SELECT set_config('pkg_rpl.replication_mode', '1', true),"
    "         set_config('pkg_lote_entrada.v_setando_expedido_cancelado', '1', true)),"
    " consumo AS ("
    "  UPDATE kolva_pcp.lote_entrada SET data_cancelamento = clock_timestamp()::date,"
    "    usuario_cancelamento = btrim(current_user), cancelado = 1"
    "  WHERE id_lote_entrada = :ID_LOTE_ENTRADA AND cancelado IS DISTINCT FROM 1"
    "    AND EXISTS (SELECT 1 FROM liga)"
    "  RETURNING id_lote_entrada)"
    " SELECT (SELECT count(*) FROM consumo) AS consumidos,"
    "   (SELECT numero_caixa FROM kolva_pcp.lote_entrada"
    "    WHERE id_lote_entrada = :ID_LOTE_ENTRADA) AS numero_caixa";

// The lots of a pallet, each consumed once; the first box already consumed, if any.
const char *const kConsumoLotes =
    "WITH liga AS MATERIALIZED ("
    "  SELECT set_config('pkg_rpl.replication_mode', '1', true),"
    "         set_config('pkg_lote_entrada.v_setando_expedido_cancelado', '1', true)),"
    " consumo AS ("
    "  UPDATE kolva_pcp.lote_entrada SET data_cancelamento = clock_timestamp()::date,"
    "    usuario_cancelamento = btrim(current_user), cancelado = 1"
    "  WHERE id_lote_entrada = ANY (CAST(:LOTES AS bigint[])) AND cancelado IS DISTINCT FROM 1"
    "    AND EXISTS (SELECT 1 FROM liga)"
    "  RETURNING id_lote_entrada)"
    " SELECT (SELECT count(*) FROM consumo) AS consumidos,"
    "   (SELECT l.numero_caixa FROM kolva_pcp.lote_entrada l"
    "    WHERE l.id_lote_entrada = ANY (CAST(:LOTES AS bigint[]))"
    "      AND l.id_lote_entrada NOT IN (SELECT id_lote_entrada FROM consumo)"
    "    ORDER BY array_position(CAST(:LOTES AS bigint[]), l.id_lote_entrada) LIMIT 1)"
    "   AS numero_caixa";

// The third argument of set_config limits the value to the transaction, so a rollback clears the
// switches as well. They are still set back to 0 right after the consumption, because later
// statements of the same transaction would otherwise run with them on.
const char *const kDesligaFlags =
    "SELECT set_config('pkg_rpl.replication_mode', '0', true),"
    " set_config('pkg_lote_entrada.v_setando_expedido_cancelado', '0', true)";

// IS DISTINCT FROM treats a null cancelado as not cancelled, which a plain <> 1 would skip. Zero
// rows updated therefore means the lot was already cancelled or does not exist.
const char *const kCancelaComposto =
    "UPDATE kolva_pcp.lote_entrada SET cancelado = 1"
    " WHERE id_lote_entrada = :ID_LOTE_ENTRADA_COMPOSTO AND cancelado IS DISTINCT FROM 1";

const char *const kContaCorrenteComposto =
    "CALL kolva_pcp.pkg_lote_entrada__incluir_conta_corrente(clock_timestamp()::timestamp(0),"
    " :ESPECIE, :ID_LOTE_ENTRADA_COMPOSTO, :PESO, :SEQUENCIAL_PRODUTO, :TIPO_MOVIMENTO,"
    " :NUMERO_CAIXA, 0, 0, 0, kolva.pkg_kolva__get_empresa(), :ID_PARAMETRO_LOTE,"
    " :QUANTIDADE, :ID_LINHA_PRODUCAO, :CODIGO_ALMOXARIFADO, 0, 0, 'S', null)";

// Zero is this code's "no key" and is stored as NULL; the null carries its type so that the
// parameter is still bound as an integer.
db::Value chave(qint64 valor)
{
    return valor != 0 ? db::Value(valor) : db::Value::null(db::Value::Type::Integer);
}

// An empty text is stored as NULL, so "" never reaches these columns through here.
db::Value texto(const QString &valor)
{
    return valor.isEmpty() ? db::Value::null(db::Value::Type::Text) : db::Value(valor);
}

// Leaves by exception from any depth of gravar, whose catch-all then drops the transaction;
// confirmar turns it into a Refused result.
[[noreturn]] void recusa(const QString &textoRecusa)
{
    throw ConfirmationRefused(Refusal{textoRecusa, kFonteCaixaMensagem});
}

} // namespace

// Only keeps the settings: no transaction exists until gravar is called, so building the object
// touches nothing on the connection.
ConfirmationRecording::ConfirmationRecording(db::Database &db, db::TransactionMode modo,
                                             int lockTimeoutMs)
    : m_db(db), m_modo(modo), m_lockTimeoutMs(lockTimeoutMs)
{
}

ConfirmationRecording::~ConfirmationRecording() = default; // the guard undoes an open recording

// Must follow a gravar that left a transaction open; a second call, or one after rollback, throws
// std::logic_error.
void ConfirmationRecording::commit()
{
    if (!m_transacao)
        throw std::logic_error("ConfirmationRecording::commit sem gravação aberta");
    // The guard is dropped on failure too, so the object holds no finished transaction and the
    // caller can use the connection for the error's text. The exception goes on unchanged, because
    // its type tells an unknown outcome from a failed one.
    try {
        m_transacao->commit();
    } catch (...) {
        m_transacao.reset();
        throw;
    }
    m_transacao.reset();
}

// Destroying the guard is what undoes the recording; with none open this does nothing, so it may
// be called after gravar has already failed and cleaned up.
void ConfirmationRecording::rollback()
{
    m_transacao.reset();
}

// On success the transaction stays open, so that labels can be printed before the commit; on an
// exception it is already undone. An empty list of pieces returns before any transaction is
// opened, and a commit after that throws.
QList<RecordedWeighing> ConfirmationRecording::gravar(const WeighingData &dados)
{
    if (m_transacao)
        throw std::logic_error("ConfirmationRecording::gravar com gravação em aberto");
    if (dados.pecas.isEmpty())
        return {};
    // Negative tares end the recording before the first piece is written.
    const QString taraNegativa =
        recusaTaraNegativa(dados.taraCarretilha, dados.pecas.first().taraGancheira);
    if (!taraNegativa.isEmpty())
        recusa(taraNegativa);

    // A transaction that somebody else has open on the connection becomes a refusal shown to the
    // operator, not an error, and nothing has been written at that point.
    try {
        db::TransactionSettings ajustes;
        ajustes.lockTimeoutMs = m_lockTimeoutMs;
        ajustes.beginWithFirstStatement = true; // the BEGIN goes with the product's reading
        m_transacao.emplace(m_db, m_modo, ajustes, kMsgTransacaoAberta);
    } catch (const db::ForeignTransaction &e) {
        throw ConfirmationRefused(Refusal{e.message(), kFonteMensagemGrande});
    }
    // The object can record again after a commit or rollback, so what the previous recording
    // locked and consumed must be forgotten; a leftover lot would be taken as consumed and
    // skipped.
    m_lotesConsumidos.clear();
    m_ordens.clear();
    m_ordensTravadas = false;
    try {
        // Each order is listed once because conferirOrdens compares this list's size with the
        // number of rows locked. Pieces of orders 7, 7 and 9 give "7" and "9", so two locked rows
        // are expected; a repeated 7 would make the check fail.
        for (const RecordedPiece &p : dados.pecas)
            if (!m_ordens.contains(QString::number(p.idOrdemProducao)))
                m_ordens.append(QString::number(p.idOrdemProducao));
        const int pecas = int(dados.pecas.size());
        // The first product, with the BEGIN in one round trip; the orders are locked later,
        // right before the first weighing, so that the lock is held as briefly as possible.
        db::Query produto(m_db, kSelectProdutoGravacao);
        produto.setParam("CODIGO_PRODUTO", dados.pecas.first().codigoProduto);
        produto.setParam("PECAS", pecas);
        produto.setParam("GERAR_ESTOQUE_ABATE", dados.gerarEstoqueAbate);
        db::Batch inicio(m_db);
        inicio.add(produto);
        // The first piece's quartering look-up, made whatever the product when no lot was read,
        // goes with it too; not when a composite lot or an RFID tag is released before the
        // piece, nor for a pallet, whose boxes are checked one by one before their pieces.
        const RecordedPiece &primeira = dados.pecas.first();
        // The look-up may only go ahead of the composite lot and the tag when neither has to be
        // handled, because those steps run between this batch and the first piece. A tag of "0"
        // counts as no tag, as it does further down.
        const bool quarteioJunto =
            primeira.idLoteEntrada == 0 && !dados.composto &&
            (dados.tagRfid.isEmpty() || dados.tagRfid == QLatin1String("0")) && !dados.palete;
        std::optional<db::Query> quarteio;
        if (quarteioJunto) {
            quarteio.emplace(consultaRegistroQuarteio(m_db, primeira.idRegistroAbate,
                                                      primeira.banda, primeira.tipoPeca,
                                                      primeira.codBarra));
            inicio.add(*quarteio);
        }
        inicio.run();
        // Checked right after the batch, before anything is written: no row means the product code
        // is unknown.
        if (produto.eof())
            recusa(kMsgProdutoNaoInformado);
        // Empty when the look-up found no quartering. Whether the look-up was made at all is told
        // separately, by quarteioJunto.
        std::optional<QuarteringFound> quarteioPrimeira;
        if (quarteioJunto)
            quarteioPrimeira = lerRegistroQuarteio(*quarteio);
        // One entry for each product code, so pieces of the same product share a single reading.
        // It holds only the first piece's product when the composite lot is settled with
        // produtos.first().
        QMap<QString, RecordedProduct> produtos;
        produtos.insert(dados.pecas.first().codigoProduto, lerProdutoGravacao(produto));

        if (dados.composto)
            baixarComposto(dados, produtos.first());
        if (!dados.tagRfid.isEmpty() && dados.tagRfid != QLatin1String("0"))
            devices::liberarTagRfid(m_db, dados.tagRfid, double(dados.codigoEmpresa));

        QList<RecordedWeighing> gravadas;
        QList<qint64> aConsumir;
        for (int i = 0; i < pecas; ++i) {
            const RecordedPiece &peca = dados.pecas[i];
            if (!produtos.contains(peca.codigoProduto)) {
                const auto produto =
                    produtoGravacao(m_db, peca.codigoProduto, pecas, dados.gerarEstoqueAbate);
                if (!produto)
                    recusa(kMsgProdutoNaoInformado);
                produtos.insert(peca.codigoProduto, *produto);
            }
            // Runs before the piece is written but after the earlier pieces were, so an exception
            // thrown from it undoes those too.
            if (antesDaPeca)
                antesDaPeca(peca, i);
            // The pointer carries three cases: null means not looked up yet, a pointer to an empty
            // optional means looked up and none found, and a filled one gives the quartering.
            // Passing null for an empty result would only repeat the query.
            gravadas.append(gravarPeca(dados, peca, i, produtos.value(peca.codigoProduto),
                                       i == 0 && quarteioJunto ? &quarteioPrimeira : nullptr));
            // The boxes of a pallet are gathered here and consumed in one statement after the last
            // piece, while gravarPeca consumes the other lots itself.
            if (dados.palete && gravadas.last().idLoteEntrada != 0)
                aConsumir.append(gravadas.last().idLoteEntrada);
        }
        if (!aConsumir.isEmpty())
            consumirLotes(aConsumir);
        return gravadas;
    } catch (...) {
        // Covers refusals, database errors and whatever antesDaPeca throws: the transaction is
        // gone before the caller sees the exception.
        m_transacao.reset();
        throw;
    }
}

// Writes one weighing by one of two paths. Without quartering, the lot is known beforehand and,
// except for a pallet, the cover record and the consumption travel in the same batch. With
// quartering, the insert creates the lot, so the calls that need its keys follow one at a time. It
// relies on gravar having opened the transaction and filled m_ordens.
RecordedWeighing
ConfirmationRecording::gravarPeca(const WeighingData &dados, const RecordedPiece &peca, int indice,
                                  const RecordedProduct &produto,
                                  const std::optional<QuarteringFound> *achadoAntes)
{
    // The piece's live quartering decides its lot when no lot was read, and whether the
    // product quarters now.
    const bool podeQuartear = produto.quarteioAutomatico && dados.formaMovimentacao != "S";
    std::optional<QuarteringFound> achado;
    if (achadoAntes)
        achado = *achadoAntes;
    else if (peca.idLoteEntrada == 0 || podeQuartear)
        achado =
            registroQuarteio(m_db, peca.idRegistroAbate, peca.banda, peca.tipoPeca, peca.codBarra);
    // A piece is quartered only once: an existing quartering is reused and only supplies its lot.
    // For example, a product with automatic quartering and a look-up that finds a row gives
    // quartear false and a plain insert.
    const bool quartear = podeQuartear && !achado;
    if (quartear && produto.taraTotal < 0)
        recusa(kMsgTaraProdutoNegativa);

    // Zero covers both no quartering found and a quartering without a lot.
    const qint64 idLoteAchado = achado ? achado->idLoteEntrada : 0;
    const qint64 endereco =
        idEnderecoGravado(dados.formaEntrada, dados.enderecoEscolhido, peca.idEnderecoLido,
                          produto.quarteioAutomatico, dados.enderecoLinha);
    // A lot read in reader modes wins over the quartering's own lot.
    const qint64 loteFixo = idLoteEntradaGravado(dados.formaEntrada, peca.idLoteEntrada,
                                                 idLoteAchado, quartear ? -1 : 0);

    const QString insere = QString::fromLatin1(kColunasPesagem);
    db::Query grava(m_db);
    if (quartear) {
        // A loteFixo of -1 stands for the lot the same statement is about to create, whose key
        // does not exist yet, so the weighing reads it from the lote step. Any other value is
        // bound as a parameter.
        const QString lote = loteFixo == -1 ? QStringLiteral("(SELECT id_lote_entrada FROM lote)")
                                            : QStringLiteral(":ID_LOTE_ENTRADA");
        // The weighing's own %1 must be filled before its text is put into kQuarteio, which has a
        // %1 of its own. The two-argument arg then replaces both markers in one pass, so nothing
        // inside the inserted texts is taken for a marker.
        grava.setSql(QString::fromLatin1(kQuarteio).arg(QString::fromLatin1(kExpressaoNumeroCaixa),
                                                        insere.arg(lote)));
        grava.setParam("TIPO_MOV_QUARTEIO", chave(dados.tipoMovQuarteioEntrada));
        grava.setParam("ESPECIE_QUARTEIO", texto(dados.especieRelacionadaQuarteio));
        grava.setParam("DATA_VALIDADE", dados.dataProducao.addDays(produto.diasValidade));
        grava.setParam("TARA_TOTAL_PRODUTO", db::Value::grams(produto.taraTotal));
        grava.setParam("TARA_EMBALAGEM", db::Value::grams(produto.taraEmbalagem));
        grava.setParam("TARA_CAIXA", db::Value::grams(produto.taraCaixa));
        grava.setParam("SIF", texto(dados.sif));
        grava.setParam("CODIGO_ALMOXARIFADO", chave(dados.codigoAlmoxarifadoProducao));
        grava.setParam("ID_TABELA_PCP_TENDAL", chave(dados.idTabelaPcpTendal));
        grava.setParam("ID_CARCACA_PESAGEM", chave(peca.idCarcacaPesagem));
        // Bound with its sign reversed: a taraTotal of 2500 g goes in as -2500 g.
        grava.setParam("TARA_QUARTEIO", db::Value::grams(-dados.taraTotal));
        grava.setParam("ID_LINHA_PRODUCAO", dados.idLinhaProducao);
        // Neither kQuarteio nor kColunasPesagem names this parameter; the only other text in the
        // statement is the box number's expression.
        grava.setParam("CODIGO_EMPRESA", dados.codigoEmpresa);
        grava.setParam("TIPO_PECA", chave(peca.tipoPeca));
    } else {
        grava.setSql(insere.arg(QStringLiteral(":ID_LOTE_ENTRADA")));
    }
    // The -1 is a marker and not a key, so it is turned into 0 and from there into NULL.
    grava.setParam("ID_LOTE_ENTRADA", chave(loteFixo == -1 ? 0 : loteFixo));
    grava.setParam("PESO", db::Value::grams(peca.peso));
    grava.setParam("ID_ORDEM_PRODUCAO", peca.idOrdemProducao);
    grava.setParam("ID_QUALIDADE_CARCACA", chave(peca.idQualidadeCarcaca));
    grava.setParam("ID_TIPIFICACAO_GADO", chave(peca.idTipificacaoGado));
    grava.setParam("ID_ESPECIE_GADO", chave(peca.idEspecieGado));
    grava.setParam("USUARIO", texto(dados.usuario));
    grava.setParam("SEQUENCIAL_PRODUTO", produto.sequencialProduto);
    // The lot parameter is kept only when utilizaRendimento is exactly 1; otherwise the column is
    // NULL even if dados carries an id.
    grava.setParam("ID_PARAMETRO_LOTE",
                   chave(dados.utilizaRendimento == 1 ? dados.idParametroLote : 0));
    grava.setParam("DATA_MOVIMENTO", dados.dataMovimento);
    grava.setParam("ID_LOCAL_PRODUCAO", chave(dados.idLocalProducao));
    grava.setParam("FORMA_ENTRADA", codigoFormaEntrada(dados.formaEntrada));
    grava.setParam("ID_ENDERECO_ALMOXARIFADO", chave(endereco));
    grava.setParam("ID_REGISTRO_ABATE", chave(peca.idRegistroAbate));
    grava.setParam("ETIQUETA_RASTREABILIDADE", texto(peca.etiqueta));
    grava.setParam("BANDA", chave(bandaGravada(peca.banda)));
    grava.setParam("TARA_GANCHEIRA", db::Value::grams(peca.taraGancheira));
    grava.setParam("TARA_CARRETILHA", db::Value::grams(dados.taraCarretilha));
    grava.setParam("TARA_GANCHEIRA_PRODUTO", db::Value::grams(dados.taraGancheiraProduto));
    grava.setParam("TARA_CARRETILHA_PRODUTO", db::Value::grams(dados.taraCarretilhaProduto));
    grava.setParam("TARA_BALANCIM", db::Value::grams(dados.taraBalancim));
    grava.setParam("NOME_TERMINAL", texto(dados.nomeTerminal));
    // Without a container the weight is stored as NULL and not as 0 g, so that the two columns are
    // empty together.
    const bool recipiente = dados.idRecipienteIndustrial != 0;
    grava.setParam("ID_RECIPIENTE_INDUSTRIAL", chave(dados.idRecipienteIndustrial));
    grava.setParam("PESO_RECIPIENTE", recipiente ? db::Value::grams(dados.pesoRecipiente)
                                                 : db::Value::null(db::Value::Type::Numeric));
    grava.setParam("QTDE_VARA", dados.qtdeVara);
    grava.setParam("TARA_TOTAL_VARA", db::Value::grams(dados.taraTotalVara));

    // One round trip: the orders' lock (before the first weighing), the hook tare of the lot,
    // the weighing, and unless a quartering needs the weighing's keys first, its cover record
    // and the lot's consumption. The lot is known here: the one read, or none.
    db::Batch passo(m_db);
    db::Query trava(m_db, kTravaOrdens);
    // Only the first batch of a recording carries the lock, which covers the orders of all the
    // pieces at once; the later pieces rely on it for their MAX + 1. The lock has to stand before
    // the insert in the batch.
    const bool travaAgora = !m_ordensTravadas;
    if (travaAgora) {
        trava.setParam("ORDENS", QStringLiteral("{%1}").arg(m_ordens.join(u',')));
        passo.add(trava);
    }
    db::Query tara(m_db, kTaraGancheiraLote);
    // A lot that this batch is still to create cannot be updated here, hence the test on quartear.
    if (!quartear && peca.atualizaTaraGancheira && loteFixo != 0) {
        tara.setParam("TARA_GANCHEIRA", db::Value::grams(peca.taraGancheira));
        tara.setParam("ID_LOTE_ENTRADA", loteFixo);
        passo.add(tara);
    }
    passo.add(grava);
    const bool juntos = !quartear && !dados.palete;
    db::Query capote(m_db, kCapoteDaPesagem), consumo(m_db, kConsumo), desliga(m_db, kDesligaFlags);
    // A lot shared by two pieces is consumed with the first: if both carry lot 50, the second
    // finds it in m_lotesConsumidos and sends no consumption, which would update no row and be
    // refused.
    const bool consome = juntos && loteFixo > 0 && !m_lotesConsumidos.contains(loteFixo);
    if (juntos) {
        // Must come after the weighing in the batch, because its currval is the key that the
        // insert has just drawn in this session.
        passo.add(capote);
        if (consome) {
            consumo.setParam("ID_LOTE_ENTRADA", loteFixo);
            passo.add(consumo);
            // Follows the consumption at once, so that the switches are on for that update alone.
            passo.add(desliga);
        }
    }
    try {
        // The results of all the added queries are available only after this call, so the checks
        // below come after the writes; if one fails, its exception undoes them.
        passo.run();
    } catch (const db::DatabaseError &) {
        // An order gone makes the weighing fail too; the operator hears of the order.
        if (travaAgora && trava.isOpen())
            conferirOrdens(trava);
        throw;
    }
    // Checked on success too, since the lock query simply counts fewer rows when an order is
    // missing. The flag is set only once the count is right.
    if (travaAgora) {
        conferirOrdens(trava);
        m_ordensTravadas = true;
    }

    RecordedWeighing g;
    g.idPesagemDesossa = grava.field("ID_PESAGEM_DESOSSA").asInteger();
    g.numero = grava.field("NUMERO").asInteger();
    g.peso = peca.peso;
    // Read back from the insert and not taken from loteFixo, because a lot created by the
    // quartering has its key only here.
    g.idLoteEntrada = grava.field("ID_LOTE_ENTRADA").asInteger();
    if (quartear) {
        g.idQuarteio = grava.field("ID_QUARTEIO").asInteger();
        g.numeroCaixaQuarteio = grava.field("NUMERO_CAIXA").asString();
        // Runs before the cover record and the consumption, with the key of the quartering row
        // inserted by the batch.
        db::Query gerar(m_db, kGerarQuarteio);
        gerar.setParam("ID_REGISTRO_ABATE", peca.idRegistroAbate);
        gerar.setParam("BANDA", peca.banda);
        gerar.setParam("ID_QUARTEIO", g.idQuarteio);
        gerar.setParam("SEQUENCIAL_PRODUTO", produto.sequencialProduto);
        gerar.execSql();
    }
    Q_UNUSED(indice);
    if (dados.palete)
        return g; // no cover record; the lots are consumed together afterwards
    // The consumption has already run in the batch; this only reads its count and refuses the
    // confirmation if the lot was taken before.
    if (juntos) {
        if (consome)
            conferirConsumo(consumo, loteFixo);
        return g;
    }
    // Only quartered pieces outside a pallet get here. Their lot, new or read, is consumed last,
    // through the same check as the others.
    db::Query capoteQuarteio(m_db, kCapote);
    capoteQuarteio.setParam("ID_PESAGEM_DESOSSA", g.idPesagemDesossa);
    capoteQuarteio.execSql();
    if (g.idLoteEntrada != 0)
        consumirLote(g.idLoteEntrada);
    return g;
}

// With orders 7 and 9 in the list and 9 deleted, the lock returns 1 against a size of 2 and this
// throws.
void ConfirmationRecording::conferirOrdens(const db::Query &trava) const
{
    if (trava.field("ORDENS_TRAVADAS").asInteger() != m_ordens.size())
        throw db::DatabaseError(QCoreApplication::translate(
            "weighing::station::ConfirmationRecording", "Ordem de produção não encontrada."));
}

// The count is 1 when this transaction cancelled the lot and 0 when it was already cancelled or
// does not exist. The lot is noted as consumed only after that test, and the box number read with
// it goes into the refusal.
void ConfirmationRecording::conferirConsumo(const db::Query &consumo, qint64 idLoteEntrada)
{
    if (consumo.field("CONSUMIDOS").asInteger() != 1)
        recusa(msgLoteConsumido(consumo.field("NUMERO_CAIXA").asString()));
    m_lotesConsumidos.append(idLoteEntrada);
}

void ConfirmationRecording::consumirLote(qint64 idLoteEntrada)
{
    // The pieces of one confirmation may share a lot: it is consumed once.
    if (m_lotesConsumidos.contains(idLoteEntrada))
        return;
    // The same pair of statements that gravarPeca adds to its batch, sent on their own because the
    // lot's key was not known then.
    db::Query consumo(m_db, kConsumo), desliga(m_db, kDesligaFlags);
    consumo.setParam("ID_LOTE_ENTRADA", idLoteEntrada);
    db::Batch passo(m_db);
    passo.add(consumo);
    passo.add(desliga);
    passo.run();
    conferirConsumo(consumo, idLoteEntrada);
}

// All or nothing: one lot already consumed refuses the whole confirmation and names the first such
// box in the order of the pieces.
void ConfirmationRecording::consumirLotes(const QList<qint64> &lotes)
{
    QList<qint64> distintos;
    QStringList textos;
    // Repeated lots are dropped because the update counts a row once: 5, 5 and 8 are sent as
    // "{5,8}" and must give a count of 2. Lots consumed earlier in this recording are left out
    // too; if none remains, "{}" updates nothing and 0 equals 0.
    for (qint64 id : lotes)
        if (!distintos.contains(id) && !m_lotesConsumidos.contains(id)) {
            distintos.append(id);
            textos.append(QString::number(id));
        }
    db::Query consumo(m_db, kConsumoLotes), desliga(m_db, kDesligaFlags);
    consumo.setParam("LOTES", QStringLiteral("{%1}").arg(textos.join(u',')));
    db::Batch passo(m_db);
    passo.add(consumo);
    passo.add(desliga);
    passo.run();
    if (consumo.field("CONSUMIDOS").asInteger() != distintos.size())
        recusa(msgLoteConsumido(consumo.field("NUMERO_CAIXA").asString()));
    m_lotesConsumidos.append(distintos);
}

void ConfirmationRecording::baixarComposto(const WeighingData &dados,
                                           const RecordedProduct &produto)
{
    const CompositeProduct &c = *dados.composto;
    db::Query cancela(m_db, kCancelaComposto);
    cancela.setParam("ID_LOTE_ENTRADA_COMPOSTO", c.idLoteEntrada);
    // The row count is the test: 0 means another confirmation was first or the lot does not exist.
    if (cancela.execSql() != 1)
        recusa(msgLoteConsumido(c.numeroCaixa));
    // Noted here so that a piece carrying the same lot does not try to consume it again; that
    // update would find cancelado already 1 and refuse the confirmation.
    m_lotesConsumidos.append(c.idLoteEntrada);
    db::Query conta(m_db, kContaCorrenteComposto);
    conta.setParam("ESPECIE", texto(c.especieMovimento));
    conta.setParam("ID_LOTE_ENTRADA_COMPOSTO", c.idLoteEntrada);
    // The weight and quantity posted are those of the composite lot itself, not the sum of the
    // pieces.
    conta.setParam("PESO", db::Value::grams(c.peso));
    conta.setParam("SEQUENCIAL_PRODUTO", produto.sequencialProduto);
    conta.setParam("TIPO_MOVIMENTO", c.tipoMovimento);
    conta.setParam("NUMERO_CAIXA", texto(c.numeroCaixa));
    conta.setParam("ID_PARAMETRO_LOTE", c.idParametroLote);
    conta.setParam("QUANTIDADE", c.quantidade);
    conta.setParam("ID_LINHA_PRODUCAO", c.idLinhaProducao);
    conta.setParam("CODIGO_ALMOXARIFADO", c.codigoAlmoxarifado);
    conta.execSql();
}

} // namespace weighing::station
