// The destination-market checks of a carcass piece against the real server: the order's
// strictest requirements, the carcass record and its origin, the cold-room readings, and the
// checks run step by step.
#include "weighing/destination/DestinationStatements.h"
#include "support/DatabaseFixture.h"
#include "support/DestinationFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace weighing::station;

namespace {

// Shared by the order, the carcasses and the context, so the slaughter dates agree unless a test
// changes one of them.
const QDate kAbate(2026, 12, 10);

} // namespace

// Gives each test a company, a product, a plan table and a production order with a slaughter date,
// but no sales order, so at first no destination asks for anything. Tests add destinations
// themselves or call exigeTudo(), then run the checks on the context built by contexto().
class DestinationStatements : public DatabaseTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first because the fixtures below are built on db().
        DatabaseTest::SetUp();
        erp = std::make_unique<erp::Fixtures>(db());
        // Built on top of *erp, so erp has to exist before this line.
        destinos = std::make_unique<erp::DestinationFixture>(*erp);
        empresa = erp->company();
        produto = erp->product(empresa);
        tabela = erp->planTable(erp->line(empresa));
        erp::OrderSpec spec;
        spec.slaughterDate = kAbate;
        ordem = erp->order(empresa, tabela, produto, spec);
    }

    // The order sells to "UE", which asks for everything: the slaughter date, pH 5.5-5.9,
    // 24 hours' maturation, no disqualification, ages 12-30. The carcass meets it all and
    // reaches the station as the quartered box "R0001" of side A, its ids not yet known.
    void exigeTudo()
    {
        erp::DestinationSpec ue;
        ue.sigla = "UE";
        ue.dataAbate = ue.ph = ue.tempoMaturacao = ue.classificadoAbate = true;
        ue.exigenciaCronologia = ue.imprimeEtiqueta = true;
        ue.quantidadeTempo = "24";
        // Passed as text like the limits below; the requirements come back with the model as a
        // number.
        ue.modelo = "S";
        ue.mesMinimo = "12";
        ue.mesMaximo = "30";
        ue.minimoPh = ue.minimoPhMaturado = "5.5";
        ue.maximoPh = ue.maximoPhMaturado = "5.9";
        ue.layout = destinos->layout(true);
        ue_ = destinos->destino(ue);
        destinos->vende(empresa, tabela, ue_);
        habilitada = destinos->origem("HUE");
        // Without this rule the piece would be refused, since contexto() enables UE and a market
        // without origin rules is a refusal there.
        destinos->regra(ue_, habilitada);
        erp::CarcassSpec c;
        c.dataAbate = kAbate;
        c.origemA = c.origemB = habilitada;
        carcaca = destinos->carcaca(empresa, c);
        // pH 5.7 lies inside 5.5 to 5.9, and 30 hours exceed the 24 required.
        destinos->leituraPh(empresa, carcaca.idRegistroAbate, "5.7", 30);
        // Needs the carcass created above, because the quartering links the box to it; the checks
        // later find the carcass through that link.
        caixa = destinos->caixaQuarteada(empresa, produto, carcaca, "R0001");
    }

    // Describes the box currently held in caixa, so a test that replaces caixa must do it before
    // calling this. The carcass ids stay at their defaults, which makes the checks look the
    // carcass up through the box.
    DestinationContext contexto() const
    {
        DestinationContext c;
        c.idOrdemProducao = ordem;
        c.dataAbate = kAbate;
        // The station's side number; the database helpers use letters. An anomaly on side "A"
        // counts for this piece and one on side "B" does not.
        c.lado = "1";
        c.formaEntrada = LeitorBalanca;
        c.codigoEmpresa = empresa.codigo;
        c.numeroCaixa = caixa.boxNumber;
        // 12 to 24 months fits the 12 to 30 that exigeTudo() sets; the case about age narrows the
        // destination to 24 and raises these values.
        c.minimoMesesCronologia = 12;
        c.maximoMesesCronologia = 24;
        c.habilitadoUE = true;
        return c;
    }

    // Declared before destinos, which is built on it: members are destroyed in reverse order, so
    // destinos goes first.
    std::unique_ptr<erp::Fixtures> erp;
    std::unique_ptr<erp::DestinationFixture> destinos;
    erp::Company empresa;
    erp::Product produto;
    // tabela and ordem are filled by SetUp(); ue_ and habilitada stay 0 unless the test calls
    // exigeTudo().
    qint64 tabela = 0, ordem = 0, ue_ = 0, habilitada = 0;
    erp::CarcassRecord carcaca;
    erp::Lot caixa;
};

