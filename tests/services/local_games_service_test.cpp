// The local games service: best scores with their moment, steps that only rise, saved games that survive a
// restart, a damaged file moved aside without touching the save, and conflicts between two copies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/services/local_games_service.h"
#include "support/temp_folder.h"

namespace wk::test {
namespace {

std::unique_ptr<LocalGamesService> SignedIn(const std::string& path) {
    auto service = std::make_unique<LocalGamesService>(path);
    service->Define({{"board", ScoreOrder::Larger}}, {{"single", 1}, {"tiered", 10}});
    service->Authenticate({});
    return service;
}

// Turns the callback into a return value. The callback writes to a local by reference, so this
// works only because the service answers before ReportScore returns.
ServiceStatus Report(GamesService& service, std::string_view board, int64_t score) {
    ServiceStatus status{};
    service.ReportScore(board, score, [&](ServiceStatus s) { status = s; });
    return status;
}

// Stays empty unless the service answers with Success, so a board without a score reads as nullopt
// and not as a score of 0.
std::optional<PlayerScore> Standing(GamesService& service) {
    std::optional<PlayerScore> standing;
    service.LoadPlayerScore("board", [&](ServiceStatus s, PlayerScore p) {
        if (s == ServiceStatus::Success) standing = p;
    });
    return standing;
}

// An id that is not in the list gives a default AchievementState, not an error.
AchievementState Achievement(GamesService& service, std::string_view id) {
    AchievementState found;
    service.LoadAchievements([&](ServiceStatus, std::vector<AchievementState> all) {
        for (auto& a : all)
            if (a.id == id) found = a;
    });
    return found;
}

// Binary mode keeps the bytes as they are on disk, so the comparison is exact. A file that cannot
// be opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LocalGamesServiceTest, BoardsKeepTheBestScoreAndWhenItWasSet) {
    auto service = SignedIn("");
    EXPECT_FALSE(Standing(*service));
    EXPECT_EQ(Report(*service, "board", 500), ServiceStatus::Success);
    const auto first = Standing(*service);
    ASSERT_TRUE(first);
    EXPECT_EQ(Report(*service, "board", 300), ServiceStatus::Success);
    EXPECT_EQ(Standing(*service)->score, 500);
    EXPECT_EQ(Standing(*service)->timestampMs, first->timestampMs);
    EXPECT_EQ(Standing(*service)->rank, 1);
    EXPECT_EQ(Report(*service, "board", 900), ServiceStatus::Success);
    EXPECT_EQ(Standing(*service)->score, 900);
    EXPECT_EQ(Report(*service, "elsewhere", 1), ServiceStatus::NotFound);

