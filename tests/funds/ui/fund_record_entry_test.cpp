#include "fund_test_support.h"

#include "app/ui/printer_header_input.h"

#include <QClipboard>
#include <QPlainTextEdit>

namespace purselane::testing {
namespace {

const QString WrongEntries = QStringLiteral(
    " Entries must be exactly\r\nas shown in Entry Help. Select it,\r\nthen Pg/Dn to your transaction type.");

class EntryTest : public FundsTest {
protected:
    // The menu, with the sample file in memory when asked, and the entry window opened from it.
    QPointer<FundRecordEntry> Open(bool sample) {
        menu = OpenMenu();
        if (menu.isNull()) {
            return nullptr;
        }
        if (sample) {
            OpenFile(SamplePath);
        }
        return OpenEntry();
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

    QPointer<FundMenu> menu;
};

TEST_F(EntryTest, OpensEmptyWithTheEntryHelp) {
    const QPointer<FundRecordEntry> e = Open(true);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Edit Funds");
    EXPECT_EQ(Text(e->NumFunds), " 4");
    EXPECT_EQ(Text(e->NumRec), " 22");
    EXPECT_EQ(Text(e->Done), "      DtaSampl.FND");
    EXPECT_EQ(Text(DateCaption(e)), " Transaction Date.");
    EXPECT_EQ(e->Funds->count(), 4);
    EXPECT_EQ(e->Funds->currentText().toStdString(), "");
    EXPECT_EQ(e->Funds->placeholderText().toStdString(), "Click Dn/Arrow for Funds List");
    EXPECT_EQ(Shown(e), "|||||||");
    EXPECT_FALSE(e->InTrans->isEnabled());
    EXPECT_FALSE(e->InDate->isEnabled());
    auto* entryHelp = Child<QPlainTextEdit>(e, "TxtBox");
    ASSERT_NE(entryHelp, nullptr);
    const QString help = entryHelp->toPlainText();
    EXPECT_TRUE(help.startsWith(QStringLiteral("On startup the edit/display form on left will be blank")));
    EXPECT_TRUE(help.endsWith(QStringLiteral("Load the file DtaSampl.FND and try out all the features.")));
    // The help only scrolls.
    entryHelp->setFocus(Qt::TabFocusReason);
    Keys(QStringLiteral("x"));
    EXPECT_EQ(seams.beeps, 1);
    EXPECT_EQ(entryHelp->toPlainText(), help);
}

TEST_F(EntryTest, BrowsesAFundRecordByRecord) {
    const QPointer<FundRecordEntry> e = Open(true);
    ASSERT_NE(e, nullptr);
    ChooseFund(e, 0);
    EXPECT_EQ(e->Funds->currentText().toStdString(), "Blue Chip Equity Fund");
    EXPECT_EQ(Shown(e), "Bought  |3/10/2023|$48.2500|60.0000|$29.9500||$2,924.9500|1");
    // Keys in the list only pick.
    Keys(QStringLiteral("G"));
    EXPECT_EQ(seams.beeps, 1);
    Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), "NextRec");

    const char* expected[] = {
        "Fee Cash|10/2/2023|||$25.0000||$25.0000|2",
        "Div. Shares|12/29/2023|$50.5000|1.1250|||$0.0000|3",
        "Bought  |2/5/2024|$51.0000|40.0000|$29.9500||$2,069.9500|4",
        "Sold    |9/16/2024|$55.7500|30.0000|$29.9500||$-1,642.5500|5",
    };
    for (const char* record : expected) {
        AccessKey('>');
        EXPECT_EQ(Shown(e), record);
    }
    // Past the last record: a beep, ">>" disabled, the record stays.
    AccessKey('>');
    EXPECT_EQ(seams.beeps, 2);
    EXPECT_FALSE(e->NextRec->isEnabled());
    EXPECT_EQ(Shown(e), expected[3]);

    for (int k = 0; k < 4; ++k) {
        AccessKey('<');
    }
    EXPECT_EQ(Shown(e), "Bought  |3/10/2023|$48.2500|60.0000|$29.9500||$2,924.9500|1");
    EXPECT_TRUE(e->NextRec->isEnabled());
    AccessKey('<');
    EXPECT_EQ(seams.beeps, 3);
    EXPECT_FALSE(e->PrevRec->isEnabled());
    EXPECT_EQ(Focused(), "NextRec");

