/*
 * Answers the questions a label read puts to the database, one statement to a function. The usual
 * path is to bind the parameters by name, open the query and copy the columns into plain values,
 * so a caller holds no cursor afterwards. How a missing row is reported depends on the return
 * type: an empty optional, a default value, an empty list or false. The functions share no state
 * beyond the connection passed in, and none calls another, so the order of the checks is up to the
 * caller.
 */
#include "weighing/labelreading/LabelData.h"

#include "db/Query.h"
#include "weighing/labelreading/LabelStatements.h"

namespace weighing::labelreading {

namespace {

// Binds an empty string as a null of type text. In SQL an "=" against null does not hold, whereas
// an empty string could match a row that stores one. Use it for text parameters that may be empty,
// and expect the statement to see null.
db::Value texto(const QString &valor)
{
    return valor.isEmpty() ? db::Value::null(db::Value::Type::Text) : db::Value(valor);
}

} // namespace

// Gathers the settings for one company and production line with a single statement. Flags are
// stored as the integers the columns hold; PROCESSO_ETIQUETA is the one value interpreted here.
ReadSettings lerConfiguracao(db::Database &db, qint64 codigoEmpresa, qint64 idLinhaProducao)
{
    db::Query q(db, sql::configuracaoLeitura());
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), idLinhaProducao);
    q.open();
    ReadSettings s;
    s.pecasMaximaGancheira = int(q.field(QStringLiteral("PECAS_MAXIMA_GANCHEIRA")).asInteger());
    s.utilizaQuebraFrioDesossa =
        int(q.field(QStringLiteral("UTILIZA_QUEBRA_FRIO_DESOSSA")).asInteger());
    s.dataAbateMercadoDestino =
        int(q.field(QStringLiteral("DATA_ABATE_MERCADO_DESTINO")).asInteger());
    s.utilizaControleProducao =
        int(q.field(QStringLiteral("UTILIZA_CONTROLE_PRODUCAO")).asInteger());
    s.almoxarifadoDevolucao = q.field(QStringLiteral("ALMOXARIFADO_DEVOLUCAO")).asInteger();
    s.descricaoDevolucao = q.field(QStringLiteral("DESCRICAO_DEVOLUCAO")).asString();
    s.devolucao = int(q.field(QStringLiteral("DEVOLUCAO")).asInteger());
    s.bloqueiaMateriaPrimaVencida =
        int(q.field(QStringLiteral("BLOQUEIA_MATERIA_PRIMA_VENCIDA")).asInteger());
    s.ativarValidacaoProcedencia =
        int(q.field(QStringLiteral("ATIVAR_VALIDACAO_PROCEDENCIA")).asInteger());
    s.imprimeEmpresa = int(q.field(QStringLiteral("IMPRIME_EMPRESA")).asInteger());
    const db::Field processo = q.field(QStringLiteral("PROCESSO_ETIQUETA"));
    // Null is tested before the number, so a column left unset counts as on. A stored 0 turns it
    // off, and any other number leaves it on.
    s.processoEtiqueta = processo.isNull() || processo.asInteger() != 0;
    return s;
}

// Returns the layout items in the order the statement yields them, and an empty list when the key
// has none. An empty column name reaches the statement as null through texto.
QList<LayoutItem> localizaParametros(db::Database &db, int campoChave, const QString &coluna)
{
    db::Query q(db, sql::Q_ParametoCodigoBarras());
    q.setParam(QStringLiteral("CAMPO_CHAVE"), campoChave);
    q.setParam(QStringLiteral("COLUNA_RELACIONADA"), texto(coluna));
    q.open();
    QList<LayoutItem> itens;
    // The braces fill LayoutItem by position, so the three values must keep this order. Position
    // and digit count are both int, and swapping them would still compile.
    for (; !q.eof(); q.next())
        itens.append({q.field(QStringLiteral("COLUNA_RELACIONADA")).asString(),
                      int(q.field(QStringLiteral("POSICAO")).asInteger()),
                      int(q.field(QStringLiteral("QTD_DIGITOS")).asInteger())});
    return itens;
}

