/*
 * Drives the retirement calculation window the way a user does, from the main menu through typed
 * keys, access keys and clicks, and checks the grid, the shared application state, the printout
 * and the graph. Expected figures come from two small integer projections, PercentageModel and
 * FixedModel, whose rows Money turns into the text the grid and the printout show. The tests share
 * a fixture that opens the window, moves the focus and answers dialogs. An expected message or
 * dialog is registered before the action that raises it. Several tests go on using the same
 * window, so each step depends on the field values and the choice left by the steps before it.
 */
#include "retirement/ui/retire_calc.h"

#include "app/core/printed_lines.h"
#include "app/core/text.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/menu_main.h"
#include "app/ui/quick_help_box.h"
#include "app/ui/ui_style.h"
#include "graph/ui/graphs_all.h"
#include "support/window_test.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace purselane::testing {
namespace {

// Serves both as the expected window title and as the caption of the message that refuses a
// withdrawal.
const QString Caption = QStringLiteral("Retirement Income Calculation");
const QString SavingsText = QStringLiteral("Cannot withdraw Annually more than you have in Savings.");

// A small exact model of the projection in ten-thousandths, for the expected figures.
using Units = std::int64_t;

// The quotient is cut first, then raised by one when the rest is more than half, or exactly half
// with an odd quotient: 25 / 10 stays 2, while 35 / 10 becomes 4. Both arguments must be
// non-negative and the denominator positive, since the rest is compared as a positive number.
Units RoundHalfEven(__int128 numerator, __int128 denominator) {
    __int128 q = numerator / denominator;
    const __int128 twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && q % 2 != 0)) {
        ++q;
    }
    return static_cast<Units>(q);
}

// "####,,###.00": whole cents (a half away from zero), thousands grouped, no leading zero below 1.
std::string Money(Units units) {
    // Adding 50 units before the division rounds to the nearest cent. 1,050,000,005 units become
    // 10,500,000 cents and print as "105,000.00", so the extra 5 units that PercentageModel adds
    // do not show. Meant for non-negative amounts.
    const Units cents = (units + 50) / 100;
    std::string whole = cents >= 100 ? std::to_string(cents / 100) : "";
    // Works from the right end towards the front, so a comma already inserted does not move the
    // places still to come. With "1234567" the commas go in at 4 and then at 1, giving
    // "1,234,567".
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) {
        whole.insert(static_cast<std::size_t>(i), ",");
    }
    const Units rest = cents % 100;
    return whole + "." + (rest < 10 ? "0" : "") + std::to_string(rest);
}

// One year of a projection. The zero defaults matter: FixedModel adds up the interest month by
// month from zero and leaves the value of its last row at zero.
struct YearRow {
    Units interest = 0;
    Units withdrawn = 0;
    Units value = 0;
};

// Percentage: the withdrawal and the new value cut down to whole cents plus a half-tenth of a cent; the
// interest the exact product rounded half to even. Whole percentages only.
std::vector<YearRow> PercentageModel(Units value, int ratePercent, int drawnPercent, int years) {
    std::vector<YearRow> rows;
    for (int a = 1; a <= years; ++a) {
        YearRow row;
        // Dividing by 10000 takes the percentage and drops everything below a cent in one step;
        // times 100 returns to units, and 5 is the half-tenth of a cent. For 100,000.00 at 15 %
        // this is 1,000,000,000 * 15 / 10000 = 1,500,000 cents, hence 150,000,005 units.
        row.withdrawn = static_cast<Units>(static_cast<__int128>(value) * drawnPercent / 10000) * 100 + 5;
        row.value =
            static_cast<Units>(static_cast<__int128>(value) * (100 + ratePercent - drawnPercent) / 10000) * 100 + 5;
        // The interest is taken from the value at the start of the year, so this has to come
        // before the new value is carried into the next pass.
        row.interest = RoundHalfEven(static_cast<__int128>(value) * ratePercent, 100);
        rows.push_back(row);
        value = row.value;
    }
    return rows;
}

// Fixed Amount at 10 % a year: 0.0080 a month, twelve steps a year until the value is no more than a year's
// withdrawal, then the months the rest pays for.
std::vector<YearRow> FixedModel(Units value, Units monthly) {
    const Units yearly = 12 * monthly;
    std::vector<YearRow> rows;
    // One month: the interest is taken on the value before the withdrawal, then both change the
    // running value. The first month of 100,000.00 with 1,000.00 withdrawn earns 800.00 and leaves
    // 99,800.00.
    const auto step = [&](YearRow& row) {
        const Units interest = RoundHalfEven(static_cast<__int128>(value) * 80, 10000);
        value += interest - monthly;
        row.interest += interest;
    };
    // The first year is run before the condition is looked at, so there is a full row even when
    // the starting value is no more than a year's withdrawal. A value exactly equal to a year's
    // withdrawal ends the loop.
    do {
        YearRow row;
        for (int month = 0; month < 12; ++month) {
            step(row);
        }
        row.withdrawn = yearly;
        row.value = value;
        rows.push_back(row);
    } while (rows.size() < 50 && value > yearly);
    // With fifty rows already there the projection stops without a closing row, whatever value is
    // left.
    if (rows.size() < 50) {
        // The rest is saved before the steps because they change the running value, while both the
        // number of months and the final withdrawal depend on the amount at the start of the year.
        // A rest of 9,558.44 at 1,000.00 a month gives nine steps.
        const Units rest = value;
        YearRow row;
        for (Units month = 0; month < rest / monthly; ++month) {
            step(row);
        }
        // The last year pays out the rest and the interest it still earned, here 9,558.44 + 417.21
        // = 9,975.65, and the row's value stays zero.
        row.withdrawn = rest + row.interest;
        rows.push_back(row);
    }
    return rows;
}

