/*
 * Runs the mortgage and personal loan page as a user would and compares its labels, grid cells and
 * printouts with exact texts, padding included. A test opens a variant, types or picks its inputs,
 * presses a button and reads the page together with the shared state that the calculation fills.
 * Messages and dialogs have to be announced before the press that brings them up. Tests that go
 * through several variants press Exit after each, because that releases the shared tables for the
 * next. In the grid, row 0 holds the headings, and the totals stand two rows below the last
 * payment or year.
 */
#include "mortgage/ui/mortgage_calc.h"

#include "app/ui/quick_help_box.h"
#include "app/ui/ui_style.h"
#include "graph/ui/graphs_all.h"
#include "mortgage/core/mortgage_help.h"
#include "mortgage/ui/mort_date_input.h"
#include "mortgage/ui/mort_irf_table.h"
#include "mortgage/ui/mort_pre_pay.h"
#include "mortgage_test_support.h"

#include <QFile>
#include <QImage>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace purselane::testing {
namespace {

QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->itemText(i);
    }
    return items;
}

// One string lets a single comparison cover the number, order and padding of a list's items, and a
// failure prints the whole list.
std::string Joined(const QStringList& items) {
    return items.join(QLatin1Char('|')).toStdString();
}

// Holds only the texts that differ between the two variants; those they share are written out in
// the test itself.
struct VariantCase {
    int loanKind;
    const char* caption;
    const char* principal;
    const char* rate;
    const char* term;
    const char* label1;
    const char* label2;
    const char* label3;
    const char* label8;
    const char* label11;
    const char* termItems;
    // The first heading as the page loads, before any calculation. Calculating replaces it with
    // one that suits the chosen display.
    const char* column0;
};

// The term is given in years for the mortgage and in months for the loan, as the user sees it; the
// leading blanks belong to the texts.
const VariantCase Variants[] = {
    {LoanKindCode::Mortgage, "Mortgage Tables", "   $100,000.00", "        10.125%", "            25",
     " Principal amount of    mortgage.", " Annual interest          rate %", " Amortization period    in years.",
     " Total paid over   life of mortgage", " No. of years to  final payment.", "25|30|40", "  Payment   No.  Year"},
    {LoanKindCode::Loan, "Personal Loan Tables", "   $20,000.00", "         10.125%", "            48",
     " Principal amount of    the loan.", " Annual interest          rate %.",
     " Payback period of     the loan in months.", " Total paid over   life of the loan.",
     " No. months to   final payment.", "24|36|48|60", " Year Number"},
};

TEST_F(MortgageTest, EachVariantLoadsItsCaptionTextsAndLists) {
    for (const VariantCase& v : Variants) {
        SCOPED_TRACE(v.caption);
        // The pointer is guarded because Exit, at the end of each pass, unloads the page.
        const QPointer<MortgageCalc> w = Open(v.loanKind);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(frame->windowTitle().toStdString(), v.caption);
        EXPECT_EQ(Text(w->Field("InPrincipal")), v.principal);
        EXPECT_EQ(Text(w->Field("InRate")), v.rate);
        EXPECT_EQ(Text(w->Field("InTerm")), v.term);
        EXPECT_EQ(Text(Child<QLabel>(w, "Label1")), v.label1);
        EXPECT_EQ(Text(Child<QLabel>(w, "Label2")), v.label2);
        EXPECT_EQ(Text(Child<QLabel>(w, "Label3")), v.label3);
        EXPECT_EQ(Text(Child<QLabel>(w, "Label8")), v.label8);
        EXPECT_EQ(Text(Child<QLabel>(w, "Label11")), v.label11);
        EXPECT_EQ(Text(Child<QLabel>(w, "Label15")), " Days      in year.");
        EXPECT_EQ(Joined(Items(w->Field("InRate")->List())), "6 |7 |8 |9 |10 ");
        EXPECT_EQ(Joined(Items(w->Field("InTerm")->List())), v.termItems);
        EXPECT_EQ(Joined(Items(w->Choice("Comperiod"))),
                  "      Monthly|    Bimonthly|    Quarterly|   Semiannual|       Annual");
        EXPECT_EQ(Joined(Items(w->Choice("FreqPmt"))),
                  "      Monthly|  Semimonthly|      2 Weeks|      1 Week| Biweekly(Acc)|   Weekly(Acc)");
        EXPECT_EQ(w->Choice("Comperiod")->currentText().toStdString(), "      Monthly");
        EXPECT_EQ(w->Choice("FreqPmt")->currentText().toStdString(), "      Monthly");
        EXPECT_TRUE(Child<QRadioButton>(w, "Option2")->isChecked());
        EXPECT_EQ(Child<QRadioButton>(w, "Option1")->text().toStdString(), "All ");
        EXPECT_EQ(w->MDateNumber->text().toStdString(), "&View payment date");
        EXPECT_EQ(w->HelpButton()->text().toStdString(), "Quick &Help");
        EXPECT_EQ(w->CalcGrid()->Rows(), 26);
        EXPECT_EQ(Cell(w->CalcGrid(), 0, 0), v.column0);
        EXPECT_EQ(Cell(w->CalcGrid(), 0, 5), "Cumulative Principal");
        EXPECT_EQ(Text(w->InMonthPI), "");
        EXPECT_EQ(state.Mode, MortgageDisplay::Annual);
        EXPECT_EQ(state.DaysInYear, 365.0);
        Press(w->ExitButton());
    }
}

