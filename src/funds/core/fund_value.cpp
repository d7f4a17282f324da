/*
 * Totals the investment records into per-fund sums in SummaryTable, works out value, gain and
 * percentages from them, and lays the results out as screen grids and print jobs. Prices go in
 * first through the price grid, the calculation then adds up the records and fills the value
 * layout. The records layout takes a separate path for a selected fund or all records, and its
 * totals feed the current-value calculation and the printout. Row AllRecordsRow of SummaryTable
 * serves both layouts with different meanings in columns 2, 4 and 5, so a reader of that row must
 * know which layout filled it last.
 */
#include "funds/core/fund_value.h"

#include "app/core/runtime_failure.h"
#include "app/core/text.h"
#include "funds/core/fund_file.h"

#include <memory>

namespace purselane {

namespace {

// The smallest divisor a percentage is worked out with; below it the division has no sensible divisor.
constexpr Currency SmallestDivisor = Currency::FromUnits(50); // 0.005
// Holds the heading row and the 30 funds allowed, with four empty rows left below them.
constexpr int PriceGridRows = 35;

// Divides in double and turns the result back into money, so `whole` must not be zero. The callers
// here first check it against SmallestDivisor. A gain of 50 on 200 gives 25.
Currency Percent(Currency part, Currency whole) {
    return Currency::FromDouble(part.ToDouble() / whole.ToDouble() * 100.0);
}

// The fund number is stored as a money amount, so it is divided back to a whole number: 3.0000 is
// 30000 units and gives 3. An amount with a fraction, such as 2.5, gives 0, which matches no fund
// row because these start at 1.
int FundOf(const AppState& state, int record) {
    const Currency fund = state.WorkTable(FundColumn, record);
    return fund.Units() % Currency::Scale == 0 ? static_cast<int>(fund.Units() / Currency::Scale) : 0;
}

std::string Fmt(Currency value, std::string_view pattern) {
    return FormatPattern(value, pattern);
}

FundGrid EmptyGrid(int rows, int cols) {
    FundGrid grid;
    grid.rows = rows;
    grid.cols = cols;
    grid.cells.assign(static_cast<std::size_t>(rows), std::vector<std::string>(static_cast<std::size_t>(cols)));
    return grid;
}

// Uses checked access, so a row or column outside the grid throws std::out_of_range instead of
// writing past the end. The grid must therefore be made large enough before it is filled.
void Put(FundGrid& grid, int row, int col, std::string text) {
    grid.cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col)) = std::move(text);
}

// A fund's gain in percent: of its book cost, or of its non-sale book value when the book cost is below
// 0.005; 100 for a book cost of 0 with nothing else to go by; 0 where neither is a usable divisor.
Currency FundPercent(Currency book, Currency gain, Currency nonSale) {
    if (book >= SmallestDivisor) {
        return Percent(gain, book);
    }
    // Reached for a book cost below 0.005, negative ones included. With a book cost of 0, a
    // non-sale book value of 200 and a gain of 50 the result is 25; with a non-sale value of 0.001
    // it is 0.
    if (nonSale != Currency()) {
        return nonSale >= SmallestDivisor ? Percent(gain, nonSale) : Currency();
    }
    return book == Currency() ? Currency::FromWhole(100) : Currency();
}

// Differs from FundPercent for a total book cost of exactly 0: the result is 0 at once, whatever
// the non-sale book value. That value serves as divisor only when the book cost is below 0.005 but
// not zero.
Currency TotalPercent(Currency book, Currency gain, Currency nonSale) {
    if (book == Currency()) {
        return Currency();
    }
    if (book >= SmallestDivisor) {
        return Percent(gain, book);
    }
    return nonSale >= SmallestDivisor ? Percent(gain, nonSale) : Currency();
}

// Decided by the number text of the selected row, not by the row's position: the text
// AllRecordsNumber lets each record through, even one whose fund number is not a whole number.
bool Belongs(const AppState& state, int record) {
    if (state.SummaryNames(1, state.SelectedFund) == AllRecordsNumber) {
        return true;
    }
    return FundOf(state, record) == state.SelectedFund;
}

// Codes "D" and "U" are valued at price times shares, so 4 shares at 12.50 give 50; any other code
// gives 0 and adds nothing to the totals.
Currency DividendSharesValue(const AppState& state, int record) {
    const std::string& code = state.RecordCodeDates(record).code;
    if (code == "D" || code == "U") {
        return state.WorkTable(PriceColumn, record) * state.WorkTable(SharesColumn, record);
    }
    return Currency();
}

