#include "funds/core/fund_entry.h"

#include "app/core/runtime_failure.h"
#include "app/core/text.h"
#include "funds/core/fund_sort.h"

#include <algorithm>
#include <cctype>

namespace purselane {

namespace {

constexpr std::string_view Codes = "BSCDFU";

bool IsCode(std::string_view code) {
    return code.size() == 1 && Codes.find(code[0]) != std::string_view::npos;
}

Currency Slot(const AppState& state, int slot) {
    return state.InputValues(slot);
}

// Whether the slots fit the code.
bool EntriesFit(std::string_view code, Currency p, Currency n, Currency c, Currency d) {
    const Currency zero;
    if (code == "B" || code == "S") {
        return p > zero && n > zero && d == zero;
    }
    if (code == "D" || code == "U") {
        return p > zero && n > zero && c == zero && d == zero;
    }
    if (code == "C") {
        return p == zero && n == zero && c == zero && d > zero;
    }
    if (code == "F") {
        return p == zero && n == zero && c > zero && d == zero;
    }
    return false;
}

StoreOutcome Refuse(AppState& state, FundMessage message) {
    state.Mode = 0;
    return {false, 0, std::move(message)};
}

} // namespace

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
FundMessage FundLimitMessage() {
    return {"Help", "Funds are limited to 30. \r\nYou will have to start a new\r\n File."};
}
FundMessage RecordLimitMessage() {
    return {"Help", "Files are limited to 1000 records\r\nYou will have to start a new\r\nFile."};
}
FundMessage NoDateMessage() {
    return {"Entry Error", "Record not saved. Must have a date."};
}
FundMessage WrongEntriesMessage(Integer mode) {
    return {"Entry Error", std::string(mode == 1 ? "Record not Corrected." : "Record not Saved.") +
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
    return {};
}

TransKey TransCodeKey(int key, std::string_view boxText) {
    if (key == BackspaceKey) {
        return {TransKeyAction::Pass, std::string(boxText)};
    }
    if (key == DeleteKey) {
        return {TransKeyAction::Cleared, ""};
    }
    if (key == EnterKey && !boxText.empty()) {
        return {TransKeyAction::MoveToDate, std::string(boxText)};
    }
    const int upper = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
    if (upper > 0 && upper < 128 && Codes.find(static_cast<char>(upper)) != std::string_view::npos) {
        return {TransKeyAction::Code, std::string(1, static_cast<char>(upper))};
    }
    return {TransKeyAction::Refused, ""};
}

std::string LeaveTransBox(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return "";
    }
    const char ch = text[first];
    // Only the first byte: a code is one plain letter, anything else is refused when stored.
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(ch))));
}

void ResetEntrySlots(AppState& state) {
    state.InputValues.Allocate(5);
}

bool DateKeyPasses(int key) {
    return key == BackspaceKey || key == '/' || key == '.' || key == '-' || key == ' ' || (key >= '0' && key <= '9');
}

std::string_view DateEnterTarget(std::string_view code) {
    if (code == "C") {
        return "InCashDiv";
    }
    if (code == "F") {
        return "InComm";
    }
    return "InPrice";
}

std::optional<DateNumber> ReadTradeDate(std::string_view text, const ShortDateForm& form) {
    return ParseShortDate(text, form);
}

std::optional<FundMessage> LeaveDateBox(std::string_view dateText, std::string_view codeText, DateNumber today,
                                        const ShortDateForm& form) {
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
        return code == "D" || code == "U" ? "AddaRec" : "InComm";
    case AmountBox::Commission:
        return code.empty() || code == "B" || code == "S" || code == "U" || code == "D" || code == "F" ? "AddaRec"
                                                                                                       : "InCashDiv";
    case AmountBox::CashDividend:
        break;
    }
    return "AddaRec";
}

std::string LeaveAmountBox(AppState& state, AmountBox box, std::string_view text) {
    const Currency value = Currency::FromDouble(LeadingNumber(text));
    state.InputValues(static_cast<int>(box)) = value;
    state.FieldDirty = 0;
    return AmountText(state, box, value);
}

std::string AmountText(const AppState& state, AmountBox box, Currency value) {
    if (value == Currency()) {
        return "";
    }
    const std::string text = FormatPattern(value, "####,,##0.0000");
    return box == AmountBox::Number ? text : state.CurrencySymbol + text;
}

std::string BookValueText(const AppState& state, Currency value) {
    return state.CurrencySymbol + FormatPattern(value, "####,,##0.0000");
}

int FindNextRecord(const AppState& state, int fund, int from) {
    const Currency wanted = Currency::FromWhole(fund);
    for (int row = std::max(from, 1); row <= state.RecordCount; ++row) {
        if (state.WorkTable(FundColumn, row) == wanted) {
            return row;
        }
    }
    return 0;
}

int FindPreviousRecord(const AppState& state, int fund, int from) {
    const Currency wanted = Currency::FromWhole(fund);
    for (int row = std::min<int>(from, state.RecordCount); row >= 1; --row) {
        if (state.WorkTable(FundColumn, row) == wanted) {
            return row;
        }
    }
    return 0;
}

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

RecordView ShowRecord(AppState& state, int row, const ShortDateForm& form) {
    state.RecordCursor = static_cast<Integer>(row);
    state.ShownRecord = static_cast<Integer>(row);
    state.CurrentIndex = static_cast<Integer>(row);
    LookUpTransactionName(state);
    const Table<Currency>& t = state.WorkTable;
    const Currency shares = t(SharesColumn, row);
    state.InputValues(1) = t(PriceColumn, row);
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
    if (!IsCode(codeText) || !EntriesFit(codeText, p, n, c, d)) {
        return Refuse(state, WrongEntriesMessage(state.Mode));
    }
    const bool correcting = state.Mode == 1;
    if (correcting && (state.RecordCursor < 1 || state.RecordCursor > state.RecordCount)) {
        return Refuse(state, NoRecordToCorrectMessage());
    }
    if (!correcting && state.RecordCount >= RecordLimit) {
        return Refuse(state, RecordLimitMessage());
    }
    const int row = correcting ? state.RecordCursor : state.RecordCount + 1;
    FillRecordRow(state, row, {state.SelectedFund, std::string(codeText), *date, p, n, c, d});
    if (!correcting) {
        state.RecordCount = static_cast<Integer>(row);
    }
    state.RecordCursor = static_cast<Integer>(row);
    state.FileChanged = 1;
    state.Mode = 0;
    return {true, row, std::nullopt};
}

AddFundOutcome AddFund(AppState& state, std::string_view name) {
    state.Mode = 0;
    if (name.empty() || name == "1") {
        return {};
    }
    if (const std::optional<std::string> problem = FundNameProblem(name)) {
        return {false, FundMessage{"Entry Error", *problem}};
    }
    if (state.RowCount >= FundLimit) {
        return {false, FundLimitMessage()};
    }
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
    if (RecordsOfFund(state, state.SelectedFund) == 0) {
        DeleteFundRow(state, state.SelectedFund);
        state.SelectedFund = 0;
        state.EntryFund = 0;
        state.RecordCursor = 0;
        state.ShownRecord = 0;
        return Deleted::Fund;
    }
    const int row = state.RecordCursor;
    if (row < 1 || row > state.RecordCount ||
        state.WorkTable(FundColumn, row) != Currency::FromWhole(state.SelectedFund)) {
        throw RuntimeFailure("No record of the fund on display");
    }
    DeleteRecordRow(state, row);
    state.RecordCursor = 1;
    state.ShownRecord = 0;
    return Deleted::Record;
}

} // namespace purselane
