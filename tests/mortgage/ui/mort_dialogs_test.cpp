/*
 * Runs the dialogs that the mortgage page opens for additional payments, the days in a year and
 * the first payment date by real keys and clicks, then checks what each leaves behind. The fixture
 * opens a page before each test. The steps for a dialog are registered first and run while the
 * press that opens it is still in progress, so checks inside the steps see the dialog and checks
 * after the press see the shared state. Several tests go on to calculate or print, to show that
 * the values entered reach the table.
 */
#include "mortgage/ui/mort_date_input.h"
#include "mortgage/ui/mort_irf_table.h"
#include "mortgage/ui/mort_pre_pay.h"

#include "app/ui/ui_style.h"
#include "mortgage_test_support.h"

#include <QClipboard>
#include <QRadioButton>
#include <QStyle>

namespace purselane::testing {
namespace {

class MortDialogsTest : public MortgageTest {
protected:
    // A fatal assertion here keeps the test body from running, so the tests may use the page
    // without checking it again.
    void SetUp() override {
        w = Open();
        ASSERT_NE(w, nullptr);
    }
    // Opens the additional payments dialog of this page and runs the steps on it.
    void PrePay(MortgageCalc* page, const std::function<void(MortPrePay&)>& steps) {
        ASSERT_NE(page, nullptr);
        // Registered before the press, because the dialog runs within it. The cast is unchecked:
        // the name given here has to belong to a MortPrePay.
        OnDialog("MortPrePay", [&](QDialog& dialog) { steps(static_cast<MortPrePay&>(dialog)); });
        Press(page->MAddPrePay);
    }
    // Return is what commits the box: after a year the focus goes to the amount, after an amount
    // both boxes are emptied and the focus returns to the year. Calls therefore come in pairs,
    // year first.
    static void Enter(QWidget* box, const char* text) {
        QTest::keyClicks(box, QString::fromLatin1(text));
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Guarded: a test that leaves the window unloads it.
    QPointer<MortgageCalc> w;
};

// A dialog's place is that of its inside, as the program's window's is: over the program's window at 60, 345
// twips, Additional Payments' inside is at 3675, 675 twips (245, 45 pixels).
TEST_F(MortDialogsTest, DialogsArePlacedByTheirInside) {
    const QPoint inside = frame->geometry().topLeft();
    PrePay(w, [&](MortPrePay& d) {
        // Both places are measured inside the window borders, so the difference does not depend on
        // the desktop's title bar. At 15 twips to a pixel it is 3615 by 330 twips, or 241 by 22
        // pixels.
        EXPECT_EQ(d.geometry().topLeft() - inside, QPoint(Twips(3675 - 60), Twips(675 - 345)));
        EXPECT_EQ(d.geometry().size(), QSize(Twips(2295), Twips(5580)));
        QTest::mouseClick(d.UsePrePay, Qt::LeftButton);
    });
}

TEST_F(MortDialogsTest, AdditionalPaymentsOfferTheYearsOfTheTerm) {
    struct Case {
        const char* term;
        int rows;
        int lastYear;
    };
    // Row 0 holds the headings, so 25 years fill 26 rows exactly. Ten years need only 11, yet the
    // grid has 20, which leaves rows without a year below the last one.
    for (const Case& c : {Case{"25", 26, 25}, Case{"10", 20, 10}}) {
        SCOPED_TRACE(c.term);
        Type(w->Field("InTerm"), QString::fromLatin1(c.term));
        PrePay(w, [&](MortPrePay& d) {
            EXPECT_EQ(d.windowTitle().toStdString(), "Additional Payments");
            // Without a close button in the title bar the dialog is left by its own buttons or by
            // Escape.
            EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_EQ(d.size(), QSize(Twips(2295), Twips(5580)));
            EXPECT_EQ(d.PGrid->Rows(), c.rows);
            EXPECT_EQ(Cell(d.PGrid, 0, 0), "Year Number");
            EXPECT_EQ(Cell(d.PGrid, 0, 1), "Amount of Payment");
            EXPECT_EQ(Cell(d.PGrid, 1, 0), "1");
            EXPECT_EQ(Cell(d.PGrid, c.lastYear, 0), std::to_string(c.lastYear));
            EXPECT_EQ(Cell(d.PGrid, c.lastYear, 1), ".00");
            // With 25 years the row after the last would be 26, outside the grid, so only the
            // shorter term has a blank row to look at.
            if (c.lastYear + 1 < c.rows) {
                EXPECT_EQ(Cell(d.PGrid, c.lastYear + 1, 0), "");
            }
            EXPECT_TRUE(d.InYear->hasFocus());
            QTest::mouseClick(d.UsePrePay, Qt::LeftButton);
        });
        // The state takes over the number of years offered even when no amount was entered; the
        // count covers only years that have an amount.
        EXPECT_EQ(state.ExtraPaymentYears, c.lastYear);
        EXPECT_EQ(state.ExtraPaymentCount, 0);
    }
}

// The eight digits the amount box takes are shown whole in the grid, in a smaller font where the column is too
// narrow for them, never cut to "12,345,67...".
TEST_F(MortDialogsTest, TheLargestAmountIsShownWhole) {
    PrePay(w, [](MortPrePay& d) {
        Enter(d.InYear, "1");
        Enter(d.InPayment, "12345678");
        const QString text = d.PGrid->CellText(1, 1);
        EXPECT_EQ(text.toStdString(), "12,345,678.00");
        // The model does not count the heading row, so its row 0 is the grid's row 1, the one
        // whose text was just read.
        const QVariant font = d.PGrid->model()->index(0, 1).data(Qt::FontRole);
        // The model gives a font only where it replaces the grid's own; without one the cell is
        // drawn in the grid's font, and that is the one to measure.
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : d.PGrid->font());
        // Item text is drawn inset by this margin at both sides, so the room for it is the
        // column's width less twice the margin.
        const int margin = d.PGrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, d.PGrid) + 1;
        EXPECT_LE(metrics.horizontalAdvance(text), d.PGrid->columnWidth(1) - 2 * margin);
        EXPECT_EQ(d.PGrid->textElideMode(), Qt::ElideNone);
        QTest::mouseClick(d.DoNotUse, Qt::LeftButton);
    });
}

// A paste into the boxes keeps the digits they take by key and drops the rest, up to the box's length.
TEST_F(MortDialogsTest, PasteKeepsWhatTheBoxesTakeByKey) {
    PrePay(w, [](MortPrePay& d) {
        QApplication::clipboard()->setText(QStringLiteral("year 3"));
        QTest::keyClick(d.InYear, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d.InYear->text().toStdString(), "3");
        QTest::keyClick(d.InYear, Qt::Key_Return);
        // The dollar sign and the commas are dropped, which leaves 12345678.90. The box is full
        // after eight characters, so the point and the cents are cut off.
        QApplication::clipboard()->setText(QStringLiteral("$12,345,678.90"));
        QTest::keyClick(d.InPayment, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d.InPayment->text().toStdString(), "12345678");
        QTest::keyClick(d.InPayment, Qt::Key_Return);
        EXPECT_EQ(d.PGrid->CellText(3, 1).toStdString(), "12,345,678.00");
        QTest::mouseClick(d.DoNotUse, Qt::LeftButton);
    });
}

// In a comma locale the amount box takes the user's decimal comma, typed or pasted.
TEST_F(MortDialogsTest, TheAmountTakesTheDecimalCommaOfACommaLocale) {
    // The page is already open by now; the separator has to be in place before the dialog's boxes
    // take their first key.
    seams.decimalSeparator = ',';
    PrePay(w, [](MortPrePay& d) {
        Enter(d.InYear, "3");
        Enter(d.InPayment, "2500,5");
        // Only the entry follows the locale: the grid still groups with a comma and shows a
        // decimal point.
        EXPECT_EQ(Cell(d.PGrid, 3, 1), "2,500.50");
        Enter(d.InYear, "4");
        // Here the point groups the thousands and is dropped, while the comma marks the decimals
        // and becomes a point: 1.250,75 turns into 1250.75.
        QApplication::clipboard()->setText(QStringLiteral("1.250,75"));
        QTest::keyClick(d.InPayment, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d.InPayment->text().toStdString(), "1250.75");
        QTest::keyClick(d.InPayment, Qt::Key_Return);
        EXPECT_EQ(Cell(d.PGrid, 4, 1), "1,250.75");
        QTest::mouseClick(d.UsePrePay, Qt::LeftButton);
    });
    // The second index is the year; the amount of that year is held under first index 2.
    EXPECT_EQ(state.ExtraPayments(2, 3), Currency::FromDouble(2500.5));
    EXPECT_EQ(state.ExtraPayments(2, 4), Currency::FromDouble(1250.75));
    // A refused key beeps, so no beep means that the typed comma was taken as a valid key.
    EXPECT_EQ(seams.beeps, 0);
}

TEST_F(MortDialogsTest, AnAmountIsShownCountedAndErased) {
    PrePay(w, [](MortPrePay& d) {
        Enter(d.InYear, "3");
        EXPECT_TRUE(d.InPayment->hasFocus());
        Enter(d.InPayment, "2500");
        EXPECT_EQ(Cell(d.PGrid, 3, 1), "2,500.00");
        EXPECT_EQ(d.InYear->text().toStdString(), "");
        EXPECT_EQ(d.InPayment->text().toStdString(), "");
        EXPECT_TRUE(d.InYear->hasFocus());
        QTest::mouseClick(d.UsePrePay, Qt::LeftButton);
    });
    EXPECT_EQ(state.ExtraPaymentCount, 1);
    EXPECT_EQ(state.ExtraPayments(2, 3), Currency::FromWhole(2500));

    // Opening the dialog again shows that the grid is filled from the state and not left over from
    // the first run.
    PrePay(w, [](MortPrePay& d) {
        EXPECT_EQ(Cell(d.PGrid, 3, 1), "2,500.00");
        // No click follows, since erasing also leaves the dialog.
        PressAccessKey(&d, 'E');
    });
    EXPECT_EQ(state.ExtraPaymentCount, 0);
    EXPECT_EQ(state.ExtraPayments(2, 3), Currency());
    PrePay(w, [](MortPrePay& d) {
        EXPECT_EQ(Cell(d.PGrid, 3, 1), ".00");
        QTest::mouseClick(d.UsePrePay, Qt::LeftButton);
    });
}

TEST_F(MortDialogsTest, YearsOutsideTheTermAndAmountsWithoutAYearAreRefused) {
    PrePay(w, [&](MortPrePay& d) {
        QTest::keyClicks(d.InYear, QStringLiteral("a"));
        EXPECT_EQ(seams.beeps, 1);
        EXPECT_EQ(d.InYear->text().toStdString(), "");

        // The term is 25 years, so 26 is the first year out of range. An expected message is
        // announced before the key that brings it up.
        seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral(" Year number does not exist."));
        Enter(d.InYear, "26");
        EXPECT_TRUE(d.InYear->hasFocus());

        d.InYear->clear();
        // The focus is moved without Return, so the amount box is reached with no year entered.
        d.InPayment->setFocus(Qt::MouseFocusReason);
        // The x only beeps and 100 stays in the box. Return then finds no year, empties the amount
        // and sends the user back to the year.
        QTest::keyClicks(d.InPayment, QStringLiteral("1x00"));
        EXPECT_EQ(seams.beeps, 2);
        seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral(" Must have a valid year number."));
        QTest::keyClick(d.InPayment, Qt::Key_Return);
        EXPECT_EQ(d.InPayment->text().toStdString(), "");
        EXPECT_TRUE(d.InYear->hasFocus());

        // Escape leaves as OK does: the amount being typed is kept and counted.
        Enter(d.InYear, "4");
        QTest::keyClicks(d.InPayment, QStringLiteral("750"));
        QTest::keyClick(d.InPayment, Qt::Key_Escape);
    });
    EXPECT_EQ(state.ExtraPayments(2, 4), Currency::FromWhole(750));
    EXPECT_EQ(state.ExtraPaymentCount, 1);
}

