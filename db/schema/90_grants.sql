-- Rights of the module's users on the ERP's objects, granted by object and column as a plant's
-- administrator would: every user reads; an operator adds weighings, stock movements and log
-- rows and changes only the columns the station's work changes; rights, parameters, layouts and
-- the release log are never changed by them; sequences are only drawn from. docs/database.md
-- (Users and rights) lists every grant with the reason for it.

-- From nothing: a load over an existing database also takes back wider rights given before,
-- table, column and sequence rights alike.
REVOKE ALL ON ALL TABLES IN SCHEMA kolva, kolva_pcp, kolva_pec, kolva_ven, kolva_fis, kolva_mat,
    kolva_rh FROM kolva_user, kolva_operador, kolva_supervisor;
REVOKE ALL ON ALL SEQUENCES IN SCHEMA kolva, kolva_pcp, kolva_pec, kolva_ven, kolva_fis, kolva_mat,
    kolva_rh FROM kolva_user, kolva_operador, kolva_supervisor;
DO $$
DECLARE
    c record;
BEGIN
    FOR c IN SELECT n.nspname, cl.relname, a.attname
               FROM pg_attribute a
               JOIN pg_class cl ON cl.oid = a.attrelid
               JOIN pg_namespace n ON n.oid = cl.relnamespace
              WHERE n.nspname LIKE 'kolva%' AND a.attnum > 0 AND a.attacl IS NOT NULL LOOP
        EXECUTE format('REVOKE ALL (%I) ON %I.%I FROM kolva_user, kolva_operador, kolva_supervisor',
                       c.attname, c.nspname, c.relname);
    END LOOP;
END
$$;

-- kolva_user: every user of the module reads the ERP's tables and calls its routines.
GRANT SELECT
    ON ALL TABLES IN SCHEMA kolva, kolva_pcp, kolva_pec, kolva_ven, kolva_fis, kolva_mat, kolva_rh
    TO kolva_user;
GRANT EXECUTE
    ON ALL ROUTINES IN SCHEMA kolva, kolva_pcp, kolva_pec, kolva_ven, kolva_fis, kolva_mat, kolva_rh
    TO kolva_user;
-- Session-private rows: through their views only, each session its own.
REVOKE ALL ON kolva.kolva_session_dados, kolva.clausula_in_dados,
              kolva_fis.inconsistencia_contabilizacao_dados FROM kolva_user;
GRANT SELECT, INSERT, UPDATE, DELETE
    ON kolva.kolva_session, kolva.clausula_in, kolva_fis.inconsistencia_contabilizacao
    TO kolva_user;
-- The replication queue is written by its trigger and read by the replication job only.
REVOKE ALL ON kolva.log_replicacao FROM kolva_user;

-- kolva_operador: the station's work.
-- A weighing, its stock movements and its cover record are added; the release log is added to.
GRANT INSERT ON kolva_pec.pesagem_desossa, kolva_pec.pesagem_desossa_capote,
                kolva_pec.pesagem_desossa_log, kolva_ven.conta_corrente_produto
    TO kolva_operador;
-- The weighing that a consumed lot leaves stock with.
GRANT UPDATE (sq_conta_corrente_saida) ON kolva_pec.pesagem_desossa TO kolva_operador;
-- Reversals (F10, the label dialog): a weighing's movement links are cleared, its stock movements
-- and the weighing itself deleted (each deletion leaves its row in the log).
GRANT UPDATE (sq_conta_corrente_entrada) ON kolva_pec.pesagem_desossa TO kolva_operador;
GRANT DELETE ON kolva_pec.pesagem_desossa, kolva_ven.conta_corrente_produto TO kolva_operador;
-- The reversal of an automatic quartering: its row stamped as reversed (the routine that frees
-- the carcass piece and removes the quartering's box runs with its owner's rights, below).
GRANT UPDATE (data_estorno, usuario_estorno) ON kolva_pcp.quarteio TO kolva_operador;
-- The order's situation (the confirmation marks it; its lock needs an updatable column).
GRANT UPDATE (situacao) ON kolva_pcp.ordem_producao TO kolva_operador;
-- Stock lots: the boxes of automatic quartering are added; a lot is consumed, its hook-rack
-- tare recorded, and a quartered box completed from its carcass.
GRANT INSERT ON kolva_pcp.lote_entrada TO kolva_operador;
GRANT UPDATE (cancelado, data_cancelamento, usuario_cancelamento, tara_total, data_abate,
              procedencia, origem_entrada_estoque, id_pallet, data_montagem_pallet)
    ON kolva_pcp.lote_entrada TO kolva_operador;
-- A pallet dismantled when one of its boxes is read at a station whose lot parameters say so:
-- its boxes leave it (above), and the emptied pallet is closed (its row lock needs the right).
GRANT UPDATE (data_desmontagem, usuario_desmontagem) ON kolva_pcp.pallet TO kolva_operador;
-- Automatic quartering: the quartering row, and the carcass piece marked as taken.
GRANT INSERT ON kolva_pcp.quarteio TO kolva_operador;
GRANT UPDATE (id_registro_abate, banda, sequencial_produto) ON kolva_pcp.quarteio
    TO kolva_operador;
