/*
 * Asks the database whether a product may be weighed for an order and fetches the values the
 * recording needs, with the SQL texts kept as constants beside the functions that bind them. The
 * reception, family and plan table checks are split into a builder that fills a query and a judge
 * that turns its result into a refusal or nothing. The public functions run one such pair alone,
 * while checarAntesDaPesagem builds the three, sends them in one batch with the average weight,
 * clock and configuration, and judges afterwards. A builder leaves the SQL text empty when its
 * check does not apply; that query is not opened, and the judge reads a closed query as no
 * refusal.
 */
#include "weighing/confirmation/ConfirmationChecks.h"

#include "db/Batch.h"
#include "db/Query.h"
#include "weighing/confirmation/ChecksBeforeWeighing.h"

namespace weighing::station {

namespace {

// The outer SELECT has no FROM, so it yields exactly one row whatever the tables hold. string_agg
// over no ids gives NULL, and this is how the judge recognises an order without a reception. The
// ids come back as one text, such as "12, 15", for the message.
const char *const kRecepcao =
    "WITH recepcoes AS ("
    "  SELECT DISTINCT op.id_recepcao_produto AS id FROM kolva_pcp.ordem_producao op"
    "  WHERE op.id_ordem_producao = :ID_ORDEM_PRODUCAO AND op.id_tabela_pcp = :ID_TABELA_PCP"
    "    AND op.id_recepcao_produto IS NOT NULL)"
    " SELECT (SELECT string_agg(id::text, ', ' ORDER BY id) FROM recepcoes) AS recepcoes,"
    "   EXISTS (SELECT 1 FROM kolva_ven.item_recepcao_material m"
    "           JOIN kolva_ven.produto p ON p.codigo_material = m.codigo_material"
    "           WHERE m.id_recepcao_produto IN (SELECT id FROM recepcoes)"
    "             AND p.codigo_produto = :CODIGO_PRODUTO)"
    "   OR EXISTS (SELECT 1 FROM kolva_ven.item_recepcao_produto i"
    "              JOIN kolva_ven.produto p ON p.sequencial_produto = i.sequencial_produto"
    "              WHERE i.id_recepcao_produto IN (SELECT id FROM recepcoes)"
    "                AND p.codigo_produto = :CODIGO_PRODUTO) AS recebido";

// Also one row in every case. Several orders of the plan table can carry the same product, and
// max() lets a single leftover among them (SOBRA 1) decide: values 0 and 1 give 1. With no such
// order SOBRA is NULL.
const char *const kFamilia =
    "SELECT (SELECT max(op.sobra) FROM kolva_pcp.ordem_producao op"
    "        JOIN kolva_ven.produto p ON p.sequencial_produto = op.sequencial_produto"
    "        WHERE op.id_tabela_pcp = :ID_TABELA_PCP AND p.codigo_produto = :CODIGO_PRODUTO)"
    "          AS sobra,"
    "   EXISTS (SELECT 1 FROM kolva_pcp.familia_materia_prima f"
    "           JOIN kolva_ven.produto p ON p.codigo_material = f.codigo_material"
    "           WHERE f.id_familia = :ID_FAMILIA AND p.codigo_produto = :CODIGO_PRODUTO)"
    "          AS pertence";

// Unlike the two statements above, this one returns no row for an unknown id, so its judge has to
// test eof().
const char *const kTabelaPcp =
    "SELECT situacao FROM kolva_pcp.tabela_pcp WHERE id_tabela_pcp = :ID_TABELA_PCP";

// Two conditions switch themselves off through their parameter: ID_PARAMETRO_LOTE 0 accepts
// whichever lot parameter of the company fits, and UTILIZA_RENDIMENTO other than 1 skips the
// family condition. The user and species grants are required in both cases.
const char *const kLote =
    "SELECT 1 FROM kolva_pcp.parametro_lote pl"
    " WHERE pl.codigo_empresa = :CODIGO_EMPRESA"
    "   AND (:ID_PARAMETRO_LOTE = 0 OR pl.id_parametro_lote = :ID_PARAMETRO_LOTE)"
    "   AND EXISTS (SELECT 1 FROM kolva_pcp.parametro_lote_usuario u"
    "               WHERE u.id_parametro_lote = pl.id_parametro_lote"
    "                 AND u.usuario = :USUARIO)"
    "   AND EXISTS (SELECT 1 FROM kolva_pcp.parametro_lote_especie e"
    "               WHERE e.id_parametro_lote = pl.id_parametro_lote"
    "                 AND e.id_especie_gado = :ID_ESPECIE_GADO)"
    "   AND (:UTILIZA_RENDIMENTO <> 1 OR EXISTS ("
    "         SELECT 1 FROM kolva_pcp.familia_lote f"
    "         WHERE f.id_parametro_lote = pl.id_parametro_lote AND f.id_familia = :ID_FAMILIA))"
    " LIMIT 1";

const char *const kProdutoNaFamilia =
    "SELECT 1 FROM kolva_pcp.familia_materia_prima f"
    " JOIN kolva_ven.produto p ON p.codigo_material = f.codigo_material"
    " WHERE f.id_familia = :ID_FAMILIA AND p.codigo_produto = :CODIGO_PRODUTO";

const char *const kParametroRendimento =
    "SELECT 1 FROM kolva_pcp.familia fa"
    " JOIN kolva_pcp.familia_materia_prima f ON f.id_familia = fa.id_familia"
    " JOIN kolva_ven.produto p ON p.codigo_material = f.codigo_material"
    " WHERE fa.referencia_rastreabilidade = :TIPO_PECA AND p.codigo_produto = :CODIGO_PRODUTO"
    " LIMIT 1";

// The inner joins matter: a quartering without a box in lote_entrada or without a known warehouse
// does not count as shipped.
const char *const kPecaExpedida =
    "SELECT 1 FROM kolva_pcp.quarteio q"
    " JOIN kolva_pcp.lote_entrada le ON le.id_lote_entrada = q.id_lote_entrada"
    " JOIN kolva_mat.almoxarifado a ON a.codigo_almoxarifado = q.codigo_almoxarifado"
    " WHERE q.data_estorno IS NULL AND q.id_registro_abate = :ID_REGISTRO_ABATE"
    "   AND q.banda = :BANDA AND q.tipo_peca = :TIPO_PECA"
    "   AND a.codigo_empresa = :CODIGO_EMPRESA AND le.expedido = 1 AND le.cancelado = 0"
    "   AND (:ID_LOTE_ENTRADA = 0 OR le.id_lote_entrada = :ID_LOTE_ENTRADA)"
    " LIMIT 1";

// Used both by pesoMedioProduto and by the batch of checarAntesDaPesagem, so that both give the
// same weight for a product.
const char *const kPesoBruto =
    "SELECT peso_bruto FROM kolva_ven.produto WHERE codigo_produto = :CODIGO_PRODUTO";

// clock_timestamp() keeps moving inside a transaction, whereas now() would stay at the moment the
// transaction began. timestamp(0) rounds to whole seconds and drops the time zone.
const char *const kRelogio = "SELECT clock_timestamp()::timestamp(0) AS data";

const char *const kGerarEstoqueAbate = "SELECT gerar_estoque_abate FROM kolva.config_kolva";

} // namespace

// Q_Tara and Q_VerificaQuarteioAutomatico of the product in one statement.
const char *const kSelectProdutoGravacao =
    "SELECT p.sequencial_produto, coalesce(p.dias_validade, 0) AS dias_validade,"
    "   CASE WHEN :GERAR_ESTOQUE_ABATE = 'X' THEN"
    "     kolva_pcp.pkg_regra_quarteio_automatico__produto_quarteio_automatico("
    "       p.sequencial_produto) ELSE 0 END AS quarteio_automatico,"
    "   coalesce(kolva_ven.peso_bruto_produto(p.sequencial_produto, 0, p_qtd_pc => 1,"
    "     p_qtd_cx => 1), 0) AS tara_total,"
    "   coalesce(p.embalagem_coletiva, 0) + coalesce(p.embalagem_individual, 0) * :PECAS"
    "     AS tara_embalagem,"
    "   coalesce(e.peso, 0) AS tara_caixa"
    " FROM kolva_ven.produto p"
    " LEFT JOIN kolva_ven.embalagem e ON e.id_embalagem = p.id_embalagem"
    " WHERE p.codigo_produto = :CODIGO_PRODUTO";

namespace {

// The box number is considered only for piece type 0; with another type a matching CODBARRA alone
// finds nothing. When several quarterings fit, the one with the highest id_quarteio is taken.
const char *const kRegistroQuarteio =
    "SELECT le.numero_caixa AS codbarra, le.id_lote_entrada"
    " FROM kolva_pcp.quarteio q"
    " JOIN kolva_pcp.lote_entrada le ON le.id_lote_entrada = q.id_lote_entrada"
    " WHERE q.data_estorno IS NULL AND le.expedido = 0 AND le.cancelado = 0"
    "   AND ((q.id_registro_abate = :ID_REGISTRO_ABATE AND q.tipo_peca = :TIPO_PECA"
    "         AND q.banda = :BANDA)"
    "        OR (:TIPO_PECA = 0 AND le.numero_caixa = :CODBARRA))"
    " ORDER BY q.id_quarteio DESC LIMIT 1";

const char *const kAtualizaOrdem = "UPDATE kolva_pcp.ordem_producao SET situacao = :SITUACAO"
                                   " WHERE id_ordem_producao = :ID_ORDEM_PRODUCAO";

// For statements where only the existence of a row matters; it opens the query itself, so the
// parameters must be bound before the call.
bool temLinha(db::Query &q)
{
    q.open();
    return !q.isEmpty();
}

} // namespace

// Evaluating this expression consumes a number: nextval is not undone by a rollback, so a
// recording that fails leaves a gap in the sequence. Evaluate it once per box and reuse the
// result.
const char *const kExpressaoNumeroCaixa =
    "kolva_pcp.formata_numero_caixa(nextval('kolva_pcp.sq_numero_caixa'),"
    " (SELECT formato_numero_caixa FROM kolva_pcp.parametro_numero_etiqueta"
    "  WHERE codigo_empresa = :CODIGO_EMPRESA),"
    " (SELECT imprime_empresa FROM kolva_pcp.parametro_numero_etiqueta"
    "  WHERE codigo_empresa = :CODIGO_EMPRESA),"
    " :ID_LINHA_PRODUCAO)";

namespace {

// Each check in two halves, its statement and its judgement, so that the checks can be sent one
// by one or together. A statement that does not apply stays without text.
db::Query recepcao(db::Database &db, const QString &codigoProduto, qint64 idOrdemProducao,
                   qint64 idTabelaPcp)
{
    db::Query q(db);
    // No product yet: the confirmation asks for one instead of judging an empty code.
    if (codigoProduto.trimmed().isEmpty())
        return q;
    q.setSql(kRecepcao);
    q.setParam("ID_ORDEM_PRODUCAO", idOrdemProducao);
    q.setParam("ID_TABELA_PCP", idTabelaPcp);
    q.setParam("CODIGO_PRODUTO", codigoProduto);
    return q;
}

std::optional<Refusal> julgaRecepcao(const db::Query &q, qint64 idOrdemProducao, qint64 idTabelaPcp)
{
    // isOpen() has to come first, because a query that was left without text has no row whose
    // fields could be read.
    if (!q.isOpen() || q.field("RECEPCOES").isNull() || q.field("RECEBIDO").asBool())
        return std::nullopt;
    return Refusal{
        msgProdutoNaoRecepcionado(idOrdemProducao, idTabelaPcp, q.field("RECEPCOES").asString()),
        kFonteRecepcao};
}

db::Query familia(db::Database &db, const QString &codigoProduto, const OrderFamily &ordem)
{
    db::Query q(db);
    // The family rule exists only under stock control version 1; other versions leave the query
    // empty and the check passes.
    if (ordem.versaoControleEstoque != 1 || codigoProduto.trimmed().isEmpty())
        return q;
    q.setSql(kFamilia);
    q.setParam("ID_TABELA_PCP", ordem.idTabelaPcp);
    q.setParam("CODIGO_PRODUTO", codigoProduto);
    q.setParam("ID_FAMILIA", ordem.idFamilia);
    return q;
}

std::optional<Refusal> julgaFamilia(const db::Query &q, const QString &codigoProduto,
                                    const OrderFamily &ordem)
{
    if (!q.isOpen())
        return std::nullopt;
    // With yield 1 and family 7 the product must belong even if SOBRA is 1. With yield 0, or
    // without a family, SOBRA decides: 1 frees the product and 0 requires membership.
    const bool exige =
        (ordem.utilizaRendimento == 1 && ordem.idFamilia != 0) || q.field("SOBRA").asInteger() != 1;
    if (!exige || q.field("PERTENCE").asBool())
        return std::nullopt;
    return Refusal{msgProdutoForaDaFamilia(codigoProduto, ordem.descricaoFamilia),
                   kFonteMensagemGrande};
}

db::Query tabelaPcp(db::Database &db, qint64 idTabelaPcp)
{
    db::Query q(db);
    // 0 stands for no plan table, so there is nothing to ask and the judge lets the weighing go
    // on.
    if (idTabelaPcp == 0)
        return q;
    q.setSql(kTabelaPcp);
    q.setParam("ID_TABELA_PCP", idTabelaPcp);
    return q;
}

std::optional<Refusal> julgaTabelaPcp(const db::Query &q)
{
    // Only "C" refuses; a plan table that was not found or is in another situation passes.
    if (!q.isOpen() || q.eof() || q.field("SITUACAO").asString() != QLatin1String("C"))
        return std::nullopt;
    return Refusal{kMsgOrdemConcluida, kFonteMensagemGrande};
}

// Sends the statements that apply together, in one round trip.
void envia(db::Database &db, std::initializer_list<db::Query *> consultas)
{
    // The results are read from the caller's own query objects after run(), so these must outlive
    // this call. Queries without text are left out of the batch and stay closed, which the judges
    // rely on.
    db::Batch batch(db);
    for (db::Query *q : consultas)
        if (!q->sqlText().isEmpty())
            batch.add(*q);
    if (batch.size() > 0)
        batch.run();
}

} // namespace

std::optional<Refusal> checarProdutoRecepcao(db::Database &db, const QString &codigoProduto,
                                             qint64 idOrdemProducao, qint64 idTabelaPcp)
{
    db::Query q = recepcao(db, codigoProduto, idOrdemProducao, idTabelaPcp);
    if (!q.sqlText().isEmpty())
        q.open();
    return julgaRecepcao(q, idOrdemProducao, idTabelaPcp);
}

std::optional<Refusal> checarProdutoFamilia(db::Database &db, const QString &codigoProduto,
                                            const OrderFamily &ordem)
{
    db::Query q = familia(db, codigoProduto, ordem);
    if (!q.sqlText().isEmpty())
        q.open();
    return julgaFamilia(q, codigoProduto, ordem);
}

std::optional<Refusal> checarTabelaPcp(db::Database &db, qint64 idTabelaPcp)
{
    db::Query q = tabelaPcp(db, idTabelaPcp);
    if (!q.sqlText().isEmpty())
        q.open();
    return julgaTabelaPcp(q);
}

// For a blank product code and plan table 0 only the clock and the configuration are sent; the
// three refusals stay empty and the weight is 0.
ChecksBeforeWeighing checarAntesDaPesagem(db::Database &db, const QString &codigoProduto,
                                          qint64 idOrdemProducao, const OrderFamily &ordem)
{
    db::Query r = recepcao(db, codigoProduto, idOrdemProducao, ordem.idTabelaPcp);
    db::Query f = familia(db, codigoProduto, ordem);
    db::Query t = tabelaPcp(db, ordem.idTabelaPcp);
    db::Query peso(db); // no product yet: the confirmation asks for one, there is no weight
    if (!codigoProduto.trimmed().isEmpty()) {
        peso.setSql(kPesoBruto);
        peso.setParam("CODIGO_PRODUTO", codigoProduto);
    }
    db::Query relogio(db, kRelogio);
    db::Query config(db, kGerarEstoqueAbate);
    // The queries have no result before this call, so judging and reading fields must stay below
    // it.
    envia(db, {&r, &f, &t, &peso, &relogio, &config});
    // Filled by position: the three refusals have the same type, so reordering the struct's fields
    // without this list would compile and swap them silently.
    ChecksBeforeWeighing c{julgaRecepcao(r, idOrdemProducao, ordem.idTabelaPcp),
                           julgaFamilia(f, codigoProduto, ordem), julgaTabelaPcp(t)};
    c.codigoProduto = codigoProduto;
    // The query is closed for a blank code and at eof for an unknown one; both give 0.
    c.pesoMedioProduto = !peso.isOpen() || peso.eof() ? 0 : peso.field("PESO_BRUTO").asGrams();
    // No eof() test is needed, since a SELECT without FROM gives one row.
    c.servidor = relogio.field("DATA").asDateTime();
    // Without a configuration row the result is a null string, and field 0 is not touched.
    c.gerarEstoqueAbate = config.eof() ? QString() : config.field(0).value().toString();
    return c;
}

bool loteLiberado(db::Database &db, const LotQuery &c)
{
    db::Query q(db, kLote);
    q.setParam("CODIGO_EMPRESA", c.codigoEmpresa);
    q.setParam("ID_PARAMETRO_LOTE", c.idParametroLote);
    // The SQL compares the user by plain equality, so surrounding blanks are removed first.
    q.setParam("USUARIO", c.usuario.trimmed());
    q.setParam("ID_ESPECIE_GADO", c.idEspecie);
    q.setParam("UTILIZA_RENDIMENTO", c.utilizaRendimento);
    q.setParam("ID_FAMILIA", c.idFamilia);
    return temLinha(q);
}

bool produtoNaFamilia(db::Database &db, const QString &codigoProduto, qint64 idFamilia)
{
    db::Query q(db, kProdutoNaFamilia);
    q.setParam("ID_FAMILIA", idFamilia);
    q.setParam("CODIGO_PRODUTO", codigoProduto);
    return temLinha(q);
}

bool produtoNaFamiliaRendimento(db::Database &db, const QString &codigoProduto, int tipoPeca)
{
    db::Query q(db, kParametroRendimento);
    // The mapping of 9 to 2 applies to this look-up alone; pecaExpedida and registroQuarteio bind
    // the piece type unchanged.
    q.setParam("TIPO_PECA", tipoPeca == 9 ? 2 : tipoPeca);
    q.setParam("CODIGO_PRODUTO", codigoProduto);
    return temLinha(q);
}

bool pecaExpedida(db::Database &db, qint64 idRegistroAbate, int banda, int tipoPeca,
                  qint64 codigoEmpresa, qint64 idLoteEntrada)
{
    db::Query q(db, kPecaExpedida);
    q.setParam("ID_REGISTRO_ABATE", idRegistroAbate);
    q.setParam("BANDA", banda);
    q.setParam("TIPO_PECA", tipoPeca);
    q.setParam("CODIGO_EMPRESA", codigoEmpresa);
    // 0 turns the box condition off, so a shipped box of the piece is enough whichever it is.
    q.setParam("ID_LOTE_ENTRADA", idLoteEntrada);
    return temLinha(q);
}

qint64 pesoMedioProduto(db::Database &db, const QString &codigoProduto)
{
    db::Query q(db, kPesoBruto);
    q.setParam("CODIGO_PRODUTO", codigoProduto);
    q.open();
    return q.eof() ? 0 : q.field("PESO_BRUTO").asGrams();
}

std::optional<RecordedProduct> produtoGravacao(db::Database &db, const QString &codigoProduto,
                                               int pecas, const QString &gerarEstoqueAbate)
{
    db::Query q(db, kSelectProdutoGravacao);
    q.setParam("CODIGO_PRODUTO", codigoProduto);
    q.setParam("PECAS", pecas);
    q.setParam("GERAR_ESTOQUE_ABATE", gerarEstoqueAbate);
    q.open();
    if (q.eof())
        return std::nullopt;
    return lerProdutoGravacao(q);
}

// Expects a query standing on a row: it does not test eof() itself, so code that runs the
// statement combined with other work must do so, as produtoGravacao does.
RecordedProduct lerProdutoGravacao(const db::Query &q)
{
    RecordedProduct p;
    p.sequencialProduto = q.field("SEQUENCIAL_PRODUTO").asInteger();
    p.diasValidade = int(q.field("DIAS_VALIDADE").asInteger());
    p.quarteioAutomatico = q.field("QUARTEIO_AUTOMATICO").asInteger() == 1;
    p.taraTotal = q.field("TARA_TOTAL").asGrams();
    // The individual packaging is multiplied by the PECAS bound to the statement: 100 g collective
    // and 20 g individual with 5 pieces give 200 g. Another piece count needs a new query.
    p.taraEmbalagem = q.field("TARA_EMBALAGEM").asGrams();
    p.taraCaixa = q.field("TARA_CAIXA").asGrams();
    return p;
}

std::optional<QuarteringFound> registroQuarteio(db::Database &db, qint64 idRegistroAbate, int banda,
                                                int tipoPeca, const QString &codBarra)
{
    db::Query q = consultaRegistroQuarteio(db, idRegistroAbate, banda, tipoPeca, codBarra);
    q.open();
    return lerRegistroQuarteio(q);
}

// Returned with its parameters bound but not opened; the caller opens it or adds it to a batch
// before calling lerRegistroQuarteio.
db::Query consultaRegistroQuarteio(db::Database &db, qint64 idRegistroAbate, int banda,
                                   int tipoPeca, const QString &codBarra)
{
    db::Query q(db, kRegistroQuarteio);
    q.setParam("ID_REGISTRO_ABATE", idRegistroAbate);
    q.setParam("TIPO_PECA", tipoPeca);
    q.setParam("BANDA", banda);
    q.setParam("CODBARRA", codBarra);
    return q;
}

std::optional<QuarteringFound> lerRegistroQuarteio(const db::Query &q)
{
    if (q.eof())
        return std::nullopt;
    return QuarteringFound{q.field("CODBARRA").asString(), q.field("ID_LOTE_ENTRADA").asInteger()};
}

// The WHERE names only the order's id, so the situation is written whatever it was before, and an
// unknown id changes no row and is not reported. Deciding whether to update is left to the caller.
void atualizaOrdemProducao(db::Database &db, qint64 idOrdemProducao, const QString &situacao)
{
    db::Query q(db, kAtualizaOrdem);
    q.setParam("SITUACAO", situacao);
    q.setParam("ID_ORDEM_PRODUCAO", idOrdemProducao);
    q.execSql();
}

} // namespace weighing::station
