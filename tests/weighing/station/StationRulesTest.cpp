// Entry modes, the F1 state machine and the function-key table of the weighing station.
#include "weighing/station/StationRules.h"

#include <gtest/gtest.h>

using namespace weighing::station;

TEST(StationEntryMode, InitialModeFromLineDefaultAndSlaughterDate)
{
    struct Caso
    {
        // The line's default mode code; it may be empty or unknown, as the "" and "X" rows show.
        const char *padrao;
        bool dataAbate;
        int esperado;
    };
    // A slaughter date turns every default into Leitor except "A", which stays LeitorBalanca:
    // {"M", true} gives Leitor, not Manual. Without a date, an empty or unknown code falls back to
    // Balanca.
    const Caso casos[] = {
        {"", false, Balanca},       {"", true, Leitor},    {"B", false, Balanca},
        {"B", true, Leitor},        {"M", false, Manual},  {"M", true, Leitor},
        {"L", false, Leitor},       {"L", true, Leitor},   {"A", false, LeitorBalanca},
        {"A", true, LeitorBalanca}, {"X", false, Balanca}, {"X", true, Leitor},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(formaEntradaInicial(QString::fromLatin1(c.padrao), c.dataAbate), c.esperado)
            << c.padrao << " " << c.dataAbate;
}

TEST(StationEntryMode, ManualNeedsBothRightsAndCodesDecode)
{
    // Manual survives only with both rights, and losing either one falls back to Balanca. Leitor
    // passes with neither, so the rights restrict manual entry and not reading labels.
    EXPECT_EQ(formaEntradaPermitida(Manual, true, true), Manual);
    EXPECT_EQ(formaEntradaPermitida(Manual, true, false), Balanca);
    EXPECT_EQ(formaEntradaPermitida(Manual, false, true), Balanca);
    EXPECT_EQ(formaEntradaPermitida(Leitor, false, false), Leitor);

    // Position in both arrays is the numeric value of the mode, so reordering the modes means
    // reordering these too. The loop takes each number to its code and that code to its text, for
    // example 1 to "M" to "Manual".
    const char *codigos[] = {"B", "M", "L", "A"};
    const char *textos[] = {"Balança", "Manual", "Leitor", "Leitor/Bal"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(codigoFormaEntrada(i), QString::fromLatin1(codigos[i]));
        EXPECT_EQ(descricaoFormaEntrada(codigoFormaEntrada(i)), QString::fromUtf8(textos[i]));
        // Holds for modes 0 and 1 (codes B and M) and not for the two that read labels.
        EXPECT_EQ(mostraEnderecamento(i), i < 2);
    }
    // A null code gets the scale's text, matching the fallback of the initial mode.
    EXPECT_EQ(descricaoFormaEntrada(QString()), QStringLiteral("Balança"));
}

TEST(StationF1, TransitionsByModeCaptionAndOrder)
{
    // Order situation "I" keeps the closed-lot check out of the way, so each row below tests only
    // the mode, the caption and the manual flags.
    F1Context base;
    base.botaoHabilitado = true;
    base.situacaoOrdem = QStringLiteral("I");

    struct Caso
    {
        const char *nome;
        int forma;
        // True while F1 offers to open, false while it offers to close. Manual and Leitor give
        // their own result even when it is true.
        bool legendaAbrir;
        bool manualMarcada;
        bool permiteManual;
        WeighingState estado;
        bool gancheira;
    };
    // Two rows end in ManualEntry without the manual right but differ on the hook rack: Manual
    // mode leaves it disabled, while closing with the manual box ticked enables it. The right
    // therefore matters to the rack in the first case only.
    const Caso casos[] = {
        {"scale opens", Balanca, true, false, false, WeighingState::Open, false},
        {"read+scale opens", LeitorBalanca, true, false, false, WeighingState::Open, false},
        {"scale closes", Balanca, false, false, false, WeighingState::Closed, true},
        {"manual mode never opens the scale", Manual, true, false, true, WeighingState::ManualEntry,
         true},
        {"manual mode without right: no hook rack", Manual, true, false, false,
         WeighingState::ManualEntry, false},
        {"reader only closes", Leitor, true, false, false, WeighingState::Closed, false},
        {"closing with manual weighing checked", LeitorBalanca, false, true, false,
         WeighingState::ManualEntry, true},
    };
    for (const Caso &c : casos) {
        // A fresh copy for each row, so no setting carries over from the row before.
        F1Context ctx = base;
        ctx.formaEntrada = c.forma;
        ctx.legendaAbrir = c.legendaAbrir;
        ctx.pesagemManualMarcada = c.manualMarcada;
        ctx.permitePesagemManual = c.permiteManual;
        const F1Result r = acaoF1(ctx);
        EXPECT_EQ(r.estado, c.estado) << c.nome;
        EXPECT_EQ(r.gancheiraHabilitada, c.gancheira) << c.nome;
        EXPECT_TRUE(r.aviso.isEmpty()) << c.nome;
    }
}

TEST(StationF1, BlocksClosedLotAndUnstartedOrderButNotManualMode)
{
    // One context is changed step by step, so each check depends on the assignments above it and
    // the steps cannot be reordered freely.
    F1Context c;
    c.botaoHabilitado = true;
    c.formaEntrada = Balanca;
    c.situacaoOrdem = QStringLiteral("A");
    F1Result r = acaoF1(c);
    EXPECT_EQ(r.estado, WeighingState::Blocked);
    EXPECT_EQ(r.aviso,
              QStringLiteral("Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! "));

    c.formaEntrada = Manual; // the checks belong to the modes that read the scale or labels
    EXPECT_EQ(acaoF1(c).estado, WeighingState::ManualEntry);

    c.formaEntrada = LeitorBalanca;
    c.utilizaControleProducao = 1; // production control: the closed lot no longer blocks
    c.idTabelaPcp = 812;
    c.situacaoTabelaPcp = QStringLiteral("Programada");
    r = acaoF1(c);
    EXPECT_EQ(r.estado, WeighingState::Blocked);
    EXPECT_EQ(r.aviso, QStringLiteral("A Ordem de Produção 812 não foi iniciada pelo Controle de "
                                      "Produção! "));
    // The order situation is still "A" here; with production control on, the started table is
    // enough to open.
    c.situacaoTabelaPcp = QStringLiteral("Iniciada");
    EXPECT_EQ(acaoF1(c).estado, WeighingState::Open);
    // Set back to the value that blocked above, so that only the zero table number can explain the
    // opening.
    c.situacaoTabelaPcp = QStringLiteral("Programada");
    c.idTabelaPcp = 0; // an order without a PCP table is not checked
    EXPECT_EQ(acaoF1(c).estado, WeighingState::Open);

    // The same context opened a moment ago, so the disabled button alone makes the press ignored.
    c.botaoHabilitado = false;
    EXPECT_TRUE(acaoF1(c).ignorada);
}

TEST(StationKeys, TableWithExactModifiers)
{
    const auto N = Qt::NoModifier, C = Qt::ControlModifier, A = Qt::AltModifier,
               S = Qt::ShiftModifier;
    struct Caso
    {
        int tecla;
        Qt::KeyboardModifiers mod;
        int forma;
        KeyAction acao;
    };
    // Modifiers select a special action only on an exact match, and otherwise the function key
    // keeps its plain one: Alt+F10 is ReverseLabel, but Alt+Shift+F10 is Last. The keypad flag
    // does not count as a modifier, so Alt+F12 with it is still Stop. E has no plain action: it
    // needs exactly Ctrl+Shift and a mode that reads labels.
    const Caso casos[] = {
        {Qt::Key_F1, N, Balanca, KeyAction::OpenClose},
        {Qt::Key_F1, C, Balanca, KeyAction::OpenClose},
        {Qt::Key_F2, N, Balanca, KeyAction::Product},
        {Qt::Key_F2, C, Balanca, KeyAction::FocusLot},
        {Qt::Key_F2, C | S, Balanca, KeyAction::Product}, // not exactly Ctrl
        {Qt::Key_F2, A, Balanca, KeyAction::Product},
        {Qt::Key_F3, N, Balanca, KeyAction::Species},
        {Qt::Key_F3, C, Balanca, KeyAction::FocusProduct},
        {Qt::Key_F4, S, Balanca, KeyAction::Grading},
        {Qt::Key_F5, N, Balanca, KeyAction::Confirm},
        {Qt::Key_F6, N, Balanca, KeyAction::Quality},
        {Qt::Key_F7, N, Balanca, KeyAction::Weight},
        {Qt::Key_F8, N, Balanca, KeyAction::HookRack},
        {Qt::Key_F9, N, Balanca, KeyAction::Tare},
        {Qt::Key_F10, N, Balanca, KeyAction::Last},
        {Qt::Key_F10, A, Balanca, KeyAction::ReverseLabel},
        {Qt::Key_F10, A | S, Balanca, KeyAction::Last},
        {Qt::Key_F10, C, Balanca, KeyAction::Last},
        {Qt::Key_F11, N, Balanca, KeyAction::Lot},
        {Qt::Key_F12, N, Balanca, KeyAction::ManualLabel},
        {Qt::Key_F12, A, Balanca, KeyAction::Stop},
        {Qt::Key_F12, A | Qt::KeypadModifier, Balanca, KeyAction::Stop},
        {Qt::Key_E, C | S, Leitor, KeyAction::TypedCode},
        {Qt::Key_E, C | S, LeitorBalanca, KeyAction::TypedCode},
        {Qt::Key_E, C | S, Balanca, KeyAction::None},
        {Qt::Key_E, C, Leitor, KeyAction::None},
        {Qt::Key_E, N, Leitor, KeyAction::None},
        {Qt::Key_A, N, Balanca, KeyAction::None},
    };
    // Hex output prints a failing key as Qt's enum writes it, F1 as 1000030.
    for (const Caso &c : casos)
        EXPECT_EQ(acaoDaTecla(c.tecla, c.mod, QStringLiteral("I"), c.forma), c.acao)
            << std::hex << c.tecla << " " << c.mod.toInt();
}

TEST(StationKeys, NoKeyWhileTheLotIsClosed)
{
    // Qt numbers F1 to F12 consecutively, so counting up visits each function key once.
    for (int tecla = Qt::Key_F1; tecla <= Qt::Key_F12; ++tecla)
        EXPECT_EQ(acaoDaTecla(tecla, Qt::NoModifier, QStringLiteral("A"), Balanca),
                  KeyAction::None);
    // With situation "I" this same chord in Leitor mode gives TypedCode, so the None here comes
    // from the closed lot.
    EXPECT_EQ(acaoDaTecla(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("A"),
                          Leitor),
              KeyAction::None);
}
