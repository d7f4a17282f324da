/*
 * Runs the steps that calculator windows share, while the derived window supplies the layout data
 * and the hooks for calculating, help text and report. MakeInputs and MakeGridAndButtons build the
 * widgets, and from then on a changed input leads to Reset. RowCount in the shared AppState is the
 * gate between a calculation and its use: at 0 neither the graph nor the printout starts.
 * HelpShown and the help button's caption together tell whether the help lies over the grid, so
 * the two have to change in step.
 */
#include "app/ui/calculator_page.h"

#include "app/core/calculator_texts.h"
#include "app/core/field_rules.h"
#include "app/core/runtime_failure.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/choice_list.h"
#include "app/ui/entry_field.h"
#include "app/ui/grid.h"
#include "app/ui/ok_on_close_dialog.h"
#include "app/ui/quick_help_box.h"
#include "app/ui/report_frame.h"
#include "app/ui/ui_style.h"

#include <QLabel>
#include <QPushButton>

#include <stdexcept>

namespace purselane {

namespace {

void Place(QWidget* widget, const TwipsPlace& place) {
    PlaceTwips(widget, place.left, place.top, place.width, place.height);
}

} // namespace

// The two help captions must differ, because Reset and ToggleQuickHelp read from the button's text
// whether the help is open.
CalculatorMessages::CalculatorMessages()
    : quickHelpCaption(Q(CalculatorText::QuickHelpCaption)), closeHelpCaption(Q(CalculatorText::CloseHelpCaption)),
      noGraphData(Q(CalculatorText::NoGraphData)), noGraphTitle(Q(CalculatorText::AdvisoryTitle)),
      noPrintData(Q(CalculatorText::NoPrintData)), noPrintTitle(Q(CalculatorText::HelpTitle)),
      wrongEntry(Q(CalculatorText::WrongEntry)), wrongEntryTitle(Q(CalculatorText::HelpTitle)) {}

CalculatorPage::CalculatorPage(AppContext& context, CalculatorLayout layout, QWidget* parent,
                               CalculatorMessages messages)
    : Page(parent), context_(context), layout_(std::move(layout)), messages_(std::move(messages)) {}

void CalculatorPage::MakeInputs(std::span<const EntryPlace> inputs) {
    // Reset uses helpBox_, help_ and grid_ without a null check, so MakeGridAndButtons must have
    // run before the first input change calls this.
    const auto reset = [this] { Reset(); };
    for (const EntryPlace& input : inputs) {
        const FieldRule& rule = FieldRuleFor(layout_.window, input.field, input.variant);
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

// Finds only what MakeInputs built as an EntryField; the name of a fixed choice throws here too,
// since it is kept in the other map.
EntryField* CalculatorPage::Field(const char* name) const {
    const auto found = fields_.find(name);
    if (found == fields_.end()) {
        throw std::out_of_range(std::string("No entry field ") + name);
    }
    return found->second;
}

ChoiceList* CalculatorPage::Choice(const char* name) const {
    const auto found = choices_.find(name);
    if (found == choices_.end()) {
        throw std::out_of_range(std::string("No choice list ") + name);
    }
    return found->second;
}

void CalculatorPage::MakeGridAndButtons() {
    grid_ = new Grid(this);
    grid_->setObjectName(QString::fromLatin1(layout_.gridName));
    Place(grid_, layout_.gridPlace);
    helpBox_ = new QuickHelpBox(QString::fromLatin1(layout_.helpBoxName), QString::fromLatin1(layout_.firstField),
                                context_, this);
    Place(helpBox_, layout_.gridPlace);
    helpBox_->hide();

    const TwipsPlace& bar = layout_.barPlace;
    // Made before the buttons because Qt stacks later siblings on top; made after them, the bar
    // would cover them.
    bar_ = MakeLabel(this, layout_.barName, QString(), Palette::Silver, bar.left, bar.top, bar.width, bar.height);
    exit_ = MakeBarButton(layout_.exit);
    printer_ = MakeBarButton(layout_.printer);
    graphs_ = MakeBarButton(layout_.graphs);
    // The layout's caption for this button must equal quickHelpCaption, or the first click goes to
    // the reset instead of opening the help.
    help_ = MakeBarButton(layout_.help);
    calculate_ = MakeBarButton(layout_.calculate);

    connect(exit_, &QPushButton::clicked, this, &CalculatorPage::Exit);
    connect(printer_, &QPushButton::clicked, this, &CalculatorPage::ToPrinter);
    connect(graphs_, &QPushButton::clicked, this, &CalculatorPage::ShowGraph);
    connect(help_, &QPushButton::clicked, this, &CalculatorPage::ToggleQuickHelp);
    connect(calculate_, &QPushButton::clicked, this, &CalculatorPage::Calculate);
}

QPushButton* CalculatorPage::MakeBarButton(const BarButton& button) {
    const TwipsPlace& p = button.place;
    return MakeButton(this, button.name, button.caption, p.left, p.top, p.width, p.height, button.points);
}

// After a plain input change FieldDirty stays On and RowCount normally drops to 0. With the help
// open, only ClearResults and FieldDirty take effect, so RowCount keeps its value.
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
    // Still the closing caption here means ToggleQuickHelp has just set HelpShown to Off, so the
    // view is put back. Closing the help therefore ends with FieldDirty Off.
    if (help_->text() == messages_.closeHelpCaption) {
        help_->setText(messages_.quickHelpCaption);
        printer_->setEnabled(true);
        graphs_->setEnabled(true);
        helpBox_->hide();
        grid_->show();
        state.FieldDirty = Flag::Off;
    }
    state.HelpShown = Flag::Off;
    if (steps_.clearRowCount) {
        state.RowCount = 0;
    }
}

void CalculatorPage::ToggleQuickHelp() {
    AppState& state = context_.state;
    // Switched before Reset is called: with HelpShown still On, Reset would return early and the
    // help would never close.
    state.HelpShown = state.HelpShown != Flag::On ? Flag::On : Flag::Off;
    if (help_->text() != messages_.quickHelpCaption) {
        // The reset closes the help; the table under it is cleared with it.
        Reset();
        return;
    }
    help_->setText(messages_.closeHelpCaption);
    printer_->setEnabled(false);
    graphs_->setEnabled(false);
    grid_->hide();
    helpBox_->show();
    helpBox_->setFocus();
    helpBox_->SetText(QuickHelpText());
}

void CalculatorPage::ShowGraph() {
    AppState& state = context_.state;
    if (state.RowCount == 0) {
        context_.seams.Message(messages_.noGraphData, messages_.noGraphTitle);
        return;
    }
    if (layout_.graphSource >= 0) {
        state.GraphSource = layout_.graphSource;
    }
    // Runs after GraphSource is set, so the hook can read or replace it, and before the switch, so
    // the graph window finds what it sets.
    BeforeGraph();
    // The graph window shows this window again when it closes.
    SwitchWindow(context_.host, layout_.window, WindowName::GraphsAll);
}

void CalculatorPage::ToPrinter() {
    if (context_.state.RowCount == 0) {
        context_.seams.Message(messages_.noPrintData, messages_.noPrintTitle);
        return;
    }
    try {
        // MakeReport is handed over as a callable and so runs inside this try. Exceptions other
        // than RuntimeFailure pass on to the caller.
        PrintReport(context_, [this] { return MakeReport(); });
    } catch (const RuntimeFailure&) {
        context_.seams.Message(messages_.wrongEntry, messages_.wrongEntryTitle);
    }
}

void CalculatorPage::ExitRequested() {
    // The field being typed in is read while the arrays it writes to are still there.
    CommitFocusedField(exit_);
    Exit();
}

void CalculatorPage::Exit() {
    // Comes before the switch, while the page and its fields still exist. Once unloaded, the page
    // is built anew by its registered factory when next shown.
    LeaveState();
    helpBox_->SetText(QString());
    // The host outlives this page: the unload deletes it once the click has been handled.
    SwitchWindow(context_.host, layout_.window, WindowName::MenuMain, LeaveAs::Unload);
}

} // namespace purselane
