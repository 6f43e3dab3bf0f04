// Loading a station's device parameters from the real server, the serial settings they give,
// and the station's scale list.
#include "support/DatabaseFixture.h"
#include "support/DeviceTestSupport.h"

#include "devices/ClientSocket.h"
#include "devices/ComPort.h"
#include "devices/DeviceStatements.h"
#include "devices/ListaDeBalancas.h"
#include "devices/Rotinas.h"

using namespace devices;

namespace {

// Gives each test a station EST-1 of company 1 with one parameter row, id 10, and two scale
// models. There are no scale items until a test inserts them, because an item changes what load()
// returns.
class DeviceParameters : public DatabaseTest
{
protected:
    // The values are picked so that conversions show: a lower-case routine 'f', the longer text
    // 'Estab' where one character is kept, and the fractions 1.6 and 1.5 in columns that are read
    // as integers.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("insert into kolva_fis.empresa (codigo_empresa, razao_social) values (1, 'Um'), (2, "
             "'Dois')");
        exec("insert into kolva_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, "
             "forma_envio_peso,"
             " posicao_inicio_seq_pesagem, tamanho_seq_pesagem) values"
             " (1, 'Toledo 9091', 'f', 1, 5, 2), (2, 'Genérica', 'G', null, null, null)");
        // The station's row: scale defaults, reader 1 and a few station columns.
        exec(
            "insert into kolva_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, "
            "estacao,"
            " balanca, porta, bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo,"
            " caracter_estab, posicoes_estab, posicoes_peso, tamanho_string, numero_decimais, "
            "sleep,"
            " utiliza_estabilizacao_balanca, quantidade_verificacao_peso, inicio_string, "
            "fim_string,"
            " variacao_verificacao_peso, porta_leitor, tipo_leitor, string_inicio_leitor,"
            " string_fim_leitor, bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor,"
            " paridade_leitor, controle_fluxo_leitor, utiliza_estabilizacao_balancao, terminal_dif,"
            " terminal_sem_porta_serial, porta_impressora_1, usa_spool_impressao_etiqueta,"
            " equip_clas_bits_parada)"
            " values (10, 1, 'EST-1', 'Modelo da estação', 'ttyS0', 4800, 7, 2, 'Par', 'Nenhum',"
            " 'Estab', 1, 2, 7, 3, 50, 1, 0, 2, 13, 1.6, 'ttyS3', 'S', '#', E'\\r\\n', 9600, 8, "
            "1,"
            " 'Nenhum', 'Hardware', 0, 1, 0, 'lp0', 1, 1.5)");
    }

    // Adds two items to station row 10. Item 100 is a serial scale that fills most scale columns
    // itself; item 101 is the default (padrao 1), a TCP scale that leaves most of them null and so
    // shows the fallback to the station's row.
    void items()
    {
        exec("insert into kolva_pcp.parametro_balanca_item (id_parametro_balanca_item,"
             " id_parametro_balanca, id_balanca, padrao, descricao_balanca, comunicacao, porta,"
             " bits_segundos, numero_decimais, caracter_estab, comando_leitura_balanca,"
             " protocolo_captura_peso, detectar_porta_serial, ip, ip_porta, tamanho_buffer,"
             " forma_envio_peso) values"
             " (100, 10, 1, 0, 'Balança 2', 'S', 'ttyUSB1', 9600, 2, 'S', 5, 1, 1, null, null, "
             "null, null),"
             " (101, 10, 2, 1, 'Balança 1', 'I', null, null, null, null, null, 0, 0, '10.1.1.5', "
             "40000,"
             " 12, 1)");
    }

    // Item 0 asks for the station's default item, or for the station's row alone when it has no
    // items. Another number asks for exactly that item.
    TParametrizacaoPeriferico load(int item = 0, int company = 1)
    {
        return buscarParametrizacaoPeriferico(db(), company, QStringLiteral("EST-1"), item);
    }
};

} // namespace

