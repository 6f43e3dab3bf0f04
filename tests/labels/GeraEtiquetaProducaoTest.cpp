// The label thread end to end, as a station operator: requests printed at the printer capture in
// the order they were made, box numbers drawn or not, second copies marked and unmarked, the
// thread's rows kept when the screen rolls back, the messages shown while the thread waits, and
// the screen's connection doing the database work when the login cannot open a second session.
#include "db/Query.h"
#include "entry/ModuleObjects.h"
#include "forms/TF_MensagemPadrao.h"
#include "labels/production/U_GeraEtiquetaProducao.h"
#include "shared/DataModuleLibrary.h"
#include "support/DatabaseFixture.h"
#include "support/ErpFixtures.h"
#include "support/PrinterCapture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <mutex>

namespace {

// A message as it stood on screen: the answer timer copies both values from the form before it
// clicks OK.
struct Mostrada
{
    QString texto;
    int tamanho;
};

// Tests queue requests with CriarEtq, call aguardarEtiquetas and then compare what the capture,
// terminadas and mensagens hold. The wait has to come first: before it a label may still be
// printing and the lists may still grow.
class GeraEtiquetaTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        erp::Fixtures fx(db());
        company = fx.company(1);
        product = fx.product(company);
        line = fx.line(company);
        // The third argument of setval is false, so the next draw returns 123 itself and not 124.
        // With the format 000000 and factory code 7, the box number then prints as 000123007.
        exec(QString("UPDATE kolva_pcp.linha_producao SET codigo_fabrica = 7"
                     " WHERE id_linha_producao = %1;"
                     " UPDATE kolva_pcp.parametro_numero_etiqueta SET formato_numero_caixa ="
                     " '000000', imprime_empresa = 1 WHERE codigo_empresa = 1;"
                     " SELECT setval('kolva_pcp.sq_numero_caixa', 123, false);"
                     " INSERT INTO kolva_pcp.motivo_segunda_via VALUES (3, 'Etiqueta rasgada');")
                 .arg(line));
        lot = fx.lot(company, product, "12.345");
        // a ZPL layout: the box number and the product code as fields, weight as text
        layoutZpl(11,
                  "SELECT :NUMERO_CAIXA \"NUMERO_CAIXA\", :CODIGO_PRODUTO \"PRODUTO\","
                  " TO_CHAR(CAST(:PESO AS numeric(12,3)), 'FM990.000') \"PESO\"",
                  "^XA^FO10,10^FD<<NUMERO_CAIXA>>^FS^FO10,50^FD<<PRODUTO>>^FS"
                  "^FO10,90^FD<<PESO>>^FS^XZ");
        // The role gets a known password so that a label thread can log in a second time with it;
        // one test changes that password to make the second login fail.
        login = createLogin("op", "senha-op", {"kolva_operador"});
        tela = connectAs(login, "senha-op");
        db::Query(*tela, "CALL KOLVA.PKG_KOLVA__SET_EMPRESA(1)").execSql();
        // start() returns an error text, empty on success. A failure here leaves SetUp before the
        // observer and the timer exist; TearDown still runs, and deleting the null m_answer does
        // nothing.
        ASSERT_EQ(capture.start(), QString());

