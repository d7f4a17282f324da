/*
 * Builds the controls a calculator window needs from its setup and runs the commands such windows
 * share: reset, calculate, help, graph, print, exit, and saving or opening inputs. The constructor
 * only stores the setup and binds the keys; MakeInputs, MakeGridAndButtons and FinishLoad complete
 * the page. An input reports a change through the callback that runs Reset, and a calculation
 * passes through Reset as well, so old results go before new ones arrive. RowCount, HelpShown and
 * FieldDirty live in the shared application state, and RowCount decides whether there is anything
 * to graph or print. A scenario file is read and checked in full before the window in front is
 * left, so a bad file costs the user nothing.
 */
#include "app/ui/calculator_page.h"

#include "app/core/field_rules.h"
#include "app/core/plain_copy.h"
#include "app/core/safe_write.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/choice_list.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/ok_on_close_dialog.h"
#include "app/ui/quick_help_box.h"
#include "app/ui/ui_style.h"
#include "app/ui/wrong_entry.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace purselane {

namespace {

void Place(QWidget* widget, const TwipsPlace& place) {
    PlaceTwips(widget, place.left, place.top, place.width, place.height);
}

// The map is built on the first call, so a registration made before main by another file's static
// initialiser still finds it constructed.
std::map<std::string, ScenarioCheck, std::less<>>& ScenarioChecks() {
    static std::map<std::string, ScenarioCheck, std::less<>> checks;
    return checks;
}

// The entry field that holds the focus, if one does: the one being typed in.
EntryField* FocusedEntryField() {
    // The focus may sit on a widget inside the entry field, such as its editor, so the search
    // climbs through the parents until it meets the field itself.
    for (QWidget* widget = QApplication::focusWidget(); widget != nullptr; widget = widget->parentWidget()) {
        if (auto* field = qobject_cast<EntryField*>(widget)) {
            return field;
        }
    }
    return nullptr;
}

} // namespace

// Must run before a scenario for this calculator is opened, or ReadCheckedScenario refuses the
// file. A second registration under the same name replaces the first.
void RegisterScenarioCalculator(std::string_view calculator, ScenarioCheck check) {
    ScenarioChecks()[std::string(calculator)] = check;
}

CalculatorPage::CalculatorPage(AppContext& context, CalculatorSetup setup, QWidget* parent)
    : Page(parent), context_(context), setup_(std::move(setup)) {
    SetColours(this, Palette::Blue);
    setFont(SansFont(setup_.points));
    // The window's own keys, whichever of its controls has the focus; the graph window keeps Ctrl+S for
    // its picture.
    auto* save = new QShortcut(QKeySequence::Save, this);
    // Qt's default context would accept the key anywhere in the top-level window, which the pages
    // share; this one limits it to the page and its children.
    save->setContext(Qt::WidgetWithChildrenShortcut);
    connect(save, &QShortcut::activated, this, &CalculatorPage::SaveInputs);
    auto* open = new QShortcut(QKeySequence::Open, this);
    open->setContext(Qt::WidgetWithChildrenShortcut);
    connect(open, &QShortcut::activated, this, &CalculatorPage::OpenInputs);
}

// The rule found for window, field and variant decides which control is made and which map holds
// it. Both kinds get the same reset callback, so a change in either clears the results. Names
// should differ within a kind, since a later entry takes over the map slot of an earlier one.
void CalculatorPage::MakeInputs(std::span<const EntryPlace> inputs) {
    const auto reset = [this] { Reset(); };
    for (const EntryPlace& input : inputs) {
        const FieldRule& rule = FieldRuleFor(setup_.window, input.field, input.variant);
        QWidget* widget = nullptr;
        if (rule.control == FieldControl::FixedChoice) {
            auto* choice = new ChoiceList(rule, context_, reset, this);
            choices_[input.field] = choice;
            widget = choice;
        } else {
            auto* field = new EntryField(rule, context_, reset, this);
            fields_[input.field] = field;
            widget = field;
        }
        Place(widget, input.place);
    }
}

