// The ERP database stand-in offers every table, column, sequence and routine the module's
// statements name, in the shapes its callers rely on, and loads again without change.
#include "db/DatabaseError.h"
#include "db/Query.h"
#include "support/DatabaseFixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

// Tables and views with the columns the module's statements and screens name.
struct NamedTable
{
    // Schema and name joined by a dot, compared as plain text with the server's catalog. It has to
    // be written in lower case, because PostgreSQL folds unquoted identifiers to lower case when
    // it creates them.
    const char *table;
    // Column names separated by spaces. Long lists are split over adjacent literals that the
    // compiler joins without adding anything, so each piece except the last must end in a space.
    // Without it, "numero" followed by "data" would become the single name "numerodata" and the
    // test would report a column that nobody uses.
    const char *columns;
};

// The check goes one way: a column listed here must exist, while further columns in the database
// are no failure. An entry may therefore be much shorter than its table. When a statement starts
// to use another column, add it here, or its absence from the schema will go unnoticed by this
// test. Types are not compared, and the order of entries and of names within them does not matter.
// Views are listed beside tables, since both are looked up in the same way.
const NamedTable kTables[] = {
    {"kolva.clausula_in", "chave numero data caracter"},
    {"kolva.config_kolva",
     "versao_controle_estoque utiliza_rendimento imprimir_etq_quarteio gerar_estoque_abate "
     "arquivo_balanca_desossa"},
    {"kolva.kolva_session", "name c_value n_value"},
    {"kolva_fis.empresa", "codigo_empresa razao_social logotipo sif"},
    {"kolva_fis.inconsistencia_contabilizacao",
     "codigo_empresa data chave especie documento descricao_erro"},
    {"kolva_mat.almoxarifado", "codigo_almoxarifado codigo_empresa descricao devolucao"},
    {"kolva_mat.camara", "id_camara codigo_empresa numero descricao"},
    {"kolva_mat.endereco_almoxarifado",
     "id_endereco_almoxarifado codigo_almoxarifado descricao ativo"},
    {"kolva_mat.material", "codigo_material descricao codigo_almoxarifado id_layout_exp"},
    {"kolva_mat.tipo_movimentacao",
     "codigo_tipo_movimentacao descricao especie_relacionada operacao"},
    {"kolva_pcp.arquivos_grf", "id_arquivos_grf id_pacote_grf nome_arquivo arquivo"},
    {"kolva_pcp.arquivos_grf_impressao",
     "id_arquivos_grf_impressao id_arquivos_grf descricao_pacote nome_arquivo "
     "data_impressao usuario_impressao estacao_trabalho porta_impressao"},
    {"kolva_pcp.balanca",
     "id_balanca nome_modelo_balanca rotina forma_envio_peso posicao_inicio_seq_pesagem "
     "tamanho_seq_pesagem"},
    {"kolva_pcp.categoria_parada", "id_categoria_parada descricao"},
    {"kolva_pcp.categoria_parada_motivo",
     "id_categoria_parada_motivo id_categoria_parada descricao"},
    {"kolva_pcp.controle_parada_producao",
     "id_controle_parada_producao id_linha_producao id_tabela_pcp estacao_trabalho "
     "data_hora_inicio operador origem_parada data_hora_final id_categoria_parada_motivo"},
    {"kolva_pcp.familia", "id_familia descricao referencia_rastreabilidade"},
    {"kolva_pcp.familia_lote", "id_familia id_parametro_lote"},
    {"kolva_pcp.familia_materia_prima", "id_familia codigo_material"},
    {"kolva_pcp.ficha_tecnica", "sequencial_produto"},
    {"kolva_pcp.ficha_tecnica_item", "codigo_material quantidade alteracao_producao"},
    {"kolva_pcp.ficha_tecnica_item_sub", "codigo_material"},
    {"kolva_pcp.gancheira",
     "id_gancheira codigo_empresa sequencial_produto data_criacao usuario_criacao "
     "id_idioma data_desmontagem usuario_desmontagem"},
    {"kolva_pcp.historico_horas_tabela_pcp", "id_tabela_pcp situacao data_fim usuario"},
    {"kolva_pcp.item_parametro_codigo_barras",
     "id_parametro_codigo_barras coluna_relacionada posicao qtd_digitos"},
    {"kolva_pcp.item_tabela_pcp",
     "id_item_tabela_pcp id_tabela_pcp sequencial_produto quantidade id_ordem_venda "
     "id_idioma"},
    {"kolva_pcp.linha_producao",
     "id_linha_producao codigo_empresa descricao tipo_processo ativa "
     "codigo_almoxarifado_producao id_endereco_almoxarifado forma_entrada_padrao "
     "codigo_fabrica utiliza_retorno_materia_prima tp_mov_entrada_retorno_des "
     "possui_etapas_producao localiza_op_said_prod_codbarra id_layout_etq_entrada_desossa "
     "gera_materia_prima_produto exibir_qntd_prog_ent_prod permitir_subst_mp_ent_prod "
     "bloqueia_materia_prima_vencida ativar_validacao_procedencia"},
    {"kolva_pcp.linha_producao_processo",
     "id_linha_producao_processo id_linha_producao id_processo sequencia pesagem_entrada "
     "pesagem_saida agrupar imprimir_etiqueta"},
    {"kolva_pcp.local_producao", "id_local_producao id_parametros descricao"},
    {"kolva_pcp.local_producao_usuario", "id_parametros usuario id_local_producao"},
    {"kolva_pcp.lote_entrada",
     "id_lote_entrada numero_caixa data_producao sequencial_produto peso tipo_movimento "
     "especie_movimento id_item_pedido_lote data_validade tipo_embalagem tara_total "
     "exclui_estoque estorno segunda_via reprocessamento reimpressao producao liberado "
     "codigo_almoxarifado id_endereco_almoxarifado id_parametro_lote numero_lote "
     "tara_embalagem tara_caixa id_tabela_pcp id_pallet id_item_recepcao_produto "
     "data_etiqueta id_idioma id_item_tabela_pcp data_impressa data_montagem_pallet "
     "id_camara id_lote_anterior cancelado data_abate data_congelamento sexo codigo_sif "
     "tipo_documento numero_documento id_local_producao id_linha_producao "
     "data_cancelamento usuario_cancelamento quarteio id_requisicao_produto_item expedido "
     "usuario_conferencia_pallet data_conferencia_pallet id_motivo_estorno id_ordem_venda "
     "id_item_lote_devolucao corte_menor desossa item_pedido_lote_armazenagem expedicao "
     "quarteio_sem_corte_menor origem id_gancheira liberado_saida origem_entrada_estoque "
     "origem_saida_estoque peso_expedido quantidade quantidade_gancheira "
     "id_pallet_expedicao nome_terminal data_movimentacao_saida peso_padrao_real "
     "usuario_criacao bloqueado id_rastreio_origem procedencia"},
    {"kolva_pcp.motivo_segunda_via", "id_motivo_segunda_via descricao"},
    {"kolva_pcp.ordem_producao",
     "id_ordem_producao id_procedencia codigo_empresa data data_abate quantidade situacao "
     "placa codigo_unidade_medida observacao id_tabela_pcp id_lote_abate "
     "sequencial_produto id_parametro_lote id_processo numero_certificado "
     "id_recepcao_produto ignora_leitura_etiqueta id_recepcao_item_rastreado sobra sif"},
    {"kolva_pcp.ordem_producao_lote", "id_ordem_producao id_lote_abate"},
    {"kolva_pcp.ordem_producao_procedencia", "id_ordem_producao id_destino_abate"},
    {"kolva_pcp.ordem_producao_terminal", "id_ordem_producao id_parametro_balanca"},
    {"kolva_pcp.pacote_grf", "id_pacote_grf descricao"},
    {"kolva_pcp.pallet",
     "id_pallet codigo_empresa desmontar_automatico data_desmontagem usuario_desmontagem"},
    {"kolva_pcp.parametro_balanca",
     "id_parametro_balanca codigo_empresa estacao nome_alias balanca armazena_buffer "
     "bits_dados bits_parada bits_segundos caracter_estab caracter_zerada "
     "casas_decimais_arredonda_peso controle_fluxo fim_string inicio_string intervalo_peso "
     "mascara_string_peso numero_decimais paridade porta posicoes_estab posicoes_peso "
     "quantidade_verificacao_peso sleep tamanho_string utiliza_estabilizacao_balanca "
     "variacao_verificacao_peso utiliza_estabilizacao_balancao porta_leitor tipo_leitor "
     "string_inicio_leitor string_fim_leitor bits_segundos_leitor bits_dados_leitor "
     "bits_parada_leitor paridade_leitor controle_fluxo_leitor "
     "enviar_feedback_leitor_serial ativa_leitor_2 porta_leitor_2 tipo_leitor_2 "
     "string_inicio_leitor_2 string_fim_leitor_2 bits_segundos_leitor_2 "
     "bits_dados_leitor_2 bits_parada_leitor_2 paridade_leitor_2 controle_fluxo_leitor_2 "
     "env_feedback_leitor_serial_2 tamanho_string_leitor_2 porta_leitor_ph tipo_leitor_ph "
     "bits_segundos_leitor_ph bits_dados_leitor_ph bits_parada_leitor_ph "
     "paridade_leitor_ph controle_fluxo_leitor_ph utiliza_leitor_ph "
     "string_inicio_leitor_ph string_fim_leitor_ph tamanho_medicao_ph "
     "posicao_inicio_medicao_ph numero_decimais_medicao_ph tamanho_string_leitor_ph "
     "usa_spool_impressao_etiqueta terminal_sem_porta_serial utiliza_rfid "
     "equip_clas_confirmacao_auto equip_clas_carc_ini_str equip_clas_carc_fim_str "
     "equip_clas_porta equip_clas_bits_segundos equip_clas_bits_dados "
     "equip_clas_bits_parada equip_clas_paridade equip_clas_controle_fluxo "
     "equip_clas_inicio_toucinho equip_clas_tamanho_toucinho equip_clas_inicio_lombo "
     "equip_clas_tamanho_lombo equip_clas_inicio_pcm equip_clas_tamanho_pcm "
     "trocar_prod_balanca_zerada porta_impressora_1 porta_impressora_2 terminal_dif "
     "resolucao_impressora_zebra"},
    {"kolva_pcp.parametro_balanca_item",
     "id_parametro_balanca_item id_parametro_balanca id_balanca padrao descricao_balanca "
     "comunicacao ip_porta detectar_porta_serial comando_leitura_balanca "
     "protocolo_captura_peso tamanho_buffer forma_envio_peso posicao_inicio_seq_pesagem "
     "tamanho_seq_pesagem armazena_buffer bits_dados bits_parada bits_segundos "
     "caracter_estab caracter_zerada casas_decimais_arredonda_peso controle_fluxo "
     "fim_string inicio_string intervalo_peso mascara_string_peso numero_decimais paridade "
     "porta posicoes_estab posicoes_peso quantidade_verificacao_peso sleep tamanho_string "
     "utiliza_estabilizacao_balanca variacao_verificacao_peso"},
    {"kolva_pcp.parametro_codigo_barras", "id_parametro_codigo_barras campo_chave descricao"},
    {"kolva_pcp.parametro_lote",
     "id_parametro_lote codigo_empresa numero_lote descricao origem operacao "
     "sobra_producao"},
    {"kolva_pcp.parametro_lote_especie", "id_parametro_lote id_especie_gado"},
    {"kolva_pcp.parametro_lote_usuario", "id_parametro_lote usuario"},
    {"kolva_pcp.parametro_numero_etiqueta",
     "codigo_empresa formato_numero_caixa imprime_empresa codigo_fabrica"},
    {"kolva_pcp.parametros",
     "id_parametros codigo_empresa producao_por_local controla_producao_terminal "
     "reclas_produtos_entr_desossa localiza_materia_prima_desossa utiliza_controle_paradas "
     "tempo_ocioso_ctrl_paradas exige_produto_materia_prima_op utiliza_controle_producao "
     "hora_inicio_dia limite_peso_minimo limite_peso_maximo pecas_maxima_gancheira "
     "tipo_mov_quarteio_entrada utiliza_quebra_frio_desossa data_abate_mercado_destino "
     "tara_fixa_desossa tara_carretilha tara_gancheira"},
    {"kolva_pcp.procedencia", "id_procedencia descricao"},
    {"kolva_pcp.processo", "id_processo descricao"},
    {"kolva_pcp.quarteio",
     "id_quarteio codigo_almoxarifado id_endereco_almoxarifado sequencial_produto "
     "id_carcaca_pesagem data_movimentacao peso tara usuario_criacao id_linha_producao "
     "forma_pesagem tipo_peca id_registro_abate banda origem nome_terminal id_tabela_pcp "
     "id_lote_entrada data_estorno usuario_estorno"},
    {"kolva_pcp.recepcao_item_rastreado",
     "id_recepcao_item_rastreado id_recepcao_produto id_registro_abate id_carcaca_pesagem "
     "banda data_abate maturacao_sanitaria valor_ph id_destino_abate"},
    {"kolva_pcp.recipiente_industrial", "id_recipiente_industrial codigo descricao peso"},
    {"kolva_pcp.regra_quarteio_automatico", "sequencial_produto ativo"},
    {"kolva_pcp.segunda_via", "id_lote_entrada id_motivo_segunda_via estacao usuario data"},
    {"kolva_pcp.tabela_pcp",
     "id_tabela_pcp id_familia descricao operacao origem lote_abate_etiqueta prioridade "
     "id_linha_producao data_programacao situacao data_encerramento"},
    {"kolva_pcp.tag_rfid", "id_tag_rfid codigo_empresa rfid identificacao usuario data_operacao "
                           "id_registro_abate banda id_lote_entrada id_carcaca_pesagem"},
    {"kolva_pcp.usuario_linha_producao", "usuario id_linha_producao"},
    {"kolva_pcp.v_hist_bloqueio_lote_entrada",
     "id_lote_entrada mensagem_erro mensagem_erro_pallet"},
    {"kolva_pec.destino_abate",
     "id_destino_abate sigla descricao data_abate ph tempo_maturacao quantidade_tempo "
     "classificado_abate imprime_etiqueta layout_etiqueta modelo_rastreabilidade "
     "exigencia_cronologia mes_minino_cronologia mes_maximo_cronologia minimo_ph maximo_ph "
     "minimo_ph_maturado maximo_ph_maturado mercado_interno tipo_destino"},
    {"kolva_pec.destino_abate_motivo", "id_destino_abate desclassifica"},
    {"kolva_pec.destino_abate_procedencia",
     "id_destino_abate id_destino_procedencia permitir exige_classificacao_chile "
     "classificacoes_permitidas"},
    {"kolva_pec.dia", "numero descricao"},
    {"kolva_pec.entrada_desossa_retorno",
     "id_entrada_desossa_retorno id_ordem_producao id_lote_entrada_lido peso_retorno "
     "qtde_pecas_retorno id_lote_entrada_retorno id_item_recepcao_produto"},
    {"kolva_pec.especie_gado", "id_especie_gado descricao"},
    {"kolva_pec.historico_abertura_camara",
     "id_camara data_fechamento_camara data_abertura_camara maturacao"},
    {"kolva_pec.historico_anomalia", "id_registro_abate banda data"},
    {"kolva_pec.idade", "descricao meses_inicio meses_fim"},
    {"kolva_pec.lote_abate",
     "id_lote_abate codigo_empresa numero_lote sequencia data_abate id_destino_abate"},
    {"kolva_pec.parametros", "codigo_empresa habilitado_ue"},
    {"kolva_pec.pesagem_desossa",
     "id_pesagem_desossa numero peso id_ordem_producao id_qualidade_carcaca "
     "id_tipificacao_gado id_especie_gado usuario sequencial_produto id_parametro_lote "
     "data_movimento id_local_producao forma_entrada id_lote_entrada "
     "id_endereco_almoxarifado id_registro_abate etiqueta_rastreabilidade banda "
     "tara_gancheira tara_carretilha tara_gancheira_produto tara_carretilha_produto "
     "tara_balancim nome_terminal id_recipiente_industrial peso_recipiente qtde_vara "
     "tara_total_vara sq_conta_corrente_entrada sq_conta_corrente_saida "
     "pesagem_gerada_processo_autom"},
    {"kolva_pec.pesagem_desossa_log",
     "id_pesagem_desossa_log id_pesagem_desossa data username descricao liberacao "
     "id_ordem_producao"},
    {"kolva_pec.pesagem_desossa_saida_auto",
     "id_pesagem_desossa_saida_auto id_pesagem_desossa id_lote_entrada"},
    {"kolva_pec.qualidade_carcaca", "id_qualidade_carcaca descricao"},
    {"kolva_pec.registro_abate",
     "id_registro_abate codigo_empresa id_lote_abate id_carcaca_pesagem "
     "id_endereco_almoxarifado data_abate sequencia_abate id_especie id_tipificacao "
     "id_qualidade resultado_classificacao procedencia_final procedencia_final_b "
     "classificacao_chile_a classificacao_chile_b a1 b3"},
    {"kolva_pec.tipificacao_gado", "id_tipificacao_gado descricao desconto sigla"},
    {"kolva_rh.funcionario",
     "nome username permite_pesagem_desossa_manual pesagem_desossa_manual "
     "permitir_pesagem_desossa_aut pesagem_desossa_leitor permite_impressao_2_via"},
    {"kolva_ven.composicao", "sequencial_produto quantidade"},
    {"kolva_ven.composicao_rastreabilidade", "sequencial_produto"},
    {"kolva_ven.conta_corrente_produto",
     "sequencial_conta_corrente codigo_empresa sequencial_lote codigo_almoxarifado "
     "sequencial_produto data_saldo valor_unitario valor_total especie documento operacao "
     "data_digitacao codigo_tipo_movimentacao id_lote_validade codigo_objeto_custo "
     "id_endereco_almoxarifado origem id_carcaca_pesagem banda_carcaca id_item_pedido_lote "
     "id_abate_sanitario id_pesagem_produto id_tabela_pcp id_linha_producao quebra "
     "nome_terminal id_quarteio id_pesagem_desossa quantidade quantidade2 usuario "
     "id_lote_entrada historico"},
    {"kolva_ven.embalagem", "id_embalagem descricao peso"},
    {"kolva_ven.item_pedido",
     "sequencial_item_pedido id_ordem_venda sequencial_produto quantidade peso"},
    {"kolva_ven.item_pedido_lote",
     "id_item_pedido_lote sequencial_item_pedido id_lote_entrada peso quantidade"},
    {"kolva_ven.item_recepcao_material", "id_recepcao_produto codigo_material quantidade peso"},
    {"kolva_ven.item_recepcao_produto",
     "id_item_recepcao_produto id_recepcao_produto sequencial_produto numero_caixa peso "
     "peso_bruto usuario codigo_almoxarifado quantidade forma_entrada data_producao "
     "id_destino_recepcao_produto tara_total tara_embalagem tara_caixa id_idioma "
     "sequencia_rastreabilidade banda id_recepcao_item_rastreado sequencial_produto_origem "
     "data_abate data_validade numero_lote id_gancheira sif quantidade_gancheira "
     "etiqueta_fornecedor id_ordem_transferencia_item id_pallet numero_nota_entrada "
     "nome_terminal"},
    {"kolva_ven.layout_exp",
     "id_layout_exp descricao prefixo extensao tipo id_idioma sql ativo novo_layout "
     "layout_etiqueta"},
    {"kolva_ven.layout_exp_campo",
     "id_layout_exp_campo id_layout_exp_registro ordem tipo formato tamanho conteudo nome "
     "elimina_espaco_vazio"},
    {"kolva_ven.layout_exp_grf", "id_layout_exp id_pacote_grf"},
    {"kolva_ven.layout_exp_registro", "id_layout_exp_registro id_layout_exp ordem fixo descricao"},
    {"kolva_ven.linha", "sequencial_linha descricao origem"},
    {"kolva_ven.ordem_venda", "id_ordem_venda codigo_empresa data id_destino_abate"},
    {"kolva_ven.parametros", "codigo_empresa almoxarifado_devolucao"},
    {"kolva_ven.produto",
     "sequencial_produto codigo_produto descricao codigo_material sequencial_linha "
     "codigo_unidade_medida forma_movimentacao movimentacao_producao peso_bruto "
     "dias_validade tara_carretilha tara_gancheira tara_balancim tara_vara "
     "utiliza_recipiente_industrial utiliza_gancheira apuracao_quantidade_expedida "
     "tipo_classificacao id_embalagem embalagem_individual embalagem_coletiva "
     "quantidade_embalagem registro_rotulo descricao_ministerio imprimir_etiqueta_producao "
     "romaneio_composicao sexo"},
    {"kolva_ven.recepcao_produto",
     "id_recepcao_produto codigo_empresa tipo_recepcao id_destino_abate"},
};

