// A hanging-rail pallet at the station, as an operator: its label loads the boxes, one
// confirmation records every box with its share of the net weight and dismantles the pallet, and
// holds the station meanwhile; a
// share outside the product's limits refuses the whole pallet; an unknown pallet is told.
#include "LabelStationFixture.h"

#include "weighing/labelreading/LabelCode.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>

using namespace weighing;

class PalletStation : public LabelStation
{
protected:
    void SetUp() override
    {
        LabelStation::SetUp();
        if (HasFatalFailure())
            return;
        exec(QString("INSERT INTO kolva_ven.linha (sequencial_linha, descricao, origem)"
                     " VALUES (77, 'Tendal', 'T');"
                     "UPDATE kolva_ven.produto SET sequencial_linha = 77"
                     " WHERE sequencial_produto = %1")
                 .arg(produto.sequencial));
    }
    qint64 pallet(int caixas, const QString &pesoKg)
    {
        const qint64 id = erp->pallet(empresa);
        for (int i = 0; i < caixas; ++i)
            erp->lot(empresa, produto, pesoKg, id);
        return id;
    }
    void le(TF_PesagemDesossaDetalhe &e, const QString &codigo)
    {
        e.Edit6->setEnabled(true);
        e.Edit6->setText(codigo);
        e.Edit6Exit();
    }
    // The pallet's stable net weight on the scale, confirmed with F5.
    void pesa(TF_PesagemDesossaDetalhe &e, qint64 gramas)
    {
        e.estado.Peso_Gravar = gramas;
        e.estado.Nova_Pesagem = true;
        e.B_Confirma->setEnabled(true);
        e.B_Confirma->click();
    }
    QString pesosGravados()
    {
        return scalar(QString("SELECT string_agg(pd.peso::text, ' ' ORDER BY pd.id_lote_entrada)"
                              " FROM kolva_pec.pesagem_desossa pd WHERE id_ordem_producao = %1")
                          .arg(ordem))
            .toString();
    }
    qint64 caixasNoPallet(qint64 id)
    {
        return scalar(QString("SELECT count(*) FROM kolva_pcp.lote_entrada WHERE id_pallet = %1")
                          .arg(id))
            .toLongLong();
    }
};

