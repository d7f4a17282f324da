#include "app/core/safe_write.h"
#include "app/ui/quick_help_box.h"
#include "app/ui/ui_style.h"
#include "net_worth_test_support.h"
#include "networth/core/net_statement.h"
#include "networth/core/networth_report.h"
#include "networth/core/nwt_file.h"
#include "support/special_files.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include <sys/resource.h>

namespace purselane::testing {
namespace {

const QString ChangedTitle = QStringLiteral("Changed File in Memory");
const QString ChangedText =
    QStringLiteral(" file in memory will be erased. Do you want to go back and save it to Disk?.");

QString SamplePath() {
    return QStringLiteral(PURSELANE_BINARY_DIR "/samples/NetSampl.NWT");
}

// Reads the file as bytes, so the line breaks can be compared too. A file that cannot be opened
// fails the test with its path.
std::string FileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

TEST_F(NetWorthTest, OpensEmptyFromTheMenu) {
    QPointer<NetWorthCalc> w = Open();
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(frame->windowTitle().toStdString(), "Net Worth Statement");
    EXPECT_EQ(AssetsGrid(w)->Rows(), 35);
    EXPECT_EQ(Cell(AssetsGrid(w), 0, 0), " Assets");
    EXPECT_EQ(Cell(LiabilitiesGrid(w), 0, 0), " Liabilities");
    EXPECT_EQ(Cell(AssetsGrid(w), 3, 0), "Total Assets");
    EXPECT_EQ(Cell(AssetsGrid(w), 3, 1), "$0.00");
    EXPECT_EQ(Cell(LiabilitiesGrid(w), 3, 0), "Total Liabilities");
    EXPECT_EQ(Text(w->Net), "$.00");
    EXPECT_TRUE(w->NetInfo->isHidden());
    EXPECT_EQ(w->InsertAss->text().toStdString(), "&Insert blank line");
    EXPECT_EQ(w->InsertLiab->text().toStdString(), "Insert &blank line");
    EXPECT_EQ(Text(Child<QLabel>(w, "Label3")), " Net Worth  =");
    // Nothing typed: leaving asks nothing.
    Press(w->NExit);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
    EXPECT_EQ(frame->Current()->objectName().toStdString(), "MenuMain");
}

TEST_F(NetWorthTest, TypedStatementWithSubTotalsCalculates) {
    QPointer<NetWorthCalc> w = Open();
    TypeExample(w);
    // Before Calculate the grids show what was typed, amounts formatted, and NetInfo says so.
    EXPECT_EQ(Cell(AssetsGrid(w), 3, 0), "Sub Total");
    EXPECT_EQ(Cell(AssetsGrid(w), 1, 1), "200,000.00");
    EXPECT_EQ(Cell(AssetsGrid(w), 4, 1), "5,000.50");
    EXPECT_EQ(Cell(LiabilitiesGrid(w), 1, 1), "120,000.00");
    EXPECT_FALSE(w->NetInfo->isHidden());
    EXPECT_EQ(Text(w->NetInfo), "Changes made, Calculate");
    EXPECT_EQ(Text(w->Net), "$.00");

    Key(LiabilitiesGrid(w), Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->NetInfo->isHidden(); }));
    // 200,000 + 15,000 above the first sub total, 5,000.50 above the second; the total counts each line once.
    EXPECT_EQ(Cell(AssetsGrid(w), 3, 1), "215,000.00");
    EXPECT_EQ(Cell(AssetsGrid(w), 5, 1), "5,000.50");
    EXPECT_EQ(Cell(AssetsGrid(w), 6, 0), "");
    EXPECT_EQ(Cell(AssetsGrid(w), 8, 0), "Total Assets");
    EXPECT_EQ(Cell(AssetsGrid(w), 8, 1), "$220,000.50");
    EXPECT_EQ(Cell(LiabilitiesGrid(w), 4, 0), "Total Liabilities");
    EXPECT_EQ(Cell(LiabilitiesGrid(w), 4, 1), "$120,000.00");
    EXPECT_EQ(Text(w->Net), "$100,000.50");
    EXPECT_EQ(state.NetWorthChanged, Flag::On);
}

