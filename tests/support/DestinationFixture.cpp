#include "support/DestinationFixture.h"

#include "db/Query.h"

namespace erp {

namespace {

QString ou(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("NULL") : "'" + QString(text).replace("'", "''") + "'";
}

QString chave(qint64 id)
{
    return id ? QString::number(id) : QStringLiteral("NULL");
}

QString data(const QDate &d)
{
    return QStringLiteral("date '%1'").arg(d.toString(Qt::ISODate));
}

} // namespace

qint64 DestinationFixture::destino(const DestinationSpec &s)
{
    const qint64 id = ++m_id;
    run(QStringLiteral(
            "INSERT INTO kolva_pec.destino_abate (id_destino_abate, sigla, descricao, data_abate,"
            " ph, tempo_maturacao, quantidade_tempo, classificado_abate, imprime_etiqueta,"
            " layout_etiqueta, modelo_rastreabilidade, exigencia_cronologia,"
            " mes_minino_cronologia, mes_maximo_cronologia, minimo_ph, maximo_ph,"
            " minimo_ph_maturado, maximo_ph_maturado, mercado_interno, tipo_destino)"
            " VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15, %16, %17,"
            " %18, %19, 'D')")
            .arg(id)
            .arg(ou(s.sigla), ou("Destino " + s.sigla))
            .arg(int(s.dataAbate))
            .arg(int(s.ph))
            .arg(int(s.tempoMaturacao))
            .arg(ou(s.quantidadeTempo))
            .arg(int(s.classificadoAbate))
            .arg(int(s.imprimeEtiqueta))
            .arg(chave(s.layout), ou(s.modelo))
            .arg(int(s.exigenciaCronologia))
            .arg(ou(s.mesMinimo), ou(s.mesMaximo), ou(s.minimoPh), ou(s.maximoPh),
                 ou(s.minimoPhMaturado), ou(s.maximoPhMaturado))
            .arg(int(s.mercadoInterno)));
    return id;
}

qint64 DestinationFixture::origem(const QString &sigla)
{
    const qint64 id = ++m_id;
    run(QStringLiteral("INSERT INTO kolva_pec.destino_abate (id_destino_abate, sigla, descricao,"
                       " tipo_destino) VALUES (%1, %2, %3, 'P')")
            .arg(id)
            .arg(ou(sigla), ou("Origem " + sigla)));
    return id;
}

qint64 DestinationFixture::layout(bool ativo)
{
    const qint64 id = ++m_id;
    run(QStringLiteral("INSERT INTO kolva_ven.layout_exp (id_layout_exp, descricao, sql, ativo)"
                       " VALUES (%1, 'Etiqueta destino %1', 'SELECT 1 AS X', %2)")
            .arg(id)
            .arg(int(ativo)));
    return id;
}

void DestinationFixture::vende(const Company &company, qint64 planTable, qint64 destino)
{
    const qint64 venda = ++m_id;
    run(QStringLiteral("INSERT INTO kolva_ven.ordem_venda (id_ordem_venda, codigo_empresa, data,"
                       " id_destino_abate) VALUES (%1, %2, current_date, %3);"
                       "INSERT INTO kolva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp,"
                       " quantidade, id_ordem_venda) VALUES (%4, %5, 10, %1)")
            .arg(venda)
            .arg(company.codigo)
            .arg(destino)
            .arg(++m_id)
            .arg(planTable));
}

void DestinationFixture::regra(qint64 destino, qint64 origem, bool permitir)
{
    run(QStringLiteral("INSERT INTO kolva_pec.destino_abate_procedencia"
                       " (id_destino_abate_procedencia, id_destino_abate, id_destino_procedencia,"
                       " permitir) VALUES (%1, %2, %3, %4)")
            .arg(++m_id)
            .arg(destino)
            .arg(origem)
            .arg(int(permitir)));
}

CarcassRecord DestinationFixture::carcaca(const Company &company, const CarcassSpec &s)
{
    CarcassRecord c;
    c.idLoteAbate = ++m_id;
    c.idRegistroAbate = 1000000000000 + ++m_id;
    c.idCarcacaPesagem = ++m_id;
    QString dia = QStringLiteral("NULL"), idade = QStringLiteral("NULL");
    if (s.dia) {
        dia = QString::number(++m_id);
        run(QStringLiteral("INSERT INTO kolva_pec.dia (id_dia, numero) VALUES (%1, %2)")
                .arg(dia)
                .arg(s.dia));
    }
    if (s.idadeInicio >= 0) {
        idade = QString::number(++m_id);
        run(QStringLiteral("INSERT INTO kolva_pec.idade (id_idade, descricao, meses_inicio,"
                           " meses_fim) VALUES (%1, 'Idade %1', %2, %3)")
                .arg(idade)
                .arg(s.idadeInicio)
                .arg(s.idadeFim));
    }
    run(QStringLiteral(
            "INSERT INTO kolva_pec.lote_abate (id_lote_abate, codigo_empresa, numero_lote,"
            " sequencia, data_abate, id_destino_abate) VALUES (%1, %2, 55, 1, %3, %4);"
            "INSERT INTO kolva_pec.registro_abate (id_registro_abate, codigo_empresa,"
            " id_lote_abate, id_carcaca_pesagem, data_abate, sequencia_abate, id_dia,"
            " numero_brinco, id_idade, resultado_classificacao, procedencia_final,"
            " procedencia_final_b, classificacao_chile_a, classificacao_chile_b)"
            " VALUES (%5, %2, %1, %6, %3, %7, %8, %9, %10, 'EX', %11, %12, %13, %14)")
            .arg(c.idLoteAbate)
            .arg(company.codigo)
            .arg(data(s.dataAbate), chave(s.origemLote))
            .arg(c.idRegistroAbate)
            .arg(c.idCarcacaPesagem)
            .arg(s.sequencia)
            .arg(dia, ou(s.brinco), idade, chave(s.origemA), chave(s.origemB), ou(s.chileA),
                 ou(s.chileB)));
    return c;
}

void DestinationFixture::leituraPh(const Company &company, qint64 idRegistroAbate,
                                   const QString &ph, int horas, bool maturada)
{
    const qint64 historico = ++m_id;
    run(QStringLiteral(
            "INSERT INTO kolva_mat.camara (id_camara, codigo_empresa, numero, descricao)"
            " VALUES (%1, %2, 3, 'Câmara 3') ON CONFLICT DO NOTHING;"
            "INSERT INTO kolva_pec.historico_abertura_camara (id_historico_abertura_camara,"
            " id_camara, data_fechamento_camara, data_abertura_camara, maturacao)"
            " SELECT %3, %1, data_abate + time '18:00', data_abate + time '18:00'"
            " + make_interval(hours => %4), %5"
            " FROM kolva_pec.registro_abate WHERE id_registro_abate = %6;"
            "INSERT INTO kolva_pec.historico_abertura_camara_item"
            " (id_historico_abertura_camara_item, id_historico_abertura_camara,"
            " id_registro_abate, valor_ph) VALUES (%7, %3, %6, %8)")
            .arg(company.codigo * 1000 + 3)
            .arg(company.codigo)
            .arg(historico)
            .arg(horas)
            .arg(int(maturada))
            .arg(idRegistroAbate)
            .arg(++m_id)
            .arg(ph));
}

void DestinationFixture::anomalia(qint64 idRegistroAbate, qint64 destino, const QString &motivo,
                                  const QString &banda)
{
    const qint64 idMotivo = ++m_id, idDestinoMotivo = ++m_id, idHistorico = ++m_id;
    run(QStringLiteral(
            "INSERT INTO kolva_pec.motivo_anomalia (id_motivo_anomalia, descricao)"
            " VALUES (%1, %2);"
            "INSERT INTO kolva_pec.destino_abate_motivo (id_destino_abate_motivo,"
            " id_destino_abate, id_motivo_anomalia, desclassifica) VALUES (%3, %4, %1, 1);"
            "INSERT INTO kolva_pec.historico_anomalia (id_historico_anomalia, id_registro_abate,"
            " id_motivo_anomalia, banda) VALUES (%5, %6, %1, %7)")
            .arg(idMotivo)
            .arg(ou(motivo))
            .arg(idDestinoMotivo)
            .arg(destino)
            .arg(idHistorico)
            .arg(idRegistroAbate)
            .arg(ou(banda)));
}

void DestinationFixture::loteDesclassificado(qint64 idLoteAbate, qint64 destino)
{
    run(QStringLiteral("INSERT INTO kolva_pec.lote_abate_desclassificado (id_lote_abate,"
                       " id_destino_abate) VALUES (%1, %2)")
            .arg(idLoteAbate)
            .arg(destino));
}

Lot DestinationFixture::caixaQuarteada(const Company &company, const Product &product,
                                       const CarcassRecord &carcaca, const QString &boxNumber)
{
    LotSpec spec;
    spec.boxNumber = boxNumber;
    const Lot lot = m_erp.lot(company, product, spec);
    run(QStringLiteral(
            "INSERT INTO kolva_pcp.quarteio (sequencial_produto, id_carcaca_pesagem,"
            " data_movimentacao, peso, tipo_peca, id_registro_abate, banda, origem,"
            " id_lote_entrada) VALUES (%1, %2, localtimestamp(0), 20, 1, %3, 1, 'D', %4)")
            .arg(product.sequencial)
            .arg(carcaca.idCarcacaPesagem)
            .arg(carcaca.idRegistroAbate)
            .arg(lot.id));
    return lot;
}

Lot DestinationFixture::caixaRecebida(const Company &company, const Product &product,
                                      const QString &boxNumber, qint64 destinoRecepcao)
{
    LotSpec spec;
    spec.boxNumber = boxNumber;
    const Lot lot = m_erp.lot(company, product, spec);
    const qint64 recepcao = ++m_id;
    run(QStringLiteral(
            "INSERT INTO kolva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa,"
            " data_recepcao, id_destino_abate) VALUES (%1, %2, current_date, %3);"
            "WITH item AS (INSERT INTO kolva_ven.item_recepcao_produto (id_recepcao_produto,"
            " sequencial_produto, numero_caixa, peso) VALUES (%1, %4, %5, 20)"
            " RETURNING id_item_recepcao_produto)"
            " UPDATE kolva_pcp.lote_entrada SET id_item_recepcao_produto ="
            " (SELECT id_item_recepcao_produto FROM item) WHERE id_lote_entrada = %6")
            .arg(recepcao)
            .arg(company.codigo)
            .arg(chave(destinoRecepcao))
            .arg(product.sequencial)
            .arg(ou(boxNumber))
            .arg(lot.id));
    return lot;
}

} // namespace erp
