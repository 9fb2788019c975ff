/*
 * Keeps each line at its own length and answers positions outside the stored cells with one shared
 * empty cell.
 */
#include "data/csv_grid.h"

#include <algorithm>
#include <utility>

namespace wk {

namespace {
// At returns a reference, so an absent cell needs an object that outlives the call.
const std::optional<std::string> kNoCell;
}

void CsvGrid::AddLine(std::vector<std::string> cells) {
    std::vector<std::optional<std::string>> line;
    line.reserve(cells.size());
    for (std::string& cell : cells) line.emplace_back(std::move(cell));
    widest_ = std::max(widest_, line.size());
    cellCount_ += line.size();
    lines_.push_back(std::move(line));
}

const std::optional<std::string>& CsvGrid::At(int column, int line) const {
    if (column < 0 || line < 0 || static_cast<std::size_t>(line) >= lines_.size()) return kNoCell;
    const auto& cells = lines_[static_cast<std::size_t>(line)];
    return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : kNoCell;
}

}  // namespace wk
