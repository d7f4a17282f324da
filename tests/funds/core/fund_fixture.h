#pragma once

#include "app/core/app_state.h"
#include "app/core/dates.h"
#include "app/core/text.h"
#include "funds/core/fund_entry.h"
#include "funds/core/fund_file.h"
#include "funds/core/fund_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace purselane::testing {

inline const ShortDateForm UsDates{ShortDateForm::Order::MonthDayYear, '/', false, false};
// A function, not a constant: the date arithmetic is not ready while static constants are initialised.
inline DateNumber Today() {
    return MakeDate(2026, 12, 20);
}

inline Currency Money(const char* text) {
    return *ParseFileNumber(text);
}

// A state as the menu leaves it after its load handling.
inline AppState FreshState() {
    AppState state;
    state.CurrencySymbol = "$";
    CreateFundTables(state);
    ResetEntrySlots(state);
    return state;
}

inline void AddFundNamed(AppState& state, const std::string& name) {
    ASSERT_TRUE(AddFund(state, name).added) << name;
}

// Adds a record to `fund` through the store step, as typed in the entry window.
inline void AddRecord(AppState& state, int fund, const std::string& code, const std::string& date, const char* price,
                      const char* number, const char* commission, const char* cashDividend) {
    state.SelectedFund = static_cast<Integer>(fund);
    state.Mode = RecordEntryMode::Adding;
    ResetEntrySlots(state);
    state.InputValues(1) = Money(price);
    state.InputValues(2) = Money(number);
    state.InputValues(3) = Money(commission);
    state.InputValues(4) = Money(cashDividend);
    const StoreOutcome outcome = StoreRecord(state, code, date, Today(), UsDates);
    ASSERT_TRUE(outcome.stored) << code << " " << date << ": " << (outcome.message ? outcome.message->text : "");
}

// The two funds and four records of the file example.
inline AppState SmallPortfolio() {
    AppState state = FreshState();
    AddFundNamed(state, "Growth Fund A");
    AddFundNamed(state, "Income Fund B");
    AddRecord(state, 1, "B", "1/15/1998", "10", "100", "50", "0");
    AddRecord(state, 2, "B", "2/2/1998", "25.5", "40", "0", "0");
    AddRecord(state, 1, "C", "6/30/1998", "0", "0", "0", "35.25");
    AddRecord(state, 1, "S", "9/1/1998", "12.5", "40", "25", "0");
    return state;
}

inline const std::string SmallPortfolioFile = "4,2,\"All Records\",\"31\"\r\n"
                                              "\"Growth Fund A\",\" 1\"\r\n"
                                              "\"Income Fund B\",\" 2\"\r\n"
                                              "1,10,100,50,0,1050,\"B\",#1998-01-15#\r\n"
                                              "2,25.5,40,0,0,1020,\"B\",#1998-02-02#\r\n"
                                              "1,0,0,0,35.25,-35.25,\"C\",#1998-06-30#\r\n"
                                              "1,12.5,-40,25,0,-475,\"S\",#1998-09-01#\r\n";

// The record rows as (fund name, code, date, shares, book) texts, to compare orders and contents.
inline std::vector<std::string> RecordLines(const AppState& state) {
    std::vector<std::string> lines;
    for (int row = 1; row <= state.RecordCount; ++row) {
        const int fund = static_cast<int>(state.WorkTable(FundColumn, row).Units() / Currency::Scale);
        lines.push_back(state.SummaryNames(0, fund) + " " + state.RecordCodeDates(row).code + " " +
                        FormatIsoDate(state.RecordCodeDates(row).date) + " " +
                        CurrencyFileText(state.WorkTable(SharesColumn, row)) + " " +
                        CurrencyFileText(state.WorkTable(BookColumn, row)));
    }
    return lines;
}

} // namespace purselane::testing
