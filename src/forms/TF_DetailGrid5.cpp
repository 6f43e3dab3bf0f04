/*
 * Runs one record of a RecordTable through a modal edit form. NovoRegistro and AlteraRegistro read
 * the permissions, open the record for editing and block in exec(); Grava posts it to the cache,
 * applies the cache in a transaction and commits, and FormCloseQuery asks about unsaved changes on
 * the way out. Read-only mode is requested through SaveObjectsNow and carried out by
 * entraModoLeitura when the form is shown or activated; SavedObjects keeps the earlier states
 * until saiModoLeitura gives them back. A non-zero SavedObjectsCount means that the form is
 * read-only now.
 */
#include "forms/TF_DetailGrid5.h"

#include "db/Query.h"
#include "forms/GridModels.h"
#include "shared/Guard.h"
#include "shared/SharedRoutines.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QToolButton>

namespace forms {
namespace {

const char *const kContexto = "TF_DetailGrid5";

// The flags are prohibitions: 1 forbids, and COALESCE turns a null into 0, which allows.
const QString kPermissoes =
    QStringLiteral("SELECT COALESCE(kolva.pkg_kolva__get_no_insert(),0) NO_INSERT, "
                   "COALESCE(kolva.pkg_kolva__get_no_update(),0) NO_UPDATE, "
                   "COALESCE(kolva.pkg_kolva__get_no_delete(),0) NO_DELETE");

QString t(const char *texto)
{
    return QCoreApplication::translate(kContexto, texto);
}

bool editando(const db::DataSet &d)
{
    return d.state() == db::DataSet::State::Edit || d.state() == db::DataSet::State::Insert;
}

// Changes posted to the cache and not yet applied (the record being edited not counted).
bool temAlteracoesPendentes(const db::DataSet &d)
{
    // cancel() runs on a copy, so the edit still open in the caller's dataset is kept.
    db::DataSet copia = d;
    copia.cancel();
    return copia.isModified();
}

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget *parent) : ToolStripForm(parent)
{
    setObjectName(QStringLiteral("F_DetailGrid5"));
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    setKeyPreview(true);

    Template_Separator1 = adicionaDivisor(QStringLiteral("Template_Separator1"));
    B_Novo = adicionaBotao(QStringLiteral("B_Novo"), {}, {});
    B_Grava = adicionaBotao(QStringLiteral("B_Grava"), {}, {});
    Template_Separator2 = adicionaDivisor(QStringLiteral("Template_Separator2"));
    B_Sair = adicionaBotao(QStringLiteral("B_Sair"), {}, {});

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 =
        criaItemMenu(this, PopupMenu1, QStringLiteral("Novo1"), {}, QKeySequence(Qt::Key_Insert));
    Grava1 = criaItemMenu(this, PopupMenu1, QStringLiteral("Grava1"), {},
                          QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = criaItemMenu(this, PopupMenu1, QStringLiteral("N1"), QStringLiteral("-"));
    Sair1 =
        criaItemMenu(this, PopupMenu1, QStringLiteral("Sair1"), {}, QKeySequence(Qt::Key_Escape));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(mapToGlobal(pos)); });

    // Not bound to any widget here: a descendant hands the menu to its grid.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = criaItemMenu(this, PopupMenu2, QStringLiteral("Adiciona1"), {});
    Modifica1 = criaItemMenu(this, PopupMenu2, QStringLiteral("Modifica1"), {});
    Exclui1 = criaItemMenu(this, PopupMenu2, QStringLiteral("Exclui1"), {});
    Adiciona1->setShortcut(QKeySequence(Qt::Key_Insert));
    Modifica1->setShortcut(QKeySequence(Qt::Key_Return));
    Exclui1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // Insert is also the key of Novo1. With this context a shortcut fires only while a widget that
    // holds the action, or a child of that widget, has the focus.
    for (QAction *item : {Adiciona1, Modifica1, Exclui1})
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    siLang_F_DetailGrid5 = new StringTable(kContexto, this);
    siLang_F_DetailGrid5->setObjectName(QStringLiteral("siLang_F_DetailGrid5"));
    siLang_F_DetailGrid5->add(QStringLiteral("IDS_0"), "Deseja excluir registro?");
    siLang_F_DetailGrid5->add(QStringLiteral("IDS_1"),
                              "Dados alterados. Deseja gravar o registro?");

