// Label reading against the real server: every prefix to its path, every refusal with its text
// and size, the box number cut by the company's layout, band letters read as digits, and the
// same label not starting a second weighing while its weight is still on the scale.
#include "LabelFixture.h"

#include "weighing/labelreading/LabelMessages.h"

using namespace weighing;
using namespace weighing::labelreading;

namespace {

const QString kOntem = QDate::currentDate().addDays(-1).toString("dd/MM/yyyy");

// "R" + the 13-digit slaughter record + band + piece type.
QString rotuloR(qint64 registro, const QString &banda, int tipo)
{
    return "R" + QString::number(registro) + banda + QString::number(tipo);
}

} // namespace

TEST_F(LabelReadingTest, EveryPrefixLeadsToItsPath)
{
    const qint64 registro = erp->slaughterRecord(empresa);
    const QString r = rotuloR(registro, "1", 1);
    caixa({r});
    const erp::Lot box = caixa();
    struct Case
    {
        const char *nome;
        int forma;
        QString codigo;
        QString janela; // "text|size", or empty
        QString passo;  // a step the path ends in, or empty
    } casos[] = {
        {"hook rack, reader mode",
         station::Leitor,
         "G00000000777",
         "A Etiqueta de Gancheira não Encontrada no Sistema! |20",
         {}},
        {"hook rack, other modes",
         station::LeitorBalanca,
         "G00000000777",
         "É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de "
         "Gancheira! |20",
         {}},
        {"pallet, reader mode",
         station::Leitor,
         "P15",
         "Não foi encontrado o Pallet 15, verifique se o mesmo foi desmontado!|16",
         {}},
        {"pallet, reader and scale",
         station::LeitorBalanca,
         "P15",
         "Pallet não Encontrado!|20",
         {}},
        {"grouped lot, reader mode",
         station::Leitor,
         "OP0000005010000100",
         "É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de Produtos "
         "Agrupados por Lote! |20",
         {}},
        {"grouped lot, reader and scale",
         station::LeitorBalanca,
         "RP0000000120000100",
         "Pallet não Encontrado!|20",
         {}},
        {"traceability label", station::LeitorBalanca, r, {}, "ContinuarAposLeitura"},
        {"stock box", station::Leitor, box.boxNumber, {}, "confirma"},
    };
    for (const Case &c : casos) {
        SCOPED_TRACE(c.nome);
        estacao.mostradas.clear();
        estacao.passos.clear();
        estado.formaEntrada = c.forma;
        le(c.codigo);
        if (c.janela.isEmpty())
            EXPECT_TRUE(estacao.mostradas.isEmpty()) << estacao.textos().join(" || ").toStdString();
        else
            EXPECT_EQ(unica(), c.janela);
        if (!c.passo.isEmpty())
            EXPECT_TRUE(estacao.passos.contains(c.passo))
                << estacao.passos.join(", ").toStdString();
    }
}

