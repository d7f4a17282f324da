#pragma once

#include "app/core/app_state.h"
#include "app/core/calculator_message.h"
#include "app/core/currency.h"
#include "app/core/grid_setup.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace purselane {

// The retirement income window's texts, lists, load values, withdrawal choices and reset, kept once here so
// that the window, the engine, the printout and the command line read the same texts and numbers. The window
// moves these values between its widgets and AppState; it decides nothing itself.

inline constexpr std::string_view RetireCaption = "Retirement Income Calculation";

// A message box: its title and text (OK button only).
using RetirementMessage = CalculatorMessage;

// Calculate with 51 years or more (the entry field already stops typing past 50).
inline const RetirementMessage RetireYearsLimit{std::string(RetireCaption), "Wrong entry, 50 Years limit."};
// A withdrawal larger than the value: a year's percentage, or twelve monthly amounts.
inline const RetirementMessage RetireSavingsMessage{std::string(RetireCaption),
                                                    "Cannot withdraw Annually more than you have in Savings."};
// To Printer with nothing calculated (the printout's own check; the window's is the calculator kit's).
inline const RetirementMessage RetireNoPrintData{"Help", "No data to print. Calculate."};

// The two withdrawal choices, as their Mode values.
enum class WithdrawalChoice : Integer {
    Percentage = RetireChoice::Percentage,
    FixedAmount = RetireChoice::FixedAmount,
};
WithdrawalChoice WithdrawalChoiceOf(const AppState& state);

// Captions of the controls that never change.
inline constexpr std::string_view RetireLabel1 = " Current Value of your         Investment on Retirement";
inline constexpr std::string_view RetireLabel2 = " Annual Interest/Growth      Rate (%).";
inline constexpr std::string_view RetireLabel3 = " Time in Years.";
inline constexpr std::string_view RetireLabel5 = " Withdrawal choices:";
inline constexpr std::string_view RetireOption1 = "Percentage";
inline constexpr std::string_view RetireOption2 = "Fixed Amount";

// The lists of the entry fields (two items of InRate end in a blank, as the list shows them).
extern const std::array<std::string_view, 6> RetireInvestList;
extern const std::array<std::string_view, 5> RetireRateList;
extern const std::array<std::string_view, 5> RetireDrawnPercentList;
extern const std::array<std::string_view, 4> RetireDrawnAmountList;
extern const std::array<std::string_view, 5> RetireTermList;

// The grid at load: 4 columns, 25 rows (row 0 the header), a header row 500 twips high, the columns widened
// from the grid's default width; column 0 centred, 1 to 3 right-aligned, headers centred. The runs of blanks
// make each header wrap into two lines.
GridSetup RetireGridSetup();

// What the load handling shows before the Percentage choice is set up.
struct RetirementLoad {
    std::string investText; // InInvest: slot 1 in its display form
    std::string rateText;   // InRate: slot 2 in its display form
};
// The load handling as far as the state goes: allocates WorkTable (columns 0 to 5, rows 0 to 362),
// InputValues (0 to 5) and ReportPages (0 to 3); HelpShown 0; slot 1 = 500,000 and slot 2 = 10. The window
// then fills the InInvest and InRate lists and selects Option1, which runs the choice's handling (the
// calculator kit's reset, then SetUpWithdrawalChoice).
RetirementLoad LoadRetirementState(AppState& state);
// RExit: releases ReportPages, InputValues and WorkTable; Mode, RowCount and GraphSource 0.
void LeaveRetirementState(AppState& state);

// What a withdrawal choice puts on screen and back into the slots.
struct WithdrawalChoiceSetup {
    WithdrawalChoice choice = WithdrawalChoice::Percentage;
    std::string_view label4;           // the caption of Label4
    bool termShown = true;             // InTerm and Label3 shown (Percentage) or hidden (Fixed Amount)
    std::string_view rateDrawnVariant; // the FieldRule variant of InRateDrawn: "Percentage" or "Fixed Amount"
    std::vector<std::string_view> rateDrawnList;
    std::vector<std::string_view> termList; // empty with Fixed Amount: the list is emptied
    std::optional<std::string> investText;  // set when the choice puts back slot 1 (Fixed Amount)
    std::string rateDrawnText;
    std::string termText; // empty with Fixed Amount: the field is emptied
};
// The option set-up: Mode, the defaults of slot 3 and 4 (Percentage: 8 % for 20 years; slots 1 and 2 keep
// their values) or of slots 1 and 3 (Fixed Amount: 100,000.00 and 1,000.00 a month; slot 4 keeps its value and
// is not used), FieldDirty 0. Option1 and Option2 run, in this order: when the help text shows, the help text
// of the newly chosen option (RetirementHelpText); the window's reset; this.
WithdrawalChoiceSetup SetUpWithdrawalChoice(AppState& state, WithdrawalChoice choice);

} // namespace purselane
