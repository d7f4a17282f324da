/*
 * Creates, fills, reads and releases the tables of funds and records, whose rows in use run from 1
 * to RowCount and RecordCount. CreateFundTables has to run before a row can be filled or looked
 * up. FillRecordRow turns the entered amounts into signed shares and a book value, and
 * LookUpTransactionName reads a display name back from what was stored. FillRecordRow does not
 * raise RecordCount; that is left to its caller.
 */
#include "funds/core/fund_records.h"

#include "app/core/code_page.h"
#include "app/core/runtime_failure.h"
#include "app/core/text.h"

namespace purselane {

namespace {

Currency& Cell(AppState& state, int col, int row) {
    return state.WorkTable(col, row);
}

} // namespace

void CreateSummaryTableAnew(AppState& state) {
    state.SummaryTable.Allocate2(6, SummaryRows);
}

void CreateFundTables(AppState& state) {
    // The bounds are the highest subscripts: 5 gives the six columns from FundColumn to
    // BookColumn.
    state.WorkTable.Allocate2(5, RecordTableRows);
    state.RecordCodeDates.Allocate(RecordTableRows);
    CreateSummaryTableAnew(state);
    state.SummaryNames.Allocate2(1, SummaryRows);
    state.ReportPages.Allocate(3);
    // Row 31 lies just above FundLimit, so it never collides with a fund's own row.
    state.SummaryNames(0, AllRecordsRow) = std::string(AllRecordsName);
    state.SummaryNames(1, AllRecordsRow) = std::string(AllRecordsNumber);
    state.GraphSource = GraphSourceCode::FundTable;
}

void EmptyFundTables(AppState& state) {
    state.FileChanged = Flag::Off;
    state.CurrentFileName.clear();
    // The counts drop to 0 along with the tables, so a loop up to RowCount or RecordCount finds no
    // row to read in a released table.
    state.RecordCount = 0;
    state.RowCount = 0;
    state.ReportPages.Release();
    state.SummaryNames.Release();
    state.SummaryTable.Release();
    state.RecordCodeDates.Release();
    state.WorkTable.Release();
}

void FillRecordRow(AppState& state, int row, const RecordEntry& entry) {
    const std::string& code = entry.code;
    Currency shares = entry.number;
    Currency book;
    if (code == "S") {
        shares = -entry.number;
    }
    if (code == "C") {
        book = -entry.cashDividend;
    }
    // A fee counts towards the book value only when the record has neither price nor shares;
    // otherwise the book value stays 0.
    if (code == "F" && entry.price == Currency() && entry.number == Currency()) {
        book = entry.commission;
    }
    // Units are taken away without touching the book value: 2 units are stored as -2 with book 0.
    // Code D meets no rule here, so its shares stay positive and its book value 0.
    if (code == "U" && entry.number > Currency()) {
        shares = -entry.number;
        book = Currency();
    }
    // Uses the shares with their sign: 10 at 5.00 with commission 1.00 give a book value of 51.00
    // for B and, with shares -10, -49.00 for S.
    if (code == "B" || code == "S") {
        book = entry.price * shares + entry.commission;
    }
    // Checked before anything is written: a store either fills the whole row or nothing.
    state.RecordCodeDates(row);
    // BookColumn is the highest column, so a subscript good here is good for the lower columns
    // too.
    Cell(state, BookColumn, row);
    Cell(state, FundColumn, row) = Currency::FromWhole(entry.fund);
    Cell(state, PriceColumn, row) = entry.price;
    Cell(state, SharesColumn, row) = shares;
    Cell(state, CommissionColumn, row) = entry.commission;
    Cell(state, CashDivColumn, row) = entry.cashDividend;
    Cell(state, BookColumn, row) = book;
    state.RecordCodeDates(row) = AppState::RecordCodeDate{code, entry.date, false};
}

// The conditions follow what FillRecordRow stores, such as book 0 for D. A record has one code, so
// at most one of these assignments runs.
void LookUpTransactionName(AppState& state) {
    const int i = state.CurrentIndex;
    const std::string& code = state.RecordCodeDates(i).code;
    const Currency price = state.WorkTable(PriceColumn, i);
    const Currency book = state.WorkTable(BookColumn, i);
    if (code == "B") {
        state.TransactionName = "Bought  ";
    }
    if (code == "S") {
        state.TransactionName = "Sold    ";
    }
    if (code == "F" && price == Currency()) {
        state.TransactionName = "Fee Cash";
    }
    if (code == "U" && price > Currency()) {
        state.TransactionName = "Unit Fee";
    }
    if (code == "C" && price == Currency()) {
        state.TransactionName = "Cash Div.";
    }
    if (code == "D" && book == Currency()) {
        state.TransactionName = "Div. Shares";
    }
}

std::string ShowFundInfo(const AppState& state) {
    // SignPlaceText brings its own blank before the digits, so the literals end at the equals
    // sign.
    const std::string counts =
        "Funds =" + SignPlaceText(state.RowCount) + "    Records =" + SignPlaceText(state.RecordCount) + " ";
    if (state.CurrentFileName.empty()) {
        return " " + counts;
    }
    return " " + state.CurrentFileName + "    " + counts;
}

std::string FundNumberText(int row) {
    return SignPlaceText(row);
}

int FundNumberOf(std::string_view numberText) {
    std::size_t i = 0;
    while (i < numberText.size() && numberText[i] == ' ') {
        ++i;
    }
    // At most four characters may follow the blanks, which keeps the value at 9999 or below. Blank
    // text gives 0, which is no fund's row.
    if (i == numberText.size() || numberText.size() - i > 4) {
        return 0;
    }
    int value = 0;
    for (; i < numberText.size(); ++i) {
        if (numberText[i] < '0' || numberText[i] > '9') {
            return 0;
        }
        value = value * 10 + (numberText[i] - '0');
    }
    return value;
}

std::optional<std::string> FundNameProblem(std::string_view name) {
    for (std::size_t i = 0; i < name.size();) {
        // ReadUtf8 moves i on past the character, which is why the loop has no step of its own.
        const std::optional<char32_t> cp = ReadUtf8(name, i);
        if (!cp) {
            return "The name is not readable text.";
        }
        if (*cp == '"') {
            return "A fund name cannot hold a double quote.";
        }
        // Covers DEL and the range 0x80 to 0x9F as well, and comes before the code page test so
        // that the message names the real cause.
        if (*cp < 0x20 || (*cp >= 0x7F && *cp < 0xA0)) {
            return "A fund name cannot hold a control character.";
        }
        if (!InCp1252(*cp)) {
            return "A fund name can only hold characters of the Windows-1252 code page.";
        }
    }
    return std::nullopt;
}

} // namespace purselane