TEST_F(DestinationStatements, RequirementsAggregateToTheStrictestDestination)
{
    // Without sales orders nothing is required and the defaults stand.
    DestinationOrder v = verificaDestino(db(), ordem);
    EXPECT_FALSE(v.exigencias.dataAbate || v.exigencias.ph || v.exigencias.tempoMaturacao ||
                 v.exigencias.classificadoAbate || v.exigencias.exigenciaCronologia);
    // The order does have a slaughter date, yet without a sales order the 1900 default is
    // returned; kAbate appears further down, once destinations are sold.
    EXPECT_EQ(v.dataAbateOp, QDate(1900, 1, 1));
    EXPECT_EQ(v.ordemExportacao, 0);
    EXPECT_EQ(v.layout, 0);
    EXPECT_FALSE(v.imprimeEtiqueta);

    // a and b each hold some of the stricter limits, so the result cannot be copied from one of
    // them. For plain pH, 5.4 to 5.9 and 5.5 to 6.0 give 5.5 to 5.9; for ages, 12 to 30 and 0 to
    // 24 give 12 to 24.
    erp::DestinationSpec a;
    a.sigla = "A";
    a.ph = a.exigenciaCronologia = true;
    a.minimoPh = "5.4";
    a.maximoPh = "5.9";
    // The matured range is narrowed apart from the plain one: 5.3 to 6.1 with b's 5.4 to 6.0 gives
    // 5.4 to 6.0, both ends from b.
    a.minimoPhMaturado = "5.3";
    a.maximoPhMaturado = "6.1";
    a.mesMinimo = "12";
    a.mesMaximo = "30";
    a.quantidadeTempo = "24";
    a.modelo = "B";
    a.layout = destinos->layout(false);
    erp::DestinationSpec b;
    b.sigla = "B";
    b.ph = b.exigenciaCronologia = b.dataAbate = b.imprimeEtiqueta = true;
    b.minimoPh = "5.5";
    b.maximoPh = "6.0";
    b.minimoPhMaturado = "5.4";
    b.maximoPhMaturado = "6.0";
    b.mesMinimo = "0";
    b.mesMaximo = "24";
    b.quantidadeTempo = "36.5";
    // Created after a's inactive layout, so its id is the greater one; the expectations on layout
    // and ativo depend on this order.
    b.layout = destinos->layout(true);
    // Limits of a destination that checks neither pH nor age do not narrow anything.
    erp::DestinationSpec c;
    // Were these limits counted, the pH range would become 6.5 to 5.0 and the ages 40 to 1, which
    // nothing could meet.
    c.sigla = "C";
    c.minimoPh = c.minimoPhMaturado = "6.5";
    c.maximoPh = c.maximoPhMaturado = "5.0";
    c.mesMinimo = "40";
    c.mesMaximo = "1";
    c.modelo = "S";
    for (const auto &d : {a, b, c})
        destinos->vende(empresa, tabela, destinos->destino(d));

    v = verificaDestino(db(), ordem);
    const DestinationRequirements &e = v.exigencias;
    // One destination asking is enough: the slaughter date is required by b alone.
    EXPECT_TRUE(e.ph && e.exigenciaCronologia && e.dataAbate);
    EXPECT_FALSE(e.tempoMaturacao || e.classificadoAbate);
    EXPECT_DOUBLE_EQ(e.minimoPh, 5.5);
    EXPECT_DOUBLE_EQ(e.maximoPh, 5.9);
    EXPECT_DOUBLE_EQ(e.minimoPhMaturado, 5.4);
    EXPECT_DOUBLE_EQ(e.maximoPhMaturado, 6.0);
    EXPECT_EQ(e.mesMinimoCronologia, 12);
    EXPECT_EQ(e.mesMaximoCronologia, 24);
    // The longest time wins, 36.5 over 24, even though none of the three destinations switches the
    // maturation requirement on.
    EXPECT_DOUBLE_EQ(e.qtdeTempoMaturacao, 36.5);
    // Comes from "B", an unset model and "S" together; an unset model alone gives 1 in the next
    // test.
    EXPECT_EQ(e.modeloRastreabilidade, 3);
    EXPECT_EQ(v.layout, b.layout); // the greatest layout id, and that one is active
    EXPECT_TRUE(v.ativo);
    EXPECT_TRUE(v.imprimeEtiqueta);
    EXPECT_EQ(v.dataAbateOp, kAbate);
    EXPECT_EQ(v.ordemExportacao, 3);
}

