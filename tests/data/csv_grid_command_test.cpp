/*
 * Runs the grid command on a small table in a temporary folder and checks its exit code, output
 * and error text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/csv_grid_command.h"
#include "support/temp_folder.h"

namespace wk {
namespace {

struct CsvGridCommand : testing::Test {
    void SetUp() override {
        path = folder.File("grid.csv");
        std::ofstream(path, std::ios::binary) << "a,\"b,\"\"c\"\"\"\n,\n";
    }

    int Run(const std::vector<std::string>& args) {
        // Emptied before each run, so a check sees that run's text alone.
        out.str("");
        err.str("");
        return RunCsvGridCommand(args, out, err);
    }

    test::TempFolder folder;
    std::filesystem::path path;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(CsvGridCommand, PrintsTheDumpOrTheWholeGridAsJson) {
    EXPECT_EQ(Run({path.string()}), 0);
    // The dump drops the spare last column and line, leaving 2 cells by 3 lines; the JSON below
    // keeps all 3 by 4 and tells null from an empty string.
    EXPECT_EQ(out.str(), "a|b,\"c\"|\n||\n||\n");
    EXPECT_EQ(err.str(), "");

    EXPECT_EQ(Run({path.string(), "--json"}), 0);
    EXPECT_EQ(out.str(), "[[\"a\",\"b,\\\"c\\\"\",null],[\"\",null,null],[null,null,null],[null,null,null]]\n");
}

TEST_F(CsvGridCommand, BadArgumentsAndUnreadableFilesGiveOneLineAndCodeTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {}, {"--json"}, {path.string(), "--yaml"}, {path.string(), "other.csv"}, {"/no/such/table.csv"}};
    for (const auto& args : bad) {
        SCOPED_TRACE(testing::PrintToString(args));
        EXPECT_EQ(Run(args), 2);
        EXPECT_EQ(out.str(), "");
        const std::string message = err.str();
        ASSERT_FALSE(message.empty());
        // The only line break must be the last character, which makes the message a single line.
        EXPECT_EQ(message.find('\n'), message.size() - 1);
    }
}

}  // namespace
}  // namespace wk
