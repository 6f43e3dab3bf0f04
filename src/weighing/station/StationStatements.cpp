/*
 * Runs the station's small SQL reads and its one insert through db::Query, on the connection the
 * caller passes in. A function builds its query, binds the values by name, opens it and reads the
 * first row, so nothing is kept between calls. Zero stands for "no value" in the callers' data and
 * is turned into a database null before the log insert. Database errors pass to the caller, except
 * that a parameter column missing from the table counts as 0.
 */
#include "weighing/station/StationStatements.h"

#include "db/DatabaseError.h"
#include "db/Query.h"

#include <QRegularExpression>

namespace weighing::station {

namespace {

// An aggregate without GROUP BY returns exactly one row even when nothing matches, so
// numeroCarcaca can read the field without testing eof(). A greatest number of 41 gives 42; an
// order without weighings gives 0 + 1 = 1.
const char *const kNumeroPesagem =
    "SELECT coalesce(max(numero), 0) + 1 AS numero FROM kolva_pec.pesagem_desossa"
    " WHERE id_ordem_producao = :ID_ORDEM_PRODUCAO";

// RETURNING makes the insert produce a row, which is why gravaLog calls open() and reads field 0
// to get the new id.
const char *const kGravaLog =
    "INSERT INTO kolva_pec.pesagem_desossa_log (id_pesagem_desossa_log, id_pesagem_desossa,"
    " data, username, descricao, liberacao, id_ordem_producao, usuario_liberacao,"
    " nome_terminal, peso, peso_minimo, peso_maximo)"
    " VALUES (nextval('kolva_pec.sq_pesagem_desossa_log'), :ID_PESAGEM_DESOSSA, :DATA,"
    " :USERNAME, :DESCRICAO, 1, :ID_ORDEM_PRODUCAO, :USUARIO_LIBERACAO, :NOME_TERMINAL,"
    " :PESO, :PESO_MINIMO, :PESO_MAXIMO) RETURNING id_pesagem_desossa_log";

// Keeps a missing weight or limit apart from a real one: 0 becomes a typed numeric null, while
// 12500 is bound as 12500 grams.
db::Value pesoOuNulo(qint64 gramas)
{
    return gramas != 0 ? db::Value::grams(gramas) : db::Value::null(db::Value::Type::Numeric);
}

const char *const kHabilitadoUE =
    "SELECT habilitado_ue FROM kolva_pec.parametros WHERE codigo_empresa = :CODIGO_EMPRESA";

} // namespace

qint64 numeroCarcaca(db::Database &db, qint64 idOrdemProducao)
{
    db::Query q(db, kNumeroPesagem);
    q.setParam("ID_ORDEM_PRODUCAO", idOrdemProducao);
    q.open();
    return q.field("NUMERO").asInteger();
}

qint64 gravaLog(db::Database &db, const ApprovalLogEntry &log)
{
    db::Query q(db, kGravaLog);
    q.setParam("ID_PESAGEM_DESOSSA", log.idPesagemDesossa != 0
                                         ? db::Value(log.idPesagemDesossa)
                                         : db::Value::null(db::Value::Type::Integer));
    q.setParam("DATA", log.data);
    q.setParam("USERNAME", log.usuario);
    // Cut here so that a longer warning still gets logged: of 300 characters the first 250 are
    // kept.
    q.setParam("DESCRICAO", log.mensagem.left(250));
    q.setParam("ID_ORDEM_PRODUCAO", log.idOrdemProducao);
    q.setParam("USUARIO_LIBERACAO", log.liberadoPor); // empty: null, nobody released
    q.setParam("NOME_TERMINAL", log.terminal);
    q.setParam("PESO", pesoOuNulo(log.peso));
    q.setParam("PESO_MINIMO", pesoOuNulo(log.pesoMinimo));
    q.setParam("PESO_MAXIMO", pesoOuNulo(log.pesoMaximo));
    q.open();
    return q.field(0).asInteger();
}

double lerParametroPcp(db::Database &db, qint64 codigoEmpresa, const QString &coluna)
{
    // The column name becomes part of the statement: only a plain identifier is accepted.
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identificador.match(coluna).hasMatch())
        return 0; // no such column

    try {
        db::Query q(db, QStringLiteral("SELECT %1 AS valor FROM kolva_pcp.parametros"
                                       " WHERE codigo_empresa = :CODIGO_EMPRESA")
                            .arg(coluna));
        q.setParam("CODIGO_EMPRESA", codigoEmpresa);
        q.open();
        // eof() is tested first, so the field is read only when the company has a row.
        if (q.eof() || q.field("VALOR").isNull())
            return 0;
        return q.field("VALOR").asFloat();
    } catch (const db::DatabaseError &e) {
        // Only a column the ERP's table does not have means the default; any other error (a lost
        // connection above all) stops the caller, rather than switching its check off.
        if (e.sqlState() != QLatin1String("42703"))
            throw;
        return 0;
    }
}

bool habilitadoUE(db::Database &db, qint64 codigoEmpresa)
{
    db::Query q(db, kHabilitadoUE);
    q.setParam("CODIGO_EMPRESA", codigoEmpresa);
    q.open();
    // The tests run left to right, so a missing row or a null ends in false before the number is
    // read. Numbers other than 1 also mean no.
    return !q.eof() && !q.field("HABILITADO_UE").isNull() &&
           q.field("HABILITADO_UE").asInteger() == 1;
}

} // namespace weighing::station
