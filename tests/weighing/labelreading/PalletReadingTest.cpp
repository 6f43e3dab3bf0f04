// Pallet labels read at a station of plain fields, on the real server as an operator login: a
// plain pallet recorded whole and dismantled, every refusal with its text and size, and a pallet
// one of whose boxes is refused leaving nothing recorded and the pallet assembled.
#include "LabelFixture.h"

using namespace weighing;

// Drives the label reader without the station's window: `estado` holds the reading state, and
// `estacao` keeps the messages shown and the steps asked for, which the tests inspect afterwards.
// The reader works on the operator's own connection.
class PalletReadingTest : public LabelReadingTest
{
protected:
    void SetUp() override
    {
        LabelReadingTest::SetUp();
        if (HasFatalFailure())
            return;
        // The order counts: the roles must exist before the login is given its access, and the
        // login needs that access before the reader is built on its connection.
        criaPapeisDeLiberacao();
        acessoDoLogin(operador);
        op = connectAs(operador, senhaOperador);
        leitor.emplace(*op, estado, estacao);
        // The family's name goes into the text of the family refusal, so this value must agree
        // with the message expected further down.
        estacao.ctx.descFamilia = QStringLiteral("Dianteiro");
        estacao.ctx.idFamilia = 7;
    }

    // A pallet of boxes of the product, one per weight.
    qint64 pallet(const QStringList &pesos)
    {
        // Returns the pallet's number. Its label is the letter P followed by that number, which is
        // how the tests read it.
        const qint64 id = erp->pallet(empresa);
        for (const QString &p : pesos)
            erp->lot(empresa, produto, p, id);
        return id;
    }
    qint64 numero(const QString &sql) { return scalar(sql).toLongLong(); }
    qint64 caixasNoPallet(qint64 id)
    {
        return numero(
            QString("SELECT count(*) FROM kolva_pcp.lote_entrada WHERE id_pallet = %1").arg(id));
    }
    qint64 pesagens() { return numero("SELECT count(*) FROM kolva_pec.pesagem_desossa"); }

    std::unique_ptr<db::Database> op;
};

// No message may appear on this path, so the texts are printed on failure to show which check
// refused the pallet.
TEST_F(PalletReadingTest, APlainPalletIsRecordedWholeAndDismantled)
{
    const qint64 id = pallet({"10.000", "12.500", "7.250"});
    le("P" + QString::number(id));

    EXPECT_TRUE(estacao.mostradas.isEmpty()) << estacao.textos().join(" || ").toStdString();
    EXPECT_FALSE(estado.v_erro);
    // The join compares each weighing with the weight of its own lot, so three matches mean that
    // every box kept its weight; a total shared out among them would not pass.
    EXPECT_EQ(numero(QString("SELECT count(*) FROM kolva_pec.pesagem_desossa pd"
                             " JOIN kolva_pcp.lote_entrada le USING (id_lote_entrada)"
                             " WHERE pd.peso = le.peso AND pd.forma_entrada = 'L'"
                             " AND pd.id_ordem_producao = %1")
                         .arg(ordem)),
              3);
    // Each box leaves stock with its weighing.
    EXPECT_EQ(numero("SELECT count(*) FROM kolva_pcp.lote_entrada WHERE cancelado = 0"), 0);
    EXPECT_TRUE(estacao.passos.contains(QStringLiteral("desmonta %1").arg(id)))
        << estacao.passos.join(", ").toStdString();
    EXPECT_FALSE(estacao.progressoVisivel);
    // The progress runs over the boxes of the pallet, one step for each of the three, and must be
    // hidden again when the read ends.
    EXPECT_EQ(estacao.progressoMaximo, 3);
    EXPECT_FALSE(estado.lendo_pallet);
    EXPECT_FALSE(estado.ValidandoPallet);
    EXPECT_FALSE(op->inTransaction());
}

