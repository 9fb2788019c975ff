/*
 * Copies the shipped assets into a temporary folder, spoils one cell of the copy and runs the
 * program against it, so the shipped table itself stays intact.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/run_binary.h"
#include "support/temp_folder.h"

namespace wk::test {
namespace fs = std::filesystem;

// A shipped table with a bad cell stops the run cleanly, naming file, line and column.
TEST(BrokenTable, StopsTheRunWithWhereAndWhatAndExitCodeThree) {
    const TempFolder folder;
    const fs::path& root = folder.Path();
    fs::create_directories(root / "assets");
    fs::copy(WENDELKIN_ASSET_DIR, root / "assets", fs::copy_options::recursive);
    const fs::path table = root / "assets" / "data" / "character.csv";
    std::stringstream text;
    text << std::ifstream(table).rdbuf();
    std::string content = text.str();
    const size_t secondLine = content.find('\n') + 1;
    content.replace(secondLine, content.find(',', secondLine) - secondLine, "one");
    std::ofstream(table, std::ios::trunc) << content;

    const RunResult r = RunWendelkin("--headless --scene MainScene --frames 30 --assets " + (root / "assets").string() +
                                     " --data-dir " + (root / "data").string());
    EXPECT_EQ(r.exitCode, 3) << r.output;
    EXPECT_NE(r.output.find("character.csv:2:1"), std::string::npos) << r.output;
}
}  // namespace wk::test
