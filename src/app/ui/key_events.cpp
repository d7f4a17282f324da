/*
 * Tells typing keys and real focus changes apart, steers Tab within option groups, and filters the
 * text that changes bring into line edits. KeepTypedCharacters and ReplaceWithTyped share one
 * path: UnchangedEnds finds the part that is new, keep filters that part alone, and text and
 * cursor are rebuilt from the result. TypedTextValidator feeds this path with before_, its record
 * of the edit's last text. CharacterRuleValidator needs no earlier text, because it runs its rule
 * over the whole input.
 */
#include "app/ui/key_events.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>

namespace purselane {

bool IsEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool IsTypingKey(const QKeyEvent* event) {
    // Delete types no text on every platform (character 127 on some): it is matched by its key.
    if (event->matches(QKeySequence::Paste) || event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        return true;
    }
    // Cursor keys carry no text and Ctrl+A gives character 1, below the blank, so neither counts
    // as typing; nor do Tab (9) and Enter (13).
    const QString text = event->text();
    // Every printable character, Backspace (8) and Delete (127) change the text.
    return !text.isEmpty() && (text.at(0) >= QLatin1Char(' ') || text.at(0) == QLatin1Char('\b'));
}

bool IsLeavingFocus(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

namespace {

// One filter serves the whole group: when Tab lands on an unchecked option, it passes the focus on
// to the checked one.
class CheckedOptionFocus : public QObject {
public:
    CheckedOptionFocus(const std::vector<QAbstractButton*>& options, QObject* parent)
        : QObject(parent), options_(options.begin(), options.end()) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) {
            return false;
        }
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        auto* option = qobject_cast<QAbstractButton*>(watched);
        // A mouse click must leave the focus where it went, so only the two Tab reasons are
        // redirected. The isChecked test also ends the recursion: setFocus below sends a FocusIn
        // to the checked option, which comes through this same filter.
        if ((reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) || option == nullptr ||
            option->isChecked()) {
            return false;
        }
        for (const QPointer<QAbstractButton>& checked : options_) {
            // A QPointer turns null when its button is destroyed. A hidden or disabled option
            // could not take the focus, so then it stays where Tab put it.
            if (checked != nullptr && checked->isChecked() && checked->isVisible() && checked->isEnabled()) {
                checked->setFocus(reason);
                break;
            }
        }
        return false;
    }

private:
    std::vector<QPointer<QAbstractButton>> options_;
};

// The lengths of the unchanged head and tail of a change. The text after the cursor is the unchanged tail
// (a paste or a typed key leaves the cursor after what came in); the head is what both texts begin with.
std::pair<qsizetype, qsizetype> UnchangedEnds(const QString& before, const QString& after, int pos) {
    // Typing X into "abcd" after b gives "abXcd" with pos 3: tail is 5 - 3 = 2 ("cd"), head is 2
    // ("ab"), and the new part is "X".
    qsizetype tail = after.size() - pos;
    // When the text after the cursor is not how the old text ended, the cursor is no guide, and
    // the tail is counted by comparing both texts from the end.
    if (tail < 0 || tail > before.size() || !QStringView(before).endsWith(QStringView(after).right(tail))) {
        tail = 0;
        while (tail < before.size() && tail < after.size() &&
               before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail)) {
            ++tail;
        }
    }
    // Keeps head and tail from overlapping in repeated characters. For "aa" becoming "aaa" with
    // pos 2, tail is 1 and maxHead 1, so one "a" counts as new; without the limit head would be 2
    // and nothing would.
    const qsizetype maxHead = std::min(before.size(), after.size()) - tail;
    qsizetype head = 0;
    while (head < maxHead && before.at(head) == after.at(head)) {
        ++head;
    }
    return {head, tail};
}

} // namespace

void TabEntersAtChecked(const std::vector<QAbstractButton*>& options) {
    if (options.empty()) {
        return;
    }
    // The first option owns the filter, which therefore lives as long as that button does.
    auto* filter = new CheckedOptionFocus(options, options.front());
    for (QAbstractButton* option : options) {
        option->installEventFilter(filter);
    }
}

