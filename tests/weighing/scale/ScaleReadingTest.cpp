// The station's scale reading: when a stable reading becomes the weight offered, when the same
// weight may be offered again, the colours of the net display, the on-demand answer and the
// weight switch.
#include "weighing/scale/ScaleReading.h"
#include "support/DeviceTestSupport.h"

#include <gtest/gtest.h>
#include <vector>

using namespace weighing::station;

using devtest::balancaGenerica;

namespace {

// A generic frame: "E" stable or "O" in motion, then the weight in 7 characters.
QString generico(const char *kg, bool estavel)
{
    return (estavel ? QStringLiteral("E") : QStringLiteral("O")) +
           QStringLiteral("%1\r\n").arg(QLatin1String(kg), 7);
}

// A LIDER frame: STX, the weight with "," decimals, the stability character, ETX.
QString lider(const char *kg, bool estavel)
{
    return QStringLiteral("\x02%1").arg(QString::fromLatin1(kg).replace(u'.', u','), 7) +
           (estavel ? QStringLiteral("E\x03") : QStringLiteral("O\x03"));
}

devices::ParametrosLeituraFixa formatoLider()
{
    devices::ParametrosLeituraFixa p;
    p.balanca = QStringLiteral("LIDER");
    p.inicioString = 2;
    p.fimString = 3;
    p.caracterEstab = QStringLiteral("E");
    p.numeroDecimais = 0;
    return p;
}

class ScaleReadingRules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        estado.Pesando = true;
        estado.Nova_Pesagem = true;
        estado.PesoMinimoBalanca = 2000;
        leitura.configurar(balancaGenerica());
        leitura.setParametrosFixa(formatoLider());
    }

    StationState estado;
    ScaleReading leitura{estado};
    ReadingInput e;
};

// One frame of a sequence; `confirma`: the confirmation records the offer (as it does, it
// clears Nova_Pesagem).
struct Passo
{
    const char *kg;
    bool estavel;
    const char *oferecido; // Edit2 after the frame, nullptr when nothing is offered
    bool novaDepois;       // Nova_Pesagem after the frame (and the confirmation)
    bool confirma = false;
};

struct Sequencia
{
    const char *nome;
    bool generica;
    qint64 taraTotal;
    qint64 minimo;
    std::vector<Passo> passos;
};

const Sequencia kSequencias[] = {
    // After 12.340 kg was confirmed it is not offered again until the scale is emptied.
    {"GenericaReofereceSoDepoisDeEsvaziar",
     true,
     0,
     2000,
     {{"12.340", true, "12.340", false, true},
      {"12.340", true, nullptr, false},
      {"5.000", false, nullptr, false},
      {"12.340", true, nullptr, false},
      {"0.800", false, nullptr, true},
      {"12.340", true, "12.340", true}}},
    // Without a minimum, a net of 1 kg or less in motion rearms; the tares count.
    {"GenericaNetoDeUmQuiloRearma",
     true,
     1000,
     0,
     {{"4.000", true, "4.000", false, true},
      {"2.100", false, nullptr, false},
      {"2.000", false, nullptr, true}}},
    // The minimum rearms above 1 kg.
    {"GenericaAbaixoDoMinimoRearma",
     true,
     0,
     3000,
     {{"4.000", true, "4.000", false, true},
      {"3.100", false, nullptr, false},
      {"3.000", false, nullptr, true}}},
    // The fixed routine offers when two stable readings in a row agree.
    {"FixaDuasLeiturasIguais",
     false,
     0,
     2000,
     {{"12.345", true, nullptr, true}, {"12.345", true, "12.345", true}}},
    {"FixaInstavelNoMeioRecomeca",
     false,
     0,
     2000,
     {{"12.345", true, nullptr, true},
      {"12.345", false, nullptr, true},
      {"12.345", true, nullptr, true},
      {"12.345", true, "12.345", true}}},
    {"FixaPesosDiferentesNaoBastam",
     false,
     0,
     2000,
     {{"12.345", true, nullptr, true},
      {"12.350", true, nullptr, true},
      {"12.350", true, "12.350", true}}},
    // 2.000 kg right after a reset is still only one reading.
    {"FixaPrimeiraLeituraNuncaBasta",
     false,
     0,
     2000,
     {{"2.000", true, nullptr, true}, {"2.000", true, "2.000", true}}},
};

