-- Routines of schema kolva: company permission, readable error texts, replication mode,
-- date-time helpers and the release right.

-- usuario_empresa: companies a database role (or any role it belongs to) may see.
CREATE TABLE IF NOT EXISTS kolva.usuario_empresa (
    usuario        varchar(63) NOT NULL,
    codigo_empresa numeric(5)  NOT NULL,
    PRIMARY KEY (usuario, codigo_empresa)
);

-- PERMISSAO_EMPRESA: 1 when the connected user may see the company, else 0.
CREATE OR REPLACE FUNCTION kolva.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (
               SELECT 1
               FROM kolva.usuario_empresa ue
               JOIN pg_roles r ON r.rolname = ue.usuario
               WHERE ue.codigo_empresa = p_codigo_empresa
                 AND pg_has_role(current_user, r.oid, 'MEMBER'))
           THEN 1 ELSE 0 END
$$;

-- The release right: 1 when the role is a member of kolva_supervisor. The module asks it on the
-- supervisor's own session, for current_user; which role counts is decided here, by the
-- database's administrators, and no setting of the session changes what the names resolve to.
CREATE OR REPLACE FUNCTION kolva.usuario_supervisor(p_usuario text) RETURNS numeric
LANGUAGE sql STABLE
SET search_path = pg_catalog, pg_temp AS $$
    SELECT CASE WHEN EXISTS (
               SELECT 1 FROM pg_roles r
               WHERE r.rolname = p_usuario
                 AND pg_has_role(r.oid, 'kolva_supervisor', 'MEMBER'))
           THEN 1 ELSE 0 END
$$;

-- ---------------------------------------------------------------------------------------------
-- pkg_erro: readable Portuguese texts for raw database error texts.

-- erro_mensagem: rules, tried in id order. A rule matches when padrao (a regular expression,
-- case-insensitive) occurs in the raw text, or, without padrao, when the raw text carries the
-- rule's SQLSTATE ("23505: ...", "SQLSTATE 23505 ...", "[23505] ..."). \1..\9 in mensagem take
-- the expression's groups.
CREATE TABLE IF NOT EXISTS kolva.erro_mensagem (
    id_erro_mensagem integer       PRIMARY KEY,
    sqlstate         varchar(5),
    padrao           varchar(500),
    mensagem         varchar(1000) NOT NULL
);

-- erro_restricao: readable names of tables and constraints, put in place of the raw names
-- (other lower-case names are shown with spaces for underscores).
CREATE TABLE IF NOT EXISTS kolva.erro_restricao (
    nome      varchar(128) PRIMARY KEY,
    descricao varchar(200) NOT NULL
);

