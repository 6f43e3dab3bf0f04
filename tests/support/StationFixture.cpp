/*
 * Opens the board and the weighing station on an operator's session and drives them from the test.
 * SetUp prepares the plan table, the station's row and the login; linhaEOperador and novaOrdem add
 * data, abre builds the screens, and tecla needs the station abre leaves open. Exceptions given to
 * the shared handler gather in erros, which TearDown expects to be empty, so a test that provokes
 * one has to clear the list.
 */
#include "support/StationFixture.h"

#include "forms/FormParts.h"
#include "forms/TF_Mensagem.h"
#include "shared/Guard.h"
#include "support/ModalHelpers.h"

#include <QApplication>
#include <QTest>

using namespace boardtest;
using namespace weighing;

void StationScreen::SetUp()
{
    // The same name as the station row below apart from its case; change the two together.
    qputenv("ClientName", "Estacao-Teste1");
    PlantTest::SetUp();
    shared::setExceptionHandler([this](const std::exception &e) { erros.append(e.what()); });
    tabela = erp->planTable(linha);
    // The station's own row: a keyboard label reader, no scale yet.
    estacaoBalanca = erp->station(empresa, QStringLiteral("ESTACAO-TESTE1"));
    criaPapeisDeLiberacao();
    // operador gets its name from the call above, so these steps keep their order.
    acessoDoLogin(operador);
    login = connectAs(operador, senhaOperador);
    // The company the host sets on its session.
    login->executeScript(QStringLiteral("CALL kolva.pkg_kolva__set_empresa(1)"));
}

void StationScreen::TearDown()
{
    // The station was built on the board and the board on the login, so they go in reverse. The
    // handler holds this fixture and is removed only afterwards, so errors raised while the
    // screens close still count.
    estacao.reset();
    board.reset();
    login.reset();
    shared::setExceptionHandler({});
    qunsetenv("ClientName");
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    PlantTest::TearDown();
}

void StationScreen::linhaEOperador(const QString &formaPadrao, bool direitosManuais)
{
    exec(QString("UPDATE kolva_pcp.linha_producao SET forma_entrada_padrao = %1"
                 " WHERE id_linha_producao = %2")
             .arg(formaPadrao.isEmpty() ? "NULL" : "'" + formaPadrao + "'")
             .arg(linha));
    // Markers go by number, not position: %1 is the flag for both rights, %2 the username.
    exec(QString("INSERT INTO kolva_rh.funcionario (id_funcionario, nome, username,"
                 " permite_pesagem_desossa_manual, pesagem_desossa_manual)"
                 " VALUES (1, 'Operador', '%2', %1, %1)")
             .arg(direitosManuais ? 1 : 0)
             .arg(operador));
}

TF_PesagemDesossaDetalhe &StationScreen::abre(qint64 ordem)
{
    // An earlier station refers to the board replaced on the next line, so it has to go first.
    estacao.reset();
    board = std::make_unique<TF_PesagemDesossa>(*login);
    board->show();
    QApplication::processEvents();
    db::Query &lista = board->Q_PesagemDesossa;
    for (int r = 0; r < lista.rowCount(); ++r)
        if (lista.fieldAt(r, lista.fieldIndex("ID_ORDEM_PRODUCAO")).asInteger() == ordem)
            lista.setRow(r);
    // With no matching row the cursor stays where it was and this reports it; the failure is not
    // fatal, so the station still opens.
    EXPECT_EQ(lista.field("ID_ORDEM_PRODUCAO").asInteger(), ordem);
    estacao = std::make_unique<TF_PesagemDesossaDetalhe>(*board);
    estacao->show();
    estacao->activateWindow();
    QApplication::setActiveWindow(estacao.get());
    QApplication::processEvents();
    return *estacao;
}

qint64 StationScreen::novaOrdem(const erp::OrderSpec &spec)
{
    return erp->order(empresa, tabela, produto, spec);
}

void StationScreen::tecla(int key, Qt::KeyboardModifiers mods)
{
    QWidget *alvo = estacao->focusWidget() ? estacao->focusWidget() : estacao.get();
    QTest::keyClick(alvo, Qt::Key(key), mods);
}

void StationScreen::respondeMensagemGrande(QString *texto)
{
    // The callback writes through texto when the box appears, so the string must live until then.
    quandoModal([texto](QWidget *w) {
        auto *m = qobject_cast<forms::TF_Mensagem *>(w);
        ASSERT_NE(m, nullptr) << w->objectName().toStdString();
        *texto = m->Panel1->caption();
        m->SpeedButton1->click();
    });
}
