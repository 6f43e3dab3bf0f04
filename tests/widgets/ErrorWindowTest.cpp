// The module's error window: raw server errors reach the operator as readable Portuguese, a lost
// link is told what to do without asking the server, the raw text stays for support, and the
// online accounting check lists its inconsistencies instead.
#include "db/DatabaseError.h"
#include "db/Query.h"
#include "entry/ModuleObjects.h"
#include "entry/TF_Erro.h"
#include "entry/TF_ProcessarContabilizacaoInconsistencia.h"
#include "forms/TF_Preview.h"
#include "shared/Guard.h"
#include "support/DatabaseFixture.h"
#include "support/ErpFixtures.h"
#include "support/PdfText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <libpq-fe.h>

using entry::TF_Erro;

namespace {

// What a window showed, and how it was closed.
struct Visto
{
    QString janela;
    QString texto;
};

class ErrorWindow : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        fx = std::make_unique<erp::Fixtures>(db());
        company = fx->company(1);
        operador = connectAs(createLogin("op", "senha-op", {"kolva_operador"}), "senha-op");
        emUso = operador.get();
        janela = std::make_unique<TF_Erro>([this] { return emUso; });
        shared::setExceptionHandler([this](const std::exception &e) { janela->Translate(e); });
    }
    void TearDown() override
    {
        shared::setExceptionHandler({});
        janela.reset();
        operador.reset();
        DatabaseTest::TearDown();
    }

    // Runs `acao` as a handler of the module runs it; every modal window it opens is read and
    // closed (the error window with `fecha`, by default its OK button).
    QList<Visto> executa(const std::function<void()> &acao,
                         const std::function<void(TF_Erro *)> &fecha = {})
    {
        QList<Visto> vistos;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || !w->isVisible())
                return;
            if (auto *erro = qobject_cast<TF_Erro *>(w)) {
                vistos.append({w->objectName(), erro->Memo1->toPlainText()});
                if (fecha)
                    fecha(erro);
                else
                    erro->SpeedButton1->click();
                return;
            }
            auto *lista = qobject_cast<entry::TF_ProcessarContabilizacaoInconsistencia *>(w);
            vistos.append({w->objectName(), lista ? lista->rodapeTotal->text() : QString()});
            if (lista && naLista)
                naLista(lista);
            w->close();
        });
        vigia.start(10);
        shared::guarded(acao);
        return vistos;
    }
    // The error a statement of the operator's session raises, through the module's handler.
    QList<Visto> falha(const QString &sql)
    {
        return executa([&] { db::Query(*emUso, sql).execSql(); });
    }

    std::unique_ptr<erp::Fixtures> fx;
    erp::Company company;
    std::unique_ptr<db::Database> operador;
    db::Database *emUso = nullptr;
    std::unique_ptr<TF_Erro> janela;
    // Runs on the accounting inconsistency list before it is closed.
    std::function<void(entry::TF_ProcessarContabilizacaoInconsistencia *)> naLista;
};

} // namespace

