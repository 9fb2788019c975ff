#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <vector>

#include "app/run_binary.h"
#include "platform/core/sanitized_build.h"
#include "support/temp_folder.h"

namespace wk::test {
namespace {
// Every run of a test gets folders of its own under one temporary folder.
TempFolder& Folder() {
    // Created on first use and shared by the tests of this process, so folder names must differ
    // between tests.
    static TempFolder folder;
    return folder;
}
std::string FreshDataDir(const std::string& name) {
    const auto dir = Folder().Path() / name;
    // Asking for a name again wipes what was there, so call this before writing a script into the
    // folder, and never reuse the script's folder name as a run's tag.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}
}  // namespace

TEST(Determinism, SameSeedAndScriptSameDigestAndAnotherSeedAnother) {
    const std::string script = FreshDataDir("script") + "/pause.script";
    std::ofstream(script) << "# freeze game time for a second\n60 key T\n120 key T\n";
    auto run = [&](const std::string& tag, int seed) {
        const RunResult r =
            RunWendelkin("--headless --scene Placeholder --frames 240 --print-state --seed " + std::to_string(seed) +
                         " --script " + script + " --data-dir " + FreshDataDir(tag));
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return StateLine(r.output);
    };
    // Runs a and b differ in nothing but their data folder, while c also changes the seed from 11
    // to 12.
    const std::string a = run("a", 11), b = run("b", 11), c = run("c", 12);
    // Two missing state lines would compare equal, so an empty one has to fail here first.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

// A headless run draws only the frames it captures; drawing must never change the game.
TEST(Determinism, ScreenshotsLeaveThePlayUnchangedAndAreWritten) {
    const std::string dir = FreshDataDir("shots");
    std::ofstream(dir + "/walk.script") << "30 press GoButton\n200 tap 290 544\n";
    auto run = [&](const std::string& tag, const std::string& extra) {
        const RunResult r = RunWendelkin("--headless --scene MainScene --frames 300 --print-state --seed 5 --script " +
                                         dir + "/walk.script --data-dir " + FreshDataDir(tag) + extra);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return StateLine(r.output);
    };
    const std::string plain = run("plain", "");
    // One picture is taken in the middle of the 300 frames, at 120, and the other names no frame.
    // Both files must exist afterwards, since file_size throws for a missing one.
    const std::string pictured =
        run("pictured", " --screenshot " + dir + "/a.png@120 --screenshot " + dir + "/end.png");
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(plain, pictured);
    for (const char* name : {"/a.png", "/end.png"})
        EXPECT_GT(std::filesystem::file_size(dir + name), 10'000u) << name << ": a drawn frame, not a blank canvas";
}

TEST(Determinism, ARecordedRunReplaysToTheSameDigest) {
    const std::string dir = FreshDataDir("record");
    std::ofstream(dir + "/play.script") << "30 key T\n90 tap 100 200\n95 key T\n";
    const RunResult played =
        RunWendelkin("--headless --scene Placeholder --frames 200 --print-state --script " + dir + "/play.script" +
                     " --record " + dir + "/rec.script --data-dir " + FreshDataDir("record-a"));
    // The second run reads rec.script, what the first run recorded, and not play.script. Neither
    // run passes --seed, so both rest on the same default.
    const RunResult replayed = RunWendelkin("--headless --scene Placeholder --frames 200 --print-state --script " +
                                            dir + "/rec.script" + " --data-dir " + FreshDataDir("record-b"));
    ASSERT_EQ(played.exitCode, 0) << played.output;
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_EQ(StateLine(played.output), StateLine(replayed.output));
}

// The autopilot thumb plays twenty minutes with deaths and retries; half the runs also capture pictures and a
// scene dump, and each keeps its save in a folder whose name is another length. What a process allocates (a
// path, a picture) moves where objects land, so anything that follows freed objects or orders by address shows
// up as a different digest.
TEST(Determinism, TheSamePlayTenTimesEndsAlikeWithAndWithoutPicturesAndDumps) {
#ifdef WENDELKIN_SANITIZED_ALLOCATOR
    GTEST_SKIP() << "hours of play under the sanitizer; the release and clang builds play it";
#endif
    const std::string dir = FreshDataDir("ten");
    std::vector<std::future<RunResult>> runs;
    for (int i = 0; i < 10; ++i) {
        const std::string tag = dir + "/" + std::string(static_cast<size_t>(i) + 1, 'n');
        std::string arguments =
            "--headless --scene MainScene --autopilot average --seed 1 --frames 72001 "
            "--print-state --data-dir " +
            tag;
        if (i % 2)
            arguments += " --screenshot " + tag + "-a.png@20000 --screenshot " + tag + "-b.png@50000 --dump-scene " +
                         tag + "-scene.json@30000";
        runs.push_back(std::async(std::launch::async, [arguments] { return RunWendelkin(arguments); }));
    }
    std::vector<std::string> digests;
    for (auto& run : runs) {
        const RunResult r = run.get();
        EXPECT_EQ(r.exitCode, 0) << r.output;
        digests.push_back(StateLine(r.output));
    }
    ASSERT_FALSE(digests.front().empty());
    for (size_t i = 1; i < digests.size(); ++i) EXPECT_EQ(digests[i], digests.front()) << "run " << i;
    EXPECT_TRUE(std::filesystem::exists(dir + "/nn-scene.json"));
}

TEST(Determinism, SimulateGivesTheSameReportForTheSameArguments) {
#ifdef WENDELKIN_SANITIZED_ALLOCATOR
    GTEST_SKIP() << "hours of play under the sanitizer; the release and clang builds play it";
#endif
    // simulate keeps its workers' saves under the temporary folder: this test's own.
    const std::string dir = FreshDataDir("simulate");
    setenv("TMPDIR", dir.c_str(), 1);
    auto report = [&](const std::string& name) {
        const RunResult r = RunWendelkin("simulate --runs 4 --minutes 20 --json " + dir + "/" + name);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        std::ifstream in(dir + "/" + name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string first = report("a.json");
    ASSERT_NE(first.find("\"seconds\""), std::string::npos) << first;
    for (const char* again : {"b.json", "c.json"})
        EXPECT_TRUE(report(again) == first) << again << " differs from a.json";
    unsetenv("TMPDIR");
}

TEST(Determinism, BadArgumentsExitWithCodeTwo) {
    // Covers an unknown option, a bad number, an unknown scene, a bad date and a missing script;
    // all must give the same exit code.
    for (const char* args : {"--bogus", "--frames x", "--scene NoSuchScene --headless", "--clock tomorrow --headless",
                             "--headless --script /nonexistent/file.script"}) {
        const RunResult r = RunWendelkin(args);
        EXPECT_EQ(r.exitCode, 2) << args << ": " << r.output;
    }
}
}  // namespace wk::test
