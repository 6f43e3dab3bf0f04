// Loading a station's device parameters.
#include "devices/DeviceStatements.h"
#include "devices/Rotinas.h"

#include "db/Query.h"

namespace devices {
namespace {

// Reads the columns of the current row the way the record's fields take them.
class Linha
{
public:
    // Only a reference is kept: the query must outlive this object, and moving the query to
    // another row changes what every reader below returns.
    explicit Linha(const db::Query &q) : m_q(q) {}

    QString texto(const char *col) const { return m_q.field(QLatin1String(col)).asString(); }
    // Upper-cased so that later comparisons with names such as "TOLEDO" need one spelling only.
    QString maiusculo(const char *col) const { return texto(col).toUpper(); }
    // At most one character; an empty text stays empty.
    QString primeiro(const char *col) const { return texto(col).left(1); }
    int inteiro(const char *col) const { return int(m_q.field(QLatin1String(col)).asInteger()); }
    // Keeps the low 16 bits, so a column value has to lie in -32768..32767: 40000 would come out
    // as -25536.
    qint16 curto(const char *col) const { return qint16(inteiro(col)); }
    double real(const char *col) const { return m_q.field(QLatin1String(col)).asFloat(); }
    // Just 1 counts as true; 2 or -1 is false.
    bool um(const char *col) const { return inteiro(col) == 1; }
    TParidadePeriferico paridade(const char *col) const { return paridadeDoTexto(texto(col)); }
    TControleFluxo fluxo(const char *col) const { return controleFluxoDoTexto(texto(col)); }
    // A NULL column becomes an invalid QVariant, which keeps "no value" apart from 0. Other values
    // are carried as double.
    QVariant variante(const char *col) const
    {
        const db::Field f = m_q.field(QLatin1String(col));
        return f.isNull() ? QVariant() : QVariant(f.asFloat());
    }

private:
    const db::Query &m_q;
};

// Copies the query's current row into the record, so the caller must have checked that there is
// one. Values are taken over mostly as stored; baud rates and data bits, for instance, are checked
// only when configurarSerial applies them to a port.
void preencher(TParametrizacaoPeriferico &r, const Linha &c)
{
    // Tells the opening routines that a row was found. Without it they load the port settings from
    // the stored file instead.
    r.Parametrizado = true;
    r.ArmazenaBuffer = c.um("ARMAZENA_BUFFER");
    r.Balanca = c.maiusculo("NOME_MODELO_BALANCA");
    r.TipoRotinaBalanca = c.maiusculo("ROTINA");
    // Device names keep their case: on this system "ttyUSB0" and "TTYUSB0" differ.
    r.PortaComunicacao = c.texto("PORTA");
    r.TempoEspera = c.inteiro("SLEEP");
    // One character, the same length as the stability character that interpretarQuadroFixo cuts
    // from a frame, so the two can be compared for equality.
    r.CaracterEstab = c.primeiro("CARACTER_ESTAB");
    r.CaracterOsc = c.primeiro("CARACTER_ZERADA");
    r.MascaraStringPeso = c.texto("MASCARA_STRING_PESO");
    r.UtilizaEstabilizacaoBalanca = c.inteiro("UTILIZA_ESTABILIZACAO_BALANCA");
    r.UtilizaEstabilizacaoBalancao = c.inteiro("UTILIZA_ESTABILIZACAO_BALANCAO");
    r.TamanhoBuffer = c.inteiro("TAMANHO_BUFFER");
    r.TamanhoString = c.inteiro("TAMANHO_STRING");
    r.NumeroDecimais = c.inteiro("NUMERO_DECIMAIS");
    // The scale's frame limits are numeric character codes, while the readers' limits further down
    // are texts. configurarPacoteBalanca takes a code of 0 or less as no limit.
    r.CaracterInicio = c.inteiro("INICIO_STRING");
    r.CaracterFim = c.inteiro("FIM_STRING");
    r.PosicoesInicioPeso = c.inteiro("POSICOES_PESO");
    r.PosicoesInicioEstab = c.inteiro("POSICOES_ESTAB");
    r.QuantidadeVerificacaoPeso = c.inteiro("QUANTIDADE_VERIFICACAO_PESO");
    r.VariacaoVerificacaoPeso = c.inteiro("VARIACAO_VERIFICACAO_PESO");
    r.BitsSegundos = c.inteiro("BITS_SEGUNDOS");
    r.BitsDados = c.inteiro("BITS_DADOS");
    // Read as a real number because 1.5 stop bits is a valid setting that an integer would cut to
    // 1.
    r.BitsParada = c.real("BITS_PARADA");
    r.Paridade = c.paridade("PARIDADE");
    r.ControleFluxo = c.fluxo("CONTROLE_FLUXO");
    r.IntervaloPeso = c.inteiro("INTERVALO_PESO");

    r.PortaComunicacaoLeitor = c.texto("PORTA_LEITOR");
    r.TipoLeitor = c.texto("TIPO_LEITOR");
    r.StringInicioLeitor = c.texto("STRING_INICIO_LEITOR");
    r.StringFimLeitor = c.texto("STRING_FIM_LEITOR");
    r.BitsSegundosLeitor = c.inteiro("BITS_SEGUNDOS_LEITOR");
    r.BitsDadosLeitor = c.inteiro("BITS_DADOS_LEITOR");
    r.BitsParadaLeitor = c.real("BITS_PARADA_LEITOR");
    r.ParidadeLeitor = c.paridade("PARIDADE_LEITOR");
    r.ControleFluxoLeitor = c.fluxo("CONTROLE_FLUXO_LEITOR");
    r.EnviarFeedBackLeitorSerial = c.inteiro("ENVIAR_FEEDBACK_LEITOR_SERIAL");
    r.FormaEnvioPeso = c.inteiro("FORMA_ENVIO_PESO");
    r.PosicaoInicioIndicadorPesagem = c.inteiro("POSICAO_INICIO_SEQ_PESAGEM");
    r.TamanhoIndicadorPesagem = c.inteiro("TAMANHO_SEQ_PESAGEM");

    r.AtivaLeitor2 = c.inteiro("ATIVA_LEITOR_2");
    r.PortaComunicacaoLeitor2 = c.texto("PORTA_LEITOR_2");
    r.TipoLeitor2 = c.texto("TIPO_LEITOR_2");
    r.StringInicioLeitor2 = c.texto("STRING_INICIO_LEITOR_2");
    r.StringFimLeitor2 = c.texto("STRING_FIM_LEITOR_2");
    r.BitsSegundosLeitor2 = c.inteiro("BITS_SEGUNDOS_LEITOR_2");
    r.BitsDadosLeitor2 = c.inteiro("BITS_DADOS_LEITOR_2");
    r.BitsParadaLeitor2 = c.real("BITS_PARADA_LEITOR_2");
    r.ParidadeLeitor2 = c.paridade("PARIDADE_LEITOR_2");
    r.ControleFluxoLeitor2 = c.fluxo("CONTROLE_FLUXO_LEITOR_2");
    r.EnviarFeedBackLeitorSerial2 = c.inteiro("ENV_FEEDBACK_LEITOR_SERIAL_2");

    r.PortaComunicacaoLeitorPH = c.texto("PORTA_LEITOR_PH");
    r.TipoLeitorPH = c.texto("TIPO_LEITOR_PH");
    r.BitsSegundosLeitorPH = c.inteiro("BITS_SEGUNDOS_LEITOR_PH");
    r.BitsDadosLeitorPH = c.inteiro("BITS_DADOS_LEITOR_PH");
    r.BitsParadaLeitorPH = c.real("BITS_PARADA_LEITOR_PH");
    r.ParidadeLeitorPH = c.paridade("PARIDADE_LEITOR_PH");
    r.ControleFluxoLeitorPH = c.fluxo("CONTROLE_FLUXO_LEITOR_PH");
    r.TerminalPossuiLeitorPH = c.inteiro("UTILIZA_LEITOR_PH");
    r.StringInicioLeitorPH = c.texto("STRING_INICIO_LEITOR_PH");
    r.StringFimLeitorPH = c.texto("STRING_FIM_LEITOR_PH");
    r.TamanhoMedicaoPH = c.inteiro("TAMANHO_MEDICAO_PH");
    r.PosicaoInicioMedicaoPH = c.inteiro("POSICAO_INICIO_MEDICAO_PH");
    r.NumeroDecimaisMedicaoPH = c.inteiro("NUMERO_DECIMAIS_MEDICAO_PH");

    r.UsaSpoolImpressaoEtiqueta = c.um("USA_SPOOL_IMPRESSAO_ETIQUETA");
    r.TerminalSemPortaSerial = c.inteiro("TERMINAL_SEM_PORTA_SERIAL");
    r.utilizaRFID = c.inteiro("UTILIZA_RFID");

    r.EquipClasConfirmacaoAuto = c.um("EQUIP_CLAS_CONFIRMACAO_AUTO");
    r.EquipClasCarcIniStr = c.texto("EQUIP_CLAS_CARC_INI_STR");
    r.EquipClasCarcFimStr = c.texto("EQUIP_CLAS_CARC_FIM_STR");
    r.EquipClasPortaComunicacao = c.texto("EQUIP_CLAS_PORTA");
    r.EquipClasBitsSegundos = c.inteiro("EQUIP_CLAS_BITS_SEGUNDOS");
    r.EquipClasBitsDados = c.inteiro("EQUIP_CLAS_BITS_DADOS");
    r.EquipClasBitsParada = c.inteiro("EQUIP_CLAS_BITS_PARADA");
    r.EquipClasParidade = c.paridade("EQUIP_CLAS_PARIDADE");
    r.EquipClasControleFluxo = c.fluxo("EQUIP_CLAS_CONTROLE_FLUXO");
    r.PosicaoInicialToucinho = c.curto("EQUIP_CLAS_INICIO_TOUCINHO");
    r.TamanhoToucinho = c.curto("EQUIP_CLAS_TAMANHO_TOUCINHO");
    r.PosicaoInicialLombo = c.curto("EQUIP_CLAS_INICIO_LOMBO");
    r.TamanhoLombo = c.curto("EQUIP_CLAS_TAMANHO_LOMBO");
    r.PosicaoCarneMagra = c.curto("EQUIP_CLAS_INICIO_PCM");
    r.TamanhoCarneMagra = c.curto("EQUIP_CLAS_TAMANHO_PCM");

    r.ComandoLeituraPrix = c.curto("COMANDO_LEITURA_BALANCA");
    // Filled from the same column as protocoloCapturaPeso two lines below, so both fields carry
    // one value; a change of column has to consider both.
    r.protocoloBalancaPrix = c.curto("PROTOCOLO_CAPTURA_PESO");
    r.trocarProdBalancaZerada = c.curto("TROCAR_PROD_BALANCA_ZERADA");
    r.protocoloCapturaPeso = c.curto("PROTOCOLO_CAPTURA_PESO");
    r.portaImpressora1 = c.texto("PORTA_IMPRESSORA_1");
    r.portaImpressora2 = c.texto("PORTA_IMPRESSORA_2");
    // Kept in its stored case. criarListaDeBalancas compares it exactly with "S" for a serial port
    // and "I" for TCP.
    r.balancaComunicacao = c.texto("COMUNICACAO");
    r.balancaIP = c.texto("IP");
    // A TCP port is 1..65535; anything else is no port.
    const int porta = c.inteiro("IP_PORTA");
    // For example 70000 and -1 both become 0, while 65535 is kept.
    r.balancaIpPorta = porta >= 1 && porta <= 65535 ? porta : 0;
    r.terminalDIF = c.curto("TERMINAL_DIF");
    r.detectar_porta_serial = c.curto("DETECTAR_PORTA_SERIAL");
    // The two ids stay variants so that a NULL survives. gravarPortaSerialBalanca uses the item id
    // as the key of its update.
    r.id_parametro_balanca_item = c.variante("ID_PARAMETRO_BALANCA_ITEM");
    r.id_parametro_balanca = c.variante("ID_PARAMETRO_BALANCA");
}

} // namespace

// Case does not matter but the accent does: "ímpar" gives ppImpar, while "IMPAR" matches no name.
// Any text that matches none, the empty one included, ends as ppEspaco, so a new parity name needs
// its own test before the last return.
TParidadePeriferico paridadeDoTexto(const QString &texto)
{
    const QString t = texto.toUpper();
    if (t == u"NENHUM")
        return ppNenhum;
    if (t == u"PAR")
        return ppPar;
    if (t == u"ÍMPAR")
        return ppImpar;
    if (t == u"MARCA")
        return ppMarca;
    return ppEspaco;
}

// Unlike the parity, an unknown or empty text here means the feature is off: the result is
// cfNenhum.
TControleFluxo controleFluxoDoTexto(const QString &texto)
{
    const QString t = texto.toUpper();
    if (t == u"HARDWARE")
        return cfHardware;
    if (t == u"SOFTWARE")
        return cfSoftware;
    return cfNenhum;
}

// Loads the parameters of one scale item, or of the station's default when itemBalanca is 0, which
// selects the other form of the statement. Only the first row is read. When there is none the
// record comes back as constructed, without preencher having set Parametrizado, so callers should
// look at that field before relying on the rest.
TParametrizacaoPeriferico buscarParametrizacaoPeriferico(db::Database &db, int codigoEmpresa,
                                                         const QString &nomeEstacao,
                                                         int itemBalanca)
{
    TParametrizacaoPeriferico r;
    db::Query q(db, sql::parametrizacaoPeriferico(itemBalanca == 0));
    q.setParam(QStringLiteral("NOME_ESTACAO"), nomeEstacao);
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.setParam(QStringLiteral("ITEM_BALANCA"), itemBalanca);
    q.open();
    // The temporary Linha lives until the call ends, which is as long as preencher needs it.
    if (!q.eof())
        preencher(r, Linha(q));
    return r;
}

// Item 0 stands for no particular scale, so this shares the whole path of
// buscarParametrizacaoPeriferico and its result when no row is found.
TParametrizacaoPeriferico buscarParametrizacaoPadrao(db::Database &db, int codigoEmpresa,
                                                     const QString &nomeEstacao)
{
    return buscarParametrizacaoPeriferico(db, codigoEmpresa, nomeEstacao, 0);
}

} // namespace devices
