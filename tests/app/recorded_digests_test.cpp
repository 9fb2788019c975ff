// The shipped input scripts replay to the digests they had before the engine was made faster: speed work must
// never change what a run plays. A digest changes only when the game itself is meant to play differently. The
// digest is of the run as it ended (scene and store), so any change to what was played shows in it.
#include <gtest/gtest.h>

#include <string>

#include "app/run_binary.h"
#include "support/temp_folder.h"

namespace wk::test {
namespace {

struct RecordedRun {
    const char* arguments;
    const char* digest;
};

const std::string kFiveMinutes = std::string(WENDELKIN_SOURCE_DIR) + "/tests/play/scripts/five_minutes.script";

TEST(RecordedDigests, ShippedRunsReplayToTheirRecordedDigests) {
    const RecordedRun runs[] = {
        {"--scene MainScene --frames 18000 --seed 7 --script FIVE", "state 53472b06e4d77ac1"},
        {"--frames 18600 --seed 7 --script FIVE", "state 2a5e7297cb22805e"},  // through boot into the menu
        {"--scene MainScene --frames 3000 --seed 3", "state f771d83972938d92"},
        {"--scene Showcase --frames 600 --seed 1", "state 6fa1bba99da8e9ed"},
    };
    for (const RecordedRun& run : runs) {
        TempFolder data;
        // The script's timing holds for a player who has read the tutorials.
        ASSERT_TRUE(TutorialsSeen(data.Path().string()));
        std::string arguments = run.arguments;
        if (const size_t at = arguments.find("FIVE"); at != std::string::npos) arguments.replace(at, 4, kFiveMinutes);
        const RunResult r =
            RunWendelkin("--headless --print-state " + arguments + " --data-dir " + data.Path().string());
        EXPECT_EQ(r.exitCode, 0) << run.arguments << "\n" << r.output;
        EXPECT_EQ(StateLine(r.output), run.digest) << run.arguments;
    }
}

}  // namespace
}  // namespace wk::test
