// A grouped-lot label: its kind, its plan table or reception and its product.
#include "weighing/pallets/PalletRows.h"

#include <gtest/gtest.h>

using weighing::pallets::lerEtiquetaAgrupada;

// Two characters of kind, nine digits of key and eight digits of product: OP00000012300001004
// splits into OP, 000000123 and 00001004.
TEST(GroupedLabel, KindKeyAndProductComeFromFixedPositions)
{
    const struct
    {
        const char *codigo;
        // When false, the expected fields after it are placeholders that are never compared.
        bool valida;
        const char *tipo;
        qint64 chave, produto;
    } casos[] = {
        {"OP00000012300001004", true, "OP", 123, 1004},
        {"RP00000432100000077", true, "RP", 4321, 77},
        {" OP00000012300001004 ", true, "OP", 123, 1004}, // the reader's spaces
        {"OP000000123", false, "", 0, 0},                 // no product
        {"XP00000012300001004", false, "", 0, 0},
        {"P123", false, "", 0, 0},
        {"OP0000001A300001004", false, "", 0, 0},
    };
    for (const auto &c : casos) {
        const auto e = lerEtiquetaAgrupada(QString::fromLatin1(c.codigo));
        // Stops the test on a wrong verdict, so beyond this line an empty result is an expected
        // refusal and a filled one is safe to dereference.
        ASSERT_EQ(e.has_value(), c.valida) << c.codigo;
        if (!e)
            continue;
        EXPECT_EQ(e->tipo, QString::fromLatin1(c.tipo)) << c.codigo;
        EXPECT_EQ(e->idChave, c.chave) << c.codigo;
        EXPECT_EQ(e->codigoProduto, c.produto) << c.codigo;
    }
}
