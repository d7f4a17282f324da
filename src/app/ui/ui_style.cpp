#include "app/ui/ui_style.h"

#include "app/ui/key_events.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace purselane {

int Twips(int twips) {
    return (twips * 96 + 720) / 1440;
}

void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

QFont SansFont(double points, bool bold) {
    // Liberation Sans is asked for first: looking for a font the machine lacks runs the whole fallback
    // search before the substitute is tried. Without it, the substitutes of MS Sans Serif still apply.
    QFont font({QStringLiteral("Liberation Sans"), QStringLiteral("MS Sans Serif")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void InstallFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

void SetColours(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Button, background);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QColor& background, int left,
                  int top, int width, int height, bool bordered, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    label->setFont(SansFont(8.25));
    SetColours(label, background);
    if (bordered) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    PlaceTwips(label, left, top, width, height);
    return label;
}

QLineEdit* MakeTextBox(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(SansFont(8.25));
    SetColours(box, Palette::Yellow);
    PlaceTwips(box, left, top, width, height);
    return box;
}

void SetUpDialog(QDialog* dialog, const char* name, const QString& caption, int left, int top, int width, int height) {
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(caption);
    // A title but no control box: the dialog is left through its own buttons.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setFixedSize(Twips(width), Twips(height));
    const QWidget* parent = dialog->parentWidget();
    const QPoint frame = parent != nullptr ? parent->window()->geometry().topLeft() : QPoint(Twips(60), Twips(345));
    dialog->move(frame + QPoint(Twips(left - 60), Twips(top - 345)));
    dialog->setFont(SansFont(8.25));
}

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

bool FocusingButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && isEnabled() && isVisible()) {
        setFocus(Qt::ShortcutFocusReason);
    }
    return QPushButton::event(event);
}

void FocusingButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = IsEnter(event);
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height, double points) {
    auto* button = new FocusingButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Buttons keep the silver face whatever the colour of the window they sit on.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, Palette::Silver);
    palette.setColor(QPalette::Active, QPalette::ButtonText, Palette::Black);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, Palette::Black);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    button->setPalette(palette);
    button->setFont(SansFont(points));
    button->setAutoDefault(false);
    PlaceTwips(button, left, top, width, height);
    return button;
}

} // namespace purselane
