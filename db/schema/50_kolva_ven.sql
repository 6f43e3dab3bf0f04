-- kolva_ven: products, packaging, stock movements, receptions, sales orders and label/export
-- layouts.

CREATE SEQUENCE IF NOT EXISTS kolva_ven.sq_conta_corrente_produto;
CREATE SEQUENCE IF NOT EXISTS kolva_ven.sq_item_recepcao_produto;

-- linha: product lines (ORIGEM T: hanging-rail products).
CREATE TABLE IF NOT EXISTS kolva_ven.linha (
    sequencial_linha bigint       PRIMARY KEY,
    descricao        varchar(100) NOT NULL,
    origem           varchar(1)
);

-- embalagem: packagings and their weights.
CREATE TABLE IF NOT EXISTS kolva_ven.embalagem (
    id_embalagem bigint        PRIMARY KEY,
    descricao    varchar(100)  NOT NULL,
    peso         numeric(12,3) NOT NULL DEFAULT 0
);

-- produto: products, with average gross weight, tares and label settings.
CREATE TABLE IF NOT EXISTS kolva_ven.produto (
    sequencial_produto            bigint        PRIMARY KEY,
    codigo_produto                numeric(10)   NOT NULL UNIQUE,
    descricao                     varchar(200)  NOT NULL,
    codigo_material               numeric(10),
    sequencial_linha              bigint,
    codigo_unidade_medida         varchar(6)    DEFAULT 'KG',
    forma_movimentacao            varchar(1),                   -- S, L, M ...
    movimentacao_producao         varchar(1),
    peso_bruto                    numeric(12,3),                -- average gross weight
    dias_validade                 numeric(5),
    tara_carretilha               numeric(12,3) DEFAULT 0,
    tara_gancheira                numeric(12,3) DEFAULT 0,
    tara_balancim                 numeric(12,3) DEFAULT 0,
    tara_vara                     numeric(12,3) DEFAULT 0,
    utiliza_recipiente_industrial numeric(1)    DEFAULT 0,
    utiliza_gancheira             numeric(1)    DEFAULT 0,
    apuracao_quantidade_expedida  numeric(1)    DEFAULT 0,
    tipo_classificacao            varchar(10),
    id_embalagem                  bigint,
    embalagem_individual          numeric(12,3) DEFAULT 0,      -- packaging tare per piece
    embalagem_coletiva            numeric(12,3) DEFAULT 0,      -- packaging tare per box
    quantidade_embalagem          numeric(7),
    registro_rotulo               varchar(60),
    descricao_ministerio          varchar(200),
    imprimir_etiqueta_producao    numeric(1)    DEFAULT 1,
    romaneio_composicao           numeric(1)    DEFAULT 0,
    sexo                          varchar(1),
    sequencial_produto_capote     bigint,                       -- cover by-product, if any
    percentual_capote             numeric(6,3)                  -- its share of the weight, %
);

-- composicao: product compositions (a product made of child products).
CREATE TABLE IF NOT EXISTS kolva_ven.composicao (
    id_composicao            bigint        PRIMARY KEY,
    sequencial_produto       bigint        NOT NULL,
    sequencial_produto_filho bigint        NOT NULL,
    quantidade               numeric(12,3) DEFAULT 1
);
-- composicao_rastreabilidade: the traced components of a composed product.
CREATE TABLE IF NOT EXISTS kolva_ven.composicao_rastreabilidade (
    id_composicao_rastreabilidade bigint PRIMARY KEY,
    sequencial_produto            bigint NOT NULL,
    sequencial_produto_componente bigint NOT NULL
);