INSERT INTO kolva.erro_mensagem (id_erro_mensagem, sqlstate, padrao, mensagem) VALUES
    (10, '23505', 'duplicate key value violates unique constraint "([^"]+)"',
         'Registro já cadastrado: já existe um registro com estes dados em \1.'),
    (20, '23503', 'insert or update on table "([^"]+)" violates foreign key constraint "([^"]+)"',
         'Registro relacionado não encontrado em \2: o valor informado em \1 não existe nesse cadastro.'),
    (30, '23503', 'update or delete on table "([^"]+)" violates foreign key constraint "([^"]+)" on table "([^"]+)"',
         'O registro de \1 não pode ser excluído ou alterado: ele é usado em \3.'),
    (40, '23502', 'null value in column "([^"]+)" of relation "([^"]+)" violates not-null constraint',
         'Campo obrigatório não informado: \1 (\2).'),
    (50, '23514', 'new row for relation "([^"]+)" violates check constraint "([^"]+)"',
         'Valor não permitido em \1 (\2).'),
    (60, '22001', 'value too long for type ([a-z ]+\(\d+\))',
         'O texto informado é maior que o tamanho permitido (\1).'),
    (70, '22003', '(numeric field overflow|out of range)',
         'Valor numérico fora do limite permitido.'),
    (80, '22012', 'division by zero',
         'Divisão por zero.'),
    (90, '22P02', 'invalid input syntax for type [a-z ]+: "(.*)"',
         'Valor inválido: "\1".'),
    (100, '22008', '(date/time field value out of range|date out of range): "(.*)"',
         'Data inválida: "\2".'),
    (110, '40P01', 'deadlock detected',
         'Conflito de acesso simultâneo ao mesmo registro. Repita a operação.'),
    (120, '40001', 'could not serialize access',
         'O registro foi alterado por outro usuário. Repita a operação.'),
    (130, '55P03', '(could not obtain lock|lock timeout)',
         'Registro em uso por outro usuário. Tente novamente em instantes.'),
    (140, '57014', 'canceling statement due to (statement timeout|user request)',
         'Operação cancelada antes de terminar.'),
    (150, '42501', 'permission denied for [a-z ]+ ([^ ]+)',
         'Usuário sem permissão de acesso a \1.'),
    (160, '42P01', 'relation "([^"]+)" does not exist',
         'A tabela \1 não existe no banco de dados.'),
    (170, '42883', '(function|procedure) ([^ (]+)\(.*\) does not exist',
         'A rotina \2 não existe no banco de dados.'),
    (180, '42703', 'column "([^"]+)" (of relation "[^"]+" )?does not exist',
         'A coluna \1 não existe no banco de dados.'),
    (190, '42601', 'syntax error at or near "([^"]*)"',
         'Erro de sintaxe no comando SQL, próximo de "\1".'),
    (200, '25P02', 'current transaction is aborted',
         'A transação foi interrompida por um erro anterior. Desfaça a operação e tente novamente.'),
    (210, '28P01', 'password authentication failed for user "([^"]+)"',
         'Senha e usuário não combinam! (\1)'),
    (220, '08006', '(server closed the connection|no connection to the server|connection to server .* failed|could not connect to server|terminating connection)',
         'A conexão com o banco de dados foi perdida. Entre no sistema novamente.'),
    (230, '53300', 'too many clients|sorry, too many',
         'O banco de dados não aceita mais conexões no momento. Tente novamente em instantes.'),
    -- by SQLSTATE alone, when the raw text carries only the code
    (1000, '23505', NULL, 'Registro já cadastrado.'),
    (1010, '23503', NULL, 'Registro relacionado não encontrado ou em uso por outro cadastro.'),
    (1020, '23502', NULL, 'Campo obrigatório não informado.'),
    (1030, '23514', NULL, 'Valor não permitido.'),
    (1040, '22001', NULL, 'O texto informado é maior que o tamanho permitido.'),
    (1050, '22003', NULL, 'Valor numérico fora do limite permitido.'),
    (1060, '22012', NULL, 'Divisão por zero.'),
    (1070, '22P02', NULL, 'Valor inválido.'),
    (1080, '40P01', NULL, 'Conflito de acesso simultâneo ao mesmo registro. Repita a operação.'),
    (1090, '55P03', NULL, 'Registro em uso por outro usuário. Tente novamente em instantes.'),
    (1100, '42501', NULL, 'Usuário sem permissão para esta operação.'),
    (1110, '08006', NULL, 'A conexão com o banco de dados foi perdida. Entre no sistema novamente.'),
    (1120, '08001', NULL, 'Não foi possível conectar ao banco de dados.'),
    (1130, '28P01', NULL, 'Senha e usuário não combinam!')
ON CONFLICT (id_erro_mensagem) DO UPDATE
    SET sqlstate = EXCLUDED.sqlstate, padrao = EXCLUDED.padrao, mensagem = EXCLUDED.mensagem;

