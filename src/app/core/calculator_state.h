#pragma once

#include "app/core/app_state.h"

namespace purselane {

// What leaving a calculator window gives back in AppState: ReportPages, InputValues and WorkTable released;
// Mode, RowCount and GraphSource 0. A calculator with more tables releases those as well.
inline void LeaveCalculatorState(AppState& state) {
    state.ReportPages.Release();
    state.InputValues.Release();
    state.WorkTable.Release();
    state.Mode = NeutralMode;
    state.RowCount = 0;
    state.GraphSource = GraphSourceCode::None;
}

} // namespace purselane
