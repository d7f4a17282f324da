// Every calculator's printout says which rule made it: under the cent rule one line under the totals reads
// "Amounts rounded to the cent each period."; without it the report has no such line.

#include "app/core/printed_lines.h"
#include "capital/core/capital_report.h"
#include "capital/core/capital_required.h"
#include "mortgage/core/amortization.h"
#include "mortgage/core/mortgage_options.h"
#include "mortgage/core/mortgage_report.h"
#include "plan401k/core/plan401k.h"
#include "plan401k/core/plan401k_report.h"
#include "retirement/core/retirement_engine.h"
#include "retirement/core/retirement_options.h"
#include "retirement/core/retirement_report.h"
#include "savings/core/savings_plan.h"
#include "savings/core/savings_report.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace purselane {
namespace {

using testing::Page;
using testing::PagesOf;

const std::string Note = " Amounts rounded to the cent each period.";

PrintJob Mortgage(AppState& state, Integer display) {
    LoadMortgageState(state);
    state.Mode = display;
    const MortgageChoice choice;
    const ShortDateForm dateForm;
    const MortgageResult result = CalculateMortgage(state, choice, dateForm);
    EXPECT_TRUE(result.completed);
    const std::string termText = TermFieldText(state.LoanKind, state.InputValues(3));
    return PrintMortgageReport(state, ReportInputOf(result, termText, choice, dateForm));
}

PrintJob Savings(AppState& state, Integer mode) {
    state.Mode = mode;
    LoadSavingsState(state);
    SavingsLines lines;
    EXPECT_TRUE(CalculateSavings(state, lines).completed);
    EXPECT_TRUE(CalculateSavings(state, lines).completed);
    return PrintSavingsReport(state);
}

PrintJob Retirement(AppState& state, WithdrawalChoice choice) {
    LoadRetirementState(state);
    SetUpWithdrawalChoice(state, choice);
    EXPECT_TRUE(CalculateRetirement(state).completed);
    return PrintRetirementReport(state);
}

struct Report {
    const char* name;
    std::function<PrintJob(AppState&)> print;
    const char* lineAbove; // how the line the note goes under begins
};

const std::vector<Report> Reports = {
    {"mortgage, yearly rows", [](AppState& s) { return Mortgage(s, MortgageDisplay::Annual); }, " Total:"},
    {"mortgage, every payment", [](AppState& s) { return Mortgage(s, MortgageDisplay::All); }, " Total:"},
    {"savings plan", [](AppState& s) { return Savings(s, SavingsMode::Single); }, " Total:"},
    // A comparison has no totals line: the note follows the lines compared, after their empty line.
    {"savings comparison", [](AppState& s) { return Savings(s, SavingsMode::Comparison); }, ""},
    {"retirement, percentage", [](AppState& s) { return Retirement(s, WithdrawalChoice::Percentage); }, " Total:"},
    {"retirement, fixed amount", [](AppState& s) { return Retirement(s, WithdrawalChoice::FixedAmount); }, " Total:"},
    {"401(k)",
     [](AppState& s) {
         LoadPlan401kState(s);
         EXPECT_TRUE(CalculatePlan401k(s).completed);
         return Print401kReport(s);
     },
     " Total:"},
    {"capital required",
     [](AppState& s) {
         LoadCapitalState(s);
         EXPECT_TRUE(CalculateCapital(s).completed);
         return PrintCapitalReport(s);
     },
     " Total:"},
};

TEST(CentRuleNote, UnderTheTotalsOfEveryCalculatorsPrintout) {
    for (const Report& report : Reports) {
        SCOPED_TRACE(report.name);
        for (const Integer rule : {Flag::Off, Flag::On}) {
            AppState state;
            state.CurrencySymbol = "$";
            state.LoanKind = LoanKindCode::Mortgage;
            state.PrintHeaderText = "Elm Street 12";
            state.CentRounding = rule;
            const std::string text = report.print(state).ToText();
            if (rule == Flag::Off) {
                EXPECT_EQ(text.find("Amounts rounded"), std::string::npos);
                continue;
            }
            const Page last = PagesOf(report.print(state)).back();
            std::size_t at = 0;
            while (at < last.size() && last[at] != Note) {
                ++at;
            }
            ASSERT_LT(at, last.size()) << text;
            ASSERT_GE(at, 1U);
            const std::string above(report.lineAbove);
            if (above.empty()) {
                EXPECT_EQ(last[at - 1], "");
            } else {
                EXPECT_EQ(last[at - 1].substr(0, above.size()), above);
            }
            // Once, and the report goes on as before: nothing but empty lines or the mortgage's list after it.
            EXPECT_EQ(text.find("Amounts rounded"), text.rfind("Amounts rounded"));
        }
    }
}

// The mortgage's list of additional payments follows the note; when the note leaves too few lines before line
// 53 for the list, the list goes on a new page and the note stays under the totals.
TEST(CentRuleNote, TakesALineOfTheMortgagePage) {
    for (const Integer rule : {Flag::Off, Flag::On}) {
        AppState state;
        state.CurrencySymbol = "$";
        state.LoanKind = LoanKindCode::Mortgage;
        state.CentRounding = rule;
        LoadMortgageState(state);
        state.Mode = MortgageDisplay::Annual;
        // 24 lines above the 25 yearly rows: c is 49, and the four applied payments reach line 53 exactly.
        state.ExtraPaymentYears = static_cast<Integer>(ExtraPaymentYearsOf(state));
        for (int year = 2; year <= 5; ++year) {
            ASSERT_TRUE(SetExtraPayment(state, year, Currency::FromWhole(10)));
        }
        CountExtraPayments(state);
        const MortgageChoice choice;
        const ShortDateForm dateForm;
        const MortgageResult result = CalculateMortgage(state, choice, dateForm);
        ASSERT_TRUE(result.completed);
        ASSERT_EQ(result.dataRows, 25);
        const std::vector<Page> pages =
            PagesOf(PrintMortgageReport(state, ReportInputOf(result, "25", choice, dateForm)));
        SCOPED_TRACE(rule == Flag::On ? "cent rule" : "as computed");
        const Page& first = pages.front();
        if (rule == Flag::Off) {
            ASSERT_EQ(pages.size(), 1U);
            continue;
        }
        ASSERT_EQ(pages.size(), 2U);
        ASSERT_GE(first.size(), 5U);
        EXPECT_EQ(first[first.size() - 5].substr(0, 7), " Total:");
        EXPECT_EQ(first[first.size() - 4], Note);
        EXPECT_EQ(pages[1][2], " Additional  Payments     Applied");
    }
}

} // namespace
} // namespace purselane
