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
    WorldPressSource() { priority = kWorldPriority; }
    GameObject* HitTest(Vector2 canvas) override;

private:
    std::vector<Camera*> cameras_;
    std::vector<Collider*> hits_;
};

}  // namespace wk
