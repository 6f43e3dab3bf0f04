#pragma once
// The rules of the numeric edit box, without the widget: reading and writing its number, its
// display with thousands separators, and what each typed character does to the text.

#include <QChar>
#include <QString>

namespace forms::numedit {

// The number separators the module uses. The defaults are those of the default locale; the
// station switches them while it reads weights.
struct Separadores
{
    QChar decimal;
    QChar milhar;
};
Separadores separadores();
void setSeparadores(Separadores s);
void restauraSeparadores(); // back to the default locale's

// "0" followed by every digit and the first decimal separator of the text, negated when the
// text begins with "-". Thousands separators and any other character are skipped.
double lerValor(const QString &texto, QChar decimal);
// The same number as exact decimal text with "." ("-1234.50"), for db::parseGrams.
QString decimalComPonto(const QString &texto, QChar decimal);
// Fixed notation with `decimais` places and no thousands separators.
QString textoFixo(double valor, int decimais, QChar decimal);
// The unfocused display: thousands separators when `comMilhar`.
QString textoExibicao(double valor, int decimais, bool comMilhar, Separadores s);

// The edit box as a character arrives.
struct Estado
{
    QString texto;
    int inicio = 0;  // start of the selection, or the caret without one
    int tamanho = 0; // length of the selection
};

// What to do with a typed character.
struct Tecla
{
    enum Acao {
        Inserir,   // let the edit box insert `caractere` at the (possibly moved) caret
        Descartar, // swallow the key; `estado` may have changed
        Recusar    // swallow the key with a beep
    };
    Acao acao = Inserir;
    QChar caractere;
    Estado estado;        // the box before the insertion
    bool alterou = false; // estado differs from the box's
};

inline constexpr QChar kBackspace = u'\b';

// One typed character: digits, "-", "," or "." (taken as the decimal separator), backspace and
// the copy, paste and cut control characters are accepted; anything else is refused.
Tecla teclaDigitada(const Estado &atual, QChar tecla, int decimais, QChar decimal);

} // namespace forms::numedit
