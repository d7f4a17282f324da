/*
 * Works out the yearly compound rate and total gain of an investment and adds each result to a
 * growing list held in AppState. LoadCompoundState has to run first, since it allocates the arrays
 * and sets RowCount to 0. CalculateCompound then checks the inputs, formats the figures and
 * commits the line. RowCount numbers the lines in the summary arrays and report pages, while the
 * caller's entryCount numbers the grid rows. Failures in the arithmetic travel as RuntimeFailure
 * and end in CalculateCompound as a message.
 */
#include "compound/core/compound_growth.h"

#include "app/core/calculator_state.h"
#include "app/core/runtime_failure.h"
#include "app/core/text.h"

#include <cmath>
#include <utility>

namespace purselane {

const std::array<std::string_view, 6> CompoundColumnHeaders{
    "     Name of      Investment", "Term in Years",   "   Cost of     Investment",
    "  Current or    Future Value", "Annual Compound", "Total Gain/Loss"};

GridSetup CompoundGridSetup() {
    // The columns follow the order in which CalculateCompound fills its six cell texts: name,
    // years, cost, value, rate, gain. Changing one order without the other puts figures under the
    // wrong header.
    return {.rows = CompoundGridRows,
            .headerHeightTwips = 500,
            .startWidthTwips = 510,
            .columns = {{CompoundColumnHeaders[0], 1570, CellAlign::Centre},
                        {CompoundColumnHeaders[1], 200, CellAlign::Centre},
                        {CompoundColumnHeaders[2], 750},
                        {CompoundColumnHeaders[3], 750},
                        {CompoundColumnHeaders[4], 400},
                        {CompoundColumnHeaders[5], 400}}};
}

// In slot order: cost, value, years. Calculating with these gives a gain of 1 and a rate of about
// 14.87 percent.
const std::array<Currency, 3> CompoundLoadValues{Currency::FromUnits(10000 * Currency::Scale),
                                                 Currency::FromUnits(20000 * Currency::Scale),
                                                 Currency::FromUnits(5 * Currency::Scale)};

namespace {

constexpr std::string_view MoneyPattern = "####,,###.00";
constexpr std::string_view ReportRatePattern = "#,,###.0000%";

// Turns an infinite or NaN figure into a RuntimeFailure, so that CalculateCompound answers with a
// message and adds no line.
double CheckedFinite(double value) {
    if (!std::isfinite(value)) {
        throw RuntimeFailure("Invalid procedure call");
    }
    return value;
}

// G = (V - C) / C and R = (1 + G)^(1 / n) - 1, taken as expm1(log1p(G) / n) so that a small gain keeps its
// digits. A negative cost or value has no logarithm: it is a wrong entry, never a NaN in the list.
std::pair<double, double> RateAndGain(Currency cost, Currency value, Currency years) {
    if (cost < Currency() || value < Currency() || years < Currency()) {
        throw RuntimeFailure("Invalid procedure call");
    }
    const double c = cost.ToDouble();
    const double v = value.ToDouble();
    // For cost 10000, value 20000 and 5 years the gain is 1, log1p gives 0.6931, a fifth of that
    // is 0.1386, and expm1 returns 0.1487. Cost and years are divisors, which is why
    // CalculateCompound refuses zeros before it calls this.
    const double gain = (v - c) / c;
    const double rate = CheckedFinite(std::expm1(std::log1p(gain) / years.ToDouble()));
    return {rate, CheckedFinite(gain)};
}

} // namespace

std::string CompoundLoadTermText() {
    return RightJustify("5", 16);
}

void LoadCompoundState(AppState& state) {
    state.WorkTable.Allocate2(5, 101);
    state.SummaryTable.Allocate2(6, 28);
    state.SummaryNames.Allocate2(1, 28);
    state.InputValues.Allocate(3);
    state.ReportPages.Allocate(3);
    state.HelpShown = Flag::Off;
    state.FieldDirty = Flag::Off;
    state.CurrentIndex = CompoundGridRows;
    state.RowCount = 0;
    state.Mode = NeutralMode;
    // Slots count from 1, the array from 0. InputValues must already be allocated when this loop
    // writes to it.
    for (int slot = 1; slot <= 3; ++slot) {
        state.InputValues(slot) = CompoundLoadValues[static_cast<std::size_t>(slot - 1)];
    }
}

void LeaveCompoundState(AppState& state) {
    LeaveCalculatorState(state);
    state.SummaryTable.Release();
    state.SummaryNames.Release();
}

CompoundResetView ResetCompound(AppState& state, Integer entryCount, bool helpCaptionIsClose) {
    // FieldDirty goes on before anything is decided. It stays on when the help text is kept and
    // after a plain reset; only closing the help switches it off again here.
    state.FieldDirty = Flag::On;
    if (state.HelpShown == Flag::On) {
        return CompoundResetView{.keep = true};
    }
    CompoundResetView view;
    view.clearGrid = entryCount == 0;
    if (helpCaptionIsClose) {
        view.closeHelp = true;
        state.FieldDirty = Flag::Off;
    }
    state.HelpShown = Flag::Off;
    return view;
}

void CompoundShowGraph(AppState& state) {
    state.GraphTitle = std::string(CompoundGraphTitle);
    state.GraphSource = CompoundGraphSource;
}

bool CompoundNameAcceptsKey(int code) {
    return code != '"' && code >= 32 && code != 127;
}

std::string CompoundNameText(std::string_view typed) {
    std::string name;
    int characters = 0;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const auto byte = static_cast<unsigned char>(typed[i]);
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so only the other bytes count
        // towards the length. A two-byte letter counts once, and the cut at the 26th character
        // never splits one.
        const bool starts = (byte & 0xC0) != 0x80;
        // Refused characters are skipped before the count, so they use up none of the 25 places.
        if (starts && byte < 0x80 && !CompoundNameAcceptsKey(byte)) {
            continue;
        }
        if (starts && ++characters > CompoundNameLength) {
            break;
        }
        name += typed[i];
    }
    return name;
}

