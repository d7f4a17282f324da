/*
 * Checks that a mortgage entered by hand in the window and the same mortgage handed to
 * EnterMortgage end in equal tables. Each case is driven through the widgets first, which fills
 * the fixture's state, then built again as a MortgageEntries and calculated into a separate
 * AppState. The two states are compared while the page is still open, and the page is then left so
 * that the next case can start from the menu.
 */
#include "mortgage/core/mortgage_inputs.h"
#include "mortgage/ui/mort_pre_pay.h"

#include "mortgage_test_support.h"

#include <QRadioButton>

#include <charconv>
#include <cstring>

namespace purselane::testing {
namespace {

// A number of the table below, read the same in every locale.
template <class Number> Number Read(const char* text) {
    Number value{};
    // The result code is not looked at: text that does not begin with a number, leading blanks
    // included, leaves the zero set above.
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

// The command line computes from EnterMortgage; the window from its fields and dialogs. After the same entries
// both leave the same state, so their tables cannot drift apart.
class MortgageEntriesTest : public MortgageTest {};

void ExpectSameTable(const AppState& window, const AppState& entered) {
    // Two empty tables would compare equal, so a window that calculated nothing has to fail here
    // first.
    ASSERT_GT(window.RowCount, 0);
    EXPECT_EQ(window.RowCount, entered.RowCount);
    EXPECT_EQ(window.CurrentIndex, entered.CurrentIndex);
    EXPECT_EQ(window.PaymentsPerYear, entered.PaymentsPerYear);
    EXPECT_EQ(window.YearsToPayoff, entered.YearsToPayoff);
    EXPECT_EQ(window.ExtraPaymentCount, entered.ExtraPaymentCount);
    EXPECT_EQ(window.ExtraAppliedCount, entered.ExtraAppliedCount);
    EXPECT_EQ(window.ReportPages(1), entered.ReportPages(1));
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(window.InputValues(slot), entered.InputValues(slot)) << "slot " << slot;
    }
    for (int row = 1; row <= window.RowCount; ++row) {
        for (int col = 0; col <= 7; ++col) {
            // Stops at the first differing cell, so one early drift is not reported again for each
            // later row.
            ASSERT_EQ(window.WorkTable(col, row), entered.WorkTable(col, row)) << "row " << row << " col " << col;
        }
    }
}

TEST_F(MortgageEntriesTest, TheWindowAndEnterMortgageLeaveTheSameState) {
    struct Case {
        int loanKind;
        const char* principal;
        const char* rate;
        const char* term;
        // Has to match the list item exactly, leading blanks included, because Pick looks it up
        // with findText.
        const char* frequency;
        bool all;
        int extraYear; // 0: none
    };
    const Case cases[] = {
        {LoanKindCode::Mortgage, "250000", "6.5", "30", " Biweekly(Acc)", true, 3},
        {LoanKindCode::Mortgage, "80000", "7.25", "15", "  Semimonthly", false, 0},
        {LoanKindCode::Loan, "12000", "9", "36", "      Monthly", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        MortgageCalc* w = Open(c.loanKind);
        ASSERT_NE(w, nullptr);
        Type(w->Field("InPrincipal"), QString::fromLatin1(c.principal));
        Type(w->Field("InRate"), QString::fromLatin1(c.rate));
        Type(w->Field("InTerm"), QString::fromLatin1(c.term));
        Key(Qt::Key_Return);
        Pick(w->Choice("FreqPmt"), QString::fromLatin1(c.frequency));
        if (c.extraYear != 0) {
            // The steps are handed over before the press that opens the dialog. The cast is
            // unchecked, so the name must belong to a MortPrePay.
            OnDialog("MortPrePay", [&](QDialog& dialog) {
                auto& d = static_cast<MortPrePay&>(dialog);
                QTest::keyClicks(d.InYear, QString::number(c.extraYear));
                QTest::keyClick(d.InYear, Qt::Key_Return);
                QTest::keyClicks(d.InPayment, QStringLiteral("5000"));
                QTest::keyClick(d.InPayment, Qt::Key_Return);
                QTest::mouseClick(d.UsePrePay, Qt::LeftButton);
            });
            Press(w->MAddPrePay);
        }
        Press(c.all ? Child<QRadioButton>(w, "Option1") : Child<QRadioButton>(w, "Option2"));
        Press(w->CalculateButton());

        MortgageEntries entries;
        entries.loanKind = static_cast<Integer>(c.loanKind);
        entries.principal = Currency::FromDouble(Read<double>(c.principal));
        entries.rate = Currency::FromDouble(Read<double>(c.rate));
        entries.term = Read<int>(c.term);
        entries.choice.frequency = c.frequency;
        entries.all = c.all;
        if (c.extraYear != 0) {
            entries.extras[c.extraYear] = Currency::FromWhole(5000);
        }
        AppState entered;
        // The symbol and the first payment date are not among the entries filled in above, so they
        // are copied from the window's state to give both calculations the same start.
        entered.CurrencySymbol = state.CurrencySymbol;
        entered.FirstPaymentDate = state.FirstPaymentDate;
        EnterMortgage(entered, entries);
        const MortgageResult result = CalculateMortgage(entered, entries.choice, seams.DateForm());
        ASSERT_TRUE(result.completed);
        ExpectSameTable(state, entered);

        // Comes last because leaving unloads the page, after which the raw pointer w must not be
        // used.
        Press(w->ExitButton());
    }
}

} // namespace
} // namespace purselane::testing
