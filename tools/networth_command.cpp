/*
 * Reads a net worth statement from a file into an AppState and renders it as report text, CSV or
 * JSON. RunNetWorth takes the file name and the options first, then loads the state, opens the
 * statement, and formats it only once that has succeeded. The three renderers read the same state,
 * and the totals come from there rather than being added up here. Small helpers choose the asset
 * or liability half of the state, so the CSV and JSON writers share one way of reading a line.
 */
#include "networth_command.h"

#include "output_writers.h"

#include "app/core/app_state.h"
#include "networth/core/net_statement.h"
#include "networth/core/networth_report.h"
#include "networth/core/nwt_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace purselane::calc {

namespace {

struct NetSideText {
    NetSide side;
    std::string_view name;
    std::string_view total;
};
// The order here is the order of the CSV output: assets come before liabilities, both among the
// lines and among the totals.
const NetSideText Sides[] = {{NetSide::Assets, "Assets", "Total Assets"},
                             {NetSide::Liabilities, "Liabilities", "Total Liabilities"}};

// Lines are numbered from 1, so callers loop up to and including this count; 0 means the side has
// no lines.
int CountOf(const AppState& state, NetSide side) {
    return side == NetSide::Assets ? state.AssetLineCount : state.LiabilityLineCount;
}

// A line's amount as a plain number, as it counts in the totals; nothing for an empty amount.
std::optional<std::string> PlainAmount(const AppState& state, NetSide side, int line) {
    // The first index is the column (0 the description, 1 the amount), the second the line.
    const CellValue& amount = LinesOf(state, side)(1, line);
    const std::optional<double> value = AmountValue(amount, side);
    // Emptiness is tested besides the value so that an empty cell stays distinct from an amount of
    // 0: the CSV leaves its field empty and the JSON writes null. The test also guards the
    // dereference below.
    if (IsEmptyCell(amount) || !value) {
        return std::nullopt;
    }
    // Going through Currency gives a line the same two-decimal form as the totals, so 1234.5
    // becomes 1234.50.
    return Plain(Currency::FromDouble(*value));
}

Currency TotalOf(const AppState& state, NetSide side) {
    return side == NetSide::Assets ? state.TotalAssets : state.TotalLiabilities;
}

std::string Csv(const AppState& state) {
    std::string out;
    CsvRecord(out, {"Side", "Line", "Description", "Amount"});
    for (const NetSideText& s : Sides) {
        for (int line = 1; line <= CountOf(state, s.side); ++line) {
            CsvRecord(out, {std::string(s.name), std::to_string(line), CellDisplayText(LinesOf(state, s.side)(0, line)),
                            PlainAmount(state, s.side, line).value_or("")});
        }
    }
    // The totals follow the lines of both sides. Their Line field is empty, which tells them apart
    // from numbered lines.
    for (const NetSideText& s : Sides) {
        CsvRecord(out, {std::string(s.name), "", std::string(s.total), Plain(TotalOf(state, s.side))});
    }
    CsvRecord(out, {"", "", "Net Worth", Plain(state.NetWorthValue)});
    return out;
}

std::string JsonLines(const AppState& state, NetSide side) {
    std::string out = "[";
    for (int line = 1; line <= CountOf(state, side); ++line) {
        const std::optional<std::string> amount = PlainAmount(state, side, line);
        // The comma goes before each object except the first, so no trailing comma can make the
        // JSON invalid.
        out += line > 1 ? ",\n    {" : "\n    {";
        out += "\"line\": " + std::to_string(line);
        out += ", \"description\": " + JsonString(CellDisplayText(LinesOf(state, side)(0, line)));
        out += ", \"subTotal\": " + std::string(IsSubTotalLine(LinesOf(state, side)(0, line)) ? "true" : "false");
        out += ", \"amount\": " + (amount ? JsonNumber(*amount) : std::string("null")) + "}";
    }
    // A side without lines closes at once as [], the others on a line of their own.
    out += CountOf(state, side) > 0 ? "\n  ]" : "]";
    return out;
}

std::string Json(const AppState& state) {
    std::string out = "{\n";
    out += "  \"assets\": " + JsonLines(state, NetSide::Assets) + ",\n";
    out += "  \"liabilities\": " + JsonLines(state, NetSide::Liabilities) + ",\n";
    out += "  \"totalAssets\": " + JsonNumber(Plain(state.TotalAssets)) + ",\n";
    out += "  \"totalLiabilities\": " + JsonNumber(Plain(state.TotalLiabilities)) + ",\n";
    out += "  \"netWorth\": " + JsonNumber(Plain(state.NetWorthValue)) + "\n}\n";
    return out;
}

} // namespace

void RunNetWorth(ArgReader& args, std::string& out) {
    // The file name is taken before the option loop, so it has to come first on the command line.
    const std::string file = args.Positional("FILE (a .nwt file)");
    CommonOptions common;
    while (!args.Done()) {
        const std::string option = args.NextOption();
        if (!ReadCommonOption(args, option, common)) {
            RefuseUnknownOption(option);
        }
    }
    // The state as the window leaves it after loading and opening the file.
    AppState state;
    ApplyCommonOptions(state, common);
    LoadNetWorth(state);
    // Mode and path must be set before OpenStatement, which is handed only the state and the place
    // for its reason.
    state.Mode = NetWorthMode::Open;
    state.CurrentFilePath = file;
    std::string why;
    // A returned message means failure; without one the state holds the opened statement.
    if (const std::optional<NetMessage> message = OpenStatement(state, &why)) {
        // A file that could not be read at all says why (a FIFO, a folder, too large); a damaged one as the window.
        throw UsageError(why.empty() ? message->text : file + ": " + why);
    }
    // The renderers are passed as lambdas, so only the chosen one runs. The assignment happens
    // after it returns, so an exception there leaves the output as it was.
    out = WrittenAs(
        common.format, [&] { return PrintNetWorthReport(state).ToText(); }, [&] { return Csv(state); },
        [&] { return Json(state); });
}

std::string NetWorthHelp() {
    return R"(purselane-calc networth FILE [options]
  The net worth statement in FILE (a .nwt file, such as samples/NetSampl.NWT beside the program), tidied as
  the window tidies it on opening: empty rows closed up, sub totals and totals counted again.

)" + CommonOptionsHelp() +
           R"(  --format report|csv|json
                         report: the text the printer prints;
                         csv: each side's lines (Side, Line, Description, Amount), then the two totals and
                         the net worth (RFC 4180), plain numbers, an empty amount as an empty field;
                         json: the lines of each side, the totals and the net worth as numbers.
)";
}

} // namespace purselane::calc
