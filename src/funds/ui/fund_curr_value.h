#pragma once

#include "app/ui/window_host.h"

#include <string>

class QPushButton;

namespace purselane {

struct AppContext;
class Grid;

// "Current Prices": the current price per share of every fund typed into a grid; "&Calculate" values the
// funds and shows them in the fund table's value layout. The prices typed stay until the funds change.
class FundCurrValue : public Page {
    Q_OBJECT
public:
    explicit FundCurrValue(AppContext& context, QWidget* parent = nullptr);

    // Closing the program's window while the prices are in front leaves as "E&xit to Menu" does.
    void ExitRequested() override;

    Grid* CPGrid;
    QPushButton* Help9;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The grid takes the focus once the window is on screen, so the first price can be typed at once.
    void showEvent(QShowEvent* event) override;

private:
    void SetUpGrid();
    void RememberCell();
    void MakeRememberedCellCurrent();
    // One key of the price grid, as its character code (13 Enter, 8 Backspace, 127 Delete).
    void TypeKey(int code);

    void Calculate();
    void QuickHelp();
    void Exit();

    AppContext& context_;
    QPushButton* exitButton_;      // CancelBut: "E&xit to Menu"
    QPushButton* calculateButton_; // CurValOK: "&Calculate"
    // The cell being typed into and the digits typed into it since it was chosen.
    int rememberedRow_ = 1;
    int rememberedCol_ = 1;
    std::string typed_;
    bool moving_ = false; // the window itself moves the current cell: the typed price stays
    bool shown_ = false;
};

} // namespace purselane
