#include "windows.h"

#include "app/core/window_names.h"
#include "app/ui/menu_main.h"
#include "funds/ui/fund_menu.h"
#include "funds/ui/fund_record_entry.h"
#include "graph/ui/graphs_all.h"
#include "mortgage/ui/mortgage_calc.h"
#include "plan401k/ui/plan401k_calc.h"
#include "savings/ui/savings_calc.h"

namespace purselane {

namespace {

// A window created afresh by each show after an unload.
template <class W> void Add(WindowHost& host, const char* name) {
    host.Register(QString::fromLatin1(name),
                  [](AppContext& context, QWidget* parent) -> Page* { return new W(context, parent); });
}

} // namespace

void RegisterWindows(WindowHost& host) {
    Add<MenuMain>(host, WindowName::MenuMain);
    Add<MortgageCalc>(host, WindowName::MortgageCalc);
    Add<SavingsCalc>(host, WindowName::SavingsCalc);
    Add<GraphsAll>(host, WindowName::GraphsAll);
    Add<Plan401KCalc>(host, WindowName::Plan401KCalc);
    Add<FundMenu>(host, WindowName::FundMenu);
    Add<FundRecordEntry>(host, WindowName::FundRecordEntry);
}

} // namespace purselane