// A typed term keeps the amounts, also those of years a shorter term does not reach and the dialog does not
// show. "&Erase all" leaves none of them behind, and "&OK" counts them, so a table that applies one lists it.
TEST_F(MortDialogsTest, AmountsOfYearsPastAShorterTermAreErasedOrListed) {
    // Each pass works on a page of its own and leaves it at the end, so that the amounts of the
    // first pass cannot reach the second.
    for (const bool erase : {true, false}) {
        SCOPED_TRACE(erase ? "erase all" : "ok");
        const QPointer<MortgageCalc> m = Open();
        ASSERT_NE(m, nullptr);
        // This display has one row for each payment, so the current index after a calculation is
        // the number of payments made.
        Press(Child<QRadioButton>(m, "Option1"));
        PrePay(m, [](MortPrePay& d) {
            Enter(d.InYear, "20");
            Enter(d.InPayment, "5000");
            QTest::mouseClick(d.UsePrePay, Qt::LeftButton);
        });
        Press(m->CalculateButton());
        const int withPayment = state.CurrentIndex;
        const std::string savings = Text(m->TotSavd);
        // Without additional payments 25 years take 300 payments; fewer show that the amount in
        // year 20 was applied.
        ASSERT_LT(withPayment, 300);
        // Below the last payment n come the totals in row n + 2, the heading of the additional
        // payments in row n + 4 and the first year listed in row n + 6.
        ASSERT_EQ(Cell(m->CalcGrid(), withPayment + 6, 0), "Year   20");

        Type(m->Field("InTerm"), QStringLiteral("10"));
        Key(Qt::Key_Return);
        PrePay(m, [&](MortPrePay& d) {
            EXPECT_EQ(Cell(d.PGrid, 10, 0), "10");
            EXPECT_EQ(Cell(d.PGrid, 11, 0), "");
            QTest::mouseClick(erase ? d.DoNotUse : d.UsePrePay, Qt::LeftButton);
        });
        // Back at 25 years, year 20 is within reach again, so an amount that survived would
        // shorten the loan once more.
        Type(m->Field("InTerm"), QStringLiteral("25"));
        Press(m->CalculateButton());
        if (erase) {
            EXPECT_EQ(state.CurrentIndex, 300);
            EXPECT_EQ(Text(m->TotSavd), "        $.00");
            EXPECT_EQ(m->CalcGrid()->Rows(), 304);
        } else {
            // The same number of payments and the same savings as before show that the amount was
            // kept while the dialog could not show it.
            EXPECT_EQ(state.CurrentIndex, withPayment);
            EXPECT_EQ(Text(m->TotSavd), savings);
            EXPECT_EQ(Cell(m->CalcGrid(), withPayment + 4, 0), "Additional ");
            EXPECT_EQ(Cell(m->CalcGrid(), withPayment + 6, 0), "Year   20");
            EXPECT_EQ(Cell(m->CalcGrid(), withPayment + 6, 2), "5,000.00");
        }
        Press(m->ExitButton());
    }
}

