/*
 * Pins down how CSV text becomes fields and then a grid. A table of hand-picked lines goes through
 * both the line splitter, which leaves doubled quotes as they are, and the grid builder, which
 * collapses them. Further tests cover the grid's spare column and line and the text that Start
 * logs. Last, thousands of generated lines are split both by the reader and by a regular
 * expression stating the same rule, and the two must agree.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "data/csv_reader.h"
#include "platform/core/log.h"

namespace wk {
namespace {

using Fields = std::vector<std::string>;

struct LineCase {
    const char* line;
    Fields raw;   // as SplitCsvLine gives them
    Fields grid;  // line 0 of the grid, doubled quotes collapsed
};

// A comma is taken together with the field before it, so a trailing comma adds no field. A
// carriage return instead leaves an empty field behind: "a,b\r" gives three.
const LineCase kLineCases[] = {
    {"a,b,c", {"a", "b", "c"}, {"a", "b", "c"}},
    {"a,,c", {"a", "", "c"}, {"a", "", "c"}},
    {",a", {"", "a"}, {"", "a"}},
    {"a,b,", {"a", "b"}, {"a", "b"}},
    {"a,b\r", {"a", "b", ""}, {"a", "b", ""}},
    {"a\rb", {"a", "", "b"}, {"a", "", "b"}},
    {"\"x,y\",z", {"x,y", "z"}, {"x,y", "z"}},
    {"\"say \"\"hi\"\"\",1", {"say \"\"hi\"\"", "1"}, {"say \"hi\"", "1"}},
    {"\"\"", {"\"\""}, {"\""}},
    {"\"\"\"", {"\"\"\""}, {"\"\""}},
    {"ab\"c,a\"\"b", {"ab\"c", "a\"\"b"}, {"ab\"c", "a\"b"}},
    // Every quote after the opening one paired: the field closes at the last pair's first quote.
    {"\"ab\"\"", {"ab", "\""}, {"ab", "\""}},
    {"\"a\"b\",c", {"a", "b\"", "c"}, {"a", "b\"", "c"}},
    {"\"a\r", {"\"a", ""}, {"\"a", ""}},
    {"  1 , x", {"  1 ", " x"}, {"  1 ", " x"}},
    {"", {}, {}},
};

TEST(CsvReader, SplitsLinesIntoFieldsAndCollapsesDoubledQuotesInTheGrid) {
    for (const LineCase& c : kLineCases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(CSVReader::SplitCsvLine(c.line), c.raw);
        const CsvGrid grid = CSVReader::SplitCsvGrid(c.line);
        ASSERT_EQ(grid.Columns(), static_cast<int>(c.grid.size()) + 1);
        ASSERT_EQ(grid.Lines(), 2);
        for (int x = 0; x < grid.Columns(); ++x) {
            // The column past the last field must be empty rather than hold an empty string.
            const std::optional<std::string> expected =
                x < static_cast<int>(c.grid.size()) ? std::optional<std::string>(c.grid[x]) : std::nullopt;
            EXPECT_EQ(grid.At(x, 0), expected) << "column " << x;
            EXPECT_EQ(grid.At(x, 1), std::nullopt);
        }
    }
}

TEST(CsvReader, GridIsOneWiderAndTallerWithEmptyCellsDistinctFromEmptyStrings) {
    const CsvGrid grid = CSVReader::SplitCsvGrid("a,,c\nd\n");
    // The widest line has 3 fields, plus one spare column.
    ASSERT_EQ(grid.Columns(), 4);
    ASSERT_EQ(grid.Lines(), 4);  // three text lines, the last one empty
    EXPECT_EQ(grid.At(0, 0), "a");
    EXPECT_EQ(grid.At(1, 0), "");  // an empty field holds the empty string
    EXPECT_EQ(grid.At(3, 0), std::nullopt);
    EXPECT_EQ(grid.At(0, 1), "d");
    EXPECT_EQ(grid.At(1, 1), std::nullopt);  // beyond a short line's last field
    for (int x = 0; x < grid.Columns(); ++x) {
        EXPECT_EQ(grid.At(x, 2), std::nullopt);
        EXPECT_EQ(grid.At(x, 3), std::nullopt);
    }

    const CsvGrid empty = CSVReader::SplitCsvGrid("");
    EXPECT_EQ(empty.Columns(), 1);
    // Empty text still counts as one line, with no fields, so the size is 0 + 1 by 1 + 1.
    EXPECT_EQ(empty.Lines(), 2);
    EXPECT_EQ(empty.At(0, 0), std::nullopt);
}

TEST(CsvReader, StartLogsTheSizeThenTheDumpAsOneEntry) {
    LogCapture capture;
    CSVReader reader;
    reader.csvFile = "a,\"b\"\"\"\nc";
    reader.Start();
    ASSERT_EQ(capture.Lines().size(), 2U);
    // Two fields and two text lines, each plus one. The dump leaves the spare column and line out.
    EXPECT_TRUE(capture.Contains("size = 3,3"));
    EXPECT_TRUE(capture.Contains("a|b\"|\nc||\n"));
    EXPECT_EQ(CSVReader::FormatGrid(CSVReader::SplitCsvGrid("a,b\nc")), "a|b|\nc||\n");
}

// The same field rule written as a regular expression, run on the standard library's
// backtracking engine; an empty match moves the search on by one character.
Fields SplitWithRegex(const std::string& line) {
    // Group 2 holds a quoted field's content and group 3 a plain one. When neither matched, the
    // field is the empty one found just before a separator.
    static const std::regex pattern(R"re(((?=[,\r\n]+)|"((?:[^"]|"")+)"|([^,\r\n]+)),?)re");
    Fields fields;
    std::size_t pos = 0;
    std::smatch match;
    while (pos <= line.size() &&
           std::regex_search(line.cbegin() + static_cast<std::ptrdiff_t>(pos), line.cend(), match, pattern,
                             pos > 0 ? std::regex_constants::match_prev_avail : std::regex_constants::match_default)) {
        // The match position counts from where the search began, so pos is added back.
        const std::size_t start = pos + static_cast<std::size_t>(match.position(0));
        fields.push_back(match[2].matched ? match[2].str() : match[3].matched ? match[3].str() : std::string());
        // In ",a" the first match is the comma itself, length 1, so the search goes on at 1. In
        // "a\rb" the match at 1 is empty, and without the extra step it would be found there
        // forever.
        pos = match.length(0) == 0 ? start + 1 : start + static_cast<std::size_t>(match.length(0));
    }
    return fields;
}

TEST(CsvReader, ScannerAgreesWithThePatternOnGeneratedLines) {
    std::mt19937 random(20240611);
    // Commas and quotes are repeated to be drawn more often: three picks in ten are quotes, where
    // the rule is hardest.
    const std::string alphabet = "ab,,\"\"\"\r x";
    std::uniform_int_distribution<std::size_t> length(0, 24);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int i = 0; i < 5000; ++i) {
        std::string line;
        for (std::size_t n = length(random); n > 0; --n) line += alphabet[pick(random)];
        ASSERT_EQ(CSVReader::SplitCsvLine(line), SplitWithRegex(line)) << "line: " << testing::PrintToString(line);
    }
}

}  // namespace
}  // namespace wk