        // The callback can run while the test's own thread is busy, so it copies plain values
        // under the lock and keeps no reference to the label thread. It captures this, which is
        // why TearDown has to remove it.
        labels::observarEtiquetas([this](const labels::TGeraEtiquetaTesteira &t) {
            std::lock_guard l(m_mutex);
            terminadas.append({t.etiqueta.numeroCaixa, t.etiqueta.retornoValidacaoTesteira,
                               t.conexao(), bool(t.FprocessoTerminado)});
        });
        // answers every standard message the threads show, keeping its text and size
        responderMensagens();
    }
    void TearDown() override
    {
        // The order matters: labels still running may call the observer or show a message, so they
        // finish while both the observer and the answer timer are alive. The database fixture goes
        // last.
        labels::aguardarEtiquetas();
        labels::observarEtiquetas({});
        delete m_answer;
        DatabaseTest::TearDown();
    }

    void responderMensagens()
    {
        // A modal message runs its own event loop, in which this timer still fires; without it the
        // first message would block the test for good. The timer has no parent, so TearDown
        // deletes it.
        m_answer = new QTimer();
        QObject::connect(m_answer, &QTimer::timeout, [this] {
            // The cast gives null when no window is modal or when the modal one is of another
            // class; such windows are left alone and looked at again 10 ms later.
            auto *w = qobject_cast<forms::TF_MensagemPadrao *>(QApplication::activeModalWidget());
            if (!w || !w->isVisible())
                return;
            // Text and size are read before the click, because the click ends the message and the
            // form may be gone afterwards.
            mensagens.append({w->lblMsg->text(), w->lblMsg->font().pointSize()});
            w->btnOk->click();
        });
        m_answer->start(10);
    }

    // Stores an active layout whose label text has <<NAME>> marks, filled from the columns of its
    // SQL. Both texts are bound as parameters, so the quotes and :names inside them stay data and
    // do not become part of this INSERT.
    void layoutZpl(qint64 id, const QString &sql, const QString &zpl)
    {
        db::Query q(db(), "INSERT INTO kolva_ven.layout_exp (id_layout_exp, descricao, sql,"
                          " novo_layout, layout_etiqueta, ativo) VALUES (:ID, 'Caixa', :SQL, 1,"
                          " :ZPL, 1)");
        q.setParam("ID", id);
        q.setParam("SQL", sql);
        q.setParam("ZPL", zpl);
        q.execSql();
    }

    // A request that prints on the capture with layout 11. The caixa argument picks the path: a
    // number prints as given, "isento" prints as that word, and an empty text has a number drawn.
    // Tests change single fields of the result to reach the other paths.
    labels::TEtiqueta pedido(const QString &caixa)
    {
        labels::TEtiqueta etq;
        etq.imprimeTesteira = true;
        etq.numeroCaixa = caixa;
        etq.codigoProduto = "PRODUTO";
        // The layout's FM990.000 turns this into the text 12.345, which zpl() has fixed in its
        // third field; change both together.
        etq.pesoLiquido = 12.345;
        etq.idLinhaProducao = double(line);
        etq.codigoEmpresa = 1;
        etq.nomeTerminal = "ESTACAO1";
        etq.portaImpressora = capture.pty();
        etq.idLayoutImpressao = 11;
        etq.idLoteEntrada = lot.id;
        return etq;
    }

    // The state of a label thread at its end, copied by the observer so that tests need not touch
    // the thread object later.
    struct Fim
    {
        QString caixa;
        bool retorno;
        labels::TGeraEtiquetaTesteira::Conexao conexao;
        bool terminado;
    };

    erp::Company company;
    erp::Product product;
    qint64 line = 0;
    erp::Lot lot;
    QString login;
    std::unique_ptr<db::Database> tela;
    devtest::PrinterCapture capture;
    QList<Mostrada> mensagens;
    // Guards terminadas alone. mensagens needs no lock, because the answer timer lives on the
    // test's thread and fills it there.
    std::mutex m_mutex;
    QList<Fim> terminadas;
    QTimer *m_answer = nullptr;
};

// The bytes layout 11 must give for this box and product. Use it for products without ^ or ~,
// since a field holding those is sent with an ^FH prefix and hex codes that this text lacks.
QByteArray zpl(const QString &caixa, const QString &produto = "PRODUTO")
{
    return ("^XA^FO10,10^FD" + caixa + "^FS^FO10,50^FD" + produto + "^FS^FO10,90^FD12.345^FS^XZ")
        .toUtf8();
}

TEST_F(GeraEtiquetaTest, TwoRequestsPrintInTheOrderTheyWereMade)
{
    labels::CriarEtq(pedido("00000001"), *tela);
    labels::TEtiqueta segundo = pedido("00000002");
    segundo.codigoProduto = "A^B~C"; // printer command characters from the database print as text
    labels::CriarEtq(segundo, *tela);
    labels::aguardarEtiquetas();

    const QList<QByteArray> impressas = capture.labels(2);
    ASSERT_EQ(impressas.size(), 2);
    EXPECT_EQ(impressas[0], zpl("00000001"));
    // ^FH_ makes the underscore introduce a hex code, and ^ is 5E and ~ is 7E in ASCII, so A^B~C
    // travels as A, _5E, B, _7E, C. The box number field holds neither character and gets no
    // prefix.
    EXPECT_EQ(impressas[1], "^XA^FO10,10^FD00000002^FS^FO10,50^FH_^FDA_5EB_7EC^FS"
                            "^FO10,90^FD12.345^FS^XZ");
    ASSERT_EQ(terminadas.size(), 2); // the second finished after the first
    EXPECT_EQ(terminadas[0].caixa, "00000001");
    EXPECT_EQ(terminadas[1].caixa, "00000002");
    for (const Fim &f : terminadas) {
        EXPECT_TRUE(f.retorno);
        EXPECT_TRUE(f.terminado);
        EXPECT_EQ(f.conexao, labels::TGeraEtiquetaTesteira::Conexao::Propria);
    }
    EXPECT_TRUE(mensagens.isEmpty());
}

