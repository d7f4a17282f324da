#pragma once

#include "app/ui/window_host.h"
#include "networth/core/net_statement.h"

#include <QString>

#include <array>
#include <string>

class QEvent;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace purselane {

struct AppContext;
class Grid;
class QuickHelpBox;

// The net worth statement: assets in NGrid1, liabilities in NGrid2, typed into directly. Each grid keeps its
// own edit cycle (EditRow, EditCol, KeyBuffer); every typed, pasted, dropped or composed character goes
// through the core's NetKeyPress and NetCellTextAllowed, Delete through NetDeleteCell. Calculate, the insert
// buttons and opening a file redraw both grids from ShowStatement. Open File and Save File run the file
// dialog with the window hidden; opening over unsaved work asks first.
class NetWorthCalc : public Page {
    Q_OBJECT
public:
    explicit NetWorthCalc(AppContext& context, QWidget* parent = nullptr);

    // The program's window closing: the same question as "E&xit to Menu".
    void ExitRequested() override;
    // Opens the statement at path as Open File does once its dialog has chosen it, asking first about unsaved
    // work: a file named on the command line. True when the statement was read.
    bool OpenPath(const QString& path);

    // The edit cycle of one grid.
    struct GridEdit {
        int EditRow = 0; // 0 until a cell is first chosen
        int EditCol = 0;
        std::string KeyBuffer;
    };
    const GridEdit& EditOf(NetSide side) const { return edits_[Index(side)]; }

    QPushButton* InsertAss;
    QPushButton* InsertLiab;
    QLabel* Net;
    QLabel* NetInfo;
    QPushButton* NExit;
    QPushButton* NPrinter;
    QPushButton* NHelp;
    QPushButton* Loadnet;
    QPushButton* SaveNet;
    QPushButton* NCalc;
    QuickHelpBox* NTextBox;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static std::size_t Index(NetSide side) { return side == NetSide::Assets ? 0 : 1; }
    Grid* GridOf(NetSide side) const { return side == NetSide::Assets ? assetsGrid_ : liabilitiesGrid_; }
    void MakeControls();
    void SetUpGrid(Grid* grid, NetSide side);

    // The edit cycle.
    void CellChosen(NetSide side);
    void GotFocus(NetSide side);
    void MakeRecordedCellCurrent(NetSide side);
    bool GridEvent(NetSide side, QEvent* event);
    bool GridKey(NetSide side, QKeyEvent* event);
    bool TypeCharacter(NetSide side, char32_t key);
    void TypeText(NetSide side, QString text);
    void DeleteCell(NetSide side);
    bool ViewportEvent(NetSide side, QEvent* event);

    // The buttons.
    void Calculate();
    void InsertLine(NetSide side);
    void Redraw();
    // After an open: both grids at their first line, the first description the cell to be edited.
    void ShowFirstLines();
    void OpenFile();
    // Unsaved work is never replaced or dropped without asking (NetExitQuestion): Yes goes back and keeps it.
    bool KeepUnsavedWork();
    // OpenStatement under the hourglass (the chosen file read, or after a cancelled dialog the statement in
    // memory tidied again); false, with its message shown, when it failed: nothing changed.
    bool ReadStatement();
    // What a read leaves on screen: the statement calculated and, for a newly read one, its first lines.
    void ShowRead(bool newStatement);
    void SaveFile();
    void ToPrinter();
    void ToggleHelp();
    // The caption of NHelp follows whether the help text is open.
    void SetHelpOpen(bool open);
    void CloseHelpOnFocusLoss();
    void Exit();
    void Leave();
    void ShowMessage(const NetMessage& message);

    AppContext& context_;
    Grid* assetsGrid_;      // NGrid1
    Grid* liabilitiesGrid_; // NGrid2
    std::array<GridEdit, 2> edits_;
    bool moving_ = false; // the window itself moves a grid's current cell: no new cell is chosen
    bool helpOpen_ = false;
    // The help text closed by its losing the focus: the click on NHelp that took the focus does nothing.
    bool swallowHelpClick_ = false;
};

} // namespace purselane
