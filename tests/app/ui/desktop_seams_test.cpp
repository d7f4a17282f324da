/*
 * Checks the desktop side of the program against real Qt widgets: modal message boxes, help
 * viewers and the reading of a locale's short date format. Message returns only when its box is
 * answered, so those tests first set up a ModalAnswer whose callback works on the box during the
 * call. The help test finds open windows by scanning the application's top-level widgets. The date
 * test runs a plain function over a table of patterns and needs no window.
 */
#include "app/ui/desktop_seams.h"

#include "app/ui/help_viewer.h"
#include "support/modal_answer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <vector>

namespace purselane {
namespace {

TEST(DesktopSeams, AnswersARealMessageBox) {
    QWidget frame;
    frame.show();
    DesktopSeams seams(&frame, QString());
    QString shownText;
    QString shownTitle;
    bool plain = false;
    // This must exist before Message is called, since the call waits for the answer given here.
    // Text, title and format are copied out because the box belongs to that call.
    const testing::ModalAnswer<QMessageBox> yes([&](QMessageBox& box) {
        shownText = box.text();
        shownTitle = box.windowTitle();
        plain = box.textFormat() == Qt::PlainText;
        // A failed ASSERT returns from this lambda only: it prevents a click on a null button but
        // does not end the test.
        ASSERT_NE(box.button(QMessageBox::Yes), nullptr);
        QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
    });
    const MessageAnswer answer = seams.Message(QStringLiteral("<b>Save</b> first\r\nline two"),
                                               QStringLiteral("Load File"), MessageButtons::YesNo, MessageIcon::None);
    EXPECT_EQ(answer, MessageAnswer::Yes);
    // CR LF becomes a single LF, and the bold tags stay literal characters.
    EXPECT_EQ(shownText.toStdString(), "<b>Save</b> first\nline two");
    EXPECT_EQ(shownTitle.toStdString(), "Load File");
    EXPECT_TRUE(plain);
}

// A message box's buttons answer their letters, with Alt or without, at once: the box has its answer before the
// key's handling returns, with no timer run in between.
TEST(DesktopSeams, AMessageBoxAnswersItsButtonsLettersAtOnce) {
    QWidget frame;
    frame.show();
    DesktopSeams seams(&frame, QString());
    const struct {
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        MessageAnswer answer;
    } cases[] = {
        {Qt::NoModifier, Qt::Key_N, MessageAnswer::No},
        {Qt::AltModifier, Qt::Key_Y, MessageAnswer::Yes},
        {Qt::NoModifier, Qt::Key_Y, MessageAnswer::Yes},
    };
    for (const auto& c : cases) {
        bool answeredAtOnce = false;
        const testing::ModalAnswer<QMessageBox> press([&](QMessageBox& box) {
            QTest::keyClick(&box, c.key, c.modifiers);
            // Read right after the key event, so a box that closed only on a later timer fails
            // here even if Message returns the right answer.
            answeredAtOnce = box.clickedButton() != nullptr && !box.isVisible();
        });
        const MessageAnswer answer = seams.Message(QStringLiteral("Save first?"), QStringLiteral("Load File"),
                                                   MessageButtons::YesNo, MessageIcon::None);
        EXPECT_EQ(answer, c.answer) << QKeySequence(c.key).toString().toStdString();
        EXPECT_TRUE(answeredAtOnce) << QKeySequence(c.key).toString().toStdString();
    }
}

// Hidden viewers are left out. The order is that of Qt's widget list, so with two viewers open a
// caller must tell them apart by pointer, not by index.
std::vector<HelpViewer*> OpenViewers() {
    std::vector<HelpViewer*> viewers;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* viewer = qobject_cast<HelpViewer*>(widget); viewer != nullptr && viewer->isVisible()) {
            viewers.push_back(viewer);
        }
    }
    return viewers;
}

