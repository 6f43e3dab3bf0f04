/*
 * Picks an installed printer by part of its name, words the operator's messages and keeps the
 * chosen ports on disk. The station's and the reading screens' ports are INI keys read with a
 * caller's fallback, while the graphics port is one plain text line. Writing to a port is left to
 * writeToDevice, with a deadline that starts at the call.
 */
#include "labels/PortaImpressora.h"

#include "labels/PrinterPorts.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <stdexcept>

namespace labels {

namespace {

QString caminho(const QString &pasta, const char *arquivo)
{
    return QDir(pasta).filePath(QLatin1String(arquivo));
}

[[noreturn]] void falha(const QString &mensagem)
{
    throw std::runtime_error(mensagem.toStdString());
}

} // namespace

QString escolherImpressora(const QStringList &instaladas, const QString &nome)
{
    const QString procurado = nome.trimmed().toUpper();
    // An empty text is contained in every name, so without this check a blank one would pick the
    // first printer.
    if (procurado.isEmpty())
        return {};
    // List order decides between several matches: "zeb" over "Laser", "Zebra1", "Zebra2" gives
    // "Zebra1".
    for (const QString &impressora : instaladas)
        if (impressora.toUpper().contains(procurado))
            return impressora;
    return {};
}

QString mensagemEnvio()
{
    return QStringLiteral("Problemas ao enviar dados para a impressora !");
}

QString mensagemFechamento()
{
    return QStringLiteral("Problemas ao fechar a conexão com a impressora !");
}

QString mensagemAbertura(const QString &porta)
{
    return QStringLiteral("Problemas ao abrir a porta ") + porta +
           QStringLiteral(" da impressora !");
}

QString mensagemConexao(const QString &porta)
{
    return QStringLiteral("Problemas ao abrir conexão com a porta ") + porta +
           QStringLiteral(" da impressora !");
}

void escreverNaPorta(const QString &porta, const QByteArray &dados)
{
    writeToDevice(porta, dados, porta, true, PrintDeadline());
}

QStringList portasEstacao()
{
    return {"PRN", "TSPRN", "LPT1", "LPT2", "LPT3", "COM1", "COM2", "COM3"};
}

QStringList portasGraficos()
{
    return {"PRN",  "TSPRN", "GENERIC", "LPT1", "LPT2", "LPT3",
            "LPT4", "COM1",  "COM2",    "COM3", "COM4"};
}

QString lerPortaEstacao(const QString &pasta, const QString &padrao)
{
    QSettings ini(caminho(pasta, kArquivoPorta), QSettings::IniFormat);
    return ini.value(QStringLiteral("F_PesagemQuarteioImpressora/PORT"), padrao).toString();
}

void gravarPortaEstacao(const QString &pasta, const QString &porta)
{
    QSettings ini(caminho(pasta, kArquivoPorta), QSettings::IniFormat);
    // QSettings writes the value out at the latest when ini is destroyed on return, so a read that
    // follows finds it.
    ini.setValue(QStringLiteral("F_PesagemQuarteioImpressora/PORT"), porta);
}

QString lerPortaImpressora(const QString &pasta, const QString &tela, const QString &padrao)
{
    QSettings ini(caminho(pasta, kArquivoPortaImpressora), QSettings::IniFormat);
    return ini.value(tela + QStringLiteral("/PORTIMPRESSORA"), padrao).toString();
}

void gravarPortaImpressora(const QString &pasta, const QString &tela, const QString &porta)
{
    QSettings ini(caminho(pasta, kArquivoPortaImpressora), QSettings::IniFormat);
    ini.setValue(tela + QStringLiteral("/PORTIMPRESSORA"), porta);
}

QString lerPortaGraficos(const QString &pasta)
{
    QFile arquivo(caminho(pasta, kArquivoPortaGraficos));
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString linha = QString::fromUtf8(arquivo.readLine());
    // "[PORTA]" fills 7 characters, so "[PORTA] LPT1" leaves " LPT1", and trimming drops the blank
    // and the line break.
    return linha.mid(7).trimmed();
}

void gravarPortaGraficos(const QString &pasta, const QString &porta)
{
    const QString nome = caminho(pasta, kArquivoPortaGraficos);
    QFile::remove(nome);
    QFile arquivo(nome);
    // write() may only fill the buffer; flush() makes a full disk show up here as an error instead
    // of passing unnoticed when the file is closed.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) ||
        arquivo.write((QStringLiteral("[PORTA] ") + porta + u'\n').toUtf8()) < 0 ||
        !arquivo.flush())
        falha(QStringLiteral("Problemas ao gravar o arquivo ") + nome + QStringLiteral(" !"));
}

} // namespace labels
