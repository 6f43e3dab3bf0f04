// The label dialog's look-ups on an operator's login: a box label, a traceability label with its
// side letter, a box of a hook rack refused, the rack's own label reversing every box (or none
// when one of them was not weighed on the order), and what is not found or not a label.
#include "ReversalFixture.h"

#include "weighing/reversals/ReversalLookup.h"

using namespace weighing::reversals;

namespace {

// Each test weighs with pesa on the operator's session, looks the label up with busca on that same
// session, and hands what it finds to estornar. The estado snapshots from the base fixture then
// show what was undone.
class ReversalLookupTest : public ReversalTest
{
protected:
    void SetUp() override
    {
        ReversalTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function. Without this check
        // the code below would go on and dereference estacao, which may still be null.
        if (HasFatalFailure())
            return;
        // Labels of 8 and 16 characters get a layout here. The five characters of 12345 match
        // neither, which is what the Ignored case further down relies on.
        fixtures().barcodeLayout(8, 1, 8);
        fixtures().barcodeLayout(16, 1, 16);
        busca.emplace(*estacao, empresa.codigo, ordem, operador);
    }
    // Three boxes on rack 77, each weighed with its label.
    QList<erp::Lot> gancheiraPesada()
    {
        QList<erp::Lot> caixas{lote(), lote(), lote()};
        // The lots are only hung on the rack here; weighing them is left to each test, which can
        // take its snapshot first or leave a box out. The rack is stored as 77, while its label is
        // read as G77.
        exec(QString("INSERT INTO kolva_pcp.gancheira (id_gancheira) VALUES ('77');"
                     "UPDATE kolva_pcp.lote_entrada SET id_gancheira = '77'"
                     " WHERE id_lote_entrada IN (%1, %2, %3)")
                 .arg(caixas[0].id)
                 .arg(caixas[1].id)
                 .arg(caixas[2].id));
        return caixas;
    }
    // Optional because it can only be built once SetUp has the session, the order and the login.
    std::optional<ReversalLookup> busca;
};

} // namespace

TEST_F(ReversalLookupTest, ABoxLabelAndATraceabilityLabelFindTheirWeighing)
{
    const erp::Lot box = lote("18.500");
    const auto porCaixa = pesa(box.id, box.boxNumber).value(0);
    const erp::Lot quarto = lote();
    const auto porRotulo = pesa(quarto.id, "R100000000000111").value(0);

    const LookupResult caixa = busca->procura(box.boxNumber);
    ASSERT_EQ(caixa.tipo, LookupResult::Kind::Label) << caixa.mensagem.toStdString();
    EXPECT_EQ(caixa.etiqueta.idPesagemDesossa, porCaixa.idPesagemDesossa);
    EXPECT_EQ(caixa.etiqueta.idLoteEntrada, box.id);
    EXPECT_FALSE(caixa.etiqueta.ConfimadoEstorno) << "only OK confirms";
    // This is the lot's own weight: pesa sent 20000 g for the weighing, so a 20.000 here would
    // mean the details came from there.
    EXPECT_EQ(caixa.detalhes.pesoLiquido, "18.500");
    EXPECT_EQ(caixa.detalhes.caixa, box.boxNumber);

    // the side letter is read as the digit the weighing keeps
    const LookupResult rotulo = busca->procura("R1000000000001A1");
    ASSERT_EQ(rotulo.tipo, LookupResult::Kind::Label) << rotulo.mensagem.toStdString();
    EXPECT_EQ(rotulo.etiqueta.idPesagemDesossa, porRotulo.idPesagemDesossa);
    EXPECT_EQ(rotulo.etiqueta.CodigoBarras, "R100000000000111");

    // confirmed, the box's weighing goes and the other stays
    TEtiqueta confirmada = caixa.etiqueta;
    // Stands in for the operator's OK, since the look-up hands the label back unconfirmed.
    confirmada.ConfimadoEstorno = true;
    ASSERT_EQ(estornar(*estacao, {confirmada}, "ESTACAO-1").size(), 1);
    // The first part of estado lists number:weight:lot. The weighing that stays keeps number 2; it
    // is not renumbered when number 1 goes.
    EXPECT_EQ(estado({}).section(" / ", 0, 0), "2:20.000:" + QString::number(quarto.id));
}

