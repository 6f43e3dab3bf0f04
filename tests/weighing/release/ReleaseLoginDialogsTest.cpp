// The two release logins against the test server, which checks passwords: only a user who
// holds the release right and types the right password releases an action.
#include "entry/ModuleObjects.h"
#include "forms/TF_MensagensPesagemDesossa.h"
#include "shared/DataModuleLibrary.h"
#include "support/ModalHelpers.h"
#include "support/PlantFixture.h"
#include "weighing/release/TF_LoginLiberacaoPesagemDesossa.h"
#include "weighing/release/TF_VerificaSenha.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using namespace boardtest;
using namespace weighing;

// Drives the release dialogs through their own widgets while they run modally. Each test first
// hands quandoModal a callback and then blocks, in exec() or in a caller that opens the dialog
// itself; the callback fills in the fields and presses the key that ends the wait.
// TF_LoginLiberacaoPesagemDesossa closes after a single attempt and leaves its outcome in fields
// that are read after exec(), while TF_VerificaSenha stays open after a refusal, so several
// attempts fit in one run. Two tests enter through callers instead, to check who tells the user
// about a refusal and whose name is passed on.
class ReleaseDialogs : public PlantTest
{
protected:
    void SetUp() override
    {
        PlantTest::SetUp();
        criaPapeisDeLiberacao();
    }
    // The expected UserCode of a released login is the role's oid in pg_roles. The name goes into
    // the SQL as it is, so it must not contain a quote.
    qint64 oid(const QString &papel)
    {
        return scalar(QString("SELECT oid FROM pg_roles WHERE rolname = '%1'").arg(papel))
            .toLongLong();
    }
};

