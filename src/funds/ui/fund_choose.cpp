/*
 * Lets the user pick one fund or the complete list and leaves the answer in the shared state's
 * SelectedFund as the dialog closes. A double click and Enter both go through ChooseCurrent, which
 * turns the list position into a row number, while the All Records button calls Choose directly.
 * Rejecting writes 0, so a caller can read SelectedFund without looking at the dialog's result.
 */
#include "funds/ui/fund_choose.h"

#include "app/core/app_state.h"
#include "app/ui/key_events.h"
#include "app/ui/ui_style.h"
#include "funds/core/fund_records.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace purselane {

FundChoose::FundChoose(AppState& state, QWidget* parent) : QDialog(parent), state_(state) {
    // As a dialog with a parent it has no task bar entry.
    SetUpDialog(this, "FundChoose", QStringLiteral("Select Fund to Display"), 2745, 1890, 4050, 3870);
    SetColours(this, Palette::Blue);

    MakeLabel(this, "Label2",
              QStringLiteral(" Double click a Fund name to show its     records or All Records for complete list."),
              Palette::Cyan, 120, 90, 3810, 525);
    Fund = new QListWidget(this);
    Fund->setObjectName(QStringLiteral("Fund"));
    Fund->setFont(SansFont(8.25));
    SetColours(Fund, Palette::Yellow);
    PlaceTwips(Fund, 120, 720, 3810, 2280);
    // List items are plain text: a name from a file never renders as markup.
    for (int row = 1; row <= state_.RowCount; ++row) {
        // Names are read from row 1 on, so list position 0 holds row 1.
        Fund->addItem(Q(state_.SummaryNames(0, row)));
    }
    if (Fund->count() > 0) {
        Fund->setCurrentRow(0);
    }
    Fund->installEventFilter(this);

    MakeLabel(this, "Label1", QString(), Palette::Silver, 120, 3105, 3810, 660);
    AllRec = MakeButton(this, "AllRec", QStringLiteral("&All Records"), 300, 3240, 1620, 405);
    cancelButton_ = MakeButton(this, "Command2", QStringLiteral("&Cancel"), 2130, 3240, 1620, 405);
    AllRec->setAutoDefault(true);
    cancelButton_->setAutoDefault(true);

    connect(Fund, &QListWidget::itemDoubleClicked, this, [this] { ChooseCurrent(); });
    connect(AllRec, &QPushButton::clicked, this, [this] { Choose(AllRecordsRow); });
    connect(cancelButton_, &QPushButton::clicked, this, &FundChoose::reject);
    Fund->setFocus();
}

bool FundChoose::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Fund && event->type() == QEvent::KeyPress && IsEnter(static_cast<QKeyEvent*>(event))) {
        ChooseCurrent();
        // Swallowing Enter keeps it from reaching the dialog, where it could press an auto-default
        // button instead.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FundChoose::ChooseCurrent() {
    const int row = Fund->currentRow();
    // An empty list has current row -1, and Enter then leaves the dialog open. Position 2 answers
    // row 3.
    if (row >= 0) {
        Choose(row + 1);
    }
}

void FundChoose::Choose(int selectedFund) {
    state_.SelectedFund = static_cast<Integer>(selectedFund);
    accept();
}

void FundChoose::reject() {
    // Set before the base class closes the dialog, so that a choice left from an earlier visit
    // cannot be taken for this one's.
    state_.SelectedFund = 0;
    QDialog::reject();
}

} // namespace purselane