// Values are looked up in layers: the item first, then the station's row, and for FormaEnvioPeso
// the scale model. Item 101 shows the fallbacks, item 100 the overrides.
TEST_F(DeviceParameters, DefaultItemGivenItemAndOverrides)
{
    items();
    const TParametrizacaoPeriferico d =
        buscarParametrizacaoPadrao(db(), 1, QStringLiteral("EST-1"));
    ASSERT_TRUE(d.Parametrizado);
    EXPECT_EQ(d.id_parametro_balanca_item.toDouble(), 101.0);
    EXPECT_EQ(d.id_parametro_balanca.toDouble(), 10.0);
    // The name comes from the item's model, not from the station's balanca column, and is put in
    // upper case, accents included.
    EXPECT_EQ(d.Balanca, QStringLiteral("GENÉRICA"));
    EXPECT_EQ(d.TipoRotinaBalanca, "G");
    EXPECT_EQ(d.balancaComunicacao, "I");
    EXPECT_EQ(d.balancaIP, "10.1.1.5");
    EXPECT_EQ(d.balancaIpPorta, 40000); // past what a 16-bit field holds
    EXPECT_EQ(d.TamanhoBuffer, 12);
    // Item 101 sets this itself; its model has null there.
    EXPECT_EQ(d.FormaEnvioPeso, 1);
    // Scale columns the item leaves empty come from the station's row.
    EXPECT_EQ(d.PortaComunicacao, "ttyS0");
    EXPECT_EQ(d.BitsSegundos, 4800);
    EXPECT_EQ(d.NumeroDecimais, 3);
    EXPECT_EQ(d.CaracterEstab, "E"); // first character only
    EXPECT_EQ(d.TempoEspera, 50);
    EXPECT_EQ(d.CaracterInicio, 2);
    EXPECT_EQ(d.CaracterFim, 13);
    // The row holds 1.6, so the value is rounded, not cut to 1.
    EXPECT_EQ(d.VariacaoVerificacaoPeso, 2.0); // read as an integer
    EXPECT_EQ(d.BitsParada, 2.0);
    EXPECT_EQ(d.Paridade, ppPar);
    EXPECT_EQ(d.ControleFluxo, cfNenhum);
    // Station columns.
    EXPECT_EQ(d.PortaComunicacaoLeitor, "ttyS3");
    EXPECT_EQ(d.TipoLeitor, "S");
    EXPECT_EQ(d.StringInicioLeitor, "#");
    EXPECT_EQ(d.StringFimLeitor, "\r\n");
    EXPECT_EQ(d.ControleFluxoLeitor, cfHardware);
    EXPECT_EQ(d.UtilizaEstabilizacaoBalancao, 0);
    EXPECT_EQ(d.terminalDIF, 1);
    EXPECT_EQ(d.portaImpressora1, "lp0");
    EXPECT_TRUE(d.UsaSpoolImpressaoEtiqueta);
    // 1.5 becomes 2.0 here, unlike bits_parada, whose 1.5 is kept and selects one and a half stop
    // bits.
    EXPECT_EQ(d.EquipClasBitsParada, 2.0); // read as an integer

    const TParametrizacaoPeriferico i = load(100);
    ASSERT_TRUE(i.Parametrizado);
    EXPECT_EQ(i.Balanca, "TOLEDO 9091");
    // The model stores 'f'; the routine letter is loaded in upper case, so code that compares it
    // needs only one form.
    EXPECT_EQ(i.TipoRotinaBalanca, "F");
    EXPECT_EQ(i.PortaComunicacao, "ttyUSB1");
    EXPECT_EQ(i.BitsSegundos, 9600);
    EXPECT_EQ(i.NumeroDecimais, 2);
    EXPECT_EQ(i.CaracterEstab, "S");
    EXPECT_EQ(i.ComandoLeituraPrix, 5);
    // This and the next field are both filled from the one column protocolo_captura_peso.
    EXPECT_EQ(i.protocoloBalancaPrix, 1);
    EXPECT_EQ(i.protocoloCapturaPeso, 1);
    EXPECT_EQ(i.detectar_porta_serial, 1);
    EXPECT_EQ(i.balancaComunicacao, "S");
    // Neither the item nor the station gives a value here, and a null number loads as 0.
    EXPECT_EQ(i.balancaIpPorta, 0);
    EXPECT_EQ(i.TamanhoBuffer, 0);
    EXPECT_EQ(i.FormaEnvioPeso, 1); // from the model
    EXPECT_EQ(i.PosicaoInicioIndicadorPesagem, 5);

    EXPECT_FALSE(load(100, 2).Parametrizado); // another company's station
    // An item number that does not exist gives no parameters at all; it does not fall back to the
    // default item or the station's row.
    EXPECT_FALSE(load(999).Parametrizado);

    // 70000 is above 65535, the highest TCP port. It must load as 0 rather than wrap to 4464,
    // which would be a valid but wrong port.
    exec("update kolva_pcp.parametro_balanca_item set ip_porta = 70000 where "
         "id_parametro_balanca_item = 101");
    EXPECT_EQ(load().balancaIpPorta, 0);
}

