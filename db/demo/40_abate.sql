-- Demo plant: species, typification, quality, destination markets and yesterday's slaughter.

INSERT INTO kolva_pec.especie_gado (id_especie_gado, descricao) VALUES
    (1, 'Bovino'), (2, 'Bubalino')
ON CONFLICT (id_especie_gado) DO NOTHING;
INSERT INTO kolva_pec.tipificacao_gado (id_tipificacao_gado, descricao, desconto, sigla) VALUES
    (1, 'Macho castrado', 0, 'C'), (2, 'Macho inteiro', 0, 'M'), (3, 'Fêmea', 0, 'F')
ON CONFLICT (id_tipificacao_gado) DO NOTHING;
INSERT INTO kolva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES
    (1, 'Primeira'), (2, 'Segunda')
ON CONFLICT (id_qualidade_carcaca) DO NOTHING;

INSERT INTO kolva_pec.idade (id_idade, descricao, meses_inicio, meses_fim) VALUES
    (1, 'Dente de leite (até 24 meses)', 0, 24),
    (2, 'Dois dentes (24 a 30 meses)', 24, 30)
ON CONFLICT (id_idade) DO NOTHING;
INSERT INTO kolva_pec.dia (id_dia, numero, descricao) VALUES (1, 101, 'Dia 101')
ON CONFLICT (id_dia) DO NOTHING;

-- Destination markets; HUE and NHU are carcass origins (cleared or not for the EU).
INSERT INTO kolva_pec.destino_abate (id_destino_abate, sigla, descricao, data_abate, ph,
    tempo_maturacao, quantidade_tempo, classificado_abate, imprime_etiqueta, layout_etiqueta,
    modelo_rastreabilidade, exigencia_cronologia, mes_minino_cronologia, mes_maximo_cronologia,
    minimo_ph, maximo_ph, minimo_ph_maturado, maximo_ph_maturado, mercado_interno, tipo_destino) VALUES
    (1, 'MI', 'Mercado interno', 0, 0, 0, NULL, 0, 0, NULL, 'N', 0, NULL, NULL, NULL, NULL, NULL, NULL, 1, 'D'),
    (2, 'UE', 'União Europeia', 1, 1, 1, 24, 1, 1, 3, 'S', 1, 0, 30, 5.40, 5.90, 5.40, 6.00, 0, 'D'),
    (3, 'CHN', 'China', 0, 1, 0, NULL, 1, 1, 3, 'B', 1, 0, 30, 5.40, 6.20, 5.40, 6.20, 0, 'D'),
    (10, 'HUE', 'Propriedade habilitada UE', 0, 0, 0, NULL, 0, 0, NULL, 'N', 0, NULL, NULL, NULL, NULL, NULL, NULL, 0, 'P'),
    (11, 'NHU', 'Propriedade não habilitada', 0, 0, 0, NULL, 0, 0, NULL, 'N', 0, NULL, NULL, NULL, NULL, NULL, NULL, 0, 'P')
ON CONFLICT (id_destino_abate) DO NOTHING;
INSERT INTO kolva_pec.destino_abate_procedencia (id_destino_abate_procedencia, id_destino_abate,
    id_destino_procedencia, permitir, exige_classificacao_chile, classificacoes_permitidas) VALUES
    (1, 2, 10, 1, 0, NULL),
    (2, 2, 11, 0, 0, NULL),
    (3, 1, 10, 1, 0, NULL),
    (4, 1, 11, 1, 0, NULL)
ON CONFLICT (id_destino_abate_procedencia) DO NOTHING;

INSERT INTO kolva_pec.motivo_anomalia (id_motivo_anomalia, descricao) VALUES
    (1, 'Contusão'), (2, 'Abscesso')
ON CONFLICT (id_motivo_anomalia) DO NOTHING;
INSERT INTO kolva_pec.destino_abate_motivo (id_destino_abate_motivo, id_destino_abate, id_motivo_anomalia, desclassifica)
VALUES (1, 2, 2, 1)
ON CONFLICT (id_destino_abate_motivo) DO NOTHING;

-- Yesterday's slaughter lot and four carcasses.
INSERT INTO kolva_pec.lote_abate (id_lote_abate, codigo_empresa, numero_lote, sequencia, data_abate, id_destino_abate)
VALUES (1, 1, 55, 1, CURRENT_DATE - 1, 1)
ON CONFLICT (id_lote_abate) DO UPDATE SET data_abate = EXCLUDED.data_abate;
INSERT INTO kolva_pec.registro_abate (id_registro_abate, codigo_empresa, id_lote_abate,
    id_carcaca_pesagem, id_endereco_almoxarifado, data_abate, sequencia_abate, id_dia, numero_brinco,
    id_especie, id_tipificacao, id_qualidade, id_idade, resultado_classificacao, procedencia_final,
    procedencia_final_b) VALUES
    (1000000000001, 1, 1, 7001, 101, CURRENT_DATE - 1, 1, 1, 'BR0001', 1, 1, 1, 1, 'EX', 10, 10),
    (1000000000002, 1, 1, 7002, 101, CURRENT_DATE - 1, 2, 1, 'BR0002', 1, 3, 1, 1, 'EX', 10, 10),
    (1000000000003, 1, 1, 7003, 101, CURRENT_DATE - 1, 3, 1, 'BR0003', 1, 1, 2, 2, 'NR', 11, 11),
    (1000000000004, 1, 1, 7004, 101, CURRENT_DATE - 1, 4, 1, 'BR0004', 1, 2, 1, 1, 'EX', 10, 10)
ON CONFLICT (id_registro_abate) DO UPDATE SET data_abate = EXCLUDED.data_abate;

-- The carcasses matured 26 hours in cold room 1 (pH measured at the opening).
INSERT INTO kolva_pec.historico_abertura_camara (id_historico_abertura_camara, id_camara,
    data_fechamento_camara, data_abertura_camara, maturacao) VALUES
    (1, 1, (CURRENT_DATE - 1) + time '16:00', CURRENT_DATE + time '06:00', 1)
ON CONFLICT (id_historico_abertura_camara) DO UPDATE
    SET data_fechamento_camara = EXCLUDED.data_fechamento_camara,
        data_abertura_camara = EXCLUDED.data_abertura_camara;
INSERT INTO kolva_pec.historico_abertura_camara_item (id_historico_abertura_camara_item,
    id_historico_abertura_camara, id_registro_abate, valor_ph) VALUES
    (1, 1, 1000000000001, 5.60), (2, 1, 1000000000002, 5.75),
    (3, 1, 1000000000003, 6.30), (4, 1, 1000000000004, 5.55)
ON CONFLICT (id_historico_abertura_camara_item) DO NOTHING;