std::string CompoundReportLine(std::string_view currencySymbol, std::string_view name, Currency years, Currency cost,
                               Currency value, double rate, double gain) {
    const std::string symbol(currencySymbol);
    std::string text;
    if (!name.empty()) {
        text += "\r\n ";
        text += name;
    }
    // The widths and gaps add up to 5+6+14+5+14+7+12+4+12 = 79, the width of the rule below with
    // its leading blank. Change a width and the headings in PrintCompoundReport no longer line up.
    text += "\r\n" + RightJustifyValue(FormatPattern(years, "###"), 5) + std::string(6, ' ');
    text += RightJustifyValue(symbol + FormatPattern(cost, MoneyPattern), 14) + std::string(5, ' ');
    text += RightJustifyValue(symbol + FormatPattern(value, MoneyPattern), 14) + std::string(7, ' ');
    text += RightJustifyValue(FormatPattern(rate, ReportRatePattern), 12) + std::string(4, ' ');
    text += RightJustifyValue(FormatPattern(gain, ReportRatePattern), 12) + "\r\n";
    text += " " + std::string(78, '_') + " \r\n";
    return text;
}

CompoundResult CalculateCompound(AppState& state, Integer& entryCount, std::string_view typedName) {
    CompoundResult result;
    state.HelpShown = Flag::Off;
    state.FieldDirty = Flag::Off;
    try {
        const Currency cost = state.InputValues(1);
        const Currency value = state.InputValues(2);
        const Currency years = state.InputValues(3);
        // The order of the tests decides which message an entry with two mistakes gets: 61 years
        // with a cost of 0 reports the year limit. Years may hold a fraction, so 60.5 passes.
        if (years >= Currency::FromWhole(CompoundYearsLimit + 1)) {
            result.messages.push_back({std::string(CompoundCaption), "Wrong entry, 60 Years limit."});
            return result;
        }
        if (cost == Currency() || value == Currency() || years == Currency()) {
            result.messages.push_back({"Help", "All three boxes must contain figures"});
            return result;
        }
        if (state.RowCount >= CompoundLineLimit) {
            result.messages.push_back({"Help", "Limit of 22 entries"});
            return result;
        }
        const int k = state.RowCount + 1;
        const std::string name = CompoundNameText(typedName);
        const auto [rate, gain] = RateAndGain(cost, value, years);

        // Everything that can fail comes first; the line is committed below by assignments that cannot.
        const Currency ratePercent = Currency::FromDouble(rate * 100.0);
        std::string& nameCell = state.SummaryNames(0, k);
        Currency& rateCell = state.SummaryTable(5, k);
        // The report text grows in a copy, and the swap below puts it in place, so a failure while
        // formatting leaves the stored page as it was.
        std::string page = state.ReportPages(k <= CompoundFirstPageLines ? 1 : 2);
        page += CompoundReportLine(state.CurrencySymbol, name, years, cost, value, rate, gain);
        std::string& pageCell = state.ReportPages(k <= CompoundFirstPageLines ? 1 : 2);
        const std::string symbol = state.CurrencySymbol;
        result.cells = {name,
                        FormatPattern(years, "0"),
                        symbol + FormatPattern(cost, MoneyPattern),
                        symbol + FormatPattern(value, MoneyPattern),
                        FormatPattern(rate, "#,,###.000%"),
                        FormatPattern(gain, "#,,###.00%")};

        // Has to be read before entryCount goes up, or the first line would not be recognised.
        result.firstLine = entryCount <= 0;
        entryCount = static_cast<Integer>(entryCount + 1);
        result.gridRow = entryCount;
        state.RowCount = static_cast<Integer>(k);
        nameCell = name;
        rateCell = ratePercent;
        pageCell.swap(page);
        result.rate = rate;
        result.gain = gain;
        result.completed = true;
    } catch (const RuntimeFailure&) {
        // Starts again from an empty result, so that texts filled in before the failure do not
        // reach the caller.
        result = CompoundResult{};
        result.messages.push_back(WrongEntryMessage());
    }
    return result;
}

