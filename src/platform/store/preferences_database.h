#pragma once
// The SQLite file behind a PreferencesStore: one table of typed entries, written through prepared statements.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/preferences_store.h"
#include "platform/store/wal_checkpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wk {

class PreferencesDatabase final {
public:
    enum class Status { Ok, Damaged, Unavailable };
    enum class Access { ReadWrite, ReadOnly };
    struct Opened {
        std::unique_ptr<PreferencesDatabase> database;  // null unless status is Ok and access ReadWrite
        Status status = Status::Unavailable;
        std::string problem;                           // what went wrong, for the log
        std::vector<PreferencesStore::Entry> entries;  // what the file holds, sorted by key
    };

    // ReadWrite opens or creates the file in WAL mode; ReadOnly opens an existing file and never changes it
    // (a file with no tables reads as empty). Either checks its integrity and reads every entry.
    static Opened Open(const std::string& path, Access access = Access::ReadWrite);

    explicit PreferencesDatabase(sqlite3* connection);
    ~PreferencesDatabase();
    PreferencesDatabase(const PreferencesDatabase&) = delete;
    PreferencesDatabase& operator=(const PreferencesDatabase&) = delete;

    // Each returns false when SQLite refused; LastError() then says why.
    bool Begin();
    bool Commit();
    bool Upsert(const PreferencesStore::Entry& entry);
    bool Delete(std::string_view key);
    bool DeleteAll();
    // Drops the open transaction, if any.
    void Rollback();
    // Copies the whole write-ahead log into the file now and empties it, on this thread (the game goes to the
    // background or ends).
    bool Checkpoint();
    // Copies what it can of the log into the file without waiting for anyone (after a failed write, when the log
    // may be what fills the disk); true when the whole log is in the file.
    bool Fold();
    // Background checkpoints that folded the whole log so far.
    int backgroundCheckpoints() const { return checkpointer_ ? checkpointer_->completed() : 0; }
    // Log pages after which a commit asks for a checkpoint in the background.
    static constexpr int kWalPagesPerCheckpoint = 256;
    // Log pages at which a commit folds the log itself, when the background has not kept up (a game running far
    // faster than real time, or a build without the thread).
    static constexpr int kWalPagesFoldedAtOnce = 768;
    // The most the log beside the file ever holds: what it may reach before a commit folds it, and that commit.
    static constexpr long kWalLimitBytes = 4L << 20;
    std::string LastError() const;

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    static Opened OpenFile(const std::string& name, int openFlags, bool readOnly);
    bool Prepare(Statement& statement, const char* sql);
    bool PrepareAll();
    bool Run(const Statement& statement);
    bool ReadAll(std::vector<PreferencesStore::Entry>& out, int& resultCode);
    void OnLogGrown(int pages);

    sqlite3* connection_;
    std::unique_ptr<WalCheckpointer> checkpointer_;  // none for a file opened read-only
    Statement begin_, commit_, rollback_, upsert_, delete_, deleteAll_;
};

}  // namespace wk
