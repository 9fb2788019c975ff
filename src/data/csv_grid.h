#pragma once
// Table cells indexed [column, line], each line as long as its own field count; the rectangular view of
// Columns() x Lines() is computed on reading, so a ragged file costs what it holds, not lines x widest line.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace wk {

class CsvGrid final {
public:
    // Appends a line that holds exactly these cells.
    void AddLine(std::vector<std::string> cells);

    // Number of columns, one more than the longest line's field count.
    int Columns() const { return static_cast<int>(widest_) + 1; }
    // Number of lines, one more than the text's line count.
    int Lines() const { return static_cast<int>(lines_.size()) + 1; }
    // The cell at [column, line]; nullopt past the end of its line and outside the grid.
    const std::optional<std::string>& At(int column, int line) const;
    // The number of cells the lines hold together.
    std::size_t CellCount() const { return cellCount_; }

private:
    std::vector<std::vector<std::optional<std::string>>> lines_;
    std::size_t widest_ = 0;
    std::size_t cellCount_ = 0;
};

}  // namespace wk