TEST_F(ErrorWindow, RawServerErrorsReachTheOperatorReadable)
{
    exec("INSERT INTO kolva_pcp.tag_rfid (codigo_empresa, rfid) VALUES (1, 'T1')");
    const qint64 tag = scalar("SELECT id_tag_rfid FROM kolva_pcp.tag_rfid").toLongLong();
    const struct
    {
        const char *caso;
        QString sql;
        const char *legivel;
    } casos[] = {
        {"unique violation",
         "INSERT INTO kolva_pcp.tag_rfid (codigo_empresa, rfid) VALUES (1, 'T1')",
         "Registro já cadastrado: já existe um registro com estes dados em tags RFID."},
        {"foreign key",
         "INSERT INTO kolva_pcp.lote_entrada (numero_caixa, sequencial_produto) VALUES ('1', "
         "424242)",
         "Registro relacionado não encontrado em produtos: o valor informado em lotes de estoque "
         "(caixas) não existe nesse cadastro."},
        {"check",
         "INSERT INTO kolva_ven.conta_corrente_produto (sequencial_produto, data_saldo, operacao,"
         " data_digitacao, quantidade) VALUES (1, current_date, 'X', localtimestamp, 1)",
         "Valor não permitido em movimentos de estoque (operação de entrada (E) ou saída (S))."},
        {"not null", "INSERT INTO kolva_pcp.tag_rfid (codigo_empresa) VALUES (1)",
         "Campo obrigatório não informado: rfid (tags RFID)."},
    };
    for (const auto &c : casos) {
        const QList<Visto> vistos = falha(c.sql);
        ASSERT_EQ(vistos.size(), 1) << c.caso;
        EXPECT_EQ(vistos.first().janela, "F_Erro") << c.caso;
        EXPECT_EQ(vistos.first().texto, QString::fromUtf8(c.legivel)) << c.caso;
    }

    // Lock timeout: another session holds the tag's row.
    auto outra = connectAgain();
    outra->startTransaction();
    db::Query(
        *outra,
        QString("SELECT 1 FROM kolva_pcp.tag_rfid WHERE id_tag_rfid = %1 FOR UPDATE").arg(tag))
        .open();
    db::Query(*operador, "SET lock_timeout = 100").execSql();
    const QList<Visto> travado =
        falha(QString("UPDATE kolva_pcp.tag_rfid SET banda = 1 WHERE id_tag_rfid = %1").arg(tag));
    outra->rollback();
    ASSERT_EQ(travado.size(), 1);
    EXPECT_EQ(travado.first().texto,
              "Registro em uso por outro usuário. Tente novamente em instantes.");
    EXPECT_TRUE(janela->sMensagemTecnica.startsWith("[55P03] "))
        << janela->sMensagemTecnica.toStdString();

    // Lost connection: told what to do, without a statement on the dead link.
    emUso = &lostLink();
    const QList<Visto> perdida = falha("SELECT 1");
    ASSERT_EQ(perdida.size(), 1);
    EXPECT_EQ(perdida.first().texto,
              "A conexão com o banco de dados foi perdida. Entre no sistema novamente.");
}

// An error inside a transaction that has failed on the server is shown without a statement on
// it: the transaction takes none until it is rolled back.
TEST_F(ErrorWindow, AFailedTransactionGetsNoStatementFromTheWindow)
{
    exec("INSERT INTO kolva_pcp.tag_rfid (codigo_empresa, rfid) VALUES (1, 'T1')");
    const QList<Visto> vistos = executa([&] {
        operador->executeScript(
            "BEGIN; INSERT INTO kolva_pcp.tag_rfid (codigo_empresa, rfid) VALUES (1, 'T1')");
    });
    ASSERT_TRUE(operador->transactionFailed());
    ASSERT_EQ(vistos.size(), 1);
    EXPECT_EQ(vistos.first().texto, "Registro já cadastrado.");
    EXPECT_EQ(operador->statementsSent(), 1u) << "only the failed script itself";
    operador->rollback();
}

TEST_F(ErrorWindow, TechnicalInformationHoldsTheLastErrorOnly)
{
    QString copiado;
    auto copia = [&](TF_Erro *erro) {
        erro->Copiarinformaestcnicas1->trigger();
        copiado = QApplication::clipboard()->text();
        // The window on top is the active one, where the operator's Enter acts: shown a moment
        // ago on a busy machine, it may not be active yet, and Enter would reach nothing.
        QApplication::setActiveWindow(erro);
        QTest::keyClick(erro, Qt::Key_Return); // Enter closes it as OK does
    };
    falha("SELECT 1/0");
    const QList<Visto> segunda =
        executa([&] { db::Query(*operador, "SELECT nada FROM kolva_pcp.tag_rfid").open(); }, copia);
    ASSERT_EQ(segunda.size(), 1) << "Enter closed the window";
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(copiado, "****** Mensagem Exibida ******\n"
                       "A coluna nada não existe no banco de dados.\n"
                       "\n"
                       "****** Mensagem Técnica ******\n"
                       "[42703] column \"nada\" does not exist");

    // A text that no rule knows is shown as it is; the module's own errors too.
    const QList<Visto> propria =
        executa([] { throw std::runtime_error("Etiqueta Inexistente!"); }, copia);
    ASSERT_EQ(propria.size(), 1);
    EXPECT_EQ(propria.first().texto, "Etiqueta Inexistente!");
    EXPECT_TRUE(copiado.endsWith("****** Mensagem Técnica ******\nEtiqueta Inexistente!"));
}

