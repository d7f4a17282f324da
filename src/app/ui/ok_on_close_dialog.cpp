/*
 * Gives a dialog one way out: the OK button, Escape and closing the window all reach CloseAsOk,
 * which commits the focused field and then calls the virtual Ok(). A derived dialog registers its
 * button with SetOkButton; until then there is nothing to take the focus and the commit is
 * skipped.
 */
#include "app/ui/ok_on_close_dialog.h"

#include "app/ui/accessible_names.h"
#include "app/ui/ui_style.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPushButton>

namespace purselane {

void CommitFocusedField(QWidget* takeFocus) {
    if (takeFocus == nullptr) {
        return;
    }
    QWidget* window = takeFocus->window();
    QWidget* focused = window->focusWidget();
    if (focused == nullptr || focused == takeFocus) {
        return;
    }
    // In a window that is not active, moving the focus sends no focus events: the field is told it is left.
    if (!window->isActiveWindow()) {
        QFocusEvent leaving(QEvent::FocusOut, Qt::OtherFocusReason);
        // sendEvent returns only after the field has handled the event, so its value is stored
        // before Ok() runs.
        QApplication::sendEvent(focused, &leaving);
    }
    takeFocus->setFocus(Qt::OtherFocusReason);
}

OkOnCloseDialog::OkOnCloseDialog(AppContext& context, const char* name, const QString& caption, int left, int top,
                                 int width, int height, QWidget* parent)
    : QDialog(parent), context_(context) {
    SetUpDialog(this, name, caption, left, top, width, height);
    SetColours(this, Palette::Silver);
}

void OkOnCloseDialog::showEvent(QShowEvent* event) {
    NameControlsByTheirLabels(this);
    QDialog::showEvent(event);
}

void OkOnCloseDialog::SetOkButton(QPushButton* button) {
    okButton_ = button;
    connect(button, &QPushButton::clicked, this, &OkOnCloseDialog::CloseAsOk);
}

void OkOnCloseDialog::Ok() {
    accept();
}

void OkOnCloseDialog::CloseAsOk() {
    CommitFocusedField(okButton_);
    Ok();
}

// An Ok() override must not call reject(), which would lead straight back here.
void OkOnCloseDialog::reject() {
    CloseAsOk();
}

} // namespace purselane