TEST_F(MortgageTest, TypedPrincipalIsCalculatedWhenAltCPressesCalculate) {
    const QPointer<MortgageCalc> w = Open();
    // No Return follows, so the access key itself has to commit the field. Otherwise the default
    // principal would be used and the payment would be 917.53; a fifth of the principal gives a
    // fifth of that, 183.51.
    Type(w->Field("InPrincipal"), QStringLiteral("20000"));
    AccessKey('C');
    EXPECT_EQ(Text(w->Field("InPrincipal")), "      $20,000.00");
    EXPECT_EQ(state.InputValues(1), Currency::FromWhole(20000));
    EXPECT_EQ(Text(w->InMonthPI), "     $183.51");
}

TEST_F(MortgageTest, LoanTermIsTypedInMonthsAndHeldInYears) {
    const QPointer<MortgageCalc> w = Open(2);
    Type(w->Field("InTerm"), QStringLiteral("50"));
    Key(Qt::Key_Return);
    EXPECT_TRUE(w->Choice("Comperiod")->hasFocus());
    // Currency holds four decimals, so 50 / 12 years is held as 4.1667. Twelve times that is
    // 50.0004, yet the field still shows 50.
    EXPECT_EQ(state.InputValues(3), Currency::FromUnits(41667));
    EXPECT_EQ(Text(w->Field("InTerm")), "              50");

    // Above the limit: the message, the limit's text, 40 years held. Tab leaves the field as Enter does.
    Type(w->Field("InTerm"), QStringLiteral("600"));
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, 480 Month limit."));
    Key(Qt::Key_Tab);
    EXPECT_EQ(seams.beeps, 0);
    EXPECT_EQ(Text(w->Field("InTerm")), "             480");
    // The limit is the same for both variants: 480 months are the 40 years allowed for a mortgage.
    EXPECT_EQ(state.InputValues(3), Currency::FromWhole(40));
}

TEST_F(MortgageTest, DefaultLoanPaysFortyEightMonthlyPayments) {
    const QPointer<MortgageCalc> w = Open(2);
    Press(Child<QRadioButton>(w, "Option1"));
    Press(w->CalculateButton());
    EXPECT_EQ(Text(w->InMonthPI), "     $508.45");
    // For a loan the time to the final payment is shown in months, where a mortgage shows years.
    EXPECT_EQ(Text(w->EndMortYear), "       48.00");
    EXPECT_EQ(Cell(w->CalcGrid(), 0, 0), "  Payment   No.  Year");
    EXPECT_EQ(Cell(w->CalcGrid(), 48, 0), "  48       4");
    EXPECT_EQ(Cell(w->CalcGrid(), 48, 3), ".00");
    EXPECT_EQ(Cell(w->CalcGrid(), 49, 0), "");
    // In this display the count takes in the blank row after the last payment: 48 + 1.
    EXPECT_EQ(state.RowCount, 49);
}

TEST_F(MortgageTest, DefaultMortgageInTheAllDisplay) {
    const QPointer<MortgageCalc> w = Open();
    Press(Child<QRadioButton>(w, "Option1"));
    EXPECT_EQ(state.Mode, MortgageDisplay::All);
    Press(w->CalculateButton());

    EXPECT_EQ(Text(w->InDays), "Normal");
    // 10.125 % / 12 = 0.84375 % a month. The first row follows from it: 100,000 x 0.0084375 =
    // 843.75 interest, and 917.53 - 843.75 = 73.78 goes to the principal.
    EXPECT_EQ(Text(w->PeriodicR), "0.0084375");
    EXPECT_EQ(Text(w->NumPmtsYear), "          12");
    EXPECT_EQ(Text(w->EndMortYear), "       25.00");
    EXPECT_EQ(Text(w->InMonthPI), "     $917.53");
    // This is the interest and principal together, 175,258.20 + 100,000.00. It is less than 300 x
    // 917.53 = 275,259.00, because the payment is added up unrounded, at about 917.5273, and only
    // shown in cents.
    EXPECT_EQ(Text(w->AllPayments), " $275,258.20");
    EXPECT_EQ(Text(w->TotSavd), "        $.00");

    struct Row {
        int row;
        std::vector<std::string> cells;
    };
    // Sampled where the table changes: headings, first payment, first payment of year 2, last
    // payment, blank row and totals.
    const Row rows[] = {
        {0,
         {"  Payment   No.  Year", "Interest Payment", "Principal Payment", "Remaining Balance", "Cumulative Interest",
          "Cumulative Principal"}},
        {1, {"   1       1", "843.75", "73.78", "99,926.22", "843.75", "73.78"}},
        {13, {"  13       2", "835.92", "81.60", "98,990.81", "10,918.66", "1,009.19"}},
        {300, {" 300      25", "7.68", "909.86", ".00", "175,258.20", "100,000.00"}},
        {301, {"", "", "", "", "", ""}},
        {302, {"Total:", "", "", "$.00", "$175,258.20", "$100,000.00"}},
    };
    for (const Row& r : rows) {
        for (int col = 0; col < 6; ++col) {
            EXPECT_EQ(Cell(w->CalcGrid(), r.row, col), r.cells[static_cast<std::size_t>(col)]) << r.row << ", " << col;
        }
    }
    // 300 payments and the heading, with a blank row, the totals and one more row below them.
    EXPECT_EQ(w->CalcGrid()->Rows(), 304);
    EXPECT_EQ(state.RowCount, 301);
    // Filling the table leaves the grid's current cell at the first payment, not at the last row
    // written.
    EXPECT_EQ(w->CalcGrid()->Row(), 1);
    EXPECT_EQ(w->CalcGrid()->Col(), 0);
}

