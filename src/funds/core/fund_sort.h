#pragma once

#include "app/core/app_state.h"

namespace purselane {

// Both sorts are the same in-place Shell sort on rows 1..n (gaps n/2, n/4, ... 1; equal keys are never
// exchanged directly), so rows with equal keys end where that procedure puts them.

// Funds by name, compared by the character codes of Windows-1252 (upper case before lower case, "~" and
// letters such as "Ö" after "z"); every record keeps its fund. The number texts stay in their rows.
void SortFunds(AppState& state);
// Records by trade date; a record marked deleted sorts after every date.
void SortRecords(AppState& state);
// "S&ort Records": FileChanged 1, the current prices dropped, funds then records sorted.
void SortCommand(AppState& state);

// Removes record `row` and nothing else: it is marked deleted, the records are sorted (which puts it last) and
// the last row is dropped. FileChanged becomes 1. Throws RuntimeFailure for a row that is not a record.
void DeleteRecordRow(AppState& state, int row);
// Removes fund `row`, which has no records: marked deleted, the funds sorted (it goes last, the other funds'
// records are renumbered), the current prices dropped, the last fund row emptied. FileChanged is not touched.
void DeleteFundRow(AppState& state, int row);

} // namespace purselane
