#pragma once

#include "app/core/app_state.h"
#include "app/core/currency.h"
#include "app/core/dates.h"
#include "funds/core/fund_file.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace purselane {

// Import of fund transactions from a broker's or bank's CSV file into the file in memory. Three steps, so that
// a dialog can show the columns, let the user change the mapping and preview the outcome before anything
// changes:
//   1. ReadTransactionsCsv: the file's bytes as a table (header and rows), its separator and encoding found;
//   2. GuessImportMapping, then CheckImport: every line read and checked by the rules of the entry window,
//      against a copy of the file in memory; the preview of the first lines and every error;
//   3. ApplyImport: only when no line is in error, the records go in (one step of the undo history) and the
//      funds and records are sorted as "S&ort Records" sorts them.
//
// Reading the CSV (RFC 4180):
// - Encoding: UTF-8 when the whole file is valid UTF-8 (a byte order mark is dropped), else Windows-1252.
//   UTF-16 text is refused.
// - Separator: the one of comma, semicolon and tab that the header line (the first line that is not empty)
//   holds most often outside quotes; a comma when it holds none.
// - Fields may be quoted ("..."), with "" for a quote, and may then hold separators and line breaks. Lines
//   end in CR LF, LF or CR. Lines with no text in any field are passed over. Line numbers are the file's own,
//   the header's included, counted from 1; a record that spans lines has the number of its first line.
//
// The mapping gives, for each of the seven values a record is made of, the header column it is read from.
// Guessed from the header words, English and German, compared without regard to letter case: a header equal
// to one of the words is taken first, then one holding it as a whole word ("Trade Date"), then one ending in
// it ("Buchungsdatum"); the first such column for each value, and no column for two values.
//   date        Date, Datum
//   fund        Fund, Security, Name, Fonds, Wertpapier
//   type        Type, Action, Art, Aktion
//   shares      Shares, Quantity, Units, Anzahl, Stück (Stueck)
//   price       Price, Kurs, Preis
//   commission  Fee (Fees), Commission, Gebühr (Gebuehr), Provision
//   amount      Amount, Dividend, Betrag
// The date, fund and type columns are needed; a line takes 0 for a value without a column or with an empty
// field.
//
// Reading a line:
// - Type, without regard to letter case and surrounding blanks, to a transaction code:
//     B  buy, bought, purchase, Kauf
//     S  sell, sold, Verkauf
//     D  dividend reinvested, shares dividend, split, stock split, Wiederanlage
//     C  dividend, cash dividend, distribution, Dividende, Ausschüttung (Ausschuettung)
//     F  fee, commission, Gebühr (Gebuehr)
//     U  unit fee, management fee, reverse split, Verwaltungsgebühr (Verwaltungsgebuehr)
//   and the code letters themselves and the program's own display names ("Div. Shares", "Cash Div.", ...),
//   so that a table written by the program reads back. Any other word makes the line an error.
// - Dates: YYYY-MM-DD (also with "/" or "."); DD.MM.YYYY; and with "/" or "-" between day, month and year
//   either DD/MM/YYYY or MM/DD/YYYY, the same for the whole file: month first when a value's second part is
//   above 12 in more lines than a first part is, day first in the opposite case, and when the values do not
//   tell (no part above 12) day first in a file of decimal commas and month first in one of decimal points.
//   A time after the date (a blank or "T" and more) is passed over. Two-digit years are refused: "24" could be
//   1924 or 2024.
// - Numbers: a decimal point or a decimal comma, the same for the whole file, found from the values of the
//   four amount columns: a value holding both "." and "," has its decimal mark last ("1.234,56", "1,234.56");
//   one with a single mark has a decimal mark there when not exactly three digits follow it, or a lone 0 or
//   more than three digits come before it ("12,5", "12,50", "0.125", "1234,567"); two or more of the same
//   mark are grouping ("1.234.567"). A value such as "1,234" or "1.234" tells nothing. The form more values
//   tell is taken; when none tell, a semicolon-separated file has decimal commas, any other decimal points.
//   A value of the other form is then no number, and its line an error. Grouping must be in threes; blanks and
//   apostrophes group as well. A currency sign or code before or after the number ("12,50 €", "USD 12.50") is
//   passed over, and a lone dash is an empty field. Signs are dropped (a sale's shares may be "-40", a
//   purchase's amount "(1,050.00)"): the type says which way shares and cash go.
// - The amounts a record takes, as the entry window's four boxes would be typed (then stored by StoreRecord,
//   so the shares of S and U are stored negative and the book value follows the code):
//     B, S  price, shares, commission (the amount column is not read)
//     D, U  price, shares; a commission is an error (a split or reverse split without a price takes 0.0001,
//           as the Entry Help tells the user to type)
//     C     the amount as the cash dividend; a commission is an error (price and shares are not read)
//     F     the commission, or when it is empty or 0 the amount, as the fee (price and shares are not read)
//   and they must then fit the code as a typed record must (RecordEntriesFit).
// - Fund names are trimmed and must be names the entry window takes (no double quote, no control character,
//   Windows-1252 characters). A name that is not in the file (compared exactly; with equal names the last,
//   as the entry window picks) becomes a new fund, added as "Add New &Fund" adds it. The 30 funds and the
//   1000 records of a file count the file's own and those added by the lines before.

// --- 1. The table ---

enum class CsvEncoding { Utf8, Windows1252 };

