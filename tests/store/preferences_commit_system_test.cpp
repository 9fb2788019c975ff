#include "platform/store/preferences_commit_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/engine_fixture.h"
#include "platform/store/preferences_store.h"
#include "support/temp_folder.h"

namespace wk {
namespace {

class PreferencesCommitSystemTest : public test::EngineTest {
protected:
    // Takes the installed store out for the length of the test; the destructor puts it back.
    PreferencesCommitSystemTest() : previous_(PlayerPrefs::Release()) {
        engine.AddSystem(std::make_unique<PreferencesCommitSystem>());
    }
    ~PreferencesCommitSystemTest() override { PlayerPrefs::Install(std::move(previous_)); }

    std::unique_ptr<PreferencesStore> previous_;
};

TEST_F(PreferencesCommitSystemTest, AFrameEndGoingToTheBackgroundAndQuittingEachCommit) {
    // All three run on one engine, so the shutdown comes last.
    const std::pair<const char*, std::function<void(Engine&)>> moments[] = {
        {"frame end", [](Engine& e) { e.Frame(1.f / 60.f); }},
        {"background", [](Engine& e) { e.SetApplicationPaused(true); }},
        {"quit", [](Engine& e) { e.Shutdown(); }},
    };
    for (const auto& [moment, happen] : moments) {
        SCOPED_TRACE(moment);
        test::TempFolder folder;
        const std::string path = folder.File("prefs.sqlite");
        PlayerPrefs::Install(PreferencesStore::Open(path));
        PlayerPrefs::Get().SetInt("gold", 7);
        EXPECT_FALSE(PreferencesStore::Open(path)->HasKey("gold"));
        happen(engine);
        EXPECT_EQ(PreferencesStore::Open(path)->GetInt("gold"), 7);
        PlayerPrefs::Install(nullptr);
    }
}

// Going to the background and quitting fold the log into the file itself: the file copied alone, without its
// companions, holds what was committed, and the log is left empty.
TEST_F(PreferencesCommitSystemTest, GoingToTheBackgroundAndQuittingFoldTheLogIntoTheFile) {
    const std::pair<const char*, std::function<void(Engine&)>> moments[] = {
        {"background", [](Engine& e) { e.SetApplicationPaused(true); }},
        {"quit", [](Engine& e) { e.Shutdown(); }},
    };
    for (const auto& [moment, happen] : moments) {
        SCOPED_TRACE(moment);
        test::TempFolder folder;
        const std::string path = folder.File("prefs.sqlite");
        PlayerPrefs::Install(PreferencesStore::Open(path));
        PlayerPrefs::Get().SetInt("gold", 7);
        happen(engine);
        EXPECT_EQ(std::filesystem::file_size(path + "-wal"), 0u);
        std::filesystem::copy_file(path, folder.File("alone.sqlite"));
        EXPECT_EQ(PreferencesStore::Open(folder.File("alone.sqlite"))->GetInt("gold"), 7);
        PlayerPrefs::Install(nullptr);
    }
}

}  // namespace
}  // namespace wk
