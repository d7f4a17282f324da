#include "app/core/window_names.h"
#include "app/ui/grid.h"
#include "support/window_test.h"

#include <QHeaderView>
#include <QImage>

namespace purselane::testing {
namespace {

// The lines of text painted in a header cell: bands of rows with ink, apart from the cell's edges.
int TextLinesIn(Grid* grid, int col) {
    QHeaderView* header = grid->horizontalHeader();
    const QRect cell(header->sectionViewportPosition(col), 0, header->sectionSize(col), header->height());
    const QImage image = header->viewport()->grab(cell).toImage();
    int lines = 0;
    bool inLine = false;
    for (int y = 2; y < image.height() - 2; ++y) {
        bool ink = false;
        for (int x = 2; x < image.width() - 2 && !ink; ++x) {
            ink = qGray(image.pixel(x, y)) < 96;
        }
        lines += ink && !inLine ? 1 : 0;
        inLine = ink;
    }
    return lines;
}

using HeaderLinesTest = WindowTest;

// The headers the layouts give as two lines show as two lines, though their columns are wide enough for one.
TEST_F(HeaderLinesTest, TwoLineHeadersShowAsTwoLines) {
    const struct {
        Qt::Key menuKey;
        const char* grid;
        int col;
        const char* text;
    } cases[] = {
        {Qt::Key_S, "SGrid", 3, "        Current          Value"},
        {Qt::Key_V, "SGrid", 7, "Current  Value"},
        {Qt::Key_C, "CGrid", 3, "        Current           Value"},
        {Qt::Key_R, "RGrid", 3, "       Current         Value"},
        {Qt::Key_F, "FGrid", 0, "     Name of      Investment"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QPointer<Page> page = OpenFromMenu<Page>(c.menuKey);
        ASSERT_NE(page, nullptr);
        auto* grid = page->findChild<Grid*>(QString::fromLatin1(c.grid));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(Cell(grid, 0, c.col), c.text);
        EXPECT_EQ(TextLinesIn(grid, c.col), 2);
        AccessKey('X');
        EXPECT_TRUE(QTest::qWaitFor([&] { return page.isNull(); }));
    }
}

} // namespace
} // namespace purselane::testing
