// Pictures of every window in the states a user sees most, written as PNG files into the folder
// PURSELANE_LOOKS_DIR names. Two folders made before and after a change are compared byte for byte
// (scripts/window-looks): a change meant to keep the look must leave every picture as it was.
#include "app/core/dates.h"
#include "app/ui/choice_list.h"
#include "app/ui/menu_main.h"
#include "capital/ui/capital_reqd_calc.h"
#include "compound/ui/find_compound_calc.h"
#include "funds/core/fund_entry.h"
#include "funds/core/fund_file.h"
#include "funds/core/fund_records.h"
#include "funds/ui/fund_choose.h"
#include "funds/ui/fund_curr_value.h"
#include "funds/ui/fund_menu.h"
#include "funds/ui/fund_record_entry.h"
#include "funds/ui/fund_table.h"
#include "graph/ui/graphs_all.h"
#include "mortgage/ui/mortgage_calc.h"
#include "networth/core/net_statement.h"
#include "networth/core/nwt_file.h"
#include "networth/ui/net_worth_calc.h"
#include "plan401k/ui/plan401k_calc.h"
#include "retirement/ui/retire_calc.h"
#include "savings/ui/savings_calc.h"
#include "support/press.h"
#include "support/window_test.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <string>

namespace purselane::testing {
namespace {

const QString FundSample = QStringLiteral(PURSELANE_SOURCE_DIR "/samples/DtaSampl.FND");
const QString NetSample = QStringLiteral(PURSELANE_SOURCE_DIR "/samples/NetSampl.NWT");

class Looks : public WindowTest {
protected:
    void Save(QWidget* widget, const char* name) {
        const QString folder = qEnvironmentVariable("PURSELANE_LOOKS_DIR");
        ASSERT_FALSE(folder.isEmpty()) << "PURSELANE_LOOKS_DIR names no folder";
        ASSERT_TRUE(QDir().mkpath(folder));
        Settle();
        const QImage image = widget->grab().toImage();
        ASSERT_TRUE(image.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
    }
    void SaveFrame(const char* name) { Save(frame.get(), name); }
    // The menu's buttons: Alt + the key opens the window.
    template <class W> QPointer<W> Open(Qt::Key key) {
        QPointer<W> w = OpenFromMenu<W>(key);
        EXPECT_NE(w, nullptr);
        return w;
    }
    // A control of the page in front, found by its object name as the layouts name it.
    using WindowTest::Child;
    template <class T> T* Child(const char* name) { return Child<T>(frame->Current(), name); }
    // Quick Help opened, then closed again, then the graph of what was calculated: the states every
    // calculator shares.
    void SaveHelpAndGraph(const char* prefix, const char* helpButton, const char* graphsButton) {
        const std::string name(prefix);
        Press(Child<QPushButton>(helpButton));
        SaveFrame((name + "_help").c_str());
        Press(Child<QPushButton>(helpButton));
        SaveFrame((name + "_help_closed").c_str());
        AccessKey(Qt::Key_C);
        Press(Child<QPushButton>(graphsButton));
        ASSERT_NE(qobject_cast<GraphsAll*>(frame->Current()), nullptr);
        SaveFrame((name + "_graph").c_str());
    }
    // The grid shown from its top and scrolled to its end, with the current cell moved there as Ctrl+End
    // moves it.
    void SaveTopAndBottom(const char* gridName, const std::string& name) {
        auto* grid = Child<Grid>(gridName);
        ASSERT_NE(grid, nullptr);
        SaveFrame((name + "_top").c_str());
        grid->setFocus(Qt::TabFocusReason);
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        SaveFrame((name + "_bottom").c_str());
    }
    // A calculator whose Calculate adds a line, with 22 lines.
    void TwentyTwoLines() {
        for (int line = 1; line <= 22; ++line) {
            AccessKey(Qt::Key_C);
        }
    }
    QPointer<FundMenu> OpenFundMenuWithSample(const QString& path = FundSample) {
        QPointer<FundMenu> menu = Open<FundMenu>(Qt::Key_I);
        if (menu.isNull()) {
            return menu;
        }
        seams.AnswerOpenFile(path);
        PressAccessKey(menu, 'O');
        Reactivate();
        return menu;
    }
};

TEST_F(Looks, MainMenu) {
    ASSERT_NE(ShowWindow<MenuMain>(QStringLiteral("MenuMain")), nullptr);
    SaveFrame("menu");
}

TEST_F(Looks, Mortgage) {
    QPointer<MortgageCalc> w = Open<MortgageCalc>(Qt::Key_M);
    ASSERT_NE(w, nullptr);
    SaveFrame("mortgage_loaded");
    AccessKey(Qt::Key_C);
    SaveFrame("mortgage_annual");
    Press(Child<QRadioButton>(w, "Option1"));
    AccessKey(Qt::Key_C);
    SaveFrame("mortgage_all");
    Press(w->HelpButton());
    SaveFrame("mortgage_help");
}

TEST_F(Looks, Loan) {
    QPointer<MortgageCalc> w = Open<MortgageCalc>(Qt::Key_P);
    ASSERT_NE(w, nullptr);
    AccessKey(Qt::Key_C);
    SaveFrame("loan_annual");
}

TEST_F(Looks, MortgageGraph) {
    QPointer<MortgageCalc> w = Open<MortgageCalc>(Qt::Key_M);
    ASSERT_NE(w, nullptr);
    AccessKey(Qt::Key_C);
    Press(w->GraphsButton());
    ASSERT_NE(qobject_cast<GraphsAll*>(frame->Current()), nullptr);
    SaveFrame("graph_mortgage");
}

TEST_F(Looks, Savings) {
    QPointer<SavingsCalc> w = Open<SavingsCalc>(Qt::Key_S);
    ASSERT_NE(w, nullptr);
    SaveFrame("savings_loaded");
    AccessKey(Qt::Key_C);
    SaveFrame("savings_plan");
    Press(w->HelpButton());
    SaveFrame("savings_help");
}

// The largest table: 40 years of weekly payments, every payment; then the yearly table in the same grid.
TEST_F(Looks, MortgageLargestTable) {
    QPointer<MortgageCalc> w = Open<MortgageCalc>(Qt::Key_M);
    ASSERT_NE(w, nullptr);
    Press(Child<QRadioButton>(w, "Option1"));
    Type(w->Field("InTerm"), QStringLiteral("40"));
    w->Choice("FreqPmt")->setCurrentIndex(w->Choice("FreqPmt")->findText(QStringLiteral("      1 Week")));
    AccessKey(Qt::Key_C);
    ASSERT_EQ(w->CalcGrid()->Rows(), 1943);
    SaveTopAndBottom("MGrid", "mortgage_largest");
    // A block of cells selected with the mouse, the current cell at its end.
    Grid* grid = w->CalcGrid();
    const QRect from = grid->visualRect(grid->model()->index(grid->model()->rowCount() - 6, 1));
    const QRect to = grid->visualRect(grid->model()->index(grid->model()->rowCount() - 3, 3));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, from.center());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, to.center());
    SaveFrame("mortgage_largest_selected");
    Press(Child<QRadioButton>(w, "Option2"));
    AccessKey(Qt::Key_C);
    SaveFrame("mortgage_largest_annual");
}

// Figures wider than their columns, shown whole in a smaller font.
TEST_F(Looks, MortgageWideFigures) {
    QPointer<MortgageCalc> w = Open<MortgageCalc>(Qt::Key_M);
    ASSERT_NE(w, nullptr);
    Type(w->Field("InPrincipal"), QStringLiteral("987654321098"));
    Type(w->Field("InRate"), QStringLiteral("19"));
    AccessKey(Qt::Key_C);
    SaveTopAndBottom("MGrid", "mortgage_wide");
}

TEST_F(Looks, SavingsComparisonOfTwentyTwoLines) {
    QPointer<SavingsCalc> w = Open<SavingsCalc>(Qt::Key_V);
    ASSERT_NE(w, nullptr);
    Type(w->Field("InTerm"), QStringLiteral("50"));
    TwentyTwoLines();
    SaveTopAndBottom("SGrid", "savings_comparison_22");
}

TEST_F(Looks, CompoundOfTwentyTwoLines) {
    ASSERT_NE(Open<FindCompoundCalc>(Qt::Key_F), nullptr);
    TwentyTwoLines();
    SaveTopAndBottom("FGrid", "compound_22");
}

TEST_F(Looks, SavingsComparison) {
    QPointer<SavingsCalc> w = Open<SavingsCalc>(Qt::Key_V);
    ASSERT_NE(w, nullptr);
    AccessKey(Qt::Key_C);
    Type(w->Field("InRate"), QStringLiteral("12"));
    AccessKey(Qt::Key_C);
    SaveFrame("savings_comparison");
}

TEST_F(Looks, YearDeposits) {
    QPointer<SavingsCalc> w = Open<SavingsCalc>(Qt::Key_S);
    ASSERT_NE(w, nullptr);
    OnDialog("YearSaveCalc", [this](QDialog& dialog) {
        Save(&dialog, "savings_year_dialog");
        dialog.reject();
    });
    Press(w->YearSavings);
}

TEST_F(Looks, Plan401K) {
    ASSERT_NE(Open<Plan401KCalc>(Qt::Key_4), nullptr);
    AccessKey(Qt::Key_C);
    SaveFrame("plan401k");
}

TEST_F(Looks, Retirement) {
    QPointer<RetireCalc> w = Open<RetireCalc>(Qt::Key_R);
    ASSERT_NE(w, nullptr);
    AccessKey(Qt::Key_C);
    SaveFrame("retirement_percentage");
    Press(Child<QRadioButton>(w, "Option2"));
    AccessKey(Qt::Key_C);
    SaveFrame("retirement_fixed");
}

TEST_F(Looks, Capital) {
    ASSERT_NE(Open<CapitalReqdCalc>(Qt::Key_C), nullptr);
    AccessKey(Qt::Key_C);
    SaveFrame("capital");
}

TEST_F(Looks, Compound) {
    ASSERT_NE(Open<FindCompoundCalc>(Qt::Key_F), nullptr);
    AccessKey(Qt::Key_C);
    AccessKey(Qt::Key_C);
    SaveFrame("compound");
}

TEST_F(Looks, MortgageDates) {
    ASSERT_NE(Open<MortgageCalc>(Qt::Key_M), nullptr);
    OnDialog("MortDateInput", [](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("OkExit")), Qt::LeftButton);
    });
    Press(Child<QPushButton>("MDateNumber"));
    Press(Child<QRadioButton>("Option1"));
    AccessKey(Qt::Key_C);
    SaveFrame("mortgage_all_dates");
    Press(Child<QPushButton>("MDateNumber"));
    SaveFrame("mortgage_numbers_again");
}