const std::string Rule = " " + std::string(78, '_');

// The lines the page footer prints before its new page, and those the records report ends with after its last
// record (the rule, an empty line, the totals, two empty lines, the average cost).
constexpr int FooterLines = 3;
constexpr int ClosingLines = 6;

// The printed lines of a text whose lines are joined by CR LF.
int LineCount(std::string_view text) {
    // Starts at 1 because the last line has no line break after it: a text without any break is
    // one line, and so is an empty text.
    int lines = 1;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
        ++lines;
    }
    return lines;
}

} // namespace

std::optional<FundMessage> NoRecordsInMemory(const AppState& state) {
    if (state.RecordCount == 0) {
        return FundMessage{"Help", "No Records in Memory"};
    }
    return std::nullopt;
}

// Walks the funds in row order and stops at the first failure, so later empty funds are reported
// only after this one is dealt with. Rows without a name are passed over. Mode is changed only
// when a fund fails.
std::optional<FundMessage> CheckEmptyFunds(AppState& state) {
    for (int i = 1; i <= state.RowCount; ++i) {
        if (state.SummaryNames(0, i).empty()) {
            continue;
        }
        const int fund = FundNumberOf(state.SummaryNames(1, i));
        bool found = false;
        for (int r = 1; r <= state.RecordCount && !found; ++r) {
            found = FundOf(state, r) == fund;
        }
        if (!found) {
            state.Mode = FundMode::NothingToValue;
            return FundMessage{"Help", "You have Added a Fund Name but have not entered a record in it. Either "
                                       "delete the Fund name or add a record. I cannot work with an empty Fund."};
        }
    }
    return std::nullopt;
}

FundGrid OpenCurrentValue(AppState& state) {
    if (state.SummaryTable(2, 1) == Currency()) {
        state.SummaryTable.Allocate2(8, SummaryRows);
    }
    // Column 2 is left out because it holds the prices, which must outlive the reopening; the
    // other columns listed are sums and results that the calculation works out again.
    for (int i = 1; i <= SummaryRows; ++i) {
        for (const int col : {0, 1, 3, 4, 5, 6}) {
            state.SummaryTable(col, i) = Currency();
        }
    }
    FundGrid grid = EmptyGrid(PriceGridRows, 2);
    Put(grid, 0, 0, "            Name of Fund/Company");
    Put(grid, 0, 1, "  Current Price");
    for (int i = 1; i <= state.RowCount; ++i) {
        const Currency price = state.SummaryTable(2, i);
        Put(grid, i, 0, state.SummaryNames(0, i));
        Put(grid, i, 1, price == Currency() ? "" : Fmt(price, "####,,###.00"));
    }
    return grid;
}

// The order of the tests matters: the row limit is told before column and fund row are looked at,
// so it appears in column 0 too. Each accepted character stores a new price in SummaryTable at
// once, so no separate confirmation is needed before calculating.
PriceKey PriceGridKey(AppState& state, int row, int col, std::string& typed, int key) {
    const bool fundRow = row >= 1 && row <= state.RowCount;
    // The Delete key clears a price and nothing else: past the last fund there is none, not even a limit to tell.
    if (key == 127 && !fundRow) {
        return {};
    }
    if (row > FundLimit) {
        return {PriceKeyAction::RowLimit, "", FundMessage{"Help", "30 Row limit."}};
    }
    // Rows past the last fund hold no fund: nothing to price or clear there.
    if (col == 0 || !fundRow) {
        return {};
    }
    if (key == 13) {
        return {PriceKeyAction::MoveDown, "", std::nullopt};
    }
    // Either key removes the whole price, not its last character, and `typed` is emptied with it
    // so that the next digit starts a new number.
    if (key == 8 || key == 127) {
        state.SummaryTable(2, row) = Currency();
        typed.clear();
        return {PriceKeyAction::Cleared, "", std::nullopt};
    }
    if (!(key >= '0' && key <= '9') && key != '.') {
        return {PriceKeyAction::Refused, "", std::nullopt};
    }
    // The raw text is kept apart from the formatted cell text, because a form like "12." must
    // survive until the next digit makes it "12.5". Formatting the price and parsing that again
    // would lose the typed period.
    std::string candidate = typed + static_cast<char>(key);
    Currency price;
    try {
        price = Currency::FromDouble(LeadingNumber(candidate));
    } catch (const RuntimeFailure&) {
        // A number too large for the money type is refused before `typed` and the stored price are
        // touched, so both still hold the last accepted value.
        return {PriceKeyAction::Refused, "", std::nullopt};
    }
    typed = std::move(candidate);
    state.SummaryTable(2, row) = price;
    return {PriceKeyAction::Typed, Fmt(price, "#,,###.00"), std::nullopt};
}

