#pragma once

#include <cassert>
#include <stdexcept>
#include <string>
#include <vector>

namespace purselane {

// An array with explicit bounds per dimension (one or two dimensions). Allocate gives every element its
// zero value and loses any old contents; Release leaves no elements. Every access is checked: outside the
// bounds, or on a released table, it is a bug and never the user's wrong entry, so it fails an assertion in a
// debug build and throws std::logic_error otherwise (never RuntimeFailure, which the windows show as a wrong
// entry). Code that reads a table of unknown size asks Contains first.
template <class T> class Table {
public:
    // One dimension, lower..upper.
    void Allocate(int upper, int lower = 0) { AllocateDims(lower, upper, 0, -1, 1); }
    // Two dimensions (column, row): columns colLower..colUpper, rows rowLower..rowUpper.
    void Allocate2(int colUpper, int rowUpper, int colLower = 0, int rowLower = 0) {
        AllocateDims(colLower, colUpper, rowLower, rowUpper, 2);
    }
    void Release() {
        values_.clear();
        values_.shrink_to_fit();
        dims_ = 0;
    }

    bool IsAllocated() const { return dims_ != 0; }
    int Dimensions() const { return dims_; }
    int Lower(int dim = 1) const { return dim == 2 ? rowLower_ : lower_; }
    int Upper(int dim = 1) const { return dim == 2 ? rowUpper_ : upper_; }
    // Whether an access with these subscripts is inside the bounds.
    bool Contains(int index) const { return dims_ == 1 && index >= lower_ && index <= upper_; }
    bool Contains(int col, int row) const {
        return dims_ == 2 && col >= lower_ && col <= upper_ && row >= rowLower_ && row <= rowUpper_;
    }

    T& operator()(int index) { return values_[Offset1(index)]; }
    const T& operator()(int index) const { return values_[Offset1(index)]; }
    T& operator()(int col, int row) { return values_[Offset2(col, row)]; }
    const T& operator()(int col, int row) const { return values_[Offset2(col, row)]; }

private:
    [[noreturn]] static void OutOfRange() {
        assert(!"Table subscript out of range");
        throw std::logic_error("Subscript out of range");
    }
    void AllocateDims(int lower, int upper, int rowLower, int rowUpper, int dims) {
        if (upper < lower || (dims == 2 && rowUpper < rowLower)) {
            OutOfRange();
        }
        lower_ = lower;
        upper_ = upper;
        rowLower_ = rowLower;
        rowUpper_ = rowUpper;
        dims_ = dims;
        const std::size_t cols = static_cast<std::size_t>(upper - lower + 1);
        const std::size_t rows = dims == 2 ? static_cast<std::size_t>(rowUpper - rowLower + 1) : 1;
        values_.assign(cols * rows, T{});
    }
    std::size_t Offset1(int index) const {
        if (!Contains(index)) {
            OutOfRange();
        }
        return static_cast<std::size_t>(index - lower_);
    }
    std::size_t Offset2(int col, int row) const {
        if (!Contains(col, row)) {
            OutOfRange();
        }
        const std::size_t cols = static_cast<std::size_t>(upper_ - lower_ + 1);
        return static_cast<std::size_t>(row - rowLower_) * cols + static_cast<std::size_t>(col - lower_);
    }

    std::vector<T> values_;
    int lower_ = 0, upper_ = -1, rowLower_ = 0, rowUpper_ = -1;
    int dims_ = 0;
};

} // namespace purselane