-- conta_corrente_produto: stock movements (operacao E entry, S exit); quantidade is the weight,
-- quantidade2 the pieces.
CREATE TABLE IF NOT EXISTS kolva_ven.conta_corrente_produto (
    sequencial_conta_corrente bigint        PRIMARY KEY DEFAULT nextval('kolva_ven.sq_conta_corrente_produto'),
    codigo_empresa            numeric(5),
    sequencial_lote           bigint,                           -- lot parameter
    codigo_almoxarifado       numeric(5),
    sequencial_produto        bigint        NOT NULL,
    data_saldo                date          NOT NULL,
    valor_unitario            numeric(14,4) DEFAULT 0,
    valor_total               numeric(14,2) DEFAULT 0,
    especie                   varchar(10),
    documento                 varchar(30),
    operacao                  varchar(1)    NOT NULL CHECK (operacao IN ('E', 'S')),
    data_digitacao            timestamp(0)  NOT NULL,
    codigo_tipo_movimentacao  numeric(5),
    id_lote_validade          bigint,
    codigo_objeto_custo       numeric(10),
    id_endereco_almoxarifado  bigint,
    origem                    varchar(10),
    id_carcaca_pesagem        bigint,
    banda_carcaca             numeric(1),
    id_item_pedido_lote       bigint,
    id_abate_sanitario        bigint,
    id_pesagem_produto        bigint,
    id_tabela_pcp             bigint,
    id_linha_producao         bigint,
    quebra                    numeric(12,3),
    nome_terminal             varchar(100),
    id_quarteio               bigint,
    id_pesagem_desossa        bigint,
    quantidade                numeric(12,3) NOT NULL,
    quantidade2               numeric(10),
    usuario                   varchar(63),
    id_lote_entrada           bigint,
    historico                 varchar(200)
);

-- recepcao_produto: receptions of products (tipo_recepcao R received carcasses, X export ...).
CREATE TABLE IF NOT EXISTS kolva_ven.recepcao_produto (
    id_recepcao_produto bigint       PRIMARY KEY,
    codigo_empresa      numeric(5)   NOT NULL,
    tipo_recepcao       varchar(1),
    data_recepcao       date,
    numero_nota         varchar(30),
    id_destino_abate    bigint
);

-- item_recepcao_material: materials received by a reception.
CREATE TABLE IF NOT EXISTS kolva_ven.item_recepcao_material (
    id_item_recepcao_material bigint        PRIMARY KEY,
    id_recepcao_produto       bigint        NOT NULL,
    codigo_material           numeric(10)   NOT NULL,
    quantidade                numeric(12,3),
    peso                      numeric(12,3)
);

-- item_recepcao_produto: boxes received by a reception; each gets its stock lot.
CREATE TABLE IF NOT EXISTS kolva_ven.item_recepcao_produto (
    id_item_recepcao_produto    bigint        PRIMARY KEY DEFAULT nextval('kolva_ven.sq_item_recepcao_produto'),
    id_recepcao_produto         bigint        NOT NULL,
    sequencial_produto          bigint        NOT NULL,
    numero_caixa                varchar(30),
    peso                        numeric(12,3) NOT NULL DEFAULT 0,
    peso_bruto                  numeric(12,3),
    usuario                     varchar(63)   DEFAULT current_user,
    codigo_almoxarifado         numeric(5),
    quantidade                  numeric(10)   DEFAULT 1,
    forma_entrada               varchar(1),
    data_producao               date,
    id_destino_recepcao_produto bigint,
    tara_total                  numeric(12,3) DEFAULT 0,
    tara_embalagem              numeric(12,3) DEFAULT 0,
    tara_caixa                  numeric(12,3) DEFAULT 0,
    id_idioma                   bigint,
    sequencia_rastreabilidade   numeric(10),
    banda                       numeric(1),
    id_recepcao_item_rastreado  bigint,
    sequencial_produto_origem   bigint,                         -- set: a composed product of another producer
    data_abate                  date,
    data_validade               date,
    numero_lote                 numeric(10),
    id_gancheira                varchar(20),
    sif                         varchar(10),
    quantidade_gancheira        numeric(5),
    etiqueta_fornecedor         varchar(60),
    id_ordem_transferencia_item bigint,
    id_pallet                   bigint,
    numero_nota_entrada         varchar(30),
    nome_terminal               varchar(100)
);

-- ordem_venda: sales orders and their destination market.
CREATE TABLE IF NOT EXISTS kolva_ven.ordem_venda (
    id_ordem_venda   bigint     PRIMARY KEY,
    codigo_empresa   numeric(5),
    data             date,
    id_destino_abate bigint
);

