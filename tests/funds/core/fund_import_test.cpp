/*
 * Checks the import of transactions from CSV text, from the raw bytes to the records in an
 * AppState. The bytes are read into a table, the header gives a guess of which column holds which
 * value, CheckImport judges each line against the state without changing it, and ApplyImport then
 * stores the lines. A check with errors, or one made against records that have since changed, must
 * not be applied. The larger tests type the same transactions through the fixture and expect an
 * identical fund file; the others use small texts to pin down one rule each.
 */
#include "fund_fixture.h"

#include "funds/core/fund_import.h"
#include "funds/core/fund_sort.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace purselane::testing {
namespace {

// Keeps empty parts, and a text without the separator comes back as one part. The separator must
// not be empty, or the search would never move forward.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + separator.size()) {
        parts.push_back(text.substr(start, end - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// A text that cannot be read fails the test with the reader's reason and gives an empty table, so
// the caller can go on without touching a missing value.
CsvTable Table(const std::string& csv) {
    const CsvReadOutcome read = ReadTransactionsCsv(csv);
    EXPECT_TRUE(read.table) << (read.error ? read.error->reason : "");
    return read.table.value_or(CsvTable{});
}

// Takes the state as const: a check only reports, and the caller applies it separately. The
// columns come from the header alone, as with a file whose mapping nobody has corrected.
ImportCheck Check(const AppState& state, const std::string& csv) {
    const CsvTable table = Table(csv);
    return CheckImport(state, table, GuessImportMapping(table.header));
}

std::string Reasons(const ImportCheck& check) {
    std::string text;
    for (const ImportIssue& issue : check.errors) {
        text += std::to_string(issue.line) + ": " + issue.reason + "\n";
    }
    return text;
}

// RecordLines shows fund names, shares and book values but leaves out price, commission and
// dividend; the file comparisons cover those and the fund numbers too.
void ExpectSameFile(const AppState& imported, const AppState& typed) {
    EXPECT_EQ(RecordLines(imported), RecordLines(typed));
    EXPECT_EQ(FundFileOf(imported), FundFileOf(typed));
    EXPECT_EQ(WriteFundFile(FundFileOf(imported)), WriteFundFile(FundFileOf(typed)));
}

// A US broker's file: commas, decimal points, month first, every code (splits without a price).
const std::string UsBrokerFile = "Trade Date,Action,Security,Quantity,Price,Commission,Amount\r\n"
                                 "01/15/2024,Buy,Growth Fund A,100,10.00,50.00,\"-1,050.00\"\r\n"
                                 "02/02/2024,BOUGHT,Income Fund B,40,25.50,0.00,-1020.00\r\n"
                                 "03/15/2024,Dividend Reinvested,Income Fund B,2.5,26.00,,65.00\r\n"
                                 "06/28/2024,Cash Dividend,Growth Fund A,,,,35.25\r\n"
                                 "07/01/2024,Fee,Growth Fund A,,,12.00,-12.00\r\n"
                                 "08/01/2024,Management Fee,Income Fund B,0.75,27.00,,\r\n"
                                 "09/03/2024,Sold,Growth Fund A,-40,12.50,25.00,475.00\r\n"
                                 "10/01/2024,Split,Income Fund B,42.5,,,\r\n"
                                 "11/15/2024,Reverse Split,Growth Fund A,30,,,\r\n"
                                 "12/31/2024,Distribution,\"Income Fund B\",,,,\"1,234.56\"\r\n";

TEST(FundImport, UsBrokerFileGivesTheRecordsTypedIn) {
    AppState typed = FreshState();
    AddFundNamed(typed, "Growth Fund A");
    AddRecord(typed, 1, "B", "1/15/2024", "10", "100", "50", "0");
    AddFundNamed(typed, "Income Fund B");
    AddRecord(typed, 2, "B", "2/2/2024", "25.5", "40", "0", "0");
    AddRecord(typed, 2, "D", "3/15/2024", "26", "2.5", "0", "0");
    AddRecord(typed, 1, "C", "6/28/2024", "0", "0", "0", "35.25");
    AddRecord(typed, 1, "F", "7/1/2024", "0", "0", "12", "0");
    AddRecord(typed, 2, "U", "8/1/2024", "27", ".75", "0", "0");
    AddRecord(typed, 1, "S", "9/3/2024", "12.5", "40", "25", "0");
    // The file gives no price for a split, and the entry needs one above 0, so the shares go in at
    // 0.0001, which keeps their book value near zero. A split adds shares as code D, a reverse
    // split takes them away as code U.
    AddRecord(typed, 2, "D", "10/1/2024", "0.0001", "42.5", "0", "0");
    AddRecord(typed, 1, "U", "11/15/2024", "0.0001", "30", "0", "0");
    AddRecord(typed, 2, "C", "12/31/2024", "0", "0", "0", "1234.56");
    // An import leaves funds and records sorted, so the typed state needs the same sort before the
    // two can be compared.
    SortCommand(typed);

    AppState state = FreshState();
    const ImportCheck check = Check(state, UsBrokerFile);
    EXPECT_EQ(Reasons(check), "");
    EXPECT_EQ(check.decimalMark, DecimalMark::Point);
    // 01/15/2024 settles the order, as there is no month 15.
    EXPECT_EQ(check.dayMonthOrder, DayMonthOrder::MonthFirst);
    EXPECT_EQ(check.linesToImport, 10);
    EXPECT_EQ(check.newFunds, (std::vector<std::string>{"Growth Fund A", "Income Fund B"}));
    ASSERT_TRUE(check.CanApply());
    ApplyImport(state, check);
    ExpectSameFile(state, typed);
    EXPECT_EQ(state.FileChanged, Flag::On);
    // The box starts with the counts here because no file path is set.
    EXPECT_EQ(ShowFundInfo(state), " Funds = 2    Records = 10 ");
}

// The string literals are cut after \xFC because a hex escape runs on through following hex
// digits: in "\xFC" "ck" the c would otherwise become part of the escape.
TEST(FundImport, GermanBrokerFileIntoAnOpenFile) {
    // Semicolons, decimal commas with grouping, day first with dots, Windows-1252, German words, a dash for no
    // fee; one fund of the file and one new one.
    const std::string file = "Buchungsdatum;Wertpapier;Art;St\xFC"
                             "ck;Kurs;Geb\xFC"
                             "hr;Betrag\r\n"
                             "03.01.1999;M\xFC"
                             "ller Fonds;Kauf;1.000;12,5;9,90;-12.509,90\r\n"
                             "04.01.1999;Growth Fund A;Verkauf;-10;13,25;4,95;127,55\r\n"
                             "05.02.1999;M\xFC"
                             "ller Fonds;Wiederanlage;2,125;13,00;-;\r\n"
                             "06.03.1999;M\xFC"
                             "ller Fonds;Aussch\xFC"
                             "ttung;;;;1.234,56\r\n"
                             "07.04.1999;Growth Fund A;Dividende;;;;3,5\r\n"
                             "08.05.1999;M\xFC"
                             "ller Fonds;Geb\xFC"
                             "hr;;;;-15,00\r\n"
                             "09.06.1999;M\xFC"
                             "ller Fonds;Verwaltungsgeb\xFC"
                             "hr;0,5;14;;\r\n"
                             "10.07.1999;Growth Fund A;Split;100;;;\r\n";
    AppState typed = SmallPortfolio();
    AddFundNamed(typed, "Müller Fonds");
    // The file's 03.01.1999 is 3 January, typed month first as 1/3/1999. Its "1.000" is one
    // thousand shares and "9,90" a fee of 9.9, so the point is grouping and the comma the decimal
    // mark.
    AddRecord(typed, 3, "B", "1/3/1999", "12.5", "1000", "9.9", "0");
    AddRecord(typed, 1, "S", "1/4/1999", "13.25", "10", "4.95", "0");
    AddRecord(typed, 3, "D", "2/5/1999", "13", "2.125", "0", "0");
    AddRecord(typed, 3, "C", "3/6/1999", "0", "0", "0", "1234.56");
    AddRecord(typed, 1, "C", "4/7/1999", "0", "0", "0", "3.5");
    // This fee stands in the amount column as "-15,00" with no commission beside it; it is stored
    // as a commission of 15, without the sign.
    AddRecord(typed, 3, "F", "5/8/1999", "0", "0", "15", "0");
    AddRecord(typed, 3, "U", "6/9/1999", "14", ".5", "0", "0");
    AddRecord(typed, 1, "D", "7/10/1999", "0.0001", "100", "0", "0");
    SortCommand(typed);

    AppState state = SmallPortfolio();
    // The table is built here instead of through Check because its separator and encoding are
    // looked at as well.
    const CsvTable table = Table(file);
    EXPECT_EQ(table.separator, ';');
    EXPECT_EQ(table.encoding, CsvEncoding::Windows1252);
    const ImportCheck check = CheckImport(state, table, GuessImportMapping(table.header));
    EXPECT_EQ(Reasons(check), "");
    EXPECT_EQ(check.decimalMark, DecimalMark::Comma);
    // Growth Fund A is already in the open file, so only the other name is new. It arrives as
    // Windows-1252 and must come out as UTF-8 to equal the typed one.
    EXPECT_EQ(check.newFunds, (std::vector<std::string>{"Müller Fonds"}));
    ApplyImport(state, check);
    ExpectSameFile(state, typed);
}

TEST(FundImport, OneBadLineChangesNothingAndIsNamed) {
    // A note over two lines comes first, so the bad line is line 5 of the file, not the fourth record.
    const std::string file = "Date,Fund,Type,Shares,Price,Note\n"
                             "2024-01-02,Growth Fund A,Buy,1,10,\"bought on a tip,\nfrom a friend\"\n"
                             "2024-01-03,Growth Fund A,Buy,2,10,\n"
                             "2024-01-04,Growth Fund A,Transfer,3,10,\n"
                             "2024-01-05,New Fund,Buy,4,10,\n";
    AppState state = SmallPortfolio();
    // Building the portfolio sets the flag, so it is cleared here; otherwise the last check could
    // not tell whether the refused import had touched it.
    state.FileChanged = Flag::Off; // as after a save
    const FundFile before = FundFileOf(state);
    const ImportCheck check = Check(state, file);
    EXPECT_EQ(check.errors, (std::vector<ImportIssue>{{5, "unknown type \"Transfer\""}}));
    EXPECT_EQ(check.linesToImport, 3);
    EXPECT_EQ(check.linesInError, 1);
    EXPECT_FALSE(check.CanApply());
    ASSERT_EQ(check.preview.size(), 4u);
    EXPECT_EQ(check.preview[2].line, 5);
    EXPECT_EQ(check.preview[2].error, "unknown type \"Transfer\"");
    EXPECT_EQ(check.preview[3].line, 6);
    EXPECT_TRUE(check.preview[3].newFund);
    EXPECT_THROW(ApplyImport(state, check), std::logic_error);
    EXPECT_EQ(FundFileOf(state), before);
    EXPECT_EQ(state.FileChanged, Flag::Off);
}

TEST(FundImport, ReasonsALineIsRefused) {
    const std::string header = "Date,Fund,Type,Shares,Price,Fee,Amount\n";
    const std::pair<std::string, std::string> cases[] = {
        {",A,Buy,1,1,,", "no date"},
        {"2024-02-30,A,Buy,1,1,,", "\"2024-02-30\" is not a date"},
        {"15.01.24,A,Buy,1,1,,", "\"15.01.24\" is not a date"},
        {"2024-01-15,,Buy,1,1,,", "no fund name"},
        {"2024-01-15,A\"B,Buy,1,1,,", "A fund name cannot hold a double quote."},
        {"2024-01-15,A,,1,1,,", "no type"},
        {"2024-01-15,A,Buy to open,1,1,,", "unknown type \"Buy to open\""},
        {"2024-01-15,A," + std::string(50, 'x') + ",1,1,,", "unknown type \"" + std::string(40, 'x') + "...\""},
        {"2024-01-15,A,Buy,1,abc,,", "\"abc\" in Price is not a number"},
        {"2024-01-15,A,Buy,1,\"1,2,3\",,", "\"1,2,3\" in Price is not a number"},
        {"2024-01-15,A,Buy,1,99999999999999999,,", "\"99999999999999999\" in Price is beyond the money range"},
        {"2024-01-15,A,Buy,900000,900000000000,,", "the book value is beyond the money range"},
        {"2024-01-15,A,Buy,0,10,,", "a purchase needs a price and a number of shares above 0"},
        {"2024-01-15,A,Sell,5,,,", "a sale needs a price and a number of shares above 0"},
        {"2024-01-15,A,Dividend Reinvested,5,10,1,",
         "dividend shares need a price and a number of shares above 0, and no commission"},
        {"2024-01-15,A,Unit Fee,1,,,", "a unit fee needs a price and a number of shares above 0, and no commission"},
        {"2024-01-15,A,Dividend,,,1,5", "a cash dividend needs an amount above 0, and no commission"},
        {"2024-01-15,A,Fee,,,,", "a fee needs a commission or an amount above 0"},
    };
    for (const auto& [line, reason] : cases) {
        const ImportCheck check = Check(FreshState(), header + line + "\n");
        EXPECT_EQ(Reasons(check), "2: " + reason + "\n") << line;
        EXPECT_TRUE(check.newFunds.empty()) << line;
        // The line names a fund the empty state lacks, so a fund added before the line was judged
        // would show up as a difference here.
        EXPECT_EQ(check.after, check.before) << "a line in error adds nothing, its fund neither: " << line;
    }
}

TEST(FundImport, ErrorsOfTheWholeFile) {
    AppState state = FreshState();
    EXPECT_EQ(Reasons(Check(state, "Date,Security,Quantity\n2024-01-01,A,1\n")),
              "0: no column for the type (Type, Action, Art, Aktion)\n");
    EXPECT_EQ(Reasons(Check(state, "Datum;Art;Betrag\n")),
              "0: no column for the fund (Fund, Security, Name, Fonds, Wertpapier)\n"
              "0: no transactions after the header line\n");
    // These texts fail in the reader, before any mapping. A line of blanks and separators counts
    // as empty, and an unclosed quote is reported at the line where it opens. The UTF-16 sample is
    // given its length of 6 because the text would otherwise end at its first zero byte.
    const std::pair<std::string, ImportIssue> unread[] = {
        {"", {0, "the file is empty"}},
        {"\r\n ; \r\n", {0, "the file is empty"}},
        {std::string("\xFF\xFE"
                     "D\0a\0",
                     6),
         {0, "the file is UTF-16 text; save it as CSV in UTF-8 or Windows-1252"}},
        {"Date,Fund,Type\n2024-01-01,A,Buy\n2024-01-02,\"A,Buy\n", {3, "a quoted field is never closed"}},
    };
    for (const auto& [bytes, issue] : unread) {
        const CsvReadOutcome read = ReadTransactionsCsv(bytes);
        EXPECT_FALSE(read.table);
        EXPECT_EQ(read.error, issue);
    }
}

TEST(FundImport, TheFundAndRecordLimitsCountWhatIsInTheFile) {
    AppState funds = FreshState();
    for (int i = 1; i <= FundLimit - 1; ++i) {
        AddFundNamed(funds, "Fund " + std::to_string(i));
    }
    const ImportCheck fundCheck = Check(funds, "Date,Fund,Type,Shares,Price\n"
                                               "2024-01-01,X,Buy,1,1\n"
                                               "2024-01-02,Y,Buy,1,1\n"
                                               "2024-01-03,X,Buy,1,1\n"
                                               "2024-01-04,Fund 7,Buy,1,1\n");
    EXPECT_EQ(Reasons(fundCheck), "3: Funds are limited to 30.\n");
    EXPECT_EQ(fundCheck.linesToImport, 3);

    AppState records = FreshState();
    AddFundNamed(records, "A");
    for (int i = 1; i <= RecordLimit - 1; ++i) {
        AddRecord(records, 1, "B", "1/1/2000", "1", "1", "0", "0");
    }
    // The record for A is the 1000th, so the one for B has no room, and B must not be listed as a
    // new fund either.
    const ImportCheck recordCheck = Check(records, "Date,Fund,Type,Shares,Price\n"
                                                   "2024-01-01,A,Buy,1,1\n"
                                                   "2024-01-02,B,Buy,1,1\n");
    EXPECT_EQ(Reasons(recordCheck), "3: Files are limited to 1000 records\n");
    EXPECT_TRUE(recordCheck.newFunds.empty()) << "the fund of a record that cannot be stored is not added";
}

// Matching ignores case and outer blanks, and a header that equals a known word goes before one
// that merely contains it. In the long header "Trade Date" is taken as the first of two date
// columns, and "Security Name" is the fund while "Symbol" stays unused.
TEST(FundImport, GuessedMapping) {
    using V = ImportValue;
    struct Case {
        std::vector<std::string> header;
        std::vector<std::pair<V, int>> expected; // every value not listed: no column
    };
    const Case cases[] = {
        {{"Date", "Security", "Action", "Quantity", "Price", "Commission", "Amount"},
         {{V::Date, 0}, {V::Fund, 1}, {V::Type, 2}, {V::Shares, 3}, {V::Price, 4}, {V::Commission, 5}, {V::Amount, 6}}},
        {{"Buchungsdatum", "Wertpapier", "Art", "Stück", "Kurs", "Gebühr", "Betrag"},
         {{V::Date, 0}, {V::Fund, 1}, {V::Type, 2}, {V::Shares, 3}, {V::Price, 4}, {V::Commission, 5}, {V::Amount, 6}}},
        {{" DATUM ", "NAME", "AKTION", "ANZAHL", "PREIS", "PROVISION", "DIVIDEND"},
         {{V::Date, 0}, {V::Fund, 1}, {V::Type, 2}, {V::Shares, 3}, {V::Price, 4}, {V::Commission, 5}, {V::Amount, 6}}},
        // Whole words; the first of two date columns.
        {{"Trade Date", "Settlement Date", "Symbol", "Security Name", "Transaction Type", "Units", "Price per Unit",
          "Fees", "Net Amount"},
         {{V::Date, 0}, {V::Fund, 3}, {V::Type, 4}, {V::Shares, 5}, {V::Price, 6}, {V::Commission, 7}, {V::Amount, 8}}},
        // The program's own CSV of records reads back.
        {{"Fund", "Type", "Date", "Price", "Shares", "Commission", "Cash Dividend", "Book Value"},
         {{V::Date, 2}, {V::Fund, 0}, {V::Type, 1}, {V::Shares, 4}, {V::Price, 3}, {V::Commission, 5}, {V::Amount, 6}}},
        // A header equal to a word wins over one holding it: "Name" is the fund, not "Security Type".
        {{"Security Type", "Name", "Type", "Fonds Art"}, {{V::Fund, 1}, {V::Type, 2}}},
        {{"When", "What", "Kind"}, {}},
    };
    for (const Case& c : cases) {
        // The expected mapping starts with no columns and gets just those listed, so a column
        // guessed in excess fails the comparison as well.
        ImportMapping expected;
        for (const auto& [value, column] : c.expected) {
            expected[value] = column;
        }
        EXPECT_EQ(GuessImportMapping(c.header), expected) << c.header.front();
    }
    // Values given keep their column (or none), and their columns are not guessed for another value.
    const std::vector<std::string> header{"Datum", "Name", "Art", "Wertpapier", "Betrag"};
    // The user's choice of "Wertpapier" for the fund leaves "Name" unused, and a value given as
    // NoColumn stays without one although "Betrag" would match the amount.
    const std::pair<V, int> given[] = {{V::Fund, 3}, {V::Amount, NoColumn}};
    ImportMapping expected;
    expected[V::Date] = 0;
    expected[V::Fund] = 3;
    expected[V::Type] = 2;
    EXPECT_EQ(GuessImportMapping(header, given), expected);
    EXPECT_EQ(FindImportColumn(header, " wertpapier"), 3);
    // A part of a header does not find the column; the whole name is needed.
    EXPECT_EQ(FindImportColumn(header, "Wert"), NoColumn);
}

// Decimal marks are judged over the whole file. "1,234" alone is ambiguous: with commas as
// separator it is read as 1234, with semicolons as 1.234. "0,5" on another line settles it for the
// comma, so "1.234" becomes 1234. Prices are kept to four decimals: 12.345678 is stored as
// 12.3457.
TEST(FundImport, SeparatorEncodingAndDecimalMark) {
    struct Case {
        std::string bytes;
        char separator;
        CsvEncoding encoding;
        DecimalMark mark;
        std::string price; // the price stored, in the file's number form
    };
    // Both beginnings stop right before the price, so a case adds its price and, where needed, a
    // further line.
    const std::string comma = "Date,Fund,Type,Shares,Price\n2024-01-01,Müller,Buy,1,";
    const std::string semicolon = "Date;Fund;Type;Shares;Price\n2024-01-01;Müller;Buy;1;";
    const Case cases[] = {
        {comma + "\"1,234.56\"\n", ',', CsvEncoding::Utf8, DecimalMark::Point, "1234.56"},
        {semicolon + "1.234,56\n", ';', CsvEncoding::Utf8, DecimalMark::Comma, "1234.56"},
        // Every value with one comma and at most two decimals: decimal commas, even between commas.
        {comma + "\"12,50\"\n2024-01-02,Müller,Buy,1,\"3,5\"\n", ',', CsvEncoding::Utf8, DecimalMark::Comma, "12.5"},
        // Three digits after the one mark tell nothing: the separator decides.
        {comma + "\"1,234\"\n", ',', CsvEncoding::Utf8, DecimalMark::Point, "1234"},
        {comma + "1.234\n", ',', CsvEncoding::Utf8, DecimalMark::Point, "1.234"},
        {semicolon + "1,234\n", ';', CsvEncoding::Utf8, DecimalMark::Comma, "1.234"},
        {semicolon + "1.234\n", ';', CsvEncoding::Utf8, DecimalMark::Comma, "1234"},
        // ... unless another value tells: "0,5" cannot be grouping.
        {comma + "1.234\n2024-01-02,Müller,Buy,\"0,5\",1\n", ',', CsvEncoding::Utf8, DecimalMark::Comma, "1234"},
        {semicolon + "1.234.567\n", ';', CsvEncoding::Utf8, DecimalMark::Comma, "1234567"},
        {semicolon + "1 234,5\n", ';', CsvEncoding::Utf8, DecimalMark::Comma, "1234.5"},
        {semicolon + "12,50 €\n", ';', CsvEncoding::Utf8, DecimalMark::Comma, "12.5"},
        {comma + "USD 12.50\n", ',', CsvEncoding::Utf8, DecimalMark::Point, "12.5"},
        {comma + "(1050)\n", ',', CsvEncoding::Utf8, DecimalMark::Point, "1050"},
        {comma + "12.345678\n", ',', CsvEncoding::Utf8, DecimalMark::Point, "12.3457"},
        {"Date\tFund\tType\tShares\tPrice\n2024-01-01\tMüller\tBuy\t1\t2,5\n", '\t', CsvEncoding::Utf8,
         DecimalMark::Comma, "2.5"},
        {"\xEF\xBB\xBF" + comma + "2\n", ',', CsvEncoding::Utf8, DecimalMark::Point, "2"},
        {"Date;Fund;Type;Shares;Price\n2024-01-01;M\xFCller;Kauf;1;2\n", ';', CsvEncoding::Windows1252,
         DecimalMark::Comma, "2"},
    };
    for (const Case& c : cases) {
        const CsvTable table = Table(c.bytes);
        EXPECT_EQ(table.separator, c.separator) << c.bytes;
        EXPECT_EQ(table.encoding, c.encoding) << c.bytes;
        // A byte order mark left in the text would stick to the first header, and this comparison
        // would show it.
        EXPECT_EQ(table.header.front(), "Date") << c.bytes;
        AppState state = FreshState();
        const ImportCheck check = CheckImport(state, table, GuessImportMapping(table.header));
        ASSERT_EQ(Reasons(check), "") << c.bytes;
        EXPECT_EQ(check.decimalMark, c.mark) << c.bytes;
        ApplyImport(state, check);
        EXPECT_EQ(state.SummaryNames(0, 1), "Müller") << c.bytes;
        // The first line has the earliest date, so its record is in row 1 after the import. The
        // stored price is written with a decimal point whatever mark the file used.
        EXPECT_EQ(CurrencyFileText(state.WorkTable(PriceColumn, 1)), c.price) << c.bytes;
    }
}

// One date that fits a single order decides for the file: 13/04/2024 on the second line turns
// 03/04/2024 on the first into 3 April. If no date tells, commas as separator mean month first and
// semicolons day first. Dates with dots are read day first in either case and do not count for the
// order, and a time after the date is dropped.
TEST(FundImport, DateForms) {
    struct Case {
        std::string header, dates; // the date column's values, one a line
        std::string expected;      // the first line's date
        DayMonthOrder order;
    };
    const Case cases[] = {
        {"Date,Fund,Type,Shares,Price", "03/04/2024", "2024-03-04", DayMonthOrder::MonthFirst},
        {"Date;Fund;Type;Shares;Price", "03/04/2024", "2024-04-03", DayMonthOrder::DayFirst},
        {"Date,Fund,Type,Shares,Price", "03/04/2024\n13/04/2024", "2024-04-03", DayMonthOrder::DayFirst},
        {"Date;Fund;Type;Shares;Price", "03/04/2024\n04/13/2024", "2024-03-04", DayMonthOrder::MonthFirst},
        {"Date,Fund,Type,Shares,Price", "15-01-2024", "2024-01-15", DayMonthOrder::DayFirst},
        {"Date,Fund,Type,Shares,Price", "15.01.2024", "2024-01-15", DayMonthOrder::MonthFirst},
        {"Date,Fund,Type,Shares,Price", "1.2.2024", "2024-02-01", DayMonthOrder::MonthFirst},
        {"Date,Fund,Type,Shares,Price", "2024/01/15", "2024-01-15", DayMonthOrder::MonthFirst},
        {"Date,Fund,Type,Shares,Price", "2024-01-15T10:30:00", "2024-01-15", DayMonthOrder::MonthFirst},
        {"Date;Fund;Type;Shares;Price", "15.01.2024 10:30", "2024-01-15", DayMonthOrder::DayFirst},
    };
    for (const Case& c : cases) {
        // The character after the four letters of "Date" is the separator, so the data lines use
        // the same one as their header.
        const char separator = c.header[4];
        std::string csv = c.header + "\n";
        for (const std::string& date : Split(c.dates, "\n")) {
            csv += date + separator + "A" + separator + "Buy" + separator + "1" + separator + "1\n";
        }
        AppState state = FreshState();
        const ImportCheck check = Check(state, csv);
        ASSERT_EQ(Reasons(check), "") << csv;
        EXPECT_EQ(check.dayMonthOrder, c.order) << csv;
        EXPECT_EQ(FormatIsoDate(check.preview.front().date), c.expected) << csv;
    }
    // Read month first, a day-first date of the same file is no date.
    const ImportCheck mixed = Check(FreshState(), "Date,Fund,Type,Shares,Price\n"
                                                  "04/13/2024,A,Buy,1,1\n01/14/2024,A,Buy,1,1\n13/04/2024,A,Buy,1,1\n");
    EXPECT_EQ(Reasons(mixed), "4: \"13/04/2024\" is not a date\n");
}

TEST(FundImport, PreviewOfTheFirst50Lines) {
    std::string csv = "Date,Fund,Type,Shares,Price\n";
    for (int i = 1; i <= 60; ++i) {
        csv += "2024-01-01,A,Buy," + std::to_string(i) + ",1\n";
    }
    csv += "2024-01-01,A,Swap,1,1\n";
    const ImportCheck check = Check(FreshState(), csv);
    ASSERT_EQ(check.preview.size(), ImportPreviewLines);
    EXPECT_EQ(check.preview.back().line, 51);
    EXPECT_EQ(CurrencyFileText(check.preview.back().number), "50");
    EXPECT_EQ(check.preview.back().fields, (std::vector<std::string>{"2024-01-01", "A", "Buy", "50", "1"}));
    EXPECT_EQ(check.linesToImport, 60);
    EXPECT_EQ(check.linesInError, 1);
    EXPECT_EQ(Reasons(check), "62: unknown type \"Swap\"\n");
}

// CanApply looks at the check alone and was true when asked. The record added afterwards makes the
// state differ from the one checked, so ApplyImport must refuse, or it would work from outdated
// records.
TEST(FundImport, ACheckMadeAgainstOtherRecordsIsNotApplied) {
    AppState state = SmallPortfolio();
    const ImportCheck check = Check(state, "Date,Fund,Type,Shares,Price\n2024-01-01,A,Buy,1,1\n");
    ASSERT_TRUE(check.CanApply());
    AddRecord(state, 1, "B", "1/1/2001", "1", "1", "0", "0");
    EXPECT_THROW(ApplyImport(state, check), std::logic_error);
}

} // namespace
} // namespace purselane::testing
