#pragma once
// The games service a desktop build ships: a local player signed in at start, and boards, achievements and
// saved games in an SQLite file of its own beside the save (never inside the protected store).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/games_service.h"
#include "platform/services/local_service_database.h"

namespace wk {

class ServiceScreens;

class LocalGamesService final : public GamesService {
public:
    // The file's name inside the save folder.
    static constexpr const char* kFileName = "games-service.sqlite";

    // A service on the file at `path` (empty: in memory only).
    explicit LocalGamesService(const std::string& path);
    ~LocalGamesService() override;

    // The boards this game has with the order each keeps, and its achievements with each one's total steps;
    // others are NotFound.
    void Define(std::vector<BoardDefinition> boards, std::map<std::string, int32_t, std::less<>> achievementSteps);
    // The screens that show the boards, the achievements and the picker; nullptr hides them.
    void SetScreens(ServiceScreens* screens) { screens_ = screens; }
    // Where the file lives; empty when in memory.
    const std::string& Path() const;

    bool IsAuthenticated() const override { return signedIn_; }
    void Authenticate(std::function<void(bool success)> done) override;
    void SetDebugLog(bool on) override { debugLog_ = on; }
    void ReportScore(std::string_view board, int64_t score, Done done) override;
    void ReportProgress(std::string_view achievement, double percent, Done done) override;
    void SetSteps(std::string_view achievement, int32_t steps, Done done) override;
    void LoadPlayerScore(std::string_view board, std::function<void(ServiceStatus, PlayerScore)> done) override;
    void LoadAchievements(std::function<void(ServiceStatus, std::vector<AchievementState>)> done) override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;
    void ShowSavedGames(const SavedGamePicker& picker, Picked done) override;
    void Open(std::string_view name, Opened done) override;
    void Read(const SavedGameEntry& entry, ReadDone done) override;
    void Write(const SavedGameEntry& entry, std::vector<uint8_t> data, const SavedGameUpdate& update,
               Opened done) override;
    void Delete(std::string_view name, Done done) override;
    std::vector<SavedGameEntry> SavedGames() const override;

private:
    ServiceStatus Raise(std::string_view achievement, int32_t steps);
    void Trace(std::string_view call, ServiceStatus status) const;

    std::unique_ptr<LocalServiceDatabase> database_;
    std::vector<BoardDefinition> boards_;
    std::map<std::string, int32_t, std::less<>> achievementSteps_;
    ServiceScreens* screens_ = nullptr;
    bool signedIn_ = false;
    bool debugLog_ = false;
};

}  // namespace wk