TEST_F(GeraEtiquetaTest, BoxNumbersAreDrawnUnlessExemptOrGiven)
{
    labels::CriarEtq(pedido("isento"), *tela); // exempt: printed as it is, nothing drawn
    labels::CriarEtq(pedido(""), *tela);       // empty: drawn before printing
    labels::aguardarEtiquetas();
    const QList<QByteArray> impressas = capture.labels(2);
    ASSERT_EQ(impressas.size(), 2);
    EXPECT_EQ(impressas[0], zpl("isento"));
    // 123 in the format 000000 gives 000123, followed by 007 for factory code 7.
    EXPECT_EQ(impressas[1], zpl("000123007"));
    // The sequence reads 123 both before and after its first draw, so this line shows that there
    // was no second draw, which would leave 124. That one draw took place is shown by the printed
    // number above.
    EXPECT_EQ(scalar("SELECT last_value FROM kolva_pcp.sq_numero_caixa").toInt(), 123);
}

TEST_F(GeraEtiquetaTest, ABoxNumberThatCannotBeDrawnPrintsNothing)
{
    // Without a factory code the number cannot be put together, so the draw fails before printing
    // starts.
    exec(QString("UPDATE kolva_pcp.linha_producao SET codigo_fabrica = NULL"
                 " WHERE id_linha_producao = %1")
             .arg(line));
    labels::CriarEtq(pedido(""), *tela);
    labels::aguardarEtiquetas();
    ASSERT_EQ(terminadas.size(), 1);
    EXPECT_FALSE(terminadas[0].retorno);
    ASSERT_EQ(mensagens.size(), 1);
    // The rest of the text is the cause of the failure, so just the fixed beginning is compared.
    EXPECT_TRUE(mensagens[0].texto.startsWith("Erro ao gerar o número da caixa: "));
    EXPECT_TRUE(capture.labels(0).isEmpty());
}

TEST_F(GeraEtiquetaTest, SecondCopyMarksTheBoxAndUnmarksItWhenThePrintFails)
{
    labels::TEtiqueta copia = pedido(lot.boxNumber);
    copia.seta2ViaImpressa = true;
    copia.idMotivoSegundaVia = 3;
    labels::CriarEtq(copia, *tela);
    copia.portaImpressora = "/nenhuma/pasta/impressora";
    // The struct is changed and reused while the first request may still be waiting. The first
    // label must still reach the capture, so a request has to keep the values it had when it was
    // made.
    labels::CriarEtq(copia, *tela);
    labels::aguardarEtiquetas();

    const QList<QByteArray> impressas = capture.labels(1);
    ASSERT_EQ(impressas.size(), 1);
    EXPECT_EQ(impressas[0], zpl(lot.boxNumber));
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens[0].texto,
              "Problemas ao abrir a porta /nenhuma/pasta/impressora da impressora !");
    EXPECT_EQ(mensagens[0].tamanho, 20);
    ASSERT_EQ(terminadas.size(), 2);
    EXPECT_TRUE(terminadas[0].retorno);
    EXPECT_FALSE(terminadas[1].retorno);
    // the failed copy took its mark back; both copies stay recorded
    EXPECT_EQ(scalar(QString("SELECT segunda_via FROM kolva_pcp.lote_entrada"
                             " WHERE id_lote_entrada = %1")
                         .arg(lot.id))
                  .toInt(),
              0);
    // This table counts requested copies, not printed ones: one label came out, yet two rows stay,
    // both under the operator's login, station and reason.
    EXPECT_EQ(scalar(QString("SELECT count(*) FROM kolva_pcp.segunda_via WHERE id_lote_entrada = %1"
                             " AND id_motivo_segunda_via = 3 AND estacao = 'ESTACAO1'"
                             " AND usuario = '%2'")
                         .arg(lot.id)
                         .arg(login))
                  .toInt(),
              2);
}