FundMessage CurrentValueHelpMessage() {
    return {"Help", "Select Current Price cell by clicking on it or by using arrow keys to move around. Selected cell "
                    "will have dotted lines around it.\r\n\r\nCell will only accept input from number and period or "
                    "decimal keys. Delete entries with Backspace key.\r\n\r\nFor DtaSampl enter 20.00 for all Current "
                    "Price inputs. "};
}

// Works directly in state.SummaryTable, to which `t` refers, and puts the copy `before` back on
// either failure. The sums are overwritten before the checks run, so without that copy a failed
// calculation would leave a half-filled table.
CurrentValueOutcome CalculateCurrentValue(AppState& state) {
    const Table<Currency> before = state.SummaryTable;
    Table<Currency>& t = state.SummaryTable;
    try {
        for (int i = 1; i <= SummaryRows; ++i) {
            for (const int col : {0, 1, 3, 4, 5, 6}) {
                t(col, i) = Currency();
            }
        }
        for (int r = 1; r <= state.RecordCount; ++r) {
            const int i = FundOf(state, r);
            // A record whose fund number has no row, including the 0 that FundOf gives for a
            // fraction, is left out of the sums; using it as an index would hit the wrong row or
            // none.
            if (i < 1 || i > state.RowCount) {
                continue;
            }
            t(0, i) += state.WorkTable(SharesColumn, r);
            t(1, i) += state.WorkTable(BookColumn, r);
            // Column 6 gathers the book values without sales. It is the substitute divisor for the
            // gain percentage when sales have brought the book cost down to nearly nothing.
            if (state.RecordCodeDates(r).code != "S") {
                t(6, i) += state.WorkTable(BookColumn, r);
            }
        }
        for (int i = 1; i <= state.RowCount; ++i) {
            // A missing price matters only where shares are held: a named fund whose shares add up
            // to 0 passes without one, since its value is 0 at any price.
            if (!state.SummaryNames(0, i).empty() && !(t(2, i) > Currency()) && t(0, i) != Currency()) {
                state.SummaryTable = before;
                return {FundMessage{"Entry Error", "Check missing entry"}, {}, i};
            }
        }
        CurrentValueOutcome outcome;
        // Must come before the flags are set: it can throw, and ValueTableShown and Mode then keep
        // their old values.
        outcome.grid = FillValueTable(state);
        state.ValueTableShown = Flag::On;
        state.Mode = NeutralMode;
        return outcome;
    } catch (const RuntimeFailure&) {
        state.SummaryTable = before;
        return {WrongEntryMessage(), {}};
    }
}

