/*
 * Keeps a statement of asset and liability lines: typed keys, deletions and inserted lines change
 * the line tables in AppState, and a calculation closes gaps, fills in sub totals and refreshes
 * counts, totals and net worth. Keys and deletions write straight into the tables, so the counts
 * and totals stay stale until CalculateStatement runs, and ShowStatement shows what that run left
 * behind. LoadNetWorth allocates the tables that editing and calculating index, and ClearNetWorth
 * releases them again. NetWorthChanged records edits and drives the decision taken on leaving.
 */
#include "networth/core/net_statement.h"

#include "app/core/code_page.h"
#include "app/core/file_dialogs.h"
#include "app/core/runtime_failure.h"
#include "app/core/text.h"
#include "networth/core/nwt_file.h"

#include <algorithm>
#include <cmath>

namespace purselane {

namespace {

constexpr int LineTableColumns = 1;                 // columns 0 and 1
constexpr int LastInsertLine = 28;                  // an answer of 29 or more inserts nothing
constexpr double LargestAmount = 922337203685477.0; // the money range, in whole units

// The double quote is refused because the file wraps texts in quotes and has no escape for one
// inside. The code page test keeps out characters that the file's Windows-1252 bytes could not
// carry.
bool IsDescriptionCharacter(char32_t ch) {
    const bool control = ch < 0x20 || (ch >= 0x7F && ch < 0xA0);
    return !control && ch != '"' && InCp1252(ch);
}

// Walks the text one UTF-8 character at a time and remembers where the latest one began, so the
// cut cannot split a multi-byte character. An empty text stays empty because last stays 0.
std::string WithoutLastCharacter(const std::string& text) {
    std::size_t pos = 0;
    std::size_t last = 0;
    while (pos < text.size()) {
        last = pos;
        NextUtf8(text, pos);
    }
    return text.substr(0, last);
}

// Whether an amount KeyBuffer takes one more character: digits and "."; nothing once a "." has two
// characters after it.
NetKeyAction AmountKey(const std::string& keyBuffer, char32_t key) {
    if (!(key >= '0' && key <= '9') && key != '.') {
        return NetKeyAction::Beep;
    }
    // Counted from the first point: "12.5" has one character after it and takes another, "12.50"
    // has two and swallows any further digit or point.
    const std::size_t point = keyBuffer.find('.');
    if (point != std::string::npos && keyBuffer.size() - point - 1 >= 2) {
        return NetKeyAction::Swallow;
    }
    // An amount beyond the money range could never be added up: the digit is refused as a wrong key.
    if (LeadingNumber(keyBuffer + static_cast<char>(key)) >= LargestAmount) {
        return NetKeyAction::Beep;
    }
    return NetKeyAction::Store;
}

// Result of tidying one side, kept apart from the statement so that a failure halfway leaves the
// live table alone.
struct TidySide {
    Table<CellValue> lines;
    int count = 0;
    Currency total;
};

// Steps 1 to 3 of CalculateStatement for one side, into a new table.
TidySide Tidy(const Table<CellValue>& old, NetSide side) {
    TidySide out;
    out.lines.Allocate2(LineTableColumns, NetLastTableRow);
    Currency running;
    for (int r = 1; r <= NetLastLineRow; ++r) {
        const CellValue& description = old(0, r);
        // A row without a description is dropped together with its amount, so a figure typed
        // beside an empty description counts for nothing.
        if (!IsLine(description)) {
            continue;
        }
        const bool subTotal = IsSubTotalLine(description);
        // The amount stored in a sub total line is the group sum written by an earlier
        // calculation. It is taken as 0 here, otherwise the group would be added to the total
        // twice.
        CellValue amount = subTotal ? CellValue{} : old(1, r);
        const std::optional<double> value = AmountValue(amount, side);
        if (!value) {
            throw RuntimeFailure("Type mismatch");
        }
        const Currency counted = Currency::FromDouble(*value);
        out.total += counted;
        running += counted;
        if (subTotal) {
            // Lines of 100 and 50 followed by a sub total put 150 into that line; running then
            // starts again at 0 for the next group, while out.total keeps the 150.
            amount = running.ToDouble();
            running = Currency();
        }
        // Raised before the line is stored, so kept lines fill the rows from 1 without gaps: with
        // rows 1 and 3 in use, row 3 moves to row 2.
        out.count += 1;
        out.lines(0, out.count) = description;
        out.lines(1, out.count) = std::move(amount);
    }
    return out;
}

// Lays out one side with its header in row 0, its lines from row 1 and its total three rows below
// the last line. With 30 lines the total falls on row 33, still inside the grid's rows 0 to 34.
NetGridTexts GridTexts(const AppState& state, NetSide side) {
    const bool assets = side == NetSide::Assets;
    NetGridTexts grid;
    grid.rows.assign(NetGridRows, {});
    grid.rows[0][0] = assets ? " Assets" : " Liabilities";
    const Table<CellValue>& lines = LinesOf(state, side);
    // The clamp keeps every row index below inside both the table and the grid, whatever count the
    // state holds.
    const int count = std::clamp<int>(assets ? state.AssetLineCount : state.LiabilityLineCount, 0, NetLastLineRow);
    if (lines.IsAllocated()) {
        for (int r = 1; r <= count; ++r) {
            grid.rows[static_cast<std::size_t>(r)][0] = CellDisplayText(lines(0, r));
            const std::optional<double> value = AmountValue(lines(1, r), side);
            // A zero or negative amount leaves its grid cell blank, unlike the printed report,
            // which prints a zero.
            if (value && *value > 0) {
                grid.rows[static_cast<std::size_t>(r)][1] = FormatPattern(*value, "####,,###.00");
            }
        }
    }
    auto& totalRow = grid.rows[static_cast<std::size_t>(count + 3)];
    totalRow[0] = assets ? "Total Assets" : "Total Liabilities";
    totalRow[1] =
        state.CurrencySymbol + FormatPattern(assets ? state.TotalAssets : state.TotalLiabilities, "####,,##0.00");
    return grid;
}

// Looks at the descriptions rather than the counts, and includes row 31, so lines that no
// calculation has counted yet are found.
bool HoldsAnyLine(const Table<CellValue>& lines) {
    if (!lines.IsAllocated()) {
        return false;
    }
    for (int r = 1; r <= NetLastTableRow; ++r) {
        if (IsLine(lines(0, r))) {
            return true;
        }
    }
    return false;
}

} // namespace

Table<CellValue>& LinesOf(AppState& state, NetSide side) {
    return side == NetSide::Assets ? state.AssetLines : state.LiabilityLines;
}

const Table<CellValue>& LinesOf(const AppState& state, NetSide side) {
    return side == NetSide::Assets ? state.AssetLines : state.LiabilityLines;
}

// A text is judged by its length alone, so a single space already makes a line. A cell without
// text is a line unless it is empty, for instance a number read from an unquoted field.
bool IsLine(const CellValue& description) {
    const std::string* text = CellTextOf(description);
    return text != nullptr ? !text->empty() : !IsEmptyCell(description);
}

bool IsSubTotalLine(const CellValue& description) {
    const std::string* text = CellTextOf(description);
    // The sizes must match before std::equal runs, because it is given no end for SubTotalText and
    // would read past it for a longer text.
    if (text == nullptr || text->size() != SubTotalText.size()) {
        return false;
    }
    return std::equal(text->begin(), text->end(), SubTotalText.begin(), [](char a, char b) {
        // Folds only A to Z, so the match does not depend on the locale.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(a) == lower(b);
    });
}

std::optional<double> AmountValue(const CellValue& amount, NetSide side) {
    if (const double* number = CellNumberOf(amount)) {
        return *number;
    }
    if (const std::string* text = CellTextOf(amount)) {
        // An asset text yields a value in any case, so a calculation can fail on an unreadable
        // text only for a liability.
        if (side == NetSide::Assets) {
            return LeadingNumber(*text);
        }
        return ParseNumberText(*text);
    }
    return 0.0;
}

std::string CellDisplayText(const CellValue& cell) {
    if (const std::string* text = CellTextOf(cell)) {
        return *text;
    }
    if (const double* number = CellNumberOf(cell)) {
        return NwtNumberText(*number);
    }
    return {};
}

void LoadNetWorth(AppState& state) {
    state.ReportPages.Allocate(3);
    state.AssetLines.Allocate2(LineTableColumns, NetLastTableRow);
    state.LiabilityLines.Allocate2(LineTableColumns, NetLastTableRow);
    state.AssetLineCount = 0;
    state.LiabilityLineCount = 0;
    // A fresh, empty statement holds nothing to lose.
    state.NetWorthChanged = Flag::Off;
    // On two empty tables this sets the totals and net worth to zero. ClearNetWorth does not reset
    // them, so figures of an earlier statement would otherwise stay.
    CalculateStatement(state);
}

std::optional<NetMessage> CalculateStatement(AppState& state) {
    try {
        // Both sides and their difference are worked out before the first assignment to state, so
        // a failure in any of them reaches the handler with the old statement whole.
        TidySide assets = Tidy(state.AssetLines, NetSide::Assets);
        TidySide liabilities = Tidy(state.LiabilityLines, NetSide::Liabilities);
        const Currency net = assets.total - liabilities.total;
        state.AssetLines = std::move(assets.lines);
        state.LiabilityLines = std::move(liabilities.lines);
        state.AssetLineCount = static_cast<Integer>(assets.count);
        state.LiabilityLineCount = static_cast<Integer>(liabilities.count);
        state.TotalAssets = assets.total;
        state.TotalLiabilities = liabilities.total;
        state.NetWorthValue = net;
    } catch (const RuntimeFailure&) {
        return WrongEntryMessage();
    }
    return std::nullopt;
}

std::optional<NetMessage> NetCalculate(AppState& state) {
    std::optional<NetMessage> message = CalculateStatement(state);
    // Raised whether or not the calculation succeeded.
    state.NetWorthChanged = Flag::On;
    return message;
}

NetStatementView ShowStatement(const AppState& state) {
    NetStatementView view;
    view.assets = GridTexts(state, NetSide::Assets);
    view.liabilities = GridTexts(state, NetSide::Liabilities);
    view.net = state.CurrencySymbol + FormatPattern(state.NetWorthValue, "####,,###.00");
    return view;
}

std::string InsertDialogPrompt(int editRow) {
    return InsertLinePrompt(std::clamp(editRow, 0, NetGridRows));
}

std::optional<NetMessage> InsertBlankLine(AppState& state, NetSide side, std::string_view answer, bool* calculated) {
    // Preset so that each early return below tells the window there is nothing to redraw.
    if (calculated != nullptr) {
        *calculated = false;
    }
    const double number = RoundHalfEven(LeadingNumber(answer));
    // A line number below 1 addresses no line (nor does one from 29 up, as the dialog always had it).
    if (!(number >= 1 && number <= LastInsertLine)) {
        return std::nullopt;
    }
    const int line = static_cast<int>(number);
    // Lines typed since the last Calculate are committed first, as Calculate would: the counts then take them
    // in, and moving the lines down cannot overwrite one typed below the last counted line.
    if (std::optional<NetMessage> message = CalculateStatement(state)) {
        return message;
    }
    Table<CellValue>& lines = LinesOf(state, side);
    // Copied after the first calculation, so restoring it undoes the insertion only and keeps the
    // newly committed lines.
    const Table<CellValue> before = lines;
    Integer& count = side == NetSide::Assets ? state.AssetLineCount : state.LiabilityLineCount;
    const Integer countBefore = count;
    // A side that already has 30 lines skips the insertion but still goes through the calculation
    // and the change flag below.
    if (count >= 0 && count < NetLastLineRow) {
        count = static_cast<Integer>(count + 1);
        // Runs from the bottom up so that each row is copied before it is overwritten. Inserting
        // at 3 among 5 lines makes count 6 and moves rows 5, 4 and 3 to 6, 5 and 4. If line lies
        // beyond the count nothing moves, and the next calculation pulls the new line up under the
        // last one.
        for (int r = count; r > line; --r) {
            lines(0, r) = lines(0, r - 1);
            lines(1, r) = lines(1, r - 1);
        }
        lines(0, line) = std::string(BlankLineText);
        // The two sides always differed here, and saved files show it: assets empty, liabilities 0.
        lines(1, line) = side == NetSide::Assets ? CellValue{} : CellValue{0.0};
    }
    if (calculated != nullptr) {
        *calculated = true; // committed, whatever follows
    }
    if (std::optional<NetMessage> message = CalculateStatement(state)) {
        // Only the lines and the count go back; a failed calculation has written no totals.
        lines = before;
        count = countBefore;
        return message;
    }
    state.NetWorthChanged = Flag::On;
    return std::nullopt;
}

NetKeyResult NetKeyPress(AppState& state, NetSide side, int editRow, int editCol, std::string& keyBuffer,
                         const std::string& cellText, char32_t key) {
    // Tested before the key is looked at, so Enter and Backspace below row 30 get the row limit
    // answer as well.
    if (editRow > NetLastLineRow) {
        return {NetKeyAction::RowLimit, {}};
    }
    if (key == '"' || editRow < 0 || editCol < 0 || editCol > 1) {
        return {NetKeyAction::Swallow, {}};
    }
    if (key == 13) {
        return {NetKeyAction::MoveDown, {}};
    }
    if (key == 8) {
        // A description is shortened from the text the cell shows, so Backspace also works on an
        // entry whose KeyBuffer was emptied by a cell change. In the amount column it clears the
        // whole entry.
        keyBuffer = editCol == 0 ? WithoutLastCharacter(cellText) : std::string();
    } else if (editCol == 1) {
        const NetKeyAction action = AmountKey(keyBuffer, key);
        if (action != NetKeyAction::Store) {
            return {action, {}};
        }
        // AmountKey has let through only digits and the point, so the narrowing to char loses
        // nothing.
        keyBuffer += static_cast<char>(key);
    } else {
        if (!IsDescriptionCharacter(key)) {
            return {key < 0x20 || key == 0x7F ? NetKeyAction::Swallow : NetKeyAction::Beep, {}};
        }
        AppendUtf8(keyBuffer, key);
    }
    Table<CellValue>& lines = LinesOf(state, side);
    NetKeyResult result{NetKeyAction::Store, {}};
    if (editCol == 0) {
        lines(0, editRow) = keyBuffer;
        result.cellText = keyBuffer;
    } else if (keyBuffer.empty()) {
        // Cleared to an empty cell rather than 0, because the report leaves an empty amount blank
        // but prints a zero.
        lines(1, editRow) = CellValue{};
    } else {
        // The table gets the number and the grid its formatted text, while keyBuffer keeps the raw
        // characters for the next key to extend.
        const double amount = LeadingNumber(keyBuffer);
        lines(1, editRow) = amount;
        result.cellText = FormatPattern(amount, "###,,###.00");
    }
    state.NetWorthChanged = Flag::On;
    return result;
}

bool NetCellTextAllowed(int editCol, std::string_view text) {
    // Collects the characters accepted so far, so that AmountKey judges each one against those
    // before it: "1.234" fails at the 4.
    std::string buffer;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t ch = NextUtf8(text, pos);
        if (editCol == 0 ? !IsDescriptionCharacter(ch) : AmountKey(buffer, ch) != NetKeyAction::Store) {
            return false;
        }
        AppendUtf8(buffer, ch);
    }
    // Refuses any other column even when its text would pass as an amount. An empty text is
    // allowed in columns 0 and 1.
    return editCol == 0 || editCol == 1;
}

