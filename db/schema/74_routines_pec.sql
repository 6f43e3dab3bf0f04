-- Routines of schema kolva_pec: the stock side of deboning weighings, pallet weighings, cover
-- records, slaughter-lot disqualification.

-- ---------------------------------------------------------------------------------------------
-- Weighings and stock: a weighing puts the weighed raw material into the production warehouse
-- of the order's line (an entry movement, sq_conta_corrente_entrada); consuming its stock lot
-- takes the lot out of stock (sq_conta_corrente_saida, see kolva_pcp.lote_entrada_saida).
-- Deleting a weighing deletes its movements.

CREATE OR REPLACE FUNCTION kolva_pec.pesagem_desossa_entrada() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    v_ordem   kolva_pcp.ordem_producao%ROWTYPE;
    v_linha   kolva_pcp.linha_producao%ROWTYPE;
    v_tipo    numeric;
    v_especie text;
BEGIN
    SELECT * INTO v_ordem FROM kolva_pcp.ordem_producao WHERE id_ordem_producao = NEW.id_ordem_producao;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de produção % não encontrada.', NEW.id_ordem_producao;
    END IF;
    SELECT l.* INTO v_linha
    FROM kolva_pcp.tabela_pcp t JOIN kolva_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
    WHERE t.id_tabela_pcp = v_ordem.id_tabela_pcp;
    SELECT tipo_mov_entrada_desossa INTO v_tipo FROM kolva_pcp.parametros
    WHERE codigo_empresa = v_ordem.codigo_empresa;
    SELECT especie_relacionada INTO v_especie FROM kolva_mat.tipo_movimentacao
    WHERE codigo_tipo_movimentacao = v_tipo;

    NEW.usuario := coalesce(NEW.usuario, current_user);
    NEW.forma_entrada := coalesce(NEW.forma_entrada, 'B');
    NEW.sq_conta_corrente_entrada := kolva_ven.insere_conta_corrente(
        p_operacao => 'E',
        p_data_movimento => NEW.data_movimento,
        p_sequencial_produto => NEW.sequencial_produto,
        p_quantidade => NEW.peso,
        p_quantidade2 => 1,
        p_especie => coalesce(v_especie, 'DES'),
        p_codigo_tipo_movimentacao => v_tipo,
        p_codigo_empresa => v_ordem.codigo_empresa,
        p_codigo_almoxarifado => v_linha.codigo_almoxarifado_producao,
        p_id_endereco_almoxarifado => NEW.id_endereco_almoxarifado,
        p_sequencial_lote => NEW.id_parametro_lote,
        p_documento => v_ordem.id_tabela_pcp::text,
        p_historico => 'Pesagem ' || NEW.numero || ' da ordem de produção ' || NEW.id_ordem_producao,
        p_banda_carcaca => NEW.banda,
        p_id_linha_producao => v_linha.id_linha_producao,
        p_id_tabela_pcp => v_ordem.id_tabela_pcp,
        p_id_pesagem_desossa => NEW.id_pesagem_desossa,
        p_origem => 'DES',
        p_nome_terminal => NEW.nome_terminal);
    RETURN NEW;
END
$$;

CREATE OR REPLACE FUNCTION kolva_pec.pesagem_desossa_excluida() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    v_outra bigint;
BEGIN
    -- the lot's exit stays with a remaining weighing of the same lot, if there is one
    IF OLD.sq_conta_corrente_saida IS NOT NULL AND OLD.id_lote_entrada IS NOT NULL THEN
        SELECT max(id_pesagem_desossa) INTO v_outra FROM kolva_pec.pesagem_desossa
        WHERE id_lote_entrada = OLD.id_lote_entrada;
        IF v_outra IS NOT NULL THEN
            UPDATE kolva_ven.conta_corrente_produto SET id_pesagem_desossa = v_outra
            WHERE sequencial_conta_corrente = OLD.sq_conta_corrente_saida;
            UPDATE kolva_pec.pesagem_desossa SET sq_conta_corrente_saida = OLD.sq_conta_corrente_saida
            WHERE id_pesagem_desossa = v_outra;
        END IF;
    END IF;
    DELETE FROM kolva_ven.conta_corrente_produto
    WHERE id_pesagem_desossa = OLD.id_pesagem_desossa
       OR sequencial_conta_corrente = OLD.sq_conta_corrente_entrada
       OR (v_outra IS NULL AND sequencial_conta_corrente = OLD.sq_conta_corrente_saida);
    RETURN NULL;
END
$$;

DROP TRIGGER IF EXISTS pesagem_desossa_entrada ON kolva_pec.pesagem_desossa;
CREATE TRIGGER pesagem_desossa_entrada BEFORE INSERT ON kolva_pec.pesagem_desossa
    FOR EACH ROW EXECUTE FUNCTION kolva_pec.pesagem_desossa_entrada();