// Fixture for the window's tests. The helpers send keys to whichever widget has the focus, so a
// caller must first put the focus where the key belongs. Open hands out a QPointer, which turns
// null when the window is destroyed; the exit checks rely on that.
class RetireTest : public WindowTest {
protected:
    // The main menu's "Planning your &Retirement", pressed with its access key.
    QPointer<RetireCalc> Open() { return OpenFromMenu<RetireCalc>(Qt::Key_R); }

    // A key, and what it started run; hides the fixture's Key, which does not wait.
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        Settle();
    }
    // Alt + a button's access key: the button is pressed a moment later, as on screen; waits until the
    // press has had its effect.
    static void AccessKey(Qt::Key key, const std::function<bool()>& done) {
        // The condition must describe an effect the press has yet to produce; one that is already
        // true would end the wait before the button acts. A timeout is recorded as a failure, but
        // the test carries on.
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor(done));
        Settle();
    }
    // Types a value and presses Enter, which leaves the field for its successor.
    static void Enter(EntryField* field, const QString& keys) {
        Type(field, keys);
        Key(Qt::Key_Return);
    }
    // Answers the header-line dialog with a header, or cancels it.
    void HeaderLine(const QString& header, bool accept = true) {
        // Call this before the printer button is pressed. The handler runs later, when the dialog
        // opens, so it holds its own copies of the header and the answer rather than references to
        // arguments that are gone by then. The button names are the dialog's object names and must
        // match them letter for letter.
        seams.ExpectDialog(QStringLiteral("PrinterHeaderInput"), [header, accept](QDialog& dialog) {
            QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("InFName")), header);
            const char* button = accept ? "Acept" : "NAcept";
            QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        });
    }
    // Types the Percentage inputs field by field, Enter after each, and Enter on Calculate.
    void CalculatePercentage(RetireCalc* w, const char* value, const char* rate, const char* drawn, const char* years) {
        Enter(w->Field("InInvest"), QString::fromLatin1(value));
        Enter(w->Field("InRate"), QString::fromLatin1(rate));
        Enter(w->Field("InRateDrawn"), QString::fromLatin1(drawn));
        Enter(w->Field("InTerm"), QString::fromLatin1(years));
        // Shows that Enter in the last field led to Calculate; otherwise the next Enter would go
        // to some other widget. A failed assertion here leaves this helper but not the calling
        // test.
        ASSERT_TRUE(w->CalculateButton()->hasFocus());
        Key(Qt::Key_Return);
    }
    // Fixed Amount chosen with the keyboard: Tab from the years field to the chosen option, then Down.
    static void ChooseFixedAmount(RetireCalc* w) {
        // Starts from the years field, so Percentage must be the current choice: with Fixed Amount
        // chosen that field is hidden. The check after Tab makes sure that Down reaches the group
        // of options and not a list box.
        QTest::mouseClick(w->Field("InTerm")->Editor(), Qt::LeftButton);
        Key(Qt::Key_Tab);
        ASSERT_TRUE(Child<QRadioButton>(w, "Option1")->hasFocus());
        Key(Qt::Key_Down);
        ASSERT_TRUE(Child<QRadioButton>(w, "Option2")->isChecked());
    }

    // Joins the list entries with a bar, so one comparison covers their number, their order and
    // any trailing blanks, such as the one in "12.5 ".
    static std::string Items(const EntryField* field) {
        QStringList items;
        for (int i = 0; i < field->List()->count(); ++i) {
            items << field->List()->itemText(i);
        }
        return items.join(QLatin1Char('|')).toStdString();
    }
    // Empty lines are kept, which lets the tests address the help text by line number.
    static std::vector<std::string> Lines(const QString& text) {
        std::vector<std::string> lines;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            lines.push_back(line.toStdString());
        }
        return lines;
    }
    static std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
};

