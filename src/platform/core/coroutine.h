#pragma once
// Timed steps as C++20 coroutines: `co_await WaitForSeconds{s}`, `WaitForRealSeconds{s}`, `NextFrame{}`, or
// another Task (which runs to its end first). A Task is started by Component::StartCoroutine.
#include <cstddef>
#include <utility>
#include "platform/core/coroutine_compat.h"

#include "platform/core/coroutine_frames.h"

namespace wk {

enum class WaitKind { NextFrame, Scaled, Real };

// What a running coroutine chain waits for; shared by the chain's frames.
struct RoutineWait {
    WaitKind kind = WaitKind::NextFrame;
    double until = 0;
    long long afterFrame = 0;
};

struct Routine;

class Task {
public:
    struct promise_type {
        Routine* routine = nullptr;
        std::coroutine_handle<> continuation;
        static void* operator new(size_t size) { return CoroutineFrames::Allocate(size); }
        static void operator delete(void* frame, size_t size) { CoroutineFrames::Release(frame, size); }
        Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a Task runs it inside the caller's chain and resumes the caller when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
// Records the wait in the chain and suspends; the scene's scheduler resumes it.
void SuspendChain(Task::Handle h, WaitKind kind, double seconds);
}  // namespace detail

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const { detail::SuspendChain(h, WaitKind::Scaled, seconds); }
    void await_resume() const noexcept {}
};
struct WaitForRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const { detail::SuspendChain(h, WaitKind::Real, seconds); }
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const { detail::SuspendChain(h, WaitKind::NextFrame, 0); }
    void await_resume() const noexcept {}
};

// A running chain: the root frame, the innermost frame to resume next, and what it waits for.
struct Routine {
    class Component* owner = nullptr;
    Task::Handle root;
    std::coroutine_handle<> leaf;
    RoutineWait wait;
    bool done = false;
    bool stopped = false;
    bool running = false;
};

}  // namespace wk
