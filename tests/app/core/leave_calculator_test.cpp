/*
 * Runs the load and leave functions of several calculators as pairs on an AppState and compares
 * which tables are allocated after each step. Between the two calls the test dirties the mode, the
 * row count, the graph source and the extra-payment counters, so leaving has to reset them and
 * cannot pass by finding them untouched. Expectations sit in one table of cases, whose window name
 * labels a failure.
 */
#include "app/core/app_state.h"
#include "capital/core/capital_required.h"
#include "compound/core/compound_growth.h"
#include "mortgage/core/mortgage_options.h"
#include "plan401k/core/plan401k.h"
#include "retirement/core/retirement_options.h"
#include "savings/core/savings_plan.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace purselane {
namespace {

// The names of the tables a calculator's load may allocate that are allocated now.
std::set<std::string> Allocated(const AppState& s) {
    // A table without a row here is invisible to both comparisons, so one that a load newly
    // allocates has to be added.
    const std::vector<std::pair<std::string, bool>> tables{
        {"InputValues", s.InputValues.IsAllocated()},     {"WorkTable", s.WorkTable.IsAllocated()},
        {"SummaryTable", s.SummaryTable.IsAllocated()},   {"SummaryNames", s.SummaryNames.IsAllocated()},
        {"ReportPages", s.ReportPages.IsAllocated()},     {"AnnualTable", s.AnnualTable.IsAllocated()},
        {"ExtraPayments", s.ExtraPayments.IsAllocated()},
    };
    std::set<std::string> names;
    for (const auto& [name, allocated] : tables) {
        if (allocated) {
            names.insert(name);
        }
    }
    return names;
}

// "E&xit to Menu" of each calculator: what its load allocated is released (the savings window leaves its
// summary of comparison lines), Mode, RowCount and GraphSource are 0 again, and the mortgage window's own
// counters too.
TEST(LeavingACalculator, GivesBackWhatItsLoadTook) {
    struct Case {
        const char* window;
        // Plain function pointers suffice because nothing is captured; the lambda around
        // LoadRetirementState converts to one.
        void (*load)(AppState&);
        void (*leave)(AppState&);
        std::set<std::string> loaded;
        std::set<std::string> kept;
        // An empty optional means no check, which differs from an expected 0. A value also
        // switches on the checks of the two extra-payment counters.
        std::optional<Integer> currentIndex; // after leaving, where the window resets it
    };
    const std::vector<Case> cases{
        {"MortgageCalc",
         LoadMortgageState,
         LeaveMortgageState,
         {"InputValues", "WorkTable", "SummaryTable", "ReportPages", "AnnualTable", "ExtraPayments"},
         {},
         0},
        {"SavingsCalc",
         LoadSavingsState,
         LeaveSavingsState,
         {"InputValues", "WorkTable", "SummaryTable", "SummaryNames", "ReportPages"},
         {"SummaryTable", "SummaryNames"},
         std::nullopt},
        {"CapitalReqdCalc", LoadCapitalState, LeaveCapitalState, {"InputValues", "WorkTable"}, {}, std::nullopt},
        {"FindCompoundCalc",
         LoadCompoundState,
         LeaveCompoundState,
         {"InputValues", "WorkTable", "SummaryTable", "SummaryNames", "ReportPages"},
         {},
         std::nullopt},
        {"RetireCalc",
         [](AppState& s) { LoadRetirementState(s); },
         LeaveRetirementState,
         {"InputValues", "WorkTable", "ReportPages"},
         {},
         std::nullopt},
        {"Plan401KCalc",
         LoadPlan401kState,
         LeavePlan401kState,
         {"InputValues", "WorkTable", "ReportPages"},
         {},
         std::nullopt},
    };
    for (const Case& c : cases) {
        // A fresh state for each case keeps the tables that the savings window leaves behind out
        // of the next case's set.
        AppState s;
        s.LoanKind = LoanKindCode::Mortgage;
        c.load(s);
        // Comparing whole sets catches an unexpected table as well as a missing one.
        EXPECT_EQ(Allocated(s), c.loaded) << c.window;
        // As a calculation and the graph window leave them.
        s.Mode = MortgageDisplay::All;
        // The numbers are arbitrary; they only have to differ from the 0 expected after leaving.
        s.RowCount = 25;
        s.GraphSource = GraphSourceCode::Mortgage;
        s.ExtraPaymentCount = 3;
        s.ExtraAppliedCount = 2;
        c.leave(s);
        EXPECT_EQ(Allocated(s), c.kept) << c.window;
        EXPECT_EQ(s.Mode, NeutralMode) << c.window;
        EXPECT_EQ(s.RowCount, 0) << c.window;
        EXPECT_EQ(s.GraphSource, GraphSourceCode::None) << c.window;
        if (c.currentIndex) {
            EXPECT_EQ(s.CurrentIndex, *c.currentIndex) << c.window;
            EXPECT_EQ(s.ExtraPaymentCount, 0) << c.window;
            EXPECT_EQ(s.ExtraAppliedCount, 0) << c.window;
        }
    }
}

} // namespace
} // namespace purselane
