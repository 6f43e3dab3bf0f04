#pragma once
// The station's scales: one port component per port the station's scales use, in the order of
// the selector's INDICE.

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QString>

namespace db {
class Database;
}

namespace devices {

inline const char *const kMensagemSemBalancas = QT_TRANSLATE_NOOP(
    "devices::Rotinas", "ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.");

// Creates, owned by dono, a ComPort named "ComPortBalanca" for each serial port and a
// ClientSocket named "ssClientBalanca" for each TCP scale, at the position of its INDICE (a
// port whose item is neither serial nor TCP holds nullptr there). Without any scale the
// operator is warned and the list is empty.
QList<QObject *> criarListaDeBalancas(db::Database &db, int codigoEmpresa,
                                      const QString &nomeEstacao, QObject *dono);

// The component at INDICE, or nullptr.
inline QObject *balancaDaLista(const QList<QObject *> &lista, int indice)
{
    return lista.value(indice, nullptr);
}

} // namespace devices
