-- Routines of schema kolva_ven: stock movements, gross weight, reception box numbers and lots,
-- sales order items, layout use.

-- Records one stock movement after the online accounting check; returns its key.
-- Zero keys count as none.
CREATE OR REPLACE FUNCTION kolva_ven.insere_conta_corrente(
    p_operacao                 text,
    p_data_movimento           timestamp,
    p_sequencial_produto       numeric,
    p_quantidade               numeric,
    p_quantidade2              numeric  DEFAULT NULL,
    p_especie                  text     DEFAULT NULL,
    p_codigo_tipo_movimentacao numeric  DEFAULT NULL,
    p_codigo_empresa           numeric  DEFAULT NULL,
    p_codigo_almoxarifado      numeric  DEFAULT NULL,
    p_id_endereco_almoxarifado numeric  DEFAULT NULL,
    p_id_lote_entrada          numeric  DEFAULT NULL,
    p_sequencial_lote          numeric  DEFAULT NULL,
    p_documento                text     DEFAULT NULL,
    p_historico                text     DEFAULT NULL,
    p_valor_unitario           numeric  DEFAULT 0,
    p_valor_total              numeric  DEFAULT 0,
    p_id_carcaca_pesagem       numeric  DEFAULT NULL,
    p_banda_carcaca            numeric  DEFAULT NULL,
    p_id_linha_producao        numeric  DEFAULT NULL,
    p_id_tabela_pcp            numeric  DEFAULT NULL,
    p_id_quarteio              numeric  DEFAULT NULL,
    p_id_pesagem_desossa       numeric  DEFAULT NULL,
    p_id_item_pedido_lote      numeric  DEFAULT NULL,
    p_origem                   text     DEFAULT NULL,
    p_nome_terminal            text     DEFAULT NULL)
RETURNS bigint
LANGUAGE plpgsql AS $$
DECLARE
    v_id   bigint;
    v_data timestamp(0) := coalesce(p_data_movimento, clock_timestamp()::timestamp(0));
BEGIN
    IF p_operacao IS NULL OR upper(p_operacao) NOT IN ('E', 'S') THEN
        RAISE EXCEPTION 'Operação de estoque inválida: "%". Informe E (entrada) ou S (saída).',
            coalesce(p_operacao, '');
    END IF;
    IF nullif(p_sequencial_produto, 0) IS NULL THEN
        RAISE EXCEPTION 'Movimento de estoque sem produto informado.';
    END IF;
    IF p_quantidade IS NULL OR p_quantidade < 0 THEN
        RAISE EXCEPTION 'Quantidade do movimento de estoque inválida: %.', coalesce(p_quantidade::text, 'nula');
    END IF;
    CALL kolva_fis.pkg_inconsistencia_contabil__valida_movimento(
        p_codigo_empresa, v_data, nullif(p_codigo_tipo_movimentacao, 0), p_especie,
        coalesce(p_documento, p_historico), coalesce(nullif(p_id_lote_entrada, 0)::text, p_documento));
    INSERT INTO kolva_ven.conta_corrente_produto (
        codigo_empresa, sequencial_lote, codigo_almoxarifado, sequencial_produto, data_saldo,
        valor_unitario, valor_total, especie, documento, operacao, data_digitacao,
        codigo_tipo_movimentacao, id_endereco_almoxarifado, origem, id_carcaca_pesagem,
        banda_carcaca, id_item_pedido_lote, id_tabela_pcp, id_linha_producao, nome_terminal,
        id_quarteio, id_pesagem_desossa, quantidade, quantidade2, usuario, id_lote_entrada,
        historico)
    VALUES (
        nullif(p_codigo_empresa, 0), nullif(p_sequencial_lote, 0), nullif(p_codigo_almoxarifado, 0),
        p_sequencial_produto, v_data::date, coalesce(p_valor_unitario, 0),
        coalesce(p_valor_total, 0), p_especie, p_documento, upper(p_operacao),
        clock_timestamp()::timestamp(0), nullif(p_codigo_tipo_movimentacao, 0),
        nullif(p_id_endereco_almoxarifado, 0), p_origem, nullif(p_id_carcaca_pesagem, 0),
        nullif(p_banda_carcaca, 0), nullif(p_id_item_pedido_lote, 0), nullif(p_id_tabela_pcp, 0),
        nullif(p_id_linha_producao, 0), p_nome_terminal, nullif(p_id_quarteio, 0),
        nullif(p_id_pesagem_desossa, 0), p_quantidade, p_quantidade2, current_user,
        nullif(p_id_lote_entrada, 0), p_historico)
    RETURNING sequencial_conta_corrente INTO v_id;
    RETURN v_id;
END
$$;

