#pragma once
// The table splitter: text into lines, lines into fields, fields into a cell grid.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "data/csv_grid.h"

namespace wk {

class CSVReader final {
public:
    // A grid of W + 1 columns by L + 1 lines for a text of L lines whose longest has W fields;
    // doubled quotes in every field collapse to one.
    static CsvGrid SplitCsvGrid(std::string_view text);
    // The fields of one line as written, doubled quotes still doubled.
    static std::vector<std::string> SplitCsvLine(std::string_view line);
    // Lines 0..L-1 by columns 0..W-1, each cell followed by "|", each line by "\n".
    static std::string FormatGrid(const CsvGrid& grid);
    // FormatGrid's text, written as it is made rather than held whole.
    static void WriteGrid(const CsvGrid& grid, std::ostream& out);
    // Writes FormatGrid of the grid to the debug log as one entry.
    static void DebugOutputGrid(const CsvGrid& grid);

    // The text asset this reader dumps when it starts.
    std::string csvFile;
    // Logs "size = " + columns + "," + lines for csvFile's grid, then the grid itself.
    void Start() const;
};

}  // namespace wk
