/*
 * Drives the savings window through keys and clicks and checks its fields, grid, shared state,
 * messages, printouts and graphs. A test opens the window in plan or comparison mode, types
 * entries, calculates with an access key, then reads the grid and the AppState behind it. The two
 * modes differ in what typing does: a plan is cleared, while comparison lines stay in the grid,
 * yet in both RowCount falls to 0 until the next calculation. Expected messages, dialog handlers
 * and header answers are set up before the key that triggers them.
 */
#include "savings/ui/savings_calc.h"

#include "app/core/printed_lines.h"
#include "app/ui/quick_help_box.h"
#include "graph/ui/graphs_all.h"
#include "savings/ui/year_save_calc.h"
#include "savings_test_support.h"

#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <vector>

namespace purselane::testing {
namespace {

// Pads on the left up to width. Longer text comes back whole, since the negative difference is
// raised to 0 before it becomes a size; Right("$430.00", 13) gives six blanks and the amount.
std::string Right(const std::string& text, int width) {
    return std::string(static_cast<std::size_t>(std::max<int>(0, width - static_cast<int>(text.size()))), ' ') + text;
}

// Keeps empty parts, so n separators give n + 1 parts and empty text gives one empty part. The
// blank lines of a printout therefore keep their place and can be checked by index.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1) {
        parts.push_back(text.substr(start, at - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The pages of a printed job, each as its lines.
std::vector<std::vector<std::string>> Pages(const PrintJob& job) {
    std::vector<std::vector<std::string>> pages;
    for (const std::string& page : Split(job.ToText(), '\f')) {
        std::vector<std::string> lines = Split(page, '\n');
        // A page ends with a newline, after which Split yields one more empty part; it is dropped
        // so that the line count is right. Split returns at least one part, so there is something
        // to remove. A page without a closing newline would lose its last line here.
        lines.pop_back();
        pages.push_back(lines);
    }
    return pages;
}

// Compares whole lines, so blanks at either end count as well.
bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// What the window shows in one mode directly after opening. rows is the grid's size before a
// calculation; calculating a plan makes it larger.
struct ModeCase {
    int mode;
    const char* caption;
    int cols;
    int rows;
    std::vector<std::string> headers;
};

// The runs of blanks in the headers belong to the expected text and must not be tidied, since the
// cells are compared exactly.
const ModeCase Modes[] = {
    {SavingsMode::Single,
     "Investment Growth Calculations",
     4,
     25,
     {" Year Number", "     Annual       Investment", " Interest/Growth  Compounded",
      "        Current          Value"}},
    {SavingsMode::Comparison,
     "Investment Growth Comparisons",
     8,
     23,
     {"End Year", "Lump Sum Investment", "Annual Investment", "Interest/ Growth", "Increase Rate", "Inflation Rate",
      "Total Invested", "Current  Value"}},
};

TEST_F(SavingsTest, EachMenuButtonOpensItsModeWithTheLoadValues) {
    for (const ModeCase& m : Modes) {
        SCOPED_TRACE(m.caption);
        // QPointer turns null when the window is destroyed, which lets the test see further down
        // that Exit really deleted it. A plain pointer would be left dangling.
        QPointer<SavingsCalc> w = Open(m.mode);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(state.Mode, m.mode);
        EXPECT_EQ(frame->windowTitle().toStdString(), m.caption);
        // Amounts are padded on the left to a width that depends on the field: 15 characters for
        // the lump sum and the rates, 13 for the annual amount and 17 for the term. An amount
        // below one has no leading zero, hence "$.00".
        EXPECT_EQ(Text(w->Field("InLumpInv")), Blanks(11) + "$.00");
        EXPECT_EQ(Text(w->Field("InInvest")), Blanks(4) + "$1,000.00");
        EXPECT_EQ(Text(w->Field("InIncrRate")), Blanks(11) + ".00%");
        EXPECT_EQ(Text(w->Field("InRate")), Blanks(9) + "20.00%");
        EXPECT_EQ(Text(w->Field("inInflatRate")), Blanks(11) + ".00%");
        EXPECT_EQ(Text(w->Field("InTerm")), Blanks(15) + "25");
        EXPECT_EQ(w->Field("InTerm")->List()->count(), 6);
        EXPECT_EQ(w->Field("InRate")->List()->itemText(1).toStdString(), "12.5");
        EXPECT_EQ(Text(Child<QLabel>(w, "Label5")), " Amount of  Lump Sum      Invested at Start.");
        EXPECT_EQ(w->YearSavings->text().toStdString(), "&Year");
        EXPECT_EQ(w->CalcGrid()->Cols(), m.cols);
        EXPECT_EQ(w->CalcGrid()->Rows(), m.rows);
        for (int col = 0; col < m.cols; ++col) {
            EXPECT_EQ(Cell(w->CalcGrid(), 0, col), m.headers[static_cast<std::size_t>(col)]);
        }
        EXPECT_FALSE(w->HelpBox()->isVisible());
        EXPECT_TRUE(w->Field("InLumpInv")->Editor()->hasFocus());
        AccessKey(Qt::Key_X);
        EXPECT_EQ(w, nullptr);
        // Leaving puts the state back to neutral and releases the input values, so the next mode
        // in this loop again starts from the load values.
        EXPECT_EQ(state.Mode, NeutralMode);
        EXPECT_FALSE(state.InputValues.IsAllocated());
    }
}

TEST_F(SavingsTest, LoadValuePlanFillsTheGridWithItsTotalsRow) {
    QPointer<SavingsCalc> w = Open(SavingsMode::Single);
    AccessKey(Qt::Key_C);
    // Each year's 1,000.00 is added before the 20 % is reckoned: 1,000 x 1.2 = 1,200, then (1,200
    // + 1,000) x 1.2 = 2,640, then (2,640 + 1,000) x 1.2 = 4,368. The third column is the interest
    // of that year alone.
    const std::vector<std::vector<std::string>> rows = {
        {"1", "1,000.00", "200.00", "1,200.00"},
        {"2", "1,000.00", "440.00", "2,640.00"},
        {"3", "1,000.00", "728.00", "4,368.00"},
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int col = 0; col < 4; ++col) {
            // Grid row 0 holds the headers, so year 1 is in row 1.
            EXPECT_EQ(Cell(w->CalcGrid(), static_cast<int>(r) + 1, col), rows[r][static_cast<std::size_t>(col)]);
        }
    }
    EXPECT_EQ(Cell(w->CalcGrid(), 25, 3), "566,377.30");
    EXPECT_EQ(Cell(w->CalcGrid(), 26, 0), "");
    // The totals stand two rows below the last year, with a blank row between: 25 years put them
    // in row 27 and 50 years in row 52. The grid has four rows more than there are years, 29 and
    // 54.
    EXPECT_EQ(Cell(w->CalcGrid(), 27, 0), "Total:");
    EXPECT_EQ(Cell(w->CalcGrid(), 27, 1), "$25,000.00");
    EXPECT_EQ(Cell(w->CalcGrid(), 27, 2), "$541,377.30");
    EXPECT_EQ(Cell(w->CalcGrid(), 27, 3), "$566,377.30");
    EXPECT_EQ(w->CalcGrid()->Rows(), 29);
    EXPECT_EQ(w->CalcGrid()->Row(), 1);
    EXPECT_EQ(w->CalcGrid()->Col(), 0);
    // RowCount counts the years calculated, without the blank row or the totals.
    EXPECT_EQ(state.RowCount, 25);
}

TEST_F(SavingsTest, TypingClearsThePlanAndFiftyYearsGrowTheGrid) {
    QPointer<SavingsCalc> w = Open(SavingsMode::Single);
    AccessKey(Qt::Key_C);
    ASSERT_EQ(Cell(w->CalcGrid(), 1, 1), "1,000.00");

    // The first key replaces the rate shown and clears the results.
    Type(w->Field("InRate"), QStringLiteral("1"));
    EXPECT_EQ(w->Field("InRate")->Text().toStdString(), "1");
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 1), "");
    EXPECT_EQ(Cell(w->CalcGrid(), 27, 0), "");
    // The cleared grid goes together with a RowCount of 0, the sign that there are no current
    // results.
    EXPECT_EQ(state.RowCount, 0);