// The amount stays for year 25 while the term is 10: the table does not reach it, so neither the grid nor the
// printout lists additional payments.
TEST_F(MortDialogsTest, AnAmountPastTheTermIsNeitherAppliedNorListed) {
    PrePay(w, [](MortPrePay& d) {
        Enter(d.InYear, "25");
        Enter(d.InPayment, "5000");
        QTest::mouseClick(d.UsePrePay, Qt::LeftButton);
    });
    Type(w->Field("InTerm"), QStringLiteral("10"));
    Key(Qt::Key_Return);
    PrePay(w, [](MortPrePay& d) { QTest::mouseClick(d.UsePrePay, Qt::LeftButton); });
    // The count covers the amounts held, whether or not the term reaches their year, so it cannot
    // decide by itself what is listed.
    ASSERT_EQ(state.ExtraPaymentCount, 1);
    Press(w->CalculateButton());
    ASSERT_EQ(state.CurrentIndex, 10);
    EXPECT_EQ(w->CalcGrid()->Rows(), 23);
    // The annual display fills ten rows, one a year, so row 14 is where the heading of the
    // additional payments would stand.
    EXPECT_EQ(Cell(w->CalcGrid(), 14, 0), "");
    OnDialog("PrinterHeaderInput", [](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Acept")), Qt::LeftButton);
    });
    Press(w->PrinterButton());
    ASSERT_EQ(seams.printed.size(), 1U);
    const std::string text = seams.printed[0].ToText();
    EXPECT_EQ(text.find("Additional"), std::string::npos);
    // Finding the totals proves that the table was printed; otherwise an empty printout would pass
    // the check before it.
    EXPECT_NE(text.find(" Total:"), std::string::npos);
}

