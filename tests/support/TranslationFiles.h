#pragma once
// The module's Spanish and English translation files as the tests read them: every message with
// its context, Portuguese source, translation and state, and the texts the sources hand to
// translation (tr, QT_TR_NOOP, translate and QT_TRANSLATE_NOOP with literal texts).

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>

namespace translationtest {

struct TsMessage
{
    QString context, source, translation, type; // type: "unfinished", "vanished"... or empty
};

// A text element of a .ts file; control characters are stored as <byte value="xd"/>.
inline QString leTexto(QXmlStreamReader &xml)
{
    QString texto;
    const QString fim = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            texto += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte")
            texto += QChar(xml.attributes()
                               .value(QStringLiteral("value"))
                               .toString()
                               .mid(1)
                               .toUInt(nullptr, 16)); // "xd"
        else if (xml.isEndElement() && xml.name() == fim)
            break;
    }
    return texto;
}

inline QList<TsMessage> leTs(const QString &arquivo)
{
    QList<TsMessage> mensagens;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return mensagens;
    QXmlStreamReader xml(&f);
    QString contexto;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            contexto = leTexto(xml);
        } else if (xml.name() == u"message") {
            mensagens.append({contexto, {}, {}, {}});
        } else if (xml.name() == u"source") {
            mensagens.last().source = leTexto(xml);
        } else if (xml.name() == u"translation") {
            mensagens.last().type = xml.attributes().value(QStringLiteral("type")).toString();
            mensagens.last().translation = leTexto(xml);
        }
    }
    return mensagens;
}

inline QString arquivoTs(const QString &lingua)
{
    return QStringLiteral(TRANSLATION_SOURCES_DIR "/i18n/pesagemdesossa_%1.ts").arg(lingua);
}

// A text the sources hand to translation; the context only where the call names it.
struct TextoTraduzivel
{
    QString arquivo, context, source;
};

// C++ string literals side by side, as the compiler joins them.
inline QString juntaLiterais(const QString &literais)
{
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QString texto;
    for (auto it = literal.globalMatch(literais); it.hasNext();) {
        const QString parte = it.next().captured(1);
        for (qsizetype i = 0; i < parte.size(); ++i) {
            if (parte[i] != u'\\' || i + 1 == parte.size()) {
                texto += parte[i];
                continue;
            }
            const QChar c = parte[++i];
            texto += c == u'r'   ? QChar(u'\r')
                     : c == u'n' ? QChar(u'\n')
                     : c == u't' ? QChar(u'\t')
                                 : c;
        }
    }
    return texto;
}

inline QList<TextoTraduzivel> textosDasFontes(const QString &pasta)
{
    static const QString literais = QStringLiteral(R"re(((?:\s*"(?:[^"\\]|\\.)*")+))re");
    static const QRegularExpression semContexto(QStringLiteral(R"re(\b(?:tr|QT_TR_NOOP)\()re") +
                                                literais + QStringLiteral(R"re(\s*[,)])re"));
    static const QRegularExpression comContexto(
        QStringLiteral(R"re(\b(?:translate|QT_TRANSLATE_NOOP)\(\s*"([^"]*)"\s*,)re") + literais +
        QStringLiteral(R"re(\s*[,)])re"));
    QList<TextoTraduzivel> textos;
    QDirIterator it(pasta, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString fonte = QString::fromUtf8(f.readAll());
        const QString nome = QDir(pasta).relativeFilePath(arquivo);
        for (auto m = semContexto.globalMatch(fonte); m.hasNext();)
            textos.append({nome, {}, juntaLiterais(m.next().captured(1))});
        for (auto m = comContexto.globalMatch(fonte); m.hasNext();) {
            const auto achado = m.next();
            textos.append({nome, achado.captured(1), juntaLiterais(achado.captured(2))});
        }
    }
    return textos;
}

} // namespace translationtest
