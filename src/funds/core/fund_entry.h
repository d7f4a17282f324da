#pragma once

#include "app/core/app_state.h"
#include "app/core/dates.h"
#include "funds/core/fund_records.h"

#include <optional>
#include <string>
#include <string_view>

namespace purselane {

// The rules of the record entry window (FundRecordEntry): the window moves texts between its boxes and these
// functions; the tables change only here.

// The Entry Help text of TxtBox (lines joined by CR LF; the examples show today's date).
std::string EntryHelpText(DateNumber today, const ShortDateForm& form);
// FundMenu's Quick Help ("Help", OK only).
FundMessage FundMenuHelpMessage();

// --- Messages (title, text; lines joined by CR LF) ---
FundMessage NoFundSelectedMessage();           // "Add Record"
FundMessage NoRecordSelectedMessage();         // "Correct Record"
FundMessage NoRecordToCorrectMessage();        // "Correct Record"
FundMessage NoRecordSelectedDeleteMessage();   // "Delete Record"
FundMessage DeleteQuestion();                  // "Help", OK and Cancel
FundMessage SaveBeforeChangingFundMessage();   // "Help"
FundMessage FundLimitMessage();                // "Help"
FundMessage RecordLimitMessage();              // "Help"
FundMessage NoDateMessage();                   // "Entry Error"
FundMessage WrongEntriesMessage(Integer mode); // "Entry Error"; "Record not Corrected." for a correction
FundMessage TransCodeMessage();                // "Help"
FundMessage InvalidDateMessage(DateNumber today, const ShortDateForm& form); // "Invalid Date"

// --- Which boxes a code uses ---
struct AmountBoxes {
    bool price = true;
    bool number = true;
    bool commission = true;
    bool cashDividend = true;
    bool operator==(const AmountBoxes&) const = default;
};
// The amount boxes shown while editing a record of this code (an empty or unknown code: all four).
AmountBoxes AmountBoxesOf(std::string_view code);

// --- The code box (InTrans) ---
enum class TransKeyAction {
    Pass,       // Backspace: the key goes through unchanged
    MoveToDate, // Enter in a box with text: dropped, focus to InDate
    Code,       // a code letter: the box becomes that letter in upper case, the amount boxes it uses are shown
    Refused,    // dropped; TransCodeMessage; all amount boxes shown, the box emptied
    Cleared,    // Delete: all amount boxes shown, the box emptied
};
struct TransKey {
    TransKeyAction action = TransKeyAction::Pass;
    std::string boxText; // the box's text after the key (Code, Refused, Cleared)
};
inline constexpr int EnterKey = 13;
inline constexpr int BackspaceKey = 8;
inline constexpr int DeleteKey = 127;
// A key typed into the code box. Every key, whatever it does, also creates the slots anew (ResetEntrySlots).
TransKey TransCodeKey(int key, std::string_view boxText);
// The code box losing the focus: trimmed, its first character, in upper case.
std::string LeaveTransBox(std::string_view text);
// InputValues created with slots 0 to 5, all 0 (the window's load and every key in the code box).
void ResetEntrySlots(AppState& state);

// --- The date box (InDate) ---
// Backspace, "/", ".", "-", the blank and the digits pass; everything else is refused with a beep (Enter is
// handled by DateEnterTarget).
bool DateKeyPasses(int key);
// Where Enter moves the focus: "InCashDiv" for C, "InComm" for F, "InPrice" otherwise.
std::string_view DateEnterTarget(std::string_view code);
// A trade date typed in the short date form (two-digit years read 1930 to 2029) or year first as 2001-02-03; no
// value for no date.
std::optional<DateNumber> ReadTradeDate(std::string_view text, const ShortDateForm& form);
// The date box losing the focus: InvalidDateMessage when the code box has a code and the text is no date
// (the focus then goes back to the date box).
std::optional<FundMessage> LeaveDateBox(std::string_view dateText, std::string_view codeText, DateNumber today,
                                        const ShortDateForm& form);

// --- The amount boxes (InPrice, InNumber, InComm, InCashDiv) ---
enum class AmountBox { Price = 1, Number = 2, Commission = 3, CashDividend = 4 }; // the InputValues slot
// Where Enter moves the focus from a box: a box's object name or "AddaRec".
std::string_view AmountEnterTarget(AmountBox box, std::string_view code);
// A box left after typing: its leading number (past a leading currency symbol and grouping commas) as currency
// into the slot; returns the box's new text.
std::string LeaveAmountBox(AppState& state, AmountBox box, std::string_view text);
// An amount as a box shows it: "" for 0; price, commission and cash dividend after the currency symbol,
// "####,,##0.0000"; the number of shares without it.
std::string AmountText(const AppState& state, AmountBox box, Currency value);
// Label13: the currency symbol and the book value, "####,,##0.0000".
std::string BookValueText(const AppState& state, Currency value);

// --- Browsing ---
// The first record of `fund` at or after row `from` (at or before it for the previous one); 0 for none.
int FindNextRecord(const AppState& state, int fund, int from);
int FindPreviousRecord(const AppState& state, int fund, int from);
// How many records of `fund` lie in rows 1..row (Label8).
int RecordNumberInFund(const AppState& state, int fund, int row);
// What the six boxes and Label13 show for a record.
struct RecordView {
    std::string trans, date, price, number, commission, cashDividend, book;
    bool operator==(const RecordView&) const = default;
};
// Shows record `row`: RecordCursor, ShownRecord and CurrentIndex become row; TransactionName is looked up;
// slots 1 to 4 receive price, number (as a positive amount), commission and cash dividend.
RecordView ShowRecord(AppState& state, int row, const ShortDateForm& form);
// The number of records of a fund.
int RecordsOfFund(const AppState& state, int fund);

// --- Storing, adding a fund, deleting ---
// Whether the amounts as entered (slots 1 to 4: price, number of shares, commission, cash dividend) fit the
// code: B and S a price and a number above 0 and no cash dividend; D and U a price and a number above 0 and
// nothing else; C a cash dividend above 0 and nothing else; F a commission above 0 and nothing else. The store
// step refuses anything else; the import of transactions checks its lines by the same rule.
bool RecordEntriesFit(std::string_view code, Currency price, Currency number, Currency commission,
                      Currency cashDividend);

struct StoreOutcome {
    bool stored = false;
    int row = 0;                        // the row stored into
    std::optional<FundMessage> message; // the refusal
};
// The store step for fund SelectedFund with the code box text, the date box text and slots 1 to 4, as an
// addition (Mode RecordEntryMode::Adding, a new last row) or a correction (RecordEntryMode::Correcting, row
// RecordCursor). Refuses with NoDateMessage, InvalidDateMessage or WrongEntriesMessage, or with
// RecordLimitMessage for an addition at 1000 records (a correction adds no row and is stored). A stored record
// sets FileChanged and RecordCursor; Mode becomes RecordEntryMode::Adding.
StoreOutcome StoreRecord(AppState& state, std::string_view codeText, std::string_view dateText, DateNumber today,
                         const ShortDateForm& form);

struct AddFundOutcome {
    bool added = false;
    std::optional<FundMessage> message;
};
// "Add New &Fund" with the name typed: empty or "1" (a cancel of the name dialog) does nothing; a name with a
// double quote or a control character is refused ("Entry Error"); at 30 funds FundLimitMessage. Otherwise the
// fund is appended with its number text, SelectedFund and EntryFund become its row, RecordCursor 0. Mode is
// RecordEntryMode::Adding afterwards.
AddFundOutcome AddFund(AppState& state, std::string_view name);

enum class Deleted { Record, Fund, Nothing };
// After the delete question was answered OK: with no record in SelectedFund the fund itself is removed
// (the window then closes); otherwise record RecordCursor is removed and RecordCursor becomes 1. Nothing when
// no fund is chosen or the record on display is not one of the fund's (Delete pressed again after a delete).
Deleted DeleteSelected(AppState& state);

} // namespace purselane
