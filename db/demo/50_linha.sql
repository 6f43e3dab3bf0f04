-- Demo plant: production parameters, the deboning line, its users, the demo station with its
-- TCP scale (the scale simulator) and label printer, barcode layouts, stop reasons.

INSERT INTO kolva_pcp.parametros (id_parametros, codigo_empresa, producao_por_local,
    controla_producao_terminal, reclas_produtos_entr_desossa, localiza_materia_prima_desossa,
    utiliza_controle_paradas, tempo_ocioso_ctrl_paradas, exige_produto_materia_prima_op,
    utiliza_controle_producao, hora_inicio_dia, limite_peso_minimo, limite_peso_maximo,
    pecas_maxima_gancheira, tipo_mov_quarteio_entrada, tipo_mov_entrada_desossa,
    tipo_mov_saida_desossa, utiliza_quebra_frio_desossa, data_abate_mercado_destino,
    tara_fixa_desossa, tara_carretilha, tara_gancheira)
VALUES (1, 1, 0, 0, 0, 0, 1, 10, 0, 1, time '05:00', 80, 25, 12, 100, 101, 102, 1, 0, 0, 3.300, 0)
ON CONFLICT (id_parametros) DO NOTHING;

INSERT INTO kolva_pcp.procedencia (id_procedencia, descricao) VALUES
    (1, 'Abate próprio'), (2, 'Fornecedor externo')
ON CONFLICT (id_procedencia) DO NOTHING;

INSERT INTO kolva_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao,
                                      origem, operacao, sobra_producao) VALUES
    (1, 1, 100, 'Lote padrão da desossa', 'P', 'D', 0),
    (2, 1, 200, 'Sobras de produção', 'P', 'D', 1)
ON CONFLICT (id_parametro_lote) DO NOTHING;
INSERT INTO kolva_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES
    (1, 'operador_demo'), (1, 'supervisor_demo'), (2, 'operador_demo'), (2, 'supervisor_demo')
ON CONFLICT DO NOTHING;
INSERT INTO kolva_pcp.parametro_lote_especie (id_parametro_lote, id_especie_gado) VALUES
    (1, 1), (1, 2), (2, 1)
ON CONFLICT DO NOTHING;
INSERT INTO kolva_pcp.familia_lote (id_familia, id_parametro_lote) VALUES
    (1, 1), (2, 1), (3, 1), (1, 2)
ON CONFLICT DO NOTHING;

INSERT INTO kolva_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo,
    ativa, codigo_almoxarifado_producao, id_endereco_almoxarifado, forma_entrada_padrao,
    codigo_fabrica, utiliza_retorno_materia_prima, tp_mov_entrada_retorno_des,
    possui_etapas_producao, localiza_op_said_prod_codbarra, id_layout_etq_entrada_desossa,
    gera_materia_prima_produto, exibir_qntd_prog_ent_prod, permitir_subst_mp_ent_prod,
    bloqueia_materia_prima_vencida, ativar_validacao_procedencia)
VALUES (1, 1, 'Desossa Bovinos', 'D', 1, 10, 101, 'B', 7, 1, 103, 0, 1, 2, 1, 1, 0, 1, 0)
ON CONFLICT (id_linha_producao) DO NOTHING;

INSERT INTO kolva_pcp.usuario_linha_producao (usuario, id_linha_producao) VALUES
    ('operador_demo', 1), ('supervisor_demo', 1)
ON CONFLICT DO NOTHING;

-- The scale model read by the generic routine, and the demo station "ESTACAO-DEMO".
-- Its TCP scale (the scale simulator on 127.0.0.1:9101, generic format) sends frames of the
-- stability character ("E" stable, "O" oscillating), the weight with 3 decimals right-aligned in
-- 7 characters, CR and LF: "E 12.345\r\n" is a stable 12.345 kg. The generic reading takes
-- the 7 characters from position 2, drops the decimal point and divides by 10^3.
INSERT INTO kolva_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso,
                               posicao_inicio_seq_pesagem, tamanho_seq_pesagem)
VALUES (1, 'SIMULADOR TCP', 'G', 0, 0, 0)
ON CONFLICT (id_balanca) DO NOTHING;

