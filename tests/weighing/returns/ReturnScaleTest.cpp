// The return screen's scale: frames count only while a label is being returned, and after a
// return the next one is armed only by a stable empty scale, so the box still lying on the
// scale is never returned a second time.
#include "weighing/returns/ReturnScale.h"
#include "support/DeviceTestSupport.h"

#include <gtest/gtest.h>

using weighing::returns::ReturnScale;
using Botao = ReturnScale::Botao;

namespace {

// "E" stable / "O" in motion, then the weight in grams in 7 digits.
ReturnScale balanca(bool sobDemanda = false)
{
    devices::TParametrizacaoPeriferico p = devtest::balancaGenerica();
    p.protocoloBalancaPrix = sobDemanda ? 1 : 0;
    ReturnScale b;
    b.configurar(p);
    return b;
}

} // namespace

TEST(ReturnScaleReading, ASecondReturnWaitsForTheScaleToBeEmptied)
{
    ReturnScale b = balanca();
    EXPECT_FALSE(b.ler("E0012000", 1000, true)) << "no label read: the frame is not read";

    b.Nova_Pesagem = true; // the weighing was opened
    b.Pesando = true;      // and a label accepted
    auto l = b.ler("E0012000", 1000, true);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->bruto, 12000);
    EXPECT_EQ(l->liquido, 11000);
    EXPECT_EQ(l->botao, Botao::Confirmar);

    // Confirmed: the screen clears the new weighing; the next box is read with the first one
    // still on the scale.
    b.Nova_Pesagem = false;
    struct Passo
    {
        const char *quadro;
        Botao botao;
        bool armada;
    };
    const Passo passos[] = {
        {"E0012000", Botao::Ocioso, false}, // the same box again: refused
        {"O0000000", Botao::Ocioso, false}, // emptied, not yet stable
        {"E0000000", Botao::Ocioso, true},  // stable and empty: armed
        {"O0008000", Botao::Ocioso, true},  // moving
        {"E0008000", Botao::Habilitado, true},
    };
    for (const Passo &p : passos) {
        l = b.ler(p.quadro, 1000, false);
        ASSERT_TRUE(l) << p.quadro;
        EXPECT_EQ(l->botao, p.botao) << p.quadro;
        EXPECT_EQ(b.Nova_Pesagem, p.armada) << p.quadro;
    }
    EXPECT_FALSE(b.ler("E12x", 1000, false)) << "an unreadable frame says nothing";
}

TEST(ReturnScaleReading, AnOnDemandScaleKeepsTheConfirmationOffered)
{
    ReturnScale b = balanca(true);
    b.Pesando = true;
    const auto l = b.ler("E0012000", 0, false);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->botao, Botao::Habilitado) << "F5 asks the scale for a reading";
}
