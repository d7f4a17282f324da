/*
 * Drives the calculator's entry controls with real key, mouse and clipboard events and checks what
 * they show, store and reset. A test focuses a field, edits it, then clicks Calculate, which takes
 * the focus away and so makes the field check, store and reformat its value before the button's
 * handler runs. The page and its controls share one AppState, whose InputValues slots hold the
 * stored numbers and whose FieldDirty flag marks an edit. Beeps and messages go to the seams
 * object, where the tests count or expect them.
 */
#include "app/ui/entry_field.h"

#include "app/core/field_rules.h"
#include "app/ui/choice_list.h"
#include "app/ui/grid.h"
#include "app/ui/quick_help_box.h"
#include "app/ui/ui_style.h"
#include "support/ui_test.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <ostream>

// Failures show texts as text.
static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace purselane::testing {
namespace {

// The input side of a mortgage-like calculator: three entry fields, the two fixed choices, a signed rate
// field, a Calculate button, a grid with results and the Quick Help box. Its reset clears the results and
// is counted.
class InputPage : public Page {
public:
    InputPage(AppContext& context, QWidget* parent) : Page(parent), state(context.state) {
        // Slots are numbered from 1 in these tests; InIncrRate stores in slot 6, so fewer than six
        // would leave it no place.
        state.InputValues.Allocate(6);
        // All six input controls get this same action, so resets counts across the whole page. It
        // uses MGrid, which is created further down, so nothing may trigger it before the grid
        // exists.
        const auto reset = [this] {
            ++resets;
            log += "reset ";
            state.FieldDirty = Flag::On;
            MGrid->ClearDataArea();
            state.RowCount = 0;
        };
        InPrincipal = new EntryField(FieldRuleFor("MortgageCalc", "InPrincipal"), context, reset, this);
        PlaceTwips(InPrincipal, 135, 1230, 1680, 300);
        InRate = new EntryField(FieldRuleFor("MortgageCalc", "InRate"), context, reset, this);
        PlaceTwips(InRate, 120, 1950, 1680, 315);
        // The items end in a space, and a picked one arrives in the field with that space.
        InRate->SetItems({"6 ", "7 ", "8 ", "9 ", "10 "});
        InTerm = new EntryField(FieldRuleFor("MortgageCalc", "InTerm", "Mortgage"), context, reset, this);
        PlaceTwips(InTerm, 135, 2730, 1680, 315);
        InTerm->SetItems({"25", "30", "40"});
        // Writes to the same log as the reset, so the text of log shows which of the two ran
        // first.
        InTerm->SetBeforePick([this] { log += "discard "; });
        Comperiod = new ChoiceList(FieldRuleFor("MortgageCalc", "Comperiod"), context, reset, this);
        PlaceTwips(Comperiod, 135, 3510, 1680, 315);
        Comperiod->addItems({"      Monthly", "    Bimonthly", "    Quarterly", "   Semiannual", "       Annual"});
        FreqPmt = new ChoiceList(FieldRuleFor("MortgageCalc", "FreqPmt"), context, reset, this);
        PlaceTwips(FreqPmt, 120, 4290, 1680, 315);
        FreqPmt->addItems({"      Monthly", "  Semimonthly", "      2 Weeks"});
        InIncrRate = new EntryField(FieldRuleFor("SavingsCalc", "InIncrRate"), context, reset, this);
        PlaceTwips(InIncrRate, 135, 4710, 1680, 315);
        MGrid = new Grid(this);
        PlaceTwips(MGrid, 1935, 780, 7530, 3000);
        MGrid->SetCols(6);
        MGrid->SetRows(26);
        MTextBox = new QuickHelpBox(QStringLiteral("MTextBox"), QStringLiteral("InPrincipal"), context, this);
        PlaceTwips(MTextBox, 1935, 3900, 7530, 1900);
        MCalc = MakeButton(this, "MCalc", QStringLiteral("&Calculate"), 8220, 6000, 1155, 330);
        // Copies slots 1 to 3 at the moment of the click. A value that reached its slot only after
        // the handler ran would be missing from the copy.
        connect(MCalc, &QPushButton::clicked, this, [this] {
            slotsAtCalculate = {state.InputValues(1).ToDouble(), state.InputValues(2).ToDouble(),
                                state.InputValues(3).ToDouble()};
        });

        // SetText changes only what is shown: the slots stay 0 until the user edits a field and
        // leaves it. These amount and term texts are 14 characters wide while the fields' own form
        // is 16, so a rewritten text can be told from an untouched one.
        InPrincipal->SetText(QStringLiteral("   $100,000.00"));
        InRate->SetText(QStringLiteral("        10.125%"));
        InTerm->SetText(QStringLiteral("            25"));
        InIncrRate->SetText(QStringLiteral("          5.00%"));
        // A sample result, there so that a reset can be seen to clear it.
        MGrid->SetCellText(1, 1, QStringLiteral("865.37"));
    }

    AppState& state;
    // The controls are created with this page as parent, so Qt deletes them together with it.
    EntryField* InPrincipal;
    EntryField* InRate;
    EntryField* InTerm;
    EntryField* InIncrRate;
    ChoiceList* Comperiod;
    ChoiceList* FreqPmt;
    Grid* MGrid;
    QuickHelpBox* MTextBox;
    QPushButton* MCalc;
    int resets = 0;
    std::string log;
    std::vector<double> slotsAtCalculate;

    void ExitRequested() override {}
};

class EntryFieldTest : public UiTest {
protected:
    // Key and focus checks need an active window, so setup waits for activation before any test
    // starts. FieldDirty is turned off last, so that each test begins with no edit pending.
    void SetUp() override {
        frame->Register(QStringLiteral("InputPage"),
                        [](AppContext& c, QWidget* parent) -> Page* { return new InputPage(c, parent); });
        // The cast holds because the factory registered just above returns an InputPage under this
        // name.
        page = static_cast<InputPage*>(frame->Show(QStringLiteral("InputPage")));
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        state.FieldDirty = Flag::Off;
    }

    // The widget that holds the focus for a control and gets its keys.
    static QWidget* KeysOf(QWidget* control) { return control->focusProxy() ? control->focusProxy() : control; }
    // A failed ASSERT ends only this helper; the calling test goes on and its later checks then
    // fail too.
    static void Focus(QWidget* control) {
        control->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(KeysOf(control)->hasFocus());
    }
    // Keys go to the focus proxy where there is one, because a compound control does not receive
    // them itself.
    static void Type(QWidget* control, const char* keys) {
        QTest::keyClicks(KeysOf(control), QString::fromLatin1(keys));
    }
    static void Key(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(KeysOf(control), key, modifiers);
    }
    // Leaves the field the way a user presses Calculate.
    void ClickCalculate() { QTest::mouseClick(page->MCalc, Qt::LeftButton); }
    double Slot(int slot) const { return state.InputValues(slot).ToDouble(); }
    QString ResultCell() const { return page->MGrid->CellText(1, 1); }

    // Turns null if the frame destroys the page, instead of dangling.
    QPointer<InputPage> page;
};

// The 7 replaces the whole shown text and runs the reset; the point and the 5 are then added to it
// without a second reset.
TEST_F(EntryFieldTest, FirstKeyReplacesTheShownRateAndLeavingShowsItsForm) {
    Focus(page->InRate);
    Type(page->InRate, "7.5");
    EXPECT_EQ(page->InRate->Text(), "7.5");
    EXPECT_EQ(page->resets, 1);
    EXPECT_EQ(ResultCell(), "");

    ClickCalculate();
    EXPECT_EQ(page->InRate->Text(), "         7.500%");
    // The value was stored before the button acted.
    EXPECT_EQ(page->slotsAtCalculate, (std::vector<double>{0, 7.5, 0}));
    // The reset had turned the flag on; storing the value on leaving turns it off again, ready for
    // the next edit.
    EXPECT_EQ(state.FieldDirty, Flag::Off);
    EXPECT_EQ(page->resets, 1);
    EXPECT_EQ(seams.beeps, 0);
}

TEST_F(EntryFieldTest, RefusedFirstKeyBeepsAndStillEmptiesTheFieldAndClearsTheResults) {
    Focus(page->InPrincipal);
    Type(page->InPrincipal, "x");
    EXPECT_EQ(seams.beeps, 1);
    EXPECT_EQ(page->InPrincipal->Text(), "");
    EXPECT_EQ(page->resets, 1);
    EXPECT_EQ(ResultCell(), "");

    // Later refused keys only beep; accepted ones are typed.
    Type(page->InPrincipal, "25a0-0.5");
    EXPECT_EQ(page->InPrincipal->Text(), "2500.5");
    // One beep came from the x, and one each from the a and the minus. The digits and the point
    // give "2500.5".
    EXPECT_EQ(seams.beeps, 3);
    EXPECT_EQ(page->resets, 1);

    ClickCalculate();
    EXPECT_EQ(page->InPrincipal->Text(), "       $2,500.50");
    EXPECT_EQ(Slot(1), 2500.5);
}

TEST_F(EntryFieldTest, WholeNumberFieldRefusesThePoint) {
    Focus(page->InTerm);
    Type(page->InTerm, "2.5");
    // The point is dropped with a beep while both digits stay, so the result is 25 and not 2.
    EXPECT_EQ(page->InTerm->Text(), "25");
    EXPECT_EQ(seams.beeps, 1);
}

TEST_F(EntryFieldTest, EnterMovesTheFocusAlongTheChainAndCommits) {
    Focus(page->InPrincipal);
    Type(page->InPrincipal, "2500");
    Key(page->InPrincipal, Qt::Key_Return);
    EXPECT_EQ(page->InPrincipal->Text(), "       $2,500.00");
    // Enter stores the value by moving the focus away; Calculate was not clicked.
    EXPECT_EQ(Slot(1), 2500);

    // Each step starts where the previous one left the focus, so the pairs must stay in this
    // order. The loop sends the keypad's Enter, while the first move above used Return.
    const std::pair<QWidget*, QWidget*> chain[] = {
        {page->InRate, page->InTerm},
        {page->InTerm, page->Comperiod},
        {page->Comperiod, page->FreqPmt},
        {page->FreqPmt, page->MCalc},
    };
    EXPECT_TRUE(KeysOf(page->InRate)->hasFocus());
    for (const auto& [from, to] : chain) {
        Key(from, Qt::Key_Enter);
        EXPECT_TRUE(KeysOf(to)->hasFocus()) << to->objectName().toStdString();
    }
    // Enter is no key of the text: nothing was typed, beeped or reset on the way.
    EXPECT_EQ(page->InRate->Text(), "        10.125%");
    // Still 14 characters wide: passing through without typing did not rewrite the text.
    EXPECT_EQ(page->InTerm->Text(), "            25");
    EXPECT_EQ(page->resets, 1);
    EXPECT_EQ(seams.beeps, 0);
}

// Delete edits the shown text in place, unlike a first typed key, which replaces it. Taking one 0
// out of "$100,000.00" leaves "$10,000.00", and on leaving the dollar sign and comma are read past
// to store 10000.
TEST_F(EntryFieldTest, DeleteRunsTheResetAndTheEditedAmountReadsAsShown) {
    Focus(page->InPrincipal);
    page->InPrincipal->Editor()->setCursorPosition(5); // before the second digit of "$100,000.00"
    Key(page->InPrincipal, Qt::Key_Delete);
    EXPECT_EQ(page->InPrincipal->Text(), "   $10,000.00");
    EXPECT_EQ(page->resets, 1);
    EXPECT_EQ(ResultCell(), "");

    ClickCalculate();
    EXPECT_EQ(page->InPrincipal->Text(), "      $10,000.00");
    EXPECT_EQ(Slot(1), 10000);
}

TEST_F(EntryFieldTest, DeleteCanEmptyTheFieldFirst) {
    // With this option the first Delete clears the whole text instead of removing one character.
    page->InRate->SetEmptyOnDelete(true);
    Focus(page->InRate);
    Key(page->InRate, Qt::Key_Delete);
    EXPECT_EQ(page->InRate->Text(), "");
    EXPECT_EQ(page->resets, 1);
    Type(page->InRate, "9");
    ClickCalculate();
    EXPECT_EQ(page->InRate->Text(), "         9.000%");
}

TEST_F(EntryFieldTest, LeavingWithoutTypingChangesNothingButTheLimitIsStillChecked) {
    Focus(page->InRate);
    ClickCalculate();
    EXPECT_EQ(page->InRate->Text(), "        10.125%");
    // The rate shows 10.125 but its slot is still 0, so leaving an unedited field stores nothing.
    EXPECT_EQ(Slot(2), 0);
    EXPECT_EQ(page->resets, 0);

    page->InTerm->SetText(QStringLiteral("            45"));
    // The expected message has to be announced before the click, because it appears while the
    // field is being left.
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, 40 Years limit."));
    Focus(page->InTerm);
    ClickCalculate();
    // For a text set by the program the limit is put in as a bare "40" and slot 3 stays 0. After
    // typing, the limit is also padded and stored, as the next test shows.
    EXPECT_EQ(page->InTerm->Text(), "40");
    EXPECT_EQ(Slot(3), 0);
}

TEST_F(EntryFieldTest, TermAboveItsLimitIsReplacedByTheLimit) {
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, 40 Years limit."));
    Focus(page->InTerm);
    Type(page->InTerm, "45");
    ClickCalculate();
    ASSERT_EQ(seams.messages.size(), 1u);
    EXPECT_EQ(seams.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(seams.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(page->InTerm->Text(), "              40");
    // The limit, not the typed 45, was in slot 3 by the time the button acted.
    EXPECT_EQ(page->slotsAtCalculate, (std::vector<double>{0, 0, 40}));
}

TEST_F(EntryFieldTest, StoreHookReplacesTheStoreAndShowStep) {
    // The loan's term: months typed, years stored.
    page->InTerm->SetRule(FieldRuleFor("MortgageCalc", "InTerm", "Loan"));
    // The hook takes over both halves of leaving: it stores the value itself and returns the text
    // to show. Here 50 months are stored as 50 / 12 = 4.1667 years, and 4.1667 * 12 = 50.0004 is
    // shown as 50.
    page->InTerm->SetStoreHook([this](double months) {
        state.InputValues(3) = Currency::FromDouble(months / 12);
        return QString::fromStdString(
            FieldDisplayText(page->InTerm->Rule(), state.InputValues(3) * Currency::FromWhole(12), ""));
    });
    Focus(page->InTerm);
    Type(page->InTerm, "50");
    ClickCalculate();
    EXPECT_EQ(page->InTerm->Text(), "              50");
    // A unit is a ten-thousandth, so 4.1667 is 41667 units; comparing units avoids any rounding of
    // a double.
    EXPECT_EQ(state.InputValues(3), Currency::FromUnits(41667));
}

TEST_F(EntryFieldTest, PasteIsHeldToTheFilter) {
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    // One field without a list and one with a list, since both must filter a paste. Nothing in
    // "abc" can be kept, so text and reset count stay as they were.
    for (EntryField* field : {page->InPrincipal, page->InRate}) {
        const QString before = field->Text();
        Focus(field);
        Key(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->Text(), before) << field->objectName().toStdString();
    }
    EXPECT_EQ(page->resets, 0);

    // An accepted paste counts as typing: it runs the reset and is stored on leaving.
    QApplication::clipboard()->setText(QStringLiteral("8.25"));
    page->InRate->Editor()->selectAll();
    Key(page->InRate, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(page->InRate->Text(), "8.25");
    EXPECT_EQ(page->resets, 1);
    ClickCalculate();
    EXPECT_EQ(page->InRate->Text(), "         8.250%");
}

// A paste is judged on the text the field would hold: the characters the field refuses by key are dropped, the
// rest kept, and the field's limit then holds for the result.
TEST_F(EntryFieldTest, PasteKeepsWhatTheFieldTakesByKey) {
    struct Case {
        EntryField* field;
        const char* pasted;
        const char* text;  // the field's text after the paste
        const char* shown; // and after it was left
    };
    // Commas, the dollar sign and spaces are dropped. "4 5" therefore becomes 45, which the term
    // field holds until it is left and the limit of 40 applies.
    const std::vector<Case> cases = {
        {page->InPrincipal, "1,234", "1234", "       $1,234.00"},
        {page->InPrincipal, "1,234,567", "1234567", "   $1,234,567.00"},
        {page->InPrincipal, "$ 2,500.50", "2500.50", "       $2,500.50"},
        {page->InTerm, "4 5", "45", "              40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        Focus(c.field);
        c.field->Editor()->selectAll();
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        Key(c.field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(c.field->Text(), QString::fromLatin1(c.text));
        if (c.field == page->InTerm) {
            seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, 40 Years limit."));
        }
        ClickCalculate();
        EXPECT_EQ(c.field->Text(), QString::fromLatin1(c.shown));
    }
    // Dropping characters from a paste that is otherwise accepted makes no sound.
    EXPECT_EQ(seams.beeps, 0);
}

// A comma that cannot be a thousands separator is refused with the beep: "250000,50" pasted from a
// spreadsheet in another language never becomes 25,000,050.
TEST_F(EntryFieldTest, APastedCommaThatIsNoThousandsSeparatorIsRefused) {
    // Each text breaks the grouping in its own way: too few digits after the comma, too many after
    // it, or more than three before it.
    for (const char* pasted : {"250000,50", "1,23", "12,3456", "1234,567"}) {
        SCOPED_TRACE(pasted);
        Focus(page->InPrincipal);
        page->InPrincipal->Editor()->selectAll();
        const QString before = page->InPrincipal->Text();
        // Taken anew in each round, so every refused paste must add exactly one beep.
        const int beeps = seams.beeps;
        QApplication::clipboard()->setText(QString::fromLatin1(pasted));
        Key(page->InPrincipal, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(page->InPrincipal->Text(), before);
        EXPECT_EQ(seams.beeps, beeps + 1);
    }
}

// A paste into a field that shows its value replaces that value, wherever the click left the cursor, as the
// first typed key does: "$.00" never becomes "$.11234.561", nor 25 years 257. Once the user edits, a paste goes
// where the cursor is.
TEST_F(EntryFieldTest, APasteReplacesTheShownValueAsTheFirstKeyDoes) {
    struct Case {
        EntryField* field;
        const char* shown;
        const char* pasted;
        const char* text;
        const char* left;
    };
    // The last case shows the filter and the replacement together: "$8.5 %" is cut down to "8.5",
    // which then takes the place of the whole "10.125%".
    const std::vector<Case> cases = {
        {page->InPrincipal, "            $.00", "1234.56", "1234.56", "       $1,234.56"},
        {page->InTerm, "            25", "7", "7", "               7"},
        {page->InRate, "        10.125%", "$8.5 %", "8.5", "         8.500%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        c.field->SetText(QString::fromLatin1(c.shown));
        // Calculate ends the edit in each round, so the next paste is a first edit again and runs
        // the reset once more.
        const int resets = page->resets;
        // The click puts the cursor in the middle of the shown text.
        QTest::mouseClick(c.field->Editor(), Qt::LeftButton);
        ASSERT_TRUE(KeysOf(c.field)->hasFocus());
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        Key(c.field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(c.field->Text(), QString::fromLatin1(c.text));
        EXPECT_EQ(page->resets, resets + 1);
        ClickCalculate();
        EXPECT_EQ(c.field->Text(), QString::fromLatin1(c.left));
    }

    Focus(page->InTerm);
    Type(page->InTerm, "1");
    QApplication::clipboard()->setText(QStringLiteral("2"));
    Key(page->InTerm, Qt::Key_V, Qt::ControlModifier);
    // The typed 1 replaced the shown value and began the edit, so the pasted 2 goes in at the
    // cursor behind it.
    EXPECT_EQ(page->InTerm->Text(), "12");
    EXPECT_EQ(seams.beeps, 0);
}

// The same fields for a user whose locale writes a decimal comma.
class CommaLocaleEntryFieldTest : public EntryFieldTest {
protected:
    void SetUp() override {
        // Set before the base setup, which builds the page, so the fields are created with the
        // comma already in place.
        seams.decimalSeparator = ',';
        EntryFieldTest::SetUp();
    }
};

// Typed or pasted, the comma is the decimal point: "150000,50" is 150,000.50, shown in the program's own form;
// a text in that form ("$150,000.50") still reads as it does everywhere.
TEST_F(CommaLocaleEntryFieldTest, TheCommaIsTheDecimalPoint) {
    struct Case {
        EntryField* field;
        const char* keys; // typed, or pasted when paste is true
        bool paste;
        const char* text; // the field's text then
        const char* left; // and after it was left
        int slot;
        double value;
    };
    // The last separator decides: in "150.000,5" the point groups thousands and the comma starts
    // the decimals, while in "$150,000.50" it is the other way round. In each case the field holds
    // a point once the text is in.
    const std::vector<Case> cases = {
        {page->InPrincipal, "150000,50", false, "150000.50", "     $150,000.50", 1, 150000.5},
        {page->InPrincipal, "150000,50", true, "150000.50", "     $150,000.50", 1, 150000.5},
        {page->InPrincipal, "150.000,5", true, "150000.5", "     $150,000.50", 1, 150000.5},
        {page->InPrincipal, "$150,000.50", true, "150000.50", "     $150,000.50", 1, 150000.5},
        {page->InRate, "7,25", false, "7.25", "         7.250%", 2, 7.25},
        {page->InIncrRate, "-2,5", false, "-2.5", "         -2.50%", 6, -2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + (c.paste ? " pasted" : " typed"));
        Focus(c.field);
        if (c.paste) {
            QApplication::clipboard()->setText(QString::fromLatin1(c.keys));
            Key(c.field, Qt::Key_V, Qt::ControlModifier);
        } else {
            Type(c.field, c.keys);
        }
        EXPECT_EQ(c.field->Text(), QString::fromLatin1(c.text));
        ClickCalculate();
        EXPECT_EQ(c.field->Text(), QString::fromLatin1(c.left));
        // An exact comparison of doubles works here because .5 and .25 have exact binary values.
        EXPECT_EQ(Slot(c.slot), c.value);
    }
    EXPECT_EQ(seams.beeps, 0);

    // A whole number takes no decimal comma, as it takes no point; points that cannot group thousands before
    // the comma make the paste mean nothing, and it is refused.
    Focus(page->InTerm);
    Type(page->InTerm, "2,5");
    EXPECT_EQ(page->InTerm->Text(), "25");
    EXPECT_EQ(seams.beeps, 1);
    Focus(page->InPrincipal);
    const QString before = page->InPrincipal->Text();
    // Only two digits stand between the point and the comma, so the point cannot mark thousands.
    QApplication::clipboard()->setText(QStringLiteral("1.50,25"));
    Key(page->InPrincipal, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(page->InPrincipal->Text(), before);
    EXPECT_EQ(seams.beeps, 2);
}

// Down moves to the list's second item, 30. The hook has to run while the state from before the
// pick is still there, so the log must read "discard" before "reset".
TEST_F(EntryFieldTest, PickingFromTheListRunsTheHookThenTheReset) {
    Focus(page->InTerm);
    Key(page->InTerm, Qt::Key_Down);
    EXPECT_EQ(page->log, "discard reset ");
    EXPECT_EQ(page->InTerm->Text(), "30");
    ClickCalculate();
    // The pick showed a bare "30"; leaving treats it like a typed value, padding it to 16
    // characters and storing it.
    EXPECT_EQ(page->InTerm->Text(), "              30");
    EXPECT_EQ(Slot(3), 30);
    // The list was not changed by the pick.
    EXPECT_EQ(page->InTerm->List()->count(), 3);
}

TEST_F(EntryFieldTest, PickedItemKeepsThePasteFilter) {
    Focus(page->InRate);
    // The typed 7 starts an edit, so the pick lands on a field already being changed. The paste
    // that follows must still be refused.
    Type(page->InRate, "7");
    Key(page->InRate, Qt::Key_Down);
    EXPECT_EQ(page->InRate->Text(), "7 ");
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    Key(page->InRate, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(page->InRate->Text(), "7 ");
}

TEST_F(EntryFieldTest, MinusStartsANegativeRateWhereverItIsTyped) {
    Focus(page->InIncrRate);
    Type(page->InIncrRate, "5-2.5");
    EXPECT_EQ(page->InIncrRate->Text(), "-2.5");
    // The 5 ran the first reset. The minus threw that text away and began anew, which ran the
    // second, and "2.5" was added to it without another.
    EXPECT_EQ(page->resets, 2);
    EXPECT_EQ(seams.beeps, 0);
    ClickCalculate();
    EXPECT_EQ(page->InIncrRate->Text(), "         -2.50%");
    EXPECT_EQ(Slot(6), -2.5);
}

TEST_F(EntryFieldTest, FirstKeyReplacesTheTextAlsoAfterAnotherControlRanTheReset) {
    // A pick in a fixed choice leaves FieldDirty at 1; the rate's first key must still replace its text.
    Focus(page->Comperiod);
    Key(page->Comperiod, Qt::Key_Down);
    // Stops the test if the pick did not set the flag, since the check below would then prove
    // nothing.
    ASSERT_EQ(state.FieldDirty, Flag::On);
    Focus(page->InRate);
    Type(page->InRate, "8");
    EXPECT_EQ(page->InRate->Text(), "8");
    ClickCalculate();
    EXPECT_EQ(page->InRate->Text(), "         8.000%");
}

TEST_F(EntryFieldTest, NumberTooLargeForTheProgramReadsAsEmpty) {
    // Twenty digits can be typed without complaint; the size is checked only on leaving, when the
    // message appears and the amount falls back to "$.00".
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, try again"));
    Focus(page->InPrincipal);
    Type(page->InPrincipal, "99999999999999999999");
    ClickCalculate();
    EXPECT_EQ(page->InPrincipal->Text(), "            $.00");
    EXPECT_EQ(Slot(1), 0);
}

TEST_F(EntryFieldTest, FixedChoiceRefusesTypingAndPicksWithTheArrows) {
    Focus(page->Comperiod);
    Type(page->Comperiod, "q");
    EXPECT_EQ(seams.beeps, 1);
    // A refused key still runs the reset and clears the results, though the choice itself does not
    // change.
    EXPECT_EQ(page->resets, 1);
    EXPECT_EQ(page->Comperiod->currentText(), "      Monthly");
    EXPECT_EQ(ResultCell(), "");

    Key(page->Comperiod, Qt::Key_Down);
    EXPECT_EQ(page->Comperiod->currentText(), "    Bimonthly");
    // The arrow's pick runs the reset a second time but adds no beep.
    EXPECT_EQ(page->resets, 2);
    EXPECT_EQ(seams.beeps, 1);
}

TEST_F(EntryFieldTest, QuickHelpBoxOnlyScrollsCopiesAndMovesOnWithEnter) {
    const QString help =
        QStringLiteral("To change any pre-programmed number, click on yellow box.\r\n\r\n100,000.00\r\n");
    page->MTextBox->SetText(help);
    // Each CR LF is held as one LF, so the text is three lines and an empty end.
    EXPECT_EQ(page->MTextBox->Text(), "To change any pre-programmed number, click on yellow box.\n\n100,000.00\n");
    Focus(page->MTextBox);
    Type(page->MTextBox, "x ");
    Key(page->MTextBox, Qt::Key_Backspace);
    // The letter, the space and Backspace each beep and leave the text alone.
    EXPECT_EQ(seams.beeps, 3);
    Key(page->MTextBox, Qt::Key_Down);
    Key(page->MTextBox, Qt::Key_Down);
    // Two Downs lead from the first line past the blank one to the amount, and Shift+End selects
    // it for the copy. Moving, selecting and copying make no beep.
    Key(page->MTextBox, Qt::Key_End, Qt::ShiftModifier);
    Key(page->MTextBox, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "100,000.00");
    EXPECT_EQ(seams.beeps, 3);
    EXPECT_EQ(page->MTextBox->Text(), "To change any pre-programmed number, click on yellow box.\n\n100,000.00\n");

    Key(page->MTextBox, Qt::Key_Return);
    // Enter goes to the control whose name was given when the box was created, and it runs no
    // reset.
    EXPECT_TRUE(KeysOf(page->InPrincipal)->hasFocus());
    EXPECT_EQ(page->resets, 0);
}

} // namespace
} // namespace purselane::testing
