#pragma once
// Presses on world objects: for cameras from the highest depth down, the topmost collider under the point
// whose object wants presses (a component answers WantsPress()). Colliders of other objects let presses through.
#include <vector>

#include "platform/input/press_hit_source.h"

namespace wk {

class Camera;
class Collider;

class WorldPressSource final : public PressHitSource {
public:
    static constexpr int kWorldPriority = 0;
    // The lists have room from the start, so the first crowded press allocates nothing.
    WorldPressSource() {
        priority = kWorldPriority;
        cameras_.reserve(kRoom);
        hits_.reserve(kRoom);
    }
    GameObject* HitTest(Vector2 canvas) override;

private:
    static constexpr size_t kRoom = 64;
    std::vector<Camera*> cameras_;
    std::vector<Collider*> hits_;
};

}  // namespace wk
