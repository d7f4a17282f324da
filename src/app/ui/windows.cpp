#include "app/ui/windows.h"

#include "app/ui/menu_main.h"
#include "graph/ui/graphs_all.h"
#include "mortgage/ui/mortgage_calc.h"

namespace purselane {

namespace {

// A window created afresh by each show after an unload.
template <class W> void Add(WindowHost& host, const char* name) {
    host.Register(QString::fromLatin1(name),
                  [](AppContext& context, QWidget* parent) -> Page* { return new W(context, parent); });
}

} // namespace

void RegisterWindows(WindowHost& host) {
    Add<MenuMain>(host, "MenuMain");
    Add<MortgageCalc>(host, "MortgageCalc");
    Add<GraphsAll>(host, "GraphsAll");
}

} // namespace purselane