TEST_F(ReversalLookupTest, WhatIsNotFoundOrNotALabel)
{
    // The box exists with a valid number, so its refusal comes from the missing weighing and not
    // from an unknown label.
    const erp::Lot semPesagem = lote();
    struct Caso
    {
        const char *nome;
        QString codigo;
        LookupResult::Kind tipo;
        QString mensagem;
    } casos[] = {
        {"a box not weighed on the order", semPesagem.boxNumber, LookupResult::Kind::Refused,
         "Etiqueta não Encontrada !"},
        {"an unknown rack", "G999", LookupResult::Kind::Refused, "Etiqueta não Encontrada !"},
        {"no layout for its length", "12345", LookupResult::Kind::Ignored, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const LookupResult r = busca->procura(c.codigo);
        EXPECT_EQ(r.tipo, c.tipo);
        EXPECT_EQ(r.mensagem, c.mensagem);
        if (r.tipo == LookupResult::Kind::Refused)
            EXPECT_EQ(r.tamanho, 27);
    }
}

TEST_F(ReversalLookupTest, ARackIsReversedByItsOwnLabelWhole)
{
    const QList<erp::Lot> caixas = gancheiraPesada();
    // Taken before any weighing, so matching it at the end means that weighings, movements and the
    // lots' cancellation stamps are all back as they were.
    const QString antes = estado({caixas[0].id, caixas[1].id, caixas[2].id});
    for (const erp::Lot &c : caixas)
        pesa(c.id, c.boxNumber);

    // one of its boxes is refused: the rack goes by its own label
    const LookupResult caixa = busca->procura(caixas[1].boxNumber);
    EXPECT_EQ(caixa.tipo, LookupResult::Kind::Refused);
    EXPECT_EQ(caixa.mensagem, "A Etiqueta lida pertence à Gancheira 77.\rPara estornar informe a "
                              "etiqueta da Gancheira!");
    EXPECT_EQ(caixa.tamanho, 27);

    const LookupResult rack = busca->procura("G77");
    ASSERT_EQ(rack.tipo, LookupResult::Kind::Rack) << rack.mensagem.toStdString();
    // The count is padded to four digits, and the weight is the sum for the rack: 3 boxes of
    // 20.000 make 60.000.
    EXPECT_EQ(rack.detalhes.quantidade, "0003");
    EXPECT_EQ(rack.detalhes.pesoLiquido, "60.000");
    ASSERT_EQ(estornar(*estacao, busca->etiquetasDaGancheira(rack.gancheira), "ESTACAO-1").size(),
              3);
    EXPECT_EQ(estado({caixas[0].id, caixas[1].id, caixas[2].id}), antes);
}

TEST_F(ReversalLookupTest, ARackWithABoxNotWeighedOnTheOrderReversesNone)
{
    const QList<erp::Lot> caixas = gancheiraPesada();
    pesa(caixas[0].id, caixas[0].boxNumber);
    pesa(caixas[2].id, caixas[2].boxNumber);
    // Taken after two of the three boxes are weighed, so those two weighings must still be there
    // at the end.
    const QString antes = estado({caixas[0].id, caixas[1].id, caixas[2].id});
    try {
        // The refusal comes while the labels are being gathered, before estornar is ever called.
        busca->etiquetasDaGancheira("77");
        ADD_FAILURE() << "a rack reversed in part";
    } catch (const ReversalRefused &e) {
        EXPECT_EQ(e.texto(), "Etiqueta de Gancheira não encontrada nessa Pesagem !");
    }
    EXPECT_EQ(estado({caixas[0].id, caixas[1].id, caixas[2].id}), antes);
}

TEST_F(ReversalLookupTest, ATraceabilityLabelUndoesTheAutomaticQuarteringOfItsPiece)
{
    const qint64 registro = fixtures().slaughterRecord(empresa);
    // Both rows must be in place before confirmar, because the quartering is made during that
    // call; the check on idQuarteio stops the test if none was made.
    exec(QString("INSERT INTO kolva_pcp.regra_quarteio_automatico"
                 " (id_regra_quarteio_automatico, sequencial_produto) VALUES (1, %1);"
                 "INSERT INTO kolva.config_kolva (versao_controle_estoque, gerar_estoque_abate)"
                 " VALUES (1, 'X')")
             .arg(produto.sequencial));
    weighing::station::WeighingData d = dados(21000);
    d.formaEntrada = weighing::station::LeitorBalanca;
    d.gerarEstoqueAbate = "X";
    d.taraTotal = 3300;
    d.pecas[0].idRegistroAbate = registro;
    d.pecas[0].banda = 1;
    d.pecas[0].tipoPeca = 1;
    // The closing 11 repeats the banda and tipoPeca set above. The look-up later reads the same
    // label with A in place of the first of these digits.
    d.pecas[0].etiqueta = QString("R%1%2").arg(registro).arg("11");
    const auto r = weighing::station::confirmar(*estacao, d, {});
    ASSERT_EQ(r.desfecho, weighing::station::RecordingOutcome::Recorded)
        << r.mensagem.toStdString();
    const weighing::station::RecordedWeighing gravada = r.gravadas.value(0);
    ASSERT_NE(gravada.idQuarteio, 0);
    // Kept as text so the same query runs before and after the reversal. concat_ws skips nulls, so
    // with no usuario_estorno yet it gives three fields, f|1|1. Afterwards the user appears as a
    // fourth: the lot link is null (t), then the user, a1 back to 0 and no lot row left (0).
    const QString quarteio = QString("SELECT concat_ws('|', q.id_lote_entrada IS NULL,"
                                     " q.usuario_estorno, ra.a1,"
                                     " (SELECT count(*) FROM kolva_pcp.lote_entrada"
                                     "  WHERE id_lote_entrada = %2))"
                                     " FROM kolva_pcp.quarteio q JOIN kolva_pec.registro_abate ra"
                                     "   ON ra.id_registro_abate = q.id_registro_abate"
                                     " WHERE q.id_quarteio = %1")
                                 .arg(gravada.idQuarteio)
                                 .arg(gravada.idLoteEntrada);
    ASSERT_EQ(scalar(quarteio).toString(), "f|1|1") << "quartered, its box in the weighing";

    // the label is read with its side letter
    const LookupResult achada = busca->procura(QString("R%1A1").arg(registro));
    ASSERT_EQ(achada.tipo, LookupResult::Kind::Label) << achada.mensagem.toStdString();
    TEtiqueta e = achada.etiqueta;
    e.ConfimadoEstorno = true;
    ASSERT_EQ(estornar(*estacao, {e}, "ESTACAO-1", 1).size(), 1);

    // the piece is free again, the quartering stamped, its box gone from stock
    EXPECT_EQ(scalar(quarteio).toString().toStdString(),
              QString("t|%1|0|0").arg(operador).toStdString());
}
