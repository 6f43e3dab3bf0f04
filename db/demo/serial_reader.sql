-- The demo station reads labels with a serial reader on the port :'porta' (./run's reader
-- simulator, var/reader): each code ends with CR. Run with psql -v porta=<path>.
UPDATE kolva_pcp.parametro_balanca
   SET tipo_leitor = 'S', porta_leitor = :'porta', string_inicio_leitor = NULL,
       string_fim_leitor = chr(13), bits_segundos_leitor = 9600, bits_dados_leitor = 8,
       bits_parada_leitor = 1, paridade_leitor = 'Nenhum', controle_fluxo_leitor = 'Nenhum'
 WHERE estacao = 'ESTACAO-DEMO';
