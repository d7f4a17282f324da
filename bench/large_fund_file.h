#pragma once

#include "app/core/app_state.h"
#include "app/core/dates.h"
#include "funds/core/fund_entry.h"
#include "funds/core/fund_file.h"
#include "funds/core/fund_records.h"

#include <string>

namespace purselane::bench {

// The bytes of the largest investment file: 30 funds and `records` purchases spread over them, in reverse date
// order. With namesReversed the funds are named in reverse order too, so that sorting moves everything.
inline std::string LargeFundFile(int records, bool namesReversed) {
    AppState state;
    state.CurrencySymbol = "$";
    CreateFundTables(state);
    for (int fund = 1; fund <= FundLimit; ++fund) {
        AddFund(state, namesReversed ? "Fund " + std::string(1, static_cast<char>('z' - fund))
                                     : "Fund " + std::to_string(fund));
    }
    ResetEntrySlots(state);
    const DateNumber start = MakeDate(2030, 1, 1);
    const ShortDateForm iso{ShortDateForm::Order::YearMonthDay, '-', true, true};
    for (int i = 0; i < records; ++i) {
        state.SelectedFund = static_cast<Integer>(1 + i % FundLimit);
        state.InputValues(1) = Currency::FromWhole(10 + i % 7);
        state.InputValues(2) = Currency::FromWhole(1 + i % 13);
        StoreRecord(state, "B", FormatIsoDate(AddDays(start, -i)), start, iso);
    }
    return WriteFundFile(FundFileOf(state)).value();
}

} // namespace purselane::bench
