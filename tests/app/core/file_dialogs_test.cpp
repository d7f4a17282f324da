#include "app/core/file_dialogs.h"

#include <gtest/gtest.h>

namespace purselane {
namespace {

TEST(FileDialogs, EachModeChoosesItsDialogAndFilter) {
    struct Case {
        Integer mode;
        bool save;
        const char* filter;
        const char* suffix;
    };
    const Case cases[] = {
        {FundMode::Open, false, "Investment Manager Database (*.fnd *.FND)", "fnd"},
        {FundMode::Save, true, "Investment Manager Database (*.fnd *.FND)", "fnd"},
        {NetWorthMode::Open, false, "Net Worth Database (*.nwt *.NWT)", "nwt"},
        {NetWorthMode::Save, true, "Net Worth Database (*.nwt *.NWT)", "nwt"},
    };
    for (const Case& c : cases) {
        const std::optional<FileDialogKind> kind = FileDialogKindFor(c.mode);
        ASSERT_TRUE(kind) << c.mode;
        EXPECT_EQ(kind->save, c.save) << c.mode;
        EXPECT_EQ(kind->filter, c.filter) << c.mode;
        EXPECT_EQ(kind->suffix, c.suffix) << c.mode;
    }
    EXPECT_FALSE(FileDialogKindFor(NeutralMode));
    EXPECT_FALSE(FileDialogKindFor(FileDialogMode::Cancelled));
}

TEST(FileDialogs, AnswersThroughTheState) {
    AppState state;
    state.Mode = NetWorthMode::Save;
    state.CurrentFileName = "Old.nwt";
    // A new file: the path, and no name until the caller has written it.
    FinishFileDialog(state, "/home/ann/New.nwt", false);
    EXPECT_EQ(state.CurrentFilePath, "/home/ann/New.nwt");
    EXPECT_EQ(state.CurrentFileName, "");
    EXPECT_EQ(state.Mode, NetWorthMode::Save);
    FinishFileDialog(state, "/home/ann/Old.nwt", true);
    EXPECT_EQ(state.CurrentFileName, "Old.nwt");
    // Cancelled: no path, the name kept for the next dialog.
    FinishFileDialog(state, "", false);
    EXPECT_EQ(state.Mode, FileDialogMode::Cancelled);
    EXPECT_EQ(state.CurrentFilePath, "");
    EXPECT_EQ(state.CurrentFileName, "Old.nwt");
    // An open keeps the name of the file in memory: the caller names the new one once it has read it whole.
    for (const Integer open : {NetWorthMode::Open, FundMode::Open}) {
        state.Mode = open;
        FinishFileDialog(state, "/home/ann/Other.nwt", true);
        EXPECT_EQ(state.CurrentFilePath, "/home/ann/Other.nwt");
        EXPECT_EQ(state.CurrentFileName, "Old.nwt") << open;
    }
}

TEST(FileDialogs, ValueDialogPrompts) {
    EXPECT_EQ(InsertLinePrompt(5), "   Insert a blank line       at line number  5 ?");
    EXPECT_EQ(InsertLinePrompt(12), "   Insert a blank line       at line number  12 ?");
    EXPECT_EQ(PricePrompt, "   Current Price per         Share");
}

} // namespace
} // namespace purselane
