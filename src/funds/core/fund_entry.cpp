/*
 * Turns what is typed about a fund transaction into rows of the tables in AppState, and stored
 * rows back into box texts. Amounts take a detour: LeaveAmountBox parses a box into a slot of
 * InputValues, and StoreRecord reads those slots, not the box texts, so the slots have to be
 * filled before a store. ShowRecord fills the same slots from a row, which lets a correction keep
 * amounts nobody retyped. Mode decides whether a store appends or overwrites, and RecordCursor
 * says which row a correction or a delete means.
 */
#include "funds/core/fund_entry.h"

#include "app/core/text.h"
#include "funds/core/fund_sort.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace purselane {

namespace {

// A letter added here can be typed, but StoreRecord refuses it until RecordEntriesFit has a branch
// for it; TransCodeMessage lists the letters too.
constexpr std::string_view Codes = "BSCDFU";

// The length test comes first so that a text such as "BS" is no code; lower case is refused as
// well.
bool IsCode(std::string_view code) {
    return code.size() == 1 && Codes.find(code[0]) != std::string_view::npos;
}

Currency Slot(const AppState& state, int slot) {
    return state.InputValues(slot);
}

// Also ends a correction: the next StoreRecord adds a row unless Mode is set to Correcting again.
StoreOutcome Refuse(AppState& state, FundMessage message) {
    state.Mode = RecordEntryMode::Adding;
    return {false, 0, std::move(message)};
}

// An entry with text nullptr has its line made when the help is built, as the date is not known
// before.
struct HelpLine {
    const char* text; // nullptr: a blank, then today's date in the short date form
    int blankLinesAfter;
};

// The Entry Help text, line by line, with the empty lines that follow each.
constexpr HelpLine EntryHelpLines[] = {
    {"On startup the edit/display form on left will be blank, if you have loaded a file then click on DnArrow beside "
     "Name of Fund to see list of funds in the file, select a company by clicking on it and its records will be shown.",
     1},
    {"You must use the Add New Fund, Add Record or Correct Record buttons to activate the record form for data entry  "
     "- all toolbar buttons will disappear and be replaced with Save Record button.",
     1},
    {"When a transaction code is chosen only the input boxes required will be shown.", 1},
    {"It is important to choose the right code for a transaction as this code is used by the program to calculate "
     "results.",
     1},
    {"Shown below are 6 examples which cover all possible transactions - most people will use only 3 of them.", 1},
    {"              To Create a New File.", 1},
    {"With no file loaded.", 1},
    {"Click Add New Fund, type the fund name, Ok.", 1},
    {"Type the Transaction Type Code.", 1},
    {"Type the date.", 1},
    {"Type your data in the input boxes shown, click Save Record.", 1},
    {"Add more funds to the file at anytime by clicking Add New Fund.", 1},
    {"To add additional records to a company, select it from the fund list so that it shows in the Name of Fund box. "
     "Click Add Record and enter your data then click Save Record.",
     1},
    {"Save and name your file with Save Current File to Disk from the Fund Management Menu.", 1},
    {" Shows data entry for shares Bought.", 2},
    {" B", 1},
    {nullptr, 1},
    {" 10.00", 1},
    {" 100", 1},
    {" 50.00 or 0", 11},
    {" Shows data entry for shares Sold. ", 2},
    {" S", 1},
    {nullptr, 1},
    {" 10.00", 1},
    {" 100", 1},
    {" 50.00 or 0", 11},
    {" Shows data entry for total Cash Dividends.", 2},
    {" C", 1},
    {nullptr, 8},
    {" 100.00", 8},
    {" Shows data entry for shares received as", 0},
    {" Dividends. (Mainly used by Mutual Funds).", 1},
    {" D", 1},
    {nullptr, 1},
    {" 10.00", 1},
    {" 10", 8},
    {" Also use for stock splits, enter the Price of", 0},
    {" each Share as: 0.0001 and the total Number", 0},
    {" of Shares received.", 2},
    {" Shows data entry for a cash Fee charged", 0},
    {" that was not part of a trade.", 1},
    {" F", 1},
    {nullptr, 6},
    {" 100.00 ", 10},
    {" Shows data entry for Units/Shares sold to", 0},
    {" pay Management Fee. (Mutual Funds).", 1},
    {" U", 1},
    {nullptr, 1},
    {" 10.00", 1},
    {" 5", 7},
    {" Also use for reverse stock splits (where", 0},
    {" the number of shares decrease), enter the", 0},
    {" Price of each Share as: 0.0001 and the total", 0},
    {" Number of Shares reduction.", 2},
    {"Record: Clicking << or >> buttons will scroll through the selected Fund and show its records and number.", 1},
    {"Correct Record: With the record displayed.", 0},
    {"click Correct Record button. Only cells used by that transaction type code will be active. ", 0},
    {"Make your changes then click Save Record.", 1},
    {"Name or Type Code cannot be changed.", 1},
    {"Click Delete Record to delete record shown.", 1},
    {"To Delete a Fund Name all records in Fund must be deleted first. With no records left, Delete Record will then "
     "delete the Fund Name.",
     1},
    {"Book Value: A positive figure represents cash paid out by you, a negative figure cash received and .00 a none "
     "cash transaction",
     1},
    {"Load the file DtaSampl.FND and try out all the features.", 0},
};

} // namespace

