-- The schemas of the ERP database and the roles of the module's users.
CREATE SCHEMA IF NOT EXISTS kolva;
CREATE SCHEMA IF NOT EXISTS kolva_pcp;
CREATE SCHEMA IF NOT EXISTS kolva_pec;
CREATE SCHEMA IF NOT EXISTS kolva_ven;
CREATE SCHEMA IF NOT EXISTS kolva_fis;
CREATE SCHEMA IF NOT EXISTS kolva_mat;
-- kolva_rh: the employee register, read for the operators' weighing rights.
CREATE SCHEMA IF NOT EXISTS kolva_rh;

-- kolva_user: every user of the module; its members may enable it with SET ROLE.
-- kolva_operador: the station operators. kolva_supervisor: supervisors; being a member of
-- kolva_supervisor is the right to release the actions that need a second person's authority.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kolva_user') THEN
        CREATE ROLE kolva_user NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kolva_operador') THEN
        CREATE ROLE kolva_operador NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kolva_supervisor') THEN
        CREATE ROLE kolva_supervisor NOLOGIN;
    END IF;
END
$$;
GRANT kolva_user TO kolva_operador;
GRANT kolva_operador TO kolva_supervisor;
GRANT USAGE ON SCHEMA kolva, kolva_pcp, kolva_pec, kolva_ven, kolva_fis, kolva_mat, kolva_rh
    TO kolva_user;