std::vector<std::string> CompoundQuickHelpLines(std::string_view currencySymbol) {
    const std::string symbol(currencySymbol);
    // Entries not assigned below stay empty and become the blank lines of the text. The quoted
    // rates follow from RateAndGain's formula: in example 2 the value is 8 times the cost, and
    // 8^(1/20) - 1 is 10.9569%.
    std::vector<std::string> lines(30);
    lines[1] = " To compare different investments on an annual compound yield basis.";
    lines[3] = " Enter the Cost of your Investment, then the Present or Future Value and";
    lines[4] = " the term in years it has or will be held. Change any entry and Calculate again.";
    lines[6] = " Example 1. Amount invested in Mutual Fund = " + symbol + "1,000.00, 5 years later with";
    lines[7] = " all dividends and capital gains reinvested it is worth " + symbol + "2,000.00 for an annual";
    lines[8] = " compound growth rate of 14.8698%.";
    lines[10] = " Example 2. House bought for " + symbol + "25,000.00, 20 years ago now worth 200,000";
    lines[11] = " for an annual compound growth rate of 10.9569%.";
    lines[13] = " Example 3. Stripped Bond with a redemption value of " + symbol + "1,000.00 in 6 years";
    lines[14] = " bought for " + symbol + "500.00. Annual compound growth rate = 12.2462%.";
    lines[29] = std::string(50, ' ') + "End";
    return lines;
}

std::string CompoundQuickHelp(std::string_view currencySymbol) {
    return CrLfJoined(CompoundQuickHelpLines(currencySymbol));
}

} // namespace purselane