    // Another fund: its records, numbered within it.
    ChooseFund(e, 2);
    EXPECT_EQ(Shown(e), "Bought  |2/15/2023|$21.4000|150.0000|$35.0000||$3,245.0000|1");
    AccessKey('>');
    AccessKey('>');
    EXPECT_EQ(Shown(e), "Unit Fee|9/29/2023|$22.6000|1.5000|||$0.0000|3");
}

TEST_F(EntryTest, AddsAFundAndRecordsOfEachKindOfEntry) {
    const QPointer<FundRecordEntry> e = Open(false);
    ASSERT_NE(e, nullptr);
    // The double quote key is refused in the name.
    AddFund(QStringLiteral("Growth \"A\", Income"), "Growth A, Income");
    EXPECT_EQ(e->Funds->currentText().toStdString(), "Growth A, Income");
    EXPECT_EQ(Text(e->NumFunds), " 1");
    EXPECT_EQ(e->AddaRec->text().toStdString(), "&Save Record");
    EXPECT_FALSE(ExitButton(e)->isVisible());
    EXPECT_FALSE(e->NextRec->isVisible());
    EXPECT_EQ(Focused(), "InTrans");
    EXPECT_TRUE(CodeLegend(e)->isVisible());
    EXPECT_EQ(Text(TransCaption(e)), " Transaction Type Code.");

    // A bought record: the code in lower case, Enter from box to box as the code uses them.
    Keys(QStringLiteral("b"));
    EXPECT_EQ(Text(e->InTrans), "B");
    EXPECT_FALSE(e->InCashDiv->isVisible());
    Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), "InDate");
    EXPECT_FALSE(CodeLegend(e)->isVisible());
    TypeEach({"1/15/1998", "10", "100", "50"});
    EXPECT_EQ(Focused(), "AddaRec");
    AccessKey('S');
    EXPECT_EQ(Shown(e), "Bought  |1/15/1998|$10.0000|100.0000|$50.0000||$1,050.0000|1");
    EXPECT_EQ(Text(e->NumRec), " 1");
    EXPECT_EQ(state.FileChanged, Flag::On);
    EXPECT_EQ(e->AddaRec->text().toStdString(), "&Add Record");
    EXPECT_TRUE(ExitButton(e)->isVisible());
    EXPECT_FALSE(e->InPrice->isEnabled());
    EXPECT_TRUE(e->Flashing());
    EXPECT_EQ(Text(e->Done), " Instruction completed");
    EXPECT_TRUE(FlashOver(e));
    EXPECT_EQ(Text(e->Done), "      ");

    // A sale: stored with negative shares, shown as a positive number.
    AccessKey('A');
    TypeRecord({"s", "9/1/1998", "12.5", "40", "25"});
    EXPECT_EQ(Shown(e), "Sold    |9/1/1998|$12.5000|40.0000|$25.0000||$-475.0000|2");
    EXPECT_EQ(state.WorkTable(2, 2), Currency::FromWhole(-40));

    // A cash dividend: Enter in the date box goes straight to the cash dividend box.
    AccessKey('A');
    Keys(QStringLiteral("c"));
    EXPECT_FALSE(e->InPrice->isVisible());
    Key(Qt::Key_Return);
    TypeEach({"6/30/1998"});
    EXPECT_EQ(Focused(), "InCashDiv");
    TypeEach({"35.25"});
    AccessKey('S');
    EXPECT_EQ(Shown(e), "Cash Div.|6/30/1998||||$35.2500|$-35.2500|3");

    // A record whose amounts do not fit its code is refused; the last record shows again.
    AccessKey('A');
    seams.ExpectMessage(QStringLiteral("Entry Error"), QStringLiteral("Record not Saved.") + WrongEntries);
    TypeRecord({"b", "7/1/1998", "10"});
    EXPECT_EQ(Shown(e), "Cash Div.|6/30/1998||||$35.2500|$-35.2500|3");
    EXPECT_EQ(state.RecordCount, 3);
    EXPECT_EQ(state.Mode, RecordEntryMode::Adding);
    EXPECT_FALSE(e->InTrans->isEnabled());

    // A wrong code letter is refused with its message.
    AccessKey('A');
    seams.ExpectMessage(QStringLiteral("Help"),
                        QStringLiteral("Transaction Code, one letter, must be:\r\nB=Bought, S=Sold, C=Cash Div, D=Div. "
                                       "Shares, \r\nF=Fee Cash or U=Unit Fee"));
    Keys(QStringLiteral("x"));
    EXPECT_EQ(Text(e->InTrans), "");
    // Typing a new code empties the slots typed for the old one.
    TypeEach({"d", "7/2/1998", "10"});
    Keys(QStringLiteral("5"));
    e->InTrans->setFocus(Qt::TabFocusReason);
    Keys(QStringLiteral("u"));
    seams.ExpectMessage(QStringLiteral("Entry Error"), QStringLiteral("Record not Saved.") + WrongEntries);
    AccessKey('S');
    EXPECT_EQ(state.RecordCount, 3);
}