TEST_F(LabelReadingTest, EachRefusalWithItsMessageAndSize)
{
    const QString ontem = kOntem;
    struct Case
    {
        const char *nome;
        int forma;
        std::function<QString()> prepara; // returns the code read
        QString janela;
    };
    const auto comBloqueio = [this](bool historico) {
        const erp::Lot l = caixa();
        exec(QString("UPDATE kolva_pcp.lote_entrada SET bloqueado = 1 WHERE id_lote_entrada = %1")
                 .arg(l.id));
        if (historico)
            exec(QString("INSERT INTO kolva_pcp.setor_bloqueio VALUES (7, 'Qualidade');"
                         "INSERT INTO kolva_pcp.motivo_bloqueio VALUES (3, 'Análise');"
                         "INSERT INTO kolva_pcp.historico_bloqueio_lote_entrada (id_lote_entrada,"
                         " id_setor_bloqueio, id_motivo_bloqueio, data_bloqueio)"
                         " VALUES (%1, 7, 3, localtimestamp(0))")
                     .arg(l.id));
        return l.boxNumber;
    };
    const Case casos[] = {
        {"expired lot on a line that blocks it", station::Leitor,
         [&] {
             exec("UPDATE kolva_pcp.linha_producao SET bloqueia_materia_prima_vencida = 1");
             erp::LotSpec s;
             s.validUntil = QDate::currentDate().addDays(-1);
             return caixa(s).boxNumber;
         },
         "Operação não permitida! Produto com data validade vencida (" + ontem +
             ")! Verifique!|20"},
        {"blocked lot with its history", station::Leitor, [&] { return comBloqueio(true); },
         "Operação não permitida! Esse produto foi bloqueado pelo Setor: 7-Qualidade! Pelo "
         "motivo: 3-Análise! Verifique!|20"},
        {"blocked lot without history rows", station::Leitor, [&] { return comBloqueio(false); },
         "Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção "
         "dentro deste Pallet! Verifique!|20"},
        {"box in the return warehouse", station::Leitor,
         [&] {
             exec("INSERT INTO kolva_mat.almoxarifado VALUES (19, 1, 'Devolução Norte', 1);"
                  "UPDATE kolva_ven.parametros SET almoxarifado_devolucao = 19");
             erp::LotSpec s;
             s.warehouse = 19;
             return caixa(s).boxNumber;
         },
         "Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: \"Devolução "
         "Norte\".\r É Necessário Finalizar o Controle de Qualidade para Transferir esta "
         "Etiqueta para o Almoxarifado de Produção!|18"},
        {"box of another product", station::Leitor,
         [&] {
             erp::ProductSpec p;
             p.description = "Acém";
             const erp::Product outro = erp->product(empresa, p);
             return erp->lot(empresa, outro, erp::LotSpec{}).boxNumber;
         },
         "Etiqueta não pertence ao produto selecionado! Etiqueta do produto 1002 - Acém|18"},
        {"consumed box, reader mode", station::Leitor,
         [&] {
             const erp::Lot l = caixa();
             erp->weighing(ordem, produto, "20.000", l.id);
             return l.boxNumber;
         },
         "Etiqueta não localizada no estoque!|27"},
        {"consumed box, scale mode", station::Balanca,
         [&] {
             const erp::Lot l = caixa();
             erp->weighing(ordem, produto, "20.000", l.id);
             return l.boxNumber;
         },
         "Etiqueta Inexistente!|24"},
        {"box weighed but left in stock", station::Leitor,
         [&] {
             const erp::Lot l = caixa();
             const qint64 pesagem = erp->weighing(ordem, produto, "20.000");
             exec(QString("UPDATE kolva_pec.pesagem_desossa SET id_lote_entrada = %1"
                          " WHERE id_pesagem_desossa = %2")
                      .arg(l.id)
                      .arg(pesagem));
             return l.boxNumber;
         },
         "Etiqueta já lida na Desossa!|24"},
        {"box of a hook rack read alone", station::Leitor,
         [&] {
             const erp::Lot l = caixa();
             exec(QString("INSERT INTO kolva_pcp.gancheira (id_gancheira) VALUES ('G55');"
                          "UPDATE kolva_pcp.lote_entrada SET id_gancheira = 'G55'"
                          " WHERE id_lote_entrada = %1")
                      .arg(l.id));
             return l.boxNumber;
         },
         "Operação não permitida.\r A Etiqueta lida pertence à Gancheira G55 !|24"},
        {"code shorter than its layout's box number", station::Balanca,
         [&] {
             erp->barcodeLayout(12, 5, 10);
             return QStringLiteral("789100012345");
         },
         "Código de Barras Inválido!|24"},
        {"length without a layout, reader mode", station::Leitor,
         [] { return QStringLiteral("123456789"); }, "Etiqueta não localizada no estoque!|27"},
        {"length without a layout, scale mode", station::Balanca,
         [] { return QStringLiteral("123456789"); }, "Etiqueta Inexistente!|24"},
        {"control character inside the code", station::Leitor,
         [] {
             return QStringLiteral("1234\x01"
                                   "5678");
         },
         "Código de barras inválido: contém caracteres que nenhuma etiqueta tem. Leia a "
         "etiqueta novamente.|24"},
        {"absurd length", station::Leitor, [] { return QString(41, u'7'); },
         "Código de barras inválido: tem 41 caracteres, e nenhuma etiqueta passa de 40. Leia a "
         "etiqueta novamente.|24"},
    };
    // The product field stays as the operator left it, so a box of another product reaches the
    // dispatcher's own product check.
    estacao.produtoFocavel = false;
    for (const Case &c : casos) {
        SCOPED_TRACE(c.nome);
        estacao.mostradas.clear();
        estacao.passos.clear();
        estado.formaEntrada = c.forma;
        const QString codigo = c.prepara();
        le(codigo);
        EXPECT_EQ(unica(), c.janela);
        EXPECT_FALSE(estacao.passos.contains("confirma"));
        exec("UPDATE kolva_pcp.linha_producao SET bloqueia_materia_prima_vencida = 0");
    }
}