TEST_F(Looks, MortgageHelpAndGraph) {
    ASSERT_NE(Open<MortgageCalc>(Qt::Key_M), nullptr);
    AccessKey(Qt::Key_C);
    SaveHelpAndGraph("mortgage_shared", "MHelp", "MGraphs");
}

TEST_F(Looks, LoanHelpAndGraph) {
    ASSERT_NE(Open<MortgageCalc>(Qt::Key_P), nullptr);
    SaveHelpAndGraph("loan", "MHelp", "MGraphs");
}

TEST_F(Looks, SavingsHelpAndGraph) {
    ASSERT_NE(Open<SavingsCalc>(Qt::Key_S), nullptr);
    AccessKey(Qt::Key_C);
    SaveHelpAndGraph("savings_plan", "SHelp", "SGraphs");
}

TEST_F(Looks, SavingsComparisonHelpAndGraph) {
    ASSERT_NE(Open<SavingsCalc>(Qt::Key_V), nullptr);
    SaveFrame("savings_comparison_loaded");
    AccessKey(Qt::Key_C);
    SaveHelpAndGraph("savings_comparison", "SHelp", "SGraphs");
}

TEST_F(Looks, Plan401KHelpAndGraph) {
    ASSERT_NE(Open<Plan401KCalc>(Qt::Key_4), nullptr);
    SaveFrame("plan401k_loaded");
    SaveHelpAndGraph("plan401k", "KHelp", "KGraphs");
}

