#pragma once

#include "app/ui/window_host.h"
#include "funds/core/fund_value.h"

#include <QString>

class QLabel;
class QPushButton;

namespace purselane {

struct AppContext;
class Grid;

// The fund table: the records of one fund or of all funds with their totals and average cost per share
// (opened with Mode FundMode::TableFromDisplay, it fills itself for SelectedFund), or the current value of every fund
// (filled by the current prices window). Both print; the value layout is graphed, the records of one fund valued at a
// price.
class FundTable : public Page {
    Q_OBJECT
public:
    explicit FundTable(AppContext& context, QWidget* parent = nullptr);

    // The value layout as "&Calculate" of the current prices left it.
    void ShowValueTable(const FundGrid& table);

    // Closing the program's window while the table is in front leaves as "E&xit to Menu" does.
    void ExitRequested() override;

    Grid* TGrid;
    QPushButton* TExit;
    QPushButton* DrwGraph;

protected:
    // The control the table gave the focus takes it once the window is on screen.
    void showEvent(QShowEvent* event) override;

private:
    void SetUpLayout(bool records);
    void ShowTable(const FundGrid& table);
    void ShowRecordTable();
    void GiveFocus(QWidget* widget);

    // "&Current Value" in the records layout, "&Show Graph" in the value layout.
    void DrawGraphClicked();
    // Values the records of the fund on display at the price per share the value dialog asks for.
    void CurrentValue();
    void ShowGraph();
    void ToPrinter();
    void Exit();

    AppContext& context_;
    QPushButton* printButton_; // Printr
    bool records_ = false;
    QWidget* focusOnShow_ = nullptr;
};

} // namespace purselane