// Full names with their schema, placed inside the nextval call as they stand, so the lookup does
// not depend on the search path.
const char *const kSequences[] = {
    "kolva_pcp.sq_lote_entrada",
    "kolva_pcp.sq_numero_caixa",
    "kolva_pcp.sq_quarteio",
    "kolva_pcp.sq_tag_rfid",
    "kolva_pcp.sq_arquivos_grf_impressao",
    "kolva_pcp.sq_controle_parada_producao",
    "kolva_pec.sq_pesagem_desossa",
    "kolva_pec.sq_pesagem_desossa_log",
    "kolva_pec.sq_entrada_desossa_retorno",
    "kolva_pec.sq_pesagem_desossa_saida_auto",
    "kolva_ven.sq_conta_corrente_produto",
    "kolva_ven.sq_item_recepcao_produto",
};

// Package routines: a function (f) is called with SELECT, a procedure (p) with CALL; the
// argument names matter where callers pass arguments by name.
struct NamedRoutine
{
    // Schema and routine name, compared for equality with the server's catalog. The double
    // underscore is an ordinary part of the name and is never split: "kolva.permissao_empresa"
    // without one is looked up in the same way as "kolva.horas" or a pkg_ name.
    const char *name;
    // Compared with prokind in pg_proc, where 'f' is a plain function and 'p' a procedure. The
    // distinction matters to callers because PostgreSQL rejects CALL on a function and SELECT on a
    // procedure.
    char kind;
    // Compared with pronargs, which counts input arguments including those that have defaults. A
    // routine that gains an optional argument therefore needs its number changed here, even if
    // existing calls go on working.
    int arguments;
    // Space-separated like the column lists, and empty where no name needs checking. It may name
    // just some of the arguments: peso_bruto_produto takes four, but only p_qtd_pc and p_qtd_cx
    // are required by name.
    const char *namedArguments;
};

