#pragma once
// Small text routines of the device code: digit filters, fixed-position copies and the exact
// conversion of a scale's weight text to grams.

#include <QString>
#include <QStringView>
#include <QVariant>

namespace devices {

// The characters 0 to 9 of the text, in order.
QString somenteDigitos(const QString &texto);
// Every occurrence of caractere replaced by substituto.
QString substituirCaractere(const QString &texto, QChar caractere, QChar substituto);
// The first value unless it is null, else the second.
QVariant valorOuAlternativo(const QVariant &valor, const QVariant &alternativo);

// count characters from the 1-based position; a position below 1 counts as 1, and what lies
// past the end is not there (the fixed-position copy the frame formats are written for).
QString copiar(const QString &texto, int posicao, int quantidade);

// A decimal text ("12.345", "-3", " 1234", "1e3"; "." separates decimals, surrounding spaces
// allowed) divided by 10^casasDecimais, as grams rounded half away from zero. False for any
// other text and for weights beyond a billion kilograms.
bool decimalParaGramas(QStringView texto, int casasDecimais, qint64 *gramas);

} // namespace devices