TEST_F(ErrorWindow, AccountingErrorsListTheirInconsistenciesAndClearThem)
{
    auto contagem = [&](const QString &sql) {
        db::Query q(*operador, sql);
        q.open();
        return q.field(0).asInteger();
    };
    const QString pendentesSql = "SELECT count(*) FROM pg_prepared_statements"
                                 " WHERE name LIKE 'kolva\\_ctb\\_pendente\\_%'";
    const QString tabelaSql = "SELECT count(*) FROM kolva_fis.inconsistencia_contabilizacao";

    // Nothing pending: no window at all, and the clearing still runs.
    const QList<Visto> vazio =
        falha("DO $$ BEGIN RAISE EXCEPTION 'CTB_ONLINE: documento sem pendência'; END $$");
    EXPECT_TRUE(vazio.isEmpty());
    EXPECT_EQ(contagem(tabelaSql), 0);

    // A movement type that posts to accounting without an account: its check records the
    // inconsistency and fails; the list shows it with its count, and everything is cleared.
    const qint64 tipo = fx->movementType("DES", "S", true, {});
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("inconsistencias.pdf");
    const forms::EscolhaImpressora antes = forms::escolheImpressora();
    forms::escolheImpressora() = [&](QPrinter &printer, QWidget *) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(arquivo);
        return true;
    };
    naLista = [](entry::TF_ProcessarContabilizacaoInconsistencia *l) { l->B_Imprime->click(); };
    const QList<Visto> lista = falha(
        QString("CALL kolva_fis.pkg_inconsistencia_contabil__valida_movimento(1, localtimestamp,"
                " %1, 'DES', 'OP 77', 'CH-1')")
            .arg(tipo));
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista.first().janela, "F_ProcessarContabilizacaoInconsistencia");
    EXPECT_EQ(lista.first().texto, "Total:1");
    EXPECT_EQ(contagem(pendentesSql), 0);
    EXPECT_EQ(contagem(tabelaSql), 0);
    forms::escolheImpressora() = antes;
    const QStringList impresso = pdftest::lines(pdftest::text(arquivo));
    ASSERT_FALSE(impresso.isEmpty());
    EXPECT_EQ(impresso.first(), "Relação Inconsistências Contabilização");
    EXPECT_TRUE(impresso.join(' ').contains(QString("Tipo de movimentação %1 - ").arg(tipo)))
        << impresso.join("\n").toStdString();
    EXPECT_TRUE(impresso.join(' ').contains("OP 77")) << impresso.join("\n").toStdString();
}

// LibExit takes the handler away before it frees the window: a later error shows nothing and
// touches no freed form.
TEST_F(ErrorWindow, LibExitDetachesTheWindowBeforeFreeingIt)
{
    shared::setExceptionHandler({});
    janela.reset();
    PGconn *host = openRawConnection();
    entry::moduleLoaded();
    entry::DBSync(host);
    ASSERT_NE(entry::F_Erro, nullptr);
    const QList<Visto> antes = executa([] { throw std::runtime_error("Falha de teste."); });
    ASSERT_EQ(antes.size(), 1);
    EXPECT_EQ(antes.first().texto, "Falha de teste.");
    entry::LibExit();
    EXPECT_EQ(entry::F_Erro, nullptr);
    EXPECT_TRUE(executa([] { throw std::runtime_error("Depois do LibExit."); }).isEmpty());
    PQfinish(host);
}
