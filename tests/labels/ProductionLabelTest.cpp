// The database side of production labels, as a station operator: box numbers from the line's
// company numbering, the export layout's lines with every layout text escaped, the label queue's
// order, the print route's memory of a request, and the print file's name.
#include "labels/production/ProductionLabel.h"
#include "db/Query.h"
#include "support/DatabaseFixture.h"
#include "support/ErpFixtures.h"
#include "support/ExportLayoutRows.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Two sessions work in each test: db() stores the master data and numbering settings, while
// operador, logged in with only the kolva_operador role, runs the server-side calls under test, so
// these also show that the role's rights are enough.
class ProductionLabelTest : public DatabaseTest
{
protected:
    // The base SetUp comes first because everything below works through db(). SET_EMPRESA is
    // called on the operator's own connection, the one that later draws box numbers and reads
    // layouts.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        erp::Fixtures fx(db());
        company = fx.company(1);
        line = fx.line(company);
        const QString login = createLogin("op", "senha-op", {"kolva_operador"});
        operador = connectAs(login, "senha-op");
        db::Query(*operador, "CALL KOLVA.PKG_KOLVA__SET_EMPRESA(1)").execSql();
    }

    // Sets all that a box number depends on: the company's format and factory-code switch, the
    // line's factory code, and the sequence. The line must already exist, since the second UPDATE
    // finds it by the id from SetUp.
    void numeracao(const QVariant &formato, int imprimeEmpresa, const QVariant &fabrica,
                   qint64 proximo)
    {
        db::Query q(db(), "UPDATE kolva_pcp.parametro_numero_etiqueta SET formato_numero_caixa ="
                          " :F, imprime_empresa = :I WHERE codigo_empresa = 1");
        q.setParam("F", db::Value::fromVariant(formato));
        q.setParam("I", imprimeEmpresa);
        q.execSql();
        db::Query l(db(), "UPDATE kolva_pcp.linha_producao SET codigo_fabrica = :C"
                          " WHERE id_linha_producao = :L");
        l.setParam("C", db::Value::fromVariant(fabrica));
        l.setParam("L", line);
        l.execSql();
        // With false as third argument, setval makes the next nextval return proximo itself, not
        // proximo + 1, so a case with 123 expects 000123.
        exec(QString("SELECT setval('kolva_pcp.sq_numero_caixa', %1, false)").arg(proximo));
    }

    erp::Company company;
    qint64 line = 0;
    std::unique_ptr<db::Database> operador;
};

TEST_F(ProductionLabelTest, BoxNumberFollowsTheCompanysFormatAndFactoryCode)
{
    struct Caso
    {
        QVariant formato;
        int imprimeEmpresa;
        QVariant fabrica;
        qint64 sequencia;
        QString numero;
        QString fabricaLida;
    };
    // The sequence number goes through the format and, when imprimeEmpresa is 1, the factory code
    // follows in three digits: 123 and 7 give 000123 + 007. The ###### format adds no zeros, so 98
    // and 12 give 98 + 012.
    const Caso casos[] = {
        {"000000", 1, 7, 123, "000123007", "7"},
        {"000000", 0, 7, 123, "000123", "7"},
        {QVariant(), 0, QVariant(), 45, "00000045", ""}, // no format: eight digits
        {"######", 1, 12, 98, "98012", "12"},
    };
    for (const Caso &c : casos) {
        numeracao(c.formato, c.imprimeEmpresa, c.fabrica, c.sequencia);
        QString fabrica;
        EXPECT_EQ(labels::gerarNumeroCaixa(*operador, double(line), &fabrica), c.numero)
            << c.formato.toString().toStdString();
        // The factory code is handed back even when the number leaves it out, as in the second
        // case; a line without one gives an empty string.
        EXPECT_EQ(fabrica, c.fabricaLida);
    }
}

TEST_F(ProductionLabelTest, BoxNumberErrorsAreRaisedNeverAnEmptyNumber)
{
    numeracao("000000", 1, QVariant(), 5); // the company prints a factory code the line lacks
    EXPECT_THROW(labels::gerarNumeroCaixa(*operador, double(line)), std::exception);
    numeracao("00", 0, 7, 123); // the number does not fit the format
    // 123 needs three digits and the format has two places. The call has to throw, since the
    // caller would otherwise print whatever text came back as a box number.
    EXPECT_THROW(labels::gerarNumeroCaixa(*operador, double(line)), std::exception);
}

