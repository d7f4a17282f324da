#pragma once

#include "app/core/app_state.h"
#include "networth/core/net_statement.h"

#include <string>

namespace purselane::bench {

// A full statement: 30 asset and 30 liability lines, every fifth a sub total, as typed and not yet calculated.
inline AppState FullStatementEntries() {
    AppState state;
    state.CurrencySymbol = "$";
    LoadNetWorth(state);
    for (int r = 1; r <= NetLastLineRow; ++r) {
        const bool subTotal = r % 5 == 0;
        state.AssetLines(0, r) = subTotal ? std::string("Sub Total") : "Asset number " + std::to_string(r);
        state.LiabilityLines(0, r) = subTotal ? std::string("Sub Total") : "Liability number " + std::to_string(r);
        if (!subTotal) {
            state.AssetLines(1, r) = 1000.25 * r;
            state.LiabilityLines(1, r) = 250.5 * r;
        }
    }
    return state;
}

} // namespace purselane::bench