-- PESO_BRUTO_PRODUTO: gross weight of p_peso_liquido of the product packed as p_qtd_pc pieces
-- in p_qtd_cx boxes: the net weight plus the packaging tares (per piece, per box, and the box).
-- In PL/pgSQL so that its statement is planned once per session: a SQL function with a FROM is
-- never inlined and was planned again on every call, a third of a millisecond each confirmation.
CREATE OR REPLACE FUNCTION kolva_ven.peso_bruto_produto(
    p_sequencial_produto numeric, p_peso_liquido numeric, p_qtd_pc numeric DEFAULT 1,
    p_qtd_cx numeric DEFAULT 1)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (SELECT round(coalesce(p_peso_liquido, 0)
                         + coalesce(p_qtd_pc, 0) * coalesce(p.embalagem_individual, 0)
                         + coalesce(p_qtd_cx, 0) * (coalesce(p.embalagem_coletiva, 0) + coalesce(e.peso, 0)), 3)
            FROM kolva_ven.produto p
            LEFT JOIN kolva_ven.embalagem e ON e.id_embalagem = p.id_embalagem
            WHERE p.sequencial_produto = p_sequencial_produto::bigint);
END
$$;

-- PKG_ITEM_RECEPCAO_PRODUTO.GERA_NUMERO_CAIXA: a new box number for a reception of the company,
-- by the company's label numbering (the factory code of the numbering row when it is printed).
CREATE OR REPLACE FUNCTION kolva_ven.pkg_item_recepcao_produto__gera_numero_caixa(p_codigo_empresa numeric)
RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
    v_parametro kolva_pcp.parametro_numero_etiqueta%ROWTYPE;
BEGIN
    SELECT * INTO v_parametro FROM kolva_pcp.parametro_numero_etiqueta
    WHERE codigo_empresa = p_codigo_empresa;
    RETURN kolva_pcp.formata_numero_caixa(nextval('kolva_pcp.sq_numero_caixa'),
        v_parametro.formato_numero_caixa, v_parametro.imprime_empresa, v_parametro.codigo_fabrica);
END
$$;

-- PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO: the quantity and weight served to an order item
-- are the sums over its allocated lots.
CREATE OR REPLACE PROCEDURE kolva_ven.pkg_item_pedido_lote__atualiza_item_pedido(p_sequencial_item_pedido numeric)
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE kolva_ven.item_pedido i
    SET quantidade_atendida = coalesce(s.quantidade, 0),
        peso_atendido = coalesce(s.peso, 0),
        data_atualizacao = clock_timestamp()::timestamp(0)
    FROM (SELECT sum(quantidade) AS quantidade, sum(peso) AS peso
          FROM kolva_ven.item_pedido_lote
          WHERE sequencial_item_pedido = p_sequencial_item_pedido::bigint) s
    WHERE i.sequencial_item_pedido = p_sequencial_item_pedido::bigint;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Item de pedido % não encontrado.', p_sequencial_item_pedido;
    END IF;
END
$$;