class Sequencias : public ScaleReadingRules, public ::testing::WithParamInterface<Sequencia>
{
};

TEST_P(Sequencias, OfereceQuandoEhPesagemNova)
{
    const Sequencia &c = GetParam();
    e.taraTotal = c.taraTotal;
    estado.PesoMinimoBalanca = c.minimo;
    for (std::size_t i = 0; i < c.passos.size(); ++i) {
        const Passo &p = c.passos[i];
        const QString quadro = c.generica ? generico(p.kg, p.estavel) : lider(p.kg, p.estavel);
        const ReadingOutput s = leitura.leitura(quadro, e, c.generica);
        SCOPED_TRACE(testing::Message() << "frame " << i << " " << p.kg);
        if (p.oferecido) {
            ASSERT_TRUE(s.pesoOferecido.has_value());
            EXPECT_EQ(*s.pesoOferecido, QString::fromLatin1(p.oferecido));
            EXPECT_EQ(s.confirmaHabilitado, std::optional<bool>(true));
        } else {
            EXPECT_FALSE(s.pesoOferecido.has_value());
            EXPECT_EQ(s.confirmaHabilitado.value_or(false), false);
        }
        if (p.confirma)
            estado.Nova_Pesagem = false;
        EXPECT_EQ(estado.Nova_Pesagem, p.novaDepois);
    }
}

INSTANTIATE_TEST_SUITE_P(Leitura, Sequencias, ::testing::ValuesIn(kSequencias),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ScaleReadingRules, RepeticaoPedeQuatroQuadrosIguaisComTresVerificacoes)
{
    auto p = balancaGenerica();
    p.UtilizaEstabilizacaoBalanca = 0;
    p.QuantidadeVerificacaoPeso = 3;
    leitura.configurar(p);
    std::vector<bool> oferecidos;
    for (int i = 0; i < 4; ++i)
        oferecidos.push_back(
            leitura.leituraGenerica(generico("10.000", false), e).pesoOferecido.has_value());
    EXPECT_EQ(oferecidos, (std::vector<bool>{false, false, false, true}));
}

TEST_F(ScaleReadingRules, OfertaAutomaticaManualEEtiquetaDeLeitorTeclado)
{
    e.pesagemAutomatica = true;
    EXPECT_TRUE(leitura.leituraGenerica(generico("8.000", true), e).clicarConfirma);

    // Without automatic weighing, a keyboard reader with the manual label box in a label mode
    // keeps the box ticked through leitor_usb.
    e.pesagemAutomatica = false;
    e.etiquetaManual = true;
    e.tipoLeitor = QStringLiteral("L");
    estado.formaEntrada = LeitorBalanca;
    ReadingOutput s = leitura.leituraGenerica(generico("8.000", true), e);
    EXPECT_FALSE(s.clicarConfirma);
    EXPECT_EQ(s.etiquetaManual, std::optional<bool>(true));
    EXPECT_TRUE(estado.leitor_usb);

    estado.leitor_usb = false;
    e.tipoLeitor = QStringLiteral("S");
    s = leitura.leituraGenerica(generico("8.000", true), e);
    EXPECT_EQ(s.etiquetaManual, std::optional<bool>(false));
}