// Throws instead of returning null, so callers use the result unchecked. It fails for a name not
// yet made by MakeInputs and for a fixed choice, which is kept in the other map.
EntryField* CalculatorPage::Field(const char* name) const {
    const auto found = fields_.find(name);
    if (found == fields_.end()) {
        throw std::out_of_range(std::string("No entry field ") + name);
    }
    return found->second;
}

// Finds only controls whose rule is FixedChoice; a list that belongs to an entry field is reached
// through Field.
ChoiceList* CalculatorPage::Choice(const char* name) const {
    const auto found = choices_.find(name);
    if (found == choices_.end()) {
        throw std::out_of_range(std::string("No choice list ") + name);
    }
    return found->second;
}

// The grid comes first because MakeInputsCommands hands its actions to it. The help box, printer,
// graphs and help buttons must exist before ShowHelpView can run, as it uses them unchecked.
void CalculatorPage::MakeGridAndButtons(const GridSetup& gridSetup) {
    const std::string prefix = setup_.prefix;
    grid_ = new Grid(this);
    grid_->setObjectName(QString::fromStdString(prefix + "Grid"));
    grid_->SetSeams(context_.seams, context_.state.CurrencySymbol);
    Place(grid_, setup_.gridPlace);
    grid_->ApplySetup(gridSetup);
    MakeInputsCommands();
    helpBox_ = new QuickHelpBox(QString::fromStdString(prefix + "TextBox"), QString::fromLatin1(setup_.firstField),
                                context_, this);
    // Grid and help box cover the same place, so just one of them may be visible at a time;
    // ShowHelpView swaps them.
    Place(helpBox_, setup_.gridPlace);
    helpBox_->hide();

    const TwipsPlace& bar = setup_.barPlace;
    bar_ = MakeLabel(this, setup_.barName, QString(), Palette::Silver, bar.left, bar.top, bar.width, bar.height);
    // The position in this array is the button's identity: 0 is exit, 1 printer, 2 graphs, 3 help
    // and 4 calculate. A setup that lists its places in another order swaps the buttons on the
    // bar.
    const std::array<TwipsPlace, 5>& places = setup_.buttons;
    exit_ = MakeBarButton("Exit", Q(CalculatorText::ExitCaption), places[0], setup_.exitPoints);
    printer_ = MakeBarButton("Printer", Q(setup_.printerCaption), places[1], setup_.buttonPoints);
    graphs_ = MakeBarButton("Graphs", Q(CalculatorText::GraphsCaption), places[2], setup_.buttonPoints);
    help_ = MakeBarButton("Help", Q(CalculatorText::QuickHelpCaption), places[3], setup_.buttonPoints);
    calculate_ = MakeBarButton("Calc", Q(CalculatorText::CalculateCaption), places[4], setup_.buttonPoints);

    connect(exit_, &QPushButton::clicked, this, &CalculatorPage::Exit);
    connect(printer_, &QPushButton::clicked, this, &CalculatorPage::ToPrinter);
    connect(graphs_, &QPushButton::clicked, this, &CalculatorPage::ShowGraph);
    connect(help_, &QPushButton::clicked, this, &CalculatorPage::ToggleQuickHelp);
    connect(calculate_, &QPushButton::clicked, this, &CalculatorPage::Calculate);
}

// The actions run the same slots as the page's keys, so both routes save and open alike. The page
// owns them.
void CalculatorPage::MakeInputsCommands() {
    saveInputs_ = new QAction(Q(TableExportText::SaveInputs), this);
    openInputs_ = new QAction(Q(TableExportText::OpenInputs), this);
    connect(saveInputs_, &QAction::triggered, this, &CalculatorPage::SaveInputs);
    connect(openInputs_, &QAction::triggered, this, &CalculatorPage::OpenInputs);
    grid_->SetExtraActions({saveInputs_, openInputs_});
}