-- mensagem_erro: the readable text for a raw error text; a text no rule knows (such as the
-- Portuguese messages the database's own routines raise) comes back unchanged.
CREATE OR REPLACE FUNCTION kolva.pkg_erro__mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_texto    text := btrim(coalesce(p_mensagem, ''));
    v_sqlstate text;
    v_codigo   text[];
    v_grupos   text[];
    v_saida    text;
    v_nome     text;
    r          record;
BEGIN
    IF v_texto = '' THEN
        RETURN 'Erro não identificado.';
    END IF;
    -- a leading severity word of the server ("ERROR:  ", "ERRO:  ") is not part of the message
    v_texto := regexp_replace(v_texto, '^(ERROR|ERRO|FATAL):\s+', '');
    -- a leading SQLSTATE: "23505: text", "SQLSTATE 23505: text", "[23505] text"
    v_codigo := regexp_match(v_texto, '^(?:SQLSTATE[ :]*)?\[?([0-9A-Z]{5})\]?(?::\s*|\s+|$)(.*)$', 's');
    IF v_codigo IS NOT NULL AND v_codigo[1] ~ '[0-9]' THEN
        v_sqlstate := v_codigo[1];
        v_texto := btrim(v_codigo[2]);
    END IF;
    FOR r IN SELECT * FROM kolva.erro_mensagem ORDER BY id_erro_mensagem LOOP
        IF r.padrao IS NOT NULL THEN
            v_grupos := regexp_match(v_texto, r.padrao, 'i');
            CONTINUE WHEN v_grupos IS NULL;
        ELSIF v_sqlstate IS DISTINCT FROM r.sqlstate THEN
            CONTINUE;
        ELSE
            v_grupos := ARRAY[]::text[];
        END IF;
        v_saida := r.mensagem;
        FOR i IN REVERSE coalesce(array_length(v_grupos, 1), 0)..1 LOOP
            v_nome := coalesce(v_grupos[i], '');
            SELECT coalesce(max(descricao),
                            CASE WHEN v_nome ~ '^[a-z_0-9]+$' THEN replace(v_nome, '_', ' ') ELSE v_nome END)
            INTO v_nome
            FROM kolva.erro_restricao WHERE nome = lower(v_nome);
            v_saida := replace(v_saida, '\' || i, v_nome);
        END LOOP;
        RETURN v_saida;
    END LOOP;
    RETURN CASE WHEN v_texto = '' THEN p_mensagem ELSE v_texto END;
END
$$;

-- ---------------------------------------------------------------------------------------------
-- pkg_rpl: changes to stock lots are queued for the other plants' databases, except while the
-- session is in replication mode (a change that is itself part of a replicated process).

CREATE TABLE IF NOT EXISTS kolva.log_replicacao (
    id_log_replicacao bigint GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    tabela            varchar(128) NOT NULL,
    chave             varchar(60)  NOT NULL,
    operacao          varchar(1)   NOT NULL,          -- I, U, D
    data              timestamp(0) NOT NULL DEFAULT clock_timestamp()::timestamp(0),
    usuario           varchar(63)  NOT NULL DEFAULT current_user
);

-- Replication mode lasts until disabled or until the end of the transaction.
CREATE OR REPLACE PROCEDURE kolva.pkg_rpl__enable_replication_mode()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('pkg_rpl.replication_mode', '1', true);
END
$$;

CREATE OR REPLACE PROCEDURE kolva.pkg_rpl__disable_replication_mode()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('pkg_rpl.replication_mode', '0', true);
END
$$;

CREATE OR REPLACE FUNCTION kolva.pkg_rpl__replication_mode() RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(nullif(current_setting('pkg_rpl.replication_mode', true), '')::numeric, 0)
$$;

-- Trigger: queues the changed row's key (the column named by the trigger's argument). The queue
-- belongs to the replication job: the trigger writes it with its owner's rights, and the users
-- whose changes it records have none on it.
CREATE OR REPLACE FUNCTION kolva.registra_replicacao() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_linha jsonb := to_jsonb(CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END);
BEGIN
    IF kolva.pkg_rpl__replication_mode() = 0 THEN
        -- the login that made the change, not the trigger's owner
        INSERT INTO kolva.log_replicacao (tabela, chave, operacao, usuario)
        VALUES (TG_TABLE_SCHEMA || '.' || TG_TABLE_NAME, v_linha ->> TG_ARGV[0], left(TG_OP, 1),
                session_user);
    END IF;
    RETURN NULL;
END
$$;

-- ---------------------------------------------------------------------------------------------
-- Date-time helpers of the cold-room checks.

-- DIFERENCA_DATA_HORA: the time from p_inicio to p_fim in days (fractions of a day included).
CREATE OR REPLACE FUNCTION kolva.diferenca_data_hora(p_inicio timestamp, p_fim timestamp)
RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT round((extract(epoch FROM (p_fim - p_inicio)) / 86400)::numeric, 6)
$$;

-- HORAS: whole hours of a duration given in days.
CREATE OR REPLACE FUNCTION kolva.horas(p_dias numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT trunc(round(p_dias * 24, 4))
$$;
