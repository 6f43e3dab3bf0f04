-- Demo plant: the company, its users and rights, configuration, warehouses and movement types.

INSERT INTO kolva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, sif)
VALUES (1, 'Frigorífico Demonstração Ltda', 'Frigorífico Demo', '1234')
ON CONFLICT (codigo_empresa) DO NOTHING;

-- One configuration row: stock control version 1, yield families (the operator picks a lot of
-- the order's family, which opens the weighing), quartering labels printed, slaughter generates
-- stock.
INSERT INTO kolva.config_kolva (versao_controle_estoque, utiliza_rendimento, imprimir_etq_quarteio,
                                gerar_estoque_abate, arquivo_balanca_desossa)
SELECT 1, 1, 1, 'X', NULL
WHERE NOT EXISTS (SELECT 1 FROM kolva.config_kolva);
-- A demo database made before yield was switched on gets it too: without it F1 never opens.
UPDATE kolva.config_kolva SET utiliza_rendimento = 1 WHERE utiliza_rendimento IS DISTINCT FROM 1;

-- Every module user sees the demo company.
INSERT INTO kolva.usuario_empresa (usuario, codigo_empresa) VALUES ('kolva_user', 1)
ON CONFLICT DO NOTHING;

INSERT INTO kolva_rh.funcionario (id_funcionario, nome, username, permite_pesagem_desossa_manual,
                                  pesagem_desossa_manual, permitir_pesagem_desossa_aut,
                                  pesagem_desossa_leitor, permite_impressao_2_via)
VALUES (1, 'Operador de Demonstração', 'operador_demo', 1, 1, 1, 1, 0),
       (2, 'Supervisor de Demonstração', 'supervisor_demo', 1, 1, 1, 1, 1)
ON CONFLICT (id_funcionario) DO NOTHING;

INSERT INTO kolva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, devolucao) VALUES
    (10, 1, 'Produção Desossa', 0),
    (11, 1, 'Câmara de Estocagem', 0),
    (90, 1, 'Devolução', 1)
ON CONFLICT (codigo_almoxarifado) DO NOTHING;

INSERT INTO kolva_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, descricao) VALUES
    (101, 10, 'Desossa - Mesa 01'),
    (102, 10, 'Desossa - Mesa 02'),
    (111, 11, 'Câmara 1 - Rua A')
ON CONFLICT (id_endereco_almoxarifado) DO NOTHING;

INSERT INTO kolva_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao, especie_relacionada,
                                         operacao, contabiliza, conta_contabil) VALUES
    (100, 'Entrada de quarteio', 'QUA', 'E', 0, NULL),
    (101, 'Entrada na produção da desossa', 'DES', 'E', 0, NULL),
    (102, 'Consumo de matéria-prima na desossa', 'CDS', 'S', 0, NULL),
    (103, 'Retorno de matéria-prima da desossa', 'RET', 'E', 0, NULL),
    (104, 'Recepção de produtos', 'REC', 'E', 1, '1.1.04.001')
ON CONFLICT (codigo_tipo_movimentacao) DO NOTHING;

INSERT INTO kolva_mat.camara (id_camara, codigo_empresa, numero, descricao) VALUES
    (1, 1, 1, 'Câmara de maturação 1')
ON CONFLICT (id_camara) DO NOTHING;

INSERT INTO kolva_pec.parametros (codigo_empresa, habilitado_ue) VALUES (1, 0)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kolva_ven.parametros (codigo_empresa, almoxarifado_devolucao) VALUES (1, 90)
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO kolva_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa, codigo_fabrica)
VALUES (1, '00000000', 0, 7)
ON CONFLICT (codigo_empresa) DO NOTHING;