TEST_F(Looks, RetirementHelpAndGraph) {
    ASSERT_NE(Open<RetireCalc>(Qt::Key_R), nullptr);
    SaveFrame("retirement_loaded");
    Press(Child<QPushButton>("RHelp"));
    SaveFrame("retirement_help_percentage");
    // The other choice while the help text is up shows that choice's help.
    Press(Child<QRadioButton>("Option2"));
    SaveFrame("retirement_help_fixed");
    Press(Child<QPushButton>("RHelp"));
    SaveFrame("retirement_help_closed_fixed");
    AccessKey(Qt::Key_C);
    Press(Child<QPushButton>("RGraphs"));
    ASSERT_NE(qobject_cast<GraphsAll*>(frame->Current()), nullptr);
    SaveFrame("retirement_graph_fixed");
}

TEST_F(Looks, RetirementPercentageGraph) {
    ASSERT_NE(Open<RetireCalc>(Qt::Key_R), nullptr);
    SaveHelpAndGraph("retirement_percentage", "RHelp", "RGraphs");
}

TEST_F(Looks, CapitalHelpAndGraph) {
    ASSERT_NE(Open<CapitalReqdCalc>(Qt::Key_C), nullptr);
    SaveFrame("capital_loaded");
    SaveHelpAndGraph("capital", "CHelp", "CGraphs");
}