// The zero tests are as strict as the others: an amount left in a slot the code does not use makes
// the record unfit. For B and S the commission is not tested, so 0 will do.
bool RecordEntriesFit(std::string_view code, Currency p, Currency n, Currency c, Currency d) {
    const Currency zero;
    if (code == "B" || code == "S") {
        return p > zero && n > zero && d == zero;
    }
    // A price of 0 is refused here, which is why the Entry Help has stock splits entered at
    // 0.0001.
    if (code == "D" || code == "U") {
        return p > zero && n > zero && c == zero && d == zero;
    }
    if (code == "C") {
        return p == zero && n == zero && c == zero && d > zero;
    }
    if (code == "F") {
        return p == zero && n == zero && c > zero && d == zero;
    }
    // Reached by an empty, unknown or lower-case code.
    return false;
}

std::string EntryHelpText(DateNumber today, const ShortDateForm& form) {
    std::string text;
    for (const HelpLine& line : EntryHelpLines) {
        if (!text.empty()) {
            // The break goes in front of each line but the first, so the text does not end in one
            // when the last entry asks for no empty lines.
            text += "\r\n";
        }
        if (line.text != nullptr) {
            text += line.text;
        } else {
            text += ' ';
            text += FormatShortDate(today, form);
        }
        // With 2 empty lines asked for, two breaks are added here and the next line brings its
        // own: three in all, which show as two empty lines.
        for (int k = 0; k < line.blankLinesAfter; ++k) {
            text += "\r\n";
        }
    }
    return text;
}

FundMessage FundMenuHelpMessage() {
    return {"Help", "To use all the commands you must have a file in memory. Go to\r\n\r\n'Add and Edit Records' to "
                    "start new file or 'Open a File from Disk'.\r\n\r\nOpen the Dtasampl .Fnd file to use and learn "
                    "all the features.\r\n\r\nBe sure to read 'How to Use the Program' for full details."};
}

FundMessage NoFundSelectedMessage() {
    return {"Add Record", "No Fund selected. See Entry Help."};
}
FundMessage NoRecordSelectedMessage() {
    return {"Correct Record", "No Record selected. See Entry Help."};
}
FundMessage NoRecordToCorrectMessage() {
    return {"Correct Record", "No Record to Correct."};
}
FundMessage NoRecordSelectedDeleteMessage() {
    return {"Delete Record", "No Record Selected. See Entry Help."};
}
FundMessage DeleteQuestion() {
    return {"Help", "Are you sure you wish to delete the current record."};
}
FundMessage SaveBeforeChangingFundMessage() {
    return {"Help", "Save Record before changing Fund."};
}
// The 30 is written into the text while AddFund tests FundLimit, so the two have to be changed
// together.
FundMessage FundLimitMessage() {
    return {"Help", "Funds are limited to 30. \r\nYou will have to start a new\r\n File."};
}
// Likewise the 1000 stands beside RecordLimit, which StoreRecord tests.
FundMessage RecordLimitMessage() {
    return {"Help", "Files are limited to 1000 records\r\nYou will have to start a new\r\nFile."};
}
FundMessage NoDateMessage() {
    return {"Entry Error", "Record not saved. Must have a date."};
}
// The mode has to be the one in force before Refuse sets it back to Adding; StoreRecord passes it
// while building the message, so a correction gets its own wording.
FundMessage WrongEntriesMessage(Integer mode) {
    return {"Entry Error",
            std::string(mode == RecordEntryMode::Correcting ? "Record not Corrected." : "Record not Saved.") +
                " Entries must be exactly\r\nas shown in Entry Help. Select it,\r\nthen Pg/Dn to your "
                "transaction type."};
}
FundMessage TransCodeMessage() {
    return {"Help", "Transaction Code, one letter, must be:\r\nB=Bought, S=Sold, C=Cash Div, D=Div. Shares, \r\nF=Fee "
                    "Cash or U=Unit Fee"};
}
FundMessage InvalidDateMessage(DateNumber today, const ShortDateForm& form) {
    return {"Invalid Date", "Correct date format is " + FormatShortDate(today, form)};
}