TEST_F(MortDialogsTest, DaysInYearSetThePeriodsOfTwoWeekAndWeeklyPayments) {
    // Results have to be on the page first, or their clearing after the dialog could not be seen.
    Press(w->CalculateButton());
    OnDialog("MortIRFTable", [](QDialog& dialog) {
        auto& d = static_cast<MortIRFTable&>(dialog);
        EXPECT_EQ(d.windowTitle().toStdString(), "Accelerated payments");
        EXPECT_TRUE(d.IRFactor[1]->isChecked());
        EXPECT_EQ(d.IRFactor[0]->text().toStdString(), "365.25");
        EXPECT_EQ(d.IRFactor[6]->text().toStdString(), "360");
        QTest::mouseClick(d.IRFactor[2], Qt::LeftButton);
        QTest::mouseClick(d.ExitMort, Qt::LeftButton);
    });
    Press(w->MShowIRF);
    EXPECT_EQ(state.DaysChoice, DaysChoiceCode::Days364);
    EXPECT_EQ(state.DaysInYear, 364.0);
    // The periods follow from the days chosen: 364 / 14 = 26 and 364 / 7 = 52, both without a
    // remainder.
    EXPECT_EQ(state.BiweeklyPerYear, 26.0);
    EXPECT_EQ(state.WeeklyPerYear, 52.0);
    // The results are cleared after the dialog.
    EXPECT_EQ(Text(w->InMonthPI), "");
    EXPECT_EQ(state.RowCount, 0);

    Pick(w->Choice("FreqPmt"), QStringLiteral("      2 Weeks"));
    Press(w->CalculateButton());
    // The days are shown as a number for payments counted in weeks; monthly payments show a word
    // there instead.
    EXPECT_EQ(Text(w->InDays), "364");
    EXPECT_EQ(Text(w->NumPmtsYear), "          26");

    // Escape leaves as Exit does, with the option chosen.
    OnDialog("MortIRFTable", [](QDialog& dialog) {
        auto& d = static_cast<MortIRFTable&>(dialog);
        EXPECT_TRUE(d.IRFactor[2]->isChecked());
        QTest::mouseClick(d.IRFactor[0], Qt::LeftButton);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    Press(w->MShowIRF);
    EXPECT_EQ(state.DaysInYear, 365.25);
    // 365.25 / 14 is held rounded to eight decimals, so the exact comparison needs this very
    // value.
    EXPECT_EQ(state.BiweeklyPerYear, 26.08928571);
    Press(w->CalculateButton());
    EXPECT_EQ(Text(w->InDays), "365.25");
}

TEST_F(MortDialogsTest, TheFirstPaymentDateIsReadInTheShortDateForm) {
    struct Case {
        const char* typed;
        const char* shown; // the field after it was left
        bool refused;
    };
    // The cases run in this order in one dialog: a refused entry brings back the last accepted
    // date, which is the initial one for the first case and that of the third for the last.
    const Case cases[] = {
        {"2/31/2027", "1/15/2027", true},
        {"3/1/27", "3/1/2027", false},
        {"12/5/1999", "12/5/1999", false},
        {"next week", "12/5/1999", true},
    };
    OnDialog("MortDateInput", [&](QDialog& dialog) {
        auto& d = static_cast<MortDateInput&>(dialog);
        EXPECT_EQ(d.windowTitle().toStdString(), "Date Input");
        EXPECT_EQ(Text(Child<QLabel>(&d, "Label1")), " Type in the date of   the first payment");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            if (c.refused) {
                seams.ExpectMessage(QStringLiteral("Entry error"), QStringLiteral("Not a valid date, try again. "));
            }
            // The first key replaces the date shown.
            QTest::keyClicks(d.InDate, QString::fromLatin1(c.typed));
            EXPECT_EQ(d.InDate->text().toStdString(), c.typed);
            QTest::keyClick(d.InDate, Qt::Key_Return);
            EXPECT_EQ(d.InDate->text().toStdString(), c.shown);
            EXPECT_EQ(d.InDate->hasFocus(), c.refused);
            // An accepted date lets the focus move on, so it is brought back for the next case.
            d.InDate->setFocus(Qt::MouseFocusReason);
        }
        // Escape leaves as OK does, with the date typed.
        QTest::keyClicks(d.InDate, QStringLiteral("6/30/2028"));
        QTest::keyClick(d.InDate, Qt::Key_Escape);
    });
    Press(w->MDateNumber);
    EXPECT_EQ(state.FirstPaymentDate, MakeDate(2028, 6, 30));
    // Leaving the dialog also switches the table from payment numbers to dates.
    EXPECT_EQ(state.ShowDates, Flag::On);
}

} // namespace
} // namespace purselane::testing