TEST_F(Looks, CapitalWrongEntry) {
    ASSERT_NE(Open<CapitalReqdCalc>(Qt::Key_C), nullptr);
    AccessKey(Qt::Key_C);
    Type(Child<EntryField>("InTerm"), QStringLiteral("0"));
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, try again"));
    AccessKey(Qt::Key_C);
    SaveFrame("capital_wrong_entry");
}

TEST_F(Looks, CompoundHelpAndGraph) {
    ASSERT_NE(Open<FindCompoundCalc>(Qt::Key_F), nullptr);
    SaveFrame("compound_loaded");
    AccessKey(Qt::Key_C);
    SaveHelpAndGraph("compound", "FHelp", "FGraphs");
}

TEST_F(Looks, NetWorth) {
    QPointer<NetWorthCalc> w = Open<NetWorthCalc>(Qt::Key_N);
    ASSERT_NE(w, nullptr);
    SaveFrame("networth_empty");
    seams.AnswerOpenFile(NetSample);
    Press(w->Loadnet);
    SaveFrame("networth_sample");
}

// 30 asset and 30 liability lines, every fifth a sub total, opened and calculated.
TEST_F(Looks, NetWorthFullStatement) {
    AppState statement;
    statement.CurrencySymbol = "$";
    LoadNetWorth(statement);
    for (int r = 1; r <= NetLastLineRow; ++r) {
        const bool subTotal = r % 5 == 0;
        statement.AssetLines(0, r) = subTotal ? std::string("Sub Total") : "Asset number " + std::to_string(r);
        statement.LiabilityLines(0, r) = subTotal ? std::string("Sub Total") : "Liability number " + std::to_string(r);
        if (!subTotal) {
            statement.AssetLines(1, r) = 1000.25 * r;
            statement.LiabilityLines(1, r) = 250.5 * r;
        }
    }
    ASSERT_FALSE(CalculateStatement(statement));
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Full.nwt"));
    ASSERT_TRUE(WriteStatementFile(statement, path.toStdString()));

    QPointer<NetWorthCalc> w = Open<NetWorthCalc>(Qt::Key_N);
    ASSERT_NE(w, nullptr);
    seams.AnswerOpenFile(path);
    Press(w->Loadnet);
    SaveFrame("networth_full_opened");
    Press(w->NCalc);
    SaveTopAndBottom("NGrid1", "networth_full");
}

