-- kolva_pcp: production planning — lines, plan tables and orders, stock lots, quartering,
-- pallets, hook racks, station and scale parameters, label numbering, production stops.
-- Foreign keys between tables are added in 80_foreign_keys.sql.

-- Sequences the module draws keys and numbers from.
CREATE SEQUENCE IF NOT EXISTS kolva_pcp.sq_lote_entrada;
CREATE SEQUENCE IF NOT EXISTS kolva_pcp.sq_numero_caixa;
CREATE SEQUENCE IF NOT EXISTS kolva_pcp.sq_quarteio;
CREATE SEQUENCE IF NOT EXISTS kolva_pcp.sq_tag_rfid;
CREATE SEQUENCE IF NOT EXISTS kolva_pcp.sq_arquivos_grf_impressao;
CREATE SEQUENCE IF NOT EXISTS kolva_pcp.sq_controle_parada_producao;
-- Sequences of the database's own rows.
CREATE SEQUENCE IF NOT EXISTS kolva_pcp.sq_segunda_via;
CREATE SEQUENCE IF NOT EXISTS kolva_pcp.sq_historico_horas_tabela_pcp;
CREATE SEQUENCE IF NOT EXISTS kolva_pcp.sq_pallet;
CREATE SEQUENCE IF NOT EXISTS kolva_pcp.sq_historico_bloqueio_lote;

-- parametros: the production parameters of a company.
CREATE TABLE IF NOT EXISTS kolva_pcp.parametros (
    id_parametros                   bigint       PRIMARY KEY,
    codigo_empresa                  numeric(5)   NOT NULL UNIQUE,
    producao_por_local              numeric(1)   DEFAULT 0,
    controla_producao_terminal      numeric(1)   DEFAULT 0,
    reclas_produtos_entr_desossa    numeric(1)   DEFAULT 0,
    localiza_materia_prima_desossa  numeric(1)   DEFAULT 0,
    utiliza_controle_paradas        numeric(1)   DEFAULT 0,
    tempo_ocioso_ctrl_paradas       numeric(5),                 -- idle minutes before a stop
    exige_produto_materia_prima_op  numeric(1)   DEFAULT 0,
    utiliza_controle_producao       numeric(1)   DEFAULT 0,
    hora_inicio_dia                 time(0),                    -- production day start
    limite_peso_minimo              numeric(7,3),               -- % of the average weight
    limite_peso_maximo              numeric(7,3),               -- % above the average weight
    pecas_maxima_gancheira          numeric(3)   DEFAULT 12,
    tipo_mov_quarteio_entrada       numeric(5),                 -- movement type of quartering lots
    tipo_mov_entrada_desossa        numeric(5),                 -- raw material into the line's warehouse
    tipo_mov_saida_desossa          numeric(5),                 -- stock lot consumed by deboning
    utiliza_quebra_frio_desossa     numeric(1)   DEFAULT 0,
    data_abate_mercado_destino      numeric(1)   DEFAULT 0,
    tara_fixa_desossa               numeric(1)   DEFAULT 0,
    tara_carretilha                 numeric(12,3),
    tara_gancheira                  numeric(12,3)
);