TEST_F(LabelReadingTest, AnotherProductsBoxStopsTheReadSilentlyAndClosesTheWeighing)
{
    const erp::Product outro = erp->product(empresa);
    estacao.produtoFocavel = false;
    estado.Pesando = true;
    le(erp->lot(empresa, outro, erp::LotSpec{}).boxNumber);
    EXPECT_TRUE(paradaSilenciosa);
    EXPECT_TRUE(estado.v_erro);
    EXPECT_FALSE(estado.Pesando);
    EXPECT_TRUE(estacao.campoEtiqueta.isEmpty()) << "the field is ready for the next code";
}

TEST_F(LabelReadingTest, ValidityEndingTodayPassesAndALineThatAllowsExpiredTakesIt)
{
    exec("UPDATE kolva_pcp.linha_producao SET bloqueia_materia_prima_vencida = 1");
    erp::LotSpec hoje;
    hoje.validUntil = QDate::currentDate();
    le(caixa(hoje).boxNumber);
    EXPECT_TRUE(estacao.mostradas.isEmpty()) << estacao.textos().join(" || ").toStdString();
    EXPECT_TRUE(estacao.passos.contains("confirma"));

    exec("UPDATE kolva_pcp.linha_producao SET bloqueia_materia_prima_vencida = 0");
    estacao.passos.clear();
    erp::LotSpec vencida;
    vencida.validUntil = QDate::currentDate().addDays(-3);
    le(caixa(vencida).boxNumber);
    EXPECT_TRUE(estacao.mostradas.isEmpty()) << estacao.textos().join(" || ").toStdString();
    EXPECT_TRUE(estacao.passos.contains("confirma"));
}

// An accepted box fills the entry: its lot, its weight, its address, and goes on to record.
TEST_F(LabelReadingTest, AnAcceptedBoxFillsTheEntryAndConfirmsInReaderMode)
{
    erp::LotSpec s;
    s.weightKg = "18.250";
    const erp::Lot l = caixa(s);
    exec(QString("UPDATE kolva_pcp.lote_entrada SET id_endereco_almoxarifado = %1"
                 " WHERE id_lote_entrada = %2")
             .arg(empresa.address)
             .arg(l.id));
    qint64 loteNaConfirmacao = 0;
    estacao.aoConfirmar = [&] { loteNaConfirmacao = estado.id_lote_entrada; };
    le(l.boxNumber);
    EXPECT_EQ(loteNaConfirmacao, l.id);
    EXPECT_EQ(estado.id_endereco_almoxarifado, empresa.address);
    EXPECT_EQ(estacao.peso, 18250);
    EXPECT_EQ(estacao.descricao, QString("Produto %1").arg(produto.code));
    ASSERT_TRUE(leitor->Q_LoteEntrada());
    EXPECT_EQ(leitor->Q_LoteEntrada()->idLoteEntrada, l.id);
    // In reader mode the field is emptied for the next code once the read is over.
    EXPECT_TRUE(estacao.campoEtiqueta.isEmpty());
    EXPECT_TRUE(estado.CodBarra.isEmpty());
}

// With the factory code printed inside the box number, the box validator reads the longer
// number; the dispatcher's own look-up reads the layout's slice alone.
TEST_F(LabelReadingTest, FactoryCodeLengthensTheBoxNumberInTheValidatorOnly)
{
    exec("UPDATE kolva_pcp.parametro_numero_etiqueta SET imprime_empresa = 1");
    erp->barcodeLayout(20, 5, 10, 4);
    erp::LotSpec quatorze;
    quatorze.boxNumber = "12345678900007";
    const erp::Lot longa = caixa(quatorze);
    erp::LotSpec dez;
    dez.boxNumber = "1234567890";
    const erp::Lot curta = caixa(dez);
    const QString codigo = "7891" + quatorze.boxNumber + "99";
    qint64 loteNaConfirmacao = 0;
    estacao.aoConfirmar = [&] { loteNaConfirmacao = estado.id_lote_entrada; };
    le(codigo);
    EXPECT_TRUE(estacao.mostradas.isEmpty()) << estacao.textos().join(" || ").toStdString();
    EXPECT_EQ(loteNaConfirmacao, longa.id);
    EXPECT_NE(loteNaConfirmacao, curta.id);
}

