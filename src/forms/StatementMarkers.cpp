/*
 * Rewrites SQL held as a list of lines by finding the last WHERE or ORDER BY marker line and
 * replacing what follows it. textoPesquisa builds a text that already has both markers;
 * aplicaPesquisa and reordenaPesquisa then change its condition and its sorting independently of
 * each other. The editing functions work on a copy and return it, so the caller's list stays as it
 * was.
 */
#include "forms/StatementMarkers.h"

#include <stdexcept>

namespace forms {
namespace {

// Searches from the end, so a marker inside the caller's own SELECT loses to the one added after
// it. Returns -1 when no line contains the marker.
qsizetype ultimaLinhaCom(const QStringList &texto, const QString &marcador)
{
    for (qsizetype i = texto.size() - 1; i >= 0; --i)
        if (texto.at(i).contains(marcador))
            return i;
    return -1;
}

bool comparaComoTexto(const QString &operador)
{
    return operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") ||
           operador == QLatin1String("Finalizado");
}

} // namespace

QString identificador(const QString &nome)
{
    QString quoted = nome;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QStringList ordenaPorColuna(const QStringList &texto, const QString &campo)
{
    QStringList novo = texto;
    const qsizetype marcador = ultimaLinhaCom(novo, kMarcadorOrderBy);
    // Index 0 is treated like -1: nothing is cut, since erasing from there would empty the whole
    // text.
    if (marcador > 0)
        novo.erase(novo.begin() + marcador, novo.end());
    else
        novo.append(kMarcadorWhere);
    novo.append(kMarcadorOrderBy);
    novo.append(QStringLiteral("ORDER BY ") + identificador(campo));
    return novo;
}

QStringList textoPesquisa(const QString &sql, const QString &orderField)
{
    // PostgreSQL wants a name for a sub-select in FROM.
    QStringList texto{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(") PESQUISA"),
                      kMarcadorWhere, kMarcadorOrderBy};
    if (!orderField.isEmpty())
        texto.append(QStringLiteral("ORDER BY ") + identificador(orderField.trimmed()));
    return texto;
}

QStringList reordenaPesquisa(const QStringList &texto, const QString &campo)
{
    QStringList novo = texto;
    const qsizetype marcador = ultimaLinhaCom(novo, kMarcadorOrderBy);
    // Unlike in ordenaPorColuna, a marker at index 0 counts here too, and no WHERE marker is
    // added.
    if (marcador >= 0)
        novo.erase(novo.begin() + marcador, novo.end());
    novo.append(kMarcadorOrderBy);
    novo.append(QStringLiteral("ORDER BY ") + identificador(campo));
    return novo;
}

Comparacao Predicado(const QString &operador, const QString &valor)
{
    const QString v = valor.trimmed();
    const QString parametro = u':' + kParametroPesquisa;
    if (operador == QLatin1String("Contendo"))
        return {QStringLiteral("LIKE ") + parametro, u'%' + v + u'%'};
    if (operador == QLatin1String("Iniciado"))
        return {QStringLiteral("LIKE ") + parametro, v + u'%'};
    if (operador == QLatin1String("Finalizado"))
        return {QStringLiteral("LIKE ") + parametro, u'%' + v};
    // The operator itself goes into the SQL as text, so apart from the three above only these six
    // pass.
    static const QStringList comparacoes{QStringLiteral("="),  QStringLiteral("<"),
                                         QStringLiteral("<="), QStringLiteral(">"),
                                         QStringLiteral(">="), QStringLiteral("<>")};
    if (comparacoes.contains(operador))
        return {operador + u' ' + parametro, v};
    throw std::invalid_argument("unknown lookup comparison: " + operador.toStdString());
}

QStringList aplicaPesquisa(const QStringList &texto, const QString &coluna, Caixa caixa,
                           const QString &operador, const QString &valor, QString *valorParametro)
{
    QStringList novo = texto;
    qsizetype where = ultimaLinhaCom(novo, kMarcadorWhere);
    const qsizetype orderBy = ultimaLinhaCom(novo, kMarcadorOrderBy);
    if (where >= 0 && orderBy > where)
        novo.erase(novo.begin() + where, novo.begin() + orderBy);
    else if (where < 0)
        where = orderBy >= 0 ? orderBy : novo.size();

    // Upper, Lower and LIKE compare text, as the ERP's database converts any column for them.
    const QString nome = identificador(coluna);
    const QString comoTexto = QStringLiteral("CAST(") + nome + QStringLiteral(" AS text)");
    QString expressao;
    QString v = valor;
    switch (caixa) {
    // The value changes case together with the column: "abc" with "Contendo" is bound as "%ABC%"
    // and compared with Upper(...).
    case Caixa::Maiusculas:
        expressao = QStringLiteral("Upper(") + comoTexto + u')';
        v = v.toUpper();
        break;
    case Caixa::Minusculas:
        expressao = QStringLiteral("Lower(") + comoTexto + u')';
        v = v.toLower();
        break;
    case Caixa::Identico:
        // The cast is limited to the LIKE operators, so "=" or "<" compare the column in its own
        // type.
        expressao = comparaComoTexto(operador) ? comoTexto : nome;
        break;
    }
    const Comparacao comparacao = Predicado(operador, v);
    novo.insert(where, kMarcadorWhere);
    novo.insert(where + 1, QStringLiteral("WHERE ") + expressao + u' ' + comparacao.texto);
    if (valorParametro)
        *valorParametro = comparacao.valor;
    return novo;
}

} // namespace forms