TEST_F(ScaleReadingRules, NovaPesagemAposEtiquetaComparaComUltimoPesoEmCentesimos)
{
    struct Caso
    {
        std::optional<qint64> ultimo;
        bool oferece;
    };
    const Caso casos[] = {{12344, false}, {12335, false}, {12346, true}, {std::nullopt, true}};
    for (const Caso &c : casos) {
        estado.Nova_Pesagem = false;
        estado.v_validar_nova_pesagem = true;
        e.pesoLinhaAtual = c.ultimo;
        const ReadingOutput s = leitura.leituraGenerica(generico("12.340", true), e);
        EXPECT_EQ(s.pesoOferecido.has_value(), c.oferece) << c.ultimo.value_or(-1);
        EXPECT_FALSE(estado.v_validar_nova_pesagem);
    }
}

TEST_F(ScaleReadingRules, SemOfertaConfirmaSoManualOuSobDemanda)
{
    estado.Nova_Pesagem = false;
    const struct
    {
        bool manual, sobDemanda, habilitado;
    } casos[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const auto &c : casos) {
        e.pesagemManual = c.manual;
        e.sobDemanda = c.sobDemanda;
        EXPECT_EQ(leitura.leituraGenerica(generico("8.000", true), e).confirmaHabilitado,
                  std::optional<bool>(c.habilitado));
        EXPECT_EQ(leitura.leituraGenerica(generico("8.000", false), e).confirmaHabilitado,
                  std::optional<bool>(c.habilitado));
    }
    // Stock control 2 offers only while the reading message panel is up.
    estado.Nova_Pesagem = true;
    estado.versaoControleEstoque = 2;
    EXPECT_FALSE(leitura.leituraGenerica(generico("8.000", true), e).pesoOferecido);
    e.pnlMensagemVisivel = true;
    EXPECT_TRUE(leitura.leituraGenerica(generico("8.000", true), e).pesoOferecido);
}

TEST_F(ScaleReadingRules, TextosECoresDoPeso)
{
    struct Caso
    {
        bool generica;
        const char *kg;
        bool estavel;
        qint64 tara;
        const char *liquido;
        WeightColour cor;
    };
    // Minimum 2 kg. Generic: stable by the net sign, in motion by the gross against the
    // minimum. Fixed: below the minimum red, else by stability.
    const Caso casos[] = {
        {true, "12.345", true, 500, "11.845", WeightColour::Green},
        {true, "0.300", true, 500, "-0.200", WeightColour::Red},
        {true, "2.000", false, 500, "1.500", WeightColour::Yellow},
        {true, "1.999", false, 0, "1.999", WeightColour::Red},
        {false, "12.345", true, 500, "11.845", WeightColour::Green},
        {false, "12.345", false, 500, "11.845", WeightColour::Yellow},
        {false, "1.500", true, 0, "1.500", WeightColour::Red},
    };
    for (const Caso &c : casos) {
        e.taraTotal = c.tara;
        e.taraExibida = c.tara;
        const ReadingOutput s = leitura.leitura(
            c.generica ? generico(c.kg, c.estavel) : lider(c.kg, c.estavel), e, c.generica);
        SCOPED_TRACE(c.kg);
        EXPECT_EQ(s.bruto, std::optional<QString>(QString::fromLatin1(c.kg)));
        EXPECT_EQ(s.liquido, std::optional<QString>(QString::fromLatin1(c.liquido)));
        EXPECT_EQ(s.corLiquido, std::optional<WeightColour>(c.cor));
    }
}

TEST_F(ScaleReadingRules, SobDemandaTodoQuadroEhEstavel)
{
    auto p = balancaGenerica();
    p.UtilizaEstabilizacaoBalanca = 0;
    p.QuantidadeVerificacaoPeso = 0;
    leitura.configurar(p);
    EXPECT_FALSE(leitura.leituraGenerica(generico("7.000", false), e).pesoOferecido);
    p.protocoloBalancaPrix = 1;
    leitura.configurar(p);
    EXPECT_EQ(leitura.leituraGenerica(generico("7.000", false), e).pesoOferecido,
              std::optional<QString>(QStringLiteral("7.000")));
}

