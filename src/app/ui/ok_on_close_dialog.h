#pragma once

#include <QDialog>
#include <QString>

class QPushButton;

namespace purselane {

struct AppContext;

// Moves the focus to takeFocus when another control of its window holds it, so the field being typed in
// runs its leave handling (stores and shows its value) before an action that does not move the focus: a
// close from the desktop, Escape, the program's window closing.
void CommitFocusedField(QWidget* takeFocus);

// A small modal dialog of a calculator window without a cancel: set up with its name, caption, fixed
// twips place and size, silver face and dialog font; Escape and a close from the desktop commit the
// focused field and then act as its OK button does, so nothing typed is lost and nothing is half applied.
class OkOnCloseDialog : public QDialog {
    Q_OBJECT
public:
    OkOnCloseDialog(AppContext& context, const char* name, const QString& caption, int left, int top, int width,
                    int height, QWidget* parent = nullptr);

public slots:
    void reject() override;

protected:
    // The fields get the names of their labels for a screen reader once the dialog is built.
    void showEvent(QShowEvent* event) override;
    // The button whose action Escape and the close take; it also takes the focus for the commit.
    void SetOkButton(QPushButton* button);
    // What OK does; by default it closes the dialog as accepted.
    virtual void Ok();
    // Commits the focused field, then OK: the handler for the OK button, Escape and the close.
    void CloseAsOk();

    AppContext& context_;

private:
    QPushButton* okButton_ = nullptr;
};

} // namespace purselane