QValidator::State KeepTypedCharacters(const QString& before, QString& input, int& pos, const KeepTyped& keep,
                                      int maxLength, bool* cut) {
    const auto [head, tail] = UnchangedEnds(before, input, pos);
    const QString inserted = input.mid(head, input.size() - head - tail);
    QString kept = keep(inserted);
    bool wasCut = false;
    if (maxLength > 0 && head + kept.size() + tail > maxLength) {
        // Only the new part gives way. With maxLength 5, "XYZ" put into the middle of "abcd" is
        // cut to 5 - 2 - 2 = 1 character, giving "abXcd". The floor of zero covers unchanged text
        // that already exceeds the limit.
        kept.truncate(std::max<qsizetype>(0, maxLength - head - tail));
        wasCut = true;
    }
    // Reported ahead of the refusal below, so the caller learns of a cut even when the result is
    // Invalid.
    if (cut != nullptr) {
        *cut = wasCut;
    }
    // Nothing that came in could stay: the change is refused whole, as the refused key would be.
    if (!inserted.isEmpty() && kept.isEmpty()) {
        return QValidator::Invalid;
    }
    input = input.left(head) + kept + input.right(tail);
    pos = static_cast<int>(head + kept.size());
    return QValidator::Acceptable;
}

QValidator::State ReplaceWithTyped(const QString& before, QString& input, int& pos, const KeepTyped& keep) {
    const auto [head, tail] = UnchangedEnds(before, input, pos);
    const QString inserted = input.mid(head, input.size() - head - tail);
    if (inserted.isEmpty()) {
        return QValidator::Acceptable;
    }
    const QString kept = keep(inserted);
    if (kept.isEmpty()) {
        return QValidator::Invalid;
    }
    // Head and tail are dropped here: "7" pasted at the end of "12.50" leaves "7" with the cursor
    // at 1.
    input = kept;
    pos = static_cast<int>(kept.size());
    return QValidator::Acceptable;
}

CharacterRuleValidator::CharacterRuleValidator(QObject* parent, Accepts accepts, LineBreaks lineBreaks)
    : QValidator(parent), accepts_(std::move(accepts)), lineBreaks_(lineBreaks) {}

// Drops characters but refuses no change. With OneBlank, "a", CR, LF, "b" and the cursor at 4
// become "a b" and 3.
QValidator::State CharacterRuleValidator::validate(QString& input, int& pos) const {
    const auto isLineBreak = [](QChar ch) { return ch == QLatin1Char('\r') || ch == QLatin1Char('\n'); };
    QString kept;
    kept.reserve(input.size());
    int keptPos = pos;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar ch = input.at(i);
        const bool lineBreak = lineBreaks_ == LineBreaks::OneBlank && isLineBreak(ch);
        // Of a run of line breaks (CR LF) only the first gives its blank.
        const bool dropped = lineBreak ? i > 0 && isLineBreak(input.at(i - 1)) : !accepts_(ch);
        if (dropped) {
            if (i < pos) {
                --keptPos;
            }
            continue;
        }
        kept += lineBreak ? QChar(QLatin1Char(' ')) : ch;
    }
    input = kept;
    pos = keptPos;
    return Acceptable;
}

TypedTextValidator::TypedTextValidator(QLineEdit* edit, KeepTyped keep, int maxLength)
    : QValidator(edit), keep_(std::move(keep)), maxLength_(maxLength), before_(edit->text()) {
    // validate leaves before_ alone, so it moves on only once the edit has taken a text. The
    // signal also comes for setText, which keeps before_ right after changes made by the program.
    QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
}

QValidator::State TypedTextValidator::validate(QString& input, int& pos) const {
    bool cut = false;
    const State state = KeepTypedCharacters(before_, input, pos, keep_, maxLength_, &cut);
    if (cut && onCut_) {
        onCut_();
    }
    return state;
}

} // namespace purselane