TEST_F(LabelReadingTest, BandLettersAreReadAsTheirDigits)
{
    estado.formaEntrada = station::LeitorBalanca;
    const qint64 registro = erp->slaughterRecord(empresa);
    for (const QString banda : {QStringLiteral("A"), QStringLiteral("B")})
        caixa({rotuloR(registro, banda, 2)});
    estacao.gancheira = 3;
    estacao.gancheiraLigada = true;
    le(rotuloR(registro, "A", 2));
    le(rotuloR(registro, "B", 2));
    ASSERT_TRUE(estacao.listaAberta);
    ASSERT_EQ(estacao.listaAberta->count(), 2) << estacao.textos().join(" || ").toStdString();
    EXPECT_EQ(estacao.listaAberta->rows()[0].CODBAR_ETIQUETA, rotuloR(registro, "1", 2));
    EXPECT_EQ(estacao.listaAberta->rows()[0].BANDA, 1);
    EXPECT_EQ(estacao.listaAberta->rows()[1].CODBAR_ETIQUETA, rotuloR(registro, "2", 2));
    EXPECT_EQ(estacao.listaAberta->rows()[1].BANDA, 2);

    // The piece already taken from the carcass is looked up by its letter and digit.
    struct Case
    {
        const char *lida;
        QString banda;
        bool recusada;
    } casos[] = {{"A3", "A", true}, {"A3", "1", true}, {"B3", "A", false}, {"B3", "B", true}};
    for (const Case &c : casos) {
        SCOPED_TRACE((QString(c.lida) + " read, band " + c.banda).toStdString());
        const qint64 outro = erp->slaughterRecord(empresa);
        caixa({rotuloR(outro, c.banda, 3)});
        exec(QString("UPDATE kolva_pec.registro_abate SET %1 = 1 WHERE id_registro_abate = %2")
                 .arg(c.lida)
                 .arg(outro));
        estacao.mostradas.clear();
        estacao.listaAberta.reset();
        le(rotuloR(outro, c.banda, 3));
        EXPECT_EQ(estacao.textos().contains("A Etiqueta já foi lida!"), c.recusada)
            << estacao.textos().join(" || ").toStdString();
    }
}

TEST_F(LabelReadingTest, TheSameLabelStartsNoSecondWeighingWhileItsWeightStaysOnTheScale)
{
    const erp::Lot l = caixa();
    estacao.painelPeso = false; // manual weighing: a read starts a new weighing by itself
    struct Case
    {
        const char *nome;
        QString ultimo;
        bool estavel;
        bool nova;
    } casos[] = {
        {"same label, weight still stable", l.boxNumber, true, false},
        {"same label, scale moving", l.boxNumber, false, true},
        {"another label, stable", "99999999", true, true},
    };
    estado.formaEntrada = station::Manual;
    for (const Case &c : casos) {
        SCOPED_TRACE(c.nome);
        estado.vUltimoCodigoBarraConfirmado = c.ultimo;
        estacao.estavel = c.estavel;
        bool novaNaConfirmacao = false;
        estacao.aoConfirmar = [&] { novaNaConfirmacao = true; };
        le(l.boxNumber);
        EXPECT_TRUE(novaNaConfirmacao);
        EXPECT_EQ(estado.Nova_Pesagem, c.nova);
    }
}

TEST_F(LabelReadingTest, SeveralStartedOrdersOfTheRawMaterialRefuseTheRead)
{
    exec("UPDATE kolva_pcp.parametros SET localiza_materia_prima_desossa = 1");
    estacao.ctx.localizaMateriaPrima = 1;
    const erp::Lot l = caixa();
    le(l.boxNumber);
    EXPECT_TRUE(estacao.passos.contains(QString("ordem %1").arg(ordem)))
        << "a single started order of the raw material is selected";

    const qint64 segunda = erp->planTable(linha);
    erp->order(empresa, segunda, produto);
    estacao.mostradas.clear();
    estacao.passos.clear();
    le(caixa().boxNumber);
    EXPECT_EQ(unica(), QString("Operação não Permitida! Existem mais de uma OP Ativa para a "
                               "Matéria-Prima O.P: %1 - O.P. %1, Matéria-Prima: Produto %3,\r"
                               "O.P: %2 - O.P. %2, Matéria-Prima: Produto %3|20")
                           .arg(tabela)
                           .arg(segunda)
                           .arg(produto.code));
    EXPECT_TRUE(estacao.passos.contains("LimpaDados"));
    EXPECT_FALSE(estacao.passos.contains("confirma"));
    EXPECT_TRUE(estado.v_erro);
}

