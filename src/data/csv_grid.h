#pragma once
// A rectangular grid of table cells indexed [column, line]; a cell may hold no string at all.
#include <optional>
#include <string>
#include <vector>

namespace wk {

class CsvGrid final {
public:
    // A grid of columns x lines cells, every one of them empty (holding no string).
    CsvGrid(int columns, int lines);

    // Number of columns, one more than the longest line's field count.
    int Columns() const { return columns_; }
    // Number of lines, one more than the text's line count.
    int Lines() const { return lines_; }
    // The cell at [column, line]; nullopt both for an empty cell and outside the grid.
    const std::optional<std::string>& At(int column, int line) const;
    // Stores a string in the cell at [column, line], which must lie inside the grid.
    void Set(int column, int line, std::string value);

private:
    int columns_;
    int lines_;
    std::vector<std::optional<std::string>> cells_;
};

}  // namespace wk
