#include "platform/store/preferences_store.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/core/log.h"
#include "platform/store/database_aside.h"
#include "platform/store/preferences_database.h"

namespace wk {
namespace {
namespace fs = std::filesystem;
}  // namespace

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::string& path) {
    if (path.empty()) {
        Log::Error("No path for the preferences store; preferences are kept in memory only and will be lost at exit");
        return OpenInMemory();
    }
    std::error_code folderError;
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, folderError);

    auto opened = PreferencesDatabase::Open(path);
    if (opened.status == PreferencesDatabase::Status::Damaged) {
        const std::string damage = opened.problem;
        std::error_code moveError;
        const std::string aside = MoveDatabaseAside(path, "damaged", moveError);
        if (aside.empty()) {
            Log::Error(
                "Preferences store {} is damaged ({}) and could not be moved aside ({}); preferences are kept in "
                "memory only",
                path, damage, moveError.message());
            return OpenInMemory();
        }
        opened = PreferencesDatabase::Open(path);
        if (opened.status == PreferencesDatabase::Status::Ok) {
            Log::Error("Preferences store {} was damaged ({}); moved it to {} and started a fresh store", path, damage,
                       aside);
        } else {
            Log::Error(
                "Preferences store {} was damaged ({}) and moved to {}; a fresh store could not be made ({}), so "
                "preferences are kept in memory only",
                path, damage, aside, opened.problem);
            return OpenInMemory();
        }
    } else if (opened.status != PreferencesDatabase::Status::Ok) {
        // Disk full or a read-only medium: the player still sees their progress, even if this run cannot add to it.
        std::string readProblem;
        std::error_code existsError;
        auto readOnly = fs::exists(path, existsError) ? OpenReadOnly(path, readProblem) : nullptr;
        if (readOnly) {
            Log::Error(
                "Cannot write preferences store {} ({}); the saved progress is read, but progress made in this run "
                "will not be kept",
                path, opened.problem);
            return readOnly;
        }
        Log::Error(
            "Cannot open preferences store {} ({}); preferences are kept in memory only and will be lost at exit", path,
            opened.problem);
        return OpenInMemory();
    }
    return std::make_unique<PreferencesStore>(Passkey{}, path, std::move(opened.database), std::move(opened.entries));
}

// Gives an empty store for a missing file, and null with `problem` filled in for anything that
// cannot be read. The store returned has no database, so setters still work but change memory
// only.
std::unique_ptr<PreferencesStore> PreferencesStore::OpenReadOnly(const std::string& path, std::string& problem) {
    std::error_code error;
    const auto status = fs::status(path, error);
    // Tested before `error`, since a missing path may set the error code as well.
    if (status.type() == fs::file_type::not_found)
        return std::make_unique<PreferencesStore>(Passkey{}, path, nullptr, std::vector<Entry>{});
    if (error) {
        problem = error.message();
        return nullptr;
    }
    if (status.type() != fs::file_type::regular) {
        problem = status.type() == fs::file_type::directory ? "a folder stands where the save file should be"
                                                            : "not a regular file";
        return nullptr;
    }
    auto opened = PreferencesDatabase::Open(path, PreferencesDatabase::Access::ReadOnly);
    if (opened.status != PreferencesDatabase::Status::Ok) {
        problem = opened.status == PreferencesDatabase::Status::Damaged ? "damaged: " + opened.problem
                                                                        : "unreadable: " + opened.problem;
        return nullptr;
    }
    return std::make_unique<PreferencesStore>(Passkey{}, path, nullptr, std::move(opened.entries));
}

std::unique_ptr<PreferencesStore> PreferencesStore::OpenInMemory() {
    return std::make_unique<PreferencesStore>(Passkey{}, std::string{}, nullptr, std::vector<Entry>{});
}

PreferencesStore::PreferencesStore(Passkey, std::string path, std::unique_ptr<PreferencesDatabase> database,
                                   std::vector<Entry> entries)
    : path_(std::move(path)), database_(std::move(database)) {
    for (auto& entry : entries) {
        // The key is copied, not moved, because the entry keeps its own key for writing its row
        // later.
        std::string key = entry.key;
        entries_.emplace(std::move(key), std::move(entry));
    }
}

PreferencesStore::~PreferencesStore() {
    // Writes made since the last Commit are dropped from the file, so an owner that wants them
    // kept must commit before destroying the store.
    if (database_) database_->Rollback();
}

const PreferencesStore::Entry* PreferencesStore::Find(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
}

void PreferencesStore::SetInt(std::string_view key, int32_t value) {
    Entry& e = Slot(key);
    e.kind = Kind::Int;
    e.i = value;
    // The fields of the other kinds are reset, so an entry that changes kind carries no leftover
    // value.
    e.f = 0.f;
    e.s.clear();
    Write(e);
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
    Entry& e = Slot(key);
    e.kind = Kind::Float;
    e.i = 0;
    e.f = value;
    e.s.clear();
    Write(e);
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    Entry& e = Slot(key);
    e.kind = Kind::String;
    e.i = 0;
    e.f = 0.f;
    e.s.assign(value);
    Write(e);
}

int32_t PreferencesStore::GetInt(std::string_view key, int32_t fallback) const {
    const Entry* entry = Find(key);
    // Kinds are not converted: a key set with SetFloat to 2.5 and read with GetInt and a fallback
    // of 7 gives 7.
    return entry && entry->kind == Kind::Int ? entry->i : fallback;
}

float PreferencesStore::GetFloat(std::string_view key, float fallback) const {
    const Entry* entry = Find(key);
    return entry && entry->kind == Kind::Float ? entry->f : fallback;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view fallback) const {
    const Entry* entry = Find(key);
    return entry && entry->kind == Kind::String ? entry->s : std::string(fallback);
}

