-- PKG_INCONSISTENCIA_CONTABIL: the online accounting check's inconsistencies.
--
-- The check records what is wrong and then fails the statement with an error that carries
-- "CTB_ONLINE". The failed statement is undone, so the pending inconsistencies must outlive its
-- rollback: they are kept in session memory (one prepared statement per inconsistency, named
-- kolva_ctb_pendente_N, which PostgreSQL does not undo on rollback). grava_inconsistencia copies
-- them into the session's kolva_fis.inconsistencia_contabilizacao; zera_inconsistencia forgets
-- them.

CREATE SEQUENCE IF NOT EXISTS kolva_fis.sq_inconsistencia_pendente;

-- Records one pending inconsistency of this session.
CREATE OR REPLACE PROCEDURE kolva_fis.pkg_inconsistencia_contabil__registra_inconsistencia(
    p_codigo_empresa numeric, p_data timestamp, p_chave text, p_especie text, p_documento text,
    p_descricao text)
LANGUAGE plpgsql AS $$
DECLARE
    v_nome text := 'kolva_ctb_pendente_' || nextval('kolva_fis.sq_inconsistencia_pendente');
    v_dados jsonb := jsonb_build_object(
        'codigo_empresa', p_codigo_empresa, 'data', p_data::date, 'chave', p_chave,
        'especie', p_especie, 'documento', p_documento, 'descricao_erro', p_descricao);
BEGIN
    EXECUTE format('PREPARE %I AS SELECT %L::jsonb', v_nome, v_dados::text);
END
$$;

-- The pending inconsistencies of this session, in the order they were found.
CREATE OR REPLACE FUNCTION kolva_fis.pkg_inconsistencia_contabil__pendentes()
RETURNS TABLE (codigo_empresa numeric, data date, chave text, especie text, documento text,
               descricao_erro text)
LANGUAGE plpgsql AS $$
DECLARE
    r       record;
    v_dados jsonb;
BEGIN
    FOR r IN SELECT name FROM pg_prepared_statements
             WHERE name LIKE 'kolva\_ctb\_pendente\_%'
             ORDER BY substr(name, 20)::bigint LOOP
        EXECUTE format('EXECUTE %I', r.name) INTO v_dados;
        codigo_empresa := (v_dados ->> 'codigo_empresa')::numeric;
        data := (v_dados ->> 'data')::date;
        chave := v_dados ->> 'chave';
        especie := v_dados ->> 'especie';
        documento := v_dados ->> 'documento';
        descricao_erro := v_dados ->> 'descricao_erro';
        RETURN NEXT;
    END LOOP;
END
$$;

-- grava_inconsistencia: the session's table holds exactly the pending inconsistencies.
CREATE OR REPLACE PROCEDURE kolva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()
LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM kolva_fis.inconsistencia_contabilizacao;
    INSERT INTO kolva_fis.inconsistencia_contabilizacao
        (codigo_empresa, data, chave, especie, documento, descricao_erro)
    SELECT p.codigo_empresa, p.data, p.chave, p.especie, p.documento, p.descricao_erro
    FROM kolva_fis.pkg_inconsistencia_contabil__pendentes() p;
END
$$;

-- zera_inconsistencia: forgets the pending inconsistencies of this session.
CREATE OR REPLACE PROCEDURE kolva_fis.pkg_inconsistencia_contabil__zera_inconsistencia()
LANGUAGE plpgsql AS $$
DECLARE
    r record;
BEGIN
    FOR r IN SELECT name FROM pg_prepared_statements
             WHERE name LIKE 'kolva\_ctb\_pendente\_%' LOOP
        EXECUTE format('DEALLOCATE %I', r.name);
    END LOOP;
END
$$;

-- The online check of one stock movement: a movement type that posts to accounting needs an
-- accounting account. A failure records the inconsistency and raises the CTB_ONLINE error.
CREATE OR REPLACE PROCEDURE kolva_fis.pkg_inconsistencia_contabil__valida_movimento(
    p_codigo_empresa numeric, p_data timestamp, p_tipo_movimento numeric, p_especie text,
    p_documento text, p_chave text)
LANGUAGE plpgsql AS $$
DECLARE
    v_tipo kolva_mat.tipo_movimentacao%ROWTYPE;
BEGIN
    SELECT * INTO v_tipo FROM kolva_mat.tipo_movimentacao
    WHERE codigo_tipo_movimentacao = p_tipo_movimento;
    IF FOUND AND v_tipo.contabiliza = 1 AND nullif(btrim(v_tipo.conta_contabil), '') IS NULL THEN
        CALL kolva_fis.pkg_inconsistencia_contabil__registra_inconsistencia(
            p_codigo_empresa, p_data, p_chave, p_especie, p_documento,
            'Tipo de movimentação ' || v_tipo.codigo_tipo_movimentacao || ' - ' || v_tipo.descricao
                || ' contabiliza on-line e não possui conta contábil cadastrada.');
        RAISE EXCEPTION 'CTB_ONLINE: Inconsistência na contabilização on-line do documento % (%).',
            p_documento, p_especie
            USING HINT = 'Veja kolva_fis.inconsistencia_contabilizacao após grava_inconsistencia.';
    END IF;
END
$$;
