#include "platform/services/local_games_service.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/log.h"
#include "platform/services/service_screens.h"

namespace wk {
namespace {
// Wall-clock time, because the stamps are stored and must still mean something in a later run,
// which a steady clock does not promise.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

template <class F, class... A>
void Call(const F& done, A&&... args) {
    if (done) done(std::forward<A>(args)...);
}
}  // namespace

// Open gives null when not even an in-memory database can be had; Authenticate then fails and
// nothing else reaches database_.
LocalGamesService::LocalGamesService(const std::string& path) : database_(LocalServiceDatabase::Open(path)) {}

LocalGamesService::~LocalGamesService() = default;

void LocalGamesService::Define(std::vector<BoardDefinition> boards,
                               std::map<std::string, int32_t, std::less<>> achievementSteps) {
    boards_ = std::move(boards);
    achievementSteps_ = std::move(achievementSteps);
}

void LocalGamesService::Trace(std::string_view call, ServiceStatus status) const {
    if (debugLog_) Log::Debug("local games service: {} -> {}", call, ServiceStatusName(status));
}

// The local player needs no account: signing in succeeds whenever the service has its file (or memory).
const std::string& LocalGamesService::Path() const {
    // Static because the method returns a reference, which a local string would leave dangling.
    static const std::string kInMemory;
    return database_ ? database_->Path() : kInMemory;
}

void LocalGamesService::Authenticate(std::function<void(bool success)> done) {
    signedIn_ = database_ != nullptr;
    Trace("authenticate", signedIn_ ? ServiceStatus::Success : ServiceStatus::StorageError);
    Call(done, signedIn_);
}

void LocalGamesService::ReportScore(std::string_view board, int64_t score, Done done) {
    ServiceStatus status = ServiceStatus::Success;
    const auto defined =
        std::find_if(boards_.begin(), boards_.end(), [&](const BoardDefinition& b) { return b.id == board; });
    if (!signedIn_)
        status = ServiceStatus::NotSignedIn;
    else if (defined == boards_.end())
        status = ServiceStatus::NotFound;
    else if (!database_->KeepBestScore(board, score, defined->order, NowMs()))
        status = ServiceStatus::StorageError;
    Trace("report score", status);
    Call(done, status);
}

// Cuts the steps to 0..total and unlocks at the total: of 10 steps, 12 becomes 10 and unlocks,
// while -3 becomes 0. The database keeps the higher count, so a low value takes nothing away.
ServiceStatus LocalGamesService::Raise(std::string_view achievement, int32_t steps) {
    if (!signedIn_) return ServiceStatus::NotSignedIn;
    const auto defined = achievementSteps_.find(achievement);
    if (defined == achievementSteps_.end()) return ServiceStatus::NotFound;
    const int32_t total = defined->second;
    const int32_t clamped = std::clamp(steps, 0, total);
    return database_->RaiseAchievement(achievement, clamped, clamped >= total, NowMs()) ? ServiceStatus::Success
                                                                                        : ServiceStatus::StorageError;
}

void LocalGamesService::ReportProgress(std::string_view achievement, double percent, Done done) {
    const auto defined = achievementSteps_.find(achievement);
    // The 1 for an unknown achievement only lets the sum go on; Raise looks it up again and
    // reports the failure.
    const int32_t total = defined == achievementSteps_.end() ? 1 : defined->second;
    // NaN reports nothing; 100 or more is the whole achievement.
    const double share = std::isnan(percent) ? 0.0 : std::clamp(percent, 0.0, 100.0) / 100.0;
    // Rounds down, so a part of a step does not count. The small addend absorbs binary rounding:
    // 29 percent of 100 steps computes as 28.999999999999996 and would otherwise give 28. With a
    // total of 1, 99 percent gives 0 and stays locked.
    const ServiceStatus status = Raise(achievement, static_cast<int32_t>(std::floor(share * total + 1e-9)));
    Trace("report progress", status);
    Call(done, status);
}

void LocalGamesService::SetSteps(std::string_view achievement, int32_t steps, Done done) {
    const ServiceStatus status = Raise(achievement, steps);
    Trace("set steps", status);
    Call(done, status);
}

void LocalGamesService::LoadPlayerScore(std::string_view board, std::function<void(ServiceStatus, PlayerScore)> done) {
    if (!signedIn_) return Call(done, ServiceStatus::NotSignedIn, PlayerScore{});
    const auto found = database_->FindScore(board);
    // The local player is the only one on a local board.
    if (!found) return Call(done, ServiceStatus::NotFound, PlayerScore{});
    Call(done, ServiceStatus::Success, PlayerScore{found->best, 1, found->setAtMs});
}

void LocalGamesService::LoadAchievements(std::function<void(ServiceStatus, std::vector<AchievementState>)> done) {
    if (!signedIn_) return Call(done, ServiceStatus::NotSignedIn, std::vector<AchievementState>{});
    std::vector<AchievementState> all;
    // Walks the defined achievements, not the stored rows, so one never reported still appears,
    // locked with 0 steps, and a stored one that is no longer defined does not. The map yields
    // them in id order.
    for (const auto& [id, total] : achievementSteps_) {
        AchievementState state{id, 0, total, false, 0};
        if (const auto stored = database_->FindAchievement(id)) {
            state.currentSteps = stored->steps;
            state.unlocked = stored->unlocked;
            state.unlockedAtMs = stored->unlockedAtMs;
        }
        all.push_back(std::move(state));
    }
    Call(done, ServiceStatus::Success, std::move(all));
}

void LocalGamesService::ShowLeaderboards() {
    if (signedIn_ && screens_) screens_->ShowLeaderboards(*this);
}

void LocalGamesService::ShowAchievements() {
    if (signedIn_ && screens_) screens_->ShowAchievements(*this);
}

void LocalGamesService::ShowSavedGames(const SavedGamePicker& picker, Picked done) {
    if (!signedIn_) return Call(done, ServiceStatus::NotSignedIn, std::nullopt);
    if (!screens_) return Call(done, ServiceStatus::UserCanceled, std::nullopt);
    std::vector<SavedGameEntry> entries = SavedGames();
    // The list is newest first, so the cut drops the oldest: 3 of 5 entries leaves the latest
    // three. A negative maximum means no limit.
    if (picker.maxEntries >= 0 && entries.size() > static_cast<size_t>(picker.maxEntries))
        entries.resize(static_cast<size_t>(picker.maxEntries));
    screens_->ShowSavedGames(*this, picker, std::move(entries), std::move(done));
}

void LocalGamesService::Open(std::string_view name, Opened done) {
    if (!signedIn_) return Call(done, ServiceStatus::NotSignedIn, SavedGameEntry{});
    if (name.empty()) return Call(done, ServiceStatus::NotFound, SavedGameEntry{});
    auto stored = database_->FindSavedGame(name);
    // A new name is stored at once, because Read and Write take an entry as open when its row
    // exists.
    if (!stored) {
        LocalServiceDatabase::SavedGame fresh;
        fresh.entry.name = name;
        fresh.entry.modifiedAtMs = NowMs();
        if (!database_->PutSavedGame(fresh)) return Call(done, ServiceStatus::StorageError, SavedGameEntry{});
        stored = std::move(fresh);
    }
    stored->entry.openedAtVersion = stored->version;
    Trace("open", ServiceStatus::Success);
    Call(done, ServiceStatus::Success, std::move(stored->entry));
}

void LocalGamesService::Read(const SavedGameEntry& entry, ReadDone done) {
    if (!signedIn_) return Call(done, ServiceStatus::NotSignedIn, std::nullopt);
    auto stored = database_->FindSavedGame(entry.name);
    if (!stored) return Call(done, ServiceStatus::NotOpen, std::nullopt);
    Trace("read", ServiceStatus::Success);
    Call(done, ServiceStatus::Success, std::move(stored->data));
}

// Another copy written since this one was opened (a second game on the same file) is a conflict: the copy
// with the most played time wins, and on a tie the newer write does.
void LocalGamesService::Write(const SavedGameEntry& entry, std::vector<uint8_t> data, const SavedGameUpdate& update,
                              Opened done) {
    if (!signedIn_) return Call(done, ServiceStatus::NotSignedIn, SavedGameEntry{});
    auto stored = database_->FindSavedGame(entry.name);
    if (!stored) return Call(done, ServiceStatus::NotOpen, SavedGameEntry{});
    // Both conditions are needed. Say the entry was opened at version 4 and version 5 is stored
    // with 90000 ms: a write with 60000 ms is refused, one with 95000 ms goes through. While the
    // version still matches, even less played time is accepted.
    if (stored->version != entry.openedAtVersion && stored->entry.playedTimeMs > update.playedTimeMs) {
        Trace("write", ServiceStatus::Conflict);
        return Call(done, ServiceStatus::Conflict, std::move(stored->entry));
    }
    LocalServiceDatabase::SavedGame written;
    written.entry = entry;
    written.entry.description = update.description;
    written.entry.playedTimeMs = update.playedTimeMs;
    // PutSavedGame replaces the whole row, so a cover that should stay must be copied over. A
    // cover that is present but empty removes the old one.
    written.entry.coverPng = update.coverPng ? *update.coverPng : stored->entry.coverPng;
    written.entry.modifiedAtMs = NowMs();
    // Counts on from the stored version, not the opened one, so holders of any older stamp see a
    // difference.
    written.version = stored->version + 1;
    written.data = std::move(data);
    if (!database_->PutSavedGame(written)) return Call(done, ServiceStatus::StorageError, SavedGameEntry{});
    // Lets the caller write again with the returned entry; the one passed in keeps its old stamp.
    written.entry.openedAtVersion = written.version;
    Trace("write", ServiceStatus::Success);
    Call(done, ServiceStatus::Success, std::move(written.entry));
}

void LocalGamesService::Delete(std::string_view name, Done done) {
    if (!signedIn_) return Call(done, ServiceStatus::NotSignedIn);
    // A name without a row also gives Success, as the statement completes without deleting
    // anything.
    const ServiceStatus status =
        database_->DeleteSavedGame(name) ? ServiceStatus::Success : ServiceStatus::StorageError;
    Trace("delete", status);
    Call(done, status);
}

std::vector<SavedGameEntry> LocalGamesService::SavedGames() const {
    std::vector<SavedGameEntry> entries;
    // Depends on the database and not on signedIn_, so the list can be had before sign-in.
    if (!database_) return entries;
    for (auto& game : database_->SavedGames()) entries.push_back(std::move(game.entry));
    return entries;
}

}  // namespace wk
