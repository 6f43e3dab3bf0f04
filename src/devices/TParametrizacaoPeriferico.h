#pragma once
// The device parameters of one weighing station and one of its scales, as loaded from the
// station's parameter row, the scale item and the scale model.

#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace devices {

enum TParidadePeriferico { ppNenhum, ppPar, ppImpar, ppMarca, ppEspaco };
enum TControleFluxo { cfNenhum, cfHardware, cfSoftware };

struct TParametrizacaoPeriferico
{
    bool Parametrizado = false;
    bool ArmazenaBuffer = false;
    QString Balanca;
    QString TipoRotinaBalanca; // "G" generic routine, anything else the fixed routine
    QString PortaComunicacao;
    int TempoEspera = 0;
    QString CaracterEstab;
    QString CaracterOsc;
    QString MascaraStringPeso;
    int UtilizaEstabilizacaoBalanca = 1;
    int UtilizaEstabilizacaoBalancao = 1;
    int TamanhoBuffer = 0;
    int TamanhoString = 0;
    int NumeroDecimais = 0;
    int CaracterInicio = 0;
    int CaracterFim = 0;
    int PosicoesInicioPeso = 0;
    int PosicoesInicioEstab = 0;
    int QuantidadeVerificacaoPeso = 0;
    double VariacaoVerificacaoPeso = 0;
    int BitsSegundos = 0;
    int BitsDados = 0;
    double BitsParada = 0;
    TParidadePeriferico Paridade = ppNenhum;
    TControleFluxo ControleFluxo = cfNenhum;
    int IntervaloPeso = 0;
    QString PortaComunicacaoLeitor;
    QString TipoLeitor; // "S" serial, "L" keyboard-wedge reader
    QString StringInicioLeitor;
    QString StringFimLeitor;
    int BitsSegundosLeitor = 0;
    int BitsDadosLeitor = 0;
    double BitsParadaLeitor = 0;
    TParidadePeriferico ParidadeLeitor = ppNenhum;
    TControleFluxo ControleFluxoLeitor = cfNenhum;
    int EnviarFeedBackLeitorSerial = 0;
    int FormaEnvioPeso = 0;
    int PosicaoInicioIndicadorPesagem = 0;
    int TamanhoIndicadorPesagem = 0;
    int AtivaLeitor2 = 0;
    QString PortaComunicacaoLeitor2;
    QString TipoLeitor2;
    QString StringInicioLeitor2;
    QString StringFimLeitor2;
    int BitsSegundosLeitor2 = 0;
    int BitsDadosLeitor2 = 0;
    double BitsParadaLeitor2 = 0;
    TParidadePeriferico ParidadeLeitor2 = ppNenhum;
    TControleFluxo ControleFluxoLeitor2 = cfNenhum;
    int EnviarFeedBackLeitorSerial2 = 0;
    QString PortaComunicacaoLeitorPH;
    QString TipoLeitorPH;
    int BitsSegundosLeitorPH = 0;
    int BitsDadosLeitorPH = 0;
    double BitsParadaLeitorPH = 0;
    TParidadePeriferico ParidadeLeitorPH = ppNenhum;
    TControleFluxo ControleFluxoLeitorPH = cfNenhum;
    int TerminalPossuiLeitorPH = 0;
    QString StringInicioLeitorPH;
    QString StringFimLeitorPH;
    int TamanhoMedicaoPH = 0;
    int PosicaoInicioMedicaoPH = 0;
    int NumeroDecimaisMedicaoPH = 0;
    bool UsaSpoolImpressaoEtiqueta = false;
    int TerminalSemPortaSerial = 0;
    int utilizaRFID = 0;
    bool EquipClasConfirmacaoAuto = false;
    QString EquipClasCarcIniStr;
    QString EquipClasCarcFimStr;
    QString EquipClasPortaComunicacao;
    int EquipClasBitsSegundos = 0;
    int EquipClasBitsDados = 0;
    double EquipClasBitsParada = 0;
    TParidadePeriferico EquipClasParidade = ppNenhum;
    TControleFluxo EquipClasControleFluxo = cfNenhum;
    qint16 PosicaoInicialToucinho = 0;
    qint16 TamanhoToucinho = 0;
    qint16 PosicaoInicialLombo = 0;
    qint16 TamanhoLombo = 0;
    qint16 PosicaoCarneMagra = 0;
    qint16 TamanhoCarneMagra = 0;
    qint16 ComandoLeituraPrix = 0;   // character code that asks an on-demand scale for a weight
    qint16 protocoloBalancaPrix = 0; // 1 = on-demand scale
    qint16 trocarProdBalancaZerada = 0;
    qint16 protocoloCapturaPeso = 0;
    QString portaImpressora1;
    QString portaImpressora2;
    QString balancaComunicacao; // "S" serial scale, "I" TCP scale
    QString balancaIP;
    int balancaIpPorta = 0; // 1 to 65535; 0 when the column holds no valid port
    qint16 terminalDIF = 0;
    qint16 detectar_porta_serial = 0;
    QVariant id_parametro_balanca_item = 0;
    QVariant id_parametro_balanca = 0;
};

} // namespace devices
