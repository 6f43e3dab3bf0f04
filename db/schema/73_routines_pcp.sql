-- Routines of schema kolva_pcp: box numbers and stock movements of lots, plan-table situation
-- and history, shifts, quartering, pallets, scale items.

-- ---------------------------------------------------------------------------------------------
-- Box numbers.

-- A sequence value in a box-number format (digits as "0", optional digits as "#"; 00000000
-- when none), followed by the factory code as three digits when the company prints it.
CREATE OR REPLACE FUNCTION kolva_pcp.formata_numero_caixa(
    p_sequencial numeric, p_formato text, p_imprime_empresa numeric, p_codigo_fabrica numeric)
RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v_formato text := coalesce(nullif(btrim(p_formato), ''), '00000000');
    v_numero  text := to_char(p_sequencial, 'FM' || translate(v_formato, '#', '9'));
BEGIN
    IF v_numero LIKE '%#%' THEN
        RAISE EXCEPTION 'O número de caixa % não cabe no formato "%".', p_sequencial, v_formato;
    END IF;
    IF p_imprime_empresa = 1 THEN
        v_numero := v_numero || to_char(coalesce(p_codigo_fabrica, 0), 'FM000');
    END IF;
    RETURN v_numero;
END
$$;

-- PKG_LOTE_ENTRADA.GERA_NUMERO_CAIXA: a new box number for a lot of the production line, by its
-- company's label numbering and the line's factory code.
CREATE OR REPLACE FUNCTION kolva_pcp.pkg_lote_entrada__gera_numero_caixa(p_id_linha_producao numeric)
RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
    v_linha     kolva_pcp.linha_producao%ROWTYPE;
    v_parametro kolva_pcp.parametro_numero_etiqueta%ROWTYPE;
BEGIN
    SELECT * INTO v_linha FROM kolva_pcp.linha_producao WHERE id_linha_producao = p_id_linha_producao::bigint;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Linha de produção % não encontrada.', p_id_linha_producao;
    END IF;
    SELECT * INTO v_parametro FROM kolva_pcp.parametro_numero_etiqueta
    WHERE codigo_empresa = v_linha.codigo_empresa;
    RETURN kolva_pcp.formata_numero_caixa(nextval('kolva_pcp.sq_numero_caixa'),
        v_parametro.formato_numero_caixa, v_parametro.imprime_empresa, v_linha.codigo_fabrica);
END
$$;

-- ---------------------------------------------------------------------------------------------
-- Stock movements of lots.

-- PKG_LOTE_ENTRADA.V_SETANDO_EXPEDIDO_CANCELADO: 1 while a process consumes (cancels) or ships
-- lots and wants the lot's exit recorded against its weighings; the caller sets it with
-- set_config('pkg_lote_entrada.v_setando_expedido_cancelado', '1', true) and resets it to 0.
CREATE OR REPLACE FUNCTION kolva_pcp.pkg_lote_entrada__v_setando_expedido_cancelado() RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(nullif(current_setting('pkg_lote_entrada.v_setando_expedido_cancelado', true), '')::numeric, 0)
$$;