INSERT INTO kolva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, nome_alias,
    balanca, caracter_estab, caracter_zerada, numero_decimais, posicoes_estab, posicoes_peso,
    tamanho_string, inicio_string, fim_string, utiliza_estabilizacao_balanca,
    utiliza_estabilizacao_balancao, quantidade_verificacao_peso, sleep, tipo_leitor,
    terminal_sem_porta_serial, utiliza_rfid, usa_spool_impressao_etiqueta, porta_impressora_1,
    resolucao_impressora_zebra)
VALUES (1, 1, 'ESTACAO-DEMO', 'Estação de Demonstração', 'SIMULADOR TCP', 'E', 'O', 3, 1, 2, 7,
        0, 10, 1, 1, 0, 0, 'L', 0, 0, 0, 'var/labels/printer.out', '1')
ON CONFLICT (id_parametro_balanca) DO NOTHING;

INSERT INTO kolva_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca,
    id_balanca, padrao, descricao_balanca, comunicacao, ip, ip_porta, detectar_porta_serial,
    comando_leitura_balanca, protocolo_captura_peso, tamanho_buffer, caracter_estab,
    caracter_zerada, numero_decimais, posicoes_estab, posicoes_peso, tamanho_string,
    inicio_string, fim_string, utiliza_estabilizacao_balanca, quantidade_verificacao_peso, sleep)
VALUES (1, 1, 1, 1, 'Balança TCP (simulador)', 'I', '127.0.0.1', 9101, 0, NULL, 0, 0, 'E', 'O',
        3, 1, 2, 7, 0, 10, 1, 0, 0)
ON CONFLICT (id_parametro_balanca_item) DO NOTHING;

-- Barcode layouts by code length: plain 8-digit box numbers; box number + factory code (11);
-- 16-character serials and traceability labels; 20-character codes "7891" + box number +
-- production date (DDMMYYYY).
INSERT INTO kolva_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave, descricao) VALUES
    (1, 8, 'Número da caixa'),
    (2, 11, 'Número da caixa e código da fábrica'),
    (3, 16, 'Serial de 16 posições'),
    (4, 20, 'Código de barras da caixa (20 posições)')
ON CONFLICT (id_parametro_codigo_barras) DO NOTHING;
INSERT INTO kolva_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras,
    id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos) VALUES
    (1, 1, 'NUMERO_CAIXA', 1, 8),
    (2, 2, 'NUMERO_CAIXA', 1, 8),
    (3, 2, 'CODIGO_FABRICA', 9, 3),
    (4, 3, 'NUMERO_CAIXA', 1, 16),
    (5, 4, 'NUMERO_CAIXA', 5, 8)
ON CONFLICT (id_item_parametro_codigo_barras) DO NOTHING;

INSERT INTO kolva_pcp.categoria_parada (id_categoria_parada, descricao) VALUES
    (1, 'Manutenção'), (2, 'Matéria-prima'), (3, 'Pessoal'), (4, 'Limpeza')
ON CONFLICT (id_categoria_parada) DO NOTHING;
INSERT INTO kolva_pcp.categoria_parada_motivo (id_categoria_parada_motivo, id_categoria_parada, descricao) VALUES
    (11, 1, 'Quebra de equipamento'),
    (12, 1, 'Ajuste da balança'),
    (21, 2, 'Falta de matéria-prima'),
    (22, 2, 'Aguardando liberação da câmara'),
    (31, 3, 'Intervalo'),
    (32, 3, 'Ginástica laboral'),
    (41, 4, 'Higienização da linha')
ON CONFLICT (id_categoria_parada_motivo) DO NOTHING;

INSERT INTO kolva_pcp.motivo_segunda_via (id_motivo_segunda_via, descricao) VALUES
    (1, 'Etiqueta danificada'), (2, 'Etiqueta ilegível'), (3, 'Etiqueta extraviada')
ON CONFLICT (id_motivo_segunda_via) DO NOTHING;

INSERT INTO kolva_pcp.setor_bloqueio (id_setor_bloqueio, descricao) VALUES (1, 'Garantia da Qualidade')
ON CONFLICT (id_setor_bloqueio) DO NOTHING;
INSERT INTO kolva_pcp.motivo_bloqueio (id_motivo_bloqueio, descricao) VALUES (1, 'Análise microbiológica')
ON CONFLICT (id_motivo_bloqueio) DO NOTHING;