struct CsvRow {
    int line = 0; // the file's line number of its first line
    std::vector<std::string> fields;
};

struct CsvTable {
    char separator = ',';
    CsvEncoding encoding = CsvEncoding::Utf8;
    int headerLine = 1;
    std::vector<std::string> header; // texts in UTF-8
    std::vector<CsvRow> rows;        // the lines after the header, in file order
};

// An error of the import: a line of the file (its number) or, with line 0, the file as a whole.
struct ImportIssue {
    int line = 0;
    std::string reason;
    bool operator==(const ImportIssue&) const = default;
};

struct CsvReadOutcome {
    std::optional<CsvTable> table;
    std::optional<ImportIssue> error; // when there is no table: an empty file, UTF-16, a quote never closed
};
CsvReadOutcome ReadTransactionsCsv(std::string_view bytes);

// The same limit as the program's own files: far more than 1000 records of any broker's file.
inline constexpr std::size_t TransactionsFileLimit = std::size_t{16} * 1024 * 1024;
// The bytes of the file at a path, read only when it is a regular file of at most TransactionsFileLimit bytes
// (SafeReadFile); no value otherwise, and `why` (when given) says why.
std::optional<std::string> ReadTransactionsFileBytes(const std::string& path, std::string* why = nullptr);

// --- 2. Mapping and checking ---

enum class ImportValue { Date, Fund, Type, Shares, Price, Commission, Amount };
inline constexpr std::size_t ImportValueCount = 7;
inline constexpr std::array<ImportValue, ImportValueCount> ImportValues{
    ImportValue::Date,  ImportValue::Fund,       ImportValue::Type,  ImportValue::Shares,
    ImportValue::Price, ImportValue::Commission, ImportValue::Amount};
// "date", "fund", "type", "shares", "price", "commission", "amount": the command line's --map names.
std::string_view ImportValueName(ImportValue value);
std::optional<ImportValue> ImportValueNamed(std::string_view name);

inline constexpr int NoColumn = -1;
struct ImportMapping {
    std::array<int, ImportValueCount> columns{NoColumn, NoColumn, NoColumn, NoColumn, NoColumn, NoColumn, NoColumn};
    int& operator[](ImportValue value) { return columns[static_cast<std::size_t>(value)]; }
    int operator[](ImportValue value) const { return columns[static_cast<std::size_t>(value)]; }
    bool operator==(const ImportMapping&) const = default;
};

// The mapping guessed from the header words (above).
ImportMapping GuessImportMapping(const std::vector<std::string>& header);
// The same with some values given (a column, or NoColumn for none): those keep what is given, and their
// columns are not guessed for another value.
ImportMapping GuessImportMapping(const std::vector<std::string>& header,
                                 std::span<const std::pair<ImportValue, int>> given);
// The column whose header is `name` (trimmed, without regard to letter case); NoColumn when none is.
int FindImportColumn(const std::vector<std::string>& header, std::string_view name);

enum class DecimalMark { Point, Comma };
enum class DayMonthOrder { DayFirst, MonthFirst }; // of dates written with "/" or "-" and the year last

// One line as it will be imported, or why it cannot be.
struct ImportLine {
    int line = 0;
    std::vector<std::string> fields;  // the line as read
    std::optional<std::string> error; // no value: the line imports
    // What the line stores (when it imports): the fund, the code, the date, and the four amounts as the entry
    // window's slots 1 to 4 hold them (all >= 0).
    std::string fund;
    bool newFund = false; // the line adds the fund
    std::string code;
    DateNumber date = 0;
    Currency price, number, commission, cashDividend;
};

inline constexpr std::size_t ImportPreviewLines = 50;

struct ImportCheck {
    std::vector<std::string> header;
    ImportMapping mapping;
    DecimalMark decimalMark = DecimalMark::Point;
    DayMonthOrder dayMonthOrder = DayMonthOrder::MonthFirst;
    std::vector<ImportLine> preview; // the first ImportPreviewLines lines after the header, each with its verdict
    std::vector<ImportIssue> errors; // every error, in the order of the file (errors of the file as a whole first)
    int linesToImport = 0;
    int linesInError = 0;
    std::vector<std::string> newFunds; // in the order the lines add them
    // All or nothing: only a check without any error, of a file with at least one line, can be applied.
    bool CanApply() const { return errors.empty() && linesToImport > 0; }

    FundFile before; // the file in memory the check was made against
    FundFile after;  // the same with every line stored, not yet sorted
};

// Reads and checks every line against the funds and records in memory (the investment manager's tables), on a
// copy: nothing in `state` changes. A mapping without a date, fund or type column is an error of the file;
// a file without any line after the header is one too ("no transactions").
ImportCheck CheckImport(const AppState& state, const CsvTable& table, const ImportMapping& mapping);

// --- 3. Applying ---

// Puts the checked lines into memory: the funds and records become those of check.after, then the sort
// command runs (funds by name, records by date, FileChanged 1, current prices dropped). The entry window's
// positions (SelectedFund, EntryFund, RecordCursor, ShownRecord) become 0. CurrentFileName stays: the file in
// memory is changed, and saved only when the user saves it. A check that cannot be applied, or that was made
// against other funds and records than those in memory, is a bug of the caller: std::logic_error.
void ApplyImport(AppState& state, const ImportCheck& check);

} // namespace purselane
