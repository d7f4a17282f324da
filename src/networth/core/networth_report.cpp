/*
 * Prints the net worth statement as a page of fixed columns and supplies the help text.
 * PrintNetWorthReport sets assets and liabilities side by side, taking each half line from LineOf
 * and each total from Money. Descriptions and amounts come straight from the line tables, but the
 * counts and totals are those of the last calculation, so edits made since then can print beside
 * older totals. The order of the print calls is the layout: PrintAt leaves the line open for the
 * next column and PrintLineAt ends it.
 */
#include "networth/core/networth_report.h"

#include "app/core/code_page.h"
#include "app/core/text.h"
#include "networth/core/net_statement.h"

#include <algorithm>
#include <optional>

namespace purselane {

namespace {

constexpr const char* MoneyPattern = "####,,###.00";
// An asset description starts in column 2, so 25 characters end in column 26 and leave one blank
// before the amount at 28. Columns 42 and 68 give the liabilities the same gap.
constexpr int DescriptionWidth = 25;

// The first n characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, int n) {
    // Advances by whole characters, so the cut cannot fall inside a multi-byte one. A text shorter
    // than n comes back complete.
    std::size_t pos = 0;
    for (int i = 0; i < n && pos < text.size(); ++i) {
        NextUtf8(text, pos);
    }
    return text.substr(0, pos);
}

struct PrintedLine {
    std::string description;
    std::string amount; // empty for an empty amount and for the missing lines of a shorter side
};

PrintedLine LineOf(const AppState& state, NetSide side, int line) {
    const int count = side == NetSide::Assets ? state.AssetLineCount : state.LiabilityLineCount;
    const Table<CellValue>& lines = LinesOf(state, side);
    // Past the end of the shorter side both texts are empty, which leaves its half of the row
    // blank.
    if (line > count || !lines.IsAllocated()) {
        return {};
    }
    PrintedLine printed{FirstCharacters(CellDisplayText(lines(0, line)), DescriptionWidth), {}};
    const CellValue& amount = lines(1, line);
    const std::optional<double> value = AmountValue(amount, side);
    // Every amount prints, a zero as .00; only an empty one (or a text spelling nothing) leaves the place blank.
    if (!IsEmptyCell(amount) && value) {
        printed.amount = RightJustifyValue(FormatPattern(*value, MoneyPattern), 12);
    }
    return printed;
}

// The symbol is joined on before justifying, so it counts towards the width. A total 13 wide from
// column 27 and a line amount 12 wide from column 28 both end in column 39, which lines up their
// decimals.
std::string Money(const std::string& symbol, Currency value, int width) {
    return RightJustifyValue(symbol + FormatPattern(value, MoneyPattern), width);
}

} // namespace

PrintJob PrintNetWorthReport(const AppState& state) {
    Printout out(state.PrinterFontChoice);
    out.SetupPrinterFont();
    out.EmptyLine();
    out.PrintLineAt(2, state.PrintHeaderText);
    out.EmptyLine();
    out.PrintLineAt(32, "NET WORTH STATEMENT");
    out.EmptyLine();
    out.EmptyLine();
    out.PrintAt(2, "ASSETS");
    out.PrintLineAt(42, "LIABILITIES");
    out.PrintAt(2, "______");
    out.PrintLineAt(42, "___________");
    out.EmptyLine();
    // The counts come from the last tidy-up, so they never exceed 30; clamped all the same.
    const int lines = std::clamp<int>(std::max(state.AssetLineCount, state.LiabilityLineCount), 0, NetLastLineRow);
    for (int i = 1; i <= lines; ++i) {
        const PrintedLine asset = LineOf(state, NetSide::Assets, i);
        const PrintedLine liability = LineOf(state, NetSide::Liabilities, i);
        out.PrintAt(2, asset.description);
        out.PrintAt(28, asset.amount);
        out.PrintAt(42, liability.description);
        // Ends the printed row, so it has to come last and has to run even when the liability is
        // blank.
        out.PrintLineAt(68, liability.amount);
    }
    out.EmptyLine();
    out.PrintLineAt(1, " " + std::string(78, '_'));
    out.EmptyLine();
    out.PrintAt(2, "Total Assets");
    out.PrintAt(27, Money(state.CurrencySymbol, state.TotalAssets, 13));
    out.PrintAt(42, "Total Liabilities");
    out.PrintLineAt(67, Money(state.CurrencySymbol, state.TotalLiabilities, 13));
    out.EmptyLine();
    out.EmptyLine();
    out.PrintLineAt(30, "Net Worth = " + Money(state.CurrencySymbol, state.NetWorthValue, 14));
    out.FinishPrintout();
    return out.TakeJob();
}

const std::vector<std::string_view>& NetWorthHelpLines() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::vector<std::string_view> lines{
        "",
        "Open File from disk or start a new file. Load NetSampl.NWT to try out the various features.",
        "",
        "To start new file, Click on either spreadsheet, choose cell by clicking on it or use arrow keys. "
        "Selected Cell will show dotted line around it, enter your data.",
        "",
        "Place catagory names in first column and values in the second column. Delete an entry with the "
        "Backspace key.",
        "",
        "Enter the exact words Sub Total in first column at the end of each group where you want it to appear.",
        "",
        "Empty rows are not allowed, for a blank row enter a space in column one. (It's no longer empty). To "
        "remove a row, delete all entries in that row then Calculate.",
        "",
        "Column two will only accept figures and the period key as the decimal separator. Names or Values can "
        "be changed at any time.",
        "",
        "To insert a row, Click the row where it is required then the Insert Blank Line button, type in the row "
        "number shown in the Dialog box then OK.",
        "",
        "You must Calculate after any changes, to reformat the spreadsheet and Totals.",
        "",
        "                                                                      End",
    };
    return lines;
}

std::string NetWorthHelpText() {
    return CrLfJoined(NetWorthHelpLines());
}

} // namespace purselane
