#include "app/ui/ui_style.h"

#include "app/ui/key_events.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>
#include <clocale>

namespace purselane {

// At 96 pixels and 1440 twips to the inch, 15 twips make a pixel. Adding 720, half the divisor,
// rounds a length to the nearest pixel: 52 twips give 5712 / 1440 = 3, and 53 give 5808 / 1440 =
// 4.
int Twips(int twips) {
    return (twips * 96 + 720) / 1440;
}

void PlaceTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
}

void KeepNumbersLocaleFree() {
    std::setlocale(LC_NUMERIC, "C");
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

// Widgets take their background from different roles, a label from Window, a text box from Base
// and a button from Button, so all three are set. Without the automatic fill a label would let its
// parent show through.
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

namespace {

// What every label shares: its name, plain text, the font, the colours and, when bordered, the frame.
void StyleLabel(QLabel* label, const char* name, const QColor& background, bool wordWrap, Qt::Alignment alignment,
                bool bordered) {
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wordWrap);
    label->setAlignment(alignment);
    label->setFont(SansFont(8.25));
    SetColours(label, background);
    if (bordered) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
}

} // namespace

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QColor& background, int left,
                  int top, int width, int height, bool bordered, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    StyleLabel(label, name, background, true, alignment, bordered);
    label->setText(caption);
    PlaceTwips(label, left, top, width, height);
    return label;
}

QLabel* MakeNameLabel(QWidget* parent, const char* name, std::string_view caption, int left, int top, int width,
                      int height) {
    return MakeLabel(parent, name, Q(caption), Palette::Cyan, left, top, width, height);
}

// Shrinks the font by quarter points until the text fits on one line or 4 points is reached, at
// most 17 steps from 8.25. A text still too wide at 4 points is returned at that size. A font
// sized in pixels reports a point size of -1 and comes back unchanged.
QFont WholeTextFont(const QFont& font, const QString& text, int width) {
    QFont fitted = font;
    constexpr double Smallest = 4.0;
    while (QFontMetrics(fitted).horizontalAdvance(text) > width && fitted.pointSizeF() > Smallest) {
        fitted.setPointSizeF(std::max(Smallest, fitted.pointSizeF() - 0.25));
    }
    return fitted;
}

QRect WholeValueLabel::TextRect() const {
    return contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
}

// Starts from the label's own font each time, so a shorter text returns to full size.
QFont WholeValueLabel::ShownFont() const {
    return WholeTextFont(font(), text(), TextRect().width());
}

void WholeValueLabel::paintEvent(QPaintEvent* event) {
    const QFont shown = ShownFont();
    // An unchanged font means QLabel can paint as usual. Otherwise the text is drawn by hand:
    // setting the smaller font on the label would replace the size the next fit starts from.
    if (shown == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // QLabel's own painting is skipped on this path, so the frame has to be drawn here.
    drawFrame(&painter);
    painter.setFont(shown);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(TextRect(), static_cast<int>(alignment()), text());
}

QLabel* MakeValueLabel(QWidget* parent, const char* name, const QColor& background, int left, int top, int width,
                       int height, Qt::Alignment alignment, bool bordered) {
    auto* label = new WholeValueLabel(parent);
    StyleLabel(label, name, background, false, alignment, bordered);
    if (bordered) {
        // A pixel between the frame and the text, also when a smaller font fits the text to the label.
        label->setMargin(1);
    }
    PlaceTwips(label, left, top, width, height);
    return label;
}

WholeTextLineEdit::WholeTextLineEdit(QWidget* parent) : QLineEdit(parent), baseFont_(font()) {
    connect(this, &QLineEdit::textChanged, this, &WholeTextLineEdit::FitText);
}

void WholeTextLineEdit::changeEvent(QEvent* event) {
    // A font set from outside is the new base; the fitted fonts this box sets itself are not.
    if (event->type() == QEvent::FontChange && !fitting_) {
        baseFont_ = font();
        FitText();
    }
    QLineEdit::changeEvent(event);
}

void WholeTextLineEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    FitText();
}

int WholeTextLineEdit::TextRoom() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    // QLineEdit keeps 2 pixels on each side and scrolls once the text and the cursor need more; a pixel more
    // covers the rounding of the text's width.
    constexpr int Margins = 2 * 2 + 1 + 1;
    return contents.width() - Margins - style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this);
}

void WholeTextLineEdit::FitText() {
    // The blanks that right-justify a display form may scroll out of view; the number must not.
    const QFont fitted = WholeTextFont(baseFont_, text().trimmed(), TextRoom());
    if (fitted != font()) {
        fitting_ = true;
        setFont(fitted);
        fitting_ = false;
    }
}

namespace {

QLineEdit* PlaceBox(QLineEdit* box, const char* name, int left, int top, int width, int height) {
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(SansFont(8.25));
    SetColours(box, Palette::Yellow);
    PlaceTwips(box, left, top, width, height);
    return box;
}

} // namespace

QLineEdit* MakeTextBox(QWidget* parent, const char* name, int left, int top, int width, int height) {
    return PlaceBox(new QLineEdit(parent), name, left, top, width, height);
}