-- The company a lot belongs to: its warehouse's, else its line's, else the session's.
CREATE OR REPLACE FUNCTION kolva_pcp.empresa_lote_entrada(p_codigo_almoxarifado numeric,
                                                          p_id_linha_producao numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(
        (SELECT codigo_empresa FROM kolva_mat.almoxarifado WHERE codigo_almoxarifado = p_codigo_almoxarifado),
        (SELECT codigo_empresa FROM kolva_pcp.linha_producao WHERE id_linha_producao = p_id_linha_producao::bigint),
        kolva.pkg_kolva__get_empresa())
$$;

-- PKG_LOTE_ENTRADA.INCLUIR_CONTA_CORRENTE: one stock movement of a lot (p_operacao E puts it
-- into stock, S takes it out). Zero keys count as none.
CREATE OR REPLACE PROCEDURE kolva_pcp.pkg_lote_entrada__incluir_conta_corrente(
    p_data_movimento           timestamp,
    p_especie_movimento        text,
    p_id_lote_entrada          numeric,
    p_peso                     numeric,
    p_sequencial_produto       numeric,
    p_tipo_movimento           numeric,
    p_numero_caixa             text,
    p_valor_unitario           numeric,
    p_valor_total              numeric,
    p_id_carcaca_pesagem       numeric,
    p_codigo_empresa           numeric,
    p_id_parametro_lote        numeric,
    p_quantidade               numeric,
    p_id_linha_producao        numeric,
    p_codigo_almoxarifado      numeric,
    p_id_endereco_almoxarifado numeric,
    p_id_tabela_pcp            numeric,
    p_operacao                 text,
    p_id_pesagem_desossa       numeric)
LANGUAGE plpgsql AS $$
BEGIN
    IF nullif(p_id_lote_entrada, 0) IS NOT NULL
       AND NOT EXISTS (SELECT 1 FROM kolva_pcp.lote_entrada WHERE id_lote_entrada = p_id_lote_entrada::bigint) THEN
        RAISE EXCEPTION 'Lote de entrada % não encontrado.', p_id_lote_entrada;
    END IF;
    PERFORM kolva_ven.insere_conta_corrente(
        p_operacao => p_operacao,
        p_data_movimento => p_data_movimento,
        p_sequencial_produto => p_sequencial_produto,
        p_quantidade => p_peso,
        p_quantidade2 => p_quantidade,
        p_especie => p_especie_movimento,
        p_codigo_tipo_movimentacao => p_tipo_movimento,
        p_codigo_empresa => coalesce(nullif(p_codigo_empresa, 0),
                                     kolva_pcp.empresa_lote_entrada(p_codigo_almoxarifado, p_id_linha_producao)),
        p_codigo_almoxarifado => p_codigo_almoxarifado,
        p_id_endereco_almoxarifado => p_id_endereco_almoxarifado,
        p_id_lote_entrada => p_id_lote_entrada,
        p_sequencial_lote => p_id_parametro_lote,
        p_documento => p_numero_caixa,
        p_historico => p_numero_caixa,
        p_valor_unitario => p_valor_unitario,
        p_valor_total => p_valor_total,
        p_id_carcaca_pesagem => p_id_carcaca_pesagem,
        p_id_linha_producao => p_id_linha_producao,
        p_id_tabela_pcp => p_id_tabela_pcp,
        p_id_pesagem_desossa => p_id_pesagem_desossa,
        p_origem => 'LOT');
END
$$;

-- Trigger: a lot consumed (cancelled) or shipped while v_setando_expedido_cancelado is 1 leaves
-- stock: an exit movement is recorded and tied to the lot's newest weighing without one.
CREATE OR REPLACE FUNCTION kolva_pcp.lote_entrada_saida() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    v_pesagem kolva_pec.pesagem_desossa%ROWTYPE;
    v_empresa numeric;
    v_tipo    numeric;
    v_especie text;
    v_origem  text := CASE WHEN NEW.cancelado = 1 THEN 'DES' ELSE 'EXP' END;
    v_id      bigint;
BEGIN
    IF kolva_pcp.pkg_lote_entrada__v_setando_expedido_cancelado() <> 1
       OR OLD.cancelado = 1 OR OLD.expedido = 1
       OR (NEW.cancelado = 0 AND NEW.expedido = 0) THEN
        RETURN NEW;
    END IF;
    SELECT * INTO v_pesagem FROM kolva_pec.pesagem_desossa
    WHERE id_lote_entrada = NEW.id_lote_entrada AND sq_conta_corrente_saida IS NULL
    ORDER BY id_pesagem_desossa DESC LIMIT 1;
    v_empresa := coalesce(
        (SELECT codigo_empresa FROM kolva_pcp.ordem_producao WHERE id_ordem_producao = v_pesagem.id_ordem_producao),
        kolva_pcp.empresa_lote_entrada(NEW.codigo_almoxarifado, NEW.id_linha_producao));
    IF v_origem = 'DES' THEN
        SELECT tipo_mov_saida_desossa INTO v_tipo FROM kolva_pcp.parametros WHERE codigo_empresa = v_empresa;
        SELECT especie_relacionada INTO v_especie FROM kolva_mat.tipo_movimentacao
        WHERE codigo_tipo_movimentacao = v_tipo;
    END IF;
    v_id := kolva_ven.insere_conta_corrente(
        p_operacao => 'S',
        p_data_movimento => clock_timestamp()::timestamp(0),
        p_sequencial_produto => NEW.sequencial_produto,
        p_quantidade => NEW.peso,
        p_quantidade2 => NEW.quantidade,
        p_especie => coalesce(v_especie, v_origem),
        p_codigo_tipo_movimentacao => v_tipo,
        p_codigo_empresa => v_empresa,
        p_codigo_almoxarifado => NEW.codigo_almoxarifado,
        p_id_endereco_almoxarifado => NEW.id_endereco_almoxarifado,
        p_id_lote_entrada => NEW.id_lote_entrada,
        p_sequencial_lote => NEW.id_parametro_lote,
        p_documento => NEW.numero_caixa,
        p_historico => NEW.numero_caixa,
        p_id_linha_producao => NEW.id_linha_producao,
        p_id_tabela_pcp => NEW.id_tabela_pcp,
        p_id_item_pedido_lote => NEW.id_item_pedido_lote,
        p_id_pesagem_desossa => v_pesagem.id_pesagem_desossa,
        p_origem => v_origem,
        p_nome_terminal => coalesce(v_pesagem.nome_terminal, NEW.nome_terminal));
    IF v_pesagem.id_pesagem_desossa IS NOT NULL THEN
        UPDATE kolva_pec.pesagem_desossa SET sq_conta_corrente_saida = v_id
        WHERE id_pesagem_desossa = v_pesagem.id_pesagem_desossa;
    END IF;
    NEW.data_movimentacao_saida := clock_timestamp()::timestamp(0);
    NEW.origem_saida_estoque := v_origem;
    RETURN NEW;
END
$$;

-- Trigger: a deleted lot takes its stock movements with it, at the end of the transaction, so
-- that a process replacing lots (the split of grouped lots) can still copy a deleted lot's
-- movement to its new lots.
-- It runs with its owner's rights: operators may add stock movements but never remove one, and
-- it removes only those of a lot that no longer exists.
CREATE OR REPLACE FUNCTION kolva_pcp.lote_entrada_excluido() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM kolva_pcp.lote_entrada WHERE id_lote_entrada = OLD.id_lote_entrada) THEN
        DELETE FROM kolva_ven.conta_corrente_produto WHERE id_lote_entrada = OLD.id_lote_entrada;
    END IF;
    RETURN NULL;