TEST_F(LabelReadingTest, AnOriginTheOrderDoesNotAllowStopsTheRead)
{
    exec("UPDATE kolva_pcp.linha_producao SET ativar_validacao_procedencia = 1");
    const qint64 hue = erp->destination("HUE");
    const qint64 mi = erp->destination("M I");
    exec(QString("INSERT INTO kolva_pcp.ordem_producao_procedencia (id_ordem_producao, "
                 "id_destino_abate) VALUES (%1, %2)")
             .arg(ordem)
             .arg(mi));
    const qint64 registro = erp->slaughterRecord(empresa);
    exec(QString("UPDATE kolva_pec.registro_abate SET procedencia_final = %1"
                 " WHERE id_registro_abate = %2")
             .arg(hue)
             .arg(registro));
    const QString r = rotuloR(registro, "1", 1);
    const erp::Lot l = caixa({r});
    exec(QString("INSERT INTO kolva_pcp.quarteio (sequencial_produto, data_movimentacao, peso,"
                 " id_registro_abate, banda, tipo_peca, id_lote_entrada)"
                 " VALUES (%1, localtimestamp(0), 20, %2, 1, 1, %3)")
             .arg(produto.sequencial)
             .arg(registro)
             .arg(l.id));
    estado.formaEntrada = station::LeitorBalanca;
    le(r);
    EXPECT_TRUE(paradaSilenciosa);
    ASSERT_EQ(estacao.mostradas.size(), 1);
    EXPECT_EQ(estacao.mostradas[0].tipo, "erro");
    EXPECT_EQ(estacao.mostradas[0].texto,
              "Não é possível fazer a Entrada dessa MP, a procedência da mesma é \"HUE\" e não "
              "está permitida para esta Ordem de Produção! Procedências permitidas: (\"M I\")!");
    EXPECT_TRUE(estacao.campoEtiqueta.isEmpty());
}

// At confirmation the box's slaughter date must be the order's, unless the box was quartered
// from a carcass (the destination checks see to it) or no destination asks for the same date.
TEST_F(LabelReadingTest, TheBoxsSlaughterDateIsCheckedAtConfirmation)
{
    const QDate abate = QDate::currentDate().addDays(-1);
    estacao.ctx.dataAbate = abate;
    struct Case
    {
        const char *nome;
        QDate dataCaixa;
        bool quarteada;
        int exigeDestino; // DATA_ABATE_MERCADO_DESTINO of the company
        bool confere;
    } const casos[] = {
        {"same date", abate, false, 0, true},
        {"another date", abate.addDays(-1), false, 0, false},
        {"another date, box of a carcass's quartering", abate.addDays(-1), true, 0, true},
        // The order sells to no destination, and the domestic default does not ask for it.
        {"another date, no destination asks for it", abate.addDays(-1), false, 1, true},
    };
    exec("INSERT INTO kolva_pec.destino_abate (id_destino_abate, sigla, descricao, data_abate,"
         " mercado_interno, tipo_destino) VALUES (90, 'MI', 'Interno', 0, 1, 'D')");
    for (const Case &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QString("UPDATE kolva_pcp.parametros SET data_abate_mercado_destino = %1")
                 .arg(c.exigeDestino));
        const erp::Lot l = caixa();
        exec(QString(
                 "UPDATE kolva_pcp.lote_entrada SET data_abate = '%1' WHERE id_lote_entrada = %2")
                 .arg(c.dataCaixa.toString(Qt::ISODate))
                 .arg(l.id));
        if (c.quarteada)
            exec(QString("INSERT INTO kolva_pcp.quarteio (sequencial_produto, data_movimentacao,"
                         " peso, id_registro_abate, id_lote_entrada) VALUES (%1, localtimestamp(0),"
                         " 20, %2, %3)")
                     .arg(produto.sequencial)
                     .arg(erp->slaughterRecord(empresa))
                     .arg(l.id));
        le(l.boxNumber);
        estacao.mostradas.clear();
        EXPECT_EQ(leitor->ConferirDataAbateCaixa(), c.confere);
        if (!c.confere)
            EXPECT_EQ(unica(), "Data de Abate lido(" + c.dataCaixa.toString("dd/MM/yyyy") +
                                   ") diferente da Matéria-Prima Informada na OP!|15");
    }
}