// Expects the sums of the funds and their prices to be in place already, and derives value, gain
// and percentage row by row. With 100 shares at 12 and a book cost of 1000 it gets a value of
// 1200, a gain of 200 and 20 percent.
FundGrid FillValueTable(AppState& state) {
    Table<Currency> t = state.SummaryTable; // committed only once every value is in range
    const int n = state.RowCount;
    // The totals row is cleared first because it is added to below and may still hold figures from
    // an earlier run or from the records layout. Columns 2 and 5 are missing here: prices are not
    // added up, and the percentage is assigned afterwards.
    for (const int col : {0, 1, 3, 4, 6}) {
        t(col, AllRecordsRow) = Currency();
    }
    for (int i = 1; i <= n; ++i) {
        t(3, i) = t(0, i) * t(2, i);
        t(4, i) = t(3, i) - t(1, i);
        t(5, i) = FundPercent(t(1, i), t(4, i), t(6, i));
        for (const int col : {0, 1, 3, 4, 6}) {
            t(col, AllRecordsRow) += t(col, i);
        }
    }
    const int all = AllRecordsRow;
    // Worked out from the summed book cost and gain, not by adding the funds' percentages, which
    // would give a figure without meaning.
    t(5, all) = TotalPercent(t(1, all), t(4, all), t(6, all));

    const std::string& sym = state.CurrencySymbol;
    FundGrid grid = EmptyGrid(35, 7);
    grid.caption = "Current Value of all Funds";
    const char* headings[] = {"    Name of      Fund/Company", "Number of Shares", "   Book     Cost ",
                              "  Current     Price ", "Current   Total "};
    for (int col = 0; col < 5; ++col) {
        Put(grid, 0, col, headings[col]);
    }
    Put(grid, 0, 5, "Gain or  Loss " + sym);
    Put(grid, 0, 6, "Gain or   Loss %");
    for (int i = 1; i <= n; ++i) {
        Put(grid, i, 0, state.SummaryNames(0, i));
        Put(grid, i, 1, Fmt(t(0, i), "####,,###.0000"));
        Put(grid, i, 2, Fmt(t(1, i), "####,,###.00"));
        Put(grid, i, 3, sym + Fmt(t(2, i), "####,,###.00"));
        Put(grid, i, 4, Fmt(t(3, i), "####,,###.00"));
        Put(grid, i, 5, Fmt(t(4, i), "####,,###.00"));
        Put(grid, i, 6, Fmt(t(5, i), "####,,###.00") + "%");
    }
    // Leaves two empty rows after the last fund. With 30 funds the totals land in row 33, still
    // inside the 35 rows.
    const int totals = n + 3;
    Put(grid, totals, 0, "Total:");
    Put(grid, totals, 1, Fmt(t(0, all), "####,,###.0000"));
    Put(grid, totals, 2, sym + Fmt(t(1, all), "####,,###.00"));
    Put(grid, totals, 4, sym + Fmt(t(3, all), "####,,###.00"));
    Put(grid, totals, 5, sym + Fmt(t(4, all), "####,,###.00"));
    Put(grid, totals, 6, Fmt(t(5, all), "####,,###.00") + "%");
    // The copy replaces the real table after the last step that can throw on a range error, which
    // is what keeps SummaryTable unchanged on failure.
    state.SummaryTable = std::move(t);
    return grid;
}

void OpenFundTable(AppState& state) {
    state.ReportPages.Allocate(3);
    state.CurrentIndex = 2;
}

// Used by both the screen table and the printout, so the two add up the same way. An empty list
// gives zeros throughout.
RecordTotals TotalOfRecords(const AppState& state, const std::vector<int>& records) {
    RecordTotals totals;
    const Table<Currency>& w = state.WorkTable;
    for (const int r : records) {
        totals.shares += w(SharesColumn, r);
        totals.commission += w(CommissionColumn, r);
        totals.dividendShares += DividendSharesValue(state, r);
        totals.cashDividend += w(CashDivColumn, r);
        totals.book += w(BookColumn, r);
        if (state.RecordCodeDates(r).code != "S") {
            totals.nonSaleBook += w(BookColumn, r);
        }
    }
    // Shares must be above 0.005, so a fund sold out or with a negative balance gets no division.
    // A book value of 1000 over 40 shares gives 25; the next test sets the result back to 0 when
    // the book value is below 0.005.
    if (totals.shares > SmallestDivisor) {
        totals.averageCost = totals.book / totals.shares;
    }
    if (totals.book < SmallestDivisor) {
        totals.averageCost = Currency();
    }
    return totals;
}

namespace {

// One record's row of the records table, its figures kept so that the texts can be made later.
struct RecordRow {
    std::string transaction;
    DateNumber date = 0;
    Currency price, shares, commission, dividendShares, cashDividend, book;

    // Formats on demand from the kept figures. Column 7, like any number outside 0 to 6, gives the
    // book value.
    std::string Text(int col, const ShortDateForm& form) const {
        switch (col) {
        case 0:
            return transaction;
        case 1:
            return FormatShortDate(date, form);
        case 2:
            return Fmt(price, "####,,###.0000");
        case 3:
            return Fmt(shares, "####,,###.0000");
        case 4:
            return Fmt(commission, "####,,###.00");
        case 5:
            return Fmt(dividendShares, "####,,###.00");
        case 6:
            return Fmt(cashDividend, "####,,###.00");
        default:
            return Fmt(book, "####,,###.00");
        }
    }
};

} // namespace

