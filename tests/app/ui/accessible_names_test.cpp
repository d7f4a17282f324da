#include "app/ui/accessible_names.h"

#include "app/ui/choice_list.h"

#include "compound/ui/find_compound_calc.h"
#include "funds/ui/fund_menu.h"
#include "mortgage/ui/mortgage_calc.h"
#include "networth/ui/net_worth_calc.h"
#include "savings/ui/savings_calc.h"
#include "savings/ui/year_save_calc.h"
#include "support/press.h"
#include "support/window_test.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <string>

namespace purselane::testing {
namespace {

QAccessibleInterface* Face(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}
std::string NameOf(QObject* object) {
    QAccessibleInterface* face = Face(object);
    return face != nullptr ? face->text(QAccessible::Name).toStdString() : "(no interface)";
}
// The name of what labels a control, as a screen reader finds it through the control's relations.
std::string LabelOf(QObject* object) {
    QAccessibleInterface* face = Face(object);
    if (face == nullptr) {
        return "(no interface)";
    }
    const auto labels = face->relations(QAccessible::Label);
    return labels.isEmpty() ? "(no label)" : labels.first().first->text(QAccessible::Name).toStdString();
}

using AccessibleNamesTest = WindowTest;

// A screen reader hears each result with its caption, and neither with the blanks that place them on screen.
TEST_F(AccessibleNamesTest, EachResultIsNamedByItsValueAndLabelledByItsCaption) {
    const QPointer<MortgageCalc> w = OpenFromMenu<MortgageCalc>(Qt::Key_M);
    ASSERT_NE(w, nullptr);
    Press(w->CalculateButton());
    const struct {
        QLabel* result;
        const char* caption;
    } results[] = {
        {w->InDays, "Days in year."},
        {w->PeriodicR, "Interest rate factor."},
        {w->NumPmtsYear, "No. of payments each year."},
        {w->EndMortYear, "No. of years to final payment."},
        {w->InMonthPI, "Principal+Interest payment."},
        {w->AllPayments, "Total paid over life of mortgage"},
        {w->TotSavd, "Total interest savings."},
    };
    for (const auto& r : results) {
        SCOPED_TRACE(r.result->objectName().toStdString());
        EXPECT_EQ(LabelOf(r.result), r.caption);
        EXPECT_EQ(NameOf(r.result), r.result->text().trimmed().toStdString());
    }
    // Shown right-justified, read without the blanks.
    EXPECT_EQ(Text(w->NumPmtsYear), "          12");
    EXPECT_EQ(NameOf(w->NumPmtsYear), "12");
    EXPECT_EQ(NameOf(w->InMonthPI), "$917.53");
    // The caption itself is read without its padding.
    EXPECT_EQ(NameOf(Child<QLabel>(w, "Label14")), "Interest rate factor.");
    // A list is named by its text on Linux, and labelled by its caption.
    EXPECT_EQ(Text(w->Field("InRate")), "        10.125%");
    EXPECT_EQ(NameOf(w->Field("InRate")->List()), "10.125%");
    EXPECT_EQ(LabelOf(w->Field("InRate")->List()), "Annual interest rate %");
    EXPECT_EQ(NameOf(w->Choice("Comperiod")), "Monthly");
    EXPECT_EQ(LabelOf(w->Choice("Comperiod")), "Interest compound periods per year.");
    Press(w->ExitButton());

    const QPointer<NetWorthCalc> net = OpenFromMenu<NetWorthCalc>(Qt::Key_N);
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(LabelOf(net->Net), "Net Worth =");
    Press(net->NExit);
    const QPointer<FundMenu> funds = OpenFromMenu<FundMenu>(Qt::Key_I);
    ASSERT_NE(funds, nullptr);
    EXPECT_EQ(LabelOf(funds->InfoBox), "Information");
    EXPECT_EQ(NameOf(funds->InfoBox), "Funds = 0 Records = 0");
    Press(funds->FExit);
}

// A result in a dialog too: the year dialog's amount at the end of the year.
TEST_F(AccessibleNamesTest, AResultInADialogIsLabelledByItsCaption) {
    const QPointer<SavingsCalc> w = OpenFromMenu<SavingsCalc>(Qt::Key_S);
    ASSERT_NE(w, nullptr);
    std::string label;
    OnDialog("YearSaveCalc", [&](QDialog& dialog) {
        auto& d = static_cast<YearSaveCalc&>(dialog);
        label = LabelOf(d.ResultAnt);
        dialog.reject();
    });
    AccessKey(Qt::Key_Y);
    EXPECT_EQ(label, "Amount at end of Year");
}

// The program's window is a window to assistive technology, named by the caption in front; a button's
// caption is read without its padding.
TEST_F(AccessibleNamesTest, TheProgramsWindowIsAWindowAndButtonsCarryNoPadding) {
    const QPointer<FindCompoundCalc> w = OpenFromMenu<FindCompoundCalc>(Qt::Key_F);
    ASSERT_NE(w, nullptr);
    QAccessibleInterface* window = Face(frame.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name).toStdString(), frame->windowTitle().toStdString());
    EXPECT_EQ(window->childCount(), 1);
    QPushButton* printer = w->PrinterButton();
    ASSERT_NE(printer, nullptr);
    ASSERT_NE(printer->text(), printer->text().trimmed());
    EXPECT_EQ(NameOf(printer), QString(printer->text()).remove('&').trimmed().toStdString());
    Press(w->ExitButton());
}

} // namespace
} // namespace purselane::testing