    // A minus after a digit starts the rate afresh: "-" alone, then -5.
    Type(w->Field("inInflatRate"), QStringLiteral("3-"));
    EXPECT_EQ(Text(w->Field("inInflatRate")), "-");
    // Sent to the widget that has the focus, so that the 5 continues the entry holding "-".
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    Key(Qt::Key_Return);
    // Return ends the entry, which formats it, and moves the focus on to the next field.
    EXPECT_TRUE(w->Field("InTerm")->Editor()->hasFocus());
    EXPECT_EQ(Text(w->Field("inInflatRate")), Blanks(9) + "-5.00%");
    // Slot 5 holds inflation as a percentage, -5 and not -0.05.
    EXPECT_EQ(state.InputValues(5), Currency::FromWhole(-5));

    Type(w->Field("InTerm"), QStringLiteral("60"));
    // Set up before Tab, because the message comes while the field is being left. The entry of 60
    // is then replaced by the limit, 50.
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, 50 year limit."));
    Key(Qt::Key_Tab);
    EXPECT_EQ(Text(w->Field("InTerm")), Blanks(15) + "50");
    AccessKey(Qt::Key_C);
    EXPECT_EQ(w->CalcGrid()->Rows(), 54);
    EXPECT_EQ(Cell(w->CalcGrid(), 50, 0), "50");
    EXPECT_EQ(Cell(w->CalcGrid(), 51, 0), "");
    EXPECT_EQ(Cell(w->CalcGrid(), 52, 0), "Total:");
    EXPECT_EQ(Cell(w->CalcGrid(), 52, 1), "$50,000.00");
    EXPECT_EQ(state.RowCount, 50);
}

// Builds up a full comparison step by step: a line, a second line with other entries, a
// calculation that fails, then equal lines up to the limit of 22 and one beyond it.
TEST_F(SavingsTest, ComparisonAddsLinesKeepsThemThroughTypingAndStopsAt22) {
    QPointer<SavingsCalc> w = Open(2);
    Type(w->Field("InTerm"), QStringLiteral("10"));
    AccessKey(Qt::Key_C);
    // The order is term, lump sum, annual amount, rate, increase, inflation, total invested and
    // value. Ten deposits of 1,000 at 20 % come to 31,150.42.
    const std::vector<std::string> line1{"10", ".00", "1,000.00", "20.00%", ".00%", ".00%", "10,000.00", "31,150.42"};
    for (int col = 0; col < 8; ++col) {
        EXPECT_EQ(Cell(w->CalcGrid(), 1, col), line1[static_cast<std::size_t>(col)]) << col;
    }
    EXPECT_EQ(state.RowCount, 1);
    // All eight columns are in view beside the scroll bar: nothing to scroll sideways to.
    EXPECT_EQ(w->CalcGrid()->horizontalScrollBar()->maximum(), 0);

    // A lump sum alone, kept at today's buying power through 5 % a year of deflation for 25 years.
    Type(w->Field("InLumpInv"), QStringLiteral("30000"));
    // Typing leaves the line in the grid, unlike a plan, but RowCount drops to 0. That is why the
    // graph button answers with the advisory although a result is still in view.
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 7), "31,150.42");
    EXPECT_EQ(state.RowCount, 0);
    seams.ExpectMessage(QStringLiteral("Advisory"), QStringLiteral("No Data to work with. Calculate."));
    AccessKey(Qt::Key_S);
    Type(w->Field("InInvest"), QStringLiteral("0"));
    Type(w->Field("InRate"), QStringLiteral("0"));
    Type(w->Field("inInflatRate"), QStringLiteral("-5"));
    Type(w->Field("InTerm"), QStringLiteral("25"));
    AccessKey(Qt::Key_C);
    // Inflation of -5 % multiplies the value by 1.05 a year, so 30,000 x 1.05^25 = 101,590.65 with
    // no interest at all.
    const std::vector<std::string> line2{"25", "30,000.00", ".00", ".00%", ".00%", "-5.00%", "30,000.00", "101,590.65"};
    for (int col = 0; col < 8; ++col) {
        EXPECT_EQ(Cell(w->CalcGrid(), 2, col), line2[static_cast<std::size_t>(col)]) << col;
    }
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 0), "10");
    EXPECT_EQ(state.SummaryNames(0, 2), "Row  2");
    // A new calculation brings RowCount back to the number of lines held, including the one
    // calculated before the typing.
    EXPECT_EQ(state.RowCount, 2);

    // A calculation that leaves the money range adds nothing.
    Type(w->Field("InRate"), QStringLiteral("99999"));
    Type(w->Field("InTerm"), QStringLiteral("50"));
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, try again"));
    AccessKey(Qt::Key_C);
    EXPECT_EQ(Cell(w->CalcGrid(), 3, 0), "");
    // The failed calculation leaves the two stored lines as they were. RowCount stays at the 0
    // that typing gave it.
    EXPECT_EQ(w->Lines().EntryCount, 2);
    EXPECT_EQ(state.RowCount, 0);

    Type(w->Field("InRate"), QStringLiteral("5"));
    for (int k = 3; k <= 22; ++k) {
        AccessKey(Qt::Key_C);
    }
    EXPECT_EQ(Cell(w->CalcGrid(), 22, 0), "50");
    EXPECT_EQ(state.RowCount, 22);
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Limit is 22 entries"));
    AccessKey(Qt::Key_C);
    EXPECT_EQ(w->Lines().EntryCount, 22);
    // No typing came between, so the refused 23rd calculation leaves the results current and
    // RowCount at 22.
    EXPECT_EQ(state.RowCount, 22);
    EXPECT_EQ(Cell(w->CalcGrid(), 2, 7), "101,590.65");
    EXPECT_EQ(Cell(w->CalcGrid(), 22, 7), Cell(w->CalcGrid(), 3, 7));
    EXPECT_FALSE(state.ReportPages(2).empty());
}