TEST_F(Looks, NetWorthDialogsAndHelp) {
    QPointer<NetWorthCalc> w = Open<NetWorthCalc>(Qt::Key_N);
    ASSERT_NE(w, nullptr);
    seams.AnswerOpenFile(NetSample);
    Press(w->Loadnet);
    // The third asset line's description is the cell being edited.
    auto* assets = w->findChild<Grid*>(QStringLiteral("NGrid1"));
    ASSERT_NE(assets, nullptr);
    const QModelIndex third = assets->model()->index(2, 0);
    QTest::mouseClick(assets->viewport(), Qt::LeftButton, {}, assets->visualRect(third).center());
    OnDialog("FundCurValInput", [this](QDialog& dialog) {
        Save(&dialog, "networth_insert_dialog");
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("CurVal")), QStringLiteral("3"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Accept")), Qt::LeftButton);
    });
    Press(w->InsertAss);
    SaveFrame("networth_inserted");
    OnDialog("PrinterHeaderInput", [this](QDialog& dialog) {
        Save(&dialog, "networth_header_dialog");
        dialog.reject();
    });
    Press(w->NPrinter);
    Press(w->NHelp);
    SaveFrame("networth_help");
    Press(w->NHelp);
    SaveFrame("networth_help_closed");
    // The help closed by its losing the focus swallows the next click of its button.
    Press(w->NHelp);
    Press(w->NCalc);
    Press(w->NHelp);
    SaveFrame("networth_help_swallowed");
    Press(w->NHelp);
    SaveFrame("networth_help_again");
}

TEST_F(Looks, InvestmentManager) {
    QPointer<FundMenu> menu = OpenFundMenuWithSample();
    ASSERT_NE(menu, nullptr);
    SaveFrame("funds_menu_sample");

    PressAccessKey(menu, 'A');
    Reactivate();
    ASSERT_NE(qobject_cast<FundRecordEntry*>(frame->Current()), nullptr);
    SaveFrame("funds_record_entry");
}

TEST_F(Looks, RecordEntryBrowsingAndEditing) {
    QPointer<FundMenu> menu = OpenFundMenuWithSample();
    ASSERT_NE(menu, nullptr);
    PressAccessKey(menu, 'A');
    Reactivate();
    QPointer<FundRecordEntry> entry = qobject_cast<FundRecordEntry*>(frame->Current());
    ASSERT_NE(entry, nullptr);
    entry->Funds->setFocus(Qt::TabFocusReason);
    QTest::keyClick(entry->Funds, Qt::Key_Down);
    Settle();
    SaveFrame("funds_record_first");
    Press(entry->NextRec);
    SaveFrame("funds_record_next");
    Press(entry->Correctrec);
    SaveFrame("funds_record_correcting");
    Press(entry->AddaRec);
    // "Instruction completed" flashes for a moment: the pictures show the window after it.
    ASSERT_TRUE(QTest::qWaitFor([&entry] { return !entry->Flashing(); }, 5000));
    SaveFrame("funds_record_corrected");
    Press(entry->AddaRec);
    SaveFrame("funds_record_adding");
    seams.ExpectMessage(QStringLiteral("Entry Error"), QStringLiteral("Record not saved. Must have a date."));
    Press(entry->AddaRec);
    SaveFrame("funds_record_refused");
    OnDialog("PrinterHeaderInput", [this](QDialog& dialog) {
        Save(&dialog, "funds_fund_name_dialog");
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("InFName")), QStringLiteral("New Fund"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Acept")), Qt::LeftButton);
    });
    Press(entry->createfund);
    SaveFrame("funds_record_new_fund");
}

