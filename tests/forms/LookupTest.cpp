// The lookup dialog against the real server: one row found closes it with that row, two rows
// keep it open, a second search replaces the first, re-sorting keeps the search, a quote in the
// typed value is only searched for, ROWID stays hidden, cancelling gives null; and the module
// creates and frees the four lookup dialogs with itself. In English the search modes read in
// English and still choose how the value is searched.
#include "db/Query.h"
#include "entry/ModuleObjects.h"
#include "forms/FormTestSupport.h"
#include "forms/GridModels.h"
#include "forms/StatementMarkers.h"
#include "forms/TF_PesquisaGlobal5.h"
#include "shared/LanguageDispatcher.h"
#include "support/DatabaseFixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

using namespace forms;

namespace {

const QString kClientes = "select id \"Código\", nome \"Descrição\" from public.cliente_teste";

int whereLines(const db::Query *q)
{
    int n = 0;
    for (const QString &linha : q->sql())
        n += linha.startsWith("WHERE ") ? 1 : 0;
    return n;
}

void search(TF_PesquisaGlobal5 &dialog, const QString &text)
{
    dialog.Word_Search->setFocus();
    dialog.Word_Search->setText(text);
    QTest::keyClick(dialog.Word_Search, Qt::Key_Return);
}

} // namespace

class Lookup : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("create table public.cliente_teste (id int primary key, nome text);"
             "insert into public.cliente_teste values (1, 'BOA VISTA'), (2, 'BOM JESUS'), "
             "(3, 'D''ÁVILA'), (4, 'CAMPO'), (5, 'SANTA ROSA')");
        dialog.setDatabase(&db());
    }

    TF_PesquisaGlobal5 dialog;
    formtest::ErrorCapture errors;
    formtest::Watchdog watchdog;
};

TEST_F(Lookup, OneRowFoundClosesTheDialogWithIt)
{
    dialog.Word_Search->setText("texto da pesquisa anterior");
    formtest::whenModal([&](QWidget *) {
        EXPECT_TRUE(dialog.Word_Search->hasFocus());
        EXPECT_EQ(dialog.Word_Search->selectedText(), "texto da pesquisa anterior");
        EXPECT_EQ(dialog.ComboBox1->currentText(), "Descrição");
        EXPECT_EQ(dialog.ComboBox2->currentText(), "Iniciado");
        EXPECT_EQ(dialog.DBGrid1->model()->rowCount(), 5);
        search(dialog, "bom"); // upper case by default: BOM JESUS only
    });
    EXPECT_EQ(dialog.Open(kClientes, 1, 2, 1, pgWordSearch, ""), QVariant(2));
    EXPECT_FALSE(dialog.Query()->isOpen());
    EXPECT_TRUE(errors.errors.isEmpty()) << errors.errors.join('\n').toStdString();
}

TEST_F(Lookup, TwoRowsStaySearchingAgainReplacesAndSortingKeepsTheSearch)
{
    formtest::whenModal([&](QWidget *) {
        search(dialog, "bo");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.DBGrid1->model()->rowCount(), 2);
        EXPECT_EQ(dialog.DBGrid1->currentIndex().row(), 0);

        dialog.ComboBox2->setCurrentText("Contendo");
        search(dialog, "a"); // BOA VISTA, D'ÁVILA, CAMPO, SANTA ROSA
        EXPECT_EQ(whereLines(dialog.Query()), 1);
        EXPECT_EQ(dialog.Query()->sql().count(kMarcadorWhere), 1);
        EXPECT_EQ(dialog.DBGrid1->model()->rowCount(), 4);

        QHeaderView *header = dialog.DBGrid1->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
        EXPECT_EQ(whereLines(dialog.Query()), 1);
        EXPECT_EQ(dialog.Query()->sql().last(), "ORDER BY \"Descrição\"");
        EXPECT_EQ(dialog.DBGrid1->model()->rowCount(), 4);
        EXPECT_EQ(dialog.DBGrid1->model()->index(1, 1).data().toString(), "CAMPO");

        dialog.DBGrid1->setFocus();
        dialog.DBGrid1->selectRow(1);
        QTest::keyClick(dialog.DBGrid1, Qt::Key_Return); // Enter in the list chooses the row
    });
    EXPECT_EQ(dialog.Open(kClientes, 1, 2, 1, pgWordSearch, ""), QVariant(4));
    EXPECT_TRUE(errors.errors.isEmpty()) << errors.errors.join('\n').toStdString();
}

