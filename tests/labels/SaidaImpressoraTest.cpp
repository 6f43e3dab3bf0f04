// The printer routes with real files, a pseudo-terminal printer (socat) and a PDF printer.
#include "labels/SaidaImpressora.h"
#include "support/FailureText.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

using namespace labels;

namespace {

// An unreadable or absent file yields the marker "<missing>", so a comparison tells it apart from
// a file that exists but is empty.
QByteArray conteudo(const QString &nome)
{
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(SaidaImpressoraTest, FilePortIsRewrittenWithTheUtf8TextAndALineBreak)
{
    QTemporaryDir pasta;
    const QString porta = pasta.filePath("LPT1");
    // The first text is longer than the second, so a port file opened without truncation would
    // keep a tail of it and fail the comparison below.
    enviarParaImpressora("antigo texto bem mais longo", porta);
    enviarParaImpressora("^XA^FDPeça ção^FS^XZ", porta);
    EXPECT_EQ(conteudo(porta), QString("^XA^FDPeça ção^FS^XZ\n").toUtf8());

    enviarParaImpressora("  \n ", pasta.filePath("vazio")); // blank: nothing happens
    EXPECT_FALSE(QFile::exists(pasta.filePath("vazio")));

    // The parent directory does not exist, so the port cannot be opened, and the message must
    // carry the full path that was asked for.
    const QString semPasta = pasta.filePath("nao/existe/COM1");
    EXPECT_EQ(failureOf([&] { enviarParaImpressora("^XA^XZ", semPasta); }),
              "Problemas ao abrir a porta " + semPasta + " da impressora !");
}

TEST(SaidaImpressoraTest, DevicePortDeliversExactlyTheBytes)
{
    QTemporaryDir pasta;
    const QString impressora = pasta.filePath("impressora"), captura = pasta.filePath("captura");
    QProcess socat;
    // Two linked pseudo-terminals: what is written to one can be read from the other. Raw mode
    // without echo keeps the terminal layer from changing line breaks or sending bytes back.
    socat.start("socat", {"pty,raw,echo=0,link=" + impressora, "pty,raw,echo=0,link=" + captura});
    ASSERT_TRUE(socat.waitForStarted());
    QElapsedTimer relogio;
    relogio.start();
    // A started process has not necessarily made its links yet, so both are awaited for up to 5 s.
    // The same clock also bounds the read loop further down.
    while (!(QFile::exists(impressora) && QFile::exists(captura)) && relogio.elapsed() < 5000)
        QThread::msleep(20);
    const int fd = ::open(QFile::encodeName(captura).constData(), O_RDONLY | O_NOCTTY);
    ASSERT_GE(fd, 0);

    enviarParaImpressora("^XA^FDÁ^FS^XZ", impressora);
    QByteArray lido;
    const QByteArray esperado = QString("^XA^FDÁ^FS^XZ\n").toUtf8();
    // The bytes may arrive in several pieces, so they are gathered until the expected length is
    // reached or the clock passes 10 s.
    while (lido.size() < esperado.size() && relogio.elapsed() < 10000) {
        pollfd p{fd, POLLIN, 0};
        // The 200 ms limit brings control back to the deadline check, where a plain read would
        // block for as long as no data came.
        if (::poll(&p, 1, 200) > 0) {
            char buffer[256];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0)
                lido.append(buffer, n);
        }
    }
    ::close(fd);
    socat.terminate();
    socat.waitForFinished();
    EXPECT_EQ(lido, esperado);
}

TEST(SaidaImpressoraTest, PrinterObjectRouteDrawsTheLinesOnItsPrinter)
{
    QTemporaryDir pasta;
    QPrinter pdf;
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(pasta.filePath("etiqueta.pdf"));
    QString muitas;
    for (int i = 0; i < 200; ++i)
        muitas += QStringLiteral("linha %1\n").arg(i); // more than one page
    imprimirTexto(pdf, muitas, "TSPRN");
    EXPECT_TRUE(conteudo(pasta.filePath("etiqueta.pdf")).startsWith("%PDF"));

    QPrinter semSaida;
    semSaida.setOutputFormat(QPrinter::PdfFormat);
    // The missing directory makes the PDF output fail to open. The message names the port passed
    // as third argument, not the output file.
    semSaida.setOutputFileName(pasta.filePath("nao/existe.pdf"));
    EXPECT_EQ(failureOf([&] { imprimirTexto(semSaida, "x", "TSPRN"); }),
              "Problemas ao abrir a porta TSPRN da impressora !");
}

TEST(SaidaImpressoraTest, PrintFileLinesAreJoinedAndFailuresReportedNotPrinted)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("etiqueta.prn"), porta = pasta.filePath("COM2");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Mixed CR LF and LF endings: the breaks between lines vanish and a single one closes the
    // text.
    f.write("^XA\r\n^FDum^FS\n^XZ\n");
    f.close();
    QStringList mensagens;
    const auto anota = [&](const QString &m) { mensagens << m; };

    // False means the file was printed. True comes back in both cases below, for a missing file
    // without a message and for a port that fails to open with one.
    EXPECT_FALSE(imprimirArquivo(arquivo, porta, anota));
    EXPECT_EQ(conteudo(porta), "^XA^FDum^FS^XZ\n");

    EXPECT_TRUE(imprimirArquivo(pasta.filePath("falta.prn"), porta, anota)); // no file
    EXPECT_TRUE(mensagens.isEmpty());

    const QString semPasta = pasta.filePath("nao/COM9");
    EXPECT_TRUE(imprimirArquivo(arquivo, semPasta, anota));
    EXPECT_EQ(mensagens,
              QStringList{"Problemas ao abrir a porta " + semPasta + " da impressora !"});
}
