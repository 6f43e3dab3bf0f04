-- Demo plant: the sequences start after the demo's own keys.
SELECT setval('kolva_pcp.sq_lote_entrada', greatest((SELECT max(id_lote_entrada) FROM kolva_pcp.lote_entrada), 1));
SELECT setval('kolva_pcp.sq_pallet', greatest((SELECT max(id_pallet) FROM kolva_pcp.pallet), 1));
SELECT setval('kolva_pcp.sq_historico_bloqueio_lote', greatest((SELECT max(id_historico_bloqueio) FROM kolva_pcp.historico_bloqueio_lote_entrada), 1));
SELECT setval('kolva_pcp.sq_numero_caixa', greatest((SELECT max(numero_caixa)::bigint FROM kolva_pcp.lote_entrada WHERE numero_caixa ~ '^[0-9]{8}$'), 1000));
SELECT setval('kolva_pcp.sq_quarteio', greatest((SELECT max(id_quarteio) FROM kolva_pcp.quarteio), 1));