TEST_F(PalletStation, ARailPalletIsLoadedByItsLabelAndWeighedWholeByOneConfirmation)
{
    // No lower limit: each box's share of a light pallet is recorded.
    exec("UPDATE kolva_pcp.parametros SET limite_peso_minimo = 0, limite_peso_maximo = 100");
    TF_PesagemDesossaDetalhe &e = estacaoEm("A");
    WindowAnswerer janelas(&e);
    const qint64 id = pallet(3, "10.000");

    le(e, "P" + QString::number(id));
    ASSERT_TRUE(janelas.textos.isEmpty()) << janelas.textos.join(" || ").toStdString();
    EXPECT_TRUE(e.estado.vLendoPalletTendal);
    EXPECT_EQ(e.cdsPalletTendal.size(), 3);
    EXPECT_TRUE(e.pnlMensagem->isVisible());
    EXPECT_EQ(pesagens(), 0) << "nothing recorded before the scale";

    // F5 again while the pallet is being weighed starts no second route.
    QString ocupada;
    QTimer::singleShot(0, &e, [&] {
        e.B_Confirma->setEnabled(true);
        e.B_Confirma->click();
        ocupada = e.lblOcupada->text();
    });
    pesa(e, 10000);
    EXPECT_EQ(ocupada, "Aguarde: a confirmação anterior ainda está em andamento.");
    EXPECT_TRUE(janelas.textos.isEmpty()) << janelas.textos.join(" || ").toStdString();
    EXPECT_EQ(pesosGravados(), "3.333 3.333 3.334");
    EXPECT_EQ(scalar("SELECT count(*) FROM kolva_pcp.lote_entrada WHERE cancelado = 0").toInt(), 0)
        << "every box consumed";
    EXPECT_EQ(caixasNoPallet(id), 0);
    EXPECT_FALSE(
        scalar(
            QString("SELECT data_desmontagem FROM kolva_pcp.pallet WHERE id_pallet = %1").arg(id))
            .isNull());
    EXPECT_FALSE(e.pnlProgresso->isVisible());
    EXPECT_FALSE(e.estado.vLendoPalletTendal);
    EXPECT_TRUE(e.cdsPalletTendal.isEmpty());
    EXPECT_EQ(e.Label28->text(), "Peso Confirmado!");
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(PalletStation, AShareOutsideTheLimitsRefusesTheWholePallet)
{
    // An average of 20 kg and a minimum of half of it: 10 kg a box.
    exec("UPDATE kolva_pcp.parametros SET limite_peso_minimo = 50, limite_peso_maximo = 100");
    TF_PesagemDesossaDetalhe &e = estacaoEm("A");
    WindowAnswerer janelas(&e);
    const qint64 id = pallet(3, "10.000");
    le(e, "P" + QString::number(id));
    ASSERT_TRUE(e.estado.vLendoPalletTendal);

    pesa(e, 24000);
    EXPECT_TRUE(janelas.textos.contains("Peso Inválido !!! 8.00 abaixo do peso mínimo 10.00"))
        << janelas.textos.join(" || ").toStdString();
    EXPECT_EQ(pesagens(), 0);
    EXPECT_EQ(caixasNoPallet(id), 3) << "the pallet stays assembled";
    EXPECT_EQ(scalar("SELECT count(*) FROM kolva_pcp.lote_entrada WHERE cancelado = 1").toInt(), 0);
    EXPECT_FALSE(e.pnlProgresso->isVisible());
    EXPECT_FALSE(e.estado.vLendoPalletTendal) << "the pallet must be read again";
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(PalletStation, AnUnknownPalletIsTold)
{
    TF_PesagemDesossaDetalhe &e = estacaoEm("A");
    WindowAnswerer janelas(&e);
    le(e, "P987654");
    EXPECT_EQ(janelas.textos, QStringList{"Pallet não Encontrado!"});
    EXPECT_FALSE(e.estado.vLendoPalletTendal);
    EXPECT_EQ(pesagens(), 0);
}

// Lots of 12, 8 and 15 kg of one plan table, read by their "OP" label: weighed at 36 kg the group
// is refused and stays loaded; weighed at 18 kg the first two lots give way to a lot of 18 kg,
// consumed by the one weighing, and a box of the 2 kg left in stock.
TEST_F(PalletStation, AGroupedLotIsWeighedByThePartItTakes)
{
    TF_PesagemDesossaDetalhe &e = estacaoEm("A");
    WindowAnswerer janelas(&e);
    for (const char *kg : {"12.000", "8.000", "15.000"}) {
        erp::LotSpec s;
        s.weightKg = kg;
        s.planTable = tabela;
        caixa(s);
    }
    const auto vivos = [&] {
        return scalar(QString("SELECT string_agg(peso::text, ' ' ORDER BY peso)"
                              " FROM kolva_pcp.lote_entrada WHERE cancelado = 0"
                              " AND id_tabela_pcp = %1")
                          .arg(tabela))
            .toString();
    };
    le(e, labelreading::rotuloLoteAgrupado(u"OP", tabela, produto.code));
    ASSERT_TRUE(e.estado.vLendoPalletAgrupadoPorLote) << janelas.textos.join(" || ").toStdString();
    EXPECT_EQ(e.cdsPalletAgrupadoPorLote.size(), 3);

    pesa(e, 36000);
    EXPECT_EQ(
        janelas.textos,
        QStringList{"O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!"});
    EXPECT_TRUE(e.estado.vLendoPalletAgrupadoPorLote) << "the group stays loaded";
    EXPECT_EQ(pesagens(), 0);

    janelas.textos.clear();
    pesa(e, 18000);
    EXPECT_TRUE(janelas.textos.isEmpty()) << janelas.textos.join(" || ").toStdString();
    EXPECT_EQ(pesosGravados(), "18.000");
    EXPECT_EQ(vivos(), "2.000 15.000");
    EXPECT_FALSE(e.estado.vLendoPalletAgrupadoPorLote);
    EXPECT_TRUE(e.cdsPalletAgrupadoPorLote.isEmpty());
    EXPECT_FALSE(db().inTransaction());
}