    LocalGamesService signedOut("");
    signedOut.Define({{"board", ScoreOrder::Larger}}, {});
    EXPECT_EQ(Report(signedOut, "board", 1), ServiceStatus::NotSignedIn);
}

TEST(LocalGamesServiceTest, StepsOnlyRiseAndTheTotalUnlocksOnce) {
    auto service = SignedIn("");
    service->SetSteps("tiered", 4, {});
    // Reporting 2 after 4 must not lower the count; it stays at 4.
    service->SetSteps("tiered", 2, {});
    EXPECT_EQ(Achievement(*service, "tiered").currentSteps, 4);
    EXPECT_FALSE(Achievement(*service, "tiered").unlocked);
    // 15 is more than the total of 10. The achievement unlocks and its step count is capped at 10.
    service->SetSteps("tiered", 15, {});
    const AchievementState done = Achievement(*service, "tiered");
    EXPECT_TRUE(done.unlocked);
    EXPECT_EQ(done.currentSteps, 10);
    EXPECT_GT(done.unlockedAtMs, 0);
    // Completing it a second time must keep the first unlock moment.
    service->ReportProgress("tiered", 100.0, {});
    EXPECT_EQ(Achievement(*service, "tiered").unlockedAtMs, done.unlockedAtMs);

    // Half the progress of a one-step achievement does not unlock it; 100 does.
    service->ReportProgress("single", 50.0, {});
    EXPECT_FALSE(Achievement(*service, "single").unlocked);
    service->ReportProgress("single", 100.0, {});
    EXPECT_TRUE(Achievement(*service, "single").unlocked);
}

TEST(LocalGamesServiceTest, EverythingSurvivesARestart) {
    TempFolder folder;
    const std::string path = folder.File(LocalGamesService::kFileName);
    {
        // The service lives only within this block, so it is destroyed, and done with the file,
        // before the next one opens the same path.
        auto service = SignedIn(path);
        Report(*service, "board", 1234);
        service->SetSteps("tiered", 6, {});
        service->Open("slot", [&](ServiceStatus, SavedGameEntry entry) {
            // The write is made inside the callback because it needs the entry that Open hands
            // over.
            service->Write(entry, {'G', 'P'}, {0, "described", std::vector<uint8_t>{1, 2, 3}}, {});
        });
    }
    auto again = SignedIn(path);
    EXPECT_EQ(Standing(*again)->score, 1234);
    EXPECT_EQ(Achievement(*again, "tiered").currentSteps, 6);
    ASSERT_EQ(again->SavedGames().size(), 1u);
    const SavedGameEntry entry = again->SavedGames().front();
    EXPECT_EQ(entry.description, "described");
    EXPECT_EQ(entry.coverPng, (std::vector<uint8_t>{1, 2, 3}));
    // Kept optional so that an entry without data differs from one whose data is empty.
    std::optional<std::vector<uint8_t>> data;
    again->Read(entry, [&](ServiceStatus, std::optional<std::vector<uint8_t>> d) { data = std::move(d); });
    EXPECT_EQ(data, (std::vector<uint8_t>{'G', 'P'}));
}

TEST(LocalGamesServiceTest, ADamagedFileIsMovedAsideAndTheSaveBesideItIsLeftAlone) {
    TempFolder folder;
    const std::string path = folder.File(LocalGamesService::kFileName);
    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
    // before the service opens the file.
    std::ofstream(path, std::ios::binary) << std::string(4096, 'x');
    std::ofstream(folder.File("prefs.sqlite"), std::ios::binary) << "the player's save";
    // The capture starts before the service is made, since the damage is found and logged while it
    // is being set up.
    LogCapture log;
    auto service = SignedIn(path);
    EXPECT_TRUE(log.Contains("was damaged"));
    // The service keeps its path and accepts scores again, so a damaged file costs the old records
    // but not the running service.
    EXPECT_EQ(service->Path(), path);
    EXPECT_EQ(Report(*service, "board", 10), ServiceStatus::Success);
    // Exactly one file must have been moved aside, and it must still hold the 4096 original bytes.
    int aside = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path()))
        if (file.path().filename().string().find(".damaged-") != std::string::npos) {
            ++aside;
            EXPECT_EQ(ReadAll(file.path()), std::string(4096, 'x'));
        }
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(ReadAll(folder.File("prefs.sqlite")), "the player's save");
}

TEST(LocalGamesServiceTest, AWriteOverAnotherCopyKeepsTheOneWithMorePlayedTime) {
    TempFolder folder;
    const std::string path = folder.File(LocalGamesService::kFileName);
    // Two services over one file play two devices that share a saved game.
    auto first = SignedIn(path);
    auto second = SignedIn(path);
    SavedGameEntry opened;
    first->Open("slot", [&](ServiceStatus, SavedGameEntry e) { opened = e; });
    // The second service writes after the first has opened the slot, so the entry held in opened
    // is out of date by the time the first one writes.
    second->Open("slot", [&](ServiceStatus, SavedGameEntry e) {
        second->Write(e, {'B'}, {5000, "other device", std::nullopt}, {});
    });
    ServiceStatus status{};
    // 1000 ms played against the stored 5000: the stored copy wins, the writer is told Conflict,
    // and the other description stays.
    first->Write(opened, {'A'}, {1000, "this device", std::nullopt},
                 [&](ServiceStatus s, SavedGameEntry) { status = s; });
    EXPECT_EQ(status, ServiceStatus::Conflict);
    EXPECT_EQ(first->SavedGames().front().description, "other device");

    // The slot is opened again for a current entry, which the second service then makes stale once
    // more. This time 9000 beats 5000, so the late write goes through with Success.
    first->Open("slot", [&](ServiceStatus, SavedGameEntry e) { opened = e; });
    second->Open("slot", [&](ServiceStatus, SavedGameEntry e) {
        second->Write(e, {'B'}, {5000, "other device", std::nullopt}, {});
    });
    first->Write(opened, {'A'}, {9000, "this device", std::nullopt},
                 [&](ServiceStatus s, SavedGameEntry) { status = s; });
    EXPECT_EQ(status, ServiceStatus::Success);
    EXPECT_EQ(first->SavedGames().front().description, "this device");
}

}  // namespace
}  // namespace wk::test
