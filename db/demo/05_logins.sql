-- Demo plant: its two logins, created without a password (./run sets and prints them).
-- Roles belong to the whole server, not to one database, and several databases on one server may
-- load the demo at the same moment: a login or membership that another session creates first
-- counts as already there, so loading never fails on it.
DO $$
DECLARE
    demo record;
BEGIN
    FOR demo IN SELECT * FROM (VALUES ('operador_demo', 'kolva_operador'),
                                      ('supervisor_demo', 'kolva_supervisor')) AS l(login, papel)
    LOOP
        BEGIN
            EXECUTE format('CREATE ROLE %I LOGIN', demo.login);
        EXCEPTION WHEN duplicate_object OR unique_violation THEN
            NULL;
        END;
        -- A membership that is already there is only a notice.
        BEGIN
            EXECUTE format('GRANT %I TO %I', demo.papel, demo.login);
        EXCEPTION WHEN unique_violation THEN
            NULL;
        END;
    END LOOP;
END
$$;
