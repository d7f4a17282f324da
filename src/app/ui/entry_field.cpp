#include "app/ui/entry_field.h"

#include "app/core/field_rules.h"
#include "app/core/runtime_failure.h"
#include "app/ui/app_context.h"
#include "app/ui/key_events.h"
#include "app/ui/ui_style.h"
#include "app/ui/window_host.h"
#include "app/ui/wrong_entry.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <QValidator>

namespace purselane {

// Holds paste, drop and input methods to the field's key filter, judged on what a change brings in: it is read
// with the user's decimal separator (a comma locale's "150000,50" is 150000.50), then keeps the characters the
// filter lets through and drops the others (the commas of a pasted "1,234,567"). While the field shows its
// display form the change replaces the whole text, as the first typed key does; otherwise the text already
// shown stays as it is. The field's limit applies to the result when it is left.
class FieldValidator : public QValidator {
public:
    FieldValidator(const FieldRule*& rule, std::function<bool()> showsDisplayForm, char decimalSeparator,
                   QObject* parent)
        : QValidator(parent), rule_(rule), showsDisplayForm_(std::move(showsDisplayForm)),
          decimalSeparator_(decimalSeparator) {}

    // The text the next change is measured against.
    void SetShown(const QString& text) { shown_ = text; }
    void SetItems(const QStringList& items) { items_ = items; }

    // Called when a paste is refused whole, so that it beeps as a refused key does.
    void SetOnRefused(std::function<void()> refused) { refused_ = std::move(refused); }

