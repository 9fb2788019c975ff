#pragma once
// The touches and keys of the current frame, changed one primitive event at a time.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/touch.h"

namespace wk {

class InputState {
public:
    // What became of an event: applied, dropped as meaningless, or kept for the next frame because this frame
    // must first show the finger's or key's current change (a touch that began is seen once before it ends).
    enum class Outcome { Applied, Ignored, Deferred };

    // Room for every finger a screen tracks, so a second finger coming down allocates nothing.
    static constexpr size_t kFingerRoom = 10;
    InputState() {
        touches_.reserve(kFingerRoom);
        frameStarts_.reserve(kFingerRoom);
    }

    // A new frame: ended and cancelled touches are gone, the others stand still until moved; no key went down.
    void BeginFrame();

    Outcome Down(int finger, Vector2 at);
    Outcome Move(int finger, Vector2 to);
    Outcome Up(int finger, Vector2 at);
    Outcome KeyDown(std::string_view name);
    Outcome KeyUp(std::string_view name);
    // Every touch is cancelled and every key released (the application left the screen).
    void CancelAll();

    // The lowest finger number not on the screen this frame.
    int FreeFinger() const;
    const std::vector<Touch>& touches() const { return touches_; }
    bool KeyHeld(std::string_view name) const { return held_.find(name) != held_.end(); }
    bool KeyWentDown(std::string_view name) const { return wentDown_.find(name) != wentDown_.end(); }

private:
    Touch* Find(int finger);
    void MoveTo(size_t index, Vector2 to);

    std::vector<Touch> touches_;        // in the order they began
    std::vector<Vector2> frameStarts_;  // each touch's position when the frame began
    std::set<std::string, std::less<>> held_;
    std::set<std::string, std::less<>> wentDown_;
};

}  // namespace wk
