#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;
class QLineEdit;

namespace purselane {

class Currency;
struct AppContext;
struct FieldRule;
class FieldValidator;

// Gives the focus to the control of that object name in from's window (the page or dialog it lies in);
// false when there is none. Enter in an input control moves on this way.
bool FocusByName(QWidget* from, const QString& name);

// The numeric entry field of the calculators: a yellow text box or editable drop-down list, built from its
// core FieldRule, that runs the whole edit cycle.
//
// - Enter is swallowed and moves the focus to the successor, the control of that object name in the same
//   window (SetSuccessor changes it, for a window whose focus order depends on a choice).
// - A typed key passes the rule's filter; a refused one is swallowed with a beep. The first key after the
//   field last showed its display form (or any key while FieldDirty is 0), accepted or not, empties the field
//   and runs the window's reset, which sets FieldDirty to 1. In a DecimalMinus field "-" always empties the
//   field and runs the reset before it is typed. Paste, drop and input methods are held to the same filter:
//   of what they bring in the refused characters are dropped and the rest kept (nothing at all changes when
//   none is left); a change runs the reset while FieldDirty is 0. While the field shows its display form a
//   paste replaces the whole text, as the first typed key does. Where the user's decimal separator is a comma
//   (Seams::DecimalSeparator), the comma key and a comma typed or pasted as a decimal point are the point.
// - The Delete key runs the reset (SetEmptyOnDelete empties the field first), then deletes as usual.
// - Picking an item from the list runs the SetBeforePick hook, then the reset.
// - Leaving the field (the focus moving anywhere, a button being clicked included; or Commit): above the
//   rule's limit the limit message (title "Help", OK) is shown and the text becomes the limit, dirty or not;
//   then while FieldDirty is 1 the number is stored in InputValues(slot) as currency and shown in its
//   display form (or the SetStoreHook hook does both), and FieldDirty becomes 0. When a mouse press on a
//   button moved the focus and a message was shown, the button acts once the message is answered.
//
// (The core headers are not included here: moc cannot read <compare>, which they bring in.)
//
// The object name is the field's name ("InPrincipal"); place the field with PlaceTwips. Windows set its text
// through SetText or ShowValue, which count as a display form, not as typing.
class EntryField : public QWidget {
    Q_OBJECT
public:
    using Reset = std::function<void()>;
    // Replaces the store and show step: given the number the text spells, stores it and returns the text to
    // show. It may throw RuntimeFailure for a number the slot cannot hold.
    using StoreHook = std::function<QString(double number)>;

    EntryField(const FieldRule& rule, AppContext& context, Reset reset, QWidget* parent = nullptr);
    ~EntryField() override;

    const FieldRule& Rule() const { return *rule_; }
    // Another form of the same field (a variant of its rule); the successor becomes the rule's.
    void SetRule(const FieldRule& rule);
    QString Successor() const { return successor_; }
    void SetSuccessor(const QString& name) { successor_ = name; }

    QString Text() const;
    void SetText(const QString& text);
    // Shows a value in the field's display form (without storing it).
    void ShowValue(Currency value);

    // The items of the drop-down list; nothing for a text box.
    void SetItems(const QStringList& items);

    void SetBeforePick(std::function<void()> hook) { beforePick_ = std::move(hook); }
    void SetStoreHook(StoreHook hook) { storeHook_ = std::move(hook); }
    void SetEmptyOnDelete(bool empty) { emptyOnDelete_ = empty; }

    // The leave handling, for a caller that acts on the field's value while the field keeps the focus.
    void Commit();

    // The line edit that holds the text (inside the list for a drop-down list), and the list or nullptr.
    QLineEdit* Editor() const { return edit_; }
    QComboBox* List() const { return list_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandleKey(class QKeyEvent* event);
    // Whether the next key or paste replaces the whole text: the field shows a display form, or FieldDirty is 0.
    bool ShowsDisplayForm() const;
    void EmptyAndReset();
    void Picked();
    void UserEdited();
    void Leave(Qt::FocusReason reason = Qt::OtherFocusReason);
    bool Store();
    void SetEditorText(const QString& text);

    const FieldRule* rule_;
    AppContext& context_;
    Reset reset_;
    QString successor_;
    QLineEdit* edit_ = nullptr;
    QComboBox* list_ = nullptr;
    QWidget* focusTarget_ = nullptr; // the widget that holds the focus and gets the keys
    FieldValidator* validator_ = nullptr;
    std::function<void()> beforePick_;
    StoreHook storeHook_;
    bool emptyOnDelete_ = false;
    // True once the user changed the text since it last showed a display form: until then the first key
    // empties the field even when FieldDirty was left at 1 by another control, so a key is never appended
    // to a formatted text.
    bool edited_ = false;
    bool leaving_ = false;
};

} // namespace purselane
