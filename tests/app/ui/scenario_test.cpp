// Scenarios from the user's side: Ctrl+S keeps a calculator window's inputs in a file, Ctrl+O brings them back
// into a freshly loaded window (its own or the other calculator's), and purselane-calc given the same file
// gives the CSV the window's Ctrl+A, Ctrl+C puts on the clipboard.

#include "app/core/window_names.h"
#include "app/ui/calculator_page.h"
#include "app/ui/choice_list.h"
#include "app/ui/documents.h"
#include "app/ui/ui_style.h"
#include "capital/ui/capital_reqd_calc.h"
#include "compound/ui/find_compound_calc.h"
#include "documents.h"
#include "graph/ui/graphs_all.h"
#include "mortgage/ui/mort_date_input.h"
#include "mortgage/ui/mort_irf_table.h"
#include "mortgage/ui/mort_pre_pay.h"
#include "mortgage/ui/mortgage_calc.h"
#include "networth/ui/net_worth_calc.h"
#include "plan401k/ui/plan401k_calc.h"
#include "retirement/ui/retire_calc.h"
#include "savings/ui/savings_calc.h"
#include "support/cli/cli_test.h"
#include "support/window_test.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace purselane::testing {
namespace {

const QString Title = QStringLiteral("Scenario");
// The dates of the tables as the command line writes them, so that the two copies can be compared.
const ShortDateForm IsoDates{ShortDateForm::Order::YearMonthDay, '-', true, true};

class ScenarioTest : public WindowTest {
public:
    // What the cases below do in a window, as the user does it.
    void TypeIn(CalculatorPage& page, const char* field, const char* keys) {
        Type(page.Field(field), QString::fromUtf8(keys));
    }
    void Calculate(CalculatorPage& page) { Press(page.CalculateButton()); }
    void Click(QAbstractButton* button) { Press(button); }
    // A fixed list moved down n items with the arrow key, as the keyboard picks.
    void Down(CalculatorPage& page, const char* list, int n) {
        page.Choice(list)->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < n; ++i) {
            Key(Qt::Key_Down);
        }
    }
    void Dialog(const char* name, std::function<void(QDialog&)> steps) { OnDialog(name, std::move(steps)); }

protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_NE(frame->Show(QStringLiteral("MenuMain")), nullptr);
    }

    QString PathOf(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    CalculatorPage* Front() const { return qobject_cast<CalculatorPage*>(frame->Current()); }

    // Ctrl+S and Ctrl+O in the window in front, wherever its focus is, the file dialog answered.
    void SaveAs(const QString& path) {
        seams.AnswerSaveFile(path);
        Key(Qt::Key_S, Qt::ControlModifier);
        Settle();
    }
    void OpenFile(const QString& path) {
        seams.AnswerOpenFile(path);
        Key(Qt::Key_O, Qt::ControlModifier);
        Settle();
    }
    void Write(const QString& path, const std::string& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    // What the user sees of the inputs: every field's text, every list's choice, every option button and
    // every button's caption (the mortgage's dates button offers the other view).
    static std::vector<std::string> Inputs(const QWidget* page) {
        std::vector<std::string> shown;
        for (const EntryField* field : page->findChildren<EntryField*>()) {
            shown.push_back(S(field->objectName()) + (field->isVisible() ? "=" : " hidden=") + Text(field));
        }
        for (const ChoiceList* list : page->findChildren<ChoiceList*>()) {
            shown.push_back(S(list->objectName()) + "=" + S(list->currentText()));
        }
        for (const QPushButton* button : page->findChildren<QPushButton*>()) {
            shown.push_back(S(button->objectName()) + " " + S(button->text()));
        }
        for (const QRadioButton* option : page->findChildren<QRadioButton*>()) {
            shown.push_back(S(option->objectName()) + (option->isChecked() ? " on" : " off"));
        }
        if (const auto* name = page->findChild<QLineEdit*>(QStringLiteral("NamInv"))) {
            shown.push_back("NamInv=" + S(name->text()));
        }
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    // Ctrl+A, Ctrl+C in the grid: the CSV a spreadsheet is given.
    std::string GridCopy(CalculatorPage* page) {
        QApplication::clipboard()->clear();
        page->CalcGrid()->setFocus();
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        return data != nullptr ? data->data(QStringLiteral("text/csv")).toStdString() : std::string();
    }

    QTemporaryDir dir;
};

// One calculator window, filled in as a user fills it in.
struct RoundTrip {
    const char* name;
    Qt::Key menuKey; // Alt + this on the main menu opens the window
    const char* calculator;
    std::function<void(ScenarioTest&, CalculatorPage&)> enter;
    bool list; // a list window: Calculate adds a line instead of giving the same grid again
    const char* bytes;
};

const RoundTrip RoundTrips[] = {
    {"mortgage with every option", Qt::Key_M, "mortgage",
     [](ScenarioTest& t, CalculatorPage& page) {
         auto& m = static_cast<MortgageCalc&>(page);
         t.TypeIn(page, "InPrincipal", "150000");
         t.TypeIn(page, "InRate", "6.5");
         t.TypeIn(page, "InTerm", "30");
         t.Down(page, "Comperiod", 3);
         t.Down(page, "FreqPmt", 4);
         t.Dialog("MortIRFTable", [](QDialog& dialog) {
             auto& d = static_cast<MortIRFTable&>(dialog);
             QTest::mouseClick(d.IRFactor[2], Qt::LeftButton);
             QTest::mouseClick(d.ExitMort, Qt::LeftButton);
         });
         t.Click(m.MShowIRF);
         t.Dialog("MortPrePay", [](QDialog& dialog) {
             auto& d = static_cast<MortPrePay&>(dialog);
             QTest::keyClicks(d.InYear, QStringLiteral("3"));
             QTest::keyClick(d.InYear, Qt::Key_Return);
             QTest::keyClicks(d.InPayment, QStringLiteral("5000"));
             QTest::keyClick(d.InPayment, Qt::Key_Return);
             QTest::mouseClick(d.UsePrePay, Qt::LeftButton);
         });
         t.Click(m.MAddPrePay);
         t.Click(m.findChild<QRadioButton*>(QStringLiteral("Option1")));
         t.Calculate(page);
     },
     false,
     "[purselane mortgage]\nloan=no\nprincipal=150000\nrate=6.5\nterm=30\ncompounding=semiannual\n"
     "frequency=biweekly-acc\ndays=364\ndisplay=all\nextra=3=5000\n"},
    {"loan with payment dates", Qt::Key_P, "mortgage",
     [](ScenarioTest& t, CalculatorPage& page) {
         auto& m = static_cast<MortgageCalc&>(page);
         t.TypeIn(page, "InPrincipal", "25000");
         t.TypeIn(page, "InRate", "7.9");
         t.TypeIn(page, "InTerm", "36");
         t.Click(m.findChild<QRadioButton*>(QStringLiteral("Option1")));
         t.Dialog("MortDateInput", [](QDialog& dialog) {
             auto& d = static_cast<MortDateInput&>(dialog);
             QTest::keyClicks(d.InDate, QStringLiteral("2027-03-01"));
             QTest::keyClick(d.InDate, Qt::Key_Return);
             QTest::mouseClick(d.OkExit, Qt::LeftButton);
         });
         t.Click(m.MDateNumber);
         t.Calculate(page);
     },
     false,
     "[purselane mortgage]\nloan=yes\nprincipal=25000\nrate=7.9\nterm=36\ncompounding=monthly\n"
     "frequency=monthly\ndays=365\ndisplay=all\ndates=2027-03-01\n"},
    {"savings plan", Qt::Key_S, "savings",
     [](ScenarioTest& t, CalculatorPage& page) {
         t.TypeIn(page, "InLumpInv", "5000");
         t.TypeIn(page, "InInvest", "2400");
         t.TypeIn(page, "InIncrRate", "3");
         t.TypeIn(page, "InRate", "7.25");
         t.TypeIn(page, "inInflatRate", "-1.5");
         t.TypeIn(page, "InTerm", "30");
         t.Calculate(page);
     },
     false,
     "[purselane savings]\ncompare=no\nlump=5000\nannual=2400\nincrease=3\nrate=7.25\ninflation=-1.5\nterm=30\n"},
    // The fields typed after the last Calculate are kept as typed, beside the lines.
    {"savings comparison", Qt::Key_V, "savings",
     [](ScenarioTest& t, CalculatorPage& page) {
         t.TypeIn(page, "InLumpInv", "10000");
         t.TypeIn(page, "InTerm", "10");
         t.Calculate(page);
         t.TypeIn(page, "InRate", "12.5");
         t.Calculate(page);
         t.TypeIn(page, "InInvest", "1500");
     },
     true,
     "[purselane savings]\ncompare=yes\nlump=10000\nannual=1500\nincrease=0\nrate=12.5\ninflation=0\nterm=10\n"
     "line=10000,1000,0,20,0,10\nline=10000,1000,0,12.5,0,10\n"},
    {"capital", Qt::Key_C, "capital",
     [](ScenarioTest& t, CalculatorPage& page) {
         t.TypeIn(page, "InLumpInv", "250000");
         t.TypeIn(page, "InRate", "6.75");
         t.TypeIn(page, "InTerm", "20");
         t.Calculate(page);
     },
     false, "[purselane capital]\ncapital=250000\nrate=6.75\nterm=20\n"},
    {"compound lines", Qt::Key_F, "compound",
     [](ScenarioTest& t, CalculatorPage& page) {
         auto* name = page.findChild<QLineEdit*>(QStringLiteral("NamInv"));
         t.TypeIn(page, "InTerm", "5");
         t.Calculate(page);
         t.TypeIn(page, "InCost", "25000");
         t.TypeIn(page, "InValNow", "200000");
         t.TypeIn(page, "InTerm", "20");
         name->selectAll();
         QTest::keyClicks(name, QStringLiteral("House, Elm St"));
         t.Calculate(page);
         t.TypeIn(page, "InCost", "500");
     },
     true,
     "[purselane compound]\ncost=500\nvalue=200000\nterm=20\nname=House, Elm St\n"
     "line=10000,20000,5,XYZ mutual fund.\nline=25000,200000,20,House, Elm St\n"},
    {"retirement, fixed amount", Qt::Key_R, "retirement",
     [](ScenarioTest& t, CalculatorPage& page) {
         t.Click(page.findChild<QRadioButton*>(QStringLiteral("Option2")));
         t.TypeIn(page, "InInvest", "300000");
         t.TypeIn(page, "InRate", "5.5");
         t.TypeIn(page, "InRateDrawn", "2000");
         t.Calculate(page);
     },
     false, "[purselane retirement]\nchoice=fixed\ninvest=300000\nrate=5.5\ndrawn=2000\n"},
    {"401(k)", Qt::Key_4, "plan401k",
     [](ScenarioTest& t, CalculatorPage& page) {
         t.TypeIn(page, "InCurrBal", "42000.5");
         t.TypeIn(page, "InCurrSal", "61000");
         t.TypeIn(page, "InCntrbRate", "6.5");
         t.TypeIn(page, "InCompRate", "3");
         t.TypeIn(page, "InAnnSalRaise", "2.5");
         t.TypeIn(page, "InRetnRate", "7");
         t.TypeIn(page, "InInflRate", "2.5");
         t.TypeIn(page, "InNumYears", "30");
         t.Calculate(page);
     },
     false,
     "[purselane plan401k]\nbalance=42000.5\nsalary=61000\ncontrib=6.5\ncompany=3\nraise=2.5\nreturn=7\n"
     "inflation=2.5\nyears=30\n"},
};

// Window -> file -> window: the file's bytes, the same fields in the window loaded afresh, the same grid
// (calculated as it opens), and the command line given the file copies the same CSV.
TEST_F(ScenarioTest, EveryCalculatorComesBackFromItsFile) {
    seams.dateForm = IsoDates;
    for (const RoundTrip& c : RoundTrips) {
        SCOPED_TRACE(c.name);
        const QPointer<CalculatorPage> page = OpenFromMenu<CalculatorPage>(c.menuKey);
        ASSERT_NE(page, nullptr);
        c.enter(*this, *page);
        // The copy moves the focus out of the field typed last, which shows its value as it stores it.
        const std::string copy = GridCopy(page);
        const std::vector<std::string> inputs = Inputs(page);
        ASSERT_NE(std::count(copy.begin(), copy.end(), '\n'), 1) << "nothing was calculated";

        const QString path = PathOf((std::string(c.name) + ".purselane").c_str());
        SaveAs(path);
        EXPECT_EQ(ReadAll(S(path)), c.bytes);

        OpenFile(path);
        EXPECT_EQ(page, nullptr) << "the window was not loaded afresh";
        const QPointer<CalculatorPage> opened = Front();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(Inputs(opened), inputs);
        EXPECT_EQ(GridCopy(opened), copy);
        if (!c.list) {
            Press(opened->CalculateButton());
            EXPECT_EQ(GridCopy(opened), copy);
        }

        const Outcome cli = RunCalc({c.calculator, "--inputs", S(path), "--format", "csv"});
        EXPECT_EQ(cli.status, 0) << cli.err;
        EXPECT_EQ(cli.out, copy);
        Press(opened->ExitButton());
    }
}

// Ctrl+S in a field being typed in saves what it shows; Ctrl+O of another calculator's file opens that
// calculator's window, and a loan's file the loan variant; the dialogs then propose the file it came from.
TEST_F(ScenarioTest, AnotherCalculatorsFileOpensItsOwnWindow) {
    const QPointer<CapitalReqdCalc> capital = OpenFromMenu<CapitalReqdCalc>(Qt::Key_C);
    ASSERT_NE(capital, nullptr);
    Type(capital->Field("InTerm"), QStringLiteral("12"));
    SaveAs(PathOf("Goal.purselane"));
    // A name after the caption, in the folder the dialog starts in.
    EXPECT_EQ(seams.proposedNames.back(), QStringLiteral("Amount of Annual Investment Required.purselane"));
    EXPECT_EQ(ReadAll(S(PathOf("Goal.purselane"))), "[purselane capital]\ncapital=100000\nrate=20\nterm=12\n");
    Press(capital->ExitButton());

    const QPointer<MortgageCalc> mortgage = OpenFromMenu<MortgageCalc>(Qt::Key_M);
    ASSERT_NE(mortgage, nullptr);
    OpenFile(PathOf("Goal.purselane"));
    EXPECT_EQ(mortgage, nullptr);
    const QPointer<CapitalReqdCalc> opened = qobject_cast<CapitalReqdCalc*>(frame->Current());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Amount of Annual Investment Required");
    EXPECT_EQ(Text(opened->Field("InTerm")), "               12");
    EXPECT_EQ(Cell(opened->CalcGrid(), 12, 0), "12");
    EXPECT_EQ(state.RowCount, 12);

    Write(PathOf("Car.purselane"), "[purselane mortgage]\nloan=yes\nterm=24\n");
    OpenFile(PathOf("Car.purselane"));
    // The open dialog proposes the file the window came from.
    EXPECT_EQ(seams.proposedNames.back(), PathOf("Goal.purselane"));
    const QPointer<MortgageCalc> loan = qobject_cast<MortgageCalc*>(frame->Current());
    ASSERT_NE(loan, nullptr);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Personal Loan Tables");
    EXPECT_EQ(Text(loan->Field("InTerm")), "              24");
    EXPECT_EQ(Text(loan->Field("InPrincipal")), "      $20,000.00");
    EXPECT_EQ(Text(loan->InMonthPI), "     $924.05");
    // Saving again proposes the file it came from.
    SaveAs(PathOf("Car.purselane"));
    EXPECT_EQ(seams.proposedNames.back(), PathOf("Car.purselane"));
    Press(loan->ExitButton());
}

// A damaged scenario is refused whole, with one message naming the file and the line; the window keeps
// everything it showed.
TEST_F(ScenarioTest, ADamagedScenarioIsRefusedWithItsLineAndNothingChanges) {
    const struct {
        const char* file;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"Empty.purselane", "", "Empty.purselane, line 1: not a Purselane scenario ([purselane CALCULATOR] expected)"},
        {"Budget.purselane", "[purselane budget]\nrate=5\n",
         "Budget.purselane, line 1: unknown calculator: budget (one of mortgage, savings, capital, compound, "
         "retirement, plan401k expected)"},
        {"Key.purselane", "[purselane mortgage]\nprincpal=5\n", "Key.purselane, line 2: unknown key: princpal"},
        {"Rate.purselane", "[purselane mortgage]\r\nrate=1O.5\r\n", "Rate.purselane, line 2: rate: not a number: 1O.5"},
        {"Term.purselane", "[purselane mortgage]\nterm=41\n",
         "Term.purselane, line 2: term: Wrong entry, 40 Years limit."},
        {"Twice.purselane", "[purselane mortgage]\n\n# our house\nrate=5\nrate=6\n",
         "Twice.purselane, line 5: rate given twice (first on line 4)"},
        {"Extra.purselane", "[purselane mortgage]\nterm=10\nextra=12=500\n",
         "Extra.purselane, line 3: extra: Year number does not exist."},
        {"Often.purselane", "[purselane mortgage]\nfrequency=fortnightly\n",
         "Often.purselane, line 2: frequency: one of monthly, semimonthly, 2weeks, 1week, biweekly-acc, "
         "weekly-acc expected, not fortnightly"},
        {"Blank.purselane", "[purselane mortgage]\nrate 5\n", "Blank.purselane, line 2: KEY=VALUE expected"},
        {"Bytes.purselane", "[purselane mortgage]\nrate=5\xff\n", "Bytes.purselane, line 2: not UTF-8 text"},
        {"Tab.purselane", "[purselane capital]\nrate=5\t\n", "Tab.purselane, line 2: a control character"},
        {"Minus.purselane", "[purselane savings]\nrate=-5\n", "Minus.purselane, line 2: rate: not a number: -5"},
        {"Lines.purselane", "[purselane savings]\nline=0,1000,0,10,0,5\n",
         "Lines.purselane, line 2: line: only with compare=yes"},
        {"Zero.purselane", "[purselane compound]\nline=1000,2000,5,A\nline=0,2000,5,B\n",
         "Zero.purselane, line 3: line: All three boxes must contain figures"},
        {"Name.purselane", "[purselane compound]\nname=The \"best\" fund\n",
         "Name.purselane, line 2: name: at most 25 characters, without a double quote"},
        {"Fixed.purselane", "[purselane retirement]\nterm=10\nchoice=fixed\n",
         "Fixed.purselane, line 2: term: only with choice=percentage (a fixed amount runs until the capital is "
         "used up)"},
        {"Years.purselane", "[purselane plan401k]\nyears=50.5\n",
         "Years.purselane, line 2: years: Wrong entry, 50 year limit."},
        {"Huge.purselane", "[purselane capital]\ncapital=1" + std::string(20, '0') + "\n",
         "Huge.purselane, line 2: capital: value too large"},
        {"Large.purselane", "[purselane capital]\n" + std::string(1024 * 1024, '#'),
         "Large.purselane: larger than 1 MiB, too large for a file of this kind"},
        {"Missing.purselane", "", "Missing.purselane: no such file"},
    };
    std::string many = "[purselane savings]\ncompare=yes\n";
    for (int k = 1; k <= 23; ++k) {
        many += "line=0,100,0,5,0," + std::to_string(k) + "\n";
    }

    const QPointer<MortgageCalc> w = OpenFromMenu<MortgageCalc>(Qt::Key_M);
    ASSERT_NE(w, nullptr);
    Type(w->Field("InRate"), QStringLiteral("7"));
    Press(w->CalculateButton());
    const std::vector<std::string> inputs = Inputs(w);
    const std::string copy = GridCopy(w);
    const auto refused = [&](const QString& path, const char* message) {
        seams.ExpectMessage(Title, QString::fromUtf8(message));
        OpenFile(path);
        EXPECT_EQ(frame->Current(), w.data());
        EXPECT_EQ(Inputs(w), inputs);
        EXPECT_EQ(GridCopy(w), copy);
        EXPECT_EQ(state.LoanKind, LoanKindCode::Mortgage);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        if (std::string(c.file) != "Missing.purselane") {
            Write(PathOf(c.file), c.bytes);
        }
        refused(PathOf(c.file), c.message);
    }
    Write(PathOf("Many.purselane"), many);
    refused(PathOf("Many.purselane"), "Many.purselane, line 25: line: Limit is 22 entries");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Folder.purselane")));
    refused(PathOf("Folder.purselane"), "Folder.purselane: a folder, not a file");
    Press(w->ExitButton());
}

// A cancelled dialog saves and opens nothing; a file that cannot be written says why, and the window stays;
// the graph window in front of a calculator saves its picture with Ctrl+S.
TEST_F(ScenarioTest, CancelledOrFailedSavesLeaveTheWindowAsItIs) {
    const QPointer<CapitalReqdCalc> w = OpenFromMenu<CapitalReqdCalc>(Qt::Key_C);
    ASSERT_NE(w, nullptr);
    SaveAs(QString());
    OpenFile(QString());
    EXPECT_EQ(frame->Current(), w.data());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    seams.ExpectMessage(Title, QStringLiteral("Goal.purselane was not saved: The folder does not exist."));
    SaveAs(dir.filePath(QStringLiteral("missing/Goal.purselane")));
    // A name typed without the suffix gets it.
    SaveAs(PathOf("Goal"));
    EXPECT_EQ(ReadAll(S(PathOf("Goal.purselane"))), "[purselane capital]\ncapital=100000\nrate=20\nterm=25\n");
    EXPECT_EQ(frame->Current(), w.data());

    // The graph window in front of it keeps Ctrl+S for its picture.
    Press(w->CalculateButton());
    Press(w->GraphsButton());
    auto* graphs = qobject_cast<GraphsAll*>(frame->Current());
    ASSERT_NE(graphs, nullptr);
    SaveAs(QString());
    EXPECT_EQ(seams.fileFilters.back(), QStringLiteral("PNG Image (*.png)"));
    Press(graphs->GExit);
    ASSERT_EQ(frame->Current(), w.data());
    Press(w->ExitButton());
}

// The cent rule is the user's setting, not the scenario's: the file is the same with it on, and the command line
// gives the window's table with --cents.
TEST_F(ScenarioTest, TheCentRuleStaysASettingOfTheUser) {
    state.CentRounding = Flag::On;
    const QPointer<MortgageCalc> w = OpenFromMenu<MortgageCalc>(Qt::Key_M);
    ASSERT_NE(w, nullptr);
    Press(w->CalculateButton());
    const std::string copy = GridCopy(w);
    SaveAs(PathOf("Cents.purselane"));
    EXPECT_EQ(ReadAll(S(PathOf("Cents.purselane"))),
              "[purselane mortgage]\nloan=no\nprincipal=100000\nrate=10.125\nterm=25\ncompounding=monthly\n"
              "frequency=monthly\ndays=365\ndisplay=annual\n");
    EXPECT_EQ(RunCalc({"mortgage", "--inputs", S(PathOf("Cents.purselane")), "--cents", "--format", "csv"}).out, copy);
    EXPECT_NE(RunCalc({"mortgage", "--inputs", S(PathOf("Cents.purselane")), "--format", "csv"}).out, copy);
    Press(w->ExitButton());
}

// The grid's menu items do what Ctrl+S and Ctrl+O do.
TEST_F(ScenarioTest, TheGridMenusInputsItemsSaveAndOpen) {
    const QPointer<RetireCalc> w = OpenFromMenu<RetireCalc>(Qt::Key_R);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->SaveInputsAction()->isEnabled());
    seams.AnswerSaveFile(PathOf("Plan.purselane"));
    w->SaveInputsAction()->trigger();
    EXPECT_EQ(ReadAll(S(PathOf("Plan.purselane"))),
              "[purselane retirement]\nchoice=percentage\ninvest=500000\nrate=10\ndrawn=8\nterm=20\n");
    Write(PathOf("Fixed.purselane"), "[purselane retirement]\nchoice=fixed\n");
    seams.AnswerOpenFile(PathOf("Fixed.purselane"));
    w->OpenInputsAction()->trigger();
    Settle();
    const QPointer<RetireCalc> opened = qobject_cast<RetireCalc*>(frame->Current());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(w, nullptr);
    EXPECT_TRUE(opened->findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked());
    EXPECT_EQ(Text(opened->Field("InInvest")), "  $100,000.00");
    Press(opened->ExitButton());
}