// Without items the station's row alone is enough to count as parametrized. Without a station the
// record keeps its defaults, and callers tell the two apart by Parametrizado.
TEST_F(DeviceParameters, StationWithoutItemsAndNoStation)
{
    const TParametrizacaoPeriferico s = load();
    ASSERT_TRUE(s.Parametrizado);
    // No model is linked here, so the routine is the generic one, and the name is the station's
    // own text in upper case.
    EXPECT_EQ(s.TipoRotinaBalanca, "G");
    EXPECT_EQ(s.Balanca, QStringLiteral("MODELO DA ESTAÇÃO"));
    EXPECT_EQ(s.PortaComunicacao, "ttyS0");
    EXPECT_EQ(s.BitsSegundos, 4800);
    EXPECT_EQ(s.balancaComunicacao, "");
    // Null means a station without an item. An unknown station leaves the default 0 instead, as
    // checked below, so the two states differ.
    EXPECT_TRUE(s.id_parametro_balanca_item.isNull());
    EXPECT_EQ(s.id_parametro_balanca.toDouble(), 10.0);

    const TParametrizacaoPeriferico none =
        buscarParametrizacaoPeriferico(db(), 1, QStringLiteral("OUTRA"), 0);
    EXPECT_FALSE(none.Parametrizado);
    EXPECT_EQ(none.UtilizaEstabilizacaoBalanca, 1);
    // The station's row in SetUp stores 0 for this column, so the 1 is the record's default and
    // not a loaded value.
    EXPECT_EQ(none.UtilizaEstabilizacaoBalancao, 1);
    EXPECT_EQ(none.id_parametro_balanca_item, QVariant(0));
    EXPECT_EQ(none.PortaComunicacao, "");
    // The default parity is ppNenhum, but an empty or null parity read from a row becomes
    // ppEspaco, as the next test shows.
    EXPECT_EQ(none.Paridade, ppNenhum);
}

