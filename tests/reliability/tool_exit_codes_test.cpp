// Every tool and option that writes a file fails when the write failed: a non-zero exit and one line saying
// so, never a success over a 0-byte or missing file.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "app/run_binary.h"
#include "platform/store/preferences_store.h"
#include "reliability/faulty_folder.h"

namespace wk {
namespace {

// Runs the program with its standard output sent to `stdoutTo`; what it says on standard error is captured.
test::RunResult RunWithOutputTo(const std::string& arguments, const std::string& stdoutTo) {
    const std::string command = std::string("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy '") + WENDELKIN_BINARY + "' " +
                                arguments + " 2>&1 >" + stdoutTo;
    test::RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(ToolExitCodes, WritesToAFullDiskFail) {
    test::FaultyFolder folder;
    const std::string data = folder.File("data");
    ASSERT_EQ(test::RunWendelkin("prefs set gold long 100 --data-dir '" + data + "'").exitCode, 0);
    // The game is running on the save, so its log and shared memory exist: the tool opens it for writing and
    // only the commit meets the full disk.
    auto running = PreferencesStore::Open(data + "/prefs.sqlite");
    if (const std::string why = folder.Fill(); !why.empty()) GTEST_SKIP() << why;

    // A tool that only writes says the failure in one line; a run of the game may also log its store's own.
    struct Case {
        std::string arguments;
        std::string says;
        bool onlyLine;
    };
    const Case cases[] = {
        {"prefs set gold long 200 --data-dir '" + data + "'",
         "prefs: the save could not commit (database or disk is full); nothing was saved", true},
        {"prefs raw set note string x --data-dir '" + data + "'", "nothing was saved", true},
        {"--headless --frames 30 --data-dir '" + data + "' --record '" + folder.File("run.script") + "'",
         "could not write the recording", false},
        {"--headless --frames 3 --data-dir '" + data + "' --screenshot '" + folder.File("shot.png") + "'",
         "cannot write", false},
        {"--headless --frames 3 --data-dir '" + data + "' --dump-scene '" + folder.File("scene.json") + "@2'",
         "could not write", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const test::RunResult run = test::RunWendelkin(c.arguments);
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        if (c.onlyLine) {
            EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        }
    }
    // The refused writes left the save as it was.
    folder.Free();
    const test::RunResult gold = test::RunWendelkin("prefs get gold --data-dir '" + data + "'");
    EXPECT_EQ(gold.output, "100\n");
}

TEST(ToolExitCodes, ShortWritesToStandardOutputFail) {
    test::FaultyFolder folder;
    const std::string data = folder.File("data");
    ASSERT_EQ(test::RunWendelkin("prefs set gold long 100 --data-dir '" + data + "'").exitCode, 0);
    const std::string grid = std::string(WENDELKIN_SOURCE_DIR) + "/assets/data/monster.csv";
    for (const std::string& arguments : {std::string("--help"), "prefs list --data-dir '" + data + "'",
                                         "service list --data-dir '" + data + "'", "csv-grid '" + grid + "' --json"}) {
        SCOPED_TRACE(arguments);
        ASSERT_EQ(RunWithOutputTo(arguments, "/dev/null").exitCode, 0);
        const test::RunResult run = RunWithOutputTo(arguments, "/dev/full");
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.output.find("could not write to standard output"), std::string::npos) << run.output;
    }
}

}  // namespace
}  // namespace wk
