/*
 * Runs the investment manager's menu: it opens, saves and sorts the fund file in memory and
 * switches to the windows that edit, show or value it. The commands work on the shared AppState
 * and pass Mode, CurrentFilePath and SelectedFund through it, so these must be set before the step
 * that reads them. Open and Save share WithChosenFile, which picks the path and hands it to
 * FileChosen; OpenPath enters at FileChosen with a path it is given. Functions that can refuse
 * return an optional message, where an empty one means success, and Tell shows it.
 */
#include "funds/ui/fund_menu.h"

#include "app/core/backups.h"
#include "app/core/file_dialogs.h"
#include "app/core/window_names.h"
#include "app/ui/app_context.h"
#include "app/ui/file_dir.h"
#include "app/ui/ui_style.h"
#include "funds/core/fund_entry.h"
#include "funds/core/fund_file.h"
#include "funds/core/fund_records.h"
#include "funds/core/fund_sort.h"
#include "funds/core/fund_value.h"
#include "funds/ui/fund_choose.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <system_error>

namespace purselane {

namespace {

constexpr int PageWidth = 9480;
constexpr int ButtonWidth = 3450;
constexpr int ButtonHeight = 400;
constexpr int LeftColumn = 1000;
constexpr int RightColumn = 5030;
constexpr int InfoTop = 4560;

} // namespace

FundMenu::FundMenu(AppContext& context, QWidget* parent) : Page(parent), context_(context) {
    setWindowTitle(QStringLiteral("Fund Management Menu"));
    SetColours(this, Palette::Blue);
    setFont(SansFont(9.75));

    const auto button = [this](const char* name, const QString& caption, int left, int top) {
        QPushButton* b = MakeButton(this, name, caption, left, top, ButtonWidth, ButtonHeight, 9.75);
        SetColours(b, Palette::Cyan);
        return b;
    };
    Loadfile = button("Loadfile", QStringLiteral("&Open a File from Disk"), LeftColumn, 720);
    Editrec = button("Editrec", QStringLiteral("&Add and Edit Records"), LeftColumn, 1380);
    Display = button("Display", QStringLiteral("&Display Data"), LeftColumn, 2040);
    CompCurr = button("CompCurr", QStringLiteral("&Compute Current Value"), LeftColumn, 2700);
    SaveFile = button("SaveFile", QStringLiteral("&Save Current File to Disk"), RightColumn, 720);
    // "S&ort" would share Alt+O with "&Open", and a shared access key only moves the focus between the two.
    SortRec = button("SortRec", QStringLiteral("So&rt Records"), RightColumn, 1380);
    Help7 = button("Help7", QStringLiteral("Quick &Help"), RightColumn, 2040);
    FExit = button("FExit", QStringLiteral("E&xit to Main Menu"), RightColumn, 2700);

    QLabel* infoCaption =
        MakeLabel(this, "Label1", QStringLiteral("   Information"), Palette::Cyan, 3360, 3900, 2760, 330);
    infoCaption->setFont(SansFont(9.75));
    // Starts with no size and no text; ShowInfoText gives it both and centres it.
    InfoBox = MakeLabel(this, "InfoBox", QString(), Palette::Green, 0, InfoTop, 0, 0, true, Qt::AlignCenter);
    InfoBox->setFont(SansFont(9.75));
    InfoBox->setWordWrap(false);

    connect(Loadfile, &QPushButton::clicked, this, &FundMenu::OpenFile);
    connect(Editrec, &QPushButton::clicked, this,
            [this] { SwitchWindow(context_.host, WindowName::FundMenu, WindowName::FundRecordEntry); });
    connect(Display, &QPushButton::clicked, this, &FundMenu::DisplayData);
    connect(CompCurr, &QPushButton::clicked, this, &FundMenu::ComputeCurrentValue);
    connect(SaveFile, &QPushButton::clicked, this, &FundMenu::SaveCurrentFile);
    connect(SortRec, &QPushButton::clicked, this, &FundMenu::SortRecords);
    connect(Help7, &QPushButton::clicked, this, &FundMenu::QuickHelp);
    connect(FExit, &QPushButton::clicked, this, &FundMenu::Exit);

    // The tables are created before ShowInfo, which describes the state they belong to.
    CreateFundTables(context_.state);
    ShowInfo();
    EnableOpeners();
}

void FundMenu::showEvent(QShowEvent* event) {
    // Every window of the investment manager returns here: the box shows what they left.
    ShowInfo();
    EnableOpeners();
    Page::showEvent(event);
}

void FundMenu::EnableOpeners() {
    // The button follows the host's register of windows, so it cannot ask for a switch to a window
    // the host does not know.
    Display->setEnabled(context_.host.IsRegistered(WindowName::FundTable));
    CompCurr->setEnabled(context_.host.IsRegistered(WindowName::FundCurrValue));
}

void FundMenu::ShowInfo() {
    ShowInfoText(Q(ShowFundInfo(context_.state)));
}

void FundMenu::ShowInfoText(const QString& text) {
    InfoBox->setText(text);
    // The width used for centring is that of the new text, so the resize has to come before the
    // move. With room for 600 and a box of 400 the left edge is 100; a box wider than the page
    // would get a negative one and is held at 0.
    InfoBox->adjustSize();
    const int room = Twips(PageWidth);
    InfoBox->move(std::max(0, (room - InfoBox->width()) / 2), Twips(InfoTop));
}

void FundMenu::Tell(const FundMessage& message) {
    context_.seams.Message(Q(message.text), Q(message.title));
}

bool FundMenu::KeepUnsavedWork() {
    const std::optional<FundMessage> question = ChangedFileQuestion(context_.state);
    // With no question to ask, the result is false and no message appears. Any answer other than
    // Yes also gives false, and the caller goes on and may discard the changes.
    return question &&
           context_.seams.Message(Q(question->text), Q(question->title), MessageButtons::YesNo) == MessageAnswer::Yes;
}

// The one place the file is chosen, with the record keepers' filter for the kind of file. The shared
// RunFileDialog is not used here: for a save it sets CurrentFileName before the file is written, and a
// failed save must leave the name of the file in memory as it was.
QString FundMenu::ChooseFundFile(bool save) {
    // Both modes need a kind in FileDialogKindFor, since its result is dereferenced directly.
    const FileDialogKind kind = *FileDialogKindFor(save ? FundMode::Save : FundMode::Open);
    const QString filter = Q(kind.filter);
    const QString proposed = Q(context_.state.CurrentFileName);
    return save ? context_.seams.SaveFileName(filter, proposed) : context_.seams.OpenFileName(filter, proposed);
}

void FundMenu::OpenFile() {
    // Opening over unsaved work asks first; Yes goes back to save it.
    if (KeepUnsavedWork()) {
        return;
    }
    WithChosenFile(false, CancelOpenFundFile, [this] { return ReadChosenFile(); });
}

bool FundMenu::OpenPath(const QString& path) {
    if (KeepUnsavedWork()) {
        return false;
    }
    // Mode is set here because this way skips WithChosenFile, which sets it for the menu's own
    // command.
    context_.state.Mode = FundMode::Open;
    const bool opened = FileChosen(path, [this] { return ReadChosenFile(); });
    // The box is refreshed after a failure too, so it shows what is in memory either way.
    ShowInfo();
    return opened;
}

void FundMenu::SaveCurrentFile() {
    AppState& state = context_.state;
    // Asked before the dialog opens, so the user does not choose a path for a save that is refused
    // anyway.
    if (const std::optional<FundMessage> refusal = SaveRefusal(state)) {
        Tell(*refusal);
        return;
    }
    WithChosenFile(true, CancelSaveFundFile, [this, &state] {
        const KeptVersions versions = context_.seams.KeptVersionsNow();
        // The writer passed in borrows versions by reference, so it must be called before this
        // step returns and not be kept for later.
        return SaveFundFile(state, [&versions](const std::string& path, const std::string& bytes) {
            return SaveKeepingVersions(path, bytes, versions);
        });
    });
}

void FundMenu::WithChosenFile(bool save, void (*cancelled)(AppState&),
                              const std::function<std::optional<FundMessage>()>& file) {
    AppState& state = context_.state;
    {
        // Stays in force to the end of the block, through the file step and the message of a
        // failure. The information box is refreshed after that.
        const HiddenWhileFiling hidden(context_, WindowName::FundMenu);
        state.Mode = save ? FundMode::Save : FundMode::Open;
        const QString path = ChooseFundFile(save);
        if (path.isEmpty()) {
            // Mode is set before the handler runs, so the handler sees the cancelled state and has
            // the last word on what Mode becomes.
            state.Mode = FileDialogMode::Cancelled;
            cancelled(state);
        } else {
            FileChosen(path, file);
        }
    }
    ShowInfo();
}

bool FundMenu::FileChosen(const QString& path, const std::function<std::optional<FundMessage>()>& file) {
    // The path goes into the state first because ReadChosenFile takes no argument and reads it
    // from there.
    context_.state.CurrentFilePath = S(path);
    std::optional<FundMessage> failure;
    {
        // The wait cursor ends with this block, so a failure message is not shown under it while
        // it waits for an answer.
        const WaitCursor busy;
        failure = file();
    }
    if (failure) {
        Tell(*failure);
    }
    return !failure;
}

std::optional<FundMessage> FundMenu::ReadChosenFile() {
    AppState& state = context_.state;
    return OpenFundFile(state, ReadFundFileBytes(state.CurrentFilePath));
}

void FundMenu::SortRecords() {
    ShowInfoText(QStringLiteral(" Sorting Funds and Records. "));
    {
        const WaitCursor busy;
        SortCommand(context_.state);
    }
    ShowInfo();
}

void FundMenu::DisplayData() {
    AppState& state = context_.state;
    if (const std::optional<FundMessage> none = NoRecordsInMemory(state)) {
        Tell(*none);
        return;
    }
    // Mode is set ahead of the choice and put back to neutral on a cancel, so the menu does not
    // keep a table mode with no table shown.
    state.Mode = FundMode::TableFromDisplay;
    {
        // The dialog writes its answer into state, which outlives it, so it can be destroyed here
        // before the window is switched.
        FundChoose dialog(state, context_.host.Frame());
        context_.seams.RunModal(dialog);
    }
    // The result of the dialog is read from SelectedFund alone: 3 means the fund in row 3, 31 all
    // records and 0 a cancel.
    if (state.SelectedFund == 0) {
        state.Mode = NeutralMode;
        return;
    }
    SwitchWindow(context_.host, WindowName::FundMenu, WindowName::FundTable);
}

void FundMenu::ComputeCurrentValue() {
    AppState& state = context_.state;
    // The two checks run in this order so that the per-fund check is made only when there are
    // records at all. A message from either one keeps the user on the menu.
    if (const std::optional<FundMessage> none = NoRecordsInMemory(state)) {
        Tell(*none);
        return;
    }
    state.Mode = NeutralMode;
    if (const std::optional<FundMessage> empty = CheckEmptyFunds(state)) {
        Tell(*empty);
        state.Mode = NeutralMode;
        return;
    }
    SwitchWindow(context_.host, WindowName::FundMenu, WindowName::FundCurrValue);
}

void FundMenu::QuickHelp() {
    Tell(FundMenuHelpMessage());
}

void FundMenu::Exit() {
    // The question has to come before the tables are emptied, while the unsaved work is still
    // there to be kept.
    if (KeepUnsavedWork()) {
        return;
    }
    // Leaving always empties the tables, also after every record was deleted, so the next visit starts clean.
    EmptyFundTables(context_.state);
    // Unloading fits with the constructor, which creates the tables again when the menu is next
    // loaded.
    SwitchWindow(context_.host, WindowName::FundMenu, WindowName::MenuMain, LeaveAs::Unload);
}

void FundMenu::ExitRequested() {
    Exit();
}

} // namespace purselane