// Letter case is ignored but the accent is not: 'ímpar' gives odd parity, while 'IMPAR' is an
// unknown text. Unknown, empty and null texts fall to ppEspaco for parity and cfNenhum for flow
// control.
TEST_F(DeviceParameters, ParityAndFlowControlTexts)
{
    struct Text
    {
        // It carries its own quotes, so that null can be written as SQL null and not as the text
        // 'null'.
        const char *sql; // the column's value as SQL
        TParidadePeriferico parity;
        TControleFluxo flow;
    };
    // Each text goes into the parity and flow columns alike, so a flow word such as 'hardware'
    // also serves as an unknown parity, and 'Par' as an unknown flow control.
    const Text texts[] = {
        {"''", ppEspaco, cfNenhum},           {"null", ppEspaco, cfNenhum},
        {"'nenhum'", ppNenhum, cfNenhum},     {"'Par'", ppPar, cfNenhum},
        {"'ímpar'", ppImpar, cfNenhum},       {"'IMPAR'", ppEspaco, cfNenhum},
        {"'Marca'", ppMarca, cfNenhum},       {"'Espaço'", ppEspaco, cfNenhum},
        {"'hardware'", ppEspaco, cfHardware}, {"'Software'", ppEspaco, cfSoftware},
    };
    for (const Text &t : texts) {
        // One arg call replaces all four %1 marks. fromUtf8 is needed for the accented texts.
        exec(QStringLiteral(
                 "update kolva_pcp.parametro_balanca set paridade = %1, controle_fluxo = %1,"
                 " paridade_leitor = %1, controle_fluxo_leitor = %1")
                 .arg(QString::fromUtf8(t.sql)));
        const TParametrizacaoPeriferico p = load();
        EXPECT_EQ(p.Paridade, t.parity) << t.sql;
        EXPECT_EQ(p.ParidadeLeitor, t.parity) << t.sql;
        EXPECT_EQ(p.ControleFluxo, t.flow) << t.sql;
        EXPECT_EQ(p.ControleFluxoLeitor, t.flow) << t.sql;
    }
    // An item's empty text does not override the station's.
    items();
    // 'Marca' is used because an empty text that did override would give ppEspaco, which the last
    // text of the loop also leaves behind.
    exec("update kolva_pcp.parametro_balanca set paridade = 'Marca'");
    exec("update kolva_pcp.parametro_balanca_item set paridade = '' where "
         "id_parametro_balanca_item = 101");
    EXPECT_EQ(load().Paridade, ppMarca);
}

// A value the port does not support is skipped, and the port keeps what it had. The ports are
// therefore given known values first, so that a skipped value can be told from an applied one.
TEST_F(DeviceParameters, SerialSettingsFromTheRow)
{
    struct StopBits
    {
        const char *sql;
        ComPort::StopBits bits;
    };
    // 0 selects two stop bits, the same as 2; the fraction 1.5 has to survive loading to select
    // its own setting.
    const StopBits stops[] = {{"0", ComPort::StopBits::Two},
                              {"1", ComPort::StopBits::One},
                              {"1.5", ComPort::StopBits::OneAndHalf},
                              {"2", ComPort::StopBits::Two}};
    for (const StopBits &s : stops) {
        exec(QStringLiteral("update kolva_pcp.parametro_balanca set bits_parada = %1")
                 .arg(QLatin1String(s.sql)));
        // A new port for each row, so a setting that was not applied cannot pass on the previous
        // row's value.
        ComPort port;
        configurarPortaBalanca(port, load());
        EXPECT_EQ(port.stopBits(), s.bits) << s.sql;
    }

    exec("update kolva_pcp.parametro_balanca set bits_segundos = 1200, bits_dados = 9,"
         " paridade = 'Ímpar', controle_fluxo = 'Software', bits_segundos_leitor = 1200");
    TParametrizacaoPeriferico p = load();
    ComPort scale, reader;
    // These two presets are the values that must remain when 9 data bits and a reader rate of 1200
    // are refused.
    scale.setDataBits(7);
    reader.setBaudRate(4800);
    configurarPortaBalanca(scale, p);
    configurarPortaLeitor(reader, p);
    EXPECT_EQ(scale.port(), "ttyS0");
    // The scale accepts 1200 although the reader refuses it: the two functions keep separate lists
    // of rates.
    EXPECT_EQ(scale.baudRate(), 1200);
    EXPECT_EQ(scale.dataBits(), 7); // 9 data bits leave the port's value
    EXPECT_EQ(scale.parity(), ComPort::Parity::Odd);
    EXPECT_EQ(scale.flowControl(), ComPort::FlowControl::Software);
    EXPECT_EQ(reader.port(), "ttyS3");
    EXPECT_EQ(reader.baudRate(), 4800); // 1200 is no reader rate
    EXPECT_EQ(reader.stopBits(), ComPort::StopBits::One);
    EXPECT_EQ(reader.flowControl(), ComPort::FlowControl::Hardware);

    // The same two ports are configured again, so the scale's earlier 1200 is what the refused
    // 1000 must leave in place.
    exec("update kolva_pcp.parametro_balanca set bits_segundos = 1000, bits_segundos_leitor = "
         "19200");
    p = load();
    configurarPortaBalanca(scale, p);
    configurarPortaLeitor(reader, p);
    EXPECT_EQ(scale.baudRate(), 1200); // 1000 is no scale rate
    EXPECT_EQ(reader.baudRate(), 19200);
}

