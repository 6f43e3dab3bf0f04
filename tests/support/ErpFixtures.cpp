#include "support/ErpFixtures.h"

#include "db/Query.h"

namespace erp {

namespace {

QString sqlDate(const QDate &d)
{
    return d.isValid() ? QStringLiteral("date '%1'").arg(d.toString(Qt::ISODate))
                       : QStringLiteral("NULL");
}

QString quoted(const QString &text)
{
    return "'" + QString(text).replace("'", "''") + "'";
}

} // namespace

void Fixtures::run(const QString &sql)
{
    m_db.executeScript(sql);
}

Company Fixtures::company(qint64 codigo)
{
    Company c;
    c.codigo = codigo;
    c.productionWarehouse = codigo * 10;
    c.stockWarehouse = codigo * 10 + 1;
    c.address = codigo * 100 + 1;
    run(QStringLiteral(
            "INSERT INTO kolva_fis.empresa (codigo_empresa, razao_social, sif) VALUES (%1, "
            "'Empresa %1', '%1');"
            "INSERT INTO kolva.usuario_empresa (usuario, codigo_empresa) VALUES (current_user, %1);"
            "INSERT INTO kolva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) "
            "VALUES"
            "  (%2, %1, 'Produção %1'), (%3, %1, 'Estoque %1');"
            "INSERT INTO kolva_mat.endereco_almoxarifado (id_endereco_almoxarifado, "
            "codigo_almoxarifado, descricao)"
            "  VALUES (%4, %2, 'Mesa 1');"
            "INSERT INTO kolva_pcp.parametros (id_parametros, codigo_empresa, limite_peso_minimo,"
            "  limite_peso_maximo, pecas_maxima_gancheira, hora_inicio_dia) VALUES (%1, %1, 80, "
            "25, 12, time '05:00');"
            "INSERT INTO kolva_pec.parametros (codigo_empresa, habilitado_ue) VALUES (%1, 0);"
            "INSERT INTO kolva_ven.parametros (codigo_empresa) VALUES (%1);"
            "INSERT INTO kolva_pcp.parametro_numero_etiqueta (codigo_empresa, "
            "formato_numero_caixa, imprime_empresa)"
            "  VALUES (%1, '00000000', 0);")
            .arg(codigo)
            .arg(c.productionWarehouse)
            .arg(c.stockWarehouse)
            .arg(c.address));
    return c;
}

qint64 Fixtures::movementType(const QString &especie, const QString &operacao,
                              bool postsToAccounting, const QString &account)
{
    const qint64 id = next(m_movement);
    run(QStringLiteral(
            "INSERT INTO kolva_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao,"
            " especie_relacionada, operacao, contabiliza, conta_contabil)"
            " VALUES (%1, 'Movimento %1', %2, %3, %4, %5)")
            .arg(id)
            .arg(quoted(especie), quoted(operacao))
            .arg(postsToAccounting ? 1 : 0)
            .arg(account.isEmpty() ? QStringLiteral("NULL") : quoted(account)));
    return id;
}

Product Fixtures::product(const Company &company, const ProductSpec &spec)
{
    Product p;
    p.sequencial = next(m_product);
    p.code = spec.code ? spec.code : p.sequencial;
    p.material = next(m_material);
    const QString description =
        spec.description.isEmpty() ? QStringLiteral("Produto %1").arg(p.code) : spec.description;
    run(QStringLiteral(
            "INSERT INTO kolva_mat.material (codigo_material, descricao, codigo_almoxarifado)"
            " VALUES (%1, %2, %3);"
            "INSERT INTO kolva_ven.produto (sequencial_produto, codigo_produto, descricao,"
            " codigo_material, codigo_unidade_medida, forma_movimentacao, peso_bruto, "
            "dias_validade)"
            " VALUES (%4, %5, %2, %1, %6, %7, %8, %9)")
            .arg(p.material)
            .arg(quoted(description))
            .arg(company.stockWarehouse)
            .arg(p.sequencial)
            .arg(p.code)
            .arg(quoted(spec.unit), quoted(spec.movementForm), spec.averageKg)
            .arg(spec.shelfDays));
    return p;
}

qint64 Fixtures::line(const Company &company, const QString &tipoProcesso)
{
    const qint64 id = next(m_line);
    run(QStringLiteral(
            "INSERT INTO kolva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao,"
            " tipo_processo, ativa, codigo_almoxarifado_producao, id_endereco_almoxarifado,"
            " codigo_fabrica) VALUES (%1, %2, 'Linha %1', %3, 1, %4, %5, %1);"
            "INSERT INTO kolva_pcp.usuario_linha_producao (usuario, id_linha_producao)"
            " VALUES (current_user, %1)")
            .arg(id)
            .arg(company.codigo)
            .arg(quoted(tipoProcesso))
            .arg(company.productionWarehouse)
            .arg(company.address));
    return id;
}

qint64 Fixtures::planTable(qint64 line, PlanSituation situation, const QDate &date)
{
    const qint64 id = next(m_plan);
    run(QStringLiteral(
            "INSERT INTO kolva_pcp.tabela_pcp (id_tabela_pcp, descricao, origem, operacao,"
            " id_linha_producao, data_programacao, situacao)"
            " VALUES (%1, 'O.P. %1', 'P', 'D', %2, %3, %4)")
            .arg(id)
            .arg(line)
            .arg(sqlDate(date), situation == PlanSituation::Concluida ? "'C'" : "'A'"));
    if (situation != PlanSituation::Programada)
        run(QStringLiteral(
                "INSERT INTO kolva_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao,"
                " data_inicio) VALUES (%1, 'A', localtimestamp(0) - interval '1 hour')")
                .arg(id));
    return id;
}

qint64 Fixtures::order(const Company &company, qint64 planTable, const Product &product,
                       const OrderSpec &spec)
{
    const qint64 id = next(m_order);
    const qint64 origin = next(m_origin);
    run(QStringLiteral(
            "INSERT INTO kolva_pcp.procedencia (id_procedencia, descricao)"
            " VALUES (%1, 'Procedência %1') ON CONFLICT DO NOTHING;"
            "INSERT INTO kolva_pcp.ordem_producao (id_ordem_producao, id_procedencia,"
            " codigo_empresa, data, data_abate, quantidade, situacao, codigo_unidade_medida,"
            " id_tabela_pcp, sequencial_produto)"
            " SELECT %2, %1, %3, t.data_programacao, %4, %5, %6, %7, t.id_tabela_pcp, %8"
            " FROM kolva_pcp.tabela_pcp t WHERE t.id_tabela_pcp = %9")
            .arg(origin)
            .arg(id)
            .arg(company.codigo)
            .arg(sqlDate(spec.slaughterDate), spec.quantity, quoted(spec.situacao),
                 quoted(spec.unit))
            .arg(product.sequencial)
            .arg(planTable));
    return id;
}

Lot Fixtures::lot(const Company &company, const Product &product, const LotSpec &spec)
{
    Lot lot;
    lot.boxNumber = spec.boxNumber.isEmpty()
                        ? QStringLiteral("9%1").arg(next(m_box), 7, 10, QChar('0'))
                        : spec.boxNumber;
    db::Query q(
        m_db, "INSERT INTO kolva_pcp.lote_entrada (numero_caixa, data_producao, sequencial_produto,"
              " peso, quantidade, especie_movimento, data_validade, codigo_almoxarifado, id_pallet,"
              " id_tabela_pcp, liberado, producao, data_etiqueta, codigo_sif)"
              " VALUES (:NUMERO_CAIXA, current_date, :SEQUENCIAL_PRODUTO, :PESO, 1, 'DES',"
              " :DATA_VALIDADE, :ALMOXARIFADO, :PALLET, :TABELA, 1, 1, localtimestamp(0), :SIF)"
              " RETURNING id_lote_entrada");
    q.setParam("NUMERO_CAIXA", lot.boxNumber);
    q.setParam("SEQUENCIAL_PRODUTO", product.sequencial);
    q.setParam("PESO", db::Value::numeric(spec.weightKg));
    q.setParam("DATA_VALIDADE",
               spec.validUntil.isValid() ? spec.validUntil : QDate::currentDate().addDays(30));
    q.setParam("ALMOXARIFADO", spec.warehouse ? spec.warehouse : company.stockWarehouse);
    q.setParam("PALLET",
               spec.pallet ? db::Value(spec.pallet) : db::Value::null(db::Value::Type::Integer));
    q.setParam("TABELA", spec.planTable ? db::Value(spec.planTable)
                                        : db::Value::null(db::Value::Type::Integer));
    q.setParam("SIF", QString::number(company.codigo));
    q.open();
    lot.id = q.field(0).asInteger();
    return lot;
}

Lot Fixtures::lot(const Company &company, const Product &product, const QString &weightKg,
                  qint64 pallet)
{
    LotSpec spec;
    spec.weightKg = weightKg;
    spec.pallet = pallet;
    return lot(company, product, spec);
}

qint64 Fixtures::pallet(const Company &company)
{
    db::Query q(m_db,
                "INSERT INTO kolva_pcp.pallet (codigo_empresa, data_montagem, usuario_montagem)"
                " VALUES (:EMPRESA, localtimestamp(0), current_user) RETURNING id_pallet");
    q.setParam("EMPRESA", company.codigo);
    q.open();
    return q.field(0).asInteger();
}

qint64 Fixtures::station(const Company &company, const QString &name)
{
    const qint64 id = next(m_station);
    run(QStringLiteral(
            "INSERT INTO kolva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa,"
            " estacao, nome_alias, numero_decimais, tipo_leitor) VALUES (%1, %2, %3, %4, 3, 'L')")
            .arg(id)
            .arg(company.codigo)
            .arg(quoted(name), quoted("Alias " + name)));
    return id;
}

void Fixtures::genericScaleFrames()
{
    run("UPDATE kolva_pcp.parametro_balanca SET caracter_estab = 'E', posicoes_estab = 1,"
        " posicoes_peso = 2, tamanho_string = 7, numero_decimais = 3,"
        " utiliza_estabilizacao_balanca = 1, quantidade_verificacao_peso = 0,"
        " inicio_string = 0, fim_string = 10, bits_segundos = 9600, bits_dados = 8,"
        " bits_parada = 1, paridade = 'Nenhum', controle_fluxo = 'Nenhum'");
}

qint64 Fixtures::scaleItem(qint64 station, const QString &ip, int port, bool isDefault)
{
    const qint64 id = next(m_item);
    run(QStringLiteral(
            "INSERT INTO kolva_pcp.balanca (id_balanca, nome_modelo_balanca, rotina)"
            " VALUES (1, 'MODELO', 'G') ON CONFLICT DO NOTHING;"
            "INSERT INTO kolva_pcp.parametro_balanca_item (id_parametro_balanca_item,"
            " id_parametro_balanca, id_balanca, padrao, descricao_balanca, comunicacao, ip,"
            " ip_porta) VALUES (%1, %2, 1, %3, 'Balança %1', 'I', %4, %5)")
            .arg(id)
            .arg(station)
            .arg(isDefault ? 1 : 0)
            .arg(quoted(ip))
            .arg(port));
    return id;
}

qint64 Fixtures::barcodeLayout(int codeLength, int boxStart, int boxDigits, int factoryDigits)
{
    const qint64 id = next(m_layout);
    run(QStringLiteral(
            "INSERT INTO kolva_pcp.parametro_codigo_barras (id_parametro_codigo_barras, "
            "campo_chave)"
            " VALUES (%1, %2);"
            "INSERT INTO kolva_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras,"
            " id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos)"
            " VALUES (%3, %1, 'NUMERO_CAIXA', %4, %5)")
            .arg(id)
            .arg(codeLength)
            .arg(next(m_layoutItem))
            .arg(boxStart)
            .arg(boxDigits));
    if (factoryDigits)
        run(QStringLiteral("INSERT INTO kolva_pcp.item_parametro_codigo_barras "
                           "(id_item_parametro_codigo_barras,"
                           " id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos)"
                           " VALUES (%1, %2, 'CODIGO_FABRICA', %3, %4)")
                .arg(next(m_layoutItem))
                .arg(id)
                .arg(boxStart + boxDigits)
                .arg(factoryDigits));
    return id;
}

qint64 Fixtures::slaughterRecord(const Company &company, const QDate &slaughterDate)
{
    const qint64 lot = next(m_slaughterLot);
    const qint64 id = next(m_record);
    run(QStringLiteral(
            "INSERT INTO kolva_pec.lote_abate (id_lote_abate, codigo_empresa, numero_lote,"
            " sequencia, data_abate) VALUES (%1, %2, %1, 1, %3);"
            "INSERT INTO kolva_pec.registro_abate (id_registro_abate, codigo_empresa, "
            "id_lote_abate,"
            " id_carcaca_pesagem, data_abate, sequencia_abate) VALUES (%4, %2, %1, %1, %3, 1)")
            .arg(lot)
            .arg(company.codigo)
            .arg(sqlDate(slaughterDate))
            .arg(id));
    return id;
}

qint64 Fixtures::destination(const QString &sigla, bool domestic)
{
    const qint64 id = next(m_destination);
    run(QStringLiteral("INSERT INTO kolva_pec.destino_abate (id_destino_abate, sigla, descricao,"
                       " mercado_interno, tipo_destino) VALUES (%1, %2, %3, %4, 'D')")
            .arg(id)
            .arg(quoted(sigla), quoted("Destino " + sigla))
            .arg(domestic ? 1 : 0));
    return id;
}

qint64 Fixtures::weighing(qint64 order, const Product &product, const QString &weightKg, qint64 lot)
{
    db::Query q(
        m_db, "INSERT INTO kolva_pec.pesagem_desossa (numero, peso, id_ordem_producao, usuario,"
              " sequencial_produto, data_movimento, forma_entrada, id_lote_entrada, nome_terminal)"
              " SELECT coalesce(max(numero), 0) + 1, :PESO, :ORDEM, current_user, :PRODUTO,"
              " localtimestamp(0), :FORMA, :LOTE, 'ESTACAO-TESTE'"
              " FROM kolva_pec.pesagem_desossa WHERE id_ordem_producao = :ORDEM"
              " RETURNING id_pesagem_desossa");
    q.setParam("PESO", db::Value::numeric(weightKg));
    q.setParam("ORDEM", order);
    q.setParam("PRODUTO", product.sequencial);
    q.setParam("FORMA", lot ? "L" : "B");
    q.setParam("LOTE", lot ? db::Value(lot) : db::Value::null(db::Value::Type::Integer));
    q.open();
    const qint64 id = q.field(0).asInteger();
    if (lot) {
        const bool own = !m_db.inTransaction();
        if (own)
            m_db.startTransaction();
        db::Query flag(
            m_db, "SELECT set_config('pkg_lote_entrada.v_setando_expedido_cancelado', :V, true)");
        flag.setParam("V", "1");
        flag.open();
        db::Query update(
            m_db,
            "UPDATE kolva_pcp.lote_entrada SET cancelado = 1, data_cancelamento = current_date,"
            " usuario_cancelamento = current_user WHERE id_lote_entrada = :LOTE");
        update.setParam("LOTE", lot);
        update.execSql();
        flag.setParam("V", "0");
        flag.open();
        if (own)
            m_db.commit();
    }
    return id;
}

} // namespace erp