TEST_F(NetWorthTest, KeysOfEachColumn) {
    QPointer<NetWorthCalc> w = Open();
    Grid* g = AssetsGrid(w);
    // Amounts: digits and one point, two decimals at most; a letter beeps; Backspace clears the amount.
    TypeInto(g, 1, 1, QStringLiteral("12.345"));
    EXPECT_EQ(Cell(g, 1, 1), "12.34");
    QTest::keyClicks(g, QStringLiteral("x"));
    EXPECT_EQ(seams.beeps, 1);
    EXPECT_EQ(Cell(g, 1, 1), "12.34");
    Key(g, Qt::Key_Backspace);
    EXPECT_EQ(Cell(g, 1, 1), "");
    EXPECT_EQ(state.AssetLines(1, 1), CellValue{});

    // Descriptions: a new text once the cell is chosen again; Backspace shortens; the double quote is swallowed.
    TypeInto(g, 2, 0, QStringLiteral("Boat \"B\""));
    EXPECT_EQ(Cell(g, 2, 0), "Boat B");
    EXPECT_EQ(seams.beeps, 1);
    TypeInto(g, 2, 0, QStringLiteral("Yacht"));
    EXPECT_EQ(Cell(g, 2, 0), "Yacht");
    Key(g, Qt::Key_Backspace);
    EXPECT_EQ(Cell(g, 2, 0), "Yach");
    EXPECT_EQ(state.AssetLines(0, 2), CellValue{std::string("Yach")});
    Key(g, Qt::Key_Delete);
    EXPECT_EQ(Cell(g, 2, 0), "");
    EXPECT_EQ(state.AssetLines(0, 2), CellValue{});

    // Paste and input methods are held to the same rules as keys.
    QApplication::clipboard()->setText(QStringLiteral("Öl tank\r\n"));
    ClickCell(g, 4, 0);
    Key(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Cell(g, 4, 0), "Öl tank");
    QApplication::clipboard()->setText(QStringLiteral("12a"));
    ClickCell(g, 4, 1);
    Key(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(seams.beeps, 2);
    EXPECT_EQ(Cell(g, 4, 1), "");
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("7€"));
    QApplication::sendEvent(g, &composed);
    EXPECT_EQ(seams.beeps, 3);
    EXPECT_EQ(Cell(g, 4, 1), "");
    ClickCell(g, 5, 0);
    QInputMethodEvent euro;
    euro.setCommitString(QStringLiteral("€ bonds"));
    QApplication::sendEvent(g, &euro);
    EXPECT_EQ(Cell(g, 5, 0), "€ bonds");

    // A dropped text goes into the cell it is dropped on, under the same rules.
    const auto drop = [g](int row, int col, const QString& text) {
        const QPoint at = g->visualRect(g->model()->index(row - 1, col)).center();
        QMimeData data;
        data.setText(text);
        // As a drag comes in: it enters the cells, and only a drag they take can drop.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &enter);
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &event);
        return event.isAccepted();
    };
    EXPECT_FALSE(drop(6, 0, QStringLiteral("Say \"cheese\"")));
    EXPECT_EQ(Cell(g, 6, 0), "");
    EXPECT_TRUE(drop(6, 0, QStringLiteral("Gold")));
    EXPECT_EQ(Cell(g, 6, 0), "Gold");

    // The erased lines close up at Calculate.
    Press(w->NCalc);
    EXPECT_EQ(Cell(g, 1, 0), "Öl tank");
    EXPECT_EQ(Cell(g, 2, 0), "€ bonds");
    EXPECT_EQ(Cell(g, 3, 0), "Gold");
    EXPECT_EQ(Cell(g, 6, 0), "Total Assets");

    // Past the last line: typing answers the row limit; Delete does nothing.
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("30 Row limit."));
    TypeInto(g, 32, 0, QStringLiteral("A"));
    EXPECT_EQ(Cell(g, 32, 0), "");
    const Table<CellValue> before = state.AssetLines;
    state.NetWorthChanged = Flag::Off;
    for (int col : {0, 1}) {
        ClickCell(g, 31, col);
        Key(g, Qt::Key_Delete);
        ClickCell(g, 34, col);
        Key(g, Qt::Key_Delete);
    }
    EXPECT_EQ(state.NetWorthChanged, Flag::Off);
    EXPECT_TRUE(w->NetInfo->isHidden());
    for (int r = 0; r <= 31; ++r) {
        EXPECT_EQ(state.AssetLines(0, r), before(0, r)) << r;
        EXPECT_EQ(state.AssetLines(1, r), before(1, r)) << r;
    }
}

