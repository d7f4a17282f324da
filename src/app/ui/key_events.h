#pragma once

#include <QString>
#include <QValidator>

#include <functional>
#include <vector>

class QAbstractButton;
class QFocusEvent;
class QKeyEvent;
class QLineEdit;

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

// Makes option buttons one stop of the Tab order, entered at the option that is chosen, as a radio group is
// on the desktop: Tab and Shift+Tab land on the checked option (the first when none is), the arrow keys choose.
void TabEntersAtChecked(const std::vector<QAbstractButton*>& options);

// What a text control keeps of the text a change brought in (a paste, a drop, an input method): the
// characters it refuses by key dropped (or turned into others), the rest kept.
using KeepTyped = std::function<QString(const QString& inserted)>;

// Judges a change of a line edit on the text it would hold: before is the text ahead of the change, input and
// pos the text and cursor after it (both rewritten). Only what the change brought in is filtered by keep; the
// text is then held to maxLength characters (0: no limit) by cutting what came in. Invalid when the change
// brought in characters and none of them could stay; *cut (when given) tells whether maxLength cut any.
QValidator::State KeepTypedCharacters(const QString& before, QString& input, int& pos, const KeepTyped& keep,
                                      int maxLength = 0, bool* cut = nullptr);

// The same for a change that replaces the whole text (a paste into a field that shows a value in its display
// form): the text becomes what the change brought in as keep leaves it, or the change is refused when keep
// leaves nothing of it. A change that brought nothing in (a cut) stands as it is.
QValidator::State ReplaceWithTyped(const QString& before, QString& input, int& pos, const KeepTyped& keep);

// Keeps of every text a control is given, however it comes in (typed, pasted, dropped, composed), only the
// characters its rule accepts; the cursor stays after the same characters. With LineBreaks::OneBlank a line
// break (a run of CR and LF) becomes one blank instead of going to the rule. The names of the compound window
// and of the record keepers' funds keep to their key rules this way.
class CharacterRuleValidator : public QValidator {
public:
    using Accepts = std::function<bool(QChar)>;
    enum class LineBreaks { ToTheRule, OneBlank };
    CharacterRuleValidator(QObject* parent, Accepts accepts, LineBreaks lineBreaks = LineBreaks::ToTheRule);
    State validate(QString& input, int& pos) const override;

private:
    Accepts accepts_;
    LineBreaks lineBreaks_;
};

// A validator for a line edit that applies KeepTypedCharacters to every change, against the text the edit
// showed before it. onCut runs when maxLength refused characters (for the beep).
class TypedTextValidator : public QValidator {
public:
    TypedTextValidator(QLineEdit* edit, KeepTyped keep, int maxLength = 0);
    void SetMaxLength(int maxLength) { maxLength_ = maxLength; }
    int MaxLength() const { return maxLength_; }
    void SetOnCut(std::function<void()> onCut) { onCut_ = std::move(onCut); }
    State validate(QString& input, int& pos) const override;

private:
    KeepTyped keep_;
    int maxLength_;
    std::function<void()> onCut_;
    QString before_;
};

} // namespace purselane
