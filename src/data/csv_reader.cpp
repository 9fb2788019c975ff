#include "data/csv_reader.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <sstream>
#include <utility>

#include "platform/core/log.h"

namespace wk {

namespace {

constexpr char kQuote = '"';

// A comma, carriage return or line feed ends a plain field and, met first, makes an empty one.
bool IsFieldBreak(char c) { return c == ',' || c == '\r' || c == '\n'; }

// Where the quoted field opened at `open` closes: the first quote that is not the first half of
// a doubled pair, or, when every later quote is paired, the first quote of the last pair. At
// least one character must lie inside; otherwise the field is not a quoted one.
std::optional<std::size_t> FindClosingQuote(std::string_view line, std::size_t open) {
    std::size_t lastPair = std::string_view::npos;
    std::size_t i = open + 1;
    while (i < line.size()) {
        if (line[i] != kQuote) {
            ++i;
        } else if (i + 1 < line.size() && line[i + 1] == kQuote) {
            lastPair = i;
            i += 2;
        } else {
            if (i > open + 1) return i;
            return std::nullopt;
        }
    }
    if (lastPair != std::string_view::npos && lastPair > open + 1) return lastPair;
    return std::nullopt;
}

std::string CollapseDoubledQuotes(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        out += field[i];
        if (field[i] == kQuote && i + 1 < field.size() && field[i + 1] == kQuote) ++i;
    }
    return out;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

std::vector<std::string> CSVReader::SplitCsvLine(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t p = 0;
    while (p < line.size()) {
        if (IsFieldBreak(line[p])) {
            // An empty field; a comma is consumed, and after a carriage return or line feed the
            // search goes on one character further, so either way the next field starts at p + 1.
            fields.emplace_back();
            ++p;
            continue;
        }
        std::size_t next = 0;
        if (const auto close = line[p] == kQuote ? FindClosingQuote(line, p) : std::nullopt) {
            fields.emplace_back(line.substr(p + 1, *close - p - 1));
            next = *close + 1;
        } else {
            next = p;
            while (next < line.size() && !IsFieldBreak(line[next])) ++next;
            fields.emplace_back(line.substr(p, next - p));
        }
        if (next < line.size() && line[next] == ',') ++next;
        p = next;
    }
    return fields;
}

CsvGrid CSVReader::SplitCsvGrid(std::string_view text) {
    CsvGrid grid;
    for (const std::string_view line : SplitLines(text)) {
        std::vector<std::string> fields = SplitCsvLine(line);
        for (std::string& field : fields) field = CollapseDoubledQuotes(field);
        grid.AddLine(std::move(fields));
    }
    return grid;
}

void CSVReader::WriteGrid(const CsvGrid& grid, std::ostream& out) {
    for (int y = 0; y < grid.Lines() - 1; ++y) {
        for (int x = 0; x < grid.Columns() - 1; ++x) {
            if (const auto& cell = grid.At(x, y)) out << *cell;
            out << '|';
        }
        out << '\n';
    }
}

std::string CSVReader::FormatGrid(const CsvGrid& grid) {
    std::ostringstream text;
    WriteGrid(grid, text);
    return text.str();
}

void CSVReader::DebugOutputGrid(const CsvGrid& grid) { Log::Info("{}", FormatGrid(grid)); }

void CSVReader::Start() const {
    const CsvGrid grid = SplitCsvGrid(csvFile);
    Log::Info("size = {},{}", grid.Columns(), grid.Lines());
    DebugOutputGrid(grid);
}

}  // namespace wk
