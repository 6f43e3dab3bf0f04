/*
 * Turns an exception into text for the operator or for technical use. mensagemLegivel prefers the
 * database's own wording and falls back on mensagemLocal, then on the raw message, so a failing
 * translation does not hide the original error. mensagemTecnica works without the database and
 * keeps the SQLSTATE and the detail.
 */
#include "shared/ErrorText.h"

#include "db/DatabaseError.h"
#include "db/Query.h"
#include "shared/Translation.h"

namespace shared {
namespace {

// The readable texts of the SQLSTATEs the station meets most, for when the database cannot be
// asked; the same words as the database's own rules for a bare SQLSTATE.
struct TextoLocal
{
    const char *sqlState;
    const char *texto;
};
// Matched on the whole SQLSTATE, so a code that is not listed here gets no text from this table,
// even if its class is.
constexpr TextoLocal kTextosLocais[] = {
    {"23505", "Registro já cadastrado."},
    {"23503", "Registro relacionado não encontrado ou em uso por outro cadastro."},
    {"23502", "Campo obrigatório não informado."},
    {"23514", "Valor não permitido."},
    {"40P01", "Conflito de acesso simultâneo ao mesmo registro. Repita a operação."},
    {"40001", "O registro foi alterado por outro usuário. Repita a operação."},
    {"55P03", "Registro em uso por outro usuário. Tente novamente em instantes."},
    {"57014", "Operação cancelada antes de terminar."},
    {"25P02",
     "A transação foi interrompida por um erro anterior. Desfaça a operação e tente novamente."},
};

// Returns nullptr for an exception of another kind. The pointer refers to the caller's exception
// and is valid only as long as that is.
const db::DatabaseError *comoErroDoBanco(const std::exception &erro)
{
    return dynamic_cast<const db::DatabaseError *>(&erro);
}

// "SQLSTATE: message", the form the database's routine reads a code from.
QString textoParaTraducao(const std::exception &erro)
{
    if (const auto *e = comoErroDoBanco(erro))
        return e->sqlState().isEmpty() ? e->message()
                                       : e->sqlState() + QStringLiteral(": ") + e->message();
    return QString::fromUtf8(erro.what());
}

QString textoBruto(const std::exception &erro)
{
    if (const auto *e = comoErroDoBanco(erro))
        return e->message();
    return QString::fromUtf8(erro.what());
}

} // namespace

// A database error gives "[23505] message", with the detail on a line of its own when there is
// one; without an SQLSTATE the brackets are left out.
QString mensagemTecnica(const std::exception &erro)
{
    const auto *e = comoErroDoBanco(erro);
    if (!e)
        return QString::fromUtf8(erro.what());
    QString texto = e->sqlState().isEmpty()
                        ? e->message()
                        : u'[' + e->sqlState() + QStringLiteral("] ") + e->message();
    if (!e->detail().isEmpty())
        texto += u'\n' + e->detail();
    return texto;
}

// Goes from the particular case to the general one and needs no database. An empty result means
// that there is no text of its own, and the caller must choose another.
QString mensagemLocal(const std::exception &erro)
{
    // Tested first, so an uncertain commit is not reported as a mere lost connection: the operator
    // must learn that the data may or may not have been stored.
    if (dynamic_cast<const db::CommitOutcomeUnknown *>(&erro))
        return translatedMessage(kMsgGravacaoIncerta);
    // 08001 means that the connection could not be established; any other code here is reported as
    // a connection that was lost.
    if (const auto *conexao = dynamic_cast<const db::ConnectionError *>(&erro))
        return translatedMessage(
            conexao->sqlState() == QLatin1String("08001") ? kMsgSemConexao : kMsgConexaoPerdida);
    if (const auto *e = comoErroDoBanco(erro))
        for (const TextoLocal &t : kTextosLocais)
            if (e->sqlState() == QLatin1String(t.sqlState))
                return QString::fromUtf8(t.texto);
    return {};
}

QString mensagemLegivel(db::Database &db, const std::exception &erro)
{
    // Worked out before asking the database, because both fallbacks below need it.
    const QString local = mensagemLocal(erro);
    const bool semConexao = dynamic_cast<const db::ConnectionError *>(&erro) != nullptr;
    // Cases in which asking is pointless: there is no usable connection, or the transaction has
    // failed, and PostgreSQL then rejects further statements until a rollback.
    if (semConexao || !db.isConnected() || db.transactionFailed())
        return local.isEmpty() ? textoBruto(erro) : local;
    try {
        db::Query q(db, QStringLiteral("select kolva.pkg_erro__mensagem_erro(:1) mensagem"));
        q.setParam(QStringLiteral("1"), textoParaTraducao(erro));
        q.open();
        const QString texto = q.field(QStringLiteral("mensagem")).asString();
        // An empty answer is not shown; it falls through to the local text.
        if (!texto.isEmpty())
            return texto;
    } catch (const db::ConnectionError &) {
        return translatedMessage(
            kMsgConexaoPerdida); // lost while asking: that is what the operator must know
    } catch (const db::DatabaseError &) {
        // the routine failed: the module's own text, or the raw one, rather than nothing
    }
    // Reached when the routine failed or had no text.
    return local.isEmpty() ? textoBruto(erro) : local;
}

} // namespace shared