// Has to agree with RecordEntriesFit: a box hidden here is one whose amount must be 0 there, and a
// box that needs an amount must be shown. The values stand in the order price, number, commission,
// cash dividend.
AmountBoxes AmountBoxesOf(std::string_view code) {
    if (code == "B" || code == "S") {
        return {true, true, true, false};
    }
    if (code == "C") {
        return {false, false, false, true};
    }
    if (code == "D" || code == "U") {
        return {true, true, false, false};
    }
    if (code == "F") {
        return {false, false, true, false};
    }
    // The empty braces take the member defaults, which are true, so the four boxes are shown.
    return {};
}

TransKey TransCodeKey(int key, std::string_view boxText) {
    if (key == BackspaceKey) {
        return {TransKeyAction::Pass, std::string(boxText)};
    }
    if (key == DeleteKey) {
        return {TransKeyAction::Cleared, ""};
    }
    // Enter in an empty box does not stop here: it falls through to the end and is refused like a
    // wrong letter.
    if (key == EnterKey && !boxText.empty()) {
        return {TransKeyAction::MoveToDate, std::string(boxText)};
    }
    // Plain arithmetic on a to z, independent of the locale: 'b' is 98, and 98 - 97 + 65 gives 66,
    // 'B'.
    const int upper = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
    // The range is tested before the cast to char, which could otherwise turn a larger key into a
    // code: 322 cut to eight bits is 66, 'B'.
    if (upper > 0 && upper < 128 && Codes.find(static_cast<char>(upper)) != std::string_view::npos) {
        return {TransKeyAction::Code, std::string(1, static_cast<char>(upper))};
    }
    return {TransKeyAction::Refused, ""};
}

// Takes " buy" to "B" and "x" to "X": the letter is not checked here, as IsCode does that at the
// store.
std::string LeaveTransBox(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return "";
    }
    // The conversion to unsigned char below is needed because toupper is undefined for negative
    // values other than EOF, and a char beyond ASCII may be negative.
    const char ch = text[first];
    // Only the first byte: a code is one plain letter, anything else is refused when stored.
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
}

// Keeps an amount typed under one code from lingering under the next. A commission entered for B
// would otherwise stay in its slot after a change to D, where its box is hidden and
// RecordEntriesFit refuses it.
void ResetEntrySlots(AppState& state) {
    state.InputValues.Allocate(5);
}

bool DateKeyPasses(int key) {
    return key == BackspaceKey || key == '/' || key == '.' || key == '-' || key == ' ' || (key >= '0' && key <= '9');
}

// The target is the first box AmountBoxesOf shows for the code, so the focus does not land on a
// hidden one.
std::string_view DateEnterTarget(std::string_view code) {
    if (code == "C") {
        return "InCashDiv";
    }
    if (code == "F") {
        return "InComm";
    }
    return "InPrice";
}

// LeaveDateBox and StoreRecord both read dates through this, so a date the box lets pass is one
// the store can read.
std::optional<DateNumber> ReadTradeDate(std::string_view text, const ShortDateForm& form) {
    return ParseTypedDate(text, form);
}

std::optional<FundMessage> LeaveDateBox(std::string_view dateText, std::string_view codeText, DateNumber today,
                                        const ShortDateForm& form) {
    // Without a code the date box can be left whatever it holds; StoreRecord reads the date again.
    if (codeText.empty() || ReadTradeDate(dateText, form)) {
        return std::nullopt;
    }
    return InvalidDateMessage(today, form);
}

std::string_view AmountEnterTarget(AmountBox box, std::string_view code) {
    switch (box) {
    case AmountBox::Price:
        return "InNumber";
    case AmountBox::Number:
        // D and U show no commission box, so Enter goes straight on to the button.
        return code == "D" || code == "U" ? "AddaRec" : "InComm";
    case AmountBox::Commission:
        // For B the path is price, number, commission, button. Only C or an unknown code goes on
        // to the cash dividend from here.
        return code.empty() || code == "B" || code == "S" || code == "U" || code == "D" || code == "F" ? "AddaRec"
                                                                                                       : "InCashDiv";
    case AmountBox::CashDividend:
        break;
    }
    return "AddaRec";
}

