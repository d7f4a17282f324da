#pragma once

// An index outside a table's bounds is a bug of the program, never the user's wrong entry: a debug build stops
// at the failed assertion, any other build throws std::logic_error, which no window catches as a wrong entry.

#include <gtest/gtest.h>

#include <stdexcept>

#ifdef NDEBUG
#define EXPECT_INDEX_ERROR(statement) EXPECT_THROW(statement, std::logic_error)
#else
#define EXPECT_INDEX_ERROR(statement) EXPECT_DEATH(statement, "subscript out of range")
#endif
