#pragma once
// What the operator reads for an error, and what support reads. The database turns a raw
// server message into Portuguese (kolva.pkg_erro__mensagem_erro); where it cannot be asked (the
// link is lost, or the open transaction has failed and takes no statement) the module's own
// texts stand in, chosen by SQLSTATE.

#include <QString>
#include <exception>

namespace db {
class Database;
}

namespace shared {

inline const QString kMsgConexaoPerdida = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "A conexão com o banco de dados foi perdida. Entre no sistema novamente."));
inline const QString kMsgSemConexao = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "Não foi possível conectar ao banco de dados. Verifique a rede e tente "
                "novamente; se o problema continuar, chame o suporte."));
inline const QString kMsgGravacaoIncerta = QStringLiteral(QT_TRANSLATE_NOOP(
    "Messages", "A conexão com o banco de dados caiu durante a gravação: não é possível saber "
                "se ela foi concluída. Entre no sistema novamente e confira antes de repetir."));

// The raw text for support: "[SQLSTATE] message" of a database error, with the server's detail
// on a line of its own; any other error's own text.
QString mensagemTecnica(const std::exception &erro);

// The readable Portuguese text of an error. Asks the database only while the connection is up
// and its transaction (if any) can take a statement; a lost link is never asked about.
QString mensagemLegivel(db::Database &db, const std::exception &erro);

// The module's own text for an error the database cannot be asked about; empty when it has
// none for that SQLSTATE.
QString mensagemLocal(const std::exception &erro);

} // namespace shared
