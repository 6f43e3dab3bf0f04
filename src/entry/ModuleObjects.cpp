#include "entry/ModuleObjects.h"

#include "db/Query.h"
#include "entry/TF_Erro.h"
#include "forms/FormParts.h"
#include "forms/TF_MensagensPesagemDesossa.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "labels/production/U_GeraEtiquetaProducao.h"
#include "shared/DataModuleLibrary.h"
#include "shared/Guard.h"
#include "shared/SharedRoutines.h"
#include "shared/Translation.h"
#include "weighing/board/TF_PesagemDesossa.h"
#include "weighing/release/TF_LoginLiberacaoPesagemDesossa.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>
#include <QPointer>

namespace entry {

using namespace shared;

weighing::TF_PesagemDesossa *F_PesagemDesossa = nullptr;

namespace {

std::function<QDateTime()> &localClock()
{
    static std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    return clock;
}

// Non-modal boards live until LibExit; the library's code goes away with it.
QList<QPointer<weighing::TF_PesagemDesossa>> &openBoards()
{
    static QList<QPointer<weighing::TF_PesagemDesossa>> boards;
    return boards;
}

// The module's exception handler: the error form, while it exists.
void mostraErro(const std::exception &error)
{
    if (F_Erro)
        F_Erro->Translate(error);
    else // no screen to show it on (no host application object)
        qWarning().noquote() << "pesagemdesossa:" << QString::fromUtf8(error.what());
}

} // namespace

void setLocalClock(std::function<QDateTime()> clock)
{
    localClock() = clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); };
}

void moduleLoaded()
{
    if (DataModule_Library || !QCoreApplication::instance())
        return; // without the host's application object the objects wait for DBSync
    // In this order; LibExit frees them in the same order.
    forms::F_PesquisaGlobal = new forms::TF_PesquisaGlobal();
    forms::F_PesquisaGlobal2 = new forms::TF_PesquisaGlobal2();
    forms::F_PesquisaGlobal5 = new forms::TF_PesquisaGlobal5();
    forms::F_PesquisaGlobal5Report = new forms::TF_PesquisaGlobal5Report();
    F_Erro = new TF_Erro([]() -> db::Database * {
        return DataModule_Library ? &DataModule_Library->Database1 : nullptr;
    });
    DataModule_Library = new TDataModule_Library(QCoreApplication::instance());
    // The weight-release message asks for a supervisor's login.
    forms::TF_MensagensPesagemDesossa::setLoginLiberacao([](QWidget *janela) {
        return weighing::pedeLiberacao(forms::baseDeDados(nullptr), janela);
    });
}

void DBSync(pg_conn *handle)
{
    moduleLoaded();
    setExceptionHandler(mostraErro);
    db::Database &database = DataModule_Library->Database1;
    database.close();
    database.adopt(handle);
    const QStringList params = LeParametrosBDE(database);
    database.close();
    database.setParams(params);
    database.adopt(handle);
    // The module writes dates as day-first text ("dd/mm/yyyy"); the session reads them so.
    db::Query(database, QStringLiteral("SELECT set_config('datestyle', 'ISO, DMY', false)")).open();

    bool ok = false;
    int language = database.param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    if (!ok)
        language = 1;
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
}

void Ex_F_PesagemDesossa(bool modal)
{
    moduleLoaded();
    auto *board = new weighing::TF_PesagemDesossa();
    F_PesagemDesossa = board;
    if (!modal) {
        board->setAttribute(Qt::WA_DeleteOnClose, false);
        openBoards().append(board);
        board->show();
        return;
    }
    const QDateTime server = DataHoraServidor(DataModule_Library->Database1);
    if (!relogiosConferem(server, localClock()())) {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("forms", "Aviso"),
                        translatedMessage(QString::fromUtf8(kMensagemRelogio)), QMessageBox::Ok);
        box.setObjectName(QStringLiteral("AvisoRelogio"));
        box.exec();
    } else {
        board->exec();
    }
    if (F_PesagemDesossa == board)
        F_PesagemDesossa = nullptr;
    delete board;
}

void LibExit()
{
    // A label thread still printing would outlive the code and connection it runs on.
    labels::aguardarEtiquetas();
    // A board shown without waiting would outlive the code that draws it.
    for (const auto &board : std::as_const(openBoards()))
        delete board.data();
    openBoards().clear();
    F_PesagemDesossa = nullptr;
    // Each reference is cleared before its object goes, in creation order.
    auto release = [](auto *&reference) {
        auto *object = reference;
        reference = nullptr;
        delete object;
    };
    release(forms::F_PesquisaGlobal);
    release(forms::F_PesquisaGlobal2);
    release(forms::F_PesquisaGlobal5);
    release(forms::F_PesquisaGlobal5Report);
    // The handler goes before the form it shows errors with.
    setExceptionHandler({});
    release(F_Erro);
    TDataModule_Library *dataModule = DataModule_Library;
    DataModule_Library = nullptr;
    delete dataModule;
    forms::TF_MensagensPesagemDesossa::setLoginLiberacao({});
}

} // namespace entry
