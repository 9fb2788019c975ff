#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "app/run_binary.h"
#include "support/temp_folder.h"

namespace wk::test {
namespace {

// The autopilot plays a run, recording what the Input applied; the recording alone, replayed with the same seed
// and no autopilot, must end in the same state. Anything the autopilot did to the game other than through input
// would be missing from the replay.
TEST(Autopilot, ActsOnlyThroughInputEvents) {
    TempFolder folder;
    const std::string rec = folder.File("pilot.script");
    const std::string common = "--headless --scene MainScene --frames 2400 --print-state --seed 9 ";
    const RunResult played =
        RunWendelkin(common + "--autopilot expert --record " + rec + " --data-dir " + folder.File("played"));
    const RunResult replayed = RunWendelkin(common + "--script " + rec + " --data-dir " + folder.File("replayed"));
    ASSERT_EQ(played.exitCode, 0) << played.output;
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    std::ifstream script(rec);
    const std::string text((std::istreambuf_iterator<char>(script)), {});
    EXPECT_NE(text.find(" down "), std::string::npos) << "the autopilot touched the screen";
    EXPECT_FALSE(StateLine(played.output).empty());
    EXPECT_EQ(StateLine(played.output), StateLine(replayed.output));
}

// A thumb keeps up a few taps a second, buttons included: counted from the autopilot's own recorded input, from
// the menu on (no scene given) through the first minutes of play.
TEST(Autopilot, NeverTapsFasterThanItsSkillsThumb) {
    const struct {
        const char* skill;
        int tapsPerSecond;
    } cases[] = {{"novice", 4}, {"average", 6}, {"expert", 8}};
    for (const auto& c : cases) {
        TempFolder folder;
        const std::string rec = folder.File("pilot.script");
        const RunResult r = RunWendelkin(std::string("--headless --frames 7200 --seed 5 --autopilot ") + c.skill +
                                         " --record " + rec + " --data-dir " + folder.File("save"));
        ASSERT_EQ(r.exitCode, 0) << r.output;
        std::ifstream script(rec);
        std::vector<int64_t> downs;
        for (std::string line; std::getline(script, line);) {
            std::istringstream words(line);
            int64_t frame = 0;
            std::string verb;
            if (words >> frame >> verb && verb == "down") downs.push_back(frame);
        }
        EXPECT_GT(downs.size(), 30u) << c.skill << ": the autopilot left the menu and played";
        // No second of play holds more downs than the thumb's rate.
        for (size_t first = 0, last = 0; last < downs.size(); ++last) {
            while (downs[last] - downs[first] >= 60) ++first;
            ASSERT_LE(static_cast<int>(last - first + 1), c.tapsPerSecond) << c.skill << " at frame " << downs[last];
        }
    }
}

TEST(Autopilot, SimulateIsDeterministicPerSeedWhateverTheWorkersAndReportsTheRunsOwnCounts) {
    TempFolder folder;
    auto simulate = [&](const std::string& workers) {
        const std::string json = folder.File("report-" + workers + ".json");
        const RunResult r = RunWendelkin("simulate --runs 3 --minutes 1 --seed 4 --skill average --workers " + workers +
                                         " --json " + json);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        std::ifstream in(json);
        return nlohmann::json::parse(in, nullptr, false);
    };
    const auto one = simulate("1"), many = simulate("3");
    ASSERT_FALSE(one.is_discarded());
    ASSERT_EQ(one["runs"].size(), 3u);
    EXPECT_EQ(one["runs"], many["runs"]);
    EXPECT_NE(one["runs"][0], one["runs"][1]) << "each run has a seed of its own";
    for (const auto& run : one["runs"]) {
        EXPECT_NEAR(run["seconds"].get<double>(), 60.0, 0.1);
        EXPECT_GT(run["kills"].get<int>(), 0);
        EXPECT_GT(run["goldEarned"].get<int>(), 0);
        EXPECT_LE(run["airStrikes"].get<int>(), run["taps"].get<int>()) << "every air strike is a tap that landed";
    }
    EXPECT_EQ(RunWendelkin("simulate --skill wizard").exitCode, 2);
}

}  // namespace
}  // namespace wk::test
