// The shipped input scripts replay to the digests they had before the engine was made faster: speed work must
// never change what a run plays. A digest changes only when the game itself is meant to play differently.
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
        {"--scene MainScene --frames 18000 --seed 7 --script FIVE", "state b4f7735e04f8da1c"},
        // Through boot, which handed over 81 frames later when this was recorded: it ends as it did at 18,600.
        {"--frames 18519 --seed 7 --script FIVE", "state bb3e08d387a5e493"},
        {"--scene MainScene --frames 3000 --seed 3", "state fd18867a1909f94e"},
        {"--scene Showcase --frames 600 --seed 1", "state b15506795d143079"},
    };
    for (const RecordedRun& run : runs) {
        TempFolder data;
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