    shared::connectGuarded(B_Novo, &QToolButton::clicked, this,
                           [this](auto &&...) { B_NovoClick(); });
    shared::connectGuarded(B_Grava, &QToolButton::clicked, this,
                           [this](auto &&...) { B_GravaClick(); });
    shared::connectGuarded(B_Sair, &QToolButton::clicked, this,
                           [this](auto &&...) { B_SairClick(); });
    // The items click the buttons instead of calling the handlers, and click() does nothing on a
    // disabled button, so disabling a button also stops its menu item.
    connect(Novo1, &QAction::triggered, B_Novo, &QToolButton::click);
    connect(Grava1, &QAction::triggered, B_Grava, &QToolButton::click);
    connect(Sair1, &QAction::triggered, B_Sair, &QToolButton::click);

    TF_DetailGrid5::retranslateUi();
}

void TF_DetailGrid5::retranslateUi()
{
    B_Novo->setText(t("&Novo"));
    B_Novo->setToolTip(t("Gravar e inserir um registro"));
    B_Grava->setText(t("&Grava"));
    B_Grava->setToolTip(t("Gravar e fechar a tela"));
    B_Sair->setText(t("&Sair"));
    B_Sair->setToolTip(t("Fechar a janela"));
    Novo1->setText(t("&Novo"));
    Grava1->setText(t("&Grava"));
    Sair1->setText(t("&Sair"));
    Adiciona1->setText(t("&Adiciona"));
    Modifica1->setText(t("&Modifica"));
    Exclui1->setText(t("&Exclui"));
}

void TF_DetailGrid5::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    ToolStripForm::changeEvent(event);
}

void TF_DetailGrid5::lePermissoes()
{
    db::Query q(database(), kPermissoes);
    q.open();
    NO_Insert = q.field(QStringLiteral("NO_INSERT")).asInteger() == 1;
    NO_Update = q.field(QStringLiteral("NO_UPDATE")).asInteger() == 1;
    NO_Delete = q.field(QStringLiteral("NO_DELETE")).asInteger() == 1;
}

// The form object can be shown again, so saiModoLeitura first restores what an earlier read-only
// showing disabled. exec() returns when the form closes; a record still in edit or insert state
// was then left unposted, such as a new one closed without typing, and cancel() drops it.
void TF_DetailGrid5::NovoRegistro(RecordTable &MTable)
{
    MainTable = &MTable;
    lePermissoes();
    saiModoLeitura();
    Novo();
    exec();
    if (MainTable && editando(MainTable->rows))
        MainTable->rows.cancel();
}

void TF_DetailGrid5::AlteraRegistro(RecordTable &MTable)
{
    MainTable = &MTable;
    lePermissoes();
    // In read-only mode the show handler is off. Setting it lets this showing focus FirstTabField
    // again before entraModoLeitura, when NO_Update is set, turns it off.
    if (SavedObjectsCount > 0)
        m_showHandler = true;
    // Only a request: entraModoLeitura acts on it at the next show or activation and clears it.
    if (NO_Update)
        SaveObjectsNow = true;
    Altera();
    exec();
    if (MainTable && editando(MainTable->rows))
        MainTable->rows.cancel();
}

void TF_DetailGrid5::ConsultaRegistro(RecordTable &MTable)
{
    MainTable = &MTable;
    // The previous states are put back afterwards instead of plain true, so buttons that read-only
    // mode had already disabled stay disabled.
    const bool grava = B_Grava->isEnabled(), novo = B_Novo->isEnabled();
    const bool grava1 = Grava1->isEnabled(), novo1 = Novo1->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    exec();
    B_Grava->setEnabled(grava);
    B_Novo->setEnabled(novo);
    Grava1->setEnabled(grava1);
    Novo1->setEnabled(novo1);
}

