#pragma once

class QFocusEvent;
class QKeyEvent;

namespace purselane {

// The questions every input control of the program asks of its key and focus events.

// Return or the keypad's Enter.
bool IsEnter(const QKeyEvent* event);
// A key that types or deletes a character (Backspace, Delete) or pastes, as opposed to one that moves the
// cursor or leaves the control: the first such key replaces a value shown in its display form.
bool IsTypingKey(const QKeyEvent* event);
// Whether losing the focus means leaving the control: a switch to another program or a popup (the
// context menu, a list's drop-down) keeps the user in it.
bool IsLeavingFocus(const QFocusEvent* event);

} // namespace purselane
