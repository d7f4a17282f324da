/*
 * Drives the calculator windows with synthetic clicks and keys, and measures whether painted text
 * is cut off. Most key helpers type into whatever holds the focus, so a click or an activated
 * window has to come first. Helpers that may open a dialog finish in Reactivate, which gives the
 * active state back to the frame unless a modal dialog is still up. Dialog steps are handed to the
 * seams beforehand and run once the dialog is there.
 */
#include "support/window_test.h"

#include "app/ui/ui_style.h"
#include "support/press.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace purselane::testing {

bool ShowsWholeText(QLineEdit* box) {
    // A box works out how far its text is scrolled when it paints.
    box->grab();
    const QRect inside = box->contentsRect();
    const int middle = inside.center().y();
    // Sampled one pixel inside each edge: a box showing all of "1,250.00" gives 0 here and 8 at
    // the right; scrolled by two characters it gives 2 here.
    const int first = box->cursorPositionAt(QPoint(inside.left() + 1, middle));
    const int last = box->cursorPositionAt(QPoint(inside.right() - 1, middle));
    EXPECT_EQ(first, 0) << "the box shows \"" << box->text().mid(first).toStdString() << "\"";
    EXPECT_EQ(last, box->text().size()) << "the box shows \"" << box->text().left(last).toStdString() << "\"";
    return first == 0 && last == box->text().size();
}

bool ShowsWholeText(QLabel* label) {
    // The text's width in the font it is painted in, against the inside of the label.
    const auto* fitting = dynamic_cast<const WholeValueLabel*>(label);
    // Measuring a WholeValueLabel with font() could judge a font it does not paint in; for other
    // labels the cast gives null.
    const QFont shown = fitting != nullptr ? fitting->ShownFont() : label->font();
    // The margin lies inside contentsRect on both sides: 120 wide with a margin of 2 leaves 116.
    const int room = label->contentsRect().width() - 2 * label->margin();
    const int width = QFontMetrics(shown).horizontalAdvance(label->text());
    EXPECT_LE(width, room) << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";

    // And the ink of the text as painted keeps clear of the inside's edges.
    const QImage image = label->grab().toImage();
    const QRect inside = label->contentsRect();
    // Ink is the dark text on the label's light colour (green counts as mid-grey).
    const int ink = qGray(label->palette().color(label->backgroundRole()).rgb()) / 2;
    // Both start beyond the opposite edge, so the first ink found sets both. Without ink they stay
    // crossed (100 and -1 for an inside of 0 to 99) and the check for text fails.
    int left = inside.right() + 1;
    int right = inside.left() - 1;
    for (int x = inside.left(); x <= inside.right(); ++x) {
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < ink) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    EXPECT_GE(right, left) << "no text in " << label->objectName().toStdString();
    // Strict, so one clear column is needed at each side: for an inside of 0 to 99 the ink must
    // lie within 1 to 98.
    EXPECT_GT(left, inside.left()) << label->objectName().toStdString();
    EXPECT_LT(right, inside.right()) << label->objectName().toStdString();
    return width <= room && right >= left && left > inside.left() && right < inside.right();
}

// The click moves the focus, and the keys then go to the focus widget. Unlike Keys, this does not
// settle afterwards.
void WindowTest::Type(EntryField* field, const QString& keys) {
    QTest::mouseClick(field->Editor(), Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), keys);
}

void WindowTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void WindowTest::Keys(const QString& keys) {
    QTest::keyClicks(QApplication::focusWidget(), keys);
    Settle();
}

void WindowTest::AccessKey(char key) {
    PressAccessKey(QApplication::focusWidget(), key);
    Reactivate();
}

void WindowTest::Press(QAbstractButton* button) {
    // Qualified because the plain name would find this method again and recurse. The button may be
    // deleted by now, so it is not touched after the call.
    testing::Press(button);
    Reactivate();
}

void WindowTest::Reactivate() {
    // Under a dialog still open (a key pressed in it), the dialog keeps the focus.
    if (QApplication::activeModalWidget() != nullptr) {
        return;
    }
    // Waiting for a hidden frame to become active would only run into the timeout.
    if (frame->isVisible() && QApplication::activeWindow() != frame.get()) {
        QApplication::setActiveWindow(frame.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
}

void WindowTest::OnDialog(const char* name, std::function<void(QDialog&)> steps) {
    // The steps are moved into the callback because it runs after this method has returned.
    seams.ExpectDialog(QString::fromLatin1(name), [steps = std::move(steps)](QDialog& dialog) {
        QApplication::setActiveWindow(&dialog);
        // A failure here leaves only the callback: the steps are skipped and the test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        steps(dialog);
        Settle();
    });
}

void WindowTest::AnswerHeader(const QString& header) {
    seams.ExpectDialog(QStringLiteral("PrinterHeaderInput"), [header](QDialog& dialog) {
        auto* line = dialog.findChild<QLineEdit*>(QStringLiteral("InFName"));
        ASSERT_NE(line, nullptr);
        QTest::keyClicks(line, header);
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(QStringLiteral("Acept")), Qt::LeftButton);
    });
}

std::vector<std::string> WindowTest::Row(const Grid* grid, int row) {
    std::vector<std::string> cells;
    for (int col = 0; col < grid->Cols(); ++col) {
        cells.push_back(Cell(grid, row, col));
    }
    return cells;
}

// A void method of its own because ASSERT_NE needs one; OpenFromMenu returns a pointer.
void WindowTest::PressOnMenu(Qt::Key accessKey) {
    QWidget* menu = frame->Show(QStringLiteral("MenuMain"));
    ASSERT_NE(menu, nullptr) << "No main menu";
    frame->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QWidget* focused = QApplication::focusWidget();
    // Qt::Key values of letters and digits equal their ASCII codes (Qt::Key_C is 'C'), so the cast
    // holds for those keys only.
    PressAccessKey(focused != nullptr ? focused : menu, static_cast<char>(accessKey));
    Reactivate();
}

} // namespace purselane::testing
