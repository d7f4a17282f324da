#pragma once

#include "app/core/window_names.h"
#include "app/ui/menu_main.h"
#include "funds/ui/fund_menu.h"
#include "funds/ui/fund_record_entry.h"
#include "support/press.h"
#include "support/ui_test.h"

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
class FundsTest : public UiTest {
protected:
    QPointer<FundMenu> OpenMenu() {
        const QPointer<MenuMain> menu = ShowWindow<MenuMain>(QString::fromLatin1(WindowName::MenuMain));
        if (menu.isNull()) {
            ADD_FAILURE() << "No main menu";
            return nullptr;
        }
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        PressAccessKey(menu->Manager, 'I');
        return qobject_cast<FundMenu*>(frame->Current());
    }
    // A closed dialog gives the activation back to the frame, as the desktop does (offscreen it must be asked).
    void Reactivate() {
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    // Open a File from Disk, answering the dialog with a path.
    void OpenFile(FundMenu* menu, const QString& path) {
        seams.AnswerOpenFile(path);
        PressAccessKey(menu, 'O');
    }
    QPointer<FundRecordEntry> OpenEntry(FundMenu* menu) {
        PressAccessKey(menu, 'A');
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
        LetEventsRun();
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        LetEventsRun();
    }
    static void Type(const QString& keys) {
        QTest::keyClicks(QApplication::focusWidget(), keys);
        LetEventsRun();
    }
    // Types each text into the focused box and presses Enter after it.
    static void TypeEach(std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            Type(QString::fromUtf8(text));
            Key(Qt::Key_Return);
        }
    }
    static std::string Text(const QLabel* label) { return label->text().toStdString(); }
    static std::string Text(const QLineEdit* box) { return box->text().toStdString(); }
    static std::string Focused() {
        QWidget* focused = QApplication::focusWidget();
        return focused == nullptr ? std::string() : focused->objectName().toStdString();
    }
    // The record on display: code box, date, price, number, commission, cash dividend, book value, number.
    static std::string Shown(const FundRecordEntry* e) {
        return Text(e->InTrans) + "|" + Text(e->InDate) + "|" + Text(e->InPrice) + "|" + Text(e->InNumber) + "|" +
               Text(e->InComm) + "|" + Text(e->InCashDiv) + "|" + Text(e->Label13) + "|" + Text(e->Label8);
    }
    bool FlashOver(const FundRecordEntry* e) {
        return QTest::qWaitFor([e] { return !e->Flashing(); }, 5000);
    }
};

} // namespace purselane::testing
