// Destination-market checks of a carcass piece over the rows the station reads.
#include "weighing/destination/DestinationChecks.h"

#include <gtest/gtest.h>

#include <functional>

using namespace weighing::station;

namespace {

// A carcass found through its quartering, slaughtered on the order's date, matured 30 h at pH 5.7.
DestinationPiece pecaValida()
{
    // The values satisfy tudoExigido() on each point, so a test that changes one condition knows
    // which check the refusal comes from.
    DestinationPiece p;
    p.lado = QStringLiteral("1");
    p.idCarcacaPesagem = 77;
    // The last two texts are the Chile classifications of the sides: lado "1" reads "V" and lado
    // "2" reads "C". They differ so that a test can tell which side was looked up.
    p.registro = DestinationSlaughterRecord{QDate(2026, 12, 10), QStringLiteral("0042"),
                                            QStringLiteral("V"), QStringLiteral("C")};
    p.dataAbateOrdem = QDate(2026, 12, 10);
    // Maturation flag 1, 30 hours and pH 5.7: the hours cover the 24 required and the pH lies
    // inside 5.5 to 5.9.
    p.leiturasPh = {
        DestinationPhReading{1, 30, 5.7, QStringLiteral("EX"), QStringLiteral("3 - Câmara 3")}};
    p.procedencias = {DestinationOriginRule{QStringLiteral("SIS"), QStringLiteral("UE"),
                                            QStringLiteral("União Europeia"),
                                            QStringLiteral("Sisbov"), true, false, QString()}};
    p.minimoMesesCronologia = 12;
    p.maximoMesesCronologia = 24;
    p.habilitadoUE = true;
    return p;
}

// Switches on all five requirements. The plain and matured pH limits are equal, so a pH case ends
// the same whichever pair the check picks; a test that must tell them apart has to change one
// pair.
DestinationRequirements tudoExigido()
{
    DestinationRequirements e;
    e.dataAbate = e.ph = e.tempoMaturacao = e.classificadoAbate = e.exigenciaCronologia = true;
    e.qtdeTempoMaturacao = 24;
    // Under model 3 a reading classified "NR" is refused; the model 1 case below overrides this
    // value to reach the other message.
    e.modeloRastreabilidade = 3;
    e.mesMinimoCronologia = 12;
    e.mesMaximoCronologia = 30;
    e.minimoPh = 5.5;
    e.maximoPh = 5.9;
    e.minimoPhMaturado = 5.5;
    e.maximoPhMaturado = 5.9;
    return e;
}

} // namespace

// validarMercadoDestino() returns an empty optional when the piece may go on and a refusal
// otherwise. The exemptions are tried on a piece without a carcass, so an accepted result proves
// that the checks were skipped.
TEST(DestinationChecks, ValidPiecePassesAndExemptionsSkipEveryCheck)
{
    EXPECT_FALSE(validarMercadoDestino(tudoExigido(), pecaValida()));

    DestinationPiece semCarcaca; // no carcass at all would otherwise be refused first
    semCarcaca.operacao = QStringLiteral("R");
    EXPECT_FALSE(validarMercadoDestino(tudoExigido(), semCarcaca));
    // Each exemption is cleared before the next is set, so that the following result rests on one
    // exemption alone.
    semCarcaca.operacao.clear();
    semCarcaca.formaMovimentacao = QStringLiteral("S");
    EXPECT_FALSE(validarMercadoDestino(tudoExigido(), semCarcaca));
    semCarcaca.formaMovimentacao.clear();
    semCarcaca.lote =
        DestinationLotRead{true, QStringLiteral("C123"), false}; // received, never quartered
    EXPECT_FALSE(validarMercadoDestino(tudoExigido(), semCarcaca));
    // Just the first letter of the box number differs from the exempted lot above, so the "R" is
    // what brings the checks back.
    semCarcaca.lote =
        DestinationLotRead{true, QStringLiteral("R123"), false}; // a return box is checked
    ASSERT_TRUE(validarMercadoDestino(tudoExigido(), semCarcaca));
    EXPECT_TRUE(validarMercadoDestino(tudoExigido(), semCarcaca)
                    ->mensagem.startsWith(QStringLiteral(
                        "A etiqueta lida não foi gerada pela pesagem de Quarteio!")));
}

// With no requirement set a missing carcass is no error, but a known carcass with UE enabled still
// needs an origin rule. The last expectation shows that the UE flag is what makes the missing rule
// count.
TEST(DestinationChecks, NoRequirementsNeedNoCarcassButOriginsStillCount)
{
    DestinationPiece p;
    p.habilitadoUE = true;
    EXPECT_FALSE(validarMercadoDestino(DestinationRequirements{}, p));

    p = pecaValida();
    p.procedencias.clear();
    const auto r = validarMercadoDestino(DestinationRequirements{}, p);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->mensagem.contains(QStringLiteral("Acesse o cadastro de \"Destino Abate\"")));
    EXPECT_FALSE(r->erroEtqGancheira);
    p.lendoGancheira = true; // a hook-rack read fails with it
    EXPECT_TRUE(validarMercadoDestino(DestinationRequirements{}, p)->erroEtqGancheira);
    p.lendoGancheira = false;
    p.habilitadoUE = false;
    p.desclassificacoes.clear();
    EXPECT_FALSE(validarMercadoDestino(DestinationRequirements{}, p));
}

