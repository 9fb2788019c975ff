// A run quit at an arbitrary frame and started again shows the same purse, score, potions and level.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "app/run_binary.h"
#include "support/temp_folder.h"

namespace wk::test {
namespace {

// The texts of the HUD labels a player reads, by object path, from a scene dump.
std::map<std::string, std::string> HudTexts(const std::string& dumpFile) {
    std::ifstream in(dumpFile);
    const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    std::map<std::string, std::string> texts;
    if (dump.is_discarded()) return texts;
    for (const auto& o : dump["objects"]) {
        const std::string path = o.value("path", "");
        for (const char* wanted : {"HUD/GoldLabel/Label", "HUD/Score", "HUD/Gem/Label", "HUD/Key/Label",
                                   "HPPotionButton/Count", "ManaPotionButton/Count"})
            if (path.ends_with(wanted)) texts[wanted] = o.value("text", "");
    }
    return texts;
}

// The amount a gold label shows ("1,234 G" is 1234).
long long Gold(const std::string& label) {
    std::string digits;
    for (char c : label)
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? -1 : std::stoll(digits);
}

std::string Pref(const std::string& key, const std::string& dataDir) {
    std::string out = RunWendelkin("prefs get " + key + " --data-dir " + dataDir).output;
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}

TEST(ResumeRun, ARunQuitAtAnArbitraryFrameResumesWithTheSameHud) {
    TempFolder folder;
    const std::string script = folder.File("fight.script");
    std::ofstream(script) << "30 press GoButton\n";
    {
        std::ofstream taps(script, std::ios::app);
        for (int frame = 60; frame < 3000; frame += 10)
            taps << frame << " tap "
                 << (frame % 30 == 0    ? "307 579"
                     : frame % 30 == 10 ? "349 517"
                                        : "287 548")
                 << "\n";
    }
    std::mt19937 pick(20261225);
    for (int round = 0; round < 3; ++round) {
        const int quitFrame = std::uniform_int_distribution<int>(900, 2900)(pick);
        const std::string dir = folder.File("run" + std::to_string(round));
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(TutorialsSeen(dir));
        const std::string before = dir + "/before.json", after = dir + "/after.json";
        const RunResult first =
            RunWendelkin("--headless --scene MainScene --seed 3 --frames " + std::to_string(quitFrame) + " --script " +
                         script + " --data-dir " + dir + " --dump-scene " + before + "@" + std::to_string(quitFrame));
        ASSERT_EQ(first.exitCode, 0) << first.output;
        const std::string gold = Pref("gold", dir), level = Pref("monLv", dir);
        const RunResult second =
            RunWendelkin("--headless --scene MainScene --frames 3 --data-dir " + dir + " --dump-scene " + after + "@3");
        ASSERT_EQ(second.exitCode, 0) << second.output;

        std::map<std::string, std::string> quit = HudTexts(before), resumed = HudTexts(after);
        ASSERT_EQ(resumed.size(), 6u) << "quit at frame " << quitFrame;
        // Coins still in the air when the run was quit are paid at the quit: the purse may only have grown.
        EXPECT_GE(Gold(resumed["HUD/GoldLabel/Label"]), Gold(quit["HUD/GoldLabel/Label"]))
            << "quit at frame " << quitFrame;
        EXPECT_EQ(Gold(resumed["HUD/GoldLabel/Label"]), std::stoll(gold)) << "the purse shows the saved gold";
        EXPECT_EQ(resumed["HUD/Score"], quit["HUD/Score"]) << "quit at frame " << quitFrame;
        // Potions, like coins, are credited at the quit when they were still flying to their buttons.
        for (const char* count : {"HPPotionButton/Count", "ManaPotionButton/Count"})
            EXPECT_GE(std::stoi(resumed[count]), std::stoi(quit[count])) << count << ", quit at frame " << quitFrame;
        EXPECT_EQ(Pref("monLv", dir), level) << "quit at frame " << quitFrame;
        EXPECT_NE(quit["HUD/Score"], "0") << "the run scored before it was quit, frame " << quitFrame;
        EXPECT_GT(Gold(quit["HUD/GoldLabel/Label"]), 0) << "and earned gold, frame " << quitFrame;
    }
}

}  // namespace
}  // namespace wk::test