// An entry must match exactly one routine on the server. Adding an overload with the same name
// makes the test fail even if the old signature stays, because the lookup goes by name alone and
// could no longer tell which of them to compare.
const NamedRoutine kRoutines[] = {
    {"kolva.set_nls_parameters", 'p', 0, ""},
    {"kolva.pkg_kolva__set_empresa", 'p', 1, ""},
    {"kolva.pkg_kolva__get_empresa", 'f', 0, ""},
    {"kolva.pkg_kolva__get_no_insert", 'f', 0, ""},
    {"kolva.pkg_kolva__get_no_update", 'f', 0, ""},
    {"kolva.pkg_kolva__get_no_delete", 'f', 0, ""},
    {"kolva.permissao_empresa", 'f', 1, ""},
    {"kolva.pkg_erro__mensagem_erro", 'f', 1, ""},
    {"kolva.pkg_rpl__enable_replication_mode", 'p', 0, ""},
    {"kolva.pkg_rpl__disable_replication_mode", 'p', 0, ""},
    {"kolva.horas", 'f', 1, ""},
    {"kolva.diferenca_data_hora", 'f', 2, ""},
    {"kolva_fis.pkg_inconsistencia_contabil__grava_inconsistencia", 'p', 0, ""},
    {"kolva_fis.pkg_inconsistencia_contabil__zera_inconsistencia", 'p', 0, ""},
    {"kolva_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp", 'f', 1, ""},
    {"kolva_pcp.pkg_historico_horas_tabela_pcp__situacao_historico", 'f', 1, ""},
    {"kolva_pcp.pkg_historico_horas_tabela_pcp__ativa_desativa", 'p', 3, ""},
    {"kolva_pcp.pkg_linha_producao__visualizaopturno", 'f', 3, ""},
    {"kolva_pcp.pkg_lote_entrada__incluir_conta_corrente", 'p', 19, ""},
    {"kolva_pcp.pkg_lote_entrada__gera_numero_caixa", 'f', 1, ""},
    {"kolva_pcp.pkg_lote_entrada__v_setando_expedido_cancelado", 'f', 0, ""},
    {"kolva_pcp.pkg_quarteio__gerar_quarteio_automatico", 'p', 4, ""},
    {"kolva_pcp.pkg_quarteio__estornar_quarteio_automatico", 'p', 2, ""},
    {"kolva_pcp.pkg_regra_quarteio_automatico__produto_quarteio_automatico", 'f', 1, ""},
    {"kolva_pcp.pkg_pallet__desmontar_pallet", 'p', 2, ""},
    {"kolva_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca", 'p', 2,
     "p_id_parametro_balanca_item p_porta"},
    {"kolva_pec.pkg_pesagem_desossa__incluir_registros_pallet", 'p', 8,
     "p_id_pallet p_id_tabela_pcp p_id_tipificacao_gado p_id_especie_gado p_id_qualidade_carcaca "
     "p_id_endereco p_nome_terminal p_tara"},
    {"kolva_pec.pkg_pesagem_desossa__inserir_registro_capote", 'p', 1, "p_id_pesagem_desossa"},
    {"kolva_pec.desclassifica_destino_abate", 'f', 2, ""},
    {"kolva_ven.peso_bruto_produto", 'f', 4, "p_qtd_pc p_qtd_cx"},
    {"kolva_ven.pkg_item_recepcao_produto__gera_numero_caixa", 'f', 1, ""},
    {"kolva_ven.pkg_item_pedido_lote__atualiza_item_pedido", 'p', 1, ""},
    {"kolva_ven.pkg_layout_exp__setar_data_utilizacao", 'p', 1, ""},
};

