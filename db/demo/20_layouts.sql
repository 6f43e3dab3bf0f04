-- Demo plant: label layouts — the box label as a ZPL template at three printer resolutions, the
-- production-entry label and the destination-market label as export layouts.

-- 1: box label of a stock lot (ZPL, new layout). Placeholders are the statement's column names.
INSERT INTO kolva_ven.layout_exp (id_layout_exp, descricao, tipo, ativo, novo_layout, sql,
                                  layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi)
VALUES (1, 'Etiqueta de caixa (ZPL)', 'E', 1, 1,
$sql$SELECT l.numero_caixa AS "NUMERO_CAIXA",
       to_char(p.codigo_produto, 'FM00000') AS "CODIGO_PRODUTO",
       p.descricao AS "DESCRICAO",
       to_char(l.peso, 'FM999990.000') AS "PESO",
       l.quantidade AS "QUANTIDADE",
       to_char(l.data_producao, 'DD/MM/YYYY') AS "DATA_PRODUCAO",
       to_char(l.data_validade, 'DD/MM/YYYY') AS "DATA_VALIDADE",
       coalesce(l.codigo_sif, '') AS "SIF",
       CASE WHEN l.segunda_via = 1 THEN '2a VIA' ELSE '' END AS "SEGUNDA_VIA"
  FROM kolva_pcp.lote_entrada l
  JOIN kolva_ven.produto p ON p.sequencial_produto = l.sequencial_produto
 WHERE l.id_lote_entrada = :ID_LOTE_ENTRADA$sql$,
$zpl$^XA
^CI28
^FO40,30^A0N,40,40^FD<<DESCRICAO>>^FS
^FO40,80^A0N,28,28^FDProduto: <<CODIGO_PRODUTO>>   Pecas: <<QUANTIDADE>>^FS
^FO40,115^A0N,28,28^FDPeso liquido: <<PESO>> kg^FS
^FO40,150^A0N,28,28^FDProducao: <<DATA_PRODUCAO>>  Validade: <<DATA_VALIDADE>>^FS
^FO40,185^A0N,28,28^FDSIF: <<SIF>>  <<SEGUNDA_VIA>>^FS
^FO40,230^BY2^BCN,80,Y,N,N^FD<<NUMERO_CAIXA>>^FS
^XZ$zpl$,
$zpl$^XA
^CI28
^FO60,45^A0N,60,60^FD<<DESCRICAO>>^FS
^FO60,120^A0N,42,42^FDProduto: <<CODIGO_PRODUTO>>   Pecas: <<QUANTIDADE>>^FS
^FO60,172^A0N,42,42^FDPeso liquido: <<PESO>> kg^FS
^FO60,225^A0N,42,42^FDProducao: <<DATA_PRODUCAO>>  Validade: <<DATA_VALIDADE>>^FS
^FO60,277^A0N,42,42^FDSIF: <<SIF>>  <<SEGUNDA_VIA>>^FS
^FO60,345^BY3^BCN,120,Y,N,N^FD<<NUMERO_CAIXA>>^FS
^XZ$zpl$,
$zpl$^XA
^CI28
^FO120,90^A0N,120,120^FD<<DESCRICAO>>^FS
^FO120,240^A0N,84,84^FDProduto: <<CODIGO_PRODUTO>>   Pecas: <<QUANTIDADE>>^FS
^FO120,345^A0N,84,84^FDPeso liquido: <<PESO>> kg^FS
^FO120,450^A0N,84,84^FDProducao: <<DATA_PRODUCAO>>  Validade: <<DATA_VALIDADE>>^FS
^FO120,555^A0N,84,84^FDSIF: <<SIF>>  <<SEGUNDA_VIA>>^FS
^FO120,690^BY6^BCN,240,Y,N,N^FD<<NUMERO_CAIXA>>^FS
^XZ$zpl$)
ON CONFLICT (id_layout_exp) DO NOTHING;

-- 2: production-entry label of an order (export layout, one text line per record).
INSERT INTO kolva_ven.layout_exp (id_layout_exp, descricao, tipo, ativo, novo_layout, sql)
VALUES (2, 'Etiqueta de entrada na desossa', 'E', 1, 0,
$sql$SELECT op.id_ordem_producao AS "ID_ORDEM_PRODUCAO",
       op.id_tabela_pcp AS "ID_TABELA_PCP",
       p.codigo_produto AS "CODIGO_PRODUTO",
       coalesce(p.descricao, t.descricao) AS "DESCRICAO",
       op.data AS "DATA",
       coalesce(op.placa, '') AS "PLACA"
  FROM kolva_pcp.ordem_producao op
  JOIN kolva_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp
  LEFT JOIN kolva_ven.produto p ON p.sequencial_produto = op.sequencial_produto
 WHERE op.id_ordem_producao = :ID_ORDEM_PRODUCAO$sql$)