// Each case starts from a piece that passes, breaks one condition and compares the whole message,
// so a change in wording, spacing or the place of a \r fails here.
TEST(DestinationChecks, EachRequirementRefusesWithItsMessage)
{
    struct Caso
    {
        const char *nome;
        std::function<void(DestinationRequirements &, DestinationPiece &)> muda;
        QString mensagem;
        int tamanho;
        bool somErro;
    };
    const Caso casos[] = {
        {"lot disqualified",
         [](DestinationRequirements &, DestinationPiece &p) {
             p.desclassificacaoLote = QStringLiteral("UE");
         },
         QStringLiteral("Operação não permitida!\rEsta carcaça pertence a um lote desclassificado "
                        "para o Mercado de Destino UE!"),
         18, false},
        {"origin not allowed",
         [](DestinationRequirements &, DestinationPiece &p) { p.procedencias[0].permitir = false; },
         QStringLiteral("O Mercado Destino \"UE\" - União Europeia da O.V. não permite carcaças "
                        "habilitada para \"SIS\" - Sisbov"),
         18, false},
        {"chile classification of side A",
         [](DestinationRequirements &, DestinationPiece &p) {
             // lado is "1", whose class "V" is not in the list "C;U".
             p.procedencias[0].exigeClassificacaoChile = true;
             p.procedencias[0].classificacoesPermitidas = QStringLiteral("C;U");
         },
         QStringLiteral("O Mercado Destino \"União Europeia\" da O.V. não permite a Classificação "
                        "Chile \"V\""),
         18, false},
        {"order without slaughter date",
         [](DestinationRequirements &, DestinationPiece &p) { p.dataAbateOrdem.reset(); },
         QStringLiteral("Operação não Pemitida! É necessário informar a Data de Abate para a Ordem "
                        "de Produção na Aba \"Lote Matéria-Prima\"."),
         20, true},
        {"other slaughter date",
         [](DestinationRequirements &, DestinationPiece &p) {
             p.registro->dataAbate = QDate(2026, 12, 9);
         },
         QStringLiteral("A data de abate da ordem de produção (10/12/2026) não é a mesma do abate "
                        "da carcaça (09/12/2026). \rE o destino informado na Ordem de Venda exige "
                        "que essas datas sejam iguais.!"),
         20, true},
        {"no pH reading",
         [](DestinationRequirements &, DestinationPiece &p) { p.leiturasPh.clear(); },
         QStringLiteral("PH não informado para esta Carcaça!\rData Abate: 10/12/2026\rSequência: "
                        "0042"),
         22, true},
        {"pH outside the narrowest range",
         [](DestinationRequirements &, DestinationPiece &p) { p.leiturasPh[0].valorPh = 5.95; },
         QStringLiteral("Esta carcaça não está classificada por PH!\rPH Carcaça = 5.95\rPH Mercado "
                        "Destino = 5.5 a 5.9"),
         22, true},
        {"pH not EX without UE",
         [](DestinationRequirements &, DestinationPiece &p) {
             p.habilitadoUE = false;
             p.leiturasPh[0].resultadoClassificacao = QStringLiteral("NR");
         },
         QStringLiteral("Esta carcaça não está classificada como \"EX\" - Exportável na Digitação "
                        "de PH. \rE o destino informado na Ordem de Venda exige que o PH seja "
                        "verificado.!!"),
         20, false},
        {"pH NE on model 1",
         [](DestinationRequirements &e, DestinationPiece &p) {
             // The model 1 message names "NR" as acceptable too, so the case uses "NE" to be
             // refused.
             p.habilitadoUE = false;
             e.modeloRastreabilidade = 1;
             p.leiturasPh[0].resultadoClassificacao = QStringLiteral("NE");
         },
         QStringLiteral("Esta carcaça não está classificada como \"EX\" ou \"NR\" - Exportável ou "
                        "Não Exportável na Digitação de PH. \rE o destino informado na Ordem de "
                        "Venda exige que o PH seja verificado.!!"),
         20, false},
        {"room not matured",
         [](DestinationRequirements &, DestinationPiece &p) { p.leiturasPh[0].maturacao = 0; },
         QStringLiteral("A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na "
                        "Digitação de PH!!"),
         22, false},
        {"too short maturation",
         [](DestinationRequirements &, DestinationPiece &p) { p.leiturasPh[0].horas = 20; },
         QStringLiteral("A quantidade de tempo de maturação - 24 hora(s) -  é maior que o "
                        "intervalo entre o fechamento e a abertura da câmara (3 - Câmara 3) - 20 "
                        "hora(s) -. \rE o destino informado na Ordem de Venda exige que seja "
                        "maior ou igual.!!"),
         20, true},
        {"carcass disqualified",
         [](DestinationRequirements &, DestinationPiece &p) {
             // Two reasons for the same market give one refusal: the market is named once and the
             // reasons are joined by " , " in list order.
             p.desclassificacoes = {{QStringLiteral("UE"), QStringLiteral("Hematoma")},
                                    {QStringLiteral("UE"), QStringLiteral("Abscesso")}};
         },
         QStringLiteral("Operação não Permitida! Carcaça foi Desclassificada para o Mercado de "
                        "Destino UE\rMotivo(s) :Hematoma , Abscesso"),
         18, false},
        {"carcass too old",
         [](DestinationRequirements &e, DestinationPiece &p) {
             // The piece has 24 to 30 months against 12 to 24. The upper age is what exceeds the
             // limit, so a range that merely touches the allowed one is refused.
             e.mesMaximoCronologia = 24;
             p.minimoMesesCronologia = 24;
             p.maximoMesesCronologia = 30;
         },
         QStringLiteral("Esta carcaça possui uma cronologia(24 - 30) não válida para o Destino da "
                        "Ordem de Venda que prevê Cronologia de \"12 à 24\". \rO destino "
                        "informado na Ordem de Venda exige que a Cronologia seja válida!!"),
         18, true},
    };
    for (const Caso &c : casos) {
        // Fresh copies keep a change made by one case from reaching the next.
        DestinationRequirements e = tudoExigido();
        DestinationPiece p = pecaValida();
        c.muda(e, p);
        const auto r = validarMercadoDestino(e, p);
        // Ends the test at the first case that is not refused, because the lines below dereference
        // r.
        ASSERT_TRUE(r) << c.nome;
        EXPECT_EQ(r->mensagem, c.mensagem) << c.nome;
        EXPECT_EQ(r->tamanho, c.tamanho) << c.nome;
        EXPECT_EQ(r->somErro, c.somErro) << c.nome;
    }
}