std::optional<StockLot> loteEntrada(db::Database &db, qint64 codigoEmpresa,
                                    const QString &numeroCaixa)
{
    // Stops an empty number before the query, because the parameter below is bound without the
    // null conversion of texto.
    if (numeroCaixa.isEmpty())
        return std::nullopt;
    db::Query q(db, sql::Q_LoteEntrada());
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.setParam(QStringLiteral("NUMERO_CAIXA"), numeroCaixa);
    q.open();
    if (q.eof())
        return std::nullopt;
    // Holds the query by reference and reads its current row, so it must be used while q is alive
    // and still on the wanted row.
    const auto f = [&q](const char *nome) { return q.field(QString::fromLatin1(nome)); };
    StockLot l;
    l.idLoteEntrada = f("ID_LOTE_ENTRADA").asInteger();
    l.numeroCaixa = f("NUMERO_CAIXA").asString();
    l.sequencialProduto = f("SEQUENCIAL_PRODUTO").asInteger();
    // The weight is kept in grams; convert before comparing it with a value in kilograms.
    l.peso = f("PESO").asGrams();
    l.especieMovimento = f("ESPECIE_MOVIMENTO").asString();
    l.dataValidade = f("DATA_VALIDADE").asDate();
    l.quantidade = int(f("QUANTIDADE").asInteger());
    l.apuracaoQuantidadeExpedida = int(f("APURACAO_QUANTIDADE_EXPEDIDA").asInteger());
    l.liberado = int(f("LIBERADO").asInteger());
    l.codigoAlmoxarifado = f("CODIGO_ALMOXARIFADO").asInteger();
    l.idEnderecoAlmoxarifado = f("ID_ENDERECO_ALMOXARIFADO").asInteger();
    l.idItemTabelaPcp = f("ID_ITEM_TABELA_PCP").asInteger();
    l.idItemRecepcaoProduto = f("ID_ITEM_RECEPCAO_PRODUTO").asInteger();
    l.bloqueado = int(f("BLOQUEADO").asInteger());
    l.dataAbate = f("DATA_ABATE").asDate();
    l.codigoSif = f("CODIGO_SIF").asString();
    l.tipoClassificacao = f("TIPO_CLASSIFICACAO").asString();
    l.codigoProduto = f("CODIGO_PRODUTO").asString();
    l.descProduto = f("DESC_PRODUTO").asString();
    // Exactly 1 means composed, and any other number gives false. Neighbouring flags such as
    // liberado and bloqueado keep their raw number instead, so test those by value.
    l.produtoComposto = f("PRODUTO_COMPOSTO").asInteger() == 1;
    l.idQuarteio = f("ID_QUARTEIO").asInteger();
    l.desmontarAutomatico = int(f("DESMONTAR_AUTOMATICO").asInteger());
    l.idPallet = f("ID_PALLET").asInteger();
    l.idRecepcaoProduto = f("ID_RECEPCAO_PRODUTO").asInteger();
    l.idRastreioOrigem = f("ID_RASTREIO_ORIGEM").asInteger();
    l.formaMovimentacao = f("FORMA_MOVIMENTACAO").asString();
    l.movimentacaoProducao = f("MOVIMENTACAO_PRODUCAO").asString();
    l.tipoMovimento = f("TIPO_MOVIMENTO").asInteger();
    l.idParametroLote = f("ID_PARAMETRO_LOTE").asInteger();
    l.idLinhaProducao = f("ID_LINHA_PRODUCAO").asInteger();
    l.dataServidor = f("DATA_SERVIDOR").asDate();
    return l;
}

// An empty optional means that no row was found for the box. That differs from a row with a blank
// ID_GANCHEIRA, which comes back as an empty string inside the optional.
std::optional<QString> gancheiraDaCaixa(db::Database &db, const QString &numeroCaixa)
{
    db::Query q(db, sql::Q_VerificaEtqGancheira());
    q.setParam(QStringLiteral("NUMERO_CAIXA"), texto(numeroCaixa));
    q.open();
    if (q.eof())
        return std::nullopt;
    return q.field(QStringLiteral("ID_GANCHEIRA")).asString();
}

