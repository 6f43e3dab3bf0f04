-- Demo plant: raw material in stock — boxes with labels, a pallet, a hanging-rail pallet, a
-- grouped lot of plan table 501, a blocked box, two carcass quarters. Box numbers are 8 digits
-- (the 8-character barcode layout); the same boxes also answer to 20-character barcodes "7891" +
-- box number + production date (DDMMYYYY). The quarters' boxes are numbered by their
-- 16-character traceability labels.

INSERT INTO kolva_pcp.pallet (id_pallet, codigo_empresa, data_montagem, usuario_montagem, desmontar_automatico)
VALUES (1, 1, CURRENT_DATE - 1 + time '18:00', 'supervisor_demo', 0)
ON CONFLICT (id_pallet) DO UPDATE SET data_desmontagem = NULL, usuario_desmontagem = NULL;
-- Pallet 2 hangs on the rail (its boxes are of a rail product line): weighed whole, it is
-- dismantled, and stays so when the demo is loaded again, as its weighed boxes stay consumed.
INSERT INTO kolva_pcp.pallet (id_pallet, codigo_empresa, data_montagem, usuario_montagem, desmontar_automatico)
VALUES (2, 1, CURRENT_DATE - 1 + time '18:10', 'supervisor_demo', 0)
ON CONFLICT (id_pallet) DO NOTHING;

