/*
 * Checks the printed mortgage report against expected pages built line by line. Load fills a fresh
 * AppState, a test changes inputs, font or extras on it, and the calculation's result then goes
 * with the state to PrintMortgageReport, whose job PagesOf turns into lines of text. Expected
 * lines come from HeadingLines and from Place, which puts text at columns counted from 1. The
 * heading takes 24 lines, so on a first page table row n sits at index 23 + n.
 */
#include "app/core/printed_lines.h"
#include "app/core/text.h"
#include "mortgage/core/mortgage_options.h"
#include "mortgage/core/mortgage_report.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace purselane {
namespace {

using testing::Page;
using testing::PagesOf;
using testing::Place;
using testing::Rj;

const std::string Rule = " " + std::string(75, '_');

// The tests work on one shared state; job and rows keep the last run's output for checks that the
// returned pages cannot answer, such as the font.
class MortgageReportTest : public ::testing::Test {
protected:
    void Load(int loanKind, int mode) {
        // Each call starts from an empty state, so a loop can call Load per case without carrying
        // over extras, font or dates. Whatever a test sets itself must come after Load.
        state = AppState{};
        state.CurrencySymbol = "$";
        state.LoanKind = static_cast<Integer>(loanKind);
        state.FirstPaymentDate = MakeDate(2027, 1, 15);
        LoadMortgageState(state);
        state.Mode = static_cast<Integer>(mode);
        state.PrintHeaderText = "Elm Street 12";
    }

    // Compounding stays monthly here and only the payment frequency can vary. The term text is
    // made from the state's current term, so a change to InputValues(3) must come before the call.
    std::vector<Page> CalculateAndPrint(std::string_view frequency = MonthlyText) {
        const MortgageChoice choice{std::string(MonthlyText), std::string(frequency)};
        const MortgageResult result = CalculateMortgage(state, choice, dateForm);
        // An ASSERT macro returns without a value and would not compile in a function that returns
        // pages, so a failed calculation is recorded and the printing still runs.
        EXPECT_TRUE(result.completed);
        rows = result.dataRows;
        const std::string termText = TermFieldText(state.LoanKind, state.InputValues(3));
        job = PrintMortgageReport(state, ReportInputOf(result, termText, choice, dateForm));
        return PagesOf(job);
    }

    void SetExtra(int year, double amount) {
        // The number of years comes from the term in the state at this moment, so Load must come
        // first. The count is refreshed only after year and amount are stored.
        state.ExtraPaymentYears = static_cast<Integer>(ExtraPaymentYearsOf(state));
        state.ExtraPayments(1, year) = Currency::FromWhole(year);
        state.ExtraPayments(2, year) = Currency::FromDouble(amount);
        CountExtraPayments(state);
    }

