/*
 * Loads the rows that the destination-market checks need and runs those checks between the
 * queries. ValidarMercadoDestino drives the flow: it reads the order's requirements, settles the
 * lot, tests the exemption, and then reads each step's rows just before that step. A refusal
 * therefore ends the work before the later queries run. The small reader functions each bind one
 * statement and turn its rows into plain structures, and the ids found on the way go back in the
 * result rather than into the context.
 */
#include "weighing/destination/DestinationStatements.h"

#include "db/Query.h"
#include "weighing/state/StationState.h"

namespace weighing::station {

namespace {

// The destinations of the order's sales orders, through the items of its plan table.
#define DESTINOS_DA_ORDEM                                                                          \
    "SELECT ov.id_destino_abate FROM kolva_pcp.ordem_producao op"                                  \
    " JOIN kolva_pcp.item_tabela_pcp it ON it.id_tabela_pcp = op.id_tabela_pcp"                    \
    " JOIN kolva_ven.ordem_venda ov ON ov.id_ordem_venda = it.id_ordem_venda"                      \
    " WHERE op.id_ordem_producao = :ID_ORDEM_PRODUCAO"

// Merges all destinations of the order into one strictest row: flags and minimums take the
// maximum, maximums take the minimum. Two destinations asking pH 5.4 to 6.0 and 5.6 to 5.9 give
// 5.6 to 5.9. A pH or month limit counts only where its own flag is 1, so a destination that does
// not ask for it cannot narrow the range. With no destination at all the aggregates still return
// one row, holding 0 and 99 as open limits. The layout join is a left join so that a destination
// without a layout still counts.
const char *const kVerificaDestino =
    "SELECT coalesce(max(d.data_abate), 0) AS data_abate, coalesce(max(d.ph), 0) AS ph,"
    " coalesce(max(d.tempo_maturacao), 0) AS tempo_maturacao,"
    " coalesce(max(d.classificado_abate), 0) AS classificado_abate,"
    " coalesce(max(d.imprime_etiqueta), 0) AS imprime_etiqueta,"
    " coalesce(max(op.data_abate), date '1900-01-01') AS data_abate_op,"
    " max(d.layout_etiqueta) AS layout,"
    " max(d.quantidade_tempo) AS qtde_tempo_maturacao,"
    " max(CASE d.modelo_rastreabilidade WHEN 'S' THEN 3 WHEN 'B' THEN 2 WHEN 'N' THEN 1 END)"
    "   AS modelo_rastreabilidade,"
    " coalesce(max(d.exigencia_cronologia), 0) AS exigencia_cronologia,"
    " coalesce(max(CASE WHEN d.exigencia_cronologia = 1 THEN d.mes_minino_cronologia END), 0)"
    "   AS mes_minino_cronologia,"
    " coalesce(min(CASE WHEN d.exigencia_cronologia = 1 THEN d.mes_maximo_cronologia END), 99)"
    "   AS mes_maximo_cronologia,"
    " coalesce(max(CASE WHEN d.ph = 1 THEN d.minimo_ph_maturado END), 0) AS minimo_ph_maturado,"
    " coalesce(min(CASE WHEN d.ph = 1 THEN d.maximo_ph_maturado END), 99) AS maximo_ph_maturado,"
    " coalesce(max(CASE WHEN d.ph = 1 THEN d.minimo_ph END), 0) AS minimo_ph,"
    " coalesce(min(CASE WHEN d.ph = 1 THEN d.maximo_ph END), 99) AS maximo_ph,"
    " coalesce(max(le.ativo), 0) AS ativo,"
    " count(*) AS ordem_exportacao"
    " FROM kolva_pcp.ordem_producao op"
    " JOIN kolva_pcp.item_tabela_pcp it ON it.id_tabela_pcp = op.id_tabela_pcp"
    " JOIN kolva_ven.ordem_venda ov ON ov.id_ordem_venda = it.id_ordem_venda"
    " JOIN kolva_pec.destino_abate d ON d.id_destino_abate = ov.id_destino_abate"
    " LEFT JOIN kolva_ven.layout_exp le ON le.id_layout_exp = d.layout_etiqueta"
    " WHERE op.id_ordem_producao = :ID_ORDEM_PRODUCAO";

// Finds a box among the company's lots that are not cancelled, not shipped and not tied to an
// order item lot. The newest lot comes first, and the reader uses only that row. The quartering is
// a left join because its absence is information too: isenta depends on knowing that a lot was
// never quartered.
const char *const kLoteEntrada =
    "SELECT l.id_lote_entrada, l.numero_caixa, l.id_item_tabela_pcp, l.id_item_recepcao_produto,"
    " q.id_quarteio"
    " FROM kolva_pcp.lote_entrada l"
    " JOIN kolva_ven.produto p ON p.sequencial_produto = l.sequencial_produto"
    " JOIN kolva_mat.almoxarifado a ON a.codigo_almoxarifado = l.codigo_almoxarifado"
    " LEFT JOIN kolva_pcp.quarteio q ON q.id_lote_entrada = l.id_lote_entrada"
    " WHERE a.codigo_empresa = :CODIGO_EMPRESA AND l.numero_caixa = :NUMERO_CAIXA"
    " AND l.cancelado = 0 AND l.expedido = 0 AND l.id_item_pedido_lote IS NULL"
    " ORDER BY l.expedido, l.id_lote_entrada DESC";

// Goes from a box number to its carcass through the quartering. When several lots carry the
// number, the newest lot wins, and within it the newest quartering.
const char *const kCarcacaDoQuarteio =
    "SELECT ra.id_registro_abate, ra.id_carcaca_pesagem"
    " FROM kolva_pcp.lote_entrada le"
    " JOIN kolva_pcp.quarteio q ON q.id_lote_entrada = le.id_lote_entrada"
    " JOIN kolva_pec.registro_abate ra ON ra.id_registro_abate = q.id_registro_abate"
    " WHERE le.numero_caixa = :NUMERO_CAIXA"
    " ORDER BY le.id_lote_entrada DESC, q.id_quarteio DESC LIMIT 1";

// Only 'B' selects the second column; any other value falls back to procedencia_final. A statement
// that uses this fragment must bind LADO, and with the letter, since "2" would read the wrong
// column.
#define PROCEDENCIA_DO_LADO                                                                        \
    "CASE WHEN :LADO = 'B' THEN ra.procedencia_final_b ELSE ra.procedencia_final END"

// Looks for the slaughter record by two routes, the carcass weighing id (ramo 1) and the
// quartering of the lot (ramo 2), and the final sort puts the first route ahead. The origin is the
// first value present in this order: the lot's own, the side's, the slaughter lot's and, on the
// second route only, the reception's. Both halves must list their columns in the same order,
// because UNION ALL pairs them by position and takes the names from the first. The label lot is
// padded to four digits, so 12 becomes "0012".
const char *const kRegistroAbate =
    "SELECT r.*, to_char(r.sequencia_abate, 'FM0000') AS lote_etiqueta,"
    " coalesce(dia.numero::text, r.numero_brinco) AS dia,"
    " coalesce(i.meses_inicio, 0) AS idade_minima, coalesce(i.meses_fim, 0) AS idade_maxima"
    " FROM ("
    "   SELECT 1 AS ramo, ra.*, la.numero_lote, la.sequencia,"
    "   coalesce(le.procedencia, " PROCEDENCIA_DO_LADO ", la.id_destino_abate)"
    "     AS id_destino_procedencia"
    "   FROM kolva_pec.registro_abate ra"
    "   JOIN kolva_pec.lote_abate la ON la.id_lote_abate = ra.id_lote_abate"
    "   LEFT JOIN kolva_pcp.lote_entrada le ON le.id_lote_entrada = :ID_LOTE_ENTRADA"
    "   WHERE ra.id_carcaca_pesagem = :ID_CARCACA_PESAGEM"
    "   UNION ALL"
    "   SELECT 2, ra.*, la.numero_lote, la.sequencia,"
    "   coalesce(le.procedencia, " PROCEDENCIA_DO_LADO ", la.id_destino_abate,"
    "     rp.id_destino_abate)"
    "   FROM kolva_pcp.lote_entrada le"
    "   JOIN kolva_pcp.quarteio q ON q.id_lote_entrada = le.id_lote_entrada"
    "   JOIN kolva_pec.registro_abate ra ON ra.id_registro_abate = q.id_registro_abate"
    "   JOIN kolva_pec.lote_abate la ON la.id_lote_abate = ra.id_lote_abate"
    "   LEFT JOIN kolva_ven.item_recepcao_produto irp"
    "     ON irp.id_item_recepcao_produto = le.id_item_recepcao_produto"
    "   LEFT JOIN kolva_ven.recepcao_produto rp ON rp.id_recepcao_produto = irp.id_recepcao_produto"
    "   WHERE le.id_lote_entrada = :ID_LOTE_ENTRADA"
    " ) r"
    " LEFT JOIN kolva_pec.dia dia ON dia.id_dia = r.id_dia"
    " LEFT JOIN kolva_pec.idade i ON i.id_idade = r.id_idade"
    " ORDER BY r.ramo";

// The database function decides the disqualification itself; its text goes unchanged to
// passo::loteDesclassificado.
const char *const kDesclassificaLote =
    "SELECT kolva_pec.desclassifica_destino_abate(:ID_LOTE_ABATE,:ID_ORDEM_PRODUCAO)"
    " DESCLASSIFICA_LOTE";

// Internal-market destinations count when the order has plan items without a sales order.
const char *const kRegrasProcedencia =
    "SELECT o.sigla AS sigla_procedencia, d.sigla AS sigla_destino, dp.permitir,"
    " d.descricao AS descricao_destino, o.descricao AS descricao_procedencia,"
    " dp.exige_classificacao_chile, dp.classificacoes_permitidas, dp.id_destino_procedencia,"
    " dp.id_destino_abate"
    " FROM kolva_pec.destino_abate_procedencia dp"
    " JOIN kolva_pec.destino_abate d ON d.id_destino_abate = dp.id_destino_abate"
    " JOIN kolva_pec.destino_abate o ON o.id_destino_abate = dp.id_destino_procedencia"
    " WHERE dp.id_destino_procedencia = :ID_DESTINO_PROCEDENCIA"
    " AND (dp.id_destino_abate IN (" DESTINOS_DA_ORDEM ")"
    "   OR (d.mercado_interno = 1 AND d.tipo_destino = 'D'"
    "       AND EXISTS (SELECT 1 FROM kolva_pcp.ordem_producao op"
    "         JOIN kolva_pcp.item_tabela_pcp it ON it.id_tabela_pcp = op.id_tabela_pcp"
    "         WHERE op.id_ordem_producao = :ID_ORDEM_PRODUCAO AND it.id_ordem_venda IS NULL)))"
    " ORDER BY dp.id_destino_abate_procedencia";

// Joins cold-room history (origem 1) with readings that came with received items (origem 2). The
// second half has no chamber, so maturity is derived: a null maturacao_sanitaria gives 0, any
// other value gives 1, and its hours are cut to whole ones, 24.7 becoming 24. The sort is part of
// the rule, because phMaturacao judges maturity by the first row: cold-room rows go before
// received ones, earliest closing first.
const char *const kVerificaPH =
    "SELECT 1 AS origem, h.data_fechamento_camara, h.data_abertura_camara,"
    " c.numero || ' - ' || c.descricao AS camara, ra.data_abate, ra.resultado_classificacao,"
    " kolva.horas(kolva.diferenca_data_hora(h.data_fechamento_camara, h.data_abertura_camara))"
    "   AS horas,"
    " h.maturacao, hi.valor_ph"
    " FROM kolva_pec.historico_abertura_camara_item hi"
    " JOIN kolva_pec.historico_abertura_camara h"
    "   ON h.id_historico_abertura_camara = hi.id_historico_abertura_camara"
    " JOIN kolva_mat.camara c ON c.id_camara = h.id_camara"
    " JOIN kolva_pec.registro_abate ra ON ra.id_registro_abate = hi.id_registro_abate"
    " WHERE hi.id_registro_abate = :ID_REGISTRO_ABATE"
    " UNION ALL"
    " SELECT 2, NULL, NULL, NULL, ri.data_abate, ra.resultado_classificacao,"
    " trunc(ri.maturacao_sanitaria),"
    " CASE WHEN ri.maturacao_sanitaria IS NULL THEN 0 ELSE 1 END, ri.valor_ph"
    " FROM kolva_pcp.recepcao_item_rastreado ri"
    " LEFT JOIN kolva_pec.registro_abate ra ON ra.id_registro_abate = ri.id_registro_abate"
    " WHERE ri.id_registro_abate = :ID_REGISTRO_ABATE"
    " ORDER BY origem, data_fechamento_camara";

// Takes anomalies recorded for the whole carcass ('AB') or for the side being read. A reason that
// disqualifies for several of the selected destinations returns one row for each. Internal-market
// destinations of type 'D' count here whatever the order's plan items are, unlike in
// kRegrasProcedencia. Sorting by market decides which market the refusal names, as the message
// uses the first row.
const char *const kVerificaDesclassificacao =
    "SELECT d.sigla AS sigla_mercado, m.descricao AS motivo"
    " FROM kolva_pec.historico_anomalia h"
    " JOIN kolva_pec.destino_abate_motivo dm"
    "   ON dm.id_motivo_anomalia = h.id_motivo_anomalia AND dm.desclassifica = 1"
    " JOIN kolva_pec.destino_abate d ON d.id_destino_abate = dm.id_destino_abate"
    " JOIN kolva_pec.motivo_anomalia m ON m.id_motivo_anomalia = h.id_motivo_anomalia"
    " WHERE h.id_registro_abate = :ID_REGISTRO_ABATE AND h.banda IN ('AB', :BANDA)"
    " AND (d.id_destino_abate IN (" DESTINOS_DA_ORDEM ")"
    "   OR (d.mercado_interno = 1 AND d.tipo_destino = 'D'))"
    " ORDER BY d.sigla, h.id_historico_anomalia";

// Only the value 1 counts as yes; any other number is no.
bool um(const db::Query &q, const char *coluna)
{
    return q.field(coluna).asInteger() == 1;
}

} // namespace

DestinationOrder verificaDestino(db::Database &db, qint64 idOrdemProducao)
{
    // No end-of-data test is needed after opening, because an aggregate without grouping returns
    // exactly one row.
    db::Query q(db, kVerificaDestino);
    q.setParam("ID_ORDEM_PRODUCAO", idOrdemProducao);
    q.open();
    DestinationOrder v;
    DestinationRequirements &e = v.exigencias;
    e.dataAbate = um(q, "DATA_ABATE");
    e.ph = um(q, "PH");
    e.tempoMaturacao = um(q, "TEMPO_MATURACAO");
    e.classificadoAbate = um(q, "CLASSIFICADO_ABATE");
    e.exigenciaCronologia = um(q, "EXIGENCIA_CRONOLOGIA");
    e.qtdeTempoMaturacao = q.field("QTDE_TEMPO_MATURACAO").asFloat();
    e.modeloRastreabilidade = int(q.field("MODELO_RASTREABILIDADE").asInteger());
    e.mesMinimoCronologia = int(q.field("MES_MININO_CRONOLOGIA").asInteger());
    e.mesMaximoCronologia = int(q.field("MES_MAXIMO_CRONOLOGIA").asInteger());
    e.minimoPh = q.field("MINIMO_PH").asFloat();
    e.maximoPh = q.field("MAXIMO_PH").asFloat();
    e.minimoPhMaturado = q.field("MINIMO_PH_MATURADO").asFloat();
    e.maximoPhMaturado = q.field("MAXIMO_PH_MATURADO").asFloat();
    v.layout = q.field("LAYOUT").asInteger();
    v.imprimeEtiqueta = um(q, "IMPRIME_ETIQUETA");
    v.ativo = um(q, "ATIVO");
    v.dataAbateOp = q.field("DATA_ABATE_OP").asDate();
    // This is a count of the order's plan items that lead to a destination, not a yes or no flag;
    // it is 0 when none does.
    v.ordemExportacao = int(q.field("ORDEM_EXPORTACAO").asInteger());
    return v;
}

std::optional<DestinationInputLot> loteEntradaDestino(db::Database &db, qint64 codigoEmpresa,
                                                      const QString &numeroCaixa)
{
    db::Query q(db, kLoteEntrada);
    q.setParam("CODIGO_EMPRESA", codigoEmpresa);
    q.setParam("NUMERO_CAIXA", numeroCaixa);
    q.open();
    // Covers a box that does not exist as well as one filtered out as cancelled, shipped or
    // belonging to another company; the caller cannot tell these apart.
    if (q.eof())
        return std::nullopt;
    DestinationInputLot l;
    l.idLoteEntrada = q.field("ID_LOTE_ENTRADA").asInteger();
    l.numeroCaixa = q.field("NUMERO_CAIXA").asString();
    // ValidarMercadoDestino compares this id and the two below with 0 to decide whether the lot
    // came from an item and whether it was quartered.
    l.idItemTabelaPcp = q.field("ID_ITEM_TABELA_PCP").asInteger();
    l.idItemRecepcaoProduto = q.field("ID_ITEM_RECEPCAO_PRODUTO").asInteger();
    l.idQuarteio = q.field("ID_QUARTEIO").asInteger();
    return l;
}

std::optional<DestinationQuarterCarcass> carcacaDoQuarteio(db::Database &db,
                                                           const QString &numeroCaixa)
{
    db::Query q(db, kCarcacaDoQuarteio);
    q.setParam("NUMERO_CAIXA", numeroCaixa);
    q.open();
    if (q.eof())
        return std::nullopt;
    // The values are given by position, so they must follow the order of the structure's fields:
    // record id first, then weighing id.
    return DestinationQuarterCarcass{q.field("ID_REGISTRO_ABATE").asInteger(),
                                     q.field("ID_CARCACA_PESAGEM").asInteger()};
}

// Reads only the first row, so a record found by the weighing id is preferred over one found
// through the lot's quartering. The lot is optional, and the side must be a letter because it
// picks the origin column.
std::optional<DestinationSlaughterRow> registroAbate(db::Database &db, qint64 idCarcacaPesagem,
                                                     std::optional<qint64> idLoteEntrada,
                                                     const QString &letraLado)
{
    db::Query q(db, kRegistroAbate);
    q.setParam("ID_CARCACA_PESAGEM", idCarcacaPesagem);
    // Without a lot a typed null is bound. Comparing with null matches nothing, so the quartering
    // route returns no rows and the lot's own origin drops out of the choice, leaving just the
    // weighing id route.
    q.setParam("ID_LOTE_ENTRADA", idLoteEntrada ? db::Value(*idLoteEntrada)
                                                : db::Value::null(db::Value::Type::Integer));
    q.setParam("LADO", letraLado);
    q.open();
    if (q.eof())
        return std::nullopt;
    DestinationSlaughterRow r;
    r.registro.dataAbate = q.field("DATA_ABATE").asDate();
    r.registro.sequenciaAbate = q.field("SEQUENCIA_ABATE").asString();
    r.registro.classificacaoChileA = q.field("CLASSIFICACAO_CHILE_A").asString();
    r.registro.classificacaoChileB = q.field("CLASSIFICACAO_CHILE_B").asString();
    r.idRegistroAbate = q.field("ID_REGISTRO_ABATE").asInteger();
    r.idCarcacaPesagem = q.field("ID_CARCACA_PESAGEM").asInteger();
    r.idLoteAbate = q.field("ID_LOTE_ABATE").asInteger();
    r.numeroLote = q.field("NUMERO_LOTE").asInteger();
    r.sequencia = q.field("SEQUENCIA").asInteger();
    r.idDestinoProcedencia = q.field("ID_DESTINO_PROCEDENCIA").asInteger();
    r.loteEtiqueta = q.field("LOTE_ETIQUETA").asString();
    r.dia = q.field("DIA").asString();
    r.idadeMinima = int(q.field("IDADE_MINIMA").asInteger());
    r.idEspecie = q.field("ID_ESPECIE").asInteger();
    r.idTipificacao = q.field("ID_TIPIFICACAO").asInteger();
    r.idQualidade = q.field("ID_QUALIDADE").asInteger();
    r.idadeMaxima = int(q.field("IDADE_MAXIMA").asInteger());
    return r;
}

QString desclassificacaoLote(db::Database &db, qint64 idLoteAbate, qint64 idOrdemProducao)
{
    db::Query q(db, kDesclassificaLote);
    q.setParam("ID_LOTE_ABATE", idLoteAbate);
    q.setParam("ID_ORDEM_PRODUCAO", idOrdemProducao);
    q.open();
    return q.field("DESCLASSIFICA_LOTE").asString();
}

QList<DestinationOriginRule> regrasProcedencia(db::Database &db, qint64 idDestinoProcedencia,
                                               qint64 idOrdemProducao)
{
    db::Query q(db, kRegrasProcedencia);
    q.setParam("ID_DESTINO_PROCEDENCIA", idDestinoProcedencia);
    q.setParam("ID_ORDEM_PRODUCAO", idOrdemProducao);
    q.open();
    QList<DestinationOriginRule> regras;
    // The rows keep the statement's order, which decides the rule named in the refusal when more
    // than one is broken.
    for (; !q.eof(); q.next()) {
        DestinationOriginRule r;
        r.siglaProcedencia = q.field("SIGLA_PROCEDENCIA").asString();
        r.siglaDestino = q.field("SIGLA_DESTINO").asString();
        r.descricaoDestino = q.field("DESCRICAO_DESTINO").asString();
        r.descricaoProcedencia = q.field("DESCRICAO_PROCEDENCIA").asString();
        // Any value other than 0 permits, whereas the flag below needs exactly 1.
        r.permitir = q.field("PERMITIR").asInteger() != 0;
        r.exigeClassificacaoChile = um(q, "EXIGE_CLASSIFICACAO_CHILE");
        r.classificacoesPermitidas = q.field("CLASSIFICACOES_PERMITIDAS").asString();
        regras << r;
    }
    return regras;
}

QList<DestinationPhReading> leiturasPh(db::Database &db, qint64 idRegistroAbate)
{
    db::Query q(db, kVerificaPH);
    q.setParam("ID_REGISTRO_ABATE", idRegistroAbate);
    q.open();
    QList<DestinationPhReading> leituras;
    // Keep the rows in the order they arrive: phMaturacao takes its maturity, hours and chamber
    // from the first one.
    for (; !q.eof(); q.next()) {
        DestinationPhReading l;
        l.maturacao = int(q.field("MATURACAO").asInteger());
        l.horas = q.field("HORAS").asInteger();
        l.valorPh = q.field("VALOR_PH").asFloat();
        l.resultadoClassificacao = q.field("RESULTADO_CLASSIFICACAO").asString();
        l.camara = q.field("CAMARA").asString();
        leituras << l;
    }
    return leituras;
}

// The side has to be "A" or "B" as given by letraDoLado. A raw "1" would match only the anomalies
// of the whole carcass and silently miss those of the side.
QList<DestinationDowngrade> desclassificacoes(db::Database &db, qint64 idRegistroAbate,
                                              const QString &letraLado, qint64 idOrdemProducao)
{
    db::Query q(db, kVerificaDesclassificacao);
    q.setParam("ID_REGISTRO_ABATE", idRegistroAbate);
    q.setParam("BANDA", letraLado);
    q.setParam("ID_ORDEM_PRODUCAO", idOrdemProducao);
    q.open();
    QList<DestinationDowngrade> motivos;
    for (; !q.eof(); q.next())
        motivos << DestinationDowngrade{q.field("SIGLA_MERCADO").asString(),
                                        q.field("MOTIVO").asString()};
    return motivos;
}

// Copies only what the station state holds for the check. The order, company, side, operation, box
// number, lot read and order slaughter date are not set here, so the caller must fill them in
// before calling ValidarMercadoDestino.
DestinationContext contextoDestino(const StationState &estacao)
{
    DestinationContext c;
    c.formaEntrada = estacao.formaEntrada;
    c.id_registro_abate = estacao.id_registro_abate;
    c.id_carcaca_pesagem = estacao.id_carcaca_pesagem;
    c.minimoMesesCronologia = estacao.minimoMesesCronologia;
    c.maximoMesesCronologia = estacao.maximoMesesCronologia;
    c.habilitadoUE = estacao.habilitadoUE;
    c.vFormaMovimentacao = estacao.vFormaMovimentacao;
    c.lendo_gancheira = estacao.lendo_gancheira;
    return c;
}

// Returns an empty recusa when the piece may be used. The other fields are filled as far as the
// run got, so after an early return registro may be empty although a record exists.
DestinationResult ValidarMercadoDestino(db::Database &db, const DestinationContext &c)
{
    DestinationResult res;
    // The ids start as the station's and may be replaced by the quartering look-up below; the
    // context itself stays unchanged, so the caller has to take the new ids from the result.
    res.id_registro_abate = c.id_registro_abate;
    res.id_carcaca_pesagem = c.id_carcaca_pesagem;
    const QString lado = letraDoLado(c.lado);
    // Read before the exemption test, so even an exempt piece returns the order's layout and label
    // data.
    res.destino = verificaDestino(db, c.idOrdemProducao);
    const DestinationRequirements &e = res.destino.exigencias;

    std::optional<DestinationInputLot> lote = c.loteLido;
    // The lot already read is used only for a plain reader entry. For any other entry, or while
    // reading a hook rack, it is discarded and the lot is looked up by box number; an empty number
    // means no lot.
    if (c.formaEntrada != Leitor || c.lendo_gancheira)
        lote = c.numeroCaixa.isEmpty() ? std::nullopt
                                       : loteEntradaDestino(db, c.codigoEmpresa, c.numeroCaixa);

    DestinationPiece p;
    // The side goes in as read, since procedencias converts it itself; the converted letter is for
    // the statements.
    p.lado = c.lado;
    p.operacao = c.operacao;
    p.formaMovimentacao = c.vFormaMovimentacao;
    // With no lot p.lote stays empty, and isenta then cannot exempt the piece as a received box.
    if (lote)
        p.lote = DestinationLotRead{lote->idItemTabelaPcp != 0 || lote->idItemRecepcaoProduto != 0,
                                    lote->numeroCaixa, lote->idQuarteio != 0};
    p.dataAbateOrdem = c.dataAbate;
    p.minimoMesesCronologia = c.minimoMesesCronologia;
    p.maximoMesesCronologia = c.maximoMesesCronologia;
    p.habilitadoUE = c.habilitadoUE;
    p.lendoGancheira = c.lendo_gancheira;
    p.idCarcacaPesagem = res.id_carcaca_pesagem;
    // Must come before the carcass look-up: a received box that was never quartered has no carcass
    // to find there and would be refused by semCarcaca.
    if (passo::isenta(p))
        return res;

    if (exigeCarcaca(e)) {
        const QString caixa = lote ? lote->numeroCaixa : c.numeroCaixa;
        // The look-up runs only when the station has no record id yet, so a carcass it already
        // identified is not replaced by the one found through the box.
        if (res.id_registro_abate == 0 && !caixa.isEmpty())
            if (const auto achada = carcacaDoQuarteio(db, caixa)) {
                res.id_registro_abate = achada->idRegistroAbate;
                res.id_carcaca_pesagem = achada->idCarcacaPesagem;
                // The piece holds its own copy of the id, so it must be refreshed before
                // semCarcaca, which would otherwise still see 0 and refuse.
                p.idCarcacaPesagem = res.id_carcaca_pesagem;
            }
        // The single equals sign is intended: the step's outcome is stored in the result and
        // tested for a refusal at once. The same form is used for the steps below.
        if ((res.recusa = passo::semCarcaca(e, p)))
            return res;
    }

    // Called even when no carcass id is known, because the lot's quartering may still lead to the
    // record.
    res.registro =
        registroAbate(db, res.id_carcaca_pesagem,
                      lote ? std::optional<qint64>(lote->idLoteEntrada) : std::nullopt, lado);
    // Without a record there is no slaughter lot or origin to query by, so both steps are skipped.
    // That agrees with procedencias, which passes a piece that has no record.
    if (res.registro) {
        p.registro = res.registro->registro;
        p.desclassificacaoLote =
            desclassificacaoLote(db, res.registro->idLoteAbate, c.idOrdemProducao);
        if ((res.recusa = passo::loteDesclassificado(p)))
            return res;
        p.procedencias =
            regrasProcedencia(db, res.registro->idDestinoProcedencia, c.idOrdemProducao);
        if ((res.recusa = passo::procedencias(p)))
            return res;
    }
    // Kept outside the block above because a missing record must still be refused when the order
    // demands equal slaughter dates.
    if ((res.recusa = passo::dataAbate(e, p)))
        return res;

    // The carcass of the cold-room and anomaly rows: the station's, else the record's.
    const qint64 idRegistro = res.id_registro_abate != 0 ? res.id_registro_abate
                              : res.registro             ? res.registro->idRegistroAbate
                                                         : 0;
    // Repeats the first test of phMaturacao to avoid a needless query. There is no test of
    // idRegistro: an empty list of readings has to reach the step, which refuses it as pH not
    // informed.
    if (e.ph || e.tempoMaturacao) {
        p.leiturasPh = leiturasPh(db, idRegistro);
        if ((res.recusa = passo::phMaturacao(e, p)))
            return res;
    }
    // Here a missing id skips the step, which changes nothing in the outcome, as an empty list of
    // disqualifications passes anyway.
    if ((e.classificadoAbate || c.habilitadoUE) && idRegistro != 0) {
        p.desclassificacoes = desclassificacoes(db, idRegistro, lado, c.idOrdemProducao);
        if ((res.recusa = passo::desclassificacao(e, p)))
            return res;
    }
    // Needs no query, since the piece's months come from the context. As the last step, its
    // outcome is the final answer, whether a refusal or empty.
    res.recusa = passo::cronologia(e, p);
    return res;
}

} // namespace weighing::station
