-- Indexes for the production-order board: its order list finds the plan tables of the chosen
-- date (the line's plan tables are found through tabela_pcp_linha_data).
CREATE INDEX IF NOT EXISTS tabela_pcp_data_programacao ON kolva_pcp.tabela_pcp (data_programacao);