// purselane FILE.purselane: over the main menu the scenario's window opens, calculated; a damaged one leaves
// the menu with its message; over a record keeper it waits until that window is left.
TEST_F(ScenarioTest, AScenarioNamedOnTheCommandLineOpensInItsWindow) {
    const DocumentKinds kinds = ProgramDocuments();
    Write(PathOf("Fund.purselane"), "[purselane compound]\nline=1000,2000,5,Fund\n");
    OpenDocument(*context, *frame, kinds, PathOf("Fund.purselane"));
    const QPointer<FindCompoundCalc> w = qobject_cast<FindCompoundCalc*>(frame->Current());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Row(w->CalcGrid(), 1),
              (std::vector<std::string>{"Fund", "5", "$1,000.00", "$2,000.00", "14.870%", "100.00%"}));
    EXPECT_EQ(Cell(w->CalcGrid(), 2, 0), "");
    EXPECT_EQ(seams.filesUsed, QStringList{QStringLiteral("purselane ") + PathOf("Fund.purselane")});
    Press(w->ExitButton());

    Write(PathOf("Bad.purselane"), "[purselane compound]\nterm=x\n");
    seams.ExpectMessage(Title, QStringLiteral("Bad.purselane, line 2: term: not a whole number: x"));
    OpenDocument(*context, *frame, kinds, PathOf("Bad.purselane"));
    EXPECT_EQ(frame->Current()->objectName().toStdString(), "MenuMain");

    const QPointer<NetWorthCalc> net = OpenFromMenu<NetWorthCalc>(Qt::Key_N);
    ASSERT_NE(net, nullptr);
    seams.ExpectMessage(QStringLiteral("Load File"),
                        QStringLiteral("To open Fund.purselane, first leave the window \"Net Worth Statement\", "
                                       "then open the file again."));
    OpenDocument(*context, *frame, kinds, PathOf("Fund.purselane"));
    EXPECT_EQ(frame->Current(), net.data());
}

} // namespace
} // namespace purselane::testing