TEST_F(RetireTest, TheMenuOpensTheWindowWithItsExampleValues) {
    QPointer<RetireCalc> w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(frame->windowTitle(), Caption);
    EXPECT_EQ(Text(w->Field("InInvest")), "  $500,000.00");
    EXPECT_EQ(Text(w->Field("InRate")), Blanks(9) + "10.00%");
    EXPECT_EQ(Text(w->Field("InRateDrawn")), Blanks(10) + "8.00%");
    EXPECT_EQ(Text(w->Field("InTerm")), Blanks(15) + "20");
    EXPECT_EQ(Items(w->Field("InInvest")), "500000|600000|700000|800000|900000|1000000");
    EXPECT_EQ(Items(w->Field("InRate")), "10|12.5 |15|17.5 |20");
    EXPECT_EQ(Items(w->Field("InRateDrawn")), "10|12.5|15|17.5|20");
    EXPECT_EQ(Items(w->Field("InTerm")), "10|15|20|25|30");
    EXPECT_EQ(Text(Child<QLabel>(w, "Label1")), " Current Value of your         Investment on Retirement");
    EXPECT_EQ(Text(Child<QLabel>(w, "Label2")), " Annual Interest/Growth      Rate (%).");
    EXPECT_EQ(Text(Child<QLabel>(w, "Label4")), " Annual Income Withdrawn  as a (%) of Current Value.");
    EXPECT_EQ(Text(Child<QLabel>(w, "Label3")), " Time in Years.");
    EXPECT_EQ(Text(Child<QLabel>(w, "Label5")), " Withdrawal choices:");
    EXPECT_EQ(Child<QRadioButton>(w, "Option1")->text().toStdString(), "Percentage");
    EXPECT_EQ(Child<QRadioButton>(w, "Option2")->text().toStdString(), "Fixed Amount");
    EXPECT_TRUE(Child<QRadioButton>(w, "Option1")->isChecked());
    EXPECT_TRUE(w->Field("InTerm")->isVisible());
    // The first field has the focus, so a user can type the value straight away, and access keys
    // have a widget to be sent to.
    EXPECT_TRUE(w->Field("InInvest")->Editor()->hasFocus());

    const std::pair<QPushButton*, const char*> buttons[] = {{w->ExitButton(), "E&xit to Menu"},
                                                            {w->PrinterButton(), "To &Printer"},
                                                            {w->GraphsButton(), "&Show Graph"},
                                                            {w->HelpButton(), "Quick &Help"},
                                                            {w->CalculateButton(), "&Calculate"}};
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->text().toStdString(), caption);
    }
    EXPECT_EQ(w->CalcGrid()->Rows(), 25);
    EXPECT_EQ(w->CalcGrid()->Cols(), 4);
    EXPECT_EQ(Cell(w->CalcGrid(), 0, 0), " Year Number");
    EXPECT_EQ(Cell(w->CalcGrid(), 0, 3), "       Current         Value");
    // Opening fills in the example values but calculates nothing: the first year row is blank and
    // the row count below is zero.
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 0), "");
    EXPECT_EQ(state.Mode, NeutralMode);
    EXPECT_EQ(state.RowCount, 0);
    // The example values are in the shared state as soon as the window opens, before a key is
    // typed; index 1 holds the investment and index 4 the years.
    EXPECT_EQ(state.InputValues(1), Currency::FromWhole(500000));
    EXPECT_EQ(state.InputValues(4), Currency::FromWhole(20));
}

// Calculate and Quick Help have the cyan face of this window's layout; the other buttons keep the silver one.
TEST_F(RetireTest, CalculateAndQuickHelpAreCyan) {
    QPointer<RetireCalc> w = Open();
    ASSERT_NE(w, nullptr);
    for (QPushButton* button :
         {w->CalculateButton(), w->HelpButton(), w->ExitButton(), w->PrinterButton(), w->GraphsButton()}) {
        SCOPED_TRACE(button->objectName().toStdString());
        const bool cyan = button == w->CalculateButton() || button == w->HelpButton();
        // A point of the face clear of the caption and the edges.
        const QColor face = button->grab().toImage().pixelColor(6, button->height() / 2);
        // Tests what is really painted, while the next line tests the colour assigned. In a grey
        // face red, green and blue are equal, so it cannot have red below 128 and green above 192
        // at once.
        EXPECT_EQ(face.red() < 128 && face.green() > 192 && face.blue() > 192, cyan) << face.name().toStdString();
        EXPECT_EQ(button->palette().color(QPalette::Button), cyan ? Palette::Cyan : Palette::Silver);
    }
}

// A list box shows an amount wider than itself whole, in a smaller font: "DM123,456,789.50", never
// "M123,456,789.50", and 9,999,999,999.00 with its "$" and first digit; an amount that fits has the box's font.
TEST_F(RetireTest, WideAmountsAreShownWhole) {
    const struct {
        const char* symbol;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"$", "9999999999", "$9,999,999,999.00"},
        {"DM", "123456789.5", "DM123,456,789.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Set before the window opens, so that its fields are filled with this case's symbol from
        // the start.
        state.CurrencySymbol = c.symbol;
        QPointer<RetireCalc> w = Open();
        ASSERT_NE(w, nullptr);
        QLineEdit* box = w->Field("InInvest")->Editor();
        Type(w->Field("InInvest"), QString::fromLatin1(c.typed));
        Key(Qt::Key_Return);
        EXPECT_EQ(Text(w->Field("InInvest")), c.shown);
        EXPECT_TRUE(ShowsWholeText(box));
        EXPECT_LT(box->font().pointSizeF(), SansFont(8.25).pointSizeF());
        // A short amount in the same field must bring back the normal font; a font that stayed
        // small would still pass the whole-text check, hence the comparison of the fonts.
        Type(w->Field("InInvest"), QStringLiteral("5000"));
        Key(Qt::Key_Return);
        EXPECT_TRUE(ShowsWholeText(box));
        EXPECT_EQ(box->font(), SansFont(8.25));
        // The window is closed so that the next case opens a new one. The condition has its own
        // copy of the QPointer, which also turns null when the window goes.
        AccessKey(Qt::Key_X, [w] { return w.isNull(); });
    }
}

