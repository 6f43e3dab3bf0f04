/*
 * Gathers what a production label needs from the database and turns it into printer text.
 * lerLayoutProducao loads a layout, parametrosProducao matches the parameter names in its SQL to
 * the label's data, and montarEtiquetaExportacao wraps that SQL in an outer SELECT built from the
 * layout's fields. Other functions issue the box number, set and clear the SEGUNDA_VIA flag, find
 * a free print file name and word the operator's messages. Last come a lock that serves threads in
 * ticket order and a register of the pieces already delivered for a request.
 */
#include "labels/production/ProductionLabel.h"

#include "db/DatabaseError.h"
#include "db/ParameterScanner.h"
#include "db/Query.h"
#include "shared/SharedRoutines.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QCoreApplication>
#include <libpq-fe.h>
#include <stdexcept>

namespace labels {

namespace {

using Type = db::Value::Type;

// How many time-stamped names a print file may try before the print is given up.
constexpr int kTentativasArquivo = 11;

// Statement texts of the label run.
const QString kLayout = QStringLiteral(
    "SELECT ID_LAYOUT_EXP, DESCRICAO, PREFIXO, EXTENSAO, TIPO, ID_IDIOMA, SQL, ATIVO,"
    " COALESCE(NOVO_LAYOUT, 0) NOVO_LAYOUT FROM KOLVA_VEN.LAYOUT_EXP"
    " WHERE ID_LAYOUT_EXP = :ID_LAYOUT");
// The order by record and then by field matters: the label text is split into lines by comparing
// neighbouring columns, so the fields of one record must stand together.
const QStringList kCampos = {
    QStringLiteral(
        "SELECT R.ORDEM ORDEM_REGISTRO, C.ID_LAYOUT_EXP_CAMPO, C.ID_LAYOUT_EXP_REGISTRO,"),
    QStringLiteral("       C.ORDEM, C.TIPO, C.FORMATO, C.TAMANHO, C.CONTEUDO, C.NOME,"),
    QStringLiteral("       C.ELIMINA_ESPACO_VAZIO, R.FIXO"),
    QStringLiteral("  FROM KOLVA_VEN.LAYOUT_EXP_CAMPO C"),
    QStringLiteral("  JOIN KOLVA_VEN.LAYOUT_EXP_REGISTRO R"),
    QStringLiteral("    ON R.ID_LAYOUT_EXP_REGISTRO = C.ID_LAYOUT_EXP_REGISTRO"),
    QStringLiteral(" WHERE R.ID_LAYOUT_EXP = :ID_LAYOUT_EXP"),
    QStringLiteral(" ORDER BY R.ORDEM, C.ORDEM"),
};
const QString kEmpresaLinha = QStringLiteral(
    "SELECT CODIGO_EMPRESA FROM KOLVA_PCP.LINHA_PRODUCAO WHERE ID_LINHA_PRODUCAO = :ID_LINHA");
const QString kFabricaLinha = QStringLiteral(
    "SELECT CODIGO_FABRICA FROM KOLVA_PCP.LINHA_PRODUCAO WHERE ID_LINHA_PRODUCAO = :ID_LINHA");
const QString kNumeracao =
    QStringLiteral("SELECT P.FORMATO_NUMERO_CAIXA, P.IMPRIME_EMPRESA, E.SIF"
                   "  FROM KOLVA_PCP.PARAMETRO_NUMERO_ETIQUETA P"
                   "  JOIN KOLVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
                   " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
const QString kFormata =
    QStringLiteral("SELECT KOLVA_PCP.FORMATA_NUMERO_CAIXA(:SEQUENCIAL, :FORMATO, :IMPRIME_EMPRESA,"
                   " :CODIGO_FABRICA) NUMERO");
// UPPER is applied to the column only, so the caller has to pass the station in capitals. When a
// station has several rows, the lowest ID wins.
const QString kMaquina =
    QStringLiteral("SELECT ID_PARAMETRO_BALANCA FROM KOLVA_PCP.PARAMETRO_BALANCA"
                   " WHERE UPPER(ESTACAO) = :ESTACAO ORDER BY ID_PARAMETRO_BALANCA LIMIT 1");
const QString kMarcaSegundaVia = QStringLiteral(
    "UPDATE KOLVA_PCP.LOTE_ENTRADA SET SEGUNDA_VIA = 1 WHERE NUMERO_CAIXA = :NUMERO_CAIXA"
    " /*PRG #8214*/");
const QString kRegistraSegundaVia = QStringLiteral(
    "INSERT INTO KOLVA_PCP.SEGUNDA_VIA (ID_LOTE_ENTRADA, ID_MOTIVO_SEGUNDA_VIA, ESTACAO)"
    " VALUES (:ID_LOTE_ENTRADA, :ID_MOTIVO_SEGUNDA_VIA, :ESTACAO)");
const QString kDesmarcaSegundaVia = QStringLiteral(
    "UPDATE KOLVA_PCP.LOTE_ENTRADA SET SEGUNDA_VIA = 0 WHERE NUMERO_CAIXA = :NUMERO_CAIXA");

// An invalid date becomes a null value, so the SQL receives NULL.
QVariant data(const QDateTime &t)
{
    return t.isValid() ? QVariant(t) : QVariant();
}

QVariant empresaDaLinha(db::Database &db, double idLinha)
{
    if (idLinha == 0)
        return {};
    db::Query q(db, kEmpresaLinha);
    q.setParam(QStringLiteral("ID_LINHA"), idLinha);
    q.open();
    if (q.isEmpty() || q.field(0).isNull())
        return {};
    return q.field(0).asFloat();
}

// Text escaped by the connection: an identifier or a literal.
QString escapado(db::Database &db, const QString &texto, bool identificador)
{
    // The length passed on is in bytes, not characters: "ção" has 3 characters but 5 bytes in
    // UTF-8.
    const QByteArray bytes = texto.toUtf8();
    char *e = identificador
                  ? PQescapeIdentifier(db.handle(), bytes.constData(), size_t(bytes.size()))
                  : PQescapeLiteral(db.handle(), bytes.constData(), size_t(bytes.size()));
    // libpq returns null when it cannot escape the text, for example on an invalid multibyte
    // sequence, and leaves the reason in the connection.
    if (!e)
        throw std::runtime_error(PQerrorMessage(db.handle()));
    const QString out = QString::fromUtf8(e);
    // The buffer was allocated by libpq and has to be released by its own function, after the copy
    // into out.
    PQfreemem(e);
    return out;
}

// The kind decides how a column becomes text: numbers and dates go through TO_CHAR with the
// field's format, text is cast, and a column of kind Outro is left out of the label.
enum class TipoColuna { Numero, DataHora, Texto, Outro };
// The cases are PostgreSQL's fixed OIDs of built-in types, such as 1700 for numeric, 1114 for
// timestamp and 1043 for varchar. Types not listed, boolean among them, fall to Outro.
TipoColuna tipoColuna(unsigned int oid)
{
    switch (oid) {
    case 20:
    case 21:
    case 23:
    case 700:
    case 701:
    case 1700:
        return TipoColuna::Numero;
    case 1082:
    case 1114:
    case 1184:
        return TipoColuna::DataHora;
    case 18:
    case 19:
    case 25:
    case 1042:
    case 1043:
        return TipoColuna::Texto;
    default:
        return TipoColuna::Outro;
    }
}

// TO_CHAR of a number with "," as decimal and "." as group separator where the format asks for
// them with D and G (the server's own would follow its locale).
QString numero(db::Database &db, const QString &coluna, const QString &formato)
{
    // Format 999G990D00 is rewritten to 999,990.00, so 1234.5 comes from the server as 1,234.50
    // and the swap below makes it 1.234,50. Text between double quotes in the format is skipped,
    // so a D or G inside it stays as it is.
    QString f = formato;
    bool trocar = false;
    bool aspas = false;
    for (qsizetype i = 0; i < f.size(); ++i) {
        const QChar c = f.at(i);
        if (c == u'"')
            aspas = !aspas;
        else if (aspas)
            continue;
        else if ((c == u'S' || c == u's') && i + 1 < f.size() && f.at(i + 1).toUpper() == u'G')
            ++i; // SG is the sign
        else if (c.toUpper() == u'D')
            f[i] = u'.', trocar = true;
        else if (c.toUpper() == u'G')
            f[i] = u',', trocar = true;
    }
    const QString t = QStringLiteral("TO_CHAR(%1, %2)").arg(coluna, escapado(db, f, false));
    // TRANSLATE exchanges both characters in one pass; two REPLACE calls in a row would turn them
    // all into the same one. A format without D or G is not swapped.
    return trocar ? QStringLiteral("TRANSLATE(%1, '.,', ',.')").arg(t) : t;
}

// Cuts a column name at its first underscore, so X2 and X2_1 both belong to group X2.
QString grupo(const QString &nome)
{
    const qsizetype i = nome.indexOf(u'_');
    return i < 0 ? nome : nome.left(i);
}

} // namespace

// An unknown ID gives a result whose existe was never set to true here; the callers have to test
// it before using the other fields.
LayoutProducao lerLayoutProducao(db::Database &db, double idLayout)
{
    db::Query q(db, kLayout);
    q.setParam(QStringLiteral("ID_LAYOUT"), idLayout);
    q.open();
    LayoutProducao l;
    if (q.isEmpty())
        return l;
    l.existe = true;
    l.id = q.field(QStringLiteral("ID_LAYOUT_EXP")).asInteger();
    l.descricao = q.field(QStringLiteral("DESCRICAO")).asString();
    // A null ATIVO counts as active; only an explicit 0 switches the layout off.
    l.ativo = q.field(QStringLiteral("ATIVO")).isNull() ||
              q.field(QStringLiteral("ATIVO")).asInteger() != 0;
    l.novo = q.field(QStringLiteral("NOVO_LAYOUT")).asInteger() == 1;
    l.sql = q.field(QStringLiteral("SQL")).asString();
    return l;
}

// Walks through the parameter names found in the SQL and adds one typed entry for each name it
// knows. A name outside the chain is left out of the list without an error. The type goes along
// even when the value is null, so that the parameter can still be bound with the right type.
TParametrosEtiquetaList parametrosProducao(db::Database &db, const TEtiqueta &etq,
                                           const QString &sql)
{
    TParametrosEtiquetaList lista;
    for (const QString &nome : db::scanParameters(sql).names) {
        // A name that occurs more than once in the SQL gets a single entry.
        if (lista.GetParam(nome))
            continue;
        const auto add = [&](const QVariant &v, Type t) { lista.Add(nome, v, t); };
        if (nome == u"ID_LOTE_ENTRADA")
            add(etq.idLoteEntrada, Type::Float);
        else if (nome == u"NUMERO_CAIXA")
            add(etq.numeroCaixa, Type::Text);
        else if (nome == u"ID_IDIOMA")
            add(etq.idIdioma, Type::Float);
        else if (nome == u"MAQUINA") {
            // The station recorded in the label comes first; the name of this machine is only the
            // fallback.
            const QString estacao =
                etq.nomeTerminal.isEmpty() ? shared::ObtemNomeTerminal() : etq.nomeTerminal;
            db::Query q(db, kMaquina);
            q.setParam(QStringLiteral("ESTACAO"), estacao.toUpper());
            q.open();
            add(q.isEmpty() ? QVariant() : QVariant(q.field(0).asString()), Type::Text);
        } else if (nome == u"DATA_IMPRESSA")
            add(data(etq.dataImpressa), Type::DateTime);
        else if (nome == u"DATA_PRODUCAO" || nome == u"DATA")
            add(data(etq.dataProducao), Type::DateTime);
        else if (nome == u"PESO" || nome == u"PESO_LIQUIDO")
            add(etq.pesoLiquido, Type::Float);
        else if (nome == u"NUMERO_LOTE")
            add(etq.numeroLote, Type::Float);
        else if (nome == u"DATA_VALIDADE")
            add(data(etq.dataValidade), Type::DateTime);
        else if (nome == u"QUANTIDADE")
            add(etq.qtdPC, Type::Float);
        else if (nome == u"CODIGO_PRODUTO")
            add(etq.codigoProduto, Type::Text);
        else if (nome == u"TARA_CAIXA")
            add(etq.taraCaixa, Type::Float);
        else if (nome == u"TARA_EMBALAGEM")
            add(etq.taraEmbalagem, Type::Float);
        else if (nome == u"PESO_BRUTO")
            add(etq.pesoBruto, Type::Float);
        else if (nome == u"SEQUENCIAL_PRODUTO")
            add(etq.sequencialProduto, Type::Float);
        else if (nome == u"CODIGO_EMPRESA" || nome == u"EMPRESA") {
            // The company of the production line takes precedence over the one in the label.
            const QVariant linha = empresaDaLinha(db, etq.idLinhaProducao);
            add(linha.isNull() ? etq.codigoEmpresa : linha, Type::Float);
        } else if (nome == u"CLIENTE")
            add(etq.codigoCliente, Type::Float);
        else if (nome == u"CODIGO_FABRICA")
            add(etq.codigoFabricaCodBar, Type::Text);
        else if (nome == u"PRODUTO_SIMILAR")
            add(etq.codigoProdutoSimilar, Type::Text);
        else if (nome == u"SEQUENCIAL_PRODUTO_SIMILAR")
            add(etq.sequencialProdutoSimilar, Type::Float);
        else if (nome == u"ID_CARCACA_PESAGEM")
            add(etq.idCarcacaPesagem, Type::Float);
        else if (nome == u"CRACHA")
            add(etq.cracha, Type::Text);
        else if (nome == u"DATA_ABATE")
            add(etq.dataAbate, Type::DateTime);
        else if (nome == u"EMPRESA_CONECTADA")
            add(shared::EmpresaAtual(db), Type::Float);
        else if (nome == u"ID_PALLET")
            add(etq.idPallet, Type::Float);
        else if (nome == u"ID_GANCHEIRA")
            add(etq.idGancheira, Type::Float);
        else if (nome == u"BANDA")
            add(etq.banda, Type::Integer);
        else if (nome == u"RASTREABILIDADE")
            add(etq.rastreabilidade, Type::Text);
        else if (nome == u"ID_TABELA_PCP")
            add(etq.idTabelaPcp, Type::Float);
        else if (nome == u"ID_ITEM_TABELA_PCP")
            add(etq.idItemTabelaPcp, Type::Float);
    }
    return lista;
}

// Appends one field to the outer SELECT. Types V and U name a column of the layout's SQL, other
// types are literal text. A numeric V field "peso" of record 2, fixed, size 8, format 990D00,
// becomes RPAD(TRIM(TRANSLATE(TO_CHAR("peso", '990.00'), '.,', ',.')), 8) X2. The alias carries
// the record number, by which the result is later split into lines.
void montarColunaLayout(db::Database &db, QString &colunas, const CampoProducao &campo,
                        unsigned int typeOid, bool &unicode)
{
    const bool coluna = campo.tipo == u"V" || campo.tipo == u"U";
    const TipoColuna tipo = coluna ? tipoColuna(typeOid) : TipoColuna::Texto;
    // Leaving before the flag is set means that a skipped U field does not switch the whole label
    // to Unicode.
    if (tipo == TipoColuna::Outro)
        return;
    QString sufixo;
    if (campo.tipo == u"U") {
        sufixo = QStringLiteral("UNICODE");
        unicode = true;
    }
    // A column is quoted as an identifier, which makes it case-sensitive, so conteudo must already
    // have the spelling the statement uses.
    const QString c = escapado(db, campo.conteudo, coluna);
    QString valor; // the value's text before trimming and padding
    bool aparar = campo.eliminaEspaco;
    if (coluna && tipo == TipoColuna::Numero) {
        valor = numero(db, c, campo.formato);
        aparar = aparar || campo.fixo; // a padded number starts at the field's left
    } else if (coluna && tipo == TipoColuna::DataHora) {
        valor = QStringLiteral("TO_CHAR(%1, %2)").arg(c, escapado(db, campo.formato, false));
    } else {
        valor = coluna ? QStringLiteral("CAST(%1 AS TEXT)").arg(c) : c;
    }
    QString item = aparar ? QStringLiteral("TRIM(%1)").arg(valor) : valor;
    // RPAD also cuts: a text of 10 characters in a field of size 8 loses its last 2. Eliminating
    // blanks wins over the fixed width, as padding would bring them back.
    if (campo.fixo && !campo.eliminaEspaco)
        item = QStringLiteral("RPAD(%1, %2)").arg(item).arg(campo.tamanho);
    item += QStringLiteral(" X") + QString::number(campo.ordemRegistro) + sufixo;
    colunas += colunas.isEmpty() ? QStringLiteral("SELECT ") + item : QStringLiteral(",\r") + item;
}

// Runs the layout's SQL twice: first for its column names and types alone, then inside the SELECT
// assembled from the fields. The layout must exist and the parameters must come from the same SQL.
// Database errors are passed on to the caller.
SaidaExportacao montarEtiquetaExportacao(db::Database &db, const LayoutProducao &layout,
                                         const TParametrosEtiquetaList &parametros)
{
    // Both queries contain the layout's SQL and so need the same parameters bound.
    const auto parametrizar = [&](db::Query &q) {
        for (int i = 0; i < parametros.Count(); ++i)
            q.setParam(parametros.Get(i)->nome, valorDoParametro(*parametros.Get(i)));
    };
    // the statement's columns, for their names and types
    db::Query dados(db, QStringList{QStringLiteral("SELECT * FROM ("), layout.sql,
                                    QStringLiteral(") LAYOUT LIMIT 0")});
    // LIMIT 0 returns no rows, yet the result still describes its columns, which is all that is
    // needed here.
    parametrizar(dados);
    dados.open();

    db::Query campos(db, kCampos);
    campos.setParam(QStringLiteral("ID_LAYOUT_EXP"), layout.id);
    campos.open();
    SaidaExportacao saida;
    QString colunas;
    for (; !campos.eof(); campos.next()) {
        CampoProducao campo;
        campo.ordemRegistro = int(campos.field(QStringLiteral("ORDEM_REGISTRO")).asInteger());
        campo.tipo = campos.field(QStringLiteral("TIPO")).asString().trimmed().toUpper();
        campo.formato = campos.field(QStringLiteral("FORMATO")).asString();
        campo.tamanho = int(campos.field(QStringLiteral("TAMANHO")).asInteger());
        campo.conteudo = campos.field(QStringLiteral("CONTEUDO")).asString();
        campo.eliminaEspaco = campos.field(QStringLiteral("ELIMINA_ESPACO_VAZIO")).asInteger() == 1;
        campo.fixo = campos.field(QStringLiteral("FIXO")).asInteger() == 1;
        unsigned int oid = 0;
        if (campo.tipo == u"V" || campo.tipo == u"U") {
            const int indice = dados.fieldIndex(campo.conteudo);
            if (indice < 0)
                dados.field(campo.conteudo);          // raises the unknown column's error
            // The name is quoted later, so PESO in the layout would not match a column that the
            // server calls peso; the server's spelling replaces it.
            campo.conteudo = dados.fieldName(indice); // the statement's own spelling
            oid = dados.fieldType(indice);
        }
        montarColunaLayout(db, colunas, campo, oid, saida.unicode);
    }
    // A layout without usable fields still gets a valid statement, and semLinhas can still tell
    // whether its SQL returns rows.
    if (colunas.isEmpty())
        colunas = QStringLiteral("SELECT NULL LINHA");

    db::Query etiqueta(db, QStringList{colunas, QStringLiteral("   FROM ("), layout.sql,
                                       QStringLiteral(") LAYOUT")});
    parametrizar(etiqueta);
    etiqueta.open();
    // Kept apart from the text, because a row whose fields are all blank still adds an empty line.
    saida.semLinhas = etiqueta.isEmpty();
    for (; !etiqueta.eof(); etiqueta.next()) {
        QString linha;
        for (int i = 0; i < etiqueta.fieldCount(); ++i) {
            const QString nome = etiqueta.fieldName(i);
            const db::Field f = etiqueta.field(i);
            // One Unicode field turns the whole label into a single run of text, without a split
            // into lines. Columns marked UNICODE hold hexadecimal and are decoded, the others are
            // appended as text. The name test ignores case because PostgreSQL folds unquoted
            // aliases to lower case.
            if (saida.unicode) {
                saida.textoUnicode += nome.contains(QStringLiteral("UNICODE"), Qt::CaseInsensitive)
                                          ? shared::HexParaTexto(f.raw())
                                          : f.asString();
                continue;
            }
            // A change of group closes the line: columns X1, X1 and X2 with the values A, B and C
            // give the lines "AB" and "C". Trimming removes blanks at both ends of a line, so
            // padding survives only between fields.
            if (i > 0 && grupo(nome) != grupo(etiqueta.fieldName(i - 1))) {
                saida.linhas << linha.trimmed();
                linha.clear();
            }
            linha += f.asString();
        }
        // The last record of each row has no following column to close it, so it is added here.
        if (!saida.unicode)
            saida.linhas << linha.trimmed();
    }
    return saida;
}

// Returns a name that is free at the time of the call, or an empty string when the attempts run
// out; the file itself is not created. Box number 12/34 gives etiqueta_12_34, since characters
// other than ASCII letters, digits, underscore and hyphen become underscores.
QString arquivoImpressao(const QString &pasta, const QString &numeroCaixa,
                         const std::function<QDateTime()> &agora)
{
    QDir().mkpath(pasta);
    const QString base = QDir(pasta).filePath(
        QStringLiteral("etiqueta_") +
        QString(numeroCaixa).replace(QRegularExpression("[^A-Za-z0-9_-]"), "_"));
    QString nome = base;
    for (int i = 0; QFile::exists(nome); ++i) {
        if (i == kTentativasArquivo)
            return {};
        // The stamp is added to base, not to the previous attempt, so stamps do not pile up. Its
        // finest unit is the second, so agora has to move on between attempts for a different name
        // to come out.
        nome = base + agora().toString(QStringLiteral("ddMMyy_HH_mm_ss"));
    }
    return nome;
}

// The label thread's texts for the operator, in the active language (values as arguments).
QString traduz(const char *texto)
{
    // Translations are looked up by context and source text, so the context here must equal the
    // one in the QT_TRANSLATE_NOOP marks.
    return QCoreApplication::translate("labels::ProductionLabel", texto);
}

// Fifteen digits keep a long ID readable: the default of six would show 1234567 as 1.23457e+06.
QString mensagemLayoutInexistente(double idLayout)
{
    return traduz(QT_TRANSLATE_NOOP("labels::ProductionLabel",
                                    "Verifique a existência do Layout Informado(%1)!"))
        .arg(QString::number(idLayout, 'g', 15));
}

QString mensagemLayoutInativo(double idLayout)
{
    return traduz(QT_TRANSLATE_NOOP("labels::ProductionLabel",
                                    "O Layout Informado(%1) encontra-se inativo! Por favor, "
                                    "verifique!"))
        .arg(QString::number(idLayout, 'g', 15));
}

// Each parameter follows on its own line as name = value, a null value showing as nothing after
// the sign, and the number of parameters closes the text.
QString mensagemSemLinhas(double idLayout, const TParametrosEtiquetaList &parametros)
{
    QString texto =
        traduz(QT_TRANSLATE_NOOP("labels::ProductionLabel", "Etiqueta não impressa, faça a pesagem "
                                                            "novamente.Layout (%1) ! Parametros: "))
            .arg(QString::number(idLayout, 'g', 15));
    for (int i = 0; i < parametros.Count(); ++i)
        texto += u'\r' + parametros.Get(i)->nome + QStringLiteral(" = ") +
                 parametros.Get(i)->valor.toString();
    return texto + u'\r' + QString::number(parametros.Count());
}

// The layout's description and the error are appended, not passed to arg, so a percent sign in
// them stays as it is.
QString mensagemErroLayout(const LayoutProducao &layout, const QString &erro)
{
    return traduz(
               QT_TRANSLATE_NOOP("labels::ProductionLabel",
                                 "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r")) +
           QString::number(layout.id) + QStringLiteral(" - ") + layout.descricao + u'\r' + erro;
}

// Reads the line's factory code and its company's numbering rules, draws the next sequence value
// and lets the server format it. codigoFabrica may be null; otherwise it receives the code, or an
// empty string when there is none.
QString gerarNumeroCaixa(db::Database &db, double idLinhaProducao, QString *codigoFabrica)
{
    QVariant fabrica;
    try { // the factory code is optional: a line without it prints none
        db::Query q(db, kFabricaLinha);
        q.setParam(QStringLiteral("ID_LINHA"), idLinhaProducao);
        q.open();
        if (!q.isEmpty() && !q.field(0).isNull())
            fabrica = q.field(0).asInteger();
    } catch (const db::ConnectionError &) {
        // A lost connection must not pass for a missing factory code, so it is rethrown; this
        // handler has to stay ahead of the general one, which swallows other database errors.
        throw;
    } catch (const db::DatabaseError &) {
    }
    // Written before the checks below, so the caller has the code even when no number can be
    // issued.
    if (codigoFabrica)
        *codigoFabrica = fabrica.isNull() ? QString() : fabrica.toString();

    const QVariant empresa = shared::BuscaValor(
        db, QStringLiteral("KOLVA_PCP.LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
        QStringLiteral("ID_LINHA_PRODUCAO"), {}, idLinhaProducao);
    db::Query parametro(db, kNumeracao);
    parametro.setParam(QStringLiteral("CODIGO_EMPRESA"), db::Value::fromVariant(empresa));
    parametro.open();
    // A company without a numbering row gets an empty format and prints no company.
    const QString formato =
        parametro.isEmpty() ? QString()
                            : parametro.field(QStringLiteral("FORMATO_NUMERO_CAIXA")).asString();
    const bool imprimeEmpresa =
        !parametro.isEmpty() && parametro.field(QStringLiteral("IMPRIME_EMPRESA")).asInteger() == 1;
    // Tested before the sequence is drawn, so a line refused here uses up no box number.
    if (imprimeEmpresa && fabrica.isNull())
        throw std::runtime_error(
            traduz(QT_TRANSLATE_NOOP(
                       "labels::ProductionLabel",
                       "A linha de produção %1 não tem código de fábrica para o número da caixa."))
                .arg(QString::number(idLinhaProducao, 'g', 15))
                .toStdString());

    const double sequencial =
        shared::ProximoSequencial(db, QStringLiteral("KOLVA_PCP.SQ_NUMERO_CAIXA"));
    db::Query numero(db, kFormata);
    numero.setParam(QStringLiteral("SEQUENCIAL"), sequencial);
    numero.setParam(QStringLiteral("FORMATO"), formato);
    numero.setParam(QStringLiteral("IMPRIME_EMPRESA"), imprimeEmpresa ? 1 : 0);
    numero.setParam(QStringLiteral("CODIGO_FABRICA"), db::Value::fromVariant(fabrica));
    numero.open();
    const QString texto = numero.field(0).asString();
    // An empty number is treated as a failure, so the caller never receives a box without one.
    if (texto.isEmpty())
        throw std::runtime_error(traduz(QT_TRANSLATE_NOOP("labels::ProductionLabel",
                                                          "O número da caixa não foi gerado."))
                                     .toStdString());
    return texto;
}

// Sets the box's flag and records the reason and station in one transaction: if the insert fails,
// the exception leaves before the commit and the flag is undone too.
void marcarSegundaVia(db::Database &db, const TEtiqueta &etq)
{
    db::Transaction t(db);
    db::Query marca(db, kMarcaSegundaVia);
    marca.setParam(QStringLiteral("NUMERO_CAIXA"), etq.numeroCaixa);
    marca.execSql();
    db::Query registro(db, kRegistraSegundaVia);
    registro.setParam(QStringLiteral("ID_LOTE_ENTRADA"), db::Value::fromVariant(etq.idLoteEntrada));
    registro.setParam(QStringLiteral("ID_MOTIVO_SEGUNDA_VIA"),
                      db::Value::fromVariant(etq.idMotivoSegundaVia));
    registro.setParam(QStringLiteral("ESTACAO"), etq.nomeTerminal);
    registro.execSql();
    t.commit();
}

// Resets the flag alone; the row that marcarSegundaVia put into the SEGUNDA_VIA table stays.
void desmarcarSegundaVia(db::Database &db, const QString &numeroCaixa)
{
    db::Transaction t(db);
    db::Query q(db, kDesmarcaSegundaVia);
    q.setParam(QStringLiteral("NUMERO_CAIXA"), numeroCaixa);
    q.execSql();
    t.commit();
}

// Hands out consecutive tickets, which fix the order of service at the moment of asking. Each
// ticket must end in either sair, after entrar, or desistir, or the tickets behind it wait
// forever.
quint64 TFixCriticalSection::bilhete()
{
    std::lock_guard lock(m_mutex);
    return m_proximo++;
}

void TFixCriticalSection::entrar(quint64 bilhete)
{
    std::unique_lock lock(m_mutex);
    // The predicate is tested again after each wake-up, so a spurious one, or another ticket's
    // turn, sends the thread back to waiting.
    m_vez.wait(lock, [&] { return m_atendendo == bilhete; });
}

void TFixCriticalSection::sair()
{
    std::lock_guard lock(m_mutex);
    ++m_atendendo;
    // Skips tickets given up while they waited. With 4 leaving and 5 and 6 abandoned, the count
    // goes to 5, then 6, and stops at 7.
    while (m_desistencias.remove(m_atendendo))
        ++m_atendendo;
    // Each waiting thread looks for its own number, so all are woken; waking just one could pick a
    // thread whose turn it is not.
    m_vez.notify_all();
}

// A ticket whose turn has not come is only noted, for sair to skip later. One whose turn is
// already here has to pass it on at once, as no other thread would.
void TFixCriticalSection::desistir(quint64 bilhete)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_atendendo != bilhete) {
            m_desistencias.insert(bilhete);
            return;
        }
    }
    // Called after the inner block has released the mutex, because sair locks it again and a
    // std::mutex cannot be locked twice by one thread.
    sair();
}