void TF_DetailGrid5::ExcluiRegistro(RecordTable &MTable, bool Pergunta, int Retorno)
{
    MainTable = &MTable;
    // With Pergunta the answer replaces Retorno; without it, the default mrNo means that nothing
    // is deleted.
    if (Pergunta)
        Retorno = pergunta(siLang_F_DetailGrid5->text(QStringLiteral("IDS_0")),
                           QMessageBox::Yes | QMessageBox::No);
    if (Retorno != mrYes)
        return;
    db::Database &d = database();
    try {
        // transacao lives inside the try block, so it is already destroyed, and rolled back if not
        // committed, before the catch block touches the cache.
        db::Transaction transacao(d);
        MainTable->rows.remove();
        MainTable->rows.applyUpdates(d, MainTable->statements);
        if (OnCommit)
            OnCommit(true);
        transacao.commit();
        // The cache forgets the change only after the database has committed it; until here
        // Cancela can still bring the record back.
        MainTable->rows.commitUpdates();
    } catch (...) {
        Cancela(); // the deleted record comes back
        throw;
    }
}

void TF_DetailGrid5::Novo()
{
    if (MainTable)
        MainTable->rows.append();
}

void TF_DetailGrid5::Altera()
{
    if (MainTable)
        MainTable->rows.edit();
}

void TF_DetailGrid5::Grava()
{
    if (!MainTable)
        return;
    db::Database &d = database();
    try {
        db::Transaction transacao(d);
        MainTable->rows.post();
        MainTable->rows.applyUpdates(d, MainTable->statements);
        if (OnCommit)
            OnCommit(false);
        transacao.commit();
        MainTable->rows.commitUpdates();
    } catch (...) {
        Altera(); // the user's values are still cached: back to editing them
        // Rethrown so that B_NovoClick and B_GravaClick stop before Novo() or close().
        throw;
    }
}

void TF_DetailGrid5::Cancela()
{
    if (MainTable)
        MainTable->rows.cancelUpdates();
}

