#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

class QDialog;
class QWidget;

namespace purselane {

// Positions and sizes are written in twips (1440 to one logical inch) and converted here once.
int Twips(int twips);
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);

// The colours carry meaning on every window.
namespace Palette {
inline const QColor Blue{0, 0, 128};       // window backgrounds
inline const QColor Cyan{0, 255, 255};     // labels that name things, Quick Help
inline const QColor Yellow{255, 255, 0};   // fields that take input
inline const QColor White{255, 255, 255};  // results
inline const QColor Green{0, 255, 0};      // totals and information
inline const QColor Silver{192, 192, 192}; // panels and bars
inline const QColor Red{255, 0, 0};
inline const QColor Black{0, 0, 0};
} // namespace Palette

// "MS Sans Serif" (shown in Liberation Sans, asked for first) at the given point size, bold by default.
QFont SansFont(double points, bool bold = true);
// Registers the font substitutes for the fonts the windows were laid out for.
void InstallFontSubstitutes();
// Called right after the application object is made, which sets the C library's locale from the environment:
// puts LC_NUMERIC back to "C", so that no library call writes or reads a number with a decimal comma. What
// follows the user's locale on purpose (the short date form, the decimal comma typed into a field) is read
// through QLocale, which this leaves alone.
void KeepNumbersLocaleFree();

// Sets a widget's background (and text colour) through its palette.
void SetColours(QWidget* widget, const QColor& background, const QColor& text = Palette::Black);

// A label named name at a twips place; shown as plain text always.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QColor& background, int left,
                  int top, int width, int height, bool bordered = true,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
// A cyan label at a twips place that names an entry field (the field lies inside it, under the caption) or
// a result.
QLabel* MakeNameLabel(QWidget* parent, const char* name, std::string_view caption, int left, int top, int width,
                      int height);
// The font, from font down in small steps, in which text is at most width pixels wide: a value shown whole in
// a smaller font rather than cut.
QFont WholeTextFont(const QFont& font, const QString& text, int width);

// A label for one value on one line: a value too wide for the label is shown in a smaller font, never cut.
class WholeValueLabel : public QLabel {
public:
    using QLabel::QLabel;
    // The font the text is shown in.
    QFont ShownFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextRect() const;
};
// A value label named name at a twips place: plain text on one line, with or without a border.
QLabel* MakeValueLabel(QWidget* parent, const char* name, const QColor& background, int left, int top, int width,
                       int height, Qt::Alignment alignment = Qt::AlignCenter, bool bordered = false);

// A line edit for a number: a text wider than the box is shown whole in a smaller font (down from the font the
// box was given), never scrolled so that its first digits disappear; a text that fits has that font again.
class WholeTextLineEdit : public QLineEdit {
public:
    explicit WholeTextLineEdit(QWidget* parent = nullptr);
    // The font the box was given (font() is the one its text is shown in).
    QFont BaseFont() const { return baseFont_; }

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The width the text may take without the box scrolling it, as QLineEdit lays it out.
    int TextRoom() const;
    void FitText();

    QFont baseFont_;
    bool fitting_ = false;
};

// A yellow text box that takes input, named name, in the dialog font, at a twips place.
QLineEdit* MakeTextBox(QWidget* parent, const char* name, int left, int top, int width, int height);
// The same for a box that holds a number: a WholeTextLineEdit.
QLineEdit* MakeNumberBox(QWidget* parent, const char* name, int left, int top, int width, int height);
// Every button of the program pressed through its access key (Alt + its underlined letter, or a message box's
// letter alone) acts at once, as a click does: it is drawn pressed, then its action runs in the same turn of the
// event loop, where Qt would hold it down for 100 ms first. The kit sets this up for every program that makes an
// application object (the program, the tests, the benchmarks alike).
//
// A FocusingButton pressed through its access key first takes the focus, as a click does, so the field being
// edited runs its leave handling and a typed value is committed before the button acts. Enter presses the
// button that has the focus, as Space does, and acts at once as well.
//
// A click whose press moved the focus out of a field that then showed a message (a limit, a number too
// large) acts once the message is answered, as the access key does: the message took the release.
class FocusingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    // Called by a control whose leave handling showed a message while a mouse press took the focus away.
    void ClickOnThisPress() { clickOnPress_ = true; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool clickOnPress_ = false;
};

// The leave handling of a field showed a message while the focus moved to target for that reason: when a mouse
// press gave the focus to a button, the button acts on that press.
void ActAfterLeaveMessage(QWidget* target, Qt::FocusReason reason);

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height, double points = 8.25);

// Sets up a small modal dialog: its name and caption, a title bar without a control box, a fixed inside size,
// the dialog font, and the place of its inside: given in screen twips for the program's window's inside
// standing at 60, 345, so it keeps the same place over the program's window wherever that stands.
void SetUpDialog(QDialog* dialog, const char* name, const QString& caption, int left, int top, int width, int height);

// The hourglass pointer for as long as it lives.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Conversions between the core's UTF-8 texts and Qt's.
inline QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string S(const QString& text) {
    return text.toStdString();
}
// The core's texts (a field's list items) as Qt's, in their order.
template <class Texts> QStringList ToStringList(const Texts& texts) {
    QStringList list;
    for (const auto& text : texts) {
        list << Q(text);
    }
    return list;
}

} // namespace purselane
