#pragma once

#include "app/core/printout.h"
#include "app/core/text.h"
#include "app/ui/grid.h"
#include "funds/core/fund_file.h"
#include "funds/core/fund_records.h"
#include "funds/ui/fund_curr_value.h"
#include "funds/ui/fund_table.h"
#include "support/press.h"
#include "support/window_test.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace purselane::testing {

// Fund A: bought 100 at 10.00 with 50.00 commission, a cash dividend of 35.25, sold 40 at 12.50 with 25.00.
inline const std::string FundAFile = "3,1,\"All Records\",\"31\"\r\n"
                                     "\"Fund A\",\" 1\"\r\n"
                                     "1,10,100,50,0,1050,\"B\",#1998-01-15#\r\n"
                                     "1,0,0,0,35.25,-35.25,\"C\",#1998-06-30#\r\n"
                                     "1,12.5,-40,25,0,-475,\"S\",#1998-09-01#\r\n";

// A page standing in for the investment manager's menu, to which both windows return.
class MenuStandIn : public Page {
public:
    using Page::Page;
    void ExitRequested() override {}
};

// The current prices and the fund table in the real frame, with a file read into memory as the menu's open
// command reads it.
class FundWindowsTest : public WindowTest {
protected:
    FundWindowsTest() {
        frame->Register(QStringLiteral("FundMenu"),
                        [](AppContext&, QWidget* parent) -> Page* { return new MenuStandIn(parent); });
        CreateFundTables(state);
        state.GraphSource = GraphSourceCode::FundTable;
    }

    void Load(const std::string& bytes) {
        state.CurrentFilePath = "DtaSampl.FND";
        const std::optional<FundMessage> message = OpenFundFile(state, bytes);
        ASSERT_FALSE(message) << message->text;
    }
    void LoadSample() {
        QFile file(QStringLiteral(PURSELANE_SOURCE_DIR "/samples/DtaSampl.FND"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        Load(file.readAll().toStdString());
    }

    template <class W> QPointer<W> Open(const char* name) {
        frame->Show(QStringLiteral("FundMenu"));
        const QPointer<W> window = qobject_cast<W*>(SwitchWindow(*frame, QStringLiteral("FundMenu"), name));
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        Settle();
        return window;
    }
    QPointer<FundCurrValue> OpenPrices() { return Open<FundCurrValue>("FundCurrValue"); }
    // "&Display Data" after the fund was chosen: the table fills itself for SelectedFund (31 for all records).
    QPointer<FundTable> OpenRecords(int fund) {
        state.Mode = FundMode::TableFromDisplay;
        state.SelectedFund = static_cast<Integer>(fund);
        return Open<FundTable>("FundTable");
    }

    // Clicks a cell of a grid, as the user does (row 1 is the first row under the headings).
    static void ClickCell(Grid* grid, int row, int col) {
        const QModelIndex index = grid->model()->index(row - 1, col);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
        Settle();
    }

    // Types a price for each fund from the first price cell down, Enter after each.
    void TypePrices(FundCurrValue* window, const std::vector<QString>& prices) {
        ClickCell(window->CPGrid, 1, 1);
        for (const QString& price : prices) {
            Keys(price);
            Key(Qt::Key_Return);
        }
    }
    // Prices typed and "&Calculate" pressed: the fund table in its value layout.
    QPointer<FundTable> Calculate() {
        AccessKey('c');
        return qobject_cast<FundTable*>(frame->Current());
    }
    static std::vector<std::string> Lines(const PrintJob& job) {
        std::vector<std::string> lines;
        std::istringstream in(job.ToText());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    // A printed line from its items: each text starts at its print column (1 is the left margin).
    static std::string At(const std::vector<std::pair<int, std::string>>& items) {
        std::string line;
        for (const auto& [column, text] : items) {
            line += std::string(static_cast<std::size_t>(column - 1 - TextWidth(line)), ' ') + text;
        }
        return line;
    }
    static std::string Right(const std::string& text, int width) { return RightJustifyValue(text, width); }
};

} // namespace purselane::testing