// Returns a set, so repeated names collapse and order is lost, which suits the membership checks
// made with it. An empty text gives an empty set, so a loop over it runs no checks at all.
QSet<QString> words(const char *text)
{
    // Skipping empty parts matters for more than doubled spaces: splitting "" would otherwise give
    // a list with one empty word, and a routine without named arguments would be failed for
    // lacking an argument called "". Latin-1 is enough for the plain ASCII names used here.
    const QStringList list = QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
    // Both iterators must come from the same list, which is why the split result is kept in a
    // variable first.
    return QSet<QString>(list.begin(), list.end());
}

} // namespace

// Adds two ways of reading the server's catalog to the fixture: the columns of one relation as a
// set, and a digest of the whole schema for comparing two moments. The tests compare them with the
// tables above or with an earlier digest, so they need no business rows of their own.
class ErpCatalog : public DatabaseTest
{
protected:
    // A missing table is not an error here: the query finds no rows and the set comes back empty.
    // Callers have to test for that before they compare columns, or one missing table would show
    // up as a long list of missing columns.
    QSet<QString> columnsOf(const QString &table)
    {
        // information_schema.columns covers views as well as tables, but shows only columns the
        // connected user owns or has some right on. For a user without rights an existing table
        // would look missing. Joining schema and name in the query lets one parameter carry the
        // full name.
        db::Query q(db(), "select column_name from information_schema.columns"
                          " where table_schema || '.' || table_name = :T");
        // Being a parameter and not part of the text, the name leaves the statement identical for
        // each table, so one preparation can serve the whole list.
        q.setParam("T", table);
        QSet<QString> found;
        // open() stands on the first row, if there is one, so eof() is tested before the first
        // read and next() moves on after it.
        for (q.open(); !q.eof(); q.next())
            found.insert(q.field(0).asString());
        return found;
    }