// Collects the matching rows first, since the size of the grid and the place of the totals depend
// on their count. CurrentIndex and TransactionName are used as working fields along the way, so
// their earlier values are lost.
FundGrid FillRecordTable(AppState& state, const ShortDateForm& form, CellTexts texts) {
    std::vector<int> shown;
    for (int r = 1; r <= state.RecordCount; ++r) {
        if (Belongs(state, r)) {
            shown.push_back(r);
        }
    }
    const int n = static_cast<int>(shown.size());
    // Leaves room below the average row n + 4 for the value block, which ends at row n + 9. With
    // 14 records the grid has 25 rows, the block takes rows 20 to 23 and row 24 stays empty; fewer
    // records still get 25 rows.
    FundGrid grid = EmptyGrid(n > 13 ? n + 11 : 25, 8);
    const char* headings[] = {"Type of Transaction", "Date of Transaction", "Price of Each Share", "Number of Shares",
                              "Commission or Fees",  "Div. Shares Value",   "Cash Dividend",       "   Book    Value"};
    for (int col = 0; col < 8; ++col) {
        Put(grid, 0, col, headings[col]);
    }
    grid.caption = state.SummaryNames(0, state.SelectedFund);
    std::vector<RecordRow> records;
    records.reserve(shown.size());
    for (const int r : shown) {
        // LookUpTransactionName takes its record from CurrentIndex and leaves the name in
        // TransactionName, so the index must be set before each call.
        state.CurrentIndex = static_cast<Integer>(r);
        LookUpTransactionName(state);
        const Table<Currency>& w = state.WorkTable;
        records.push_back({state.TransactionName, state.RecordCodeDates(r).date, w(PriceColumn, r), w(SharesColumn, r),
                           w(CommissionColumn, r), DividendSharesValue(state, r), w(CashDivColumn, r),
                           w(BookColumn, r)});
    }
    if (texts != CellTexts::WhenShown) {
        for (int k = 1; k <= n; ++k) {
            for (int col = 0; col < 8; ++col) {
                Put(grid, k, col, records[static_cast<std::size_t>(k - 1)].Text(col, form));
            }
        }
    }
    const RecordTotals totals = TotalOfRecords(state, shown);
    // Row AllRecordsRow gets the meanings of the records layout here: column 2 holds the non-sale
    // book value, 4 the fees and 5 the cash dividends. CurrentValueOfFund reads columns 0, 1 and 2
    // and so depends on this having run for the fund on display.
    Table<Currency>& t = state.SummaryTable;
    const int all = AllRecordsRow;
    t(0, all) = totals.shares;
    t(1, all) = totals.book;
    t(2, all) = totals.nonSaleBook;
    t(4, all) = totals.commission;
    t(5, all) = totals.cashDividend;
    state.AverageCost = totals.averageCost;
    const std::string& sym = state.CurrencySymbol;
    Put(grid, n + 2, 0, "Total:");
    Put(grid, n + 2, 3, Fmt(totals.shares, "####,,###.0000"));
    Put(grid, n + 2, 4, sym + Fmt(totals.commission, "###,,###.00"));
    Put(grid, n + 2, 5, sym + Fmt(totals.dividendShares, "###,,###.00"));
    Put(grid, n + 2, 6, sym + Fmt(totals.cashDividend, "###,,###.00"));
    Put(grid, n + 2, 7, sym + Fmt(totals.book, "####,,###.00"));
    Put(grid, n + 4, 0, "Average per");
    Put(grid, n + 4, 1, "share cost = ");
    Put(grid, n + 4, 2, sym + Fmt(state.AverageCost, "####,,###.0000"));
    // Left pointing at the average row because the value block is placed relative to it; the loop
    // above had moved it over the records.
    state.CurrentIndex = static_cast<Integer>(n + 4);
    if (texts == CellTexts::WhenShown) {
        struct Source {
            std::vector<RecordRow> records;
            ShortDateForm form;
            std::vector<std::vector<std::string>> others;
        };
        // The figures, the date form and the remaining texts move into a shared object owned by
        // the callback, so the texts can still be made after this function returns and do not
        // change when the records do. The grid's texts must be complete before this move.
        auto source = std::make_shared<const Source>(Source{std::move(records), form, std::move(grid.cells)});
        grid.cells.clear();
        grid.gridCells = {grid.rows, grid.cols, [source](int row, int col) {
                              const auto index = static_cast<std::size_t>(row);
                              // Rows 1 to n are made from the kept figures; headings, totals and
                              // empty rows come from the stored texts. Those keep empty places for
                              // the record rows too, so row numbers need no shifting.
                              return row >= 1 && index <= source->records.size()
                                         ? source->records[index - 1].Text(col, source->form)
                                         : source->others[index][static_cast<std::size_t>(col)];
                          }};
    }
    return grid;
}

