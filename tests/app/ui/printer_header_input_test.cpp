/*
 * Works the header dialog from inside while the caller waits for its answer. Each test gives seams
 * a function for the dialog named "PrinterHeaderInput", then calls AskHeader or prints a small
 * report, which shows the dialog and runs that function. The function must be registered before
 * the call. Afterwards the tests check the header returned or stored in state, the beeps, and
 * whether a report was made and printed.
 */
#include "app/ui/printer_header_input.h"
#include "app/ui/report_frame.h"
#include "app/ui/ui_style.h"
#include "support/press.h"
#include "support/ui_test.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace purselane::testing {
namespace {

// The header dialog's controls, by the form's names.
struct HeaderDialog {
    // Refers to the dialog without owning it, so a HeaderDialog must not be kept after the
    // dialog's function ends.
    QDialog& dialog;
    QLabel* prompt;      // FName
    QLineEdit* line;     // InFName
    QPushButton* accept; // Acept
    QPushButton* cancel; // NAcept
};

HeaderDialog Controls(QDialog& dialog) {
    HeaderDialog d{dialog, dialog.findChild<QLabel*>("FName"), dialog.findChild<QLineEdit*>("InFName"),
                   dialog.findChild<QPushButton*>("Acept"), dialog.findChild<QPushButton*>("NAcept")};
    EXPECT_TRUE(d.prompt && d.line && d.accept && d.cancel);
    dialog.activateWindow();
    // QApplication::focusWidget() answers only for the active window, and both the focus checks
    // and PressKey depend on it.
    QApplication::setActiveWindow(&dialog);
    return d;
}

// Alt and a letter in the focused field: the button is pressed as a click is animated, and the dialog closes.
void PressKey(HeaderDialog& d, char letter) {
    PressAccessKey(QApplication::focusWidget(), letter);
    EXPECT_FALSE(d.dialog.isVisible());
}

class PrinterHeaderInputTest : public UiTest {
protected:
    // Prints a report through the shared frame; the job says the header line it was made with.
    void PrintSmallReport() {
        // The function runs only once a header is accepted, so jobsMade shows whether a cancelled
        // dialog still led to a report. By then the header is in state.PrintHeaderText.
        PrintReport(*context, [this] {
            ++jobsMade;
            Printout p(state.PrinterFontChoice);
            p.SetupPrinterFont();
            p.PrintLineAt(2, state.PrintHeaderText);
            p.FinishPrintout();
            return p.TakeJob();
        });
    }
    int jobsMade = 0;
};

TEST_F(PrinterHeaderInputTest, TypedLineWithoutQuotesIsPrinted) {
    seams.ExpectDialog("PrinterHeaderInput", [](QDialog& dialog) {
        HeaderDialog d = Controls(dialog);
        EXPECT_EQ(dialog.windowTitle(), "Input");
        EXPECT_EQ(dialog.size(), QSize(Twips(3990), Twips(1425)));
        // Placed by its inside, as the program's window is.
        EXPECT_EQ(dialog.geometry().topLeft(), QPoint(Twips(2565), Twips(4050)));
        EXPECT_EQ(d.prompt->text(), " Type in one line header information.");
        EXPECT_EQ(d.accept->text(), "Continue &Printout");
        EXPECT_EQ(d.cancel->text(), "&Cancel");
        EXPECT_EQ(d.line->text(), "");
        EXPECT_EQ(QApplication::focusWidget(), d.line);
        // The quotes are dropped as they are typed, while the rest of the line stays.
        QTest::keyClicks(d.line, "Smith \"family\" 2027");
        EXPECT_EQ(d.line->text(), "Smith family 2027");
        QTest::keyClick(d.line, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d.accept);
        EXPECT_TRUE(dialog.isVisible()); // Enter only moves on to the button
        QTest::keyClick(d.accept, Qt::Key_Return);
    });
    PrintSmallReport();
    // Dropping a quote is silent, unlike a character past the length limit.
    EXPECT_EQ(seams.beeps, 0);
    EXPECT_EQ(state.PrintHeaderText, "Smith family 2027");
    ASSERT_EQ(seams.printed.size(), 1u);
    // The header is printed at column 2, which gives the one blank before it.
    EXPECT_EQ(seams.printed[0].ToText(), "\n Smith family 2027\n");
}

TEST_F(PrinterHeaderInputTest, PastedQuotesAndLineBreaksDoNotComeIn) {
    seams.ExpectDialog("PrinterHeaderInput", [](QDialog& dialog) {
        HeaderDialog d = Controls(dialog);
        QTest::keyClicks(d.line, "Plan ");
        // The quotes vanish and the line break, two characters here, becomes a single space: "Home
        // savings" is what arrives after "Plan ".
        QApplication::clipboard()->setText("\"Home\"\r\nsavings");
        QTest::keyClick(d.line, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(d.line, "!");
        EXPECT_EQ(d.line->text(), "Plan Home savings!");
        QTest::mouseClick(d.accept, Qt::LeftButton);
    });
    EXPECT_EQ(AskHeader(*context), QStringLiteral("Plan Home savings!"));
}

// The header takes as many characters as a report line holds at the printer font after its column 1, typed or
// pasted; a character past them is refused with the beep, so a long header never shrinks the page.
TEST_F(PrinterHeaderInputTest, TheHeaderTakesWhatALineHoldsAtThePrinterFont) {
    struct Case {
        int font;
        qsizetype length; // Courier New in 7.75 inches of paper: 77 columns at 12 points, 93 at 10
    };
    // The header starts at column 2, so one column is lost: 77 - 1 = 76 and 93 - 1 = 92. The
    // standard font holds as much as Courier10.
    for (const Case& c :
         {Case{FontChoice::Courier12, 76}, Case{FontChoice::Courier10, 92}, Case{FontChoice::Standard, 92}}) {
        SCOPED_TRACE(c.font);
        // The limit follows the font in state, so the font must be set before the dialog opens.
        state.PrinterFontChoice = static_cast<Integer>(c.font);
        seams.beeps = 0;
        seams.ExpectDialog("PrinterHeaderInput", [&](QDialog& dialog) {
            HeaderDialog d = Controls(dialog);
            QTest::keyClicks(d.line, QString(c.length - 2, 'a'));
            // Quotes don't use up room. At 12 points 74 letters are already typed, so of the
            // pasted text only "b" and "c" fit, making 76; the other 163 characters are refused.
            QApplication::clipboard()->setText("\"b\"cdefghijklmnopqrstuvwxyz" + QString(140, 'z'));
            QTest::keyClick(d.line, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(d.line->text(), QString(c.length - 2, 'a') + "bc");
            QTest::keyClicks(d.line, "!");
            EXPECT_EQ(d.line->text().size(), c.length);
            // Removing the "c" frees one place, so the same "!" that was just refused now goes in
            // without a beep.
            QTest::keyClick(d.line, Qt::Key_Backspace);
            QTest::keyClicks(d.line, "!");
            EXPECT_EQ(d.line->text(), QString(c.length - 2, 'a') + "b!");
            QTest::mouseClick(d.accept, Qt::LeftButton);
        });
        const std::optional<QString> header = AskHeader(*context);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->size(), c.length);
        // One beep for the whole paste, however much of it was refused, and one for the first "!".
        EXPECT_EQ(seams.beeps, 2);
    }
}

TEST_F(PrinterHeaderInputTest, EveryWayOfCancellingPrintsNothing) {
    const std::vector<std::pair<const char*, std::function<void(HeaderDialog&)>>> cancels{
        {"Cancel button", [](HeaderDialog& d) { QTest::mouseClick(d.cancel, Qt::LeftButton); }},
        {"Alt+C", [](HeaderDialog& d) { PressKey(d, 'C'); }},
        {"Escape", [](HeaderDialog& d) { QTest::keyClick(d.line, Qt::Key_Escape); }},
        {"closed", [](HeaderDialog& d) { d.dialog.close(); }},
        {"a header of 1",
         [](HeaderDialog& d) {
             // Selecting all makes the "1" replace "Typed". A header of just "1" counts as
             // cancelling, even though the accept button is pressed.
             QTest::keyClick(d.line, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(d.line, "1");
             PressKey(d, 'P');
         }},
    };
    for (const auto& [name, cancel] : cancels) {
        SCOPED_TRACE(name);
        // Set anew for each way of cancelling, so that a header stored by mistake shows up under
        // the right name.
        state.PrintHeaderText = "previous";
        seams.ExpectDialog("PrinterHeaderInput", [&](QDialog& dialog) {
            HeaderDialog d = Controls(dialog);
            QTest::keyClicks(d.line, "Typed");
            cancel(d);
        });
        PrintSmallReport();
        EXPECT_EQ(state.PrintHeaderText, "previous") << "nothing reaches the report";
    }
    EXPECT_EQ(jobsMade, 0);
    EXPECT_TRUE(seams.printed.empty());
}

TEST_F(PrinterHeaderInputTest, CallerCaptionsAskForAFundName) {
    seams.ExpectDialog("PrinterHeaderInput", [](QDialog& dialog) {
        HeaderDialog d = Controls(dialog);
        EXPECT_EQ(d.prompt->text(), " Type in the name of the fund or company.");
        EXPECT_EQ(d.accept->text(), "&Add Fund Name");
        QTest::keyClicks(d.line, "Maple Growth");
        // The access key comes from the caller's caption, "&Add Fund Name", so it is A here and
        // not the usual P.
        PressKey(d, 'A');
    });
    EXPECT_EQ(AskHeader(*context, {.acceptCaption = QStringLiteral("&Add Fund Name"),
                                   .prompt = QStringLiteral(" Type in the name of the fund or company.")}),
              QStringLiteral("Maple Growth"));
}

} // namespace
} // namespace purselane::testing