TEST_F(RetireTest, TwentyPercentTakingFifteenGrowsIncomeAndValueByFivePercent) {
    QPointer<RetireCalc> w = Open();
    CalculatePercentage(w, "100000", "20", "15", "25");
    EXPECT_EQ(Text(w->Field("InInvest")), "  $100,000.00");
    EXPECT_EQ(Text(w->Field("InRateDrawn")), Blanks(9) + "15.00%");

    EXPECT_EQ(Cell(w->CalcGrid(), 1, 1), "20,000.00");
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 2), "15,000.00");
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 3), "105,000.00");
    EXPECT_EQ(Cell(w->CalcGrid(), 3, 2), "16,537.50");
    EXPECT_EQ(Cell(w->CalcGrid(), 3, 3), "115,762.50");
    const std::vector<YearRow> model = PercentageModel(1000000000, 20, 15, 25);
    Units interest = 0;
    Units withdrawn = 0;
    for (int year = 1; year <= 25; ++year) {
        const YearRow& r = model[static_cast<std::size_t>(year - 1)];
        EXPECT_EQ(Cell(w->CalcGrid(), year, 0), std::to_string(year));
        EXPECT_EQ(Cell(w->CalcGrid(), year, 1), Money(r.interest)) << year;
        EXPECT_EQ(Cell(w->CalcGrid(), year, 2), Money(r.withdrawn)) << year;
        EXPECT_EQ(Cell(w->CalcGrid(), year, 3), Money(r.value)) << year;
        // The totals are added in units and rounded once at the end. Each withdrawal carries 5
        // extra units, so 25 years gather 125 units, or 1.25 cents, and the total shows one cent
        // more than the sum of the printed withdrawals.
        interest += r.interest;
        withdrawn += r.withdrawn;
    }
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(Cell(w->CalcGrid(), 26, col), "");
    }
    // The totals stand two rows below the last year, after a blank row. The last column repeats
    // the final value, since adding up yearly values would mean nothing.
    EXPECT_EQ(Cell(w->CalcGrid(), 27, 0), "Total:");
    EXPECT_EQ(Cell(w->CalcGrid(), 27, 1), "$" + Money(interest));
    EXPECT_EQ(Cell(w->CalcGrid(), 27, 2), "$" + Money(withdrawn));
    EXPECT_EQ(Cell(w->CalcGrid(), 27, 3), "$" + Money(model.back().value));
    EXPECT_EQ(w->CalcGrid()->Rows(), 29);
    EXPECT_EQ(w->CalcGrid()->Row(), 1);
    EXPECT_EQ(w->CalcGrid()->Col(), 0);
    EXPECT_EQ(state.RowCount, 25);
    EXPECT_EQ(state.GraphSource, GraphSourceCode::RetirePercentage);
}

TEST_F(RetireTest, SwitchingTheChoicePutsBackItsLabelsFieldsAndDefaults) {
    QPointer<RetireCalc> w = Open();
    // Rate and years are moved off their defaults, and results are calculated, so that the checks
    // after the switch can tell what is kept, what is reset and what is cleared.
    Enter(w->Field("InRate"), QStringLiteral("12"));
    Enter(w->Field("InTerm"), QStringLiteral("30"));
    Press(w->CalculateButton());
    ASSERT_EQ(state.RowCount, 30);

    ChooseFixedAmount(w);
    EXPECT_EQ(Text(Child<QLabel>(w, "Label4")), " Monthly Amount of Cash     Withdrawn.");
    EXPECT_FALSE(w->Field("InTerm")->isVisible());
    EXPECT_FALSE(Child<QLabel>(w, "Label3")->isVisible());
    EXPECT_EQ(Text(w->Field("InTerm")), "");
    EXPECT_EQ(Text(w->Field("InInvest")), "  $100,000.00");
    // The typed 12 % survives the switch, while the investment and the withdrawal take the
    // defaults of Fixed Amount.
    EXPECT_EQ(Text(w->Field("InRate")), Blanks(9) + "12.00%");
    EXPECT_EQ(Text(w->Field("InRateDrawn")), "    $1,000.00");
    EXPECT_EQ(Items(w->Field("InRateDrawn")), "1000|2000|3000|4000");
    EXPECT_EQ(w->Field("InRateDrawn")->Successor().toStdString(), "RCalc");
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 1), "") << "the choice clears the results";
    EXPECT_EQ(state.RowCount, 0);
    EXPECT_EQ(state.Mode, RetireChoice::FixedAmount);
    EXPECT_EQ(state.InputValues(4), Currency::FromWhole(30)) << "kept, not used";

    // A monthly amount is shown as money; Enter goes on to Calculate, the hidden years passed over.
    Enter(w->Field("InRateDrawn"), QStringLiteral("1500"));
    EXPECT_EQ(Text(w->Field("InRateDrawn")), "    $1,500.00");
    EXPECT_TRUE(w->CalculateButton()->hasFocus());

    // Back with the keyboard: the hidden years field is passed over on the way to the chosen option.
    QTest::mouseClick(w->Field("InRateDrawn")->Editor(), Qt::LeftButton);
    Key(Qt::Key_Tab);
    ASSERT_TRUE(Child<QRadioButton>(w, "Option2")->hasFocus());
    Key(Qt::Key_Up);
    ASSERT_TRUE(Child<QRadioButton>(w, "Option1")->isChecked());
    EXPECT_EQ(Text(Child<QLabel>(w, "Label4")), " Annual Income Withdrawn  as a (%) of Current Value.");
    EXPECT_TRUE(w->Field("InTerm")->isVisible());
    EXPECT_TRUE(Child<QLabel>(w, "Label3")->isVisible());
    // The years return as the default 20, not as the 30 typed at the start, although the state
    // kept that 30 while the field was hidden.
    EXPECT_EQ(Text(w->Field("InTerm")), Blanks(15) + "20");
    EXPECT_EQ(Text(w->Field("InRateDrawn")), Blanks(10) + "8.00%");
    EXPECT_EQ(Text(w->Field("InInvest")), "  $100,000.00") << "the value stays";
    EXPECT_EQ(Items(w->Field("InRateDrawn")), "10|12.5|15|17.5|20");
    EXPECT_EQ(Items(w->Field("InTerm")), "10|15|20|25|30");
    EXPECT_EQ(w->Field("InRateDrawn")->Successor().toStdString(), "InTerm");
    EXPECT_EQ(state.Mode, NeutralMode);
    EXPECT_EQ(state.FieldDirty, Flag::Off);
}