// A book value beyond the money range is the user's wrong entry: nothing is stored and the boxes empty.
TEST_F(EntryTest, ABookValueBeyondTheMoneyRangeIsAWrongEntry) {
    const QPointer<FundRecordEntry> e = Open(false);
    ASSERT_NE(e, nullptr);
    AddFund(QStringLiteral("Alpha"), "Alpha");
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, try again"));
    TypeRecord({"b", "1/15/1998", "9999999999999", "9999999999999", "0"});
    EXPECT_EQ(state.RecordCount, 0);
    EXPECT_EQ(Text(e->NumRec), " 0");
    EXPECT_EQ(Shown(e), "|||||||");
    EXPECT_EQ(state.Mode, RecordEntryMode::Adding);
    EXPECT_FALSE(e->InTrans->isEnabled());
}

// A user whose decimal separator is a comma types and pastes the amounts with it.
TEST_F(EntryTest, AmountBoxesTakeTheDecimalCommaOfACommaLocale) {
    seams.decimalSeparator = ',';
    const QPointer<FundRecordEntry> e = Open(false);
    ASSERT_NE(e, nullptr);
    AddFund(QStringLiteral("Bonds"), "Bonds");
    TypeRecord({"b", "1/15/1998", "12,5", "100,25", "9,95"});
    EXPECT_EQ(Shown(e), "Bought  |1/15/1998|$12.5000|100.2500|$9.9500||$1,263.0750|1");

    AccessKey('A');
    TypeEach({"b", "2/1/1998"});
    EXPECT_EQ(Focused(), "InPrice");
    QApplication::clipboard()->setText(QStringLiteral("1.234,5"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text(e->InPrice), "1234.5");
    Key(Qt::Key_Return);
    TypeEach({"2", "0"});
    AccessKey('S');
    EXPECT_EQ(Shown(e), "Bought  |2/1/1998|$1,234.5000|2.0000|||$2,469.0000|2");
    EXPECT_EQ(seams.beeps, 0);
}

TEST_F(EntryTest, RefusesDatesThatAreNoDates) {
    const QPointer<FundRecordEntry> e = Open(true);
    ASSERT_NE(e, nullptr);
    ChooseFund(e, 1);
    AccessKey('A');
    TypeEach({"b"});
    // Letters are refused by key.
    Keys(QStringLiteral("a"));
    EXPECT_EQ(seams.beeps, 1);
    EXPECT_EQ(Text(e->InDate), "");

    // Leaving the box with a date that does not exist: the message, and the focus goes back.
    seams.ExpectMessage(QStringLiteral("Invalid Date"), QStringLiteral("Correct date format is 1/15/2027"));
    TypeEach({"2/30/2027"});
    EXPECT_EQ(Focused(), "InDate");

    // Saving from the date box reports it once, and nothing is stored.
    seams.ExpectMessage(QStringLiteral("Invalid Date"), QStringLiteral("Correct date format is 1/15/2027"));
    AccessKey('S');
    EXPECT_EQ(state.RecordCount, 22);
    EXPECT_EQ(e->AddaRec->text().toStdString(), "&Add Record");

    // An empty date.
    AccessKey('A');
    Keys(QStringLiteral("f"));
    seams.ExpectMessage(QStringLiteral("Entry Error"), QStringLiteral("Record not saved. Must have a date."));
    AccessKey('S');
    EXPECT_EQ(state.RecordCount, 22);

    // A two-digit year reads within 1930 to 2029 and shows with four digits.
    AccessKey('A');
    TypeRecord({"f", "3/4/29", "12"});
    EXPECT_EQ(Shown(e), "Fee Cash|3/4/2029|||$12.0000||$12.0000|7");

    // A date typed year first, as the files write it, is taken and shown in the short date form.
    AccessKey('A');
    TypeRecord({"f", "2001-02-03", "15"});
    EXPECT_EQ(Shown(e), "Fee Cash|2/3/2001|||$15.0000||$15.0000|8");
}

TEST_F(EntryTest, CorrectsARecordAndRefusesAWrongCorrection) {
    const QPointer<FundRecordEntry> e = Open(true);
    ASSERT_NE(e, nullptr);
    seams.ExpectMessage(QStringLiteral("Correct Record"), QStringLiteral("No Record selected. See Entry Help."));
    AccessKey('C');
    ChooseFund(e, 0);

    AccessKey('C');
    EXPECT_EQ(Text(e->InTrans), "B");
    EXPECT_FALSE(e->InTrans->isEnabled());
    EXPECT_TRUE(e->InComm->isEnabled());
    EXPECT_FALSE(e->InCashDiv->isEnabled());
    EXPECT_EQ(Focused(), "InDate");
    Key(Qt::Key_Return);
    TypeEach({"50"});
    AccessKey('S');
    EXPECT_EQ(Shown(e), "Bought  |3/10/2023|$50.0000|60.0000|$29.9500||$3,029.9500|1");
    EXPECT_EQ(state.RecordCount, 22);
    EXPECT_EQ(state.FileChanged, Flag::On);

    // A price of 0 does not fit a purchase: the stored record shows again unchanged.
    AccessKey('C');
    e->InPrice->setFocus(Qt::TabFocusReason);
    Keys(QStringLiteral("0"));
    seams.ExpectMessage(QStringLiteral("Entry Error"), QStringLiteral("Record not Corrected.") + WrongEntries);
    AccessKey('S');
    EXPECT_EQ(Shown(e), "Bought  |3/10/2023|$50.0000|60.0000|$29.9500||$3,029.9500|1");

    // Choosing another fund while editing is refused.
    AccessKey('C');
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Save Record before changing Fund."));
    QTest::keyClick(e->Funds, Qt::Key_Down);
    EXPECT_EQ(e->Funds->currentText().toStdString(), "Blue Chip Equity Fund");
    e->InDate->setFocus(Qt::TabFocusReason);
    AccessKey('S');
}

TEST_F(EntryTest, DeletesTheRecordShownThenAnEmptyFund) {
    const QPointer<FundRecordEntry> e = Open(true);
    ASSERT_NE(e, nullptr);
    seams.ExpectMessage(QStringLiteral("Delete Record"), QStringLiteral("No Record Selected. See Entry Help."));
    AccessKey('D');
    ChooseFund(e, 0);
    const QString question = QStringLiteral("Are you sure you wish to delete the current record.");
    seams.ExpectMessage(QStringLiteral("Help"), question, MessageAnswer::No);
    AccessKey('D');
    EXPECT_EQ(state.RecordCount, 22);

    seams.ExpectMessage(QStringLiteral("Help"), question, MessageAnswer::Yes);
    AccessKey('D');
    EXPECT_EQ(state.RecordCount, 21);
    EXPECT_EQ(Text(e->NumRec), " 21");
    EXPECT_EQ(Shown(e), "Fee Cash|10/2/2023|||$25.0000||$25.0000|1");
    EXPECT_TRUE(FlashOver(e));
    EXPECT_EQ(Text(e->Done), "      DtaSampl.FND");
    // The other funds keep every record: the first and the last stay as they were.
    EXPECT_EQ(state.WorkTable(0, 1), Currency::FromWhole(4));
    EXPECT_EQ(state.WorkTable(0, 21), Currency::FromWhole(3));
    EXPECT_EQ(state.RecordCodeDates(21).code, "D");

    // A fund without records: the first delete removes the fund and closes the window.
    AddFund(QStringLiteral("~Cash"), "~Cash");
    seams.ExpectMessage(QStringLiteral("Entry Error"), QStringLiteral("Record not saved. Must have a date."));
    AccessKey('S');
    EXPECT_EQ(Text(e->NumFunds), " 5");
    // Choosing a fund without records goes straight into adding.
    ChooseFund(e, 0);
    ChooseFund(e, 4);
    EXPECT_EQ(e->AddaRec->text().toStdString(), "&Save Record");
    EXPECT_EQ(Focused(), "InTrans");
    seams.ExpectMessage(QStringLiteral("Entry Error"), QStringLiteral("Record not saved. Must have a date."));
    AccessKey('S');
    seams.ExpectMessage(QStringLiteral("Help"), question, MessageAnswer::Yes);
    AccessKey('D');
    EXPECT_TRUE(e.isNull());
    ASSERT_EQ(frame->Current(), menu.data());
    EXPECT_EQ(Text(menu->InfoBox), " DtaSampl.FND    Funds = 4    Records = 21 ");
    EXPECT_EQ(state.SummaryNames(0, 4), "Maple Leaf Resources Ltd.");
}

TEST_F(EntryTest, LeavingAfterAnEditAsksAndAfterDeletingAllRecordsEmpties) {
    QPointer<FundRecordEntry> e = Open(false);
    ASSERT_NE(e, nullptr);
    AddFund(QStringLiteral("Income Fund B"), "Income Fund B");
    TypeRecord({"b", "2/2/1998", "25.5", "40", ""});
    EXPECT_EQ(Shown(e), "Bought  |2/2/1998|$25.5000|40.0000|||$1,020.0000|1");
    AccessKey('X');
    EXPECT_TRUE(e.isNull());
    ASSERT_EQ(frame->Current(), menu.data());
    EXPECT_EQ(Text(menu->InfoBox), " Funds = 1    Records = 1 ");
    EXPECT_FALSE(state.InputValues.IsAllocated());

    seams.ExpectMessage(QStringLiteral("Changed File in Memory"),
                        QStringLiteral(" file in memory will be erased. Do you want to go back and Save Current File "
                                       "to Disk?."),
                        MessageAnswer::Yes);
    AccessKey('X');
    ASSERT_FALSE(menu.isNull());

    // All records deleted: leaving asks nothing and still empties the tables.
    e = OpenEntry();
    ASSERT_NE(e, nullptr);
    ChooseFund(e, 0);
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Are you sure you wish to delete the current record."),
                        MessageAnswer::Yes);
    AccessKey('D');
    EXPECT_EQ(state.RecordCount, 0);
    EXPECT_EQ(Shown(e), "|||||||");
    AccessKey('X');
    AccessKey('X');
    EXPECT_TRUE(menu.isNull());
    EXPECT_EQ(state.RowCount, 0);
    EXPECT_EQ(state.FileChanged, Flag::Off);
}