std::string LeaveAmountBox(AppState& state, AmountBox box, std::string_view text) {
    // A display form edited in place (a paste into "$1,234.5000") still reads as the amount it shows: the
    // currency symbol in front and the grouping commas are passed over; typed text cannot hold them.
    std::string_view rest = TrimBlanks(text);
    if (!state.CurrencySymbol.empty() && rest.starts_with(state.CurrencySymbol)) {
        rest.remove_prefix(state.CurrencySymbol.size());
    }
    std::string number;
    // Commas are dropped wherever they stand, not only between groups of three: "1,234.5" and
    // "12,34.5" both read as 1234.5.
    std::copy_if(rest.begin(), rest.end(), std::back_inserter(number), [](char ch) { return ch != ','; });
    const Currency value = Currency::FromDouble(LeadingNumber(number));
    // The enumerators of AmountBox are the slot numbers, so renumbering them would send amounts to
    // the wrong slots.
    state.InputValues(static_cast<int>(box)) = value;
    state.FieldDirty = Flag::Off;
    return AmountText(state, box, value);
}

std::string AmountText(const AppState& state, AmountBox box, Currency value) {
    // A zero amount leaves its box empty; LeaveAmountBox thus blanks a box in which 0 was typed.
    if (value == Currency()) {
        return "";
    }
    // With "$" as the symbol, 1234.5 becomes "$1,234.5000" as a price and "1,234.5000" as a number
    // of shares.
    const std::string text = FormatPattern(value, "####,,##0.0000");
    return box == AmountBox::Number ? text : state.CurrencySymbol + text;
}

// Unlike AmountText this shows 0 as a figure, since a zero book value stands for a transaction
// without cash.
std::string BookValueText(const AppState& state, Currency value) {
    return state.CurrencySymbol + FormatPattern(value, "####,,##0.0000");
}

// The row given is itself a candidate: to move on from a shown record, pass its row plus 1, or the
// same record comes back. A start below 1 is raised to the first row.
int FindNextRecord(const AppState& state, int fund, int from) {
    // The table holds fund numbers as Currency, so the number is converted once for the
    // comparisons.
    const Currency wanted = Currency::FromWhole(fund);
    for (int row = std::max(from, 1); row <= state.RecordCount; ++row) {
        if (state.WorkTable(FundColumn, row) == wanted) {
            return row;
        }
    }
    return 0;
}

// A start past the last record is lowered to it, and a start of 0 finds nothing.
int FindPreviousRecord(const AppState& state, int fund, int from) {
    const Currency wanted = Currency::FromWhole(fund);
    for (int row = std::min<int>(from, state.RecordCount); row >= 1; --row) {
        if (state.WorkTable(FundColumn, row) == wanted) {
            return row;
        }
    }
    return 0;
}

// If rows 1 to 4 belong to funds 1, 2, 1 and 1, row 3 is record 2 of fund 1. Rows past RecordCount
// are not counted.
int RecordNumberInFund(const AppState& state, int fund, int row) {
    const Currency wanted = Currency::FromWhole(fund);
    int count = 0;
    for (int r = 1; r <= row && r <= state.RecordCount; ++r) {
        count += state.WorkTable(FundColumn, r) == wanted ? 1 : 0;
    }
    return count;
}

int RecordsOfFund(const AppState& state, int fund) {
    return RecordNumberInFund(state, fund, state.RecordCount);
}

// The row is not checked here: the caller passes one from 1 to RecordCount, such as a
// FindNextRecord result other than 0.
RecordView ShowRecord(AppState& state, int row, const ShortDateForm& form) {
    state.RecordCursor = static_cast<Integer>(row);
    state.ShownRecord = static_cast<Integer>(row);
    // Set before the lookup, which is handed only the state and so has to find the record there.
    state.CurrentIndex = static_cast<Integer>(row);
    LookUpTransactionName(state);
    const Table<Currency>& t = state.WorkTable;
    const Currency shares = t(SharesColumn, row);
    state.InputValues(1) = t(PriceColumn, row);
    // A row may hold its shares as a negative number. The sign is dropped, -100 becoming 100,
    // because RecordEntriesFit accepts only numbers above 0 when the record is stored again as a
    // correction.
    state.InputValues(2) = shares < Currency() ? -shares : shares;
    state.InputValues(3) = t(CommissionColumn, row);
    state.InputValues(4) = t(CashDivColumn, row);
    RecordView view;
    view.trans = state.TransactionName;
    view.date = FormatShortDate(state.RecordCodeDates(row).date, form);
    view.price = AmountText(state, AmountBox::Price, Slot(state, 1));
    view.number = AmountText(state, AmountBox::Number, Slot(state, 2));
    view.commission = AmountText(state, AmountBox::Commission, Slot(state, 3));
    view.cashDividend = AmountText(state, AmountBox::CashDividend, Slot(state, 4));
    view.book = BookValueText(state, t(BookColumn, row));
    return view;
}