TEST_F(RetireTest, AThousandAMonthAtTenPercentLastsSeventeenYears) {
    QPointer<RetireCalc> w = Open();
    ChooseFixedAmount(w);
    // Uses the defaults of Fixed Amount, 100,000.00 at 10 % with 1,000.00 a month, which are the
    // figures handed to FixedModel below.
    AccessKey(Qt::Key_C, [this] { return state.RowCount != 0; });

    EXPECT_EQ(Cell(w->CalcGrid(), 1, 1), "9,491.53");
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 3), "97,491.53");
    // 9,558.44 is less than a year's 12,000.00, so year 17 is a part year: nine months of
    // interest, and then the rest is paid out.
    EXPECT_EQ(Cell(w->CalcGrid(), 16, 3), "9,558.44");
    EXPECT_EQ(Cell(w->CalcGrid(), 17, 1), "417.21");
    EXPECT_EQ(Cell(w->CalcGrid(), 17, 2), "9,975.65");
    EXPECT_EQ(Cell(w->CalcGrid(), 17, 3), ".00");
    const std::vector<YearRow> model = FixedModel(1000000000, 10000000);
    ASSERT_EQ(model.size(), 17u);
    for (int year = 1; year <= 17; ++year) {
        const YearRow& r = model[static_cast<std::size_t>(year - 1)];
        EXPECT_EQ(Cell(w->CalcGrid(), year, 1), Money(r.interest)) << year;
        EXPECT_EQ(Cell(w->CalcGrid(), year, 2), Money(r.withdrawn)) << year;
        EXPECT_EQ(Cell(w->CalcGrid(), year, 3), Money(r.value)) << year;
    }
    EXPECT_EQ(Cell(w->CalcGrid(), 18, 0), "");
    EXPECT_EQ(Cell(w->CalcGrid(), 19, 0), "Total:");
    EXPECT_EQ(Cell(w->CalcGrid(), 19, 1), "$101,975.65");
    // Sixteen full years of 12,000.00 and the last 9,975.65 make 201,975.65, which is the
    // 100,000.00 invested plus all the interest.
    EXPECT_EQ(Cell(w->CalcGrid(), 19, 2), "$201,975.65");
    EXPECT_EQ(Cell(w->CalcGrid(), 19, 3), "$0.00");
    EXPECT_EQ(w->CalcGrid()->Rows(), 25);
    EXPECT_EQ(state.RowCount, 17);
    EXPECT_EQ(state.GraphSource, GraphSourceCode::RetireFixed);
    EXPECT_EQ(state.InputDialogText, " 17");
}

// One withdrawal to try at a rate of zero. The drawn text is a monthly amount when fixed is set
// and a yearly percentage otherwise; accepted tells whether results are expected or the message.
struct SavingsCase {
    const char* name;
    bool fixed;
    const char* value;
    const char* drawn;
    bool accepted;
};

