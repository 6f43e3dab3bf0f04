-- Rights of the module's users (members of kolva_user) on the ERP's objects.

GRANT SELECT, INSERT, UPDATE, DELETE
    ON ALL TABLES IN SCHEMA kolva, kolva_pcp, kolva_pec, kolva_ven, kolva_fis, kolva_mat, kolva_rh
    TO kolva_user;
GRANT USAGE, SELECT, UPDATE
    ON ALL SEQUENCES IN SCHEMA kolva, kolva_pcp, kolva_pec, kolva_ven, kolva_fis, kolva_mat, kolva_rh
    TO kolva_user;
GRANT EXECUTE
    ON ALL ROUTINES IN SCHEMA kolva, kolva_pcp, kolva_pec, kolva_ven, kolva_fis, kolva_mat, kolva_rh
    TO kolva_user;

-- Session-private rows are reached only through their views; reference tables are read-only.
REVOKE ALL ON kolva.kolva_session_dados, kolva.clausula_in_dados,
              kolva_fis.inconsistencia_contabilizacao_dados FROM kolva_user;
REVOKE INSERT, UPDATE, DELETE ON kolva.config_kolva, kolva.erro_mensagem, kolva.erro_restricao,
                                 kolva.usuario_empresa, kolva_fis.empresa FROM kolva_user;
-- The replication queue is written by triggers and read by the replication job only.
REVOKE UPDATE, DELETE ON kolva.log_replicacao FROM kolva_user;