QString sifDaOrdem(db::Database &db, qint64 idOrdemProducao, qint64 idTabelaPcp)
{
    db::Query q(db, sql::sifDaOrdem());
    q.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
    q.setParam(QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
    q.open();
    // Trimmed so that padding in the column cannot upset a later comparison. A missing row and a
    // blank code both give empty text, and the caller cannot tell them apart.
    return q.eof() ? QString() : q.field(QStringLiteral("CODIGO_SIF")).asString().trimmed();
}

// The existence of a row is the answer; its columns are not read. Conditions on which weighings
// count therefore belong in the statement.
bool lotePesado(db::Database &db, qint64 idLoteEntrada)
{
    db::Query q(db, sql::Q_VerificaPesagem());
    q.setParam(QStringLiteral("ID_LOTE_ENTRADA"), idLoteEntrada);
    q.open();
    return !q.eof();
}

// Takes both messages from the first row the statement gives. Having no row is the sign that there
// is no block to report, so test the optional before looking at the texts, which may themselves be
// blank.
std::optional<LotBlock> bloqueioDoLote(db::Database &db, qint64 idLoteEntrada)
{
    db::Query q(db, sql::Q_HistoricoBloqueioLoteEntrada());
    q.setParam(QStringLiteral("ID_LOTE_ENTRADA"), idLoteEntrada);
    q.open();
    if (q.eof())
        return std::nullopt;
    return LotBlock{q.field(QStringLiteral("MENSAGEM_ERRO")).asString(),
                    q.field(QStringLiteral("MENSAGEM_ERRO_PALLET")).asString()};
}

// Finds the quartering behind a box within one company. Unlike loteEntrada, it still runs the
// statement for an empty number, passing null. When several rows match, the first one is used, so
// the statement's ordering decides.
std::optional<BoxQuartering> quarteioDaCaixa(db::Database &db, qint64 codigoEmpresa,
                                             const QString &numeroCaixa)
{
    db::Query q(db, sql::quarteioDaCaixa());
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.setParam(QStringLiteral("NUMERO_CAIXA"), texto(numeroCaixa));
    q.open();
    if (q.eof())
        return std::nullopt;
    BoxQuartering b;
    b.idLoteEntrada = q.field(QStringLiteral("ID_LOTE_ENTRADA")).asInteger();
    b.idEnderecoAlmoxarifado = q.field(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).asInteger();
    b.idCarcacaPesagem = q.field(QStringLiteral("ID_CARCACA_PESAGEM")).asInteger();
    b.banda = int(q.field(QStringLiteral("BANDA")).asInteger());
    b.sobraProducao = int(q.field(QStringLiteral("SOBRA_PRODUCAO")).asInteger());
    return b;
}

bool materiaPrimaDeOrdemAtiva(db::Database &db, qint64 idLinhaProducao, const QDate &dataProducao,
                              const QString &codigoProduto, int utilizaControleProducao)
{
    bool numero = false;
    // The product code arrives as text but is bound as a number. " 0123 " becomes 123, while an
    // empty text, "12A" or a number too big for 64 bits clears the flag. Without that test a
    // failed conversion would search for product 0.
    const qint64 codigo = codigoProduto.trimmed().toLongLong(&numero);
    if (!numero)
        return false;
    db::Query q(db, sql::materiaPrimaDeOrdemAtiva());
    q.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), idLinhaProducao);
    q.setParam(QStringLiteral("DATA_PRODUCAO"), dataProducao);
    q.setParam(QStringLiteral("CODIGO_PRODUTO"), codigo);
    // The setting is handed to the statement, so its effect on the search is decided there and not
    // in this function.
    q.setParam(QStringLiteral("UTILIZA_CONTROLE_PRODUCAO"), utilizaControleProducao);
    q.open();
    return !q.eof();
}