END
$$;

DROP TRIGGER IF EXISTS lote_entrada_saida ON kolva_pcp.lote_entrada;
CREATE TRIGGER lote_entrada_saida BEFORE UPDATE OF cancelado, expedido ON kolva_pcp.lote_entrada
    FOR EACH ROW EXECUTE FUNCTION kolva_pcp.lote_entrada_saida();
DROP TRIGGER IF EXISTS lote_entrada_excluido ON kolva_pcp.lote_entrada;
CREATE CONSTRAINT TRIGGER lote_entrada_excluido AFTER DELETE ON kolva_pcp.lote_entrada
    DEFERRABLE INITIALLY DEFERRED
    FOR EACH ROW EXECUTE FUNCTION kolva_pcp.lote_entrada_excluido();
DROP TRIGGER IF EXISTS lote_entrada_replicacao ON kolva_pcp.lote_entrada;
CREATE TRIGGER lote_entrada_replicacao AFTER INSERT OR UPDATE OR DELETE ON kolva_pcp.lote_entrada
    FOR EACH ROW EXECUTE FUNCTION kolva.registra_replicacao('id_lote_entrada');

-- ---------------------------------------------------------------------------------------------
-- PKG_HISTORICO_HORAS_TABELA_PCP: situation and activation history of plan tables.