TEST_F(GeraEtiquetaTest, TheThreadsRowsSurviveARollbackOfTheScreensTransaction)
{
    erp::Fixtures fx(db());
    erp::LotSpec spec;
    spec.boxNumber = "80000001";
    // A box number of its own keeps this lot apart from the one in SetUp, so the screen and the
    // thread update different rows of the same table.
    const erp::Lot outro = fx.lot(company, product, spec);
    // From the UPDATE until the rollback, the screen holds a row lock on the other box. Were the
    // thread to need that row, the wait below would not end, as the rollback comes after it.
    db::Transaction screen(*tela); // the screen's open work on another box
    db::Query(*tela, QString("UPDATE kolva_pcp.lote_entrada SET tara_total = 1"
                             " WHERE id_lote_entrada = %1")
                         .arg(outro.id))
        .execSql();
    labels::TEtiqueta copia = pedido(lot.boxNumber);
    copia.seta2ViaImpressa = true;
    copia.idMotivoSegundaVia = 3;
    labels::CriarEtq(copia, *tela);
    labels::aguardarEtiquetas(); // the thread waited for no lock of the screen's
    screen.rollback();
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.value(0).texto.toStdString();
    ASSERT_EQ(terminadas.size(), 1);
    // The separate session is what keeps the mark: the same work done on the screen's connection
    // would have been undone by its rollback.
    EXPECT_EQ(terminadas[0].conexao, labels::TGeraEtiquetaTesteira::Conexao::Propria);
    EXPECT_EQ(capture.labels(1).size(), 1);
    // Gives "mark/has tare" per box, by id; the lot from SetUp is older and comes first. A thread
    // row lost in the rollback would read 0/false there, and a tare that survived would read
    // 0/true for the second box.
    EXPECT_EQ(
        scalar(QString("SELECT string_agg(segunda_via || '/' || (coalesce(tara_total, 0) > 0),"
                       " ' ' ORDER BY id_lote_entrada) FROM kolva_pcp.lote_entrada"
                       " WHERE id_lote_entrada IN (%1, %2)")
                   .arg(lot.id)
                   .arg(outro.id))
            .toString(),
        "1/false 0/false"); // marked by the thread; the screen's tare undone
    EXPECT_EQ(scalar("SELECT count(*) FROM kolva_pcp.segunda_via").toInt(), 1);
}

TEST_F(GeraEtiquetaTest, ALayoutWithoutRowsPrintsNothingAndListsTheParameters)
{
    // The request weighs 12.345, so the condition :PESO < 0 yields no row. The :names stand inside
    // a quoted literal and are text of the layout, not parameters of this INSERT.
    db::Query q(db(), "INSERT INTO kolva_ven.layout_exp (id_layout_exp, descricao, sql, ativo)"
                      " VALUES (12, 'Caixa', 'SELECT :NUMERO_CAIXA CAIXA WHERE :PESO < 0', 1)");
    q.execSql();
    exec("INSERT INTO kolva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem,"
         " fixo) VALUES (1, 12, 1, 0);"
         " INSERT INTO kolva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro,"
         " ordem, tipo, conteudo) VALUES (1, 1, 1, 'V', 'caixa')");
    labels::TEtiqueta etq = pedido("00000009");
    etq.idLayoutImpressao = 12;
    labels::CriarEtq(etq, *tela);
    labels::aguardarEtiquetas();
    ASSERT_EQ(mensagens.size(), 1);
    // After the fixed text come the parameters that the layout's SQL names, with their values,
    // each on a new line after a carriage return. The product code is in the request but not in
    // this SQL, so it is not listed.
    EXPECT_EQ(mensagens[0].texto, "Etiqueta não impressa, faça a pesagem novamente.Layout (12) !"
                                  " Parametros: \rNUMERO_CAIXA = 00000009\rPESO = 12.345\r2");
    EXPECT_EQ(mensagens[0].tamanho, 20);
    ASSERT_EQ(terminadas.size(), 1);
    EXPECT_FALSE(terminadas[0].retorno);
    EXPECT_TRUE(capture.labels(0).isEmpty());
}

TEST_F(GeraEtiquetaTest, AnExportLayoutPrintsItsLinesThroughAPrintFile)
{
    exec("INSERT INTO kolva_ven.layout_exp (id_layout_exp, descricao, sql, ativo) VALUES (13,"
         " 'Caixa', 'SELECT :NUMERO_CAIXA CAIXA, CAST(:PESO AS numeric(12,3)) PESO', 1);"
         " INSERT INTO kolva_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem,"
         " fixo) VALUES (1, 13, 1, 1), (2, 13, 2, 0);"
         " INSERT INTO kolva_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro,"
         " ordem, tipo, conteudo, formato, tamanho) VALUES (1, 1, 1, 'C', 'CX', NULL, 3),"
         " (2, 1, 2, 'V', 'caixa', NULL, 10), (3, 2, 1, 'C', 'KG ', NULL, 0),"
         " (4, 2, 2, 'V', 'peso', '990D000', 0)");
    labels::TEtiqueta etq = pedido("00000010");
    etq.idLayoutImpressao = 13;
    labels::CriarEtq(etq, *tela);
    labels::aguardarEtiquetas();
    EXPECT_TRUE(mensagens.isEmpty());
    const QList<QByteArray> impressas = capture.labels(1);
    ASSERT_EQ(impressas.size(), 1); // the print file's lines go out joined
    // CX is padded to its size 3, while the padding of the box number at the end of its line is
    // gone. The three blanks after KG are one from the constant and two from 990D000, which keeps
    // a place for the sign and one for the empty hundreds.
    EXPECT_EQ(impressas[0].trimmed(), "CX 00000010KG   12,345");
    // The print file carries the box number in its name and must be deleted once it has been
    // printed.
    EXPECT_TRUE(QDir(QDir::tempPath() + "/KOLVA").entryList({"etiqueta_00000010*"}).isEmpty());
}

