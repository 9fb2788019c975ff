#include "platform/core/time.h"

#include <algorithm>

namespace wk {

void Time::BeginFrame(float unscaledSeconds) {
    ++frameCount_;
    unscaledDelta_ = unscaledSeconds;
    // A hitch counts as at most maximumDeltaTime of game time, for the frame's movers and for the fixed steps
    // alike, so what walks in Update keeps pace with what the steps spawn. Real time sees the whole hitch.
    delta_ = std::min(unscaledSeconds, maximumDeltaTime) * timeScale_;
    if (held_ > 0) {
        --held_;
        delta_ = 0;
    }
    time_ += delta_;
    realtime_ += unscaledSeconds;
    accumulator_ += std::min(delta_, maximumDeltaTime);
}

int Time::TakeFixedSteps() {
    // A small tolerance keeps 1/60 s frames from drifting a step late through rounding.
    constexpr double epsilon = 1e-7;
    int steps = 0;
    while (accumulator_ + epsilon >= fixedDeltaTime) {
        accumulator_ -= fixedDeltaTime;
        ++steps;
    }
    return steps;
}

void Time::SetInFixedStep(bool inside) {
    if (inside == inFixed_) return;
    inFixed_ = inside;
    if (inside) {
        savedDelta_ = delta_;
        delta_ = fixedDeltaTime;
    } else {
        delta_ = savedDelta_;
    }
}

void Time::Reset() {
    delta_ = unscaledDelta_ = savedDelta_ = 0;
    time_ = realtime_ = accumulator_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
    inFixed_ = false;
    held_ = 0;
}

}  // namespace wk
