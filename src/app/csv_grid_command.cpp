#include "app/csv_grid_command.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "data/csv_reader.h"

namespace wk {

namespace {

constexpr int kUsageError = 2;
constexpr const char* kUsage = "usage: wendelkin csv-grid FILE [--json]";

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

nlohmann::json GridAsJson(const CsvGrid& grid) {
    nlohmann::json lines = nlohmann::json::array();
    for (int y = 0; y < grid.Lines(); ++y) {
        nlohmann::json line = nlohmann::json::array();
        for (int x = 0; x < grid.Columns(); ++x) {
            const auto& cell = grid.At(x, y);
            line.push_back(cell ? nlohmann::json(*cell) : nlohmann::json(nullptr));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

int RunCsvGridCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::optional<std::string> path;
    bool json = false;
    for (const std::string& arg : args) {
        if (arg == "--json") {
            json = true;
        } else if (arg.starts_with("--") || path) {
            err << "csv-grid: unexpected argument \"" << arg << "\"; " << kUsage << '\n';
            return kUsageError;
        } else {
            path = arg;
        }
    }
    if (!path) {
        err << "csv-grid: no file given; " << kUsage << '\n';
        return kUsageError;
    }
    const std::optional<std::string> text = ReadWholeFile(*path);
    if (!text) {
        err << "csv-grid: cannot read \"" << *path << "\"\n";
        return kUsageError;
    }
    const CsvGrid grid = CSVReader::SplitCsvGrid(*text);
    if (json) {
        // Cells are arbitrary bytes; replace what is not UTF-8 rather than fail on it.
        out << GridAsJson(grid).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    } else {
        out << CSVReader::FormatGrid(grid);
    }
    return 0;
}

}  // namespace wk