TEST_F(MortgageTest, DefaultMortgageInTheAnnualDisplay) {
    const QPointer<MortgageCalc> w = Open();
    Press(w->CalculateButton());
    EXPECT_EQ(Cell(w->CalcGrid(), 0, 0), " Payment  Year");
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 0), "   1");
    // A row adds up a year of payments: 10,082.74 + 927.59 = 11,010.33, twelve times the unrounded
    // monthly payment. The balance is 100,000.00 - 927.59 = 99,072.41.
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 1), "10,082.74");
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 2), "927.59");
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 3), "99,072.41");
    EXPECT_EQ(Cell(w->CalcGrid(), 25, 0), "  25");
    EXPECT_EQ(Cell(w->CalcGrid(), 25, 3), ".00");
    EXPECT_EQ(Cell(w->CalcGrid(), 25, 4), "175,258.20");
    EXPECT_EQ(Cell(w->CalcGrid(), 25, 5), "100,000.00");
    EXPECT_EQ(Cell(w->CalcGrid(), 26, 0), "");
    EXPECT_EQ(Cell(w->CalcGrid(), 27, 0), "Total:");
    EXPECT_EQ(w->CalcGrid()->Rows(), 29);
    // Unlike the display of all payments, which counts 301 for 300 payments, this one does not
    // count the blank row.
    EXPECT_EQ(state.RowCount, 25);
}

// The default mortgage (100,000.00 at 10.125 % over 25 years) compounded as picked in the list: the monthly
// payment of the annuity at the monthly rate m = (1 + r/g)^(g/12) - 1, worked out here in double, with the
// discount (1 + m)^-300.
TEST_F(MortgageTest, QuarterlyAndBimonthlyCompoundingPayTheAnnuityOfTheirMonthlyRate) {
    const std::pair<const char*, int> choices[] = {{"    Quarterly", 3}, {"    Bimonthly", 6}};
    for (const auto& [item, periods] : choices) {
        SCOPED_TRACE(item);
        const double g = periods;
        const double m = std::pow(1.0 + 0.10125 / g, g / 12.0) - 1.0;
        const double discount = std::pow(1.0 + m, -300.0);
        // Built by the same annuity rule but apart from the page's own arithmetic, then rounded to
        // cents as the label shows it.
        const QString payment = QStringLiteral("$%1").arg(100000.0 * m / (1.0 - discount), 0, 'f', 2);

        const QPointer<MortgageCalc> w = Open();
        ASSERT_NE(w, nullptr);
        Pick(w->Choice("Comperiod"), QString::fromLatin1(item));
        EXPECT_EQ(w->Choice("Comperiod")->currentText().toStdString(), item);
        Press(w->CalculateButton());
        EXPECT_EQ(Text(w->InMonthPI), payment.rightJustified(12).toStdString());
        // The label shows the rate to eight decimals, so the expected value is rounded alike. A
        // few units in the last place are allowed, as one side is parsed from text and the other
        // comes from a division.
        EXPECT_DOUBLE_EQ(w->PeriodicR->text().toDouble(), std::round(m * 1e8) / 1e8);
        // The compounding changes the rate but not how often payments are made or how long they
        // run.
        EXPECT_EQ(Text(w->NumPmtsYear), "          12");
        EXPECT_EQ(Text(w->EndMortYear), "       25.00");
        Press(w->ExitButton());
    }
}

TEST_F(MortgageTest, FortyOneYearsIsRefusedByCalculate) {
    const QPointer<MortgageCalc> w = Open();
    // The field's own limit keeps a typed term at 40; a term held above it still meets the engine's check.
    state.InputValues(3) = Currency::FromWhole(41);
    // One press brings up two boxes: the one that names the limit, under the page's caption, and
    // then the general one that ends the calculation.
    seams.ExpectMessage(QStringLiteral("Mortgage Tables"), QStringLiteral("Wrong entry, 40 Years limit."));
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, try again"));
    Press(w->CalculateButton());
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 1), "");
    EXPECT_EQ(state.RowCount, 0);
}

TEST_F(MortgageTest, ZeroTermFailsWithWrongEntry) {
    const QPointer<MortgageCalc> w = Open();
    // The field accepts a zero without a message; it is the calculation that refuses it.
    Type(w->Field("InTerm"), QStringLiteral("0"));
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, try again"));
    Press(w->CalculateButton());
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 1), "");
    EXPECT_EQ(state.RowCount, 0);
    // The failing path has to take back any wait cursor as well, or the program would look busy
    // from then on.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// 40 years of 2-week payments with a 360-day year: 26 payments a year of twelve monthly ones, charged the rate of