TEST_F(RetireTest, AWithdrawalAboveTheValueIsRefusedWithTheSavingsMessage) {
    // The second case is over by one cent: 12 * 10,000.01 = 120,000.12 against 120,000.11. In the
    // third, 100 % of 100,000.00 comes to 100,000.0005 with the added half-tenth of a cent, which
    // is more than the value.
    const SavingsCase cases[] = {
        {"twelve months equal to the value", true, "120000", "10000", true},
        {"twelve months a cent over the value", true, "120000.11", "10000.01", false},
        {"exactly 100 %: the half-tenth of a cent exceeds the value", false, "100000", "100", false},
        {"above 100 %", false, "100000", "100.5", false},
    };
    for (const SavingsCase& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<RetireCalc> w = Open();
        if (c.fixed) {
            ChooseFixedAmount(w);
        }
        Enter(w->Field("InInvest"), QString::fromLatin1(c.value));
        Enter(w->Field("InRate"), QStringLiteral("0"));
        Enter(w->Field("InRateDrawn"), QString::fromLatin1(c.drawn));
        if (!c.accepted) {
            seams.ExpectMessage(Caption, SavingsText);
        }
        Press(w->CalculateButton());
        // A refused withdrawal must leave both the grid and the row count empty; an accepted one
        // must fill both.
        EXPECT_EQ(Cell(w->CalcGrid(), 1, 2).empty(), !c.accepted);
        EXPECT_EQ(state.RowCount == 0, !c.accepted);
        // Leaving the window lets the next case start with Percentage chosen, which
        // ChooseFixedAmount needs.
        Press(w->ExitButton());
    }
}

// What the grid should look like for a number of years: its total rows, the row with the totals,
// and the years calculated. In these cases the totals are at years + 2, and the grid has years + 4
// rows but at least 25, so 21 years still fit and 22 need 26.
struct GridCase {
    const char* years; // the keys typed into InTerm
    int rows;
    int totalsRow;
    int rowCount;
};

TEST_F(RetireTest, TheGridGrowsPastTwentyYearsAndTheYearsStopAtFifty) {
    const GridCase cases[] = {
        {"0", 25, 2, 0},    {"\b", 25, 2, 0},   {"20", 25, 22, 20},
        {"21", 25, 23, 21}, {"22", 26, 24, 22}, {"50", 54, 52, 50},
    };
    QPointer<RetireCalc> w = Open();
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.years);
        Type(w->Field("InTerm"), QString::fromLatin1(c.years));
        Press(w->CalculateButton());
        EXPECT_EQ(w->CalcGrid()->Rows(), c.rows);
        EXPECT_EQ(Cell(w->CalcGrid(), c.totalsRow, 0), "Total:");
        EXPECT_EQ(Cell(w->CalcGrid(), c.totalsRow - 1, 0), "");
        EXPECT_EQ(state.RowCount, c.rowCount);
        // With no years the totals move up to row 2 and read "$0.00". The keys are compared with
        // the last year number in the other branch, because a backspace is no year number.
        if (c.rowCount == 0) {
            for (int col = 1; col < 4; ++col) {
                EXPECT_EQ(Cell(w->CalcGrid(), 2, col), "$0.00");
            }
        } else {
            EXPECT_EQ(Cell(w->CalcGrid(), c.rowCount, 0), c.years);
        }
    }

    // Above the field's limit: the message, "50" in its place, and fifty years calculated.
    Type(w->Field("InTerm"), QStringLiteral("51"));
    // Registered after the typing and before Tab, as it is leaving the field that raises the
    // message.
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, 50 year limit."));
    Key(Qt::Key_Tab);
    EXPECT_EQ(Text(w->Field("InTerm")), Blanks(15) + "50");
    EXPECT_EQ(state.InputValues(4), Currency::FromWhole(50));
    Press(w->CalculateButton());
    EXPECT_EQ(Cell(w->CalcGrid(), 50, 0), "50");
    EXPECT_EQ(Cell(w->CalcGrid(), 51, 0), "");
}

TEST_F(RetireTest, AKeyInAnyFieldClearsTheResults) {
    QPointer<RetireCalc> w = Open();
    for (EntryField* field : {w->Field("InInvest"), w->Field("InRate"), w->Field("InRateDrawn"), w->Field("InTerm")}) {
        SCOPED_TRACE(field->objectName().toStdString());
        // Every pass calculates anew, and the assertions prove there are results to lose; without
        // them the checks for an empty grid could pass for nothing.
        Press(w->CalculateButton());
        ASSERT_NE(Cell(w->CalcGrid(), 1, 3), "");
        ASSERT_NE(state.RowCount, 0);
        Type(field, QStringLiteral("9"));
        EXPECT_EQ(Cell(w->CalcGrid(), 1, 3), "");
        EXPECT_EQ(Cell(w->CalcGrid(), 2, 0), "");
        EXPECT_EQ(state.RowCount, 0);
        // With the results gone, graph and printer each answer with their own message, under
        // different captions, and the window stays the current one.
        seams.ExpectMessage(QStringLiteral("Advisory"), QStringLiteral("No Data to work with. Calculate."));
        Press(w->GraphsButton());
        seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("No data to print. Calculate."));
        Press(w->PrinterButton());
        EXPECT_EQ(frame->Current(), w);
    }
    // The Delete key clears them too.
    Press(w->CalculateButton());
    ASSERT_NE(state.RowCount, 0);
    QTest::mouseClick(w->Field("InRate")->Editor(), Qt::LeftButton);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 3), "");
    EXPECT_EQ(state.RowCount, 0);
}

