/*
 * Sends label text to wherever a port leads: a spooler queue, a device or file, or pages drawn for
 * the default printer. Port texts are resolved to a PortTarget, and enviarAoDestino carries out
 * the print under one PrintDeadline; enviarParaSpooler skips that step and names its queue
 * directly. Queue jobs go through a Spooler that lives for one job and finds the queue before it
 * creates anything. Failures travel as exceptions with the operator's message, which
 * imprimirArquivo turns into a callback and a result.
 */
#include "labels/SaidaImpressora.h"

#include "labels/PortaImpressora.h"
#include "labels/PrinterPorts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <algorithm>
#include <cups/cups.h>
#include <stdexcept>

namespace labels {

namespace {

[[noreturn]] void falha(const QString &mensagem)
{
    throw std::runtime_error(mensagem.toStdString());
}

// A connection of its own to the spooler (the server libcups is set to), whose every wait ends
// at the print's deadline: a spooler that does not answer cannot hold the caller longer.
class Spooler
{
public:
    // The deadline is kept by reference and must outlive this object. If the connection fails the
    // constructor throws and the destructor does not run, which leaks nothing because m_http is
    // null.
    Spooler(const PrintDeadline &prazo, const QString &porta) : m_prazo(prazo), m_porta(porta)
    {
        int cancelar = 0;
        // The connection may take what is left of the deadline, but at least 1 ms, since 0 tells
        // httpConnect2 not to connect.
        m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              std::max(1, prazo.remainingMs()), &cancelar);
        if (!m_http)
            falhaAgora(mensagemAbertura(porta));
        // waits are cut in slices; after each the deadline decides whether to go on waiting
        httpSetTimeout(m_http, 0.1, &Spooler::continuaEsperando,
                       const_cast<PrintDeadline *>(&m_prazo));
    }
    ~Spooler() { httpClose(m_http); }
    Spooler(const Spooler &) = delete;
    Spooler &operator=(const Spooler &) = delete;

    // The queue the target names; raises the port-open message when there is none.
    QString fila(const PortTarget &alvo)
    {
        QString nome;
        if (alvo.match == PortTarget::Match::Default) {
            const char *padrao = cupsGetDefault2(m_http);
            nome = padrao ? QString::fromUtf8(padrao) : QString();
        } else {
            const QStringList instaladas = filas();
            if (alvo.match == PortTarget::Match::Containing) {
                nome = escolherImpressora(instaladas, alvo.queue);
            } else {
                for (const QString &f : instaladas)
                    if (f.compare(alvo.queue, Qt::CaseInsensitive) == 0)
                        nome = f;
            }
        }
        if (nome.isEmpty())
            falhaAgora(mensagemAbertura(alvo.port));
        return nome;
    }

    // One job with the bytes as its one document.
    void enviar(const QString &fila, const QByteArray &dados, const char *formato)
    {
        const QByteArray destino = fila.toUtf8();
        const char *documento = "Spooler Document Name";
        // Job number 0 means the spooler created nothing, so this failure needs no cancel, unlike
        // the next two.
        const int job = cupsCreateJob(m_http, destino.constData(), documento, 0, nullptr);
        if (job == 0)
            falhaAgora(mensagemAbertura(m_porta));
        if (cupsStartDocument(m_http, destino.constData(), job, documento, formato, 1) !=
            HTTP_STATUS_CONTINUE) {
            cancelar(destino, job);
            falhaAgora(mensagemAbertura(m_porta));
        }
        if (cupsWriteRequestData(m_http, dados.constData(), size_t(dados.size())) !=
            HTTP_STATUS_CONTINUE) {
            // The open document request is ended first so that the connection is free for the
            // cancel. Past the deadline neither is tried, as each would wait for the spooler
            // again.
            if (!m_prazo.expired())
                cupsFinishDocument(m_http, destino.constData());
            cancelar(destino, job);
            falhaAgora(mensagemEnvio());
        }
        // The spooler's verdict on the document arrives only here; a successful write just means
        // the bytes were sent.
        if (cupsFinishDocument(m_http, destino.constData()) != IPP_STATUS_OK)
            falhaAgora(mensagemFechamento());
    }

private:
    // libcups calls this after each 0.1 s without progress: 1 goes on waiting, 0 gives up. It is
    // static because a C callback takes no object, so the deadline comes in as the user pointer.
    static int continuaEsperando(http_t *, void *prazo)
    {
        return static_cast<const PrintDeadline *>(prazo)->expired() ? 0 : 1;
    }