// a 2-week period of a year of 25.71428571 such periods, do not pay the loan off. The balance still owed stays in
// the last row and the totals, "Total paid" counts the 1,040 payments made, and one box says so once the table is
// on screen. Where the first payment does not even cover the first interest, the box says that instead, before
// the table, which is still shown.
TEST_F(MortgageTest, PaymentsThatDoNotPayOffTheLoanLeaveTheBalanceOwed) {
    const QPointer<MortgageCalc> w = Open();
    Press(Child<QRadioButton>(w, "Option1"));
    Type(w->Field("InTerm"), QStringLiteral("40"));
    Pick(w->Choice("FreqPmt"), QStringLiteral("      2 Weeks"));
    OnDialog("MortIRFTable", [](QDialog& dialog) {
        auto& d = static_cast<MortIRFTable&>(dialog);
        // Option 6 is the 360-day year: 360 / 14 gives the 25.71428571 periods a year.
        QTest::mouseClick(d.IRFactor[6], Qt::LeftButton);
        QTest::mouseClick(d.ExitMort, Qt::LeftButton);
    });
    Press(w->MShowIRF);

    seams.ExpectMessage(
        QStringLiteral("Advisory"),
        QStringLiteral("The payments do not pay off the loan: $47,124.82 is still owed after the last payment."),
        MessageAnswer::Ok, [&w] { EXPECT_EQ(Cell(w->CalcGrid(), 1040, 3), "47,124.82"); });
    Press(w->CalculateButton());
    EXPECT_EQ(Text(w->InMonthPI), "     $396.45");
    EXPECT_EQ(Text(w->EndMortYear), "       40.00");
    EXPECT_EQ(Text(w->AllPayments), " $412,306.45");
    EXPECT_EQ(Text(w->TotSavd), "        $.00");
    EXPECT_EQ(Cell(w->CalcGrid(), 1040, 0), "1040      40");
    // Interest and principal of the last row still make up one full payment, 185.97 + 210.48 =
    // 396.45: it is not raised to clear the balance.
    EXPECT_EQ(Cell(w->CalcGrid(), 1040, 1), "185.97");
    EXPECT_EQ(Cell(w->CalcGrid(), 1040, 2), "210.48");
    EXPECT_EQ(Cell(w->CalcGrid(), 1042, 0), "Total:");
    // What is owed and what was repaid add up to the loan, 47,124.82 + 52,875.18 = 100,000.00.
    // Interest and principal together match the total paid to within a cent, as each is rounded by
    // itself.
    EXPECT_EQ(Cell(w->CalcGrid(), 1042, 3), "$47,124.82");
    EXPECT_EQ(Cell(w->CalcGrid(), 1042, 4), "$359,431.26");
    EXPECT_EQ(Cell(w->CalcGrid(), 1042, 5), "$52,875.18");
    // The printout ends with the same balance.
    OnDialog("PrinterHeaderInput", [](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Acept")), Qt::LeftButton);
    });
    Press(w->PrinterButton());
    ASSERT_EQ(seams.printed.size(), 1U);
    const std::string report = seams.printed[0].ToText();
    // The line end at the front ties the match to a whole printed line, so the column positions
    // are checked too.
    EXPECT_NE(report.find("\n 1040 40       185.97      210.48     47,124.82    359,431.26      52,875.18\n"),
              std::string::npos);
    EXPECT_NE(report.find("\n Total:                              $47,124.82   $359,431.26     $52,875.18\n"),
              std::string::npos);

    // At this rate the first interest is 581.40 against a payment of 578.41, so the principal part
    // is -2.99 and the debt grows from the first row on.
    Type(w->Field("InRate"), QStringLiteral("15"));
    seams.ExpectMessage(QStringLiteral("Advisory"),
                        QStringLiteral("The payment does not cover the interest: the balance grows."),
                        MessageAnswer::Ok, [&w] {
                            // The grid and the payment are still empty while this box is up, the
                            // reverse of the order in the case before.
                            EXPECT_EQ(Cell(w->CalcGrid(), 1, 1), "");
                            EXPECT_EQ(Text(w->InMonthPI), "");
                        });
    Press(w->CalculateButton());
    // One box for each calculation: the second leaves a balance too, but does not add the box
    // about the amount still owed.
    EXPECT_EQ(seams.messages.size(), 2U);
    EXPECT_EQ(Text(w->InMonthPI), "     $578.41");
    EXPECT_EQ(Text(w->AllPayments), " $601,547.58");
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 1), "581.40");
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 2), "-2.99");
    EXPECT_EQ(Cell(w->CalcGrid(), 1040, 3), "313,066.85");
    EXPECT_EQ(Cell(w->CalcGrid(), 1042, 3), "$313,066.85");
    // The repaid principal is negative by the growth of the debt: 100,000.00 + 213,066.85 =
    // 313,066.85.
    EXPECT_EQ(Cell(w->CalcGrid(), 1042, 5), "$-213,066.85");
}