// Checks the limits used when a destination leaves them out: 0 to 99 for pH and for months. The
// age limits get these values although the age requirement is off.
TEST_F(DestinationStatements, RequirementsWithoutLimitsDefaultToTheWidestRange)
{
    erp::DestinationSpec d;
    d.sigla = "MI";
    d.ph = true; // checks pH but names no limits
    destinos->vende(empresa, tabela, destinos->destino(d));
    const DestinationRequirements e = verificaDestino(db(), ordem).exigencias;
    EXPECT_DOUBLE_EQ(e.minimoPh, 0);
    EXPECT_DOUBLE_EQ(e.maximoPh, 99);
    EXPECT_EQ(e.mesMinimoCronologia, 0);
    EXPECT_EQ(e.mesMaximoCronologia, 99);
    EXPECT_EQ(e.modeloRastreabilidade, 1);
}

// Checks the order in which registroAbate() picks the origin: the lot's own, then that of the
// side, then the slaughter lot's, then the reception's, and 0 when there is none. It also covers
// the fallbacks for the other fields of the record.
TEST_F(DestinationStatements, CarcassRecordTakesTheOriginOfLotSideSlaughterLotOrReception)
{
    // Five separate origins, so that the id returned tells which source it was taken from.
    const qint64 loteOrigem = destinos->origem("LOT"), ladoA = destinos->origem("LA"),
                 ladoB = destinos->origem("LB"), abate = destinos->origem("ABT"),
                 recepcao = destinos->origem("REC");
    // Carries both side origins and the slaughter lot's at once, which shows that the sides win
    // over the slaughter lot. soAbate below keeps just the slaughter lot's origin, and semOrigem
    // has none.
    erp::CarcassSpec comTudo;
    comTudo.dataAbate = kAbate;
    comTudo.sequencia = 7;
    comTudo.origemA = ladoA;
    comTudo.origemB = ladoB;
    comTudo.origemLote = abate;
    comTudo.dia = 101;
    comTudo.idadeInicio = 24;
    comTudo.idadeFim = 30;
    const erp::CarcassRecord completa = destinos->carcaca(empresa, comTudo);
    erp::CarcassSpec soAbate;
    soAbate.dataAbate = kAbate;
    soAbate.origemLote = abate;
    const erp::CarcassRecord doLote = destinos->carcaca(empresa, soAbate);
    erp::CarcassSpec semOrigem;
    semOrigem.dataAbate = kAbate;
    const erp::CarcassRecord nua = destinos->carcaca(empresa, semOrigem);

    const erp::Lot comOrigem = erp->lot(empresa, produto);
    exec(QStringLiteral("UPDATE kolva_pcp.lote_entrada SET procedencia = %1"
                        " WHERE id_lote_entrada = %2")
             .arg(loteOrigem)
             .arg(comOrigem.id));
    const erp::Lot recebida = destinos->caixaRecebida(empresa, produto, "R0009", recepcao);
    // Links the received box to the carcass without origin. This lets the last case start from
    // carcass id 0, reach the record through the quartering and fall through to the reception's
    // destination.
    exec(QStringLiteral("INSERT INTO kolva_pcp.quarteio (sequencial_produto, data_movimentacao,"
                        " peso, id_registro_abate, id_lote_entrada)"
                        " VALUES (%1, localtimestamp(0), 20, %2, %3)")
             .arg(produto.sequencial)
             .arg(nua.idRegistroAbate)
             .arg(recebida.id));

    struct Caso
    {
        const char *nome;
        // 0 means the carcass is unknown and has to be found through lote.
        qint64 carcaca;
        std::optional<qint64> lote;
        QString lado;
        qint64 registro, origem;
    };
    const Caso casos[] = {
        {"the lot's own origin first", completa.idCarcacaPesagem, comOrigem.id, "A",
         completa.idRegistroAbate, loteOrigem},
        {"side A", completa.idCarcacaPesagem, std::nullopt, "A", completa.idRegistroAbate, ladoA},
        {"side B", completa.idCarcacaPesagem, std::nullopt, "B", completa.idRegistroAbate, ladoB},
        {"other side text reads as A", completa.idCarcacaPesagem, std::nullopt, "AB",
         completa.idRegistroAbate, ladoA},
        {"the slaughter lot's destination", doLote.idCarcacaPesagem, std::nullopt, "A",
         doLote.idRegistroAbate, abate},
        {"no origin at all", nua.idCarcacaPesagem, std::nullopt, "A", nua.idRegistroAbate, 0},
        {"through the quartering: the reception's destination", 0, recebida.id, "A",
         nua.idRegistroAbate, recepcao},
    };
    for (const Caso &c : casos) {
        const auto r = registroAbate(db(), c.carcaca, c.lote, c.lado);
        // An assertion, because the lines after it dereference the result; it ends the test at the
        // first case without a record.
        ASSERT_TRUE(r) << c.nome;
        EXPECT_EQ(r->idRegistroAbate, c.registro) << c.nome;
        EXPECT_EQ(r->idDestinoProcedencia, c.origem) << c.nome;
    }

    const auto r = registroAbate(db(), completa.idCarcacaPesagem, std::nullopt, "A");
    // Sequence 7 is padded with zeros to four digits.
    EXPECT_EQ(r->loteEtiqueta, "0007");
    EXPECT_EQ(r->dia, "101");
    EXPECT_EQ(r->idadeMinima, 24);
    EXPECT_EQ(r->idadeMaxima, 30);
    EXPECT_EQ(r->registro.dataAbate, kAbate);
    EXPECT_EQ(r->idLoteAbate, completa.idLoteAbate);
    const auto semDia = registroAbate(db(), nua.idCarcacaPesagem, std::nullopt, "A");
    EXPECT_EQ(semDia->dia, "BR0042"); // the ear tag stands in for a missing day
    EXPECT_EQ(semDia->loteEtiqueta, "0042");
    EXPECT_EQ(semDia->idadeMaxima, 0);
    // An id that matches no carcass gives an empty optional, not a record with default values.
    EXPECT_FALSE(registroAbate(db(), 424242, std::nullopt, "A"));
}

