#pragma once
// The record-editing base: one record of a dataset is inserted, changed, deleted or viewed,
// its cached change is stored inside a database transaction, and users without change
// permission get a read-only form. Its texts follow the module's language dispatcher.

#include "db/DataSet.h"
#include "forms/FormParts.h"
#include "forms/ToolStripForm.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QVector>
#include <functional>

class QAction;
class QMenu;
class QTableView;
class QToolButton;

namespace forms {

// The record a TF_DetailGrid5 edits: rows with cached changes and the statements that store them.
struct RecordTable
{
    db::DataSet rows;
    db::UpdateStatements statements;
};

// A control that the read-only mode disabled, with its state before.
struct TSavedObject
{
    QPointer<QObject> SavedObject;
    QString SavedClass;
    bool Enabled = false;                         // a speed button's or menu item's enabled state
    bool ReadOnly = false;                        // a grid's read-only state
    QAbstractItemView::EditTriggers EditTriggers; // what made the grid editable
    bool OnShow = false;                          // entry 0: the form's show handler is parked here
};

class TF_DetailGrid5 : public ToolStripForm
{
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget *parent = nullptr);

    QWidget *Template_Separator1;
    QToolButton *B_Novo;
    QToolButton *B_Grava;
    QWidget *Template_Separator2;
    QToolButton *B_Sair;
    QMenu *PopupMenu1;
    QAction *Novo1;
    QAction *Grava1;
    QAction *N1;
    QAction *Sair1;
    // For descendants' grids; the base gives its items no action.
    QMenu *PopupMenu2;
    QAction *Adiciona1;
    QAction *Modifica1;
    QAction *Exclui1;
    StringTable *siLang_F_DetailGrid5;

    QVector<TSavedObject> SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    RecordTable *MainTable = nullptr;
    QPointer<QWidget> FirstTabField;
    // Runs inside the transaction after the cached change was applied (true for a deletion).
    std::function<void(bool)> OnCommit;
    std::function<void()> OnCancel;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // The record protocol; each stores MTable in MainTable first and shows the form modally.
    void NovoRegistro(RecordTable &MTable);
    void AlteraRegistro(RecordTable &MTable);
    void ConsultaRegistro(RecordTable &MTable);
    // Deletes MainTable's current record when Retorno (or, with Pergunta, the answer to
    // "IDS_0") is mrYes.
    void ExcluiRegistro(RecordTable &MTable, bool Pergunta, int Retorno = mrNo);

    void Novo();
    void Altera();
    // Posts and applies MainTable's change in a transaction and commits it. On failure the
    // transaction is rolled back and the record stays in edit mode with the user's values.
    void Grava();
    void Cancela();
    // Makes the focused control's exit handling run now (it loses and gets back the focus).
    void ExecutaOnExit();
    void CliqueTitulo(QTableView *grade, int coluna);

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();

    // The database of the record statements (the module's Database1 by default).
    void setDatabase(db::Database *database) { m_database = database; }
    db::Database &database() const { return baseDeDados(m_database); }

    // True while the read-only mode keeps the form's show handler away.
    bool showHandlerInstalled() const { return m_showHandler; }

protected:
    // The form's show handler: focuses FirstTabField. Descendants call the inherited one first.
    virtual void FormShow();
    // Sets every translated text; descendants extend it (calling this first) and call their
    // own from their constructor.
    virtual void retranslateUi();
    // The close question: false keeps the form open.
    virtual bool FormCloseQuery();

    bool FormKeyPress(QWidget *alvo, QKeyEvent *tecla) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    void reject() override;

private:
    void lePermissoes();
    void entraModoLeitura();
    void saiModoLeitura();
    int pergunta(const QString &texto, int botoes);

    db::Database *m_database = nullptr;
    bool m_showHandler = true;
    bool m_closing = false;
};

} // namespace forms