TEST_F(MortgageTest, ZeroRatePaysThePrincipalInEqualParts) {
    const QPointer<MortgageCalc> w = Open();
    // The annuity formula cannot serve here: without interest it comes to 0 / 0. The payment is
    // the plain share, 100,000 / 300 = 333.33.
    Type(w->Field("InRate"), QStringLiteral("0"));
    Press(w->CalculateButton());
    EXPECT_EQ(Text(w->InMonthPI), "     $333.33");
    EXPECT_EQ(Cell(w->CalcGrid(), 25, 3), ".00");
    // 300 payments of the rounded 333.33 would repay only 99,999.00; the full amount shows that
    // the missing cents are not lost.
    EXPECT_EQ(Cell(w->CalcGrid(), 25, 5), "100,000.00");
}

// A loan's payment is worked out for its whole months, and without interest the table ends with the payment that
// clears the balance: two a month when paid semimonthly.
TEST_F(MortgageTest, ShortAndInterestFreeLoansShowThePaymentsMade) {
    MortgageCalc* w = Open(2);
    Press(Child<QRadioButton>(w, "Option1"));
    Type(w->Field("InRate"), QStringLiteral("0"));
    // Seven months are held as 0.5833 years, which is 6.9996 months when turned back. The payment
    // has to come from seven whole ones: 20,000 / 7 = 2,857.14.
    Type(w->Field("InTerm"), QStringLiteral("7"));
    Press(w->CalculateButton());
    EXPECT_EQ(Text(w->InMonthPI), "   $2,857.14");
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 2), "2,857.14");
    EXPECT_EQ(Cell(w->CalcGrid(), 7, 3), ".00");

    Type(w->Field("InTerm"), QStringLiteral("48"));
    Pick(w->Choice("FreqPmt"), QStringLiteral("  Semimonthly"));
    Press(w->CalculateButton());
    EXPECT_EQ(Text(w->EndMortYear), "       48.00");
    // 48 months at two payments each make 96, so the blank row is 97 and the totals are in row 98.
    EXPECT_EQ(Cell(w->CalcGrid(), 96, 3), ".00");
    EXPECT_EQ(Cell(w->CalcGrid(), 97, 0), "");
    EXPECT_EQ(Cell(w->CalcGrid(), 98, 0), "Total:");
}

// A click on a button acts after the message of the field it leaves, as the button's access key does. On the
// desktop the message box takes the button's release: the press alone reaches the button.
TEST_F(MortgageTest, ClickActsAfterTheFieldsMessage) {
    MortgageCalc* w = Open();
    // Too large an amount to be held: leaving the field brings up the message and resets the
    // principal to zero.
    Type(w->Field("InPrincipal"), QStringLiteral("99999999999999999"));
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, try again"));
    // A press without a release, to stand for the desktop case; a full click here would hide a
    // button that waits for the release.
    QTest::mousePress(w->CalculateButton(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Text(w->Field("InPrincipal")), "            $.00");
    // The calculation fills this label, so its text shows that the button acted although it was
    // never released.
    EXPECT_EQ(Text(w->EndMortYear), "       25.00");
    // With the release gone, the button has to be raised again or it would stay drawn as pressed.
    EXPECT_FALSE(w->CalculateButton()->isDown());

    Type(w->Field("InPrincipal"), QStringLiteral("1000"));
    Type(w->Field("InTerm"), QStringLiteral("45"));
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("Wrong entry, 40 Years limit."));
    QTest::mousePress(w->CalculateButton(), Qt::LeftButton);
    Settle();
    // The term is cut to its limit before the calculation runs, which is why the result below
    // shows 40 years.
    EXPECT_EQ(Text(w->Field("InTerm")), "              40");
    EXPECT_EQ(Text(w->EndMortYear), "       40.00");
    EXPECT_FALSE(w->CalculateButton()->isDown());
    // A click of a button that shows no message acts once, on its release.
    Press(w->CalculateButton());
    EXPECT_EQ(seams.messages.size(), 2U);
}

// "Show payments" is one stop of the Tab order, between "Days in year" and the grid, entered at the option that
// is chosen as a radio group is on the desktop (the window loads with "Annual"); the arrow keys choose.
TEST_F(MortgageTest, TabEntersShowPaymentsAtTheChosenOption) {
    MortgageCalc* w = Open();
    // Takes for granted that some control has the focus; without one there would be no object to
    // ask for its name.
    const auto focused = [] { return QApplication::focusWidget()->objectName().toStdString(); };
    Focus(w->MShowIRF);
    Key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "Option2");
    Key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "MGrid");
    Key(Qt::Key_Backtab);
    EXPECT_EQ(focused(), "Option2");
    // An arrow key does both at once: it moves the focus to the other option and chooses it, and
    // the display mode follows.
    Key(Qt::Key_Left);
    EXPECT_EQ(focused(), "Option1");
    EXPECT_TRUE(Child<QRadioButton>(w, "Option1")->isChecked());
    EXPECT_EQ(state.Mode, MortgageDisplay::All);
    // One step leaves the group from either option, so the option not chosen is no stop of its
    // own.
    Key(Qt::Key_Backtab);
    EXPECT_EQ(focused(), "MShowIRF");
    Key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "Option1");
}

