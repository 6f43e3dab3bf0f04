-- Session state: the host's session rows, IN-lists, the current company, and companies.

-- One database session's identity: its backend process and when that process started, so that
-- a process number reused by a later session never finds the rows of an earlier one.
CREATE OR REPLACE FUNCTION kolva.id_sessao() RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT pg_backend_pid()::text || '@' ||
           coalesce((SELECT extract(epoch FROM backend_start)::text
                     FROM pg_stat_activity WHERE pid = pg_backend_pid()), '')
$$;

-- kolva_session: the host writes "*BDE*" rows here before DBSync; each session sees only its own.
CREATE TABLE IF NOT EXISTS kolva.kolva_session_dados (
    id_sessao text          NOT NULL DEFAULT kolva.id_sessao(),
    name      varchar(100)  NOT NULL,
    c_value   varchar(4000),
    n_value   numeric
);
CREATE INDEX IF NOT EXISTS kolva_session_dados_sessao ON kolva.kolva_session_dados (id_sessao);

CREATE OR REPLACE VIEW kolva.kolva_session AS
    SELECT name, c_value, n_value FROM kolva.kolva_session_dados
    WHERE id_sessao = kolva.id_sessao()
    WITH CASCADED CHECK OPTION;

-- clausula_in: lists of values handed to a later statement by key; private to each session.
CREATE TABLE IF NOT EXISTS kolva.clausula_in_dados (
    id_sessao text          NOT NULL DEFAULT kolva.id_sessao(),
    chave     integer       NOT NULL,
    numero    numeric,
    data      timestamp(0),
    caracter  varchar(4000)
);
CREATE INDEX IF NOT EXISTS clausula_in_dados_chave ON kolva.clausula_in_dados (id_sessao, chave);

CREATE OR REPLACE VIEW kolva.clausula_in AS
    SELECT chave, numero, data, caracter FROM kolva.clausula_in_dados
    WHERE id_sessao = kolva.id_sessao()
    WITH CASCADED CHECK OPTION;

-- The view's check option cannot see the hidden column, so a trigger keeps inserts in the
-- caller's own session whatever it tries to write.
CREATE OR REPLACE FUNCTION kolva.forca_id_sessao() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    NEW.id_sessao := kolva.id_sessao();
    RETURN NEW;
END
$$;
DROP TRIGGER IF EXISTS kolva_session_dados_sessao ON kolva.kolva_session_dados;
CREATE TRIGGER kolva_session_dados_sessao BEFORE INSERT OR UPDATE ON kolva.kolva_session_dados
    FOR EACH ROW EXECUTE FUNCTION kolva.forca_id_sessao();
DROP TRIGGER IF EXISTS clausula_in_dados_sessao ON kolva.clausula_in_dados;
CREATE TRIGGER clausula_in_dados_sessao BEFORE INSERT OR UPDATE ON kolva.clausula_in_dados
    FOR EACH ROW EXECUTE FUNCTION kolva.forca_id_sessao();

-- Users reach the rows only through the views.
REVOKE ALL ON kolva.kolva_session_dados, kolva.clausula_in_dados FROM PUBLIC;

-- config_kolva: one row of company-independent switches.
CREATE TABLE IF NOT EXISTS kolva.config_kolva (
    versao_controle_estoque numeric(5),            -- stock-control version: 1 or 2
    utiliza_rendimento      numeric(1),            -- 1: lots are tied to yield families
    imprimir_etq_quarteio   numeric(1),            -- null or non-zero: quartering labels are printed
    gerar_estoque_abate     varchar(1),            -- 'X': slaughter generates stock (automatic quartering)
    arquivo_balanca_desossa varchar(500)           -- exchange file of a file-fed scale; null: none
);
-- The configuration is one row.
CREATE UNIQUE INDEX IF NOT EXISTS config_kolva_uma_linha ON kolva.config_kolva ((true));

-- empresa: the companies.
CREATE TABLE IF NOT EXISTS kolva_fis.empresa (
    codigo_empresa numeric(5)   PRIMARY KEY,
    razao_social   varchar(100) NOT NULL,
    logotipo       bytea,
    nome_fantasia  varchar(100),
    sif            varchar(10)                      -- the plant's federal inspection number
);

-- PKG_KOLVA: the current company is session state that survives commits.
CREATE OR REPLACE PROCEDURE kolva.pkg_kolva__set_empresa(p_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('pkg_kolva.empresa', p_empresa::text, false);
END
$$;

CREATE OR REPLACE FUNCTION kolva.pkg_kolva__get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT nullif(current_setting('pkg_kolva.empresa', true), '')::numeric
$$;

-- Record-action rights of the current user for the current screen: 1 forbids the action.
CREATE OR REPLACE FUNCTION kolva.pkg_kolva__get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT coalesce(nullif(current_setting('pkg_kolva.no_insert', true), '')::numeric, 0) $$;
CREATE OR REPLACE FUNCTION kolva.pkg_kolva__get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT coalesce(nullif(current_setting('pkg_kolva.no_update', true), '')::numeric, 0) $$;
CREATE OR REPLACE FUNCTION kolva.pkg_kolva__get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT coalesce(nullif(current_setting('pkg_kolva.no_delete', true), '')::numeric, 0) $$;

-- SET_NLS_PARAMETERS: the session's date input is day first, as the module writes dates.
CREATE OR REPLACE PROCEDURE kolva.set_nls_parameters()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('datestyle', 'ISO, DMY', false);
END
$$;

