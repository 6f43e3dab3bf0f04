#pragma once
// Statement texts edited on their marker lines: the re-sorting of a grid's query by a clicked
// column title, and the lookup dialog's wrapped statement with its search condition.

#include <QString>
#include <QStringList>

namespace forms {

inline const QString kMarcadorWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kMarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");
// The one parameter that carries the lookup's typed value; it never becomes statement text.
inline const QString kParametroPesquisa = QStringLiteral("VALOR_PESQUISA");

// A column name as a quoted identifier: "name", with every double quote doubled.
QString identificador(const QString &nome);

// CliqueTitulo: a new text sorted by `campo`. Everything from the last ORDER BY marker on is
// dropped (a marker on the first line does not count, and then a WHERE marker is added), and
// the marker and one "ORDER BY" line are appended, so repeated clicks keep one sorting part.
QStringList ordenaPorColuna(const QStringList &texto, const QString &campo);

// The lookup's statement around the caller's SELECT: the WHERE and ORDER BY markers after it,
// and an ORDER BY line when orderField is not empty.
QStringList textoPesquisa(const QString &sql, const QString &orderField);

// The lookup's re-sorting: the last ORDER BY marker and everything after it are replaced.
QStringList reordenaPesquisa(const QStringList &texto, const QString &campo);

enum class Caixa { Maiusculas, Minusculas, Identico };

// The comparison part of a search condition. The value travels as the bound parameter
// kParametroPesquisa, so that a quote or any other character in it can only be searched for.
struct Comparacao
{
    QString texto; // "LIKE :VALOR_PESQUISA", "= :VALOR_PESQUISA"...
    QString valor; // the parameter's value ("%abc%" for "Contendo")
};

// operador: "Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>".
// valor is trimmed first. An unknown operator raises std::invalid_argument.
Comparacao Predicado(const QString &operador, const QString &valor);

// The lookup's search: the old condition between the WHERE and ORDER BY markers is replaced by
// "WHERE <column expression> <comparison>"; the value to bind is returned in *valorParametro.
QStringList aplicaPesquisa(const QStringList &texto, const QString &coluna, Caixa caixa,
                           const QString &operador, const QString &valor, QString *valorParametro);

} // namespace forms