// A user whose decimal separator is a comma types and pastes amounts with it; a description keeps its commas,
// and the amount shows in the program's own form.
TEST_F(NetWorthTest, AmountsTakeTheDecimalCommaOfACommaLocale) {
    seams.decimalSeparator = ',';
    QPointer<NetWorthCalc> w = Open();
    Grid* g = AssetsGrid(w);
    TypeInto(g, 1, 0, QStringLiteral("Car, used"));
    TypeInto(g, 1, 1, QStringLiteral("12500,5"));
    EXPECT_EQ(Cell(g, 1, 0), "Car, used");
    EXPECT_EQ(Cell(g, 1, 1), "12,500.50");
    EXPECT_EQ(state.AssetLines(1, 1), CellValue{12500.5});

    QApplication::clipboard()->setText(QStringLiteral("150.000,75\r\n"));
    ClickCell(g, 2, 1);
    Key(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Cell(g, 2, 1), "150,000.75");
    EXPECT_EQ(seams.beeps, 0);
    // Points that cannot group thousands before the comma: the paste means nothing, and beeps.
    QApplication::clipboard()->setText(QStringLiteral("1.50,25"));
    ClickCell(g, 3, 1);
    const std::string before = Cell(g, 3, 1);
    Key(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Cell(g, 3, 1), before);
    EXPECT_EQ(state.AssetLines(1, 3), CellValue{});
    EXPECT_EQ(seams.beeps, 1);
}

TEST_F(NetWorthTest, InsertsABlankLineAtTheNumberTyped) {
    QPointer<NetWorthCalc> w = Open();
    TypeInto(AssetsGrid(w), 1, 0, QStringLiteral("A1\rA2\rA3\rA4\rA5"));
    Press(w->NCalc);
    ClickCell(AssetsGrid(w), 3, 0);
    OnValueDialog([](ValueDialog& d) {
        EXPECT_EQ(d.dialog.windowTitle().toStdString(), "Input ");
        EXPECT_EQ(d.prompt->text().toStdString(), "   Insert a blank line       at line number  3 ?");
        EXPECT_EQ(d.value->text().toStdString(), "");
        QTest::keyClicks(d.value, QStringLiteral("x3"));
        EXPECT_EQ(d.value->text().toStdString(), "3");
        QTest::keyClick(d.value, Qt::Key_Return);
        EXPECT_TRUE(d.ok->hasFocus());
        QTest::keyClick(d.ok, Qt::Key_Return);
    });
    Press(w->InsertAss);
    EXPECT_EQ(seams.beeps, 1);
    const char* expected[] = {"A1", "A2", "BlankLine", "A3", "A4", "A5"};
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(Cell(AssetsGrid(w), r, 0), expected[r - 1]) << r;
    }
    EXPECT_EQ(Cell(AssetsGrid(w), 9, 0), "Total Assets");
    EXPECT_EQ(state.Mode, NeutralMode);

    // Cancel, and a number of 29 or more, insert nothing.
    OnValueDialog([](ValueDialog& d) {
        QTest::keyClicks(d.value, QStringLiteral("2"));
        QTest::mouseClick(d.cancel, Qt::LeftButton);
    });
    Press(w->InsertLiab);
    EXPECT_EQ(state.LiabilityLineCount, 0);
    OnValueDialog([](ValueDialog& d) {
        QTest::keyClicks(d.value, QStringLiteral("29"));
        QTest::mouseClick(d.ok, Qt::LeftButton);
    });
    Press(w->InsertAss);
    EXPECT_EQ(state.AssetLineCount, 6);
    EXPECT_EQ(Cell(AssetsGrid(w), 7, 0), "");
}