void TF_DetailGrid5::ExecutaOnExit()
{
    QWidget *foco = controleAtivo();
    if (!foco)
        return;
    foco->clearFocus();
    // The exit handling may have disabled or hidden the control, so the focus returns only if it
    // can still take it.
    if (foco->isEnabled() && foco->isVisible() && foco->focusPolicy() != Qt::NoFocus)
        foco->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid5::CliqueTitulo(QTableView *grade, int coluna)
{
    forms::CliqueTitulo(grade, coluna);
}

void TF_DetailGrid5::B_NovoClick()
{
    ExecutaOnExit();
    Grava();
    Novo();
    if (m_showHandler)
        FormShow();
}

void TF_DetailGrid5::B_GravaClick()
{
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick()
{
    close();
}

void TF_DetailGrid5::FormShow()
{
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisible())
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

bool TF_DetailGrid5::FormKeyPress(QWidget *alvo, QKeyEvent *tecla)
{
    return enterPassaAdiante(alvo, tecla, false);
}

void TF_DetailGrid5::showEvent(QShowEvent *event)
{
    ToolStripForm::showEvent(event);
    if (event->spontaneous())
        return;
    shared::guarded([this] {
        // FormShow comes first because entraModoLeitura clears m_showHandler.
        if (m_showHandler)
            FormShow();
        entraModoLeitura();
    });
}

bool TF_DetailGrid5::event(QEvent *event)
{
    // Catches a SaveObjectsNow set while the form is already visible; with the flag off the call
    // returns at once.
    if (event->type() == QEvent::WindowActivate)
        shared::guarded([this] { entraModoLeitura(); });
    return ToolStripForm::event(event);
}

void TF_DetailGrid5::entraModoLeitura()
{
    if (!SaveObjectsNow)
        return;
    SaveObjectsNow = false;
    if (SavedObjectsCount > 0) {
        // Already read-only: the states recorded first are the ones to give back.
        m_showHandler = false;
        return;
    }
    SavedObjects.clear();
    // Entry 0 stands for the form itself and parks m_showHandler; saiModoLeitura reads it back and
    // starts restoring at entry 1.
    TSavedObject formulario;
    formulario.SavedObject = this;
    formulario.SavedClass = QString::fromLatin1(metaObject()->className());
    formulario.OnShow = m_showHandler;
    SavedObjects.append(formulario);
    m_showHandler = false;

    auto guarda = [this](QObject *objeto, bool enabled) {
        TSavedObject s;
        s.SavedObject = objeto;
        s.SavedClass = QString::fromLatin1(objeto->metaObject()->className());
        s.Enabled = enabled;
        SavedObjects.append(s);
    };
    // B_Sair here and Sair1 below stay enabled, so the form can still be left.
    for (QToolButton *botao : findChildren<QToolButton *>()) {
        if (botao == B_Sair)
            continue;
        guarda(botao, botao->isEnabled());
        botao->setEnabled(false);
    }
    QList<QAction *> itens;
    // An action in two menus must be listed once: a second entry would record it as already
    // disabled, and restoring both in order would end with it disabled.
    for (QMenu *menu : findChildren<QMenu *>())
        for (QAction *item : menu->actions())
            if (!itens.contains(item))
                itens.append(item);
    for (QAction *item : std::as_const(itens)) {
        if (item == Sair1)
            continue;
        guarda(item, item->isEnabled());
        item->setEnabled(false);
    }
    // Grids stay enabled so that they can still be scrolled and selected; only editing is taken
    // away.
    for (QAbstractItemView *grade : findChildren<QAbstractItemView *>()) {
        TSavedObject s;
        s.SavedObject = grade;
        s.SavedClass = QString::fromLatin1(grade->metaObject()->className());
        s.EditTriggers = grade->editTriggers();
        s.ReadOnly = s.EditTriggers == QAbstractItemView::NoEditTriggers;
        SavedObjects.append(s);
        grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    SavedObjectsCount = int(SavedObjects.size());
}

void TF_DetailGrid5::saiModoLeitura()
{
    if (SavedObjectsCount > 0) {
        m_showHandler = SavedObjects.front().OnShow;
        for (int i = 1; i < SavedObjects.size(); ++i) {
            const TSavedObject &s = SavedObjects.at(i);
            if (!s.SavedObject)
                continue;
            // The grid test comes first because a grid is also a QWidget: in the last branch its
            // Enabled, not set for grids and so false, would disable it.
            if (auto *grade = qobject_cast<QAbstractItemView *>(s.SavedObject))
                grade->setEditTriggers(s.EditTriggers);
            else if (auto *item = qobject_cast<QAction *>(s.SavedObject))
                item->setEnabled(s.Enabled);
            else if (auto *controle = qobject_cast<QWidget *>(s.SavedObject))
                controle->setEnabled(s.Enabled);
        }
    }
    // Runs in either case, so a read-only request not yet carried out is dropped too.
    SavedObjects.clear();
    SavedObjectsCount = 0;
    SaveObjectsNow = false;
}

int TF_DetailGrid5::pergunta(const QString &texto, int botoes)
{
    QMessageBox caixa(QMessageBox::Question, t("Confirmação"), texto,
                      QMessageBox::StandardButtons(botoes), this);
    caixa.setObjectName(QStringLiteral("MensagemConfirmacao"));
    switch (caixa.exec()) {
    case QMessageBox::Yes:
        return mrYes;
    case QMessageBox::No:
        return mrNo;
    // Any result but Yes and No counts as mrCancel, which keeps the form open in FormCloseQuery.
    default:
        return mrCancel;
    }
}

bool TF_DetailGrid5::FormCloseQuery()
{
    if (!MainTable || NO_Update)
        return true;
    db::DataSet &d = MainTable->rows;
    // Leaving the focused control lets its exit handling store a value still being typed, so the
    // checks below see it.
    if (editando(d))
        ExecutaOnExit();
    if (!temAlteracoesPendentes(d) && !shared::RegistroAlterado(&d))
        return true;
    switch (pergunta(siLang_F_DetailGrid5->text(QStringLiteral("IDS_1")),
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case mrYes:
        Grava();
        return true;
    case mrNo:
        Cancela();
        return true;
    default:
        return false;
    }
}

void TF_DetailGrid5::closeEvent(QCloseEvent *event)
{
    // Starts false, so if FormCloseQuery throws, as after a failed Grava, the form stays open.
    bool fecha = false;
    shared::guarded([&] { fecha = FormCloseQuery(); });
    if (!fecha) {
        event->ignore();
        return;
    }
    // QDialog::closeEvent calls reject() in turn; m_closing makes that call reach the base and end
    // exec() instead of starting another close().
    m_closing = true;
    ToolStripForm::closeEvent(event);
    m_closing = false;
}

void TF_DetailGrid5::reject()
{
    if (m_closing)
        ToolStripForm::reject();
    else
        close(); // every way out passes the close question
}

} // namespace forms