TEST_F(DestinationStatements, PhReadingsComeFromTheColdRoomThenTheTrackedReception)
{
    erp::CarcassSpec spec;
    spec.dataAbate = kAbate;
    const erp::CarcassRecord c = destinos->carcaca(empresa, spec);
    EXPECT_TRUE(leiturasPh(db(), c.idRegistroAbate).isEmpty());

    // One tracked reception with 30.5 hours and one with none. They are inserted before the
    // cold-room reading, yet must come after it in the list, so the order follows the source and
    // not the time of insertion.
    exec(QStringLiteral("INSERT INTO kolva_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado,"
                        " id_registro_abate, maturacao_sanitaria, valor_ph)"
                        " VALUES (1, %1, 30.5, 5.65), (2, %1, NULL, 5.8)")
             .arg(c.idRegistroAbate));
    destinos->leituraPh(empresa, c.idRegistroAbate, "5.72", 26);
    const QList<DestinationPhReading> l = leiturasPh(db(), c.idRegistroAbate);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].camara, "3 - Câmara 3");
    EXPECT_EQ(l[0].horas, 26);
    EXPECT_EQ(l[0].maturacao, 1);
    EXPECT_DOUBLE_EQ(l[0].valorPh, 5.72);
    EXPECT_EQ(l[0].resultadoClassificacao, "EX");
    // The 30.5 hours stored arrive as 30, since the reading holds whole hours. Known hours also
    // make the tracked reception count as matured.
    EXPECT_EQ(l[1].horas, 30);
    EXPECT_EQ(l[1].maturacao, 1);
    EXPECT_DOUBLE_EQ(l[1].valorPh, 5.65);
    EXPECT_EQ(l[2].maturacao, 0); // hours unknown: not matured
}

