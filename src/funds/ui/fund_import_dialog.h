#pragma once

#include "app/ui/ok_on_close_dialog.h"
#include "funds/core/fund_import.h"

#include <QString>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace purselane {

class Grid;

// The investment manager's import of transactions from a broker's CSV file: the file chosen through the open
// dialog, one list per value giving the column it is read from (guessed from the header words, changed by the
// user), a preview of the first lines with each line's verdict, the counts and every error. Import puts the
// lines into the file in memory only when none is in error, as one step; Cancel, Escape and a close from the
// desktop change nothing.
class FundImportDialog : public OkOnCloseDialog {
    Q_OBJECT
public:
    explicit FundImportDialog(AppContext& context, QWidget* parent = nullptr);

    QPushButton* ChooseFile;
    std::array<QComboBox*, ImportValueCount> Columns; // by ImportValues
    Grid* Preview;
    Grid* Errors;
    QLabel* FileInfo;
    QLabel* Counts;
    QPushButton* ImportLines;
    QPushButton* CancelImport;

protected:
    // Cancel: nothing was imported.
    void Ok() override;

private:
    void Choose();
    void ColumnChosen(ImportValue value, int index);
    void FillColumnLists();
    void CheckLines();
    void ShowCheck();
    void ShowProblem(const ImportIssue& problem);
    void Import();

    QString fileName_;
    std::optional<CsvTable> table_;
    ImportMapping mapping_;
    std::optional<ImportCheck> check_;
    // Why the file chosen gave no table (it could not be read, or is no CSV file).
    std::optional<ImportIssue> problem_;
};

} // namespace purselane
