#include "fund_test_support.h"

#include "app/ui/grid.h"
#include "funds/core/fund_file.h"
#include "funds/ui/fund_import_dialog.h"
#include "support/special_files.h"

#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace purselane::testing {
namespace {

// The same seven transactions of two funds, every code, as a US broker and as a German bank write them: commas,
// decimal points and month first; semicolons, decimal commas with grouping and day first.
const QString UsFile = QStringLiteral(PURSELANE_TEST_DATA "/funds/broker_us.csv");
const QString GermanFile = QStringLiteral(PURSELANE_TEST_DATA "/funds/broker_de.csv");
// The German file with an unknown type on line 5.
const QString BadFile = QStringLiteral(PURSELANE_TEST_DATA "/funds/broker_bad.csv");

QByteArray Bytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

using Rows = std::vector<std::vector<std::string>>;

// What the preview shows of the first lines as read from the US file: the dates in the short date form, the
// amounts as the entry window takes them.
const Rows UsPreview = {
    {"2", "1/15/2024", "Growth Fund A", "Bought", "100.00", "10.00", "50.00", "", "OK, new fund"},
    {"3", "2/2/2024", "Income Fund B", "Bought", "1,000.00", "25.50", "", "", "OK, new fund"},
    {"4", "3/15/2024", "Income Fund B", "Div. Shares", "2.50", "26.00", "", "", "OK"},
    {"5", "6/28/2024", "Growth Fund A", "Cash Div.", "", "", "", "35.25", "OK"},
    {"6", "7/1/2024", "Growth Fund A", "Fee Cash", "", "", "12.00", "", "OK"},
    {"7", "8/1/2024", "Income Fund B", "Unit Fee", "0.75", "27.00", "", "", "OK"},
    {"8", "9/3/2024", "Growth Fund A", "Sold", "40.00", "12.50", "25.00", "", "OK"},
};

class ImportTest : public FundsTest {
protected:
    // Import Transactions on the menu, the file chosen with Choose File; then the steps on the dialog, which
    // must close it.
    void OnImport(const QString& path, std::function<void(FundImportDialog&)> steps) {
        OnDialog("FundImportDialog", [this, path, steps = std::move(steps)](QDialog& dialog) {
            auto* import = qobject_cast<FundImportDialog*>(&dialog);
            ASSERT_NE(import, nullptr);
            EXPECT_EQ(dialog.windowTitle().toStdString(), "Import Transactions");
            seams.AnswerOpenFile(path);
            PressAccessKey(&dialog, 'F');
            EXPECT_EQ(seams.fileFilters.last().toStdString(), "Transactions (*.csv *.CSV *.txt *.TXT)");
            steps(*import);
        });
        AccessKey('I');
    }
    void Import(const QString& path) {
        OnImport(path, [](FundImportDialog& d) { PressAccessKey(&d, 'I'); });
    }
    QByteArray SaveAs(const QString& path) {
        seams.AnswerSaveFile(path);
        AccessKey('S');
        EXPECT_EQ(state.FileChanged, Flag::Off);
        return Bytes(path);
    }
    static Rows GridRows(const Grid* grid) {
        Rows rows;
        for (int row = 1; row < grid->Rows(); ++row) {
            rows.push_back(Row(grid, row));
        }
        return rows;
    }
    // purselane-calc funds ... --import; true when it wrote the file.
    static bool CalcImport(const QStringList& args) {
        QProcess calc;
        calc.start(QStringLiteral(PURSELANE_BINARY_DIR "/purselane-calc"), QStringList{QStringLiteral("funds")} + args);
        EXPECT_TRUE(calc.waitForFinished(30000));
        EXPECT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
        return calc.exitStatus() == QProcess::NormalExit && calc.exitCode() == 0;
    }
};

// The transactions typed into the entry window and sorted, imported from either file, and imported by the
// command line: the same file, byte for byte, once saved.
TEST_F(ImportTest, BrokersFilesInBothFormsGiveTheRecordsTypedIn) {
    QTemporaryDir dir;
    QPointer<FundMenu> menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    QPointer<FundRecordEntry> e = OpenEntry();
    ASSERT_NE(e, nullptr);
    AddFund(QStringLiteral("Growth Fund A"), "Growth Fund A");
    TypeRecord({"b", "1/15/2024", "10", "100", "50"});
    AccessKey('A');
    TypeRecord({"c", "6/28/2024", "35.25"});
    AccessKey('A');
    TypeRecord({"f", "7/1/2024", "12"});
    AccessKey('A');
    TypeRecord({"s", "9/3/2024", "12.50", "40", "25"});
    AddFund(QStringLiteral("Income Fund B"), "Income Fund B");
    TypeRecord({"b", "2/2/2024", "25.50", "1000", ""});
    AccessKey('A');
    TypeRecord({"d", "3/15/2024", "26", "2.5"});
    AccessKey('A');
    TypeRecord({"u", "8/1/2024", "27", ".75"});
    AccessKey('X');
    AccessKey('R');
    const QByteArray typed = SaveAs(dir.filePath(QStringLiteral("TYPED.FND")));
    ASSERT_EQ(Text(menu->InfoBox), " TYPED.FND    Funds = 2    Records = 7 ");
    AccessKey('X');

    for (const QString& file : {UsFile, GermanFile}) {
        SCOPED_TRACE(file.toStdString());
        menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        OnImport(file, [&file](FundImportDialog& d) {
            EXPECT_EQ(Text(d.FileInfo), file == UsFile ? "broker_us.csv: 7 lines, comma separated, UTF-8, decimal point"
                                                       : "broker_de.csv: 7 lines, semicolon separated, UTF-8, "
                                                         "decimal comma");
            // The mapping guessed from the header words, English or German.
            const std::vector<std::string> mapped =
                file == UsFile
                    ? std::vector<std::string>{"Trade Date", "Security",   "Action", "Quantity",
                                               "Price",      "Commission", "Amount"}
                    : std::vector<std::string>{"Datum", "Wertpapier", "Aktion", "Stück", "Kurs", "Provision", "Betrag"};
            for (std::size_t i = 0; i < ImportValueCount; ++i) {
                EXPECT_EQ(d.Columns[i]->currentText().toStdString(), mapped[i]);
                EXPECT_EQ(d.Columns[i]->itemText(0).toStdString(), "(none)");
            }
            EXPECT_EQ(GridRows(d.Preview), UsPreview);
            EXPECT_EQ(GridRows(d.Errors), (Rows{{"", ""}}));
            EXPECT_EQ(Text(d.Counts), " Lines to import = 7    Lines in error = 0 ");
            PressAccessKey(&d, 'I');
        });
        EXPECT_EQ(Text(menu->InfoBox), " Funds = 2    Records = 7 ");
        EXPECT_EQ(state.FileChanged, Flag::On);
        const QString saved = dir.filePath(QFileInfo(file).baseName() + QStringLiteral(".FND"));
        EXPECT_EQ(SaveAs(saved), typed);
        AccessKey('X');

        const QString byCalc = dir.filePath(QFileInfo(file).baseName() + QStringLiteral("-calc.FND"));
        ASSERT_TRUE(CalcImport({QStringLiteral("--import"), file, QStringLiteral("--output"), byCalc}));
        EXPECT_EQ(Bytes(byCalc), typed);
    }
}

// Into a file of its own funds: the window's import then Save gives what the command line writes.
TEST_F(ImportTest, IntoAnOpenFileAsTheCommandLineImports) {
    QTemporaryDir dir;
    const QPointer<FundMenu> menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    OpenFile(SamplePath);
    Import(UsFile);
    EXPECT_EQ(Text(menu->InfoBox), " DtaSampl.FND    Funds = 6    Records = 29 ");
    // Sorted as Sort Records sorts: the new funds among the old ones by name.
    EXPECT_EQ(state.SummaryNames(0, 3), "Growth Fund A");
    EXPECT_EQ(state.SummaryNames(0, 5), "Income Fund B");
    const QByteArray window = SaveAs(dir.filePath(QStringLiteral("WINDOW.FND")));
    const QString byCalc = dir.filePath(QStringLiteral("CALC.FND"));
    ASSERT_TRUE(CalcImport({SamplePath, QStringLiteral("--import"), UsFile, QStringLiteral("--output"), byCalc}));
    EXPECT_EQ(Bytes(byCalc), window);
    EXPECT_NE(window, Bytes(SamplePath));
}

// All or nothing: a line in error is named in the preview and the list, and Import changes nothing.
TEST_F(ImportTest, AFileWithOneBadLineChangesNothingAndNamesTheLine) {
    const QPointer<FundMenu> menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    OpenFile(SamplePath);
    const FundFile before = FundFileOf(state);
    OnImport(BadFile, [this, &before](FundImportDialog& d) {
        EXPECT_EQ(Text(d.Counts), " Lines to import = 6    Lines in error = 1 ");
        EXPECT_EQ(GridRows(d.Errors), (Rows{{"5", "unknown type \"Umtausch\""}}));
        const Rows preview = GridRows(d.Preview);
        ASSERT_EQ(preview.size(), 7u);
        // The line in error as the file has it, decimal comma and all.
        EXPECT_EQ(preview[3], (std::vector<std::string>{"5", "28.06.2024", "Growth Fund A", "Umtausch", "", "", "",
                                                        "35,25", "unknown type \"Umtausch\""}));
        EXPECT_EQ(preview[4], UsPreview[4]);
        seams.ExpectMessage(QStringLiteral("Import"),
                            QStringLiteral("Nothing was imported: 1 error is listed.\r\nCorrect the file, or choose "
                                           "other columns, and import again."));
        PressAccessKey(&d, 'I');
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(FundFileOf(state), before);
        PressAccessKey(&d, 'C');
    });
    EXPECT_EQ(FundFileOf(state), before);
    EXPECT_EQ(state.FileChanged, Flag::Off);
    EXPECT_EQ(Text(menu->InfoBox), " DtaSampl.FND    Funds = 4    Records = 22 ");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(seams.beeps, 1) << "no step to take back";
}

// A header the guess does not know: the columns chosen by hand in the lists, the check following each choice.
TEST_F(ImportTest, ColumnsChosenByHand) {
    ScratchFolder scratch;
    const QString csv = QString::fromStdString(scratch.File("odd.csv", "When,Fund,Type,N,P,Fee,Total\n"
                                                                       "2024-01-02,Bond Fund,Buy,10,2.5,1,-26\n"
                                                                       "2024-02-02,Bond Fund,Dividend,,,,1.5\n"));
    const QPointer<FundMenu> menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    OnImport(csv, [this](FundImportDialog& d) {
        EXPECT_EQ(GridRows(d.Errors), (Rows{{"File", "no column for the date (Date, Datum)"}}));
        EXPECT_EQ(Text(d.Counts), " Lines to import = 0    Lines in error = 0 ");
        const auto choose = [](QComboBox* list, const char* header) {
            list->setFocus(Qt::TabFocusReason);
            while (list->currentText() != QString::fromUtf8(header) && list->currentIndex() + 1 < list->count()) {
                QTest::keyClick(list, Qt::Key_Down);
            }
            Settle();
        };
        choose(d.Columns[static_cast<std::size_t>(ImportValue::Date)], "When");
        EXPECT_EQ(GridRows(d.Errors), (Rows{{"2", "a purchase needs a price and a number of shares above 0"},
                                            {"3", "a cash dividend needs an amount above 0, and no commission"}}));
        choose(d.Columns[static_cast<std::size_t>(ImportValue::Shares)], "N");
        choose(d.Columns[static_cast<std::size_t>(ImportValue::Price)], "P");
        choose(d.Columns[static_cast<std::size_t>(ImportValue::Amount)], "Total");
        EXPECT_EQ(GridRows(d.Errors), (Rows{{"", ""}}));
        EXPECT_EQ(Text(d.Counts), " Lines to import = 2    Lines in error = 0 ");
        EXPECT_EQ(GridRows(d.Preview),
                  (Rows{{"2", "1/2/2024", "Bond Fund", "Bought", "10.00", "2.50", "1.00", "", "OK, new fund"},
                        {"3", "2/2/2024", "Bond Fund", "Cash Div.", "", "", "", "1.50", "OK"}}));
        PressAccessKey(&d, 'I');
    });
    EXPECT_EQ(Text(menu->InfoBox), " Funds = 1    Records = 2 ");
}

// An import is one step: taken back and brought back on the menu, and memory is the file opened again after the
// undo. The keys inside the dialog are the dialog's.
TEST_F(ImportTest, AnImportIsOneStep) {
    const QPointer<FundMenu> menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    OpenFile(SamplePath);
    const FundFile sample = FundFileOf(state);
    Import(GermanFile);
    ASSERT_EQ(Text(menu->InfoBox), " DtaSampl.FND    Funds = 6    Records = 29 ");
    const FundFile imported = FundFileOf(state);

    OnImport(UsFile, [this](FundImportDialog& d) {
        d.Columns[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(d.Columns[0], Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(state.RecordCount, 29);
        PressAccessKey(&d, 'C');
    });
    EXPECT_EQ(state.RecordCount, 29);

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(menu->InfoBox), " DtaSampl.FND    Funds = 4    Records = 22 ");
    EXPECT_EQ(FundFileOf(state), sample);
    EXPECT_EQ(state.FileChanged, Flag::Off);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(FundFileOf(state), imported);
    EXPECT_EQ(state.FileChanged, Flag::On);
    Key(Qt::Key_Z, Qt::ControlModifier);
    AccessKey('X');
    EXPECT_TRUE(menu.isNull()) << "nothing unsaved after the undo";
}

// What cannot be imported is said in the dialog: no file chosen, a file that is not a regular file, a quote
// never closed, a file without transactions.
TEST_F(ImportTest, WhatCannotBeReadIsSaidInTheDialog) {
    ScratchFolder scratch;
    const QPointer<FundMenu> menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    OnDialog("FundImportDialog", [this, &scratch](QDialog& dialog) {
        auto* d = qobject_cast<FundImportDialog*>(&dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Text(d->FileInfo), "Choose a broker's or bank's CSV file of transactions.");
        seams.ExpectMessage(QStringLiteral("Import"), QStringLiteral("Choose the file of transactions first."));
        PressAccessKey(d, 'I');
        // A cancelled file dialog keeps what was shown.
        seams.AnswerOpenFile(QString());
        PressAccessKey(d, 'F');
        EXPECT_EQ(Text(d->FileInfo), "Choose a broker's or bank's CSV file of transactions.");

        const struct {
            std::string path;
            std::string info;
            Rows errors;
        } cases[] = {
            {scratch.Fifo("pipe.csv"), "pipe.csv: a FIFO, not a file", {{"File", "a FIFO, not a file"}}},
            {scratch.File("open.csv", "Date,Fund,Type\n\"2024-01-01,Bond Fund,Buy\n"),
             "open.csv: a quoted field is never closed",
             {{"2", "a quoted field is never closed"}}},
            {scratch.File("header.csv", "Date,Fund,Type\n"),
             "header.csv: 0 lines, comma separated, UTF-8",
             {{"File", "no transactions after the header line"}}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.path);
            seams.AnswerOpenFile(QString::fromStdString(c.path));
            PressAccessKey(d, 'F');
            EXPECT_EQ(Text(d->FileInfo), c.info);
            EXPECT_EQ(GridRows(d->Errors), c.errors);
            seams.ExpectMessage(QStringLiteral("Import"),
                                QStringLiteral("Nothing was imported: 1 error is listed.\r\nCorrect the file, or "
                                               "choose other columns, and import again."));
            PressAccessKey(d, 'I');
        }
        // Escape is Cancel.
        QTest::keyClick(d, Qt::Key_Escape);
        Settle();
    });
    AccessKey('I');
    EXPECT_EQ(Text(menu->InfoBox), " Funds = 0    Records = 0 ");
    EXPECT_EQ(state.FileChanged, Flag::Off);
}

} // namespace
} // namespace purselane::testing
