/*
 * A drop-down for a field with fixed choices: picking an item runs the owner's reset, and Enter
 * moves on to the successor field by name.
 */
#include "app/ui/choice_list.h"

#include "app/core/field_rules.h"
#include "app/ui/app_context.h"
#include "app/ui/entry_field.h"
#include "app/ui/key_events.h"
#include "app/ui/ui_style.h"

#include <QKeyEvent>

namespace purselane {

ChoiceList::ChoiceList(const FieldRule& rule, AppContext& context, Reset reset, QWidget* parent)
    : QComboBox(parent), successor_(Q(rule.successor)), context_(context), reset_(std::move(reset)) {
    setObjectName(Q(rule.field));
    setEditable(false);
    setFont(SansFont(8.25));
    SetColours(this, Palette::Yellow);
    // Qt emits activated only for a choice by the user, so setting the index from code does not
    // run the reset.
    connect(this, &QComboBox::activated, this, [this] { reset_(); });
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (IsEnter(event)) {
        FocusByName(this, successor_);
        event->accept();
        return;
    }
    if (key == Qt::Key_Delete) {
        event->accept();
        return;
    }
    // Alt+letter belongs to the buttons' access keys and never reaches here as text for the list.
    if (!event->text().isEmpty() && (event->modifiers() & Qt::AltModifier) == 0) {
        // Typed text, a space included, never reaches the combo box's own search, yet it still
        // resets the results.
        context_.seams.Beep();
        reset_();
        event->accept();
        return;
    }
    // Keys without text, such as the arrows, change the selection here and reach the reset through
    // activated.
    QComboBox::keyPressEvent(event);
}

} // namespace purselane