// Needs ReportPages allocated by OpenFundTable and the totals row filled by FillRecordTable; it
// adds up no records itself.
OneFundValue CurrentValueOfFund(AppState& state, std::string_view priceText) {
    OneFundValue result;
    try {
        // Emptied first so that a calculation that fails leaves no older value block behind for
        // the records report to print.
        state.ReportPages(1).clear();
        Currency price = Currency::FromDouble(LeadingNumber(priceText));
        const Table<Currency>& t = state.SummaryTable;
        const Currency shares = t(0, AllRecordsRow), book = t(1, AllRecordsRow), nonSale = t(2, AllRecordsRow);
        const Currency value = shares * price;
        const Currency gain = value - book;
        std::optional<Currency> percent;
        const bool gainNotZero = gain != Currency();
        const bool oneOfTwoZero = (shares == Currency()) != (book == Currency());
        // A percentage is tried when exactly one of the two conditions holds. Shares 100, book
        // 1000 and price 12 give a gain of 200 with neither shares nor book zero, hence 20
        // percent. With book 0 and price 5 both conditions are true and the percentage stays
        // empty, as it does for a gain of 0 when shares and book are both nonzero.
        if (gainNotZero != oneOfTwoZero) {
            // A divisor below 0.005 (a fund that returned more cash than was paid in) gives no percentage.
            if (book >= SmallestDivisor) {
                percent = Percent(gain, book);
            } else if (nonSale >= SmallestDivisor) {
                percent = Percent(gain, nonSale);
            }
            if (book < SmallestDivisor && value == Currency()) {
                price = Currency();
            }
        }
        const std::string& sym = state.CurrencySymbol;
        const std::string percentText = percent ? Fmt(*percent, "###.00") + "%" : "";
        result.cells = {{"Current   ", "Total      ", "Gain or   ", "Gain or   "},
                        {"Price   ", "Value    ", "Loss " + sym + "   ", "Loss %   "},
                        {"___________", "___________", "__________", "__________"},
                        {sym + Fmt(price, "####,,###.00"), sym + Fmt(value, "####,,###.00"),
                         sym + Fmt(gain, "####,,###.00"), percentText}};
        // Same amounts as the cells but set for the printer: fixed widths, the price with four
        // decimals, and six blanks where there is no percentage.
        const std::string amounts =
            std::string(5, ' ') + RightJustifyValue(sym + Fmt(price, "#,,###.0000"), 9) + std::string(12, ' ') +
            RightJustifyValue(sym + Fmt(value, "####,,###.00"), 12) + std::string(12, ' ') +
            RightJustifyValue(sym + Fmt(gain, "###,,###.00"), 10) + std::string(11, ' ') +
            (percent ? RightJustifyValue(Fmt(*percent, "##0.00"), 6) + "%" : std::string(6, ' '));
        state.ReportPages(1) =
            "\r\n\r\n\r\n Current Price                   Value                Gain $            Gain %\r\n " +
            std::string(77, '_') + "\r\n\r\n" + amounts;
    } catch (const RuntimeFailure&) {
        result.message = FundMessage{"Error", "Cannot calculate."};
    }
    return result;
}

// After the release, ReportPages must be allocated again before a value block can be stored; the
// records report checks for this before it reads slot 1.
void LeaveFundTable(AppState& state) {
    state.ValueTableShown = Flag::Off;
    state.Mode = NeutralMode;
    state.ReportPages.Release();
    state.SelectedFund = 0;
}

// Returns "0" for a total that is zero or negative, which also keeps the division below from
// dividing by zero. The product is formed in 128 bits because units times 10,000 can exceed 64
// bits for very large totals.
std::string ShareOfTotalText(Currency fundTotal, Currency allTotal) {
    if (!(fundTotal > Currency()) || !(allTotal > Currency())) {
        return "0";
    }
    // Hundredths of a percent, cut: fund / all x 10,000.
    const __int128 hundredths = static_cast<__int128>(fundTotal.Units()) * 10000 / allTotal.Units();
    // One hundredth is 100 money units. A fund worth 1 out of 3 gives 3333 hundredths, then 333300
    // units, which is 33.33.
    return CurrencyFileText(Currency::FromUnits(static_cast<std::int64_t>(hundredths * 100)));
}

namespace {

// Prints one report through one Printout and tracks the page position in count_, which the report
// methods advance by hand. A change to the lines printed per fund or record must be matched in
// that count, or the page breaks drift.
class FundReport {
public:
    FundReport(AppState& state, const ShortDateForm& form) : s_(state), form_(form), out_(state.PrinterFontChoice) {}

