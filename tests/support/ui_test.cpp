#include "support/ui_test.h"

#include "support/press.h"
#include "windows.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QObject>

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

namespace {

// Counts the events the application delivers to any of its objects, to tell a pass of the event loop that
// found nothing to do.
class EventCounter : public QObject {
public:
    EventCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~EventCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int delivered = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* /*event*/) override {
        ++delivered;
        return false;
    }
};

} // namespace

void UiTest::Settle() {
    // An event handled may post others (a deferred delete, a queued call, a repaint): pass after pass until one
    // delivers nothing, as the QTRY waits retry until their condition holds.
    const QDeadlineTimer deadline(5000);
    EventCounter counter;
    do {
        counter.delivered = 0;
        LetEventsRun();
    } while (counter.delivered > 0 && !deadline.hasExpired());
    EXPECT_EQ(counter.delivered, 0) << "The event queue never came to rest";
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