// Every refusal comes before the first change to the tables, so a refused record leaves them as
// they were. SelectedFund is not checked: the caller makes sure that a fund is chosen.
StoreOutcome StoreRecord(AppState& state, std::string_view codeText, std::string_view dateText, DateNumber today,
                         const ShortDateForm& form) {
    // An unreadable date never reaches the store, wherever it was typed.
    if (dateText.find_first_not_of(' ') == std::string_view::npos) {
        return Refuse(state, NoDateMessage());
    }
    const std::optional<DateNumber> date = ReadTradeDate(dateText, form);
    if (!date) {
        return Refuse(state, InvalidDateMessage(today, form));
    }
    const Currency p = Slot(state, 1), n = Slot(state, 2), c = Slot(state, 3), d = Slot(state, 4);
    if (!IsCode(codeText) || !RecordEntriesFit(codeText, p, n, c, d)) {
        return Refuse(state, WrongEntriesMessage(state.Mode));
    }
    const bool correcting = state.Mode == RecordEntryMode::Correcting;
    // The cursor can point at no record, for example 0 after AddFund; without this test the fill
    // below would write to a row outside the records.
    if (correcting && (state.RecordCursor < 1 || state.RecordCursor > state.RecordCount)) {
        return Refuse(state, NoRecordToCorrectMessage());
    }
    if (!correcting && state.RecordCount >= RecordLimit) {
        return Refuse(state, RecordLimitMessage());
    }
    // With 7 records, an addition goes to row 8, while a correction stays on the cursor's row.
    const int row = correcting ? state.RecordCursor : state.RecordCount + 1;
    // The fund written is the one selected now, for a correction too, so the selection has to
    // match the record being corrected.
    FillRecordRow(state, row, {state.SelectedFund, std::string(codeText), *date, p, n, c, d});
    if (!correcting) {
        state.RecordCount = static_cast<Integer>(row);
    }
    state.RecordCursor = static_cast<Integer>(row);
    state.FileChanged = Flag::On;
    state.Mode = RecordEntryMode::Adding;
    return {true, row, std::nullopt};
}

AddFundOutcome AddFund(AppState& state, std::string_view name) {
    // Set before the checks, so that a cancelled or refused name ends a correction as well.
    state.Mode = RecordEntryMode::Adding;
    if (name.empty() || name == "1") {
        // Not added and without a message, which tells a cancel from a refusal.
        return {};
    }
    if (const std::optional<std::string> problem = FundNameProblem(name)) {
        return {false, FundMessage{"Entry Error", *problem}};
    }
    if (state.RowCount >= FundLimit) {
        return {false, FundLimitMessage()};
    }
    // The row doubles as the fund's number: after 3 funds the new one is 4, and its records
    // receive that number through SelectedFund.
    const int row = state.RowCount + 1;
    state.SummaryNames(0, row) = std::string(name);
    state.SummaryNames(1, row) = FundNumberText(row);
    state.RowCount = static_cast<Integer>(row);
    state.SelectedFund = static_cast<Integer>(row);
    state.EntryFund = static_cast<Integer>(row);
    state.RecordCursor = 0;
    return {true, std::nullopt};
}

Deleted DeleteSelected(AppState& state) {
    // Also stops a second call after a fund was removed, as SelectedFund is 0 by then.
    if (state.SelectedFund < 1 || state.SelectedFund > state.RowCount) {
        return Deleted::Nothing;
    }
    // Tested before the cursor is looked at, since a fund without records has no row for it to
    // point at. Removing a fund's last record therefore leaves the fund in place, and it takes
    // another delete to remove it.
    if (RecordsOfFund(state, state.SelectedFund) == 0) {
        DeleteFundRow(state, state.SelectedFund);
        state.SelectedFund = 0;
        state.EntryFund = 0;
        state.RecordCursor = 0;
        state.ShownRecord = 0;
        return Deleted::Fund;
    }
    const int row = state.RecordCursor;
    // After a delete the cursor is 1, and row 1 may belong to another fund; comparing the fund
    // number keeps that record from being removed.
    if (row < 1 || row > state.RecordCount ||
        state.WorkTable(FundColumn, row) != Currency::FromWhole(state.SelectedFund)) {
        return Deleted::Nothing;
    }
    DeleteRecordRow(state, row);
    state.RecordCursor = 1;
    state.ShownRecord = 0;
    return Deleted::Record;
}

} // namespace purselane