-- situacao_tabela_pcp: "Programada" (never activated), "Iniciada" (activated at least once),
-- "Concluída", "Cancelada"; null for an unknown table.
CREATE OR REPLACE FUNCTION kolva_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(p_id_tabela_pcp numeric)
RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE t.situacao
               WHEN 'C' THEN 'Concluída'
               WHEN 'X' THEN 'Cancelada'
               ELSE CASE WHEN EXISTS (SELECT 1 FROM kolva_pcp.historico_horas_tabela_pcp h
                                      WHERE h.id_tabela_pcp = t.id_tabela_pcp)
                         THEN 'Iniciada' ELSE 'Programada' END
           END
    FROM kolva_pcp.tabela_pcp t
    WHERE t.id_tabela_pcp = p_id_tabela_pcp::bigint -- as the key's type, so its index serves
$$;

-- situacao_historico: the letter of the table's latest history row (A active, E production
-- entry finished, S stopped); null without history.
CREATE OR REPLACE FUNCTION kolva_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(p_id_tabela_pcp numeric)
RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT h.situacao
    FROM kolva_pcp.historico_horas_tabela_pcp h
    WHERE h.id_tabela_pcp = p_id_tabela_pcp::bigint
    ORDER BY h.data_inicio DESC, h.id_historico_horas_tabela_pcp DESC
    LIMIT 1
$$;

-- ativa_desativa: closes the table's open history row and opens one with the new letter
-- (A activate, E finish the production entry, S stop), with its reason.
CREATE OR REPLACE PROCEDURE kolva_pcp.pkg_historico_horas_tabela_pcp__ativa_desativa(
    p_id_tabela_pcp numeric, p_motivo text, p_situacao text)
LANGUAGE plpgsql AS $$
DECLARE
    v_tabela   kolva_pcp.tabela_pcp%ROWTYPE;
    v_situacao text := upper(btrim(coalesce(p_situacao, '')));
    v_agora    timestamp(0) := clock_timestamp()::timestamp(0);
BEGIN
    IF v_situacao NOT IN ('A', 'E', 'S') THEN
        RAISE EXCEPTION 'Situação "%" inválida para o histórico da O.P. (use A, E ou S).', coalesce(p_situacao, '');
    END IF;
    SELECT * INTO v_tabela FROM kolva_pcp.tabela_pcp WHERE id_tabela_pcp = p_id_tabela_pcp::bigint FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'O.P. % não encontrada.', p_id_tabela_pcp;
    END IF;
    IF v_tabela.situacao <> 'A' THEN
        RAISE EXCEPTION 'A O.P. % está %: não pode ser ativada nem desativada.', p_id_tabela_pcp,
            CASE v_tabela.situacao WHEN 'C' THEN 'concluída' WHEN 'X' THEN 'cancelada' ELSE 'encerrada' END;
    END IF;
    IF kolva_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(p_id_tabela_pcp) = v_situacao
       AND EXISTS (SELECT 1 FROM kolva_pcp.historico_horas_tabela_pcp
                   WHERE id_tabela_pcp = p_id_tabela_pcp::bigint AND data_fim IS NULL) THEN
        RETURN;                                 -- already in that situation
    END IF;
    UPDATE kolva_pcp.historico_horas_tabela_pcp SET data_fim = v_agora
    WHERE id_tabela_pcp = p_id_tabela_pcp::bigint AND data_fim IS NULL;
    INSERT INTO kolva_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, motivo, usuario)
    VALUES (p_id_tabela_pcp, v_situacao, v_agora, p_motivo, current_user);
END
$$;

-- ---------------------------------------------------------------------------------------------
-- PKG_LINHA_PRODUCAO.visualizaOpTurno: 1 when the plan table shows in the current shift.
-- p_tipo 'M' (production entry) compares the table's shift with the server clock; any other
-- kind shows the tables of every shift. A table or line without shifts always shows.
CREATE OR REPLACE FUNCTION kolva_pcp.pkg_linha_producao__visualizaopturno(
    p_id_tabela_pcp numeric, p_id_linha_producao numeric, p_tipo text)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_turno kolva_pcp.turno_linha_producao%ROWTYPE;
    v_hora  time := localtime(0);
