#include "platform/store/preferences_database.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

#include <fmt/format.h>

namespace wk {
namespace {
// Another process (the prefs tool) may hold the write lock for a moment. The wait stalls the frame, so it is
// short: a longer hold makes the write fail, and the next commit retries.
constexpr int kBusyTimeoutMs = 200;
// SQLite's default page size, which the store never changes.
constexpr int kAssumedPageBytes = 4096;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

// The kind codes stored in the file: part of its format, never renumber.
constexpr int kStoredInt = 0;
constexpr int kStoredFloat = 1;
constexpr int kStoredString = 2;

bool MeansDamage(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string_view{};
}

// SQLite's "PRAGMA quick_check" answers "ok" for a sound file; anything else names the damage.
int QuickCheck(sqlite3* connection, std::string& verdict) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(connection, "PRAGMA quick_check(1)", -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            verdict = ColumnText(statement, 0);
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}
// "file:PATH?immutable=1", with the characters a URI gives a meaning escaped.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri + "?immutable=1";
}

// False only when nothing under the log's name can hold a commit: no file, a folder, an empty file.
bool HoldsLog(const std::string& logPath) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_type type = fs::status(logPath, error).type();
    if (type == fs::file_type::not_found || type == fs::file_type::directory) return false;
    if (type != fs::file_type::regular) return true;
    const auto size = fs::file_size(logPath, error);
    return error || size > 0;
}

// The companions a failed attempt to open the file made (a full disk leaves an empty log and a torn
// shared-memory file) are removed again, so the next start finds the save as it was. Only what did not exist
// before the attempt and cannot be another connection's goes: a live log may be empty, but then it existed
// before; a live shared-memory file is never under SQLite's 32 KB.
class NewCompanions {
public:
    explicit NewCompanions(const std::string& path) : wal_(path + "-wal"), shm_(path + "-shm") {
        std::error_code ignored;
        walExisted_ = std::filesystem::exists(std::filesystem::symlink_status(wal_, ignored));
        shmExisted_ = std::filesystem::exists(std::filesystem::symlink_status(shm_, ignored));
    }
    void Remove() const {
        if (!walExisted_) RemoveIfSmaller(wal_, 1);
        if (!shmExisted_) RemoveIfSmaller(shm_, kLiveSharedMemoryBytes);
    }

private:
    static constexpr std::uintmax_t kLiveSharedMemoryBytes = 32768;
    static void RemoveIfSmaller(const std::string& file, std::uintmax_t bytes) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) return;
        const auto size = std::filesystem::file_size(file, error);
        if (!error && size < bytes) std::filesystem::remove(file, error);
    }

    std::string wal_, shm_;
    bool walExisted_ = false, shmExisted_ = false;
};

// A file SQLite made but nothing wrote into yet holds no tables.
int HasNoTables(sqlite3* connection, bool& empty) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(connection, "SELECT count(*) FROM sqlite_master", -1, &statement, nullptr);
    if (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        empty = sqlite3_column_int(statement, 0) == 0;
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc;
}
}  // namespace

void PreferencesDatabase::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

PreferencesDatabase::Opened PreferencesDatabase::Open(const std::string& path, Access access) {
    const NewCompanions companions(path);
    const bool readOnly = access == Access::ReadOnly;
    Opened opened = OpenFile(path,
                             readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX
                                      : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             readOnly);
    if (opened.status == Status::Unavailable) companions.Remove();
    if (!readOnly) return opened;
    // A reader of a WAL file needs its shared-memory companion; on a medium that cannot hold one (read-only, full),
    // a file with no write-ahead log beside it is complete on its own and is read as unchanging. An empty log, or
    // something other than a file under the log's name, holds no commits either.
    if (opened.status == Status::Unavailable && !HoldsLog(path + "-wal"))
        opened = OpenFile(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, true);
    return opened;
}

