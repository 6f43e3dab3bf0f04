-- kolva_pec: livestock and weighing — deboning weighings and their log, slaughter records,
-- species, typification, quality, destination markets and their requirements, returns.

CREATE SEQUENCE IF NOT EXISTS kolva_pec.sq_pesagem_desossa;
CREATE SEQUENCE IF NOT EXISTS kolva_pec.sq_pesagem_desossa_log;
CREATE SEQUENCE IF NOT EXISTS kolva_pec.sq_entrada_desossa_retorno;
CREATE SEQUENCE IF NOT EXISTS kolva_pec.sq_pesagem_desossa_saida_auto;
CREATE SEQUENCE IF NOT EXISTS kolva_pec.sq_pesagem_desossa_capote;

-- parametros: livestock parameters of a company.
CREATE TABLE IF NOT EXISTS kolva_pec.parametros (
    codigo_empresa numeric(5) PRIMARY KEY,
    habilitado_ue  numeric(1) DEFAULT 0            -- 1: the plant is cleared for the EU; origin checks
);

-- especie_gado, tipificacao_gado, qualidade_carcaca: species, typification and carcass quality.
CREATE TABLE IF NOT EXISTS kolva_pec.especie_gado (
    id_especie_gado bigint       PRIMARY KEY,
    descricao       varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS kolva_pec.tipificacao_gado (
    id_tipificacao_gado bigint       PRIMARY KEY,
    descricao           varchar(100) NOT NULL,
    desconto            numeric(7,3) DEFAULT 0,
    sigla               varchar(10)
);
CREATE TABLE IF NOT EXISTS kolva_pec.qualidade_carcaca (
    id_qualidade_carcaca bigint       PRIMARY KEY,
    descricao            varchar(100) NOT NULL
);

-- destino_abate: destination markets (also used as carcass origins) and their requirements.
CREATE TABLE IF NOT EXISTS kolva_pec.destino_abate (
    id_destino_abate       bigint       PRIMARY KEY,
    sigla                  varchar(10)  NOT NULL,
    descricao              varchar(100) NOT NULL,
    data_abate             numeric(1)   DEFAULT 0,      -- carcass must be of the order's slaughter date
    ph                     numeric(1)   DEFAULT 0,      -- carcass pH is checked
    tempo_maturacao        numeric(1)   DEFAULT 0,      -- a minimum maturation time applies
    quantidade_tempo       numeric(6,1),                -- minimum maturation, hours
    classificado_abate     numeric(1)   DEFAULT 0,      -- slaughter disqualifications count
    imprime_etiqueta       numeric(1)   DEFAULT 0,      -- print the destination label
    layout_etiqueta        bigint,                      -- export layout of that label
    modelo_rastreabilidade varchar(1),                  -- S, B, N
    exigencia_cronologia   numeric(1)   DEFAULT 0,      -- the age range applies
    mes_minino_cronologia  numeric(3),                  -- youngest allowed age, months
    mes_maximo_cronologia  numeric(3),                  -- oldest allowed age, months
    minimo_ph              numeric(4,2),
    maximo_ph              numeric(4,2),
    minimo_ph_maturado     numeric(4,2),
    maximo_ph_maturado     numeric(4,2),
    mercado_interno        numeric(1)   DEFAULT 0,
    tipo_destino           varchar(1)                   -- D destination, P origin
);

-- destino_abate_procedencia: which carcass origins a destination accepts.
CREATE TABLE IF NOT EXISTS kolva_pec.destino_abate_procedencia (
    id_destino_abate_procedencia bigint       PRIMARY KEY,
    id_destino_abate             bigint       NOT NULL,
    id_destino_procedencia       bigint       NOT NULL,
    permitir                     numeric(1)   NOT NULL DEFAULT 1,
    exige_classificacao_chile    numeric(1)   DEFAULT 0,
    classificacoes_permitidas    varchar(200),          -- ';'-separated Chile classifications
    UNIQUE (id_destino_abate, id_destino_procedencia)
);

-- motivo_anomalia: slaughter anomalies; destino_abate_motivo: those that disqualify a carcass
-- for a destination; historico_anomalia: anomalies found on each carcass (banda AB, A or B).
CREATE TABLE IF NOT EXISTS kolva_pec.motivo_anomalia (
    id_motivo_anomalia bigint       PRIMARY KEY,
    descricao          varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS kolva_pec.destino_abate_motivo (
    id_destino_abate_motivo bigint     PRIMARY KEY,
    id_destino_abate        bigint     NOT NULL,
    id_motivo_anomalia      bigint     NOT NULL,
    desclassifica           numeric(1) NOT NULL DEFAULT 1
);
CREATE TABLE IF NOT EXISTS kolva_pec.historico_anomalia (
    id_historico_anomalia bigint       PRIMARY KEY,
    id_registro_abate     bigint       NOT NULL,
    id_motivo_anomalia    bigint       NOT NULL,
    banda                 varchar(2)   NOT NULL DEFAULT 'AB',
    data                  timestamp(0)
);

-- idade: age classes (chronology); dia: slaughter day numbers.
CREATE TABLE IF NOT EXISTS kolva_pec.idade (
    id_idade    bigint      PRIMARY KEY,
    descricao   varchar(60) NOT NULL,
    meses_inicio numeric(3),
    meses_fim    numeric(3)
);
CREATE TABLE IF NOT EXISTS kolva_pec.dia (
    id_dia    bigint     PRIMARY KEY,
    numero    numeric(5) NOT NULL,
    descricao varchar(60)
);

-- lote_abate: slaughter lots; lote_abate_desclassificado: lots disqualified for a destination.
CREATE TABLE IF NOT EXISTS kolva_pec.lote_abate (
    id_lote_abate    bigint      PRIMARY KEY,
    codigo_empresa   numeric(5),
    numero_lote      numeric(10) NOT NULL,
    sequencia        numeric(5),
    data_abate       date,
    id_destino_abate bigint
);
CREATE TABLE IF NOT EXISTS kolva_pec.lote_abate_desclassificado (
    id_lote_abate    bigint       NOT NULL,
    id_destino_abate bigint       NOT NULL,
    motivo           varchar(200),
    PRIMARY KEY (id_lote_abate, id_destino_abate)
);

-- registro_abate: one slaughtered carcass; A1..B3 mark the pieces (side, piece type) taken.
CREATE TABLE IF NOT EXISTS kolva_pec.registro_abate (
    id_registro_abate        bigint       PRIMARY KEY,
    codigo_empresa           numeric(5),
    id_lote_abate            bigint,
    id_carcaca_pesagem       bigint,
    id_endereco_almoxarifado bigint,
    data_abate               date,
    sequencia_abate          numeric(6),
    id_dia                   bigint,
    numero_brinco            varchar(30),                -- ear tag
    id_especie               bigint,
    id_tipificacao           bigint,
    id_qualidade             bigint,
    id_idade                 bigint,
    resultado_classificacao  varchar(2),                 -- EX, NR, NE ...
    procedencia_final        bigint,                     -- origin of side A (destination-market row)
    procedencia_final_b      bigint,                     -- origin of side B
    classificacao_chile_a    varchar(10),
    classificacao_chile_b    varchar(10),
    a1 numeric(1) NOT NULL DEFAULT 0,
    a2 numeric(1) NOT NULL DEFAULT 0,
    a3 numeric(1) NOT NULL DEFAULT 0,
    b1 numeric(1) NOT NULL DEFAULT 0,
    b2 numeric(1) NOT NULL DEFAULT 0,
    b3 numeric(1) NOT NULL DEFAULT 0
);

-- historico_abertura_camara: cold-room closing and opening, with the carcasses and their pH.
CREATE TABLE IF NOT EXISTS kolva_pec.historico_abertura_camara (
    id_historico_abertura_camara bigint       PRIMARY KEY,
    id_camara                    bigint       NOT NULL,
    data_fechamento_camara       timestamp(0) NOT NULL,
    data_abertura_camara         timestamp(0),
    maturacao                    numeric(1)   DEFAULT 0
);
CREATE TABLE IF NOT EXISTS kolva_pec.historico_abertura_camara_item (
    id_historico_abertura_camara_item bigint       PRIMARY KEY,
    id_historico_abertura_camara      bigint       NOT NULL,
    id_registro_abate                 bigint       NOT NULL,
    valor_ph                          numeric(4,2)
);

-- pesagem_desossa: one row per piece entered into a production order.
CREATE TABLE IF NOT EXISTS kolva_pec.pesagem_desossa (
    id_pesagem_desossa            bigint        PRIMARY KEY DEFAULT nextval('kolva_pec.sq_pesagem_desossa'),
    numero                        numeric(10)   NOT NULL,
    peso                          numeric(12,3) NOT NULL,
    id_ordem_producao             bigint        NOT NULL,
    id_qualidade_carcaca          bigint,
    id_tipificacao_gado           bigint,
    id_especie_gado               bigint,
    usuario                       varchar(63),
    sequencial_produto            bigint        NOT NULL,
    id_parametro_lote             bigint,
    data_movimento                timestamp(0)  NOT NULL DEFAULT clock_timestamp()::timestamp(0),
    id_local_producao             bigint,
    forma_entrada                 varchar(1)    DEFAULT 'B',    -- B, M, L, A
    id_lote_entrada               bigint,
    id_endereco_almoxarifado      bigint,
    id_registro_abate             bigint,
    etiqueta_rastreabilidade      varchar(40),
    banda                         numeric(1),
    tara_gancheira                numeric(12,3) DEFAULT 0,
    tara_carretilha               numeric(12,3) DEFAULT 0,
    tara_gancheira_produto        numeric(12,3) DEFAULT 0,
    tara_carretilha_produto       numeric(12,3) DEFAULT 0,
    tara_balancim                 numeric(12,3) DEFAULT 0,
    nome_terminal                 varchar(100),
    id_recipiente_industrial      bigint,
    peso_recipiente               numeric(12,3),
    qtde_vara                     numeric(5),
    tara_total_vara               numeric(12,3),
    sq_conta_corrente_entrada     bigint,                       -- stock entry of the product
    sq_conta_corrente_saida       bigint,                       -- stock exit of the raw material
    pesagem_gerada_processo_autom numeric(1)    DEFAULT 0
);

-- pesagem_desossa_log: releases, warnings and manual closings.
CREATE TABLE IF NOT EXISTS kolva_pec.pesagem_desossa_log (
    id_pesagem_desossa_log bigint        PRIMARY KEY DEFAULT nextval('kolva_pec.sq_pesagem_desossa_log'),
    id_pesagem_desossa     bigint,                              -- 0 for a manual closing
    data                   timestamp(0)  NOT NULL,
    username               varchar(63),
    descricao              varchar(4000),
    liberacao              numeric(1)    DEFAULT 0,
    id_ordem_producao      bigint
);
-- Who released what, beyond the ERP's own columns (username is the operator, data the
-- station's clock): the supervisor's login that released (null when nobody did), the station,
-- the server's time (stamped by a trigger whatever the client sends; null on rows written before
-- the column existed), and the weight with the limits it broke.
ALTER TABLE kolva_pec.pesagem_desossa_log
    ADD COLUMN IF NOT EXISTS usuario_liberacao varchar(63),
    ADD COLUMN IF NOT EXISTS nome_terminal     varchar(100),
    ADD COLUMN IF NOT EXISTS data_servidor     timestamp(0),
    ADD COLUMN IF NOT EXISTS peso              numeric(12,3),
    ADD COLUMN IF NOT EXISTS peso_minimo       numeric(12,3),
    ADD COLUMN IF NOT EXISTS peso_maximo       numeric(12,3);
-- A reversal deletes a weighing: its row here keeps the weighing's number beside its id and weight.
ALTER TABLE kolva_pec.pesagem_desossa_log
    ADD COLUMN IF NOT EXISTS numero            numeric(10);

-- pesagem_desossa_saida_auto: weighings linked to the lots of automatic production exit.
CREATE TABLE IF NOT EXISTS kolva_pec.pesagem_desossa_saida_auto (
    id_pesagem_desossa_saida_auto bigint PRIMARY KEY DEFAULT nextval('kolva_pec.sq_pesagem_desossa_saida_auto'),
    id_pesagem_desossa            bigint NOT NULL,
    id_lote_entrada               bigint NOT NULL
);

-- pesagem_desossa_capote: the cover (capote) by-product recorded with a weighing.
CREATE TABLE IF NOT EXISTS kolva_pec.pesagem_desossa_capote (
    id_pesagem_desossa_capote bigint        PRIMARY KEY DEFAULT nextval('kolva_pec.sq_pesagem_desossa_capote'),
    id_pesagem_desossa        bigint        NOT NULL UNIQUE,
    sequencial_produto        bigint        NOT NULL,           -- the cover product
    peso                      numeric(12,3) NOT NULL,
    data_movimento            timestamp(0)  NOT NULL,
    usuario                   varchar(63)
);

-- entrada_desossa_retorno: raw material returned to stock from a deboning order.
CREATE TABLE IF NOT EXISTS kolva_pec.entrada_desossa_retorno (
    id_entrada_desossa_retorno bigint        PRIMARY KEY DEFAULT nextval('kolva_pec.sq_entrada_desossa_retorno'),
    id_ordem_producao          bigint        NOT NULL,
    id_lote_entrada_lido       bigint        NOT NULL,
    peso_retorno               numeric(12,3) NOT NULL,
    qtde_pecas_retorno         numeric(5),
    id_lote_entrada_retorno    bigint        NOT NULL,
    id_item_recepcao_produto   bigint
);

-- A piece number is unique within its order: the module numbers pieces under the order row's
-- lock, and any other writer that would repeat a number fails loudly instead. An existing
-- database that already holds repeated numbers is not touched: the load stops and names them
-- (docs/database.md says how to find and settle them first).
DO $$
DECLARE
    v_repetidos bigint;
    v_exemplo   text;
BEGIN
    IF to_regclass('kolva_pec.pesagem_desossa_ordem_numero') IS NOT NULL THEN
        RETURN;
    END IF;
    SELECT count(*), min(id_ordem_producao || '/' || numero)
      INTO v_repetidos, v_exemplo
      FROM (SELECT id_ordem_producao, numero FROM kolva_pec.pesagem_desossa
             WHERE numero IS NOT NULL
             GROUP BY id_ordem_producao, numero HAVING count(*) > 1) d;
    IF v_repetidos > 0 THEN
        RAISE EXCEPTION 'kolva_pec.pesagem_desossa: % números de peça repetidos na mesma ordem (por exemplo ordem/número %)', v_repetidos, v_exemplo
            USING HINT = 'Resolva as repetições antes de criar o índice único pesagem_desossa_ordem_numero (docs/database.md).';
    END IF;
    CREATE UNIQUE INDEX pesagem_desossa_ordem_numero
        ON kolva_pec.pesagem_desossa (id_ordem_producao, numero);
END
$$;
DROP INDEX IF EXISTS kolva_pec.pesagem_desossa_ordem; -- the former non-unique index
CREATE INDEX IF NOT EXISTS pesagem_desossa_lote ON kolva_pec.pesagem_desossa (id_lote_entrada);
-- The station's totals count and weigh every order of the day after each confirmation: from
-- this index alone, without reading the weighings' rows.
CREATE INDEX IF NOT EXISTS pesagem_desossa_ordem_peso ON kolva_pec.pesagem_desossa (id_ordem_producao) INCLUDE (peso);
CREATE INDEX IF NOT EXISTS pesagem_desossa_etiqueta ON kolva_pec.pesagem_desossa (etiqueta_rastreabilidade);
CREATE INDEX IF NOT EXISTS pesagem_desossa_terminal ON kolva_pec.pesagem_desossa (nome_terminal, data_movimento);
CREATE INDEX IF NOT EXISTS pesagem_desossa_log_ordem ON kolva_pec.pesagem_desossa_log (id_ordem_producao);
CREATE INDEX IF NOT EXISTS pesagem_desossa_saida_auto_lote ON kolva_pec.pesagem_desossa_saida_auto (id_lote_entrada);
CREATE INDEX IF NOT EXISTS entrada_desossa_retorno_ordem ON kolva_pec.entrada_desossa_retorno (id_ordem_producao);
CREATE INDEX IF NOT EXISTS entrada_desossa_retorno_lido ON kolva_pec.entrada_desossa_retorno (id_lote_entrada_lido);
CREATE INDEX IF NOT EXISTS registro_abate_carcaca ON kolva_pec.registro_abate (id_carcaca_pesagem);
CREATE INDEX IF NOT EXISTS historico_anomalia_registro ON kolva_pec.historico_anomalia (id_registro_abate);
CREATE INDEX IF NOT EXISTS camara_item_registro ON kolva_pec.historico_abertura_camara_item (id_registro_abate);