// The carcass's age range comes with its label, for the destination markets that limit it.
TEST_F(LabelReadingTest, ATraceabilityLabelBringsItsCarcassAgeRange)
{
    estado.formaEntrada = station::LeitorBalanca;
    exec("INSERT INTO kolva_pec.idade (id_idade, descricao, meses_inicio, meses_fim)"
         " VALUES (2, 'Dois dentes', 24, 30)");
    const qint64 registro = erp->slaughterRecord(empresa);
    exec(QString("UPDATE kolva_pec.registro_abate SET id_idade = 2 WHERE id_registro_abate = %1")
             .arg(registro));
    const QString r = "R" + QString::number(registro) + "11";
    caixa({r});
    le(r);
    EXPECT_TRUE(estacao.mostradas.isEmpty()) << estacao.textos().join(" || ").toStdString();
    EXPECT_EQ(estado.minimoMesesCronologia, 24);
    EXPECT_EQ(estado.maximoMesesCronologia, 30);
    EXPECT_EQ(estado.id_registro_abate, registro);
}

// A plan table that reads slaughter lots from labels: the label's carcass must be of the order's
// slaughter date, and leads to the started order that consumes its slaughter lot.
TEST_F(LabelReadingTest, ATraceabilityLabelLeadsToTheOrderOfItsSlaughterLot)
{
    estado.formaEntrada = station::LeitorBalanca;
    estacao.ctx.loteAbateEtiqueta = 1;
    const QDate abate = QDate::currentDate().addDays(-1);
    const qint64 registro = erp->slaughterRecord(empresa, abate);
    const QString r = "R" + QString::number(registro) + "11";
    caixa({r});
    const qint64 loteAbate = scalar(QString("SELECT id_lote_abate FROM kolva_pec.registro_abate"
                                            " WHERE id_registro_abate = %1")
                                        .arg(registro))
                                 .toLongLong();
    const qint64 outraTabela = erp->planTable(linha);
    const qint64 outraOrdem = erp->order(empresa, outraTabela, produto);
    struct Case
    {
        const char *nome;
        QDate dataOrdem;
        int versao;
        bool loteNaOrdem;
        QString janela; // empty: the order is selected
    } const casos[] = {
        {"same date, the order consumes the lot", abate, 1, true, {}},
        {"another date", abate.addDays(-1), 1, true,
         "Data de Abate lido(" + abate.toString("dd/MM/yyyy") +
             ") diferente da Matéria-Prima Informada na OP!|15"},
        {"no order consumes the lot, stock by order", abate, 2, false,
         QString("O Lote (%1) Sequência ( 1 ) deste Produto não está cadastrado na Matéria-Prima "
                 "da OP %2! Verifique!|20")
             .arg(loteAbate)
             .arg(tabela)},
    };
    for (const Case &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QString("DELETE FROM kolva_pcp.ordem_producao_lote;"
                     "UPDATE kolva.config_kolva SET versao_controle_estoque = %1")
                 .arg(c.versao));
        if (c.loteNaOrdem)
            exec(QString("INSERT INTO kolva_pcp.ordem_producao_lote VALUES (%1, %2)")
                     .arg(outraOrdem)
                     .arg(loteAbate));
        estado.versaoControleEstoque = c.versao;
        estacao.ctx.dataAbate = c.dataOrdem;
        estacao.ctx.ordemSelecionada = ordem;
        estacao.mostradas.clear();
        estacao.passos.clear();
        le(r);
        if (c.janela.isEmpty()) {
            EXPECT_TRUE(estacao.passos.contains(QString("ordem %1").arg(outraOrdem)))
                << estacao.passos.join(", ").toStdString();
        } else {
            EXPECT_EQ(unica(), c.janela);
            EXPECT_FALSE(estacao.passos.contains("ContinuarAposLeitura"));
        }
    }
}
