#pragma once

#include "app/core/app_state.h"
#include "app/core/printout.h"
#include "app/ui/window_host.h"

#include <QString>

#include <map>
#include <span>

class QLabel;
class QPushButton;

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

// One button of the bar under the grid.
struct BarButton {
    const char* name = ""; // object name, with the window's prefix: "MExit", "SCalc"
    QString caption;
    TwipsPlace place;
    double points = 8.25;
};

// Where a calculator's grid, Quick Help box and button bar lie, and what they are called.
struct CalculatorLayout {
    const char* window = "";      // the window's name (WindowName::...)
    const char* gridName = "";    // "MGrid"
    const char* helpBoxName = ""; // "MTextBox"
    const char* firstField = "";  // Enter in the Quick Help box gives this field the focus
    TwipsPlace gridPlace;         // the Quick Help box lies over the grid, at the same place
    const char* barName = "";     // the silver bar under the buttons ("Label7")
    TwipsPlace barPlace;
    BarButton exit, printer, graphs, help, calculate;
    // GraphSource set by Show Graph; -1 keeps what the calculation set (the retirement window).
    Integer graphSource = -1;
};

// The texts of the shared steps; the defaults are the common ones (CalculatorText).
struct CalculatorMessages {
    QString quickHelpCaption;
    QString closeHelpCaption;
    QString noGraphData; // Show Graph with RowCount 0, titled noGraphTitle
    QString noGraphTitle;
    QString noPrintData; // To Printer with RowCount 0, titled noPrintTitle
    QString noPrintTitle;
    QString wrongEntry; // a RuntimeFailure while the report is made, titled wrongEntryTitle
    QString wrongEntryTitle;
    CalculatorMessages();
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

// A calculator window: entry fields on the left, a results grid with a Quick Help text over it, and a bar of
// buttons below (Exit, To Printer, Show Graph, Quick Help, Calculate). The kit runs the steps every
// calculator shares; the window gives its fields as data, its own labels and four hooks.
class CalculatorPage : public Page {
    Q_OBJECT
public:
    // The program's window closing while this page is in front: the typed value is committed, then the page
    // leaves as its exit button does.
    void ExitRequested() override;

    Grid* CalcGrid() const { return grid_; }
    QuickHelpBox* HelpBox() const { return helpBox_; }
    QPushButton* ExitButton() const { return exit_; }
    QPushButton* PrinterButton() const { return printer_; }
    QPushButton* GraphsButton() const { return graphs_; }
    QPushButton* HelpButton() const { return help_; }
    QPushButton* CalculateButton() const { return calculate_; }

protected:
    CalculatorPage(AppContext& context, CalculatorLayout layout, QWidget* parent,
                   CalculatorMessages messages = CalculatorMessages());

    // Builds the entry fields (yellow text boxes and lists, or fixed choices) from their rules, placed and
    // wired to Reset; found again by name with Field and Choice. Call where they belong in the focus order.
    void MakeInputs(std::span<const EntryPlace> inputs);
    EntryField* Field(const char* name) const;
    ChoiceList* Choice(const char* name) const;
    // Builds the grid, the hidden Quick Help box, the bar and its buttons, wired to the steps below.
    void MakeGridAndButtons();

    // The window's reset, run whenever an input changes: ClearResults, FieldDirty 1; unless the Quick Help
    // text is up: empty the help text and the grid's data area, close the help view (FieldDirty 0 then),
    // HelpShown 0, RowCount 0 (as ResetSteps say).
    void Reset();
    void SetResetSteps(ResetSteps steps) { steps_ = steps; }

    // Quick Help: HelpShown toggles; the help text shown over the grid (To Printer and Show Graph
    // disabled), or closed through the reset.
    void ToggleQuickHelp();
    // Show Graph: nothing to draw answers the message; else GraphSource, BeforeGraph, then the graph window
    // in place of this one (which it shows again when it closes).
    void ShowGraph();
    // To Printer: nothing calculated answers the message; else the header line, MakeReport and the
    // printer; a RuntimeFailure while making it answers the wrong-entry message.
    void ToPrinter();
    // Exit: LeaveState, then this window is unloaded and the main menu shown.
    void Exit();

    // The hooks of a window.
    virtual void Calculate() = 0;
    virtual QString QuickHelpText() const = 0;
    virtual PrintJob MakeReport() = 0;
    // What leaving the window clears and releases in AppState.
    virtual void LeaveState() = 0;
    // The window's own result labels, cleared first by every reset.
    virtual void ClearResults() {}
    // Just before the graph window is shown (a window that sets GraphTitle here).
    virtual void BeforeGraph() {}

    AppContext& context_;

private:
    QPushButton* MakeBarButton(const BarButton& button);

    CalculatorLayout layout_;
    CalculatorMessages messages_;
    ResetSteps steps_;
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
};

} // namespace purselane
