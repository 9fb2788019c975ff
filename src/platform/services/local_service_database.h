#pragma once
// The local games service's own SQLite file: best scores per board, achievement steps and saved games.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/games_service.h"

struct sqlite3;

namespace wk {

class LocalServiceDatabase final {
public:
    struct Score {
        std::string board;
        int64_t best = 0;
        int64_t setAtMs = 0;
    };
    struct Achievement {
        std::string id;
        int32_t steps = 0;
        bool unlocked = false;
        int64_t unlockedAtMs = 0;
    };
    struct SavedGame {
        SavedGameEntry entry;
        int64_t version = 0;                       // raised by every write
        std::optional<std::vector<uint8_t>> data;  // none until the first write
    };

    // Opens or creates the file (an empty path keeps everything in memory). A damaged file is moved aside to
    // <path>.damaged-<time> with its companions and a fresh one is made; an unusable place falls back to memory.
    // Each outcome other than a clean open writes one line to the log.
    static std::unique_ptr<LocalServiceDatabase> Open(const std::string& path);

    explicit LocalServiceDatabase(sqlite3* connection, std::string path);
    ~LocalServiceDatabase();
    LocalServiceDatabase(const LocalServiceDatabase&) = delete;
    LocalServiceDatabase& operator=(const LocalServiceDatabase&) = delete;

    // Keeps the better of the stored and the given score by the board's order, with the moment it was set; false
    // when SQLite refused.
    bool KeepBestScore(std::string_view board, int64_t score, ScoreOrder order, int64_t nowMs);
    std::optional<Score> FindScore(std::string_view board) const;
    // Raises the steps to at least `steps`, and unlocks (once, keeping the first moment) when asked to.
    bool RaiseAchievement(std::string_view id, int32_t steps, bool unlock, int64_t nowMs);
    std::optional<Achievement> FindAchievement(std::string_view id) const;

    std::optional<SavedGame> FindSavedGame(std::string_view name) const;
    // Writes the whole row, raising its version; false when SQLite refused.
    bool PutSavedGame(const SavedGame& game);
    bool DeleteSavedGame(std::string_view name);
    // Every saved game without its data, newest first.
    std::vector<SavedGame> SavedGames() const;

    // The file's path; empty when everything lives in memory.
    const std::string& Path() const { return path_; }

private:
    sqlite3* connection_;
    std::string path_;
};

}  // namespace wk