    State validate(QString& input, int& pos) const override {
        if (items_.contains(input)) {
            return Acceptable;
        }
        bool refused = false;
        const KeepTyped keep = [this, &refused](const QString& inserted) {
            const std::optional<std::string> text = ProgramNumberText(S(inserted), decimalSeparator_);
            // A comma that cannot be a thousands separator ("250000,50" in a "." locale) would change the
            // amount if it were dropped: such a paste is refused whole.
            if (!text || StrayCommaAt(*text) != std::string::npos) {
                refused = true;
                return QString();
            }
            QString kept;
            for (QChar ch : Q(*text)) {
                if (ch.unicode() < 128 && FieldAcceptsKey(*rule_, ch.unicode())) {
                    kept += ch;
                }
            }
            return kept;
        };
        const State state = showsDisplayForm_() ? ReplaceWithTyped(shown_, input, pos, keep)
                                                : KeepTypedCharacters(shown_, input, pos, keep);
        if (refused && refused_) {
            refused_();
        }
        return state;
    }

private:
    const FieldRule*& rule_;
    std::function<bool()> showsDisplayForm_;
    char decimalSeparator_;
    QString shown_;
    QStringList items_;
    std::function<void()> refused_;
};

bool FocusByName(QWidget* from, const QString& name) {
    QWidget* scope = from;
    while (scope->parentWidget() != nullptr && qobject_cast<Page*>(scope) == nullptr &&
           qobject_cast<QDialog*>(scope) == nullptr) {
        scope = scope->parentWidget();
    }
    auto* next = scope->findChild<QWidget*>(name);
    if (next == nullptr) {
        return false;
    }
    next->setFocus(Qt::OtherFocusReason);
    return true;
}

EntryField::EntryField(const FieldRule& rule, AppContext& context, Reset reset, QWidget* parent)
    : QWidget(parent), rule_(&rule), context_(context), reset_(std::move(reset)), successor_(Q(rule.successor)) {
    setObjectName(Q(rule.field));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (rule.control == FieldControl::EditableList) {
        list_ = new QComboBox(this);
        list_->setEditable(true);
        // A number too wide for the box is shown whole in a smaller font.
        list_->setLineEdit(new WholeTextLineEdit(list_));
        // Picking or typing never adds an item, and nothing completes what is typed.
        list_->setInsertPolicy(QComboBox::NoInsert);
        list_->setCompleter(nullptr);
        list_->setMaxVisibleItems(10);
        edit_ = list_->lineEdit();
        focusTarget_ = list_;
        layout->addWidget(list_);
        connect(list_, &QComboBox::activated, this, &EntryField::Picked);
    } else {
        edit_ = new WholeTextLineEdit(this);
        focusTarget_ = edit_;
        layout->addWidget(edit_);
    }
    for (QWidget* widget : {static_cast<QWidget*>(edit_), focusTarget_}) {
        widget->setFont(SansFont(8.25));
        SetColours(widget, Palette::Yellow);
    }
    validator_ = new FieldValidator(
        rule_, [this] { return ShowsDisplayForm(); }, context_.seams.DecimalSeparator(), this);
    validator_->SetOnRefused([this] { context_.seams.Beep(); });
    edit_->setValidator(validator_);
    connect(edit_, &QLineEdit::textChanged, this, [this](const QString& text) { validator_->SetShown(text); });
    connect(edit_, &QLineEdit::textEdited, this, &EntryField::UserEdited);
    focusTarget_->installEventFilter(this);
    setFocusProxy(focusTarget_);
}

EntryField::~EntryField() {
    // The editor goes after this object: it must not run the leave handling while the window is torn down.
    focusTarget_->removeEventFilter(this);
    edit_->disconnect(this);
    // The editor checks its text once more when it loses the focus on the way out; the validator asks this
    // object, which is gone by then.
    edit_->setValidator(nullptr);
    if (list_ != nullptr) {
        list_->disconnect(this);
    }
}

void EntryField::SetRule(const FieldRule& rule) {
    rule_ = &rule;
    successor_ = Q(rule.successor);
}

QString EntryField::Text() const {
    return edit_->text();
}

void EntryField::SetText(const QString& text) {
    SetEditorText(text);
    edited_ = false;
}

void EntryField::ShowValue(Currency value) {
    SetText(Q(FieldDisplayText(*rule_, value, context_.state.CurrencySymbol)));
}

void EntryField::SetItems(const QStringList& items) {
    if (list_ == nullptr) {
        return;
    }
    const QString text = edit_->text();
    validator_->SetItems(items);
    list_->clear();
    list_->addItems(items);
    SetEditorText(text);
}

void EntryField::SetEditorText(const QString& text) {
    validator_->SetShown(text);
    if (list_ != nullptr) {
        list_->setEditText(text);
    } else {
        edit_->setText(text);
    }
}

bool EntryField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == focusTarget_) {
        if (event->type() == QEvent::KeyPress) {
            return HandleKey(static_cast<QKeyEvent*>(event));
        }
        // The list's own drop-down and a switch to another program leave the focus where it is.
        if (event->type() == QEvent::FocusOut && IsLeavingFocus(static_cast<QFocusEvent*>(event))) {
            Leave(static_cast<QFocusEvent*>(event)->reason());
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool EntryField::HandleKey(QKeyEvent* event) {
    const int key = event->key();
    if (IsEnter(event)) {
        FocusByName(this, successor_);
        return true;
    }
    if (key == Qt::Key_Delete) {
        if (emptyOnDelete_) {
            SetEditorText(QString());
        }
        reset_();
        edited_ = true;
        return false;
    }
    // Shortcuts (copy, paste, undo) keep working; what they put into the text passes the validator.
    if ((event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return false;
    }
    // Tab and Shift+Tab type nothing: they leave the field for the next control.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        return false;
    }
    const QString text = event->text();
    if (text.isEmpty()) {
        return false; // arrows, Home, End: they move the cursor or pick from the list
    }
    // In a comma locale the comma key types the decimal point (the validator turns the comma into a point).
    const int code = DecimalPointKey(text.at(0).unicode(), context_.seams.DecimalSeparator());
    if (code == '-' && rule_->filter == KeyFilter::DecimalMinus) {
        EmptyAndReset();
        return false;
    }
    const bool accepted = code < 128 && FieldAcceptsKey(*rule_, code);
    if (!accepted) {
        context_.seams.Beep();
    }
    if (ShowsDisplayForm()) {
        EmptyAndReset();
    }
    edited_ = true;
    return !accepted;
}

bool EntryField::ShowsDisplayForm() const {
    return context_.state.FieldDirty == Flag::Off || !edited_;
}

void EntryField::EmptyAndReset() {
    SetEditorText(QString());
    reset_();
    edited_ = true;
}

void EntryField::Picked() {
    if (beforePick_) {
        beforePick_();
    }
    reset_();
    edited_ = true;
}

void EntryField::UserEdited() {
    // Typed keys have run the reset already; this catches paste, drop, cut, undo and input methods.
    if (context_.state.FieldDirty == Flag::Off) {
        reset_();
    }
    edited_ = true;
}

void EntryField::Commit() {
    Leave();
}

void EntryField::Leave(Qt::FocusReason reason) {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    // Focus out comes after the focus moved: this is where it went, kept before a message takes it away.
    const QPointer<QWidget> target = QApplication::focusWidget();
    AppState& state = context_.state;
    bool messageShown = false;
    if (const auto limit = LimitReplacement(*rule_, S(edit_->text()), state.CurrencySymbol)) {
        context_.seams.Message(Q(rule_->limitMessage), QStringLiteral("Help"), MessageButtons::Ok, MessageIcon::None);
        SetEditorText(Q(*limit));
        messageShown = true;
    }
    if (state.FieldDirty == Flag::On) {
        messageShown = Store() || messageShown;
        state.FieldDirty = Flag::Off;
        edited_ = false;
    }
    if (messageShown) {
        ActAfterLeaveMessage(target.data(), reason);
    }
    leaving_ = false;
}

// Returns whether a message was shown.
bool EntryField::Store() {
    AppState& state = context_.state;
    const std::string text = S(edit_->text());
    const bool stored = GuardWrongEntry(context_.seams, [&] {
        if (storeHook_) {
            SetEditorText(storeHook_(FieldNumber(*rule_, text, state.CurrencySymbol)));
            return;
        }
        const std::optional<Currency> value = FieldValue(*rule_, text, state.CurrencySymbol);
        if (!value) {
            throw RuntimeFailure("Overflow");
        }
        state.InputValues(rule_->slot) = *value;
        SetEditorText(Q(FieldDisplayText(*rule_, *value, state.CurrencySymbol)));
    });
    if (stored) {
        return false;
    }
    // A number too large for the program reads as an empty field.
    try {
        if (storeHook_) {
            SetEditorText(storeHook_(0));
        } else {
            state.InputValues(rule_->slot) = Currency();
            SetEditorText(Q(FieldDisplayText(*rule_, Currency(), state.CurrencySymbol)));
        }
    } catch (const RuntimeFailure&) {
        SetEditorText(QString());
    }
    return true;
}

} // namespace purselane
