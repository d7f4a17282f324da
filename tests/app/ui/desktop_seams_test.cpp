#include "app/ui/desktop_seams.h"

#include "support/modal_answer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>

namespace purselane {
namespace {

TEST(DesktopSeams, AnswersARealMessageBox) {
    QWidget frame;
    frame.show();
    DesktopSeams seams(&frame, QString());
    QString shownText;
    QString shownTitle;
    bool plain = false;
    const testing::ModalAnswer<QMessageBox> yes([&](QMessageBox& box) {
        shownText = box.text();
        shownTitle = box.windowTitle();
        plain = box.textFormat() == Qt::PlainText;
        ASSERT_NE(box.button(QMessageBox::Yes), nullptr);
        QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
    });
    const MessageAnswer answer = seams.Message(QStringLiteral("<b>Save</b> first\r\nline two"),
                                               QStringLiteral("Load File"), MessageButtons::YesNo, MessageIcon::None);
    EXPECT_EQ(answer, MessageAnswer::Yes);
    EXPECT_EQ(shownText.toStdString(), "<b>Save</b> first\nline two");
    EXPECT_EQ(shownTitle.toStdString(), "Load File");
    EXPECT_TRUE(plain);
}

struct FormCase {
    const char* format;
    ShortDateForm::Order order;
    char separator;
    bool padDay;
    bool padMonth;
};

TEST(DesktopSeams, ReadsTheShortDateFormFromTheLocaleFormat) {
    using O = ShortDateForm::Order;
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
