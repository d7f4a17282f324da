#pragma once

#include "app/core/app_state.h"
#include "app/ui/app_context.h"
#include "app/ui/bakgnd.h"
#include "support/fake_seams.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QString>

#include <memory>

namespace purselane::testing {

// A fresh program for each window test: the application state, the test seams and the real frame with
// every window registered. At the end it checks that every expected answer was used, no unexpected
// message or dialog came up and no other top-level window was left open.
class UiTest : public ::testing::Test {
protected:
    UiTest();
    ~UiTest() override;
    void TearDown() override;

    // Shows a registered window and returns it as its class, guarded: the frame deletes a page it unloads, and
    // the guard then reads null instead of freed memory.
    template <class W> QPointer<W> ShowWindow(const QString& name) { return qobject_cast<W*>(frame->Show(name)); }
    // Lets queued events (deleteLater, focus changes, repaints) run until the event queue is idle.
    static void Settle();

    AppState state;
    FakeSeams seams;
    std::unique_ptr<Bakgnd> frame;
    std::unique_ptr<AppContext> context;
};

} // namespace purselane::testing
