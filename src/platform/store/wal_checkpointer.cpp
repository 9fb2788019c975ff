#include "platform/store/wal_checkpointer.h"

#if WENDELKIN_STORE_CHECKPOINT_THREAD
#include <sqlite3.h>

#include "platform/core/log.h"

namespace wk {
namespace {
// The game may commit while a checkpoint copies; each further round copies only what came meanwhile, so a few
// rounds catch up with any commit rate the game has.
constexpr int kRoundsPerRequest = 8;

// Off the frame, waiting for the game's connection costs nothing (it may be replaying the log of a killed run).
constexpr int kBusyTimeoutMs = 2000;

// A connection learns that the file is in WAL mode only when it first reads it; before that a checkpoint
// answers that there is no log to fold.
bool OpenReader(const std::string& path, sqlite3*& connection) {
    if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_busy_timeout(connection, kBusyTimeoutMs) == SQLITE_OK &&
        sqlite3_exec(connection, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    Log::Warning("Preferences store {}: no connection for checkpoints ({})", path,
                 connection ? sqlite3_errmsg(connection) : "out of memory");
    sqlite3_close(connection);
    connection = nullptr;
    return false;
}

// True when every frame of the log is in the file.
bool FoldLog(sqlite3* connection) {
    for (int round = 0; round < kRoundsPerRequest; ++round) {
        int logFrames = -1, folded = -1;
        // PASSIVE never waits for the game's connection: it copies what no reader needs and returns.
        if (sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &folded) != SQLITE_OK)
            return false;
        if (logFrames >= 0 && folded == logFrames) return true;
    }
    return false;
}
}  // namespace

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

std::unique_lock<std::mutex> WalCheckpointer::Hold() { return std::unique_lock(working_); }

void WalCheckpointer::Run() {
    sqlite3* connection = nullptr;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return requested_ || stopping_; });
            if (stopping_) break;
            requested_ = false;
        }
        const std::lock_guard working(working_);
        if (!connection && !OpenReader(path_, connection)) continue;
        if (FoldLog(connection)) {
            std::lock_guard lock(mutex_);
            ++completed_;
        }
    }
    sqlite3_close(connection);
}

}  // namespace wk
#else
namespace wk {
WalCheckpointer::WalCheckpointer(std::string) {}
WalCheckpointer::~WalCheckpointer() = default;
void WalCheckpointer::Request() {}
int WalCheckpointer::completed() const { return 0; }
std::unique_lock<std::mutex> WalCheckpointer::Hold() { return std::unique_lock(idle_); }
}  // namespace wk
#endif
