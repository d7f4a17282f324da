/*
 * Turns the arguments of the funds command into one output string by one of three routes: the list
 * of records, the current value of all funds, or the import of a transactions CSV into a new fund
 * file. The options are read and cross-checked as a whole before any file is opened. An AppState
 * is then filled by core calls that follow the order of the window's menu, and the CSV and JSON
 * writers take that state as const, so selection and calculation must be finished before a writer
 * runs. Bad input leaves by an exception, and the caller's string is assigned only once a route
 * has its full text.
 */
#include "funds_command.h"

#include "output_writers.h"

#include "app/core/app_state.h"
#include "app/core/backups.h"
#include "app/core/safe_write.h"
#include "app/core/text.h"
#include "funds/core/fund_file.h"
#include "funds/core/fund_import.h"
#include "funds/core/fund_records.h"
#include "funds/core/fund_value.h"

#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace purselane::calc {

namespace {

// Dates in the report and the CSV: unambiguous in every locale.
const ShortDateForm IsoDates{ShortDateForm::Order::YearMonthDay, '-', true, true};

// What the command line asked for. The import field decides the mode: when it is set, output is
// set too and fund and prices are empty; when it is not, file is not empty and output, force and
// maps keep their defaults. CheckImportOptions establishes this, and ImportOutput dereferences
// import and output on the strength of it.
struct FundsOptions {
    std::string file; // empty: an import into a new file
    std::optional<std::string> fund;
    // A name given twice keeps its last price, and iteration runs in name order, not in the order
    // typed.
    std::map<std::string, double> prices; // by fund name
    CommonOptions common;
    // The import of transactions.
    std::optional<std::string> import;
    std::optional<std::string> output;
    bool force = false;
    std::vector<std::string> maps; // the --map values, in order
};

// Runs after the last option is read, because options may come in any order: "--output NEW.fnd" is
// valid before "--import" as well as after it, so neither can be judged alone.
void CheckImportOptions(const FundsOptions& o) {
    if (!o.import) {
        if (o.output || o.force || !o.maps.empty()) {
            throw UsageError("--output, --force and --map go with --import");
        }
        if (o.file.empty()) {
            throw UsageError("a .fnd file is needed");
        }
        return;
    }
    if (!o.output) {
        throw UsageError("--import needs --output NEW.fnd");
    }
    if (o.fund || !o.prices.empty()) {
        throw UsageError("--import takes no --fund or --price");
    }
}

// Takes the file, if the first argument is not an option, and then options until none are left.
// Only the form of each value is checked in the loop; which options may stand together is settled
// by CheckImportOptions at the end.
FundsOptions ReadOptions(ArgReader& args) {
    FundsOptions o;
    // Only an import may start without a file: it then makes a new one.
    if (!args.NextIsOption()) {
        // A missing file is not refused here, since an --import may still follow.
        o.file = args.Positional("a .fnd file");
    }
    while (!args.Done()) {
        const std::string option = args.NextOption();
        if (option == "--import") {
            o.import = args.Value();
        } else if (option == "--output") {
            o.output = args.Value();
        } else if (option == "--force") {
            args.NoValue();
            o.force = true;
        } else if (option == "--map") {
            o.maps.push_back(args.Value());
        } else if (option == "--fund") {
            o.fund = args.Value();
        } else if (option == "--price") {
            const std::string value = args.Value();
            // The last equals sign splits the value, so a fund name may hold one itself:
            // "A=B=12.5" is fund "A=B" at 12.5. A sign at position 0 would leave an empty name and
            // is refused.
            const std::size_t equals = value.rfind('=');
            if (equals == std::string::npos || equals == 0) {
                throw UsageError("--price: NAME=PRICE expected");
            }
            // A malformed number is refused here, before the fund file is read; whether it fits a
            // Currency is tested later, where the price is used.
            o.prices[value.substr(0, equals)] = ParseDecimal(option, value.substr(equals + 1));
        } else if (!ReadCommonOption(args, option, o.common)) {
            // Reached only when neither the chain above nor ReadCommonOption, tried last, takes
            // the option.
            RefuseUnknownOption(option);
        }
    }
    CheckImportOptions(o);
    return o;
}

// The funds and records as the menu holds them after the open command; an import may start from a file
// without records.
void OpenFile(AppState& state, const FundsOptions& o, bool recordsNeeded = true) {
    ApplyCommonOptions(state, o.common);
    CreateFundTables(state);
    state.CurrentFilePath = o.file;
    std::string why;
    const std::optional<std::string> bytes = ReadFundFileBytes(o.file, &why);
    if (!bytes) {
        // Not read at all: why (a FIFO, a folder, too large), where the window only has its load message.
        throw UsageError(o.file + ": " + why);
    }
    // A message here means that the bytes were read but could not be opened as a fund file; an
    // empty optional is success.
    if (const std::optional<FundMessage> message = OpenFundFile(state, bytes)) {
        throw UsageError(o.file + ": " + message->text);
    }
    if (!recordsNeeded) {
        return;
    }
    if (const std::optional<FundMessage> message = NoRecordsInMemory(state)) {
        throw UsageError(o.file + ": " + message->text);
    }
}

// The fund's row; with equal names the last, as the entry window picks it.
int FundRow(const AppState& state, const std::string& name) {
    // Rows count from 1, which leaves 0 free to mean "not found". The loop has no early exit on
    // purpose of the rule above: with equal names in rows 2 and 5 it must reach 5.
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

// Four decimals with the zeros kept, so 12.5 is written 12.5000. The CSV and the JSON both use it
// for prices, shares and the average cost, which keeps their digits the same.
std::string Number4(Currency value) {
    return FormatPattern(value, "0.0000");
}

// The work table holds Currency values, so the fund's row number is stored as an amount too.
// Units() counts in steps of 1/Scale: fund 3 is 3 * Scale units, and the division gives 3 back for
// use as an index into SummaryNames.
int FundOfRecord(const AppState& state, int record) {
    return static_cast<int>(state.WorkTable(FundColumn, record).Units() / Currency::Scale);
}

// The records listed: every record, or those of the fund chosen. The totals are theirs, whatever the file's
// first line says the all-records row is.
std::vector<int> ListedRecords(const AppState& state) {
    // SelectedFund must be chosen before this runs. Record numbers start at 1 and stay in table
    // order, and the writers pass that order on to their output.
    std::vector<int> records;
    for (int r = 1; r <= state.RecordCount; ++r) {
        if (state.SelectedFund == AllRecordsRow || FundOfRecord(state, r) == state.SelectedFund) {
            records.push_back(r);
        }
    }
    return records;
}

// Each record has eight fields, the two closing ones included. Their empty fields are what puts
// the share total under Shares and the average cost under Book Value; a new column needs a place
// in all four CsvRecord calls.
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
    // Rows and totals use the same list, so they cannot differ about which records count.
    const RecordTotals t = TotalOfRecords(state, listed);
    CsvRecord(out,
              {"Total:", "", "", "", Number4(t.shares), Plain(t.commission), Plain(t.cashDividend), Plain(t.book)});
    CsvRecord(out, {"Average Cost per Share", "", "", "", "", "", "", Number4(t.averageCost)});
    return out;
}

// Gives the records of RecordsCsv as objects. Names, codes and dates go through JsonString, while
// amounts are written without quotes. The top "fund" value is the name in the selected row, so
// without --fund it is whatever name the all-records row holds.
std::string RecordsJson(const AppState& state) {
    std::string out = "{\n  \"fund\": " + JsonString(state.SummaryNames(0, state.SelectedFund)) + ",\n  \"records\": [";
    bool first = true;
    const std::vector<int> listed = ListedRecords(state);
    for (const int r : listed) {
        const int fund = FundOfRecord(state, r);
        // The comma goes in front of each object but the first. That leaves no trailing comma, and
        // an empty list still closes as a valid array.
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

// Reads the summary table as CalculateCurrentValue leaves it. The first index is the column (0
// shares, 1 book cost, 2 price, 3 current total, 4 gain or loss, 5 the same in percent) and the
// second is the fund's row.
std::string ValueCsv(const AppState& state) {
    const Table<Currency>& t = state.SummaryTable;
    std::string out;
    CsvRecord(out, {"Fund", "Shares", "Book Cost", "Price", "Current Total", "Gain or Loss", "Gain or Loss %"});
    for (int i = 1; i <= state.RowCount; ++i) {
        CsvRecord(out, {state.SummaryNames(0, i), Number4(t(0, i)), Plain(t(1, i)), Number4(t(2, i)), Plain(t(3, i)),
                        Plain(t(4, i)), Plain(t(5, i))});
    }
    // The totals are read from the all-records row, not added up here. Prices of different funds
    // have no sum, so that field stays empty to keep the later ones in their columns.
    const int all = AllRecordsRow;
    CsvRecord(out, {"Total:", Number4(t(0, all)), Plain(t(1, all)), "", Plain(t(3, all)), Plain(t(4, all)),
                    Plain(t(5, all))});
    return out;
}

// The same cells as ValueCsv, with the same formatting for each. The totals object has no "price"
// key at all, where the CSV has an empty field.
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
    // The selection comes first because ListedRecords filters by it when the output is written.
    // FundRow throws for an unknown name, so no table is filled for one.
    state.SelectedFund = static_cast<Integer>(o.fund ? FundRow(state, *o.fund) : AllRecordsRow);
    OpenFundTable(state);
    FillRecordTable(state, IsoDates);
    if (!o.prices.empty()) {
        // With --fund A, "--price A=12" passes, while "--price B=12" or a price for a second fund
        // is refused. Giving A twice still passes, because the map then holds one entry with the
        // later price.
        if (!o.fund || o.prices.size() != 1 || o.prices.begin()->first != *o.fund) {
            throw UsageError("--price: with --fund, one price for that fund is expected");
        }
        // CurrentValueOfFund takes the price as text, so the number is turned back into digits
        // with at most four decimals, 12.5 into "12.5". The range check comes first so that its
        // error names --price.
        const std::string priceText = FormatPattern(CheckedCurrency("--price", o.prices.begin()->second), "0.####");
        if (const std::optional<FundMessage> message = CurrentValueOfFund(state, priceText).message) {
            throw UsageError(message->text);
        }
    }
    // The three writers are passed as callables, so none of them runs before WrittenAs calls it.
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
    // Column 2 is the price column, and the prices must be in it before CalculateCurrentValue
    // runs. An unknown name throws from FundRow; if there are several, the first in name order is
    // the one reported.
    for (const auto& [name, price] : o.prices) {
        state.SummaryTable(2, FundRow(state, name)) = CheckedCurrency("--price", price);
    }
    const CurrentValueOutcome outcome = CalculateCurrentValue(state);
    // missingPrice is a fund's row, or 0 for none. It is tested before the general message because
    // only this branch can add the fund's name, and it relies on the message being set as well.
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

// Keeps empty parts: "a,,b" gives "a", "" and "b", and an empty text gives one empty part. A
// trailing comma in a --map value therefore yields an empty item, which GivenColumns refuses
// because it has no equals sign.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        // After a trailing separator start equals the text's length, for which substr returns an
        // empty string; only a start beyond that would throw.
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// "file:line: reason", or "file: reason" for the file as a whole.
std::string Where(const std::string& file, const ImportIssue& issue) {
    return file + (issue.line > 0 ? ":" + std::to_string(issue.line) : std::string()) + ": " + issue.reason;
}

// The --map values ("date=Datum,fund=Security,amount="): a header text or a column number for each value
// named, or nothing for none.
std::vector<std::pair<ImportValue, int>> GivenColumns(const FundsOptions& o, const CsvTable& table) {
    std::vector<std::pair<ImportValue, int>> given;
    for (const std::string& map : o.maps) {
        // The split knows no quoting, so a column whose header holds a comma can only be named by
        // its number.
        for (const std::string& item : Split(map, ',')) {
            // The first equals sign splits here, unlike in --price: the name on the left has none,
            // but a header may, so "amount=Net=EUR" names the column "Net=EUR".
            const std::size_t equals = item.find('=');
            const std::optional<ImportValue> value =
                equals == std::string::npos ? std::nullopt
                                            : ImportValueNamed(std::string(TrimBlanks(item.substr(0, equals))));
            if (!value) {
                throw UsageError(
                    "--map: NAME=COLUMN expected, NAME one of date, fund, type, shares, price, commission, "
                    "amount: " +
                    item);
            }
            const std::string column(TrimBlanks(item.substr(equals + 1)));
            // Header texts are tried before numbers, so a column headed "3" wins over the third
            // column. An empty column skips the search and goes on as NoColumn, which says that
            // the value has no column.
            int index = column.empty() ? NoColumn : FindImportColumn(table.header, column);
            if (index == NoColumn && !column.empty() && column.size() <= 4 &&
                column.find_first_not_of("0123456789") == std::string::npos) {
                // The tests above leave one to four digits, so stoi can neither throw nor
                // overflow; the largest number is 9999.
                const int number = std::stoi(column);
                // Numbers count from 1 and indexes from 0. With seven columns, 7 gives index 6,
                // while 0 and 8 give NoColumn and so the error below.
                index = number >= 1 && static_cast<std::size_t>(number) <= table.header.size() ? number - 1 : NoColumn;
            }
            if (index == NoColumn && !column.empty()) {
                throw UsageError("--map: " + *o.import + " has no column " + column);
            }
            given.emplace_back(*value, index);
        }
    }
    return given;
}

// Uses lstat, so a symbolic link counts as existing even when its target is missing. A path that
// cannot be examined for any reason counts as absent.
bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::string ExistsMessage(const std::string& path) {
    return path + ": the file exists (--force replaces it)";
}

// The per-user folder of kept versions and the local time, as the window's save keeps them.
KeptVersions KeptVersionsNow() {
    // The clock is read once, so the date and the seconds of the day belong to the same moment
    // even around midnight.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions. The time is in seconds
    // since midnight: 14:05:09 is 50400 + 300 + 9 = 50709. getenv gives a null pointer for an
    // unset variable, and BackupsFolderFor receives it as it is.
    return {BackupsFolderFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")),
            {MakeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
             local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec}};
}

// Writes the new file through the safe-write helper, never over an existing file without --force; with it
// the old file is kept in the backups folder first, as a save from the window keeps it.
void WriteOutput(const std::string& path, const std::string& bytes, bool force) {
    // KeptVersionsNow is called inside the lambda, so the time is that of the save itself. The
    // lambda holds references to path and bytes and must not be kept beyond this call.
    WriteOutputFile(path, bytes, force, [&] { return SaveKeepingVersions(path, bytes, KeptVersionsNow()); });
}

// Adds an "s" for every number but 1: "0 records", "1 record", "2 records". It fits only words
// with that plural.
std::string Counted(std::size_t n, const std::string& what) {
    return std::to_string(n) + " " + what + (n == 1 ? "" : "s");
}

// "--import TRANSACTIONS.csv --output NEW.fnd": the file (or a new one) with the transactions imported as the
// menu's import does it, written to a new file. Nothing is written unless every line imports.
std::string ImportOutput(const FundsOptions& o) {
    const std::string& csv = *o.import;
    const std::string& output = *o.output;
    // Tested before any input is read, so that a taken name is reported at once. The force flag
    // still goes to WriteOutput, since the file could appear in the meantime.
    if (!o.force && Exists(output)) {
        throw UsageError(ExistsMessage(output));
    }
    AppState state;
    // Without a file the state gets the same first two steps as in OpenFile and then stays empty
    // for the import to fill.
    if (o.file.empty()) {
        ApplyCommonOptions(state, o.common);
        CreateFundTables(state);
    } else {
        OpenFile(state, o, false);
    }
    std::string why;
    const std::optional<std::string> bytes = ReadTransactionsFileBytes(csv, &why);
    if (!bytes) {
        throw UsageError(csv + ": " + why);
    }
    const CsvReadOutcome read = ReadTransactionsCsv(*bytes);
    if (!read.table) {
        // A read without a table must carry an error, which is dereferenced here without a test.
        throw InputErrors({Where(csv, *read.error)});
    }
    const std::vector<std::pair<ImportValue, int>> given = GivenColumns(o, *read.table);
    // The mapping is made from the header and the columns given with --map. The check collects its
    // issues in a list, so one run reports them all; ApplyImport is reached only when that list is
    // empty.
    const ImportCheck check = CheckImport(state, *read.table, GuessImportMapping(read.table->header, given));
    if (!check.errors.empty()) {
        std::vector<std::string> lines;
        for (const ImportIssue& issue : check.errors) {
            lines.push_back(Where(csv, issue));
        }
        throw InputErrors(std::move(lines));
    }
    ApplyImport(state, check);
    // The whole file is built in memory first. A name that cannot be stored is thus found before
    // the output path is touched.
    const std::optional<std::string> written = WriteFundFile(FundFileOf(state));
    if (!written) {
        throw UsageError(output + ": a fund name holds a character the file cannot hold");
    }
    WriteOutput(output, *written, o.force);
    // The first two counts come from the check and tell what was added; the last two come from the
    // state after ApplyImport and tell what the file now holds. Adding 3 records to a file of 9
    // ends in "12 records in the file".
    return output + ": " + Counted(static_cast<std::size_t>(check.linesToImport), "record") + " imported, " +
           Counted(check.newFunds.size(), "new fund") + "; " +
           Counted(static_cast<std::size_t>(state.RowCount), "fund") + " and " +
           Counted(static_cast<std::size_t>(state.RecordCount), "record") + " in the file\n";
}

} // namespace

// Each route returns a complete string or throws, so out is never left half written.
void RunFunds(ArgReader& args, std::string& out) {
    const FundsOptions o = ReadOptions(args);
    if (o.import) {
        out = ImportOutput(o);
        return;
    }
    AppState state;
    OpenFile(state, o);
    // The condition groups as (no prices or a fund) first. Only prices without --fund lead to the
    // value report; "--fund A --price A=12" stays with the records.
    out = o.prices.empty() || o.fund ? RecordsOutput(state, o) : ValueOutput(state, o);
}

// The raw text is printed as it stands, line breaks and indentation included. The options here
// must be kept in step with ReadOptions by hand, and the names for --map with the error text in
// GivenColumns.
std::string FundsHelp() {
    return R"(purselane-calc funds FILE [options]
  The records of an investment manager file (.fnd), as the fund table prints them, or the current value of
  every fund at the prices given.

  --fund NAME            only the records of this fund (default: all records); with a --price for it, the
                         records and the fund's current value at that price
  --price NAME=PRICE     the current price per share of a fund; repeated, one for every fund that holds
                         shares, gives the current value report of all funds

purselane-calc funds [FILE] --import TRANSACTIONS.csv --output NEW.fnd [--force] [--map NAME=COLUMN,...]
  The file (or, without FILE, a new one) with the transactions of a broker's CSV file added as records, then
  sorted, written to NEW.fnd. Every line is checked as a record typed into the entry window; with any error
  nothing is written and each error is a line "TRANSACTIONS.csv:LINE: reason" on standard error.

  --import CSV           comma, semicolon or tab separated, UTF-8 or Windows-1252, with a header line;
                         decimal points or commas and the date form (YYYY-MM-DD, DD.MM.YYYY, MM/DD/YYYY
                         or DD/MM/YYYY) found from the values
  --output NEW.fnd       the file written; never over an existing file without --force
  --force                replace NEW.fnd if it exists (the old one is kept in the backups folder)
  --map NAME=COLUMN,...  the column of a value, by its header or its number (from 1), or none when empty;
                         NAME one of date, fund, type, shares, price, commission, amount. Values not named
                         are guessed from the header words (Date/Datum, Fund/Security/Name/Fonds/Wertpapier,
                         Type/Action/Art/Aktion, Shares/Quantity/Units/Anzahl/Stück, Price/Kurs/Preis,
                         Fee/Commission/Gebühr/Provision, Amount/Dividend/Betrag)
)" + CommonOptionsHelp() +
           R"(  --format report|csv|json
                         report: the text the printer prints, pages separated by a form feed;
                         csv: the records or the funds' values (RFC 4180), plain numbers;
                         json: the same as numbers.
)";
}

} // namespace purselane::calc