TEST_F(Looks, FundTables) {
    QPointer<FundMenu> menu = OpenFundMenuWithSample();
    ASSERT_NE(menu, nullptr);
    seams.ExpectDialog(QStringLiteral("FundChoose"), [this](QDialog& dialog) {
        auto* choose = qobject_cast<FundChoose*>(&dialog);
        ASSERT_NE(choose, nullptr);
        Save(&dialog, "funds_choose");
        QTest::mouseClick(choose->AllRec, Qt::LeftButton);
    });
    PressAccessKey(menu, 'D');
    Reactivate();
    QPointer<FundTable> table = qobject_cast<FundTable*>(frame->Current());
    ASSERT_NE(table, nullptr);
    SaveFrame("funds_table_all");
    Press(table->TExit);

    PressAccessKey(menu, 'C');
    Reactivate();
    QPointer<FundCurrValue> prices = qobject_cast<FundCurrValue*>(frame->Current());
    ASSERT_NE(prices, nullptr);
    SaveFrame("funds_prices");
}

TEST_F(Looks, FundTableOfOneFund) {
    QPointer<FundMenu> menu = OpenFundMenuWithSample();
    ASSERT_NE(menu, nullptr);
    seams.ExpectDialog(QStringLiteral("FundChoose"), [](QDialog& dialog) {
        auto* choose = qobject_cast<FundChoose*>(&dialog);
        ASSERT_NE(choose, nullptr);
        QTest::keyClick(choose->Fund, Qt::Key_Down);
        QTest::keyClick(choose->Fund, Qt::Key_Return);
    });
    PressAccessKey(menu, 'D');
    Reactivate();
    QPointer<FundTable> table = qobject_cast<FundTable*>(frame->Current());
    ASSERT_NE(table, nullptr);
    SaveFrame("funds_table_one");
    OnDialog("FundCurValInput", [this](QDialog& dialog) {
        Save(&dialog, "funds_price_dialog");
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("CurVal")), QStringLiteral("12.5"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Accept")), Qt::LeftButton);
    });
    Press(table->DrwGraph);
    SaveFrame("funds_table_one_valued");
}

// The largest investment file: 30 funds and 1,000 purchases; its records table and its value table.
TEST_F(Looks, FundTablesOfThousandRecords) {
    AppState records;
    records.CurrencySymbol = "$";
    CreateFundTables(records);
    for (int fund = 1; fund <= FundLimit; ++fund) {
        AddFund(records, "Fund " + std::to_string(fund));
    }
    ResetEntrySlots(records);
    const DateNumber start = MakeDate(2030, 1, 1);
    const ShortDateForm iso{ShortDateForm::Order::YearMonthDay, '-', true, true};
    for (int i = 0; i < RecordLimit; ++i) {
        records.SelectedFund = static_cast<Integer>(1 + i % FundLimit);
        records.InputValues(1) = Currency::FromWhole(10 + i % 7);
        records.InputValues(2) = Currency::FromWhole(1 + i % 13);
        StoreRecord(records, "B", FormatIsoDate(AddDays(start, -i)), start, iso);
    }
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("LARGE.FND"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string bytes = WriteFundFile(FundFileOf(records)).value();
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    QPointer<FundMenu> menu = OpenFundMenuWithSample(path);
    ASSERT_NE(menu, nullptr);
    seams.ExpectDialog(QStringLiteral("FundChoose"), [](QDialog& dialog) {
        auto* choose = qobject_cast<FundChoose*>(&dialog);
        ASSERT_NE(choose, nullptr);
        QTest::mouseClick(choose->AllRec, Qt::LeftButton);
    });
    PressAccessKey(menu, 'D');
    Reactivate();
    QPointer<FundTable> table = qobject_cast<FundTable*>(frame->Current());
    ASSERT_NE(table, nullptr);
    SaveTopAndBottom("TGrid", "funds_table_1000");
    Press(table->TExit);

    PressAccessKey(menu, 'C');
    Reactivate();
    QPointer<FundCurrValue> prices = qobject_cast<FundCurrValue*>(frame->Current());
    ASSERT_NE(prices, nullptr);
    for (int fund = 1; fund <= FundLimit; ++fund) {
        state.SummaryTable(2, fund) = Currency::FromWhole(20);
    }
    PressAccessKey(prices, 'C');
    Reactivate();
    ASSERT_NE(qobject_cast<FundTable*>(frame->Current()), nullptr);
    SaveTopAndBottom("TGrid", "funds_value_1000");
}

} // namespace
} // namespace purselane::testing
