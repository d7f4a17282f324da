#pragma once

#include <QAbstractButton>
#include <QWidget>

namespace purselane::testing {

// Lets queued events run: deferred deletes (an unloaded page), focus changes, posted updates.
void LetEventsRun();

// Clicks a button as the user does and lets what the click started run. The button may be gone afterwards:
// its click may have unloaded the page it was on.
void Press(QAbstractButton* button);

// Alt + an access key (a letter or digit) on a widget of the active window, as the user types it. The button
// acts at once, while the key is handled: no button of the window may still be down when the key has been
// sent, before any event of the loop (a timer) runs. Then lets what the click started run. The window may be
// gone afterwards.
void PressAccessKey(QWidget* widget, char key);

} // namespace purselane::testing
