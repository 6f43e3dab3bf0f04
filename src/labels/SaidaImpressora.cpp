#include "labels/SaidaImpressora.h"

#include "labels/PortaImpressora.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QStringDecoder>
#include <cups/cups.h>
#include <stdexcept>

namespace labels {

namespace {

[[noreturn]] void falha(const QString &mensagem)
{
    throw std::runtime_error(mensagem.toStdString());
}

// Sends the text on its route, raising the operator's message on failure.
void enviarPorRota(RotaImpressao rota, const QString &texto, const QString &porta)
{
    switch (rota) {
    case RotaImpressao::Spooler:
        enviarParaSpooler(porta, texto);
        return;
    case RotaImpressao::ObjetoImpressora: {
        QPrinter impressora;
        imprimirTexto(impressora, texto + u'\n', porta);
        return;
    }
    case RotaImpressao::Arquivo:
        escreverNaPorta(porta, (texto + u'\n').toUtf8());
        return;
    }
}

// The names of the spooler's printers and its default printer.
QStringList impressorasInstaladas(QString *padrao)
{
    cups_dest_t *destinos = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &destinos);
    QStringList nomes;
    for (int i = 0; i < n; ++i) {
        if (destinos[i].instance)
            continue;
        nomes << QString::fromUtf8(destinos[i].name);
        if (destinos[i].is_default)
            *padrao = nomes.last();
    }
    cupsFreeDests(n, destinos);
    return nomes;
}

} // namespace

void enviarParaImpressora(const QString &texto, const QString &porta)
{
    if (texto.trimmed().isEmpty())
        return;
    const RotaImpressao rota = rotaTextoBruto(porta);
    enviarPorRota(rota, texto, rota == RotaImpressao::Spooler ? QStringLiteral("Generic") : porta);
}

void enviarParaSpooler(const QString &nomeImpressora, const QString &texto)
{
    QString padrao;
    const QStringList instaladas = impressorasInstaladas(&padrao);
    const QByteArray destino = escolherImpressora(instaladas, nomeImpressora, padrao).toUtf8();
    if (destino.isEmpty())
        falha(mensagemAbertura(nomeImpressora));
    const char *documento = "Spooler Document Name";
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, destino.constData(), documento, 0, nullptr);
    if (job == 0)
        falha(mensagemAbertura(QString::fromUtf8(destino)));
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, destino.constData(), job, documento, CUPS_FORMAT_RAW,
                          1) != HTTP_STATUS_CONTINUE) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, destino.constData(), job, 0);
        falha(mensagemAbertura(QString::fromUtf8(destino)));
    }
    const QByteArray dados = texto.toUtf8();
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, dados.constData(), size_t(dados.size())) !=
        HTTP_STATUS_CONTINUE) {
        cupsFinishDocument(CUPS_HTTP_DEFAULT, destino.constData());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, destino.constData(), job, 0);
        falha(mensagemEnvio());
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, destino.constData()) != IPP_STATUS_OK)
        falha(mensagemFechamento());
}

void imprimirTexto(QPrinter &impressora, const QString &texto, const QString &porta)
{
    QPainter pintor;
    if (!pintor.begin(&impressora))
        falha(mensagemAbertura(porta));
    pintor.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics medidas(pintor.font(), &impressora);
    const int altura = impressora.pageLayout().paintRectPixels(impressora.resolution()).height();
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
    if (!pintor.end())
        falha(mensagemFechamento());
}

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
        if (linha.isEmpty() && entrada.error() != QFileDevice::NoError) {
            mensagem(QStringLiteral("Problemas ao ler o arquivo de impressão") + aspas);
            return true;
        }
        while (linha.endsWith('\n') || linha.endsWith('\r'))
            linha.chop(1);
        texto += utf8(linha);
    }
    if (texto.isEmpty())
        return false;
    try {
        enviarPorRota(rotaArquivoImpressao(porta), texto, porta);
    } catch (const std::exception &e) {
        mensagem(QString::fromStdString(e.what()));
        return true;
    }
    return false;
}

bool imprimirLayoutEtiqueta(db::Database &db, const TParametrosEtiquetaList &lista,
                            const QString &porta, double idLayout)
{
    return imprimirLayoutEtiqueta(
        db, lista, idLayout, [&](const QString &texto) { enviarParaImpressora(texto, porta); });
}

} // namespace labels