    // Everything a load defines: columns, keys, indexes, views, routines, triggers, rights,
    // and the seeded rows of the error texts.
    QString fingerprint()
    {
        // Each branch of the union turns one kind of object into lines of text, and the md5 of
        // them all is the fingerprint. Sorting inside string_agg is essential, because a union
        // returns rows in no fixed order. The coalesce calls matter too: joining null with ||
        // gives null, which string_agg drops, so an object without explicit rights would vanish
        // from the digest. Internal triggers are left out because their generated names contain
        // object ids. The two error tables count by number of rows, so a changed text alone does
        // not show.
        return scalar(R"(
            select md5(string_agg(x, E'\n' order by x)) from (
              select format('%s.%s.%s %s %s %s', table_schema, table_name, column_name, data_type,
                            column_default, is_nullable) x
                from information_schema.columns where table_schema like 'kolva%'
              union all
              select conrelid::regclass || ' ' || conname || ' ' || pg_get_constraintdef(oid)
                from pg_constraint where connamespace::regnamespace::text like 'kolva%'
              union all
              select pg_get_indexdef(indexrelid) from pg_index i join pg_class c on c.oid = i.indexrelid
               where c.relnamespace::regnamespace::text like 'kolva%'
              union all
              select p.oid::regprocedure || md5(p.prosrc) || coalesce(p.proacl::text, '')
                from pg_proc p where p.pronamespace::regnamespace::text like 'kolva%'
              union all
              select tgrelid::regclass || ' ' || pg_get_triggerdef(oid) from pg_trigger
               where not tgisinternal
              union all
              select c.oid::regclass || ' ' || coalesce(c.relacl::text, '') || ' '
                     || coalesce(pg_get_viewdef(c.oid), '')
                from pg_class c where c.relnamespace::regnamespace::text like 'kolva%'
              union all
              select 'erro ' || count(*) from kolva.erro_mensagem
              union all
              select 'restricao ' || count(*) from kolva.erro_restricao) f)")
            .toString();
    }
};

