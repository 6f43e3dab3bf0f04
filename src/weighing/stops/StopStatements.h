#pragma once
// The statement texts of the production-stop control, kept in one place: the open stops of a
// station, the stop's insert and update, the reasons, the idle time and the active plan table.

#include <QStringList>

namespace weighing::stops::sql {

// The open stops of a station (:ESTACAO_TRABALHO), oldest first, with the line's description
// and the station's alias.
QStringList Q_ControleParadaProducao();
// The stop's insert (:ID_CONTROLE_PARADA_PRODUCAO, :ID_LINHA_PRODUCAO, :ID_TABELA_PCP,
// :ESTACAO_TRABALHO, :DATA_HORA_INICIO, :OPERADOR, :ORIGEM_PARADA).
QStringList InsereParada();
// The stop's update by its key (:OLD_ID_CONTROLE_PARADA_PRODUCAO): :OPERADOR, :DATA_HORA_FINAL,
// :ID_CATEGORIA_PARADA_MOTIVO.
QStringList AlteraParada();

// Every category, by description.
QStringList Q_CategoriaParada();
// The motives of a category (:id_categoria_parada), by description.
QStringList Q_CategoriaParadaMotivo();
// The idle time of a company (:CODIGO_EMPRESA).
QStringList Q_Parametros();
// The station's alias in a company (:ESTACAO_TRABALHO, :CODIGO_EMPRESA).
QStringList AliasEstacao();

// The plan table this station is working on, newest first: of the production entry (from its
// weighings) and of the production exit (from the stock lots it made). Parameters:
// :NOME_TERMINAL, :ID_LINHA_PRODUCAO, :id_tabela_pcp (0: any weighed or made today).
QStringList Q_PesquisaOPAtivaEntradaProducao();
QStringList Q_PesquisaOPAtivaSaidaProducao();

} // namespace weighing::stops::sql
