/*
 * Works on groups of grid cells in two stages. A builder first turns a segment, row, column,
 * diagonal or rectangle into a list of flat indices, dropping those outside the grid; then Read,
 * Write or ShuffleCells runs over that list. The public getters, setters and shuffles mostly just
 * pair one builder with one of these three, so bounds are decided in the builders. Single-cell
 * access by row and column goes through Flat instead, which throws rather than skips.
 */
#include "core/utils/Int2dArray.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Random.h"

Int2dArray::Int2dArray(int width, int height) : Int2dArray(width, height, 0) {}

// Negative sizes count as 0 and give an empty grid. The vector is sized from length, so length has
// to stay declared before m in the class.
Int2dArray::Int2dArray(int width, int height, int fillValue)
    : length(std::max(width, 0) * std::max(height, 0)),
      x(std::max(width, 0)),
      y(std::max(height, 0)),
      m(size_t(length), fillValue) {}

Int2dArray::Int2dArray(int width, int height, int startingValue, const FillOp& operation)
    : Int2dArray(width, height, 0) {
    // With start 1 and an operation that adds 1, a 2 x 2 grid becomes 1, 2, 3, 4. The operation
    // also runs once after the last cell, and an empty one leaves every cell at the starting
    // value.
    int value = startingValue;
    for (int& cell : m) {
        cell = value;
        if (operation) operation(value);
    }
}

size_t Int2dArray::Flat(int row, int column) const {
    // Row and column are tested separately because a bad column can still give a valid flat index:
    // in a grid 4 wide, (0, 4) would land on index 4, which is cell (1, 0).
    if (!Inside(row, column)) throw std::out_of_range("Int2dArray cell outside the grid");
    return size_t(column + row * x);
}

std::vector<int> Int2dArray::SegmentCells(int start, int size) const {
    std::vector<int> cells;
    // Positions before the grid still use up the size: start -2 with size 5 yields 0, 1, 2. A
    // segment runs on across row ends.
    for (int i = std::max(start, 0); i < length && i - start < size; ++i) cells.push_back(i);
    return cells;
}

std::vector<int> Int2dArray::RowCells(int row) const { return RectCells(0, row, x, 1); }
std::vector<int> Int2dArray::ColCells(int col) const { return RectCells(col, 0, 1, y); }

std::vector<int> Int2dArray::DiagonalCells(int row, int col, Direction vertical, Direction horizontal) const {
    const int dr = vertical == Direction::Down ? 1 : -1;
    const int dc = horizontal == Direction::Right ? 1 : -1;
    std::vector<int> cells;
    // In a grid 4 wide and 3 high, (0, 1) going Down and Right gives 1, 6, 11. A start outside the
    // grid gives an empty list, even if later steps would have entered it.
    for (int r = row, c = col; Inside(r, c); r += dr, c += dc) cells.push_back(c + r * x);
    return cells;
}

// Clips cell by cell, so a rectangle partly outside keeps its inner part and a zero or negative
// size gives an empty list. Rows and columns are built from it as rectangles one cell thick.
std::vector<int> Int2dArray::RectCells(int col, int row, int width, int height) const {
    std::vector<int> cells;
    for (int r = row; r < row + height; ++r)
        for (int c = col; c < col + width; ++c)
            if (Inside(r, c)) cells.push_back(c + r * x);
    return cells;
}

std::vector<int> Int2dArray::Read(const std::vector<int>& cells) const {
    std::vector<int> out;
    out.reserve(cells.size());
    // The index is not checked here or in Write, so pass only lists made by the builders for this
    // grid.
    for (int i : cells) out.push_back(m[size_t(i)]);
    return out;
}

void Int2dArray::Write(const std::vector<int>& cells, int value) {
    for (int i : cells) m[size_t(i)] = value;
}

void Int2dArray::ShuffleCells(const std::vector<int>& cells) {
    const int n = int(cells.size());
    // Values only move between the listed cells, so the rest of the grid is untouched. An empty
    // list never asks for a random number.
    for (int i = 0; i < n; ++i) std::swap(m[size_t(cells[i])], m[size_t(cells[engine::Random::Range(0, n)])]);
}

std::vector<int> Int2dArray::GetSegment(int start, int size) const { return Read(SegmentCells(start, size)); }
std::vector<int> Int2dArray::GetRow(int row) const { return Read(RowCells(row)); }
std::vector<int> Int2dArray::GetCol(int col) const { return Read(ColCells(col)); }
std::vector<int> Int2dArray::GetDiagonal(int row, int col, int, Direction vertical, Direction horizontal) const {
    return Read(DiagonalCells(row, col, vertical, horizontal));
}
std::vector<int> Int2dArray::GetRect1d(int col, int row, int width, int height) const {
    return Read(RectCells(col, row, width, height));
}
std::vector<std::vector<int>> Int2dArray::GetRect2d(int col, int row, int width, int height) const {
    std::vector<std::vector<int>> out;
    for (int r = row; r < row + height; ++r) {
        // A row outside the grid adds no entry, while columns outside shorten the inner lists. In
        // a grid 4 wide and 3 high, a 2 x 2 request at column 3, row 2 returns one list of one
        // value.
        if (r < 0 || r >= y) continue;
        out.push_back(Read(RectCells(col, r, width, 1)));
    }
    return out;
}

void Int2dArray::SetSegment(int start, int size, int value) { Write(SegmentCells(start, size), value); }
void Int2dArray::SetAll(int value) { std::fill(m.begin(), m.end(), value); }
void Int2dArray::SetRow(int row, int value) { Write(RowCells(row), value); }
void Int2dArray::SetCol(int col, int value) { Write(ColCells(col), value); }
void Int2dArray::SetDiagonal(int row, int col, int value, Direction vertical, Direction horizontal) {
    Write(DiagonalCells(row, col, vertical, horizontal), value);
}
void Int2dArray::SetRect(int col, int row, int width, int height, int value) {
    Write(RectCells(col, row, width, height), value);
}

void Int2dArray::ShuffleSegment(int start, int size) { ShuffleCells(SegmentCells(start, size)); }
void Int2dArray::ShuffleAll() { ShuffleCells(SegmentCells(0, length)); }
void Int2dArray::ShuffleRow(int row) { ShuffleCells(RowCells(row)); }
void Int2dArray::ShuffleCol(int col) { ShuffleCells(ColCells(col)); }
void Int2dArray::ShuffleDiagonal(int row, int col, Direction vertical, Direction horizontal) {
    ShuffleCells(DiagonalCells(row, col, vertical, horizontal));
}
void Int2dArray::ShuffleRect(int row, int col, int height, int width) {
    // The parameters here come row first and height first, the reverse of SetRect, so they are
    // reordered for RectCells.
    ShuffleCells(RectCells(col, row, width, height));
}

std::string Int2dArray::Stringify1Line() const {
    std::string s;
    for (int v : m) s += std::to_string(v) + " ";
    return s;
}

std::string Int2dArray::Stringify() const {
    std::string s;
    for (int r = 0; r < y; ++r) {
        for (int c = 0; c < x; ++c) s += std::to_string(m[size_t(c + r * x)]) + " ";
        s += "\n";
    }
    return s;
}
