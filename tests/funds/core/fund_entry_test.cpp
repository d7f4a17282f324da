/*
 * Drives the entry side of the fund program on an in-memory AppState. Amounts go into numbered
 * input slots, StoreRecord combines them with a code and a date, and the expectations read signed
 * shares, book value, counters and flags back from the state. The mode decides whether a store
 * adds a record or replaces one, so a test sets the mode and slots before it calls. Key handling,
 * box leaving, fund names, help text and the menu line are checked through their return values.
 */
#include "fund_fixture.h"

#include "funds/core/fund_sort.h"

#include <gtest/gtest.h>

namespace purselane::testing {
namespace {

// The first five strings are the amounts and code given to AddRecord; the last three are what the
// state must then hold.
struct StoreCase {
    const char* code;
    const char* price;
    const char* number;
    const char* commission;
    const char* cashDividend;
    const char* shares; // stored
    const char* book;
    const char* name; // LookUpTransactionName
};

// Only trades with a commission show the full sum: a purchase books 10 x 100 + 50 = 1050, a sale
// -(12.5 x 40) + 25 = -475. A cash dividend lowers the book value, a cash fee raises it, and a
// unit fee takes away shares at book value 0 even though it has a price.
TEST(FundEntry, EachTypeIsStoredWithItsSignAndBookValue) {
    const StoreCase cases[] = {
        {"B", "10", "100", "50", "0", "100", "1050", "Bought  "},
        {"S", "12.5", "40", "25", "0", "-40", "-475", "Sold    "},
        {"D", "10", "10", "0", "0", "10", "0", "Div. Shares"},
        {"C", "0", "0", "0", "35.25", "0", "-35.25", "Cash Div."},
        {"F", "0", "0", "100", "0", "0", "100", "Fee Cash"},
        {"U", "10", "5", "0", "0", "-5", "0", "Unit Fee"},
        // Four decimals kept: 0.3333 x 3 = 0.9999, plus the commission.
        {"B", ".3333", "3", ".0001", "0", "3", "1", "Bought  "},
    };
    for (const StoreCase& c : cases) {
        AppState state = FreshState();
        AddFundNamed(state, "A");
        AddRecord(state, 1, c.code, "1/15/98", c.price, c.number, c.commission, c.cashDividend);
        // Compared in file form, which drops trailing zeros: 1050, not 1050.0000.
        EXPECT_EQ(CurrencyFileText(state.WorkTable(SharesColumn, 1)), c.shares) << c.code;
        EXPECT_EQ(CurrencyFileText(state.WorkTable(BookColumn, 1)), c.book) << c.code;
        // The lookup takes its record from CurrentIndex and leaves the answer in TransactionName,
        // so the index must be set first. The padding spaces in the names are part of the
        // comparison.
        state.CurrentIndex = 1;
        LookUpTransactionName(state);
        EXPECT_EQ(state.TransactionName, c.name);
        EXPECT_EQ(state.FileChanged, Flag::On);
    }
}

// The table holds -40 shares for this sale, but the view and input slot 2 give 40, the number as
// typed. Only the book value is shown with its minus sign, and a cash dividend of zero shows as
// empty text.
TEST(FundEntry, ASaleShownAgainReadsAsTyped) {
    AppState state = SmallPortfolio();
    const RecordView view = ShowRecord(state, 4, UsDates);
    EXPECT_EQ(view, (RecordView{"Sold    ", "9/1/1998", "$12.5000", "40.0000", "$25.0000", "", "$-475.0000"}));
    EXPECT_EQ(state.InputValues(2), Money("40"));
    EXPECT_EQ(state.ShownRecord, 4);
    EXPECT_EQ(RecordNumberInFund(state, 1, 4), 3);
    // Zero means that no further record of fund 2 follows; searching back from the same place
    // finds record 2.
    EXPECT_EQ(FindNextRecord(state, 2, 3), 0);
    EXPECT_EQ(FindPreviousRecord(state, 2, 3), 2);
}

struct RefusalCase {
    const char* what;
    const char* code;
    const char* date;
    const char* price;
    const char* number;
    const char* commission;
    const char* cashDividend;
    const char* title;
    const char* text;
};

TEST(FundEntry, RefusedRecordsChangeNothing) {
    // The table below keeps only pointers into this string, so it has to outlive the loop over the
    // cases.
    const std::string wrong = "Record not Saved. Entries must be exactly\r\nas shown in Entry Help. Select it,\r\nthen "
                              "Pg/Dn to your transaction type.";
    // Each row breaks a single rule and is otherwise acceptable, so the expected message can be
    // traced to that rule.
    const RefusalCase cases[] = {
        {"empty date", "B", "", "10", "1", "0", "0", "Entry Error", "Record not saved. Must have a date."},
        {"blank date", "B", "   ", "10", "1", "0", "0", "Entry Error", "Record not saved. Must have a date."},
        {"no date", "B", "13/45/1998", "10", "1", "0", "0", "Invalid Date", "Correct date format is 12/20/2026"},
        {"letters", "C", "1/1/x", "0", "0", "0", "5", "Invalid Date", "Correct date format is 12/20/2026"},
        {"bought with a cash dividend", "B", "1/1/2000", "10", "1", "0", "5", "Entry Error", wrong.c_str()},
        {"bought without price", "B", "1/1/2000", "0", "1", "0", "0", "Entry Error", wrong.c_str()},
        {"cash dividend with a price", "C", "1/1/2000", "1", "0", "0", "5", "Entry Error", wrong.c_str()},
        {"dividend shares with a fee", "D", "1/1/2000", "1", "1", "1", "0", "Entry Error", wrong.c_str()},
        {"fee of 0", "F", "1/1/2000", "0", "0", "0", "0", "Entry Error", wrong.c_str()},
        {"unit fee without number", "U", "1/1/2000", "1", "0", "0", "0", "Entry Error", wrong.c_str()},
        {"no code", "", "1/1/2000", "1", "1", "0", "0", "Entry Error", wrong.c_str()},
        {"unknown code", "X", "1/1/2000", "1", "1", "0", "0", "Entry Error", wrong.c_str()},
    };
    for (const RefusalCase& c : cases) {
        AppState state = SmallPortfolio();
        // SmallPortfolio comes with the flag on. Turned off here, a refused record that sets it is
        // noticed.
        state.FileChanged = Flag::Off;
        const FundFile before = FundFileOf(state);
        // Slots 1 to 4 are price, number, commission and cash dividend. All four are written, so
        // no earlier amount can influence the outcome.
        state.InputValues(1) = Money(c.price);
        state.InputValues(2) = Money(c.number);
        state.InputValues(3) = Money(c.commission);
        state.InputValues(4) = Money(c.cashDividend);
        const StoreOutcome outcome = StoreRecord(state, c.code, c.date, Today(), UsDates);
        EXPECT_FALSE(outcome.stored) << c.what;
        ASSERT_TRUE(outcome.message) << c.what;
        EXPECT_EQ(outcome.message->title, c.title) << c.what;
        EXPECT_EQ(outcome.message->text, c.text) << c.what;
        EXPECT_EQ(FundFileOf(state), before) << c.what;
        EXPECT_EQ(state.FileChanged, Flag::Off) << c.what;
    }
}

// With price 13 in place of 12.5 the sale is worked out anew: -(13 x 40) + 25 = -495. The count
// stays at 4 because the record is replaced, not appended.
TEST(FundEntry, CorrectionReplacesTheRecordOnDisplay) {
    AppState state = SmallPortfolio();
    ShowRecord(state, 4, UsDates);
    state.Mode = RecordEntryMode::Correcting;
    state.InputValues(1) = Money("13");
    const StoreOutcome refused = StoreRecord(state, "S", "9/1/98", Today(), UsDates);
    ASSERT_TRUE(refused.stored);
    EXPECT_EQ(state.RecordCount, 4);
    EXPECT_EQ(CurrencyFileText(state.WorkTable(BookColumn, 4)), "-495");
    EXPECT_EQ(state.Mode, RecordEntryMode::Adding);
    // A stored correction drops the mode back to Adding, so it must be set again. Without this the
    // next call would be treated as an addition and its refusal would not begin with "Record not
    // Corrected."
    state.Mode = RecordEntryMode::Correcting;
    state.InputValues(4) = Money("1");
    EXPECT_EQ(StoreRecord(state, "S", "9/1/98", Today(), UsDates).message->text.substr(0, 21), "Record not Corrected.");
}

// The limit concerns growth only: a full table refuses record 1001 but still lets an existing
// record be replaced.
TEST(FundEntry, AtAThousandRecordsACorrectionIsStoredAndAnAdditionRefused) {
    AppState state = FreshState();
    AddFundNamed(state, "A");
    for (int i = 0; i < RecordLimit; ++i) {
        AddRecord(state, 1, "B", "1/1/2000", "1", "1", "0", "0");
    }
    // The purchase below fills only price and number; commission and cash dividend must be zero
    // for it to be valid and worth 2 x 3 = 6.
    ResetEntrySlots(state);
    state.InputValues(1) = Money("2");
    state.InputValues(2) = Money("3");
    const StoreOutcome added = StoreRecord(state, "B", "1/2/2000", Today(), UsDates);
    EXPECT_FALSE(added.stored);
    EXPECT_EQ(added.message, RecordLimitMessage());
    EXPECT_EQ(added.message->text, "Files are limited to 1000 records\r\nYou will have to start a new\r\nFile.");
    // The refused addition left 2 and 3 in their slots, and the correction stores those same
    // amounts in record 500.
    state.Mode = RecordEntryMode::Correcting;
    state.RecordCursor = 500;
    EXPECT_TRUE(StoreRecord(state, "B", "1/2/2000", Today(), UsDates).stored);
    EXPECT_EQ(state.RecordCount, 1000);
    EXPECT_EQ(CurrencyFileText(state.WorkTable(BookColumn, 500)), "6");
}

// Two-digit years up to 29 fall in the 2000s and from 30 on in the 1900s, while four digits are
// taken as they are. Slash, hyphen and dot all separate. 29 February passes for 2000 but not for
// 2001.
TEST(FundEntry, DatesAreDatesWithFourDigitYears) {
    const std::vector<std::pair<const char*, const char*>> cases = {{"1/15/98", "1998-01-15"},
                                                                    {"1/15/29", "2029-01-15"},
                                                                    {"1/15/30", "1930-01-15"},
                                                                    {"12-31-2078", "2078-12-31"},
                                                                    {"2.29.2000", "2000-02-29"}};
    for (const auto& [typed, iso] : cases) {
        const std::optional<DateNumber> date = ReadTradeDate(typed, UsDates);
        // Stops the test here on a failed read, since the next line dereferences the result.
        ASSERT_TRUE(date) << typed;
        EXPECT_EQ(FormatIsoDate(*date), iso);
    }
    EXPECT_EQ(FormatShortDate(*ReadTradeDate("1/15/98", UsDates), UsDates), "1/15/1998");
    EXPECT_FALSE(ReadTradeDate("2/29/2001", UsDates));
    // Leaving the box: the message only once a code is there.
    EXPECT_FALSE(LeaveDateBox("2/29/2001", "", Today(), UsDates));
    EXPECT_EQ(LeaveDateBox("2/29/2001", "B", Today(), UsDates), InvalidDateMessage(Today(), UsDates));
    EXPECT_FALSE(LeaveDateBox("2/28/2001", "B", Today(), UsDates));
}

TEST(FundEntry, KeyRulesOfTheBoxes) {
    // The second argument is the text already in the box. A valid letter replaces it in upper
    // case, and Enter moves on only when a code is present.
    EXPECT_EQ(TransCodeKey('s', "").action, TransKeyAction::Code);
    EXPECT_EQ(TransCodeKey('s', "B").boxText, "S");
    EXPECT_EQ(TransCodeKey('x', "B").action, TransKeyAction::Refused);
    EXPECT_EQ(TransCodeKey(EnterKey, "").action, TransKeyAction::Refused);
    EXPECT_EQ(TransCodeKey(EnterKey, "B").action, TransKeyAction::MoveToDate);
    EXPECT_EQ(TransCodeKey(BackspaceKey, "B").action, TransKeyAction::Pass);
    EXPECT_EQ(TransCodeKey(DeleteKey, "B").action, TransKeyAction::Cleared);
    EXPECT_EQ(
        TransCodeMessage().text,
        "Transaction Code, one letter, must be:\r\nB=Bought, S=Sold, C=Cash Div, D=Div. Shares, \r\nF=Fee Cash or "
        "U=Unit Fee");
    // Leaving the box trims the text and keeps its first letter in upper case.
    EXPECT_EQ(LeaveTransBox("  sold "), "S");
    // The flags stand for price, number, commission and cash dividend, in that order, and agree
    // with the amounts StoreRecord accepts for each code.
    EXPECT_EQ(AmountBoxesOf("C"), (AmountBoxes{false, false, false, true}));
    EXPECT_EQ(AmountBoxesOf("U"), (AmountBoxes{true, true, false, false}));
    EXPECT_EQ(AmountBoxesOf("F"), (AmountBoxes{false, false, true, false}));
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (const int key : {int('1'), int('/'), int('.'), int('-'), int(' '), BackspaceKey}) {
        EXPECT_TRUE(DateKeyPasses(key)) << key;
    }
    EXPECT_FALSE(DateKeyPasses('a'));
    // Enter goes to the first amount box the code uses, or to the price when there is no code yet.
    // From the number box, a D record has nothing more to fill in and goes straight to AddaRec,
    // while B continues to the commission.
    EXPECT_EQ(DateEnterTarget("C"), "InCashDiv");
    EXPECT_EQ(DateEnterTarget("F"), "InComm");
    EXPECT_EQ(DateEnterTarget(""), "InPrice");
    EXPECT_EQ(AmountEnterTarget(AmountBox::Number, "D"), "AddaRec");
    EXPECT_EQ(AmountEnterTarget(AmountBox::Number, "B"), "InComm");
    EXPECT_EQ(AmountEnterTarget(AmountBox::Commission, "C"), "InCashDiv");
    AppState state = FreshState();
    // Leaving a box does two things: it stores the amount in its slot and returns the display
    // text. Reading stops at the x, so 1234.5 counts. Prices get a dollar sign, numbers do not,
    // and empty input stays empty.
    EXPECT_EQ(LeaveAmountBox(state, AmountBox::Price, "1234.5x"), "$1,234.5000");
    EXPECT_EQ(state.InputValues(1), Money("1234.5"));
    EXPECT_EQ(LeaveAmountBox(state, AmountBox::Number, ".25"), "0.2500");
    EXPECT_EQ(LeaveAmountBox(state, AmountBox::Commission, ""), "");
    // A display form with a digit pasted into it reads as the amount it shows.
    EXPECT_EQ(LeaveAmountBox(state, AmountBox::Price, "$1,234.57"), "$1,234.5700");
    EXPECT_EQ(LeaveAmountBox(state, AmountBox::Number, "1,000.5"), "1,000.5000");
}

TEST(FundEntry, AddingFunds) {
    AppState state = FreshState();
    EXPECT_FALSE(AddFund(state, "1").added);
    EXPECT_FALSE(AddFund(state, "").added);
    // An empty name is turned down silently, unlike the names below, which get a message.
    EXPECT_FALSE(AddFund(state, "").message);
    // These names would not survive the fund file: a quote ends the quoted field, control
    // characters are refused on reading, and the last name has no Windows-1252 form.
    for (const char* bad : {"Say \"hi\"", "Tab\tName", "Line\r\nBreak", "中文"}) {
        const AddFundOutcome outcome = AddFund(state, bad);
        EXPECT_FALSE(outcome.added) << bad;
        EXPECT_TRUE(outcome.message) << bad;
    }
    EXPECT_EQ(state.RowCount, 0);
    for (int i = 1; i <= FundLimit; ++i) {
        ASSERT_TRUE(AddFund(state, "Fund " + std::to_string(i)).added);
    }
    // Row 1 of the names holds the fund number padded to two characters, hence the leading space.
    // The fund added last becomes the selected one.
    EXPECT_EQ(state.SummaryNames(1, 7), " 7");
    EXPECT_EQ(state.SelectedFund, 30);
    const AddFundOutcome full = AddFund(state, "One more");
    EXPECT_FALSE(full.added);
    EXPECT_EQ(full.message->text, "Funds are limited to 30. \r\nYou will have to start a new\r\n File.");
    EXPECT_EQ(state.RowCount, 30);
    EXPECT_EQ(state.FileChanged, Flag::Off); // a fund name alone does not change the file
}

// The long text is sampled at its start, at some paragraph breaks and at its end. The lengths 60,
// 29 and 66 match the quoted pieces, so a changed piece needs its count changed too.
TEST(FundEntry, EntryHelpText) {
    const std::string text = EntryHelpText(Today(), UsDates);
    EXPECT_EQ(text.substr(0, 60), "On startup the edit/display form on left will be blank, if y");
    EXPECT_NE(text.find("shown.\r\n\r\nYou must use"), std::string::npos);
    EXPECT_NE(text.find(" Shows data entry for shares Bought.\r\n\r\n\r\n B\r\n\r\n 12/20/2026\r\n\r\n 10.00"),
              std::string::npos);
    EXPECT_NE(text.find(" Also use for stock splits, enter the Price of\r\n each Share as:"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 29), "and try out all the features.");
    EXPECT_EQ(FundMenuHelpMessage().text.substr(0, 66),
              "To use all the commands you must have a file in memory. Go to\r\n\r\n'");
}

// The file name leads the line only once there is one; otherwise the line begins with the counts.
TEST(FundMenuRules, InformationAndLeaving) {
    AppState state = FreshState();
    EXPECT_EQ(ShowFundInfo(state), " Funds = 0    Records = 0 ");
    state = SmallPortfolio();
    state.CurrentFileName = "SAVINGS.FND";
    EXPECT_EQ(ShowFundInfo(state), " SAVINGS.FND    Funds = 2    Records = 4 ");
    // After every record was deleted the menu still empties the tables on leaving.
    AppState emptied = SmallPortfolio();
    for (int i = 0; i < 4; ++i) {
        // Deleting row 1 repeatedly relies on the remaining records moving up.
        DeleteRecordRow(emptied, 1);
    }
    EXPECT_FALSE(ChangedFileQuestion(emptied));
    // This releases the work table, so CreateFundTables has to run before the state is used for
    // records again.
    EmptyFundTables(emptied);
    EXPECT_EQ(emptied.RowCount, 0);
    EXPECT_EQ(emptied.FileChanged, Flag::Off);
    EXPECT_FALSE(emptied.WorkTable.IsAllocated());
    CreateFundTables(emptied);
    EXPECT_EQ(ShowFundInfo(emptied), " Funds = 0    Records = 0 ");
}

} // namespace
} // namespace purselane::testing