// A result too wide for its label is shown whole in a smaller font: the text's ink keeps clear of both edges of
// the label, where a cut text would run into them.
TEST_F(MortgageTest, WideResultsAreShownWhole) {
    // Set before the page opens; a symbol of two letters makes the results wider still.
    state.CurrencySymbol = "DM";
    MortgageCalc* w = Open();
    // 500 times the default principal, so the total is 500 x 275,258.20, about 137.6 million.
    Type(w->Field("InPrincipal"), QStringLiteral("50000000"));
    Press(w->CalculateButton());
    // The symbol is the first character of the label's text: the result has used up the blanks
    // that normally pad it.
    ASSERT_EQ(Text(w->AllPayments).substr(0, 6), "DM137,");
    for (QLabel* label : {w->AllPayments, w->InMonthPI, w->TotSavd}) {
        SCOPED_TRACE(label->objectName().toStdString());
        // The drawn picture is searched because the label's text is complete even when its drawing
        // is cut.
        const QImage image = label->grab().toImage();
        // Start values beyond both edges, so that the first dark pixel replaces them. If there is
        // none, right stays at -1 and the check below reports a label without text.
        int left = image.width();
        int right = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                // Only pixels darker than middle gray count as ink, which leaves out the
                // background and the pale rims of smoothed letters.
                if (qGray(image.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        ASSERT_GE(right, 0) << "no text";
        EXPECT_GT(left, 0);
        EXPECT_LT(right, image.width() - 1);
    }
}

TEST_F(MortgageTest, QuickHelpTwiceReturnsToAnEmptyGrid) {
    // For each variant a few lines of the help text, numbered from 0; the failure message adds one
    // to give the line as a reader counts it.
    const std::vector<std::pair<int, std::vector<std::pair<int, const char*>>>> lines = {
        {LoanKindCode::Mortgage,
         {{0, "To change any pre-programmed number, click on yellow box, type in your own, then 'Calculate'. Results "
              "shown in white cells.  Read 'How to Use Programs' for details."},
          {2, "100,000.00"},
          {5, "       6.125"},
          {9, "           25"},
          {13, "American = Monthly.  Canadian = Semi-Annual."},
          {24, "Show payments. Click option to show All payments or just the Annual totals."},
          {25, ""}}},
        {LoanKindCode::Loan,
         {{0, "                          How to use for Car, Consumer or Personal loans."},
          {6, "      6.125"},
          {10, "          60"},
          {18, "               payback period."},
          {21, "        numbers."},
          {27, "Show Payments. Click option to show All payments or just the Annual totals."}}},
    };
    for (const auto& [loanKind, expected] : lines) {
        const QPointer<MortgageCalc> w = Open(loanKind);
        Press(w->CalculateButton());
        // Results have to be there first, or the empty grid after closing the help would prove
        // nothing.
        ASSERT_EQ(Cell(w->CalcGrid(), 1, 0), "   1");

        Press(w->HelpButton());
        EXPECT_EQ(w->HelpButton()->text().toStdString(), "Close &Help");
        EXPECT_FALSE(w->CalcGrid()->isVisible());
        EXPECT_TRUE(w->HelpBox()->isVisible());
        EXPECT_TRUE(w->HelpBox()->hasFocus());
        // Printing and graphs are switched off while the help covers the table, and the second
        // press has to switch printing on again.
        EXPECT_FALSE(w->PrinterButton()->isEnabled());
        EXPECT_FALSE(w->GraphsButton()->isEnabled());
        const QStringList shown = w->HelpBox()->Text().split(QLatin1Char('\n'));
        // Every line ends with a line end, so the last one is followed by an empty remainder.
        EXPECT_EQ(shown.size(), loanKind == LoanKindCode::Mortgage ? 27 : 30);
        for (const auto& [index, text] : expected) {
            ASSERT_LT(index, shown.size());
            EXPECT_EQ(shown[index].toStdString(), text) << "line " << index + 1;
        }
        // The stored text ends its lines with a carriage return and a line feed, while the box
        // hands them back as line feeds alone.
        EXPECT_EQ(Q(MortgageHelpText(loanKind)).count(QStringLiteral("\r\n")), loanKind == 1 ? 26 : 29);

        Press(w->HelpButton());
        EXPECT_EQ(w->HelpButton()->text().toStdString(), "Quick &Help");
        EXPECT_TRUE(w->CalcGrid()->isVisible());
        EXPECT_FALSE(w->HelpBox()->isVisible());
        EXPECT_TRUE(w->PrinterButton()->isEnabled());
        // The grid comes back empty, not with the earlier table: opening the help costs the
        // results, so a new calculation is needed.
        EXPECT_EQ(Cell(w->CalcGrid(), 1, 0), "");
        EXPECT_EQ(Cell(w->CalcGrid(), 1, 1), "");
        EXPECT_EQ(Text(w->InMonthPI), "");
        EXPECT_EQ(state.RowCount, 0);
        Press(w->ExitButton());
    }
}

TEST_F(MortgageTest, HelpTextTakesNoTypingAndEnterGoesToThePrincipal) {
    const QPointer<MortgageCalc> w = Open();
    Press(w->HelpButton());
    const QString help = w->HelpBox()->Text();
    Key(Qt::Key_X);
    // The box can have the focus, yet a letter only beeps and changes nothing.
    EXPECT_EQ(seams.beeps, 1);
    EXPECT_EQ(w->HelpBox()->Text(), help);
    Key(Qt::Key_Return);
    EXPECT_TRUE(w->Field("InPrincipal")->Editor()->hasFocus());
}

TEST_F(MortgageTest, KeyInAFixedListBeepsKeepsTheChoiceAndClearsTheResults) {
    const QPointer<MortgageCalc> w = Open();
    for (ChoiceList* list : {w->Choice("Comperiod"), w->Choice("FreqPmt")}) {
        // Calculated anew for each list, since the key in the first one has cleared the results.
        Press(w->CalculateButton());
        ASSERT_EQ(Text(w->InMonthPI), "     $917.53");
        // The beeps add up over both passes, so each pass compares with its own starting count.
        const int beeps = seams.beeps;
        Focus(list);
        Key(Qt::Key_S);
        EXPECT_EQ(seams.beeps, beeps + 1);
        EXPECT_EQ(list->currentText().toStdString(), "      Monthly");
        // The results go even though the choice stays as it was: the key alone is enough to clear
        // them.
        EXPECT_EQ(Text(w->InMonthPI), "");
        EXPECT_EQ(Cell(w->CalcGrid(), 1, 1), "");
        EXPECT_EQ(state.RowCount, 0);
    }
}

TEST_F(MortgageTest, PickingATermDiscardsTheAdditionalPayments) {
    const QPointer<MortgageCalc> w = Open();
    Press(Child<QRadioButton>(w, "Option1"));
    OnDialog("MortPrePay", [](QDialog& dialog) {
        auto& d = static_cast<MortPrePay&>(dialog);
        QTest::keyClicks(d.InYear, QStringLiteral("2"));
        QTest::keyClick(d.InYear, Qt::Key_Return);
        QTest::keyClicks(d.InPayment, QStringLiteral("5000"));
        QTest::keyClick(d.InPayment, Qt::Key_Return);
        QTest::mouseClick(d.UsePrePay, Qt::LeftButton);
    });
    Press(w->MAddPrePay);
    Press(w->CalculateButton());
    // Payment 13 is the first of year 2 and carries the additional amount: 81.60 + 5,000.00.
    EXPECT_EQ(Cell(w->CalcGrid(), 13, 2), "5,081.60");
    // 251 payments instead of 300: 251 / 12 = 20.92 years. The list of additional payments
    // therefore starts in row 251 + 4 = 255, with its first year two rows further down.
    EXPECT_EQ(Text(w->EndMortYear), "       20.92");
    EXPECT_EQ(Text(w->TotSavd), "  $40,194.25");
    EXPECT_EQ(Cell(w->CalcGrid(), 255, 0), "Additional ");
    EXPECT_EQ(Cell(w->CalcGrid(), 257, 0), "Year    2");
    EXPECT_EQ(Cell(w->CalcGrid(), 257, 2), "5,000.00");

    // The term picked is the one already set. Picking from the list discards the amounts even so,
    // whereas typing a term keeps them.
    Pick(w->Field("InTerm")->List(), QStringLiteral("25"));
    EXPECT_EQ(state.ExtraPaymentCount, 0);
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 1), "");
    Press(w->CalculateButton());
    EXPECT_EQ(Cell(w->CalcGrid(), 13, 2), "81.60");
    EXPECT_EQ(Cell(w->CalcGrid(), 300, 3), ".00");
    EXPECT_EQ(w->CalcGrid()->Rows(), 304);
    // The report's text is emptied as well, so the printout cannot list an amount that no longer
    // applies.
    EXPECT_EQ(state.ReportPages(1), "");
}