    AppState state;
    ShortDateForm dateForm;
    PrintJob job;
    int rows = 0;
};

// Builds the 24 heading lines of a first page. The input line lands at index 10, the summary line
// at 17 and the second table heading at 21; the tests use such indices directly, so a line added
// here shifts them. An empty header leaves its line blank instead of dropping it, which keeps the
// count.
Page HeadingLines(const std::string& header, bool loan, const std::string& inputLine, const std::string& summaryLine,
                  const std::string& tableHeading2) {
    Page lines = {"",   header.empty() ? "" : " " + header,
                  "",   Place({{32, loan ? " Personal Loan Table" : " Mortgage Table"}}),
                  Rule, ""};
    if (loan) {
        lines.insert(lines.end(), {" Principal      Annual        Length of      Interest           Frequency",
                                   " amount of      interest      the loan       compounding        and type of",
                                   " the loan.      rate(%).      in months.     periods in year.   each payment"});
    } else {
        lines.insert(lines.end(), {" Principal      Annual        Amortization   Interest           Frequency",
                                   " amount of      interest      period in      compounding        and type of",
                                   " mortgage.      rate(%).      years.         periods in year.   each payment"});
    }
    lines.insert(lines.end(), {"", inputLine, Rule, ""});
    lines.push_back(loan ? " Days   Interest    No. of     No. months Principal   Total paid    Total of"
                         : " Days   Interest    No. of     No. years  Principal   Total paid    Total of");
    lines.push_back(" in     rate        payments   to final   + Interest  over life     interest");
    lines.push_back(loan ? " year   factor      each year  payment    payment     of the loan   savings"
                         : " year   factor      each year  payment    payment     of mortgage   savings");
    lines.insert(lines.end(), {"", summaryLine, Rule, "",
                               "  Payment    Interest   Principal     Remaining    Cumulative     Cumulative",
                               " " + tableHeading2, Rule, ""});
    return lines;
}

const std::string AnnualHeading = "  Year       Payment     Payment       Balance      Interest      Principal";
const std::string AllHeading = "No. Year     Payment     Payment       Balance      Interest      Principal";
const std::string DatesHeading = "   Date      Payment     Payment       Balance      Interest      Principal";

// Each value is right-justified in a field that starts at the given column: the amount fills
// columns 2 to 12, and the percent sign follows the rate's 8 characters at column 23.
const std::string DefaultInputLine = Place({{2, Rj("$100,000.00", 11)},
                                            {15, Rj("10.125", 8) + "%"},
                                            {29, Rj("25", 4)},
                                            {40, Rj("      Monthly", 16)},
                                            {61, Rj("      Monthly", 16)}});
// 0.0084375 is 10.125 / 100 / 12. The total paid is 175,258.20 interest plus 100,000.00 principal;
// 300 times the printed 917.53 would give 275,259.00, because the payment is shown rounded from
// about 917.5273.
const std::string DefaultSummaryLine = Place({{2, "Normal"},
                                              {9, Rj("0.0084375", 10)},
                                              {19, Rj("12.00", 7)},
                                              {31, Rj("25.00", 6)},
                                              {40, Rj("$917.53", 10)},
                                              {53, Rj("$275,258.20", 12)},
                                              {65, Rj("$.00", 12)}});
const std::string DefaultTotalLine =
    Place({{2, "Total:"}, {36, Rj("$.00", 12)}, {50, Rj("$175,258.20", 12)}, {65, Rj("$100,000.00", 12)}});

TEST_F(MortgageReportTest, AnnualDefaultMortgageLineByLine) {
    Load(LoanKindCode::Mortgage, MortgageDisplay::Annual);
    const std::vector<Page> pages = CalculateAndPrint();
    ASSERT_EQ(pages.size(), 1U);
    const Page& page = pages[0];
    const Page heading = HeadingLines("Elm Street 12", false, DefaultInputLine, DefaultSummaryLine, AnnualHeading);
    ASSERT_EQ(heading.size(), 24U);
    ASSERT_EQ(page.size(), 24U + 25U + 3U);
    EXPECT_EQ(Page(page.begin(), page.begin() + 24), heading);
    for (int year = 1; year <= 25; ++year) {
        EXPECT_EQ(page[static_cast<std::size_t>(23 + year)].substr(0, 6), " " + Rj(std::to_string(year), 5));
    }
    // substr(35) starts at column 36, so the last year's interest and principal are left out and
    // the balance and both cumulative values are compared.
    EXPECT_EQ(page[48].substr(35),
              Place({{36, Rj(".00", 12)}, {50, Rj("175,258.20", 12)}, {65, Rj("100,000.00", 12)}}).substr(35));
    // Three lines close the table: rule, blank, totals. The report ends there after 52 lines, and
    // a single page has no page number.
    EXPECT_EQ(page[49], Rule);
    EXPECT_EQ(page[50], "");
    EXPECT_EQ(page[51], DefaultTotalLine);
    EXPECT_EQ(job.pages[0].fontChoice, FontChoice::Standard);
    EXPECT_EQ(Printout::LinesPerPage(job.pages[0].fontChoice), 53);
    EXPECT_EQ(state.LinesPerPage, 0) << "the page length is the printout's own";
}

TEST_F(MortgageReportTest, AllDisplayBreaksPagesByTheLineCounter) {
    // The 300 payments split as 29 + 5 x 46 + 41 over 7 pages of 53 lines, and as 39 + 4 x 56 + 37
    // over 6 pages of 63 lines. A first page has room for 53 - 24 = 29 rows, a later one for 53 -
    // 7 = 46.
    struct Case {
        int font;
        int firstPageRows;
        int laterPageRows;
        std::size_t pages;
    };
    // 24 heading lines, then rows up to the page length; later pages start with 6 lines (c restarts at 7).
    for (const Case& c : {Case{FontChoice::Standard, 29, 46, 7}, Case{FontChoice::Courier10, 39, 56, 6}}) {
        SCOPED_TRACE(c.font);
        Load(LoanKindCode::Mortgage, MortgageDisplay::All);
        state.PrinterFontChoice = static_cast<Integer>(c.font);
        ASSERT_TRUE(CalculateMortgage(state, {}, dateForm).completed);
        // What the graph window leaves in RowCount does not shorten the printout.
        state.RowCount = 26;
        const MortgageResult result = CalculateMortgage(state, {}, dateForm);
        // RowCount gets the stray value again after the calculation, so the printing meets it too,
        // whatever the calculation stored.
        state.RowCount = 26;
        job = PrintMortgageReport(state, ReportInputOf(result, "            25", {}, dateForm));
        const std::vector<Page> pages = PagesOf(job);
        ASSERT_EQ(pages.size(), c.pages);

        const Page& first = pages[0];
        const Page heading = HeadingLines("Elm Street 12", false, DefaultInputLine, DefaultSummaryLine, AllHeading);
        EXPECT_EQ(Page(first.begin(), first.begin() + 24), heading);
        // First payment: 100,000.00 x 0.0084375 = 843.75 interest, and 917.53 - 843.75 = 73.78
        // comes off the balance.
        EXPECT_EQ(first[24], Place({{2, "   1  1"},
                                    {13, Rj("843.75", 9)},
                                    {25, Rj("73.78", 9)},
                                    {36, Rj("99,926.22", 12)},
                                    {50, Rj("843.75", 12)},
                                    {65, Rj("73.78", 12)}}));
        ASSERT_EQ(first.size(), 24U + static_cast<std::size_t>(c.firstPageRows) + 3U);
        EXPECT_EQ(first[23 + static_cast<std::size_t>(c.firstPageRows)].substr(0, 5),
                  " " + Rj(std::to_string(c.firstPageRows), 4));
        EXPECT_EQ(first[first.size() - 1], Place({{40, "Page 1"}}));

        const Page& second = pages[1];
        EXPECT_EQ(Page(second.begin(), second.begin() + 6),
                  (Page{"", "", "  Payment    Interest   Principal     Remaining    Cumulative     Cumulative",
                        " " + AllHeading, Rule, ""}));
        ASSERT_EQ(second.size(), 6U + static_cast<std::size_t>(c.laterPageRows) + 3U);
        EXPECT_EQ(second[6].substr(0, 5), " " + Rj(std::to_string(c.firstPageRows + 1), 4));
        EXPECT_EQ(second[second.size() - 1], Place({{40, "Page 2"}}));

        const Page& last = pages.back();
        // Counted from the end: the last row, then rule, blank and totals, without a page number.
        // The interest is 909.86 x 0.0084375 = 7.68, on the balance that this payment clears.
        EXPECT_EQ(last[last.size() - 4], Place({{2, " 300 25"},
                                                {13, Rj("7.68", 9)},
                                                {25, Rj("909.86", 9)},
                                                {36, Rj(".00", 12)},
                                                {50, Rj("175,258.20", 12)},
                                                {65, Rj("100,000.00", 12)}}));
        EXPECT_EQ(last.back(), DefaultTotalLine);
        for (const PrintPage& p : job.pages) {
            EXPECT_EQ(p.fontChoice, c.font);
        }
    }
}

// The list of extra payments goes below the totals if it fits and onto a page of its own if not.
// What decides is the line counter plus the number of extras against 53: 49 + 4 = 53 stays, 49 + 5
// = 54 moves.
TEST_F(MortgageReportTest, AdditionalPaymentsFollowTheTotals) {
    struct Case {
        const char* name;
        int mode;
        int font;
        std::vector<std::pair<int, double>> extras;
        // Rows in the table: 5,000 extra in year 2 cuts the 300 monthly payments to 251, while 10
        // a year is too little to save one of the 25 yearly rows.
        int expectedRows;
        bool newPage;
    };
    const std::vector<Case> cases = {
        {"room left on the page", MortgageDisplay::All, FontChoice::Standard, {{2, 5000}}, 251, false},
        // 24 + 25 yearly rows: c is 49, and 49 + 4 is not above 53.
        {"exactly to line 53",
         MortgageDisplay::Annual,
         FontChoice::Standard,
         {{2, 10}, {3, 10}, {4, 10}, {5, 10}},
         25,
         false},
        {"past line 53",
         MortgageDisplay::Annual,
         FontChoice::Standard,
         {{2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}},
         25,
         true},
        // The block's page length stays 53 with a font that holds 63 lines.
        {"past line 53 with a longer page",
         MortgageDisplay::Annual,
         FontChoice::Courier10,
         {{2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}},
         25,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(LoanKindCode::Mortgage, c.mode);
        state.PrinterFontChoice = static_cast<Integer>(c.font);
        Page block = {"", " Additional  Payments     Applied", ""};
        for (const auto& [year, amount] : c.extras) {
            SetExtra(year, amount);
            block.push_back(" Year   " + Rj(std::to_string(year), 3) + "          " +
                            Rj(FormatPattern(amount, "###,,###.00"), 12));
        }
        block.push_back("");
        const std::vector<Page> pages = CalculateAndPrint();
        ASSERT_EQ(rows, c.expectedRows);
        ASSERT_EQ(state.ExtraAppliedCount, static_cast<Integer>(c.extras.size()));
        const Page& last = pages.back();
        if (c.newPage) {
            ASSERT_GE(pages.size(), 2U);
            const Page& before = pages[pages.size() - 2];
            // The totals depend on the extras, so the rest of the line is copied from the page
            // itself and only its first 7 characters are compared. The page number stands three
            // lines below.
            EXPECT_EQ(before[before.size() - 4], DefaultTotalLine.substr(0, 7) + before[before.size() - 4].substr(7));
            EXPECT_EQ(before.back(), Place({{40, "Page " + std::to_string(pages.size() - 1)}}));
            // A page of its own holds one blank line and the block, without heading or page
            // number.
            Page expected = {""};
            expected.insert(expected.end(), block.begin(), block.end());
            EXPECT_EQ(last, expected);
        } else {
            ASSERT_GE(last.size(), block.size() + 1);
            EXPECT_EQ(Page(last.end() - static_cast<std::ptrdiff_t>(block.size()), last.end()), block);
            EXPECT_EQ(last[last.size() - block.size() - 1].substr(0, 7), " Total:");
        }
    }
}

TEST_F(MortgageReportTest, PersonalLoanPrintsItsTermInMonths) {
    Load(LoanKindCode::Loan, MortgageDisplay::Annual);
    const std::vector<Page> pages = CalculateAndPrint();
    ASSERT_EQ(pages.size(), 1U);
    const std::string inputLine = Place({{2, Rj("$20,000.00", 11)},
                                         {15, Rj("10.125", 8) + "%"},
                                         {29, Rj("48", 4)},
                                         {40, Rj("      Monthly", 16)},
                                         {61, Rj("      Monthly", 16)}});
    // The summary line is taken from the page itself, so this comparison covers the other 23
    // lines; the start of the summary is checked on its own below.
    const Page heading = HeadingLines("Elm Street 12", true, inputLine, pages[0][17], AnnualHeading);
    EXPECT_EQ(Page(pages[0].begin(), pages[0].begin() + 24), heading);
    EXPECT_EQ(pages[0][17].substr(0, 49), Place({{2, "Normal"},
                                                 {9, Rj("0.0084375", 10)},
                                                 {19, Rj("12.00", 7)},
                                                 {31, Rj("48.00", 6)},
                                                 {40, Rj("$508.45", 10)}}));
    EXPECT_EQ(pages[0].size(), 24U + 4U + 3U);
}

TEST_F(MortgageReportTest, DatesInTheFirstColumn) {
    struct Case {
        const char* name;
        int mode;
        std::string tableHeading;
    };
    // The Annual display keeps its heading while its rows show dates.
    for (const Case& c :
         {Case{"all", MortgageDisplay::All, DatesHeading}, Case{"annual", MortgageDisplay::Annual, AnnualHeading}}) {
        SCOPED_TRACE(c.name);
        Load(LoanKindCode::Mortgage, c.mode);
        state.ShowDates = Flag::On;
        const std::vector<Page> pages = CalculateAndPrint();
        EXPECT_EQ(pages[0][21], " " + c.tableHeading);
        // Index 24 is the first row, with the date set in Load. In the Annual display a row
        // carries the date of its year's first payment, so the second is a year later, while All
        // moves on by a month.
        EXPECT_EQ(pages[0][24].substr(0, 11), " 1/15/2027 ");
        EXPECT_EQ(pages[0][25].substr(0, 11), c.mode == MortgageDisplay::All ? " 2/15/2027 " : " 1/15/2028 ");
    }
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // The added blank ends the last word, which would otherwise not be stored.
    for (char ch : line + " ") {
        if (ch != ' ') {
            word += ch;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

TEST_F(MortgageReportTest, WideValuesShowWholeOnTheirLine) {
    // A total paid of 13 characters reaches column 65: the savings keep their place after it.
    Load(LoanKindCode::Mortgage, MortgageDisplay::Annual);
    state.InputValues(1) = Currency::FromWhole(400000);
    std::vector<Page> pages = CalculateAndPrint();
    // The total paid starts at column 53 and also takes column 65, where the savings field begins.
    // The savings still end at column 76, with 4 characters from 73 on.
    EXPECT_EQ(pages[0][17].substr(39),
              Place({{40, Rj("$3,670.11", 10)}, {53, "$1,101,032.79"}, {73, "$.00"}}).substr(39));
    EXPECT_EQ(pages[0][18], Rule);

    // Yearly interest and principal wider than their columns: each row stays one line, values separated.
    state.InputValues(1) = Currency::FromWhole(15000000);
    const MortgageResult result = CalculateMortgage(state, {}, dateForm);
    ASSERT_TRUE(result.completed);
    job = PrintMortgageReport(state, ReportInputOf(result, "            25", {}, dateForm));
    pages = PagesOf(job);
    ASSERT_EQ(pages.size(), 1U);
    ASSERT_EQ(pages[0].size(), 24U + 25U + 3U);
    for (std::size_t year : {1U, 25U}) {
        const auto& cells = result.cells[year];
        // Wide values push the columns out of place, so the row is compared word by word; two
        // values run together would make one word too few.
        EXPECT_EQ(Words(pages[0][23 + year]),
                  (std::vector<std::string>{Words(cells[0])[0], cells[1], cells[2], cells[3], cells[4], cells[5]}));
    }
    EXPECT_EQ(pages[0][24].substr(0, 24), Place({{2, "    1"}, {13, result.cells[1][1]}}));
}

// Without interest and with a loan of whole months the printout shows the payment its rows make and ends with
// the row that clears the balance; an amount kept for a year past the term prints no list.
TEST_F(MortgageReportTest, ZeroRateAndShortLoansPrintThePaymentsMade) {
    Load(LoanKindCode::Loan, MortgageDisplay::Annual);
    // The empty Currency is a rate of 0. 20,000.00 / 7 = 2,857.14, and the factor prints as a
    // plain 0.
    state.InputValues(2) = Currency();
    state.InputValues(3) = LoanYearsFromMonths(7);
    std::vector<Page> pages = CalculateAndPrint();
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(
        pages[0][17].substr(0, 49),
        Place({{2, "Normal"}, {9, Rj("0", 10)}, {19, Rj("12.00", 7)}, {31, Rj("7.00", 6)}, {40, Rj("$2,857.14", 10)}}));

    Load(LoanKindCode::Mortgage, MortgageDisplay::Annual);
    state.InputValues(1) = Currency::FromWhole(1000);
    state.InputValues(2) = Currency();
    state.InputValues(3) = Currency::FromWhole(5);
    // Two payments a month for 5 years are 120, and 1,000.00 / 120 = 8.33. Since 120 x 8.33 is
    // only 999.60, the checks below make sure that the missing 0.40 adds no sixth row and that the
    // principal still totals 1,000.00.
    pages = CalculateAndPrint(SemimonthlyText);
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(pages[0][17].substr(30, 6), Rj("5.00", 6));
    ASSERT_EQ(pages[0].size(), 24U + 5U + 3U);
    EXPECT_EQ(pages[0][28].substr(0, 6), Rj("5", 6));
    EXPECT_EQ(pages[0][31],
              Place({{2, "Total:"}, {36, Rj("$.00", 12)}, {50, Rj("$.00", 12)}, {65, Rj("$1,000.00", 12)}}));

    Load(LoanKindCode::Mortgage, MortgageDisplay::Annual);
    // The amount goes in while the term is 25 years, then the term drops to 10. ExtraPaymentCount
    // stays 1, yet the page must end with the totals.
    SetExtra(25, 1000);
    state.InputValues(3) = Currency::FromWhole(10);
    CountExtraPayments(state);
    pages = CalculateAndPrint();
    ASSERT_EQ(state.ExtraPaymentCount, 1);
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(pages[0].size(), 24U + 10U + 3U);
    EXPECT_EQ(pages[0].back().substr(0, 7), " Total:");
}

} // namespace
} // namespace purselane
