-- kolva_mat: materials, warehouses and their storage addresses, movement types, cold rooms.

-- almoxarifado: warehouses of a company (devolucao 1: the warehouse of returned goods).
CREATE TABLE IF NOT EXISTS kolva_mat.almoxarifado (
    codigo_almoxarifado numeric(5)   PRIMARY KEY,
    codigo_empresa      numeric(5)   NOT NULL,
    descricao           varchar(100) NOT NULL,
    devolucao           numeric(1)   DEFAULT 0
);

-- endereco_almoxarifado: storage addresses inside a warehouse.
CREATE TABLE IF NOT EXISTS kolva_mat.endereco_almoxarifado (
    id_endereco_almoxarifado bigint       PRIMARY KEY,
    codigo_almoxarifado      numeric(5)   NOT NULL,
    descricao                varchar(100) NOT NULL,
    ativo                    numeric(1)   DEFAULT 1
);

-- material: materials; a product is the sale form of a material.
CREATE TABLE IF NOT EXISTS kolva_mat.material (
    codigo_material     numeric(10)  PRIMARY KEY,
    descricao           varchar(200) NOT NULL,
    codigo_almoxarifado numeric(5),
    id_layout_exp       bigint                       -- box label layout of the material
);

-- tipo_movimentacao: stock movement types; especie_relacionada is the movement kind they post.
-- contabiliza 1: a movement of the type is posted to accounting online and needs conta_contabil.
CREATE TABLE IF NOT EXISTS kolva_mat.tipo_movimentacao (
    codigo_tipo_movimentacao numeric(5)   PRIMARY KEY,
    descricao                varchar(100) NOT NULL,
    especie_relacionada      varchar(10),
    operacao                 varchar(1),             -- E entry, S exit
    contabiliza              numeric(1)   DEFAULT 0,
    conta_contabil           varchar(30)
);

-- camara: cold rooms.
CREATE TABLE IF NOT EXISTS kolva_mat.camara (
    id_camara      bigint       PRIMARY KEY,
    codigo_empresa numeric(5),
    numero         numeric(5)   NOT NULL,
    descricao      varchar(100) NOT NULL
);

CREATE INDEX IF NOT EXISTS endereco_almoxarifado_almox ON kolva_mat.endereco_almoxarifado (codigo_almoxarifado);
