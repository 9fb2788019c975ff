#include "data/csv_grid.h"

#include <cassert>
#include <cstddef>
#include <utility>

namespace wk {

namespace {
const std::optional<std::string> kNoCell;
}

CsvGrid::CsvGrid(int columns, int lines)
    : columns_(columns), lines_(lines), cells_(static_cast<std::size_t>(columns) * static_cast<std::size_t>(lines)) {}

const std::optional<std::string>& CsvGrid::At(int column, int line) const {
    if (column < 0 || line < 0 || column >= columns_ || line >= lines_) return kNoCell;
    return cells_[static_cast<std::size_t>(line) * static_cast<std::size_t>(columns_) +
                  static_cast<std::size_t>(column)];
}

void CsvGrid::Set(int column, int line, std::string value) {
    assert(column >= 0 && line >= 0 && column < columns_ && line < lines_);
    cells_[static_cast<std::size_t>(line) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column)] =
        std::move(value);
}

}  // namespace wk
