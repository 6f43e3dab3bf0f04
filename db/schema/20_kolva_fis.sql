-- kolva_fis: companies (10_kolva_session.sql) and the accounting inconsistencies that the
-- online accounting check reports; each database session sees only its own.

CREATE TABLE IF NOT EXISTS kolva_fis.inconsistencia_contabilizacao_dados (
    id_sessao      text          NOT NULL DEFAULT kolva.id_sessao(),
    codigo_empresa numeric(5),
    data           date,
    chave          varchar(60),
    especie        varchar(10),
    documento      varchar(60),
    descricao_erro varchar(4000)
);
CREATE INDEX IF NOT EXISTS inconsistencia_contabilizacao_sessao
    ON kolva_fis.inconsistencia_contabilizacao_dados (id_sessao);

CREATE OR REPLACE VIEW kolva_fis.inconsistencia_contabilizacao AS
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM kolva_fis.inconsistencia_contabilizacao_dados
    WHERE id_sessao = kolva.id_sessao()
    WITH CASCADED CHECK OPTION;

DROP TRIGGER IF EXISTS inconsistencia_contabilizacao_sessao ON kolva_fis.inconsistencia_contabilizacao_dados;
CREATE TRIGGER inconsistencia_contabilizacao_sessao
    BEFORE INSERT OR UPDATE ON kolva_fis.inconsistencia_contabilizacao_dados
    FOR EACH ROW EXECUTE FUNCTION kolva.forca_id_sessao();