TEST(DestinationChecks, RangeBoundsAndSwitchesThatTurnChecksOff)
{
    DestinationRequirements e = tudoExigido();
    DestinationPiece p = pecaValida();
    for (double ph : {5.5, 5.9}) { // bounds included
        p.leiturasPh[0].valorPh = ph;
        EXPECT_FALSE(validarMercadoDestino(e, p)) << ph;
    }
    // 5.4 is below the minimum of 5.5, while the first reading, left at 5.9 by the loop, is still
    // accepted.
    p.leiturasPh.append(DestinationPhReading{1, 30, 5.4, QStringLiteral("EX"), QString()});
    EXPECT_TRUE(validarMercadoDestino(e, p)); // every reading must be inside
    p.leiturasPh[1].valorPh = 5.6;

    // Not matured: the plain range applies.
    p.leiturasPh[0].maturacao = 2;
    // With maturation still required, the unmatured room would be a reason of its own to refuse,
    // and the expectation below does not look at the message.
    e.tempoMaturacao = false;
    // The matured limits stay at 5.5 to 5.9 and would accept the first reading of 5.9; against 6.0
    // to 6.5 it fails, which shows which pair was used.
    e.minimoPh = 6.0;
    e.maximoPh = 6.5;
    EXPECT_TRUE(validarMercadoDestino(e, p));

    // Without UE an origin rule that does not allow, or a missing rule, is no refusal.
    p = pecaValida();
    p.habilitadoUE = false;
    p.procedencias[0].permitir = false;
    EXPECT_FALSE(validarMercadoDestino(tudoExigido(), p));

    // Disqualification reasons count only when required or with UE.
    p.desclassificacoes = {{QStringLiteral("UE"), QStringLiteral("Hematoma")}};
    e = tudoExigido();
    // p still has UE off from the block above. With UE and this requirement both on, the case
    // table has the same kind of reason refused.
    e.classificadoAbate = false;
    EXPECT_FALSE(validarMercadoDestino(e, p));

    // Chile classification of side B.
    p = pecaValida();
    // Side "2" takes the class "C", which the list contains.
    p.lado = QStringLiteral("2");
    p.procedencias[0].exigeClassificacaoChile = true;
    p.procedencias[0].classificacoesPermitidas = QStringLiteral("C;U");
    EXPECT_FALSE(validarMercadoDestino(tudoExigido(), p));
    // A text that is neither "1" nor "2" comes back unchanged.
    EXPECT_EQ(letraDoLado(QStringLiteral("AB")), QStringLiteral("AB"));
}