// Insert commits what was typed since Calculate first: the boat typed below the two counted lines is kept.
TEST_F(NetWorthTest, InsertKeepsTheLineTypedSinceCalculate) {
    QPointer<NetWorthCalc> w = Open();
    TypeInto(AssetsGrid(w), 1, 0, QStringLiteral("House\rCar"));
    TypeInto(AssetsGrid(w), 1, 1, QStringLiteral("200000\r15000"));
    Press(w->NCalc);
    TypeInto(AssetsGrid(w), 3, 0, QStringLiteral("Boat"));
    TypeInto(AssetsGrid(w), 3, 1, QStringLiteral("300"));
    EXPECT_FALSE(w->NetInfo->isHidden());
    OnValueDialog([](ValueDialog& d) {
        EXPECT_EQ(d.prompt->text().toStdString(), "   Insert a blank line       at line number  3 ?");
        QTest::keyClicks(d.value, QStringLiteral("1"));
        QTest::mouseClick(d.ok, Qt::LeftButton);
    });
    Press(w->InsertAss);
    EXPECT_EQ(Row(AssetsGrid(w), 1), (std::vector<std::string>{"BlankLine", ""}));
    EXPECT_EQ(Row(AssetsGrid(w), 2), (std::vector<std::string>{"House", "200,000.00"}));
    EXPECT_EQ(Row(AssetsGrid(w), 3), (std::vector<std::string>{"Car", "15,000.00"}));
    EXPECT_EQ(Row(AssetsGrid(w), 4), (std::vector<std::string>{"Boat", "300.00"}));
    EXPECT_EQ(Row(AssetsGrid(w), 7), (std::vector<std::string>{"Total Assets", "$215,300.00"}));
    EXPECT_EQ(Text(w->Net), "$215,300.00");
    // The statement shown is calculated: no call to Calculate is left.
    EXPECT_TRUE(w->NetInfo->isHidden());
}

TEST_F(NetWorthTest, ExitAfterAnEditWithoutCalculateAsks) {
    QPointer<NetWorthCalc> w = Open();
    TypeInto(AssetsGrid(w), 1, 0, QStringLiteral("House"));
    seams.ExpectMessage(ChangedTitle, ChangedText, MessageAnswer::Yes);
    Press(w->NExit);
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(frame->Current(), w.data());
    EXPECT_EQ(Cell(AssetsGrid(w), 1, 0), "House");

    seams.ExpectMessage(ChangedTitle, ChangedText, MessageAnswer::No);
    Press(w->NExit);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
    EXPECT_EQ(state.NetWorthChanged, Flag::Off);
    EXPECT_FALSE(state.AssetLines.IsAllocated());
    EXPECT_EQ(frame->Current()->objectName().toStdString(), "MenuMain");
}