// The name is the setup's prefix followed by the role: a prefix "Abc" and the role "Calc" give
// "AbcCalc".
QPushButton* CalculatorPage::MakeBarButton(const char* role, const QString& caption, const TwipsPlace& place,
                                           double points) {
    const std::string name = std::string(setup_.prefix) + role;
    return MakeButton(this, name.c_str(), caption, place.left, place.top, place.width, place.height, points);
}

// Radio buttons with the same parent exclude each other in Qt, so the options made here form one
// group unless a button group separates them.
QRadioButton* CalculatorPage::MakeChoice(const char* name, const QString& caption, const TwipsPlace& place,
                                         std::function<void()> chosen) {
    auto* option = new QRadioButton(caption, this);
    option->setObjectName(QString::fromLatin1(name));
    option->setFont(SansFont(8.25));
    SetColours(option, Palette::Silver);
    Place(option, place);
    // A switch toggles two buttons, one off and one on; testing for on runs the callback once, for
    // the new choice. Being toggled rather than clicked, it also runs when code changes the
    // choice.
    connect(option, &QRadioButton::toggled, this, [chosen = std::move(chosen)](bool on) {
        if (on) {
            chosen();
        }
    });
    return option;
}

// Call after MakeInputs: the first field must be an entry field, or Field throws. Clearing
// FieldDirty drops a mark left by a reset while the page was loading.
void CalculatorPage::FinishLoad() {
    context_.state.FieldDirty = Flag::Off;
    Field(setup_.firstField)->setFocus();
}

// HelpShown is the wanted state and helpOpen_ what this page displays. While HelpShown is on, an
// edit clears the results through ClearResults and marks the field dirty, but leaves help, grid
// and row count alone. Callers that mean to close the help must therefore turn HelpShown off
// first.
void CalculatorPage::Reset() {
    AppState& state = context_.state;
    ClearResults();
    state.FieldDirty = Flag::On;
    // A help text on screen stays, and so do the results under it, until the help is closed.
    if (state.HelpShown == Flag::On) {
        return;
    }
    helpBox_->SetText(QString());
    if (steps_.clearGrid) {
        grid_->ClearDataArea();
    }
    // Getting here with the help still open means it is being closed, so the dirty mark set above
    // is taken back.
    if (helpOpen_) {
        ShowHelpView(false);
        state.FieldDirty = Flag::Off;
    }
    state.HelpShown = Flag::Off;
    // With no rows, ShowGraph and ToPrinter answer with a message instead of going on.
    if (steps_.clearRowCount) {
        state.RowCount = 0;
    }
}

// HelpShown goes off first, otherwise Reset would return early and leave an open help text over
// the new results. The steps run in the order given, and a message from one does not stop those
// after it.
void CalculatorPage::RunCalculation(std::initializer_list<CalculationStep> steps) {
    context_.state.HelpShown = Flag::Off;
    Reset();
    for (const CalculationStep& step : steps) {
        std::vector<CalculatorMessage> messages;
        {
            // The inner block ends the wait cursor before the step's messages are shown, so the
            // user does not answer them under a busy pointer.
            WaitCursor wait;
            messages = step();
        }
        for (const CalculatorMessage& message : messages) {
            context_.seams.Message(Q(message.text), Q(message.title));
        }
    }
}

// The flag flips before anything else because Reset reads it. First press: off becomes on, and the
// help opens without a reset. Second press: on becomes off, so Reset gets past its early return
// and closes the view.
void CalculatorPage::ToggleQuickHelp() {
    AppState& state = context_.state;
    state.HelpShown = state.HelpShown != Flag::On ? Flag::On : Flag::Off;
    if (helpOpen_) {
        // The reset closes the help; the table under it is cleared with it.
        Reset();
        return;
    }
    ShowHelpView(true);
    helpBox_->setFocus();
    helpBox_->SetText(QuickHelpText());
}

