#include "support/ui_test.h"

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace purselane::testing {
namespace {

using SettleTest = UiTest;

// What the events Settle runs post is run too: a queued call that queues another, which deletes a widget late
// (as a window unloading itself on a click does).
TEST_F(SettleTest, RunsWhatTheEventsItRunsPostUntilNothingIsLeft) {
    QPointer<QWidget> unloaded = new QWidget;
    int calls = 0;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            ++calls;
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    ++calls;
                    unloaded->deleteLater();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    Settle();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(unloaded.isNull());
}

} // namespace
} // namespace purselane::testing
