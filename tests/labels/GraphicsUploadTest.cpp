// Sending printer graphics files through the real printer routes (a pseudo-terminal printer and
// a file) on the real server, as an operator's login: the bytes the printer receives, the
// statuses, the log and the history; every way a file fails. Then the two screens as the
// operator uses them, opened from the station's "&Carregar GRF".
#include "labels/graphics/GraphicsUpload.h"
#include "labels/GraphicsFixture.h"
#include "labels/PortDialogs.h"
#include "labels/PortaImpressora.h"
#include "labels/graphics/GraphicsGridModel.h"
#include "labels/graphics/GraphicsPackages.h"
#include "labels/graphics/TF_ImpressaoEtiquetaInternaGRF.h"
#include "labels/graphics/TF_ImpressaoEtiquetaInternaGRF_Enviar.h"
#include "shared/Guard.h"
#include "support/ModalHelpers.h"
#include "weighing/board/TF_PesagemDesossa.h"
#include "weighing/station/TF_PesagemDesossaDetalhe.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <cerrno>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using namespace labels::graphics;
using namespace boardtest;

namespace {

// A label printer on a serial line: a pseudo-terminal in raw mode, whose printer side the test
// reads.
class PrinterPty
{
public:
    // Opens the printer side first, then the line side by its path. A failure at any step leaves
    // m_line at -1, which ok() reports, so tests must check ok() before they use the path.
    PrinterPty()
    {
        m_printer = ::posix_openpt(O_RDWR | O_NOCTTY);
        // The line side can be opened only after the grant and the unlock, so both come before its
        // path is asked for.
        if (m_printer < 0 || ::grantpt(m_printer) != 0 || ::unlockpt(m_printer) != 0)
            return;
        ::fcntl(m_printer, F_SETFL, ::fcntl(m_printer, F_GETFL) | O_NONBLOCK);
        // ptsname returns a buffer that a later call may overwrite, so the path is copied at once.
        m_path = QString::fromLocal8Bit(::ptsname(m_printer));
        // the line stays open here, so that its raw settings outlive the sender's opens
        m_line = ::open(m_path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        // Outside raw mode the terminal would rewrite what passes through it: a line feed becomes
        // carriage return plus line feed, so the "\r\n" that ends LOGO.GRF would arrive as
        // "\r\r\n" and the byte comparison would fail.
        termios t{};
        if (m_line >= 0 && ::tcgetattr(m_line, &t) == 0) {
            ::cfmakeraw(&t);
            ::tcsetattr(m_line, TCSANOW, &t);
        }
    }
    ~PrinterPty()
    {
        if (m_line >= 0)
            ::close(m_line);
        if (m_printer >= 0)
            ::close(m_printer);
    }
    // The line side is opened last, so a valid m_line means that the printer side is open too.
    bool ok() const { return m_line >= 0; }
    QString path() const { return m_path; }
    // What reached the printer, waiting for at least `bytes` of it.
    QByteArray read(qsizetype bytes)
    {
        // Stops when enough bytes have come and nothing more is waiting at that moment, so surplus
        // bytes that are already there are returned too and break the comparison. After 10 seconds
        // it returns what it has, and a short delivery fails the test instead of hanging it.
        QByteArray got;
        const QDeadlineTimer prazo(10000);
        char buffer[4096];
        while (!prazo.hasExpired()) {
            // The descriptor does not block: with nothing to read the call returns -1 at once, and
            // the loop then either ends or sleeps 5 ms.
            const ssize_t n = ::read(m_printer, buffer, sizeof buffer);
            if (n > 0)
                got.append(buffer, n);
            else if (got.size() >= bytes)
                break;
            else
                QThread::msleep(5);
        }
        return got;
    }

private:
    int m_printer = -1, m_line = -1;
    QString m_path;
};

// The marker for a file that cannot be opened keeps it apart from an empty file, which gives an
// empty array.
QByteArray conteudo(const QString &nome)
{
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

QStringList coluna(const db::DataSet &d, const QString &nome)
{
    QStringList valores;
    // STATUS starts out as a run of blanks, so trimming makes a file not yet sent read as "".
    for (int r = 0; r < d.rowCount(); ++r)
        valores << d.value(r, d.columnIndex(nome)).toString().trimmed();
    return valores;
}

} // namespace

// Tests first load the files with arquivosDaOrdem and then send them with envia, which reads dados
// and therefore must not be called before. Another load replaces dados, so references taken from
// the previous one end there.
class GraphicsUpload : public GraphicsPlant
{
protected:
    // The files of the packages checked for the order (1 and 3): LOGO, MARCA and SELO.
    PacotesGrf &arquivosDaOrdem()
    {
        // The list is written before abre, which checks the packages by it: layouts 10 and 20 need
        // package 1 and layout 30 needs package 3, which gives files 11, 12 and 31.
        listaLayoutsDaOrdem(*login, 10, ordem, 30);
        dados = std::make_unique<PacotesGrf>(*login);
        dados->abre();
        EXPECT_TRUE(dados->carregaArquivos());
        return *dados;
    }
    // Sends the checked files through the real printer route and returns how many failed. The
    // invalid-port boxes and the log lines go to caixas and log instead of a screen; both lists
    // grow over several calls until a test clears them.
    int envia(const QString &porta)
    {
        EnvioGrf envio;
        envio.enviar = enviaParaImpressora;
        envio.portaInvalida = [this](const QString &m) { caixas << m; };
        envio.registra = [this](const QString &l) { log << l; };
        return enviaArquivos(*login, dados->Q_GrfItem, porta, "ESTACAO-GRF", envio);
    }
    std::unique_ptr<PacotesGrf> dados;
    QStringList caixas, log;
};

TEST_F(GraphicsUpload, CheckedFilesReachTheDevicePortUnchangedWithOneHistoryRowEach)
{
    PrinterPty impressora;
    ASSERT_TRUE(impressora.ok());
    db::DataSet &arquivos = arquivosDaOrdem().Q_GrfItem;
    arquivos.setRow(1); // MARCA.GRF stays behind
    arquivos.setValue("SELECIONADO", 0);
    arquivos.post();

    EXPECT_EQ(envia(impressora.path()), 0);
    // The files must arrive in list order with nothing between them: LOGO.GRF brings its own line
    // break and SELO.GRF has none.
    const QByteArray esperado = armazenado(11) + armazenado(31);
    EXPECT_EQ(impressora.read(esperado.size()), esperado);
    EXPECT_EQ(log, (QStringList{"SUCESSO: Arquivo LOGO.GRF OK!", "SUCESSO: Arquivo SELO.GRF OK!"}));
    EXPECT_EQ(coluna(arquivos, "STATUS"),
              (QStringList{"Enviado com sucesso!", "", "Enviado com sucesso!"}));
    // A file that was sent loses its check, and MARCA.GRF was unchecked before, so all three read
    // 0.
    EXPECT_EQ(coluna(arquivos, "SELECIONADO"), (QStringList{"0", "0", "0"}));
    // The part that both history rows share: the login, the station given to enviaArquivos and the
    // port.
    const QString quem = operador + "|ESTACAO-GRF|" + impressora.path();
    EXPECT_EQ(historico(),
              (QStringList{"11|Logotipos|LOGO.GRF|" + quem, "31|Selos|SELO.GRF|" + quem}));
    EXPECT_TRUE(caixas.isEmpty());

    // a file port holds the file sent to it, byte for byte
    QTemporaryDir pasta;
    // The two files already sent are unchecked, so checking this row sends MARCA.GRF alone.
    arquivos.setRow(1);
    arquivos.setValue("SELECIONADO", 1);
    arquivos.post();
    EXPECT_EQ(envia(pasta.filePath("zebra.prn")), 0);
    EXPECT_EQ(conteudo(pasta.filePath("zebra.prn")), armazenado(12));
    EXPECT_EQ(historico().size(), 3);
}

TEST_F(GraphicsUpload, AFailedFileIsMarkedLeavesNoHistoryRowAndTheOthersGoOn)
{
    QTemporaryDir pasta;
    // One way for all three files to fail. The count in caixas differs because an invalid port
    // name shows a box for each file, while the other two failures appear just in the log.
    struct Caso
    {
        const char *nome;
        QString porta;
        QString motivo; // of the log line; empty: the database's own message
        int caixas;     // error boxes
    };
    // The folders in this path do not exist, so opening the port fails for each file.
    const QString semPasta = pasta.filePath("nao/existe/LPT1");
    // longer than the history keeps: the row cannot be written, so the file is not sent
    const QString longa = pasta.filePath(QString(200, 'x'));
    const Caso casos[] = {
        {"GENERIC", "GENERIC", "Porta inválida! (GENERIC)", 3},
        {"a port that cannot be opened", semPasta, "Acesso Negado", 0},
        {"a port the history cannot record", longa, {}, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        caixas.clear();
        log.clear();
        // Loading again in each round gives fresh checks and blank statuses, so nothing carries
        // over from the case before.
        db::DataSet &arquivos = arquivosDaOrdem().Q_GrfItem;
        EXPECT_EQ(envia(c.porta), 3);
        // A list built with count 0 is empty, so the cases without boxes are checked by the same
        // line.
        EXPECT_EQ(caixas, QStringList(c.caixas, "Porta inválida! (GENERIC)"));
        ASSERT_EQ(log.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QString arquivo = QStringList{"LOGO.GRF", "MARCA.GRF", "SELO.GRF"}.at(i);
            // The text of a database error is not fixed here, so just the FALHA prefix and the
            // file name at the end are compared.
            if (c.motivo.isEmpty())
                EXPECT_TRUE(log[i].startsWith("FALHA: ") && log[i].endsWith(". Arquivo " + arquivo))
                    << log[i].toStdString();
            else
                EXPECT_EQ(log[i], "FALHA: " + c.motivo + ". Arquivo " + arquivo);
        }
        EXPECT_EQ(coluna(arquivos, "STATUS"), (QStringList{"Falhou", "Falhou", "Falhou"}));
        EXPECT_EQ(coluna(arquivos, "SELECIONADO"), (QStringList{"1", "1", "1"}))
            << "a failed file stays checked for the next try";
        // Also holds for the port that cannot be opened: a failed send must not leave a history
        // row behind.
        EXPECT_TRUE(historico().isEmpty());
    }
    // The 200-character name is a valid file name, so that port could have been opened. Its
    // absence shows that the history row has to be accepted before a file is sent.
    EXPECT_FALSE(QFile::exists(semPasta));
    EXPECT_FALSE(QFile::exists(longa)) << "a file without its history row was sent";

    // a transaction the host left open is neither joined nor ended: nothing is sent
    log.clear();
    arquivosDaOrdem();
    // Stands for a host that began a transaction on the same connection before the upload was
    // called.
    login->executeScript("BEGIN");
    EXPECT_EQ(envia(pasta.filePath("zebra.prn")), 3);
    EXPECT_EQ(log.first(), "FALHA: Existe uma transação aberta nesta conexão. Conclua-a antes de "
                           "continuar. Arquivo LOGO.GRF");
    // The upload has to leave the host's transaction as it found it; the test ends it itself,
    // because the next step sends on the same login.
    EXPECT_TRUE(login->inTransaction());
    login->rollback();
    EXPECT_FALSE(QFile::exists(pasta.filePath("zebra.prn")));
    EXPECT_TRUE(historico().isEmpty());

    // a file taken out of the ERP meanwhile fails alone; the others are sent
    log.clear();
    // Loaded before the DELETE, so the list still offers file 12 although its row is gone, and the
    // failure comes at sending time.
    db::DataSet &arquivos = arquivosDaOrdem().Q_GrfItem;
    exec("DELETE FROM kolva_pcp.arquivos_grf WHERE id_arquivos_grf = 12");
    EXPECT_EQ(envia(pasta.filePath("zebra.prn")), 1);
    EXPECT_EQ(coluna(arquivos, "STATUS"),
              (QStringList{"Enviado com sucesso!", "Falhou", "Enviado com sucesso!"}));
    EXPECT_EQ(log.size(), 3);
    EXPECT_TRUE(log[1].startsWith("FALHA: ")) << log[1].toStdString();
    EXPECT_EQ(historico().size(), 2);
    // Each file sent to a file port replaces the content before it: LOGO.GRF was written first and
    // SELO.GRF last, so SELO.GRF alone remains.
    EXPECT_EQ(conteudo(pasta.filePath("zebra.prn")), armazenado(31));
}

// Adds what the screens need around the upload: a station name in the environment and a handler
// that collects exceptions in erros. TearDown fails the test if any were collected, so errors
// raised inside a button click do not pass unseen.
class GraphicsScreens : public GraphicsUpload
{
protected:
    void SetUp() override
    {
        qputenv("ClientName", "Estacao-Grf");
        GraphicsUpload::SetUp();
        shared::setExceptionHandler([this](const std::exception &e) { erros << e.what(); });
    }
    void TearDown() override
    {
        // The handler captures this, so it is taken out before the fixture goes away.
        shared::setExceptionHandler({});
        qunsetenv("ClientName");
        EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
        GraphicsUpload::TearDown();
    }
    // The checks of a grid whose first column is SELECIONADO.
    static QList<int> marcas(QTableView *grade)
    {
        QList<int> m;
        for (int r = 0; r < grade->model()->rowCount(); ++r)
            m << (grade->model()->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked);
        return m;
    }
    // Goes through the model with the check-state role, the way a click on the grid's check box
    // does, so the model's own handling is tested too.
    static void marca(QTableView *grade, int linha, bool marcado)
    {
        grade->model()->setData(grade->model()->index(linha, 0),
                                marcado ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    QStringList erros;
};

TEST_F(GraphicsScreens, TheStationOpensThePackagesWithThoseItsOrderNeedsChecked)
{
    // Layout 30 becomes the line's entry layout, the source of package 3 below, and the operator's
    // login gets an employee row.
    exec(QString("UPDATE kolva_pcp.linha_producao SET forma_entrada_padrao = 'B',"
                 " id_layout_etq_entrada_desossa = 30 WHERE id_linha_producao = %1;"
                 "INSERT INTO kolva_rh.funcionario (id_funcionario, nome, username)"
                 " VALUES (1, 'Operador', '%2')")
             .arg(linha)
             .arg(operador));
    weighing::TF_PesagemDesossa board(*login);
    board.show();
    QApplication::processEvents();
    weighing::TF_PesagemDesossaDetalhe estacao(board);
    estacao.show();
    QApplication::processEvents();
    ASSERT_EQ(estacao.B_CarregarGRF->text(), "&Carregar GRF");

    QList<int> pacotes, ordemDosBotoes;
    QStringList layouts;
    QString titulo;
    // Must be set up before the click below, which does not return until the window is closed.
    // What the assertions need later is copied out here, since the window is gone by then.
    quandoModal([&](QWidget *w) {
        auto *tela = qobject_cast<TF_ImpressaoEtiquetaInternaGRF *>(w);
        ASSERT_NE(tela, nullptr);
        EXPECT_EQ(tela, F_ImpressaoEtiquetaInternaGRF.data());
        titulo = tela->windowTitle();
        pacotes = marcas(tela->DBGrid1);
        for (int r = 0; r < tela->DBGrid2->model()->rowCount(); ++r)
            layouts << tela->DBGrid2->model()->index(r, 0).data().toString();
        ordemDosBotoes = {tela->btnConfirmar->x(), tela->btnPorta->x(), tela->B_Sair->x()};
        EXPECT_TRUE(tela->btnConfirmar->isEnabled());
        EXPECT_EQ(tela->PageControl1->tabText(tela->PageControl1->currentIndex()), "Pacotes");
        tela->B_Sair->click();
    });
    estacao.B_CarregarGRF->click();
    EXPECT_EQ(titulo, "Selecionar Pacotes GRF");
    // no destination layout here: the consumed box's material (20) and the line (30)
    EXPECT_EQ(pacotes, (QList<int>{1, 0, 1, 0, 0}));
    EXPECT_EQ(layouts, (QStringList{"20", "30"}));
    EXPECT_TRUE(ordemDosBotoes[0] < ordemDosBotoes[1] && ordemDosBotoes[1] < ordemDosBotoes[2]);
    // The global pointer named the open window inside the callback and must be null once that
    // window has closed.
    EXPECT_TRUE(F_ImpressaoEtiquetaInternaGRF.isNull());
    // Key 99 holds the order's layouts in the IN-list table.
    db::Query lista(*login, "SELECT count(*) FROM kolva.clausula_in WHERE chave = 99");
    lista.open();
    EXPECT_EQ(lista.field(0).asInteger(), 0) << "\"&Sair\" leaves the order's layouts behind";
    estacao.close();
}

TEST_F(GraphicsScreens, TheOperatorChoosesPortAndPackagesAndSendsTheFilesOnce)
{
    PrinterPty impressora;
    ASSERT_TRUE(impressora.ok());
    QTemporaryDir pasta;
    listaLayoutsDaOrdem(*login, 10, ordem, 30);
    // The temporary folder is where the screen keeps the chosen port; it starts empty, so no port
    // is known yet.
    TF_ImpressaoEtiquetaInternaGRF tela(*login, nullptr, pasta.path());
    tela.show();
    QApplication::processEvents();

    QString texto;
    respondeMensagem(&texto);
    tela.btnConfirmar->click();
    // Packages with files are already checked at this point, so the missing port is what stops the
    // sending.
    EXPECT_EQ(texto, "A porta de impressão não foi selecionada!");

    quandoModal([&](QWidget *w) {
        auto *porta = qobject_cast<labels::TF_PortaImpressao *>(w);
        ASSERT_NE(porta, nullptr);
        porta->ComboBox1->setEditText(impressora.path());
        porta->B_OK->click();
    });
    tela.btnPorta->click();

    // a chosen package without files
    tela.btnDesmarcarTodos->click();
    // Row 4 is package 5, Vazio, the one without files.
    marca(tela.DBGrid1, 4, true);
    respondeMensagem(&texto);
    tela.btnConfirmar->click();
    EXPECT_EQ(texto, "É Necessário selecionar ao menos um pacote com arquivo!");

    // the logos: sent once; a second "&Enviar" finds nothing checked
    marca(tela.DBGrid1, 4, false);
    // Row 0 is package 1, whose files are LOGO.GRF and MARCA.GRF.
    marca(tela.DBGrid1, 0, true);
    QString fim, segunda, titulo;
    QStringList memo, status;
    quandoModal([&](QWidget *w) {
        auto *arquivos = qobject_cast<TF_ImpressaoEtiquetaInternaGRF_Enviar *>(w);
        ASSERT_NE(arquivos, nullptr);
        titulo = arquivos->windowTitle();
        EXPECT_EQ(arquivos->sPorta, impressora.path());
        respondeMensagem(&fim, QMessageBox::Ok, arquivos);
        arquivos->btnConfirmar->click();
        // Log and statuses are read between the two clicks, so they show the first sending alone.
        memo = arquivos->Memo1->toPlainText().split('\n');
        QAbstractItemModel *m = arquivos->DBGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r)
            status << m->index(r, 4).data().toString();
        // The first sending unchecked both files, so this click must end in a message and send
        // nothing again.
        respondeMensagem(&segunda, QMessageBox::Ok, arquivos);
        arquivos->btnConfirmar->click();
        arquivos->B_Sair->click();
    });
    tela.btnConfirmar->click();
    EXPECT_EQ(titulo, "Selecionar Arquivos");
    EXPECT_EQ(fim, "Procedimento de Envio concluído!");
    EXPECT_EQ(memo,
              (QStringList{"SUCESSO: Arquivo LOGO.GRF OK!", "SUCESSO: Arquivo MARCA.GRF OK!"}));
    EXPECT_EQ(status, (QStringList{"Enviado com sucesso!", "Enviado com sucesso!"}));
    EXPECT_EQ(segunda, "É Necessário selecionar ao menos um arquivo!");
    const QByteArray esperado = armazenado(11) + armazenado(12);
    EXPECT_EQ(impressora.read(esperado.size()), esperado);
    EXPECT_EQ(historico().size(), 2);

    // a failure is told at the end
    labels::gravarPortaGraficos(pasta.path(), "GENERIC");
    QStringList caixas;
    // Package 1 is still checked in the first window, so its two files are loaded again, checked
    // anew, and this time meet the port name GENERIC that was just stored in the folder.
    quandoModal([&](QWidget *w) {
        auto *arquivos = qobject_cast<TF_ImpressaoEtiquetaInternaGRF_Enviar *>(w);
        ASSERT_NE(arquivos, nullptr);
        // Several boxes follow one click here, so an answerer that collects all their texts takes
        // the place of the single answer used above.
        MessageAnswerer respostas;
        arquivos->btnConfirmar->click();
        caixas = respostas.textos;
        arquivos->B_Sair->click();
    });
    tela.btnConfirmar->click();
    // One box for each of the two files, then the closing message in its wording for failures.
    EXPECT_EQ(caixas, (QStringList{"Porta inválida! (GENERIC)", "Porta inválida! (GENERIC)",
                                   "Procedimento de Envio concluído com falhas, verifique e tente "
                                   "novamente!"}));
    // Still the two rows of the successful sending; the failed one added none.
    EXPECT_EQ(historico().size(), 2);
}