TEST_F(NetWorthTest, OpeningOverUnsavedWorkAsksAndAFailedOpenKeepsIt) {
    QPointer<NetWorthCalc> w = Open();
    TypeInto(AssetsGrid(w), 1, 0, QStringLiteral("Boat"));
    // "Yes, go back": no dialog, the work stays.
    seams.ExpectMessage(ChangedTitle, ChangedText, MessageAnswer::Yes);
    Press(w->Loadnet);
    EXPECT_EQ(Cell(AssetsGrid(w), 1, 0), "Boat");

    // "No": the dialog; a file that is not there keeps the work in memory.
    Press(w->NCalc);
    seams.ExpectMessage(ChangedTitle, ChangedText, MessageAnswer::No);
    seams.AnswerOpenFile(QStringLiteral("/nonexistent folder/Gone.nwt"));
    seams.ExpectMessage(QStringLiteral("Loading Error"),
                        QStringLiteral("File not found or wrong format. Check Filename and/or Directory."));
    Press(w->Loadnet);
    EXPECT_EQ(seams.fileFilters.join('|').toStdString(), "Net Worth Database (*.nwt *.NWT)");
    EXPECT_EQ(frame->Current(), w.data());
    EXPECT_EQ(Cell(AssetsGrid(w), 1, 0), "Boat");
    EXPECT_EQ(state.AssetLineCount, 1);
    EXPECT_EQ(state.NetWorthChanged, Flag::On);
    EXPECT_EQ(state.Mode, NeutralMode);
    EXPECT_EQ(state.CurrentFilePath, "");
}

// The real reader on what is no statement file: the loading message at once (a FIFO nobody writes to would
// block an ordinary open), and nothing changes: the lines shown, those typed since, the message asking for
// Calculate, and the file's name, which the question and the next save still give.
TEST_F(NetWorthTest, OpeningWhatIsNoFileChangesNothing) {
    ScratchFolder scratch;
    QPointer<NetWorthCalc> w = Open();
    seams.AnswerOpenFile(SamplePath());
    Press(w->Loadnet);
    ASSERT_EQ(state.CurrentFileName, "NetSampl.NWT");
    TypeInto(AssetsGrid(w), 9, 0, QStringLiteral("Boat"));
    const QString sampleQuestion = QStringLiteral("NetSampl.NWT") + ChangedText;
    const std::string refused[] = {
        scratch.Fifo("fifo.nwt"),
        scratch.Folder("folder.nwt"),
        scratch.Sparse("oversized.nwt", NwtFileLimit + 1, FileBytes(SamplePath())),
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        seams.ExpectMessage(ChangedTitle, sampleQuestion, MessageAnswer::No);
        seams.AnswerOpenFile(QString::fromStdString(path));
        seams.ExpectMessage(QStringLiteral("Loading Error"),
                            QStringLiteral("File not found or wrong format. Check Filename and/or Directory."));
        Press(w->Loadnet);
        EXPECT_EQ(frame->Current(), w.data());
        EXPECT_EQ(state.CurrentFileName, "NetSampl.NWT");
        EXPECT_EQ(Cell(AssetsGrid(w), 9, 0), "Boat");
        EXPECT_EQ(Cell(AssetsGrid(w), 11, 1), "$384,150.50");
        EXPECT_EQ(Text(w->Net), "$204,834.65");
        EXPECT_FALSE(w->NetInfo->isHidden());
    }
    seams.AnswerSaveFile(QString());
    Press(w->SaveNet);
    EXPECT_EQ(seams.proposedNames.last().toStdString(), "NetSampl.NWT");
}

// After an open the grids show the statement from its first line, however far down they were, and the
// message asking for Calculate is gone with the lines it was about.
TEST_F(NetWorthTest, AnOpenedStatementShowsFromItsFirstLine) {
    QPointer<NetWorthCalc> w = Open();
    QStringList lines;
    for (int i = 1; i <= 30; ++i) {
        lines << QStringLiteral("Line %1").arg(i);
    }
    TypeInto(AssetsGrid(w), 1, 0, lines.join(QLatin1Char('\r')));
    TypeInto(LiabilitiesGrid(w), 1, 0, lines.join(QLatin1Char('\r')));
    ASSERT_GT(AssetsGrid(w)->rowAt(0), 0) << "the typing scrolled the grid down";
    ASSERT_FALSE(w->NetInfo->isHidden());

    seams.ExpectMessage(ChangedTitle, ChangedText, MessageAnswer::No);
    seams.AnswerOpenFile(SamplePath());
    Press(w->Loadnet);
    EXPECT_EQ(state.CurrentFileName, "NetSampl.NWT");
    EXPECT_TRUE(w->NetInfo->isHidden());
    for (Grid* grid : {AssetsGrid(w), LiabilitiesGrid(w)}) {
        EXPECT_EQ(grid->rowAt(0), 0) << grid->objectName().toStdString();
        EXPECT_EQ(Cell(grid, grid->rowAt(0) + 1, 0), grid == AssetsGrid(w) ? "House" : "Mortgage");
    }
    // Back in a grid, the first description is the cell typed into, and the grid stays at the top.
    AssetsGrid(w)->setFocus();
    QTest::keyClicks(AssetsGrid(w), QStringLiteral("Home"));
    Settle();
    EXPECT_EQ(Cell(AssetsGrid(w), 1, 0), "Home");
    EXPECT_EQ(AssetsGrid(w)->rowAt(0), 0);
}

