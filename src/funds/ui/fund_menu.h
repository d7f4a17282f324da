#pragma once

#include "app/ui/window_host.h"
#include "funds/core/fund_history.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QPushButton;

namespace purselane {

struct AppContext;
struct AppState;
struct CalculatorMessage;
using FundMessage = CalculatorMessage;

// The investment manager's home window: the file commands, the way to record entry, sorting, the current
// value and the records table, and an information box with the file in memory and its counts. It creates
// the investment manager's tables when it loads and empties them when it is left.
//
// It also keeps the undo history of the file in memory for as long as the tables: started at its load and at
// every open, marked at every save, cleared when it is left. The entry window records its steps here too, so
// Ctrl+Z on either window takes back the last change of the file, wherever it was made.
class FundMenu : public Page {
    Q_OBJECT
public:
    explicit FundMenu(AppContext& context, QWidget* parent = nullptr);

    // Closing the program's window goes through the exit button's question.
    void ExitRequested() override;
    // Opens the fund file at path as "&Open a File from Disk" does once its dialog has chosen it, asking first
    // about unsaved work: a file named on the command line. True when the file was read.
    bool OpenPath(const QString& path);

    // A committed change of the file in memory (a record stored or deleted, a fund added or deleted, a sort, an
    // import): one step of the history. The changed flag then says that memory differs from the file.
    void RecordStep();
    // The file in memory as it was before the last step (or after the next one); false when there is none.
    // FileChanged then says whether memory differs from the file last opened or saved.
    bool UndoStep();
    bool RedoStep();

    QPushButton* Loadfile;
    QPushButton* Editrec;
    QPushButton* Display;
    QPushButton* CompCurr;
    QPushButton* SaveFile;
    QPushButton* SortRec;
    QPushButton* Help7;
    QPushButton* FExit;
    QPushButton* ImportTrans;
    QLabel* InfoBox;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowInfo();
    void ShowInfoText(const QString& text);
    // Display and CompCurr offer their windows only once those exist in the program.
    void EnableOpeners();
    void OpenFile();
    void SaveCurrentFile();
    void SortRecords();
    void DisplayData();
    void ComputeCurrentValue();
    void QuickHelp();
    void ImportTransactions();
    // Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y on the menu: the information box shows the file as it then stands.
    void UndoOnMenu(bool redo);
    void Exit();
    // Open and Save around their dialog: the menu hidden while it lasts, a cancel handed to `cancelled`, a
    // chosen file (CurrentFilePath) to `file` under the hourglass and the refusal it gives told; then the
    // information box shows what is in memory.
    // True when a file was chosen and its step succeeded.
    bool WithChosenFile(bool save, void (*cancelled)(AppState&),
                        const std::function<std::optional<FundMessage>()>& file);
    // A file chosen, by its dialog or on the command line: `file` run on it under the hourglass and the refusal
    // it gives told; true when there was none.
    bool FileChosen(const QString& path, const std::function<std::optional<FundMessage>()>& file);
    // Open's step on the chosen file: read whole and parsed before it replaces what is in memory.
    std::optional<FundMessage> ReadChosenFile();
    // The path chosen in the open or save dialog for fund files; empty when cancelled.
    QString ChooseFundFile(bool save);
    void Tell(const FundMessage& message);
    // Yes keeps the unsaved work (the command is cancelled).
    bool KeepUnsavedWork();

    AppContext& context_;
    FundHistory history_;
};

} // namespace purselane
