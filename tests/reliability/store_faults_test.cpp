// The save on storage that fails: read-only and full. The game keeps running, says so once, and never shows a
// fresh game in place of the player's progress.
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/store/preferences_store.h"
#include "reliability/faulty_folder.h"

namespace wk {
namespace {

// A save holding gold 500 and a few more values, closed as a finished run leaves it.
void WriteSave(const std::string& path) {
    auto store = PreferencesStore::Open(path);
    ASSERT_TRUE(store->IsPersistent());
    store->SetInt("gold", 500);
    store->SetString("GameMode", "Endless");
    store->Commit();
}

TEST(StoreFaults, ASaveOnAReadOnlyMediumIsStillReadAndSaysProgressWillNotBeKept) {
    test::FaultyFolder folder;
    const std::string path = folder.File("prefs.sqlite");
    WriteSave(path);
    if (const std::string why = folder.MakeReadOnly(); !why.empty()) GTEST_SKIP() << why;

    LogCapture log;
    auto store = PreferencesStore::Open(path);
    EXPECT_EQ(store->GetInt("gold"), 500);
    EXPECT_EQ(store->GetString("GameMode"), "Endless");
    EXPECT_FALSE(store->IsPersistent());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("the saved progress is read, but progress made in this run will not be kept"));
    store->SetInt("gold", 900);
    store->Commit();
    EXPECT_EQ(store->GetInt("gold"), 900);

    std::string problem;
    auto reader = PreferencesStore::OpenReadOnly(path, problem);
    ASSERT_TRUE(reader) << problem;
    EXPECT_EQ(reader->GetInt("gold"), 500);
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
    EXPECT_TRUE(log.Contains("memory keeps the values and the next commit retries"));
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

}  // namespace
}  // namespace wk