// INDICE ties the station's scale list to the list of port objects: it is a position in that list,
// and scales on one port share it. Renumbering one without the other would connect a scale to the
// wrong port.
TEST_F(DeviceParameters, ScaleSelectorAndPortComponents)
{
    devtest::DeviceEnvironment env;
    // Becomes the parent of the created ports and deletes them with itself, so the test must not
    // delete them.
    QObject owner;
    // The station's row exists but has no items, which gives an empty list and one warning.
    EXPECT_TRUE(criarListaDeBalancas(db(), 1, QStringLiteral("EST-1"), &owner).isEmpty());
    EXPECT_EQ(env.warnings,
              QStringList{QStringLiteral(
                  "Aviso|ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.")});

    // Two scales on one serial port, a TCP scale, another serial port, and an item of
    // unknown communication.
    exec("insert into kolva_pcp.parametro_balanca_item (id_parametro_balanca_item,"
         " id_parametro_balanca, id_balanca, padrao, descricao_balanca, comunicacao, porta, ip, "
         "ip_porta)"
         " values (200, 10, 2, 0, 'B ttyS1', 'S', 'ttyS1', null, null),"
         "        (201, 10, 2, 0, 'C ttyS1', 'S', 'ttyS1', null, null),"
         "        (202, 10, 2, 1, 'A tcp', 'I', null, '127.0.0.1', 4001),"
         "        (203, 10, 2, 0, 'D ttyS0', 'S', 'ttyS0', null, null),"
         "        (204, 10, 2, 0, 'E outra', 'X', 'zz', null, null)");
    // The same statement that gives the selector its rows and INDICE values, run directly so that
    // they can be compared with the list below.
    db::Query scales(db(), sql::balancas());
    scales.setParam(QStringLiteral("CODIGO_EMPRESA"), 1);
    scales.setParam(QStringLiteral("NOME_ESTACAO"), QStringLiteral("EST-1"));
    scales.open();
    QStringList rows;
    for (; !scales.eof(); scales.next())
        rows << QStringLiteral("%1 %2 %3")
                    .arg(scales.field(QStringLiteral("DESCRICAO_BALANCA")).asString(),
                         scales.field(QStringLiteral("PORTA")).asString(),
                         scales.field(QStringLiteral("INDICE")).asString());
    // Rows are ordered by description, but INDICE numbers the ports: both ttyS1 scales have 2, and
    // ttyS0 has 1 although it is listed after them. A TCP scale shows its address and port joined
    // as PORTA.
    EXPECT_EQ(rows, (QStringList{"A tcp 127.0.0.1:4001 0", "B ttyS1 ttyS1 2", "C ttyS1 ttyS1 2",
                                 "D ttyS0 ttyS0 1", "E outra zz 3"}));

    env.warnings.clear();
    const QList<QObject *> list = criarListaDeBalancas(db(), 1, QStringLiteral("EST-1"), &owner);
    EXPECT_TRUE(env.warnings.isEmpty());
    // Five items but four distinct ports, since the two ttyS1 scales share one object.
    ASSERT_EQ(list.size(), 4);
    EXPECT_TRUE(qobject_cast<ClientSocket *>(balancaDaLista(list, 0)));
    EXPECT_TRUE(qobject_cast<ComPort *>(balancaDaLista(list, 1)));
    EXPECT_TRUE(qobject_cast<ComPort *>(balancaDaLista(list, 2)));
    EXPECT_EQ(balancaDaLista(list, 3), nullptr); // keeps the INDICE of the ports after it
    // A position past the end gives null rather than reading outside the list, so callers must
    // test the result.
    EXPECT_EQ(balancaDaLista(list, 4), nullptr);
    EXPECT_EQ(list[1]->objectName(), "ComPortBalanca");
    EXPECT_EQ(list[1]->parent(), &owner);
}
