#include "mortgage_test_support.h"

#include <QAccessible>
#include <QAccessibleInterface>

namespace purselane::testing {
namespace {

// What a screen reader says a control is: its name, or for a fixed list (whose name on Linux is its value)
// the label that points to it.
QString SpokenName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (face == nullptr) {
        return QStringLiteral("(no interface)");
    }
    const QString name = face->text(QAccessible::Name);
    if (!name.isEmpty() && name != face->text(QAccessible::Value)) {
        return name;
    }
    const auto labels = face->relations(QAccessible::Label);
    return labels.isEmpty() ? name : labels.first().first->text(QAccessible::Name).simplified();
}

// A screen reader says what a field is for, not the value in it: each control is named by its label.
TEST_F(MortgageTest, ScreenReadersHearTheLabelOfEachControl) {
    for (const int loanKind : {LoanKindCode::Mortgage, LoanKindCode::Loan}) {
        const QPointer<MortgageCalc> w = Open(loanKind);
        ASSERT_NE(w, nullptr);
        const bool loan = loanKind == LoanKindCode::Loan;
        const struct {
            QWidget* control;
            const char* name;
        } expected[] = {
            {w->Field("InPrincipal")->Editor(),
             loan ? "Principal amount of the loan." : "Principal amount of mortgage."},
            {w->Field("InRate")->Editor(), loan ? "Annual interest rate %." : "Annual interest rate %"},
            {w->Field("InTerm")->Editor(),
             loan ? "Payback period of the loan in months." : "Amortization period in years."},
            {w->Choice("Comperiod"), "Interest compound periods per year."},
            {w->Choice("FreqPmt"), "Frequency and type of each payment."},
            {w->CalcGrid(), loan ? "Personal Loan Tables" : "Mortgage Tables"},
        };
        for (const auto& e : expected) {
            EXPECT_EQ(SpokenName(e.control).toStdString(), e.name) << e.control->objectName().toStdString();
        }
        Press(w->ExitButton());
    }
}

} // namespace
} // namespace purselane::testing
