#pragma once
// The generic lookup dialog: the caller hands it a SELECT statement and gets back one column of
// the row the user picks (or null when cancelled). The user narrows the list with a typed value
// on a chosen column and comparison and re-sorts it by clicking a column title.

#include "db/Value.h"

#include <QDialog>
#include <QHash>
#include <QVariant>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTableView;
class QToolButton;

namespace db {
class Database;
class Query;
} // namespace db

namespace forms {

class QueryTableModel;

enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

class TF_PesquisaGlobal5 : public QDialog
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    QWidget *ToolBar1;
    QToolButton *B_OK;
    QToolButton *B_Cancela;
    QToolButton *B_Localiza;
    QToolButton *B_Tabela;
    QFrame *Panel1;
    QLineEdit *Word_Search;
    QComboBox *ComboBox1; // the statement's column names
    QComboBox *ComboBox2; // the comparisons
    QRadioButton *RadioMaiuscula;
    QRadioButton *RadioMinuscula;
    QRadioButton *RadioIdentico;
    QTableView *DBGrid1;
    QueryTableModel *DBGrid1Model;
    QMenu *PopupMenu1;
    QAction *Pesquisar1;
    QAction *OK1;
    QAction *Cancela1;
    QMenu *PopupMenu2;
    QAction *Localizar1;
    int Tag = 0; // 1 word-search style, 0 single

    // Shows the caller's SELECT (without ORDER BY) and returns the value of column ResultField
    // (1-based) of the chosen row, or null when cancelled. DefaultField and DefaultOperator
    // (1-based) preselect the search column and comparison; OrderField sorts at start.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString &OrderField = {});

    // The statement as it stands (null outside Open).
    db::Query *Query() const { return m_query.get(); }
    // The database of the lookups (the module's Database1 by default).
    void setDatabase(db::Database *database) { m_database = database; }
    // A value the next Open's statement takes as :nome (values read from labels or typed are
    // bound, never written into the text); Open forgets them when it returns.
    void setParametro(const QString &nome, const db::Value &valor)
    {
        m_parametros.insert(nome, valor);
    }

    void B_OKClick();
    void B_CancelaClick();
    // Narrows the list by the typed value; one row found closes the dialog with it.
    void B_LocalizaClick();
    void Pesquisar1Click();
    void OK1Click();
    void Cancela1Click();
    void Localizar1Click();
    void Word_SearchChange();
    void DBGrid1TitleClick(int coluna);
    void QueryAfterOpen();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reabre(const QStringList &texto, const QString *valor);

    db::Database *m_database = nullptr;
    std::unique_ptr<db::Query> m_query;
    QHash<QString, db::Value> m_parametros;
};

// The other dialogs of the family, created and freed with the module like TF_PesquisaGlobal5.
class TF_PesquisaGlobal : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr);
};

class TF_PesquisaGlobal2 : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr);
};

class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5
{
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *parent = nullptr);
};

// The module-wide lookup dialogs (created when the library loads, freed by LibExit).
extern TF_PesquisaGlobal *F_PesquisaGlobal;
extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;
extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;
extern TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;

} // namespace forms
