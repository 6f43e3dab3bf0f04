#pragma once
// ZPL template labels: the named values a layout's statement is bound from, and the routine
// that fills one copy of the template per row of that statement and hands it to the printer.

#include "db/Database.h"
#include "db/Value.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace labels {

struct TParametrosEtiqueta
{
    QString nome; // as written in the layout's statement, compared without regard to case
    QVariant valor;
    db::Value::Type tipoDados = db::Value::Type::Text; // Text, Integer, Float or DateTime
};
using PParametrosEtiqueta = TParametrosEtiqueta *;

// Owns the entries handed to it.
class TParametrosEtiquetaList
{
public:
    int Add(std::unique_ptr<TParametrosEtiqueta> entrada);
    int Add(const QString &nome, const QVariant &valor, db::Value::Type tipoDados);
    PParametrosEtiqueta Get(int indice) const { return m_itens.at(size_t(indice)).get(); }
    PParametrosEtiqueta Items(int indice) const { return Get(indice); }
    // The first entry with that name (without regard to case), or none.
    PParametrosEtiqueta GetParam(const QString &nome) const;
    PParametrosEtiqueta Params(const QString &nome) const { return GetParam(nome); }
    int Count() const { return int(m_itens.size()); }

private:
    std::vector<std::unique_ptr<TParametrosEtiqueta>> m_itens;
};

// The value an entry binds, converted to its data type; throws std::invalid_argument when the
// value does not convert.
db::Value valorDoParametro(const TParametrosEtiqueta &parametro);

// One row's copy of the template: "<<COL>>" (looked for in exact case, then replaced in any
// case) by the value's text; "<<UNICODE COL>>" by the hexadecimal UTF-16 text decoded;
// "<<RAW COL>>" by the value's text as it is. Placeholders are looked for in the template only,
// and values go in escaped (ZplFields.h): a "^" or "~" of the database prints as text, except in
// a RAW placeholder, where the layout asks for printer commands from its statement.
struct ColunaEtiqueta
{
    QString nome;
    QString texto;
    QByteArray bruto; // the value as 8-bit text, for the Unicode placeholder
};
QString preencherLayout(const QString &modelo, const std::vector<ColunaEtiqueta> &colunas);

using EnviarEtiqueta = std::function<void(const QString &texto)>;

// Prints every row of the layout's statement through enviar and stamps the layout's use per
// label; returns true when all were printed. Failures raise std::runtime_error with the
// operator's message.
bool imprimirLayoutEtiqueta(db::Database &db, const TParametrosEtiquetaList &lista, double idLayout,
                            const EnviarEtiqueta &enviar);

} // namespace labels