// Asking the scale closes the reading (Pesando false); the answer must still be the weight
// that is recorded, never what was offered before.
TEST_F(ScaleReadingRules, RespostaSobDemandaEhOPesoGravado)
{
    e.taraTotal = 1000;
    e.taraExibida = 1000;
    e.sobDemanda = true;
    for (const bool generica : {true, false}) {
        SCOPED_TRACE(generica ? "generica" : "fixa");
        estado.Pesando = false;
        estado.Peso_Gravar = 55555;
        const ReadingOutput s = leitura.respostaSobDemanda(
            generica ? generico("3.200", true) : lider("3.200", true), e, generica);
        EXPECT_TRUE(s.weightRead);
        EXPECT_EQ(estado.Peso_Gravar, 2200);
        EXPECT_EQ(s.pesoOferecido, std::optional<QString>(QStringLiteral("2.200")));
        EXPECT_EQ(s.bruto, std::optional<QString>(QStringLiteral("3.200")));
    }
}

// After an answer of 12.345 kg, an answer that cannot be read gives no weight at all: never
// the earlier one, which would be recorded as a new piece.
TEST_F(ScaleReadingRules, UnreadableAnswerGivesNoWeight)
{
    e.taraTotal = 1000;
    e.taraExibida = 1000;
    e.sobDemanda = true;
    struct Answer
    {
        bool generic;
        const char *frame;
        std::optional<qint64> pesoGravar; // nullopt: unreadable, Peso_Gravar 0
    };
    const Answer answers[] = {
        {true, "E-00.500\r\n", std::nullopt},
        {true, "E     OL\r\n", std::nullopt},
        {true, "lixo", std::nullopt},
        {true, "", std::nullopt},
        {false, "\x02    OL E\x03", std::nullopt},
        {false, "lixo", std::nullopt},
        // The fixed routine reads a signed number: below zero, but this answer's own.
        {false, "\x02-00,500E\x03", -1500},
    };
    for (const Answer &a : answers) {
        SCOPED_TRACE(a.frame);
        estado.Pesando = false;
        ASSERT_TRUE(
            leitura
                .respostaSobDemanda(a.generic ? generico("12.345", true) : lider("12.345", true), e,
                                    a.generic)
                .weightRead);
        ASSERT_EQ(estado.Peso_Gravar, 11345);
        const ReadingOutput s =
            leitura.respostaSobDemanda(QString::fromLatin1(a.frame), e, a.generic);
        EXPECT_EQ(s.weightRead, a.pesoGravar.has_value());
        EXPECT_EQ(estado.Peso_Gravar, a.pesoGravar.value_or(0));
        EXPECT_FALSE(s.clicarConfirma);
        if (!a.pesoGravar) {
            EXPECT_EQ(s.pesoOferecido, std::optional<QString>(QString()));
        }
    }
}

