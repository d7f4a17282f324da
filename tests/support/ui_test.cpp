/*
 * Sets up state, seams and frame before a window test and checks for leftovers after it.
 */
#include "support/ui_test.h"

#include "windows.h"
#include "support/press.h"

#include <QApplication>

namespace purselane::testing {

UiTest::UiTest() : frame(std::make_unique<Bakgnd>()) {
    context = std::make_unique<AppContext>(AppContext{state, seams, *frame});
    frame->SetContext(*context);
    state.CurrencySymbol = "$";
    state.LinesPerPage = 53;
    // The seams' fixed day, not the real date, so results are the same on every run.
    state.FirstPaymentDate = seams.today;
    RegisterWindows(*frame);
}

UiTest::~UiTest() = default;

void UiTest::Settle() {
    LetEventsRun();
}

void UiTest::TearDown() {
    Settle();
    seams.CheckAllAnswered();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget != frame.get()) {
            ADD_FAILURE() << "A window was left open: " << widget->objectName().toStdString() << " ("
                          << widget->metaObject()->className() << ")";
            widget->close();
        }
    }
    // Deleted here, while the context, state and seams it works with still exist; Settle then runs
    // what that queued.
    frame.reset();
    Settle();
}

} // namespace purselane::testing
