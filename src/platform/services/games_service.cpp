/*
 * Holds the one games service of the process, with an offline fallback that declines every
 * request. Games::Install, Get and Release all work on the single pointer behind Installed(); Get
 * fills it when it is empty, so its callers never test for null. The texts that statuses and saved
 * games have in the log are built here too.
 */
#include "platform/services/games_service.h"

#include <fmt/format.h>

namespace wk {
namespace {
// What a build without a service gets: the player is never signed in, so every call is declined.
class OfflineGamesService final : public GamesService {
public:
    bool IsAuthenticated() const override { return false; }
    void Authenticate(std::function<void(bool)> done) override {
        // Callbacks run before the call returns. An empty one is skipped, since calling an empty
        // std::function throws.
        if (done) done(false);
    }
    void SetDebugLog(bool) override {}
    void ReportScore(std::string_view, int64_t, Done done) override { Decline(done); }
    void ReportProgress(std::string_view, double, Done done) override { Decline(done); }
    void SetSteps(std::string_view, int32_t, Done done) override { Decline(done); }
    void LoadPlayerScore(std::string_view, std::function<void(ServiceStatus, PlayerScore)> done) override {
        if (done) done(ServiceStatus::NotSignedIn, {});
    }
    void LoadAchievements(std::function<void(ServiceStatus, std::vector<AchievementState>)> done) override {
        if (done) done(ServiceStatus::NotSignedIn, {});
    }
    void ShowLeaderboards() override {}
    void ShowAchievements() override {}
    void ShowSavedGames(const SavedGamePicker&, Picked done) override {
        if (done) done(ServiceStatus::NotSignedIn, std::nullopt);
    }
    void Open(std::string_view, Opened done) override {
        if (done) done(ServiceStatus::NotSignedIn, {});
    }
    void Read(const SavedGameEntry&, ReadDone done) override {
        if (done) done(ServiceStatus::NotSignedIn, std::nullopt);
    }
    void Write(const SavedGameEntry&, std::vector<uint8_t>, const SavedGameUpdate&, Opened done) override {
        if (done) done(ServiceStatus::NotSignedIn, {});
    }
    void Delete(std::string_view, Done done) override { Decline(done); }
    std::vector<SavedGameEntry> SavedGames() const override { return {}; }

private:
    static void Decline(const Done& done) {
        if (done) done(ServiceStatus::NotSignedIn);
    }
};

// A function-local static is built on first use, so it is ready even for a caller that runs during
// static initialisation.
std::unique_ptr<GamesService>& Installed() {
    static std::unique_ptr<GamesService> service;
    return service;
}
}  // namespace

std::string_view ServiceStatusName(ServiceStatus status) {
    switch (status) {
        case ServiceStatus::Success:
            return "success";
        case ServiceStatus::Selected:
            return "selected";
        case ServiceStatus::UserCanceled:
            return "user canceled";
        case ServiceStatus::NotSignedIn:
            return "not signed in";
        case ServiceStatus::NotFound:
            return "not found";
        case ServiceStatus::NotOpen:
            return "not open";
        case ServiceStatus::StorageError:
            return "storage error";
        case ServiceStatus::Conflict:
            return "conflict";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // about a new status without a name.
    return "unknown";
}

std::string SavedGameText(const SavedGameEntry& entry) {
    return fmt::format("[saved game \"{}\": \"{}\", played {} ms, modified at {} ms]", entry.name, entry.description,
                       entry.playedTimeMs, entry.modifiedAtMs);
}

namespace Games {
// Destroys the service held so far, so references taken from Get before this call must not be used
// afterwards.
void Install(std::unique_ptr<GamesService> service) { Installed() = std::move(service); }

GamesService& Get() {
    auto& service = Installed();
    if (!service) service = std::make_unique<OfflineGamesService>();
    return *service;
}

// Leaves the pointer null, and the next Get builds a new offline service. The result is null if
// the pointer was empty, and may be the offline service if Get had made one.
std::unique_ptr<GamesService> Release() { return std::move(Installed()); }
}  // namespace Games

}  // namespace wk