PreferencesDatabase::Opened PreferencesDatabase::OpenFile(const std::string& name, int openFlags, bool readOnly) {
    Opened result;
    sqlite3* connection = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &connection, openFlags, nullptr);
    // Owns the handle from here on, even a failed one, so every return closes it.
    auto database = std::make_unique<PreferencesDatabase>(connection);
    auto failed = [&](int code) {
        result.status = MeansDamage(code) ? Status::Damaged : Status::Unavailable;
        result.problem = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
        return std::move(result);
    };
    if (rc != SQLITE_OK) return failed(rc);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    if (!readOnly) {
        // A medium that refuses writes still opens, read-only: that is a store that cannot be written, said once
        // at start, not a write that fails at every commit.
        if (sqlite3_db_readonly(connection, "main") == 1) {
            result.problem = "the medium is read-only";
            return result;
        }
        // WAL keeps the last committed state whole when the process dies mid-write; NORMAL syncs at checkpoints,
        // so a power cut may lose the latest commits but never tears one.
#ifdef __EMSCRIPTEN__
        // The page is the file's one user, and the browser's storage keeps SQLite's shared log index as a file
        // that can be older than the log it indexes: a reload read an older save. Held in memory instead, the
        // index is rebuilt from the log at every open.
        if ((rc = sqlite3_exec(connection, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr)) != SQLITE_OK)
            return failed(rc);
#endif
        if ((rc = sqlite3_exec(connection, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
            return failed(rc);
        if ((rc = sqlite3_exec(connection, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
            return failed(rc);
        // After a fold the log file is cut back to this, so a burst of writes does not hold the disk for good.
        const std::string sizeLimit =
            fmt::format("PRAGMA journal_size_limit={}", kWalPagesPerCheckpoint * kAssumedPageBytes);
        if ((rc = sqlite3_exec(connection, sizeLimit.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK)
            return failed(rc);
        // A checkpoint writes and syncs the file: milliseconds a frame cannot spare. The game's commits leave it
        // to a thread of its own, and fold the log themselves only when that thread has not kept up.
        database->checkpointer_ = std::make_unique<WalCheckpointer>(name);
        sqlite3_wal_hook(
            connection,
            [](void* self, sqlite3*, const char*, int pages) {
                static_cast<PreferencesDatabase*>(self)->OnLogGrown(pages);
                return SQLITE_OK;
            },
            database.get());
    }
    std::string verdict;
    if ((rc = QuickCheck(connection, verdict)) != SQLITE_OK) return failed(rc);
    if (verdict != "ok") {
        result.status = Status::Damaged;
        result.problem = "integrity check failed: " + verdict;
        return result;
    }
    if (readOnly) {
        bool empty = false;
        if ((rc = HasNoTables(connection, empty)) != SQLITE_OK) return failed(rc);
        if (empty) {
            result.status = Status::Ok;
            return result;
        }
    } else {
        if ((rc = sqlite3_exec(connection, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK) return failed(rc);
        if (!database->PrepareAll()) return failed(sqlite3_errcode(connection));
    }
    if (!database->ReadAll(result.entries, rc)) return failed(rc);
    result.status = Status::Ok;
    if (!readOnly) result.database = std::move(database);
    return result;
}

PreferencesDatabase::PreferencesDatabase(sqlite3* connection) : connection_(connection) {}

PreferencesDatabase::~PreferencesDatabase() {
    for (Statement* statement : {&begin_, &commit_, &rollback_, &upsert_, &delete_, &deleteAll_}) statement->reset();
    sqlite3_close(connection_);  // rolls back a transaction still open
}

bool PreferencesDatabase::Prepare(Statement& statement, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(connection_, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    statement.reset(raw);
    return rc == SQLITE_OK;
}

bool PreferencesDatabase::PrepareAll() {
    return Prepare(begin_, "BEGIN IMMEDIATE") && Prepare(commit_, "COMMIT") && Prepare(rollback_, "ROLLBACK") &&
           Prepare(upsert_, "INSERT OR REPLACE INTO entries(key, kind, value) VALUES(?1, ?2, ?3)") &&
           Prepare(delete_, "DELETE FROM entries WHERE key = ?1") && Prepare(deleteAll_, "DELETE FROM entries");
}

bool PreferencesDatabase::Run(const Statement& statement) {
    const int rc = sqlite3_step(statement.get());
    sqlite3_reset(statement.get());
    sqlite3_clear_bindings(statement.get());
    return rc == SQLITE_DONE;
}

bool PreferencesDatabase::ReadAll(std::vector<PreferencesStore::Entry>& out, int& resultCode) {
    sqlite3_stmt* raw = nullptr;
    resultCode =
        sqlite3_prepare_v2(connection_, "SELECT key, kind, value FROM entries ORDER BY key", -1, &raw, nullptr);
    const Statement select(raw);
    if (resultCode != SQLITE_OK) return false;
    while ((resultCode = sqlite3_step(raw)) == SQLITE_ROW) {
        PreferencesStore::Entry entry;
        entry.key = ColumnText(raw, 0);
        switch (sqlite3_column_int(raw, 1)) {
            case kStoredInt:
                entry.kind = PreferencesStore::Kind::Int;
                entry.i = sqlite3_column_int(raw, 2);
                break;
            case kStoredFloat:
                entry.kind = PreferencesStore::Kind::Float;
                // SQLite stores a NaN as NULL.
                entry.f = sqlite3_column_type(raw, 2) == SQLITE_NULL
                              ? std::numeric_limits<float>::quiet_NaN()
                              : static_cast<float>(sqlite3_column_double(raw, 2));
                break;
            case kStoredString:
                entry.kind = PreferencesStore::Kind::String;
                entry.s = ColumnText(raw, 2);
                break;
            default:
                continue;  // a kind this program does not know: not an entry it can serve
        }
        out.push_back(std::move(entry));
    }
    if (resultCode != SQLITE_DONE) return false;
    resultCode = SQLITE_OK;
    return true;
}

bool PreferencesDatabase::Begin() { return Run(begin_); }
bool PreferencesDatabase::Commit() { return Run(commit_); }

bool PreferencesDatabase::Checkpoint() {
    return sqlite3_wal_checkpoint_v2(connection_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
}

bool PreferencesDatabase::Fold() {
    int logFrames = -1, folded = -1;
    return sqlite3_wal_checkpoint_v2(connection_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &folded) ==
               SQLITE_OK &&
           folded == logFrames;
}

// Runs just after each commit, outside any transaction, so a fold here is between two of the game's writes.
// The fold at the limit waits for a background checkpoint in progress, and has the next commit write the log
// from its start again.
void PreferencesDatabase::OnLogGrown(int pages) {
    if (pages >= kWalPagesFoldedAtOnce) {
        const auto held = checkpointer_->Hold();
        sqlite3_wal_checkpoint_v2(connection_, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    } else if (pages >= kWalPagesPerCheckpoint)
        checkpointer_->Request();
}

void PreferencesDatabase::Rollback() {
    if (!sqlite3_get_autocommit(connection_)) Run(rollback_);
}

bool PreferencesDatabase::Upsert(const PreferencesStore::Entry& entry) {
    sqlite3_stmt* statement = upsert_.get();
    sqlite3_bind_text(statement, 1, entry.key.data(), static_cast<int>(entry.key.size()), SQLITE_STATIC);
    switch (entry.kind) {
        case PreferencesStore::Kind::Int:
            sqlite3_bind_int(statement, 2, kStoredInt);
            sqlite3_bind_int(statement, 3, entry.i);
            break;
        case PreferencesStore::Kind::Float:
            sqlite3_bind_int(statement, 2, kStoredFloat);
            sqlite3_bind_double(statement, 3, entry.f);
            break;
        case PreferencesStore::Kind::String:
            sqlite3_bind_int(statement, 2, kStoredString);
            sqlite3_bind_text(statement, 3, entry.s.data(), static_cast<int>(entry.s.size()), SQLITE_STATIC);
            break;
    }
    return Run(upsert_);
}

bool PreferencesDatabase::Delete(std::string_view key) {
    // An empty view may have no data pointer, which SQLite would bind as NULL rather than as "".
    sqlite3_bind_text(delete_.get(), 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Run(delete_);
}

bool PreferencesDatabase::DeleteAll() { return Run(deleteAll_); }

std::string PreferencesDatabase::LastError() const { return sqlite3_errmsg(connection_); }

}  // namespace wk
