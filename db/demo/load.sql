-- Loads the demo plant on top of the ERP database (db/load.sql). Loading it again moves the
-- demo's dates to today and leaves everything else as it is.
\set ON_ERROR_STOP on
SET client_min_messages = warning;
\ir 05_logins.sql
\ir 10_empresa.sql
\ir 20_layouts.sql
\ir 30_produtos.sql
\ir 40_abate.sql
\ir 50_linha.sql
\ir 60_ordens.sql
\ir 70_estoque.sql
\ir 90_sequencias.sql