TEST_F(PalletReadingTest, EachRefusalWithItsMessageAndSize)
{
    // `janela` holds the expected text and its size, separated by a bar, with %1 standing for the
    // pallet's number. `prepara` is a function, so each pallet is created in its own turn and not
    // while the table is being built.
    struct Case
    {
        const char *nome;
        int forma;
        int versao;
        std::function<QString()> prepara; // the code read
        QString janela;
    };
    const Case casos[] = {
        {"no unweighed box, reader and scale", station::LeitorBalanca, 1,
         [&] { return QStringLiteral("P999999"); }, "Pallet não Encontrado!|20"},
        {"every box already weighed, reader mode", station::Leitor, 1,
         [&] {
             const qint64 id = pallet({"10.000"});
             const qint64 lote = numero(
                 QString("SELECT id_lote_entrada FROM kolva_pcp.lote_entrada WHERE id_pallet = %1")
                     .arg(id));
             // The pallet still exists here, but its only box already has a weighing, which leaves
             // nothing on it to read.
             erp->weighing(ordem, produto, "10.000", lote);
             return "P" + QString::number(id);
         },
         "Não foi encontrado o Pallet %1, verifique se o mesmo foi desmontado!|16"},
        {"scale mode", station::Balanca, 1,
         [&] { return "P" + QString::number(pallet({"10.000"})); },
         "É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! |20"},
        {"stock control version 2 outside reader mode", station::LeitorBalanca, 2,
         [&] { return "P" + QString::number(pallet({"10.000"})); },
         "É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a leitura de "
         "Pallet! |20"},
    };
    for (const Case &c : casos) {
        SCOPED_TRACE(c.nome);
        // The messages of the previous case are dropped, so each case is judged by the one message
        // it produces itself.
        estacao.mostradas.clear();
        estado.formaEntrada = c.forma;
        estado.versaoControleEstoque = c.versao;
        const QString codigo = c.prepara();
        // Counted after the preparation, because the second case records a weighing of its own
        // there; counting earlier would blame the read for it.
        const qint64 antes = pesagens();
        le(codigo);
        // The leading P is cut off to get the number for the text: code P12 puts 12 in place of
        // %1. Texts without the mark stay as they are.
        EXPECT_EQ(unica(), QString(c.janela).replace("%1", codigo.mid(1)));
        EXPECT_EQ(pesagens(), antes) << "nothing of the pallet recorded";
        EXPECT_FALSE(estacao.progressoVisivel);
        EXPECT_FALSE(estado.ValidandoPallet);
        // The code must have been cleared in reader mode and in scale mode; for reader-and-scale
        // mode nothing is required of it.
        EXPECT_TRUE(estado.CodBarra.isEmpty() || c.forma == station::LeitorBalanca);
    }
}

TEST_F(PalletReadingTest, ProductsOutsideTheFamilyAreListedOnceAndTheOrderIsSelectedAgain)
{
    exec("UPDATE kolva.config_kolva SET utiliza_rendimento = 1");
    erp::ProductSpec s;
    const erp::Product outro = erp->product(empresa, s);
    const qint64 id = erp->pallet(empresa);
    // The first product is on the pallet twice, yet the message must name it once: three boxes
    // give two codes.
    for (const erp::Product &p : {produto, produto, outro})
        erp->lot(empresa, p, "10.000", id);

    le("P" + QString::number(id));

    EXPECT_EQ(unica(), QString("O(s) Produto(s) %1, %2 não pertence à Família Dianteiro|27")
                           .arg(produto.code)
                           .arg(outro.code));
    EXPECT_TRUE(estacao.passos.contains(QStringLiteral("ordem %1").arg(ordem)));
    EXPECT_EQ(pesagens(), 0);
    // The refusal comes before anything is taken apart, so all three boxes are still on the
    // pallet.
    EXPECT_EQ(caixasNoPallet(id), 3);
    EXPECT_FALSE(estacao.progressoVisivel);
}

// A box the box checks refuse undoes the whole pallet: the boxes validated before it are not
// recorded and the pallet stays assembled.
TEST_F(PalletReadingTest, ARefusedBoxLeavesThePalletAssembledAndNothingRecorded)
{
    const qint64 id = pallet({"10.000", "10.000", "10.000", "10.000", "10.000"});
    exec("UPDATE kolva_pcp.linha_producao SET bloqueia_materia_prima_vencida = 1");
    // Only the box with the highest lot number expires, yesterday, so the other four are
    // acceptable and would be recorded if the pallet were not treated as a whole.
    exec(QString("UPDATE kolva_pcp.lote_entrada SET data_validade = current_date - 1"
                 " WHERE id_lote_entrada = (SELECT max(id_lote_entrada)"
                 " FROM kolva_pcp.lote_entrada WHERE id_pallet = %1)")
             .arg(id));

    le("P" + QString::number(id));

    ASSERT_EQ(estacao.mostradas.size(), 1) << estacao.textos().join(" || ").toStdString();
    // Only the start of the text is compared, because the expiry date follows the bracket and
    // changes with the day of the run.
    EXPECT_TRUE(estacao.mostradas.first().texto.startsWith(
        "Operação não permitida! Produto com data validade vencida ("));
    EXPECT_TRUE(estado.v_erro);
    EXPECT_EQ(pesagens(), 0);
    EXPECT_EQ(caixasNoPallet(id), 5);
    // The steps are joined so that any dismantling is caught, whatever pallet number it carries.
    EXPECT_FALSE(estacao.passos.join(",").contains("desmonta"));
    EXPECT_TRUE(estacao.passos.contains("LimpaDados"));
    EXPECT_FALSE(estacao.progressoVisivel);
    EXPECT_FALSE(estado.lendo_pallet);
    EXPECT_FALSE(op->inTransaction());
}