// Changes only what is displayed; HelpShown is left to the callers. Printing and graphs stay
// disabled while the help covers the grid.
void CalculatorPage::ShowHelpView(bool open) {
    helpOpen_ = open;
    help_->setText(Q(open ? CalculatorText::CloseHelpCaption : CalculatorText::QuickHelpCaption));
    printer_->setEnabled(!open);
    graphs_->setEnabled(!open);
    // The one shown second takes the place of the other (and, opening, the focus after it).
    if (open) {
        grid_->hide();
        helpBox_->show();
    } else {
        helpBox_->hide();
        grid_->show();
    }
}

void CalculatorPage::ShowGraph() {
    AppState& state = context_.state;
    if (state.RowCount == 0) {
        context_.seams.Message(Q(CalculatorText::NoGraphData), Q(CalculatorText::AdvisoryTitle));
        return;
    }
    // A negative source leaves the GraphSource already in the state. BeforeGraph runs after this
    // and before the switch, so it can still adjust what the graph window will find.
    if (setup_.graphSource >= 0) {
        state.GraphSource = setup_.graphSource;
    }
    BeforeGraph();
    // The graph window shows this window again when it closes.
    SwitchWindow(context_.host, setup_.window, WindowName::GraphsAll);
}

void CalculatorPage::ToPrinter() {
    if (context_.state.RowCount == 0) {
        context_.seams.Message(Q(setup_.noPrintData), Q(CalculatorText::HelpTitle));
        return;
    }
    // The report is passed as a function, not built here, so PrintGuarded decides when it is made.
    PrintGuarded(context_, [this] { return MakeReport(); });
}

// The frame's closeEvent calls this, so no click on the exit button has taken the focus out of the
// field.
void CalculatorPage::ExitRequested() {
    // The field being typed in is read while the arrays it writes to are still there.
    CommitFocusedField(exit_);
    Exit();
}

// Help text, report and leaving are functions of the setup, called with the shared state and
// without a check, so the setup must supply each one that is used.
QString CalculatorPage::QuickHelpText() const {
    return Q(setup_.quickHelp(context_.state));
}

PrintJob CalculatorPage::MakeReport() {
    return setup_.report(context_.state);
}

void CalculatorPage::LeaveState() {
    setup_.leave(context_.state);
}

// FieldDirty belongs to the shared state, so it is cleared here to keep the next window from
// inheriting this page's mark.
void CalculatorPage::Exit() {
    LeaveState();
    context_.state.FieldDirty = Flag::Off;
    helpBox_->SetText(QString());
    // The host outlives this page: the unload deletes it once the click has been handled.
    SwitchWindow(context_.host, setup_.window, WindowName::MenuMain, LeaveAs::Unload);
}

// A shortcut key does not move the focus, so without the commit the scenario could miss the text
// being typed. The ancestor test leaves alone a field that belongs to another page.
void CalculatorPage::SaveInputs() {
    // The value being typed is stored first, as leaving the field stores it.
    if (EntryField* field = FocusedEntryField(); field != nullptr && isAncestorOf(field)) {
        field->Commit();
    }
    const Scenario scenario = InputsScenario();
    // The file this window last saved or opened; else a name after the caption, in the folder the dialog
    // starts in (the last one used for scenarios, or the documents folder).
    const QString proposed =
        scenarioPath_.isEmpty() ? windowTitle() + QStringLiteral(".") + Q(ScenarioSuffix) : scenarioPath_;
    QString path = context_.seams.SaveFileName(QString::fromLatin1(ScenarioFileFilter), proposed);
    if (path.isEmpty()) {
        return;
    }
    // Only a name without any suffix gets one: "plan" is extended, while "plan.txt" and "plan.v2"
    // stay as typed.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".") + Q(ScenarioSuffix);
    }
    // An error code that tests true means failure. The path is remembered only after a successful
    // write, so a failed save leaves the earlier proposal in place.
    if (const std::error_code error = SafeWriteFile(S(path), ScenarioText(scenario))) {
        context_.seams.Message(
            QStringLiteral("%1 was not saved: %2").arg(QFileInfo(path).fileName(), Q(SaveFailureText(error))),
            QString::fromLatin1(ScenarioTitle));
        return;
    }
    scenarioPath_ = path;
}

