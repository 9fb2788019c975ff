#pragma once
// The games service as the game sees it: sign-in, leaderboards, achievements and saved games. A phone serves
// it through the platform's own service; a desktop through the local service the game ships. Every step
// reports a status whose name the game may log; nothing here ever carries a token or a credential.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wk {

enum class ServiceStatus {
    Success,
    Selected,      // the picker returned an entry
    UserCanceled,  // the picker was closed without a choice
    NotSignedIn,
    NotFound,  // no board, achievement or saved game of that identifier
    NotOpen,   // a saved game was read or written without being open
    StorageError,
    Conflict,  // another copy of the saved game came in between and was kept (it had more played time)
};
// The status as the log shows it ("selected", "user canceled" …).
std::string_view ServiceStatusName(ServiceStatus status);

// Which end of a board is the best: the most points, or the shortest time.
enum class ScoreOrder { Larger, Smaller };

// One board the game has and which scores it keeps.
struct BoardDefinition {
    std::string id;
    ScoreOrder order = ScoreOrder::Larger;
};

// The player's standing on one board.
struct PlayerScore {
    int64_t score = 0;
    int32_t rank = 0;         // 1 is the best
    int64_t timestampMs = 0;  // when the best was set, ms since 1970 UTC
};

// One achievement as the service keeps it.
struct AchievementState {
    std::string id;
    int32_t currentSteps = 0;
    int32_t totalSteps = 1;  // 1 for an achievement without steps
    bool unlocked = false;
    int64_t unlockedAtMs = 0;  // ms since 1970 UTC; 0 while locked
};

// One saved game: its name within the game, what the picker shows and when it was last written.
struct SavedGameEntry {
    std::string name;
    std::string description;
    int64_t playedTimeMs = 0;
    int64_t modifiedAtMs = 0;
    std::vector<uint8_t> coverPng;
    // The stamp of the copy the game opened, so a write can tell whether another copy came in between.
    int64_t openedAtVersion = 0;
};
// The entry's text form for the log: name, description and modification time, never its data.
std::string SavedGameText(const SavedGameEntry& entry);

// What a write changes besides the data.
struct SavedGameUpdate {
    int64_t playedTimeMs = 0;
    std::string description;
    std::optional<std::vector<uint8_t>> coverPng;  // none: the cover stays as it was
};

// The picker's settings.
struct SavedGamePicker {
    std::string title;
    int32_t maxEntries = 1;
    bool allowCreate = false;
    bool allowDelete = false;
};

class GamesService {
public:
    using Done = std::function<void(ServiceStatus)>;
    using Picked = std::function<void(ServiceStatus, std::optional<SavedGameEntry>)>;
    using Opened = std::function<void(ServiceStatus, SavedGameEntry)>;
    // Bytes absent (no data was ever written) differ from bytes of length 0.
    using ReadDone = std::function<void(ServiceStatus, std::optional<std::vector<uint8_t>>)>;

    virtual ~GamesService() = default;

    // --- Sign-in ---
    // True while the local user is signed in.
    virtual bool IsAuthenticated() const = 0;
    // Signs the local user in and calls `done` with the outcome, once, on the game loop.
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    // Turns the client's own step-by-step log on or off; it names calls and statuses only.
    virtual void SetDebugLog(bool on) = 0;

    // --- Leaderboards and achievements (each does nothing but report NotSignedIn while signed out) ---
    // Reports a score; the board keeps the best one with the moment it was set.
    virtual void ReportScore(std::string_view board, int64_t score, Done done) = 0;
    // Reports progress in percent: 100 or more unlocks; less raises the steps to that share of the total.
    virtual void ReportProgress(std::string_view achievement, double percent, Done done) = 0;
    // Raises the steps to at least `steps` (never lowers them); reaching the total unlocks.
    virtual void SetSteps(std::string_view achievement, int32_t steps, Done done) = 0;
    // The player's standing on a board; NotFound while the board has no score of theirs.
    virtual void LoadPlayerScore(std::string_view board, std::function<void(ServiceStatus, PlayerScore)> done) = 0;
    // Every achievement the service knows, in its own order.
    virtual void LoadAchievements(std::function<void(ServiceStatus, std::vector<AchievementState>)> done) = 0;
    // Opens the service's screen of all leaderboards / of the achievements.
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;

    // --- Saved games ---
    // Shows the picker; reports Selected with the entry (a new one when the player chose to create one), or a
    // status without one.
    virtual void ShowSavedGames(const SavedGamePicker& picker, Picked done) = 0;
    // Opens an entry by name, creating an empty one when there is none; conflicts are resolved here.
    virtual void Open(std::string_view name, Opened done) = 0;
    // The open entry's bytes.
    virtual void Read(const SavedGameEntry& entry, ReadDone done) = 0;
    // Writes the open entry's bytes with the metadata update; reports the entry as written.
    virtual void Write(const SavedGameEntry& entry, std::vector<uint8_t> data, const SavedGameUpdate& update,
                       Opened done) = 0;
    // Deletes a saved game by name.
    virtual void Delete(std::string_view name, Done done) = 0;
    // Every saved game, newest first (the picker's list).
    virtual std::vector<SavedGameEntry> SavedGames() const = 0;
};

// The process-wide service the game talks to.
namespace Games {
// Replaces the process-wide service; nullptr leaves an offline one that never signs in.
void Install(std::unique_ptr<GamesService> service);
// The installed service (an offline one until something is installed).
GamesService& Get();
// Hands the service back to the caller, leaving the offline one.
std::unique_ptr<GamesService> Release();
}  // namespace Games

}  // namespace wk