INSERT INTO kolva_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto,
    peso, quantidade, tipo_movimento, especie_movimento, data_validade, tipo_embalagem, tara_total,
    tara_embalagem, tara_caixa, producao, liberado, codigo_almoxarifado, id_endereco_almoxarifado,
    id_parametro_lote, codigo_sif, origem, data_etiqueta, data_impressa, id_tabela_pcp, id_pallet,
    id_linha_producao, nome_terminal, usuario_criacao) VALUES
    -- traseiros in the cold store
    (1101, '00000101', CURRENT_DATE - 1, 1001, 61.250, 1, 101, 'DES', CURRENT_DATE + 29, 1, 0.800, 0, 0.800, 1, 1, 11, 111, 1, '1234', 'DES', CURRENT_DATE - 1 + time '15:00', CURRENT_DATE - 1, NULL, NULL, 1, 'ESTACAO-DEMO', 'supervisor_demo'),
    (1102, '00000102', CURRENT_DATE - 1, 1001, 58.900, 1, 101, 'DES', CURRENT_DATE + 29, 1, 0.800, 0, 0.800, 1, 1, 11, 111, 1, '1234', 'DES', CURRENT_DATE - 1 + time '15:05', CURRENT_DATE - 1, NULL, NULL, 1, 'ESTACAO-DEMO', 'supervisor_demo'),
    (1103, '00000103', CURRENT_DATE - 1, 1001, 63.100, 1, 101, 'DES', CURRENT_DATE + 29, 1, 0.800, 0, 0.800, 1, 1, 11, 111, 1, '1234', 'DES', CURRENT_DATE - 1 + time '15:10', CURRENT_DATE - 1, NULL, NULL, 1, 'ESTACAO-DEMO', 'supervisor_demo'),
    (1104, '00000104', CURRENT_DATE - 1, 1001, 59.700, 1, 101, 'DES', CURRENT_DATE + 29, 1, 0.800, 0, 0.800, 1, 1, 11, 111, 1, '1234', 'DES', CURRENT_DATE - 1 + time '15:15', CURRENT_DATE - 1, NULL, NULL, 1, 'ESTACAO-DEMO', 'supervisor_demo'),
    (1105, '00000105', CURRENT_DATE - 1, 1001, 60.450, 1, 101, 'DES', CURRENT_DATE + 29, 1, 0.800, 0, 0.800, 1, 1, 11, 111, 1, '1234', 'DES', CURRENT_DATE - 1 + time '15:20', CURRENT_DATE - 1, NULL, NULL, 1, 'ESTACAO-DEMO', 'supervisor_demo'),
    -- dianteiros on pallet 1
    (1201, '00000201', CURRENT_DATE - 1, 1002, 49.800, 1, 101, 'DES', CURRENT_DATE + 29, 1, 0.800, 0, 0.800, 1, 1, 11, 111, 1, '1234', 'DES', CURRENT_DATE - 1 + time '16:00', CURRENT_DATE - 1, NULL, 1, 1, 'ESTACAO-DEMO', 'supervisor_demo'),
    (1202, '00000202', CURRENT_DATE - 1, 1002, 51.300, 1, 101, 'DES', CURRENT_DATE + 29, 1, 0.800, 0, 0.800, 1, 1, 11, 111, 1, '1234', 'DES', CURRENT_DATE - 1 + time '16:05', CURRENT_DATE - 1, NULL, 1, 1, 'ESTACAO-DEMO', 'supervisor_demo'),
    (1203, '00000203', CURRENT_DATE - 1, 1002, 50.150, 1, 101, 'DES', CURRENT_DATE + 29, 1, 0.800, 0, 0.800, 1, 1, 11, 111, 1, '1234', 'DES', CURRENT_DATE - 1 + time '16:10', CURRENT_DATE - 1, NULL, 1, 1, 'ESTACAO-DEMO', 'supervisor_demo'),
    -- pontas de agulha produced for plan table 501: the grouped lot "OP00000050100001003"
    (1301, '00000301', CURRENT_DATE - 1, 1003, 12.000, 1, 101, 'DES', CURRENT_DATE + 59, 1, 0.250, 0.050, 0.200, 1, 1, 11, 111, 1, '1234', 'DES', CURRENT_DATE - 1 + time '17:00', CURRENT_DATE - 1, 501, NULL, 1, 'ESTACAO-DEMO', 'supervisor_demo'),
    (1302, '00000302', CURRENT_DATE - 1, 1003, 8.000, 1, 101, 'DES', CURRENT_DATE + 59, 1, 0.250, 0.050, 0.200, 1, 1, 11, 111, 1, '1234', 'DES', CURRENT_DATE - 1 + time '17:05', CURRENT_DATE - 1, 501, NULL, 1, 'ESTACAO-DEMO', 'supervisor_demo'),
    (1303, '00000303', CURRENT_DATE - 1, 1003, 15.000, 1, 101, 'DES', CURRENT_DATE + 59, 1, 0.250, 0.050, 0.200, 1, 1, 11, 111, 1, '1234', 'DES', CURRENT_DATE - 1 + time '17:10', CURRENT_DATE - 1, 501, NULL, 1, 'ESTACAO-DEMO', 'supervisor_demo'),
    -- traseiros hanging on rail pallet 2: "P2"
    (1501, '00000501', CURRENT_DATE - 1, 1007, 60.000, 1, 101, 'DES', CURRENT_DATE + 29, 1, 0, 0, 0, 1, 1, 11, 111, 1, '1234', 'DES', CURRENT_DATE - 1 + time '18:00', CURRENT_DATE - 1, NULL, 2, 1, 'ESTACAO-DEMO', 'supervisor_demo'),
    (1502, '00000502', CURRENT_DATE - 1, 1007, 60.000, 1, 101, 'DES', CURRENT_DATE + 29, 1, 0, 0, 0, 1, 1, 11, 111, 1, '1234', 'DES', CURRENT_DATE - 1 + time '18:02', CURRENT_DATE - 1, NULL, 2, 1, 'ESTACAO-DEMO', 'supervisor_demo'),
    (1503, '00000503', CURRENT_DATE - 1, 1007, 60.000, 1, 101, 'DES', CURRENT_DATE + 29, 1, 0, 0, 0, 1, 1, 11, 111, 1, '1234', 'DES', CURRENT_DATE - 1 + time '18:04', CURRENT_DATE - 1, NULL, 2, 1, 'ESTACAO-DEMO', 'supervisor_demo'),
    -- a box held by quality assurance
    (1199, '00000199', CURRENT_DATE - 1, 1001, 60.000, 1, 101, 'DES', CURRENT_DATE + 29, 1, 0.800, 0, 0.800, 1, 1, 11, 111, 1, '1234', 'DES', CURRENT_DATE - 1 + time '15:30', CURRENT_DATE - 1, NULL, NULL, 1, 'ESTACAO-DEMO', 'supervisor_demo')
ON CONFLICT (id_lote_entrada) DO UPDATE
    SET data_producao = EXCLUDED.data_producao, data_validade = EXCLUDED.data_validade,
        data_etiqueta = EXCLUDED.data_etiqueta, data_impressa = EXCLUDED.data_impressa;

UPDATE kolva_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada = 1199;
INSERT INTO kolva_pcp.historico_bloqueio_lote_entrada (id_historico_bloqueio, id_lote_entrada,
    id_setor_bloqueio, id_motivo_bloqueio, data_bloqueio, usuario_bloqueio)
VALUES (1, 1199, 1, 1, CURRENT_DATE - 1 + time '18:30', 'supervisor_demo')
ON CONFLICT (id_historico_bloqueio) DO NOTHING;

-- Stock entries of the demo boxes.
INSERT INTO kolva_ven.conta_corrente_produto (codigo_empresa, sequencial_lote, codigo_almoxarifado,
    sequencial_produto, data_saldo, especie, documento, operacao, data_digitacao,
    codigo_tipo_movimentacao, id_endereco_almoxarifado, origem, id_tabela_pcp, id_linha_producao,
    quantidade, quantidade2, usuario, id_lote_entrada, historico)