TEST_F(MortgageTest, ViewPaymentDateAsksForTheDateOnceAndTogglesTheCaption) {
    const QPointer<MortgageCalc> w = Open();
    Press(Child<QRadioButton>(w, "Option1"));
    OnDialog("MortDateInput", [](QDialog& dialog) {
        auto& d = static_cast<MortDateInput&>(dialog);
        EXPECT_EQ(d.InDate->text().toStdString(), "1/15/2027");
        QTest::keyClicks(d.InDate, QStringLiteral("1/31/2027"));
        // Return only ends the entry in the field; the click after it leaves the dialog.
        QTest::keyClick(d.InDate, Qt::Key_Return);
        QTest::mouseClick(d.OkExit, Qt::LeftButton);
    });
    Press(w->MDateNumber);
    EXPECT_EQ(w->MDateNumber->text().toStdString(), "&View payment No.");
    Press(w->CalculateButton());
    EXPECT_EQ(Cell(w->CalcGrid(), 0, 0), " Payment  Date");
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 0), "1/31/2027");
    // February has no 31st, so the payment falls on the last day of that month.
    EXPECT_EQ(Cell(w->CalcGrid(), 2, 0), "2/28/2027");
    // Payment 300 comes 299 months after January 2027, in December 2051. It is on the 31st again,
    // so the shorter months in between do not pull later dates forward.
    EXPECT_EQ(Cell(w->CalcGrid(), 300, 0), "12/31/2051");

    // Back to numbers without a question; the results are cleared.
    Press(w->MDateNumber);
    EXPECT_EQ(w->MDateNumber->text().toStdString(), "&View payment date");
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 0), "");
    Press(w->CalculateButton());
    EXPECT_EQ(Cell(w->CalcGrid(), 0, 0), "  Payment   No.  Year");
    EXPECT_EQ(Cell(w->CalcGrid(), 1, 0), "   1       1");
    // Two presses but one dialog: the date is asked for only when switching to dates.
    EXPECT_EQ(seams.dialogsRun.size(), 1);
}