TEST_F(NetWorthTest, CancelledAndFailedSavesKeepTheChangedFlag) {
    QPointer<NetWorthCalc> w = Open();
    seams.ExpectMessage(QStringLiteral("Help"), QStringLiteral("No Records to Save"));
    Press(w->SaveNet);
    EXPECT_EQ(frame->Current(), w.data());

    TypeInto(AssetsGrid(w), 1, 0, QStringLiteral("House\rCar"));
    TypeInto(AssetsGrid(w), 1, 1, QStringLiteral("200000\r15000"));
    TypeInto(LiabilitiesGrid(w), 1, 0, QStringLiteral("Mortgage"));
    TypeInto(LiabilitiesGrid(w), 1, 1, QStringLiteral("120000"));
    Press(w->NCalc);

    seams.AnswerSaveFile(QString());
    Press(w->SaveNet);
    EXPECT_EQ(state.NetWorthChanged, Flag::On);
    EXPECT_EQ(state.Mode, NeutralMode);

    QTemporaryDir dir;
    seams.AnswerSaveFile(dir.filePath(QStringLiteral("no such folder/Home.nwt")));
    seams.ExpectMessage(QStringLiteral("Saving Error"),
                        QStringLiteral("Home.nwt Bad Filename. Must be in the form MYFILE.NWT\r\n"
                                       "The folder does not exist."));
    Press(w->SaveNet);
    EXPECT_EQ(state.NetWorthChanged, Flag::On);
    EXPECT_EQ(state.CurrentFileName, "");
    EXPECT_EQ(frame->Current(), w.data());

    const QString path = dir.filePath(QStringLiteral("Home.nwt"));
    seams.AnswerSaveFile(path);
    Press(w->SaveNet);
    EXPECT_EQ(state.NetWorthChanged, Flag::Off);
    EXPECT_EQ(state.CurrentFileName, "Home.nwt");
    std::string expected = "2,1\r\n\"House\",200000,\"Mortgage\",120000\r\n\"Car\",15000,,\r\n";
    for (int line = 4; line <= 32; ++line) {
        expected += ",,,\r\n";
    }
    EXPECT_EQ(FileBytes(path), expected);
    // The next dialog offers the name saved. A target that is a folder cannot be written: the message, and the
    // work is still unsaved.
    TypeInto(AssetsGrid(w), 3, 0, QStringLiteral("Boat"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Folder.nwt")));
    seams.AnswerSaveFile(dir.filePath(QStringLiteral("Folder.nwt")));
    seams.ExpectMessage(QStringLiteral("Saving Error"),
                        QStringLiteral("Folder.nwt Bad Filename. Must be in the form MYFILE.NWT\r\n"
                                       "A folder has that name."));
    Press(w->SaveNet);
    EXPECT_EQ(seams.proposedNames.last().toStdString(), "Home.nwt");
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Folder.nwt"))).isDir());
    EXPECT_EQ(FileBytes(path), expected);
    EXPECT_EQ(state.NetWorthChanged, Flag::On);
    // The statement is still the one of Home.nwt: the exit question and the next dialog name it.
    EXPECT_EQ(state.CurrentFileName, "Home.nwt");
}

// Saving over a file keeps its previous version, stamped with the time of the save; a read-only file and a
// save past the user's file-size limit are refused with their reasons and change nothing.
TEST_F(NetWorthTest, SavingOverAFileKeepsItsVersionAndAFailureSaysWhy) {
    QTemporaryDir dir;
    QTemporaryDir data;
    seams.keptVersions.folder = S(data.filePath(QStringLiteral("Purselane/backups")));
    const QString home = dir.filePath(QStringLiteral("Home.nwt"));
    const QString locked = dir.filePath(QStringLiteral("Locked.nwt"));
    for (const QString& path : {home, locked}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QFileInfo(path).fileName().toLatin1() + " as it was\r\n");
    }
    ASSERT_TRUE(
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    QPointer<NetWorthCalc> w = Open();
    TypeInto(AssetsGrid(w), 1, 0, QStringLiteral("House"));
    TypeInto(AssetsGrid(w), 1, 1, QStringLiteral("200000"));
    Press(w->NCalc);
    seams.AnswerSaveFile(home);
    Press(w->SaveNet);
    std::string house = "1,0\r\n\"House\",200000,,\r\n";
    for (int line = 3; line <= 32; ++line) {
        house += ",,,\r\n";
    }
    EXPECT_EQ(FileBytes(home), house);
    EXPECT_EQ(FileBytes(data.filePath(QStringLiteral("Purselane/backups/Home-2027-01-15-103000.nwt"))),
              "Home.nwt as it was\r\n");
    EXPECT_EQ(state.CurrentFileName, "Home.nwt");
    EXPECT_EQ(state.NetWorthChanged, Flag::Off);

    TypeInto(AssetsGrid(w), 2, 0, QStringLiteral("Car"));
    Press(w->NCalc);
    seams.AnswerSaveFile(locked);
    seams.ExpectMessage(QStringLiteral("Saving Error"),
                        QStringLiteral("Locked.nwt Bad Filename. Must be in the form MYFILE.NWT\r\n"
                                       "The file is read-only."));
    Press(w->SaveNet);
    EXPECT_EQ(FileBytes(locked), "Locked.nwt as it was\r\n");

    // The statement is larger than the limit: the write fails with EFBIG instead of ending the program.
    IgnoreFileSizeLimitSignal();
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    seams.AnswerSaveFile(dir.filePath(QStringLiteral("Big.nwt")));
    seams.ExpectMessage(QStringLiteral("Saving Error"),
                        QStringLiteral("Big.nwt Bad Filename. Must be in the form MYFILE.NWT\r\n"
                                       "The file is larger than this user's file size limit."));
    Press(w->SaveNet);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);

    EXPECT_EQ(state.CurrentFileName, "Home.nwt");
    EXPECT_EQ(state.NetWorthChanged, Flag::On);
    EXPECT_EQ(FileBytes(home), house);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("Home.nwt"), QStringLiteral("Locked.nwt")}));
    EXPECT_EQ(QDir(data.filePath(QStringLiteral("Purselane/backups"))).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("Home-2027-01-15-103000.nwt")}));
}