BEGIN
    IF upper(coalesce(p_tipo, '')) <> 'M' THEN
        RETURN 1;
    END IF;
    SELECT tu.* INTO v_turno
    FROM kolva_pcp.tabela_pcp t
    JOIN kolva_pcp.turno_linha_producao tu ON tu.id_turno = t.id_turno
    WHERE t.id_tabela_pcp = p_id_tabela_pcp::bigint
      AND tu.id_linha_producao = coalesce(p_id_linha_producao, tu.id_linha_producao);
    IF NOT FOUND THEN
        RETURN 1;
    END IF;
    IF v_turno.hora_inicio <= v_turno.hora_fim THEN
        RETURN CASE WHEN v_hora >= v_turno.hora_inicio AND v_hora < v_turno.hora_fim THEN 1 ELSE 0 END;
    END IF;
    -- a shift that crosses midnight
    RETURN CASE WHEN v_hora >= v_turno.hora_inicio OR v_hora < v_turno.hora_fim THEN 1 ELSE 0 END;
END
$$;

-- ---------------------------------------------------------------------------------------------
-- Quartering.

-- PKG_REGRA_QUARTEIO_AUTOMATICO.PRODUTO_QUARTEIO_AUTOMATICO: 1 when weighing the product
-- quarters it automatically. In PL/pgSQL so that its statement is planned once per session, not
-- on every confirmation that asks it.
CREATE OR REPLACE FUNCTION kolva_pcp.pkg_regra_quarteio_automatico__produto_quarteio_automatico(
    p_sequencial_produto numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN CASE WHEN EXISTS (SELECT 1 FROM kolva_pcp.regra_quarteio_automatico
                             WHERE sequencial_produto = p_sequencial_produto::bigint AND ativo = 1)
           THEN 1 ELSE 0 END;
END
$$;

-- The slaughter-record column that marks a piece as taken: a1..a3 (side 1), b1..b3 (side 2).
CREATE OR REPLACE FUNCTION kolva_pcp.coluna_peca_carcaca(p_banda numeric, p_tipo_peca numeric)
RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_banda IN (1, 2) AND p_tipo_peca IN (1, 2, 3)
                THEN CASE p_banda WHEN 1 THEN 'a' ELSE 'b' END || p_tipo_peca::integer END
$$;

-- PKG_QUARTEIO.GERAR_QUARTEIO_AUTOMATICO: completes a quartering the station has just inserted
-- with its lot: the carcass piece is marked as taken, the lot gets the carcass's slaughter date
-- and origin, and the new box enters stock.
CREATE OR REPLACE PROCEDURE kolva_pcp.pkg_quarteio__gerar_quarteio_automatico(
    p_id_registro_abate numeric, p_banda numeric, p_id_quarteio numeric, p_sequencial_produto numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_quarteio kolva_pcp.quarteio%ROWTYPE;
    v_registro kolva_pec.registro_abate%ROWTYPE;
    v_lote     kolva_pcp.lote_entrada%ROWTYPE;
    v_coluna   text;
BEGIN
    UPDATE kolva_pcp.quarteio
    SET id_registro_abate = coalesce(nullif(p_id_registro_abate, 0), id_registro_abate),
        banda = coalesce(nullif(p_banda, 0), banda),
        sequencial_produto = coalesce(nullif(p_sequencial_produto, 0), sequencial_produto)
    WHERE id_quarteio = p_id_quarteio::bigint
    RETURNING * INTO v_quarteio;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Quarteio % não encontrado.', p_id_quarteio;
    END IF;
    IF v_quarteio.data_estorno IS NOT NULL THEN
        RAISE EXCEPTION 'O quarteio % está estornado.', p_id_quarteio;
    END IF;

    SELECT * INTO v_registro FROM kolva_pec.registro_abate
    WHERE id_registro_abate = v_quarteio.id_registro_abate;
    v_coluna := kolva_pcp.coluna_peca_carcaca(v_quarteio.banda, v_quarteio.tipo_peca);
    IF v_registro.id_registro_abate IS NOT NULL AND v_coluna IS NOT NULL THEN
        EXECUTE format('UPDATE kolva_pec.registro_abate SET %I = 1 WHERE id_registro_abate = $1', v_coluna)
            USING v_registro.id_registro_abate;
    END IF;

    IF v_quarteio.id_lote_entrada IS NULL THEN
        RETURN;
    END IF;
    UPDATE kolva_pcp.lote_entrada
    SET data_abate = coalesce(data_abate, v_registro.data_abate),
        procedencia = coalesce(procedencia, CASE v_quarteio.banda WHEN 2 THEN v_registro.procedencia_final_b
                                                                   ELSE v_registro.procedencia_final END),
        origem_entrada_estoque = coalesce(origem_entrada_estoque, 'QA')
    WHERE id_lote_entrada = v_quarteio.id_lote_entrada
    RETURNING * INTO v_lote;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Lote de entrada % do quarteio % não encontrado.', v_quarteio.id_lote_entrada, p_id_quarteio;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM kolva_ven.conta_corrente_produto
                   WHERE id_quarteio = v_quarteio.id_quarteio AND operacao = 'E') THEN
        PERFORM kolva_ven.insere_conta_corrente(
            p_operacao => 'E',
            p_data_movimento => v_quarteio.data_movimentacao,
            p_sequencial_produto => v_lote.sequencial_produto,
            p_quantidade => v_lote.peso,
            p_quantidade2 => v_lote.quantidade,
            p_especie => v_lote.especie_movimento,
            p_codigo_tipo_movimentacao => v_lote.tipo_movimento,
            p_codigo_empresa => kolva_pcp.empresa_lote_entrada(v_lote.codigo_almoxarifado, v_quarteio.id_linha_producao),
            p_codigo_almoxarifado => v_lote.codigo_almoxarifado,
            p_id_endereco_almoxarifado => v_lote.id_endereco_almoxarifado,
            p_id_lote_entrada => v_lote.id_lote_entrada,
            p_documento => v_lote.numero_caixa,
            p_historico => v_lote.numero_caixa,
            p_id_carcaca_pesagem => v_quarteio.id_carcaca_pesagem,
            p_banda_carcaca => v_quarteio.banda,
            p_id_linha_producao => v_quarteio.id_linha_producao,
            p_id_tabela_pcp => v_quarteio.id_tabela_pcp,
            p_id_quarteio => v_quarteio.id_quarteio,
            p_origem => 'QA',
            p_nome_terminal => v_quarteio.nome_terminal);
    END IF;
END
$$;

-- PKG_QUARTEIO.ESTORNAR_QUARTEIO_AUTOMATICO: undoes the reversed automatic quarterings of a
-- carcass side (rows the station stamped with data_estorno): the piece is free again and the
-- quartering's box leaves stock. p_banda is "1"/"2" or "A"/"B". It runs with its owner's rights:
-- operators may not delete stock lots themselves, only the boxes of reversed quarterings go.
CREATE OR REPLACE PROCEDURE kolva_pcp.pkg_quarteio__estornar_quarteio_automatico(
    p_id_registro_abate numeric, p_banda text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_banda  numeric;
    v_coluna text;
    v_lote   kolva_pcp.lote_entrada%ROWTYPE;
    q        kolva_pcp.quarteio%ROWTYPE;
BEGIN
    v_banda := CASE upper(btrim(coalesce(p_banda, '')))
                   WHEN 'A' THEN 1 WHEN '1' THEN 1 WHEN 'B' THEN 2 WHEN '2' THEN 2 END;
    IF v_banda IS NULL THEN
        RAISE EXCEPTION 'Banda "%" inválida: informe 1 (A) ou 2 (B).', coalesce(p_banda, '');
    END IF;
    FOR q IN SELECT * FROM kolva_pcp.quarteio
             WHERE id_registro_abate = p_id_registro_abate::bigint AND banda = v_banda
               AND data_estorno IS NOT NULL AND coalesce(origem, 'D') NOT IN ('H', 'A', 'P')
             ORDER BY id_quarteio LOOP
        v_coluna := kolva_pcp.coluna_peca_carcaca(q.banda, q.tipo_peca);
        IF v_coluna IS NOT NULL AND NOT EXISTS (
               SELECT 1 FROM kolva_pcp.quarteio o
               WHERE o.id_registro_abate = q.id_registro_abate AND o.banda = q.banda
                 AND o.tipo_peca = q.tipo_peca AND o.data_estorno IS NULL) THEN
            EXECUTE format('UPDATE kolva_pec.registro_abate SET %I = 0 WHERE id_registro_abate = $1', v_coluna)
                USING q.id_registro_abate;
        END IF;
        CONTINUE WHEN q.id_lote_entrada IS NULL;
        SELECT * INTO v_lote FROM kolva_pcp.lote_entrada WHERE id_lote_entrada = q.id_lote_entrada;
        IF EXISTS (SELECT 1 FROM kolva_pec.pesagem_desossa WHERE id_lote_entrada = q.id_lote_entrada) THEN
            RAISE EXCEPTION 'A caixa % do quarteio % ainda está em uma pesagem da desossa.',
                v_lote.numero_caixa, q.id_quarteio;
        END IF;
        IF v_lote.expedido = 1 THEN
            RAISE EXCEPTION 'A caixa % do quarteio % já foi expedida.', v_lote.numero_caixa, q.id_quarteio;
        END IF;
        IF EXISTS (SELECT 1 FROM kolva_pec.entrada_desossa_retorno
                   WHERE q.id_lote_entrada IN (id_lote_entrada_lido, id_lote_entrada_retorno)) THEN
            RAISE EXCEPTION 'A caixa % do quarteio % tem retorno de matéria-prima registrado.',
                v_lote.numero_caixa, q.id_quarteio;
        END IF;
        UPDATE kolva_pcp.quarteio SET id_lote_entrada = NULL WHERE id_quarteio = q.id_quarteio;
        DELETE FROM kolva_pcp.segunda_via WHERE id_lote_entrada = q.id_lote_entrada;
        DELETE FROM kolva_pec.pesagem_desossa_saida_auto WHERE id_lote_entrada = q.id_lote_entrada;
        DELETE FROM kolva_pcp.lote_entrada WHERE id_lote_entrada = q.id_lote_entrada;
    END LOOP;
END
$$;

-- ---------------------------------------------------------------------------------------------
-- PKG_PALLET.DESMONTAR_PALLET: the pallet's boxes leave it. p_todas_caixas 1: every box;
-- 0: only the boxes already consumed or shipped. The pallet is closed as dismantled once no box
-- is left on it.
CREATE OR REPLACE PROCEDURE kolva_pcp.pkg_pallet__desmontar_pallet(p_id_pallet numeric, p_todas_caixas numeric)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM 1 FROM kolva_pcp.pallet WHERE id_pallet = p_id_pallet::bigint FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Pallet % não encontrado.', p_id_pallet;
    END IF;
    UPDATE kolva_pcp.lote_entrada
    SET id_pallet = NULL, data_montagem_pallet = NULL
    WHERE id_pallet = p_id_pallet::bigint
      AND (p_todas_caixas = 1 OR cancelado = 1 OR expedido = 1);
    IF NOT EXISTS (SELECT 1 FROM kolva_pcp.lote_entrada WHERE id_pallet = p_id_pallet::bigint) THEN
        UPDATE kolva_pcp.pallet
        SET data_desmontagem = coalesce(data_desmontagem, clock_timestamp()::timestamp(0)),
            usuario_desmontagem = coalesce(usuario_desmontagem, current_user)
        WHERE id_pallet = p_id_pallet::bigint;
    END IF;
END
$$;

-- ---------------------------------------------------------------------------------------------
-- PKG_PARAMETRO_BALANCA_ITEM.SETAR_PORTA_SERIAL_BALANCA: stores the serial port on which the
-- station found its scale. The station parameters are read-only to operators: the routine
-- changes this one column with its owner's rights.
CREATE OR REPLACE PROCEDURE kolva_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(
    p_id_parametro_balanca_item numeric, p_porta text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF nullif(btrim(p_porta), '') IS NULL THEN
        RAISE EXCEPTION 'Porta serial da balança não informada.';
    END IF;
    UPDATE kolva_pcp.parametro_balanca_item SET porta = btrim(p_porta)
    WHERE id_parametro_balanca_item = p_id_parametro_balanca_item::bigint;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Balança (item %) não encontrada nos parâmetros da estação.', p_id_parametro_balanca_item;
    END IF;
END
$$;
