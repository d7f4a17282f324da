#pragma once

#include "app/ui/printer_header_input.h"
#include "funds/ui/fund_menu.h"
#include "funds/ui/fund_record_entry.h"
#include "support/press.h"
#include "support/window_test.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <string>

namespace purselane::testing {

inline const QString SamplePath = QStringLiteral(PURSELANE_SOURCE_DIR "/samples/DtaSampl.FND");

// The investment manager as the user reaches it: the main menu's button opens its menu in the real frame.
class FundsTest : public WindowTest {
protected:
    QPointer<FundMenu> OpenMenu() { return OpenFromMenu<FundMenu>(Qt::Key_I); }
    // Open a File from Disk, answering the dialog with a path.
    void OpenFile(const QString& path) {
        seams.AnswerOpenFile(path);
        AccessKey('O');
    }
    QPointer<FundRecordEntry> OpenEntry() {
        AccessKey('A');
        return qobject_cast<FundRecordEntry*>(frame->Current());
    }
    // Chooses a fund in the Name of Fund list with the keyboard, as the user does.
    static void ChooseFund(FundRecordEntry* entry, int index) {
        entry->Funds->setFocus(Qt::TabFocusReason);
        while (entry->Funds->currentIndex() < index) {
            QTest::keyClick(entry->Funds, Qt::Key_Down);
        }
        while (entry->Funds->currentIndex() > index) {
            QTest::keyClick(entry->Funds, Qt::Key_Up);
        }
        Settle();
    }
    // Types each text into the focused box and presses Enter after it.
    static void TypeEach(std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            Keys(QString::fromUtf8(text));
            Key(Qt::Key_Return);
            Settle();
        }
    }
    // Add New Fund with a name typed in the name dialog.
    void AddFund(const QString& typed, const char* expectedName) {
        seams.ExpectDialog(QStringLiteral("PrinterHeaderInput"), [typed, expectedName](QDialog& dialog) {
            ASSERT_NE(qobject_cast<PrinterHeaderInput*>(&dialog), nullptr);
            auto* prompt = Child<QLabel>(&dialog, "FName");
            auto* name = Child<QLineEdit>(&dialog, "InFName");
            auto* accept = Child<QPushButton>(&dialog, "Acept");
            ASSERT_TRUE(prompt && name && accept);
            EXPECT_EQ(prompt->text().toStdString(), " Type in the name of the fund or company.");
            EXPECT_EQ(accept->text().toStdString(), "&Add Fund Name");
            QTest::keyClicks(name, typed);
            EXPECT_EQ(name->text().toStdString(), expectedName);
            testing::Press(accept);
        });
        AccessKey('F');
    }
    // Types a record into the boxes with Enter between them (adding state, focus in the code box), then saves.
    void TypeRecord(std::initializer_list<const char*> texts) {
        EXPECT_EQ(Focused(), "InTrans");
        TypeEach(texts);
        AccessKey('S');
    }
    using WindowTest::Text;
    static std::string Text(const QLineEdit* box) { return box->text().toStdString(); }
    static std::string Focused() {
        QWidget* focused = QApplication::focusWidget();
        return focused == nullptr ? std::string() : focused->objectName().toStdString();
    }
    // What the entry window keeps to itself, by the form's names.
    static QLabel* BookValue(const FundRecordEntry* e) { return Child<QLabel>(e, "Label13"); }
    static QLabel* RecordNumber(const FundRecordEntry* e) { return Child<QLabel>(e, "Label8"); }
    static QPushButton* ExitButton(const FundRecordEntry* e) { return Child<QPushButton>(e, "ExBut"); }
    static QLabel* CodeLegend(const FundRecordEntry* e) { return Child<QLabel>(e, "Label9"); }
    static QLabel* TransCaption(const FundRecordEntry* e) { return Child<QLabel>(e, "Label11"); }
    static QLabel* DateCaption(const FundRecordEntry* e) { return Child<QLabel>(e, "Label2"); }
    // The record on display: code box, date, price, number, commission, cash dividend, book value, number.
    static std::string Shown(const FundRecordEntry* e) {
        return Text(e->InTrans) + "|" + Text(e->InDate) + "|" + Text(e->InPrice) + "|" + Text(e->InNumber) + "|" +
               Text(e->InComm) + "|" + Text(e->InCashDiv) + "|" + Text(BookValue(e)) + "|" + Text(RecordNumber(e));
    }
    bool FlashOver(const FundRecordEntry* e) {
        return QTest::qWaitFor([e] { return !e->Flashing(); }, 5000);
    }
};

} // namespace purselane::testing
