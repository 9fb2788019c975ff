#pragma once
// Copies a SQLite file's write-ahead log back into the file on a thread of its own, through a connection of
// its own, so a frame never waits for the disk. A checkpoint that finds the file busy stops short and the next
// request finishes it.
//
// Builds without threads (WENDELKIN_STORE_CHECKPOINT_THREAD=0, the browser) keep the same interface: Request()
// does nothing there, and the store's own connection folds the log when it reaches its limit.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#ifndef WENDELKIN_STORE_CHECKPOINT_THREAD
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define WENDELKIN_STORE_CHECKPOINT_THREAD 0
#else
#define WENDELKIN_STORE_CHECKPOINT_THREAD 1
#endif
#endif

namespace wk {

class WalCheckpointer final {
public:
    explicit WalCheckpointer(std::string path);
    // Lets a checkpoint in progress finish, then stops the thread.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for a checkpoint soon; returns at once (requests made while one runs are merged).
    void Request();
    // Checkpoints that folded the whole log so far.
    int completed() const;
    // Waits for a checkpoint in progress to end and keeps the next from starting while the lock is held, so the
    // caller can fold the log itself.
    std::unique_lock<std::mutex> Hold();

private:
#if WENDELKIN_STORE_CHECKPOINT_THREAD
    void Run();

    std::string path_;
    mutable std::mutex mutex_;
    std::mutex working_;  // held while a checkpoint runs
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    int completed_ = 0;
    std::thread thread_;
#else
    std::mutex idle_;  // what Hold() locks
#endif
};

}  // namespace wk
