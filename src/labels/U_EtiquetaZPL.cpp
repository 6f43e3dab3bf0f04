/*
 * Prints labels from a stored layout: the layout row gives a statement and a ZPL template, and
 * each row of that statement fills one copy of the template, which goes out through enviar.
 * Layout, template and parameters are checked before the statement runs, so a failure found there
 * leaves no label printed. The caller's list must hold an entry for each parameter the statement
 * names; entries beyond those are ignored. These failures are raised through falha with a message
 * that names the layout or the parameter.
 */
#include "labels/U_EtiquetaZPL.h"

#include "db/ParameterScanner.h"
#include "db/Query.h"
#include "labels/ZplFields.h"
#include "shared/SharedRoutines.h"

#include <algorithm>
#include <stdexcept>

namespace labels {

namespace {

[[noreturn]] void falha(const QString &mensagem)
{
    throw std::runtime_error(mensagem.toStdString());
}

QString textoLayout(double idLayout)
{
    // Fifteen significant digits keep a large id whole: 1234567 stays 1234567, where the default
    // of six would give 1.23457e+06. A whole number shows no decimal part.
    return QString::number(idLayout, 'g', 15);
}

// RESOLUCAO_IMPRESSORA_ZEBRA of this station in the current company, "1" (203 dpi) without a
// parameter row; the company is asked in the same statement.
QString resolucaoDaEstacao(db::Database &db)
{
    db::Query q(db,
                QStringList{QStringLiteral("SELECT resolucao_impressora_zebra"),
                            QStringLiteral("FROM kolva_pcp.parametro_balanca"),
                            QStringLiteral("WHERE codigo_empresa = kolva.pkg_kolva__get_empresa()"),
                            QStringLiteral("AND estacao = :estacao")});
    q.setParam(QStringLiteral("estacao"), shared::ObtemNomeTerminal());
    q.open();
    if (q.isEmpty())
        return QStringLiteral("1");
    return q.field(0).asString();
}

} // namespace

int TParametrosEtiquetaList::Add(std::unique_ptr<TParametrosEtiqueta> entrada)
{
    // The entry must not be null, since GetParam reads the name of each entry it passes. The index
    // returned is the one Get takes.
    m_itens.push_back(std::move(entrada));
    return int(m_itens.size()) - 1;
}

int TParametrosEtiquetaList::Add(const QString &nome, const QVariant &valor,
                                 db::Value::Type tipoDados)
{
    return Add(std::make_unique<TParametrosEtiqueta>(TParametrosEtiqueta{nome, valor, tipoDados}));
}

// The pointer stays owned by the list and survives later Add calls, because a growing vector moves
// the unique_ptr and not the entry. With a duplicate name, the later entry can be reached by index
// only.
PParametrosEtiqueta TParametrosEtiquetaList::GetParam(const QString &nome) const
{
    const QString procurado = nome.toUpper();
    for (const auto &item : m_itens)
        if (item->nome.toUpper() == procurado)
            return item.get();
    return nullptr;
}

db::Value valorDoParametro(const TParametrosEtiqueta &parametro)
{
    const QVariant &v = parametro.valor;
    // A null value skips the conversion and is bound as a null of the declared type.
    if (v.isNull())
        return db::Value::null(parametro.tipoDados);
    // A conversion that fails breaks out of the switch and reaches the throw at the end. As Float,
    // the text "12.5" converts while "12,5" throws, because QVariant reads numbers with a decimal
    // point.
    bool ok = true;
    switch (parametro.tipoDados) {
    case db::Value::Type::Text:
        return db::Value(v.toString());
    case db::Value::Type::Integer: {
        const qint64 n = v.toLongLong(&ok);
        if (ok)
            return db::Value(n);
        break;
    }
    case db::Value::Type::Float:
    case db::Value::Type::Numeric: {
        const double n = v.toDouble(&ok);
        if (ok)
            return db::Value(n);
        break;
    }
    case db::Value::Type::DateTime: {
        const QDateTime t = v.toDateTime();
        if (t.isValid())
            return db::Value(t);
        break;
    }
    case db::Value::Type::Date: {
        const QDate d = v.toDate();
        if (d.isValid())
            return db::Value(d);
        break;
    }
    case db::Value::Type::Null:
        return db::Value::null();
    }
    throw std::invalid_argument("value does not convert to its data type");
}

QString preencherLayout(const QString &modelo, const std::vector<ColunaEtiqueta> &colunas)
{
    // The placeholders are found in the template only, never in the values put in.
    QList<ZplFill> fills;
    const auto ocupado = [&](qsizetype inicio, qsizetype tamanho) {
        // Two half-open ranges overlap when each starts before the other ends. With a fill at 10
        // of length 8, a marker at 17 is refused and one at 18 is free.
        for (const ZplFill &f : fills)
            if (inicio < f.start + f.length && f.start < inicio + tamanho)
                return true;
        return false;
    };
    const auto marca = [&](const QString &marcador, const QString &valor, bool bruto) {
        // One match in exact case opens the way for the others: a template with both <<PESO>> and
        // <<peso>> gets both filled, while one with <<peso>> alone is left as it is.
        if (!modelo.contains(marcador, Qt::CaseSensitive))
            return;
        for (qsizetype i = modelo.indexOf(marcador, 0, Qt::CaseInsensitive); i >= 0;
             i = modelo.indexOf(marcador, i + marcador.size(), Qt::CaseInsensitive))
            if (!ocupado(i, marcador.size()))
                fills.append({i, marcador.size(), valor, bruto});
    };
    // Column order decides between equal names: the first column takes the places, and ocupado
    // turns the second one away.
    for (const ColunaEtiqueta &coluna : colunas) {
        marca(QStringLiteral("<<") + coluna.nome + QStringLiteral(">>"), coluna.texto, false);
        // The hexadecimal text is decoded for each column, even when the template has no UNICODE
        // marker for it.
        marca(QStringLiteral("<<UNICODE ") + coluna.nome + QStringLiteral(">>"),
              shared::HexParaTexto(coluna.bruto), false);
        marca(QStringLiteral("<<RAW ") + coluna.nome + QStringLiteral(">>"), coluna.texto, true);
    }
    // The fills were gathered column by column and are put in template order here. No two share a
    // start, since ocupado refuses overlaps, so the order is never ambiguous.
    std::sort(fills.begin(), fills.end(),
              [](const ZplFill &a, const ZplFill &b) { return a.start < b.start; });
    return fillZplTemplate(modelo, fills);
}

bool imprimirLayoutEtiqueta(db::Database &db, const TParametrosEtiquetaList &lista, double idLayout,
                            const EnviarEtiqueta &enviar)
{
    const QString id = textoLayout(idLayout);
    const QString resolucao = resolucaoDaEstacao(db);

    db::Query layout(db,
                     QStringList{QStringLiteral("SELECT sql, layout_etiqueta,"),
                                 QStringLiteral("  layout_etiqueta_300dpi, layout_etiqueta_600dpi"),
                                 QStringLiteral("FROM kolva_ven.layout_exp"),
                                 QStringLiteral("WHERE id_layout_exp = :ID_LAYOUT_EXP"),
                                 QStringLiteral("AND novo_layout = 1")});
    layout.setParam(QStringLiteral("ID_LAYOUT_EXP"), idLayout);
    layout.open();
    if (layout.isEmpty())
        falha(QStringLiteral("Layout Etiqueta (") + id +
              QStringLiteral(") não localizado. Por favor verifique."));
    const QString comando = layout.field(QStringLiteral("SQL")).asString();
    if (comando.trimmed().isEmpty())
        falha(QStringLiteral("O campo Comando SQL do Layout Etiqueta (") + id +
              QStringLiteral(") está vazio. Por favor verifique."));
    static const struct
    {
        const char *resolucao, *coluna, *dpi;
    } kModelos[] = {{"1", "LAYOUT_ETIQUETA", "203 dpi"},
                    {"2", "LAYOUT_ETIQUETA_300DPI", "300 dpi"},
                    {"3", "LAYOUT_ETIQUETA_600DPI", "600 dpi"}};
    QString modelo;
    // Only the template for the station's resolution has to be filled in: with "2" the 300 dpi
    // column is read, and the other two may be blank.
    for (const auto &m : kModelos) {
        if (resolucao != QLatin1String(m.resolucao))
            continue;
        modelo = layout.field(QLatin1String(m.coluna)).asString();
        if (modelo.trimmed().isEmpty())
            falha(QStringLiteral("O campo Código ZPL ") + QLatin1String(m.dpi) +
                  QStringLiteral(" do Layout Etiqueta (") + id +
                  QStringLiteral(") está vazio. Por favor verifique."));
    }

    db::Query dados(db, comando);
    const QStringList nomes = db::scanParameters(comando).names;
    // This pass covers all names before the next one binds a value, so a missing parameter is
    // reported ahead of a value that does not convert.
    for (const QString &nome : nomes)
        if (!lista.GetParam(nome))
            falha(QStringLiteral("Parâmetro (") + nome +
                  QStringLiteral(") informado no SQL do Layout de Etiqueta (") + id +
                  QStringLiteral(") não previsto na Rotina de Impressão"));
    for (const QString &nome : nomes) {
        const PParametrosEtiqueta p = lista.GetParam(nome);
        if (!p)
            falha(
                QStringLiteral("O parâmetro [") + nome +
                QStringLiteral("] não foi declarado na lista de parâmetros. Por favor verifique."));
        // The exception of valorDoParametro does not say which parameter failed, so it is replaced
        // by a message with the name, the value and the number of the data type.
        try {
            dados.setParam(nome, valorDoParametro(*p));
        } catch (const std::exception &) {
            falha(QStringLiteral("Atenção Problemas no parâmetro ") + nome +
                  QStringLiteral(" com valor ") + p->valor.toString() +
                  QStringLiteral(" e tipo de dados ") + QString::number(int(p->tipoDados)));
        }
    }

    dados.open();
    for (; !dados.eof(); dados.next()) {
        std::vector<ColunaEtiqueta> colunas;
        colunas.reserve(size_t(dados.fieldCount()));
        for (int c = 0; c < dados.fieldCount(); ++c) {
            const db::Field f = dados.field(c);
            // The name goes in upper case because preencherLayout first looks for the marker in
            // exact case: a column returned as peso has to match <<PESO>>.
            colunas.push_back({dados.fieldName(c).toUpper(), f.asString(), f.raw()});
        }
        // The use is stamped after enviar returns, so a label whose sending throws is not stamped.
        // The labels before it have been sent and stamped by then.
        enviar(preencherLayout(modelo, colunas));
        shared::MarcaUsoLayout(db, idLayout);
    }
    // Also reached when the statement returns no rows, so true does not prove that a label went
    // out.
    return true;
}

} // namespace labels