    // The spooler's printers, in its order.
    QStringList filas()
    {
        ipp_t *pedido = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
        static const char *const atributos[] = {"printer-name"};
        ippAddStrings(pedido, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1,
                      nullptr, atributos);
        // cupsDoRequest frees the request itself, so only the answer is deleted below.
        ipp_t *resposta = cupsDoRequest(m_http, pedido, "/");
        if (!resposta)
            falhaAgora(mensagemAbertura(m_porta));
        QStringList nomes;
        // The answer also holds attributes other than printer names, and nameless separators
        // between groups; the test skips both.
        for (ipp_attribute_t *a = ippFirstAttribute(resposta); a; a = ippNextAttribute(resposta))
            if (ippGetName(a) && qstrcmp(ippGetName(a), "printer-name") == 0)
                nomes << QString::fromUtf8(ippGetString(a, 0, nullptr));
        ippDelete(resposta); // no printer at all answers "not found": an empty list
        return nomes;
    }

    // A job that will not be completed is cancelled while the spooler still answers.
    void cancelar(const QByteArray &destino, int job)
    {
        if (!m_prazo.expired())
            cupsCancelJob2(m_http, destino.constData(), job, 0);
    }

    // A failure past the deadline is the deadline's.
    [[noreturn]] void falhaAgora(const QString &mensagem)
    {
        falha(m_prazo.expired() ? m_prazo.message(m_porta) : mensagem);
    }

    const PrintDeadline &m_prazo;
    QString m_porta;
    http_t *m_http = nullptr;
};

void enviarParaFila(const PortTarget &alvo, const QByteArray &dados, const char *formato,
                    const PrintDeadline &prazo)
{
    Spooler spooler(prazo, alvo.port);
    // fila runs first and raises before a job exists when the queue is not found.
    spooler.enviar(spooler.fila(alvo), dados, formato);
}

// The printer object: the text's lines drawn as a PDF document, spooled to the default queue.
void imprimirNoObjeto(const QString &texto, const QString &porta, const PrintDeadline &prazo)
{
    // The folder and the PDF in it are deleted on return, so the whole document is read into
    // memory for the send.
    QTemporaryDir pasta;
    if (!pasta.isValid())
        falha(mensagemAbertura(porta));
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(pasta.filePath(QStringLiteral("etiqueta.pdf")));
    // Must return before the file is opened: imprimirTexto ends the painter, and only then is the
    // PDF complete.
    imprimirTexto(pdf, texto, porta);
    QFile documento(pdf.outputFileName());
    if (!documento.open(QIODevice::ReadOnly))
        falha(mensagemAbertura(porta));
    PortTarget padrao;
    padrao.kind = PortTarget::Kind::Queue;
    padrao.match = PortTarget::Match::Default;
    padrao.port = porta;
    enviarParaFila(padrao, documento.readAll(), CUPS_FORMAT_PDF, prazo);
}

// Sends the text where the target leads, raising the operator's message on failure. The line
// break closes a raw text (not the GENERIC spooler job, nor lines that already end in one);
// impressora, when given, stands for the printer object.
void enviarAoDestino(const PortTarget &alvo, QString texto, bool quebra, const PrintDeadline &prazo,
                     QPrinter *impressora = nullptr)
{
    if (quebra && alvo.lineBreak)
        texto += u'\n';
    switch (alvo.kind) {
    case PortTarget::Kind::Refused:
        falha(mensagemAbertura(alvo.port));
    case PortTarget::Kind::PrinterObject:
        if (impressora)
            imprimirTexto(*impressora, texto, alvo.port);
        else
            imprimirNoObjeto(texto, alvo.port, prazo);
        return;
    case PortTarget::Kind::Device:
        writeToDevice(alvo.path, texto.toUtf8(), alvo.port, alvo.mayCreate, prazo);
        return;
    case PortTarget::Kind::Queue:
        enviarParaFila(alvo, texto.toUtf8(), CUPS_FORMAT_RAW, prazo);
        return;
    }
}

} // namespace

void enviarParaImpressora(const QString &texto, const QString &porta)
{
    if (texto.trimmed().isEmpty())
        return;
    enviarAoDestino(rawTextTarget(porta), texto, true, PrintDeadline());
}

