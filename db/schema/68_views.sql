-- Views the module reads.

-- v_hist_bloqueio_lote_entrada: the open production blocks of stock lots, with the refusal texts
-- the station shows for a blocked box or for a pallet that holds one.
CREATE OR REPLACE VIEW kolva_pcp.v_hist_bloqueio_lote_entrada AS
    SELECT h.id_historico_bloqueio,
           h.id_lote_entrada,
           h.id_setor_bloqueio,
           s.descricao AS descricao_setor,
           h.id_motivo_bloqueio,
           m.descricao AS descricao_motivo,
           h.data_bloqueio,
           h.usuario_bloqueio,
           'Operação não permitida! Esse produto foi bloqueado pelo Setor: ' || h.id_setor_bloqueio
               || '-' || s.descricao || '! Pelo motivo: ' || h.id_motivo_bloqueio || '-'
               || m.descricao || '! Verifique!' AS mensagem_erro,
           'Operação não permitida! Existem etiquetas bloqueadas pelo Setor: ' || h.id_setor_bloqueio
               || '-' || s.descricao || '! Pelo motivo: ' || h.id_motivo_bloqueio || '-'
               || m.descricao || ' dentro deste Pallet! Verifique!' AS mensagem_erro_pallet
    FROM kolva_pcp.historico_bloqueio_lote_entrada h
    JOIN kolva_pcp.setor_bloqueio s ON s.id_setor_bloqueio = h.id_setor_bloqueio
    JOIN kolva_pcp.motivo_bloqueio m ON m.id_motivo_bloqueio = h.id_motivo_bloqueio
    WHERE h.data_desbloqueio IS NULL;
