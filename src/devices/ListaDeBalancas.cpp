/*
 * Turns the station's scale rows into port components: one query lists the items,
 * buscarParametrizacaoPeriferico loads each item's parameters, and balancaComunicacao picks the
 * class. The components are only created and named here, neither configured nor opened.
 */
#include "devices/ListaDeBalancas.h"

#include "devices/ClientSocket.h"
#include "devices/ComPort.h"
#include "devices/DeviceMessages.h"
#include "devices/DeviceStatements.h"
#include "devices/Rotinas.h"

#include "db/Query.h"

#include <QCoreApplication>

namespace devices {

QList<QObject *> criarListaDeBalancas(db::Database &db, int codigoEmpresa,
                                      const QString &nomeEstacao, QObject *dono)
{
    db::Query q(db, sql::portasBalancas());
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.setParam(QStringLiteral("NOME_ESTACAO"), nomeEstacao);
    q.open();
    QList<QObject *> lista;
    if (q.eof()) {
        warn(QCoreApplication::translate("devices::Rotinas", kTituloAviso),
             QCoreApplication::translate("devices::Rotinas", kMensagemSemBalancas));
        return lista;
    }
    for (; !q.eof(); q.next()) {
        const int item = int(q.field(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).asInteger());
        const TParametrizacaoPeriferico p =
            buscarParametrizacaoPeriferico(db, codigoEmpresa, nomeEstacao, item);
        QObject *componente = nullptr;
        // The match is exact, so a lowercase "s" gives no component.
        if (p.balancaComunicacao == u"S") {
            componente = new ComPort(dono);
            componente->setObjectName(QStringLiteral("ComPortBalanca"));
        } else if (p.balancaComunicacao == u"I") {
            componente = new ClientSocket(dono);
            componente->setObjectName(QStringLiteral("ssClientBalanca"));
        }
        // Appended even when nullptr, so that later components keep their index: items "S", "X",
        // "I" give ComPort, nullptr, ClientSocket, with the last still at 2.
        lista.append(componente);
    }
    return lista;
}

} // namespace devices
