// The record-editing base against the real server: saving in a transaction (and a refused save
// that leaves the user's values in edit mode), the close question, deleting, the read-only mode
// of users without change permission and its restoration; and column-title re-sorting.
#include "db/Query.h"
#include "forms/FormTestSupport.h"
#include "forms/GridModels.h"
#include "forms/StatementMarkers.h"
#include "forms/TF_Consult_Form5.h"
#include "forms/TF_DetailGrid5.h"
#include "forms/TNumEdit.h"
#include "support/DatabaseFixture.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace forms;

namespace {

// A record screen as a descendant builds one: two fields whose exit handlers store their value
// in the record, and a grid over the rows.
class ProdutoForm : public TF_DetailGrid5
{
public:
    // The model reads the table's rows directly, so the table must outlive the form. MainTable can
    // still be null when the exit handlers run, hence their checks.
    explicit ProdutoForm(RecordTable &tabela)
    {
        auto *layout = new QVBoxLayout(clientArea());
        edtNome = new QLineEdit(clientArea());
        edtQtd = new TNumEdit(clientArea());
        edtQtd->setDecimals(0);
        grid = new QTableView(clientArea());
        model = new DataSetTableModel(&tabela.rows, this);
        grid->setModel(model);
        layout->addWidget(edtNome);
        layout->addWidget(edtQtd);
        layout->addWidget(grid);
        FirstTabField = edtNome;
        // editingFinished also comes when the field is left untouched. Without the isModified
        // check, passing through it would write to the record and could raise the close question.
        connect(edtNome, &QLineEdit::editingFinished, this, [this] {
            if (MainTable && edtNome->isModified())
                MainTable->rows.setValue("NOME", edtNome->text());
        });
        // Stores the number only when it differs from the record's. Null is tested apart because
        // it converts to 0, and a 0 in the field would otherwise count as unchanged.
        connect(edtQtd, &TNumEdit::OnExit, this, [this] {
            const QVariant atual = MainTable ? MainTable->rows.value("QTD") : QVariant();
            const qint64 novo = qRound64(edtQtd->Value());
            if (MainTable && (atual.isNull() || atual.toLongLong() != novo))
                MainTable->rows.setValue("QTD", novo);
        });
    }
    QLineEdit *edtNome;
    TNumEdit *edtQtd;
    QTableView *grid;
    DataSetTableModel *model;

protected:
    // Copies the current record into the fields after the base has done its part. The modified
    // flag is cleared so that filling the name does not count as an edit.
    void FormShow() override
    {
        TF_DetailGrid5::FormShow();
        edtNome->setText(MainTable->rows.value("NOME").toString());
        edtNome->setModified(false);
        edtQtd->setValue(MainTable->rows.value("QTD").toDouble());
        model->refresh();
    }
};

// Schedules the answer to the next message box, so it must be called before the step that opens
// it. `previous` is the form already open as a modal window, which would otherwise be taken for
// the box; pass null when there is none.
void answer(QMessageBox::StandardButton button, QWidget *previous)
{
    formtest::whenModal(
        [button](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            ASSERT_NE(box, nullptr);
            box->button(button)->click();
        },
        previous);
}

// Sends real key strokes, which mark the edit as modified; setText would clear that mark and the
// exit handler would skip the value. Selecting everything first makes the text replace the old
// one.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

// Gives the tests a three-row table on the server and the same rows loaded in `tabela`, so that
// what the form holds can be compared with what was really saved.
class DetailGrid : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The check on qtd lets a test have the server itself refuse a save.
        exec("create table public.produto_teste (id int primary key, nome text not null, "
             "qtd int not null check (qtd > 0));"
             "insert into public.produto_teste values (1, 'Picanha', 5), (2, 'Alcatra', 3), "
             "(3, 'Maminha', 4)");
        // Ordered by id, so that row positions 0, 1 and 2 hold ids 1, 2 and 3.
        db::Query q(db(), "select id, nome, qtd from public.produto_teste order by id");
        q.open();
        tabela.rows.load(q);
        tabela.statements = {
            "insert into public.produto_teste (id, nome, qtd) values (:ID, :NOME, :QTD)",
            "update public.produto_teste set nome = :NOME, qtd = :QTD where id = :OLD_ID",
            "delete from public.produto_teste where id = :OLD_ID"};
    }
    // Reads the server's value, not the loaded one, and gives a null value when the row is gone.
    // The column name goes into the SQL as it is, so pass literals.
    QVariant stored(const char *column, int id)
    {
        return scalar(
            QString("select %1 from public.produto_teste where id = %2").arg(column).arg(id));
    }

    RecordTable tabela;
    formtest::ErrorCapture errors;
    // Starts counting when the fixture is built, so its default eight seconds cover SetUp as well
    // as the test.
    formtest::Watchdog watchdog;
};

