#include "platform/services/local_service_database.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/database_aside.h"

namespace wk {
namespace {
namespace fs = std::filesystem;

// How long a statement waits for another connection's lock before it fails with SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 200;
// What SQLite keeps beside the file: an open that failed may have made them.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

// Runs at every open, so each table is made only if absent; a column added here would not reach an
// existing file. Only cover and data may be NULL, which means there is none.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS scores(board TEXT PRIMARY KEY NOT NULL, best INTEGER NOT NULL, set_at INTEGER NOT "
    "NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS achievements(id TEXT PRIMARY KEY NOT NULL, steps INTEGER NOT NULL, unlocked INTEGER "
    "NOT NULL, unlocked_at INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS saved_games(name TEXT PRIMARY KEY NOT NULL, description TEXT NOT NULL, played_ms "
    "INTEGER NOT NULL, modified_at INTEGER NOT NULL, version INTEGER NOT NULL, cover BLOB, data BLOB) WITHOUT ROWID";

// A statement bound by the caller and finalised when it goes out of scope.
class Statement {
public:
    // A failed prepare leaves statement_ null. Binding to null only returns an error, and Row and
    // Done then give false, so callers need no check of their own.
    Statement(sqlite3* connection, const char* sql) { sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr); }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return statement_ != nullptr; }
    Statement& Bind(int index, std::string_view text) {
        sqlite3_bind_text(statement_, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int index, int64_t value) {
        sqlite3_bind_int64(statement_, index, value);
        return *this;
    }
    Statement& Bind(int index, const std::optional<std::vector<uint8_t>>& bytes) {
        return Bind(index, bytes ? &*bytes : nullptr);
    }
    // nullptr binds NULL.
    Statement& Bind(int index, const std::vector<uint8_t>* bytes) {
        if (!bytes) {
            sqlite3_bind_null(statement_, index);
        } else {
            // A zero-length blob must stay a blob (not NULL): data of length 0 differs from no data.
            static const uint8_t kNothing = 0;
            sqlite3_bind_blob(statement_, index, bytes->empty() ? &kNothing : bytes->data(),
                              static_cast<int>(bytes->size()), SQLITE_TRANSIENT);
        }
        return *this;
    }
    // One step: true for a row.
    bool Row() { return ok() && sqlite3_step(statement_) == SQLITE_ROW; }
    // Runs to the end: true when it completed.
    bool Done() { return ok() && sqlite3_step(statement_) == SQLITE_DONE; }

    int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string Text(int column) const {
        // The text is fetched before its length, so that the length counts the UTF-8 form. Passing
        // it on keeps any zero bytes inside the text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
    }
    std::optional<std::vector<uint8_t>> Blob(int column) const {
        // SQLite returns a null pointer for NULL and for a zero-length blob alike. The type tells
        // them apart: the first becomes nullopt, the second an empty vector.
        if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
        const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement_, column));
        const int size = sqlite3_column_bytes(statement_, column);
        return bytes ? std::vector<uint8_t>(bytes, bytes + size) : std::vector<uint8_t>();
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// Extended result codes carry the primary code in their low eight bits: SQLITE_CORRUPT_INDEX is
// 779, and 779 & 0xff is 11, SQLITE_CORRUPT. A busy or unreadable file is not damage, so Open
// leaves it where it is.
bool MeansDamage(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Opens and checks the file; the result code says why it failed.
int OpenChecked(const std::string& path, sqlite3*& connection) {
    const std::string name = path.empty() ? ":memory:" : path;
    // A failed open can still set the connection, so closing it is up to the caller on failure
    // too.
    int rc = sqlite3_open_v2(name.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    if ((rc = sqlite3_exec(connection, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr)) != SQLITE_OK) return rc;
    if ((rc = sqlite3_exec(connection, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK) return rc;
    Statement check(connection, "PRAGMA quick_check(1)");
    // No row without an error code still has to count as a failure, or the caller would take the
    // file as checked.
    if (!check.Row()) return sqlite3_errcode(connection) == SQLITE_OK ? SQLITE_CORRUPT : sqlite3_errcode(connection);
    if (check.Text(0) != "ok") return SQLITE_CORRUPT;
    return sqlite3_exec(connection, kSchema, nullptr, nullptr, nullptr);
}

// Opens and checks the file; on failure the connection is closed, `why` says what went wrong, and whichever of
// the file and its companions this attempt made is removed: a full disk must not leave an empty file behind.
int OpenOrUndo(const std::string& path, sqlite3*& connection, std::string& why) {
    std::vector<std::string> files{path};
    for (const char* suffix : kCompanionSuffixes) files.push_back(path + suffix);
    std::vector<bool> existed;
    for (const std::string& file : files) {
        std::error_code ignored;
        existed.push_back(fs::exists(file, ignored));
    }
    const int rc = OpenChecked(path, connection);
    if (rc == SQLITE_OK) return rc;
    why = connection && sqlite3_errcode(connection) != SQLITE_OK ? sqlite3_errmsg(connection) : sqlite3_errstr(rc);
    sqlite3_close(connection);
    connection = nullptr;
    for (size_t i = 0; !path.empty() && i < files.size(); ++i) {
        std::error_code ignored;
        if (!existed[i]) fs::remove(files[i], ignored);
    }
    return rc;
}
}  // namespace

std::unique_ptr<LocalServiceDatabase> LocalServiceDatabase::Open(const std::string& path) {
    sqlite3* connection = nullptr;
    std::string why;
    int rc = OpenOrUndo(path, connection, why);
    if (rc != SQLITE_OK && MeansDamage(rc) && !path.empty()) {
        std::error_code moveError;
        const std::string aside = MoveDatabaseAside(path, "damaged", moveError);
        if (!aside.empty()) {
            rc = OpenOrUndo(path, connection, why);
            if (rc == SQLITE_OK)
                Log::Error("Games service file {} was damaged; moved it to {} and started a fresh one", path, aside);
        }
    }
    if (rc != SQLITE_OK) {
        Log::Error("Cannot use the games service file {} ({}); scores, achievements and saved games are kept in memory",
                   path, why);
        if (OpenChecked("", connection) != SQLITE_OK) return nullptr;
        return std::make_unique<LocalServiceDatabase>(connection, std::string());
    }
    return std::make_unique<LocalServiceDatabase>(connection, path);
}

LocalServiceDatabase::LocalServiceDatabase(sqlite3* connection, std::string path)
    : connection_(connection), path_(std::move(path)) {}

// Every Statement must be gone by now, because sqlite3_close refuses a connection with unfinalised
// statements.
LocalServiceDatabase::~LocalServiceDatabase() { sqlite3_close(connection_); }

bool LocalServiceDatabase::KeepBestScore(std::string_view board, int64_t score, ScoreOrder order, int64_t nowMs) {
    return Statement(connection_,
                     "INSERT INTO scores(board, best, set_at) VALUES(?1, ?2, ?3) ON CONFLICT(board) DO UPDATE SET "
                     "best = excluded.best, set_at = excluded.set_at WHERE CASE ?4 WHEN 0 THEN excluded.best > "
                     "scores.best ELSE excluded.best < scores.best END")
        .Bind(1, board)
        .Bind(2, score)
        .Bind(3, nowMs)
        .Bind(4, int64_t{order == ScoreOrder::Larger ? 0 : 1})
        .Done();
}

std::optional<LocalServiceDatabase::Score> LocalServiceDatabase::FindScore(std::string_view board) const {
    Statement select(connection_, "SELECT best, set_at FROM scores WHERE board = ?1");
    if (!select.Bind(1, board).Row()) return std::nullopt;
    return Score{std::string(board), select.Int(0), select.Int(1)};
}

// Steps and the unlocked flag only rise, and the time is fixed by the first unlock. The right-hand
// sides all see the row as it was, so the CASE still tests the old flag. From 3 steps and locked,
// raising to 10 with unlock stores 10 and nowMs; a later 4 without unlock changes nothing.
bool LocalServiceDatabase::RaiseAchievement(std::string_view id, int32_t steps, bool unlock, int64_t nowMs) {
    return Statement(connection_,
                     "INSERT INTO achievements(id, steps, unlocked, unlocked_at) VALUES(?1, ?2, ?3, ?4) "
                     "ON CONFLICT(id) DO UPDATE SET steps = max(steps, excluded.steps), "
                     "unlocked_at = CASE WHEN unlocked = 0 THEN excluded.unlocked_at ELSE unlocked_at END, "
                     "unlocked = max(unlocked, excluded.unlocked)")
        .Bind(1, id)
        .Bind(2, int64_t{steps})
        .Bind(3, int64_t{unlock ? 1 : 0})
        .Bind(4, unlock ? nowMs : 0)
        .Done();
}

std::optional<LocalServiceDatabase::Achievement> LocalServiceDatabase::FindAchievement(std::string_view id) const {
    Statement select(connection_, "SELECT steps, unlocked, unlocked_at FROM achievements WHERE id = ?1");
    if (!select.Bind(1, id).Row()) return std::nullopt;
    return Achievement{std::string(id), static_cast<int32_t>(select.Int(0)), select.Int(1) != 0, select.Int(2)};
}

std::optional<LocalServiceDatabase::SavedGame> LocalServiceDatabase::FindSavedGame(std::string_view name) const {
    Statement select(
        connection_,
        "SELECT description, played_ms, modified_at, version, cover, data FROM saved_games WHERE name = ?1");
    if (!select.Bind(1, name).Row()) return std::nullopt;
    SavedGame game;
    game.entry.name = name;
    game.entry.description = select.Text(0);
    game.entry.playedTimeMs = select.Int(1);
    game.entry.modifiedAtMs = select.Int(2);
    game.version = select.Int(3);
    game.entry.coverPng = select.Blob(4).value_or(std::vector<uint8_t>{});
    game.data = select.Blob(5);
    return game;
}

bool LocalServiceDatabase::PutSavedGame(const SavedGame& game) {
    // No cover is NULL; pointing at the bytes (rather than copying them into an optional) also keeps GCC 12's
    // -Wmaybe-uninitialized false positive out of a Release build.
    const std::vector<uint8_t>* cover = game.entry.coverPng.empty() ? nullptr : &game.entry.coverPng;
    return Statement(connection_,
                     "INSERT OR REPLACE INTO saved_games(name, description, played_ms, modified_at, version, cover, "
                     "data) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)")
        .Bind(1, game.entry.name)
        .Bind(2, game.entry.description)
        .Bind(3, game.entry.playedTimeMs)
        .Bind(4, game.entry.modifiedAtMs)
        .Bind(5, game.version)
        .Bind(6, cover)
        .Bind(7, game.data)
        .Done();
}

bool LocalServiceDatabase::DeleteSavedGame(std::string_view name) {
    return Statement(connection_, "DELETE FROM saved_games WHERE name = ?1").Bind(1, name).Done();
}

std::vector<LocalServiceDatabase::SavedGame> LocalServiceDatabase::SavedGames() const {
    std::vector<SavedGame> games;
    // The data column is left out, so a game from this list must not be passed to PutSavedGame,
    // which would overwrite the stored bytes. The name settles the order of equal times.
    Statement select(connection_,
                     "SELECT name, description, played_ms, modified_at, version, cover FROM saved_games ORDER BY "
                     "modified_at DESC, name");
    while (select.Row()) {
        SavedGame game;
        game.entry.name = select.Text(0);
        game.entry.description = select.Text(1);
        game.entry.playedTimeMs = select.Int(2);
        game.entry.modifiedAtMs = select.Int(3);
        game.version = select.Int(4);
        game.entry.coverPng = select.Blob(5).value_or(std::vector<uint8_t>{});
        games.push_back(std::move(game));
    }
    return games;
}

}  // namespace wk
