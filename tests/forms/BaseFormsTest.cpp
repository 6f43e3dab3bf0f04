// The base forms' keyboard rules (Enter moves on, grids and memos excepted; TFilter5 differs),
// Esc, the modal results of TFilter5, and HabilitaControles.
#include "forms/FormParts.h"
#include "forms/FormTestSupport.h"
#include "forms/HabilitaControles.h"
#include "forms/TF_Consult_Form5.h"
#include "forms/TFilter5.h"
#include "forms/TNumEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace forms;

namespace {

// A form's client area with an edit, a three-column grid, a memo and a last edit, in tab order.
struct Controls
{
    QLineEdit *first;
    QTableView *grid;
    QPlainTextEdit *memo;
    QLineEdit *last;
    // Held by value, so the model belongs to this struct, while the widgets belong to the client
    // area they are created in.
    QStandardItemModel model{2, 3};
};

// Qt's default tab order follows the order of creation, so the sequence of the constructions below
// is what the focus checks rely on.
void addControls(QWidget *client, Controls &c)
{
    auto *layout = new QVBoxLayout(client);
    c.first = new QLineEdit(client);
    c.grid = new QTableView(client);
    c.grid->setModel(&c.model);
    c.memo = new QPlainTextEdit(client);
    c.last = new QLineEdit(client);
    for (QWidget *w : {static_cast<QWidget *>(c.first), static_cast<QWidget *>(c.grid),
                       static_cast<QWidget *>(c.memo), static_cast<QWidget *>(c.last)})
        layout->addWidget(w);
}

} // namespace

// Checks the three answers to Enter in one form: an edit passes the focus on, a grid moves its
// current cell, and a memo takes a line break.
TEST(BaseForms, EnterMovesOnExceptInGridsAndMemos)
{
    Controls c;
    TF_Single_Form5 form;
    addControls(form.clientArea(), c);
    ASSERT_TRUE(formtest::showActive(&form));

    c.first->setFocus();
    QTest::keyClick(c.first, Qt::Key_Return);
    EXPECT_TRUE(c.grid->hasFocus());

    // From the last column Enter wraps to the first column of the same row, (1, 2) to (1, 0), and
    // the next one goes on to (1, 1). Return and the keypad's Enter are both tried.
    c.grid->setCurrentIndex(c.model.index(1, 2)); // last column
    QTest::keyClick(c.grid, Qt::Key_Return);
    EXPECT_EQ(c.grid->currentIndex(), c.model.index(1, 0));
    QTest::keyClick(c.grid, Qt::Key_Enter);
    EXPECT_EQ(c.grid->currentIndex(), c.model.index(1, 1));
    EXPECT_TRUE(c.grid->hasFocus());

    c.memo->setFocus();
    // Text on both sides of the key shows that the break was inserted at the cursor.
    QTest::keyClicks(c.memo, "a");
    QTest::keyClick(c.memo, Qt::Key_Return);
    QTest::keyClicks(c.memo, "b");
    EXPECT_EQ(c.memo->toPlainText(), "a\nb");
    EXPECT_TRUE(c.memo->hasFocus());
}

// Here the memo behaves like an edit: Enter leaves it, and the empty text afterwards shows that no
// line break was inserted on the way.
TEST(BaseForms, Filter5MovesOnFromAMemoButNotFromAGrid)
{
    Controls c;
    TFilter5 dialog;
    addControls(dialog.clientArea(), c);
    ASSERT_TRUE(formtest::showActive(&dialog));

    c.memo->setFocus();
    QTest::keyClick(c.memo, Qt::Key_Return);
    EXPECT_TRUE(c.last->hasFocus());
    EXPECT_TRUE(c.memo->toPlainText().isEmpty());

    // The grid keeps its own rule, wrapping from (0, 2) to (0, 0), and the key must not reach the
    // dialog and close it.
    c.grid->setFocus();
    c.grid->setCurrentIndex(c.model.index(0, 2));
    QTest::keyClick(c.grid, Qt::Key_Return);
    EXPECT_EQ(c.grid->currentIndex(), c.model.index(0, 0));
    EXPECT_TRUE(dialog.isVisible());

    // nothing focused: Enter does nothing and closes nothing
    QApplication::focusWidget()->clearFocus();
    // A plain QDialog may press a default button on Enter, so the key is sent to the dialog itself
    // to show that it stays open.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
}