TEST_F(RetireTest, QuickHelpFollowsTheChoiceAndClosingItClearsTheGrid) {
    QPointer<RetireCalc> w = Open();
    Press(w->CalculateButton());
    AccessKey(Qt::Key_H, [&] { return w->HelpBox()->isVisible(); });
    EXPECT_EQ(w->HelpButton()->text().toStdString(), "Close &Help");
    EXPECT_TRUE(w->HelpBox()->isVisible());
    // The help takes the place of the grid, so the buttons that need the results are disabled
    // while it is open.
    EXPECT_FALSE(w->CalcGrid()->isVisible());
    EXPECT_FALSE(w->PrinterButton()->isEnabled());
    EXPECT_FALSE(w->GraphsButton()->isEnabled());
    EXPECT_TRUE(w->HelpBox()->hasFocus());
    std::vector<std::string> lines = Lines(w->HelpBox()->Text());
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], "                    With Percentage Option highlighted.");
    EXPECT_EQ(lines[3], "100,000.00");
    EXPECT_EQ(lines[7], Blanks(9) + "20%");
    EXPECT_EQ(lines[12], Blanks(8) + "15%");
    EXPECT_EQ(lines[17], Blanks(10) + "25");
    // Compares just the first 34 characters of this line.
    EXPECT_EQ(lines[19].substr(0, 34), "Shows $100,000.00 lump sum investe");
    EXPECT_EQ(lines[23], Blanks(50) + "End");

    // Read-only: a typed key beeps; Enter goes to the first field.
    Key(Qt::Key_X);
    EXPECT_EQ(seams.beeps, 1);
    Key(Qt::Key_Return);
    EXPECT_TRUE(w->Field("InInvest")->Editor()->hasFocus());

    // The other choice while the help shows: its help text, the help still open.
    Press(Child<QRadioButton>(w, "Option2"));
    EXPECT_TRUE(w->HelpBox()->isVisible());
    EXPECT_EQ(w->HelpButton()->text().toStdString(), "Close &Help");
    lines = Lines(w->HelpBox()->Text());
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[0], "                   With Fixed Amount Option highlighted.");
    EXPECT_EQ(lines[7], Blanks(8) + "10%");
    EXPECT_EQ(lines[12], Blanks(3) + "1,000.00");
    EXPECT_EQ(lines[20], "See 'How to use the Program' for more complex retirement planning.");
    EXPECT_EQ(lines[22], Blanks(50) + "End");
    EXPECT_EQ(Text(Child<QLabel>(w, "Label4")), " Monthly Amount of Cash     Withdrawn.");

    Press(w->HelpButton());
    EXPECT_EQ(w->HelpButton()->text().toStdString(), "Quick &Help");
    EXPECT_TRUE(w->CalcGrid()->isVisible());
    EXPECT_FALSE(w->HelpBox()->isVisible());
    EXPECT_TRUE(w->PrinterButton()->isEnabled());
    EXPECT_TRUE(w->GraphsButton()->isEnabled());
    // Closing the help brings back an empty grid, so the results calculated before it was opened
    // must be calculated again.
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 0), "");
    EXPECT_EQ(state.RowCount, 0);
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("No data to print. Calculate."));
    Press(w->PrinterButton());
}

// Splits the printed text at its line ends; characters after the last one are not returned. A form
// feed is an ordinary character here and stays at the front of its line, which is how the start of
// a new page is recognised.
std::vector<std::string> PrintedLines(const PrintJob& job) {
    std::vector<std::string> lines;
    std::string line;
    for (char ch : job.ToText()) {
        if (ch == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += ch;
        }
    }
    return lines;
}