-- item_pedido: sales order items and what lots already serve them; item_pedido_lote: the lots.
CREATE TABLE IF NOT EXISTS kolva_ven.item_pedido (
    sequencial_item_pedido bigint        PRIMARY KEY,
    id_ordem_venda         bigint,
    sequencial_produto     bigint        NOT NULL,
    quantidade             numeric(12,3) DEFAULT 0,
    peso                   numeric(12,3) DEFAULT 0,
    quantidade_atendida    numeric(12,3) DEFAULT 0,
    peso_atendido          numeric(12,3) DEFAULT 0,
    data_atualizacao       timestamp(0)
);
CREATE TABLE IF NOT EXISTS kolva_ven.item_pedido_lote (
    id_item_pedido_lote    bigint        PRIMARY KEY,
    sequencial_item_pedido bigint        NOT NULL,
    id_lote_entrada        bigint,
    peso                   numeric(12,3) DEFAULT 0,
    quantidade             numeric(10)   DEFAULT 1
);

-- parametros: sales parameters of a company (the return warehouse).
CREATE TABLE IF NOT EXISTS kolva_ven.parametros (
    codigo_empresa         numeric(5) PRIMARY KEY,
    almoxarifado_devolucao numeric(5)
);

-- layout_exp: label and export layouts (NOVO_LAYOUT 1: ZPL templates, one per resolution),
-- with their records and fields, and the graphics packages they need.
CREATE TABLE IF NOT EXISTS kolva_ven.layout_exp (
    id_layout_exp          bigint       PRIMARY KEY,
    descricao              varchar(100) NOT NULL,
    prefixo                varchar(20),
    extensao               varchar(10),
    tipo                   varchar(1),
    id_idioma              bigint,
    sql                    text,
    ativo                  numeric(1)   DEFAULT 1,
    novo_layout            numeric(1)   DEFAULT 0,
    layout_etiqueta        text,                                -- ZPL, 203 dpi
    layout_etiqueta_300dpi text,
    layout_etiqueta_600dpi text,
    data_utilizacao        timestamp(0)                         -- last use
);
CREATE TABLE IF NOT EXISTS kolva_ven.layout_exp_registro (
    id_layout_exp_registro bigint     PRIMARY KEY,
    id_layout_exp          bigint     NOT NULL,
    ordem                  numeric(5) NOT NULL,
    fixo                   numeric(1) DEFAULT 0,                -- 1: fixed-width record
    descricao              varchar(100)
);
CREATE TABLE IF NOT EXISTS kolva_ven.layout_exp_campo (
    id_layout_exp_campo    bigint       PRIMARY KEY,
    id_layout_exp_registro bigint       NOT NULL,
    ordem                  numeric(5)   NOT NULL,
    tipo                   varchar(1)   NOT NULL,               -- V column, U Unicode column, else literal
    formato                varchar(60),
    tamanho                numeric(5),
    conteudo               varchar(500),
    nome                   varchar(100),
    elimina_espaco_vazio   numeric(1)   DEFAULT 0
);
CREATE TABLE IF NOT EXISTS kolva_ven.layout_exp_grf (
    id_layout_exp bigint NOT NULL,
    id_pacote_grf bigint NOT NULL,
    PRIMARY KEY (id_layout_exp, id_pacote_grf)
);

CREATE INDEX IF NOT EXISTS conta_corrente_lote ON kolva_ven.conta_corrente_produto (id_lote_entrada);
CREATE INDEX IF NOT EXISTS conta_corrente_pesagem ON kolva_ven.conta_corrente_produto (id_pesagem_desossa);
CREATE INDEX IF NOT EXISTS item_recepcao_recepcao ON kolva_ven.item_recepcao_produto (id_recepcao_produto, sequencial_produto);
CREATE INDEX IF NOT EXISTS item_pedido_lote_item ON kolva_ven.item_pedido_lote (sequencial_item_pedido);
CREATE INDEX IF NOT EXISTS layout_exp_campo_registro ON kolva_ven.layout_exp_campo (id_layout_exp_registro, ordem);
CREATE INDEX IF NOT EXISTS layout_exp_registro_layout ON kolva_ven.layout_exp_registro (id_layout_exp, ordem);