    // The font is set up before the first line, and the printout is finished before the job is
    // taken. ValueTableShown picks the report, so it must agree with the layout that last filled
    // the totals row.
    PrintJob Print() {
        out_.SetupPrinterFont();
        out_.PrintLineAt(2, s_.PrintHeaderText);
        out_.EmptyLine();
        if (s_.ValueTableShown == Flag::On) {
            ValueReport();
        } else {
            RecordsReport();
        }
        s_.Mode = NeutralMode;
        out_.FinishPrintout();
        return out_.TakeJob();
    }

private:
    // The count restarts at 3, not 0. With a page length of 50, a following page therefore takes
    // 47 records before the next footer.
    void Footer() {
        out_.PageFooter();
        out_.EmptyLine();
        out_.EmptyLine();
        count_ = 3;
    }
    // A page length of 0 means no page breaks, and testing it first also avoids a remainder by
    // zero.
    bool AtPageEnd(int count) const { return out_.PageLength() > 0 && count % out_.PageLength() == 0; }

    // Reads the figures FillValueTable left in SummaryTable and calculates nothing but each fund's
    // share of the total.
    void ValueReport() {
        const Table<Currency>& t = s_.SummaryTable;
        const std::string& sym = s_.CurrencySymbol;
        out_.PrintLineAt(30, "Current Value of all Funds.");
        out_.EmptyLine();
        out_.PrintLineAt(2, "  Name of     Number         Book    Current      Current       Gain/    Gain/");
        out_.PrintLineAt(2, "     Fund     Shares         Cost      Price        Total      Loss " + sym + "   Loss %");
        out_.PrintLineAt(1, Rule);
        out_.EmptyLine();
        count_ = 10;
        const int all = AllRecordsRow;
        for (int i = 1; i <= s_.RowCount; ++i) {
            out_.PrintLineAt(2, s_.SummaryNames(0, i) + " (" + ShareOfTotalText(t(3, i), t(3, all)) + "%)");
            out_.EmptyLine();
            // Cells: a value wider than its field goes on along the line after a blank, never onto a line of its
            // own, so the page count holds.
            out_.PrintCell(10, RightJustifyValue(Fmt(t(0, i), "##,,###.0000"), 12));
            out_.PrintCell(23, RightJustifyValue(Fmt(t(1, i), "####,,###.00"), 12));
            out_.PrintCell(38, RightJustifyValue(Fmt(t(2, i), "###.00"), 8));
            out_.PrintCell(47, RightJustifyValue(Fmt(t(3, i), "###,,###.00"), 12));
            out_.PrintCell(60, RightJustifyValue(Fmt(t(4, i), "##,,###.00"), 11));
            out_.PrintLastCell(72, RightJustifyValue(Fmt(t(5, i), "##.00"), 7) + "%");
            out_.EmptyLine();
            count_ += 4;
            // A fund advances the count by 4 and could step over the page end, so the next three
            // counts are tested too. With 50 lines, a count of 47 breaks because 47 + 3 is 50;
            // otherwise the next fund would run across the page end.
            if (AtPageEnd(count_) || AtPageEnd(count_ + 1) || AtPageEnd(count_ + 2) || AtPageEnd(count_ + 3)) {
                Footer();
            }
        }
        out_.PrintLineAt(1, Rule);
        out_.EmptyLine();
        out_.PrintCell(2, "Total: " + RightJustifyValue(Fmt(t(0, all), "###,,###.0000"), 11));
        out_.PrintCell(23, RightJustifyValue(sym + Fmt(t(1, all), "###,,###.00"), 12));
        out_.PrintCell(47, RightJustifyValue(sym + Fmt(t(3, all), "###,,###.00"), 12));
        out_.PrintCell(60, RightJustifyValue(sym + Fmt(t(4, all), "###,,###.00"), 11));
        out_.PrintLastCell(72, RightJustifyValue(Fmt(t(5, all), "##0.00"), 7) + "%");
    }