class ExportLayoutTest : public ProductionLabelTest
{
protected:
    void layout(qint64 id, const QString &sql)
    {
        linhas().layout(id, sql, QStringLiteral("Caixa"));
    }
    qint64 registro(qint64 layout, int ordem, bool fixo)
    {
        return linhas().registro(layout, ordem, fixo);
    }
    void campo(qint64 registro, int ordem, const QString &tipo, const QString &conteudo,
               const QString &formato = {}, int tamanho = 0, bool elimina = false)
    {
        linhas().campo(registro, ordem, tipo, conteudo, formato, tamanho, elimina);
    }
    // Created on first use because the fixture's members are constructed before SetUp has run.
    erp::ExportLayoutRows &linhas()
    {
        if (!m_linhas)
            m_linhas = std::make_unique<erp::ExportLayoutRows>(db(), 100);
        return *m_linhas;
    }
    // Follows a label's whole path on the operator's session. The layout has to be read first, as
    // the parameters are built from its statement. The check is an EXPECT because ASSERT macros
    // cannot be used in a function that returns a value.
    labels::SaidaExportacao saida(qint64 id, const labels::TEtiqueta &etq)
    {
        const labels::LayoutProducao l = labels::lerLayoutProducao(*operador, double(id));
        EXPECT_TRUE(l.existe);
        return labels::montarEtiquetaExportacao(*operador, l,
                                                labels::parametrosProducao(*operador, etq, l.sql));
    }
    std::unique_ptr<erp::ExportLayoutRows> m_linhas;
};

TEST_F(ExportLayoutTest, FieldsMakeOneLinePerRecordWithLayoutTextsPrintedAsText)
{
    // The quoted alias keeps its mixed case on the server while PESO, PRODUZIDO and FOLGA fold to
    // lower case; the fields below must find both kinds.
    layout(7, "SELECT :NUMERO_CAIXA \"Caixa\", CAST(:PESO AS numeric(12,3)) PESO,"
              " CAST(:DATA_PRODUCAO AS timestamp) PRODUZIDO, '  x  ' FOLGA");
    // Widths pad on the right: CX fills 4 places and the box number 10. The expected line has
    // neither the blanks that 990D000 puts before 12,345 nor any padding after it.
    const qint64 fixo = registro(7, 1, true);
    campo(fixo, 1, "C", "CX", {}, 4);
    campo(fixo, 2, "V", "Caixa", {}, 10);
    campo(fixo, 3, "V", "PESO", "990D000", 8);
    const qint64 livre = registro(7, 2, false);
    // The quote would end an SQL literal if this text were pasted into a statement unescaped. It
    // must come out unchanged, and the table it names must still answer the count at the end.
    campo(livre, 1, "C", "it's '); DROP TABLE kolva_pcp.lote_entrada; --");
    campo(livre, 2, "V", "PRODUZIDO", "DD/MM/YYYY");
    // The last argument, elimina, strips the outer blanks: '  x  ' becomes x here and ' fim '
    // becomes fim in the next field, whether the text comes from a column or from the layout.
    campo(livre, 3, "V", "FOLGA", {}, 0, true);
    campo(livre, 4, "C", " fim ", {}, 0, true);

    labels::TEtiqueta etq;
    etq.numeroCaixa = "00000005";
    etq.pesoLiquido = 12.345;
    etq.dataProducao = QDateTime(QDate(2026, 3, 4), QTime(10, 0));
    const labels::SaidaExportacao s = saida(7, etq);
    EXPECT_FALSE(s.unicode);
    EXPECT_FALSE(s.semLinhas);
    EXPECT_EQ(s.linhas,
              QStringList({"CX  00000005  12,345",
                           "it's '); DROP TABLE kolva_pcp.lote_entrada; --04/03/2026xfim"}));
    EXPECT_EQ(scalar("SELECT count(*) FROM kolva_pcp.lote_entrada").toInt(), 0); // still there
}

TEST_F(ExportLayoutTest, UnicodeFieldsGiveOneTextAndAnEmptyStatementGivesNoLines)
{
    layout(8, "SELECT '4F006C00E100' NOME, 'A' LETRA WHERE :NUMERO_CAIXA IS NOT NULL");
    const qint64 r = registro(8, 1, false);
    campo(r, 1, "V", "LETRA");
    // One U field turns the whole output into a single text: the plain A from LETRA comes first,
    // then the hex of NOME read as UTF-16, low byte first (4F00 is O).
    campo(r, 2, "U", "NOME");
    labels::TEtiqueta etq;
    etq.numeroCaixa = "1";
    labels::SaidaExportacao s = saida(8, etq);
    EXPECT_TRUE(s.unicode);
    EXPECT_EQ(s.textoUnicode, QString::fromUtf8("AOlá"));
    etq.numeroCaixa.clear(); // null: the statement has no row
    s = saida(8, etq);
    EXPECT_TRUE(s.semLinhas);
}

