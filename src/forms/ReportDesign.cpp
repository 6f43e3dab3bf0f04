/*
 * Resolves a report design over its rows into a flat list of bands in print order, and turns each
 * field into text. bandas compares neighbouring rows to open and close groups; texto then reads a
 * field's column from the band's row and, when a format is given, passes it through formataNumero.
 * That picks a section of the format, and formataSecao writes the magnitude in it. Nothing is
 * summed here: footers and the summary show columns of the last row they cover.
 */
#include "forms/ReportDesign.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace forms::report {
namespace {

bool digito(QChar c)
{
    return c == u'0' || c == u'#';
}

// The sections of a format split at ";" outside quotes.
QStringList secoes(const QString &formato)
{
    // Starts with one empty part, so an empty format still has a first section. Quotes stay in the
    // parts because formataSecao needs them to tell literals from digit places.
    QStringList partes(1);
    QChar aspas;
    for (const QChar c : formato) {
        if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
            partes.last() += c;
        } else if (c == u'"' || c == u'\'') {
            aspas = c;
            partes.last() += c;
        } else if (c == u';') {
            partes.append(QString());
        } else {
            partes.last() += c;
        }
    }
    return partes;
}

QString semAspas(const QString &literal)
{
    QString saida;
    QChar aspas;
    for (const QChar c : literal) {
        if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
            else
                saida += c;
        } else if (c == u'"' || c == u'\'') {
            aspas = c;
        } else {
            saida += c;
        }
    }
    return saida;
}

QString formataSecao(double valor, const QString &secao, QChar decimal, QChar milhar)
{
    // The number pattern runs from the first to the last digit place, outside quotes.
    qsizetype inicio = -1, fim = -1;
    QChar aspas;
    for (qsizetype i = 0; i < secao.size(); ++i) {
        const QChar c = secao.at(i);
        if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            aspas = c;
        } else if (digito(c) || ((c == u',' || c == u'.') && inicio >= 0)) {
            if (inicio < 0)
                inicio = i;
            fim = i;
        } else if (c == u',' && inicio < 0 && i + 1 < secao.size() &&
                   (digito(secao.at(i + 1)) || secao.at(i + 1) == u'.')) {
            inicio = fim = i; // ",0": thousands flag before the first place
        }
    }
    if (inicio < 0)
        return semAspas(secao);
    const QString padrao = secao.mid(inicio, fim - inicio + 1);
    const qsizetype ponto = padrao.indexOf(u'.');
    const QString inteiro = ponto < 0 ? padrao : padrao.left(ponto);
    const QString fracao = ponto < 0 ? QString() : padrao.mid(ponto + 1);
    const bool comMilhar = inteiro.contains(u',');
    const int minimoInteiro = int(inteiro.count(u'0'));
    const int casas = int(fracao.count(u'0') + fracao.count(u'#'));
    const int minimoCasas = int(fracao.count(u'0'));

    // Rounded on the number's decimal text, so that 12.345 gives 12.35 as it reads.
    const QString exato = QString::number(std::fabs(valor), 'f', 9);
    const qsizetype virgula = exato.indexOf(u'.');
    const QString resto = exato.mid(virgula + 1);
    // Two places of 12.345: "12" and "34" join to 1234, the next digit 5 raises it to 1235, and
    // dividing by 100 gives 12 and 35. The text holds the magnitude, so halves round away from
    // zero.
    qint64 escalado = (exato.left(virgula) + resto.left(casas)).toLongLong();
    if (casas < resto.size() && resto.at(casas) >= u'5')
        ++escalado;
    qint64 escala = 1;
    for (int i = 0; i < casas; ++i)
        escala *= 10;
    const qint64 unidades = escalado / escala;
    // The remainder loses its leading zeros, so 1205 % 100 is padded from "5" back to "05".
    QString casasTexto =
        casas ? QString::number(escalado % escala).rightJustified(casas, u'0') : QString();
    // "#" places after the point are optional: 1.5 under "0.0##" goes from "500" to "5".
    while (casasTexto.size() > minimoCasas && casasTexto.endsWith(u'0'))
        casasTexto.chop(1);
    // Without a "0" place a zero integer part is left out, so 0.5 under "#.00" has no digit before
    // the separator.
    QString digitos = unidades == 0 && minimoInteiro == 0 ? QString() : QString::number(unidades);
    digitos = digitos.rightJustified(minimoInteiro, u'0');
    if (comMilhar)
        for (qsizetype i = digitos.size() - 3; i > 0; i -= 3)
            digitos.insert(i, milhar);
    QString numero = digitos;
    if (!casasTexto.isEmpty())
        numero += decimal + casasTexto;
    return semAspas(secao.left(inicio)) + numero + semAspas(secao.mid(fim + 1));
}

} // namespace