// Sells the order to two destinations with ranges 5.4 to 5.9 and 5.5 to 6.0, and checks through
// the whole validation that a pH accepted by just one of them is refused.
TEST_F(DestinationStatements, TwoPhRangesAcceptOnlyTheirOverlap)
{
    const qint64 origem = destinos->origem("HUE");
    for (const auto &[sigla, minimo, maximo] :
         {std::tuple{"A", "5.4", "5.9"}, std::tuple{"B", "5.5", "6.0"}}) {
        erp::DestinationSpec d;
        d.sigla = sigla;
        d.ph = true;
        // The same limits go to the plain and matured ranges, so the outcome does not depend on
        // the room's maturation.
        d.minimoPh = d.minimoPhMaturado = minimo;
        d.maximoPh = d.maximoPhMaturado = maximo;
        const qint64 id = destinos->destino(d);
        destinos->vende(empresa, tabela, id);
        // Both destinations need a rule for the origin, or the piece could be refused for its
        // origin before pH decides the result.
        destinos->regra(id, origem);
    }
    erp::CarcassSpec spec;
    spec.dataAbate = kAbate;
    spec.origemA = origem;
    carcaca = destinos->carcaca(empresa, spec);
    destinos->leituraPh(empresa, carcaca.idRegistroAbate, "5.7", 30);
    // Stored in the fixture member because contexto() takes the box number from there.
    caixa = destinos->caixaQuarteada(empresa, produto, carcaca, "R0001");

    // 5.4 meets A alone and 6.0 meets B alone, so both are refused; 5.5 and 5.9 are the ends of
    // the overlap and count as inside.
    for (const auto &[ph, aceita] : {std::pair{"5.4", false}, std::pair{"5.5", true},
                                     std::pair{"5.9", true}, std::pair{"6.0", false}}) {
        // Has no WHERE clause, which is enough here as the test creates a single cold-room
        // reading.
        exec(QStringLiteral("UPDATE kolva_pec.historico_abertura_camara_item SET valor_ph = %1")
                 .arg(ph));
        const DestinationResult r = ValidarMercadoDestino(db(), contexto());
        EXPECT_EQ(!r.recusa, aceita) << ph;
        if (r.recusa) {
            // The message prints the number without a trailing zero, so 6.0 is expected as "6"
            // while the other values keep their text.
            EXPECT_EQ(r.recusa->mensagem,
                      QStringLiteral("Esta carcaça não está classificada por PH!\rPH Carcaça = "
                                     "%1\rPH Mercado Destino = 5.5 a 5.9")
                          .arg(QString(ph) == "6.0" ? "6" : ph));
        }
    }
}

TEST_F(DestinationStatements, PieceMeetingEveryRequirementPassesAndTheCarcassIsFound)
{
    exigeTudo();
    const DestinationResult r = ValidarMercadoDestino(db(), contexto());
    EXPECT_FALSE(r.recusa) << (r.recusa ? r.recusa->mensagem.toStdString() : "");
    // contexto() leaves both ids unset, so these values prove that the carcass was found through
    // the quartered box.
    EXPECT_EQ(r.id_registro_abate, carcaca.idRegistroAbate);
    EXPECT_EQ(r.id_carcaca_pesagem, carcaca.idCarcacaPesagem);
    ASSERT_TRUE(r.registro);
    EXPECT_EQ(r.registro->loteEtiqueta, "0042");
    EXPECT_TRUE(r.destino.imprimeEtiqueta);
    EXPECT_NE(r.destino.layout, 0);
}

