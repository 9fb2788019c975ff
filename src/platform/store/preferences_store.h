#pragma once
// Typed key-value preferences that survive the process: 32-bit integers, 32-bit floats and texts.
// Reads come from an in-memory copy; writes go through to the file inside one transaction per Commit().
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wk {

class PreferencesDatabase;

class PreferencesStore final {
    // Only Open() and OpenInMemory() make stores.
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    enum class Kind { Int, Float, String };
    struct Entry {
        std::string key;
        Kind kind = Kind::Int;
        int32_t i = 0;
        float f = 0.f;
        std::string s;
    };

    // Opens or creates the store file; always gives a working store (a damaged file is moved aside; a file that
    // cannot be written is still read, into a store that keeps nothing), logging one error line when it could
    // not use the file as is.
    static std::unique_ptr<PreferencesStore> Open(const std::string& path);
    // Reads the file without changing, moving or replacing it, into a store that keeps nothing; an empty store
    // when there is no file; nullptr, with `problem` saying what is wrong, when the file cannot be read.
    static std::unique_ptr<PreferencesStore> OpenReadOnly(const std::string& path, std::string& problem);
    // A store that lives only as long as the process.
    static std::unique_ptr<PreferencesStore> OpenInMemory();

    PreferencesStore(Passkey, std::string path, std::unique_ptr<PreferencesDatabase> database,
                     std::vector<Entry> entries);
    // Uncommitted writes are dropped, just as when the process dies.
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // Each write replaces the entry, whatever type it held; it reaches the file at the next Commit().
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // The entry's value, or `fallback` when the key is missing or holds another type.
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    // True when an entry of any type exists under the key.
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Makes every write since the last commit durable as one transaction: after a crash the file holds
    // either all of them or none. Cheap when nothing was written. True when the file now holds every value in
    // memory; false for a store that keeps nothing, and after a failed write until a later commit has rewritten
    // the file (the first retry at the next commit, then after ever longer pauses, up to kLongestRetryWait).
    bool Commit();
    // The same, retrying a failed write now whatever the pause it is in (going to the background, quitting).
    bool CommitNow();
    // Writes the committed log into the file itself, now (going to the background, quitting); mid-play the
    // log is checkpointed off the frame. Nothing to do for an in-memory store.
    void Checkpoint();

    // Moves the file and its companions to <path>.<tag>-YYYYMMDD-HHMMSS and goes on with a fresh, empty file;
    // the new name, or empty with the store unchanged when the move or the fresh file failed.
    std::string SetAside(std::string_view tag);

    // Every entry, sorted by key.
    std::vector<Entry> Entries() const;
    // The file's path; empty for a store that never had a file.
    const std::string& Path() const { return path_; }
    // True when the entries reach a file (false for an in-memory or read-only store).
    bool IsPersistent() const { return database_ != nullptr; }
    // What the last failed write could not do and why ("could not commit (database or disk is full)"); empty
    // before any failure.
    const std::string& LastFailure() const { return lastFailure_; }
    // Commits between retries of a failed write at most: about four seconds of frames.
    static constexpr int kLongestRetryWait = 256;

private:
    Entry& Slot(std::string_view key);
    void Write(const Entry& entry);
    bool BeginWrite();
    void FailWrites(std::string_view what);
    bool Resync();
    const Entry* Find(std::string_view key) const;

    std::string path_;
    std::unique_ptr<PreferencesDatabase> database_;
    std::map<std::string, Entry, std::less<>> entries_;
    bool inTransaction_ = false;
    // Set after a failed write: the file no longer matches memory, so the next commit rewrites everything.
    bool resyncPending_ = false;
    std::string lastFailure_;
    // Commits between the last two retries, and those still to pass before the next one.
    int retryWait_ = 1;
    int commitsUntilRetry_ = 0;
};

// The process-wide store the game reads and writes.
namespace PlayerPrefs {
// Replaces the process-wide store (the old one is dropped with its uncommitted writes).
void Install(std::unique_ptr<PreferencesStore> store);
// The process-wide store; installs an in-memory one when none is installed.
PreferencesStore& Get();
// Hands the process-wide store back to the caller, leaving none installed.
std::unique_ptr<PreferencesStore> Release();
}  // namespace PlayerPrefs

}  // namespace wk
