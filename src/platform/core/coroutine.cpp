/*
 * Moves control between nested Tasks and records what a chain waits for. The frames of a chain
 * share one Routine, whose leaf names the frame to resume next.
 */
#include "platform/core/coroutine.h"

#include <exception>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace wk {

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        // When A awaits B and B ends, the leaf goes back from B to A, and returning A's handle
        // resumes it at once.
        if (p.routine) p.routine->leaf = p.continuation;
        return p.continuation;
    }
    if (p.routine) p.routine->done = true;
    // The root has no caller, so control returns to whoever resumed the chain.
    return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() noexcept {
    // The game never signals failures by exceptions; one escaping a timed step is a programming error.
    Log::Error("exception escaped a timed step");
    std::terminate();
}

std::coroutine_handle<> Task::await_suspend(Handle caller) noexcept {
    auto& child = handle_.promise();
    // The child takes on its caller's Routine, so a wait deep inside is recorded for the whole
    // chain.
    child.routine = caller.promise().routine;
    child.continuation = caller;
    if (child.routine) child.routine->leaf = handle_;
    return handle_;
}

namespace detail {
void SuspendChain(Task::Handle h, WaitKind kind, double seconds) {
    Routine* r = h.promise().routine;
    if (!r) return;
    r->leaf = h;
    r->wait.kind = kind;
    r->wait.afterFrame = Time::frameCount();
    if (kind == WaitKind::Scaled) r->wait.until = Time::timePrecise() + seconds;
    if (kind == WaitKind::Real) r->wait.until = Time::realtimePrecise() + seconds;
}
}  // namespace detail

}  // namespace wk