TEST_F(MortgageTest, ShowGraphNeedsResultsAndReturnsToTheTable) {
    const QPointer<MortgageCalc> w = Open();
    seams.ExpectMessage(QStringLiteral("Advisory"), QStringLiteral("No Data to work with. Calculate."));
    Press(w->GraphsButton());
    // Without results the press ends at the message and the page stays in place.
    EXPECT_EQ(frame->Current(), w);

    Press(Child<QRadioButton>(w, "Option1"));
    Press(w->CalculateButton());
    Press(w->GraphsButton());
    // Guarded, so that the test can see the graph window being destroyed when it is left.
    const QPointer<GraphsAll> graphs = qobject_cast<GraphsAll*>(frame->Current());
    ASSERT_NE(graphs, nullptr);
    EXPECT_EQ(state.GraphSource, GraphSourceCode::Mortgage);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Graphs");

    Press(graphs->GExit);
    EXPECT_TRUE(graphs.isNull()) << "the graph window is unloaded";
    EXPECT_EQ(frame->Current(), w);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Mortgage Tables");
    // The table and its results outlive the visit to the graph, with no new calculation.
    EXPECT_EQ(Cell(w->CalcGrid(), 300, 4), "175,258.20");
    EXPECT_EQ(Text(w->InMonthPI), "     $917.53");

    // The graph counted years; the printout still has every payment row and the totals.
    OnDialog("PrinterHeaderInput", [](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Acept")), Qt::LeftButton);
    });
    Press(w->PrinterButton());
    ASSERT_EQ(seams.printed.size(), 1U);
    const std::string report = seams.printed[0].ToText();
    EXPECT_NE(report.find("\n  300 25         7.68      909.86           .00    175,258.20     100,000.00\n"),
              std::string::npos);
    EXPECT_NE(report.find("\n Total:                                    $.00   $175,258.20    $100,000.00\n"),
              std::string::npos);
}

TEST_F(MortgageTest, ToPrinterNeedsResultsAndAHeaderLine) {
    const QPointer<MortgageCalc> w = Open();
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral(" No data to Print. Calculate."));
    Press(w->PrinterButton());

    Press(w->CalculateButton());
    OnDialog("PrinterHeaderInput", [](QDialog& dialog) {
        // Declining the header line cancels the print altogether, instead of printing without one.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("NAcept")), Qt::LeftButton);
    });
    Press(w->PrinterButton());
    EXPECT_TRUE(seams.printed.empty());

    OnDialog("PrinterHeaderInput", [](QDialog& dialog) {
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("InFName")), QStringLiteral("Smith house"));
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Acept")), Qt::LeftButton);
    });
    Press(w->PrinterButton());
    ASSERT_EQ(seams.printed.size(), 1U);
    // The default mortgage's report, under the header line typed.
    QFile file(QStringLiteral(PURSELANE_TEST_DATA "/mortgage_default_report.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::string expected = file.readAll().toStdString();
    // The stored report starts with three empty lines. The typed header takes the second of them,
    // so the replacement keeps three line ends and the rest of the report stays on the same lines.
    ASSERT_EQ(expected.substr(0, 3), "\n\n\n");
    expected.replace(0, 3, "\n Smith house\n\n");
    EXPECT_EQ(seams.printed[0].ToText(), expected);
}

TEST_F(MortgageTest, ExitReleasesTheTablesAndTheLoanOpensAfresh) {
    const QPointer<MortgageCalc> w = Open();
    Press(Child<QRadioButton>(w, "Option1"));
    Press(w->CalculateButton());
    Press(w->ExitButton());
    EXPECT_EQ(frame->Current(), frame->Find(QStringLiteral("MenuMain")));
    EXPECT_EQ(frame->Find(QStringLiteral("MortgageCalc")), nullptr);
    // The tables belong to the shared state and not to the page, so destroying the page would not
    // free them: leaving has to do it.
    EXPECT_FALSE(state.WorkTable.IsAllocated());
    EXPECT_FALSE(state.InputValues.IsAllocated());
    EXPECT_FALSE(state.ExtraPayments.IsAllocated());
    EXPECT_FALSE(state.AnnualTable.IsAllocated());
    EXPECT_EQ(state.RowCount, 0);
    // The mode goes back to neutral here, and opening a page sets it to the annual display again.
    EXPECT_EQ(state.Mode, NeutralMode);
    EXPECT_EQ(state.CurrentIndex, 0);

    const QPointer<MortgageCalc> loan = Open(LoanKindCode::Loan);
    ASSERT_NE(loan, nullptr);
    EXPECT_EQ(frame->windowTitle().toStdString(), "Personal Loan Tables");
    EXPECT_TRUE(Child<QRadioButton>(loan, "Option2")->isChecked());

    // Closing the program's window from the desktop leaves as the exit button does, with the value typed.
    Type(loan->Field("InTerm"), QStringLiteral("36"));
    frame->close();
    Settle();
    EXPECT_EQ(frame->Current(), frame->Find(QStringLiteral("MenuMain")));
    // The close request leaves only the page; the program's window stays open and shows the menu.
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(state.InputValues.IsAllocated());
}

} // namespace
} // namespace purselane::testing