GRANT UPDATE (a1, a2, a3, b1, b2, b3) ON kolva_pec.registro_abate TO kolva_operador;
-- RFID tags: registered, and freed of their links.
GRANT INSERT ON kolva_pcp.tag_rfid TO kolva_operador;
GRANT UPDATE (id_registro_abate, banda, id_carcaca_pesagem, id_lote_entrada) ON kolva_pcp.tag_rfid
    TO kolva_operador;
-- The end of a plan table's production entry (the board's "Finalizar"): its activation history.
GRANT INSERT ON kolva_pcp.historico_horas_tabela_pcp TO kolva_operador;
GRANT UPDATE (data_fim) ON kolva_pcp.historico_horas_tabela_pcp TO kolva_operador;
-- Production stops: a station's stop is recorded, taken over by the operator who finds it open
-- at the next start, and closed with its motive.
GRANT INSERT ON kolva_pcp.controle_parada_producao TO kolva_operador;
GRANT UPDATE (operador, data_hora_final, id_categoria_parada_motivo)
    ON kolva_pcp.controle_parada_producao TO kolva_operador;
-- The printer graphics upload: a history row per file sent to the label printer.
GRANT INSERT ON kolva_pcp.arquivos_grf_impressao TO kolva_operador;
-- Weighing a grouped lot: the lots taken are replaced by a lot of the weighed weight and one of
-- the rest. "OP" groups: the stock lots go with their links to weighings, new lots are linked.
-- "RP" groups: the reception items go (their unused lots and second copies with them), new items
-- come in (their lots made by the database), an export order's lot allocation goes and its
-- order item is brought up to date.
GRANT DELETE ON kolva_pcp.lote_entrada, kolva_pcp.segunda_via TO kolva_operador;
GRANT INSERT, DELETE ON kolva_pec.pesagem_desossa_saida_auto, kolva_ven.item_recepcao_produto
    TO kolva_operador;
GRANT DELETE ON kolva_ven.item_pedido_lote TO kolva_operador;
GRANT UPDATE (quantidade_atendida, peso_atendido, data_atualizacao) ON kolva_ven.item_pedido
    TO kolva_operador;
GRANT USAGE ON SEQUENCE kolva_pec.sq_pesagem_desossa_saida_auto, kolva_ven.sq_item_recepcao_produto
    TO kolva_operador;
-- Second copies of a box label: the box marked as a copy (unmarked again when the copy did not
-- print), and the copy recorded with its reason and station.
GRANT UPDATE (segunda_via) ON kolva_pcp.lote_entrada TO kolva_operador;
GRANT INSERT ON kolva_pcp.segunda_via TO kolva_operador;
GRANT USAGE ON SEQUENCE kolva_pcp.sq_segunda_via TO kolva_operador;
-- Raw-material returns: a return row and the lot it creates are added (the lot with the rights
-- above); a return's reversal deletes its row and its lot (the lot's deletion is granted above).
GRANT INSERT, DELETE ON kolva_pec.entrada_desossa_retorno TO kolva_operador;
GRANT USAGE ON SEQUENCE kolva_pec.sq_entrada_desossa_retorno TO kolva_operador;
-- Sequences are drawn from (nextval), never set.
GRANT USAGE ON SEQUENCE kolva_pec.sq_pesagem_desossa, kolva_pec.sq_pesagem_desossa_log,
                        kolva_pec.sq_pesagem_desossa_capote, kolva_pcp.sq_lote_entrada,
                        kolva_pcp.sq_numero_caixa, kolva_pcp.sq_quarteio, kolva_pcp.sq_tag_rfid,
                        kolva_pcp.sq_historico_horas_tabela_pcp,
                        kolva_pcp.sq_controle_parada_producao,
                        kolva_pcp.sq_arquivos_grf_impressao,
                        kolva_ven.sq_conta_corrente_produto, kolva_fis.sq_inconsistencia_pendente
    TO kolva_operador;
-- Routines that change one column of a table the operators only read run with their owner's
-- rights, and only for the module's operators.
REVOKE EXECUTE ON PROCEDURE kolva_ven.pkg_layout_exp__setar_data_utilizacao(numeric),
    kolva_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(numeric, text),
    kolva_pcp.pkg_quarteio__estornar_quarteio_automatico(numeric, text)
    FROM PUBLIC, kolva_user;
GRANT EXECUTE ON PROCEDURE kolva_ven.pkg_layout_exp__setar_data_utilizacao(numeric),
    kolva_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(numeric, text),
    kolva_pcp.pkg_quarteio__estornar_quarteio_automatico(numeric, text)
    TO kolva_operador;

-- kolva_supervisor: releasing needs no right of its own. The supervisor's login opens a session
-- and asks kolva.usuario_supervisor, which anyone may ask; being a member of kolva_supervisor is
-- the right itself, and memberships are granted by administrators only.
