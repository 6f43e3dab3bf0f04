-- kolva_rh: employees, with the weighing rights of the module's operators.

-- funcionario: one row per employee; username is the database role the employee logs in as.
CREATE TABLE IF NOT EXISTS kolva_rh.funcionario (
    id_funcionario                 bigint       PRIMARY KEY,
    nome                           varchar(100) NOT NULL,
    username                       varchar(63),
    permite_pesagem_desossa_manual numeric(1)   DEFAULT 0,  -- may select the Manual entry mode
    pesagem_desossa_manual         numeric(1)   DEFAULT 0,
    permitir_pesagem_desossa_aut   numeric(1)   DEFAULT 0,  -- automatic weighing offered
    pesagem_desossa_leitor         numeric(1)   DEFAULT 0,  -- may type weights in reader modes
    permite_impressao_2_via        numeric(1)   DEFAULT 0   -- may authorise second label copies
);
CREATE UNIQUE INDEX IF NOT EXISTS funcionario_username ON kolva_rh.funcionario (username);
