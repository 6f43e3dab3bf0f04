// The numeric edit box as the operator types into it: the typing rules, the display with and
// without the focus, and the range check that keeps the focus.
#include "forms/FormTestSupport.h"
#include "forms/TNumEdit.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>

using forms::TNumEdit;

namespace {

// Sends key clicks to the numeric box, with a plain line edit beside it so that the focus has
// somewhere to go. The helper below turns a short string into those clicks. The window must be
// active before the focus is moved, and the signal spies are created only after the box has the
// focus, so they count just what the test itself causes.
struct Window
{
    QWidget window;
    TNumEdit *edit;
    QLineEdit *other;
    Window()
    {
        // The layout and both edits are children of the window and are freed with it; the raw
        // pointers own nothing.
        auto *layout = new QVBoxLayout(&window);
        edit = new TNumEdit(&window);
        // Set explicitly, so the expected texts do not depend on the box's defaults.
        edit->setSeparadores({u',', u'.'});
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
    }
};

// Types `keys` into the box: H Home, E End, L Left, R Right, B Backspace; other characters as
// typed.
void type(TNumEdit *edit, const QString &keys)
{
    for (const QChar c : keys) {
        // These five capitals are taken as commands, so a case that types a letter must use
        // another one, as "1a" does.
        switch (c.unicode()) {
        case 'H':
            QTest::keyClick(edit, Qt::Key_Home);
            break;
        case 'E':
            QTest::keyClick(edit, Qt::Key_End);
            break;
        case 'L':
            QTest::keyClick(edit, Qt::Key_Left);
            break;
        case 'R':
            QTest::keyClick(edit, Qt::Key_Right);
            break;
        case 'B':
            QTest::keyClick(edit, Qt::Key_Backspace);
            break;
        default:
            QTest::keyClick(edit, char(c.toLatin1()));
        }
    }
}

} // namespace

TEST(NumEdit, TypingRules)
{
    struct Case
    {
        const char *name;
        int decimals;
        QString keys; // typed after the box took the focus with "0,00" all selected
        QString text;
        int beeps;
    };
    // In "12,57HR,9" the cursor stands after the 1, the comma jumps to just before 57, and the 9
    // pushes the 5 along and the 7 out: 12,95. In "12345HR," the comma lands after the 1 and only
    // two of the four digits behind it stay: 1,23.
    const Case cases[] = {
        {"digits and comma", 2, "12,57", "12,57", 0},
        {"a digit past the decimals beeps", 2, "12,578", "12,57", 1},
        {"minus puts the sign in front", 2, "12,57-", "-12,57", 0},
        {"minus again takes it away", 2, "12,57--", "12,57", 0},
        {"a point is the decimal separator", 2, "3.5", "3,5", 0},
        {"a letter beeps", 2, "1a", "1", 1},
        {"the separator again jumps behind it", 2, "12,57HR,9", "12,95", 0},
        {"no separator without decimals", 0, "5,", "5", 1},
        {"the separator cuts the digits past the decimals", 2, "12345HR,", "1,23", 0},
        {"minus replaces an all-selected text", 2, "-5", "-5", 0},
        {"nothing but minus before a negative sign", 2, "-5H7", "-5", 1},
        {"minus at the start of a negative removes it", 2, "-5H-", "5", 0},
        {"zero takes no sign", 2, "E-", "0,00", 0},
        {"backspace at the end of full decimals", 2, "1,25B", "1,2", 0},
        {"backspace inside full decimals deletes one digit", 2, "1,25LB", "1,5", 0},
        {"a digit inside full decimals shifts them", 2, "1,25LL9", "1,92", 0},
    };
    for (const Case &c : cases) {
        Window w;
        w.edit->setDecimals(c.decimals);
        ASSERT_TRUE(formtest::showActive(&w.window));
        // Arriving by Tab selects the whole text, so the first key typed replaces "0,00".
        w.edit->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(w.edit->selectedText(), w.edit->text()) << c.name;
        QSignalSpy beeps(w.edit, &TNumEdit::beeped);
        type(w.edit, c.keys);
        EXPECT_EQ(w.edit->text(), c.text) << c.name;
        EXPECT_EQ(beeps.count(), c.beeps) << c.name;
    }
}

TEST(NumEdit, ShowsThousandsSeparatorsOnlyWithoutTheFocus)
{
    Window w;
    w.edit->setValue(1234.5);
    ASSERT_TRUE(formtest::showActive(&w.window));
    w.other->setFocus();
    EXPECT_EQ(w.edit->formattedText(), "1.234,50");
    w.edit->setShowSeparator(false);
    EXPECT_EQ(w.edit->formattedText(), "1234,50");
    w.edit->setShowSeparator(true);

    w.edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w.edit->text(), "1234,50"); // focused: plain, all selected
    EXPECT_EQ(w.edit->selectedText(), "1234,50");
    EXPECT_DOUBLE_EQ(w.edit->Value(), 1234.5);
    EXPECT_EQ(w.edit->decimalText(), "01234.50");

    // The new number of decimals shows at once, even with the focus in the box.
    w.edit->setDecimals(3);
    EXPECT_EQ(w.edit->text(), "1234,500");
}

TEST(NumEdit, OutOfRangeKeepsTheFocus)
{
    Window w;
    w.edit->setMinValue(0);
    w.edit->setMaxValue(100);
    // The value is taken although it is above the maximum; the range is checked only when the
    // focus leaves.
    w.edit->setValue(150);
    ASSERT_TRUE(formtest::showActive(&w.window));
    w.edit->setFocus(Qt::TabFocusReason);
    QSignalSpy beeps(w.edit, &TNumEdit::beeped);
    QSignalSpy exits(w.edit, &TNumEdit::OnExit);

    QTest::keyClick(w.edit, Qt::Key_Tab);
    EXPECT_TRUE(w.edit->hasFocus());
    EXPECT_EQ(w.edit->selectedText(), "150,00");
    EXPECT_EQ(beeps.count(), 1);
    // A refused exit must not run the exit handler.
    EXPECT_EQ(exits.count(), 0);

    // with OnOutOfRange assigned the event replaces the beep
    QSignalSpy outOfRange(w.edit, &TNumEdit::OnOutOfRange);
    w.other->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(w.edit->hasFocus());
    EXPECT_EQ(outOfRange.count(), 1);
    // Still the one beep from the Tab key: connecting the spy is what counts as assigning the
    // event.
    EXPECT_EQ(beeps.count(), 1);

    // in range the focus goes and the exit handler runs
    type(w.edit, "99");
    // The refused exits left the old text selected, so 99 replaced it rather than being added to
    // it.
    QTest::keyClick(w.edit, Qt::Key_Tab);
    EXPECT_TRUE(w.other->hasFocus());
    EXPECT_EQ(exits.count(), 1);
    EXPECT_DOUBLE_EQ(w.edit->Value(), 99);

    // no range at all when both limits are 0
    w.edit->setMaxValue(0);
    // The minimum is still 0, so -5 would be refused if the limits applied.
    w.edit->setValue(-5);
    w.edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.edit, Qt::Key_Tab);
    EXPECT_TRUE(w.other->hasFocus());
}
