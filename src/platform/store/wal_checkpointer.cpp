/*
 * Runs SQLite checkpoints on a worker thread: callers set a flag under the mutex and wake it, and
 * the checkpoint runs with the mutex free, so Request() does not wait for the disk.
 */
#include "platform/store/wal_checkpointer.h"

#include <sqlite3.h>

#include "platform/core/log.h"

namespace wk {

// thread_ is declared last, so the mutex, flags and condition variable exist before Run() touches
// them.
WalCheckpointer::WalCheckpointer(std::string path) : path_(std::move(path)), thread_([this] { Run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

int WalCheckpointer::completed() const {
    std::lock_guard lock(mutex_);
    return completed_;
}

void WalCheckpointer::Run() {
    sqlite3* connection = nullptr;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return requested_ || stopping_; });
            // Stopping wins over a request still pending, which is dropped.
            if (stopping_) break;
            // Cleared before the work, so a request made during a checkpoint brings another pass.
            requested_ = false;
        }
        if (!connection && sqlite3_open_v2(path_.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            Log::Warning("Preferences store {}: no connection for checkpoints ({})", path_,
                         connection ? sqlite3_errmsg(connection) : "out of memory");
            // A failed open can still leave a handle to close; the next request tries again.
            sqlite3_close(connection);
            connection = nullptr;
            continue;
        }
        // PASSIVE never waits for the game's connection: it copies what no reader needs and returns.
        if (sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK) {
            std::lock_guard lock(mutex_);
            ++completed_;
        }
    }
    sqlite3_close(connection);
}

}  // namespace wk