DROP TRIGGER IF EXISTS pesagem_desossa_excluida ON kolva_pec.pesagem_desossa;
CREATE TRIGGER pesagem_desossa_excluida AFTER DELETE ON kolva_pec.pesagem_desossa
    FOR EACH ROW EXECUTE FUNCTION kolva_pec.pesagem_desossa_excluida();

-- ---------------------------------------------------------------------------------------------
-- The release and approval log is a record: rows are added, never changed or removed. The
-- privileges keep the module's users from it; these triggers refuse it to everyone else too (an
-- administrator who must correct the log disables them on purpose). The server's time of a new
-- row is the server's own.
CREATE OR REPLACE FUNCTION kolva_pec.pesagem_desossa_log_inclusao() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    NEW.data_servidor := clock_timestamp()::timestamp(0);
    RETURN NEW;
END
$$;

CREATE OR REPLACE FUNCTION kolva_pec.pesagem_desossa_log_somente_inclusao() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION 'O registro de liberações da desossa não pode ser alterado nem excluído.'
        USING ERRCODE = 'insufficient_privilege';
END
$$;

DROP TRIGGER IF EXISTS pesagem_desossa_log_inclusao ON kolva_pec.pesagem_desossa_log;
CREATE TRIGGER pesagem_desossa_log_inclusao BEFORE INSERT ON kolva_pec.pesagem_desossa_log
    FOR EACH ROW EXECUTE FUNCTION kolva_pec.pesagem_desossa_log_inclusao();
DROP TRIGGER IF EXISTS pesagem_desossa_log_somente_inclusao ON kolva_pec.pesagem_desossa_log;
CREATE TRIGGER pesagem_desossa_log_somente_inclusao BEFORE UPDATE OR DELETE ON kolva_pec.pesagem_desossa_log
    FOR EACH ROW EXECUTE FUNCTION kolva_pec.pesagem_desossa_log_somente_inclusao();
DROP TRIGGER IF EXISTS pesagem_desossa_log_sem_truncate ON kolva_pec.pesagem_desossa_log;
CREATE TRIGGER pesagem_desossa_log_sem_truncate BEFORE TRUNCATE ON kolva_pec.pesagem_desossa_log
    FOR EACH STATEMENT EXECUTE FUNCTION kolva_pec.pesagem_desossa_log_somente_inclusao();

