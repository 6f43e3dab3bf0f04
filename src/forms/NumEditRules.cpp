/*
 * Turns the text of a numeric edit box into a number and back, and decides what a typed character
 * does to it. The conversions take the separators as arguments; the module-wide pair is shared
 * state under a mutex. teclaDigitada touches no widget: it returns an action and the state the box
 * must take before the character goes in.
 */
#include "forms/NumEditRules.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <mutex>

namespace forms::numedit {
namespace {

std::mutex lock;

Separadores padrao()
{
    const QLocale locale;
    const QString decimal = locale.decimalPoint();
    const QString milhar = locale.groupSeparator();
    return {decimal.isEmpty() ? QChar(u'.') : decimal.front(),
            milhar.isEmpty() ? QChar(u',') : milhar.front()};
}

Separadores &atuais()
{
    // Read from the default locale on first use; callers must hold the lock.
    static Separadores s = padrao();
    return s;
}

bool digito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

Separadores separadores()
{
    std::lock_guard guard(lock);
    return atuais();
}

void setSeparadores(Separadores s)
{
    std::lock_guard guard(lock);
    atuais() = s;
}

void restauraSeparadores()
{
    // setSeparadores takes the lock itself; std::mutex is not recursive, so this must not lock as
    // well.
    setSeparadores(padrao());
}

QString decimalComPonto(const QString &texto, QChar decimal)
{
    // The leading 0 makes an empty text read as zero and ",5" as 0.5. With a decimal comma,
    // "-1.234,5" gives "-01234.5".
    QString numero = QStringLiteral("0");
    bool separador = false;
    for (const QChar c : texto) {
        if (digito(c)) {
            numero += c;
        } else if (c == decimal && !separador) {
            numero += u'.';
            separador = true;
        }
    }
    if (texto.startsWith(u'-'))
        numero.prepend(u'-');
    return numero;
}

double lerValor(const QString &texto, QChar decimal)
{
    return decimalComPonto(texto, decimal).toDouble();
}

QString textoFixo(double valor, int decimais, QChar decimal)
{
    QString texto = QString::number(valor, 'f', decimais);
    if (texto.startsWith(u'-') && texto.indexOf(QRegularExpression(QStringLiteral("[1-9]"))) < 0)
        texto.remove(0, 1); // no "-0.00"
    texto.replace(u'.', decimal);
    return texto;
}

QString textoExibicao(double valor, int decimais, bool comMilhar, Separadores s)
{
    QString texto = textoFixo(valor, decimais, s.decimal);
    if (!comMilhar)
        return texto;
    const bool negativo = texto.startsWith(u'-');
    const qsizetype inicio = negativo ? 1 : 0;
    qsizetype fim = texto.indexOf(s.decimal);
    if (fim < 0)
        fim = texto.size();
    // Working from the right keeps the positions still to come valid: 1234567 gets its separators
    // at 4, then at 1. Stopping above inicio avoids "-.123".
    for (qsizetype i = fim - 3; i > inicio; i -= 3)
        texto.insert(i, s.milhar);
    return texto;
}

Tecla teclaDigitada(const Estado &atual, QChar tecla, int decimais, QChar decimal)
{
    Tecla r;
    r.estado = atual;
    QChar k = tecla;
    if (k == u',' || k == u'.')
        k = decimal;
    r.caractere = k;

    const bool controle = k == QChar(3) || k == QChar(22) || k == QChar(24);
    if (!(digito(k) || k == u'-' || k == decimal || k == kBackspace || controle)) {
        r.acao = Tecla::Recusar;
        return r;
    }
    const QString &texto = atual.texto;
    const int tamanhoTexto = int(texto.size());
    const double valor = lerValor(texto, decimal);
    // Also true for an empty text, where a first "-" is simply inserted.
    const bool tudoSelecionado = atual.tamanho == tamanhoTexto;
    // Nothing may go in front of the sign, so at the start of a negative number only "-" passes.
    if (atual.inicio == 0 && atual.tamanho == 0 && valor < 0 && k != u'-') {
        r.acao = Tecla::Recusar;
        return r;
    }
    if (k == decimal && decimais == 0) {
        r.acao = Tecla::Recusar;
        return r;
    }

    if (k == u'-') {
        if (tudoSelecionado)
            return r; // replaces the whole text
        // Minus toggles the sign wherever the caret is, and the caret moves with the text: "12"
        // with the caret at 2 becomes "-12" with it at 3. A zero value stays as it is.
        r.acao = Tecla::Descartar;
        if (valor > 0) {
            r.estado = {u'-' + texto, atual.inicio + 1, 0};
            r.alterou = true;
        } else if (valor < 0) {
            r.estado = {texto.mid(1), std::max(0, atual.inicio - 1), 0};
            r.alterou = true;
        }
        return r;
    }

    const int separador = int(texto.indexOf(decimal));
    if (k == decimal) {
        if (separador >= 0 && !tudoSelecionado) {
            r.acao = Tecla::Descartar;
            r.estado = {texto, separador + 1, 0};
            r.alterou = true;
        } else if (!tudoSelecionado && atual.inicio + decimais < tamanhoTexto) {
            // Cuts the text so that the digits after the new separator fit: "12345" with the caret
            // at 2 and two places becomes "1234", then "12,34".
            r.estado = {texto.left(atual.inicio + decimais), atual.inicio, 0};
            r.alterou = true;
        }
        return r;
    }

    // A full decimal part makes room for a new digit typed inside it; backspace and the
    // clipboard keys insert nothing and so take nothing away.
    const bool decimaisCompletos = separador >= 0 && tamanhoTexto - separador - 1 >= decimais;
    if (decimaisCompletos && atual.inicio > separador && atual.tamanho == 0) {
        if (atual.inicio < tamanhoTexto) {
            if (digito(k)) {
                // Drops the last digit: "1,23" with the caret at 2 and a typed 9 becomes "1,2",
                // then "1,92".
                r.estado = {texto.left(tamanhoTexto - 1), atual.inicio, 0};
                r.alterou = true;
            }
        } else if (k != kBackspace) {
            r.acao = Tecla::Recusar;
        }
    }
    return r;
}

} // namespace forms::numedit