TEST_F(ErpCatalog, EveryNamedTableHasItsColumns)
{
    // Walks the list in order and asks the server once per entry. For kolva_pec.dia the wanted set
    // is numero and descricao, and both must be among the names found.
    for (const NamedTable &t : kTables) {
        const QSet<QString> found = columnsOf(QString::fromLatin1(t.table));
        // ASSERT ends the test at the first missing table, since comparing its columns would say
        // nothing more. The column check below uses EXPECT instead, so the columns a table lacks
        // are reported together in one run.
        ASSERT_FALSE(found.isEmpty()) << "missing table or view " << t.table;
        // Loops over the wanted names and not the found ones, which is what makes additional
        // columns acceptable.
        for (const QString &column : words(t.columns))
            EXPECT_TRUE(found.contains(column)) << t.table << " lacks " << column.toStdString();
    }
}

TEST_F(ErpCatalog, EveryNamedSequenceAnswersNewNumbers)
{
    for (const char *sequence : kSequences) {
        // Nothing but the fixed names in kSequences goes into the quotes, so no escaping is
        // needed. nextval turns the literal into a sequence reference, and a name that does not
        // exist makes the statement fail.
        const QString sql = QString("select nextval('%1')").arg(QLatin1String(sequence));
        // The first number is stored before the second is drawn. Writing both calls in one
        // comparison would leave their order to the compiler, and the larger number could end up
        // on the wrong side.
        const qint64 first = scalar(sql).toLongLong();
        // Tests for greater, not for first + 1, because a sequence may have a larger step and
        // other sessions may draw from it in between. Numbers drawn here are used up: PostgreSQL
        // does not give them back, even on a rollback.
        EXPECT_GT(scalar(sql).toLongLong(), first) << sequence;
    }
}

