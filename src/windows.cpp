/*
 * Ties each window name to a function that builds the window, then records the scenario name and
 * place of six calculators. What the host receives is a factory rather than a window, and the
 * factory gets its AppContext and parent only when it is called. The scenario registrations take
 * no host, so they stand apart from the one passed in. The graphs, net worth and fund windows
 * register no scenario here.
 */
#include "windows.h"

#include "app/core/window_names.h"
#include "app/ui/calculator_page.h"
#include "app/ui/menu_main.h"
#include "capital/core/capital_scenario.h"
#include "capital/ui/capital_reqd_calc.h"
#include "compound/core/compound_scenario.h"
#include "compound/ui/find_compound_calc.h"
#include "funds/ui/fund_curr_value.h"
#include "funds/ui/fund_menu.h"
#include "funds/ui/fund_record_entry.h"
#include "funds/ui/fund_table.h"
#include "graph/ui/graphs_all.h"
#include "mortgage/core/mortgage_scenario.h"
#include "mortgage/ui/mortgage_calc.h"
#include "networth/ui/net_worth_calc.h"
#include "plan401k/core/plan401k_scenario.h"
#include "plan401k/ui/plan401k_calc.h"
#include "retirement/core/retirement_scenario.h"
#include "retirement/ui/retire_calc.h"
#include "savings/core/savings_scenario.h"
#include "savings/ui/savings_calc.h"

namespace purselane {

namespace {

// A window created afresh by each show after an unload.
template <class W> void Add(WindowHost& host, const char* name) {
    // The lambda captures nothing, because W is fixed by the template argument, so each
    // instantiation gives the host its own factory. W must derive from Page and have a constructor
    // taking the context and the parent, or the return does not compile.
    host.Register(QString::fromLatin1(name),
                  [](AppContext& context, QWidget* parent) -> Page* { return new W(context, parent); });
}

} // namespace

void RegisterWindows(WindowHost& host) {
    // The type and the name on each line are paired by hand: the compiler accepts any page class
    // with any name, so a mismatch would show only when the window is opened.
    Add<MenuMain>(host, WindowName::MenuMain);
    Add<MortgageCalc>(host, WindowName::MortgageCalc);
    Add<SavingsCalc>(host, WindowName::SavingsCalc);
    Add<GraphsAll>(host, WindowName::GraphsAll);
    Add<Plan401KCalc>(host, WindowName::Plan401KCalc);
    Add<RetireCalc>(host, WindowName::RetireCalc);
    Add<NetWorthCalc>(host, WindowName::NetWorthCalc);
    Add<CapitalReqdCalc>(host, WindowName::CapitalReqdCalc);
    Add<FindCompoundCalc>(host, WindowName::FindCompoundCalc);
    Add<FundCurrValue>(host, WindowName::FundCurrValue);
    Add<FundTable>(host, WindowName::FundTable);
    Add<FundMenu>(host, WindowName::FundMenu);
    Add<FundRecordEntry>(host, WindowName::FundRecordEntry);
    // The calculators' scenarios, each checked by its core before its window opens it.
    RegisterScenarioCalculator(MortgageScenarioName, MortgageScenarioPlace);
    RegisterScenarioCalculator(SavingsScenarioName, SavingsScenarioPlace);
    RegisterScenarioCalculator(CapitalScenarioName, CapitalScenarioPlace);
    RegisterScenarioCalculator(CompoundScenarioName, CompoundScenarioPlace);
    RegisterScenarioCalculator(RetirementScenarioName, RetirementScenarioPlace);
    RegisterScenarioCalculator(Plan401kScenarioName, Plan401kScenarioPlace);
}

} // namespace purselane