// The printout is the core's report of the statement on screen under the header typed; the report's tests check
// its lines.
TEST_F(NetWorthTest, PrintsTheStatementOnScreen) {
    QPointer<NetWorthCalc> w = Open();
    TypeExample(w);
    Press(w->NCalc);
    AnswerHeader(QStringLiteral("The Smith household"));
    Press(w->NPrinter);
    ASSERT_EQ(seams.printed.size(), 1u);

    AppState statement;
    statement.CurrencySymbol = "$";
    LoadNetWorth(statement);
    const char* assets[] = {"House", "Car", "Sub Total", "Savings", "Sub Total"};
    const CellValue assetAmounts[] = {200000.0, 15000.0, CellValue{}, 5000.5, CellValue{}};
    for (int r = 1; r <= 5; ++r) {
        statement.AssetLines(0, r) = std::string(assets[r - 1]);
        statement.AssetLines(1, r) = assetAmounts[r - 1];
    }
    statement.LiabilityLines(0, 1) = std::string("Mortgage");
    statement.LiabilityLines(1, 1) = 120000.0;
    ASSERT_FALSE(CalculateStatement(statement));
    statement.PrintHeaderText = "The Smith household";
    EXPECT_EQ(seams.printed[0].ToText(), PrintNetWorthReport(statement).ToText());
}