bool PreferencesStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

// An existing entry is rewritten in place, so writing a key again reuses its storage.
PreferencesStore::Entry& PreferencesStore::Slot(std::string_view key) {
    auto slot = entries_.find(key);
    // A new entry starts as the integer 0 only as a placeholder; the setter that asked for the
    // slot fills in kind and value before writing it.
    if (slot == entries_.end())
        slot =
            entries_
                .emplace(std::string(key), Entry{.key = std::string(key), .kind = Kind::Int, .i = 0, .f = 0.f, .s = {}})
                .first;
    return slot->second;
}

void PreferencesStore::Write(const Entry& entry) {
    // BeginWrite returning false is not always an error: there may be no database, or a full
    // rewrite may be due that will include this entry anyway.
    if (BeginWrite() && !database_->Upsert(entry)) FailWrites("write");
}

void PreferencesStore::DeleteKey(std::string_view key) {
    const auto found = entries_.find(key);
    // An absent key ends here, before BeginWrite, so deleting nothing opens no transaction.
    if (found == entries_.end()) return;
    entries_.erase(found);
    if (BeginWrite() && !database_->Delete(key)) FailWrites("delete");
}

void PreferencesStore::DeleteAll() {
    entries_.clear();
    if (BeginWrite() && !database_->DeleteAll()) FailWrites("erase");
}

// Tells whether a row may be written now, opening a transaction if none is open. Three writes
// between two commits thus share one transaction: the first begins it and the other two find
// inTransaction_ set.
bool PreferencesStore::BeginWrite() {
    if (!database_ || resyncPending_) return false;
    if (inTransaction_) return true;
    if (!database_->Begin()) {
        FailWrites("begin a transaction");
        return false;
    }
    inTransaction_ = true;
    return true;
}

void PreferencesStore::FailWrites(std::string_view what) {
    const bool firstFailure = !resyncPending_;
    lastFailure_ = fmt::format("could not {} ({})", what, database_->LastError());
    if (firstFailure)
        Log::Error(
            "Preferences store {} {}; progress is not being kept for now: memory keeps the values and saving "
            "is retried",
            path_, lastFailure_);
    database_->Rollback();
    inTransaction_ = false;
    resyncPending_ = true;
    retryWait_ = firstFailure ? 1 : std::min(retryWait_ * 2, kLongestRetryWait);
    commitsUntilRetry_ = retryWait_;
}

bool PreferencesStore::Commit() {
    if (!database_) return false;
    if (resyncPending_) {
        if (--commitsUntilRetry_ > 0) return false;
        return Resync();
    }
    if (!inTransaction_) return true;
    inTransaction_ = false;
    if (database_->Commit()) return true;
    FailWrites("commit");
    return false;
}

bool PreferencesStore::CommitNow() {
    commitsUntilRetry_ = std::min(commitsUntilRetry_, 1);
    return Commit();
}

void PreferencesStore::Checkpoint() {
    // A failed checkpoint is only a warning: committed data stays in the write-ahead log, where
    // SQLite still finds it.
    if (database_ && !database_->Checkpoint())
        Log::Warning("Preferences store {} could not checkpoint ({})", path_, database_->LastError());
}

// After a failure the file may lack any of the writes since its last good commit, so it is rewritten whole.
// The log is folded first: on a full disk it is often what holds the space, and once folded its file is
// written over from the start instead of growing.
bool PreferencesStore::Resync() {
    database_->Fold();
    bool written = database_->Begin() && database_->DeleteAll();
    for (auto it = entries_.begin(); written && it != entries_.end(); ++it) written = database_->Upsert(it->second);
    if (written && database_->Commit()) {
        resyncPending_ = false;
        Log::Info("Preferences store {} is saving again; progress is kept", path_);
        return true;
    }
    FailWrites("rewrite the file");
    return false;
}

std::string PreferencesStore::SetAside(std::string_view tag) {
    if (!database_) return {};
    database_.reset();  // closing folds the write-ahead log into the file, so the file moves whole
    inTransaction_ = false;
    std::error_code error;
    const std::string aside = MoveDatabaseAside(path_, tag, error);
    auto fresh = PreferencesDatabase::Open(path_);
    if (fresh.status != PreferencesDatabase::Status::Ok) {
        if (!aside.empty()) fs::rename(aside, path_, error);
        fresh = PreferencesDatabase::Open(path_);
        database_ = std::move(fresh.database);
        return {};
    }
    database_ = std::move(fresh.database);
    if (aside.empty()) return {};
    entries_.clear();
    resyncPending_ = false;
    return aside;
}

std::vector<PreferencesStore::Entry> PreferencesStore::Entries() const {
    std::vector<Entry> all;
    all.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) all.push_back(entry);
    return all;
}

namespace PlayerPrefs {
namespace {
std::unique_ptr<PreferencesStore>& Installed() {
    // Built on first use, so code running during static initialization can call it too.
    static std::unique_ptr<PreferencesStore> store;
    return store;
}
}  // namespace

// The previous store is destroyed here, which rolls back its uncommitted writes and leaves
// references obtained from Get dangling.
void Install(std::unique_ptr<PreferencesStore> store) { Installed() = std::move(store); }

PreferencesStore& Get() {
    auto& store = Installed();
    // Before Install or after Release, callers get an empty in-memory store instead of a null
    // reference; its values never reach a file.
    if (!store) store = PreferencesStore::OpenInMemory();
    return *store;
}

// Ownership passes to the caller, and the next Get starts a new in-memory store.
std::unique_ptr<PreferencesStore> Release() { return std::move(Installed()); }
}  // namespace PlayerPrefs

}  // namespace wk
