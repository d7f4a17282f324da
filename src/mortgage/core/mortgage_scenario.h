#pragma once

#include "app/core/app_state.h"
#include "app/core/scenario_file.h"
#include "mortgage/core/amortization.h"
#include "mortgage/core/mortgage_inputs.h"

namespace purselane {

// The mortgage and loan window's scenario, "[purselane mortgage]", with the keys of purselane-calc mortgage:
// loan (yes or no), principal, rate, term (years, or months for a loan), compounding, frequency, days, display
// (annual or all), dates (the first payment date, only when the table shows dates) and one extra=YEAR=AMOUNT
// line per additional payment.
inline constexpr std::string_view MortgageScenarioName = "mortgage";

// The keys of a mortgage scenario onto entries, in file order, as if they were given as options at that
// place: a value already in `entries` is replaced, an additional payment added. A ScenarioError for an
// unknown key, a key given twice, an additional payment given twice for a year, and a value its option
// refuses.
void ReadMortgageScenario(const Scenario& scenario, MortgageEntries& entries);
// A scenario as the window opens it: read onto fresh entries, then entered as the window and its dialogs take
// them (EnterMortgage), so a term beyond the field's limit and a year the additional payments dialog does not
// offer are refused with their messages, naming their line.
MortgageEntries CheckedMortgageScenario(const Scenario& scenario);
// Checked, and where it opens: the mortgage window, as a mortgage or a loan.
ScenarioPlace MortgageScenarioPlace(const Scenario& scenario);

// The window's inputs as they stand in the state and its two lists, as a scenario: every key written (the
// term as the field shows it, in months for a loan), the first payment date only while dates show, and the
// additional payments of the years the dialog offers.
Scenario MortgageScenarioOf(const AppState& state, const MortgageChoice& choice);

} // namespace purselane
