#include "labels/EtiquetaLayoutExp.h"

#include "db/Query.h"
#include "shared/SharedRoutines.h"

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

QStringList linhasLayoutExp(db::Database &db, qint64 idLayout, const ParametrosLayout &parametros)
{
    const QString sqlLayout =
        shared::BuscaValor(db, QStringLiteral("KOLVA_VEN.LAYOUT_EXP"), QStringLiteral("SQL"),
                           QStringLiteral("ID_LAYOUT_EXP"), {}, idLayout)
            .toString();
    const auto parametrizar = [&](db::Query &q) {
        for (const auto &[nome, valor] : parametros)
            q.setParam(nome, valor);
    };

    // the columns of the layout statement, for their names and types
    db::Query layout(db, sobre(QStringLiteral("SELECT * FROM ("), sqlLayout,
                               QStringLiteral(") LAYOUT LIMIT 0")));
    parametrizar(layout);
    layout.open();

    db::Query campos(db, kCampos);
    campos.setParam(QStringLiteral("ID_LAYOUT_EXP"), idLayout);
    campos.open();
    QStringList selecao;
    std::vector<qint64> grupos; // the layout record of each item: one line each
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
        grupos.push_back(campo.ordemRegistro);
    }
    if (selecao.isEmpty()) {
        selecao << QStringLiteral("SELECT NULL LINHA");
        grupos.push_back(0);
    }

    db::Query etiqueta(
        db, selecao + sobre(QStringLiteral("   FROM ("), sqlLayout, QStringLiteral(") LAYOUT")));
    parametrizar(etiqueta);
    etiqueta.open();
    QStringList linhas;
    for (; !etiqueta.eof(); etiqueta.next()) {
        QString texto;
        for (int i = 0; i < etiqueta.fieldCount(); ++i) {
            if (i > 0 && grupos[size_t(i)] != grupos[size_t(i - 1)]) {
                linhas << texto.trimmed();
                texto.clear();
            }
            texto += etiqueta.field(i).asString();
        }
        linhas << texto.trimmed();
    }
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
