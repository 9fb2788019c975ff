#pragma once
// Two pictures shown in turn, each for a fixed time: the walk of the road's helpers (bonfire, angel,
// princess).
#include <array>
#include <cstdint>
#include <string>

namespace wk {

class GameObject;

struct FlipBook {
    std::array<std::string, 2> frames;
    float aniSpeed = 0.3f;
    float delayTime = 0.f;
    int32_t aniKey = 0;

    // Shows the next picture once the current one has had its time; counts down by the frame's time otherwise.
    void Step(GameObject& object);
};

}  // namespace wk
