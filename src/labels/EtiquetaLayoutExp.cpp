#include "labels/EtiquetaLayoutExp.h"

#include "db/DatabaseError.h"
#include "db/Query.h"

#include <libpq-fe.h>

#include <QHash>
#include <mutex>
#include <optional>
#include <vector>

namespace labels {

namespace {

// Statement texts of the export-layout labels.
const QStringList kCampos = {
    QStringLiteral(
        "SELECT R.ORDEM ORDEM_REGISTRO, C.ID_LAYOUT_EXP_CAMPO, C.ID_LAYOUT_EXP_REGISTRO,"),
    QStringLiteral("       C.ORDEM, C.TIPO, C.FORMATO, C.TAMANHO, C.CONTEUDO, C.NOME, R.FIXO"),
    QStringLiteral("  FROM KOLVA_VEN.LAYOUT_EXP_CAMPO C"),
    QStringLiteral("  JOIN KOLVA_VEN.LAYOUT_EXP_REGISTRO R"),
    QStringLiteral("    ON R.ID_LAYOUT_EXP_REGISTRO = C.ID_LAYOUT_EXP_REGISTRO"),
    QStringLiteral(" WHERE R.ID_LAYOUT_EXP = :ID_LAYOUT_EXP"),
    QStringLiteral(" ORDER BY R.ORDEM, R.ID_LAYOUT_EXP_REGISTRO, C.ORDEM, C.ID_LAYOUT_EXP_CAMPO"),
};

// The layout statement as a subquery: on lines of its own, so that a closing line comment in
// it cannot swallow the parenthesis.
QStringList sobre(const QString &cabeca, const QString &sqlLayout, const QString &cauda)
{
    QStringList linhas{cabeca};
    linhas << sqlLayout.split(u'\n');
    linhas << cauda;
    return linhas;
}

QString identificador(const QString &nome)
{
    return u'"' + QString(nome).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// A string literal that reads the same whatever standard_conforming_strings says.
QString literal(const QString &texto)
{
    QString q = QString(texto).replace(u'\'', QStringLiteral("''"));
    if (!q.contains(u'\\'))
        return u'\'' + q + u'\'';
    return QStringLiteral("E'") + q.replace(u'\\', QStringLiteral("\\\\")) + u'\'';
}

// The number format with its D and G elements as "." and ","; tells whether it had any, in
// which case the formatted text gets its separators swapped so that D comes out as "," and G
// as ".". Literal "." and "," of a format stay as they are.
bool separadoresLocais(QString &formato)
{
    bool trocou = false;
    bool aspas = false;
    for (qsizetype i = 0; i < formato.size(); ++i) {
        const QChar c = formato.at(i);
        if (c == u'"') {
            aspas = !aspas;
        } else if (aspas) {
            continue;
        } else if ((c == u'S' || c == u's') && i + 1 < formato.size() &&
                   formato.at(i + 1).toUpper() == u'G') {
            ++i; // SG: the sign element, not a group separator
        } else if (c == u'D' || c == u'd') {
            formato[i] = u'.';
            trocou = true;
        } else if (c == u'G' || c == u'g') {
            formato[i] = u',';
            trocou = true;
        }
    }
    return trocou;
}

QString numeroFormatado(const QString &coluna, const CampoLayoutExp &campo)
{
    QString formato = campo.formato;
    const bool trocar = separadoresLocais(formato);
    const QString texto =
        QStringLiteral("TO_CHAR(") + coluna + QStringLiteral(", ") + literal(formato) + u')';
    return trocar ? QStringLiteral("TRANSLATE(") + texto + QStringLiteral(", '.,', ',.')") : texto;
}

} // namespace

TipoColunaLayout tipoColunaLayout(unsigned int typeOid)
{
    switch (typeOid) {
    case 20:   // int8
    case 21:   // int2
    case 23:   // int4
    case 700:  // float4
    case 701:  // float8
    case 1700: // numeric
        return TipoColunaLayout::Numero;
    case 1082: // date
    case 1114: // timestamp
    case 1184: // timestamptz
        return TipoColunaLayout::DataHora;
    default:
        return TipoColunaLayout::Texto;
    }
}

void MontarCampoLayout(QStringList &selecao, const CampoLayoutExp &campo,
                       TipoColunaLayout tipoColuna)
{
    const bool coluna = campo.tipo == QLatin1String("V");
    const QString alias = QStringLiteral(" AS X") + QString::number(campo.ordemRegistro);
    const QString tamanho = QString::number(campo.tamanho);
    const QString c = coluna ? identificador(campo.conteudo) : literal(campo.conteudo);

    QString valor = c;    // the item of a free record
    QString fixo = valor; // what a fixed record pads to the field's width
    if (coluna && tipoColuna == TipoColunaLayout::Numero) {
        valor = numeroFormatado(c, campo);
        fixo = QStringLiteral("TRIM(") + valor + u')';
    } else if (coluna && tipoColuna == TipoColunaLayout::DataHora) {
        valor = fixo = QStringLiteral("TO_CHAR(%1 , %2)").arg(c, literal(campo.formato));
    } else if (coluna) {
        fixo = QStringLiteral("CAST(") + c + QStringLiteral(" AS TEXT)"); // rpad takes text
    }
    const QString item =
        (campo.fixo ? QStringLiteral("RPAD(%1, %2)").arg(fixo, tamanho) : valor) + alias;

    if (selecao.isEmpty())
        selecao << QStringLiteral("SELECT ") + item;
    else if (campo.fixo && !coluna)
        selecao << QStringLiteral(", ") + item;
    else
        selecao.last() += QStringLiteral(", ") + item;
}

namespace {

// A layout's label statement as built from its statement, columns and fields, kept until the
// layout changes: the version is a digest of the layout's statement, records and fields, asked
// in the same round trip as each label, so a change committed by anyone (the ERP's layout
// register, while the stations run) is seen by the next label, which builds it again.
struct LayoutMontado
{
    QString versao;
    QStringList etiqueta;       // the label statement
    std::vector<qint64> grupos; // the layout record of each item: one line each
};

// The digest of the layout's statement, records and fields.
const char *const kExpressaoVersao =
    "md5(coalesce(l.sql, '') || '|' || coalesce(("
    "  SELECT string_agg(ROW(r.*, c.*)::text, ';'"
    "                    ORDER BY r.id_layout_exp_registro, c.id_layout_exp_campo)"
    "    FROM kolva_ven.layout_exp_registro r"
    "    JOIN kolva_ven.layout_exp_campo c ON c.id_layout_exp_registro = r.id_layout_exp_registro"
    "   WHERE r.id_layout_exp = l.id_layout_exp), ''))";

QString versaoLayout(qint64 idLayout)
{
    return QStringLiteral("(SELECT %1 FROM kolva_ven.layout_exp l WHERE l.id_layout_exp = %2)")
        .arg(QString::fromLatin1(kExpressaoVersao))
        .arg(idLayout);
}

// The label statement with the layout's version in front of its rows: one round trip tells
// both. Every row carries the version; a label without rows still returns one row, whose
// LINHA_ETIQUETA is null. Rows keep the layout statement's order (the version side is one row).
constexpr int kColunasAntesDaEtiqueta = 2;
QStringList comVersao(const QStringList &etiqueta, qint64 idLayout)
{
    QStringList linhas{QStringLiteral("SELECT V.VERSAO_LAYOUT, E.* FROM (SELECT ") +
                       versaoLayout(idLayout) + QStringLiteral(" VERSAO_LAYOUT) V")};
    linhas << QStringLiteral("LEFT JOIN (SELECT TRUE LINHA_ETIQUETA, E.* FROM (");
    linhas << etiqueta;
    linhas << QStringLiteral(") E) E ON TRUE");
    return linhas;
}

// Shared by every thread that prints (the lock is never held during a statement).
std::mutex g_travaLayouts;
QHash<QString, LayoutMontado> g_layouts;
constexpr qsizetype kMaxLayoutsGuardados = 256;

// The layout on this database with these parameter types (the statement's column types may
// depend on them).
QString chaveLayout(const db::Database &db, qint64 idLayout, const ParametrosLayout &parametros)
{
    pg_conn *conexao = db.handle();
    QString chave = conexao ? QString::fromUtf8(PQhost(conexao)) + u':' +
                                  QString::fromUtf8(PQport(conexao)) + u'/' +
                                  QString::fromUtf8(PQdb(conexao))
                            : QString();
    chave += u'|' + QString::number(idLayout);
    for (const auto &[nome, valor] : parametros)
        chave += u'|' + nome.toUpper() + u':' + QString::number(valor.typeOid());
    return chave;
}

void parametrizar(db::Query &q, const ParametrosLayout &parametros)
{
    for (const auto &[nome, valor] : parametros)
        q.setParam(nome, valor);
}

LayoutMontado montarLayout(db::Database &db, qint64 idLayout, const ParametrosLayout &parametros)
{
    db::Query versao(db, QStringLiteral("SELECT l.sql, %1 AS versao FROM kolva_ven.layout_exp l"
                                        " WHERE l.id_layout_exp = :ID_LAYOUT_EXP")
                             .arg(QString::fromLatin1(kExpressaoVersao)));
    versao.setParam(QStringLiteral("ID_LAYOUT_EXP"), idLayout);
    versao.open();
    LayoutMontado montado;
    QString sqlLayout;
    if (!versao.eof()) {
        sqlLayout = versao.field(QStringLiteral("SQL")).asString();
        montado.versao = versao.field(QStringLiteral("VERSAO")).asString();
    }

    // the columns of the layout statement, for their names and types, and the layout's fields
    db::Query layout(db, sobre(QStringLiteral("SELECT * FROM ("), sqlLayout,
                               QStringLiteral(") LAYOUT LIMIT 0")));
    parametrizar(layout, parametros);
    layout.open();
    db::Query campos(db, kCampos);
    campos.setParam(QStringLiteral("ID_LAYOUT_EXP"), idLayout);
    campos.open();
    QStringList selecao;
    for (; !campos.eof(); campos.next()) {
        CampoLayoutExp campo;
        campo.ordemRegistro = int(campos.field(QStringLiteral("ORDEM_REGISTRO")).asInteger());
        campo.tipo = campos.field(QStringLiteral("TIPO")).asString();
        campo.formato = campos.field(QStringLiteral("FORMATO")).asString();
        campo.tamanho = int(campos.field(QStringLiteral("TAMANHO")).asInteger());
        campo.conteudo = campos.field(QStringLiteral("CONTEUDO")).asString();
        campo.fixo = campos.field(QStringLiteral("FIXO")).asInteger() == 1;
        TipoColunaLayout tipo = TipoColunaLayout::Texto;
        if (campo.tipo == QLatin1String("V")) {
            // the statement's own spelling of the name, which is looked up without regard to case
            const int indice = layout.fieldIndex(campo.conteudo);
            if (indice < 0)
                layout.field(campo.conteudo); // raises the unknown field's error
            campo.conteudo = layout.fieldName(indice);
            tipo = tipoColunaLayout(layout.fieldType(indice));
        }
        MontarCampoLayout(selecao, campo, tipo);
        montado.grupos.push_back(campo.ordemRegistro);
    }
    if (selecao.isEmpty()) {
        selecao << QStringLiteral("SELECT NULL LINHA");
        montado.grupos.push_back(0);
    }
    montado.etiqueta = comVersao(
        selecao + sobre(QStringLiteral("   FROM ("), sqlLayout, QStringLiteral(") LAYOUT")),
        idLayout);
    return montado;
}

QStringList linhasDaEtiqueta(db::Query &etiqueta, const std::vector<qint64> &grupos)
{
    QStringList linhas;
    for (; !etiqueta.eof(); etiqueta.next()) {
        if (etiqueta.field(1).isNull())
            break; // no rows: only the version came
        QString texto;
        for (int i = 0; i + kColunasAntesDaEtiqueta < etiqueta.fieldCount(); ++i) {
            if (i > 0 && grupos[size_t(i)] != grupos[size_t(i - 1)]) {
                linhas << texto.trimmed();
                texto.clear();
            }
            texto += etiqueta.field(i + kColunasAntesDaEtiqueta).asString();
        }
        linhas << texto.trimmed();
    }
    return linhas;
}

} // namespace

QStringList linhasLayoutExp(db::Database &db, qint64 idLayout, const ParametrosLayout &parametros)
{
    const QString chave = chaveLayout(db, idLayout, parametros);
    std::optional<LayoutMontado> guardado;
    {
        std::lock_guard trava(g_travaLayouts);
        const auto it = g_layouts.constFind(chave);
        if (it != g_layouts.constEnd())
            guardado = *it;
    }
    if (guardado) {
        // One round trip: the label as built before, with the layout's version as it is now.
        db::Query etiqueta(db, guardado->etiqueta);
        parametrizar(etiqueta, parametros);
        try {
            etiqueta.open();
            if (!etiqueta.eof() && etiqueta.field(0).asString() == guardado->versao)
                return linhasDaEtiqueta(etiqueta, guardado->grupos);
        } catch (const db::ConnectionError &) {
            throw;
        } catch (const db::DatabaseError &) {
            // a layout changed under its kept statement (inside a transaction the failed
            // statement undid only itself): built again below, which tells the error if it stays
        }
        std::lock_guard trava(g_travaLayouts);
        g_layouts.remove(chave);
    }

    LayoutMontado montado = montarLayout(db, idLayout, parametros);
    db::Query etiqueta(db, montado.etiqueta);
    parametrizar(etiqueta, parametros);
    etiqueta.open();
    QStringList linhas = linhasDaEtiqueta(etiqueta, montado.grupos);
    std::lock_guard trava(g_travaLayouts);
    if (g_layouts.size() >= kMaxLayoutsGuardados)
        g_layouts.clear();
    g_layouts.insert(chave, std::move(montado));
    return linhas;
}

QString ImprimirEtiquetaDestino(db::Database &db, const QString &porta,
                                const EtiquetaDestino &etiqueta, const EscreverLinhas &escrever)
{
    if (!etiqueta.layout)
        return QStringLiteral(
            "É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!");
    if (!etiqueta.ativo)
        return QStringLiteral("O Layout (") + QString::number(*etiqueta.layout) +
               QStringLiteral(") encontra-se inativo! Por favor, verifique! ");
    const ParametrosLayout parametros{
        {QStringLiteral("LOTE"), etiqueta.lote},
        {QStringLiteral("DIA"), etiqueta.dia},
        {QStringLiteral("DATA_PRODUCAO"), etiqueta.dataProducao},
        {QStringLiteral("DATA_ABATE"), etiqueta.dataAbate},
    };
    escrever(porta.trimmed(), linhasLayoutExp(db, *etiqueta.layout, parametros));
    return {};
}

QString ImprimirEtiquetaEntrada(db::Database &db, const QString &porta,
                                const EtiquetaEntrada &etiqueta, const EscreverLinhas &escrever)
{
    if (!etiqueta.layout)
        return QStringLiteral("É necessário configurar o Layout de Etiqueta no Cadastro de Linha "
                              "de Produção!!!");
    if (!etiqueta.etiquetaAtiva)
        return QStringLiteral("O Layout (") + etiqueta.descricaoEtiqueta +
               QStringLiteral(") encontra-se inativo! Por favor, verifique! ");
    const ParametrosLayout parametros{
        {QStringLiteral("ID_ORDEM_PRODUCAO"), etiqueta.idOrdemProducao}};
    escrever(porta.trimmed(), linhasLayoutExp(db, *etiqueta.layout, parametros));
    return {};
}

} // namespace labels