TEST_F(RetireTest, ThePrintoutOfEachChoice) {
    QPointer<RetireCalc> w = Open();
    CalculatePercentage(w, "100000", "10", "8", "50");
    // A cancelled dialog comes first, while the list of printed jobs is still empty, so that one
    // job after the second press proves the cancelled one added none.
    HeaderLine({}, false);
    Press(w->PrinterButton());
    EXPECT_TRUE(seams.printed.empty()) << "a cancelled header line prints nothing";

    HeaderLine(QStringLiteral("Our retirement"));
    Press(w->PrinterButton());
    ASSERT_EQ(seams.printed.size(), 1u);
    std::vector<std::string> p = PrintedLines(seams.printed[0]);
    const std::vector<YearRow> percentage = PercentageModel(1000000000, 10, 8, 50);
    // The columns are right-justified in fixed widths, so figures of different length end at the
    // same place. Both choices print their years in this form.
    const auto yearLine = [](int year, const YearRow& r) {
        return At({{2, RightJustify(std::to_string(year), 3)},
                   {17, RightJustify(Money(r.interest), 13)},
                   {39, RightJustify(Money(r.withdrawn), 14)},
                   {61, RightJustify(Money(r.value), 13)}});
    };
    ASSERT_GT(p.size(), 60u);
    EXPECT_EQ(p[1], " Our retirement");
    EXPECT_EQ(p[3], At({{27, "Retirement Income Calculation"}}));
    EXPECT_EQ(p[6], At({{2, "Current Value of your Investments on Retirement"}, {51, "   $100,000.00"}}));
    EXPECT_EQ(p[8], At({{2, "Annual Interest/Growth Rate (%)"}, {52, "        10.00%"}}));
    EXPECT_EQ(p[10], At({{2, "Annual Income Withdrawn as a (%) of Current Value"}, {52, "         8.00%"}}));
    EXPECT_EQ(p[12], At({{2, "Time in Years"}, {51, Blanks(12) + "50"}}));
    EXPECT_EQ(p[18], yearLine(1, percentage[0]));
    // 53 lines a page: the first page ends after year 33 with its number; the next starts with the heading.
    EXPECT_EQ(p[50], yearLine(33, percentage[32]));
    EXPECT_EQ(p[53], At({{40, "Page 1"}}));
    EXPECT_EQ(p[54].substr(0, 1), "\f");

    // The switch keeps the 10 % and the 100,000.00 entered above and sets 1,000.00 a month, which
    // matches the arguments of FixedModel.
    ChooseFixedAmount(w);
    Press(w->CalculateButton());
    HeaderLine(QStringLiteral("Fixed"));
    Press(w->PrinterButton());
    ASSERT_EQ(seams.printed.size(), 2u);
    p = PrintedLines(seams.printed[1]);
    const std::vector<YearRow> fixed = FixedModel(1000000000, 10000000);
    // Sixteen lines of heading, seventeen years and three closing lines. The years start at index
    // 16, two lines earlier than for Percentage, since the line for the time in years is left out.
    ASSERT_EQ(p.size(), 16u + 17u + 3u);
    EXPECT_EQ(p[1], " Fixed");
    EXPECT_EQ(p[10], At({{2, "Monthly Amount of Cash Withdrawn"}, {51, "     $1,000.00"}}));
    EXPECT_EQ(p[11], "");
    EXPECT_EQ(p[13], " Year         Interest/Growth         Annual Income         Current Value");
    for (int year = 1; year <= 17; ++year) {
        EXPECT_EQ(p[static_cast<std::size_t>(15 + year)], yearLine(year, fixed[static_cast<std::size_t>(year - 1)]));
    }
    EXPECT_EQ(p[33], " " + std::string(72, '_'));
    // The amounts have a different form from the grid: a final value of zero prints as "$.00",
    // where the grid shows "$0.00".
    EXPECT_EQ(p[35], At({{2, "Total:"}, {17, "  $101,975.65"}, {39, "   $201,975.65"}, {61, "         $.00"}}));
}

TEST_F(RetireTest, ShowGraphDrawsEachChoiceAndReturnsToTheResults) {
    QPointer<RetireCalc> w = Open();
    struct GraphCase {
        bool fixed;
        int source;
        const char* title;
    };
    const GraphCase cases[] = {
        {false, GraphSourceCode::RetirePercentage, "Retirement value at end of each Year"},
        {true, GraphSourceCode::RetireFixed, "Retirement value at start of each Year"},
    };
    for (const GraphCase& c : cases) {
        SCOPED_TRACE(c.source);
        if (c.fixed) {
            ChooseFixedAmount(w);
        }
        Press(w->CalculateButton());
        // Copied before the graph opens, to compare with the same cell on return. The row follows
        // from the layout of the grid, two rows below the last year.
        const std::string totals = Cell(w->CalcGrid(), state.RowCount + 2, 3);
        AccessKey(Qt::Key_S, [&] { return frame->Current() != w; });
        QPointer<GraphsAll> graphs = qobject_cast<GraphsAll*>(frame->Current());
        ASSERT_NE(graphs, nullptr);
        EXPECT_EQ(state.GraphSource, c.source);
        EXPECT_EQ(state.GraphTitle, c.title);
        EXPECT_FALSE(w->isVisible());

        Press(graphs->GExit);
        EXPECT_EQ(frame->Current(), w);
        EXPECT_EQ(frame->windowTitle(), Caption);
        EXPECT_EQ(Cell(w->CalcGrid(), state.RowCount + 2, 3), totals);
        // A row count reset to zero would have made the comparison above read row 2 instead of the
        // totals.
        EXPECT_NE(state.RowCount, 0);
    }
}

// The tables and the codes belong to the shared state, which outlives the window, so leaving must
// release and reset them. Fixed Amount is chosen first to show that neither the choice nor its
// 100,000.00 carries over into the next window.
TEST_F(RetireTest, ExitReleasesTheTablesAndTheWindowOpensAfresh) {
    QPointer<RetireCalc> w = Open();
    ChooseFixedAmount(w);
    Press(w->CalculateButton());
    AccessKey(Qt::Key_X, [&] { return w == nullptr; });
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(frame->Current(), frame->Find(QStringLiteral("MenuMain")));
    EXPECT_FALSE(state.WorkTable.IsAllocated());
    EXPECT_FALSE(state.InputValues.IsAllocated());
    EXPECT_EQ(state.Mode, NeutralMode);
    EXPECT_EQ(state.RowCount, 0);
    EXPECT_EQ(state.GraphSource, GraphSourceCode::None);

    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Child<QRadioButton>(w, "Option1")->isChecked());
    EXPECT_EQ(Text(w->Field("InInvest")), "  $500,000.00");
}

} // namespace
} // namespace purselane::testing
