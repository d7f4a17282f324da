#pragma once

#include "app/core/app_state.h"
#include "app/core/calculator_message.h"
#include "app/core/calculator_texts.h"
#include "app/core/grid_setup.h"
#include "app/core/printout.h"
#include "app/core/scenario_file.h"
#include "app/ui/window_host.h"

#include <QString>

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QPushButton;
class QAction;
class QRadioButton;

namespace purselane {

struct AppContext;
class ChoiceList;
class EntryField;
class Grid;
class QuickHelpBox;

// A place in twips inside the window: left, top, width, height.
struct TwipsPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A calculator as data: where its grid, Quick Help box and bar of buttons lie, what they are called, what the
// shared steps say and what they ask of its core. The controls are named from the window's prefix: "M" gives
// MGrid, MTextBox and the buttons MExit, MPrinter, MGraphs, MHelp and MCalc.
struct CalculatorSetup {
    const char* window = "";     // the window's name (WindowName::...)
    const char* prefix = "";     // "M"
    const char* firstField = ""; // has the focus at load; Enter in the Quick Help box gives it the focus
    double points = 8.25;        // the window's own font
    double exitPoints = 9.75;    // Exit's font
    double buttonPoints = 8.25;  // the font of the other buttons of the bar
    std::string_view printerCaption = CalculatorText::PrinterCaption;
    // To Printer with RowCount 0, titled "Help".
    std::string_view noPrintData = CalculatorText::NoPrintData;
    // GraphSource set by Show Graph; -1 keeps what the calculation set (the retirement window).
    Integer graphSource = -1;

    // The Quick Help text, the report To Printer prints and what leaving clears and releases in AppState:
    // the core's functions (a window with more to hand them overrides QuickHelpText, MakeReport or
    // LeaveState).
    std::string (*quickHelp)(const AppState&) = nullptr;
    PrintJob (*report)(const AppState&) = nullptr;
    void (*leave)(AppState&) = nullptr;

    TwipsPlace gridPlace;     // the Quick Help box lies over the grid, at the same place
    const char* barName = ""; // the silver bar under the buttons ("Label7")
    TwipsPlace barPlace;
    // Exit, To Printer, Show Graph, Quick Help and Calculate, in this order.
    std::array<TwipsPlace, 5> buttons;
};

// What the shared reset does besides the fixed steps.
struct ResetSteps {
    bool clearGrid = true;     // false: the lines stay on screen (savings comparisons)
    bool clearRowCount = true; // false: results stay valid for the graph and the printout
};

// One entry field as data: its name in the field rules of the window (which give its slot, filter,
// successor, display form and limit), the rule's variant when the field has several, and its place.
struct EntryPlace {
    const char* field = "";
    TwipsPlace place;
    const char* variant = "";
};

// One step of Calculate, run with the hourglass: the core's calculation and what it puts on screen. It
// gives back the messages to show afterwards, in order.
using CalculationStep = std::function<std::vector<CalculatorMessage>()>;

// What a scenario of one calculator is checked with before its window opens it: the calculator core's
// ...ScenarioPlace, which throws ScenarioError for a scenario the window would refuse. The program registers
// one for each calculator, with its windows (RegisterWindows).
using ScenarioCheck = ScenarioPlace (*)(const Scenario& scenario);
void RegisterScenarioCalculator(std::string_view calculator, ScenarioCheck check);
// The filter of the scenario file dialogs.
inline constexpr char ScenarioFileFilter[] = "Purselane scenario (*.purselane)";
inline constexpr char ScenarioTitle[] = "Scenario";

// A calculator window: entry fields on the left, a results grid with a Quick Help text over it, and a bar of
// buttons below (Exit, To Printer, Show Graph, Quick Help, Calculate). The kit runs every step the
// calculators share; a window gives its setup and fields as data, its grid set-up from its core, its own
// labels and Calculate. A window's load reads:
//
//     MakeInputs(inputs);                       // the fields, in focus order
//     MakeGridAndButtons(CapitalGridSetup());   // the grid as the core declares it, the bar
//     LoadCapitalState(context_.state);         // the core's load handling, then the fields' texts
//     FinishLoad();                             // FieldDirty 0, the focus in the first field
//
// and its Calculate:
//
//     RunCalculation([this] {
//         const CapitalResult result = CalculateCapital(context_.state);
//         CalcGrid()->ShowRows(result.cells, 1);
//         CalcGrid()->SelectFirstCell();
//         return result.messages;
//     });
class CalculatorPage : public Page {
    Q_OBJECT
public:
    // The program's window closing while this page is in front: the typed value is committed, then the page
    // leaves as its exit button does.
    void ExitRequested() override;