void enviarParaSpooler(const QString &nomeImpressora, const QString &texto)
{
    PortTarget alvo;
    alvo.kind = PortTarget::Kind::Queue;
    alvo.match = PortTarget::Match::Containing;
    alvo.queue = nomeImpressora;
    alvo.port = nomeImpressora;
    enviarParaFila(alvo, texto.toUtf8(), CUPS_FORMAT_RAW, PrintDeadline());
}

void escreverTextoNaPorta(const QString &porta, const QString &texto, QPrinter *impressora)
{
    enviarAoDestino(rawTextTarget(porta), texto, false, PrintDeadline(), impressora);
}

void imprimirTexto(QPrinter &impressora, const QString &texto, const QString &porta)
{
    QPainter pintor;
    if (!pintor.begin(&impressora))
        falha(mensagemAbertura(porta));
    pintor.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Measured against the printer, so the font's heights are in its pixels, the same unit as
    // altura.
    const QFontMetrics medidas(pintor.font(), &impressora);
    const int altura = impressora.pageLayout().paintRectPixels(impressora.resolution()).height();
    // y is the baseline of the next line, so it starts one ascent below the top edge. With ascent
    // 10, spacing 12 and height 30 the baselines are 10 and 22; 34 is past 30 and moves to 10 on a
    // new page.
    int y = medidas.ascent();
    QStringList linhas = texto.split(u'\n');
    if (texto.endsWith(u'\n'))
        linhas.removeLast(); // the closing line break starts no line of its own
    for (const QString &linha : linhas) {
        if (y > altura) {
            if (!impressora.newPage())
                falha(mensagemEnvio());
            y = medidas.ascent();
        }
        pintor.drawText(0, y, QString(linha).remove(u'\r'));
        y += medidas.lineSpacing();
    }
    // Ending the painter finishes the document, so a failure that shows only then still raises.
    if (!pintor.end())
        falha(mensagemFechamento());
}

void enviarArquivoGrafico(const QString &porta, const QString &texto)
{
    enviarAoDestino(printFileTarget(porta), texto, false, PrintDeadline());
}

// Returns true when the print did not happen and false when it did or the file held no text. A
// missing file gives true with no message; the other failures pass one to mensagem.
bool imprimirArquivo(const QString &arquivo, const QString &porta,
                     const std::function<void(const QString &)> &mensagem)
{
    QFile entrada(arquivo);
    if (!entrada.exists())
        return true;
    const QString aspas = QStringLiteral(" \"") + arquivo + QStringLiteral("\"!");
    if (!entrada.open(QIODevice::ReadOnly | QIODevice::Text)) {
        mensagem(QStringLiteral("Problemas ao acessar o arquivo de impressão") + aspas);
        return true;
    }
    QString texto;
    QStringDecoder utf8(QStringDecoder::Utf8);
    while (!entrada.atEnd()) {
        QByteArray linha = entrada.readLine();
        // readLine returns an empty array on an error as well, hence the check of error(); what
        // was read so far is dropped unprinted.
        if (linha.isEmpty() && entrada.error() != QFileDevice::NoError) {
            mensagem(QStringLiteral("Problemas ao ler o arquivo de impressão") + aspas);
            return true;
        }
        // Breaks are removed and not put back, so "A\r\nB\r\n" becomes "AB", and a file of nothing
        // but breaks counts as empty. A closing break, where the target wants one, comes from
        // enviarAoDestino.
        while (linha.endsWith('\n') || linha.endsWith('\r'))
            linha.chop(1);
        texto += utf8(linha);
    }
    if (texto.isEmpty())
        return false;
    try {
        enviarAoDestino(printFileTarget(porta), texto, true, PrintDeadline());
    } catch (const std::exception &e) {
        mensagem(QString::fromStdString(e.what()));
        return true;
    }
    return false;
}

bool imprimirLayoutEtiqueta(db::Database &db, const TParametrosEtiquetaList &lista,
                            const QString &porta, double idLayout)
{
    // Each text handed to the lambda becomes a print of its own with a fresh deadline, and a blank
    // one is skipped.
    return imprimirLayoutEtiqueta(
        db, lista, idLayout, [&](const QString &texto) { enviarParaImpressora(texto, porta); });
}

} // namespace labels