// Runs the dialog once for each button and compares what exec() returns.
TEST(BaseForms, Filter5ClosesWithOkOrCancelAndEscDoesNothing)
{
    // exec() blocks, so if neither button closed the dialog the watchdog would end the wait with a
    // failure.
    formtest::Watchdog watchdog;
    for (const bool ok : {true, false}) {
        TFilter5 dialog;
        Controls c;
        addControls(dialog.clientArea(), c);
        // Scheduled before exec(), which does not return until the handler has clicked. Escape
        // goes first, because a plain QDialog would be rejected by it.
        formtest::whenModal([&](QWidget *) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
            EXPECT_TRUE(dialog.isVisible());
            (ok ? dialog.SpeedButton2 : dialog.SpeedButton1)->click();
        });
        EXPECT_EQ(dialog.exec(), ok ? mrOk : mrCancel);
    }
}

// Escape works as the shortcut of the Sair1 action, so the form has to be active before the key is
// sent.
TEST(BaseForms, EscClosesASingleFormThroughSair)
{
    TF_Consult_Form5 form;
    ASSERT_TRUE(formtest::showActive(&form));
    EXPECT_EQ(form.findChild<QToolButton *>("B_Sair")->toolTip(), "Fechar a janela");
    EXPECT_FALSE(form.b_grafico->isVisible());
    EXPECT_TRUE(form.findChild<QAction *>("Sair1")->shortcut() == QKeySequence(Qt::Key_Escape));
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST(HabilitaControles, EditsReadOnlyOtherControlsDisabledRecursively)
{
    // Never shown: read-only and enabled states can be read without a visible window.
    QWidget container;
    auto *layout = new QVBoxLayout(&container);
    auto *inner = new QFrame(&container); // a nested container
    auto *innerLayout = new QVBoxLayout(inner);
    auto *edit = new QLineEdit(inner);
    auto *num = new TNumEdit(inner);
    auto *memo = new QPlainTextEdit(inner);
    auto *date = new QDateEdit(inner);
    auto *check = new QCheckBox(inner);
    auto *combo = new QComboBox(inner);
    auto *button = new QToolButton(inner);
    auto *grid = new QTableView(inner);
    auto *label = new QLabel(inner);
    auto *group = new QGroupBox(&container);
    auto *radio = new QRadioButton(group);
    new QVBoxLayout(group);
    group->layout()->addWidget(radio);
    for (QWidget *w :
         std::initializer_list<QWidget *>{edit, num, memo, date, check, combo, button, grid, label})
        innerLayout->addWidget(w);
    layout->addWidget(inner);
    layout->addWidget(group);

    // The plain edit, the label and the nested frame are left out because they must stay enabled
    // in both passes.
    const QList<QWidget *> switched{num, memo, date, check, combo, button, grid, group, radio};
    // Off comes first, since the controls start enabled and switching them on would prove nothing
    // by itself.
    for (const bool on : {false, true}) {
        HabilitaControles(&container, on);
        EXPECT_EQ(edit->isReadOnly(), !on);
        EXPECT_TRUE(edit->isEnabled()); // a plain edit keeps its enabled state
        for (QWidget *w : switched)
            EXPECT_EQ(w->isEnabled(), on) << w->metaObject()->className();
        EXPECT_TRUE(label->isEnabled());
        EXPECT_TRUE(inner->isEnabled()); // containers are only walked through
        // A TNumEdit is disabled rather than made read-only, unlike the plain edit.
        EXPECT_FALSE(num->isReadOnly());
    }
}
