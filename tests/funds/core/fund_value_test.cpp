/*
 * Builds small portfolios in a fresh AppState and checks the figures, grid texts and printed lines
 * worked out from them. A valuation runs in a fixed order on one state: add records,
 * OpenCurrentValue, Price for each fund, then ValueTable, which leaves its results in
 * SummaryTable. The record tests choose a fund through SelectedFund and fill the records table
 * before printing it. PrintFundReport is given just the state and a date form, so what was opened,
 * selected and calculated before it decides which report comes out.
 */
#include "fund_fixture.h"

#include "funds/core/fund_value.h"
#include "graph/core/graph_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace purselane::testing {
namespace {

// Fund A: bought 100 at 10.00 with 50.00 commission, cash dividend 35.25, sold 40 at 12.50 with 25.00.
AppState FundA() {
    // A commission adds to the cost of a purchase and lowers the proceeds of a sale. The book
    // value is therefore 1,050 - 35.25 - 475 = 539.75 with 60 shares left. Many expected figures
    // below rest on these two numbers, so changing a record here moves them too.
    AppState state = FreshState();
    AddFundNamed(state, "Fund A");
    AddRecord(state, 1, "B", "1/15/1998", "10", "100", "50", "0");
    AddRecord(state, 1, "C", "6/30/1998", "0", "0", "0", "35.25");
    AddRecord(state, 1, "S", "9/1/1998", "12.5", "40", "25", "0");
    return state;
}

// Sends the price through PriceGridKey one character at a time, with one buffer carried from key
// to key. The buffer starts empty on each call, so the text does not continue an earlier entry.
// The key results are not looked at here; a refused key would show up in the later figures.
void Price(AppState& state, int fund, const char* price) {
    std::string typed;
    for (const char* ch = price; *ch != '\0'; ++ch) {
        PriceGridKey(state, fund, 1, typed, *ch);
    }
}

// Needs a price for each fund beforehand, or the calculation answers with a message and no usable
// grid. The message is dereferenced only when the expectation fails, which is when there is one.
// EXPECT is used because the fatal ASSERT macros cannot stand in a function that returns a value.
FundGrid ValueTable(AppState& state) {
    CurrentValueOutcome outcome = CalculateCurrentValue(state);
    EXPECT_FALSE(outcome.message) << outcome.message->text;
    return outcome.grid;
}

// Splits the printout at its newlines. A single newline at the very end adds no empty element, so
// back() is the last printed line.
std::vector<std::string> Lines(const PrintJob& job) {
    std::vector<std::string> lines;
    std::istringstream in(job.ToText());
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(FundValue, FundA) {
    AppState state = FundA();
    OpenCurrentValue(state);
    Price(state, 1, "20.00");
    const FundGrid grid = ValueTable(state);
    // SummaryTable is indexed column first, then row; the grid's cells are row first.
    const Table<Currency>& t = state.SummaryTable;
    EXPECT_EQ(t(0, 1), Money("60"));
    EXPECT_EQ(t(1, 1), Money("539.75"));
    EXPECT_EQ(t(3, 1), Money("1200"));
    EXPECT_EQ(t(4, 1), Money("660.25"));
    EXPECT_EQ(t(5, 1), Money("122.3252")); // 660.25 / 539.75 x 100 = 122.32515...
    // Book value without the sale, 1,050 - 35.25 = 1,014.75. It replaces the divisor of the
    // percentage when the book value itself is negative.
    EXPECT_EQ(t(6, 1), Money("1014.75"));
    EXPECT_EQ(grid.caption, "Current Value of all Funds");
    EXPECT_EQ(grid.rows, 35);
    EXPECT_EQ(grid.cells[1],
              (std::vector<std::string>{"Fund A", "60.0000", "539.75", "$20.00", "1,200.00", "660.25", "122.33%"}));
    EXPECT_EQ(grid.cells[4],
              (std::vector<std::string>{"Total:", "60.0000", "$539.75", "", "$1,200.00", "$660.25", "122.33%"}));
    EXPECT_EQ(grid.Cell(0, 5), "Gain or  Loss $");
    EXPECT_EQ(state.ValueTableShown, Flag::On);
    // The fund table's graph draws the gain in percent of each fund.
    state.GraphSource = GraphSourceCode::FundTable;
    const GraphDrawing drawing = LoadGraph(state, 0);
    // A single fund is one bar with one legend entry.
    EXPECT_EQ(drawing.texts, (std::vector<std::string>{"Fund A"}));
    // Fatal, because the next line indexes the vector.
    ASSERT_EQ(drawing.values.size(), 1U);
    EXPECT_DOUBLE_EQ(drawing.values[0], 122.3252);
}

TEST(FundValue, FundARecordsTable) {
    AppState state = FundA();
    OpenFundTable(state);
    state.SelectedFund = 1;
    const FundGrid grid = FillRecordTable(state, UsDates);
    EXPECT_EQ(grid.caption, "Fund A");
    EXPECT_EQ(grid.rows, 25);
    // The sale was entered as 40 shares and is shown as -40. Its book value is minus the proceeds
    // after commission: -(500 - 25) = -475.
    EXPECT_EQ(grid.cells[3], (std::vector<std::string>{"Sold    ", "9/1/1998", "12.5000", "-40.0000", "25.00", ".00",
                                                       ".00", "-475.00"}));
    EXPECT_EQ(grid.cells[5],
              (std::vector<std::string>{"Total:", "", "", "60.0000", "$75.00", "$.00", "$35.25", "$539.75"}));
    EXPECT_EQ(grid.Cell(7, 0), "Average per");
    EXPECT_EQ(grid.Cell(7, 2), "$8.9958"); // 539.75 / 60
    // The index is left on the row of the average, two below the total.
    EXPECT_EQ(state.CurrentIndex, 7);
    // The current value at 20: value 1,200.00, gain 660.25, 122.33 %.
    const OneFundValue value = CurrentValueOfFund(state, "20");
    EXPECT_FALSE(value.message);
    EXPECT_EQ(value.cells[3], (std::vector<std::string>{"$20.00", "$1,200.00", "$660.25", "122.33%"}));
    // Besides returning the cells, CurrentValueOfFund leaves the whole block here as one string
    // with CRLF line ends. The price has four decimals in it, against two in the cell.
    EXPECT_EQ(state.ReportPages(1),
              "\r\n\r\n\r\n Current Price                   Value                Gain $            Gain %\r\n " +
                  std::string(77, '_') + "\r\n\r\n" + std::string(5, ' ') + " $20.0000" + std::string(12, ' ') +
                  "   $1,200.00" + std::string(12, ' ') + "   $660.25" + std::string(11, ' ') + "122.33%");
}

// The records table whose texts are made as the grid asks for them reads as the one made at once, cell by cell,
// and leaves the state as that one does.
TEST(FundValue, RecordsTableTextsWhenShownAreTheTextsMadeAtOnce) {
    for (const int fund : {1, AllRecordsRow}) {
        AppState state = FundA();
        OpenFundTable(state);
        state.SelectedFund = fund;
        const FundGrid made = FillRecordTable(state, UsDates);
        const Integer index = state.CurrentIndex;
        const FundGrid shown = FillRecordTable(state, UsDates, CellTexts::WhenShown);
        // In this mode no text is stored in cells; the size and the texts come from gridCells.
        EXPECT_TRUE(shown.cells.empty());
        EXPECT_EQ(state.CurrentIndex, index);
        ASSERT_EQ(shown.gridCells.rows, made.rows);
        ASSERT_EQ(shown.gridCells.cols, made.cols);
        // The rows are asked for from the bottom up, so a text that relied on the rows above it
        // having been made first would differ.
        for (int row = made.rows - 1; row >= 0; --row) {
            for (int col = 0; col < made.cols; ++col) {
                EXPECT_EQ(shown.gridCells.text(row, col), made.Cell(row, col)) << fund << ": " << row << ", " << col;
            }
        }
    }
}

TEST(FundValue, RowsOfTheRecordsTable) {
    // All three cases fit the number of records plus 11, but at least 25 rows: 14 + 11 = 25 just
    // fills the smallest table, 13 stays at 25 and 20 gives 31.
    for (const auto& [records, rows] : {std::pair{14, 25}, std::pair{20, 31}, std::pair{13, 25}}) {
        AppState state = FreshState();
        AddFundNamed(state, "A");
        for (int i = 0; i < records; ++i) {
            AddRecord(state, 1, "B", "1/1/2000", "1", "1", "0", "0");
        }
        state.SelectedFund = 1;
        EXPECT_EQ(FillRecordTable(state, UsDates).rows, rows) << records;
    }
}

// One fund's records and the percentage they must give. The records all get the same date, and the
// price is typed key by key. The percentage is compared with CurrencyFileText, so it is written
// without trailing zeros.
struct PercentCase {
    const char* what;
    std::vector<std::vector<const char*>> records; // code, price, number, commission, cash dividend
    const char* price;
    const char* percent;
};

TEST(FundValue, PercentagesNeverDivideWithoutADivisor) {
    // Sales only leave nothing once the sale is taken out of the book value, so there is no
    // divisor and the result is 0. Purchases of 10 less a dividend of 50 give -40, with no sale to
    // take out, so that is 0 as well. The tiny cost is .0001 for one share worth 1: plain division
    // would give 999,900 %, and 0 is expected instead.
    const PercentCase cases[] = {
        {"book cost 0: dividend shares only", {{"D", "10", "5", "0", "0"}}, "20", "100"},
        // Sold at a profit: more cash out than in (book -200); value 600, gain 800 of the non-sale book value 1,000.
        {"negative book cost", {{"B", "10", "100", "0", "0"}, {"S", "20", "60", "0", "0"}}, "15", "80"},
        {"oversold: sales only", {{"S", "10", "10", "0", "0"}}, "20", "0"},
        {"dividends above the purchases", {{"B", "1", "10", "0", "0"}, {"C", "0", "0", "0", "50"}}, "2", "0"},
        {"tiny book cost",
         {{"B", ".0001", "1", "0", "0"}, {"B", ".0001", "1", "0", "0"}, {"S", ".0001", "1", "0", "0"}},
         "1",
         "0"},
    };
    for (const PercentCase& c : cases) {
        AppState state = FreshState();
        AddFundNamed(state, "A");
        for (const std::vector<const char*>& r : c.records) {
            AddRecord(state, 1, r[0], "1/1/2000", r[1], r[2], r[3], r[4]);
        }
        OpenCurrentValue(state);
        Price(state, 1, c.price);
        ValueTable(state);
        EXPECT_EQ(CurrencyFileText(state.SummaryTable(5, 1)), c.percent) << c.what;
    }
}

// Row 31 of SummaryTable holds the totals, below the 30 rows for funds. The book value is 100 -
// 150 = -50 and the value 10 x 5 = 50, a gain of 100; dividing would give -200 %, but the total
// shows 0.
TEST(FundValue, ANegativeGrandTotalShowsZeroPercent) {
    AppState state = FreshState();
    AddFundNamed(state, "A");
    AddRecord(state, 1, "B", "1/1/2000", "10", "10", "0", "0");
    AddRecord(state, 1, "C", "1/2/2000", "0", "0", "0", "150");
    OpenCurrentValue(state);
    Price(state, 1, "5");
    ValueTable(state);
    EXPECT_EQ(state.SummaryTable(1, 31), Money("-50"));
    EXPECT_EQ(state.SummaryTable(5, 31), Currency());
}

TEST(FundValue, MissingPriceAndOverflowChangeNothing) {
    AppState state = FundA();
    OpenCurrentValue(state);
    const Table<Currency> before = state.SummaryTable;
    // No price has been typed yet, so the calculation must stop with a message.
    CurrentValueOutcome outcome = CalculateCurrentValue(state);
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(*outcome.message, (FundMessage{"Entry Error", "Check missing entry"}));
    Price(state, 1, "999999999999999");
    AddRecord(state, 1, "B", "1/1/2001", "1", "900000000", "0", "0");
    // Taken after the price and the new record are in, so any difference found below comes from
    // the calculation alone. Price times shares is about 9 x 10^23, and the failure must leave no
    // partly updated row, the totals in row 31 included.
    const Table<Currency> priced = state.SummaryTable;
    outcome = CalculateCurrentValue(state);
    ASSERT_TRUE(outcome.message);
    EXPECT_EQ(*outcome.message, (FundMessage{"Help", "Wrong entry, try again"}));
    for (int row = 0; row <= 31; ++row) {
        for (int col = 0; col <= 8; ++col) {
            EXPECT_EQ(state.SummaryTable(col, row), priced(col, row));
        }
    }
    EXPECT_EQ(state.ValueTableShown, Flag::Off);
    (void)before;
}

TEST(FundValue, PriceGridKeys) {
    AppState state = FundA();
    OpenCurrentValue(state);
    std::string typed;
    // Each accepted key updates the price at once: 1 reads as 1.00, and after 2, the point and 5
    // the same buffer reads as 12.50.
    EXPECT_EQ(PriceGridKey(state, 1, 1, typed, '1').cellText, "1.00");
    PriceGridKey(state, 1, 1, typed, '2');
    PriceGridKey(state, 1, 1, typed, '.');
    EXPECT_EQ(PriceGridKey(state, 1, 1, typed, '5').cellText, "12.50");
    EXPECT_EQ(state.SummaryTable(2, 1), Money("12.5"));
    EXPECT_EQ(PriceGridKey(state, 1, 1, typed, 'x').action, PriceKeyAction::Refused);
    // Key 13 is Enter; further down, 127 is Delete and 8 is Backspace.
    EXPECT_EQ(PriceGridKey(state, 1, 1, typed, 13).action, PriceKeyAction::MoveDown);
    EXPECT_EQ(PriceGridKey(state, 31, 1, typed, '1').message->text, "30 Row limit.");
    EXPECT_EQ(PriceGridKey(state, 1, 0, typed, '1').action, PriceKeyAction::Nothing);
    EXPECT_EQ(PriceGridKey(state, 2, 1, typed, 127).action, PriceKeyAction::Nothing); // past the last fund
    EXPECT_FALSE(PriceGridKey(state, 31, 1, typed, 127).message); // Delete below the funds: not even the limit
    EXPECT_EQ(PriceGridKey(state, 31, 1, typed, 8).message->text, "30 Row limit.");
    // None of the keys since 12.50 was typed, whether refused, out of place or Enter, may have
    // changed the stored price.
    EXPECT_EQ(state.SummaryTable(2, 1), Money("12.5"));
    EXPECT_EQ(PriceGridKey(state, 1, 1, typed, 127).action, PriceKeyAction::Cleared);
    EXPECT_EQ(state.SummaryTable(2, 1), Currency());
    // A price of the first fund keeps every price when the window opens again; none drops them all.
    Price(state, 1, "3");
    const FundGrid prices = OpenCurrentValue(state);
    ASSERT_EQ(prices.cells.size(), 35U);
    EXPECT_EQ(prices.cells[0], (std::vector<std::string>{"            Name of Fund/Company", "  Current Price"}));
    EXPECT_EQ(prices.cells[1], (std::vector<std::string>{"Fund A", "3.00"}));
    EXPECT_EQ(prices.cells[2], (std::vector<std::string>{"", ""}));
}

TEST(FundValue, EmptyFundsAndNoRecords) {
    AppState state = FundA();
    AddFundNamed(state, "Empty");
    const std::optional<FundMessage> message = CheckEmptyFunds(state);
    // Fatal, because the message is dereferenced next.
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text, "You have Added a Fund Name but have not entered a record in it. Either delete the Fund "
                             "name or add a record. I cannot work with an empty Fund.");
    EXPECT_EQ(state.Mode, FundMode::NothingToValue);
    EXPECT_EQ(NoRecordsInMemory(FreshState())->text, "No Records in Memory");
    // The three records of Fund A are enough here, although the other fund is empty.
    EXPECT_FALSE(NoRecordsInMemory(state));
}

TEST(FundValue, ShareOfTheTotalIsCutAndShortest) {
    EXPECT_EQ(ShareOfTotalText(Money("45.5"), Money("100")), "45.5");
    EXPECT_EQ(ShareOfTotalText(Money("12"), Money("100")), "12");
    EXPECT_EQ(ShareOfTotalText(Money(".25"), Money("100")), ".25");
    // 2 / 3 is 66.666... %, cut to two decimals; rounding would give 66.67.
    EXPECT_EQ(ShareOfTotalText(Money("2"), Money("3")), "66.66");
    // A negative total gives 0 rather than a negative share.
    EXPECT_EQ(ShareOfTotalText(Money("2"), Money("-3")), "0");
    EXPECT_EQ(ShareOfTotalText(Money("0"), Money("3")), "0");
}

TEST(FundReport, RecordsReportOfFundA) {
    AppState state = FundA();
    OpenFundTable(state);
    state.SelectedFund = 1;
    state.PrintHeaderText = "My funds";
    FillRecordTable(state, UsDates);
    const std::vector<std::string> lines = Lines(PrintFundReport(state, UsDates));
    const std::string rule = " " + std::string(78, '_');
    // Ten heading lines come before the first record. The date starts after 13 characters and is
    // left-aligned in ten, so 9/1/1998 is followed by two blanks and 1/15/1998 by one. The
    // printout shows prices with two decimals and shares with three, where the table on screen has
    // four for both.
    const std::vector<std::string> expected = {
        "",
        " My funds",
        "",
        std::string(31, ' ') + "Fund A",
        "",
        "",
        " Trans-           Trade    Share   Number     Comm     Div.    Cash        Book",
        " action            Date    Price   Shares     Fees   Shares    Div.       Value",
        rule,
        "",
        std::string(" Bought  ") + "    " + "1/15/1998" + " " + "    10.00" + "  100.000" + "    50.00" + "     0.00" +
            "     0.00" + "   1,050.00",
        std::string(" Cash Div.") + "   " + "6/30/1998" + " " + "     0.00" + "    0.000" + "     0.00" + "     0.00" +
            "    35.25" + "     -35.25",
        std::string(" Sold    ") + "    " + "9/1/1998" + "  " + "    12.50" + "  -40.000" + "    25.00" + "     0.00" +
            "     0.00" + "    -475.00",
        rule,
        "",
        std::string(" Total:") + std::string(22, ' ') + "     60.000" + " " + "   $75.00" + "     $.00" + "   $35.25" +
            "    $539.75",
        "",
        "",
        " Average Cost per Share   =     $8.9958",
    };
    EXPECT_EQ(lines, expected);
    // Printing must put the mode back to neutral.
    EXPECT_EQ(state.Mode, NeutralMode);
}

TEST(FundReport, AverageCostIsResetInTheTableButNotInThePrintout) {
    // Book value 100 - 150 = -50 with 5 shares held.
    AppState state = FreshState();
    AddFundNamed(state, "A");
    AddRecord(state, 1, "B", "1/1/2000", "10", "10", "0", "0");
    AddRecord(state, 1, "S", "1/2/2000", "30", "5", "0", "0");
    OpenFundTable(state);
    state.SelectedFund = 1;
    // The average is -50 / 5 = -10 per share. The table shows zero in its place, while the
    // printout below keeps the negative figure.
    EXPECT_EQ(FillRecordTable(state, UsDates).Cell(6, 2), "$.0000");
    const std::vector<std::string> lines = Lines(PrintFundReport(state, UsDates));
    EXPECT_EQ(lines.back(), " Average Cost per Share   =   $-10.0000");
}

TEST(FundReport, TheFirstFooterFollowsThe43rdRecord) {
    AppState state = FreshState();
    AddFundNamed(state, "A");
    // One record more than the first page takes: ten heading lines and 43 records fill its 53
    // lines, so the 44th needs a second page.
    for (int i = 0; i < 44; ++i) {
        AddRecord(state, 1, "B", "1/1/2000", "1", "1", "0", "0");
    }
    OpenFundTable(state);
    state.SelectedFund = 1;
    state.PrintHeaderText = "H";
    const PrintJob job = PrintFundReport(state, UsDates);
    ASSERT_GE(job.pages.size(), 2u);
    // A job made of the first page alone, so that the text holds no lines of the second.
    const std::vector<std::string> first = Lines(PrintJob{{job.pages[0]}});
    int recordLines = 0;
    for (const std::string& line : first) {
        recordLines += line.rfind(" Bought", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(recordLines, 43);
    EXPECT_EQ(first.back(), std::string(39, ' ') + "Page 1");
    EXPECT_EQ(Printout::LinesPerPage(job.pages[0].fontChoice), 53);
    EXPECT_EQ(state.LinesPerPage, 0) << "the page length is the printout's own";
}

// A value wider than its field, or one that fills it right after the value before, keeps a blank before it
// and its line: "253.05" and "1,635.960" once printed as "253.051,635.960", and wider values went on lines of
// their own. Dates of ten characters (15.01.1998) fill their place up to the price.
TEST(FundReport, WideValuesKeepABlankBeforeThemAndTheirLine) {
    AppState state = FreshState();
    AddFundNamed(state, "Fund A");
    AddRecord(state, 1, "B", "1/15/1998", "253.05", "1635.96", "29.95", "0");
    AddRecord(state, 1, "C", "6/30/1998", "0", "0", "0", "123456.78");
    AddRecord(state, 1, "S", "9/1/1998", "12345.5", "1200", "25", "0");
    // Changes the output only; the records above are still entered month first. 9/1/1998 prints as
    // 01.09.1998, ten characters.
    const ShortDateForm german{ShortDateForm::Order::DayMonthYear, '.', true, true};
    OpenFundTable(state);
    state.SelectedFund = 1;
    FillRecordTable(state, german);
    std::vector<std::string> lines = Lines(PrintFundReport(state, german));
    // Ten heading lines, three records and six closing lines; the checks below index up to the
    // last one.
    ASSERT_EQ(lines.size(), 19U);
    // Book values: 253.05 x 1,635.96 + 29.95 = 414,009.628; -123,456.78; -14,814,600 + 25. Shares 435.96.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 10, lines.begin() + 13),
              (std::vector<std::string>{
                  " Bought      15.01.1998   253.05 1,635.960   29.95     0.00     0.00 414,009.63",
                  " Cash Div.   30.06.1998     0.00    0.000     0.00     0.00 123,456.78 -123,456.78",
                  " Sold        01.09.1998 12,345.50 -1,200.000 25.00     0.00     0.00 -14,814,575.00"}));
    EXPECT_EQ(lines[15], " Total:                          435.960    $54.95     $.00 $123,456.78 $-14,524,022.15");
    EXPECT_EQ(lines[18], " Average Cost per Share   = $-33,315.0338"); // -14,524,022.152 / 435.96

    // Opening the current value on the same state makes the next printout the value report instead
    // of the records report.
    OpenCurrentValue(state);
    Price(state, 1, "20000");
    ValueTable(state);
    lines = Lines(PrintFundReport(state, german));
    ASSERT_EQ(lines.size(), 16U);
    // 435.96 x 20,000 = 8,719,200.00, a gain of 23,243,222.152; the book cost is negative, so the percentage is
    // of the book value without the sale, 290,552.848: 7,999.65 %.
    EXPECT_EQ(lines[11], "             435.9600 -14,524,022.15 20000.00 8,719,200.00 23,243,222.15 7999.65%");
    EXPECT_EQ(lines[15], " Total:    435.9600   $-14,524,022.15         $8,719,200.00 $23,243,222.15 7999.65%");
}

// No page is longer than the lines it holds, its count and the footer's three, whatever the font: the page
// fits the paper, so it is never shrunk. The closing lines and the current value block of the fund follow the
// last record on its page only where they fit.
TEST(FundReport, NoPageIsLongerThanItsLinesAndTheFooter) {
    for (int font = FontChoice::Standard; font <= FontChoice::Courier12; ++font) {
        // Each further record pushes the closing lines down by one, so they meet the page end at
        // many distances, among them the 43-record limit of the first page seen above.
        for (int records = 30; records <= 130; ++records) {
            AppState state = FreshState();
            state.PrinterFontChoice = static_cast<Integer>(font);
            AddFundNamed(state, "A");
            for (int i = 0; i < records; ++i) {
                AddRecord(state, 1, "B", "1/1/2000", "1", "1", "0", "0");
            }
            OpenFundTable(state);
            state.SelectedFund = 1;
            FillRecordTable(state, UsDates);
            // Has to run before printing, as it supplies the current value block looked for below.
            ASSERT_FALSE(CurrentValueOfFund(state, "2").message);
            const PrintJob job = PrintFundReport(state, UsDates);
            const std::size_t holds = static_cast<std::size_t>(Printout::LinesPerPage(font) + 3);
            for (std::size_t p = 0; p < job.pages.size(); ++p) {
                EXPECT_LE(job.pages[p].lines.size(), holds)
                    << "font " << font << ", " << records << " records, page " << p + 1;
            }
            // The closing lines stay together on the last page.
            const std::vector<std::string> last = Lines(PrintJob{{job.pages.back()}});
            // Each record is one share bought at 1, so the average is 1.0000 for any number of
            // records and the line can be searched for as fixed text.
            const auto average = std::find(last.begin(), last.end(), " Average Cost per Share   =     $1.0000");
            ASSERT_NE(average, last.end()) << "font " << font << ", " << records << " records";
            EXPECT_EQ(*(average + 4), " Current Price                   Value                Gain $            Gain %");
            // The average line, three blank lines, the heading, its rule, a blank line and the
            // values make eight. Nothing follows them, so the last page ends without a footer.
            EXPECT_EQ(last.end() - average, 8);
        }
    }
}

TEST(FundReport, ValueReportOfTwoFunds) {
    AppState state = FundA();
    AddFundNamed(state, "Fund B");
    AddRecord(state, 2, "B", "1/1/2000", "10", "30", "0", "0");
    OpenCurrentValue(state);
    Price(state, 1, "20");
    Price(state, 2, "10");
    ValueTable(state);
    state.PrintHeaderText = "Values";
    const std::vector<std::string> lines = Lines(PrintFundReport(state, UsDates));
    // Shares of the total 1,500.00: 80 % and 20 %.
    EXPECT_EQ(lines[3], std::string(29, ' ') + "Current Value of all Funds.");
    EXPECT_EQ(lines[9], " Fund A (80%)");
    EXPECT_EQ(lines[11], std::string(9, ' ') + "     60.0000" + " " + "      539.75" + "   " + "   20.00" + " " +
                             "    1,200.00" + " " + "     660.25" + " " + " 122.33%");
    EXPECT_EQ(lines[13], " Fund B (20%)");
    // Fund B is priced at what it cost, so it adds 300 to the book value and nothing to the gain.
    // Each fund takes four lines, which puts the total at index 19 here and at 15 with a single
    // fund.
    EXPECT_EQ(lines.at(19), std::string(" Total: ") + "    90.0000" + "   " + "     $839.75" + std::string(12, ' ') +
                                "   $1,500.00" + " " + "    $660.25" + " " + "  78.62%"); // 660.25 / 839.75
}

} // namespace
} // namespace purselane::testing
