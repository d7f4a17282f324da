/*
 * Allocates tables of one and two dimensions with different lower bounds, then reads, writes and
 * probes cells just inside and just outside them. Upper bounds are inclusive, and a subscript
 * outside them, or the wrong number of subscripts, is an index error. Contains answers the same
 * question with true or false.
 */
#include "app/core/table.h"

#include "app/core/index_error.h"

#include <gtest/gtest.h>

#include <string>

namespace purselane {
namespace {

TEST(Table, ChecksEveryAccessAgainstItsBounds) {
    Table<int> table;
    EXPECT_INDEX_ERROR(table(0)) << "a released table has no elements";

    table.Allocate2(7, 2100);
    EXPECT_EQ(table(7, 2100), 0);
    table(7, 2100) = 5;
    table(0, 0) = 3;
    EXPECT_EQ(table(7, 2100), 5);
    EXPECT_INDEX_ERROR(table(8, 0));
    EXPECT_INDEX_ERROR(table(0, 2101));
    EXPECT_INDEX_ERROR(table(-1, 0));
    EXPECT_INDEX_ERROR(table(3)) << "one subscript on a table of two dimensions";

    // Allocating again loses the old contents.
    table.Allocate2(7, 2100);
    EXPECT_EQ(table(7, 2100), 0);
    EXPECT_EQ(table(0, 0), 0);

    table.Release();
    EXPECT_FALSE(table.IsAllocated());
    EXPECT_INDEX_ERROR(table(0, 0));

    Table<std::string> names;
    // The upper bound comes first and the lower one second, so the valid subscripts here are 1 to
    // 3 and 0 is already outside.
    names.Allocate(3, 1);
    EXPECT_EQ(names(1), "");
    EXPECT_INDEX_ERROR(names(0));
    EXPECT_INDEX_ERROR(names(4));
    EXPECT_INDEX_ERROR(names(1, 1)) << "two subscripts on a table of one dimension";
}

// Bounds the wrong way round are the program's own mistake too.
TEST(Table, AllocatingBoundsTheWrongWayRoundIsABug) {
    Table<int> table;
    // An omitted lower bound is 0, which makes an upper bound of -1 the wrong way round in either
    // dimension.
    EXPECT_INDEX_ERROR(table.Allocate(0, 1));
    EXPECT_INDEX_ERROR(table.Allocate2(5, -1));
    EXPECT_INDEX_ERROR(table.Allocate2(-1, 5));
}

// Code that reads a table of unknown size asks first, exactly at the bounds.
TEST(Table, ContainsAnswersForTheBoundsOfEachShape) {
    Table<int> grid;
    EXPECT_FALSE(grid.Contains(0, 0));
    // Columns run from 1 to 5 and rows from 1 to 24.
    grid.Allocate2(5, 24, 1, 1);
    const struct {
        int col, row;
        bool inside;
    } cells[] = {{1, 1, true}, {5, 24, true}, {0, 1, false}, {1, 0, false}, {6, 24, false}, {5, 25, false}};
    for (const auto& c : cells) {
        EXPECT_EQ(grid.Contains(c.col, c.row), c.inside) << c.col << ", " << c.row;
    }
    EXPECT_FALSE(grid.Contains(1)) << "one subscript on a table of two dimensions";

    Table<int> slots;
    slots.Allocate(7);
    EXPECT_TRUE(slots.Contains(0));
    EXPECT_TRUE(slots.Contains(7));
    EXPECT_FALSE(slots.Contains(8));
    EXPECT_FALSE(slots.Contains(-1));
    EXPECT_FALSE(slots.Contains(0, 0));
    slots.Release();
    EXPECT_FALSE(slots.Contains(0));
}

} // namespace
} // namespace purselane