// Follows a quantity of -3 through a refused save, then through a close that drops it.
TEST_F(DetailGrid, RefusedSaveKeepsTheRecordInEditModeWithTheUsersValues)
{
    tabela.rows.setRow(0);
    ProdutoForm form(tabela);
    form.setDatabase(&db());
    formtest::whenModal([&](QWidget *) {
        form.edtQtd->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(form.edtQtd, "-3"); // the check constraint refuses it
        // The quantity still has the focus here, so saving has to run its exit handling first for
        // -3 to reach the record.
        form.B_Grava->click();

        EXPECT_TRUE(form.isVisible());
        // 23514 is PostgreSQL's code for a check violation, so the refusal came from the
        // constraint and not from another error.
        EXPECT_EQ(errors.sqlStates, QStringList{"23514"});
        EXPECT_FALSE(db().inTransaction());
        EXPECT_EQ(tabela.rows.state(), db::DataSet::State::Edit);
        EXPECT_EQ(tabela.rows.value("QTD").toInt(), -3);
        EXPECT_TRUE(form.edtQtd->hasFocus()); // the exit handling gave the focus back

        answer(QMessageBox::No, &form); // "Dados alterados..." No: the change is dropped
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    // Returns once the form has closed, which is why the handler above is installed first. Both
    // the server and the loaded record must then hold 5 again.
    form.AlteraRegistro(tabela);
    EXPECT_EQ(stored("qtd", 1).toInt(), 5);
    EXPECT_EQ(tabela.rows.value("QTD").toInt(), 5);
    EXPECT_EQ(tabela.rows.state(), db::DataSet::State::Browse);
    EXPECT_FALSE(tabela.rows.isModified());
}

// Closes the same edited form twice: Cancel leaves it open with nothing saved, then Yes saves and
// closes it.
TEST_F(DetailGrid, CloseQuestionCancelKeepsTheFormAndYesSavesInOneTransaction)
{
    tabela.rows.setRow(1);
    ProdutoForm form(tabela);
    form.setDatabase(&db());
    QList<bool> commits;
    // Called while the transaction is still open. The flag is false for a save and true for a
    // deletion, and the list also shows how many times it was called.
    form.OnCommit = [&](bool exclusao) {
        EXPECT_TRUE(db().inTransaction());
        commits.append(exclusao);
    };
    formtest::whenModal([&](QWidget *) {
        typeInto(form.edtNome, "Fraldinha"); // still focused: the close runs its exit handling
        answer(QMessageBox::Cancel, &form);
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(stored("nome", 2).toString(), "Alcatra");

        form.activateWindow(); // the offscreen platform does not give it back by itself
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        answer(QMessageBox::Yes, &form);
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
    });
    form.AlteraRegistro(tabela);
    EXPECT_TRUE(errors.errors.isEmpty()) << errors.errors.join('\n').toStdString();
    EXPECT_EQ(stored("nome", 2).toString(), "Fraldinha");
    // A single entry, so the cancelled close did not commit anything.
    EXPECT_EQ(commits, QList<bool>{false});
    EXPECT_FALSE(db().inTransaction());
    EXPECT_FALSE(tabela.rows.isModified());
}

// Tries the three ways a deletion can be decided; the first two must leave all three rows in
// place.
TEST_F(DetailGrid, DeleteOnlyOnYes)
{
    tabela.rows.setRow(2);
    ProdutoForm form(tabela);
    form.setDatabase(&db());
    QList<bool> commits;
    form.OnCommit = [&](bool exclusao) { commits.append(exclusao); };

    // With false no question is put, and the last argument stands for the answer.
    form.ExcluiRegistro(tabela, false, mrNo);
    EXPECT_EQ(scalar("select count(*) from public.produto_teste").toInt(), 3);

    // The form was never opened, so there is no earlier modal window to exclude.
    answer(QMessageBox::No, nullptr);
    form.ExcluiRegistro(tabela, true);
    EXPECT_EQ(scalar("select count(*) from public.produto_teste").toInt(), 3);

    answer(QMessageBox::Yes, nullptr);
    form.ExcluiRegistro(tabela, true);
    EXPECT_TRUE(stored("id", 3).isNull());
    // The row has to leave the loaded set as well as the server, and the single commit carries the
    // deletion flag.
    EXPECT_EQ(tabela.rows.rowCount(), 2);
    EXPECT_EQ(commits, QList<bool>{true});
    EXPECT_FALSE(db().inTransaction());
}

// Opens one form three times, twice without the permission and once with it, to show that the
// states saved on the first opening are the ones given back.
TEST_F(DetailGrid, ReadOnlyModeForUsersWithoutUpdateAndItsRestoration)
{
    tabela.rows.setRow(0);
    ProdutoForm form(tabela);
    form.setDatabase(&db());
    const auto editable = form.grid->editTriggers();
    ASSERT_NE(editable, QAbstractItemView::NoEditTriggers);
    // Disabled beforehand, so that a restoration which merely enabled everything would be noticed
    // at the end.
    form.Grava1->setEnabled(false); // a state of its own, given back as it was

    // The third argument, false, makes the setting last for the session instead of the current
    // transaction. It is set on the connection the form uses.
    exec("select set_config('pkg_kolva.no_update', '1', false)");
    formtest::whenModal([&](QWidget *) {
        EXPECT_FALSE(form.B_Novo->isEnabled());
        EXPECT_FALSE(form.B_Grava->isEnabled());
        EXPECT_TRUE(form.B_Sair->isEnabled());
        EXPECT_FALSE(form.Novo1->isEnabled());
        EXPECT_FALSE(form.Adiciona1->isEnabled());
        EXPECT_TRUE(form.Sair1->isEnabled());
        EXPECT_EQ(form.grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_FALSE(form.showHandlerInstalled());

        typeInto(form.edtNome, "Outro");
        // Leaving the field runs the exit handler that would store "Outro", so the later checks
        // show that the value does not survive the close.
        QTest::keyClick(form.edtNome, Qt::Key_Tab);
        QTest::keyClick(&form, Qt::Key_Escape); // no question: the change is discarded
        EXPECT_FALSE(form.isVisible());
    });
    form.AlteraRegistro(tabela);
    EXPECT_TRUE(form.NO_Update);
    EXPECT_EQ(tabela.rows.value("NOME").toString(), "Picanha");
    EXPECT_EQ(stored("nome", 1).toString(), "Picanha");

    // a second change on the same form keeps the states recorded first
    formtest::whenModal([&](QWidget *) { QTest::keyClick(&form, Qt::Key_Escape); });
    // Everything is already disabled at this point. Recording the states again would overwrite the
    // real ones, and the last opening would then restore a disabled form.
    form.AlteraRegistro(tabela);

    exec("select set_config('pkg_kolva.no_update', '0', false)");
    formtest::whenModal([&](QWidget *) {
        EXPECT_TRUE(form.B_Novo->isEnabled());
        EXPECT_TRUE(form.B_Grava->isEnabled());
        EXPECT_TRUE(form.Novo1->isEnabled());
        // Still off, as it was before the read-only mode, while its neighbours come back enabled.
        EXPECT_FALSE(form.Grava1->isEnabled());
        EXPECT_TRUE(form.Adiciona1->isEnabled());
        EXPECT_EQ(form.grid->editTriggers(), editable);
        EXPECT_TRUE(form.showHandlerInstalled());
        EXPECT_EQ(tabela.rows.state(), db::DataSet::State::Insert);
        QTest::keyClick(&form, Qt::Key_Escape); // nothing typed: no question
    });
    form.NovoRegistro(tabela);
    // Nothing is left saved once the states have been given back.
    EXPECT_EQ(form.SavedObjectsCount, 0);
    EXPECT_EQ(tabela.rows.rowCount(), 3); // the unsaved new row went away
    EXPECT_TRUE(errors.errors.isEmpty()) << errors.errors.join('\n').toStdString();
}

// Clicks one title three times and compares the whole SQL text, so clauses piling up from repeated
// clicks would show.
TEST_F(DetailGrid, ColumnTitleClickedThreeTimesSortsOnceOnAFreshText)
{
    // With the marker, the query's own "order by id" has to be replaced; without it, the where and
    // order markers have to be added.
    for (const bool withMarker : {true, false}) {
        TF_Consult_Form5 form;
        auto *grid = new QTableView(form.clientArea());
        (new QVBoxLayout(form.clientArea()))->addWidget(grid);
        QStringList master{"select id, nome", "from public.produto_teste"};
        if (withMarker)
            master << kMarcadorOrderBy << "order by id";
        db::Query q(db(), master);
        q.open();
        QueryTableModel model(&q);
        grid->setModel(&model);
        form.ligaCliqueTitulo(grid);
        ASSERT_TRUE(formtest::showActive(&form));

        QHeaderView *header = grid->horizontalHeader();
        // Section 1 is the nome column. The point lies five pixels inside its left edge and at
        // half the header's height, so the click lands on the title.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
        // The two master lines always remain. The expected text has four lines when the marker was
        // there and five when it was not.
        QStringList expected = master.mid(0, 2);
        if (!withMarker)
            expected << kMarcadorWhere;
        expected << kMarcadorOrderBy << "ORDER BY \"nome\"";
        EXPECT_EQ(q.sql(), expected);
        // Alcatra has id 2, so finding it in the first row shows that the data was fetched again
        // in name order.
        EXPECT_EQ(model.data(model.index(0, 1)).toString(), "Alcatra");
        EXPECT_EQ(model.rowCount(), 3);
    }
}