    // The kit's controls, for the window and for tests (found by name as well).
    Grid* CalcGrid() const { return grid_; }
    QuickHelpBox* HelpBox() const { return helpBox_; }
    QPushButton* ExitButton() const { return exit_; }
    QPushButton* PrinterButton() const { return printer_; }
    QPushButton* GraphsButton() const { return graphs_; }
    QPushButton* HelpButton() const { return help_; }
    QPushButton* CalculateButton() const { return calculate_; }
    // "Save inputs..." and "Open inputs..." on the grid's menu: the window's scenario commands, SaveInputs and
    // OpenInputs, the same as Ctrl+S and Ctrl+O.
    QAction* SaveInputsAction() const { return saveInputs_; }
    QAction* OpenInputsAction() const { return openInputs_; }
    // The entry fields and fixed lists MakeInputs built, by their names ("InTerm").
    EntryField* Field(const char* name) const;
    ChoiceList* Choice(const char* name) const;

    // A scenario read and checked, and the window it opens in.
    struct CheckedScenario {
        Scenario scenario;
        ScenarioPlace place;
    };
    // The scenario file at `path`, read whole and checked as its calculator's window takes it (the check
    // registered for its calculator, RegisterScenarioCalculator); a file that cannot be used is refused with
    // one message, titled "Scenario", that names the file and the line ("Loan.purselane, line 4: rate: not a
    // number: 1O.5"), and nothing changes.
    static std::optional<CheckedScenario> ReadCheckedScenario(AppContext& context, const QString& path);
    // Shows a checked scenario in its window, loaded afresh: `from` is left as `leave` says, LoanKind or Mode
    // set as the main menu sets them for that window, the window shown and the scenario applied to its fields
    // (ApplyScenario, which calculates). The file is the most recent scenario for the file dialogs.
    static void ShowScenario(AppContext& context, const CheckedScenario& checked, const QString& path,
                             const QString& from, LeaveAs leave);
    // A scenario file opened by name (purselane FILE.purselane) from the page in front: over the main menu
    // its window opens as from the menu, over a calculator window as its Ctrl+O opens it. False, and nothing
    // done, for any other page.
    static bool OpenScenarioFrom(AppContext& context, Page& front, const QString& path);
    // Ctrl+O's steps once a file is chosen.
    void OpenScenarioFile(const QString& path);

public slots:
    // Ctrl+S: the window's inputs (InputsScenario, after the field being typed in has stored its value) saved
    // as a scenario file through the safe-write helper, where the save dialog says. It proposes the file this
    // window last saved or opened, else a name after the caption in the folder the dialog starts in (the
    // one last used for scenarios, else the documents folder).
    void SaveInputs();
    // Ctrl+O: a scenario file chosen in the open dialog (proposing the one this window last saved or opened),
    // read and checked whole (a damaged one refused with
    // its message, this window left as it was), then shown in its calculator's window afresh: this one, or the
    // other calculator's (ShowScenario). This window leaves as its exit button leaves it.
    void OpenInputs();

protected:
    // Colours the page blue and gives it the setup's font.
    CalculatorPage(AppContext& context, CalculatorSetup setup, QWidget* parent);

