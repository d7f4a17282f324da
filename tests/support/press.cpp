#include "support/press.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QTest>

#include <algorithm>

namespace purselane::testing {

void LetEventsRun() {
    // processEvents does not handle deferred deletes, so they are sent explicitly first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void Press(QAbstractButton* button) {
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    LetEventsRun();
}

void PressAccessKey(QWidget* widget, char key) {
    ASSERT_NE(widget, nullptr);
    // Guarded: the click may unload the window, and the wait lets its deferred delete run.
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* button : widget->window()->findChildren<QAbstractButton*>()) {
        buttons.append(button);
    }
    const auto qtKey = static_cast<Qt::Key>(QChar::fromLatin1(key).toUpper().unicode());
    QTest::keyClick(widget, qtKey, Qt::AltModifier);
    // Nothing has run from the event loop yet: a button still down would be waiting for a timer to act.
    const bool noneDown = std::none_of(buttons.begin(), buttons.end(),
                                       [](const QPointer<QAbstractButton>& b) { return !b.isNull() && b->isDown(); });
    EXPECT_TRUE(noneDown) << "A button was still down after Alt+" << key;
    LetEventsRun();
}

} // namespace purselane::testing