TEST_F(Lookup, InEnglishTheSearchModesReadEnglishAndStillSearch)
{
    shared::LanguageDispatcher idioma; // back to Portuguese when it goes
    idioma.setActiveLanguage(3);
    TF_PesquisaGlobal5 ingles;
    ingles.setDatabase(&db());
    formtest::whenModal([&](QWidget *) {
        EXPECT_EQ(ingles.ComboBox2->currentText(), "Starts with");
        ingles.ComboBox2->setCurrentText("Contains");
        search(ingles, "a"); // BOA VISTA, D'ÁVILA, CAMPO, SANTA ROSA
        EXPECT_EQ(ingles.DBGrid1->model()->rowCount(), 4);
        ingles.ComboBox2->setCurrentText("Ends with");
        search(ingles, "a"); // BOA VISTA, D'ÁVILA, SANTA ROSA
        EXPECT_EQ(ingles.DBGrid1->model()->rowCount(), 3);
        ingles.B_Cancela->click();
    });
    EXPECT_TRUE(ingles.Open(kClientes, 1, 2, 1, pgWordSearch, "").isNull());
    EXPECT_TRUE(errors.errors.isEmpty()) << errors.errors.join('\n').toStdString();
}

TEST_F(Lookup, AQuoteInTheTypedValueIsOnlySearchedFor)
{
    formtest::whenModal([&](QWidget *) { search(dialog, "d'á"); });
    EXPECT_EQ(dialog.Open(kClientes, 1, 2, 1, pgWordSearch, ""), QVariant(3));

    // a value built to break out of the statement finds nothing and breaks nothing
    formtest::whenModal([&](QWidget *) {
        dialog.ComboBox2->setCurrentText("=");
        search(dialog, "x' or '1'='1");
        EXPECT_EQ(dialog.DBGrid1->model()->rowCount(), 0);
        EXPECT_TRUE(dialog.isVisible());
        dialog.B_Cancela->click();
    });
    EXPECT_TRUE(dialog.Open(kClientes, 1, 2, 3, pgWordSearch, "").isNull());
    EXPECT_EQ(scalar("select count(*) from public.cliente_teste").toInt(), 5);
    EXPECT_TRUE(errors.errors.isEmpty()) << errors.errors.join('\n').toStdString();
}

TEST_F(Lookup, CancelGivesNullAndTheRowidColumnStaysHidden)
{
    const QString comRowid = "select id rowid, nome \"Descrição\" from public.cliente_teste";
    formtest::whenModal([&](QWidget *) {
        EXPECT_TRUE(dialog.DBGrid1->isColumnHidden(0));
        EXPECT_EQ(dialog.ComboBox1->findText("rowid", Qt::MatchFixedString), -1);
        EXPECT_EQ(dialog.ComboBox1->count(), 1);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_TRUE(dialog.Open(comRowid, 1, 2, 1, pgWordSearch, "Descrição").isNull());

    // single style: the list alone, sorted by the order field; the button cancels
    formtest::whenModal([&](QWidget *) {
        EXPECT_FALSE(dialog.Panel1->isVisible());
        EXPECT_FALSE(dialog.Pesquisar1->isEnabled());
        EXPECT_TRUE(dialog.DBGrid1->hasFocus());
        EXPECT_EQ(dialog.DBGrid1->model()->index(0, 1).data().toString(), "BOA VISTA");
        dialog.B_Cancela->click();
    });
    EXPECT_TRUE(dialog.Open(kClientes, 1, 2, 1, pgSingle, "Descrição").isNull());
    EXPECT_EQ(dialog.Tag, 0);
}

TEST_F(Lookup, ASearchTheServerRefusesIsReportedAndTheDialogStays)
{
    formtest::whenModal([&](QWidget *) {
        dialog.ComboBox1->setCurrentText("Código");
        dialog.ComboBox2->setCurrentText("=");
        dialog.RadioIdentico->setChecked(true);
        search(dialog, "abc"); // not a number
        EXPECT_EQ(errors.sqlStates.size(), 1);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.DBGrid1->model()->rowCount(), 0);
        search(dialog, "5");
    });
    EXPECT_EQ(dialog.Open(kClientes, 2, 2, 1, pgWordSearch, ""), QVariant("SANTA ROSA"));
}

TEST(LookupDialogs, CreatedAtLoadAndFreedInCreationOrderByLibExit)
{
    entry::moduleLoaded();
    QList<QPointer<QObject>> dialogs{F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
                                     F_PesquisaGlobal5Report};
    const QStringList names{"F_PesquisaGlobal", "F_PesquisaGlobal2", "F_PesquisaGlobal5",
                            "F_PesquisaGlobal5Report"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_FALSE(dialogs[i].isNull());
        EXPECT_EQ(dialogs[i]->objectName(), names[i]);
    }
    QStringList freed;
    for (int i = 0; i < 4; ++i)
        QObject::connect(dialogs[i], &QObject::destroyed, [&, i] {
            freed << names[i];
            // the global reference is already cleared when its object goes
            const QObject *globals[] = {F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
                                        F_PesquisaGlobal5Report};
            EXPECT_EQ(globals[i], nullptr);
        });
    entry::LibExit();
    EXPECT_EQ(freed, names);
}