SELECT 1, l.id_parametro_lote, l.codigo_almoxarifado, l.sequencial_produto, l.data_producao, 'DES',
       l.numero_caixa, 'E', l.data_etiqueta, 101, l.id_endereco_almoxarifado, 'DES', l.id_tabela_pcp,
       l.id_linha_producao, l.peso, l.quantidade, l.usuario_criacao, l.id_lote_entrada, l.numero_caixa
FROM kolva_pcp.lote_entrada l
WHERE (l.id_lote_entrada BETWEEN 1101 AND 1303 OR l.id_lote_entrada BETWEEN 1501 AND 1503)
  AND NOT EXISTS (SELECT 1 FROM kolva_ven.conta_corrente_produto c
                  WHERE c.id_lote_entrada = l.id_lote_entrada AND c.operacao = 'E');

-- Two quarters of yesterday's first carcass (hind quarters, sides A and B), boxed and labelled
-- with their traceability labels: read in "Leitor e Balança" and weighed on the scale.
INSERT INTO kolva_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto,
    peso, quantidade, tipo_movimento, especie_movimento, data_validade, tipo_embalagem, tara_total,
    tara_embalagem, tara_caixa, producao, liberado, codigo_almoxarifado, id_endereco_almoxarifado,
    id_parametro_lote, codigo_sif, origem, data_etiqueta, data_impressa, quarteio,
    id_linha_producao, nome_terminal, usuario_criacao) VALUES
    (1401, 'R1000000000001A1', CURRENT_DATE - 1, 1001, 60.100, 1, 100, 'QUA', CURRENT_DATE + 9, 1, 0, 0, 0, 1, 1, 11, 111, 1, '1234', 'QA', CURRENT_DATE - 1 + time '14:00', CURRENT_DATE - 1, 1, 1, 'ESTACAO-DEMO', 'supervisor_demo'),
    (1402, 'R1000000000001B1', CURRENT_DATE - 1, 1001, 59.800, 1, 100, 'QUA', CURRENT_DATE + 9, 1, 0, 0, 0, 1, 1, 11, 111, 1, '1234', 'QA', CURRENT_DATE - 1 + time '14:05', CURRENT_DATE - 1, 1, 1, 'ESTACAO-DEMO', 'supervisor_demo')
ON CONFLICT (id_lote_entrada) DO UPDATE
    SET data_producao = EXCLUDED.data_producao, data_validade = EXCLUDED.data_validade,
        data_etiqueta = EXCLUDED.data_etiqueta, data_impressa = EXCLUDED.data_impressa;
INSERT INTO kolva_pcp.quarteio (id_quarteio, codigo_almoxarifado, id_endereco_almoxarifado,
    sequencial_produto, id_carcaca_pesagem, data_movimentacao, peso, tara, usuario_criacao,
    id_linha_producao, forma_pesagem, tipo_peca, id_registro_abate, banda, origem, nome_terminal,
    id_lote_entrada) VALUES
    (1, 11, 111, 1001, 7001, CURRENT_DATE - 1 + time '14:00', 60.100, 0, 'supervisor_demo', 1, 'Q', 1, 1000000000001, 1, 'D', 'ESTACAO-DEMO', 1401),
    (2, 11, 111, 1001, 7001, CURRENT_DATE - 1 + time '14:05', 59.800, 0, 'supervisor_demo', 1, 'Q', 1, 1000000000001, 2, 'D', 'ESTACAO-DEMO', 1402)
ON CONFLICT (id_quarteio) DO NOTHING;
INSERT INTO kolva_ven.conta_corrente_produto (codigo_empresa, sequencial_lote, codigo_almoxarifado,
    sequencial_produto, data_saldo, especie, documento, operacao, data_digitacao,
    codigo_tipo_movimentacao, id_endereco_almoxarifado, origem, id_tabela_pcp, id_linha_producao,
    quantidade, quantidade2, usuario, id_lote_entrada, historico)
SELECT 1, l.id_parametro_lote, l.codigo_almoxarifado, l.sequencial_produto, l.data_producao, 'QUA',
       l.numero_caixa, 'E', l.data_etiqueta, 100, l.id_endereco_almoxarifado, 'QA', l.id_tabela_pcp,
       l.id_linha_producao, l.peso, l.quantidade, l.usuario_criacao, l.id_lote_entrada, l.numero_caixa
FROM kolva_pcp.lote_entrada l
WHERE l.id_lote_entrada IN (1401, 1402)
  AND NOT EXISTS (SELECT 1 FROM kolva_ven.conta_corrente_produto c
                  WHERE c.id_lote_entrada = l.id_lote_entrada AND c.operacao = 'E');
