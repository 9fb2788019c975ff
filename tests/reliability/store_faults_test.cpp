// The save on storage that fails: read-only and full. The game keeps running, says so once, never shows a
// fresh game in place of the player's progress, and saves again as soon as the disk lets it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/services/local_service_database.h"
#include "platform/store/preferences_database.h"
#include "platform/store/preferences_store.h"
#include "reliability/faulty_folder.h"

namespace wk {
namespace {
namespace fs = std::filesystem;

// A save holding gold 500 and a few more values, closed as a finished run leaves it (no log beside it).
void WriteSave(const std::string& path) {
    auto store = PreferencesStore::Open(path);
    ASSERT_TRUE(store->IsPersistent());
    store->SetInt("gold", 500);
    store->SetString("GameMode", "Endless");
    store->Commit();
}

long LogBytes(const std::string& path) {
    std::error_code missing;
    const auto size = fs::file_size(path + "-wal", missing);
    return missing ? 0 : static_cast<long>(size);
}

// One frame of a run: a few values change, then the frame's commit.
bool PlayFrame(PreferencesStore& store, int frame) {
    store.SetInt("gold", frame);
    for (int n = 0; n < 8; ++n) store.SetString("note" + std::to_string(n), std::string(600, 'a' + (frame + n) % 26));
    return store.Commit();
}

TEST(StoreFaults, ASaveOnAReadOnlyMediumIsStillReadAndSaysProgressWillNotBeKept) {
    struct Case {
        const char* what;
        bool wholeMedium;
    };
    for (const Case& c : {Case{"the whole medium", true}, Case{"the save alone", false}}) {
        SCOPED_TRACE(c.what);
        test::FaultyFolder folder;
        const std::string path = folder.File("prefs.sqlite");
        WriteSave(path);
        const std::string why = c.wholeMedium ? folder.MakeReadOnly() : folder.MakeFileReadOnly("prefs.sqlite");
        if (!why.empty()) GTEST_SKIP() << why;

        LogCapture log;
        auto store = PreferencesStore::Open(path);
        EXPECT_EQ(store->GetInt("gold"), 500);
        EXPECT_EQ(store->GetString("GameMode"), "Endless");
        EXPECT_FALSE(store->IsPersistent());
        for (int frame = 1; frame <= 50; ++frame) EXPECT_FALSE(PlayFrame(*store, frame));
        EXPECT_EQ(store->GetInt("gold"), 50);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("the saved progress is read, but progress made in this run will not be kept"));

        std::string problem;
        auto reader = PreferencesStore::OpenReadOnly(path, problem);
        ASSERT_TRUE(reader) << problem;
        EXPECT_EQ(reader->GetInt("gold"), 500);
    }
}

TEST(StoreFaults, AFullDiskKeepsTheGameRunningWithOneLineAndTheCommittedValues) {
    test::FaultyFolder folder;
    const std::string path = folder.File("prefs.sqlite");
    auto store = PreferencesStore::Open(path);
    store->SetInt("gold", 500);
    store->Commit();
    if (const std::string why = folder.Fill(); !why.empty()) GTEST_SKIP() << why;

    LogCapture log;
    for (int i = 0; i < 200; ++i) {
        store->SetString("note" + std::to_string(i), std::string(4000, 'n'));
        store->Commit();
    }
    EXPECT_EQ(store->GetString("note199"), std::string(4000, 'n'));  // memory keeps what the disk refused
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("progress is not being kept for now: memory keeps the values and saving is retried"));
    store.reset();

    // A start on the full disk still reads the committed progress.
    log.Clear();
    auto restarted = PreferencesStore::Open(path);
    EXPECT_EQ(restarted->GetInt("gold"), 500);
    std::string problem;
    auto reader = PreferencesStore::OpenReadOnly(path, problem);
    ASSERT_TRUE(reader) << problem;
    EXPECT_EQ(reader->GetInt("gold"), 500);
}

