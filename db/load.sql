-- Loads the ERP database objects the module needs, in dependency order.
-- Idempotent: loading twice into the same database leaves it as loading once.
\set ON_ERROR_STOP on
SET client_min_messages = warning;
\ir schema/00_schemas.sql
\ir schema/10_kolva_session.sql
\ir schema/20_kolva_fis.sql
\ir schema/30_kolva_pcp.sql
\ir schema/40_kolva_pec.sql
\ir schema/50_kolva_ven.sql
\ir schema/60_kolva_mat.sql
\ir schema/65_kolva_rh.sql
\ir schema/68_views.sql
\ir schema/70_routines_kolva.sql
\ir schema/71_routines_fis.sql
\ir schema/72_routines_ven.sql
\ir schema/73_routines_pcp.sql
\ir schema/74_routines_pec.sql
\ir schema/80_foreign_keys.sql
\ir schema/90_grants.sql
\ir schema/95_indexes_board.sql
