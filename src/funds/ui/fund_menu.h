#pragma once

#include "app/ui/window_host.h"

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
class FundMenu : public Page {
    Q_OBJECT
public:
    explicit FundMenu(AppContext& context, QWidget* parent = nullptr);

    // Closing the program's window goes through the exit button's question.
    void ExitRequested() override;
    // Opens the fund file at path as "&Open a File from Disk" does once its dialog has chosen it, asking first
    // about unsaved work: a file named on the command line. True when the file was read.
    bool OpenPath(const QString& path);

    QPushButton* Loadfile;
    QPushButton* Editrec;
    QPushButton* Display;
    QPushButton* CompCurr;
    QPushButton* SaveFile;
    QPushButton* SortRec;
    QPushButton* Help7;
    QPushButton* FExit;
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
    void Exit();
    // Open and Save around their dialog: the menu hidden while it lasts, a cancel handed to `cancelled`, a
    // chosen file (CurrentFilePath) to `file` under the hourglass and the refusal it gives told; then the
    // information box shows what is in memory.
    void WithChosenFile(bool save, void (*cancelled)(AppState&),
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
};

} // namespace purselane