TEST_F(GeraEtiquetaTest, MissingAndInactiveLayoutsEndTheRunWithTheirMessage)
{
    // The SQL of this layout is valid, so its ativo of 0 is the one thing that stops it.
    exec("INSERT INTO kolva_ven.layout_exp (id_layout_exp, descricao, sql, ativo)"
         " VALUES (14, 'Velho', 'SELECT 1 UM', 0)");
    labels::TEtiqueta etq = pedido("00000011");
    etq.idLayoutImpressao = 99;
    labels::CriarEtq(etq, *tela);
    etq.idLayoutImpressao = 14;
    labels::CriarEtq(etq, *tela);
    labels::aguardarEtiquetas();
    ASSERT_EQ(mensagens.size(), 2);
    EXPECT_EQ(mensagens[0].texto, "Verifique a existência do Layout Informado(99)!");
    EXPECT_EQ(mensagens[1].texto,
              "O Layout Informado(14) encontra-se inativo! Por favor, verifique!");
    EXPECT_TRUE(capture.labels(0).isEmpty());
}

TEST_F(GeraEtiquetaTest, ALoginThatCannotLogInAgainHasTheScreenDoTheDatabaseWork)
{
    // the password changed since the screen logged in: a second session is refused
    exec(QString("ALTER ROLE \"%1\" PASSWORD 'outra-senha'").arg(login));
    // The session in tela stays usable, because a changed password affects new logins and not
    // those already open.
    labels::TEtiqueta copia = pedido(lot.boxNumber);
    copia.seta2ViaImpressa = true;
    copia.idMotivoSegundaVia = 3;
    labels::CriarEtq(copia, *tela);
    labels::aguardarEtiquetas();
    ASSERT_EQ(terminadas.size(), 1);
    EXPECT_EQ(terminadas[0].conexao, labels::TGeraEtiquetaTesteira::Conexao::DaTela);
    EXPECT_TRUE(terminadas[0].retorno);
    const QList<QByteArray> impressas = capture.labels(1);
    ASSERT_EQ(impressas.size(), 1);
    EXPECT_EQ(impressas[0], zpl(lot.boxNumber));
    EXPECT_EQ(scalar("SELECT count(*) FROM kolva_pcp.segunda_via").toInt(), 1);

    // a failed copy is unmarked on the screen's connection too
    copia.portaImpressora = "/nenhuma/pasta/impressora";
    labels::CriarEtq(copia, *tela);
    labels::aguardarEtiquetas();
    EXPECT_EQ(scalar(QString("SELECT segunda_via FROM kolva_pcp.lote_entrada"
                             " WHERE id_lote_entrada = %1")
                         .arg(lot.id))
                  .toInt(),
              0);
    // One row from the copy that printed and one from the copy that failed, both written through
    // the screen's connection.
    EXPECT_EQ(scalar("SELECT count(*) FROM kolva_pcp.segunda_via").toInt(), 2);
}

TEST_F(GeraEtiquetaTest, LibExitWaitsForTheLabelsStillPrinting)
{
    entry::moduleLoaded(); // the module's connection, logged in as the operator
    // The data module is reached through a global that moduleLoaded has to set up first.
    db::Database &modulo = shared::DataModule_Library->Database1;
    modulo.setParams(connectionParams() << "USER NAME=" + login);
    // The empty passfile keeps the PostgreSQL client from picking up a password stored on the
    // machine, so the login rests on the one given here.
    modulo.open({{"password", "senha-op"}, {"passfile", "/dev/null"}});
    labels::CriarEtq(pedido("00000021"));
    // No aguardarEtiquetas here on purpose: a finished entry right after this call proves that
    // LibExit itself waited.
    entry::LibExit();
    {
        std::lock_guard l(m_mutex);
        ASSERT_EQ(terminadas.size(), 1);
        EXPECT_TRUE(terminadas[0].retorno);
    }
    const QList<QByteArray> impressas = capture.labels(1);
    ASSERT_EQ(impressas.size(), 1);
    EXPECT_EQ(impressas[0], zpl("00000021"));
}

} // namespace