TEST_F(ReleaseDialogs, LoginParaLiberacaoReleasesOnlyForASupervisorsRightPassword)
{
    struct Caso
    {
        QString usuario, senha;
        bool libera;
        QString recusa; // told by the caller; the dialog itself closes without a word
    };
    const Caso casos[] = {
        {supervisor, senhaSupervisor, true, {}},
        {supervisor, senhaSupervisor.toLower(), false, // passwords keep their case
         "Senha incorreta ou usuário sem permissão."},
        {supervisor, "errada", false, "Senha incorreta ou usuário sem permissão."},
        {operador, senhaOperador, false, "Usuário sem permissão para liberação!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE((c.usuario + "/" + c.senha).toStdString());
        TF_LoginLiberacaoPesagemDesossa login(db());
        QString usuarioMostrado, senhaMostrada;
        // Registered before exec(), which does not return until the dialog closes. The prefilled
        // texts are copied before they are overwritten, so they can be checked afterwards.
        quandoModal([&](QWidget *w) {
            ASSERT_EQ(w, &login);
            usuarioMostrado = login.Edit1->text();
            senhaMostrada = login.Edit2->text();
            login.Edit1->setText(c.usuario);
            login.Edit2->setText(c.senha);
            QTest::keyClick(login.Edit2, Qt::Key_Return); // Enter logs in
        });
        MessageAnswerer mensagens; // none may show up
        login.exec();
        EXPECT_TRUE(mensagens.textos.isEmpty()) << mensagens.textos.join(" / ").toStdString();
        // The user box starts with the login of the test's own connection, and the password box
        // starts empty.
        EXPECT_EQ(usuarioMostrado, scalar("select current_user").toString());
        EXPECT_TRUE(senhaMostrada.isEmpty());
        EXPECT_EQ(login.windowTitle(), QString::fromUtf8("Login para Liberação"));
        // Conected means released, not merely let in by the server: the operator's password is
        // correct, yet the flag must stay false.
        EXPECT_EQ(login.Conected, c.libera);
        EXPECT_EQ(login.Recusa, c.recusa);
        EXPECT_TRUE(login.Edit2->text().isEmpty()); // the password is not kept
        if (c.libera) {
            EXPECT_EQ(login.Username, supervisor);
            EXPECT_EQ(login.UserCode, oid(supervisor));
            EXPECT_TRUE(login.Database_Login.isOpen()); // until the dialog is released
        } else {
            // This covers the operator too, whose session the server accepts: a login without the
            // release right must not leave it open.
            EXPECT_FALSE(login.Database_Login.isOpen());
        }
    }
}

TEST_F(ReleaseDialogs, CallersTellARefusedLoginWhyAndACancelNothing)
{
    QWidget dono;
    struct Caso
    {
        QString usuario, senha;
        bool cancela;
        // Empty both for a refusal and for a cancel; only the message tells the two apart.
        std::optional<QString> liberadoPor;
        QString mensagem;
    };
    // The last row has the supervisor's correct password, so Escape alone accounts for the missing
    // release.
    const Caso casos[] = {
        {supervisor, senhaSupervisor, false, supervisor, {}},
        {supervisor, "errada", false, std::nullopt, "Senha incorreta ou usuário sem permissão."},
        {operador, senhaOperador, false, std::nullopt, "Usuário sem permissão para liberação!"},
        {supervisor, senhaSupervisor, true, std::nullopt, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE((c.usuario + "/" + c.senha).toStdString());
        QString mensagem;
        quandoModal([&](QWidget *w) {
            auto *login = qobject_cast<TF_LoginLiberacaoPesagemDesossa *>(w);
            ASSERT_NE(login, nullptr);
            login->Edit1->setText(c.usuario);
            login->Edit2->setText(c.senha);
            // Armed while the login is still open, because the key press below ends it and the
            // message then comes from pedeLiberacao, which is still blocking the test. Where no
            // message is expected nothing is armed, and the text stays empty.
            if (!c.mensagem.isEmpty())
                respondeMensagem(&mensagem, QMessageBox::Ok, login);
            QTest::keyClick(login->Edit2, c.cancela ? Qt::Key_Escape : Qt::Key_Return);
        });
        EXPECT_EQ(pedeLiberacao(db(), &dono), c.liberadoPor);
        EXPECT_EQ(mensagem, c.mensagem);
    }
}

TEST_F(ReleaseDialogs, LoginParaLiberacaoCancelReleasesNothing)
{
    TF_LoginLiberacaoPesagemDesossa login(db());
    quandoModal([&](QWidget *) {
        // A password is already typed when Escape is pressed; it must be dropped without leaving a
        // session open.
        login.Edit2->setText(senhaSupervisor);
        QTest::keyClick(login.Edit2, Qt::Key_Escape);
    });
    login.exec();
    EXPECT_FALSE(login.Conected);
    EXPECT_FALSE(login.Database_Login.isOpen());
}

TEST_F(ReleaseDialogs, VerificaSenhaLetsAWrongPasswordBeTypedAgain)
{
    TF_VerificaSenha dialogo(db());
    QString primeira, segunda;
    // All three attempts happen inside this one callback, since a refusal keeps the dialog open
    // and only the last login lets exec() return.
    quandoModal([&](QWidget *) {
        EXPECT_EQ(dialogo.Usuario->text(), scalar("select current_user").toString());
        dialogo.Usuario->setText(supervisor);
        dialogo.Senha->setText("errada");
        // The answer has to be armed before the key press, which brings up the refusal's message
        // box.
        respondeMensagem(&primeira, QMessageBox::Ok, &dialogo);
        QTest::keyClick(dialogo.Senha, Qt::Key_Escape); // Esc tries the login like Enter
        // still open: a user without the right is told so
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_FALSE(dialogo.Conectou);
        dialogo.Usuario->setText(operador);
        dialogo.Senha->setText(senhaOperador);
        respondeMensagem(&segunda, QMessageBox::Ok, &dialogo);
        dialogo.SpeedButton2->click();
        EXPECT_TRUE(dialogo.isVisible());
        // the user name keeps its typed case when the box is left (role names are
        // case-sensitive): Enter moves on to the password
        dialogo.Usuario->setFocus();
        dialogo.Usuario->clear();
        // Typed key by key rather than with setText, so the box goes through the same input
        // handling as with a real user.
        QTest::keyClicks(dialogo.Usuario, supervisor);
        QTest::keyClick(dialogo.Usuario, Qt::Key_Return);
        EXPECT_EQ(dialogo.Usuario->text(), supervisor);
        dialogo.Senha->setText(senhaSupervisor);
        QTest::keyClick(dialogo.Senha, Qt::Key_Return);
    });
    const int resultado = dialogo.exec();
    EXPECT_EQ(primeira, "Senha e usuário não combinam !");
    EXPECT_EQ(segunda, "Usuário sem permissão para liberação!");
    EXPECT_TRUE(dialogo.Conectou);
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_EQ(dialogo.Usuario->text(), supervisor); // the caller reads the user from here
    EXPECT_FALSE(dialogo.encerra_item);
}

TEST_F(ReleaseDialogs, WeightReleaseMessageAsksForTheModulesReleaseLogin)
{
    entry::moduleLoaded();
    // The message window is built without a connection, so the module's shared one is opened
    // before the window asks for a login.
    shared::DataModule_Library->Database1.setParams(connectionParams());
    shared::DataModule_Library->Database1.open();
    forms::TF_MensagensPesagemDesossa janela;
    QStringList logs;
    janela.GravaLog = [&](const QString &liberadoPor) { logs.append(liberadoPor); };
    // Two modal levels: the outer callback runs in the message window, and the inner one must be
    // armed before the click that opens the login on top of it.
    quandoModal([&](QWidget *) {
        quandoModal(
            [&](QWidget *w) {
                // The cast proves that the window opened by the button is this login and not some
                // other modal.
                auto *login = qobject_cast<TF_LoginLiberacaoPesagemDesossa *>(w);
                ASSERT_NE(login, nullptr);
                login->Edit1->setText(supervisor);
                login->Edit2->setText(senhaSupervisor);
                QTest::keyClick(login->Edit2, Qt::Key_Return);
            },
            &janela);
        janela.B_Continuar->click();
    });
    janela.exec();
    EXPECT_FALSE(janela.Cancelou); // released by the supervisor, who is in the log
    // Comparing the whole list also proves that the release was logged exactly once.
    EXPECT_EQ(logs, QStringList{supervisor});
    entry::LibExit();
    // The query is static and needs no window, so it shows that LibExit has withdrawn the release
    // login for the whole module.
    EXPECT_FALSE(forms::TF_MensagensPesagemDesossa::temLoginLiberacao());
}
