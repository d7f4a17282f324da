/*
 * Runs the core's formatting, parsing, file and report code while the process locale writes
 * decimals with a comma. The fixture switches the locale before each test and puts the earlier one
 * back afterwards. Two of the tests compare with fixed texts; the third makes the same output in
 * the comma locale and in "C" and requires equal bytes. Every test runs once for each locale
 * listed at the end.
 */
#include "app/core/dates.h"
#include "app/core/field_rules.h"
#include "app/core/text.h"
#include "funds/core/fund_file.h"
#include "mortgage/core/amortization.h"
#include "mortgage/core/mortgage_options.h"
#include "mortgage/core/mortgage_report.h"
#include "networth/core/nwt_file.h"

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace purselane {
namespace {

// The core's numbers must read and write the same whatever the process locale says. The program keeps
// LC_NUMERIC at "C", but the core may not rely on that: here the whole locale is switched to one whose
// decimal separator is a comma, for the length of each test.
class CommaLocale : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // A null second argument only asks for the current locale. The answer is copied at once,
        // since a later setlocale call may overwrite the buffer it points to.
        saved_ = std::setlocale(LC_ALL, nullptr);
        // setlocale returns null and changes nothing when it cannot set the locale, and the test
        // would then pass without testing a comma. A fatal failure here skips the test body, but
        // TearDown still runs.
        ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr)
            << GetParam() << " is not installed (scripts/setup generates it)";
        // A locale that loads but uses a point would prove nothing, so the separator itself is
        // checked.
        ASSERT_EQ(*std::localeconv()->decimal_point, ',') << GetParam();
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

    // What a function gives in the C locale and in the comma locale.
    static std::pair<std::string, std::string> InBoth(const std::function<std::string()>& make) {
        // The fixture has already set the comma locale, so this first call runs under it. The pair
        // is returned the other way round: the C result first, the comma result second.
        const std::string comma = make();
        // Copied for the same reason as in SetUp: the next call replaces the locale this text
        // names.
        const std::string here = std::setlocale(LC_ALL, nullptr);
        std::setlocale(LC_ALL, "C");
        const std::string c = make();
        std::setlocale(LC_ALL, here.c_str());
        return {c, comma};
    }

private:
    std::string saved_;
};

// A file that cannot be opened records a failure but does not stop the caller, which goes on with
// an empty string.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The figures of the mortgage window's summary, the loan's payment and the investment manager's counts, which
// a comma locale turned into "0.008,4375", "1,", "2,.50", "kr9,1.75" and "4.,".
TEST_P(CommaLocale, PatternsAndFileNumbersKeepThePoint) {
    EXPECT_EQ(FormatPattern(0.0084375, "0.########"), "0.0084375");
    EXPECT_EQ(FormatPattern(12.0, "###"), "12");
    EXPECT_EQ(FormatPattern(25.0, "###.00"), "25.00");
    EXPECT_EQ(FormatPattern(917.53, "###,,###.00"), "917.53");
    EXPECT_EQ(FormatPattern(508.45, "###,,###.00"), "508.45");
    EXPECT_EQ(FormatPattern(275258.21, "####,,##0.00"), "275,258.21");
    // The percent sign in the pattern multiplies by 100: 0.10125 becomes 10.125%.
    EXPECT_EQ(FormatPattern(0.10125, "###.000%"), "10.125%");
    EXPECT_EQ(FileNumberText(-0.25), "-.25");
    EXPECT_EQ(FileNumberText(1234.5), "1234.5");
    EXPECT_EQ(FileNumberText(2.5e15), "2.50000000000000E+15");
    // A number that is not negative gets a blank in the place of the sign.
    EXPECT_EQ(SignPlaceText(4), " 4");
    EXPECT_EQ(FormatShortDate(MakeDate(2027, 1, 5), {ShortDateForm::Order::DayMonthYear, '.', true, true}),
              "05.01.2027");
    EXPECT_EQ(FormatIsoDate(MakeDate(998, 3, 1)), "0998-03-01");
}

TEST_P(CommaLocale, TypedNumbersReadTheirDecimals) {
    EXPECT_EQ(LeadingNumber("150000.50"), 150000.5);
    EXPECT_EQ(LeadingNumber(" -.25 years"), -0.25);
    EXPECT_EQ(LeadingNumber("+7.5"), 7.5);
    // The second point ends the number, so the last ".5" is ignored.
    EXPECT_EQ(LeadingNumber("10.125.5"), 10.125);
    EXPECT_EQ(ParseShortDate("15.01.1998", {ShortDateForm::Order::DayMonthYear, '.', true, true}),
              MakeDate(1998, 1, 15));
    const FieldRule& principal = FieldRuleFor("MortgageCalc", "InPrincipal");
    // Units are ten-thousandths: 150000.50 times 10000 is 1500005000.
    EXPECT_EQ(FieldValue(principal, "$150,000.50", "$"), Currency::FromUnits(1'500'005'000));
}

TEST_P(CommaLocale, FilesAndReportsAreTheBytesOfTheCLocale) {
    // Reading and writing both happen inside the lambda, on a fresh state, so each locale parses
    // the file for itself as well as writing it.
    const auto statement = InBoth([] {
        AppState state;
        EXPECT_TRUE(ReadStatementBytes(state, FileBytes(PURSELANE_TEST_DATA "/networth/example.nwt")));
        return NwtBytes(state);
    });
    EXPECT_EQ(statement.second, statement.first);

    const auto funds = InBoth([] {
        const std::optional<FundFile> file = ReadFundFile(FileBytes(PURSELANE_TEST_DATA "/../../samples/DtaSampl.FND"));
        EXPECT_TRUE(file);
        return file ? WriteFundFile(*file).value_or("<no bytes>") : std::string();
    });
    EXPECT_EQ(funds.second, funds.first);
    // Equal results alone would also come from two failures, since both runs would give the same
    // "<no bytes>" or empty text. Finding a known record name shows that real content was
    // compared.
    EXPECT_NE(funds.first.find("\"All Records\""), std::string::npos);

    const auto report = InBoth([] {
        AppState state;
        state.CurrencySymbol = "kr";
        state.LoanKind = LoanKindCode::Mortgage;
        state.FirstPaymentDate = MakeDate(2027, 1, 15);
        LoadMortgageState(state);
        state.PrintHeaderText = "Elm Street 12";
        const ShortDateForm dateForm;
        const MortgageChoice choice{std::string(MonthlyText), std::string(MonthlyText)};
        const MortgageResult result = CalculateMortgage(state, choice, dateForm);
        const std::string termText = TermFieldText(state.LoanKind, state.InputValues(3));
        return PrintMortgageReport(state, ReportInputOf(result, termText, choice, dateForm)).ToText();
    });
    EXPECT_EQ(report.second, report.first);
    // The two reports are already known to be equal, so finding the payment with its point in one
    // proves it for both.
    EXPECT_NE(report.first.find("kr917.53"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(GermanAndFrench, CommaLocale, ::testing::Values("de_DE.UTF-8", "fr_FR.UTF-8"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // locale's "-" and "." cannot appear. The first two letters give "de"
                             // and "fr"; a locale added later needs a different pair.
                             return std::string(info.param).substr(0, 2);
                         });

} // namespace
} // namespace purselane
