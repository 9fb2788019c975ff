// The program end to end: a played run's scores reach the boards through the Ranking button, and a saved game
// written from one data folder loads into a fresh one where the run resumes with the same gold and level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/run_binary.h"
#include "support/temp_folder.h"

namespace wk::test {
namespace {

const std::string kRunScript = std::string(WENDELKIN_SOURCE_DIR) + "/tests/play/scripts/five_minutes.script";

std::string Script(const TempFolder& folder, const std::string& name, const std::string& lines) {
    const std::string path = folder.File(name);
    std::ofstream(path) << lines;
    return path;
}

// The value `prefs get` prints for a key.
std::string Stored(const std::filesystem::path& dir, const std::string& key) {
    RunResult got = RunWendelkin("prefs get " + key + " --data-dir '" + dir.string() + "'");
    while (!got.output.empty() && got.output.back() == '\n') got.output.pop_back();
    return got.output;
}

void PlayARun(const std::filesystem::path& dir, int frames) {
    // A player who has seen the tutorials: the script's timing holds.
    ASSERT_TRUE(TutorialsSeen(dir.string()));
    const RunResult run =
        RunWendelkin("--headless --seed 7 --frames " + std::to_string(frames) + " --scene MainScene --script '" +
                     kRunScript + "' --data-dir '" + dir.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
}

TEST(GamesServiceRunTest, TheRankingButtonPutsTheRunsHighScoreOnItsBoard) {
    TempFolder folder;
    const auto dir = folder.Path() / "data";
    PlayARun(dir, 18000);
    const std::string highscore = Stored(dir, "highscore");
    ASSERT_NE(highscore, "0");
    const RunResult ranking =
        RunWendelkin("--headless --frames 40 --scene ServiceScreens --script '" +
                     Script(folder, "ranking.script", "20 press Ranking\n") + "' --data-dir '" + dir.string() + "'");
    ASSERT_EQ(ranking.exitCode, 0) << ranking.output;
    const RunResult list = RunWendelkin("service list --data-dir '" + dir.string() + "'");
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_NE(list.output.find("leaderboard_storymode_highscore      best " + highscore), std::string::npos)
        << list.output;
    EXPECT_NE(list.output.find("leaderboard_endlessmode_highscore    no score"), std::string::npos) << list.output;
    // The run's kill combos advanced the combo achievements: some steps taken, or the whole of it.
    const size_t hunter = list.output.find("achievement_monster_hunter");
    ASSERT_NE(hunter, std::string::npos) << list.output;
    const std::string line = list.output.substr(hunter, list.output.find('\n', hunter) - hunter);
    EXPECT_TRUE(line.find("unlocked") != std::string::npos ||
                (line.find(" steps") != std::string::npos && line.find(" 0/") == std::string::npos))
        << line;
}

TEST(GamesServiceRunTest, ASavedGameResumesInAFreshDataFolder) {
    TempFolder folder;
    const auto first = folder.Path() / "first", second = folder.Path() / "second";
    PlayARun(first, 2400);
    // Artifacts come from the shop and the road; this run found none, so it is given two.
    ASSERT_EQ(
        RunWendelkin("prefs set artifact string 10000000001000000000 --data-dir '" + first.string() + "'").exitCode, 0);
    const RunResult save = RunWendelkin("--headless --frames 90 --scene ServiceScreens --script '" +
                                        Script(folder, "save.script", "20 press Save\n60 press NewButton\n") +
                                        "' --data-dir '" + first.string() + "'");
    ASSERT_NE(save.output.find(" written"), std::string::npos) << save.output;

    // The local service is this machine's "cloud": the second folder is a fresh install that shares it.
    std::filesystem::create_directories(second);
    std::filesystem::copy_file(first / "games-service.sqlite", second / "games-service.sqlite");
    const RunResult load = RunWendelkin("--headless --frames 100 --scene ServiceScreens --script '" +
                                        Script(folder, "load.script", "20 press Load\n60 press SelectButton\n") +
                                        "' --data-dir '" + second.string() + "'");
    ASSERT_NE(load.output.find("Merging with existing game progress."), std::string::npos) << load.output;
    for (const char* key : {"gold", "monLv", "artifact", "highscore", "GameState", "str"})
        EXPECT_EQ(Stored(second, key), Stored(first, key)) << key;

    const std::string dump = (folder.Path() / "resumed.json").string();
    const RunResult resumed = RunWendelkin("--headless --frames 10 --scene MainScene --data-dir '" + second.string() +
                                           "' --dump-scene '" + dump + "@5'");
    ASSERT_EQ(resumed.exitCode, 0) << resumed.output;
    std::ifstream in(dump);
    const std::string scene((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(scene.find("\"text\": \"" + Stored(first, "gold") + " G\""), std::string::npos);
}

}  // namespace
}  // namespace wk::test
