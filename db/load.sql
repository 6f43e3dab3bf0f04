-- Loads the ERP database objects the module needs, in dependency order.
-- Idempotent: loading twice into the same database leaves it as loading once.
\set ON_ERROR_STOP on
SET client_min_messages = warning;
\ir schema/00_schemas.sql
\ir schema/10_kolva_session.sql