    // Goes through the records afresh instead of using the grid, then rewrites the totals row,
    // except column 2, which keeps the non-sale book value from the screen table.
    void RecordsReport() {
        Table<Currency>& t = s_.SummaryTable;
        const std::string& sym = s_.CurrencySymbol;
        // The lookup of transaction names moves CurrentIndex, while the table on screen still
        // needs it as its average row, so it is saved here and put back after the last lookup.
        const Integer keptIndex = s_.CurrentIndex;
        const int all = AllRecordsRow;
        out_.PrintLineAt(32, s_.SummaryNames(0, s_.SelectedFund));
        out_.EmptyLine();
        out_.EmptyLine();
        out_.PrintLineAt(2, "Trans-           Trade    Share   Number     Comm     Div.    Cash        Book");
        out_.PrintLineAt(2, "action            Date    Price   Shares     Fees   Shares    Div.       Value");
        out_.PrintLineAt(1, Rule);
        out_.EmptyLine();
        // Keeps the rows actually printed, so the totals below cover exactly those records.
        std::vector<int> printed;
        count_ = 10;
        for (int r = 1; r <= s_.RecordCount; ++r) {
            if (!Belongs(s_, r)) {
                continue;
            }
            printed.push_back(r);
            s_.CurrentIndex = static_cast<Integer>(r);
            LookUpTransactionName(s_);
            const Table<Currency>& w = s_.WorkTable;
            out_.PrintCell(2, s_.TransactionName);
            out_.PrintCell(14, FormatShortDate(s_.RecordCodeDates(r).date, form_));
            out_.PrintCell(24, RightJustifyValue(Fmt(w(PriceColumn, r), "##,,##0.00"), 9));
            out_.PrintCell(33, RightJustifyValue(Fmt(w(SharesColumn, r), "##,,##0.000"), 9));
            out_.PrintCell(42, RightJustifyValue(Fmt(w(CommissionColumn, r), "##,,##0.00"), 9));
            out_.PrintCell(51, RightJustifyValue(Fmt(DividendSharesValue(s_, r), "##,,##0.00"), 9));
            out_.PrintCell(60, RightJustifyValue(Fmt(w(CashDivColumn, r), "#,,##0.00"), 9));
            out_.PrintLastCell(69, RightJustifyValue(Fmt(w(BookColumn, r), "###,,##0.00"), 11));
            count_ += 1;
            if (AtPageEnd(count_)) {
                Footer();
            }
        }
        const RecordTotals totals = TotalOfRecords(s_, printed);
        t(0, all) = totals.shares;
        t(1, all) = totals.book;
        t(4, all) = totals.commission;
        t(5, all) = totals.cashDividend;
        // The printout keeps the quotient also for a book value total below 0.005.
        s_.AverageCost = totals.shares > SmallestDivisor ? totals.book / totals.shares : Currency();
        // The closing lines stay on the page only where they fit in the lines a page holds, its count and the
        // footer's three; else they start the next page, so that no page is longer than the paper.
        const bool valueBlock = s_.ReportPages.IsAllocated() && !s_.ReportPages(1).empty();
        // The block from CurrentValueOfFund has six line breaks and so counts as 7 lines, which
        // makes 13 closing lines instead of 6.
        const int closing = ClosingLines + (valueBlock ? LineCount(s_.ReportPages(1)) : 0);
        const int pageLength = out_.PageLength();
        // With 50 lines and a count of 45, the plain closing needs 51 and stays, as the limit is
        // 53; with the value block it needs 58 and moves to the next page.
        if (pageLength > 0 && count_ % pageLength + closing > pageLength + FooterLines) {
            Footer();
        }
        out_.PrintLineAt(1, Rule);
        out_.EmptyLine();
        out_.PrintCell(2, "Total:");
        out_.PrintCell(30, RightJustifyValue(Fmt(totals.shares, "###,,###.000"), 11));
        out_.PrintCell(42, RightJustifyValue(sym + Fmt(totals.commission, "##,,###.00"), 9));
        out_.PrintCell(51, RightJustifyValue(sym + Fmt(totals.dividendShares, "##,,###.00"), 9));
        out_.PrintCell(60, RightJustifyValue(sym + Fmt(totals.cashDividend, "##,,###.00"), 9));
        out_.PrintLastCell(69, RightJustifyValue(sym + Fmt(totals.book, "###,,###.00"), 11));
        out_.EmptyLine();
        out_.EmptyLine();
        // The amount keeps a blank after the "=" when it fills its 12 places or more.
        out_.PrintCell(2, "Average Cost per Share   =");
        out_.PrintLastCell(28, RightJustifyValue(sym + Fmt(s_.AverageCost, "##,,###.0000"), 12));
        s_.CurrentIndex = keptIndex;
        if (valueBlock) {
            out_.PrintLineAt(1, s_.ReportPages(1));
        }
    }

    AppState& s_;
    const ShortDateForm& form_;
    Printout out_;
    int count_ = 0;
};

} // namespace

// The report object holds references to `state` and `form`, which is fine because it lives only
// for this one call.
PrintJob PrintFundReport(AppState& state, const ShortDateForm& form) {
    return FundReport(state, form).Print();
}

} // namespace purselane
