/*
 * Ties each window name to a function that builds the matching page, so the host can create pages
 * without knowing their classes. RegisterWindows builds no page itself; it only hands the
 * functions over, and a page comes into being when the host calls one.
 */
#include "windows.h"

#include "app/core/window_names.h"
#include "app/ui/menu_main.h"
#include "capital/ui/capital_reqd_calc.h"
#include "compound/ui/find_compound_calc.h"
#include "funds/ui/fund_curr_value.h"
#include "funds/ui/fund_table.h"
#include "funds/ui/fund_menu.h"
#include "funds/ui/fund_record_entry.h"
#include "graph/ui/graphs_all.h"
#include "mortgage/ui/mortgage_calc.h"
#include "plan401k/ui/plan401k_calc.h"
#include "savings/ui/savings_calc.h"
#include "retirement/ui/retire_calc.h"
#include "networth/ui/net_worth_calc.h"

namespace purselane {

namespace {

// A window created afresh by each show after an unload.
template <class W> void Add(WindowHost& host, const char* name) {
    // The lambda captures nothing, since W is fixed at compile time. W must derive from Page and
    // take a context and a parent, or its line in RegisterWindows does not compile.
    host.Register(QString::fromLatin1(name),
                  [](AppContext& context, QWidget* parent) -> Page* { return new W(context, parent); });
}

} // namespace

// A new main window needs its header above and one line here. YearSaveCalc does not fit this form:
// its constructor also wants the field that it writes to.
void RegisterWindows(WindowHost& host) {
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
}

} // namespace purselane