// One viewer a document: a link to the other document opens that document's viewer, and each menu button
// brings its own document forward, however the user got there.
TEST(DesktopSeams, EachHelpDocumentHasItsOwnViewer) {
    QWidget frame;
    DesktopSeams seams(&frame, QStringLiteral(PURSELANE_SOURCE_DIR "/docs"));
    seams.ShowHelp(QStringLiteral("Psluse.hlp"));
    ASSERT_EQ(OpenViewers().size(), 1U);
    const QPointer<HelpViewer> howTo = OpenViewers()[0];
    EXPECT_EQ(howTo->windowTitle().toStdString(), "How to Use the Program");

    // Emitting the signal follows a link without having to find its place in the rendered page.
    emit howTo->Browser()->anchorClicked(QUrl(QStringLiteral("building-wealth.md")));
    ASSERT_EQ(OpenViewers().size(), 2U);
    EXPECT_EQ(howTo->CurrentFile().toStdString(), "how-to-use.md");
    QPointer<HelpViewer> wealth;
    for (HelpViewer* viewer : OpenViewers()) {
        if (viewer != howTo) {
            wealth = viewer;
        }
    }
    ASSERT_FALSE(wealth.isNull());
    EXPECT_EQ(wealth->windowTitle().toStdString(), "How to Get Rich and Stay Rich");

    // Asking again for a document that is already open must reuse its viewer, so the count below
    // stays at 2.
    seams.ShowHelp(QStringLiteral("Psluse.hlp"));
    EXPECT_EQ(howTo->windowTitle().toStdString(), "How to Use the Program");
    seams.ShowHelp(QStringLiteral("psldata.grs"));
    EXPECT_EQ(OpenViewers().size(), 2U);
    EXPECT_EQ(wealth->CurrentFile().toStdString(), "building-wealth.md");
    // The link back raises the how-to viewer instead of turning this one into a second copy.
    emit wealth->Browser()->anchorClicked(QUrl(QStringLiteral("how-to-use.md")));
    EXPECT_EQ(OpenViewers().size(), 2U);
    EXPECT_EQ(wealth->CurrentFile().toStdString(), "building-wealth.md");
}

// A pad flag is true for a doubled letter, as in dd or MM, and false for a single one.
struct FormCase {
    const char* format;
    ShortDateForm::Order order;
    char separator;
    bool padDay;
    bool padMonth;
};

TEST(DesktopSeams, ReadsTheShortDateFormFromTheLocaleFormat) {
    using O = ShortDateForm::Order;
    // A month written as a name keeps the order but gives a slash and no padding, as "d MMM yyyy"
    // shows. The weekday dddd and quoted words do not disturb the order. An empty pattern, or one
    // with a year alone, falls back to month, day, year with a slash.
    const FormCase cases[] = {
        {"M/d/yy", O::MonthDayYear, '/', false, false},
        {"dd/MM/yyyy", O::DayMonthYear, '/', true, true},
        {"dd.MM.yy", O::DayMonthYear, '.', true, true},
        {"yyyy-MM-dd", O::YearMonthDay, '-', true, true},
        {"d. M. yyyy", O::DayMonthYear, '.', false, false},
        {"yyyy/M/d", O::YearMonthDay, '/', false, false},
        {"d MMM yyyy", O::DayMonthYear, '/', false, false},
        {"dddd, d 'de' MMMM 'de' yyyy", O::DayMonthYear, '/', false, false},
        {"", O::MonthDayYear, '/', false, false},
        {"yy", O::MonthDayYear, '/', false, false},
    };
    for (const auto& c : cases) {
        const ShortDateForm form = ShortDateFormFromPattern(QString::fromLatin1(c.format));
        EXPECT_EQ(form.order, c.order) << c.format;
        EXPECT_EQ(form.separator, c.separator) << c.format;
        EXPECT_EQ(form.padDay, c.padDay) << c.format;
        EXPECT_EQ(form.padMonth, c.padMonth) << c.format;
    }
}

} // namespace
} // namespace purselane