// Zero covers three cases: a product code that is not a number, no matching row, and a SOBRA of 0.
// A caller that must tell them apart needs more than this result.
int sobraDaOrdem(db::Database &db, qint64 idTabelaPcp, const QString &codigoProduto)
{
    bool numero = false;
    const qint64 codigo = codigoProduto.trimmed().toLongLong(&numero);
    if (!numero)
        return 0;
    db::Query q(db, sql::sobraDaOrdem());
    q.setParam(QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
    q.setParam(QStringLiteral("CODIGO_PRODUTO"), codigo);
    q.open();
    return q.eof() ? 0 : int(q.field(QStringLiteral("SOBRA")).asInteger());
}

QString tipoRecepcao(db::Database &db, qint64 idLoteEntrada)
{
    db::Query q(db, sql::tipoRecepcao());
    q.setParam(QStringLiteral("ID_LOTE_ENTRADA"), idLoteEntrada);
    q.open();
    // No row and a blank type both come back as empty text.
    return q.eof() ? QString() : q.field(QStringLiteral("TIPO_RECEPCAO")).asString().trimmed();
}

// Looks a quarter up by slaughter record, band and piece type, with the box number as a further
// parameter that becomes null when empty. The result takes its values from the first row, product
// code first and lot id second, in the member order of QuarterProduct.
std::optional<QuarterProduct> buscaProdutoQuarteio(db::Database &db, qint64 idRegistroAbate,
                                                   int banda, int tipoPeca,
                                                   const QString &numeroCaixa, qint64 codigoEmpresa)
{
    db::Query q(db, sql::Q_BuscaProdutoQuarteio());
    q.setParam(QStringLiteral("ID_REGISTRO_ABATE"), idRegistroAbate);
    q.setParam(QStringLiteral("BANDA"), banda);
    q.setParam(QStringLiteral("TIPO_PECA"), tipoPeca);
    q.setParam(QStringLiteral("NUMERO_CAIXA"), texto(numeroCaixa));
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.open();
    if (q.eof())
        return std::nullopt;
    return QuarterProduct{q.field(QStringLiteral("CODIGO_PRODUTO")).asString(),
                          q.field(QStringLiteral("ID_LOTE_ENTRADA")).asInteger()};
}

bool pecaJaLida(db::Database &db, qint64 idRegistroAbate, const QString &campo)
{
    db::Query q(db, sql::Q_VerificaRegistroAbate());
    q.setParam(QStringLiteral("ID_REGISTRO_ABATE"), idRegistroAbate);
    // The flag name, of the form "A2" that campoPeca builds for band 1 and piece 2, is bound as a
    // value. A parameter cannot stand for a column name, so the statement itself has to match the
    // text to a flag.
    q.setParam(QStringLiteral("CAMPO"), texto(campo));
    q.open();
    return !q.eof();
}

// An empty list can mean a product code that is not a number, in which case no query runs, or a
// composition without matching rows.
QList<int> referenciasDaComposicao(db::Database &db, const QString &codigoProduto, int tipoPeca)
{
    bool numero = false;
    const qint64 codigo = codigoProduto.trimmed().toLongLong(&numero);
    if (!numero)
        return {};
    db::Query q(db, sql::Q_VerificaComposicao());
    q.setParam(QStringLiteral("CODIGO_PRODUTO"), codigo);
    q.setParam(QStringLiteral("TIPO_PECA"), tipoPeca);
    q.open();
    QList<int> referencias;
    for (; !q.eof(); q.next())
        referencias.append(int(q.field(0).asInteger()));
    return referencias;
}

// Copies the carcass data of a slaughter record for the label checks. Nothing is returned for an
// unknown record, so a mistyped or foreign number must be handled before the ids are used.
std::optional<TraceRecord> registroAbateEtiqueta(db::Database &db, qint64 idRegistroAbate)
{
    db::Query q(db, sql::registroAbateEtiqueta());
    q.setParam(QStringLiteral("ID_REGISTRO_ABATE"), idRegistroAbate);
    q.open();
    if (q.eof())
        return std::nullopt;
    TraceRecord r;
    r.idCarcacaPesagem = q.field(QStringLiteral("ID_CARCACA_PESAGEM")).asInteger();
    r.idEnderecoAlmoxarifado = q.field(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).asInteger();
    r.dataAbate = q.field(QStringLiteral("DATA_ABATE")).asDate();
    r.idEspecie = q.field(QStringLiteral("ID_ESPECIE")).asInteger();
    r.idTipificacao = q.field(QStringLiteral("ID_TIPIFICACAO")).asInteger();
    r.idQualidade = q.field(QStringLiteral("ID_QUALIDADE")).asInteger();
    r.resultadoClassificacao = q.field(QStringLiteral("RESULTADO_CLASSIFICACAO")).asString();
    r.idadeMinima = int(q.field(QStringLiteral("IDADE_MINIMA")).asInteger());
    r.idadeMaxima = int(q.field(QStringLiteral("IDADE_MAXIMA")).asInteger());
    return r;
}

// The order is part of the search, so a label weighed in another order does not by itself make
// this true.
bool etiquetaPesadaNaOrdem(db::Database &db, const QString &etiqueta, qint64 idOrdemProducao)
{
    db::Query q(db, sql::pesagemDaEtiqueta());
    q.setParam(QStringLiteral("ETIQUETA_RASTREABILIDADE"), texto(etiqueta));
    q.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
    q.open();
    return !q.eof();
}

std::optional<HookRack> gancheira(db::Database &db, const QString &idGancheira)
{
    db::Query q(db, sql::Q_VerificaGancheira());
    q.setParam(QStringLiteral("ID_GANCHEIRA"), texto(idGancheira));
    q.open();
    if (q.eof())
        return std::nullopt;
    HookRack g;
    // The date is copied when the column holds one; otherwise dataDesmontagem keeps its default,
    // which is how a rack not yet dismantled is told from a dismantled one.
    if (!q.field(QStringLiteral("DATA_DESMONTAGEM")).isNull())
        g.dataDesmontagem = q.field(QStringLiteral("DATA_DESMONTAGEM")).asDateTime();
    g.usuarioDesmontagem = q.field(QStringLiteral("USUARIO_DESMONTAGEM")).asString();
    return g;
}

// Keeps the statement's row order and does not remove repeated box numbers. An empty list does not
// say whether the rack exists; gancheira answers that.
QStringList caixasDaGancheira(db::Database &db, const QString &idGancheira)
{
    db::Query q(db, sql::Q_EtiquetasGancheira());
    q.setParam(QStringLiteral("ID_GANCHEIRA"), texto(idGancheira));
    q.open();
    QStringList caixas;
    for (; !q.eof(); q.next())
        caixas.append(q.field(QStringLiteral("NUMERO_CAIXA")).asString());
    return caixas;
}

// There are three outcomes: no default destination, one that requires the slaughter date, and one
// that does not. Testing the optional itself tells whether a destination was found, so the bool
// inside must be read separately.
std::optional<bool> destinoInternoExigeDataAbate(db::Database &db)
{
    db::Query q(db, sql::destinoInternoPadrao());
    q.open();
    if (q.eof())
        return std::nullopt;
    return q.field(QStringLiteral("DATA_ABATE")).asInteger() == 1;
}

QDate dataAbateRegistro(db::Database &db, qint64 idRegistroAbate)
{
    db::Query q(db, sql::dataAbateRegistro());
    q.setParam(QStringLiteral("ID_REGISTRO_ABATE"), idRegistroAbate);
    q.open();
    // With no row the date is a null QDate, for which isValid() is false. Check that before
    // comparing, since a null date sorts before valid ones.
    return q.eof() ? QDate() : q.field(QStringLiteral("DATA_ABATE")).asDate();
}

SlaughterLot loteAbateDoRegistro(db::Database &db, qint64 idRegistroAbate)
{
    db::Query q(db, sql::loteAbateDoRegistro());
    q.setParam(QStringLiteral("ID_REGISTRO_ABATE"), idRegistroAbate);
    q.open();
    // A record without a lot gives a default-built SlaughterLot, so there is no separate sign that
    // the row was missing.
    if (q.eof())
        return {};
    return {q.field(QStringLiteral("NUMERO_LOTE")).asString(),
            q.field(QStringLiteral("SEQUENCIA")).asString()};
}

// Returns a single order, the first row, even if more than one fits. The production date and the
// terminal control are parameters, so narrowing by them happens in the statement. The description
// is left unset here, unlike in ordensDaMateriaPrima.
std::optional<OrderFound> ordemDoLoteAbate(db::Database &db, qint64 idRegistroAbate,
                                           qint64 sequencialProduto, const QDate &dataProducao,
                                           int controlaProducaoTerminal, const QString &terminal)
{
    db::Query q(db, sql::ordemDoLoteAbate());
    q.setParam(QStringLiteral("ID_REGISTRO_ABATE"), idRegistroAbate);
    q.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto);
    q.setParam(QStringLiteral("DATA_PRODUCAO"), dataProducao);
    q.setParam(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"), controlaProducaoTerminal);
    q.setParam(QStringLiteral("TERMINAL"), terminal);
    q.open();
    if (q.eof())
        return std::nullopt;
    OrderFound o;
    o.idOrdemProducao = q.field(QStringLiteral("ID_ORDEM_PRODUCAO")).asInteger();
    o.idTabelaPcp = q.field(QStringLiteral("ID_TABELA_PCP")).asInteger();
    o.codigoProduto = q.field(QStringLiteral("CODIGO_PRODUTO")).asString();
    return o;
}

// Returns the whole list so that the caller can tell no order, one order and several apart. Three
// matching rows give three entries, in the statement's order.
QList<OrderFound> ordensDaMateriaPrima(db::Database &db, qint64 idLinhaProducao,
                                       const QDate &dataProducao, qint64 sequencialProduto)
{
    db::Query q(db, sql::ordensDaMateriaPrima());
    q.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), idLinhaProducao);
    q.setParam(QStringLiteral("DATA_PRODUCAO"), dataProducao);
    q.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto);
    q.open();
    QList<OrderFound> ordens;
    for (; !q.eof(); q.next()) {
        // Built anew for each row, so no value carries over from the previous order.
        OrderFound o;
        o.idOrdemProducao = q.field(QStringLiteral("ID_ORDEM_PRODUCAO")).asInteger();
        o.idTabelaPcp = q.field(QStringLiteral("ID_TABELA_PCP")).asInteger();
        o.codigoProduto = q.field(QStringLiteral("CODIGO_PRODUTO")).asString();
        o.descricao = q.field(QStringLiteral("DESCRICAO")).asString();
        ordens.append(o);
    }
    return ordens;
}