QLineEdit* MakeNumberBox(QWidget* parent, const char* name, int left, int top, int width, int height) {
    return PlaceBox(new WholeTextLineEdit(parent), name, left, top, width, height);
}

void SetUpDialog(QDialog* dialog, const char* name, const QString& caption, int left, int top, int width, int height) {
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(caption);
    // A title but no control box: the dialog is left through its own buttons.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setFixedSize(Twips(width), Twips(height));
    const QWidget* parent = dialog->parentWidget();
    // The offsets 60 and 345 stand for the parent window's top left corner. A left of 660 and a
    // top of 945 place the dialog 40 pixels right of and below it. Without a parent the offsets
    // cancel out, and the same values mean 44 and 63 pixels on the screen.
    const QPoint inside = parent != nullptr ? parent->window()->geometry().topLeft() : QPoint(Twips(60), Twips(345));
    // The place is the inside's, as the program's window's is: setGeometry places the inside, move the frame.
    dialog->setGeometry(QRect(inside + QPoint(Twips(left - 60), Twips(top - 345)), dialog->size()));
    dialog->setFont(SansFont(8.25));
}

// Qt stacks override cursors, so these objects may be nested; each destructor takes off one.
WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

namespace {

// What a mouse press and its release do, in one turn: the button drawn pressed, then clicked.
void PressAtOnce(QAbstractButton* button) {
    QPointer<QAbstractButton> guard(button);
    button->setDown(true);
    // On the screen now, before the action's work holds up the next repaint.
    button->repaint();
    if (guard != nullptr) {
        guard->click();
    }
    // click() lets the button up without drawing it: it is drawn up with what the action changed.
    if (guard != nullptr) {
        guard->update();
    }
}

void PressByAccessKey(QAbstractButton* button) {
    QPointer<QAbstractButton> guard(button);
    if (dynamic_cast<FocusingButton*>(button) != nullptr) {
        // The field being edited is left first: its leave handling may show a message, or unload the window.
        button->setFocus(Qt::ShortcutFocusReason);
        if (guard == nullptr || !guard->isEnabled()) {
            return;
        }
    } else {
        if (!button->isEnabled()) {
            return;
        }
        // An option takes the focus when it is chosen by its key, as Qt chooses it.
        if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus)) {
            button->setFocus();
        }
    }
    if (guard != nullptr) {
        PressAtOnce(guard);
    }
}

// A message box takes its buttons' letters without Alt too.
QAbstractButton* MessageBoxButtonOf(const QMessageBox* box, const QKeyEvent* key) {
    if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) {
        return nullptr;
    }
    for (QAbstractButton* button : box->buttons()) {
        const QKeySequence shortcut = button->shortcut();
        if (!shortcut.isEmpty() && shortcut[0].key() == key->key()) {
            return button;
        }
    }
    return nullptr;
}

// Takes the access keys of every button of the application before Qt's own delayed press.
class AccessKeysAtOnce : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Shortcut) {
            auto* button = qobject_cast<QAbstractButton*>(watched);
            // A key shared by two buttons only moves the focus between them, as Qt does.
            if (button == nullptr || static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
                return false;
            }
            PressByAccessKey(button);
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            auto* box = qobject_cast<QMessageBox*>(watched);
            QAbstractButton* button =
                box != nullptr ? MessageBoxButtonOf(box, static_cast<QKeyEvent*>(event)) : nullptr;
            if (button != nullptr && button->isEnabled()) {
                PressAtOnce(button);
                return true;
            }
        }
        return false;
    }
};

void InstallAccessKeysAtOnce() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new AccessKeysAtOnce(application));
}

} // namespace

// Runs as each application object is made, so no program of the kit can miss it.
Q_COREAPP_STARTUP_FUNCTION(InstallAccessKeysAtOnce)

void FocusingButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = IsEnter(event);
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        PressAtOnce(this);
        return;
    }
    QPushButton::keyPressEvent(event);
}

void FocusingButton::mousePressEvent(QMouseEvent* event) {
    if (clickOnPress_ && event->button() == Qt::LeftButton) {
        // Disarmed before click, so that whatever the click sets off finds the button back to
        // normal. The base class never sees this press, so the release does not click a second
        // time.
        clickOnPress_ = false;
        event->accept();
        click();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void FocusingButton::focusOutEvent(QFocusEvent* event) {
    // The message's own window taking the focus for a while does not count.
    if (IsLeavingFocus(event)) {
        // An armed press that never came is forgotten, and a later one clicks on release as usual.
        clickOnPress_ = false;
    }
    QPushButton::focusOutEvent(event);
}

// A null target or another kind of widget fails the cast and is left alone. Focus moved by the
// keyboard arms nothing, as no press would follow to use it up.
void ActAfterLeaveMessage(QWidget* target, Qt::FocusReason reason) {
    // The press that moved the focus is delivered to its button once the focus change is over.
    if (auto* button = dynamic_cast<FocusingButton*>(target); button != nullptr && reason == Qt::MouseFocusReason) {
        button->ClickOnThisPress();
    }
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
    // Inside a dialog push buttons are auto-default unless told otherwise, and Enter in a field
    // could then click one.
    button->setAutoDefault(false);
    PlaceTwips(button, left, top, width, height);
    return button;
}

} // namespace purselane