// One lock for the whole process, created on first use; C++ guarantees that the initialization
// runs once even when threads arrive together.
TFixCriticalSection &travaEtiquetas()
{
    static TFixCriticalSection trava;
    return trava;
}

// An unknown request yields an empty set and so false, without an entry being created for it.
bool RegistroImpressao::entregue(const QString &requisicao, const QString &peca) const
{
    std::lock_guard lock(m_mutex);
    return m_entregues.value(requisicao).contains(peca);
}

void RegistroImpressao::registrar(const QString &requisicao, const QString &peca)
{
    std::lock_guard lock(m_mutex);
    m_entregues[requisicao].insert(peca);
}

// After this, the request's pieces count as not delivered and would be sent again. Entries stay in
// memory until they are removed here.
void RegistroImpressao::esquecer(const QString &requisicao)
{
    std::lock_guard lock(m_mutex);
    m_entregues.remove(requisicao);
}

RegistroImpressao &registroImpressao()
{
    static RegistroImpressao registro;
    return registro;
}

// Lets a repeated request skip the pieces that already went out. If pieces 1 and 2 were delivered
// and 3 failed, a second run with the same requisicao calls enviar for 3 alone.
void enviarUmaVez(const QString &requisicao, const QString &peca,
                  const std::function<void()> &enviar)
{
    RegistroImpressao &r = registroImpressao();
    if (r.entregue(requisicao, peca))
        return;
    enviar();
    // Recorded only after enviar returns: when it throws, the piece remains open for the next
    // attempt.
    r.registrar(requisicao, peca);
}

} // namespace labels
