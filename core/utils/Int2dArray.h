#pragma once
// A fixed-size integer grid stored row-major: cell (row r, column c) is m[c + r * x].
// Reads and writes outside the grid are skipped (a getter returns only the cells inside), so a
// wrong rectangle or segment never touches memory beyond the grid.
#include <functional>
#include <string>
#include <vector>

class Int2dArray {
public:
    enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };
    using FillOp = std::function<void(int&)>;

    int length = 0;  ///< x * y
    int x = 0;       ///< width, the number of columns
    int y = 0;       ///< height, the number of rows
    std::vector<int> m;

    Int2dArray(int width, int height);
    Int2dArray(int width, int height, int fillValue);
    /// Cells in flat order take the running value, which starts at startingValue and goes through
    /// `operation` after each cell.
    Int2dArray(int width, int height, int startingValue, const FillOp& operation);

    /// One cell by flat index; out of range is a programming error and throws std::out_of_range.
    int& operator[](int index) { return m.at(size_t(index)); }
    int operator[](int index) const { return m.at(size_t(index)); }
    /// One cell by row and column.
    int& operator()(int row, int column) { return m.at(Flat(row, column)); }
    int operator()(int row, int column) const { return m.at(Flat(row, column)); }

    std::vector<int> Get(int start, int size) const { return GetSegment(start, size); }
    std::vector<int> GetSegment(int start, int size) const;
    std::vector<int> GetRow(int row) const;
    std::vector<int> GetCol(int col) const;
    /// From (row, col) one row down per step if vertical is Down (else up) and one column right if
    /// horizontal is Right (else left), until the walk leaves the grid. `value` is not used.
    std::vector<int> GetDiagonal(int row, int col, int value, Direction vertical, Direction horizontal) const;
    /// `width` columns by `height` rows from the top-left cell (row, col), row by row.
    std::vector<int> GetRect1d(int col, int row, int width, int height) const;
    std::vector<std::vector<int>> GetRect2d(int col, int row, int width, int height) const;

    void Set(int start, int size, int value) { SetSegment(start, size, value); }
    void SetSegment(int start, int size, int value);
    void SetAll(int value);
    void SetRow(int row, int value);
    void SetCol(int col, int value);
    void SetDiagonal(int row, int col, int value, Direction vertical, Direction horizontal);
    void SetRect(int col, int row, int width, int height, int value);

    /// Each cell of the set, in order, swaps with a cell of the same set chosen uniformly at random.
    void Shuffle(int start, int size) { ShuffleSegment(start, size); }
    void ShuffleSegment(int start, int size);
    void ShuffleAll();
    void ShuffleRow(int row);
    void ShuffleCol(int col);
    void ShuffleDiagonal(int row, int col, Direction vertical, Direction horizontal);
    void ShuffleRect(int row, int col, int height, int width);

    /// Every cell in flat order, each followed by a space.
    std::string Stringify1Line() const;
    /// Row by row, every cell followed by a space, each row followed by a line break.
    std::string Stringify() const;

private:
    size_t Flat(int row, int column) const;
    bool Inside(int row, int col) const { return row >= 0 && row < y && col >= 0 && col < x; }
    // Flat indices of each set of cells, in reading order; only cells inside the grid.
    std::vector<int> SegmentCells(int start, int size) const;
    std::vector<int> RowCells(int row) const;
    std::vector<int> ColCells(int col) const;
    std::vector<int> DiagonalCells(int row, int col, Direction vertical, Direction horizontal) const;
    std::vector<int> RectCells(int col, int row, int width, int height) const;
    std::vector<int> Read(const std::vector<int>& cells) const;
    void Write(const std::vector<int>& cells, int value);
    void ShuffleCells(const std::vector<int>& cells);
};