// In reader-and-scale mode a pallet all of whose boxes are of a hanging-rail line is loaded for
// the scale, nothing recorded yet; one box of another line makes it a plain pallet, which that
// mode does not read.
TEST_F(PalletReadingTest, ARailPalletIsLoadedForTheScaleAndAMixedOneIsAPlainPallet)
{
    // The product is moved to the rail line before the pallet is created, so that every box of it
    // belongs to that line.
    exec(QString("INSERT INTO kolva_ven.linha (sequencial_linha, descricao, origem)"
                 " VALUES (77, 'Tendal', 'T');"
                 "UPDATE kolva_ven.produto SET sequencial_linha = 77"
                 " WHERE sequencial_produto = %1")
             .arg(produto.sequencial));
    const qint64 id = pallet({"10.000", "12.500"});
    estado.formaEntrada = station::LeitorBalanca;
    le("P" + QString::number(id));
    EXPECT_TRUE(estacao.mostradas.isEmpty()) << estacao.textos().join(" || ").toStdString();
    EXPECT_TRUE(estado.vLendoPalletTendal);
    EXPECT_TRUE(estado.Pesando);
    EXPECT_FALSE(estado.ValidandoPallet);
    ASSERT_EQ(estacao.palletTendal.size(), 2);
    // Weights in the table are whole grams: 10.000 kg is 10000, and the second row's total of
    // 22500 is 10000 plus 12500.
    EXPECT_EQ(estacao.palletTendal[0].pesoLoteEntrada, 10000);
    EXPECT_EQ(estacao.palletTendal[1].pesoTotal, 22500);
    EXPECT_EQ(estacao.palletTendal[1].idPallet, id);
    EXPECT_TRUE(estacao.passos.contains("pnlMensagem"));
    EXPECT_EQ(pesagens(), 0);

    erp::ProductSpec s;
    erp->lot(empresa, erp->product(empresa, s), "10.000", id);
    estacao.passos.clear();
    le("P" + QString::number(id));
    EXPECT_EQ(unica(), "É Necessário informar a Forma de Entrada Leitor para a leitura de "
                       "Pallet! |20");
    // The first read set this flag, so the second one has to take it back even though it ends in a
    // refusal.
    EXPECT_FALSE(estado.vLendoPalletTendal);
    EXPECT_TRUE(estacao.palletTendal.isEmpty()) << "reading the next pallet empties the table";
    EXPECT_EQ(pesagens(), 0);
}

// A grouped lot whose lots all weigh nothing has no labels left to read on the order.
TEST_F(PalletReadingTest, AGroupedLotWithoutWeightIsRefused)
{
    // Both lots share the plan table and the product, which makes them one group with a total
    // weight of zero.
    for (int i = 0; i < 2; ++i) {
        erp::LotSpec s;
        s.weightKg = "0.000";
        s.planTable = tabela;
        caixa(s);
    }
    estado.formaEntrada = station::LeitorBalanca;
    le(QString("OP%1%2").arg(tabela, 9, 10, QChar('0')).arg(produto.code, 8, 10, QChar('0')));
    EXPECT_EQ(unica(), "Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor "
                       "verifique!|20");
    EXPECT_TRUE(estado.v_erro);
    // Reader-and-scale mode is the one that takes grouped lots, so the refusal here is due to the
    // missing weight; neither the flag nor the group may be left set for the next read.
    EXPECT_FALSE(estado.vLendoPalletAgrupadoPorLote);
    EXPECT_TRUE(estacao.grupo.isEmpty());
}