QString formataNumero(double valor, const QString &formato, QChar decimal, QChar milhar)
{
    const QStringList partes = secoes(formato);
    // A negative section brings its own sign as a literal, since formataSecao drops the value's
    // sign: -1234 under "#,0;-#,0" gives "-1.234" with the default separators. An empty one falls
    // back to the first section.
    if (valor < 0 && partes.size() > 1 && !partes.at(1).isEmpty())
        return formataSecao(valor, partes.at(1), decimal, milhar);
    const QString texto = formataSecao(valor, partes.at(0), decimal, milhar);
    // A negative number under a single section: the sign before the number's first digit.
    if (valor < 0 && texto.contains(QRegularExpression(QStringLiteral("[1-9]")))) {
        // A value that rounds to zero has no digit from 1 to 9 and gets no sign: -0.001 under
        // "0.00" stays "0,00".
        const qsizetype primeiro = texto.indexOf(QRegularExpression(QStringLiteral("\\d")));
        return texto.left(primeiro) + u'-' + texto.mid(primeiro);
    }
    return texto;
}

QString texto(const Campo &campo, const Linha &linha, const Contexto &contexto)
{
    switch (campo.conteudo) {
    case Conteudo::Texto:
        return campo.texto;
    case Conteudo::Pagina:
        return QStringLiteral("Página %1 de %2").arg(contexto.pagina).arg(contexto.paginas);
    case Conteudo::NumeroPagina:
        return QString::number(contexto.pagina);
    case Conteudo::Emissao:
        return contexto.emissao;
    case Conteudo::Logo:
        return {};
    case Conteudo::Coluna:
        break;
    }
    // Keys are upper case in the row. A missing or null column leaves just the field's own text,
    // and a format takes precedence over the date types.
    const QVariant valor = linha.value(campo.coluna.toUpper());
    QString textoValor;
    if (valor.isNull())
        textoValor.clear();
    else if (!campo.formato.isEmpty())
        textoValor =
            formataNumero(valor.toDouble(), campo.formato, contexto.decimal, contexto.milhar);
    else if (valor.typeId() == QMetaType::QDate)
        textoValor = valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    else if (valor.typeId() == QMetaType::QDateTime)
        textoValor = valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    else
        textoValor = valor.toString();
    return campo.texto + textoValor;
}

QList<BandaImpressa> bandas(const Desenho &desenho, const QList<Linha> &linhas)
{
    // Each entry points to a band inside desenho, which must outlive the list unchanged.
    QList<BandaImpressa> saida;
    const qsizetype niveis = desenho.grupos.size();
    // The first band of each open group (its header, or what follows a hidden one).
    QList<qsizetype> inicioDoGrupo(niveis, 0);
    // Rows must arrive ordered by the group columns: a value that returns after another opens a
    // new group.
    auto mudou = [&](qsizetype g, qsizetype a, qsizetype b) {
        const QString coluna = desenho.grupos.at(g).coluna.toUpper();
        return linhas.at(a).value(coluna) != linhas.at(b).value(coluna);
    };
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const Linha &linha = linhas.at(i);
        // The outermost group whose column changed breaks every group inside it too.
        qsizetype quebra = niveis;
        // Rows (1,x), (1,y), (2,y) under two groups: the third row changes the outer column, so
        // both headers print again though y is the same.
        for (qsizetype g = 0; g < niveis && quebra == niveis; ++g)
            if (i == 0 || mudou(g, i - 1, i))
                quebra = g;
        for (qsizetype g = quebra; g < niveis; ++g) {
            inicioDoGrupo[g] = saida.size();
            const Banda &cabecalho = desenho.grupos.at(g).cabecalho;
            if (cabecalho.visivel)
                saida.append({&cabecalho, linha, -1});
        }
        if (desenho.detalhe.visivel)
            saida.append({&desenho.detalhe, linha, -1});
        // Footers of the groups that end at this row, innermost first.
        qsizetype fecha = niveis;
        // Same test against the next row, so a footer closes exactly where the next header opens.
        for (qsizetype g = 0; g < niveis && fecha == niveis; ++g)
            if (i + 1 == linhas.size() || mudou(g, i, i + 1))
                fecha = g;
        for (qsizetype g = niveis - 1; g >= fecha; --g) {
            const Grupo &grupo = desenho.grupos.at(g);
            if (grupo.rodape.visivel)
                saida.append({&grupo.rodape, linha, -1});
            if (grupo.manterJunto && inicioDoGrupo[g] < saida.size()) {
                int &fim = saida[inicioDoGrupo[g]].fimDoGrupo;
                // An outer group with a hidden header shares its first band with the inner one;
                // the larger index keeps the outer, longer span.
                fim = std::max(fim, int(saida.size() - 1));
            }
        }
    }
    if (!linhas.isEmpty() && desenho.sumario.visivel)
        saida.append({&desenho.sumario, linhas.last(), -1});
    return saida;
}

} // namespace forms::report
