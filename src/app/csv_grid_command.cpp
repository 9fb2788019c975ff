#include "app/csv_grid_command.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "data/csv_reader.h"
#include "platform/core/quoted_excerpt.h"
#include "platform/core/resources.h"

namespace wk {

namespace {

constexpr int kUsageError = 2;
constexpr const char* kUsage = "usage: wendelkin csv-grid FILE [--json]";

// The file's bytes, or why they cannot be had: a folder, a file past the table limit, or no file.
std::optional<std::string> ReadTableFile(const std::string& path, std::string& problem) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        problem = "is a folder, not a table file";
        return std::nullopt;
    }
    if (const auto size = std::filesystem::file_size(path, error); !error && size > Resources::kMaxTextBytes) {
        problem = "is " + std::to_string(size) + " bytes, over the table limit of " +
                  std::to_string(Resources::kMaxTextBytes);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        problem = "cannot be read";
        return std::nullopt;
    }
    return text.str();
}

// Every cell of the (W + 1) x (L + 1) view, written line by line: the view is never held whole.
void WriteGridJson(const CsvGrid& grid, std::ostream& out) {
    out << '[';
    for (int y = 0; y < grid.Lines(); ++y) {
        out << (y ? ",[" : "[");
        for (int x = 0; x < grid.Columns(); ++x) {
            if (x) out << ',';
            // Cells are arbitrary bytes; replace what is not UTF-8 rather than fail on it.
            if (const auto& cell = grid.At(x, y))
                out << nlohmann::json(*cell).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            else
                out << "null";
        }
        out << ']';
    }
    out << "]\n";
}

}  // namespace

int RunCsvGridCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::optional<std::string> path;
    bool json = false;
    for (const std::string& arg : args) {
        if (arg == "--json") {
            json = true;
        } else if (arg.starts_with("--") || path) {
            err << "csv-grid: unexpected argument " << QuotedExcerpt(arg) << "; " << kUsage << '\n';
            return kUsageError;
        } else {
            path = arg;
        }
    }
    if (!path) {
        err << "csv-grid: no file given; " << kUsage << '\n';
        return kUsageError;
    }
    std::string problem;
    const std::optional<std::string> text = ReadTableFile(*path, problem);
    if (!text) {
        err << "csv-grid: " << QuotedExcerpt(*path, kPathExcerptBytes) << ' ' << problem << '\n';
        return kUsageError;
    }
    const CsvGrid grid = CSVReader::SplitCsvGrid(*text);
    if (json)
        WriteGridJson(grid, out);
    else
        CSVReader::WriteGrid(grid, out);
    return 0;
}

}  // namespace wk
