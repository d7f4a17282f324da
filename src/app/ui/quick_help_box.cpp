/*
 * Sorts the keys pressed in a read-only text into those that leave it, those that are refused and
 * those left to the base class. Enter carries a text of its own, so it has to be tested before the
 * check for typing.
 */
#include "app/ui/quick_help_box.h"

#include "app/ui/app_context.h"
#include "app/ui/entry_field.h"
#include "app/ui/key_events.h"
#include "app/ui/ui_style.h"

#include <QKeyEvent>

namespace purselane {

QuickHelpBox::QuickHelpBox(const QString& name, const QString& firstField, AppContext& context, QWidget* parent)
    : QPlainTextEdit(parent), firstField_(firstField), context_(context) {
    setObjectName(name);
    setReadOnly(true);
    setTabChangesFocus(true);
    // Has to follow setReadOnly, which resets these flags itself.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFont(SansFont(8.25));
    SetColours(this, Palette::Cyan);
}

void QuickHelpBox::SetText(const QString& text) {
    setPlainText(text);
}

void QuickHelpBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (IsEnter(event)) {
        FocusByName(this, firstField_);
        event->accept();
        return;
    }
    // Arrows and paging keys carry no text and pass. Ctrl+C does carry one, a control character,
    // so the modifier test is what lets it through.
    const bool typing = !event->text().isEmpty() && key != Qt::Key_Delete &&
                        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    if (typing) {
        context_.seams.Beep();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace purselane