// Runs the refusals of the step-by-step checks on real rows. Each case breaks one condition of the
// passing piece from exigeTudo(), either in the context or by SQL, and its changes are rolled back
// before the next case.
TEST_F(DestinationStatements, EachRequirementRefusesWithItsMessage)
{
    exigeTudo();
    struct Caso
    {
        const char *nome;
        // Gets the context to alter; cases that change rows instead capture the fixture and ignore
        // the parameter.
        std::function<void(DestinationContext &)> muda;
        QString inicio; // the message starts with it
        int tamanho;
    };
    const Caso casos[] = {
        {"order without slaughter date", [](DestinationContext &c) { c.dataAbate.reset(); },
         "Operação não Pemitida! É necessário informar a Data de Abate", 20},
        {"carcass of another day",
         [&](DestinationContext &) {
             exec("UPDATE kolva_pec.registro_abate SET data_abate = date '2026-12-09'");
         },
         "A data de abate da ordem de produção (10/12/2026) não é a mesma do abate da carcaça "
         "(09/12/2026). \rE o destino",
         20},
        {"no pH reading",
         [&](DestinationContext &) {
             // The expected text ends in "42" without padding, although the label form of the same
             // sequence is "0042".
             exec("DELETE FROM kolva_pec.historico_abertura_camara_item");
         },
         "PH não informado para esta Carcaça!\rData Abate: 10/12/2026\rSequência: 42", 22},
        {"pH out of range",
         [&](DestinationContext &) {
             exec("UPDATE kolva_pec.historico_abertura_camara_item SET valor_ph = 5.95");
         },
         "Esta carcaça não está classificada por PH!\rPH Carcaça = 5.95", 22},
        {"room not marked as matured",
         [&](DestinationContext &) {
             exec("UPDATE kolva_pec.historico_abertura_camara SET maturacao = 0");
         },
         "A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada", 22},
        {"maturation too short",
         [&](DestinationContext &) {
             // Moves the opening to 20 hours after the closing, below the 24 required; the
             // interval is worked out from these two dates.
             exec("UPDATE kolva_pec.historico_abertura_camara"
                  " SET data_abertura_camara = data_fechamento_camara + interval '20 hours'");
         },
         "A quantidade de tempo de maturação - 24 hora(s) -  é maior que o intervalo entre o "
         "fechamento e a abertura da câmara (3 - Câmara 3) - 20 hora(s) -. ",
         20},
        {"disqualified slaughter lot",
         [&](DestinationContext &) { destinos->loteDesclassificado(carcaca.idLoteAbate, ue_); },
         "Operação não permitida!\rEsta carcaça pertence a um lote desclassificado para o "
         "Mercado de Destino UE!",
         18},
        {"disqualified carcass side",
         [&](DestinationContext &) {
             // Side "A" is the side of the piece, whose context says "1".
             destinos->anomalia(carcaca.idRegistroAbate, ue_, "Hematoma", "A");
         },
         "Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino "
         "UE\rMotivo(s) :Hematoma",
         18},
        {"origin not allowed",
         [&](DestinationContext &) {
             exec("UPDATE kolva_pec.destino_abate_procedencia SET permitir = 0");
         },
         "O Mercado Destino \"UE\" - Destino UE da O.V. não permite carcaças habilitada para "
         "\"HUE\" - Origem HUE",
         18},
        {"no origin rules",
         [&](DestinationContext &) { exec("DELETE FROM kolva_pec.destino_abate_procedencia"); },
         "Não está parametrizado as procedências do Mercado Destino", 18},
        {"carcass of 24-30 months for 12-24",
         [&](DestinationContext &c) {
             // Both sides have to change: the destination now stops at 24 months, and the piece's
             // 24 to 30 goes beyond it.
             exec("UPDATE kolva_pec.destino_abate SET mes_maximo_cronologia = 24");
             c.minimoMesesCronologia = 24;
             c.maximoMesesCronologia = 30;
         },
         "Esta carcaça possui uma cronologia(24 - 30) não válida para o Destino da Ordem de "
         "Venda que prevê Cronologia de \"12 à 24\". ",
         18},
        {"box not made by quartering",
         [&](DestinationContext &) { exec("DELETE FROM kolva_pcp.quarteio"); },
         "A etiqueta lida não foi gerada pela pesagem de Quarteio!", 16},
    };
    for (const Caso &c : casos) {
        // Opened before muda runs, so that its SQL falls inside the transaction and can be undone.
        db().startTransaction();
        // The local variable hides the method of the same name, so this-> is needed to call it.
        DestinationContext contexto = this->contexto();
        c.muda(contexto);
        const DestinationResult r = ValidarMercadoDestino(db(), contexto);
        // Comes before the assertions, because a failing ASSERT_TRUE leaves the function and would
        // skip a rollback placed after it.
        db().rollback();
        ASSERT_TRUE(r.recusa) << c.nome;
        EXPECT_TRUE(r.recusa->mensagem.startsWith(c.inicio))
            << c.nome << ": " << r.recusa->mensagem.toStdString();
        EXPECT_EQ(r.recusa->tamanho, c.tamanho) << c.nome;
    }
}