// Permission is the presence of a row: when nothing links the origin to the order, the answer is
// false. A change that makes the statement return a row for a refusal would turn the result round.
bool procedenciaPermitida(db::Database &db, qint64 idDestinoAbate, qint64 idOrdemProducao)
{
    db::Query q(db, sql::procedenciaPermitida());
    q.setParam(QStringLiteral("ID_DESTINO_ABATE"), idDestinoAbate);
    q.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
    q.open();
    return !q.eof();
}

QString siglaDestino(db::Database &db, qint64 idDestinoAbate)
{
    db::Query q(db, sql::siglaDestino());
    q.setParam(QStringLiteral("ID_DESTINO_ABATE"), idDestinoAbate);
    q.open();
    return q.eof() ? QString() : q.field(QStringLiteral("SIGLA")).asString().trimmed();
}

// The texts are added as read, without the trimming siglaDestino does, and repeated ones are kept.
QStringList procedenciasDaOrdem(db::Database &db, qint64 idOrdemProducao)
{
    db::Query q(db, sql::procedenciasDaOrdem());
    q.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
    q.open();
    QStringList siglas;
    for (; !q.eof(); q.next())
        siglas.append(q.field(QStringLiteral("SIGLA")).asString());
    return siglas;
}

bool caixaSemQuarteio(db::Database &db, const QString &numeroCaixa)
{
    db::Query q(db, sql::caixaSemQuarteio());
    q.setParam(QStringLiteral("NUMERO_CAIXA"), texto(numeroCaixa));
    q.open();
    // The answer is a column computed by the statement, not the presence of a row as in lotePesado
    // or pecaJaLida. Adding an eof() test in their style would change the meaning.
    return q.field(QStringLiteral("SEM_QUARTEIO")).asBool();
}

std::optional<AutoQuartering> quarteioAutomatico(db::Database &db, qint64 sequencialProduto)
{
    // Zero stands for no product here, so the database is not asked.
    if (sequencialProduto == 0)
        return std::nullopt;
    db::Query q(db, sql::Q_VerificaQuarteioAutomatico());
    q.setParam(QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto);
    q.open();
    // The eof() test comes first so that the column is not read without a row. A product whose
    // flag is other than 1 gives the same empty result as an unknown product.
    if (q.eof() || q.field(QStringLiteral("QUARTEIO_AUTOMATICO")).asInteger() != 1)
        return std::nullopt;
    // Both values come from the row, so the sequence returned is the one the statement selects and
    // need not be the argument.
    return AutoQuartering{q.field(QStringLiteral("SEQUENCIAL_PRODUTO")).asInteger(),
                          q.field(QStringLiteral("CODIGO_PRODUTO")).asString()};
}

} // namespace weighing::labelreading
