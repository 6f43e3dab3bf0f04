#pragma once
// The plant fixture: a company with a deboning line the current role may work on, a product, the
// configuration row and the current company; helpers for what the board and station tests add on
// top: history letters, station links, weighings at a production place, and the order list.

#include "db/Query.h"
#include "support/DatabaseFixture.h"
#include "support/ErpFixtures.h"

#include <QDate>
#include <memory>
#include <optional>

class PlantTest : public DatabaseTest
{
protected:
    void SetUp() override;

    // Logins of this test's own (roles belong to the whole server), made members of the plant's
    // roles as an administrator does: a supervisor, who may release, and an operator.
    void criaPapeisDeLiberacao();
    QString supervisor, operador;
    // The plant's company and line for a login of the test's own, as for the test's own user.
    void acessoDoLogin(const QString &login);
    const QString senhaSupervisor = QStringLiteral("Senha-Sup-1");
    const QString senhaOperador = QStringLiteral("senha-op");

    // The order list's parameters, as the board's search sets them.
    struct BoardFilter
    {
        qint64 linha = 0;
        QDate data = QDate::currentDate();
        int local = 0;
        QString terminal = QStringLiteral("ESTACAO-1");
        int controlaTerminal = 0;
        qint64 processo = 0;
        int filtraSituacao = 0;
        QString programada = QStringLiteral("X");
        QString ativa = QStringLiteral("X");
        QString desativada = QStringLiteral("X");
    };
    // Runs the board's order list; the query stands on its first row.
    db::Query lista(const BoardFilter &filtro);
    // The orders the list shows, in list order.
    QList<qint64> ordens(const BoardFilter &filtro);
    // One field of one order of the list; nullopt when the order is not listed.
    std::optional<QString> campo(const BoardFilter &filtro, qint64 ordem, const QString &nome);

    static erp::OrderSpec pedido(const QString &unidade,
                                 const QString &situacao = QStringLiteral("P"),
                                 const QString &quantidade = QStringLiteral("10"))
    {
        erp::OrderSpec spec;
        spec.unit = unidade;
        spec.situacao = situacao;
        spec.quantity = quantidade;
        return spec;
    }
    // A later activation history row of a plan table with this letter.
    void historico(qint64 tabela, const QString &letra);
    // Lets the station (a scale parameter row) enter the order.
    void ligaTerminal(qint64 ordem, qint64 estacao);
    // A weighing recorded at a production place.
    qint64 pesagemNoLocal(qint64 ordem, const QString &pesoKg, qint64 local);
    // A production place of the company, optionally the current role's.
    qint64 localProducao(qint64 id, bool doUsuario);

    std::unique_ptr<erp::Fixtures> erp;
    erp::Company empresa;
    erp::Product produto;
    qint64 linha = 0;
};