-- PKG_LAYOUT_EXP.SETAR_DATA_UTILIZACAO: stamps the last use of a label or export layout. Layouts
-- are read-only to operators (a layout's statement runs at every station): the routine stamps
-- this one column with its owner's rights.
CREATE OR REPLACE PROCEDURE kolva_ven.pkg_layout_exp__setar_data_utilizacao(p_id_layout_exp numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    UPDATE kolva_ven.layout_exp SET data_utilizacao = clock_timestamp()::timestamp(0)
    WHERE id_layout_exp = p_id_layout_exp::bigint;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Layout de etiqueta % não encontrado.', p_id_layout_exp;
    END IF;
END
$$;

-- ---------------------------------------------------------------------------------------------
-- Reception items and their stock lots: each received box gets a stock lot with the item's
-- box number; a changed item changes its lot while the lot is unused; a deleted item takes its
-- unused lot with it (an item whose box was already used cannot be deleted).

CREATE OR REPLACE FUNCTION kolva_ven.item_recepcao_produto_antes() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    IF nullif(btrim(NEW.numero_caixa), '') IS NULL THEN
        NEW.numero_caixa := kolva_ven.pkg_item_recepcao_produto__gera_numero_caixa(
            (SELECT codigo_empresa FROM kolva_ven.recepcao_produto
             WHERE id_recepcao_produto = NEW.id_recepcao_produto));
    END IF;
    NEW.peso_bruto := coalesce(NEW.peso_bruto, NEW.peso + coalesce(NEW.tara_total, 0));
    RETURN NEW;
END
$$;

CREATE OR REPLACE FUNCTION kolva_ven.item_recepcao_produto_lote() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    v_lote kolva_pcp.lote_entrada%ROWTYPE;
BEGIN
    IF TG_OP = 'INSERT' THEN
        INSERT INTO kolva_pcp.lote_entrada (
            numero_caixa, data_producao, sequencial_produto, peso, quantidade, tara_total,
            tara_embalagem, tara_caixa, codigo_almoxarifado, data_validade, especie_movimento,
            origem, producao, liberado, data_etiqueta, data_impressa, id_item_recepcao_produto,
            id_idioma, data_abate, numero_lote, id_gancheira, quantidade_gancheira, codigo_sif,
            id_pallet, nome_terminal, id_rastreio_origem, origem_entrada_estoque)
        SELECT NEW.numero_caixa, NEW.data_producao, NEW.sequencial_produto, NEW.peso,
               coalesce(NEW.quantidade, 1), coalesce(NEW.tara_total, 0),
               coalesce(NEW.tara_embalagem, 0), coalesce(NEW.tara_caixa, 0),
               coalesce(NEW.codigo_almoxarifado, m.codigo_almoxarifado),
               coalesce(NEW.data_validade, NEW.data_producao + p.dias_validade::integer),
               'REC', 'RP', 0, 1, clock_timestamp()::timestamp(0), current_date,
               NEW.id_item_recepcao_produto, NEW.id_idioma, NEW.data_abate, NEW.numero_lote,
               NEW.id_gancheira, NEW.quantidade_gancheira, NEW.sif, NEW.id_pallet,
               NEW.nome_terminal, NEW.id_recepcao_item_rastreado, 'REC'
        FROM kolva_ven.produto p
        LEFT JOIN kolva_mat.material m ON m.codigo_material = p.codigo_material
        WHERE p.sequencial_produto = NEW.sequencial_produto;
        IF NOT FOUND THEN
            RAISE EXCEPTION 'Produto % do item de recepção não cadastrado.', NEW.sequencial_produto;
        END IF;
        RETURN NULL;
    END IF;

    IF TG_OP = 'UPDATE' THEN
        UPDATE kolva_pcp.lote_entrada
        SET numero_caixa = NEW.numero_caixa, sequencial_produto = NEW.sequencial_produto,
            peso = NEW.peso, quantidade = coalesce(NEW.quantidade, 1),
            tara_total = coalesce(NEW.tara_total, 0), data_producao = NEW.data_producao,
            data_validade = coalesce(NEW.data_validade, data_validade),
            id_pallet = NEW.id_pallet, id_gancheira = NEW.id_gancheira
        WHERE id_item_recepcao_produto = NEW.id_item_recepcao_produto
          AND cancelado = 0 AND expedido = 0;
        RETURN NULL;
    END IF;

    -- DELETE (before the item goes, so that its lot no longer refers to it)
    SELECT l.* INTO v_lote FROM kolva_pcp.lote_entrada l
    WHERE l.id_item_recepcao_produto = OLD.id_item_recepcao_produto
      AND (l.cancelado = 1 OR l.expedido = 1
           OR EXISTS (SELECT 1 FROM kolva_pec.pesagem_desossa pd
                      WHERE pd.id_lote_entrada = l.id_lote_entrada))
    LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION 'O item de recepção % não pode ser excluído: a caixa % já foi utilizada.',
            OLD.id_item_recepcao_produto, v_lote.numero_caixa;
    END IF;
    DELETE FROM kolva_pec.pesagem_desossa_saida_auto s
    USING kolva_pcp.lote_entrada l
    WHERE s.id_lote_entrada = l.id_lote_entrada
      AND l.id_item_recepcao_produto = OLD.id_item_recepcao_produto;
    DELETE FROM kolva_pcp.segunda_via s
    USING kolva_pcp.lote_entrada l
    WHERE s.id_lote_entrada = l.id_lote_entrada
      AND l.id_item_recepcao_produto = OLD.id_item_recepcao_produto;
    DELETE FROM kolva_pcp.lote_entrada WHERE id_item_recepcao_produto = OLD.id_item_recepcao_produto;
    RETURN OLD;
END
$$;

DROP TRIGGER IF EXISTS item_recepcao_produto_antes ON kolva_ven.item_recepcao_produto;
CREATE TRIGGER item_recepcao_produto_antes BEFORE INSERT ON kolva_ven.item_recepcao_produto
    FOR EACH ROW EXECUTE FUNCTION kolva_ven.item_recepcao_produto_antes();
DROP TRIGGER IF EXISTS item_recepcao_produto_lote ON kolva_ven.item_recepcao_produto;
CREATE TRIGGER item_recepcao_produto_lote
    AFTER INSERT OR UPDATE OF numero_caixa, sequencial_produto, peso, quantidade,
        tara_total, data_producao, data_validade, id_pallet, id_gancheira
    ON kolva_ven.item_recepcao_produto
    FOR EACH ROW EXECUTE FUNCTION kolva_ven.item_recepcao_produto_lote();
DROP TRIGGER IF EXISTS item_recepcao_produto_exclusao ON kolva_ven.item_recepcao_produto;
CREATE TRIGGER item_recepcao_produto_exclusao BEFORE DELETE ON kolva_ven.item_recepcao_produto
    FOR EACH ROW EXECUTE FUNCTION kolva_ven.item_recepcao_produto_lote();
