/*
 * Keeps the touches and keys of one frame and answers each event with an Outcome. BeginFrame has
 * to run before a frame's events: it drops finished touches and resets the phases on which the
 * deferrals in Down and Up rest. touches_ and frameStarts_ run in parallel, with a touch at the
 * same index in both, so they must grow and shrink together.
 */
#include "platform/input/input_state.h"

#include <algorithm>

namespace wk {
namespace {
bool Gone(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }
}  // namespace

void InputState::BeginFrame() {
    // Runs from the back so that erasing leaves the indexes still to visit unchanged.
    for (size_t i = touches_.size(); i-- > 0;)
        if (Gone(touches_[i])) {
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            frameStarts_.erase(frameStarts_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    for (size_t i = 0; i < touches_.size(); ++i) {
        touches_[i].phase = TouchPhase::Stationary;
        touches_[i].deltaPosition = {};
        frameStarts_[i] = touches_[i].position;
    }
    wentDown_.clear();
}

Touch* InputState::Find(int finger) {
    const auto it =
        std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == finger; });
    return it == touches_.end() ? nullptr : &*it;
}

void InputState::MoveTo(size_t index, Vector2 to) {
    Touch& t = touches_[index];
    t.position = to;
    if (t.phase == TouchPhase::Began) return;  // a touch that began this frame has no movement yet
    // Measured from the start of the frame, not from the last move: start (100, 200), then moves
    // to (110, 200) and (115, 200), gives (15, 0).
    t.deltaPosition = to - frameStarts_[index];
    t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
}

InputState::Outcome InputState::Down(int finger, Vector2 at) {
    // A finished touch keeps its finger number until the next BeginFrame, so a new touch of that
    // finger waits; a second Down on a live one is dropped.
    if (const Touch* t = Find(finger)) return Gone(*t) ? Outcome::Deferred : Outcome::Ignored;
    touches_.push_back({finger, at, {}, TouchPhase::Began});
    frameStarts_.push_back(at);
    return Outcome::Applied;
}

InputState::Outcome InputState::Move(int finger, Vector2 to) {
    Touch* t = Find(finger);
    if (!t || Gone(*t)) return Outcome::Ignored;
    MoveTo(static_cast<size_t>(t - touches_.data()), to);
    return Outcome::Applied;
}

InputState::Outcome InputState::Up(int finger, Vector2 at) {
    Touch* t = Find(finger);
    if (!t || Gone(*t)) return Outcome::Ignored;
    if (t->phase == TouchPhase::Began) return Outcome::Deferred;
    // MoveTo goes first because it sets the phase itself and would overwrite Ended.
    MoveTo(static_cast<size_t>(t - touches_.data()), at);
    t->phase = TouchPhase::Ended;
    return Outcome::Applied;
}

InputState::Outcome InputState::KeyDown(std::string_view name) {
    if (KeyHeld(name)) return Outcome::Ignored;
    held_.emplace(name);
    wentDown_.emplace(name);
    return Outcome::Applied;
}

InputState::Outcome InputState::KeyUp(std::string_view name) {
    const auto it = held_.find(name);
    if (it == held_.end()) return Outcome::Ignored;
    if (KeyWentDown(name)) return Outcome::Deferred;
    held_.erase(it);
    return Outcome::Applied;
}

void InputState::CancelAll() {
    for (Touch& t : touches_)
        if (!Gone(t)) t.phase = TouchPhase::Canceled;
    held_.clear();
}

// Finished touches still count as taken; with fingers 0 and 2 listed the result is 1.
int InputState::FreeFinger() const {
    int finger = 0;
    while (std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == finger; }))
        ++finger;
    return finger;
}

}  // namespace wk