-- local_producao: production places of a company; local_producao_usuario: each user's place.
CREATE TABLE IF NOT EXISTS kolva_pcp.local_producao (
    id_local_producao bigint       PRIMARY KEY,
    id_parametros     bigint       NOT NULL,
    descricao         varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS kolva_pcp.local_producao_usuario (
    id_parametros     bigint       NOT NULL,
    usuario           varchar(63)  NOT NULL,
    id_local_producao bigint       NOT NULL,
    PRIMARY KEY (id_parametros, usuario)
);

-- linha_producao: production lines and their switches.
CREATE TABLE IF NOT EXISTS kolva_pcp.linha_producao (
    id_linha_producao              bigint       PRIMARY KEY,
    codigo_empresa                 numeric(5)   NOT NULL,
    descricao                      varchar(100) NOT NULL,
    tipo_processo                  varchar(1)   NOT NULL,       -- D deboning, T, I, M
    ativa                          numeric(1)   NOT NULL DEFAULT 1,
    codigo_almoxarifado_producao   numeric(5),
    id_endereco_almoxarifado       bigint,
    forma_entrada_padrao           varchar(1),                  -- B, M, L, A
    codigo_fabrica                 numeric(3),
    utiliza_retorno_materia_prima  numeric(1)   DEFAULT 0,
    tp_mov_entrada_retorno_des     numeric(5),                  -- movement type of returns
    possui_etapas_producao         numeric(1)   DEFAULT 0,
    localiza_op_said_prod_codbarra numeric(1)   DEFAULT 0,
    id_layout_etq_entrada_desossa  bigint,
    gera_materia_prima_produto     numeric(1)   DEFAULT 0,
    exibir_qntd_prog_ent_prod      numeric(1)   DEFAULT 0,
    permitir_subst_mp_ent_prod     numeric(1)   DEFAULT 0,
    bloqueia_materia_prima_vencida numeric(1)   DEFAULT 0,
    ativar_validacao_procedencia   numeric(1)   DEFAULT 0
);

-- usuario_linha_producao: the database roles that may work on a line (role names as stored).
CREATE TABLE IF NOT EXISTS kolva_pcp.usuario_linha_producao (
    usuario           varchar(63) NOT NULL,
    id_linha_producao bigint      NOT NULL,
    PRIMARY KEY (usuario, id_linha_producao)
);

-- turno_linha_producao: shifts of a line; a plan table may be tied to one.
CREATE TABLE IF NOT EXISTS kolva_pcp.turno_linha_producao (
    id_turno          bigint      PRIMARY KEY,
    id_linha_producao bigint      NOT NULL,
    descricao         varchar(60) NOT NULL,
    hora_inicio       time(0)     NOT NULL,
    hora_fim          time(0)     NOT NULL
);

-- processo, linha_producao_processo: the stages of lines that have stages.
CREATE TABLE IF NOT EXISTS kolva_pcp.processo (
    id_processo bigint       PRIMARY KEY,
    descricao   varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS kolva_pcp.linha_producao_processo (
    id_linha_producao_processo bigint     PRIMARY KEY,
    id_linha_producao          bigint     NOT NULL,
    id_processo                bigint     NOT NULL,
    sequencia                  numeric(5) NOT NULL,
    pesagem_entrada            varchar(1),                     -- A automatic, else manual
    pesagem_saida              varchar(1),
    agrupar                    varchar(1),
    imprimir_etiqueta          numeric(1) DEFAULT 0
);

-- procedencia: where an order's raw material comes from.
CREATE TABLE IF NOT EXISTS kolva_pcp.procedencia (
    id_procedencia bigint       PRIMARY KEY,
    descricao      varchar(100) NOT NULL
);

-- familia: yield families; familia_materia_prima: their materials; familia_lote: their lots.
CREATE TABLE IF NOT EXISTS kolva_pcp.familia (
    id_familia                 bigint       PRIMARY KEY,
    descricao                  varchar(100) NOT NULL,
    referencia_rastreabilidade numeric(1)                       -- piece type of the family
);
CREATE TABLE IF NOT EXISTS kolva_pcp.familia_materia_prima (
    id_familia       bigint      NOT NULL,
    codigo_material  numeric(10) NOT NULL,
    PRIMARY KEY (id_familia, codigo_material)
);

-- parametro_lote: production lots (lot parameters) and who and which species may use them.
CREATE TABLE IF NOT EXISTS kolva_pcp.parametro_lote (
    id_parametro_lote bigint       PRIMARY KEY,
    codigo_empresa    numeric(5)   NOT NULL,
    numero_lote       numeric(10)  NOT NULL,
    descricao         varchar(100),
    origem            varchar(1),
    operacao          varchar(1),
    sobra_producao    numeric(1)   DEFAULT 0
);
CREATE TABLE IF NOT EXISTS kolva_pcp.familia_lote (
    id_familia        bigint NOT NULL,
    id_parametro_lote bigint NOT NULL,
    PRIMARY KEY (id_familia, id_parametro_lote)
);
CREATE TABLE IF NOT EXISTS kolva_pcp.parametro_lote_usuario (
    id_parametro_lote bigint      NOT NULL,
    usuario           varchar(63) NOT NULL,
    PRIMARY KEY (id_parametro_lote, usuario)
);
CREATE TABLE IF NOT EXISTS kolva_pcp.parametro_lote_especie (
    id_parametro_lote bigint NOT NULL,
    id_especie_gado   bigint NOT NULL,
    PRIMARY KEY (id_parametro_lote, id_especie_gado)
);

-- tabela_pcp: production-plan tables ("O. P."); situacao A open, C concluded, X cancelled.
CREATE TABLE IF NOT EXISTS kolva_pcp.tabela_pcp (
    id_tabela_pcp       bigint       PRIMARY KEY,
    id_familia          bigint,
    descricao           varchar(200),
    operacao            varchar(1),                           -- R reprocessing, C, ...
    origem              varchar(1),                           -- P, I, T, ...
    lote_abate_etiqueta numeric(1)   DEFAULT 0,
    prioridade          numeric(5)   DEFAULT 0,
    id_linha_producao   bigint       NOT NULL,
    data_programacao    date         NOT NULL,
    situacao            varchar(1)   NOT NULL DEFAULT 'A',
    data_encerramento   timestamp(0),
    id_turno            bigint
);

-- historico_horas_tabela_pcp: activation history of a plan table (A active, E production entry
-- finished, S stopped); the open row has no data_fim.
CREATE TABLE IF NOT EXISTS kolva_pcp.historico_horas_tabela_pcp (
    id_historico_horas_tabela_pcp bigint       PRIMARY KEY
        DEFAULT nextval('kolva_pcp.sq_historico_horas_tabela_pcp'),
    id_tabela_pcp                 bigint       NOT NULL,
    situacao                      varchar(1)   NOT NULL,
    data_inicio                   timestamp(0) NOT NULL,
    data_fim                      timestamp(0),
    motivo                        varchar(200),
    usuario                       varchar(63)
);

-- item_tabela_pcp: items of a plan table (products to make, for a sales order or stock).
CREATE TABLE IF NOT EXISTS kolva_pcp.item_tabela_pcp (
    id_item_tabela_pcp bigint        PRIMARY KEY,
    id_tabela_pcp      bigint        NOT NULL,
    sequencial_produto bigint,
    quantidade         numeric(14,3),
    id_ordem_venda     bigint,
    id_idioma          bigint
);

-- ordem_producao: the production orders (raw-material lots) of a plan table.
-- situacao A closed, P pending.
CREATE TABLE IF NOT EXISTS kolva_pcp.ordem_producao (
    id_ordem_producao          bigint        PRIMARY KEY,
    id_procedencia             bigint        NOT NULL,
    codigo_empresa             numeric(5)    NOT NULL,
    data                       date          NOT NULL,
    data_abate                 date,
    quantidade                 numeric(14,3) DEFAULT 0,
    situacao                   varchar(1)    DEFAULT 'P',
    placa                      varchar(10),
    codigo_unidade_medida      varchar(6),                     -- KG counts kilograms
    observacao                 varchar(4000),
    id_tabela_pcp              bigint,
    id_lote_abate              bigint,
    sequencial_produto         bigint,                         -- the raw material
    id_parametro_lote          bigint,
    id_processo                bigint,
    numero_certificado         varchar(30),
    id_recepcao_produto        bigint,
    ignora_leitura_etiqueta    numeric(1)    DEFAULT 0,
    id_recepcao_item_rastreado bigint,
    sobra                      numeric(1)    DEFAULT 0,
    sif                        varchar(10)
);

-- ordem_producao_terminal: stations (scale parameter rows) allowed to enter an order.
CREATE TABLE IF NOT EXISTS kolva_pcp.ordem_producao_terminal (
    id_ordem_producao    bigint NOT NULL,
    id_parametro_balanca bigint NOT NULL,
    PRIMARY KEY (id_ordem_producao, id_parametro_balanca)
);
-- ordem_producao_lote: slaughter lots an order consumes.
CREATE TABLE IF NOT EXISTS kolva_pcp.ordem_producao_lote (
    id_ordem_producao bigint NOT NULL,
    id_lote_abate     bigint NOT NULL,
    PRIMARY KEY (id_ordem_producao, id_lote_abate)
);
-- ordem_producao_procedencia: carcass origins (destination-market rows) an order accepts.
CREATE TABLE IF NOT EXISTS kolva_pcp.ordem_producao_procedencia (
    id_ordem_producao bigint NOT NULL,
    id_destino_abate  bigint NOT NULL,
    PRIMARY KEY (id_ordem_producao, id_destino_abate)
);

-- ficha_tecnica: technical sheets of products, their items and the allowed substitutes.
CREATE TABLE IF NOT EXISTS kolva_pcp.ficha_tecnica (
    id_ficha_tecnica   bigint PRIMARY KEY,
    sequencial_produto bigint NOT NULL
);
CREATE TABLE IF NOT EXISTS kolva_pcp.ficha_tecnica_item (
    id_ficha_tecnica_item bigint      PRIMARY KEY,
    id_ficha_tecnica      bigint      NOT NULL,
    codigo_material       numeric(10) NOT NULL,                -- the item's main material
    quantidade            numeric(14,3),
    alteracao_producao    numeric(1)  DEFAULT 0                -- 1: production may substitute
);
CREATE TABLE IF NOT EXISTS kolva_pcp.ficha_tecnica_item_sub (
    id_ficha_tecnica_item_sub bigint      PRIMARY KEY,
    id_ficha_tecnica_item     bigint      NOT NULL,
    codigo_material           numeric(10) NOT NULL              -- an allowed substitute
);

-- pallet: pallets of stock boxes.
CREATE TABLE IF NOT EXISTS kolva_pcp.pallet (
    id_pallet            bigint       PRIMARY KEY DEFAULT nextval('kolva_pcp.sq_pallet'),
    codigo_empresa       numeric(5),
    data_montagem        timestamp(0),
    usuario_montagem     varchar(63),
    desmontar_automatico numeric(1)   DEFAULT 0,              -- 1: dismantled when a box is read
    data_desmontagem     timestamp(0),
    usuario_desmontagem  varchar(63)
);

-- gancheira: hook racks; their boxes carry id_gancheira.
CREATE TABLE IF NOT EXISTS kolva_pcp.gancheira (
    id_gancheira        varchar(20)  PRIMARY KEY,
    codigo_empresa      numeric(5),
    sequencial_produto  bigint,
    data_criacao        timestamp(0),
    usuario_criacao     varchar(63),
    id_idioma           bigint,
    data_desmontagem    timestamp(0),
    usuario_desmontagem varchar(63)
);

-- lote_entrada: stock lots, one per box; numero_caixa is the label's box number.
CREATE TABLE IF NOT EXISTS kolva_pcp.lote_entrada (
    id_lote_entrada              bigint        PRIMARY KEY DEFAULT nextval('kolva_pcp.sq_lote_entrada'),
    numero_caixa                 varchar(30)   NOT NULL,
    data_producao                date,
    sequencial_produto           bigint        NOT NULL,
    peso                         numeric(12,3) NOT NULL DEFAULT 0,
    tipo_movimento               numeric(5),
    especie_movimento            varchar(10),
    id_item_pedido_lote          bigint,
    data_validade                date,
    tipo_embalagem               numeric(3),
    tara_total                   numeric(12,3) DEFAULT 0,
    exclui_estoque               numeric(1)    DEFAULT 0,
    estorno                      numeric(1)    DEFAULT 0,
    segunda_via                  numeric(1)    DEFAULT 0,
    reprocessamento              numeric(1)    DEFAULT 0,
    reimpressao                  numeric(1)    DEFAULT 0,
    producao                     numeric(1)    DEFAULT 0,
    liberado                     numeric(1)    DEFAULT 0,
    codigo_almoxarifado          numeric(5),
    id_endereco_almoxarifado     bigint,
    id_parametro_lote            bigint,
    numero_lote                  numeric(10),
    tara_embalagem               numeric(12,3) DEFAULT 0,
    tara_caixa                   numeric(12,3) DEFAULT 0,
    id_tabela_pcp                bigint,
    id_pallet                    bigint,
    id_item_recepcao_produto     bigint,
    data_etiqueta                timestamp(0),
    id_idioma                    bigint,
    id_item_tabela_pcp           bigint,
    data_impressa                date,
    data_montagem_pallet         timestamp(0),
    id_camara                    bigint,
    id_lote_anterior             bigint,
    cancelado                    numeric(1)    NOT NULL DEFAULT 0,
    data_abate                   date,
    data_congelamento            date,
    sexo                         varchar(1),
    codigo_sif                   varchar(10),
    tipo_documento               varchar(10),
    numero_documento             varchar(30),
    id_local_producao            bigint,
    id_linha_producao            bigint,
    data_cancelamento            date,
    usuario_cancelamento         varchar(63),
    quarteio                     numeric(1)    DEFAULT 0,
    id_requisicao_produto_item   bigint,
    expedido                     numeric(1)    NOT NULL DEFAULT 0,
    usuario_conferencia_pallet   varchar(63),
    data_conferencia_pallet      timestamp(0),
    id_motivo_estorno            bigint,
    id_ordem_venda               bigint,
    id_item_lote_devolucao       bigint,
    corte_menor                  numeric(1)    DEFAULT 0,
    desossa                      numeric(1)    DEFAULT 0,
    item_pedido_lote_armazenagem bigint,
    expedicao                    numeric(1)    DEFAULT 0,
    quarteio_sem_corte_menor     numeric(1)    DEFAULT 0,
    origem                       varchar(10),
    id_gancheira                 varchar(20),
    liberado_saida               numeric(1)    DEFAULT 0,
    origem_entrada_estoque       varchar(10),
    origem_saida_estoque         varchar(10),
    peso_expedido                numeric(12,3),
    quantidade                   numeric(10)   DEFAULT 1,
    quantidade_gancheira         numeric(5),
    id_pallet_expedicao          bigint,
    nome_terminal                varchar(100),
    data_movimentacao_saida      timestamp(0),
    peso_padrao_real             numeric(12,3),
    usuario_criacao              varchar(63)   DEFAULT current_user,
    bloqueado                    numeric(1)    DEFAULT 0,
    id_rastreio_origem           bigint,
    procedencia                  bigint                         -- the lot's own origin (destination-market row)
);

-- quarteio: quartering records (a carcass piece turned into a stock box).
CREATE TABLE IF NOT EXISTS kolva_pcp.quarteio (
    id_quarteio              bigint        PRIMARY KEY DEFAULT nextval('kolva_pcp.sq_quarteio'),
    codigo_almoxarifado      numeric(5),
    id_endereco_almoxarifado bigint,
    sequencial_produto       bigint        NOT NULL,
    id_carcaca_pesagem       bigint,
    data_movimentacao        timestamp(0)  NOT NULL,
    peso                     numeric(12,3) NOT NULL,
    tara                     numeric(12,3),
    usuario_criacao          varchar(63),
    id_linha_producao        bigint,
    forma_pesagem            varchar(1),                        -- Q: automatic quartering
    tipo_peca                numeric(1),                        -- 1, 2, 3
    id_registro_abate        bigint,
    banda                    numeric(1),                        -- 1, 2
    origem                   varchar(1),                        -- D deboning; H, A, P are kept on reversal
    nome_terminal            varchar(100),
    id_tabela_pcp            bigint,
    id_lote_entrada          bigint,
    data_estorno             timestamp(0),
    usuario_estorno          varchar(63)
);

-- regra_quarteio_automatico: products that quarter automatically when their piece is weighed.
CREATE TABLE IF NOT EXISTS kolva_pcp.regra_quarteio_automatico (
    id_regra_quarteio_automatico bigint     PRIMARY KEY,
    sequencial_produto           bigint     NOT NULL UNIQUE,
    ativo                        numeric(1) NOT NULL DEFAULT 1
);

-- historico_bloqueio_lote_entrada: production blocks of stock lots, by sector and motive.
CREATE TABLE IF NOT EXISTS kolva_pcp.setor_bloqueio (
    id_setor_bloqueio bigint       PRIMARY KEY,
    descricao         varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS kolva_pcp.motivo_bloqueio (
    id_motivo_bloqueio bigint       PRIMARY KEY,
    descricao          varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS kolva_pcp.historico_bloqueio_lote_entrada (
    id_historico_bloqueio bigint       PRIMARY KEY DEFAULT nextval('kolva_pcp.sq_historico_bloqueio_lote'),
    id_lote_entrada       bigint       NOT NULL,
    id_setor_bloqueio     bigint       NOT NULL,
    id_motivo_bloqueio    bigint       NOT NULL,
    data_bloqueio         timestamp(0) NOT NULL,
    usuario_bloqueio      varchar(63),
    data_desbloqueio      timestamp(0),
    usuario_desbloqueio   varchar(63)
);

-- recepcao_item_rastreado: traced reception items (carcasses received from elsewhere).
CREATE TABLE IF NOT EXISTS kolva_pcp.recepcao_item_rastreado (
    id_recepcao_item_rastreado bigint       PRIMARY KEY,
    id_recepcao_produto        bigint,
    id_registro_abate          bigint,
    id_carcaca_pesagem         bigint,
    banda                      numeric(1),
    data_abate                 date,
    maturacao_sanitaria        numeric(6,1),                  -- hours of sanitary maturation
    valor_ph                   numeric(4,2),
    id_destino_abate           bigint
);

-- parametro_numero_etiqueta: box-number format of a company's labels.
CREATE TABLE IF NOT EXISTS kolva_pcp.parametro_numero_etiqueta (
    codigo_empresa       numeric(5)  PRIMARY KEY,
    formato_numero_caixa varchar(20),                           -- number format; null: 00000000
    imprime_empresa      numeric(1)  DEFAULT 0,                 -- 1: factory code appended
    codigo_fabrica       numeric(3)                             -- factory code of receptions
);

-- parametro_codigo_barras: barcode layouts, one per code length (campo_chave), and the slices
-- (item_parametro_codigo_barras) that feed lot columns.
CREATE TABLE IF NOT EXISTS kolva_pcp.parametro_codigo_barras (
    id_parametro_codigo_barras bigint      PRIMARY KEY,
    campo_chave                numeric(3)  NOT NULL,
    descricao                  varchar(100)
);
CREATE TABLE IF NOT EXISTS kolva_pcp.item_parametro_codigo_barras (
    id_item_parametro_codigo_barras bigint      PRIMARY KEY,
    id_parametro_codigo_barras      bigint      NOT NULL,
    coluna_relacionada              varchar(30) NOT NULL,       -- NUMERO_CAIXA, CODIGO_FABRICA
    posicao                         numeric(3)  NOT NULL,
    qtd_digitos                     numeric(3)  NOT NULL
);

-- motivo_segunda_via, segunda_via: reasons and records of second label copies.
CREATE TABLE IF NOT EXISTS kolva_pcp.motivo_segunda_via (
    id_motivo_segunda_via bigint       PRIMARY KEY,
    descricao             varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS kolva_pcp.segunda_via (
    id_segunda_via        bigint       PRIMARY KEY DEFAULT nextval('kolva_pcp.sq_segunda_via'),
    id_lote_entrada       bigint       NOT NULL,
    id_motivo_segunda_via bigint,
    estacao               varchar(100),
    usuario               varchar(63)  DEFAULT current_user,
    data                  timestamp(0) DEFAULT clock_timestamp()::timestamp(0)
);

-- tag_rfid: RFID tags per company and their current links.
CREATE TABLE IF NOT EXISTS kolva_pcp.tag_rfid (
    id_tag_rfid        bigint       PRIMARY KEY DEFAULT nextval('kolva_pcp.sq_tag_rfid'),
    codigo_empresa     numeric(5)   NOT NULL,
    rfid               varchar(100) NOT NULL,
    identificacao      varchar(30),
    usuario            varchar(63),
    data_operacao      date,
    id_registro_abate  bigint,
    banda              numeric(1),
    id_lote_entrada    bigint,
    id_carcaca_pesagem bigint,
    UNIQUE (codigo_empresa, rfid)
);

-- balanca: scale models.
CREATE TABLE IF NOT EXISTS kolva_pcp.balanca (
    id_balanca                 bigint      PRIMARY KEY,
    nome_modelo_balanca        varchar(50) NOT NULL,
    rotina                     varchar(1)  DEFAULT 'G',         -- G generic reading
    forma_envio_peso           numeric(3),
    posicao_inicio_seq_pesagem numeric(3),
    tamanho_seq_pesagem        numeric(3)
);

-- parametro_balanca: one row per company and station name: the station's scale defaults,
-- readers, pH meter, classification instrument and printers.
CREATE TABLE IF NOT EXISTS kolva_pcp.parametro_balanca (
    id_parametro_balanca           bigint        PRIMARY KEY,
    codigo_empresa                 numeric(5)    NOT NULL,
    estacao                        varchar(100)  NOT NULL,
    nome_alias                     varchar(100),
    balanca                        varchar(50),
    -- scale columns that an item may override
    armazena_buffer                numeric(1),
    bits_dados                     numeric(2),
    bits_parada                    numeric(3,1),
    bits_segundos                  numeric(7),
    caracter_estab                 varchar(20),
    caracter_zerada                varchar(20),
    casas_decimais_arredonda_peso  numeric(2),
    controle_fluxo                 varchar(20),
    fim_string                     numeric(3),
    inicio_string                  numeric(3),
    intervalo_peso                 numeric(7),
    mascara_string_peso            varchar(30),
    numero_decimais                numeric(2),
    paridade                       varchar(20),
    porta                          varchar(100),
    posicoes_estab                 numeric(3),
    posicoes_peso                  numeric(3),
    quantidade_verificacao_peso    numeric(3),
    sleep                          numeric(7),
    tamanho_string                 numeric(3),
    utiliza_estabilizacao_balanca  numeric(1),
    variacao_verificacao_peso      numeric(10,3),
    -- station columns
    utiliza_estabilizacao_balancao numeric(1),
    porta_leitor                   varchar(100),
    tipo_leitor                    varchar(1),                  -- S serial, L keyboard
    string_inicio_leitor           varchar(20),
    string_fim_leitor              varchar(20),
    bits_segundos_leitor           numeric(7),
    bits_dados_leitor              numeric(2),
    bits_parada_leitor             numeric(3,1),
    paridade_leitor                varchar(20),
    controle_fluxo_leitor          varchar(20),
    enviar_feedback_leitor_serial  numeric(1),
    ativa_leitor_2                 numeric(1),
    porta_leitor_2                 varchar(100),
    tipo_leitor_2                  varchar(1),
    string_inicio_leitor_2         varchar(20),
    string_fim_leitor_2            varchar(20),
    bits_segundos_leitor_2         numeric(7),
    bits_dados_leitor_2            numeric(2),
    bits_parada_leitor_2           numeric(3,1),
    paridade_leitor_2              varchar(20),
    controle_fluxo_leitor_2        varchar(20),
    env_feedback_leitor_serial_2   numeric(1),
    tamanho_string_leitor_2        numeric(3),
    porta_leitor_ph                varchar(100),
    tipo_leitor_ph                 varchar(1),
    bits_segundos_leitor_ph        numeric(7),
    bits_dados_leitor_ph           numeric(2),
    bits_parada_leitor_ph          numeric(3,1),
    paridade_leitor_ph             varchar(20),
    controle_fluxo_leitor_ph       varchar(20),
    utiliza_leitor_ph              numeric(1),
    string_inicio_leitor_ph        varchar(20),
    string_fim_leitor_ph           varchar(20),
    tamanho_medicao_ph             numeric(3),
    posicao_inicio_medicao_ph      numeric(3),
    numero_decimais_medicao_ph     numeric(2),
    tamanho_string_leitor_ph       numeric(3),
    usa_spool_impressao_etiqueta   numeric(1),
    terminal_sem_porta_serial      numeric(1)    DEFAULT 0,
    utiliza_rfid                   numeric(1)    DEFAULT 0,
    equip_clas_confirmacao_auto    numeric(1),
    equip_clas_carc_ini_str        varchar(20),
    equip_clas_carc_fim_str        varchar(20),
    equip_clas_porta               varchar(100),
    equip_clas_bits_segundos       numeric(7),
    equip_clas_bits_dados          numeric(2),
    equip_clas_bits_parada         numeric(3,1),
    equip_clas_paridade            varchar(20),
    equip_clas_controle_fluxo      varchar(20),
    equip_clas_inicio_toucinho     numeric(3),
    equip_clas_tamanho_toucinho    numeric(3),
    equip_clas_inicio_lombo        numeric(3),
    equip_clas_tamanho_lombo       numeric(3),
    equip_clas_inicio_pcm          numeric(3),
    equip_clas_tamanho_pcm         numeric(3),
    trocar_prod_balanca_zerada     numeric(1),
    porta_impressora_1             varchar(200),
    porta_impressora_2             varchar(200),
    terminal_dif                   numeric(1),
    resolucao_impressora_zebra     varchar(1)    DEFAULT '1',   -- 1 203 dpi, 2 300 dpi, 3 600 dpi
    UNIQUE (codigo_empresa, estacao)
);

-- parametro_balanca_item: one row per scale of a station; scale columns override the station's.
CREATE TABLE IF NOT EXISTS kolva_pcp.parametro_balanca_item (
    id_parametro_balanca_item     bigint        PRIMARY KEY,
    id_parametro_balanca          bigint        NOT NULL,
    id_balanca                    bigint,
    padrao                        numeric(1)    DEFAULT 0,       -- 1: the station's default scale
    descricao_balanca             varchar(100),
    comunicacao                   varchar(1)    DEFAULT 'S',     -- S serial, I TCP
    ip                            varchar(60),
    ip_porta                      numeric(5),
    detectar_porta_serial         numeric(1)    DEFAULT 0,
    comando_leitura_balanca       numeric(3),
    protocolo_captura_peso        numeric(1)    DEFAULT 0,
    tamanho_buffer                numeric(5),
    forma_envio_peso              numeric(3),
    posicao_inicio_seq_pesagem    numeric(3),
    tamanho_seq_pesagem           numeric(3),
    armazena_buffer               numeric(1),
    bits_dados                    numeric(2),
    bits_parada                   numeric(3,1),
    bits_segundos                 numeric(7),
    caracter_estab                varchar(20),
    caracter_zerada               varchar(20),
    casas_decimais_arredonda_peso numeric(2),
    controle_fluxo                varchar(20),
    fim_string                    numeric(3),
    inicio_string                 numeric(3),
    intervalo_peso                numeric(7),
    mascara_string_peso           varchar(30),
    numero_decimais               numeric(2),
    paridade                      varchar(20),
    porta                         varchar(100),
    posicoes_estab                numeric(3),
    posicoes_peso                 numeric(3),
    quantidade_verificacao_peso   numeric(3),
    sleep                         numeric(7),
    tamanho_string                numeric(3),
    utiliza_estabilizacao_balanca numeric(1),
    variacao_verificacao_peso     numeric(10,3)
);

-- pacote_grf, arquivos_grf: printer graphics packages and files; arquivos_grf_impressao:
-- the upload history.
CREATE TABLE IF NOT EXISTS kolva_pcp.pacote_grf (
    id_pacote_grf bigint       PRIMARY KEY,
    descricao     varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS kolva_pcp.arquivos_grf (
    id_arquivos_grf bigint       PRIMARY KEY,
    id_pacote_grf   bigint       NOT NULL,
    nome_arquivo    varchar(200) NOT NULL,
    arquivo         text
);
CREATE TABLE IF NOT EXISTS kolva_pcp.arquivos_grf_impressao (
    id_arquivos_grf_impressao bigint       PRIMARY KEY
        DEFAULT nextval('kolva_pcp.sq_arquivos_grf_impressao'),
    id_arquivos_grf           bigint       NOT NULL,
    descricao_pacote          varchar(100),
    nome_arquivo              varchar(200),
    data_impressao            timestamp(0) NOT NULL,
    usuario_impressao         varchar(63),
    estacao_trabalho          varchar(100),
    porta_impressao           varchar(200)
);

-- Production stops: categories, their motives, and the stops of each station.
CREATE TABLE IF NOT EXISTS kolva_pcp.categoria_parada (
    id_categoria_parada bigint       PRIMARY KEY,
    descricao           varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS kolva_pcp.categoria_parada_motivo (
    id_categoria_parada_motivo bigint       PRIMARY KEY,
    id_categoria_parada        bigint       NOT NULL,
    descricao                  varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS kolva_pcp.controle_parada_producao (
    id_controle_parada_producao bigint       PRIMARY KEY
        DEFAULT nextval('kolva_pcp.sq_controle_parada_producao'),
    id_linha_producao           bigint,
    id_tabela_pcp               bigint,
    estacao_trabalho            varchar(100) NOT NULL,
    data_hora_inicio            timestamp(0) NOT NULL,
    operador                    varchar(63),
    origem_parada               numeric(1)   NOT NULL DEFAULT 0,  -- 0 entry, 1 exit
    data_hora_final             timestamp(0),
    id_categoria_parada_motivo  bigint
);

-- recipiente_industrial: industrial containers and their weights.
CREATE TABLE IF NOT EXISTS kolva_pcp.recipiente_industrial (
    id_recipiente_industrial bigint        PRIMARY KEY,
    codigo                   numeric(5)    NOT NULL UNIQUE,
    descricao                varchar(100)  NOT NULL,
    peso                     numeric(12,3) NOT NULL DEFAULT 0
);

-- Indexes for the module's lookups.
CREATE INDEX IF NOT EXISTS lote_entrada_numero_caixa ON kolva_pcp.lote_entrada (numero_caixa);
CREATE INDEX IF NOT EXISTS lote_entrada_pallet ON kolva_pcp.lote_entrada (id_pallet);
CREATE INDEX IF NOT EXISTS lote_entrada_gancheira ON kolva_pcp.lote_entrada (id_gancheira);
CREATE INDEX IF NOT EXISTS lote_entrada_item_recepcao ON kolva_pcp.lote_entrada (id_item_recepcao_produto);
CREATE INDEX IF NOT EXISTS lote_entrada_tabela_pcp ON kolva_pcp.lote_entrada (id_tabela_pcp, sequencial_produto);
CREATE INDEX IF NOT EXISTS lote_entrada_terminal ON kolva_pcp.lote_entrada (nome_terminal, data_producao);
CREATE INDEX IF NOT EXISTS quarteio_registro_abate ON kolva_pcp.quarteio (id_registro_abate, banda, tipo_peca);
CREATE INDEX IF NOT EXISTS quarteio_lote_entrada ON kolva_pcp.quarteio (id_lote_entrada);
CREATE INDEX IF NOT EXISTS ordem_producao_tabela_pcp ON kolva_pcp.ordem_producao (id_tabela_pcp);
CREATE INDEX IF NOT EXISTS ordem_producao_data ON kolva_pcp.ordem_producao (data, codigo_empresa);
CREATE INDEX IF NOT EXISTS tabela_pcp_linha_data ON kolva_pcp.tabela_pcp (id_linha_producao, data_programacao);
CREATE INDEX IF NOT EXISTS historico_horas_tabela ON kolva_pcp.historico_horas_tabela_pcp (id_tabela_pcp, data_inicio);
CREATE INDEX IF NOT EXISTS item_tabela_pcp_tabela ON kolva_pcp.item_tabela_pcp (id_tabela_pcp);
CREATE INDEX IF NOT EXISTS parametro_balanca_item_estacao ON kolva_pcp.parametro_balanca_item (id_parametro_balanca);
CREATE INDEX IF NOT EXISTS controle_parada_aberta ON kolva_pcp.controle_parada_producao (estacao_trabalho)
    WHERE data_hora_final IS NULL;
CREATE INDEX IF NOT EXISTS item_parametro_codigo_barras_layout
    ON kolva_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada);
CREATE INDEX IF NOT EXISTS parametro_codigo_barras_tamanho ON kolva_pcp.parametro_codigo_barras (campo_chave);
CREATE INDEX IF NOT EXISTS bloqueio_lote_entrada ON kolva_pcp.historico_bloqueio_lote_entrada (id_lote_entrada);