TEST_F(ErpCatalog, RoutinesHaveTheShapesTheirCallersUse)
{
    // The checks run from coarse to fine: the routine exists once, is of the right kind, takes the
    // right number of arguments, has the names callers use and accepts wide enough types.
    for (const NamedRoutine &r : kRoutines) {
        // pg_proc holds one row per signature, so the filter by schema and name returns as many
        // rows as there are overloads. The inner select turns the input argument types into SQL
        // names with format_type, for example "bigint,numeric". A 32-bit argument appears there as
        // "integer", a word that "bigint" does not contain, so the text search at the end of the
        // loop can tell them apart.
        db::Query q(
            db(),
            "select p.prokind, p.pronargs, array_to_string(p.proargnames, ' ') names,"
            " (select string_agg(format_type(t, null), ',') from unnest(p.proargtypes) t) types"
            " from pg_proc p where p.pronamespace::regnamespace::text || '.' || p.proname = :N");
        q.setParam("N", QString::fromLatin1(r.name));
        q.open();
        // Zero rows mean the routine is missing, two or more that it is overloaded. It is an
        // ASSERT because the field reads below need exactly one row to describe.
        ASSERT_EQ(q.rowCount(), 1) << r.name << " missing or overloaded";
        // prokind is a single character on the server, so the expected char is widened to a
        // one-letter string to compare like with like.
        EXPECT_EQ(q.field("prokind").asString(), QString(QChar(r.kind))) << r.name;
        EXPECT_EQ(q.field("pronargs").asInteger(), r.arguments) << r.name;
        // The server's names were joined with spaces in the query so that the same helper can
        // split them. The Latin-1 bytes are a temporary, but they live until the end of this full
        // expression, by which time words() has made its own copies.
        const QSet<QString> names = words(q.field("names").asString().toLatin1().constData());
        // Checks presence, not position: callers that pass arguments by name do not depend on
        // their order. For the eight names of incluir_registros_pallet each must be found, while
        // an empty list skips the loop.
        for (const QString &name : words(r.namedArguments))
            EXPECT_TRUE(names.contains(name))
                << r.name << " has no argument " << name.toStdString();
        // integers arrive as bigint and floats as numeric: no argument may be narrower
        EXPECT_FALSE(q.field("types").asString().contains("integer")) << r.name;
    }
}

