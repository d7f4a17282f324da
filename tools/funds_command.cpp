#include "funds_command.h"

#include "output_writers.h"

#include "app/core/app_state.h"
#include "app/core/text.h"
#include "funds/core/fund_file.h"
#include "funds/core/fund_records.h"
#include "funds/core/fund_value.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace purselane::calc {

namespace {

// Dates in the report and the CSV: unambiguous in every locale.
const ShortDateForm IsoDates{ShortDateForm::Order::YearMonthDay, '-', true, true};

struct FundsOptions {
    std::string file;
    std::optional<std::string> fund;
    std::map<std::string, double> prices; // by fund name
    CommonOptions common;
};

FundsOptions ReadOptions(ArgReader& args) {
    FundsOptions o;
    o.file = args.Positional("a .fnd file");
    while (!args.Done()) {
        const std::string option = args.NextOption();
        if (option == "--fund") {
            o.fund = args.Value();
        } else if (option == "--price") {
            const std::string value = args.Value();
            const std::size_t equals = value.rfind('=');
            if (equals == std::string::npos || equals == 0) {
                throw UsageError("--price: NAME=PRICE expected");
            }
            o.prices[value.substr(0, equals)] = ParseDecimal(option, value.substr(equals + 1));
        } else if (!ReadCommonOption(args, option, o.common)) {
            RefuseUnknownOption(option);
        }
    }
    return o;
}

// The funds and records as the menu holds them after the open command.
void OpenFile(AppState& state, const FundsOptions& o) {
    ApplyCommonOptions(state, o.common);
    CreateFundTables(state);
    state.CurrentFilePath = o.file;
    std::string why;
    const std::optional<std::string> bytes = ReadFundFileBytes(o.file, &why);
    if (!bytes) {
        // Not read at all: why (a FIFO, a folder, too large), where the window only has its load message.
        throw UsageError(o.file + ": " + why);
    }
    if (const std::optional<FundMessage> message = OpenFundFile(state, bytes)) {
        throw UsageError(o.file + ": " + message->text);
    }
    if (const std::optional<FundMessage> message = NoRecordsInMemory(state)) {
        throw UsageError(o.file + ": " + message->text);
    }
}

// The fund's row; with equal names the last, as the entry window picks it.
int FundRow(const AppState& state, const std::string& name) {
    int found = 0;
    for (int i = 1; i <= state.RowCount; ++i) {
        if (state.SummaryNames(0, i) == name) {
            found = i;
        }
    }
    if (found == 0) {
        throw UsageError("unknown fund: " + name);
    }
    return found;
}

std::string Number4(Currency value) {
    return FormatPattern(value, "0.0000");
}

int FundOfRecord(const AppState& state, int record) {
    return static_cast<int>(state.WorkTable(FundColumn, record).Units() / Currency::Scale);
}

// The records listed: every record, or those of the fund chosen. The totals are theirs, whatever the file's
// first line says the all-records row is.
std::vector<int> ListedRecords(const AppState& state) {
    std::vector<int> records;
    for (int r = 1; r <= state.RecordCount; ++r) {
        if (state.SelectedFund == AllRecordsRow || FundOfRecord(state, r) == state.SelectedFund) {
            records.push_back(r);
        }
    }
    return records;
}

std::string RecordsCsv(const AppState& state) {
    std::string out;
    CsvRecord(out, {"Fund", "Type", "Date", "Price", "Shares", "Commission", "Cash Dividend", "Book Value"});
    const std::vector<int> listed = ListedRecords(state);
    for (const int r : listed) {
        const int fund = FundOfRecord(state, r);
        CsvRecord(out, {state.SummaryNames(0, fund), state.RecordCodeDates(r).code,
                        FormatIsoDate(state.RecordCodeDates(r).date), Number4(state.WorkTable(PriceColumn, r)),
                        Number4(state.WorkTable(SharesColumn, r)), Plain(state.WorkTable(CommissionColumn, r)),
                        Plain(state.WorkTable(CashDivColumn, r)), Plain(state.WorkTable(BookColumn, r))});
    }
    const RecordTotals t = TotalOfRecords(state, listed);
    CsvRecord(out,
              {"Total:", "", "", "", Number4(t.shares), Plain(t.commission), Plain(t.cashDividend), Plain(t.book)});
    CsvRecord(out, {"Average Cost per Share", "", "", "", "", "", "", Number4(t.averageCost)});
    return out;
}

std::string RecordsJson(const AppState& state) {
    std::string out = "{\n  \"fund\": " + JsonString(state.SummaryNames(0, state.SelectedFund)) + ",\n  \"records\": [";
    bool first = true;
    const std::vector<int> listed = ListedRecords(state);
    for (const int r : listed) {
        const int fund = FundOfRecord(state, r);
        out += first ? "\n    {" : ",\n    {";
        first = false;
        out += "\"fund\": " + JsonString(state.SummaryNames(0, fund));
        out += ", \"code\": " + JsonString(state.RecordCodeDates(r).code);
        out += ", \"date\": " + JsonString(FormatIsoDate(state.RecordCodeDates(r).date));
        out += ", \"price\": " + Number4(state.WorkTable(PriceColumn, r));
        out += ", \"shares\": " + Number4(state.WorkTable(SharesColumn, r));
        out += ", \"commission\": " + Plain(state.WorkTable(CommissionColumn, r));
        out += ", \"cashDividend\": " + Plain(state.WorkTable(CashDivColumn, r));
        out += ", \"bookValue\": " + Plain(state.WorkTable(BookColumn, r)) + "}";
    }
    const RecordTotals t = TotalOfRecords(state, listed);
    out += "\n  ],\n  \"totals\": {\"shares\": " + Number4(t.shares) + ", \"commission\": " + Plain(t.commission) +
           ", \"cashDividend\": " + Plain(t.cashDividend) + ", \"bookValue\": " + Plain(t.book) +
           "},\n  \"averageCost\": " + Number4(t.averageCost) + "\n}\n";
    return out;
}

std::string ValueCsv(const AppState& state) {
    const Table<Currency>& t = state.SummaryTable;
    std::string out;
    CsvRecord(out, {"Fund", "Shares", "Book Cost", "Price", "Current Total", "Gain or Loss", "Gain or Loss %"});
    for (int i = 1; i <= state.RowCount; ++i) {
        CsvRecord(out, {state.SummaryNames(0, i), Number4(t(0, i)), Plain(t(1, i)), Number4(t(2, i)), Plain(t(3, i)),
                        Plain(t(4, i)), Plain(t(5, i))});
    }
    const int all = AllRecordsRow;
    CsvRecord(out, {"Total:", Number4(t(0, all)), Plain(t(1, all)), "", Plain(t(3, all)), Plain(t(4, all)),
                    Plain(t(5, all))});
    return out;
}

std::string ValueJson(const AppState& state) {
    const Table<Currency>& t = state.SummaryTable;
    std::string out = "{\n  \"funds\": [";
    for (int i = 1; i <= state.RowCount; ++i) {
        out += i > 1 ? ",\n    {" : "\n    {";
        out += "\"name\": " + JsonString(state.SummaryNames(0, i)) + ", \"shares\": " + Number4(t(0, i)) +
               ", \"bookCost\": " + Plain(t(1, i)) + ", \"price\": " + Number4(t(2, i)) +
               ", \"currentTotal\": " + Plain(t(3, i)) + ", \"gain\": " + Plain(t(4, i)) +
               ", \"gainPercent\": " + Plain(t(5, i)) + "}";
    }
    const int all = AllRecordsRow;
    out += "\n  ],\n  \"totals\": {\"shares\": " + Number4(t(0, all)) + ", \"bookCost\": " + Plain(t(1, all)) +
           ", \"currentTotal\": " + Plain(t(3, all)) + ", \"gain\": " + Plain(t(4, all)) +
           ", \"gainPercent\": " + Plain(t(5, all)) + "}\n}\n";
    return out;
}

// "&Display Data" with the fund chosen, and with a price "&Current Value" of that fund.
std::string RecordsOutput(AppState& state, const FundsOptions& o) {
    state.SelectedFund = static_cast<Integer>(o.fund ? FundRow(state, *o.fund) : AllRecordsRow);
    OpenFundTable(state);
    FillRecordTable(state, IsoDates);
    if (!o.prices.empty()) {
        if (!o.fund || o.prices.size() != 1 || o.prices.begin()->first != *o.fund) {
            throw UsageError("--price: with --fund, one price for that fund is expected");
        }
        const std::string priceText = FormatPattern(CheckedCurrency("--price", o.prices.begin()->second), "0.####");
        if (const std::optional<FundMessage> message = CurrentValueOfFund(state, priceText).message) {
            throw UsageError(message->text);
        }
    }
    return WrittenAs(
        o.common.format, [&] { return PrintFundReport(state, IsoDates).ToText(); }, [&] { return RecordsCsv(state); },
        [&] { return RecordsJson(state); });
}

// "&Compute Current Value" with a price typed for each fund, then "&Calculate".
std::string ValueOutput(AppState& state, const FundsOptions& o) {
    if (const std::optional<FundMessage> message = CheckEmptyFunds(state)) {
        throw UsageError(message->text);
    }
    OpenCurrentValue(state);
    for (const auto& [name, price] : o.prices) {
        state.SummaryTable(2, FundRow(state, name)) = CheckedCurrency("--price", price);
    }
    const CurrentValueOutcome outcome = CalculateCurrentValue(state);
    if (outcome.missingPrice != 0) {
        // A fund whose shares are all sold needs no price; the core names the first that does.
        throw UsageError(outcome.message->text + ": no --price for " + state.SummaryNames(0, outcome.missingPrice));
    }
    if (outcome.message) {
        throw UsageError(outcome.message->text);
    }
    return WrittenAs(
        o.common.format, [&] { return PrintFundReport(state, IsoDates).ToText(); }, [&] { return ValueCsv(state); },
        [&] { return ValueJson(state); });
}

} // namespace

void RunFunds(ArgReader& args, std::string& out) {
    const FundsOptions o = ReadOptions(args);
    AppState state;
    OpenFile(state, o);
    out = o.prices.empty() || o.fund ? RecordsOutput(state, o) : ValueOutput(state, o);
}

std::string FundsHelp() {
    return R"(purselane-calc funds FILE [options]
  The records of an investment manager file (.fnd), as the fund table prints them, or the current value of
  every fund at the prices given.

  --fund NAME            only the records of this fund (default: all records); with a --price for it, the
                         records and the fund's current value at that price
  --price NAME=PRICE     the current price per share of a fund; repeated, one for every fund that holds
                         shares, gives the current value report of all funds
)" + CommonOptionsHelp() +
           R"(  --format report|csv|json
                         report: the text the printer prints, pages separated by a form feed;
                         csv: the records or the funds' values (RFC 4180), plain numbers;
                         json: the same as numbers.
)";
}

} // namespace purselane::calc