TEST_F(EntryTest, SortingFromTheMenuOrdersFundsByNameAndRecordsByDate) {
    QPointer<FundRecordEntry> e = Open(false);
    ASSERT_NE(e, nullptr);
    AddFund(QStringLiteral("beta"), "beta");
    TypeRecord({"c", "3/1/1998", "5"});
    AddFund(QStringLiteral("Alpha"), "Alpha");
    TypeRecord({"f", "1/15/1998", "7"});
    AccessKey('X');
    AccessKey('R');
    EXPECT_EQ(Text(menu->InfoBox), " Funds = 2    Records = 2 ");

    e = OpenEntry();
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->Funds->count(), 2);
    EXPECT_EQ(e->Funds->itemText(0).toStdString(), "Alpha");
    EXPECT_EQ(e->Funds->itemText(1).toStdString(), "beta");
    ChooseFund(e, 1);
    EXPECT_EQ(Shown(e), "Cash Div.|3/1/1998||||$5.0000|$-5.0000|1");
    EXPECT_EQ(state.ShownRecord, 2);
    ChooseFund(e, 0);
    EXPECT_EQ(Shown(e), "Fee Cash|1/15/1998|||$7.0000||$7.0000|1");
    EXPECT_EQ(state.ShownRecord, 1);
}

TEST(FundNameValidator, DropsWhatAFundNameCannotHold) {
    const struct {
        const char* pasted;
        const char* kept;
    } cases[] = {
        {"Say \"hi\"", "Say hi"},
        {"Tab\tName", "TabName"},
        {"Two\r\nLines", "Two Lines"},
        {"\xc3\x96kofonds \xe2\x82\xac", "\xc3\x96kofonds \xe2\x82\xac"}, // in the code page
        {"\xe4\xb8\xad Fund", " Fund"},                                   // not in it
    };
    for (const auto& c : cases) {
        QLineEdit box;
        box.setValidator(new FundNameValidator(&box));
        box.insert(QString::fromUtf8(c.pasted));
        EXPECT_EQ(box.text().toStdString(), c.kept) << c.pasted;
    }
}

} // namespace
} // namespace purselane::testing
