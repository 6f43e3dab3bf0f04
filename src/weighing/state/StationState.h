#pragma once
// The weighing station's state that its parts share: the screen, the scale reading, the tares
// and the confirmation each read and set these fields of the one station instance. Weights are
// in grams.

#include "weighing/state/StationEntryModes.h"

#include <QString>

namespace weighing::station {

struct StationState
{
    // Set-up and state of the station
    int formaEntrada = Balanca;        // index of cxRadioGroup1
    int versaoControleEstoque = 1;     // VERSAO_CONTROLE_ESTOQUE of the configuration
    int utiliza_rendimento = 0;        // lots tied to yield families
    int exigeMateriaPrimaOP = 0;       // EXIGE_PRODUTO_MATERIA_PRIMA_OP
    int utiliza_controle_producao = 0; // the company's production control switch
    bool habilitadoUE = false;
    QString v_tipo_classificacao = QStringLiteral("CSO");
    int v_apuracao_quantidade_expedida = 0;
    QString Usuario_conectado; // the database login
    QString nomeTerminal;
    QString arquivo_balanca; // arquivo_balanca_desossa of the configuration
    QString PastaTemp;
    qint64 FpLayout = 0; // destination label layout of the order
    qint64 numero_carcaca = 1;
    qint64 id_parametro_lote = 0;
    QString vFormaMovimentacao;
    QString Mensagem; // last weighing warning, for the approval log
    QString vUltimoCodigoBarraConfirmado;
    bool Pesando = false;      // a weighing is open
    bool Nova_Pesagem = false; // the next stable weight starts a new weighing
    bool PermiteGravar = false;
    bool verifica_forma_entrada = true; // the entry mode is not Manual
    bool AtualizouOrdem = false;
    int indexFormaEntradaAntigo = -1;
    bool Cancelou = false;
    bool utiliza_rfid = false;
    bool ValidandoPallet = false;
    bool vLendoPallet = false;
    qint64 id_tabela_pcp_tendal = 0;

    // Scale reading
    qint64 Peso_Gravar = 0;       // net weight offered for recording
    qint64 PesoMinimoBalanca = 0; // minimum meaningful scale weight
    bool v_validar_nova_pesagem = false;
    bool leitor_usb = false;

    // Tares kept outside the tare fields
    bool tara_fixa = false;
    qint64 tara_carretilha_produto = 0;
    qint64 tara_gancheira_produto = 0;
    qint64 vTaraCarretilha = 0;
    qint64 vTaraBalancim = 0;
    qint64 vtaraVara = 0;
    qint64 vTaraTotalVara = 0;
    qint64 vTaraTotalRecipiente = 0;
    bool alterandoGancheira = false;

    // Left by raw-material label reading.
    QString CodBarra;
    qint64 id_lote_entrada = 0;
    qint64 id_registro_abate = 0;
    qint64 id_carcaca_pesagem = 0;
    int banda = 0;
    int tipo_peca = 0;
    qint64 id_endereco_almoxarifado = 0;
    int minimoMesesCronologia = 0;
    int maximoMesesCronologia = 0;
    int sobraProducao = 0;   // the box read is a production leftover (its lot parameter)
    QString v_tipo_recepcao; // reception type of the lot's traced reception item
    bool LeuEtiquetaRastreabilidade = false;
    bool LeuProdutoCompostoBalanca = false;
    bool lendo_gancheira = false;
    bool lendo_pallet = false;
    bool vLendoPalletTendal = false;
    bool vLendoPalletAgrupadoPorLote = false;
    QString vTipoEtqAgrupadaPorLote; // "OP" or "RP" of the grouped lot loaded

    // Flags a refused confirmation or read leaves for the next step
    bool v_erro = false;
    bool erroUSB = false;
    bool erroEtqGancheira = false;
};

} // namespace weighing::station