ON CONFLICT (id_layout_exp) DO NOTHING;

INSERT INTO kolva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo, descricao) VALUES
    (21, 2, 1, 0, 'Título'),
    (22, 2, 2, 1, 'Ordem de produção'),
    (23, 2, 3, 0, 'Produto'),
    (24, 2, 4, 0, 'Data e placa')
ON CONFLICT (id_layout_exp_registro) DO NOTHING;
INSERT INTO kolva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo,
                                        formato, tamanho, conteudo, nome, elimina_espaco_vazio) VALUES
    (211, 21, 1, 'C', NULL, NULL, 'ENTRADA DESOSSA', 'TITULO', 0),
    (221, 22, 1, 'C', NULL, 6, 'O.P.: ', 'ROTULO_OP', 0),
    (222, 22, 2, 'V', '000000', 8, 'ID_TABELA_PCP', 'OP', 0),
    (223, 22, 3, 'C', NULL, 7, 'Ordem: ', 'ROTULO_ORDEM', 0),
    (224, 22, 4, 'V', '0000000', 8, 'ID_ORDEM_PRODUCAO', 'ORDEM', 0),
    (231, 23, 1, 'V', '00000', 6, 'CODIGO_PRODUTO', 'CODIGO', 0),
    (232, 23, 2, 'C', NULL, NULL, ' - ', 'SEPARADOR', 0),
    (233, 23, 3, 'V', NULL, 40, 'DESCRICAO', 'DESCRICAO', 1),
    (241, 24, 1, 'C', NULL, NULL, 'Data: ', 'ROTULO_DATA', 0),
    (242, 24, 2, 'V', 'DD/MM/YYYY', 10, 'DATA', 'DATA', 0),
    (243, 24, 3, 'C', NULL, NULL, '  Placa: ', 'ROTULO_PLACA', 0),
    (244, 24, 4, 'V', NULL, 10, 'PLACA', 'PLACA', 1)
ON CONFLICT (id_layout_exp_campo) DO NOTHING;

-- 3: destination-market label of a carcass (export layout).
INSERT INTO kolva_ven.layout_exp (id_layout_exp, descricao, tipo, ativo, novo_layout, sql)
VALUES (3, 'Etiqueta de mercado de destino', 'E', 1, 0,
$sql$SELECT CAST(:LOTE AS varchar(10)) AS "LOTE",
       CAST(:DIA AS varchar(10)) AS "DIA",
       CAST(:DATA_PRODUCAO AS date) AS "DATA_PRODUCAO",
       CAST(:DATA_ABATE AS date) AS "DATA_ABATE"$sql$)
ON CONFLICT (id_layout_exp) DO NOTHING;

INSERT INTO kolva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo, descricao) VALUES
    (31, 3, 1, 0, 'Lote e dia'),
    (32, 3, 2, 0, 'Datas')
ON CONFLICT (id_layout_exp_registro) DO NOTHING;
INSERT INTO kolva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo,
                                        formato, tamanho, conteudo, nome, elimina_espaco_vazio) VALUES
    (311, 31, 1, 'C', NULL, NULL, 'Lote: ', 'ROTULO_LOTE', 0),
    (312, 31, 2, 'V', NULL, 4, 'LOTE', 'LOTE', 0),
    (313, 31, 3, 'C', NULL, NULL, '  Dia: ', 'ROTULO_DIA', 0),
    (314, 31, 4, 'V', NULL, 4, 'DIA', 'DIA', 0),
    (321, 32, 1, 'C', NULL, NULL, 'Producao: ', 'ROTULO_PRODUCAO', 0),
    (322, 32, 2, 'V', 'DD/MM/YYYY', 10, 'DATA_PRODUCAO', 'PRODUCAO', 0),
    (323, 32, 3, 'C', NULL, NULL, '  Abate: ', 'ROTULO_ABATE', 0),
    (324, 32, 4, 'V', 'DD/MM/YYYY', 10, 'DATA_ABATE', 'ABATE', 0)
ON CONFLICT (id_layout_exp_campo) DO NOTHING;

-- Printer graphics: the logo package that the box label needs.
INSERT INTO kolva_pcp.pacote_grf (id_pacote_grf, descricao) VALUES (1, 'Logotipos da empresa')
ON CONFLICT (id_pacote_grf) DO NOTHING;
INSERT INTO kolva_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo) VALUES
    (1, 1, 'LOGO.GRF', '~DGR:LOGO.GRF,00008,001,FF81818181818181FF')
ON CONFLICT (id_arquivos_grf) DO NOTHING;
INSERT INTO kolva_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) VALUES (1, 1)
ON CONFLICT DO NOTHING;