// A phone's disk fills while the game runs, then the player frees space: the game says once that progress is
// not kept, once that it is again, and from then on keeps saving however long it runs, its log folded back so
// it never takes the disk again.
TEST(StoreFaults, ARunOnASmallDiskThatFillsAndFreesKeepsCommittingAfterwards) {
    test::FaultyFolder folder("6m");
    const std::string path = folder.File("prefs.sqlite");
    auto store = PreferencesStore::Open(path);
    ASSERT_TRUE(PlayFrame(*store, 1));
    if (const std::string why = folder.Fill(); !why.empty()) GTEST_SKIP() << why;

    LogCapture log;
    int frame = 2;
    for (const int end = frame + 300; frame < end; ++frame) PlayFrame(*store, frame);
    EXPECT_EQ(store->GetInt("gold"), frame - 1);  // memory keeps what the disk refused
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("progress is not being kept for now"));

    folder.Free();
    // The retry waits at most this many commits after the last failure.
    int framesToRecover = 0;
    while (!PlayFrame(*store, frame++) && framesToRecover <= PreferencesStore::kLongestRetryWait) ++framesToRecover;
    EXPECT_LE(framesToRecover, PreferencesStore::kLongestRetryWait);
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("is saving again; progress is kept"));

    // Many times the disk's size in writes: every commit is kept, and the log stays under its limit.
    int failed = 0;
    long largestLog = 0;
    for (const int end = frame + 3000; frame < end; ++frame) {
        failed += PlayFrame(*store, frame) ? 0 : 1;
        largestLog = std::max(largestLog, LogBytes(path));
    }
    EXPECT_EQ(failed, 0);
    EXPECT_LE(largestLog, PreferencesDatabase::kWalLimitBytes);
    EXPECT_EQ(log.Lines().size(), 2u);

    std::string problem;
    auto reader = PreferencesStore::OpenReadOnly(path, problem);
    ASSERT_TRUE(reader) << problem;
    EXPECT_EQ(reader->GetInt("gold"), frame - 1);
}

// A save a clean exit left alone, on a start where its companions cannot be made: still read, with the one
// line saying this run's progress will not be kept, and nothing left beside it.
TEST(StoreFaults, ASaveLeftAloneIsReadWhenItsCompanionsCannotBeMade) {
    struct Case {
        const char* what;
        bool fillDisk;
    };
    for (const Case& c : {Case{"a full disk", true}, Case{"a folder named as its log", false}}) {
        SCOPED_TRACE(c.what);
        test::FaultyFolder folder;
        const std::string path = folder.File("prefs.sqlite");
        WriteSave(path);
        ASSERT_FALSE(fs::exists(path + "-wal"));
        if (c.fillDisk) {
            if (const std::string why = folder.Fill(); !why.empty()) GTEST_SKIP() << why;
        } else {
            fs::create_directory(path + "-wal");
        }

        LogCapture log;
        auto store = PreferencesStore::Open(path);
        EXPECT_EQ(store->GetInt("gold"), 500);
        EXPECT_EQ(store->GetString("GameMode"), "Endless");
        EXPECT_FALSE(store->IsPersistent());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("the saved progress is read, but progress made in this run will not be kept"));
        EXPECT_FALSE(fs::exists(path + "-shm"));
        if (c.fillDisk) {
            EXPECT_FALSE(fs::exists(path + "-wal"));
        }

        std::string problem;
        auto reader = PreferencesStore::OpenReadOnly(path, problem);
        ASSERT_TRUE(reader) << problem;
        EXPECT_EQ(reader->GetInt("gold"), 500);
    }
}

// A games service file that cannot be made on a full disk leaves nothing behind (an empty file would be taken
// for the player's own next time); one that was there before stays.
TEST(StoreFaults, AGamesServiceFileThatCannotBeMadeLeavesNoFileBehind) {
    test::FaultyFolder folder;
    const std::string fresh = folder.File("games.sqlite"), earlier = folder.File("earlier.sqlite");
    std::ofstream{earlier};
    if (const std::string why = folder.Fill(); !why.empty()) GTEST_SKIP() << why;

    LogCapture log;
    for (const std::string& path : {fresh, earlier}) ASSERT_TRUE(LocalServiceDatabase::Open(path));
    EXPECT_TRUE(log.Contains("Cannot use the games service file " + fresh));
    for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_FALSE(fs::exists(fresh + suffix)) << suffix;
    EXPECT_TRUE(fs::exists(earlier));
}

}  // namespace
}  // namespace wk