    // Builds the entry fields (yellow text boxes and lists, or fixed choices) from their rules, placed and
    // wired to Reset; found again by name with Field and Choice. Call where they belong in the focus order.
    void MakeInputs(std::span<const EntryPlace> inputs);
    // Builds the grid as the core declares it (Grid::ApplySetup), the hidden Quick Help box, the bar and
    // its buttons, wired to the steps below.
    void MakeGridAndButtons(const GridSetup& gridSetup);
    // The end of every load: FieldDirty 0 and the focus in the first field.
    void FinishLoad();
    // One of the window's own option buttons on a silver panel (the mortgage display, the retirement
    // withdrawal): its object name, caption and place; chosen runs whenever it becomes the checked one.
    QRadioButton* MakeChoice(const char* name, const QString& caption, const TwipsPlace& place,
                             std::function<void()> chosen);

    // The window's reset, run whenever an input changes: ClearResults, FieldDirty 1; unless the Quick Help
    // text is up: empty the help text and the grid's data area, close the help view (FieldDirty 0 then),
    // HelpShown 0, RowCount 0 (as ResetSteps say).
    void Reset();
    void SetResetSteps(ResetSteps steps) { steps_ = steps; }
    // Whether the Quick Help text lies over the grid (the help button reads "Close &Help").
    bool HelpOpen() const { return helpOpen_; }

    // Calculate's sequence, the same in every calculator: HelpShown 0 and the reset (which closes the Quick
    // Help text), then each step with the hourglass, each followed by the messages it gave.
    void RunCalculation(const CalculationStep& step) { RunCalculation({step}); }
    void RunCalculation(std::initializer_list<CalculationStep> steps);

    // Quick Help: HelpShown toggles; the help text shown over the grid (To Printer and Show Graph
    // disabled), or closed through the reset.
    void ToggleQuickHelp();
    // Show Graph: nothing to draw answers the message; else GraphSource, BeforeGraph, then the graph window
    // in place of this one (which it shows again when it closes).
    void ShowGraph();
    // To Printer: nothing calculated answers the message; else the header line, MakeReport and the
    // printer, a wrong entry while the report is made answered with its message (PrintGuarded).
    void ToPrinter();
    // Exit: LeaveState and FieldDirty 0, then this window is unloaded and the main menu shown.
    void Exit();

    // The hooks of a window: Calculate its own, the others the setup's core functions unless overridden.
    virtual void Calculate() = 0;
    virtual QString QuickHelpText() const;
    virtual PrintJob MakeReport();
    virtual void LeaveState();
    // The window's own result labels, cleared first by every reset.
    virtual void ClearResults() {}
    // Just before the graph window is shown (a window that sets GraphTitle here).
    virtual void BeforeGraph() {}
    // The scenario hooks: the window's inputs as a scenario (its fields, choices, options and lines, as they
    // stand), and a checked scenario of this window's calculator shown in the fields of the freshly loaded
    // window, then calculated as its Calculate would (once, or once per saved line of a list window).
    virtual Scenario InputsScenario() const = 0;
    virtual void ApplyScenario(const Scenario& scenario) = 0;

    AppContext& context_;

private:
    QPushButton* MakeBarButton(const char* role, const QString& caption, const TwipsPlace& place, double points);
    // The grid menu's items for the window's inputs, under the grid's own.
    void MakeInputsCommands();
    // Opens or closes the Quick Help view: the help button's caption, To Printer and Show Graph, and whether
    // the grid or the help text shows.
    void ShowHelpView(bool open);

    CalculatorSetup setup_;
    ResetSteps steps_;
    QString scenarioPath_; // the scenario file this window last saved or opened
    bool helpOpen_ = false;
    std::map<std::string, EntryField*> fields_;
    std::map<std::string, ChoiceList*> choices_;
    Grid* grid_ = nullptr;
    QuickHelpBox* helpBox_ = nullptr;
    QLabel* bar_ = nullptr;
    QPushButton* exit_ = nullptr;
    QPushButton* printer_ = nullptr;
    QPushButton* graphs_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* calculate_ = nullptr;
    QAction* saveInputs_ = nullptr;
    QAction* openInputs_ = nullptr;
};

} // namespace purselane
