-- Demo plant: today's production-plan tables and orders on the deboning line, one in each
-- situation. The dates follow CURRENT_DATE, so loading the demo again moves them to today.

INSERT INTO kolva_pcp.tabela_pcp (id_tabela_pcp, id_familia, descricao, operacao, origem,
    lote_abate_etiqueta, prioridade, id_linha_producao, data_programacao, situacao) VALUES
    (501, 1, 'Desossa de traseiros', 'D', 'P', 0, 1, 1, CURRENT_DATE, 'A'),   -- Iniciada
    (502, 3, 'Desossa de dianteiros', 'D', 'P', 0, 2, 1, CURRENT_DATE, 'A'),  -- Programada
    (503, 2, 'Desossa de pontas de agulha', 'D', 'P', 0, 3, 1, CURRENT_DATE, 'C')  -- concluída
ON CONFLICT (id_tabela_pcp) DO UPDATE
    SET data_programacao = EXCLUDED.data_programacao, situacao = EXCLUDED.situacao;

-- Plan table 501 was activated this morning and is still active.
DELETE FROM kolva_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp IN (501, 502, 503);
INSERT INTO kolva_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, motivo, usuario)
VALUES (501, 'A', CURRENT_DATE + time '05:30', 'Início da produção', 'supervisor_demo'),
       (503, 'A', CURRENT_DATE + time '05:30', 'Início da produção', 'supervisor_demo');
UPDATE kolva_pcp.historico_horas_tabela_pcp SET data_fim = CURRENT_DATE + time '09:00'
WHERE id_tabela_pcp = 503;
INSERT INTO kolva_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim, motivo, usuario)
VALUES (503, 'E', CURRENT_DATE + time '09:00', NULL, 'Produção Finalizada', 'supervisor_demo');

INSERT INTO kolva_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, quantidade, id_idioma) VALUES
    (5011, 501, 1004, 300, 1),
    (5012, 501, 1005, 40, 1),
    (5021, 502, 1002, 150, 1),
    (5031, 503, 1003, 200, 1)
ON CONFLICT (id_item_tabela_pcp) DO NOTHING;

-- Orders (raw-material lots). 601 counts pieces, 602 kilograms; 604 is closed (situacao A).
INSERT INTO kolva_pcp.ordem_producao (id_ordem_producao, id_procedencia, codigo_empresa, data,
    data_abate, quantidade, situacao, placa, codigo_unidade_medida, observacao, id_tabela_pcp,
    id_lote_abate, sequencial_produto, id_parametro_lote, numero_certificado, sif) VALUES
    (601, 1, 1, CURRENT_DATE, NULL, 40, 'P', 'ABC1D23', 'UN', 'Traseiros da câmara 1', 501, 1, 1001, 1, 'CERT-0601', '1234'),
    (602, 1, 1, CURRENT_DATE, NULL, 500, 'P', 'ABC1D23', 'KG', 'Pontas de agulha para porcionados', 501, 1, 1003, 1, 'CERT-0602', '1234'),
    (603, 2, 1, CURRENT_DATE, CURRENT_DATE - 1, 30, 'P', 'XYZ9K87', 'UN', 'Dianteiros do fornecedor', 502, 1, 1002, 1, 'CERT-0603', '1234'),
    (604, 1, 1, CURRENT_DATE, NULL, 200, 'A', 'ABC1D23', 'KG', 'Lote encerrado', 503, 1, 1003, 1, 'CERT-0604', '1234')
ON CONFLICT (id_ordem_producao) DO UPDATE
    SET data = EXCLUDED.data, data_abate = EXCLUDED.data_abate, situacao = EXCLUDED.situacao;

INSERT INTO kolva_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca) VALUES
    (601, 1), (602, 1), (603, 1), (604, 1)
ON CONFLICT DO NOTHING;
INSERT INTO kolva_pcp.ordem_producao_lote (id_ordem_producao, id_lote_abate) VALUES
    (601, 1), (603, 1)
ON CONFLICT DO NOTHING;
INSERT INTO kolva_pcp.ordem_producao_procedencia (id_ordem_producao, id_destino_abate) VALUES
    (601, 10), (601, 11), (603, 10)
ON CONFLICT DO NOTHING;