// A frame that cannot be read is never stable and offers nothing; F5 goes back to what it is
// without a new weight, and the repeats and the fixed routine's two readings start again.
TEST_F(ScaleReadingRules, RejectedFramesOfferNothing)
{
    struct Row
    {
        const char *name;
        bool generic;
        int repeats; // generic: the repetition method with this many repeats; 0: the character
        std::vector<QString> frames;
        std::vector<bool> offered;
    };
    const QString ol = QStringLiteral("O     OL\r\n");
    const QString sinal = QStringLiteral("E-21.300\r\n");
    const QString liderIlegivel = QStringLiteral("\x02  21,3xE\x03");
    const Row rows[] = {
        {"SignAfterAMovingWeight", true, 0, {generico("21.300", false), sinal}, {false, false}},
        {"OverloadMarksAreNoRepeats",
         true,
         3,
         {generico("21.300", false), ol, ol, ol, generico("21.300", false)},
         {false, false, false, false, false}},
        {"FixedRoutineComparesOnlyNeighbours",
         false,
         0,
         {lider("21.300", true), liderIlegivel, lider("21.300", true), lider("21.300", true)},
         {false, false, false, true}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        auto p = balancaGenerica();
        p.UtilizaEstabilizacaoBalanca = r.repeats > 0 ? 0 : 1;
        p.QuantidadeVerificacaoPeso = r.repeats;
        leitura.configurar(p);
        leitura.reiniciarComparacao();
        estado.Nova_Pesagem = true;
        for (std::size_t i = 0; i < r.frames.size(); ++i) {
            const ReadingOutput s = leitura.leitura(r.frames[i], e, r.generic);
            EXPECT_EQ(s.pesoOferecido.has_value(), bool(r.offered[i])) << "frame " << i;
            EXPECT_EQ(s.confirmaHabilitado.value_or(false), bool(r.offered[i])) << "frame " << i;
        }
    }

    // An offered weight is withdrawn by an unreadable frame, and nothing on display changes.
    leitura.configurar(balancaGenerica());
    ASSERT_TRUE(leitura.leituraGenerica(generico("21.300", true), e).pesoOferecido);
    const ReadingOutput s = leitura.leituraGenerica(sinal, e);
    EXPECT_FALSE(s.weightRead);
    EXPECT_EQ(s.confirmaHabilitado, std::optional<bool>(false));
    EXPECT_FALSE(s.bruto || s.liquido || s.pesoOferecido);
    EXPECT_EQ(estado.Peso_Gravar, 21300);
}

// A scale that fell silent or lost its link: nothing stays on display or on offer, the piece
// still on the scale is no new weighing, and the repeats start again with the frames that come.
// The state beside the digits, frame by frame, under a 2 kg minimum; both routines tell the same.
TEST_F(ScaleReadingRules, EstadoDaBalancaPorQuadro)
{
    enum Depois { Nada, Confirma, Recusa };
    struct Passo
    {
        const char *kg;
        bool estavel;
        const char *estado;
        Depois depois = Nada;
    };
    const Passo passos[] = {
        {"0.000", false, "→0← Zero"},
        {"1.500", false, "▼ Abaixo do mínimo"},
        {"5.000", false, "≈ Em movimento"},
        {"12.340", true, nullptr}, // the fixed routine's first stable reading
        {"12.340", true, "✔ Estável", Confirma},
        {"12.340", true, "⇧ Retire a peça"},
        {"12.340", true, "⇧ Retire a peça"},
        {"0.500", false, "▼ Abaixo do mínimo"},
        {"9.000", true, nullptr},
        {"9.000", true, "✔ Estável", Recusa},
        {"9.000", true, "⊘ Peso recusado: retire a peça"},
        {"9.000", true, "⊘ Peso recusado: retire a peça"},
        {"0.000", true, "→0← Zero"},
    };
    for (bool generica : {true, false}) {
        SCOPED_TRACE(generica ? "generic" : "fixed");
        StationState novo;
        novo.Pesando = novo.Nova_Pesagem = true;
        novo.PesoMinimoBalanca = 2000;
        ScaleReading r(novo);
        r.configurar(balancaGenerica());
        r.setParametrosFixa(formatoLider());
        for (const Passo &p : passos) {
            SCOPED_TRACE(p.kg);
            const ReadingOutput s = r.leitura(
                generica ? generico(p.kg, p.estavel) : lider(p.kg, p.estavel), e, generica);
            if (p.estado) {
                ASSERT_TRUE(s.estadoBalanca.has_value());
                EXPECT_EQ(textoEstadoBalanca(*s.estadoBalanca), QString::fromUtf8(p.estado));
            }
            if (p.depois == Confirma)
                novo.Nova_Pesagem = false;
            else if (p.depois == Recusa)
                r.disarmUntilTheWeightChanges();
        }
        EXPECT_EQ(textoEstadoBalanca(*r.desligar(e).estadoBalanca),
                  QStringLiteral("○ Leitura desligada"));
    }
}

TEST_F(ScaleReadingRules, StoppedReadingsClearTheOfferUntilTheScaleIsEmptied)
{
    auto p = balancaGenerica();
    p.UtilizaEstabilizacaoBalanca = 0;
    p.QuantidadeVerificacaoPeso = 2;
    leitura.configurar(p);
    leitura.leituraGenerica(generico("21.300", false), e);
    leitura.leituraGenerica(generico("21.300", false), e);

    const ReadingOutput parou = leitura.readingsStopped(e);
    EXPECT_EQ(parou.bruto, std::optional<QString>(QString()));
    EXPECT_EQ(parou.liquido, std::optional<QString>(QString()));
    EXPECT_EQ(parou.pesoOferecido, std::optional<QString>(QString()));
    EXPECT_EQ(parou.confirmaHabilitado, std::optional<bool>(false));
    EXPECT_FALSE(estado.Nova_Pesagem);

    // Two more equal frames are not three in a row; the third is, but the piece is not new.
    ReadingOutput s = leitura.leituraGenerica(generico("21.300", false), e);
    EXPECT_EQ(s.bruto, std::optional<QString>(QStringLiteral("21.300")));
    EXPECT_FALSE(leitura.objBalanca().PesoEstavel());
    leitura.leituraGenerica(generico("21.300", false), e);
    EXPECT_FALSE(leitura.objBalanca().PesoEstavel());
    s = leitura.leituraGenerica(generico("21.300", false), e);
    EXPECT_TRUE(leitura.objBalanca().PesoEstavel());
    EXPECT_FALSE(s.pesoOferecido);
    // Emptied, the next piece is offered.
    leitura.leituraGenerica(generico("0.000", false), e);
    for (int i = 0; i < 2; ++i)
        leitura.leituraGenerica(generico("18.000", false), e);
    EXPECT_EQ(leitura.leituraGenerica(generico("18.000", false), e).pesoOferecido,
              std::optional<QString>(QStringLiteral("18.000")));
}

TEST_F(ScaleReadingRules, ForaDaPesagemSoRearmaAbaixoDoMinimoSemContarORecipiente)
{
    estado.Pesando = false;
    estado.Nova_Pesagem = false;
    estado.vTaraTotalRecipiente = 3000;
    e.taraTotal = 3500; // 0.5 kg besides the container
    EXPECT_FALSE(leitura.leituraGenerica(generico("3.000", true), e).bruto);
    EXPECT_FALSE(estado.Nova_Pesagem); // 2.5 kg net is above the 2 kg minimum
    leitura.leituraGenerica(generico("2.500", true), e);
    EXPECT_TRUE(estado.Nova_Pesagem);
    // The fixed routine reads nothing while no weighing is open.
    const ReadingOutput s = leitura.leituraFixa(lider("9.000", true), e);
    EXPECT_FALSE(s.bruto);
    EXPECT_EQ(leitura.contador, 0);
}

TEST_F(ScaleReadingRules, ChaveDaBalanca)
{
    e.taraTotal = 3300;
    estado.arquivo_balanca = QStringLiteral("/tmp/balanca.txt");
    leitura.leituraFixa(lider("9.000", true), e);
    ASSERT_EQ(leitura.contador, 1);
    ReadingOutput s = leitura.ligar(e);
    EXPECT_EQ(leitura.contador, 0);
    EXPECT_EQ(leitura.nPeso1, -1);
    EXPECT_TRUE(s.focarPeso);
    EXPECT_EQ(s.confirmaHabilitado, std::optional<bool>(false));

    s = leitura.desligar(e);
    EXPECT_EQ(s.pesoOferecido, std::optional<QString>(QStringLiteral("-3.300")));
    EXPECT_EQ(s.bruto, std::optional<QString>(QStringLiteral("0.000")));
    EXPECT_EQ(s.liquido, std::optional<QString>(QStringLiteral("-3.300")));
    EXPECT_EQ(s.corLiquido, std::optional<WeightColour>(WeightColour::Red));
    EXPECT_FALSE(estado.Nova_Pesagem);
    e.pesagemManual = true;
    EXPECT_EQ(leitura.desligar(e).confirmaHabilitado, std::optional<bool>(true));
}

} // namespace