TEST_F(NetWorthTest, TheSampleOpensAndPrints) {
    QPointer<NetWorthCalc> w = Open();
    seams.AnswerOpenFile(SamplePath());
    Key(AssetsGrid(w), Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return state.CurrentFileName == "NetSampl.NWT"; }));
    EXPECT_EQ(seams.proposedNames.join('|').toStdString(), "");
    // Assets 285,000 + 18,500 + 22,000 = 325,500, a blank line, 12,400.50 + 46,250 = 58,650.50; liabilities
    // 168,750.25 + 9,320 + 1,245.60 = 179,315.85; net worth 384,150.50 - 179,315.85 = 204,834.65.
    EXPECT_EQ(Cell(AssetsGrid(w), 4, 1), "325,500.00");
    EXPECT_EQ(Cell(AssetsGrid(w), 5, 0), " ");
    EXPECT_EQ(Cell(AssetsGrid(w), 8, 1), "58,650.50");
    EXPECT_EQ(Cell(AssetsGrid(w), 11, 1), "$384,150.50");
    EXPECT_EQ(Cell(LiabilitiesGrid(w), 6, 1), "$179,315.85");
    EXPECT_EQ(Text(w->Net), "$204,834.65");
    EXPECT_EQ(state.NetWorthChanged, Flag::Off);

    AnswerHeader(QStringLiteral("Sample"));
    Press(w->NPrinter);
    ASSERT_EQ(seams.printed.size(), 1u);
    AppState sample;
    sample.CurrencySymbol = "$";
    LoadNetWorth(sample);
    ASSERT_TRUE(ReadStatementFile(sample, S(SamplePath())));
    sample.PrintHeaderText = "Sample";
    EXPECT_EQ(seams.printed[0].ToText(), PrintNetWorthReport(sample).ToText());
}

TEST_F(NetWorthTest, QuickHelpOpensAndClosesOnLosingTheFocus) {
    QPointer<NetWorthCalc> w = Open();
    Press(w->NHelp);
    EXPECT_FALSE(w->NTextBox->isHidden());
    EXPECT_TRUE(w->NTextBox->hasFocus());
    EXPECT_EQ(w->NHelp->text().toStdString(), "Close &Help");
    // The text box shows the lines joined by line breaks.
    std::string shown;
    for (std::string_view line : NetWorthHelpLines()) {
        shown += (shown.empty() && line.empty() ? "" : "\n") + std::string(line);
    }
    EXPECT_EQ(w->NTextBox->Text().toStdString(), shown);
    EXPECT_NE(
        shown.find("\nOpen File from disk or start a new file. Load NetSampl.NWT to try out the various features.\n"),
        std::string::npos);
    Key(w->NTextBox, Qt::Key_Return);
    EXPECT_EQ(seams.beeps, 1);
    // Close Help: the text closes as it loses the focus; the click only clears the marker, which is the window's
    // own: the entry fields' flag stays as it was.
    Press(w->NHelp);
    EXPECT_TRUE(w->NTextBox->isHidden());
    EXPECT_EQ(w->NHelp->text().toStdString(), "Quick &Help");
    EXPECT_EQ(state.FieldDirty, Flag::Off);
    // Closed by a click elsewhere: the next Quick Help click only clears the marker, the one after opens.
    Press(w->NHelp);
    ClickCell(AssetsGrid(w), 1, 0);
    EXPECT_TRUE(w->NTextBox->isHidden());
    Press(w->NHelp);
    EXPECT_TRUE(w->NTextBox->isHidden());
    Press(w->NHelp);
    EXPECT_FALSE(w->NTextBox->isHidden());
}

} // namespace
} // namespace purselane::testing