TEST_F(ErpCatalog, RolesNestAndUsersReachTheirRows)
{
    // MEMBER also counts membership through other roles, so the first two conditions give the
    // chain supervisor, operador, user, with each role holding the rights of those after it. The
    // third keeps the nesting one-way: if operators were members of the supervisor role, the
    // levels would no longer differ.
    EXPECT_EQ(scalar("select pg_has_role('kolva_supervisor', 'kolva_operador', 'MEMBER')"
                     " and pg_has_role('kolva_operador', 'kolva_user', 'MEMBER')"
                     " and not pg_has_role('kolva_operador', 'kolva_supervisor', 'MEMBER')")
                  .toBool(),
              true);
    // These roles only group rights, and people log in with accounts that are members of them. The
    // pattern covers each role whose name starts with kolva, so a login account created with that
    // prefix on the test server would make this count fail.
    EXPECT_EQ(
        scalar("select count(*) from pg_roles where rolname like 'kolva%' and rolcanlogin").toInt(),
        0);
    // every user of the module reads, and reaches session rows only through their views; the
    // operators write weighings and consume lots, and draw from sequences without setting them
    EXPECT_TRUE(
        scalar("select has_table_privilege('kolva_user', 'kolva_pec.pesagem_desossa', 'SELECT')"
               " and has_table_privilege('kolva_operador', 'kolva_pec.pesagem_desossa', 'INSERT')"
               " and has_column_privilege('kolva_operador', 'kolva_pcp.lote_entrada',"
               "     'cancelado', 'UPDATE')"
               " and has_sequence_privilege('kolva_operador', 'kolva_pcp.sq_numero_caixa',"
               "     'USAGE')"
               " and has_table_privilege('kolva_user', 'kolva.kolva_session', 'DELETE')"
               " and has_function_privilege('kolva_user',"
               "     'kolva_pcp.pkg_lote_entrada__gera_numero_caixa(numeric)', 'EXECUTE')")
            .toBool());
    // The conditions are joined with "or", so a single excess right fails the check, though the
    // message does not say which one. lote_entrada appears in both checks without conflict:
    // has_table_privilege asks about UPDATE on the whole table, while the operators hold it for
    // chosen columns such as cancelado. For a sequence, USAGE allows nextval, whereas setval needs
    // UPDATE, which is why one is expected and the other refused.
    EXPECT_FALSE(
        scalar("select has_table_privilege('kolva_user', 'kolva.kolva_session_dados', 'SELECT')"
               " or has_table_privilege('kolva_user', "
               "'kolva_fis.inconsistencia_contabilizacao_dados', 'SELECT')"
               " or has_table_privilege('kolva_operador', 'kolva.config_kolva', 'UPDATE')"
               " or has_table_privilege('kolva_user', 'kolva_pec.pesagem_desossa', 'INSERT')"
               " or has_table_privilege('kolva_operador', 'kolva_pcp.lote_entrada', 'UPDATE')"
               " or has_sequence_privilege('kolva_operador', 'kolva_pcp.sq_numero_caixa',"
               "     'UPDATE')")
            .toBool());
}

TEST_F(ErpCatalog, LoadingTheSchemaAgainChangesNothing)
{
    // ERP_DB_DIR is a macro that the build must define as a string literal; the script and the
    // files it includes are looked up under it.
    const QString dbDir = QStringLiteral(ERP_DB_DIR);
    QFile load(dbDir + "/load.sql");
    // Without the script there would be nothing to load and the two fingerprints would agree for
    // no reason, so the test stops here.
    ASSERT_TRUE(load.open(QIODevice::ReadOnly));
    // Must be taken before the first file runs, as it is the state the second load is measured
    // against.
    const QString before = fingerprint();
    // load.sql is a psql script, and \ir is a psql command that the server does not understand, so
    // the test finds the includes itself. The multiline option lets ^ match at the start of each
    // line and not just at the start of the text. A line such as "\ir tabelas.sql" yields
    // "tabelas.sql"; the name ends at the first blank. An \ir that is indented or commented out
    // does not match.
    const QRegularExpression include(QStringLiteral("^\\\\ir\\s+(\\S+)"),
                                     QRegularExpression::MultilineOption);
    int files = 0;
    // Matches come in the order of the script, so the files run in the same order as in a normal
    // load, where later ones may need what earlier ones created. The counter goes up once per file
    // executed.
    for (auto it = include.globalMatch(QString::fromUtf8(load.readAll())); it.hasNext(); ++files) {
        // next() both returns the match and moves the iterator on, so it may be called only once
        // per round.
        QFile file(dbDir + "/" + it.next().captured(1));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        // Raising the level to warning silences the notices that repeated loading causes, such as
        // "already exists, skipping". The file's text is passed on as it is, without looking for
        // further \ir lines, so includes are followed one level deep.
        exec("SET client_min_messages = warning;" + QString::fromUtf8(file.readAll()));
    }
    // Guards against an empty pass: if the pattern stopped matching, no file would run and the
    // fingerprint would trivially stay the same. At least 11 files must have been loaded.
    EXPECT_GT(files, 10);
    // A mismatch tells that something changed but not what, since the digest cannot be read back.
    // To find the object, run the inner union of fingerprint() before and after a load and compare
    // the lines.
    EXPECT_EQ(fingerprint(), before);
}
