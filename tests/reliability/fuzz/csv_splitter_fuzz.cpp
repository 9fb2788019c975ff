// Fuzz target: the table splitter on any bytes. The grid must stay as large as what the lines hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/csv_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const wk::CsvGrid grid = wk::CSVReader::SplitCsvGrid(text);
    // Every field is at least one byte of the text apart from the next, so the cells never outnumber it by more.
    if (grid.CellCount() > size + 1) std::abort();
    for (int y = 0; y < grid.Lines(); ++y)
        for (int x = 0; x < grid.Columns() && x < 64; ++x) (void)grid.At(x, y);
    // The dump is lines x widest line; keep it to inputs whose view is small enough to write.
    if (static_cast<std::size_t>(grid.Columns()) * static_cast<std::size_t>(grid.Lines()) < (1u << 20))
        (void)wk::CSVReader::FormatGrid(grid);
    return 0;
}
