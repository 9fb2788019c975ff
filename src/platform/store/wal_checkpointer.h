#pragma once
// Copies a SQLite file's write-ahead log back into the file on a thread of its own, through a connection of
// its own, so a frame never waits for the disk. A checkpoint that finds the file busy stops short and the next
// request finishes it.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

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
    // Checkpoints carried out so far.
    int completed() const;

private:
    void Run();

    std::string path_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    int completed_ = 0;
    std::thread thread_;
};

}  // namespace wk
