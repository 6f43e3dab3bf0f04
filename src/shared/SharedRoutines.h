#pragma once
// Small database questions and text helpers that every screen uses. Each routine runs one
// statement on the given connection, in the caller's transaction context, and keeps no state.

#include "db/Database.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {
class DataSet;
class Query;
} // namespace db

namespace shared {

QDateTime DataHoraServidor(db::Database &db);
QString UsuarioAtual(db::Database &db);
QVariant EmpresaAtual(db::Database &db);
// "<Todas>" for a code of 0 or less; the empty text for an unknown company.
QString NomeEmpresa(db::Database &db, double codigo);
// The company logo image bytes, or nothing (never fails).
QByteArray LogotipoEmpresa(db::Database &db);
// One column of the configuration row, or null without a row.
QVariant LeConfig(db::Database &db, const QString &coluna);
// The first column of the first row whose key equals valorChave (bound as text), or null.
QVariant BuscaValor(db::Database &db, const QString &tabela, const QString &campos,
                    const QString &campoChave, const QString &condicao, const QVariant &valorChave);
// The next value of a sequence. A sequence that is not there raises "Sequence <nome> não
// existe!"; every other error (a lost connection, a missing privilege) reaches the caller as it
// is.
double ProximoSequencial(db::Database &db, const QString &nome);
// The SQLSTATEs of a sequence name that names no sequence.
bool sequenciaInexistente(const QString &sqlState);

void InsereClausulaIn(db::Database &db, int chave, const QVariant &valor);
void ApagaClausulaIn(db::Database &db, int chave);
// Stamps the last-use date of a label or export layout.
void MarcaUsoLayout(db::Database &db, double idLayout);

// The station name: the remote client's name when it is a usable one, else the computer's.
QString ObtemNomeTerminal();
QString nomeTerminal(const QString &clientName, const QString &computerName);

QString SubstituiTexto(const QString &texto, const QString &de, const QString &para);
void SubstituiNoSQL(db::Query &query, const QString &de, const QString &para);
bool RegistroAlterado(const db::DataSet *dataSet);
QString HexParaTexto(const QByteArray &hex);

// Reads the host's "*BDE*" session rows in order as "NAME=VALUE" lines and deletes them.
QStringList LeParametrosBDE(db::Database &db);

// The warning shown when the server's clock and the station's disagree.
inline const char *const kMensagemRelogio =
    QT_TRANSLATE_NOOP("Messages", "Data/hora do servidor é muito diferente do computador local.");
// True when the two clocks are at most 0.125 day (three hours) apart, either way.
bool relogiosConferem(const QDateTime &servidor, const QDateTime &local);

} // namespace shared