-- ---------------------------------------------------------------------------------------------
-- PKG_PESAGEM_DESOSSA.INCLUIR_REGISTROS_PALLET: records a pallet read in reader mode: one
-- weighing per box of the pallet not weighed yet (its label weight, into the order of the plan
-- table whose raw material is the box's product), each box consumed from stock.
CREATE OR REPLACE PROCEDURE kolva_pec.pkg_pesagem_desossa__incluir_registros_pallet(
    p_id_pallet             numeric,
    p_id_tabela_pcp         numeric,
    p_id_tipificacao_gado   numeric,
    p_id_especie_gado       numeric,
    p_id_qualidade_carcaca  numeric,
    p_id_endereco           numeric,
    p_nome_terminal         text,
    p_tara                  numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_caixa    record;
    v_ordem    bigint;
    v_numero   numeric;
    v_flag     text := coalesce(current_setting('pkg_lote_entrada.v_setando_expedido_cancelado', true), '0');
BEGIN
    IF NOT EXISTS (SELECT 1 FROM kolva_pcp.pallet WHERE id_pallet = p_id_pallet::bigint) THEN
        RAISE EXCEPTION 'Não foi encontrado o Pallet %.', p_id_pallet;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM kolva_pcp.tabela_pcp WHERE id_tabela_pcp = p_id_tabela_pcp::bigint) THEN
        RAISE EXCEPTION 'O.P. % não encontrada.', p_id_tabela_pcp;
    END IF;
    PERFORM set_config('pkg_lote_entrada.v_setando_expedido_cancelado', '1', true);
    FOR v_caixa IN
        SELECT le.*, p.codigo_produto
        FROM kolva_pcp.lote_entrada le
        JOIN kolva_ven.produto p ON p.sequencial_produto = le.sequencial_produto
        WHERE le.id_pallet = p_id_pallet::bigint AND le.cancelado = 0 AND le.expedido = 0
          AND NOT EXISTS (SELECT 1 FROM kolva_pec.pesagem_desossa pd
                          WHERE pd.id_lote_entrada = le.id_lote_entrada)
        ORDER BY p.codigo_produto, le.id_lote_entrada
        FOR UPDATE OF le
    LOOP
        SELECT min(op.id_ordem_producao) INTO v_ordem
        FROM kolva_pcp.ordem_producao op
        WHERE op.id_tabela_pcp = p_id_tabela_pcp::bigint AND op.sequencial_produto = v_caixa.sequencial_produto;
        IF v_ordem IS NULL THEN
            RAISE EXCEPTION 'O produto % da caixa % não é matéria-prima da O.P. %.',
                v_caixa.codigo_produto, v_caixa.numero_caixa, p_id_tabela_pcp;
        END IF;
        SELECT coalesce(max(numero), 0) + 1 INTO v_numero
        FROM kolva_pec.pesagem_desossa WHERE id_ordem_producao = v_ordem;
        INSERT INTO kolva_pec.pesagem_desossa (
            numero, peso, id_ordem_producao, id_qualidade_carcaca, id_tipificacao_gado,
            id_especie_gado, usuario, sequencial_produto, id_parametro_lote, data_movimento,
            forma_entrada, id_lote_entrada, id_endereco_almoxarifado, etiqueta_rastreabilidade,
            tara_carretilha, nome_terminal)
        VALUES (
            v_numero, v_caixa.peso, v_ordem, nullif(p_id_qualidade_carcaca, 0),
            nullif(p_id_tipificacao_gado, 0), nullif(p_id_especie_gado, 0), current_user,
            v_caixa.sequencial_produto, v_caixa.id_parametro_lote, clock_timestamp()::timestamp(0),
            'L', v_caixa.id_lote_entrada,
            coalesce(nullif(p_id_endereco, 0), v_caixa.id_endereco_almoxarifado),
            v_caixa.numero_caixa, coalesce(p_tara, 0), p_nome_terminal);
        UPDATE kolva_pcp.lote_entrada
        SET cancelado = 1, data_cancelamento = current_date, usuario_cancelamento = current_user
        WHERE id_lote_entrada = v_caixa.id_lote_entrada;
    END LOOP;
    PERFORM set_config('pkg_lote_entrada.v_setando_expedido_cancelado', v_flag, true);
END
$$;

-- ---------------------------------------------------------------------------------------------
-- PKG_PESAGEM_DESOSSA.INSERIR_REGISTRO_CAPOTE: a weighing of a product with a cover by-product
-- records the cover's share of the weight; other products add nothing. Idempotent.
CREATE OR REPLACE PROCEDURE kolva_pec.pkg_pesagem_desossa__inserir_registro_capote(p_id_pesagem_desossa numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_pesagem kolva_pec.pesagem_desossa%ROWTYPE;
    v_produto kolva_ven.produto%ROWTYPE;
BEGIN
    SELECT * INTO v_pesagem FROM kolva_pec.pesagem_desossa WHERE id_pesagem_desossa = p_id_pesagem_desossa::bigint;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Pesagem % não encontrada.', p_id_pesagem_desossa;
    END IF;
    SELECT * INTO v_produto FROM kolva_ven.produto WHERE sequencial_produto = v_pesagem.sequencial_produto;
    IF v_produto.sequencial_produto_capote IS NULL OR coalesce(v_produto.percentual_capote, 0) <= 0 THEN
        RETURN;
    END IF;
    INSERT INTO kolva_pec.pesagem_desossa_capote (id_pesagem_desossa, sequencial_produto, peso,
                                                  data_movimento, usuario)
    VALUES (v_pesagem.id_pesagem_desossa, v_produto.sequencial_produto_capote,
            round(v_pesagem.peso * v_produto.percentual_capote / 100, 3), v_pesagem.data_movimento,
            current_user)
    ON CONFLICT (id_pesagem_desossa) DO NOTHING;
END
$$;

-- ---------------------------------------------------------------------------------------------
-- DESCLASSIFICA_DESTINO_ABATE: the codes of the order's destination markets for which the
-- slaughter lot is disqualified, joined by ", "; null when it is disqualified for none. The
-- order's destinations are those of the sales orders of its plan table, or the domestic
-- destinations when the plan table has no sales order. In PL/pgSQL so that its statement is
-- planned once per session, not on every carcass weighed.
CREATE OR REPLACE FUNCTION kolva_pec.desclassifica_destino_abate(p_id_lote_abate numeric,
                                                                 p_id_ordem_producao numeric)
RETURNS text
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN (WITH destinos AS (
        SELECT ov.id_destino_abate
        FROM kolva_pcp.ordem_producao op
        JOIN kolva_pcp.item_tabela_pcp it ON it.id_tabela_pcp = op.id_tabela_pcp
        JOIN kolva_ven.ordem_venda ov ON ov.id_ordem_venda = it.id_ordem_venda
        WHERE op.id_ordem_producao = p_id_ordem_producao::bigint
        UNION
        SELECT d.id_destino_abate
        FROM kolva_pec.destino_abate d
        WHERE d.mercado_interno = 1 AND d.tipo_destino = 'D'
          AND NOT EXISTS (SELECT 1
                          FROM kolva_pcp.ordem_producao op
                          JOIN kolva_pcp.item_tabela_pcp it ON it.id_tabela_pcp = op.id_tabela_pcp
                          WHERE op.id_ordem_producao = p_id_ordem_producao::bigint
                            AND it.id_ordem_venda IS NOT NULL))
    SELECT string_agg(DISTINCT btrim(d.sigla), ', ')
    FROM kolva_pec.lote_abate_desclassificado x
    JOIN destinos USING (id_destino_abate)
    JOIN kolva_pec.destino_abate d ON d.id_destino_abate = x.id_destino_abate
    WHERE x.id_lote_abate = p_id_lote_abate::bigint);
END
$$;