TEST_F(SavingsTest, YearDialogComputesOnEachOptionAndInsertsTheAnnualAmount) {
    QPointer<SavingsCalc> w = Open(SavingsMode::Single);
    AccessKey(Qt::Key_C);
    // The handler is registered before Alt+Y opens the dialog and does its work while the dialog
    // is up. The statements after that key press see what the dialog left behind.
    OnDialog("YearSaveCalc", [this, w](QDialog& dialog) {
        auto& d = static_cast<YearSaveCalc&>(dialog);
        EXPECT_EQ(d.windowTitle().toStdString(), "Investments made during each Year");
        EXPECT_TRUE(Child<QRadioButton>(&d, "Option1")->isChecked());
        EXPECT_EQ(Text(d.ResultAnt), "");
        EXPECT_TRUE(d.inDeposit->Editor()->hasFocus());
        QTest::keyClicks(d.inDeposit->Editor(), QStringLiteral("100"));
        Key(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        Key(Qt::Key_Return);
        EXPECT_TRUE(d.YCalc->hasFocus());
        EXPECT_EQ(Text(d.inDeposit), Blanks(6) + "$100.00");
        EXPECT_EQ(Text(d.inRate), Blanks(10) + "12.00%");
        // Return went from the deposit to the rate and on to the button; pressed there, it
        // computes. For 100 a month at 12 % that is 100 x (12 + 0.12 x 6.5) = 1,278.00, and
        // 1,278.00 / 1.12 = 1,141.07 is what Insert would write.
        Key(Qt::Key_Return);
        EXPECT_EQ(Text(d.ResultAnt), Blanks(4) + "$1,278.00");
        EXPECT_EQ(Text(d.InsertNote), "Insert puts in $1,141.07, its worth at the start of the year");
        // The note has a row of its own, under the result and the options, above the bottom bar.
        const QRect note = d.InsertNote->geometry();
        EXPECT_GT(note.top(), d.ResultAnt->geometry().bottom());
        EXPECT_GT(note.top(), Child<QLabel>(&d, "Label1")->geometry().bottom());
        EXPECT_LT(note.bottom(), Child<QLabel>(&d, "Label5")->geometry().top());
        EXPECT_LE(note.right(), d.width());
        EXPECT_LE(Child<QLabel>(&d, "Label5")->geometry().bottom(), d.height());

        // 430.00 / 1.12 = 383.93 and 218.00 / 1.12 = 194.64 (194.6428...).
        const std::tuple<QRadioButton*, const char*, const char*> options[] = {
            {Child<QRadioButton>(&d, "Option2"), "$430.00", "$383.93"},
            {Child<QRadioButton>(&d, "Option3"), "$218.00", "$194.64"},
            {Child<QRadioButton>(&d, "Option1"), "$1,278.00", "$1,141.07"}};
        for (const auto& [option, shown, inserted] : options) {
            QTest::mouseClick(option, Qt::LeftButton);
            EXPECT_EQ(Text(d.ResultAnt), Right(shown, 13));
            EXPECT_EQ(Text(d.InsertNote),
                      "Insert puts in " + std::string(inserted) + ", its worth at the start of the year");
        }
        // Typing empties the result shown and its note; the amount computed stays until the next computation.
        QTest::mouseClick(d.inRate->Editor(), Qt::LeftButton);
        QTest::keyClicks(d.inRate->Editor(), QStringLiteral("5"));
        EXPECT_EQ(Text(d.ResultAnt), "");
        EXPECT_EQ(Text(d.InsertNote), "");
        // Insert writes the amount computed at 12 %, even though the rate now reads 5 and the
        // result is blank. The dialog stays open afterwards.
        AccessKey(Qt::Key_I);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(Text(w->Field("InInvest")), Blanks(4) + "$1,141.07");
        EXPECT_EQ(state.InputValues(2), Currency::FromDouble(1141.07));
        // Slot 7 follows the dialog's rate with each key, before the field is left.
        EXPECT_EQ(state.InputValues(7), Currency::FromWhole(5));
        AccessKey(Qt::Key_X);
    });
    AccessKey(Qt::Key_Y);
    Reactivate();
    // Slots 7 and 8 are zero again after the dialog closes, while the inserted annual amount in
    // slot 2 remains.
    EXPECT_EQ(state.InputValues(7), Currency());
    EXPECT_EQ(state.InputValues(8), Currency());
    // An inserted amount clears the plan just as typing in the field would, so it has to be
    // calculated again.
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 1), "");
    EXPECT_EQ(state.RowCount, 0);
    AccessKey(Qt::Key_C);
    // At the window's 20 %: 1,141.07 x 0.2 = 228.214.
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 1), "1,141.07");
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 2), "228.21");
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 3), "1,369.28");

    // Opened afresh: nothing computed, so Insert puts $.00 there; Escape leaves as Exit does.
    OnDialog("YearSaveCalc", [](QDialog& dialog) {
        auto& d = static_cast<YearSaveCalc&>(dialog);
        EXPECT_EQ(Text(d.inDeposit), "");
        EXPECT_EQ(Text(d.inRate), "");
        EXPECT_TRUE(Child<QRadioButton>(&d, "Option1")->isChecked());
        EXPECT_EQ(Text(d.InsertNote), "");
        PressAccessKey(QApplication::focusWidget(), 'I'); // The dialog stays active.
        Key(Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    AccessKey(Qt::Key_Y);
    Reactivate();
    // Inserting with nothing computed overwrites the earlier 1,141.07 with zero; it doesn't leave
    // the field alone.
    EXPECT_EQ(Text(w->Field("InInvest")), Blanks(9) + "$.00");
    EXPECT_EQ(state.InputValues(2), Currency());
    EXPECT_EQ(seams.dialogsRun.size(), 2);
}

// The largest amounts the year dialog takes and gives are shown whole, in a smaller font where they need it.
TEST_F(SavingsTest, YearDialogShowsLargeAmountsWhole) {
    QPointer<SavingsCalc> w = Open(SavingsMode::Single);
    OnDialog("YearSaveCalc", [this](QDialog& dialog) {
        auto& d = static_cast<YearSaveCalc&>(dialog);
        QTest::keyClicks(d.inDeposit->Editor(), QStringLiteral("7000000000000"));
        Key(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        Key(Qt::Key_Return);
        Key(Qt::Key_Return);
        EXPECT_EQ(Text(d.inDeposit), "$7,000,000,000,000.00");
        // Twelve deposits of 7,000,000,000,000 at 12 % give 12.78 times one deposit,
        // 89,460,000,000,000.
        EXPECT_EQ(Text(d.ResultAnt), "$89,460,000,000,000.00");
        EXPECT_TRUE(ShowsWholeText(d.inDeposit->Editor()));
        EXPECT_TRUE(ShowsWholeText(d.ResultAnt));
        AccessKey(Qt::Key_X);
    });
    AccessKey(Qt::Key_Y);
    Reactivate();
}

// What Quick Help shows in one mode. gridKept tells whether the results are still in the grid
// after the help is closed.
struct HelpCase {
    int mode;
    int lines;
    const char* first;
    bool gridKept;
};

TEST_F(SavingsTest, QuickHelpShowsTheModesTextAndClosesThroughTheReset) {
    const HelpCase cases[] = {
        {SavingsMode::Single, 152, " Always PgDn to End to read all text.          For results click Calculate.",
         false},
        {SavingsMode::Comparison, 159, " Change entries in any Input Box and click Calculate for comparisions.", true},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.mode);
        QPointer<SavingsCalc> w = Open(c.mode);
        AccessKey(Qt::Key_C);
        AccessKey(Qt::Key_H);
        // Both captions have H as their access key, so the same key opens and closes the help.
        EXPECT_EQ(w->HelpButton()->text().toStdString(), "Close &Help");
        EXPECT_FALSE(w->CalcGrid()->isVisible());
        EXPECT_TRUE(w->HelpBox()->isVisible());
        EXPECT_TRUE(w->HelpBox()->hasFocus());
        EXPECT_FALSE(w->PrinterButton()->isEnabled());
        EXPECT_FALSE(w->GraphsButton()->isEnabled());
        const QStringList shown = w->HelpBox()->Text().split(QLatin1Char('\n'));
        // ASSERT, because the lines below are read by fixed index.
        ASSERT_EQ(shown.size(), c.lines);
        EXPECT_EQ(shown[0].toStdString(), c.first);
        EXPECT_EQ(shown[26].toStdString(), "Shows the future value of $1,000.00 invested each year for 25 years at a "
                                           "20% Interest/Growth Rate compounded annually.");
        EXPECT_EQ(shown[126].toStdString(), Blanks(7) + "-5%");
        EXPECT_EQ(shown[c.lines - 1].toStdString(), Blanks(50) + "End");

        // Typing in a field while the help is up leaves it up.
        Type(w->Field("InRate"), QStringLiteral("7"));
        EXPECT_TRUE(w->HelpBox()->isVisible());

        AccessKey(Qt::Key_H);
        EXPECT_EQ(w->HelpButton()->text().toStdString(), "Quick &Help");
        EXPECT_TRUE(w->CalcGrid()->isVisible());
        EXPECT_FALSE(w->HelpBox()->isVisible());
        EXPECT_TRUE(w->PrinterButton()->isEnabled());
        EXPECT_TRUE(w->GraphsButton()->isEnabled());
        // Closing brings back the grid with the plan's cells blank or the comparison's line kept.
        // RowCount is 0 in either mode, so printing or a graph needs a new calculation.
        EXPECT_EQ(Cell(w->CalcGrid(), 1, 1).empty(), !c.gridKept);
        EXPECT_EQ(state.RowCount, 0);
        AccessKey(Qt::Key_X);
    }
}

TEST_F(SavingsTest, PrintoutOfAPlanListsTheInputsYearsAndTotals) {
    QPointer<SavingsCalc> w = Open(SavingsMode::Single);
    // The first Alt+P comes before any calculation, so it gives a message and no printed job; the
    // count of one job further down relies on that.
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("No data to print. Calculate."));
    AccessKey(Qt::Key_P);
    AccessKey(Qt::Key_C);
    AnswerHeader(QStringLiteral("Plan A"));
    AccessKey(Qt::Key_P);
    Reactivate();
    ASSERT_EQ(seams.printed.size(), 1U);
    const auto pages = Pages(seams.printed[0]);
    ASSERT_EQ(pages.size(), 1U);
    const std::vector<std::string>& page = pages[0];
    ASSERT_GE(page.size(), 8U);
    EXPECT_EQ(page[1], " Plan A");
    EXPECT_EQ(page[4], At({{25, "Investment Growth Calculation"}}));
    // At puts each text at its column. Amounts are padded to their column's width first, and the
    // percent sign comes after the padding, so rates and amounts line up on their last digit.
    const std::vector<std::string> expected = {
        At({{2, "Amount of Lump Sum Invested at Start"}, {52, Right("$.00", 14)}}),
        At({{2, "Annual Amount Invested each Year"}, {52, Right("$1,000.00", 14)}}),
        At({{2, "Increase the annual Investment Rate by"}, {52, Right(".00", 14) + "%"}}),
        At({{2, "Annual Interest/Growth Rate(%)"}, {52, Right("20.00", 14) + "%"}}),
        At({{2, "Time in Years"}, {52, Right("25", 14)}}),
        At({{2, "Year        Annual Investment      Interest/Growth         Current Value"}}),
        At({{2, "  1"}, {17, Right("1,000.00", 14)}, {39, Right("200.00", 13)}, {61, Right("1,200.00", 13)}}),
        At({{2, " 25"}, {17, Right("1,000.00", 14)}, {39, Right("94,396.22", 13)}, {61, Right("566,377.30", 13)}}),
        At({{2, "Total:"},
            {17, Right("$25,000.00", 14)},
            {39, Right("$541,377.30", 13)},
            {61, Right("$566,377.30", 13)}}),
    };
    for (const std::string& line : expected) {
        // Looks for each line anywhere on the page, so the order isn't checked. Years 1 and 25
        // stand for the list of years.
        EXPECT_TRUE(HasLine(page, line)) << line;
    }
}

TEST_F(SavingsTest, PrintoutOfAComparisonPutsLine16OnTheSecondPage) {
    QPointer<SavingsCalc> w = Open(2);
    Type(w->Field("InTerm"), QStringLiteral("10"));
    // Nothing is typed between the calculations, so all sixteen lines are the same and can be
    // counted by a single text.
    for (int k = 1; k <= 16; ++k) {
        AccessKey(Qt::Key_C);
    }
    AnswerHeader(QStringLiteral("Choices"));
    AccessKey(Qt::Key_P);
    Reactivate();
    ASSERT_EQ(seams.printed.size(), 1U);
    const auto pages = Pages(seams.printed[0]);
    ASSERT_EQ(pages.size(), 2U);
    const std::string data = " 10" + Right(".00", 12) + Right("1,000.00", 12) + Right("20.00", 7) + "%" +
                             Right(".00", 7) + "%" + Right(".00", 7) + "%" + Right("10,000.00", 13) +
                             Right("31,150.42", 14);
    // The widths 3, 12, 12, 8, 8, 8, 13 and 14 add up to 78, as wide as the rule. This checks the
    // expected text itself before it is used.
    ASSERT_EQ(data.size(), 78U);
    const std::string rule = " " + std::string(77, '_');
    // The start of page one down to the first data line. Each data line is followed by a rule and
    // a blank line; the count below covers the other fourteen.
    const std::vector<std::string> first = {
        "",
        " Choices",
        "",
        "",
        At({{30, "Investment Growth Comparisons"}}),
        "",
        "",
        " Year Lump Sum   Annual     Interest Salary   Inflation   Total       Current",
        " End  Investment Investment /Growth  Increase Rate(%)     Invested    Value",
        rule,
        "",
        data,
        rule,
        "",
    };
    ASSERT_GE(pages[0].size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(pages[0][i], first[i]) << "line " << i + 1;
    }
    EXPECT_EQ(std::count(pages[0].begin(), pages[0].end(), data), 15);
    // The second page repeats neither the header text nor the column titles. It starts with three
    // blank lines and a rule, then goes straight on with the sixteenth line.
    const std::vector<std::string> second = {"", "", "", rule, "", data, rule, ""};
    ASSERT_GE(pages[1].size(), second.size());
    for (std::size_t i = 0; i < second.size(); ++i) {
        EXPECT_EQ(pages[1][i], second[i]) << "line " << i + 1;
    }
    EXPECT_EQ(std::count(pages[1].begin(), pages[1].end(), data), 1);
}

TEST_F(SavingsTest, ShowGraphOpensTheGraphWindowAndReturnsToTheResults) {
    for (int mode : {SavingsMode::Single, SavingsMode::Comparison}) {
        SCOPED_TRACE(mode);
        QPointer<SavingsCalc> w = Open(mode);
        seams.ExpectMessage(QStringLiteral("Advisory"), QStringLiteral("No Data to work with. Calculate."));
        AccessKey(Qt::Key_S);
        // Without results the window stays where it is. The second Alt+S, after a calculation, is
        // the one that switches to the graphs.
        EXPECT_EQ(frame->Current(), w);
        AccessKey(Qt::Key_C);
        AccessKey(Qt::Key_S);
        // The cast gives null if the frame shows another kind of window, and ASSERT then ends the
        // test before graphs is used.
        auto* graphs = qobject_cast<GraphsAll*>(frame->Current());
        ASSERT_NE(graphs, nullptr);
        EXPECT_EQ(state.GraphSource, GraphSourceCode::Savings);
        EXPECT_EQ(state.GraphTitle,
                  mode == SavingsMode::Single ? "Investment value at end of each Year" : "Savings Comparisons");
        QTest::mouseClick(graphs->GExit, Qt::LeftButton);
        Settle();
        EXPECT_EQ(frame->Current(), w);
        // The value is the last column in both modes, column 3 of the plan and 7 of the
        // comparison. Row 1 is the first of 25 years in the plan, worth 1,200.00, but the whole
        // 25-year result in the comparison. RowCount is 25 or 1 for the same reason, and the visit
        // to the graphs must leave both unchanged.
        EXPECT_EQ(Cell(w->CalcGrid(), 1, mode == 1 ? 3 : 7), mode == 1 ? "1,200.00" : "566,377.30");
        EXPECT_EQ(state.RowCount, mode == 1 ? 25 : 1);
        AccessKey(Qt::Key_X);
    }
}

} // namespace
} // namespace purselane::testing
