/*
 * Takes a CSV file of transactions from choice to import, and changes the fund data only in the
 * last step. Choose reads the file into table_, guesses a column for each value and runs
 * CheckLines; a new choice in a column list changes mapping_ and runs the check again. Import
 * applies the stored check_, so check_ must always match the current table and mapping. When a
 * file gives no table, problem_ holds the reason and check_ stays empty, which makes Import
 * refuse.
 */
#include "funds/ui/fund_import_dialog.h"

#include "app/core/text.h"
#include "app/ui/app_context.h"
#include "app/ui/grid.h"
#include "app/ui/ui_style.h"
#include "funds/core/fund_import_view.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <string>
#include <vector>

namespace purselane {

namespace {

constexpr int DialogWidth = 9480;
constexpr int DialogHeight = 6360;
constexpr int ListWidth = 1260;
constexpr int ListStep = 1320;

// A grid shows at least one row under its header, an empty one when there is nothing to list.
template <class Rows> Rows WithARow(Rows rows) {
    // The size includes the header, so a list with nothing but its header has size 1 and gains one
    // empty row.
    if (rows.size() < 2) {
        rows.emplace_back();
    }
    return rows;
}

void SetUpList(Grid* grid, const GridSetup& setup) {
    grid->ApplySetup(setup);
    // The lists are read, not typed into: the columns fit the width, the rows scroll.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

} // namespace

FundImportDialog::FundImportDialog(AppContext& context, QWidget* parent)
    : OkOnCloseDialog(context, "FundImportDialog", Q(ImportDialogCaption), 60, 345, DialogWidth, DialogHeight, parent) {
    ChooseFile = MakeButton(this, "ChooseFile", QStringLiteral("Choose &File..."), 120, 90, 1740, 360);
    FileInfo = MakeLabel(this, "FileInfo", Q(ImportNoFileText), Palette::White, 1980, 90, 7380, 360, true,
                         Qt::AlignLeft | Qt::AlignVCenter);
    FileInfo->setWordWrap(false);

    for (std::size_t i = 0; i < ImportValueCount; ++i) {
        const ImportValue value = ImportValues[i];
        // The lists stand side by side with a gap of 60, the step less the width: the third one, i
        // = 2, starts at 120 + 2 * 1320 = 2760.
        const int left = 120 + static_cast<int>(i) * ListStep;
        const std::string name(ImportValueName(value));
        MakeLabel(this, ("Label" + name).c_str(), QLatin1Char(' ') + Q(ImportValueCaption(value)), Palette::Cyan, left,
                  540, ListWidth, 270, true, Qt::AlignLeft | Qt::AlignVCenter);
        auto* list = new QComboBox(this);
        list->setObjectName(Q("Column" + name));
        list->setFont(SansFont(8.25, false));
        SetColours(list, Palette::Yellow);
        PlaceTwips(list, left, 810, ListWidth, 330);
        list->setEnabled(false);
        // QComboBox emits activated for a choice by the user, not for setCurrentIndex, so filling
        // the lists does not start a check for each of them.
        connect(list, &QComboBox::activated, this, [this, value](int index) { ColumnChosen(value, index); });
        Columns[i] = list;
    }

    Preview = new Grid(this);
    Preview->setObjectName(QStringLiteral("Preview"));
    PlaceTwips(Preview, 120, 1260, 9240, 2820);
    SetUpList(Preview, ImportPreviewSetup());
    Errors = new Grid(this);
    Errors->setObjectName(QStringLiteral("ImportErrors"));
    PlaceTwips(Errors, 120, 4170, 9240, 1200);
    SetUpList(Errors, ImportErrorsSetup());

    MakeLabel(this, "Label1", QString(), Palette::Silver, 0, 5490, DialogWidth, 870, false);
    Counts = MakeLabel(this, "Counts", QString(), Palette::Green, 120, 5700, 5160, 420, true, Qt::AlignCenter);
    ImportLines = MakeButton(this, "ImportLines", QStringLiteral("&Import"), 5520, 5700, 1800, 420);
    CancelImport = MakeButton(this, "CancelImport", QStringLiteral("&Cancel"), 7560, 5700, 1800, 420);

    connect(ChooseFile, &QPushButton::clicked, this, &FundImportDialog::Choose);
    connect(ImportLines, &QPushButton::clicked, this, &FundImportDialog::Import);
    // Escape and a close from the desktop are Cancel.
    SetOkButton(CancelImport);
    ChooseFile->setFocus();
}

void FundImportDialog::Ok() {
    // Not reject(): the kit's reject comes here.
    done(QDialog::Rejected);
}

void FundImportDialog::Choose() {
    const QString path = context_.seams.OpenFileName(Q(ImportFileFilter), QString());
    if (path.isEmpty()) {
        // A cancelled dialog keeps the file chosen before, if any.
        return;
    }
    fileName_ = Q(FileNamePart(S(path)));
    // The results of the file before are dropped before the new one is read. If reading then
    // fails, Import finds no check_ and cannot apply lines of the old file under the new file's
    // name.
    table_.reset();
    check_.reset();
    problem_.reset();
    std::string why;
    const std::optional<std::string> bytes = ReadTransactionsFileBytes(S(path), &why);
    if (!bytes) {
        ShowProblem({0, why});
        return;
    }
    CsvReadOutcome read = ReadTransactionsCsv(*bytes);
    if (!read.table) {
        ShowProblem(*read.error);
        return;
    }
    table_ = std::move(read.table);
    // The guess has to come before FillColumnLists, which selects the entries from mapping_, and
    // before CheckLines, which reads the lines through it.
    mapping_ = GuessImportMapping(table_->header);
    FillColumnLists();
    CheckLines();
}

void FundImportDialog::FillColumnLists() {
    for (std::size_t i = 0; i < ImportValueCount; ++i) {
        QComboBox* list = Columns[i];
        list->clear();
        list->setEnabled(table_.has_value());
        // Without a table the lists stay empty and disabled, so no columns of an earlier file are
        // left to choose from.
        if (!table_) {
            continue;
        }
        list->addItem(Q(NoColumnChoice));
        for (const std::string& header : table_->header) {
            list->addItem(Q(header));
        }
        // The "no column" entry stands first and shifts the headers by one: column 0 is entry 1,
        // and a mapping of -1 selects entry 0.
        list->setCurrentIndex(mapping_.columns[i] + 1);
    }
}

void FundImportDialog::ColumnChosen(ImportValue value, int index) {
    if (!table_) {
        return;
    }
    // The reverse of the shift in FillColumnLists: entry 3 is column 2, and entry 0 gives -1 for
    // no column.
    mapping_[value] = index - 1;
    CheckLines();
}

void FundImportDialog::CheckLines() {
    // Needs a table: both callers make sure that table_ is set.
    check_ = CheckImport(context_.state, *table_, mapping_);
    ShowCheck();
}

void FundImportDialog::ShowCheck() {
    FileInfo->setText(Q(ImportFileText(S(fileName_), *table_, *check_)));
    Preview->ShowRows(WithARow(ImportPreviewRows(*check_, context_.seams.DateForm())));
    Preview->SelectFirstCell();
    Errors->ShowRows(WithARow(ImportErrorRows(check_->errors)));
    Errors->SelectFirstCell();
    Counts->setText(Q(ImportCountsText(*check_)));
}

void FundImportDialog::ShowProblem(const ImportIssue& problem) {
    problem_ = problem;
    FillColumnLists();
    FileInfo->setText(Q(ImportFileText(S(fileName_), problem)));
    // An empty check takes the place of the missing one, so the preview does not go on showing the
    // lines of the file before.
    Preview->ShowRows(WithARow(ImportPreviewRows(ImportCheck{}, context_.seams.DateForm())));
    Preview->SelectFirstCell();
    Errors->ShowRows(WithARow(ImportErrorRows({problem})));
    Errors->SelectFirstCell();
    Counts->clear();
}

void FundImportDialog::Import() {
    if (!check_ || !check_->CanApply()) {
        // Three cases are told apart: a checked file passes the number of its errors, a file that
        // gave no table counts as one error, and with neither no file has been chosen yet.
        const CalculatorMessage message = check_     ? ImportRefusedMessage(check_->errors.size())
                                          : problem_ ? ImportRefusedMessage(1)
                                                     : NoImportFileMessage();
        context_.seams.Message(Q(message.text), Q(message.title));
        return;
    }
    {
        // The block ends the wait cursor before accept closes the dialog.
        const WaitCursor busy;
        ApplyImport(context_.state, *check_);
    }
    accept();
}

} // namespace purselane