TEST(LabelQueueTest, RequestsEnterInTheOrderTheyWereMade)
{
    labels::TFixCriticalSection trava;
    // Tickets are drawn here on one thread, so their order is fixed whatever order the threads
    // below start in.
    const quint64 primeiro = trava.bilhete();
    const quint64 segundo = trava.bilhete();
    const quint64 terceiro = trava.bilhete();
    std::mutex m;
    std::vector<quint64> ordem;
    // The list has its own mutex, so a queue that let two threads in together would show as a
    // wrong order and not as a data race on the vector.
    const auto corre = [&](quint64 b) {
        trava.entrar(b);
        {
            std::lock_guard l(m);
            ordem.push_back(b);
        }
        trava.sair();
    };
    // started last first: each waits for the ones drawn before it
    std::thread t3(corre, terceiro);
    std::thread t2(corre, segundo);
    std::thread t1(corre, primeiro);
    t1.join();
    t2.join();
    t3.join();
    EXPECT_EQ(ordem, (std::vector<quint64>{primeiro, segundo, terceiro}));

    // a request that never ran gives its turn up
    const quint64 desiste = trava.bilhete();
    const quint64 depois = trava.bilhete();
    trava.desistir(desiste);
    std::thread t4(corre, depois);
    t4.join();
    EXPECT_EQ(ordem.back(), depois);
}

TEST(PrintRouteTest, ARequestSentAgainAfterAFailureSkipsWhatThePrinterTook)
{
    QStringList impressos;
    bool falhar = true;
    const auto imprime = [&](const QString &req) {
        for (const QString peca : {"1/0", "1/1", "1/2"})
            labels::enviarUmaVez(req, peca, [&] {
                // Thrown before the append, so impressos holds only finished pieces. The first run
                // sends 1/0, fails at 1/1 and never reaches 1/2; the retry skips 1/0 and sends the
                // other two.
                if (peca == "1/1" && falhar)
                    throw std::runtime_error("Problemas ao enviar dados para a impressora !");
                impressos << req + ":" + peca;
            });
    };
    EXPECT_THROW(imprime("R1"), std::runtime_error);
    falhar = false;
    imprime("R1"); // the retry
    EXPECT_EQ(impressos, QStringList({"R1:1/0", "R1:1/1", "R1:1/2"}));
    imprime("R2"); // another request prints all of its own
    EXPECT_EQ(impressos.size(), 6);
    // The memory of sent pieces lives outside this test, so it is cleared here; a repeated run in
    // the same process would otherwise find R1 and R2 already printed.
    labels::registroImpressao().esquecer("R1");
    labels::registroImpressao().esquecer("R2");
}

} // namespace

// A print file's name is taken while an earlier label's file is still there: the name gets the
// time, and after 11 time-stamped names that are all taken too the print is given up. A box
// number never leads outside the folder.
TEST(PrintFileTest, ElevenTakenTimeStampedNamesGiveThePrintUp)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QDateTime inicio(QDate(2026, 3, 4), QTime(5, 6, 0));
    int chamadas = 0;
    // The first call gives inicio plus one second, so the tries meet carimbo(1), carimbo(2) and so
    // on, and chamadas tells how many times the clock was asked.
    const auto relogio = [&] { return inicio.addSecs(++chamadas); }; // a second per try
    const auto ocupa = [&](const QString &nome) {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    // Must match the name the code under test builds: one second gives
    // etiqueta_00000042040326_05_06_01.
    const auto carimbo = [&](int segundos) {
        return "etiqueta_00000042" + inicio.addSecs(segundos).toString("ddMMyy_HH_mm_ss");
    };

    EXPECT_EQ(labels::arquivoImpressao(pasta.path(), "00000042", relogio),
              pasta.filePath("etiqueta_00000042"));
    ocupa("etiqueta_00000042");
    for (int s = 1; s <= 10; ++s)
        ocupa(carimbo(s));
    // Restarts the clock so that the tries run into the ten names just taken; the eleventh is the
    // first free one.
    chamadas = 0;
    EXPECT_EQ(labels::arquivoImpressao(pasta.path(), "00000042", relogio),
              pasta.filePath(carimbo(11)))
        << "the eleventh time-stamped name is free";
    ocupa(carimbo(11));
    chamadas = 0;
    EXPECT_EQ(labels::arquivoImpressao(pasta.path(), "00000042", relogio), QString());
    // Exactly eleven readings: the search stops there with an empty name and does not try a
    // twelfth.
    EXPECT_EQ(chamadas, 11);

    // Dots, slashes and the blank each become an underscore, so ../x/y z turns into ___x_y_z after
    // the etiqueta_ prefix.
    EXPECT_EQ(labels::arquivoImpressao(pasta.path(), "../x/y z", relogio),
              pasta.filePath("etiqueta____x_y_z"));
}