bool NetDeleteCell(AppState& state, NetSide side, int editRow, int editCol) {
    if (editRow < 1 || editRow > NetLastLineRow || editCol < 0 || editCol > 1) {
        return false;
    }
    // Empties this one cell only. If it was the description, the next calculation drops the row
    // along with its amount.
    LinesOf(state, side)(editCol, editRow) = CellValue{};
    state.NetWorthChanged = Flag::On;
    return true;
}

NetExitStep NetExitDecision(const AppState& state) {
    if (state.NetWorthChanged != Flag::On) {
        return NetExitStep::Clear;
    }
    // Lines typed but never calculated leave the counts at 0; they are asked about all the same.
    const bool empty = state.AssetLineCount == 0 && state.LiabilityLineCount == 0 && !HoldsAnyLine(state.AssetLines) &&
                       !HoldsAnyLine(state.LiabilityLines);
    return empty ? NetExitStep::LeaveAtOnce : NetExitStep::Ask;
}

NetMessage NetExitQuestion(const AppState& state) {
    return {"Changed File in Memory",
            state.CurrentFileName + " file in memory will be erased. Do you want to go back and save it to Disk?."};
}

void ClearNetWorth(AppState& state) {
    state.NetWorthChanged = Flag::Off;
    state.FieldDirty = Flag::Off;
    state.CurrentFileName.clear();
    // The released tables have no cells left to index, so LoadNetWorth or a file read must supply
    // new ones before any further editing.
    state.LiabilityLines.Release();
    state.AssetLines.Release();
    state.ReportPages.Release();
    state.AssetLineCount = 0;
    state.LiabilityLineCount = 0;
}

} // namespace purselane
