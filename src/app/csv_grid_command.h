#pragma once
// The "csv-grid" tool command: shows how the game's splitter cuts a table file.
#include <iosfwd>
#include <string>
#include <vector>

namespace wk {

// For args "FILE [--json]" (the words after "csv-grid"): prints the grid dump, or with --json
// every cell as a JSON array of lines with null for cells that hold no string; 0 on success,
// 2 with a one-line message on err for bad arguments or an unreadable file.
int RunCsvGridCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace wk