// The counterpart of the refusals above: several cases repeat a change that is refused there and
// add the one condition that lets the piece through.
TEST_F(DestinationStatements, SwitchesAndSidesThatLetThePiecePass)
{
    exigeTudo();
    struct Caso
    {
        const char *nome;
        std::function<void(DestinationContext &)> muda;
    };
    const Caso casos[] = {
        {"origin not allowed without UE",
         [&](DestinationContext &c) {
             // The same update refuses the piece while UE is enabled; switching UE off is what
             // makes it pass.
             exec("UPDATE kolva_pec.destino_abate_procedencia SET permitir = 0");
             c.habilitadoUE = false;
         }},
        {"anomaly of the other side",
         [&](DestinationContext &) {
             destinos->anomalia(carcaca.idRegistroAbate, ue_, "Hematoma", "B");
         }},
        {"anomaly that disqualifies for another market",
         [&](DestinationContext &) {
             // The order does not sell to "CHN", so a disqualification for that market must not
             // count against the piece.
             erp::DestinationSpec outro;
             outro.sigla = "CHN";
             destinos->anomalia(carcaca.idRegistroAbate, destinos->destino(outro), "Hematoma");
         }},
        {"reprocessing order", [](DestinationContext &c) { c.operacao = "R"; }},
        {"ids already known from the label",
         [&](DestinationContext &c) {
             // Without the quartering the carcass cannot be found from the box, so passing shows
             // that ids already in the context are used as they are.
             exec("DELETE FROM kolva_pcp.quarteio");
             c.id_registro_abate = carcaca.idRegistroAbate;
             c.id_carcaca_pesagem = carcaca.idCarcacaPesagem;
         }},
    };
    for (const Caso &c : casos) {
        db().startTransaction();
        DestinationContext contexto = this->contexto();
        c.muda(contexto);
        const DestinationResult r = ValidarMercadoDestino(db(), contexto);
        db().rollback();
        EXPECT_FALSE(r.recusa) << c.nome << ": "
                               << (r.recusa ? r.recusa->mensagem.toStdString() : "");
    }
}

TEST_F(DestinationStatements, ReceivedBoxNeverQuarteredPassesWithoutCarcass)
{
    exigeTudo();
    // Replaces the quartered box; contexto() below picks up the new number.
    caixa = destinos->caixaRecebida(empresa, produto, "C0000123");
    DestinationResult r = ValidarMercadoDestino(db(), contexto());
    EXPECT_FALSE(r.recusa);
    // The piece passes because it is exempt, not because a carcass met the requirements, so no
    // record is returned.
    EXPECT_FALSE(r.registro);

    // The same kind of box without a reception item is checked, and has no carcass.
    caixa = erp->lot(empresa, produto);
    r = ValidarMercadoDestino(db(), contexto());
    ASSERT_TRUE(r.recusa);
    EXPECT_TRUE(r.recusa->mensagem.startsWith("A etiqueta lida não foi gerada"));
}

TEST_F(DestinationStatements, OrderRequiringNothingDoesNotNeedTheCarcass)
{
    erp::DestinationSpec nada;
    nada.sigla = "LIVRE";
    const qint64 livre = destinos->destino(nada);
    destinos->vende(empresa, tabela, livre);
    // An "R" box without quartering is refused when the carcass is needed, so passing shows that
    // it was not looked for.
    erp::LotSpec nuncaQuarteada;
    nuncaQuarteada.boxNumber = "R0005";
    caixa = erp->lot(empresa, produto, nuncaQuarteada);
    DestinationResult r = ValidarMercadoDestino(db(), contexto());
    EXPECT_FALSE(r.recusa);
    EXPECT_FALSE(r.registro);
    EXPECT_EQ(r.id_carcaca_pesagem, 0);

    // A carcass the station already knows still has its origin checked.
    erp::CarcassSpec spec;
    spec.dataAbate = kAbate;
    spec.origemA = destinos->origem("NHU");
    carcaca = destinos->carcaca(empresa, spec);
    DestinationContext c = contexto();
    // Giving the carcass id is enough to bring the origin check in, even though the destination
    // requires nothing. With UE enabled, the missing rule for origin "NHU" refuses the piece.
    c.id_carcaca_pesagem = carcaca.idCarcacaPesagem;
    r = ValidarMercadoDestino(db(), c);
    ASSERT_TRUE(r.recusa);
    EXPECT_TRUE(r.recusa->mensagem.startsWith("Não está parametrizado as procedências"));
    // Adding the rule is the single change between the refusal above and the pass below.
    destinos->regra(livre, spec.origemA);
    EXPECT_FALSE(ValidarMercadoDestino(db(), c).recusa);
}
