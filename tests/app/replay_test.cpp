#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/run_binary.h"
#include "support/temp_folder.h"

namespace wk::test {
namespace {

// A run that starts a recording from the panel, plays a little and stops it.
std::string Record(const TempFolder& folder) {
    const std::string script = folder.File("record.script");
    std::ofstream(script)
        << "30 press RecordStart\n40 press RecordYes\n60 press GoButton\n200 tap 307 579\n400 press SkillButton\n"
           "600 press Recording\n";
    EXPECT_TRUE(TutorialsSeen(folder.File("save")));
    const RunResult r = RunWendelkin("--headless --scene MainScene --frames 700 --script " + script + " --data-dir " +
                                     folder.File("save"));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    for (const auto& e : std::filesystem::directory_iterator(folder.File("save") + "/replays"))
        if (e.path().extension() == ".wkreplay") return e.path().string();
    return {};
}

TEST(Replay, ARecordedRunPlaysBackToItsDigestEvenAfterTheSaveChanged) {
    TempFolder folder;
    const std::string replay = Record(folder);
    ASSERT_FALSE(replay.empty());
    // The player goes on playing: the save changes, the replay does not.
    ASSERT_EQ(RunWendelkin("prefs set gold long 123456 --data-dir " + folder.File("save")).exitCode, 0);
    // Playback gets a data folder of its own, so the recorded player's save cannot supply the
    // starting state.
    const RunResult played = RunWendelkin("--headless --replay " + replay + " --data-dir " + folder.File("other"));
    EXPECT_EQ(played.exitCode, 0) << played.output;
    EXPECT_NE(played.output.find("replay: the run ended as recorded"), std::string::npos) << played.output;

    std::ifstream in(replay);
    std::stringstream text;
    text << in.rdbuf();
    std::string tampered = text.str();
    // Another seed: the same thumb on another road.
    const size_t seed = tampered.find("\nseed ") + 6;
    // The offset 6 is the length of "\nseed ", so the digit goes in front of the number: a seed of
    // 5 would become 15. The rest of the recording stays as it was.
    tampered.insert(seed, "1");
    std::ofstream(folder.File("tampered.wkreplay")) << tampered;
    const RunResult changed =
        RunWendelkin("--headless --replay " + folder.File("tampered.wkreplay") + " --data-dir " + folder.File("t"));
    EXPECT_EQ(changed.exitCode, 1) << changed.output;
    EXPECT_NE(changed.output.find("ended differently"), std::string::npos);
}

// The replay button plays the newest replay on a store of its own: what the replayed run earns or loses never
// reaches the player's save, before, during or after it.
TEST(Replay, PlayingAReplayInTheGameLeavesThePlayersSaveAsItWas) {
    TempFolder folder;
    ASSERT_FALSE(Record(folder).empty());
    const std::string save = " --data-dir " + folder.File("save");
    ASSERT_EQ(RunWendelkin("prefs set gold long 123456" + save).exitCode, 0);
    const std::string script = folder.File("replay.script");
    std::ofstream(script) << "30 press RecordReplay\n";
    const RunResult r = RunWendelkin("--headless --scene MainScene --frames 800 --script " + script + save);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("replay: the run ended as recorded"), std::string::npos) << r.output;
    const RunResult gold = RunWendelkin("prefs get gold" + save);
    EXPECT_NE(gold.output.find("123456"), std::string::npos) << gold.output;
}

// A stray tap on Record must not restart the run: it asks first, and only Yes records.
TEST(Replay, RecordAsksBeforeItRestartsTheRun) {
    for (const char* answer : {"", "40 press RecordNo\n"}) {
        TempFolder folder;
        const std::string script = folder.File("stray.script");
        std::ofstream(script) << "30 press RecordStart\n" << answer << "100 press Recording\n";
        ASSERT_TRUE(TutorialsSeen(folder.File("save")));
        const RunResult r = RunWendelkin("--headless --scene MainScene --frames 200 --script " + script +
                                         " --data-dir " + folder.File("save"));
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(r.output.find("replay written"), std::string::npos) << "answer: " << answer << "\n" << r.output;
        EXPECT_FALSE(std::filesystem::exists(folder.File("save") + "/replays")) << "answer: " << answer;
    }
}

TEST(Replay, ADamagedReplayIsRefusedWithAClearMessage) {
    TempFolder folder;
    // The first line alone is enough to have the file refused, and the message must name the
    // format number found there.
    std::ofstream(folder.File("bad.wkreplay")) << "wendelkin-replay 7\n";
    const RunResult r = RunWendelkin("--headless --replay " + folder.File("bad.wkreplay"));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("format 7"), std::string::npos) << r.output;
    EXPECT_EQ(RunWendelkin("--headless --replay " + folder.Path().string()).exitCode, 2) << "a folder is no replay";
}

}  // namespace
}  // namespace wk::test
