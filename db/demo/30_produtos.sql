-- Demo plant: materials, products (average gross weights, tares, packaging), yield families.

INSERT INTO kolva_ven.linha (sequencial_linha, descricao, origem) VALUES
    (1, 'Bovinos em câmara', 'C'),
    (2, 'Bovinos em tendal', 'T')
ON CONFLICT (sequencial_linha) DO NOTHING;

INSERT INTO kolva_ven.embalagem (id_embalagem, descricao, peso) VALUES
    (1, 'Caixa de papelão 20 kg', 0.800),
    (2, 'Saco plástico', 0.050)
ON CONFLICT (id_embalagem) DO NOTHING;

INSERT INTO kolva_mat.material (codigo_material, descricao, codigo_almoxarifado, id_layout_exp) VALUES
    (5001, 'Traseiro bovino', 11, 1),
    (5002, 'Dianteiro bovino', 11, 1),
    (5003, 'Ponta de agulha bovina', 11, 1),
    (5004, 'Contrafilé bovino', 11, 1),
    (5005, 'Capa de contrafilé', 11, 1),
    (5006, 'Meia carcaça bovina', 11, 1)
ON CONFLICT (codigo_material) DO NOTHING;

INSERT INTO kolva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material,
    sequencial_linha, codigo_unidade_medida, forma_movimentacao, peso_bruto, dias_validade,
    tara_carretilha, tara_gancheira, tara_balancim, id_embalagem, embalagem_individual,
    embalagem_coletiva, tipo_classificacao, imprimir_etiqueta_producao) VALUES
    (1001, 1001, 'Traseiro Bovino', 5001, 1, 'KG', 'C', 60.000, 30, 3.300, 0, 0, NULL, 0, 0, 'CSO', 1),
    (1002, 1002, 'Dianteiro Bovino', 5002, 1, 'KG', 'C', 50.000, 30, 3.300, 0, 0, NULL, 0, 0, 'CSO', 1),
    (1003, 1003, 'Ponta de Agulha Bovina', 5003, 1, 'KG', 'C', 20.000, 60, 0, 0, 0, 1, 0.050, 0.200, 'CSO', 1),
    (1004, 1004, 'Contrafilé Bovino', 5004, 1, 'KG', 'C', 8.000, 60, 0, 0, 0, 1, 0.050, 0.200, 'CSO', 1),
    (1005, 1005, 'Capa de Contrafilé', 5005, 1, 'KG', 'C', 1.500, 60, 0, 0, 0, 2, 0, 0, 'CSO', 1),
    (1006, 1006, 'Meia Carcaça Bovina (tendal)', 5006, 2, 'KG', 'C', 120.000, 10, 3.300, 1.200, 0, NULL, 0, 0, 'CSO', 1),
    (1007, 1007, 'Traseiro Bovino (tendal)', 5001, 2, 'KG', 'C', 60.000, 30, 3.300, 0, 0, NULL, 0, 0, 'CSO', 1)
ON CONFLICT (sequencial_produto) DO NOTHING;
-- The loin yields its cover: 12 % of its weight.
UPDATE kolva_ven.produto SET sequencial_produto_capote = 1005, percentual_capote = 12
WHERE sequencial_produto = 1004 AND sequencial_produto_capote IS NULL;

INSERT INTO kolva_pcp.familia (id_familia, descricao, referencia_rastreabilidade) VALUES
    (1, 'Traseiro', 1),
    (2, 'Ponta de agulha', 2),
    (3, 'Dianteiro', 3)
ON CONFLICT (id_familia) DO NOTHING;
INSERT INTO kolva_pcp.familia_materia_prima (id_familia, codigo_material) VALUES
    (1, 5001), (1, 5004), (1, 5005), (2, 5003), (3, 5002)
ON CONFLICT DO NOTHING;

-- The half carcass of the hanging rail quarters automatically when it is weighed.
INSERT INTO kolva_pcp.regra_quarteio_automatico (id_regra_quarteio_automatico, sequencial_produto, ativo)
VALUES (1, 1006, 1)
ON CONFLICT (id_regra_quarteio_automatico) DO NOTHING;

INSERT INTO kolva_pcp.recipiente_industrial (id_recipiente_industrial, codigo, descricao, peso) VALUES
    (1, 1, 'Carrinho inox 200 L', 12.500),
    (2, 2, 'Caixa plástica vazada', 1.800)
ON CONFLICT (id_recipiente_industrial) DO NOTHING;