void CalculatorPage::OpenInputs() {
    const QString path = context_.seams.OpenFileName(QString::fromLatin1(ScenarioFileFilter), scenarioPath_);
    if (!path.isEmpty()) {
        OpenScenarioFile(path);
    }
}

// Nothing of this page changes until the file has passed its check; on failure the message has
// already been shown and the inputs stay. LeaveState comes before ShowScenario so that it sees
// this page's state, not the loan kind and mode of the scenario's window.
void CalculatorPage::OpenScenarioFile(const QString& path) {
    const std::optional<CheckedScenario> checked = ReadCheckedScenario(context_, path);
    if (!checked) {
        return;
    }
    // This window leaves as its exit button leaves it; the scenario's window loads afresh.
    LeaveState();
    context_.state.FieldDirty = Flag::Off;
    helpBox_->SetText(QString());
    ShowScenario(context_, *checked, path, QString::fromLatin1(setup_.window), LeaveAs::Unload);
}

// Needs no page, so the main menu can use it too. An unknown calculator is thrown as a
// ScenarioError to share the one report below; other exceptions pass through to the caller.
std::optional<CalculatorPage::CheckedScenario> CalculatorPage::ReadCheckedScenario(AppContext& context,
                                                                                   const QString& path) {
    try {
        CheckedScenario checked;
        checked.scenario = ReadScenarioFile(S(path));
        const auto found = ScenarioChecks().find(checked.scenario.calculator);
        if (found == ScenarioChecks().end()) {
            throw ScenarioError(1, "no window opens a " + checked.scenario.calculator + " scenario");
        }
        checked.place = found->second(checked.scenario);
        return checked;
    } catch (const ScenarioError& error) {
        context.seams.Message(Q(error.Message(S(QFileInfo(path).fileName()))), QString::fromLatin1(ScenarioTitle));
        return std::nullopt;
    }
}

// True means the window in front could take the file, not that it opened: a bad file also gives
// true, after its message. False means the front window is neither a calculator nor the main menu,
// and the file was not read.
bool CalculatorPage::OpenScenarioFrom(AppContext& context, Page& front, const QString& path) {
    if (auto* page = qobject_cast<CalculatorPage*>(&front)) {
        page->OpenScenarioFile(path);
        return true;
    }
    const QString menu = QString::fromLatin1(WindowName::MenuMain);
    if (front.objectName() != menu) {
        return false;
    }
    if (const std::optional<CheckedScenario> checked = ReadCheckedScenario(context, path)) {
        // The menu is only hidden, whereas a calculator that opens a scenario is unloaded.
        ShowScenario(context, *checked, path, menu, LeaveAs::Hide);
    }
    return true;
}

// Loan kind and mode are set before the switch because a window built by it receives this state. A
// value the check left empty keeps what the state already holds.
void CalculatorPage::ShowScenario(AppContext& context, const CheckedScenario& checked, const QString& path,
                                  const QString& from, LeaveAs leave) {
    AppState& state = context.state;
    // What the main menu's buttons set before they show these windows.
    if (checked.place.loanKind) {
        state.LoanKind = *checked.place.loanKind;
    }
    if (checked.place.mode) {
        state.Mode = *checked.place.mode;
    }
    const QString window = QString::fromLatin1(checked.place.window);
    auto* page = qobject_cast<CalculatorPage*>(SwitchWindow(context.host, from, window, leave));
    // The cast gives null for no page or one that is not a calculator, and the name test rejects a
    // different calculator, so inputs never land in a window they were not checked for.
    if (page == nullptr || page->objectName() != window) {
        return;
    }
    // Kept as given, so the next save or open from this page proposes the same file.
    page->scenarioPath_ = path;
    // Opened by name too, it is the most recent scenario for the file dialogs.
    context.seams.FileUsed(Q(ScenarioSuffix), QFileInfo(path).absoluteFilePath());
    page->ApplyScenario(checked.scenario);
}

} // namespace purselane
