/*
 * Ties each file ending the program opens to the code that opens it: the kinds bound to one window
 * go through a cast to its class, scenarios through the calculator pages' own function.
 */
#include "documents.h"

#include "app/core/window_names.h"
#include "app/ui/calculator_page.h"
#include "funds/ui/fund_menu.h"
#include "networth/ui/net_worth_calc.h"

namespace purselane {

namespace {

// The window's own open of a path, for a window of class W.
template <class W> bool OpenIn(Page& window, const QString& path) {
    // The cast gives null for a window of another class, which counts as not opened.
    auto* opener = qobject_cast<W*>(&window);
    return opener != nullptr && opener->OpenPath(path);
}

} // namespace

DocumentKinds ProgramDocuments() {
    return {
        {QStringLiteral("nwt"), QStringLiteral("net worth statements (.nwt)"), WindowName::NetWorthCalc,
         OpenIn<NetWorthCalc>, {}},
        {QStringLiteral("fnd"), QStringLiteral("investment manager files (.fnd)"), WindowName::FundMenu,
         OpenIn<FundMenu>, {}},
        {QStringLiteral("purselane"),
         QStringLiteral("calculator scenarios (.purselane)"),
         nullptr,
         {},
         CalculatorPage::OpenScenarioFrom},
    };
}

} // namespace purselane
